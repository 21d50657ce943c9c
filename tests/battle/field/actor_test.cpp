// The actor base: the attack and support rules between actors, the status effects and their timers
// on the battle clock.
#include "battle/field/actor.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::Attack;
using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;

// The effect type decides whether the effect id is meant as an attack row or a support row, so the
// two arguments have to agree. The summon time of 0 keeps the countdown short, but the battler
// still has to be started before it counts as alive.
RVcardDBDataCommand Quick(DATA id, DATA effect, EFFECT_TYPE type = EFFECT_TYPE::Attack) {
  RVcardDBDataCommand c = Fighter(id);
  c._summonTime = 0;
  c._effectType = type;
  c._effectId = effect;
  return c;
}

// The healing weight and the status weights are set separately, so a row can name a healing amount
// or a status and still give it weight 0. The support table below relies on such rows.
RVsupportDBDataCommand Support(DATA id, LOTTERY_TYPE lottery, DATA healing, int healingLottery,
                               std::vector<std::pair<STATE_TYPE, int>> states = {}) {
  RVsupportDBDataCommand s;
  s._id = id;
  s._lotteryType = lottery;
  s._healingId = healing;
  s._healingLottery = healingLottery;
  // These arrays let the loop reach the numbered columns by index: entry 0 fills the first type,
  // weight and percent, entry 1 the second. A fourth entry would be dropped by the bound of 3, and
  // slots without an entry keep the row's defaults.
  STATE_TYPE* types[] = {&s._stateType1, &s._stateType2, &s._stateType3};
  std::int32_t* lotteries[] = {&s._stateLottery1, &s._stateLottery2, &s._stateLottery3};
  DATA* percents[] = {&s._statePercent1Id, &s._statePercent2Id, &s._statePercent3Id};
  for (std::size_t i = 0; i < states.size() && i < 3; ++i) {
    *types[i] = states[i].first;
    *lotteries[i] = states[i].second;
    *percents[i] = DATA::percent_100;
  }
  return s;
}

// Attackers of every attack row, targets of 600 and 100 HP (one unique), supporters of every kind.
BattleData RuleCards() {
  BattleData d;
  // Order matters here: two rows are changed by position further down, so a card inserted before
  // gasuto or kutonian would shift those changes onto the wrong card.
  d.cards = {Quick(DATA::zonbi, DATA::attack_N_normal),
             Quick(DATA::doll, DATA::attack_N_strong_MoveDown30),
             Quick(DATA::chochoA, DATA::attack_HN_normal),
             Quick(DATA::chochoB, DATA::attack_N_normal_MoveDown30),
             Quick(DATA::chochoC, DATA::attack_N_weak),
             Quick(DATA::migo, DATA::attack_HN_weak),
             Quick(DATA::munbi, DATA::attack_N_normal),
             Quick(DATA::gasuto, DATA::attack_N_normal),
             Quick(DATA::kutonian, DATA::attack_N_normal),
             Quick(DATA::syaggai, DATA::support_heal_N, EFFECT_TYPE::Support),
             Quick(DATA::naitogont, DATA::support_DefenceUp_N, EFFECT_TYPE::Support),
             Quick(DATA::renkumo, DATA::support_MoveUp_N, EFFECT_TYPE::Support),
             Quick(DATA::gagu, DATA::support_AttackUp_R, EFFECT_TYPE::Support)};
  d.cards[7]._uniqueness = 1;                 // gasuto: a unique target
  d.cards[8]._hpId = DATA::hp_N_light;        // kutonian: 100 HP
  // Row names are just keys here, and their contents differ from what they suggest: the MoveDown30
  // row of chochoB sets Poison, and the one of doll sets no status but carries death 1. The last
  // argument is that death level, 1 or 2.
  d.attacks = {Attack(DATA::attack_N_normal, DATA::damage_N_normal),
               Attack(DATA::attack_N_strong_MoveDown30, DATA::damage_N_normal, STATE_TYPE::None, DATA::none, 1),
               Attack(DATA::attack_HN_normal, DATA::damage_N_normal, STATE_TYPE::None, DATA::none, 2),
               Attack(DATA::attack_N_normal_MoveDown30, DATA::damage_N_normal, STATE_TYPE::Poison, DATA::percent_100),
               Attack(DATA::attack_N_weak, DATA::damage_N_weak),
               Attack(DATA::attack_HN_weak, DATA::damage_HN_weak)};
  // The weights cover the separate branches: a sure heal, all weights 0 with a healing amount, all
  // 0 without one, and three sure statuses. The last row lists AttackUp twice, so three winning
  // slots must still count as one Support.
  d.supports = {Support(DATA::support_heal_N, LOTTERY_TYPE::One, DATA::healing_N, 100),
                Support(DATA::support_DefenceUp_N, LOTTERY_TYPE::One, DATA::healing_N, 0, {{STATE_TYPE::DefenceUp, 0}}),
                Support(DATA::support_MoveUp_N, LOTTERY_TYPE::One, DATA::none, 0, {{STATE_TYPE::MoveUp, 0}}),
                Support(DATA::support_AttackUp_R, LOTTERY_TYPE::All, DATA::none, 0,
                        {{STATE_TYPE::AttackUp, 100}, {STATE_TYPE::DefenceUp, 100}, {STATE_TYPE::AttackUp, 100}})};
  d.hp.push_back(Flat(DATA::hp_N_light, 100));
  // A damage of 1 shows the rounding, as half of it comes out as 0, and lets many hits land
  // without killing a 600 HP target. The 5 is used to wound a supported battler slightly.
  d.damage.push_back(Flat(DATA::damage_N_weak, 1));
  d.damage.push_back(Flat(DATA::damage_HN_weak, 5));
  return d;
}

