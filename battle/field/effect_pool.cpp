#include "battle/field/effect_pool.h"

#include "battle/field/actor_manager.h"

void RVEffect::Begin(DATA animationId, RVActor* target) {
  object().SetActive(true);
  _target = target;
  if (RVAnimationController* animation = _animationController.get()) animation->Play(animationId, false);
  if (target) object().transform().localPosition = target->impactPosition();
  _isPlaying = true;
}

void RVEffect::OnBattleFrame() {
  if (RVActor* target = _target.get()) {
    _sortDepth = target->sortDepth();
    object().transform().localPosition = target->impactPosition();
  }
  // An effect ends with its animation; one that cannot run (no frames to step) ends at once rather
  // than hold its place in the pool for ever.
  RVAnimationController* animation = _animationController.get();
  RVSpriteAnimation* frames = animation ? animation->spriteAnimation() : nullptr;
  const bool runs = frames && frames->frames() >= 2 && frames->framesPerSecond() > 0;
  if (_isPlaying && (!runs || !animation->isPlaying())) {
    _isPlaying = false;
    object().SetActive(false);  // free for the pool
  }
}

void RVEffect::TargetCheck(RVActor* actor) {
  if (_target == actor) _target.reset();
}

float RVEffect::sortDepth() const {
  const RVActor* target = _target.get();
  return (target ? target->sortDepth() : _sortDepth) - 0.1f;
}

void RVEffect::OnRemove() {
  if (RVActorManager* registry = RVActorManager::instance()) registry->ForgetEffect(this);
}
