#include "battle/action/execution.h"

#include <algorithm>

#include "battle/action/action_factory.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/projectile.h"
#include "framework/sound_manager.h"

template <class Base>
void RVFarAttackAction<Base>::PreAction() {
  _isChageState = _isProjected = _isAnimated = _isFinished = _isHit = false;
  _shootCount = 0;
  _shots.clear();
}

template <class Base>
RVIAction::ACTION RVFarAttackAction<Base>::Action() {
  RVBattler* self = this->battler();
  const RVcardDBDataCommand& card = *self->data();
  if (!_isProjected && this->ActionProgress() >= card.damageTiming()) {
    _isProjected = true;
    RVActorManager* registry = RVActorManager::instance();
    // One shot per target still on the field; an emptied slot gets none.
    for (std::size_t i = 0; registry && this->_targets && i < this->_targets->size(); ++i) {
      RVActor* target = (*this->_targets)[i];
      if (!target) continue;
      if (RVProjectile* shot = registry->Projectile(card.projectileAnim(), self->projectilePosition(), self, target)) {
        ++_shootCount;
        _shots.emplace_back(shot);
      }
    }
  }
  if (_isProjected) {
    // A shot that went without landing (the field was cleared under it) lands no more.
    const auto gone = std::remove_if(_shots.begin(), _shots.end(), [](const engine::Weak<RVProjectile>& s) { return !s; });
    _shootCount -= static_cast<int>(_shots.end() - gone);
    _shots.erase(gone, _shots.end());
    // Nothing in the air: the action ends with its animation, as a near attack's does.
    if (_shots.empty() && !this->IsActionPlaying()) _isFinished = true;
  }
  if (!_isAnimated && !this->IsActionPlaying()) {
    _isAnimated = true;
    if (RVAnimationController* a = this->animation()) a->Play(card.walkAnim(), true);
  }
  const bool player = self->isPlayer();
  if (_isHit) {
    RVPlaySe(player ? SOUND::SE_Battle_11_PlayAttackHit : SOUND::SE_Battle_12_EnemyAttackHit);
    _isHit = false;
  }
  if (_isChageState) {
    RVPlaySe(player ? SOUND::SE_Battle_10_EnemyDown : SOUND::SE_Battle_08_PlayDown);
    _isChageState = false;
  }
  return _isFinished ? RVIAction::ACTION::Finish : RVIAction::ACTION::Run;
}

template <class Base>
void RVFarAttackAction<Base>::OnImpact(RVActor* target) {
  // The landing shot is the one of this action that has just impacted; none such: a late landing
  // of an earlier action, which applies its effect but counts for nothing now.
  auto mine = std::find_if(_shots.begin(), _shots.end(), [](const engine::Weak<RVProjectile>& s) {
    return s && s->isImpacted();
  });
  bool changed = false;
  if (this->Effect(target, changed)) _isHit = true;
  if (changed) _isChageState = true;
  if (mine == _shots.end()) return;
  _shots.erase(mine);
  if (--_shootCount <= 0) _isFinished = true;
}

template class RVFarAttackAction<RVCircleTargetAction>;
template class RVFarAttackAction<RVFarTargetAction>;
template class RVFarAttackAction<RVNearTargetAction>;
template class RVFarAttackAction<RVStrongTargetAction>;
template class RVFarAttackAction<RVSupportTargetAction>;
template class RVFarAttackAction<RVZakoTargetAction>;

namespace {

const RVActionRegistration s_registrations[] = {
    RegisterAction<RVFarAttackCircleTargetAction>(ACTION_CLASS::FarAttackCircleTarget),
    RegisterAction<RVFarAttackFarTargetAction>(ACTION_CLASS::FarAttackFarTarget),
    RegisterAction<RVFarAttackNearTargetAction>(ACTION_CLASS::FarAttackNearTarget),
    RegisterAction<RVFarAttackStrongTargetAction>(ACTION_CLASS::FarAttackStrongTarget),
    RegisterAction<RVFarAttackSupportTargetAction>(ACTION_CLASS::FarAttackSupportTarget),
    RegisterAction<RVFarAttackZakoTargetAction>(ACTION_CLASS::FarAttackZakoTarget),
    RegisterAction<RVNearAttackCircleTargetAction>(ACTION_CLASS::NearAttackCircleTarget),
    RegisterAction<RVNearAttackFarTargetAction>(ACTION_CLASS::NearAttackFarTarget),
    RegisterAction<RVNearAttackNearTargetAction>(ACTION_CLASS::NearAttackNearTarget),
    RegisterAction<RVNearAttackStrongTargetAction>(ACTION_CLASS::NearAttackStrongTarget),
    RegisterAction<RVNearAttackSupportTargetAction>(ACTION_CLASS::NearAttackSupportTarget),
    RegisterAction<RVNearAttackZakoTargetAction>(ACTION_CLASS::NearAttackZakoTarget),
    RegisterAction<RVSupportFrontTargetAction>(ACTION_CLASS::SupportFrontTarget),
    RegisterAction<RVSupportNearTargetAction>(ACTION_CLASS::SupportNearTarget),
};

}  // namespace
