#pragma once
// RVProjectile: what a far attacker shoots. It flies at the shooter card's speed (counted squared:
// a speed of 10 covers 100 field units a second) toward its target's impact point, homing while the
// target is on the field, straight or in an arc; on arrival it tells its shooter (the attack's
// effect), fades out and scales up over 0.1 s and leaves. A projectile whose target has left flies
// on to the last aim point; one whose shooter has left still lands but tells no one.
#include "battle/field/actor.h"
#include "data/data_id.h"
#include "engine/ui/panel.h"
#include "framework/sprite_animation.h"

class RVProjectile final : public RVActor {
 public:
  // The fade and growth after landing, seconds of frame time.
  static constexpr float kImpactTime = 0.1f;

  void SetParts(RVAnimationController* animationController, engine::ui::Panel* panel) {
    _animationController = animationController;
    _panel = panel;
  }

  void Begin(DATA animationId, engine::Vec3 start, RVBattler* shooter, RVActor* target);
  void OnBattleFrame() override;
  void TargetCheck(RVActor* actor) override;
  void SetDepth(int depth) override;
  float sortDepth() const override;

  bool isImpacted() const { return _isImpacted; }
  PROJECTILE_TYPE type() const { return _type; }
  engine::Vec3 targetPos() const { return _targetPos; }
  // The point on the straight line, before the arc is added.
  engine::Vec3 linePosition() const { return _position; }
  RVBattler* shooter() const { return _shooter.get(); }
  RVActor* target() const { return _target.get(); }
  RVAnimationController* animationController() const { return _animationController.get(); }
  engine::ui::Panel* panel() const { return _panel.get(); }

 private:
  engine::Weak<RVAnimationController> _animationController;
  engine::Weak<engine::ui::Panel> _panel;
  PROJECTILE_TYPE _type = PROJECTILE_TYPE::Straight;
  engine::Vec3 _basePos;
  engine::Vec3 _targetPos;
  engine::Weak<RVBattler> _shooter;
  engine::Weak<RVActor> _target;
  bool _isImpacted = false;
  float _shooterDepth = 0;
  float _targetDepth = 0;
  bool _shooterIsPlayer = false;
  float _projectileSpeed = 0;
  float _projectileAngle = 0;
  engine::Vec3 _position;
  // Where the arc starts: the shooter's projectile position, the last one known once it has left.
  engine::Vec3 _arcStart;
};
