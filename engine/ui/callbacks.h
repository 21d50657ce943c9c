#pragma once
// The widgets' callback lists (a button's clicks, a toggle's or a field's changes).
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

// Runs the callbacks in order from a copy of the list, since a callback may add to it, and stops
// once one of them has taken `owner` away.
void RunCallbacks(const Component& owner, std::vector<std::function<void()>> callbacks);

}  // namespace engine::ui
