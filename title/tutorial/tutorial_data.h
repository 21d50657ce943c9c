#pragma once
// RVTutorialData: the 27 tutorial scripts as token arrays, compiled by the build from
// title/tutorial/scripts.txt (tools/tutorialc writes their table as a source of the game) and
// never changed.
#include <span>

#include "title/tutorial/tutorial_token.h"

// Where a script runs: the objects it lifts are the battle scene's or the hub's.
enum class RVTutorialScene : std::uint8_t { Battle, Hub };

struct RVTutorialScriptInfo {
  TUTORIAL id;
  RVTutorialScene scene;
  std::span<const RVTutorialToken> tokens;
};

class RVTutorialData {
 public:
  // The tokens of a script; empty for a value that is no script.
  static std::span<const RVTutorialToken> Get(TUTORIAL id);
  // Every script, in TUTORIAL order (the generated table).
  static std::span<const RVTutorialScriptInfo> Scripts();
};
