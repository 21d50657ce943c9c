// Which behaviour a card selects, and that every class makes its own component.
#include "battle/action/action_factory.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/action/action.h"
#include "support/headless.h"

namespace {

TEST(ActionFactory, TheSelectionTable) {
  struct Case {
    EFFECT_TYPE effect;
    ACTION_TYPE action;
    PRIORITY_TYPE priority;
    // An empty name means that the combination selects no behaviour.
    const char* behaviour;
  };
  using E = EFFECT_TYPE;
  using A = ACTION_TYPE;
  using P = PRIORITY_TYPE;
  // An attack is chosen by action and priority together, and a pair outside the twelve named ones
  // gives nothing. For a support card the priority decides: Near is found even beside NearAttack,
  // while Circle and None give nothing. The effects from Summon to Hastalyk are paired with
  // unrelated values on purpose: Mana with FarAttack and Zako still gives RVManaAction.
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

TEST(ActionFactory, EveryClassMakesItsOwnComponent) {
  engine::testing::Headless game;
  // Starts at 1 to leave out None, which is checked at the end. Hastalyk is the upper bound, so a
  // class added after it in the enum is not covered until this bound moves.
  for (int i = 1; i <= static_cast<int>(ACTION_CLASS::Hastalyk); ++i) {
    const auto type = static_cast<ACTION_CLASS>(i);
    const std::string name(ActionClassName(type));
    ASSERT_TRUE(RVActionFactory::IsRegistered(type)) << name;
    // A new object for each class, so the look-up by RVIAction below can find only the component
    // just made.
    engine::Object& o = game.world().CreateObject(name);
    RVIAction* action = RVActionFactory::Create(type, o);
    // Has to stop the test here, because typeid on a null pointer's target throws. The type's name
    // is searched and not compared whole, since compilers may decorate it, as in 14RVSummonAction.
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(o.GetComponent<RVIAction>(), action);
    // The class is the one the table names (its name stands in the type's own name).
    EXPECT_NE(std::string(typeid(*action).name()).find(name), std::string::npos) << typeid(*action).name();
  }
  engine::Object& o = game.world().CreateObject("None");
  // None is a valid request that answers null.
  EXPECT_EQ(RVActionFactory::Create(ACTION_CLASS::None, o), nullptr);
}

}  // namespace
