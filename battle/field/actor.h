#pragma once
// RVActor: the base of everything that lives on the battle field (battlers, the two summon
// circles, mana orbs, projectiles and hit effects). It carries identity, side, hit points, the nine
// status effects with their timers on battle time and the hit circle, and it owns the two rules by
// which a battler acts on another actor: Damage (the attacker card's attack row) and Support (the
// supporter card's support row).
//
// Ground geometry: an actor's position is the local position of its scene object under the actor
// registry, in field units, x growing to the right. The field is drawn at half height, so every
// distance test works on (x, 2y, z); within range R of a point means the squared distance of the
// target's hit centre to the point is at most (target's hitAreaRadius + R)^2. The player's side
// advances toward smaller x, the enemy's toward larger x.
//
// Actors have no engine frame hooks of their own: the registry steps them in its list order
// (battle/field/actor_manager.h), so one seed gives one battle.
#include <cstdint>
#include <map>
#include <string>

#include "common/base.h"
#include "common/const.h"
#include "data/master_types.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

class RVBattler;
class RVsupportDBDataCommand;

// What the registry counts for each of the player's cards (the MVP window reads it).
enum class RECORD_TYPE : std::int32_t {
  Damage = 0,
  Beat = 1,
  Support = 2,
  Healing = 3,
  Blind = 4,
  Poison = 5,
  Freeze = 6,
  Block = 7,
  KnockBack = 8,
  Cancel = 9,
};

class RVActor : public RVBase {
 public:
  // An actor destroyed without Dead (its scene ends) leaves the registry's list too.
  void OnRemove() override;

  // The template's parts.
  void SetImage(engine::ui::Sprite* image) { _image = image; }
  void SetHitArea(engine::ui::Sprite* hitArea) { _hitArea = hitArea; }

  engine::ui::Sprite* image() const { return _image.get(); }
  engine::ui::Sprite* hitArea() const { return _hitArea.get(); }
  std::int32_t id() const { return _id; }
  const std::string& actorName() const { return _actorName; }
  std::int32_t lv() const { return _lv; }
  float nowHp() const { return _nowHp; }
  float maxHp() const { return _maxHp; }
  // Seconds of battle time left per status; -1 an ended status; a missing key was never set.
  const std::map<STATE_TYPE, float>& state() const { return _state; }
  bool isPlayer() const { return _isPlayer; }
  bool isAlive() const { return _isAlive; }
  engine::Vec3 hitAreaCenter() const { return _hitAreaCenter; }
  engine::Vec3 localPosition() const { return object().transform().localPosition; }

  // --- the actor's part of the battle frame (the registry calls these in list order) ----------
  // The status timers count down on the battle clock.
  virtual void OnBattleFrame();
  virtual void OnBattleAfterFrame() {}

  // --- the rules -------------------------------------------------------------------------------
  // The attack rule with `actor` as the attacker: true when damage was dealt; `changeState` when
  // the attack also set a status.
  virtual bool Damage(RVActor* actor, bool& changeState);
  // The support rule with `actor` as the supporter: true when a status was set or hit points were
  // restored; `changeState` only when a status was set.
  virtual bool Support(RVActor* actor, bool& changeState);
  // A projectile of this actor reached `target` (null: its target had left).
  virtual void Impact(RVActor* target) {}
  // Leaves the field: out of the registry's list, every other actor forgets it, the scene object
  // goes.
  virtual void Dead();
  // `target` is leaving the field: forget every reference to it.
  virtual void TargetCheck(RVActor* target) {}
  // Starts a status for its full duration (no stacking) and ends its opposite.
  virtual void SetState(STATE_TYPE type);
  virtual bool IsState(STATE_TYPE type) const;
  virtual bool IsCost(MANA_TYPE type) const { return false; }
  // Whether this actor stands further forward for its own side than the line `front`.
  virtual bool FrontCheck(float front) const;
  // The actor's rank in the registry's depth sort.
  virtual void SetDepth(int depth) {}
  // The hit centre from the position.
  virtual void UpdateCollision();

  virtual bool isFar() const { return false; }
  virtual bool isSupport() const { return false; }
  virtual bool isCircle() const { return false; }
  virtual bool isInvincible() const { return false; }
  virtual bool isUniqueness() const { return false; }
  virtual float hitAreaRadius() const { return 0; }
  // Where projectiles and hit effects land.
  virtual engine::Vec3 impactPosition() const { return localPosition(); }
  virtual float frontLine() const { return localPosition().x; }
  // Larger sorts first, that is further back.
  virtual float sortDepth() const { return localPosition().y; }

  // Ground coordinates of a field position.
  static engine::Vec3 Ground(engine::Vec3 p) { return {p.x, 2 * p.y, p.z}; }

 protected:
  // The support's two lotteries: every status slot drawn on its own (then the healing), or one
  // entry of the weight list.
  bool SupportEvery(RVBattler& supporter, const RVsupportDBDataCommand& row, bool& changeState);
  bool SupportOne(RVBattler& supporter, const RVsupportDBDataCommand& row, bool& changeState);
  // The supporter's healing, without what overflows the HP.
  bool Heal(RVBattler& supporter, const RVsupportDBDataCommand& row);

  engine::Weak<engine::ui::Sprite> _image;
  engine::Weak<engine::ui::Sprite> _hitArea;
  std::int32_t _id = 0;
  std::string _actorName;
  std::int32_t _lv = 0;
  float _nowHp = 0;
  float _maxHp = 0;
  std::map<STATE_TYPE, float> _state;
  bool _isPlayer = false;
  bool _isAlive = false;
  engine::Vec3 _hitAreaCenter;
};
