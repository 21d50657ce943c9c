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

namespace {

using rvtest::CardManagerStub;
using rvtest::RecordActions;
using rvtest::Recorder;
using rvtest::RecordingAction;

TEST(ActorManager, CountsBattlersAndProjectilesInAndOut) {
  RecordActions record({ACTION_CLASS::NearAttackNearTarget});
  BattleFixture f(TwoCards());
  RVActorManager& r = *f.registry;
  RVBattler* a = f.Player(DATA::zonbi, {0, 0, 0});
  RVBattler* b = f.Player(DATA::zonbi, {100, 0, 0});
  RVBattler* e = f.Enemy(DATA::zonbi, {-100, 0, 0});
  f.StartAll();
  EXPECT_EQ(r.playerBatllerCount(), 2);
  r.Projectile(DATA::projectile_fire, a->projectilePosition(), a, e);
  EXPECT_EQ(r.countProjectile(), 1);

  // Dying is not leaving: the battler at 0 HP still counts until its behaviour removes it.
  bool changed = false;
  for (int i = 0; i < 6; ++i) b->Damage(e, changed);
  EXPECT_FALSE(b->isAlive());
  EXPECT_EQ(r.playerBatllerCount(), 2);
  EXPECT_TRUE(r.Exist(DATA::zonbi, true));
  b->Dead();
  EXPECT_EQ(r.playerBatllerCount(), 1);
  b->Dead();  // a second time: no longer listed, nothing happens
  EXPECT_EQ(r.playerBatllerCount(), 1);
  // Everyone still listed was told the battler left.
  EXPECT_EQ(Recorder(a)->checked, (std::vector<RVActor*>{b}));
  EXPECT_EQ(Recorder(e)->checked, (std::vector<RVActor*>{b}));
  f.Step(120);  // the projectile lands and leaves
  EXPECT_EQ(r.countProjectile(), 0);
}

TEST(ActorManager, ACardIsLookedUpOnOneSideOnly) {
  // The unique-card rule asks Exist for its own side: an enemy battler of the card does not block
  // the player's summon, and a dying one of the player's still does.
  struct Case {
    bool enemyHasIt, playerHasIt, playerDying;
    bool player, enemy;
  };
  const Case cases[] = {{false, false, false, false, false},
                        {true, false, false, false, true},
                        {false, true, false, true, false},
                        {false, true, true, true, false},
                        {true, true, false, true, true}};
  for (const Case& c : cases) {
    BattleFixture f(TwoCards());
    if (c.enemyHasIt) f.Enemy(DATA::munbi, {-300, 0, 0});
    if (c.playerHasIt) {
      RVBattler* mine = f.Player(DATA::munbi, {300, 0, 0});
      f.StartAll();
      RVBattler* foe = f.Enemy(DATA::zonbi, {-500, 0, 0});
      bool changed = false;
      while (c.playerDying && mine->isAlive()) mine->Damage(foe, changed);
    }
    EXPECT_EQ(f.registry->Exist(DATA::munbi, true), c.player);
    EXPECT_EQ(f.registry->Exist(DATA::munbi, false), c.enemy);
    EXPECT_FALSE(f.registry->Exist(DATA::gagu, true));
  }
}

TEST(ActorManager, HigherOnTheFieldIsDrawnFirst) {
  BattleFixture f(TwoCards());
  RVBattler* a = f.Player(DATA::zonbi, {0, 100, 0});
  RVBattler* b = f.Player(DATA::zonbi, {0, -50, 0});
  RVBattler* c = f.Player(DATA::zonbi, {0, 0, 0});
  EXPECT_EQ(a->panel()->depth, 100);
  EXPECT_EQ(b->panel()->depth, 102);
  EXPECT_EQ(c->panel()->depth, 101);
  // Without a projectile in flight the after-frame hook does not sort again.
  a->object().transform().localPosition.y = -100;
  f.Step();
  EXPECT_EQ(a->panel()->depth, 100);
  // With one it does, every frame.
  f.registry->Projectile(DATA::projectile_fire, {0, 0, 0}, c, f.registry->enemyCircle());
  f.Step();  // the projectile sorts just in front of its shooter
  EXPECT_EQ(c->panel()->depth, 100);
  EXPECT_EQ(b->panel()->depth, 102);
  EXPECT_EQ(a->panel()->depth, 103);
}

TEST(ActorManager, SpawnWaitsCallBackOnceTheNamedBattlerIsAlive) {
  BattleFixture f(TwoCards());
  RVActorManager& r = *f.registry;
  std::vector<std::string> calls;
  r.Spawn(0, "early", 0, DATA::zonbi, {-300, 0, 0});
  f.StartAll();
  r.SpawnWait("early", [&] { calls.push_back("early"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"early"}));  // alive: at once
  EXPECT_TRUE(r.spawnWaitNames().empty());                // and nothing kept

  r.SpawnWait("late", [&] { calls.push_back("late 1"); });
  r.SpawnWait("late", [&] { calls.push_back("late 2"); });  // replaces the first
  // A callback may store a new wait while the scan runs: one for a live battler is called at
  // once, one for a name not yet alive is kept.
  r.SpawnWait("chain", [&] {
    calls.push_back("chain");
    r.SpawnWait("chain", [&] { calls.push_back("chain again"); });
    r.SpawnWait("later", [&] { calls.push_back("later"); });
  });
  r.Spawn(0, "late", 0, DATA::zonbi, {-300, 0, 0});
  RVBattler* chained = r.Spawn(0, "chain", 0, DATA::zonbi, {-300, 50, 0});
  f.Step();
  EXPECT_EQ(calls.size(), 1u);  // both still counting down
  f.StartAll();
  f.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "chain", "chain again", "late 2"}));
  EXPECT_EQ(r.spawnWaitNames(), (std::vector<std::string>{"later"}));
  // A wait for a name whose battler is dying waits for a live one.
  bool changed = false;
  RVBattler* foe = f.Player(DATA::zonbi, {300, 0, 0});
  while (chained->isAlive()) chained->Damage(foe, changed);
  r.SpawnWait("chain", [&] { calls.push_back("chain revived"); });
  f.Step(2);
  EXPECT_EQ(r.spawnWaitNames(), (std::vector<std::string>{"chain", "later"}));
  EXPECT_EQ(calls.back(), "late 2");
  // Two live battlers of one name call its wait once.
  r.SpawnWait("twin", [&] { calls.push_back("twin"); });
  r.Spawn(0, "twin", 0, DATA::zonbi, {-300, -50, 0});
  r.Spawn(0, "twin", 0, DATA::zonbi, {-300, -100, 0});
  f.StartAll();
  f.Step(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "twin"), 1);
}

