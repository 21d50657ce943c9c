#pragma once
// How an action reaches its targets, in three families over the targeting bases: a far attack
// launches one projectile per target when its action animation reaches the card's damage timing
// and applies the effect as each lands; a near attack applies it to every target at that moment;
// a support does the same with the support rule. Sounds by the acting side:
//
//   attack hit (near and far)   34 player side, 35 enemy side
//   attack set a status         33 player side, 31 enemy side
//   support set a status        30 player side, 32 enemy side (healing plays none)
//
// A far attack ends when the last of its own projectiles has landed, whatever its animation does
// (the walk animation comes back once the action animation has ended). Its shot count starts
// again with every action, and a landing counts only for the action that launched it: a shot
// of an action abandoned by a knock-back still applies its effect when it lands, but can never
// end a later action. A far attack that launched nothing (every target slot had emptied) ends
// with its action animation, as a near attack does.
#include <vector>

#include "battle/action/targeting.h"
#include "engine/core/handle.h"

class RVProjectile;

template <class Base>
class RVFarAttackAction : public Base {
 public:
  void PreAction() override;
  RVIAction::ACTION Action() override;
  void OnImpact(RVActor* target) override;

  bool isProjected() const { return _isProjected; }
  bool isFinished() const { return _isFinished; }
  int shootCount() const { return _shootCount; }

 private:
  bool _isProjected = false;
  bool _isAnimated = false;
  bool _isFinished = false;
  bool _isHit = false;
  bool _isChageState = false;
  int _shootCount = 0;
  // The current action's projectiles not yet landed.
  std::vector<engine::Weak<RVProjectile>> _shots;
};

template <class Base>
class RVNearAttackAction : public Base {
 public:
  void PreAction() override { _isDamaged = false; }
  RVIAction::ACTION Action() override {
    return this->NearAttackStep(_isDamaged) ? RVIAction::ACTION::Finish : RVIAction::ACTION::Run;
  }

 private:
  bool _isDamaged = false;
};

template <class Base>
class RVSupportAction : public Base {
 public:
  void PreAction() override { _isDamaged = false; }
  RVIAction::ACTION Action() override {
    return this->SupportStep(_isDamaged) ? RVIAction::ACTION::Finish : RVIAction::ACTION::Run;
  }

 private:
  bool _isDamaged = false;
};

class RVFarAttackCircleTargetAction final : public RVFarAttackAction<RVCircleTargetAction> {};
class RVFarAttackFarTargetAction final : public RVFarAttackAction<RVFarTargetAction> {};
class RVFarAttackNearTargetAction final : public RVFarAttackAction<RVNearTargetAction> {};
class RVFarAttackStrongTargetAction final : public RVFarAttackAction<RVStrongTargetAction> {};
class RVFarAttackSupportTargetAction final : public RVFarAttackAction<RVSupportTargetAction> {};
class RVFarAttackZakoTargetAction final : public RVFarAttackAction<RVZakoTargetAction> {};
class RVNearAttackCircleTargetAction final : public RVNearAttackAction<RVCircleTargetAction> {};
class RVNearAttackFarTargetAction final : public RVNearAttackAction<RVFarTargetAction> {};
class RVNearAttackNearTargetAction final : public RVNearAttackAction<RVNearTargetAction> {};
class RVNearAttackStrongTargetAction final : public RVNearAttackAction<RVStrongTargetAction> {};
class RVNearAttackSupportTargetAction final : public RVNearAttackAction<RVSupportTargetAction> {};
class RVNearAttackZakoTargetAction final : public RVNearAttackAction<RVZakoTargetAction> {};
class RVSupportFrontTargetAction final : public RVSupportAction<RVFrontTargetAction> {};
class RVSupportNearTargetAction final : public RVSupportAction<RVNearTargetAction> {};
