#pragma once
// SEAM: the stand-in behaviour, made for every behaviour class that has not registered its own
// component yet (battle/action/action_factory.h). It walks toward the other side at the card's
// speed and stands while an enemy is within its action range, drains the battler's life over the
// card's life span, and takes the battler off the field as soon as it has died. It never acts.
#include "battle/action/action.h"

class RVStandInAction final : public RVIAction {
 public:
  void Initialize(RVBattler* battler) override;
  void OnBattleFrame() override;

  // Whether some living actor of the other side is within the battler's action range.
  bool EnemyInRange() const;

 private:
  float _slipDamage = 0;
};
