/*
 * Flies a projectile from its shooter to its target and reports the hit. Begin copies what it
 * needs from both, and each battle frame refreshes those copies while the two are still on the
 * field, so the flight can finish without them. The straight-line position is kept apart from the
 * drawn one: the arc is only added for display, and arrival and sorting use the line. Landing
 * happens once, after which tweens play the ending and remove the projectile.
 */
#include "battle/field/projectile.h"

#include <cmath>

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/layout.h"
#include "engine/ui/tween.h"
#include "battle/battle_stage.h"

namespace {

// An arc is this high over a flight of this length, times the card's angle.
constexpr float kArcHeight = 240;
// With an angle of 1, a flight of 480 peaks at 240 and one of 240 at 120, so the curve keeps its
// shape at any distance.
constexpr float kArcLength = 480;

// A vector of almost no length gives zero instead of a division by nearly nothing.
engine::Vec3 Normalized(engine::Vec3 v) {
  const float n = engine::Length(v);
  return n > 0.00001f ? v * (1 / n) : engine::Vec3{};
}

}  // namespace

// Shooter and target may both be null. Without a shooter that has card data, speed, type and angle
// keep the values they had; without a target the aim point is the start itself.
void RVProjectile::Begin(DATA animationId, engine::Vec3 start, RVBattler* shooter, RVActor* target) {
  if (RVAnimationController* animation = _animationController.get()) {
    animation->SetFlip(shooter && !shooter->isPlayer());
    animation->Play(animationId, true);
  }
  _basePos = start;
  _shooter = shooter;
  _target = target;
  _shooterDepth = shooter ? shooter->sortDepth() : 0.0f;
  _shooterIsPlayer = shooter && shooter->isPlayer();
  _targetPos = target ? target->impactPosition() : start;
  _targetDepth = target ? target->sortDepth() : 0.0f;
  if (shooter && shooter->data()) {
    _projectileSpeed = shooter->data()->projectileSpeed();
    _type = shooter->data()->projectileType();
    _projectileAngle = shooter->data()->projectileAngle();
    _arcStart = shooter->projectilePosition();
  } else {
    _arcStart = start;
  }
  _isImpacted = false;
  object().transform().localPosition = start;
  _position = start;
  // Takes over the shooter's drawn scale, so that a larger battler shoots a larger projectile.
  const float s = shooter && shooter->image() ? shooter->image()->transform().localScale.x : 1.0f;
  object().transform().localScale = {s, s, s};
}

void RVProjectile::OnBattleFrame() {
  RVActor::OnBattleFrame();
  // After landing, the tweens own the object; moving it further would disturb them and could
  // report the hit again.
  if (_isImpacted) return;
  RVBattler* shooter = _shooter.get();
  RVActor* target = _target.get();
  if (shooter) {
    _shooterDepth = shooter->sortDepth();
    _shooterIsPlayer = shooter->isPlayer();
    _arcStart = shooter->projectilePosition();
  }
  if (target) {
    _targetDepth = target->sortDepth();
    _targetPos = target->impactPosition();
  }
  float h = 0;
  if (_type == PROJECTILE_TYPE::Parabola || _type == PROJECTILE_TYPE::ParabolaAngle) {
    const float whole = engine::Length(_targetPos - _arcStart);
    const float done = engine::Length(_position - _arcStart);
    // The height follows a sine over the part flown: 0 at the start, full at half way, 0 at the
    // target. For a whole of 480, 240 done and an angle of 1 it is 1 * 240 * sin(90 degrees) =
    // 240. The guard avoids dividing by zero.
    if (whole > 0) h = (whole / kArcLength) * kArcHeight * std::sin(engine::kPi * done / whole) * _projectileAngle;
  }
  const float dt = RVBattleDelta();
  const engine::Vec3 step = Normalized(_targetPos - _position) * _projectileSpeed * dt * _projectileSpeed;
  _position = _position + step;
  engine::Transform& t = object().transform();
  const engine::Vec3 before = t.localPosition;
  t.localPosition = _position + engine::Vec3{0, h, 0};
  if (_type == PROJECTILE_TYPE::StraightAngle || _type == PROJECTILE_TYPE::ParabolaAngle) {
    const engine::Vec3 moved = Normalized(t.localPosition - before);
    // The clamp matters because rounding can push a unit vector's y just past 1, where asin gives
    // no number. The sign depends on the side because the enemy's picture is flipped.
    const float angle = std::asin(std::clamp(moved.y, -1.0f, 1.0f)) * 180 / engine::kPi;
    t.localEulerAngles.z = _shooterIsPlayer ? -angle : angle;
  }
  bool arrived;
  // Arrival means having passed the target along x, or along y for a purely vertical flight, so a
  // fast step cannot jump over it. With the target at x 100, a step of 5 from 98 reaches 103; 100
  // <= 103 counts as arrived and the position is then set back to the target.
  if (step.x < 0) arrived = _targetPos.x >= _position.x;
  else if (step.x > 0) arrived = _targetPos.x <= _position.x;
  else if (step.y < 0) arrived = _targetPos.y >= _position.y;
  else if (step.y > 0) arrived = _targetPos.y <= _position.y;
  else arrived = true;
  if (!arrived) return;

  t.localPosition = _targetPos;
  _isImpacted = true;
  // `target` is null if it has left the field, so Impact must cope with that.
  if (shooter) shooter->Impact(target);
  // The landing is a view: it fades and grows on frame time, then the projectile leaves.
  engine::ui::TweenAlpha::Begin(object(), kImpactTime, 0);
  // The callback holds a weak reference because the projectile may be gone before the tween ends.
  engine::Weak<RVProjectile> self(this);
  engine::ui::TweenScale::Begin(object(), kImpactTime, {1.5f, 1.5f, 1.5f}).SetOnFinished([self] {
    if (RVProjectile* p = self.get()) p->Dead();
  });
}

// Only the references are dropped. The last depth, aim point and side stay behind for the rest of
// the flight.
void RVProjectile::TargetCheck(RVActor* actor) {
  if (_shooter.get() == actor) _shooter.reset();
  if (_target == actor) _target.reset();
}

void RVProjectile::SetDepth(int depth) {
  if (engine::ui::Panel* panel = _panel.get()) panel->depth = depth + RVBattleLayout::kActorDepth;
}

float RVProjectile::sortDepth() const {
  const RVBattler* shooter = _shooter.get();
  const RVActor* target = _target.get();
  const float s = shooter ? shooter->sortDepth() : _shooterDepth;
  const float g = target ? target->sortDepth() : _targetDepth;
  // Blends the two depths by how far the line has risen or fallen. From y 0 to 100, at 25, it
  // takes a quarter of the target's depth and three quarters of the shooter's. With equal heights
  // the division is impossible and the target's depth is used alone.
  const float t = _targetPos.y == _basePos.y ? 1.0f : (_position.y - _basePos.y) / (_targetPos.y - _basePos.y);
  return g * t + s * (1 - t) - 0.1f;
}
