// How actions reach their targets: near attacks, far attacks and supports, their damage, healing
// and every status at chances of 0 and 1, their sounds by side; a far attack's end with its own
// shots (targets gone before the shots land, or before they leave; a late landing of an abandoned
// action never ends the next one).
#include "battle/action/execution.h"

#include <gtest/gtest.h>

#include "action_fixture.h"
#include "battle/field/projectile.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;

constexpr STATE_TYPE kStatuses[] = {STATE_TYPE::AttackUp,   STATE_TYPE::DefenceUp,   STATE_TYPE::MoveUp,
                                    STATE_TYPE::AttackDown, STATE_TYPE::DefenceDown, STATE_TYPE::MoveDown,
                                    STATE_TYPE::Blind,      STATE_TYPE::Poison,      STATE_TYPE::Freeze};

// One attacker card per status and chance (and one without a status), attack rows to match, a
// target that has no behaviour of its own (priority None), and the supports' rows.
struct Actors {
  enum class Family { Near, Far, Support };
  struct Case {
    Family family;
    STATE_TYPE status;  // None: a plain blow, or for a support its healing
    bool certain;       // the status's chance is 1 (else 0)
    bool player;        // the acting side
    DATA card;
  };
  BattleData data;
  std::vector<Case> cases;

  Actors() {
    RVcardDBDataCommand target = Fighter(DATA::munbi);
    target._priorityType = PRIORITY_TYPE::None;
    target._hitbackResist = 10000;
    data.cards.push_back(target);
    data.percent.push_back(Flat(DATA::percent_10, 0));
    int card = static_cast<int>(DATA::naitogont), attack = static_cast<int>(DATA::attack_mob_n),
        support = static_cast<int>(DATA::support_heal_mob_n);
    auto add = [&](Family family, STATE_TYPE status, bool certain, bool player) {
      RVcardDBDataCommand c = Fighter(static_cast<DATA>(card++));
      c._summonTime = 0;
      c._aliveTime = 1000;
      if (family == Family::Support) {
        c._effectType = EFFECT_TYPE::Support;
        c._actionType = ACTION_TYPE::Support;
        c._effectId = static_cast<DATA>(support++);
        RVsupportDBDataCommand s;
        s._id = c._effectId;
        s._lotteryType = LOTTERY_TYPE::All;
        if (status == STATE_TYPE::None) {
          s._healingId = DATA::healing_N;
          s._healingLottery = 100;
        } else {
          s._stateType1 = status;
          s._stateLottery1 = 100;
          s._statePercent1Id = certain ? DATA::percent_100 : DATA::percent_10;
        }
        data.supports.push_back(s);
      } else {
        if (family == Family::Far) c._actionType = ACTION_TYPE::FarAttack;
        c._effectId = static_cast<DATA>(attack++);
        data.attacks.push_back(rvtest::Attack(c._effectId, DATA::damage_N_normal, status,
                                              certain ? DATA::percent_100 : DATA::percent_10));
      }
      data.cards.push_back(c);
      cases.push_back({family, status, certain, player, c._id});
    };
    for (Family family : {Family::Near, Family::Far})
      for (bool player : {true, false}) {
        add(family, STATE_TYPE::None, false, player);
        for (STATE_TYPE s : kStatuses)
          for (bool certain : {true, false}) add(family, s, certain, player);
      }
    for (bool player : {true, false}) {
      add(Family::Support, STATE_TYPE::None, false, player);
      for (STATE_TYPE s : {STATE_TYPE::AttackUp, STATE_TYPE::DefenceUp, STATE_TYPE::MoveUp})
        for (bool certain : {true, false}) add(Family::Support, s, certain, player);
    }
  }
};

// Steps until `b` has finished one action (back in Move after acting); false after `maxFrames`.
bool OneAction(BattleFixture& f, RVBattler* b, int maxFrames = 600) {
  bool acted = false;
  engine::Weak<RVBattler> watch(b);
  for (int i = 0; i < maxFrames && watch && watch->action(); ++i) {
    f.Step();
    const RVIAction::MODE m = b->action()->mode();
    if (m == RVIAction::MODE::Action) acted = true;
    if (acted && m == RVIAction::MODE::Move) return true;
  }
  return false;
}

