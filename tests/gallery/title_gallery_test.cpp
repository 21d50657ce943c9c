// The title subsystem's screens in the gallery: the tutorial layers of the battle and the hub,
// each shown over a stand-in of its scene with an object lifted and the guide speaking.
#include <list>
#include <vector>

#include "battle/battle_api.h"
#include "gallery/gallery.h"
#include "support/tutorial_scene.h"

namespace rvgallery {
namespace {

using T = RVTutorialToken;

// A row of stand-in scene pieces under the host's panel for the dim to lie over, one of them
// named `lifted`, low on the screen where the scenes keep what their scripts lift (the hand, the
// menu's buttons), clear of the guide's balloon; then the guide steps in front of the layer,
// `lifted` rises above the dim, and the guide says a line.
constexpr float kPieceRowY = -150;
constexpr float kPieceFirstX = -300;
constexpr float kPieceStep = 200;

void ShowLayer(rvtest::ScreenHost& host, const char* sceneName, TUTORIAL id, const char* lifted, MSG line) {
  host.AddBackdrop("Tutorial");
  rvtest::TutorialScene scene(host, /*withGuide=*/true, sceneName);
  for (int i = 0; i < 4; ++i)
    scene.AddLiftable(i == 1 ? lifted : "Piece", *host.panel, 10, 0,
                      {kPieceFirstX + kPieceStep * static_cast<float>(i), kPieceRowY, 0},
                      {0.4f + 0.15f * static_cast<float>(i), 0.5f, 0.7f, 1});
  host.game.Step();
  // The manager reads its script in place for as long as the shot runs.
  static std::list<std::vector<RVTutorialToken>> scripts;
  scripts.push_back({T::Op(TUTORIAL_EVENT::Start), T::Bool(true), T::Op(TUTORIAL_EVENT::Active), T::String(lifted),
                     T::Op(TUTORIAL_EVENT::Open), T::Message(line), T::Op(TUTORIAL_EVENT::Tap)});
  scene.manager->Begin(id, scripts.back(), false);
  host.game.Step(30);  // the slide in, then the balloon opening with its line
  Settle(host.game);
}

Add mainGame({"title", RVTutorialLayout::kMainGameTemplate, {{"", [](rvtest::ScreenHost& host) {
                ShowLayer(host, RVTutorial::kMainGame, TUTORIAL::GameStartA, RVBattleApi::kCardManager,
                          MSG::Tutorial_GameStartA100);
              }}}});
Add mainMenu({"title", RVTutorialLayout::kMainMenuTemplate, {{"", [](rvtest::ScreenHost& host) {
                ShowLayer(host, RVTutorial::kMainMenu, TUTORIAL::MainMenuA, "WarButton", MSG::Tutorial_MainMenuA100);
              }}}});

}  // namespace

RV_GALLERY_SHOTS(Title, "title");

}  // namespace rvgallery
