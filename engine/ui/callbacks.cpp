/*
 * Runs a list of callbacks, testing a weak handle to the owner before each one.
 */
#include "engine/ui/callbacks.h"

#include "engine/core/handle.h"

namespace engine::ui {

void RunCallbacks(const Component& owner, std::vector<std::function<void()>> callbacks) {
  Weak<const Component> self(&owner);
  for (const auto& cb : callbacks) {
    if (!self) return;
    if (cb) cb();
  }
}

}  // namespace engine::ui
