#pragma once
// The title on the built resources, headless: the game's start-up, then the "Title" scene loaded
// and run to its tap screen (the logo skipped with a tap once it has faded in). The network
// manager's data folder is the test's own, empty unless the test writes a save into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/network_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "framework/utility.h"
#include "support/fixture_art.h"
#include "support/headless.h"
#include "title/title_scene.h"
#include "title/title_windows.h"

namespace rvtest {

// Whether a component's object shows (it and every parent active).
inline bool Shown(const engine::Component* c) { return c && c->object().activeInHierarchy(); }

// Starts the game up and loads the title.
inline RVTitleScene* LoadTitle(engine::testing::Headless& game) {
  RVGameManager::instance().Initialize();
  game.LoadScene(RVTitleSceneLayout::kScene);
  return game.world().FindComponent<RVTitleScene>();
}

// Runs the title to its tap screen; answers whether it got there.
inline bool RunToTapScreen(engine::testing::Headless& game, RVTitleScene& scene, int maxFrames = 600) {
  for (int i = 0; i < maxFrames && scene.mode() != RVTitleScene::MODE::Run; ++i) {
    // The logo shown and the touch lock free: a tap skips the rest of it.
    if (scene.mode() == RVTitleScene::MODE::Logo && scene.logoState() == 1) game.Tap({0, 0});
    else game.Step();
  }
  return scene.mode() == RVTitleScene::MODE::Run;
}

class TitleFixture {
 public:
  explicit TitleFixture(engine::testing::Headless::Options options = {}) : game(options), art(game.dataDir()) {}

  // Starts the game up and loads the title; with `toRun`, runs it to its tap screen.
  void Start(bool toRun = true) {
    scene = LoadTitle(game);
    net = RVNetworkManager::instance();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(net, nullptr);
    if (toRun) ASSERT_TRUE(RunToTapScreen(game, *scene));
  }

  // Whether a window tween or a fade is still playing.
  bool Busy() {
    const auto tweens = game.world().FindComponents<engine::ui::Tween>();
    const RVFadeManager* fade = RVFadeManager::instance();
    return (fade && fade->isFading()) || std::any_of(tweens.begin(), tweens.end(), [](auto* t) { return t->isPlaying(); });
  }
  // Frames until nothing plays any more (at most `maxFrames`).
  void Settle(int maxFrames = 60) {
    game.Step();
    for (int i = 1; i < maxFrames && Busy(); ++i) game.Step();
  }

  // Frames until `done` answers true (at most `maxFrames`), then until nothing plays; answers
  // whether it did.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 240) {
    for (int i = 0; i < maxFrames && !done(); ++i) game.Step();
    Settle();
    return done();
  }

  // The centre of a button in UI units, for a tap.
  engine::Vec2 At(const engine::ui::Button& b) const {
    const engine::Vec3 p = RVUtility::GetWorldPosition(b.object());
    return {p.x, p.y};
  }
  void Tap(const engine::ui::Button* b) {
    ASSERT_NE(b, nullptr);
    game.Tap(At(*b));
  }
  // Whether the title's notice window shows with this text.
  bool NoticeShows(MSG text) const {
    RVTitleNoticeWindow* n = scene->noticeWindow();
    return Shown(n) && n->textLabel()->text() == RVMessageManager::instance().GetMessage(text);
  }

  // The one-shot effects played so far, by name.
  const std::vector<std::string>& oneShots() const {
    return RVSoundManager::instance()->commonSePlayer()->source()->oneShotLog();
  }
  int lock() const { return RVGameManager::instance().partitionCount(); }

  engine::testing::Headless game;
  FixtureResources art;
  RVNetworkManager* net = nullptr;
  RVTitleScene* scene = nullptr;
};

}  // namespace rvtest
