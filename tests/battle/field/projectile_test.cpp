// Projectiles: their flight at the squared speed, homing, arcs, landing, and shooters or targets
// that leave the field on the way.
#include "battle/field/projectile.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::RecordActions;
using rvtest::Recorder;

BattleData Archers(PROJECTILE_TYPE type, float angle = 1) {
  RVcardDBDataCommand archer = Fighter(DATA::zonbi);
  archer._actionType = ACTION_TYPE::FarAttack;
  archer._projectileSpeed = 10;
  archer._projectileType = type;
  archer._projectileAngle = angle;
  archer._summonTime = 0;
  RVcardDBDataCommand target = Fighter(DATA::munbi);
  target._summonTime = 0;
  BattleData d;
  d.cards = {archer, target};
  return d;
}

class Shots : public ::testing::Test {
 protected:
  explicit Shots(PROJECTILE_TYPE type = PROJECTILE_TYPE::Straight, float angle = 1) : f(Archers(type, angle)) {
    f.registry->SetEnabledAction(false);
    shooter = f.Player(DATA::zonbi, {300, 0, 0});
    target = f.Enemy(DATA::munbi, {0, 0, 0});
    f.StartAll();
  }
  RVProjectile* Shoot() { return f.registry->Projectile(DATA::projectile_fire, shooter->projectilePosition(), shooter, target); }
  RecordActions record{{ACTION_CLASS::FarAttackNearTarget, ACTION_CLASS::NearAttackNearTarget}};
  BattleFixture f;
  RVBattler* shooter = nullptr;
  RVBattler* target = nullptr;
};

TEST_F(Shots, FliesAtTheSpeedSquaredAndLandsOnItsTarget) {
  RVProjectile* shot = Shoot();
  const engine::Vec3 start = shot->localPosition();
  EXPECT_EQ(start, (engine::Vec3{270, 80, 0}));  // the shooter's projectile position
  f.Step(6);  // 0.1 s at a speed of 10: 10 units toward the target's impact point
  const engine::Vec3 moved = shot->localPosition() - start;
  EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y), 10.0f, 1e-3);
  int frames = 6;
  while (!shot->isImpacted() && frames < 600) f.Step(), ++frames;
  // 270 across and 20 down: about 270.7 units, 2.7 s of flight.
  EXPECT_NEAR(frames / 60.0f, 2.71f, 0.02f);
  EXPECT_EQ(shot->localPosition(), target->impactPosition());
  EXPECT_EQ(Recorder(shooter)->impacts, (std::vector<RVActor*>{target}));
  // It fades and grows for 0.1 s, then leaves.
  EXPECT_TRUE(f.registry->isListed(shot));
  f.Step(8);
  EXPECT_FALSE(f.registry->isListed(shot));
  EXPECT_EQ(f.registry->countProjectile(), 0);
  EXPECT_EQ(Recorder(shooter)->impacts.size(), 1u);
}

TEST_F(Shots, HomesOnAMovingTargetAndFliesOnToTheLastAimWhenItLeaves) {
  RVProjectile* shot = Shoot();
  f.Step(30);
  target->object().transform().localPosition = {60, 40, 0};
  f.Step(30);
  EXPECT_EQ(shot->targetPos(), (engine::Vec3{60, 100, 0}));
  target->Dead();
  EXPECT_EQ(shot->target(), nullptr);
  while (!shot->isImpacted()) f.Step();
  EXPECT_EQ(shot->localPosition(), (engine::Vec3{60, 100, 0}));
  EXPECT_EQ(Recorder(shooter)->impacts, (std::vector<RVActor*>{nullptr}));
}

TEST_F(Shots, AShotWhoseShooterLeftStillLandsAndLeaves) {
  RVProjectile* shot = Shoot();
  engine::Weak<RVProjectile> watch(shot);
  f.Step(60);
  shooter->Dead();
  EXPECT_EQ(shot->shooter(), nullptr);
  for (int i = 0; i < 3000 && watch; ++i) f.Step();
  EXPECT_FALSE(watch);
  EXPECT_EQ(f.registry->countProjectile(), 0);
}

class Arcs : public Shots {
 protected:
  Arcs() : Shots(PROJECTILE_TYPE::ParabolaAngle, 0) {}
};

TEST_F(Arcs, AnArcOfAngle0FliesStraight) {
  RVProjectile* shot = Shoot();
  f.Step();
  while (!shot->isImpacted()) {
    EXPECT_EQ(shot->localPosition(), shot->linePosition());
    // Turned to its way down-left: the player's shots turn about -z.
    EXPECT_NEAR(shot->object().transform().localEulerAngles.z, std::asin(20 / std::sqrt(270.0f * 270 + 400)) * 180 / 3.14159265f, 0.01f);
    f.Step(6);
  }
}

class HighArcs : public Shots {
 protected:
  HighArcs() : Shots(PROJECTILE_TYPE::Parabola, 1) {}
};

TEST_F(HighArcs, AnArcRisesHighestHalfWay) {
  RVProjectile* shot = Shoot();
  float highest = 0, at = 0;
  while (!shot->isImpacted()) {
    f.Step();
    const float h = shot->localPosition().y - shot->linePosition().y;
    if (h > highest) highest = h, at = shot->localPosition().x;
  }
  // (D / 480) x 240 x sin 90 degrees for a flight of D = 270.7, half way along.
  EXPECT_NEAR(highest, 270.7f / 2, 0.5f);
  EXPECT_NEAR(at, 135, 2);
  EXPECT_EQ(shot->object().transform().localEulerAngles.z, 0.0f);  // a plain Parabola does not turn
}

}  // namespace
