/*
 * Draws one named atlas picture in the widget's rectangle. Draw looks the name up on each call,
 * turns the entry's pixel box into texture coordinates, then draws a grid of up to nine cells, one
 * stretched or cropped rectangle, or a fan of triangles. Flipping goes into the transform first,
 * so these paths ignore it. Local y points up and texture v down, so bottom edges pair with the
 * larger v.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx/missing.h"
#include "engine/gfx/renderer.h"

namespace engine::ui {
namespace {
// Mirrors local space about the centre of `r` on the chosen axes.
Affine Mirror(Rect r, bool x, bool y) {
  Affine m;
  // Maps x to 2 * r.x + width - x: with r.x = 10 and width 100, the edges 10 and 110 change
  // places.
  if (x) m.a = -1, m.tx = 2 * r.x + r.width;
  if (y) m.d = -1, m.ty = 2 * r.y + r.height;
  return m;
}
}  // namespace

const gfx::AtlasSprite* Sprite::sprite() const { return atlas_ ? atlas_->Find(spriteName) : nullptr; }

void Sprite::MakePixelPerfect() {
  if (const gfx::AtlasSprite* s = sprite()) size = {static_cast<float>(s->width), static_cast<float>(s->height)};
}

void Sprite::Draw(const DrawContext& ctxIn) {
  if (spriteName.empty()) return;
  if (!atlas_) {
    gfx::ReportMissing("atlas", "(none) for sprite " + spriteName);
    return;
  }
  const gfx::AtlasSprite* s = sprite();
  if (!s) {
    gfx::ReportMissing("sprite", atlas_->name() + "/" + spriteName);
    return;
  }
  gfx::Texture& texture = atlas_->texture();
  const float tw = static_cast<float>(atlas_->texture().width()), th = static_cast<float>(atlas_->texture().height());
  const Rect r = localRect();
  DrawContext ctx = ctxIn;
  const bool fx = flip == Flip::Horizontally || flip == Flip::Both;
  const bool fy = flip == Flip::Vertically || flip == Flip::Both;
  // The mirror acts on local points before the screen transform, so it turns a fill round too: one
  // from the left shows from the right.
  if (fx || fy) ctx.toScreen = ctxIn.toScreen * Mirror(r, fx, fy);
  const Color c = FinalColor(ctxIn);
  const float u0 = s->x / tw, u1 = (s->x + s->width) / tw, v0 = s->y / th, v1 = (s->y + s->height) / th;

  // A sprite without borders falls through to the plain stretched draw.
  if (type == Type::Sliced && s->hasBorder()) {
    float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
    float bt = static_cast<float>(s->borderTop), bb = static_cast<float>(s->borderBottom);
    // A widget smaller than its borders shrinks them alike.
    const float kx = bl + br > r.width ? r.width / (bl + br) : 1.0f;
    const float ky = bt + bb > r.height ? r.height / (bt + bb) : 1.0f;
    // With borders of 20 and 20 on a widget 30 wide, kx is 0.75: both border columns become 15
    // wide and the middle one vanishes. The texture cuts keep the full 20, so borders are
    // squeezed, not cropped.
    const float xs[4] = {r.x, r.x + bl * kx, r.x + r.width - br * kx, r.x + r.width};
    const float ys[4] = {r.y, r.y + bb * ky, r.y + r.height - bt * ky, r.y + r.height};
    const float us[4] = {u0, u0 + bl / tw, u1 - br / tw, u1};
    const float vs[4] = {v1, v1 - bb / th, v0 + bt / th, v0};  // bottom to top
    Rect cells[9], uvs[9];
    int n = 0;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !fillCenter) continue;
        const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        // Empty cells are left out, so n may end below nine.
        if (cell.width <= 0 || cell.height <= 0) continue;
        cells[n] = cell;
        uvs[n++] = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      }
    DrawRects(ctx, texture, cells, uvs, n, c);
    return;
  }

  auto drawOne = [&](Rect local, Rect uv) { DrawRects(ctx, texture, &local, &uv, 1, c); };
  if (type != Type::Filled || fillAmount >= 1) {
    drawOne(r, {u0, v0, u1 - u0, v1 - v0});
    return;
  }
  const float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  if (fillDirection == FillDirection::Horizontal) {
    // The texture range shrinks with the width, which crops the picture: at f = 0.25 a widget 200
    // wide shows the first quarter in 50 units.
    const float w = r.width * f, du = (u1 - u0) * f;
    if (!invert) drawOne({r.x, r.y, w, r.height}, {u0, v0, du, v1 - v0});
    else drawOne({r.x + r.width - w, r.y, w, r.height}, {u1 - du, v0, du, v1 - v0});
    return;
  }
  if (fillDirection == FillDirection::Vertical) {
    const float h = r.height * f, dv = (v1 - v0) * f;
    if (!invert) drawOne({r.x, r.y, r.width, h}, {u0, v1 - dv, u1 - u0, dv});
    else drawOne({r.x, r.y + r.height - h, r.width, h}, {u0, v0, u1 - u0, dv});
    return;
  }
  SDL_Texture* tex = texture.Bind(ctx.renderer);
  if (!tex) return;
  // Radial: a fan from the centre, clockwise from the top (anticlockwise when inverted).
  const float hw = r.width * 0.5f, hh = r.height * 0.5f, cx = r.x + hw, cy = r.y + hh;
  // vertex divides by the width and the height.
  if (hw <= 0 || hh <= 0) return;
  const float sweep = f * 2 * std::numbers::pi_v<float>;
  auto edge = [&](float a) {
    float dx = std::sin(a), dy = std::cos(a);
    if (invert) dx = -dx;
    // The ray ends at whichever side it meets first; a ray almost parallel to a side gets a huge
    // distance instead of a division by zero.
    const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    return Vec2{cx + dx * t, cy + dy * t};
  };
  const float corner = std::atan2(hw, hh);
  const float pi = std::numbers::pi_v<float>;
  // Each corner the sweep has passed needs its own fan point, or a straight edge would cut it off.
  // For a 200 by 100 widget, corner is about 1.11; at f = 0.25 the sweep is 1.57 and the angles
  // are 0, 1.11 and 1.57, giving two triangles.
  std::vector<float> angles{0};
  for (float a : {corner, pi - corner, pi + corner, 2 * pi - corner})
    if (a < sweep) angles.push_back(a);
  angles.push_back(sweep);
  auto vertex = [&](Vec2 p) {
    const float u = u0 + (p.x - r.x) / r.width * (u1 - u0);
    const float v = v1 - (p.y - r.y) / r.height * (v1 - v0);
    return gfx::Vertex{ctx.toScreen.Apply(p), {u, v}, c};
  };
  std::vector<gfx::Vertex> tris;
  const gfx::Vertex centre = vertex({cx, cy});
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    tris.push_back(centre);
    tris.push_back(vertex(edge(angles[i])));
    tris.push_back(vertex(edge(angles[i + 1])));
  }
  ctx.renderer.DrawTriangles(tex, tris.data(), static_cast<int>(tris.size()));
}

}  // namespace engine::ui
