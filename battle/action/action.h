#pragma once
// RVIAction: the behaviour component of one battler, added to the battler's scene object when the
// battler starts acting and chosen by its card's effect, action and priority types
// (battle/action/action_factory.h). The battler hands it every step of the battle frame, every
// hit, every landing of its projectiles, every departure of another actor and every targeting
// decision the registry relays back; the behaviour drives walking, targets, actions, knock-back
// hops, the lifetime drain and the death fade.
//
// This is the seam between the field and the behaviours: the field calls only what is declared
// here. The action state machine, the targeting rules and the attack, support and special
// executions are built on it as their own pieces.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/base.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class RVActor;
class RVBattler;

// A behaviour's targets: none, or an array whose slots may be empty (null) once their actor has
// left the field.
using RVTargets = std::optional<std::vector<RVActor*>>;

class RVIAction : public RVBase {
 public:
  enum class MODE : std::int32_t { None = 0, Start = 1, Stay = 2, Move = 3, Ready = 4, Action = 5, Wait = 6, Hitback = 7, Dead = 8 };
  enum class ACTION : std::int32_t { Run = 0, Finish = 1, Hastalyk = 2 };

  // Called by the battler right after the component is added.
  virtual void Initialize(RVBattler* battler);
  // The behaviour's part of the battle frame, called by its battler in the registry's list order:
  // first every actor's frame step, then every actor's after-frame step.
  virtual void OnBattleFrame() {}
  virtual void OnBattleAfterFrame() {}
  virtual void PreAction() {}
  virtual ACTION Action() { return ACTION::Run; }
  // After every attack on the living battler, hit or not; `hitbacker` the battler that knocked it
  // back, or null.
  virtual void OnDamage(RVBattler* hitbacker) {}
  // One of the battler's projectiles landed on `target` (null when the target had left).
  virtual void OnImpact(RVActor* target) {}
  virtual void Target() {}
  // The registry relays a decision sent through the "Targetting" message.
  virtual void Targetting(float time, engine::Vec3 position, RVTargets targets) {}
  // `target` is leaving the field.
  virtual void TargetCheck(RVActor* target) {}

  RVBattler* battler() const;

 protected:
  engine::Weak<RVBattler> _battler;
};
