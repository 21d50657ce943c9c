/*
 * Holds the geometry, alpha and quad drawing that widgets share. The pivot is the local origin,
 * localRect places the rectangle around it, and the draw helpers carry such rectangles to the
 * screen through the context's transform. Local y points up.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"

namespace engine::ui {

Vec2 PivotFraction(Pivot p) {
  switch (p) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

Rect Widget::localRect() const {
  const Vec2 f = PivotFraction(pivot);
  // A 100 by 40 widget with pivot TopLeft spans x from 0 to 100 and y from -40 to 0.
  return {-f.x * size.x, -f.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> Widget::ScreenCorners() const {
  const Affine m = ScreenMatrix(object());
  const Rect r = localRect();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

Panel* Widget::panel() const { return object().GetComponentInParent<Panel>(); }

float Widget::finalAlpha() const {
  float a = color.a;
  // Starts at the widget's own object and multiplies in every panel above: 0.5 under panels of 0.5
  // and 0.8 gives 0.2.
  for (const Object* o = &object(); o; o = o->parent())
    if (const Panel* p = o->GetComponent<Panel>()) a *= p->alpha;
  return a;
}

Color Widget::FinalColor(const DrawContext& context) const {
  Color c = color;
  // Takes the inherited alpha from the context instead of walking up the parents, so whoever fills
  // the context must supply it.
  c.a *= context.alpha;
  return c;
}

namespace {
// The corners of a local rectangle on the screen with their texture coordinates, in the order
// the renderer takes.
void Corners(const Affine& m, Rect r, Rect uv, Color tint, gfx::Vertex* q) {
  const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  // The lower edge takes v1, the larger v, because texture rows run downwards; swapping v0 and v1
  // would turn pictures upside down.
  q[0] = {m.Apply({r.x, r.y}), {u0, v1}, tint};
  q[1] = {m.Apply({r.x, r.y + r.height}), {u0, v0}, tint};
  q[2] = {m.Apply({r.x + r.width, r.y + r.height}), {u1, v0}, tint};
  q[3] = {m.Apply({r.x + r.width, r.y}), {u1, v1}, tint};
}
}  // namespace

void Widget::DrawRect(const DrawContext& ctx, SDL_Texture* texture, Rect r, Rect uv, Color tint) {
  gfx::Vertex q[4];
  Corners(ctx.toScreen, r, uv, tint, q);
  ctx.renderer.DrawQuad(texture, q);
}

void Widget::DrawRects(const DrawContext& ctx, gfx::Texture& texture, const Rect* local, const Rect* uv, int count, Color tint) {
  // Room for nine quads, enough for a whole sliced sprite in one call. Larger counts go out in
  // batches, so 20 rectangles make 9, 9 and 2; a count of zero draws nothing.
  gfx::Vertex q[4 * 9];
  for (int start = 0; start < count; start += 9) {
    const int n = std::min(9, count - start);
    for (int i = 0; i < n; ++i) Corners(ctx.toScreen, local[start + i], uv[start + i], tint, q + 4 * i);
    ctx.renderer.DrawQuads(texture, q, n);
  }
}

}  // namespace engine::ui
