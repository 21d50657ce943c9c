#include "battle/action/stand_in_action.h"

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "data/card_table.h"
#include "data/network_manager.h"

void RVStandInAction::Initialize(RVBattler* battler) {
  RVIAction::Initialize(battler);
  battler->UpdateCollision();
  if (RVAnimationController* animation = battler->animationController()) animation->Play(battler->data()->walkAnim(), true);
  const float aliveTime = battler->data()->aliveTime();
  _slipDamage = aliveTime > 0 ? battler->maxHp() / aliveTime : 0.0f;
}

bool RVStandInAction::EnemyInRange() const {
  RVBattler* self = battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry) return false;
  const engine::Vec3 c = self->actionRangeCenter();
  for (RVActor* a : registry->list()) {
    if (!a->isAlive() || a->isPlayer() == self->isPlayer()) continue;
    const engine::Vec3 d = a->hitAreaCenter() - c;
    const float reach = a->hitAreaRadius() + self->actionRangeRadius();
    if (d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach) return true;
  }
  return false;
}

void RVStandInAction::OnBattleFrame() {
  RVBattler* self = battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry || registry->isPaused() || !registry->isEnabledAction()) return;
  RVNetworkManager* clock = RVNetworkManager::instance();
  const float dt = clock ? clock->deltaTime() : 0.0f;
  self->Slip(_slipDamage * dt);
  if (!self->isAlive()) {
    self->Dead();
    return;
  }
  if (EnemyInRange()) return;
  engine::Vec3 p = self->localPosition();
  const float step = dt * static_cast<float>(self->data()->moveSpeed());
  p.x += self->isPlayer() ? -step : step;
  self->object().transform().localPosition = p;
  self->UpdateCollision();
}
