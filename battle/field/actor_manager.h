#pragma once
// RVActorManager: the battle's one owner of everything on the field: the two summon circles, the
// battlers of both sides, projectiles and mana orbs (one list, in insertion order), and a pool of
// hit effects. It hands out actor ids, creates actors from their templates, keeps them depth
// sorted, applies and withdraws the battlers' auras, receives the "Targetting" messages, keeps the
// per-card records of the player's battlers and holds the finished, win and pause flags.
//
// It is also the battle's frame driver. One battle frame, in order (nothing on the field has an
// engine frame hook of its own, so this is the whole of it):
//   1. the registry: a circle at 0 HP pauses the actors; spawn waits whose battler is alive are
//      called back, in the order of their names (the waits are a map by name), each once
//   2. the card manager's step (hand, battle time, mana, stage script, watchers, deferred spawns)
//   3. every actor in list order: its status timers, then its own step (a circle's HP bar, a
//      battler's countdown or its behaviour's frame step, an orb's or a projectile's flight)
//   4. every hit effect in pool order
//   -- the engine then steps the sprite animations on the battle clock (they advance after the
//      rules have read them, the same with or without a picture: their frame counts come from
//      the atlas tables) and the stepped routines (atlas loads, orb waits) --
//   5. after the frame, every actor in list order: its after-frame step (a behaviour chooses its
//      targets and sends "Targetting", which comes back here at once)
//   6. the depth sort, on every frame in which a projectile flies
// Actors spawned during a frame take their first step in the next one. The battle clock is the
// network manager's (it advances before this hook runs); the one random generator is the
// engine's, seeded once. The same seed and the same inputs at the fixed 1/60 s step give the same
// battle, frame by frame.
//
// Actor ids: the player's circle +1, the enemy's -1; player battlers 2, 3, 4, ... and enemy
// battlers -2, -3, -4, ... in spawn order; orbs and projectiles 0. Ids restart with every Clear.
//
// A battle's outcome is decided once: Finish ignores every call after the first, so a projectile
// still in flight or the other circle's fall cannot change it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/action/action.h"
#include "battle/field/actor.h"
#include "battle/field/card_manager_hooks.h"
#include "common/callback.h"
#include "common/singleton_behaviour.h"
#include "data/data_id.h"
#include "data/targetting.h"
#include "engine/core/routine.h"

class RVBattler;
class RVEffect;
class RVMana;
class RVProjectile;
class RVSummonCircle;
class RVcardDBDataCommand;

