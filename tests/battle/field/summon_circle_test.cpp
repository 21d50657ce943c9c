// The summon circles: the summon area in ground geometry wherever a circle stands, the HP bar's
// easing, and the end of the battle decided once.
#include "battle/field/summon_circle.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;

// Lands every projectile of its battler with the attack rule (as a far attack does).
class ImpactHitter final : public RVIAction {
 public:
  void OnImpact(RVActor* target) override {
    bool changed = false;
    if (target) target->Damage(battler(), changed);
  }
};

BattleData TwoSides() {
  RVcardDBDataCommand archer = Fighter(DATA::munbi);
  archer._actionType = ACTION_TYPE::FarAttack;
  archer._projectileSpeed = 10;
  BattleData d;
  d.cards = {Fighter(DATA::zonbi), archer};
  d.hp = {Flat(DATA::hp_circle, 1000), Flat(DATA::hp_N_normal, 600)};
  d.damage = {Flat(DATA::damage_N_normal, 300)};
  return d;
}

TEST(SummonCircle, TheSummonAreaIsTestedOnTheGroundWhereverTheCircleStands) {
  BattleFixture f(TwoSides());
  RVSummonCircle& circle = *f.registry->playerCircle();
  struct Case {
    float circleY;
    engine::Vec3 point;
    float margin;
    bool inside;
  };
  // The ground radius is 440 and the field shows heights halved: 440 across is 220 up.
  const Case cases[] = {
      {0, {700, 0, 0}, 0, true},      {0, {1140, 0, 0}, 0, true},    {0, {1141, 0, 0}, 0, false},
      {0, {700, 220, 0}, 0, true},    {0, {700, 221, 0}, 0, false},  {0, {700, -221, 0}, 0, false},
      {0, {1150, 0, 0}, 10, true},    {0, {900, 150, 0}, 0, true},   {0, {900, 200, 0}, 0, false},
      // A circle raised off the middle line: the same shape around its own centre.
      {300, {1100, 300, 0}, 0, true}, {300, {700, 90, 0}, 0, true},  {300, {700, 79, 0}, 0, false},
      {300, {700, 520, 0}, 0, true},  {-150, {700, -150, 0}, 0, true}, {-150, {700, 71, 0}, 0, false},
  };
  for (const Case& c : cases) {
    circle.object().transform().localPosition = {700, c.circleY, 0};
    EXPECT_EQ(circle.IsInCircle(c.point, c.margin), c.inside)
        << "circle at y " << c.circleY << ", point " << c.point.x << "," << c.point.y;
  }
}

TEST(SummonCircle, TheHpBarEasesHalfWayEachFrameEvenWhilePaused) {
  BattleFixture f(TwoSides());
  f.registry->SetEnabledAction(false);
  RVBattler* a = f.Enemy(DATA::zonbi, {-300, 0, 0});
  f.StartAll();
  f.clock().SetTimeScale(0);
  RVSummonCircle& circle = *f.registry->playerCircle();
  bool changed = false;
  ASSERT_TRUE(circle.Damage(a, changed));
  EXPECT_EQ(circle.nowHp(), 700.0f);
  std::vector<float> shown;
  for (int i = 0; i < 9; ++i) {
    f.Step();
    shown.push_back(circle.gaugeHp());
  }
  EXPECT_EQ(shown, (std::vector<float>{850, 775, 737.5f, 718.75f, 709.375f, 704.6875f, 702.34375f, 700, 700}));
  EXPECT_FLOAT_EQ(circle.hpGauge()->value(), 0.7f);
}

TEST(SummonCircle, TheFirstCircleToFallDecidesTheBattleWhateverLandsAfter) {
  BattleData d = TwoSides();
  d.hp = {Flat(DATA::hp_circle, 300), Flat(DATA::hp_N_normal, 600)};
  d.enemyCircleHp = 300;
  rvtest::RecordActions record({ACTION_CLASS::NearAttackNearTarget});
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::FarAttackNearTarget,
                                     [](engine::Object& o) -> RVIAction& { return o.AddComponent<ImpactHitter>(); });
  {
    BattleFixture f(d);
    RVBattler* player = f.Player(DATA::zonbi, {-400, 0, 0});
    RVBattler* archer = f.Enemy(DATA::munbi, {300, 0, 0});
    f.StartAll();
    // The enemy's shot at the player's circle is in the air when the enemy's circle falls.
    RVProjectile* shot = f.registry->Projectile(DATA::projectile_fire, archer->projectilePosition(), archer, f.registry->playerCircle());
    f.Step(10);
    ASSERT_FALSE(shot->isImpacted());
    bool changed = false;
    EXPECT_TRUE(f.registry->enemyCircle()->Damage(player, changed));
    EXPECT_TRUE(f.registry->isFinished());  // in the same call
    EXPECT_TRUE(f.registry->isWin());
    EXPECT_EQ(f.cards->finishes, 1);
    EXPECT_TRUE(f.registry->isPaused());
    for (int i = 0; i < 600 && f.registry->playerCircle()->isAlive(); ++i) f.Step();
    EXPECT_FALSE(f.registry->playerCircle()->isAlive());  // the shot landed and brought it down
    EXPECT_TRUE(f.registry->isWin());                     // and changed nothing
    EXPECT_EQ(f.cards->finishes, 1);
    // A fallen circle pauses the actors at the registry's next step, finished or not.
    f.registry->Clear();
    EXPECT_FALSE(f.registry->isPaused());
    f.registry->playerCircle()->Begin(1, true, 0);
    f.Step();
    EXPECT_TRUE(f.registry->isPaused());
  }
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::FarAttackNearTarget, {});
}

TEST(SummonCircle, ShotsLandOnTheSideFacingTheMiddle) {
  BattleFixture f(TwoSides());
  EXPECT_EQ(f.registry->playerCircle()->impactPosition(), (engine::Vec3{590, 0, 0}));
  EXPECT_EQ(f.registry->enemyCircle()->impactPosition(), (engine::Vec3{-590, 0, 0}));
  EXPECT_EQ(f.registry->playerCircle()->hitAreaCenter(), (engine::Vec3{700, 0, 0}));
  EXPECT_EQ(f.registry->playerCircle()->hitArea()->size, (engine::Vec2{880, 440}));
  EXPECT_TRUE(f.registry->playerCircle()->isUniqueness());
  EXPECT_EQ(f.registry->playerCircle()->object().name(), "PlayerCircle");  // the tutorial lifts it by name
}

}  // namespace
