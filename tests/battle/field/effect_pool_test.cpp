// The hit-effect pool: effects follow their target while they play and are used again afterwards.
#include "battle/field/effect_pool.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;

TEST(EffectPool, EffectsPlayOnceFollowTheirTargetAndWaitToBeUsedAgain) {
  BattleData d;
  d.cards = {Fighter(DATA::zonbi)};
  BattleFixture f(d);
  f.registry->SetEnabledAction(false);
  RVBattler* a = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattler* b = f.Player(DATA::zonbi, {100, 50, 0});
  f.StartAll();
  RVActorManager& r = *f.registry;
  r.PlayEffect(DATA::effect_hit, a);
  f.Step(2);
  r.PlayEffect(DATA::effect_hit, b);  // the first still plays: a second effect
  ASSERT_EQ(r.effects().size(), 2u);
  RVEffect* first = r.effects()[0];
  RVEffect* second = r.effects()[1];
  EXPECT_TRUE(first->isPlaying() && second->isPlaying());
  EXPECT_FALSE(r.isListed(first));  // effects are not actors of the list
  a->object().transform().localPosition = {320, 10, 0};
  f.Step();
  EXPECT_EQ(first->localPosition(), a->impactPosition());
  EXPECT_FLOAT_EQ(first->sortDepth(), 10 - 0.1f);
  // Its target leaves: it stays where it was.
  a->Dead();
  const engine::Vec3 last = first->localPosition();
  f.Step();
  EXPECT_EQ(first->localPosition(), last);
  EXPECT_EQ(first->target(), nullptr);
  // The hit effect's frames at 15 a second: over in well under a second, then hidden.
  f.Step(60);
  EXPECT_FALSE(first->isPlaying() || second->isPlaying());
  EXPECT_FALSE(first->object().activeSelf());
  // The last free one in the pool is taken, and no new one is made.
  r.PlayEffect(DATA::effect_hit, b);
  EXPECT_EQ(r.effects().size(), 2u);
  EXPECT_TRUE(second->isPlaying());
  EXPECT_FALSE(first->isPlaying());
  // Clear keeps the pool.
  r.Clear();
  EXPECT_EQ(r.effects().size(), 2u);
}

}  // namespace
