/*
 * Hands each SDL event to the touch input, then to input fields.
 */
#include "engine/ui/events.h"

#include "engine/ui/input_field.h"
#include "engine/ui/touch_input.h"

namespace engine::ui {

void HandleEvent(const SDL_Event& event, Vec2 scale) {
  TouchInput::Feed(event, scale);
  InputField::Dispatch(event);
}

}  // namespace engine::ui