// With behaviours off, HP and statuses change through the calls a test makes, while status timers
// still run on the battle clock whenever frames are stepped.
class Rules : public ::testing::Test {
 protected:
  // Behaviours held: no walking and no lifetime drain between the rules' calls.
  Rules() : f(RuleCards()) { f.registry->SetEnabledAction(false); }
  // A player battler and an enemy one, both alive.
  std::pair<RVBattler*, RVBattler*> Pair(DATA attacker, DATA target) {
    // The sides stand 600 apart on a shared row. Earlier pairs stay in the registry, so the row
    // moves up by 1 each time and the next pair does not stand on them.
    RVBattler* a = f.Player(attacker, {300, y_, 0});
    RVBattler* t = f.Enemy(target, {-300, y_, 0});
    y_ += 1;
    f.StartAll();
    return {a, t};
  }
  // Records are kept per card, not per battler, so two battlers of one card share a total. Tests
  // that reuse a card must compare before and after. Enemy battlers are not recorded and read as
  // 0, as does anything not yet counted.
  int Record(RVBattler* b, RECORD_TYPE type) {
    auto it = f.registry->recordContainer().find(b->data()->id());
    if (it == f.registry->recordContainer().end()) return 0;
    auto e = it->second.find(type);
    return e == it->second.end() ? 0 : e->second;
  }
  BattleFixture f;
  float y_ = -200;
};

