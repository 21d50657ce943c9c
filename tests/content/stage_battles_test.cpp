// Every stage of the shipped data fought to its end by auto play: the first starter deck at the
// card level the progression table gives a player arriving at the stage's world (one who cleared
// every earlier stage once, content/data/README.md; the tutorial and world 1 at the starter level
// 0), on a few fixed seeds. A stage whose battle is still going when the runner's battle time runs
// out fails: a script that stops sending while the player cannot break the circle, waves that
// hold both sides at a standstill. The stages outside the worlds go with world 0. One test per
// world, so the worlds are fought side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/auto_battle.h"
#include "content/progression.h"
#include "data/enum_names.h"
#include "data/game_data.h"
#include "data/stage_table.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace {

// The worlds of the world list, the tutorial's world 0 included.
constexpr int kWorlds = 11;
constexpr std::uint32_t kSeeds[] = {1, 2};

struct WorldToFight {
  std::size_t worlds = 0;
  std::vector<SHEET> stages;
  int level = 0;
};

WorldToFight Read(int world) {
  WorldToFight out;
  engine::testing::Headless game;
  RVGameManager::instance().Initialize();
  const RVGameData& data = *RVGameManager::instance().gameData();
  const auto worlds = rvtest::progression::Worlds(data);
  out.worlds = worlds.size();
  if (static_cast<std::size_t>(world) >= worlds.size()) return out;
  for (const RVstageDBDataSubset* stage : worlds[static_cast<std::size_t>(world)]) out.stages.push_back(stage->head()->id());
  if (world == 0) {
    std::set<SHEET> inWorlds;
    for (const auto& w : worlds)
      for (const RVstageDBDataSubset* stage : w) inWorlds.insert(stage->head()->id());
    for (const auto& stage : data.stageDBContainer().list())
      if (!inWorlds.count(stage->head()->id())) out.stages.push_back(stage->head()->id());
  }
  if (world > 1) out.level = rvtest::progression::Progression(data, 1)[static_cast<std::size_t>(world)].cardLevel;
  return out;
}

// As `rvtool battle` fights it: the game's start-up on a fresh bed, then the battle scene.
RVAutoBattle::Result Fight(SHEET stage, int level, std::uint32_t seed) {
  engine::testing::Headless game;
  RVGameManager::instance().Initialize();
  RVAutoBattle::Options options;
  options.stage = stage;
  options.level = level;
  options.seed = seed;
  RVAutoBattle battle(game.world(), options);
  EXPECT_TRUE(battle.ok()) << EnumName(stage) << " did not load";
  return battle.ok() ? battle.Run() : RVAutoBattle::Result{};
}

class StageBattlesContent : public ::testing::TestWithParam<int> {};

TEST_P(StageBattlesContent, EveryStageEndsByAutoPlayAtTheLevelAPlayerHasThere) {
  const int world = GetParam();
  const WorldToFight w = Read(world);
  ASSERT_EQ(w.worlds, static_cast<std::size_t>(kWorlds)) << "the world list changed: fight every world (kWorlds)";
  ASSERT_FALSE(w.stages.empty()) << "world " << world << " has no stages";
  for (SHEET stage : w.stages)
    for (std::uint32_t seed : kSeeds) {
      const RVAutoBattle::Result result = Fight(stage, w.level, seed);
      EXPECT_TRUE(result.ended) << EnumName(stage) << " at level " << w.level << ", seed " << seed
                                << ": no circle fell within the battle time " << result.ToJson();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, StageBattlesContent, ::testing::Range(0, kWorlds));

}  // namespace
