// The five special behaviours: Azathoth's blow on everyone in range, Hastalyk leaving after its
// action, Cthylla's support of the front-most, the mana drops on their rhythm, summons and the end
// of a summon chain that would come round again, and a card whose action takes no time at all.
#include "battle/action/special_action.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "action_fixture.h"
#include "battle/field/mana_orb.h"
#include "battle/field/summon_circle.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::ModeRuns;

RVcardDBDataCommand Idle(DATA id) {
  RVcardDBDataCommand c = Fighter(id);
  c._priorityType = PRIORITY_TYPE::None;  // no behaviour: it stands and takes what comes
  c._hitbackResist = 10000;
  c._summonTime = 0;
  return c;
}

RVcardDBDataCommand Special(DATA id, EFFECT_TYPE effect, DATA effectId = DATA::attack_N_normal) {
  RVcardDBDataCommand c = Fighter(id);
  c._effectType = effect;
  c._effectId = effectId;
  c._summonTime = 0;
  c._aliveTime = 1000;
  return c;
}

RVspecialDBDataCommand SpecialRow(DATA id, DATA summon, MANA_TYPE mana) {
  RVspecialDBDataCommand s;
  s._id = id;
  s._summonId = summon;
  s._manaType = mana;
  return s;
}

std::vector<RVMana*> Orbs(RVActorManager& r) {
  std::vector<RVMana*> out;
  for (RVActor* a : r.list())
    if (auto* m = dynamic_cast<RVMana*>(a)) out.push_back(m);
  return out;
}

TEST(Azathoth, HitsEveryoneInRangeItsOwnSideItsCircleAndItself) {
  RVcardDBDataCommand aza = Special(DATA::azatosu, EFFECT_TYPE::Azathoth);
  aza._actionRangeRadius = 300;
  aza._actionRangeCenter = {-200, 0, 0};  // the blow reaches back over its own circle
  aza._actionableRange = 400;
  aza._hitbackValue = 0;
  BattleData d;
  d.cards = {aza, Idle(DATA::munbi)};
  BattleFixture f(d);
  rvtest::NameBattleSounds(f);
  RVBattler* foe = f.Enemy(DATA::munbi, {400, 0, 0});
  RVBattler* ally = f.Player(DATA::munbi, {600, 100, 0});
  RVBattler* a = f.Player(DATA::azatosu, {500, 0, 0});
  f.StartAll();
  const float circle = f.registry->playerCircle()->nowHp();
  int frames = 0;
  while (foe->nowHp() == 600 && frames < 300) f.Step(), ++frames;
  EXPECT_EQ(foe->nowHp(), 500);
  EXPECT_EQ(ally->nowHp(), 500);
  EXPECT_NEAR(a->nowHp(), 500, 2);  // its own blow, and a little of its life span
  EXPECT_EQ(f.registry->playerCircle()->nowHp(), circle - 100);
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "SE_Battle_11_PlayAttackHit");
}

TEST(Azathoth, TriggersOnlyOnAPriorityTargetInRangeAndActionable) {
  // Priority Circle: an ordinary enemy in range sets nothing off; it walks toward the circle.
  RVcardDBDataCommand aza = Special(DATA::azatosu, EFFECT_TYPE::Azathoth);
  aza._priorityType = PRIORITY_TYPE::Circle;
  RVcardDBDataCommand other = Special(DATA::kthira, EFFECT_TYPE::Azathoth);
  other._actionFrequency = 1000;  // it never strikes back
  BattleData d;
  d.cards = {aza, other, Idle(DATA::munbi)};
  BattleFixture f(d);
  RVBattler* foe = f.Enemy(DATA::munbi, {0, 0, 0});
  RVBattler* a = f.Player(DATA::azatosu, {100, 0, 0});
  f.StartAll();
  f.Step(120);
  EXPECT_EQ(foe->nowHp(), 600);
  EXPECT_EQ(a->action()->aim(), f.registry->enemyCircle());
  EXPECT_LT(a->localPosition().x, 100);
  // Another Azathoth in reach is one.
  RVBattler* rival = f.Enemy(DATA::kthira, {a->localPosition().x - 100, 0, 0});
  f.StartAll();
  int frames = 0;
  while (rival->nowHp() > 550 && frames < 300) f.Step(), ++frames;
  EXPECT_NEAR(rival->nowHp(), 500, 1);
}

