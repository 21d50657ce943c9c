/*
 * Moves a factor between 0 and 1 by frame time, eases it and hands it to the subclass's Apply,
 * which writes the value. The Begin helpers reuse the object's tween of that type, take the
 * current value as the start and call Restart; the enabled flag then keeps OnFrame going until a
 * Once run ends.
 */
#include "engine/ui/tween.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine::ui {

float Tween::Ease(Curve curve, float t) {
  // At t = 0.25 the curves give 0.25, 0.0625, 0.4375 and about 0.156, in the order of the cases.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (curve) {
    case Curve::Linear: return t;
    case Curve::EaseIn: return t * t;
    case Curve::EaseOut: return 1 - (1 - t) * (1 - t);
    case Curve::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}

void Tween::Play(bool forward) {
  // factor_ is left alone, so a reversal in mid-run continues from the current place.
  direction_ = forward ? 1 : -1;
  delayLeft_ = delay;
  playedFrame_ = World::exists() ? World::current().frameCount() : 0;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  delayLeft_ = delay;
  Sample(factor_);
}

void Tween::Sample(float factor) { Apply(Ease(curve, factor)); }

void Tween::Restart(float d) {
  duration = d;
  delay = 0;
  style = Style::Once;
  curve = Curve::Linear;
  factor_ = 0;
  // Drops the action of an earlier run, so SetOnFinished has to come after Begin.
  onFinished_ = nullptr;
  Play(true);
}

void Tween::OnFrame() {
  if (world().frameCount() == playedFrame_) return;
  float dt = world().deltaTime();
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time beyond the delay goes into the motion: with 0.04 s left and a frame of 0.06 s, the
    // tween moves by 0.02 s.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  // With no duration, a step of 2 passes either end, so a Once run finishes on its first moving
  // frame.
  const float step = duration > 0 ? dt / duration : 2.0f;
  factor_ += step * direction_;
  // Float steps of 1/60 s do not add up to a duration exactly; a hair short is the end.
  constexpr float kEnd = 1e-5f;
  bool finished = false;
  if (style == Style::Once) {
    if (direction_ > 0 && factor_ >= 1 - kEnd) factor_ = 1, finished = true;
    if (direction_ < 0 && factor_ <= kEnd) factor_ = 0, finished = true;
  } else if (style == Style::Loop) {
    // Keeps the overshoot: 1.02 goes on at 0.02.
    if (factor_ > 1) factor_ -= 1;
    if (factor_ < 0) factor_ += 1;
  } else {
    // Reflects the overshoot: 1.03 becomes 0.97 and the direction turns.
    if (factor_ > 1) factor_ = 2 - factor_, direction_ = -1;
    if (factor_ < 0) factor_ = -factor_, direction_ = 1;
  }
  Sample(factor_);
  if (!finished) return;
  // Comes before the action, or it would switch off a run the action had just started.
  SetEnabled(false);
  // The action may play this tween again or set a new action; it stays for later runs.
  if (auto action = onFinished_) action();
}

TweenPosition& TweenPosition::Begin(Object& o, float d, Vec3 to) {
  auto& t = BeginTween<TweenPosition>(o, d);
  // Reading the current value lets a new run take over from an unfinished one without a jump.
  t.from = o.transform().localPosition;
  t.to = to;
  t.Restart(d);
  return t;
}
void TweenPosition::Apply(float t) { transform().localPosition = from + (to - from) * t; }

TweenScale& TweenScale::Begin(Object& o, float d, Vec3 to) {
  auto& t = BeginTween<TweenScale>(o, d);
  t.from = o.transform().localScale;
  t.to = to;
  t.Restart(d);
  return t;
}
void TweenScale::Apply(float t) { transform().localScale = from + (to - from) * t; }

TweenRotation& TweenRotation::Begin(Object& o, float d, Vec3 to) {
  auto& t = BeginTween<TweenRotation>(o, d);
  t.from = o.transform().localEulerAngles;
  t.to = to;
  t.Restart(d);
  return t;
}
// Angles are blended as plain numbers: from 350 to 10 passes through 180, not through 0.
void TweenRotation::Apply(float t) { transform().localEulerAngles = from + (to - from) * t; }

TweenColor& TweenColor::Begin(Object& o, float d, Color to) {
  auto& t = BeginTween<TweenColor>(o, d);
  const Widget* w = o.GetComponent<Widget>();
  // The start comes from one widget, but Apply writes the same colour to all widgets on the
  // object.
  t.from = w ? w->color : Color::white();
  t.to = to;
  t.Restart(d);
  return t;
}
void TweenColor::Apply(float t) {
  const Color c{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
  for (Widget* w : object().GetComponents<Widget>()) w->color = c;
}

float TweenAlpha::CurrentAlpha(const Object& o) {
  // Looks at the panel first, as Apply does, so the start is read from where the result is
  // written.
  if (const Panel* p = o.GetComponent<Panel>()) return p->alpha;
  if (const Widget* w = o.GetComponent<Widget>()) return w->color.a;
  return 1;
}

TweenAlpha& TweenAlpha::Begin(Object& o, float d, float to) {
  auto& t = BeginTween<TweenAlpha>(o, d);
  t.from = CurrentAlpha(o);
  t.to = to;
  t.Restart(d);
  return t;
}
void TweenAlpha::Apply(float t) {
  const float a = from + (to - from) * t;
  if (Panel* p = object().GetComponent<Panel>()) {
    p->alpha = a;
    return;
  }
  for (Widget* w : object().GetComponents<Widget>()) w->color.a = a;
}

}  // namespace engine::ui
