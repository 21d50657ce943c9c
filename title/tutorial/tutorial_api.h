#pragma once
// What the hub and the battle use of the tutorial layer: the script ids they start, the argument
// of "OnTutorialEvent", and the four calls. Everything else of the layer stays in title/tutorial.
//
// A scene that runs tutorials:
//   - waits in its load routine for `co_await RVTutorial::Load("MainGame", sceneObject)`: the
//     manager is made from "Templates/MainGameTutorialManager" under the scene controller's object,
//     which must be the scene's UI root or lie below it;
//   - calls `RVTutorial::Begin(TUTORIAL::GameStartA, true)` when a script is due (a call in a scene
//     without a manager is dropped);
//   - handles the named messages "OnTutorialEvent" (one TUTORIAL_EVENT_ARG argument) and
//     "OnTutorialEnd" on a component of that object;
//   - calls `RVTutorial::Unload()` in its exit mode.
// The objects the scripts lift (title/tutorial/scripts.txt, by name) must be active when their
// step runs. The scene's panels keep depths below 499: the dim overlay lies at 499, a lifted
// object's panels 500 higher than their own depth, and a lifted object without a panel of its own
// draws in the layer's panel at 500.
#include <cstdint>
#include <optional>
#include <string>

#include "data/tutorial_id.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#define RV_TUTORIAL_IDS(X)                                                                           \
  X(GameStartA, 0) X(GameStartB, 1) X(MainMenuA, 2) X(WorldSelect, 3) X(StageSelect, 4)             \
  X(StageInfoA, 5) X(DeckSelect, 6) X(BattleA, 7) X(MainMenuB, 8) X(StageInfoB, 9) X(DeckSelectB, 10) \
  X(BattleB, 11) X(MainMenuC, 12) X(CardGetA, 13) X(CardGetB, 14) X(MainMenuD, 15) X(Collection, 16) \
  X(DeckSelectC, 17) X(DeckEdit, 18) X(MainMenuE, 19) X(BattleC, 20) X(MainMenuF, 21) X(PowerUp, 22) \
  X(CardEdit, 23) X(EnhanceA, 24) X(EnhanceB, 25) X(MainMenuG, 26)
#define RV_TUTORIAL_EVENT_ARG_IDS(X) X(DeckSelectA, 0) X(DeckSelectB, 1) X(DeckSelectC, 2) X(CardGetD, 3)

#define RV_TUTORIAL_ENUMERATOR(n, v) n = v,
// The tutorial scripts.
enum class TUTORIAL : std::int32_t { RV_TUTORIAL_IDS(RV_TUTORIAL_ENUMERATOR) };
// The argument of "OnTutorialEvent" (the scripts send DeckSelectA and DeckSelectB).
enum class TUTORIAL_EVENT_ARG : std::int32_t { RV_TUTORIAL_EVENT_ARG_IDS(RV_TUTORIAL_ENUMERATOR) };
#undef RV_TUTORIAL_ENUMERATOR

inline constexpr int kTutorialCount = 27;

namespace RVTutorial {

// Named messages sent to the scene controller's object.
inline constexpr const char* kOnTutorialEvent = "OnTutorialEvent";
inline constexpr const char* kOnTutorialEnd = "OnTutorialEnd";
// The scene names Load takes.
inline constexpr const char* kMainGame = "MainGame";
inline constexpr const char* kMainMenu = "MainMenu";

// Stepped routine: makes the scene's tutorial manager from "Templates/" + sceneName +
// "TutorialManager" under `parent`, named "TutorialManager"; does nothing while one is loaded.
engine::Routine Load(std::string sceneName, engine::Object& parent);
// The scene is done with its manager (the manager's object ends with the scene).
void Unload();
// A manager is loaded and alive. A scene that ends without Unload takes its manager with it,
// so the next scene loads its own.
bool isLoaded();
// Starts a script in the current scene's manager; dropped when the scene has none. With
// `reset` the guide is put back to its base pose once the script's first stretch has run.
void Begin(TUTORIAL id, bool reset);
// The running or last script of the current scene's manager; none without a manager.
std::optional<TUTORIAL> id();

}  // namespace RVTutorial
