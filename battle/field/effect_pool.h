#pragma once
// RVEffect: a hit effect played once on a target, following it while it is on the field. Effects
// live in the registry's pool, never in its actor list: one that has played is hidden and waits to
// be used again.
#include "battle/field/actor.h"
#include "data/data_id.h"
#include "framework/sprite_animation.h"

class RVEffect final : public RVActor {
 public:
  void SetAnimationController(RVAnimationController* controller) { _animationController = controller; }

  void Begin(DATA animationId, RVActor* target);
  void OnBattleFrame() override;
  void TargetCheck(RVActor* actor) override;
  void SetDepth(int depth) override {}
  float sortDepth() const override;
  // An effect leaves the pool (not the actor list) when its object goes.
  void OnRemove() override;

  bool isPlaying() const { return _isPlaying; }
  RVActor* target() const { return _target.get(); }
  RVAnimationController* animationController() const { return _animationController.get(); }

 private:
  engine::Weak<RVAnimationController> _animationController;
  engine::Weak<RVActor> _target;
  float _sortDepth = 0;
  bool _isPlaying = false;
};
