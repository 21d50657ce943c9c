/*
 * Keeps an on/off state, mirrors it in the check mark's alpha and enforces exclusive groups by
 * calling SetValue on the other members.
 */
#include "engine/ui/toggle.h"

#include "engine/core/world.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Toggle::OnFirstFrame() {
  if (Widget* w = checkmark.get()) w->color.a = value_ ? 1.0f : 0.0f;
}

void Toggle::SetValue(bool on) {
  if (Widget* w = checkmark.get()) w->color.a = on ? 1.0f : 0.0f;
  if (on == value_) return;
  value_ = on;
  // The others' callbacks run before this toggle's own; their SetValue(false) skips this branch,
  // so the calls do not cascade.
  if (on && group != 0)
    for (Toggle* other : world().FindComponents<Toggle>(true))
      if (other != this && other->group == group) other->SetValue(false);
  RunCallbacks(*this, onChange_);
}

void Toggle::OnClick() {
  if (value_ && group != 0 && !optionCanBeNone) return;
  SetValue(!value_);
}

}  // namespace engine::ui