TEST(Hastalyk, LeavesRightAfterItsActionWithItsAurasAndWithoutAFade) {
  RVcardDBDataCommand h = Special(DATA::hasutariku, EFFECT_TYPE::Hastalyk);
  h._boardType = BOARD_TYPE::Invincible;
  BattleData d;
  d.cards = {h, Idle(DATA::munbi)};
  BattleFixture f(d);
  rvtest::NameBattleSounds(f);
  rvtest::MonsterFrames({{"walk_", 4}, {"ready_", 2}, {"action_", 6}, {"damage_", 2}});
  RVBattler* foe = f.Enemy(DATA::munbi, {0, 0, 0});
  RVBattler* friendOf = f.Player(DATA::munbi, {400, 200, 0});
  engine::Weak<RVBattler> a(f.Player(DATA::hasutariku, {100, 0, 0}));
  f.StartAll();
  EXPECT_TRUE(friendOf->isInvincible());
  ModeRuns runs;
  while (f.clock().time() < 0.5f) f.Step();
  for (int i = 0; i < 200 && a; ++i) {
    f.Step();
    runs.Note(a.get());
  }
  EXPECT_EQ(runs.str(), "Move 29, Ready 30, Action 36, gone 1");
  EXPECT_EQ(foe->nowHp(), 500);
  EXPECT_FALSE(friendOf->isInvincible());
  EXPECT_EQ(friendOf->boardCount(BOARD_TYPE::Invincible), 0);
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "SE_Battle_11_PlayAttackHit");  // no death sound
}

TEST(Cthylla, SupportsTheFrontMostAlly) {
  RVcardDBDataCommand c = Special(DATA::kthira, EFFECT_TYPE::Cthylla, DATA::support_cthylla);
  c._actionType = ACTION_TYPE::Support;
  c._priorityType = PRIORITY_TYPE::Front;
  RVsupportDBDataCommand s;
  s._id = DATA::support_cthylla;
  s._lotteryType = LOTTERY_TYPE::All;
  s._stateType1 = STATE_TYPE::AttackUp;
  s._stateLottery1 = 100;
  s._statePercent1Id = DATA::percent_100;
  BattleData d;
  d.cards = {c, Idle(DATA::munbi)};
  d.supports = {s};
  BattleFixture f(d);
  rvtest::NameBattleSounds(f);
  RVBattler* back = f.Player(DATA::munbi, {120, 0, 0});
  RVBattler* front = f.Player(DATA::munbi, {60, 20, 0});
  f.Player(DATA::kthira, {150, 0, 0});
  f.StartAll();
  int frames = 0;
  while (!front->IsState(STATE_TYPE::AttackUp) && frames < 300) f.Step(), ++frames;
  EXPECT_TRUE(front->IsState(STATE_TYPE::AttackUp));
  EXPECT_FALSE(back->IsState(STATE_TYPE::AttackUp));
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "SE_Battle_07_PlayUp");
}

// A mana card of red orbs with these times.
BattleData ManaCard(float frequency, float ready) {
  RVcardDBDataCommand m = Special(DATA::kuraumono, EFFECT_TYPE::Mana, DATA::special_mana_red);
  m._actionType = ACTION_TYPE::Mana;
  m._actionFrequency = frequency;
  m._actionReady = ready;
  BattleData d;
  d.cards = {m};
  d.specials = {SpecialRow(DATA::special_mana_red, DATA::none, MANA_TYPE::Red)};
  return d;
}

TEST(Mana, DropsAnOrbAtTheEndOfEachActionOnItsRhythmAndNeverWalks) {
  BattleFixture f(ManaCard(5, 1));
  rvtest::MonsterFrames({{"walk_", 4}, {"ready_", 2}, {"action_", 6}, {"damage_", 2}});
  RVBattler* a = f.Player(DATA::kuraumono, {300, 0, 0});
  f.StartAll();
  const float x = a->localPosition().x;
  std::vector<float> drops;
  std::size_t before = 0;
  while (f.clock().time() < 21 && drops.size() < 3) {
    f.Step();
    const auto orbs = Orbs(*f.registry);
    if (orbs.size() > before) drops.push_back(f.clock().time());  // an orb lives 1.28 s: one at a time
    before = orbs.size();
    for (RVMana* orb : orbs) EXPECT_EQ(orb->type(), MANA_TYPE::Red);
  }
  // The first decision at 5 s, the action at 6 s, its animation (0.6 s) ends at 6.6 s; then one
  // orb every 5 + 1 + 0.6 s.
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_NEAR(drops[0], 6.6f, 1.5f / 60);
  EXPECT_NEAR(drops[1] - drops[0], 6.6f, 1.5f / 60);
  EXPECT_NEAR(drops[2] - drops[1], 6.6f, 1.5f / 60);
  EXPECT_EQ(a->localPosition().x, x);
}

TEST(Mana, AnActionThatTakesNoTimeDropsOneOrbAFrameAndNoMore) {
  // No frequency, no readying and an action animation that cannot run: still one action a frame.
  BattleFixture f(ManaCard(0, 0));
  rvtest::MonsterFrames({{"walk_", 4}, {"ready_", 2}, {"action_", 1}, {"damage_", 2}});
  f.Player(DATA::kuraumono, {300, 0, 0});
  f.StartAll();
  f.Step(2);
  const std::size_t before = Orbs(*f.registry).size();
  f.Step(10);
  // An orb lives about 1.28 s, so none of these has left yet.
  EXPECT_EQ(Orbs(*f.registry).size() - before, 10u);
}

