#pragma once
// Process-wide state of the game (loaded flags, the game manager) lives in statics. A test starts
// each case from a fresh process state by calling ResetStatics(); every such static registers how
// to reset itself with a StaticReset at namespace scope.
#include <functional>

namespace engine {

struct StaticReset {
  explicit StaticReset(std::function<void()> reset);
};

void ResetStatics();

}  // namespace engine
