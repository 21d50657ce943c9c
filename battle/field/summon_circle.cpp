/*
 * Runs a side's summon circle: its hit points, its bar and the test for points inside it. Begin
 * sets the hit points and the displayed value equal, Damage lowers the former through the base
 * class, and OnBattleFrame lets the display catch up. The fall is reported to the registry from
 * within Damage, so it does not wait for the bar.
 */
#include "battle/field/summon_circle.h"

#include <cmath>

#include "battle/field/actor_manager.h"
#include "battle/layout.h"

void RVSummonCircle::Begin(std::int32_t id, bool isPlayer, std::int32_t hp) {
  _id = id;
  _isPlayer = isPlayer;
  _isAlive = true;
  _nowHp = _maxHp = _gaugeHp = static_cast<float>(hp);
  _state.clear();
  if (engine::ui::ProgressBar* gauge = _hpGauge.get()) gauge->SetValue(1);
  if (engine::ui::Sprite* area = _hitArea.get()) {
    area->transform().localPosition = {0, 0, 0};
    area->size = {2 * kRadius, kRadius};
  }
  UpdateCollision();
}

void RVSummonCircle::OnBattleFrame() {
  RVActor::OnBattleFrame();
  // The bar eases once a frame, paused or not: half the way each frame, then the last 2 at once.
  if (_gaugeHp == _nowHp) return;
  // The limit applies to the half step, so a gap of up to 4 closes at once. Dropping from 1000 to
  // 900 shows 950, 925, 912.5, 906.25, 903.125 and then 900. Without the jump the halving would
  // creep on for many frames.
  const float step = (_nowHp - _gaugeHp) * 0.5f;
  if (std::fabs(step) <= 2) _gaugeHp = _nowHp;
  else _gaugeHp += step;
  if (engine::ui::ProgressBar* gauge = _hpGauge.get()) gauge->SetValue(_maxHp > 0 ? _gaugeHp / _maxHp : 0.0f);
}

bool RVSummonCircle::Damage(RVActor* actor, bool& changeState) {
  // The base class applies the hit; false means it did not count, and then nothing here may finish
  // the battle.
  if (!RVActor::Damage(actor, changeState)) return false;
  if (_isAlive) return true;
  if (RVActorManager* registry = RVActorManager::instance()) registry->Finish(_isPlayer);
  return true;
}

bool RVSummonCircle::IsInCircle(engine::Vec3 position, float radius) const {
  const engine::Vec3 c = Ground(localPosition());
  const engine::Vec3 p = Ground(position);
  const float dx = c.x - p.x, dy = c.y - p.y, dz = c.z - p.z;
  const float reach = radius + kRadius;
  // Squares are compared to spare a root, and the edge counts as inside. With a radius of 60 the
  // reach is 500, so a point 300 by 400 away on the ground (90000 + 160000 = 250000) is just in.
  return dx * dx + dy * dy + dz * dz <= reach * reach;
}

engine::Vec3 RVSummonCircle::impactPosition() const {
  // Shots aim beside the centre, on the side facing the field: toward negative x for the player's
  // circle, positive x for the enemy's.
  const float toMiddle = _isPlayer ? -RVBattleLayout::kCircleImpactOffset : RVBattleLayout::kCircleImpactOffset;
  return localPosition() + engine::Vec3{toMiddle, 0, 0};
}
