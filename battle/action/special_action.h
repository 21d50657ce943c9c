#pragma once
// The five special behaviours, chosen by the card's effect type alone. They run the same machine,
// rules and effect as the others and differ in whom they hit and how their action ends:
//
//   Azathoth  triggered by a priority target in range and actionable, it hits everyone alive in
//             range, its own side, the circles and itself included (the near-attack step)
//   Hastalyk  the nearest rule and the near-attack step, then it leaves the field at once, without
//             the fade or the death sound, whatever its hit points
//   Cthylla   the front rule and the support step; allies or enemies by its card's action type
//   Mana      targets itself, never walks; when its action animation has ended it drops one orb
//             of its special row's colour
//   Summon    the same, and adds one battler of its special row's card at its own level and side,
//             a thousandth lower (drawn just in front of it); a summon chain ends where it would
//             come round again (battle/action/action.cpp)
#include "battle/action/targeting.h"

class RVAzathothAction final : public RVIAction {
 public:
  void PreAction() override { _isDamaged = false; }
  ACTION Action() override { return NearAttackStep(_isDamaged) ? ACTION::Finish : ACTION::Run; }
  void Target() override;

 private:
  bool _isDamaged = false;
};

class RVHastalykAction final : public RVNearTargetAction {
 public:
  void PreAction() override { _isDamaged = false; }
  ACTION Action() override { return NearAttackStep(_isDamaged) ? ACTION::Hastalyk : ACTION::Run; }

 private:
  bool _isDamaged = false;
};

class RVCthyllaAction final : public RVFrontTargetAction {
 public:
  void PreAction() override { _isDamaged = false; }
  ACTION Action() override { return SupportStep(_isDamaged) ? ACTION::Finish : ACTION::Run; }

 private:
  bool _isDamaged = false;
};

// Mana and Summon: the effect on the battler itself once the action animation has ended.
class RVSelfEffectAction : public RVIAction {
 public:
  ACTION Action() override;
  void Target() override;
};

class RVManaAction final : public RVSelfEffectAction {};
class RVSummonAction final : public RVSelfEffectAction {};