class Summons : public ::testing::Test {
 protected:
  static RVcardDBDataCommand Summoner(DATA id, DATA special) {
    RVcardDBDataCommand c = Special(id, EFFECT_TYPE::Summon, special);
    c._actionType = ACTION_TYPE::Summon;
    c._actionFrequency = 1;
    c._actionReady = 0;
    c._aliveTime = 30;
    return c;
  }
  // Every battler of `card` on the field.
  static std::vector<RVBattler*> Of(RVActorManager& r, DATA card) {
    std::vector<RVBattler*> out;
    for (RVActor* a : r.list())
      if (auto* b = dynamic_cast<RVBattler*>(a); b && b->data()->id() == card) out.push_back(b);
    return out;
  }
};

TEST_F(Summons, ASummonCallsItsCardAtItsLevelSideAndPlaceJustInFront) {
  BattleData d;
  d.cards = {Summoner(DATA::nohukehi, DATA::special_summon_zonbi), Idle(DATA::zonbi)};
  d.specials = {SpecialRow(DATA::special_summon_zonbi, DATA::zonbi, MANA_TYPE::None)};
  BattleFixture f(d);
  RVBattler* s = f.Enemy(DATA::nohukehi, {-300, 50, 0}, 3);
  f.StartAll();
  const float x = s->localPosition().x;
  int frames = 0;
  while (Of(*f.registry, DATA::zonbi).empty() && frames < 300) f.Step(), ++frames;
  const std::vector<RVBattler*> called = Of(*f.registry, DATA::zonbi);
  ASSERT_EQ(called.size(), 1u);
  EXPECT_EQ(called[0]->lv(), 3);
  EXPECT_FALSE(called[0]->isPlayer());
  EXPECT_EQ(called[0]->id(), -3);
  EXPECT_EQ(called[0]->localPosition(), (engine::Vec3{x, 50 - 0.001f, 0}));
  EXPECT_EQ(called[0]->summonChain(), (std::vector<DATA>{DATA::nohukehi}));
  f.Step(200);
  EXPECT_EQ(s->localPosition().x, x);  // a summoner never walks
  EXPECT_GE(Of(*f.registry, DATA::zonbi).size(), 3u);
}

TEST_F(Summons, AChainThatWouldComeRoundAgainEnds) {
  // yogu calls itself; syubu and ubosasura call each other.
  BattleData d;
  d.cards = {Summoner(DATA::yogu, DATA::special_summon_sotonarujusyaA),
             Summoner(DATA::syubu, DATA::special_summon_kuroikoyagi),
             Summoner(DATA::ubosasura, DATA::special_summon_syogosu)};
  d.specials = {SpecialRow(DATA::special_summon_sotonarujusyaA, DATA::yogu, MANA_TYPE::None),
                SpecialRow(DATA::special_summon_kuroikoyagi, DATA::ubosasura, MANA_TYPE::None),
                SpecialRow(DATA::special_summon_syogosu, DATA::syubu, MANA_TYPE::None)};
  for (auto& c : d.cards) c._aliveTime = 4;  // each summons three times in its life
  BattleFixture f(d);
  f.Player(DATA::yogu, {300, 200, 0});
  f.Enemy(DATA::syubu, {-300, -200, 0});
  int most = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    f.Step();
    int battlers = 0;
    for (RVActor* a : f.registry->list())
      if (auto* b = dynamic_cast<RVBattler*>(a)) {
        ++battlers;
        // The summoners that led to a battler are all different cards, never more than the two
        // summoning cards of a cycle.
        std::vector<DATA> chain = b->summonChain();
        EXPECT_LE(chain.size(), 2u);
        std::sort(chain.begin(), chain.end());
        EXPECT_EQ(std::adjacent_find(chain.begin(), chain.end()), chain.end());
      }
    most = std::max(most, battlers);
  }
  // Each original summons 3 copies (none of yogu's copies summons); each ubosasura summons 3
  // syubu, which summon nothing: 1 + 3 on one side, 1 + 3 + 9 on the other at the most.
  EXPECT_LE(most, 4 + 13);
  EXPECT_GE(most, 8);  // the chains did run
  EXPECT_EQ(f.registry->playerBatllerCount(), 0);  // and their lives ended
  int left = 0;
  for (RVActor* a : f.registry->list()) left += dynamic_cast<RVBattler*>(a) ? 1 : 0;
  EXPECT_EQ(left, 0);
}

}  // namespace