TEST_F(Rules, TheAttackRuleByRowAndStatus) {
  enum class Setup { None, AttackUp, AttackDown, UpAndDown, DefenceUp, DefenceDown, Invincible };
  struct Case {
    const char* what;
    DATA attacker, target;
    Setup setup;
    bool circle;
    float hpAfter;
    // A false answer does not mean that nothing happened: the invincible target answers false with
    // its HP untouched, and an instant kill answers false with its HP at 0. An ordinary hit
    // answers true, even one that does 0 damage.
    bool answer;
  };
  const Case cases[] = {
      {"a plain hit", DATA::zonbi, DATA::munbi, Setup::None, false, 500, true},
      {"attack up doubles", DATA::zonbi, DATA::munbi, Setup::AttackUp, false, 400, true},
      {"attack down halves", DATA::zonbi, DATA::munbi, Setup::AttackDown, false, 550, true},
      {"up wins over down", DATA::zonbi, DATA::munbi, Setup::UpAndDown, false, 400, true},
      {"defence up halves", DATA::zonbi, DATA::munbi, Setup::DefenceUp, false, 550, true},
      {"defence down doubles", DATA::zonbi, DATA::munbi, Setup::DefenceDown, false, 400, true},
      {"1 under attack down is 0", DATA::chochoC, DATA::munbi, Setup::AttackDown, false, 600, true},
      {"an invincible target takes nothing", DATA::zonbi, DATA::munbi, Setup::Invincible, false, 600, false},
      {"death 1 kills an ordinary battler", DATA::doll, DATA::munbi, Setup::None, false, 0, false},
      {"death 1 spares a unique one", DATA::doll, DATA::gasuto, Setup::None, false, 500, true},
      {"death 1 spares a circle", DATA::doll, DATA::munbi, Setup::None, true, 900, true},
      {"death 2 kills a unique one", DATA::chochoA, DATA::gasuto, Setup::None, false, 0, false},
      {"death 2 spares a circle", DATA::chochoA, DATA::munbi, Setup::None, true, 900, true},
  };
  for (const Case& c : cases) {
    // A new pair for every row keeps statuses and lost HP from leaking into the next one.
    auto [a, t] = Pair(c.attacker, c.target);
    switch (c.setup) {
      case Setup::AttackUp: a->SetState(STATE_TYPE::AttackUp); break;
      case Setup::AttackDown: a->SetState(STATE_TYPE::AttackDown); break;
      case Setup::UpAndDown:
        // Two SetState calls could not build this case, since setting one direction ends the
        // other. The board supplies the up side without being ended. The hit then does 200, taking
        // 600 to 400.
        a->Board(BOARD_TYPE::StateUp, true);  // counts as attack up, and leaves a later attack down
        a->SetState(STATE_TYPE::AttackDown);
        ASSERT_TRUE(a->IsState(STATE_TYPE::AttackUp) && a->IsState(STATE_TYPE::AttackDown));
        break;
      case Setup::DefenceUp: t->SetState(STATE_TYPE::DefenceUp); break;
      case Setup::DefenceDown: t->SetState(STATE_TYPE::DefenceDown); break;
      case Setup::Invincible: t->Board(BOARD_TYPE::Invincible, true); break;
      case Setup::None: break;
    }
    // The cast gives both branches the common base type; pointers to two different derived classes
    // would not combine in one conditional expression.
    RVActor* target = c.circle ? static_cast<RVActor*>(f.registry->enemyCircle()) : t;
    const float before = target->nowHp();
    const int beats = Record(a, RECORD_TYPE::Beat);
    // Starting from true proves that Damage itself writes false, including when the target is
    // invincible or is killed outright.
    bool changed = true;
    EXPECT_EQ(target->Damage(a, changed), c.answer) << c.what;
    EXPECT_FALSE(changed) << c.what;
    EXPECT_EQ(target->nowHp(), c.hpAfter) << c.what;
    EXPECT_EQ(target->isAlive(), c.hpAfter > 0) << c.what;
    // A kill counts one Beat for the attacker, an instant kill too.
    EXPECT_EQ(Record(a, RECORD_TYPE::Beat) - beats, c.hpAfter > 0 ? 0 : 1) << c.what;
    // The circle is shared by all rows, unlike the battlers. Restarting it with its earlier 1000
    // HP lets the second circle row also end at 900; otherwise it would end at 800.
    if (c.circle) f.registry->enemyCircle()->Begin(-1, false, static_cast<int>(before));
  }
}

TEST_F(Rules, AHitCountsDamageForTheAttackerAndBlockForAPlayerTarget) {
  auto [a, t] = Pair(DATA::zonbi, DATA::munbi);
  bool changed = false;
  EXPECT_TRUE(t->Damage(a, changed));
  EXPECT_TRUE(a->Damage(t, changed));
  // Each side hit the other once for 100. The enemy's own hit appears only as Block under the
  // player's card.
  EXPECT_EQ(Record(a, RECORD_TYPE::Damage), 100);
  EXPECT_EQ(Record(a, RECORD_TYPE::Block), 100);  // the player's battler was hit
  // Damage is not capped to what was left.
  RVBattler* small = f.Enemy(DATA::kutonian, {-300, 100, 0});
  f.StartAll();
  EXPECT_TRUE(small->Damage(a, changed));
  EXPECT_TRUE(small->Damage(a, changed) == false);  // dead: no longer a target
  // The total is 100 from the first target plus 100 from the small one. The refused hit adds
  // nothing.
  EXPECT_EQ(Record(a, RECORD_TYPE::Damage), 200);
}

