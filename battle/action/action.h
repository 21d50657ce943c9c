#pragma once
// RVIAction: the behaviour of one battler, added to the battler's scene object when the battler
// starts acting and chosen by its card's effect, action and priority types
// (battle/action/action_factory.h). It drives the battler through walking, choosing targets by its
// class's rule (battle/action/targeting.h), announcing each decision through the "Targetting"
// message, readying and running its action (battle/action/execution.h, special_action.h), the
// knock-back hop, the lifetime drain and the fade at death.
//
// Every time here is battle time (the network manager's clock), which stands still while the
// battle is paused. The battler hands the behaviour its two steps of the battle frame:
//
//   frame step (nothing while the registry is paused or actions are disabled), in this order:
//     1. drain: the battler loses maxHp / aliveTime a second (twice that while poisoned)
//     2. Hitback: one step of the hop; a finished hop walks again (and goes on to 3 in the same
//        frame), or for a dead battler plays its death sound and starts the fade
//     3. Move: a battler no longer alive starts the fade (no sound); a living one walks one step
//        when it has no targets, something worth walking for and is not frozen
//     4. Ready: once counter + actionReady has come, the action animation starts once, PreAction,
//        and 5 follows in the same frame
//     5. Action: the class's Action: Finish walks again (counter = now) and ends the step;
//        Hastalyk withdraws the auras and takes the battler off at once; Run goes on
//     6. Start: the first frame step only moves to Move
//   after-frame step (nothing while paused; disabled actions do not stop it):
//     1. in Move and not frozen: Target; with targets and counter + actionFrequency come, the
//        ready animation loops, the mode is Stay and "Targetting" goes out (float time, int32
//        battler id, the position, int32 target ids), which the registry hands straight back
//        to Targetting: counter = time, the targets, Ready
//     2. a hit since the last step with a knocker: the damage animation loops and the hop begins
//        (Hitback; a knock-back while Ready records Cancel for the knocker)
//
// So one decision at time T starts its action at T + actionReady; the next decision needs
// actionFrequency more after the action finished; the first one needs actionFrequency from 0. An
// action waits on its animation's progress, read from the one animation clock whose frame counts
// come from the atlas tables. An action animation that cannot run (no row, fewer than two frames
// or no frame rate: its clock would stand still for ever) counts as played at once. At most one
// action starts per battler and frame, whatever the card's times: a decision is made in the
// after-frame step, acted on in a later frame step, and a finished action ends its frame step.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/base.h"
#include "common/sound_id.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class RVActor;
class RVBattler;
class RVAnimationController;

// A behaviour's targets: none, or an array whose slots may be empty (null) once their actor has
// left the field.
using RVTargets = std::optional<std::vector<RVActor*>>;

class RVIAction : public RVBase {
 public:
  enum class MODE : std::int32_t { None = 0, Start = 1, Stay = 2, Move = 3, Ready = 4, Action = 5, Wait = 6, Hitback = 7, Dead = 8 };
  enum class ACTION : std::int32_t { Run = 0, Finish = 1, Hastalyk = 2 };

  // The death fade, seconds of frame time.
  static constexpr float kFadeTime = 0.3f;
  // The knock-back hop: one whole turn of its phase a second; the first bounce this high, the
  // second half as high.
  static constexpr float kHopDegreesPerSecond = 360;
  static constexpr float kHopHigh = 20;
  static constexpr float kHopLow = 10;

  // Called by the battler right after the component is added.
  virtual void Initialize(RVBattler* battler);
  // The behaviour's two steps of the battle frame (see the top of this file).
  virtual void OnBattleFrame();
  virtual void OnBattleAfterFrame();
  // Once, when the action animation starts.
  virtual void PreAction() {}
  // Every frame step of the Action mode.
  virtual ACTION Action() { return ACTION::Run; }
  // After every attack on the living battler, hit or not; `hitbacker` the battler that knocked it
  // back, or null (which leaves an earlier knocker of this frame in place).
  virtual void OnDamage(RVBattler* hitbacker);
  // One of the battler's projectiles landed on `target` (null when the target had left).
  virtual void OnImpact(RVActor* target) {}
  // The class's targeting rule: sets targets and aim.
  virtual void Target() {}
  // The decision the "Targetting" message carries back: whatever the mode, Ready.
  virtual void Targetting(float time, engine::Vec3 position, RVTargets targets);
  // `target` is leaving the field: its target slots empty, aim and knocker forget it.
  virtual void TargetCheck(RVActor* target);

  // One walking step forward at the card's speed (twice under MoveUp, half under MoveDown).
  void Move();
  // One step of the hop, thrown back at twice the card's speed; true when the hop is complete.
  bool Hitback();
  // What a targeting rule decided.
  void SetTargets(RVTargets targets, RVActor* aim);
  // The ids of the target slots in order (0 for an empty slot); none without targets.
  std::optional<std::vector<std::int32_t>> TargetsToIdArray() const;
  // Applies the card's effect to one target (attack, support, summon or mana by its effect type),
  // then its hit effect; true on a hit; `changeState` when a status was set. An empty slot: false.
  bool Effect(RVActor* target, bool& changeState);

  RVBattler* battler() const;
  MODE mode() const { return _mode; }
  const RVTargets& targets() const { return _targets; }
  RVActor* aim() const { return _aim.get(); }
  float counter() const { return _counter; }
  float hitback() const { return _hitback; }
  engine::Vec3 center() const { return _center; }
  bool isDamage() const { return _isDamage; }
  RVBattler* hitbacker() const { return _hitbacker.get(); }
  float slipDamage() const { return _slipDamage; }

  // The action animation's progress, 0 to 1; 1 once it has stopped, and for one that cannot run.
  float ActionProgress() const;
  // Whether the action animation is still playing (never, for one that cannot run).
  bool IsActionPlaying() const;

 protected:
  // The execution steps the families and the specials share. Each applies the effect to every
  // target once, when the action animation reaches the card's damage timing, and plays its sounds;
  // it answers whether the action animation has ended.
  // An attack: the hit sound when one hit, the status sound when one set a status.
  bool NearAttackStep(bool& isDamaged);
  // A support: the status sound when one set a status (healing plays none).
  bool SupportStep(bool& isDamaged);
  // The attack's hit and status sounds by the acting side.
  void PlayAttackSounds(bool hit, bool changed) const;
  RVAnimationController* animation() const;

  engine::Weak<RVBattler> _battler;
  MODE _mode = MODE::None;
  RVTargets _targets;
  engine::Weak<RVActor> _aim;
  float _counter = 0;
  float _hitback = 0;
  engine::Vec3 _center;
  bool _isDamage = false;
  engine::Weak<RVBattler> _hitbacker;
  float _slipDamage = 0;

 private:
  void Fade();
  void SendTargetting();
  // Whether the animation playing is the card's action animation and can run.
  bool ActionRuns() const;
};
