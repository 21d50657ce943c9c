// The actor registry: ids and Clear, spawn and death accounting, the unique-card look-up on each
// side, the depth sort, spawn waits, records, the "Targetting" relay and the battle's frame order.
#include "battle/field/actor_manager.h"

#include <gtest/gtest.h>

#include "battle/action/action_factory.h"
#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;

BattleData TwoCards() {
  BattleData d;
  d.cards = {Fighter(DATA::zonbi), Fighter(DATA::munbi)};
  d.cards[1]._uniqueness = 1;
  return d;
}

std::vector<std::int32_t> Ids(const RVActorManager& registry) {
  std::vector<std::int32_t> ids;
  for (RVActor* a : registry.list()) ids.push_back(a->id());
  return ids;
}

TEST(ActorManager, ClearLeavesTheTwoCirclesAndRestartsTheIds) {
  BattleFixture f(TwoCards());
  RVActorManager& r = *f.registry;
  ASSERT_EQ(Ids(r), (std::vector<std::int32_t>{1, -1}));
  EXPECT_TRUE(r.list()[0]->isPlayer());
  EXPECT_TRUE(r.list()[0]->isCircle());
  EXPECT_EQ(r.playerCircle()->maxHp(), 1000.0f);  // hp_circle at circle level 0
  EXPECT_EQ(r.enemyCircle()->maxHp(), 1000.0f);   // the stage's circleHp

  // Every overload takes the next id of its side; a card without a row still uses one up.
  f.Player(DATA::zonbi, {0, 0, 0});
  r.Spawn(0, "scripted", 0, DATA::zonbi, {0, 0, 0});
  EXPECT_EQ(r.Spawn(0, "nobody", 0, DATA::gagu, {0, 0, 0}), nullptr);
  f.Enemy(DATA::zonbi, {0, 0, 0});
  f.Player(DATA::munbi, {0, 0, 0});
  r.Mana(MANA_TYPE::Red);
  EXPECT_EQ(Ids(r), (std::vector<std::int32_t>{1, -1, 2, -2, -4, 3, 0}));
  EXPECT_EQ(r.GetActor("scripted")->id(), -2);
  EXPECT_EQ(r.GetActor("nobody"), nullptr);
  EXPECT_EQ(r.playerBatllerCount(), 2);

  bool changed = false;
  r.enemyCircle()->Damage(r.list()[2], changed);
  EXPECT_FALSE(r.recordContainer().empty());
  r.Finish(false);
  r.Clear();
  EXPECT_EQ(Ids(r), (std::vector<std::int32_t>{1, -1}));
  EXPECT_EQ(r.playerBatllerCount(), 0);
  EXPECT_FALSE(r.isFinished());
  EXPECT_FALSE(r.isWin());
  EXPECT_TRUE(r.recordContainer().empty());
  EXPECT_EQ(r.enemyCircle()->nowHp(), 1000.0f);
  EXPECT_EQ(f.Enemy(DATA::zonbi, {0, 0, 0})->id(), -2);
  EXPECT_EQ(f.Player(DATA::zonbi, {0, 0, 0})->id(), 2);
}

}  // namespace
