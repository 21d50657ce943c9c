/*
 * Turns values in 0..1 into widget sizes and positions, and touches back into values. SetValue
 * clamps and snaps, ForceUpdate writes the foreground and thumb, and the callbacks run last. Since
 * the bar may shorten its own foreground, fullSize_ remembers the first size seen, and ValueAt
 * measures against it too. ScrollBar stands apart and sizes its foreground from its background.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/callbacks.h"
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

void ProgressBar::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Five steps give 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2, which is 0.5.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  const bool changed = v != value_;
  value_ = v;
  ForceUpdate();
  if (changed) RunCallbacks(*this, onChange_);
}

Vec2 ProgressBar::FullSize(const Widget& fg) {
  if (sizedFor_ != &fg) fullSize_ = fg.size, sizedFor_ = &fg;
  return fullSize_;
}

void ProgressBar::ForceUpdate() {
  Widget* fg = foreground.get();
  if (!fg) return;
  const bool horizontal = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  const bool inverted = fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  auto* sprite = dynamic_cast<Sprite*>(fg);
  // Must come before the size is written below, or a shortened length would be taken as the full
  // one.
  FullSize(*fg);
  if (sprite && sprite->type == Sprite::Type::Filled) {
    sprite->fillDirection = horizontal ? Sprite::FillDirection::Horizontal : Sprite::FillDirection::Vertical;
    sprite->invert = inverted;
    sprite->fillAmount = value_;
  } else if (horizontal) {
    // The pivot stays put while the length changes, so it decides which end of the bar moves.
    fg->size.x = fullSize_.x * value_;
  } else {
    fg->size.y = fullSize_.y * value_;
  }
  if (Object* t = thumb.get()) {
    // The full rectangle of the foreground, in its parent's space.
    const Vec2 f = PivotFraction(fg->pivot);
    const Vec3 at = fg->object().transform().localPosition;
    const float left = at.x - f.x * fullSize_.x, bottom = at.y - f.y * fullSize_.y;
    float x = at.x, y = at.y;
    // With left -100, full width 200 and value 0.25, x is -50 left to right and 50 right to left.
    if (horizontal) x = inverted ? left + fullSize_.x * (1 - value_) : left + fullSize_.x * value_;
    else y = inverted ? bottom + fullSize_.y * (1 - value_) : bottom + fullSize_.y * value_;
    t->transform().localPosition = {x, y, t->transform().localPosition.z};
  }
}

// May return values outside 0..1 for points beyond the bar; SetValue clamps them. Without a
// foreground or an invertible map the current value comes back, so a touch changes nothing.
float ProgressBar::ValueAt(Vec2 screenPoint) {
  Widget* fg = foreground.get();
  if (!fg) return value_;
  FullSize(*fg);
  Affine inv;
  if (!ScreenMatrix(fg->object()).Invert(inv)) return value_;
  const Vec2 p = inv.Apply(FlipScreenY(screenPoint));
  const Vec2 f = PivotFraction(fg->pivot);
  const float left = -f.x * fullSize_.x, bottom = -f.y * fullSize_.y;
  switch (fillDirection) {
    case FillDirection::LeftToRight: return fullSize_.x > 0 ? (p.x - left) / fullSize_.x : 0;
    case FillDirection::RightToLeft: return fullSize_.x > 0 ? 1 - (p.x - left) / fullSize_.x : 0;
    case FillDirection::BottomToTop: return fullSize_.y > 0 ? (p.y - bottom) / fullSize_.y : 0;
    case FillDirection::TopToBottom: return fullSize_.y > 0 ? 1 - (p.y - bottom) / fullSize_.y : 0;
  }
  return value_;
}

void Slider::OnPress(bool isDown) {
  if (isDown)
    if (const auto* t = Camera::current()) SetValue(ValueAt(t->position));
}

void Slider::OnDrag(Vec2) {
  if (const auto* t = Camera::current()) SetValue(ValueAt(t->position));
}

void ScrollBar::SetValue(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  Widget* bg = background.get();
  Widget* fg = foreground.get();
  if (!bg || !fg) return;
  const Rect r = bg->localRect();
  const float size = std::clamp(barSize, 0.0f, 1.0f);
  // The foreground is placed in the background object's space.
  Vec3& pos = fg->object().transform().localPosition;
  const Vec2 f = PivotFraction(fg->pivot);
  if (direction == Direction::Horizontal) {
    fg->size.x = r.width * size;
    // Only the uncovered length is travelled: width 200 and size 0.25 give a 50 long bar that
    // starts 75 from the left at 0.5.
    const float left = r.x + (r.width - fg->size.x) * value_;
    pos.x = left + f.x * fg->size.x;
  } else {
    fg->size.y = r.height * size;
    // Vertical bars count from the top, so 0 puts the foreground at the upper edge.
    const float top = r.y + r.height - (r.height - fg->size.y) * value_;
    pos.y = top - (1 - f.y) * fg->size.y;
  }
}

}  // namespace engine::ui
