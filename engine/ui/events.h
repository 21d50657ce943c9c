#pragma once
// SDL events into the UI: the mouse as the first touch, text entry and keys to the selected
// input field. The runner calls this for every event.
#include <SDL_events.h>

#include "engine/core/math.h"

namespace engine::ui {

// `scale` maps window coordinates to renderer pixels (high-density screens).
void HandleEvent(const SDL_Event& event, Vec2 scale = {1, 1});

}  // namespace engine::ui