class RVActorManager final : public RVSingletonBehaviour<RVActorManager>, public RVITargetting {
 public:
  // The template's parts: the two circles and the panel the hit effects live in.
  void SetParts(RVSummonCircle* playerCircle, RVSummonCircle* enemyCircle, engine::Object* effectPanel);
  // The card manager's part in the frame (a component that implements RVICardManager).
  void SetCardManager(engine::Component* cardManager) { _cardManager = cardManager; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  // Restarts the battle's actors: only the two circles stay, begun again.
  void Clear();
  void Begin() {}

  // --- spawning -------------------------------------------------------------------------------
  // An enemy battler of a card for the stage script and the tutorial: the id argument is ignored
  // and the next enemy id used (even when the card has no row, which spawns nothing).
  RVBattler* Spawn(std::int32_t id, const std::string& name, std::int32_t level, DATA cardId, engine::Vec3 position);
  // A battler with exactly these values.
  RVBattler* Spawn(std::int32_t id, const std::string& name, std::int32_t level, const RVcardDBDataCommand* card,
                   engine::Vec3 position, bool isPlayer);
  // The next id of that side and an empty name.
  RVBattler* Spawn(std::int32_t level, const RVcardDBDataCommand* card, engine::Vec3 position, bool isPlayer);
  // Calls back once a battler of that name is alive (at once when one is).
  void SpawnWait(const std::string& name, RVCallback<> callback);
  RVProjectile* Projectile(DATA animationId, engine::Vec3 start, RVBattler* shooter, RVActor* target);
  RVMana* Mana(MANA_TYPE type);
  // The same, and calls back once the orb has left the registry.
  RVMana* Mana(MANA_TYPE type, RVCallback<> callback);
  void PlayEffect(DATA animationId, RVActor* target);

  // --- rules ----------------------------------------------------------------------------------
  // Applies (true) or withdraws (false) the auras a battler gives and receives.
  void Board(RVBattler* battler, bool isRetain);
  // Takes an actor off the field; an actor not listed: nothing.
  void Dead(RVActor* actor);
  // Drops an actor (or a pooled effect) whose object is going without Dead (no one is told).
  void Forget(RVActor* actor);
  void ForgetEffect(RVEffect* effect);
  void Pause(bool paused) { _isPaused = paused; }
  // The circle of that side fell; answers whether this call decided the battle (the first does).
  bool Finish(bool isPlayer);
  // The "Targetting" message: the battler with that id gets the decision, each id turned back into
  // its actor (an id nobody has leaves an empty slot).
  void Targetting(float time, std::int32_t battlerId, engine::Vec3 position,
                  const std::vector<std::int32_t>* targetIds) override;
  RVActor* GetActor(const std::string& name) const;
  // Adds to the record of a player battler's card; other battlers are not counted.
  void Record(RVBattler* battler, RECORD_TYPE type, std::int32_t value);
  void SetEnabledAction(bool enabled) { _isEnabledAction = enabled; }
  // A battler of that card on that side is listed, alive or dying.
  bool Exist(DATA cardId, bool isPlayer) const;
  void SortList();
  // Reads the sprite table of every animation atlas the cards name, once, when the battle loads:
  // what waits on an animation's progress never waits on a file later.
  static void LoadAnimationTables(const std::vector<const RVcardDBDataCommand*>& cards);

  // --- state ----------------------------------------------------------------------------------
  const std::vector<RVActor*>& list() const { return _list; }
  const std::vector<RVEffect*>& effects() const { return _effects; }
  bool isPaused() const { return _isPaused || _isFinished; }
  bool isFinished() const { return _isFinished; }
  bool isWin() const { return _isWin; }
  bool isEnabledAction() const { return _isEnabledAction; }
  std::int32_t playerBatllerCount() const { return _playerBatllerCount; }
  std::int32_t countProjectile() const { return _countProjectile; }
  // The last ids given out on each side since Clear (+1 and -1 before any battler).
  std::int32_t playerIdCount() const { return _playerIdCount; }
  std::int32_t enemyIdCount() const { return _enemyIdCount; }
  float playerHpRate() const;
  float enemyHpRate() const;
  const std::map<DATA, std::map<RECORD_TYPE, std::int32_t>>& recordContainer() const { return _recordContainer; }
  RVSummonCircle* playerCircle() const { return _playerCircle.get(); }
  RVSummonCircle* enemyCircle() const { return _enemyCircle.get(); }
  bool isListed(const RVActor* actor) const;
  // Whether spawn waits are stored, and under which names.
  std::vector<std::string> spawnWaitNames() const;

  // The battle scene writes these directly.
  void SetIsPaused(bool paused) { _isPaused = paused; }
  void SetIsEnabledAction(bool enabled) { _isEnabledAction = enabled; }

  // The card manager registered with SetCardManager, or null.
  RVICardManager* cardManager() const;

 private:
  engine::Object& Make(const char* templatePath, engine::Object* parent);
  void Append(RVActor* actor);
  // Out of the list with its counts; false when it was not listed.
  bool Unlist(RVActor* actor);
  engine::Routine CWaitMana(engine::Weak<RVMana> orb, RVCallback<> callback);
  // The live battlers of one side, in list order.
  std::vector<RVBattler*> Allies(bool isPlayer) const;

  engine::Weak<RVSummonCircle> _playerCircle;
  engine::Weak<RVSummonCircle> _enemyCircle;
  engine::Weak<engine::Object> _effectPanel;
  std::vector<RVActor*> _list;
  std::vector<RVEffect*> _effects;
  std::int32_t _playerIdCount = 0;
  std::int32_t _enemyIdCount = 0;
  std::int32_t _countProjectile = 0;
  bool _isFinished = false;
  bool _isWin = false;
  bool _isPaused = false;
  std::unique_ptr<std::map<std::string, RVCallback<>>> _spawnWaited;
  bool _isEnabledAction = true;
  std::int32_t _playerBatllerCount = 0;
  std::map<DATA, std::map<RECORD_TYPE, std::int32_t>> _recordContainer;
  engine::Weak<engine::Component> _cardManager;
};
