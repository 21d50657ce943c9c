/*
 * Collects reset functions in a list built on first use, so namespace-scope registrations can
 * precede this file's initialisation, and runs them in registration order.
 */
#include "engine/core/statics.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
  for (auto& r : Resets()) r();
}

}  // namespace engine
