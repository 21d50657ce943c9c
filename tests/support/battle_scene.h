#pragma once
// The battle scene on a player record, headless: the game's start-up over the built resources, a
// player with the first starter deck (or one the test makes), the stage chosen, then the
// "MainGame" scene loaded and run until its battle has started. The hub is a bare stand-in scene
// of its name, so that leaving the battle ends in a scene the test can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/auto_battle.h"
#include "battle/field/actor_manager.h"
#include "battle/hand/card_manager.h"
#include "battle/main_game_scene.h"
#include "common/utility.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"
#include "framework/utility.h"
#include "support/fixture_art.h"
#include "support/headless.h"

namespace rvtest {

using BattleSetup = std::function<void(RVMainInfo&)>;

// Starts up the game in `game`, makes the player (the first starter deck at `level`, then
// `setup`), chooses the stage and loads the battle scene; answers its controller once the scene
// exists (null when it did not load).
inline RVMainGameScene* LoadBattle(engine::testing::Headless& game, SHEET stage, int level = 0,
                                   const BattleSetup& setup = nullptr) {
  RVGameManager& gm = RVGameManager::instance();
  gm.Initialize();
  RVNetworkManager* net = RVNetworkManager::instance();
  if (!net) return nullptr;
  net->mainInfo().SetPlayerName("Tester");
  RVAutoBattle::MakePlayer(RVAutoBattle::StarterDeck(), level);
  if (setup) setup(net->mainInfo());
  gm.SetWorldNo(1);
  gm.SetStageNo(0);
  gm.SetStageData(gm.gameData()->stageDBContainer().Get(stage));
  game.world().RegisterScene("MainMenu", [](engine::World& w) { w.CreateObject("Hub stand-in"); });
  // The input manager comes before the battle, as the title makes it in the game: its frame hook
  // then runs before the scene's camera hands out the frame's touches.
  game.RunRoutine(RVInputManager::Load());
  game.LoadScene(RVMainGameSceneLayout::kScene);
  return game.world().FindComponent<RVMainGameScene>();
}

// The centre of an object in UI units, for a tap.
inline engine::Vec2 UiPoint(const engine::Object& o) {
  const engine::Vec3 p = RVUtility::GetWorldPosition(o);
  return {p.x, p.y};
}

// Steps `game` until `done` answers true (at most `maxFrames`); answers whether it did.
inline bool StepUntil(engine::testing::Headless& game, const std::function<bool()>& done, int maxFrames = 600) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    game.Step();
  }
  return done();
}

class BattleSceneFixture {
 public:
  using Setup = BattleSetup;

  explicit BattleSceneFixture(engine::testing::Headless::Options options = {}) : game(options), art(game.dataDir()) {}

  // Loads the battle (LoadBattle) and runs until the scene's mode is Run (or with `untilRun`
  // false, only until the scene exists).
  void Start(SHEET stage, int level = 0, const Setup& setup = nullptr, bool untilRun = true) {
    scene = LoadBattle(game, stage, level, setup);
    net = RVNetworkManager::instance();
    ASSERT_NE(scene, nullptr);
    if (untilRun) ASSERT_TRUE(RunUntil([this] { return scene->mode() == RVMainGameMode::Run; }, 240));
  }

  // Steps frames until `done` answers true (at most `maxFrames`); answers whether it did.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return StepUntil(game, done, maxFrames); }
  // Frames until no window moves and no fade runs (at most `maxFrames`).
  void Settle(int maxFrames = 90) {
    auto moving = [this] {
      const auto tweens = game.world().FindComponents<engine::ui::Tween>();
      const RVFadeManager* fade = RVFadeManager::instance();
      return (fade && fade->isFading()) ||
             std::any_of(tweens.begin(), tweens.end(), [](const engine::ui::Tween* t) { return t->isPlaying(); });
    };
    game.Step();
    RunUntil([&] { return !moving(); }, maxFrames);
  }

  RVMainInfo& record() { return net->mainInfo(); }
  RVActorManager& registry() { return *RVActorManager::instance(); }
  RVCardManager& cards() { return *RVCardManager::instance(); }
  int lock() const { return RVGameManager::instance().partitionCount(); }
  float timeScale() const { return RVNetworkManager::instance()->timeScale(); }
  bool inBattle() { return game.world().sceneName() == RVMainGameSceneLayout::kScene; }
  engine::Vec2 At(const engine::Object& o) const { return UiPoint(o); }
  void Tap(const engine::ui::Button& b) { game.Tap(At(b.object())); }
  // The record as the save file holds it.
  std::unique_ptr<RVMainInfo> SavedRecord() const {
    auto saved = std::make_unique<RVMainInfo>();
    std::vector<nrbf::Value> records;
    EXPECT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records));
    if (!records.empty()) saved->Load(records[0]);
    return saved;
  }
  std::string SavedBytes() const {
    std::ifstream in(RVNetworkManager::GetSaveDataPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  engine::testing::Headless game;
  FixtureResources art;
  RVNetworkManager* net = nullptr;
  RVMainGameScene* scene = nullptr;
};

}  // namespace rvtest
