#pragma once
// What the tutorial layer calls of the battle: the tutorial's battle scripts switch the battlers
// and the hand on and off, start the hand, send in a mana orb and wait for battlers through it.
// The battle owns this interface and implements it; the tutorial reaches the battle of the
// running scene through RVBattleApi::current().
//
// The battle installs its implementation when its scene starts and takes it out when it ends:
//   RVBattleApi::Install(*this, sceneController);   // `sceneController` bounds its life
//   ...
//   RVBattleApi::Uninstall(*this);
// An installation ends by itself when the owner component is destroyed, so a scene that ends
// leaves no battle behind for the next one.
#include <string>

#include "common/callback.h"
#include "data/data_id.h"
#include "data/master_types.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class RVBattleApi {
 public:
  // The battle scene's objects that the tutorial scripts lift by name. Each must be the name of
  // exactly one object of the battle scene, active when its step runs.
  static constexpr const char* kCardManager = "CardManager";  // the card manager's object with the hand
  static constexpr const char* kManaGauges = "ManaGauges";    // the hand's mana gauges
  static constexpr const char* kPlayerCircle = "PlayerCircle";  // the player's summon circle
  static constexpr const char* kChangeButton = "ChangeButton";  // the hand-change button
  // Lifted together with the change button while it is explained.
  static constexpr const char* kChangeManaR = "ChangeManaR";
  static constexpr const char* kChangeManaB = "ChangeManaB";
  static constexpr const char* kChangeManaG = "ChangeManaG";
  static constexpr const char* kChangeManaY = "ChangeManaY";

  virtual ~RVBattleApi() = default;

  // --- the actor manager --------------------------------------------------------------------
  // An enemy battler of the card's row at that level and position, under the actor name `name`
  // (the id is replaced by the next enemy id); a card without a row spawns nothing.
  virtual void Spawn(int id, const std::string& name, int level, DATA card, engine::Vec3 position) = 0;
  // Calls `callback` once a live battler (not a circle, orb, projectile or effect) with that
  // actor name is in the actor list: at once, inside this call, when the first one found is
  // alive; otherwise from the actor manager's frame hook as soon as one is. One kept callback per
  // name: a later call replaces it. The player's own battlers have the empty name "".
  virtual void SpawnWait(const std::string& name, RVCallback<> callback) = 0;
  // A mana orb of that colour enters the battle; `callback` runs once the orb has left the actor
  // list (never inside this call).
  virtual void Mana(MANA_TYPE color, RVCallback<> callback) = 0;
  // Battlers act (true) or stand still, neither moving nor acting (false).
  virtual void SetEnabledAction(bool value) = 0;

  // --- the card manager ---------------------------------------------------------------------
  // RVCardManager.Begin: runs the stage script's step once at once when the stage sequence is
  // enabled, then the card manager enters its run mode.
  virtual void CardBegin() = 0;
  // Tints every hand card's face full white (true) or grey 0.3 (false); dragging is not blocked.
  virtual void SetEnabledCard(bool value) = 0;
  // The battle clock, the mana timer, the stage script and the checkers run only while true;
  // switching it on in the run mode before the stage script has started runs its step at once.
  virtual void SetEnabledSequence(bool value) = 0;
  // Has no effect (the hand-change control is shown or hidden by the card manager itself).
  virtual void SetEnabledChangeButton(bool value) = 0;

  // --- finding the battle -------------------------------------------------------------------
  // The battle of the running scene, or null outside a battle.
  static RVBattleApi* current() { return _owner ? _current : nullptr; }
  // Makes `battle` the current one for as long as `owner` lives (or until Uninstall).
  static void Install(RVBattleApi& battle, engine::Component& owner) {
    _current = &battle;
    _owner = &owner;
  }
  static void Uninstall(const RVBattleApi& battle) {
    if (_current != &battle) return;
    _current = nullptr;
    _owner.reset();
  }

 private:
  static inline RVBattleApi* _current = nullptr;
  static inline engine::Weak<engine::Component> _owner;
};
