#include "battle/action/special_action.h"

#include "battle/action/action_factory.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"

void RVAzathothAction::Target() {
  RVBattler* self = battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry) return;
  RVTargetChoice choice = RVTargeting::AzathothRule(*self, registry->list());
  SetTargets(std::move(choice.targets), choice.aim);
}

void RVSelfEffectAction::Target() {
  if (RVBattler* self = battler()) {
    RVTargetChoice choice = RVTargeting::SelfRule(*self);
    SetTargets(std::move(choice.targets), choice.aim);
  }
}

RVIAction::ACTION RVSelfEffectAction::Action() {
  // The card's damage timing plays no part: the effect comes when the animation has ended.
  if (IsActionPlaying()) return ACTION::Run;
  bool changed = false;
  Effect(battler(), changed);
  return ACTION::Finish;
}

namespace {

const RVActionRegistration s_registrations[] = {
    RegisterAction<RVAzathothAction>(ACTION_CLASS::Azathoth),
    RegisterAction<RVHastalykAction>(ACTION_CLASS::Hastalyk),
    RegisterAction<RVCthyllaAction>(ACTION_CLASS::Cthylla),
    RegisterAction<RVManaAction>(ACTION_CLASS::Mana),
    RegisterAction<RVSummonAction>(ACTION_CLASS::Summon),
};

}  // namespace
