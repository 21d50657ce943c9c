#pragma once
// The hub on a record fixture, headless: the game's start-up over the built resources, a player
// record set up by the test, then the "MainMenu" scene loaded and run until its top menu is in
// front. With `recording` the roster's later slots hold recording windows (recording_windows.h),
// so that a test reads what the scene asked of each window as a sequence.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/ui/button.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "framework/utility.h"
#include "menu/main_menu_scene.h"
#include "menu/top_menu.h"
#include "support/fixture_art.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "title/tutorial/tutorial_manager.h"
#include "menu/recording_windows.h"

namespace rvtest {

// Every tutorial flag of the game set: the hub runs no tutorial.
inline void AllTutorialsClear(RVMainInfo& info) {
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
}

// A player as the battle leaves one after the first tutorial battles: a name, the starter decks'
// cards, some currency.
inline void SomePlayer(RVMainInfo& info) {
  info.SetPlayerName("Tester");
  info.SetLv(4);
  info.SetExp(30);
  info.SetDiamond(50);
  info.SetCrumb(1000);
  info.SetPowder(400);
  info.AddCard(DATA::zonbi);
}

class HubFixture {
 public:
  using Setup = std::function<void(RVMainInfo&)>;

  explicit HubFixture(engine::testing::Headless::Options options = {}) : game(options), art(game.dataDir()) {}

  // Starts up the game, sets the record up and loads the hub; runs until the mode is Run (or
  // `untilRun` false: only the scene's first frame).
  void Start(const Setup& setup, bool recording = true, bool untilRun = true) {
    if (recording) windows = std::make_unique<RecordingWindows>(log);
    RVGameManager::instance().Initialize();
    net = RVNetworkManager::instance();
    ASSERT_NE(net, nullptr);
    SomePlayer(net->mainInfo());
    if (setup) setup(net->mainInfo());
    game.LoadScene(RVMainMenuSceneLayout::kScene);
    scene = game.world().FindComponent<RVMainMenuScene>();
    ASSERT_NE(scene, nullptr);
    if (untilRun) RunUntilRun();
  }

  void RunUntilRun(int maxFrames = 240) {
    for (int i = 0; i < maxFrames && scene->mode() != RVMainMenuMode::Run; ++i) game.Step();
    ASSERT_EQ(scene->mode(), RVMainMenuMode::Run);
    Settle();
  }
  // Frames until no window tween plays (at most `maxFrames`).
  void Settle(int maxFrames = 60) {
    for (int i = 0; i < maxFrames; ++i) {
      game.Step();
      bool busy = false;
      for (engine::ui::Tween* t : game.world().FindComponents<engine::ui::Tween>()) busy = busy || t->isPlaying();
      if (!busy) return;
    }
  }

  // Runs the tutorial script in front, tapping the screen whenever it waits for a tap, until
  // `done` answers true (at most `maxFrames`); answers whether it did.
  bool TapThrough(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      RVTutorialManager* m = RVTutorialManager::instance();
      if (m && m->isTapWait()) game.Tap({0, 0});
      else game.Step();
    }
    return done();
  }

  RVMainInfo& record() { return net->mainInfo(); }
  int lock() const { return RVGameManager::instance().partitionCount(); }
  RVMainMenu& topMenu() { return *scene->mainMenu(); }
  // The centre of a button in UI units, for a tap.
  engine::Vec2 At(const engine::ui::Button& b) const {
    const engine::Vec3 p = RVUtility::GetWorldPosition(b.object());
    return {p.x, p.y};
  }
  void Tap(const engine::ui::Button& b) { game.Tap(At(b)); }

  engine::testing::Headless game;
  FixtureResources art;
  std::vector<std::string> log;
  std::unique_ptr<RecordingWindows> windows;
  RVNetworkManager* net = nullptr;
  RVMainMenuScene* scene = nullptr;
};

}  // namespace rvtest