TEST_F(Rules, ABlindAttackerMissesSomeHitsAndAMissCountsNothing) {
  auto [a, t] = Pair(DATA::chochoC, DATA::munbi);
  // No frame is stepped during the loop, so the blindness cannot run out halfway.
  a->SetState(STATE_TYPE::Blind);
  int hits = 0;
  for (int i = 0; i < 40; ++i) {
    bool changed = false;
    if (t->Damage(a, changed)) ++hits;
  }
  // Misses are random, so the bounds are wide and only rule out a blindness that does nothing or
  // blocks nearly everything. With 1 damage per hit, the lost HP and the Damage record must both
  // equal the number of hits, and 40 swings cannot kill the target.
  EXPECT_GT(hits, 5);
  EXPECT_LT(hits, 35);
  EXPECT_EQ(t->nowHp(), 600.0f - static_cast<float>(hits));
  EXPECT_EQ(Record(a, RECORD_TYPE::Damage), hits);
}

TEST_F(Rules, AStatusAttackSetsItsStatusOnBattlersButNeverOnACircle) {
  auto [a, t] = Pair(DATA::chochoB, DATA::kutonian);
  bool changed = false;
  EXPECT_TRUE(f.registry->enemyCircle()->Damage(a, changed));
  // The answer and the flag are independent: the circle was hit, yet no status was set. The single
  // Poison counted at the end therefore comes from the battler alone.
  EXPECT_FALSE(changed);
  EXPECT_FALSE(f.registry->enemyCircle()->IsState(STATE_TYPE::Poison));
  EXPECT_TRUE(t->Damage(a, changed));  // 100 of 100: the hit kills, and the status still rolls
  EXPECT_TRUE(changed);
  EXPECT_EQ(t->nowHp(), 0.0f);
  EXPECT_TRUE(t->IsState(STATE_TYPE::Poison));
  EXPECT_EQ(Record(a, RECORD_TYPE::Poison), 1);
}

TEST_F(Rules, TheRulesAnswerFalseWithoutALiveTargetABattlerOrARow) {
  auto [a, t] = Pair(DATA::zonbi, DATA::munbi);
  RVBattler* waiting = f.Enemy(DATA::munbi, {-300, 150, 0});  // still counting down: not alive
  bool changed = false;
  EXPECT_FALSE(waiting->Damage(a, changed));
  EXPECT_FALSE(t->Damage(f.registry->playerCircle(), changed));  // a circle is no attacker
  EXPECT_FALSE(t->Support(f.registry->playerCircle(), changed));
  EXPECT_FALSE(t->Support(a, changed));  // an attack card names no support row
  // One check at the end is enough to show that none of the refused calls on this target cost it
  // HP.
  EXPECT_EQ(t->nowHp(), 600.0f);
}

