// A stage fought by auto play on the game's own data: twice on one seed it gives the same battle
// frame by frame (the hand, the mana, every actor's id, HP and place); another seed another one;
// and the options a battle cannot be fought with are named.
#include "battle/auto_battle.h"

#include <gtest/gtest.h>

#include <sstream>

#include "battle/field/actor_manager.h"
#include "battle/hand/battle_card.h"
#include "battle/hand/card_manager.h"
#include "data/game_data.h"
#include "data/network_manager.h"
#include "support/screen_host.h"

namespace {

// One line a frame: the battle time, the mana, the hand, then every actor.
std::vector<std::string> Trace(std::uint32_t seed, double seconds) {
  rvtest::ScreenHost host;
  auto data = std::make_unique<RVGameData>();
  EXPECT_TRUE(data->Initialize()) << data->error();
  RVGameManager::instance()._gameData = std::move(data);
  RVNetworkManager::Load();
  RVAutoBattle::Options options;
  options.stage = SHEET::stage_0105;
  options.level = 3;
  options.seed = seed;
  options.maxSeconds = seconds;
  RVAutoBattle battle(host.game.world(), options);
  EXPECT_TRUE(battle.ok());
  std::vector<std::string> trace;
  while (battle.Step()) {
    std::ostringstream line;
    const RVCardManager& cards = *battle.cards();
    line << cards.timeCounter();
    for (std::int32_t m : cards.manas()) line << " " << m;
    for (RVBattleCard* c : cards.cards()) line << " c" << (c ? static_cast<int>(c->data()->id()) : 0);
    for (RVActor* a : battle.registry()->list())
      line << " [" << a->id() << " " << a->nowHp() << " " << a->localPosition().x << "," << a->localPosition().y << "]";
    trace.push_back(line.str());
  }
  return trace;
}

TEST(AutoBattleSweep, OneSeedFightsOneBattleFrameByFrame) {
  const auto first = Trace(5, 40);
  const auto second = Trace(5, 40);
  ASSERT_EQ(first.size(), second.size());
  ASSERT_GT(first.size(), 2000u);
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  EXPECT_NE(Trace(6, 40), first);
}

TEST(AutoBattle, NamesWhatCannotBeFought) {
  rvtest::ScreenHost host;
  auto data = std::make_unique<RVGameData>();
  ASSERT_TRUE(data->Initialize()) << data->error();
  RVGameManager::instance()._gameData = std::move(data);
  RVAutoBattle::Options ok;
  EXPECT_EQ(RVAutoBattle::Check(ok), "");
  EXPECT_EQ(RVAutoBattle::StarterDeck().size(), 14u);
  struct Case {
    RVAutoBattle::Options options;
    const char* says;
  };
  RVAutoBattle::Options noStage = ok, noCard = ok, group = ok, level = ok, time = ok;
  noStage.stage = SHEET::world_001;
  noCard.deck = {DATA::zonbi, DATA::cardFoot};
  group.deck = {DATA::group_w01_mob};
  level.level = 100;
  time.maxSeconds = 0;
  for (const Case& c : {Case{noStage, "no stage world_001"}, Case{noCard, "no card cardFoot"}, Case{group, "no card group_w01_mob"},
                        Case{level, "a level runs from 0 to 99"}, Case{time, "the battle needs some time"}})
    EXPECT_EQ(RVAutoBattle::Check(c.options).rfind(c.says, 0), 0u) << RVAutoBattle::Check(c.options);
}

}  // namespace
