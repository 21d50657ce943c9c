/*
 * Scrolls by moving the panel's own object and shifting clipOffset the other way, so the content
 * moves and the view stays. Dragging, momentum, spring and reset all go through MoveRelative,
 * which also updates the scroll bars. OnDrag builds momentum_, a new press clears it, and OnFrame
 * spends it after release and then pulls the content back inside the view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/widget.h"

namespace engine::ui {

Panel* ScrollView::panel() const { return object().GetComponent<Panel>(); }

Rect ScrollView::bounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& child : object().children()) {
    child->Walk(false, [&](const Object& o) {
      for (const Widget* w : o.GetComponents<Widget>()) {
        if (!w->enabled()) continue;
        Affine m;
        // Stops below this object, so the box is in the same local space as viewRect and does not
        // change with scrolling.
        for (const Object* p = &o; p && p != &object(); p = p->parent()) m = p->transform().LocalMatrix() * m;
        const Rect r = w->localRect();
        for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
          const Vec2 q = m.Apply(c);
          // The first corner seeds the box, so the origin is not drawn into it; without widgets
          // the result is a zero rectangle.
          if (!any) x0 = x1 = q.x, y0 = y1 = q.y, any = true;
          x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
      }
      return true;
    });
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The move that brings the content back inside, zero when it already is. Content smaller than the
// view is held at the left and top. With the view at 0..100 and content at -250..50, off.x is 50.
Vec2 ScrollView::ConstrainOffset() const {
  const Panel* p = panel();
  if (!p) return {};
  const Rect v = p->viewRect(), c = bounds();
  Vec2 off;
  if (movement != Movement::Vertical) {
    if (c.width <= v.width || c.x > v.x) off.x = v.x - c.x;
    else if (c.x + c.width < v.x + v.width) off.x = (v.x + v.width) - (c.x + c.width);
  }
  if (movement != Movement::Horizontal) {
    const float vt = v.y + v.height, ct = c.y + c.height;
    if (c.height <= v.height || ct < vt) off.y = vt - ct;
    else if (c.y > v.y) off.y = v.y - c.y;
  }
  return off;
}

void ScrollView::MoveRelative(Vec3 d) {
  transform().localPosition = transform().localPosition + d;
  if (Panel* p = panel()) p->clipOffset = p->clipOffset - Vec2{d.x, d.y};
  UpdateScrollbars();
}

void ScrollView::ResetPosition() {
  const Panel* p = panel();
  momentum_ = {};
  if (!p) return;
  const Rect v = p->viewRect(), c = bounds();
  Vec3 d;
  if (movement != Movement::Vertical) d.x = v.x - c.x;
  if (movement != Movement::Horizontal) d.y = (v.y + v.height) - (c.y + c.height);
  MoveRelative(d);
}

void ScrollView::UpdateScrollbars() {
  const Panel* p = panel();
  if (!p) return;
  const Rect v = p->viewRect(), c = bounds();
  if (ScrollBar* h = horizontalScrollBar.get()) {
    const float extra = c.width - v.width;
    // barSize is set before SetValue, which reads it. A view of 300 over content of 1200 gives
    // 0.25; 450 of the 900 extra gives value 0.5.
    h->barSize = c.width > 0 ? std::min(1.0f, v.width / c.width) : 1.0f;
    h->SetValue(extra > 0 ? std::clamp((v.x - c.x) / extra, 0.0f, 1.0f) : 0.0f);
  }
  if (ScrollBar* s = verticalScrollBar.get()) {
    const float extra = c.height - v.height;
    s->barSize = c.height > 0 ? std::min(1.0f, v.height / c.height) : 1.0f;
    s->SetValue(extra > 0 ? std::clamp(((c.y + c.height) - (v.y + v.height)) / extra, 0.0f, 1.0f) : 0.0f);
  }
}

void ScrollView::OnPress(bool isDown) {
  pressed_ = isDown;
  if (isDown) momentum_ = {};
}

void ScrollView::OnDrag(Vec2 screenDelta) {
  const Object* parent = object().parent();
  // localPosition is in the parent's space, so the parent's map converts the drag.
  const Affine m = parent ? ScreenMatrix(*parent) : Root::ScreenMatrixFor(nullptr);
  // Axis lengths are positive, so the map's y flip does not reach the drag.
  const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  Vec2 d{screenDelta.x / sx, screenDelta.y / sy};
  if (movement == Movement::Horizontal) d.y = 0;
  if (movement == Movement::Vertical) d.x = 0;
  if (restrictWithinPanel) {
    // Content pulled past an edge follows the finger at half speed.
    const Vec2 off = ConstrainOffset();
    // The offset points back inside, so a drag of the opposite sign goes further out; drags
    // towards the inside keep full speed.
    if ((off.x > 0 && d.x < 0) || (off.x < 0 && d.x > 0)) d.x *= 0.5f;
    if ((off.y > 0 && d.y < 0) || (off.y < 0 && d.y > 0)) d.y *= 0.5f;
  }
  MoveRelative({d.x, d.y, 0});
  // The floor keeps a zero or tiny frame time from blowing up the speed.
  const float dt = std::max(world().deltaTime(), 1.0f / 240.0f);
  const float k = momentumAmount / 35.0f;
  // Half old, half new: with k 1, a steady 600 units a second builds up as 300, 450, 525.
  momentum_ = momentum_ * 0.5f + Vec2{d.x / dt, d.y / dt} * (0.5f * k);
}

void ScrollView::OnFrame() {
  if (pressed_) {
    // A finger that rests kills the momentum.
    momentum_ = momentum_ * std::exp(-dampening * 2 * world().deltaTime());
    return;
  }
  const float dt = world().deltaTime();
  if (std::fabs(momentum_.x) > 1 || std::fabs(momentum_.y) > 1) {
    MoveRelative({momentum_.x * dt, momentum_.y * dt, 0});
    momentum_ = momentum_ * std::exp(-dampening * dt);
  } else {
    momentum_ = {};
  }
  if (!restrictWithinPanel) return;
  Vec2 off = ConstrainOffset();
  if (off.x == 0 && off.y == 0) return;
  // Left in place, the momentum would push against the spring.
  if (off.x != 0) momentum_.x = 0;
  if (off.y != 0) momentum_.y = 0;
  // The exponential makes the pull independent of the frame rate.
  const float k = 1 - std::exp(-springStrength * dt);
  Vec2 step{off.x * k, off.y * k};
  // The last half unit is taken in one step, since the shrinking steps would otherwise trail on.
  if (std::fabs(off.x - step.x) < 0.5f) step.x = off.x;
  if (std::fabs(off.y - step.y) < 0.5f) step.y = off.y;
  MoveRelative({step.x, step.y, 0});
}

}  // namespace engine::ui