TEST(ActorManager, RecordsCountThePlayersCardsOnly) {
  BattleFixture f(TwoCards());
  RVBattler* mine = f.Player(DATA::zonbi, {0, 0, 0});
  RVBattler* theirs = f.Enemy(DATA::munbi, {0, 0, 0});
  f.registry->Record(theirs, RECORD_TYPE::Damage, 50);
  EXPECT_TRUE(f.registry->recordContainer().empty());
  f.registry->Record(mine, RECORD_TYPE::Damage, 50);
  f.registry->Record(mine, RECORD_TYPE::Damage, 25);
  f.registry->Record(mine, RECORD_TYPE::Beat, 1);
  const auto& zonbi = f.registry->recordContainer().at(DATA::zonbi);
  EXPECT_EQ(zonbi.at(RECORD_TYPE::Damage), 75);
  EXPECT_EQ(zonbi.at(RECORD_TYPE::Beat), 1);
}

TEST(ActorManager, TheTargettingMessageComesBackToTheDecidingBattler) {
  RecordActions record({ACTION_CLASS::NearAttackNearTarget});
  BattleFixture f(TwoCards());
  RVBattler* a = f.Player(DATA::zonbi, {200, 0, 0});
  RVBattler* e = f.Enemy(DATA::zonbi, {-200, 0, 0});
  f.StartAll();
  RVNetworkManager& network = f.clock();
  network.RPC("Targetting", {1.5f, std::int32_t{2}, engine::Vec3{150, 10, 0}, std::vector<std::int32_t>{-2, -1, 77}});
  ASSERT_EQ(Recorder(a)->decisions.size(), 1u);
  const auto& d = Recorder(a)->decisions[0];
  EXPECT_EQ(d.time, 1.5f);
  EXPECT_EQ(d.position, (engine::Vec3{150, 10, 0}));
  ASSERT_TRUE(d.targets);
  // An id nobody has leaves an empty slot.
  EXPECT_EQ(*d.targets, (std::vector<RVActor*>{e, f.registry->enemyCircle(), nullptr}));
  // No target list stays no list; a battler id nobody has is dropped; a circle is no battler.
  network.RPC("Targetting", {2.0f, std::int32_t{2}, engine::Vec3{}, std::vector<std::int32_t>{}});
  network.RPC("Targetting", {2.0f, std::int32_t{9}, engine::Vec3{}, std::vector<std::int32_t>{-2}});
  network.RPC("Targetting", {2.0f, std::int32_t{-1}, engine::Vec3{}, std::vector<std::int32_t>{-2}});
  EXPECT_EQ(Recorder(a)->decisions.size(), 2u);
  EXPECT_TRUE(Recorder(e)->decisions.empty());
}

TEST(ActorManager, OneBattleFrameRunsTheRegistryTheCardsThenTheActorsInListOrder) {
  RecordActions record({ACTION_CLASS::NearAttackNearTarget});
  BattleFixture f(TwoCards());
  std::vector<std::string> order;
  // Spawned in an order unlike their ids' and started at different times: the list decides.
  f.Enemy(DATA::zonbi, {-200, 0, 0});
  f.Player(DATA::zonbi, {200, 0, 0});
  f.StartAll();
  RVBattler* late = f.Enemy(DATA::zonbi, {-300, 0, 0});
  f.StartAll();
  f.Step();
  f.registry->SetCardManager(f.cards);
  RecordingAction::order = &order;
  f.cards->step = [&] { order.push_back("cards done"); };
  f.Step();
  RecordingAction::order = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"cards", "cards done", "f -2", "f 2", "f -3", "a -2", "a 2", "a -3"}));
  EXPECT_EQ(late->id(), -3);
}

TEST(ActorManager, TheRegistrySetsNoLimitOnThePlayersBattlers) {
  // Thirty is the hand's limit for a summon from a card; a battler that summons another (through
  // the registry, as here) may go past it, and every one is counted.
  BattleFixture f(TwoCards());
  for (int i = 0; i < 34; ++i) ASSERT_NE(f.Player(DATA::zonbi, {300, static_cast<float>(i), 0}), nullptr);
  EXPECT_EQ(f.registry->playerBatllerCount(), 34);
  EXPECT_EQ(f.registry->list().back()->id(), 35);
}

TEST(ActorManager, ABattleIsDecidedOnce) {
  BattleFixture f(TwoCards());
  RVActorManager& r = *f.registry;
  EXPECT_TRUE(r.Finish(false));   // the enemy's circle fell: won
  EXPECT_FALSE(r.Finish(true));   // the player's falls afterwards: ignored
  EXPECT_TRUE(r.isFinished());
  EXPECT_TRUE(r.isWin());
  EXPECT_TRUE(r.isPaused());
  EXPECT_EQ(f.cards->finishes, 1);
}

}  // namespace
