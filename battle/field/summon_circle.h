#pragma once
// RVSummonCircle: each side's base on the field. Its fall ends the battle; the player's is where
// the hand's cards are dropped to summon. Its HP bar eases toward the hit points once a frame.
#include "battle/field/actor.h"
#include "engine/ui/progress_bar.h"

class RVSummonCircle final : public RVActor {
 public:
  static constexpr float kRadius = 440;  // the ground radius of the hit circle and the summon area

  void SetGauge(engine::ui::ProgressBar* gauge) { _hpGauge = gauge; }

  void Begin(std::int32_t id, bool isPlayer, std::int32_t hp);
  // Whether the field point `position` with a margin of `radius` lies in the circle, compared in
  // ground coordinates on both sides (the circle's height and the point's both doubled), so the
  // test holds wherever the layout puts the circle.
  bool IsInCircle(engine::Vec3 position, float radius) const;

  void OnBattleFrame() override;
  // The attack rule; a hit that brings the circle down finishes the battle.
  bool Damage(RVActor* actor, bool& changeState) override;
  bool isCircle() const override { return true; }
  bool isUniqueness() const override { return true; }
  float hitAreaRadius() const override { return kRadius; }
  engine::Vec3 impactPosition() const override;

  float gaugeHp() const { return _gaugeHp; }
  engine::ui::ProgressBar* hpGauge() const { return _hpGauge.get(); }

 private:
  engine::Weak<engine::ui::ProgressBar> _hpGauge;
  float _gaugeHp = 0;
};
