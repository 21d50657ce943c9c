// Which behaviour a card selects, and the stand-in made while a class has no component yet.
#include "battle/action/action_factory.h"

#include <gtest/gtest.h>

#include "battle/action/stand_in_action.h"
#include "support/battle_fixture.h"

namespace {

TEST(ActionFactory, TheSelectionTable) {
  struct Case {
    EFFECT_TYPE effect;
    ACTION_TYPE action;
    PRIORITY_TYPE priority;
    const char* behaviour;
  };
  using E = EFFECT_TYPE;
  using A = ACTION_TYPE;
  using P = PRIORITY_TYPE;
  const Case cases[] = {
      {E::Attack, A::NearAttack, P::Near, "RVNearAttackNearTargetAction"},
      {E::Attack, A::NearAttack, P::Support, "RVNearAttackSupportTargetAction"},
      {E::Attack, A::NearAttack, P::Strong, "RVNearAttackStrongTargetAction"},
      {E::Attack, A::NearAttack, P::Circle, "RVNearAttackCircleTargetAction"},
      {E::Attack, A::NearAttack, P::Far, "RVNearAttackFarTargetAction"},
      {E::Attack, A::NearAttack, P::Zako, "RVNearAttackZakoTargetAction"},
      {E::Attack, A::FarAttack, P::Near, "RVFarAttackNearTargetAction"},
      {E::Attack, A::FarAttack, P::Support, "RVFarAttackSupportTargetAction"},
      {E::Attack, A::FarAttack, P::Strong, "RVFarAttackStrongTargetAction"},
      {E::Attack, A::FarAttack, P::Circle, "RVFarAttackCircleTargetAction"},
      {E::Attack, A::FarAttack, P::Far, "RVFarAttackFarTargetAction"},
      {E::Attack, A::FarAttack, P::Zako, "RVFarAttackZakoTargetAction"},
      {E::Attack, A::NearAttack, P::None, ""},
      {E::Attack, A::FarAttack, P::Front, ""},
      {E::Attack, A::Support, P::Near, ""},
      {E::Attack, A::Mana, P::Circle, ""},
      {E::Support, A::Support, P::Front, "RVSupportFrontTargetAction"},
      {E::Support, A::NearAttack, P::Near, "RVSupportNearTargetAction"},
      {E::Support, A::Support, P::Circle, ""},
      {E::Support, A::Support, P::None, ""},
      {E::Summon, A::None, P::None, "RVSummonAction"},
      {E::Mana, A::FarAttack, P::Zako, "RVManaAction"},
      {E::Cthylla, A::Support, P::Front, "RVCthyllaAction"},
      {E::Azathoth, A::NearAttack, P::Circle, "RVAzathothAction"},
      {E::Hastalyk, A::NearAttack, P::Near, "RVHastalykAction"},
      {E::None, A::NearAttack, P::Near, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActionClassName(SelectAction(c.effect, c.action, c.priority)), c.behaviour)
        << static_cast<int>(c.effect) << " " << static_cast<int>(c.action) << " " << static_cast<int>(c.priority);
}

TEST(ActionFactory, AClassWithoutItsComponentGetsTheStandInThatWalksAndStands) {
  rvtest::BattleData d;
  d.cards = {rvtest::Fighter(DATA::zonbi)};
  d.cards[0]._summonTime = 0;
  rvtest::BattleFixture f(d);
  ASSERT_FALSE(RVActionFactory::IsRegistered(ACTION_CLASS::NearAttackNearTarget));
  RVBattler* walker = f.Player(DATA::zonbi, {400, 0, 0});
  RVBattler* foe = f.Enemy(DATA::zonbi, {-400, 0, 0});
  f.StartAll();
  ASSERT_NE(dynamic_cast<RVStandInAction*>(walker->action()), nullptr);
  f.Step();  // the behaviours' first step
  const float w0 = walker->localPosition().x, f0 = foe->localPosition().x;
  f.Step(60);  // one second of walking at 60 a second, each toward the other side
  EXPECT_NEAR(walker->localPosition().x, w0 - 60, 1e-3);
  EXPECT_NEAR(foe->localPosition().x, f0 + 60, 1e-3);
  EXPECT_EQ(walker->actionRangeCenter().x, walker->localPosition().x - 60);  // its shapes follow it
  // They stop once the other is within reach, and stand while it stays.
  f.Step(60 * 6);
  const float stood = walker->localPosition().x;
  EXPECT_TRUE(static_cast<RVStandInAction*>(walker->action())->EnemyInRange());
  f.Step(60);
  EXPECT_EQ(walker->localPosition().x, stood);
  EXPECT_GT(stood, foe->localPosition().x);
  // Held actions hold it still.
  foe->Dead();
  f.registry->SetEnabledAction(false);
  f.Step(60);
  EXPECT_EQ(walker->localPosition().x, stood);
}

}  // namespace