TEST(Execution, EachFamilyWithDamageHealingAndEveryStatusAtChancesOf0And1) {
  Actors setup;
  BattleFixture f(setup.data);
  rvtest::NameBattleSounds(f);
  for (const Actors::Case& c : setup.cases) {
    const bool support = c.family == Actors::Family::Support;
    std::ostringstream what;
    what << (support ? "support" : c.family == Actors::Family::Far ? "far" : "near") << " "
         << EnumName(c.status) << (c.certain ? " chance 1" : " chance 0") << (c.player ? " player" : " enemy");
    // The actor at x = +-100 acts on a target at 0, in range at once; a supporter's target is
    // its own side's, 50 below full.
    RVBattler* actor = c.player ? f.Player(c.card, {100, 0, 0}) : f.Enemy(c.card, {-100, 0, 0});
    RVBattler* target = (c.player == support) ? f.Player(DATA::munbi, {0, 0, 0}) : f.Enemy(DATA::munbi, {0, 0, 0});
    f.StartAll();
    if (support) target->Slip(50);
    const std::size_t sounds = f.host.oneShots().size();
    ASSERT_TRUE(OneAction(f, actor)) << what.str();

    std::string expected;
    const bool set = c.status != STATE_TYPE::None && c.certain;
    if (support) {
      EXPECT_EQ(target->nowHp(), c.status == STATE_TYPE::None ? 580 : 550) << what.str();
      if (set) expected = c.player ? "SE_Battle_07_PlayUp" : "SE_Battle_09_EnemyUp";
    } else {
      EXPECT_EQ(target->nowHp(), 500) << what.str();
      expected = c.player ? "SE_Battle_11_PlayAttackHit" : "SE_Battle_12_EnemyAttackHit";
      if (set) expected += c.player ? " SE_Battle_10_EnemyDown" : " SE_Battle_08_PlayDown";
    }
    if (c.status != STATE_TYPE::None) EXPECT_EQ(target->IsState(c.status), set) << what.str();
    EXPECT_EQ(rvtest::SoundsSince(f, sounds), expected) << what.str();
    actor->Dead();
    target->Dead();
    f.Step();
  }
}

// Three enemies in a row for a multi-target near attacker.
class Crowd : public ::testing::Test {
 protected:
  static BattleData Data(ACTION_TYPE action) {
    RVcardDBDataCommand attacker = Fighter(DATA::zonbi), target = Fighter(DATA::munbi), shield = Fighter(DATA::doll);
    attacker._targetType = TARGET_TYPE::Multi;
    attacker._actionType = action;
    attacker._projectileSpeed = 10;  // 100 units a second
    target._priorityType = shield._priorityType = PRIORITY_TYPE::None;
    target._hitbackResist = 10000;
    shield._boardType = BOARD_TYPE::Invincible;  // makes its allies (and itself) take nothing
    BattleData d;
    d.cards = {attacker, target, shield};
    for (auto& c : d.cards) c._summonTime = 0;
    return d;
  }
};

TEST_F(Crowd, ANearAttackOnThreeSoundsOnceForItsHitsAndNotAtAllWhenAllMiss) {
  for (bool shielded : {false, true}) {
    BattleFixture f(Data(ACTION_TYPE::NearAttack));
    rvtest::NameBattleSounds(f);
    if (shielded) f.Player(DATA::doll, {600, 200, 0});
    std::vector<RVBattler*> three;
    for (float y : {-20.0f, 0.0f, 20.0f}) three.push_back(f.Player(DATA::munbi, {0, y, 0}));
    RVBattler* a = f.Enemy(DATA::zonbi, {-100, 0, 0});
    f.StartAll();
    ASSERT_TRUE(OneAction(f, a));
    for (RVBattler* t : three) EXPECT_EQ(t->nowHp(), shielded ? 600 : 500);
    EXPECT_EQ(rvtest::SoundsSince(f, 0), shielded ? "" : "SE_Battle_12_EnemyAttackHit");
  }
}

TEST_F(Crowd, AFarAttackEndsWhenItsLastShotLandsWalkingMeanwhile) {
  BattleFixture f(Data(ACTION_TYPE::FarAttack));
  rvtest::NameBattleSounds(f);
  RVBattler* near = f.Player(DATA::munbi, {-20, 20, 0});
  RVBattler* far = f.Player(DATA::munbi, {40, -20, 0});
  RVBattler* a = f.Enemy(DATA::zonbi, {-100, 0, 0});
  f.StartAll();
  int launched = -1, landed = -1, ended = -1, walking = -1;
  for (int i = 0; i < 600 && ended < 0; ++i) {
    f.Step();
    const auto* action = static_cast<RVFarAttackAction<RVNearTargetAction>*>(a->action());
    if (launched < 0 && action->isProjected()) launched = i;
    if (landed < 0 && near->nowHp() < 600) landed = i;
    if (walking < 0 && action->mode() == RVIAction::MODE::Action && a->animationController()->data()->id() == DATA::zonbi_walk)
      walking = i;
    if (launched >= 0 && action->mode() == RVIAction::MODE::Move) ended = i;
  }
  ASSERT_GE(ended, 0);
  // The action animation (4 frames at 10 a second) ends long before the far shot lands: the
  // battler walks in place meanwhile, and the action ends with the second landing.
  EXPECT_EQ(near->nowHp(), 500);
  EXPECT_EQ(far->nowHp(), 500);
  EXPECT_GT(walking, launched);
  EXPECT_LT(walking, landed);
  EXPECT_GT(ended, landed);
  EXPECT_GE(ended - launched, 60);  // the far target is more than 100 units from the shots' start
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "SE_Battle_12_EnemyAttackHit SE_Battle_12_EnemyAttackHit");
}

