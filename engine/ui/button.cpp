/*
 * Touch events and enabling change the state, and each change repaints the target through
 * UpdateColor. The normal colour is remembered before the first repaint, since the state colours
 * overwrite the widget's own.
 */
#include "engine/ui/button.h"

#include "engine/ui/callbacks.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {
Button* g_current = nullptr;
}

Button* Button::current() { return g_current; }

Object& Button::target() const {
  if (Object* t = tweenTarget.get()) return *t;
  return object();
}

// Reads the widget only once; a later read could take the pressed colour for the normal one.
Color Button::defaultColor() {
  if (!default_) {
    const Widget* w = target().GetComponent<Widget>();
    default_ = w ? w->color : Color::white();
  }
  return *default_;
}

void Button::SetDefaultColor(Color c) {
  default_ = c;
  UpdateColor();
}

void Button::OnFirstFrame() {
  defaultColor();
  if (Sprite* s = target().GetComponent<Sprite>(); s && normalSprite.empty()) normalSprite = s->spriteName;
  UpdateColor();
}

void Button::SetIsEnabled(bool enabled) {
  // Enabling an enabled button must not reset a Pressed state to Normal.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SetState(enabled ? State::Normal : State::Disabled);
}

void Button::SetState(State s) {
  state_ = s;
  UpdateColor();
}

void Button::UpdateColor() {
  Object& t = target();
  const Color base = defaultColor();
  Color c = base;
  const std::string* name = &normalSprite;
  switch (state_) {
    case State::Normal: break;
    case State::Hover: c = hover, name = &hoverSprite; break;
    case State::Pressed: c = pressed, name = &pressedSprite; break;
    case State::Disabled: c = disabledColor, name = &disabledSprite; break;
  }
  if (Widget* w = t.GetComponent<Widget>()) w->color = c;
  if (Sprite* s = t.GetComponent<Sprite>(); s && !name->empty()) s->spriteName = *name;
}

void Button::OnPress(bool isDown) {
  if (!enabled_) return;
  SetState(isDown ? State::Pressed : State::Normal);
}

void Button::OnClick() {
  if (!enabled_) return;
  // Restored afterwards, so a click run from inside another's callback leaves the outer button
  // current. No member is touched after the callbacks, which may destroy this button.
  Button* previous = g_current;
  g_current = this;
  RunCallbacks(*this, onClick_);
  g_current = previous;
}

}  // namespace engine::ui