TEST_F(Rules, TheSupportRuleHealsUpToFullAndSetsStatuses) {
  struct Case {
    const char* what;
    DATA supporter;
    float damage;  // taken before the support
    // The flag reports a status being set, not HP being restored: healing from 95 to 100 leaves it
    // false. The answer is true even when healing finds nothing to restore.
    bool answer, changed;
    float hpAfter;
    int healing, support;
  };
  const Case cases[] = {
      {"healing at full counts 0", DATA::syaggai, 0, true, false, 100, 0, 0},
      {"healing 30 of 5 missing counts 5", DATA::syaggai, 5, true, false, 100, 5, 0},
      {"weights all 0 with healing heal", DATA::naitogont, 5, true, false, 100, 5, 0},
      {"weights all 0 without healing do nothing", DATA::renkumo, 5, false, false, 95, 0, 0},
      {"all slots: every status that wins, Support once", DATA::gagu, 0, true, true, 100, 0, 1},
  };
  for (const Case& c : cases) {
    RVBattler* s = f.Player(c.supporter, {300, y_, 0});
    RVBattler* t = f.Player(DATA::kutonian, {200, y_, 0});
    // Despite its name, this battler deals the damage: its hit of 5 takes the target from 100 to
    // 95. The increment comes last so that all three share a row and the next case gets a new one.
    RVBattler* hurt = f.Enemy(DATA::migo, {-300, y_++, 0});
    f.StartAll();
    bool changed = false;
    if (c.damage > 0) t->Damage(hurt, changed);
    ASSERT_EQ(t->nowHp(), 100 - c.damage) << c.what;
    // The heal card serves two rows, so totals are taken first and only the difference is
    // compared. Healing of 30 with 5 to restore adds 5, not 30.
    const int healing = Record(s, RECORD_TYPE::Healing), support = Record(s, RECORD_TYPE::Support);
    EXPECT_EQ(t->Support(s, changed), c.answer) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
    EXPECT_EQ(t->nowHp(), c.hpAfter) << c.what;
    EXPECT_EQ(Record(s, RECORD_TYPE::Healing) - healing, c.healing) << c.what;
    EXPECT_EQ(Record(s, RECORD_TYPE::Support) - support, c.support) << c.what;
    if (c.changed) EXPECT_TRUE(t->IsState(STATE_TYPE::AttackUp) && t->IsState(STATE_TYPE::DefenceUp)) << c.what;
  }
}

TEST_F(Rules, AStatusReplacesItsTimeAndEndsItsOpposite) {
  auto [a, t] = Pair(DATA::zonbi, DATA::munbi);
  a->SetState(STATE_TYPE::AttackDown);
  a->SetState(STATE_TYPE::AttackUp);
  // An ended status keeps its entry with -1 as the remaining time, so the look-up still finds it.
  EXPECT_EQ(a->state().at(STATE_TYPE::AttackDown), -1.0f);
  EXPECT_TRUE(a->IsState(STATE_TYPE::AttackUp));
  f.Step(60);
  // Sixty frames make one second of battle time, taking 5 to 4. The tolerance absorbs the rounding
  // of sixty small subtractions; the renewed time below is assigned whole and can be compared
  // exactly.
  EXPECT_NEAR(a->state().at(STATE_TYPE::AttackUp), 4.0f, 1e-3);
  a->SetState(STATE_TYPE::AttackUp);  // again: the whole duration, not more
  EXPECT_EQ(a->state().at(STATE_TYPE::AttackUp), 5.0f);
  // Blind, Poison and Freeze end nothing; a type outside 1 to 9 never becomes active.
  a->SetState(STATE_TYPE::Blind);
  a->SetState(STATE_TYPE::Poison);
  EXPECT_TRUE(a->IsState(STATE_TYPE::Blind) && a->IsState(STATE_TYPE::Poison) && a->IsState(STATE_TYPE::AttackUp));
  a->SetState(static_cast<STATE_TYPE>(12));
  EXPECT_FALSE(a->IsState(static_cast<STATE_TYPE>(12)));
}

TEST_F(Rules, StatusTimersStandStillWhileTheBattleClockIsStopped) {
  auto [a, t] = Pair(DATA::zonbi, DATA::munbi);
  a->SetState(STATE_TYPE::Freeze);
  f.Step(60);
  EXPECT_NEAR(a->state().at(STATE_TYPE::Freeze), 4.0f, 1e-3);
  f.clock().SetTimeScale(0);
  // Ten seconds of frames pass at scale 0, more than the status has left, so a timer running on
  // real frame time would have expired here.
  f.Step(600);
  EXPECT_NEAR(a->state().at(STATE_TYPE::Freeze), 4.0f, 1e-3);
  f.clock().SetTimeScale(4);  // the more boost: four times as fast
  // At scale 4 these sixty frames count as four seconds, which uses up the remaining 4.0. The
  // timer then holds exactly -1, the ended mark, rather than a small leftover.
  f.Step(60);
  EXPECT_EQ(a->state().at(STATE_TYPE::Freeze), -1.0f);
  EXPECT_FALSE(a->IsState(STATE_TYPE::Freeze));
}

}  // namespace