TEST_F(Crowd, AFarAttackWhoseTargetsLeaveStillEndsItsAction) {
  // Gone before the shots leave: nothing is launched and the action ends with its animation.
  // Gone while the shots fly: they fly on to the last aim, land without effect, and end it.
  for (bool beforeTheShot : {true, false}) {
    BattleFixture f(Data(ACTION_TYPE::FarAttack));
    rvtest::NameBattleSounds(f);
    std::vector<engine::Weak<RVBattler>> targets;
    for (float y : {-20.0f, 20.0f}) targets.emplace_back(f.Player(DATA::munbi, {0, y, 0}));
    RVBattler* a = f.Enemy(DATA::zonbi, {-100, 0, 0});
    f.StartAll();
    const auto* action = static_cast<RVFarAttackAction<RVNearTargetAction>*>(a->action());
    for (int i = 0; i < 600 && action->mode() != RVIAction::MODE::Action; ++i) f.Step();
    if (!beforeTheShot)
      for (int i = 0; i < 600 && !action->isProjected(); ++i) f.Step();
    ASSERT_EQ(action->mode(), RVIAction::MODE::Action);
    EXPECT_EQ(action->shootCount(), beforeTheShot ? 0 : 2);
    for (auto& t : targets) t->Dead();
    int frames = 0;
    while (action->mode() == RVIAction::MODE::Action && frames < 600) f.Step(), ++frames;
    EXPECT_EQ(action->mode(), RVIAction::MODE::Move) << (beforeTheShot ? "before" : "after");
    EXPECT_EQ(action->shootCount(), 0);
    f.Step(10);  // the landed shots fade out
    EXPECT_EQ(f.registry->countProjectile(), 0);
    EXPECT_EQ(rvtest::SoundsSince(f, 0), "");
    if (beforeTheShot) EXPECT_LE(frames, 24);  // what is left of its 0.4 s animation
  }
}

TEST(FarAttack, ALateLandingOfAnAbandonedActionNeverEndsTheNextOne) {
  // A slow shot (25 units a second): knocked over right after shooting, the archer acts again
  // while its first shot is still in the air; that shot lands during the second action, before
  // the second is launched (damage timing 0.9), and the second still waits for its own shot.
  RVcardDBDataCommand archer = Fighter(DATA::zonbi), target = Fighter(DATA::munbi);
  archer._actionType = ACTION_TYPE::FarAttack;
  archer._projectileSpeed = 5;
  archer._damageTiming = 0.9f;
  archer._moveSpeed = 0;  // the hop throws it nowhere
  archer._hitbackResist = 10;
  archer._actionRangeCenter = {40, 0, 0};
  target._priorityType = PRIORITY_TYPE::None;
  target._hitbackResist = 10000;
  BattleData d;
  d.cards = {archer, target};
  for (auto& c : d.cards) c._summonTime = 0;
  BattleFixture f(d);
  RVBattler* dummy = f.Player(DATA::munbi, {0, 0, 0});
  RVBattler* a = f.Enemy(DATA::zonbi, {-70, 0, 0});
  f.StartAll();
  const auto* action = static_cast<RVFarAttackAction<RVNearTargetAction>*>(a->action());
  while (!action->isProjected()) f.Step();
  ASSERT_EQ(f.registry->countProjectile(), 1);
  bool changed = false;
  a->Damage(dummy, changed);  // knocked over: the first action is abandoned with its shot in the air
  f.Step();
  ASSERT_EQ(action->mode(), RVIAction::MODE::Hitback);
  // The second action starts; the first shot lands in it, before the second is launched.
  bool lateLandingInSecond = false;
  int frames = 0;
  while (frames < 600 && !(action->mode() == RVIAction::MODE::Action && action->isProjected())) {
    f.Step(), ++frames;
    if (action->mode() == RVIAction::MODE::Action && !action->isProjected() && dummy->nowHp() < 600)
      lateLandingInSecond = true;
    ASSERT_FALSE(action->mode() == RVIAction::MODE::Move && dummy->nowHp() < 600 && !action->isProjected())
        << "the late landing ended the second action";
  }
  ASSERT_TRUE(lateLandingInSecond) << "the test's timing must bring the first shot down inside the second action";
  EXPECT_EQ(dummy->nowHp(), 500);  // the late landing still struck
  EXPECT_EQ(action->shootCount(), 1);
  while (action->mode() == RVIAction::MODE::Action && frames < 1200) f.Step(), ++frames;
  EXPECT_EQ(dummy->nowHp(), 400);  // it ended with its own shot
  EXPECT_EQ(action->mode(), RVIAction::MODE::Move);
}

}  // namespace
