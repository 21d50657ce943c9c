/*
 * Holds the battle's actors in one ordered list, steps them frame by frame and carries every entry
 * to and exit from the field. New actors are made from a template, begun, then appended; Dead
 * unlists an actor, lets the others drop their references and destroys its object last. Clear has
 * to run before a battle, since it resets the counters and puts the two circles at the head of the
 * list. Hit effects live in a separate pool and are reused. List order is the step order, while
 * drawing depth is ranked apart from it.
 */
#include "battle/field/actor_manager.h"

#include <algorithm>

#include "battle/field/battler.h"
#include "battle/field/effect_pool.h"
#include "battle/field/mana_orb.h"
#include "battle/field/projectile.h"
#include "battle/field/summon_circle.h"
#include "battle/layout.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "framework/resource_manager.h"

// Needed before Clear, which begins and lists only the circles it finds here.
void RVActorManager::SetParts(RVSummonCircle* playerCircle, RVSummonCircle* enemyCircle, engine::Object* effectPanel) {
  _playerCircle = playerCircle;
  _enemyCircle = enemyCircle;
  _effectPanel = effectPanel;
}

void RVActorManager::OnCreate() {
  // If OnAwake refuses, the object does not register itself with the network manager as the
  // receiver of targetting.
  if (!OnAwake(/*dontDestroy=*/false)) return;
  cachedTransform();
  if (RVNetworkManager* network = RVNetworkManager::instance()) network->SetTargetting(this);
}

void RVActorManager::OnFirstFrame() { Clear(); }

// Null both when the card manager is gone and when the object held does not implement the
// interface, so callers test the result.
RVICardManager* RVActorManager::cardManager() const { return dynamic_cast<RVICardManager*>(_cardManager.get()); }

// --- the battle frame ------------------------------------------------------------------------

void RVActorManager::OnFrame() {
  // 1. The registry.
  if (playerHpRate() <= 0 || enemyHpRate() <= 0) _isPaused = true;
  if (_spawnWaited) {
    // Each waiting name is called back once when a battler of that name is alive, however many
    // are: the tutorial's wait goes on to its next line from the call, so a second call would
    // run the rest of its script twice. Waits stored by the callbacks themselves go into a fresh
    // map and are kept.
    std::unique_ptr<std::map<std::string, RVCallback<>>> waits = std::move(_spawnWaited);
    for (auto it = waits->begin(); it != waits->end();) {
      const bool live = std::any_of(_list.begin(), _list.end(), [&](RVActor* a) {
        return dynamic_cast<RVBattler*>(a) && a->isAlive() && a->actorName() == it->first;
      });
      if (!live) {
        ++it;
        continue;
      }
      // The callback is taken out and its entry erased before the call, so the iterator already
      // points past it and the same wait cannot fire again.
      RVCallback<> callback = std::move(it->second);
      it = waits->erase(it);
      if (callback) callback();
    }
    // Waits stored during the callbacks join those still open; for a name present in both, the
    // newer callback replaces the older.
    if (_spawnWaited)
      for (auto& [name, callback] : *_spawnWaited) (*waits)[name] = std::move(callback);
    // An empty map is not put back: a null `_spawnWaited` means that nobody waits, and the next
    // frame skips the search.
    if (!waits->empty()) _spawnWaited = std::move(waits);
  }
  // 2. The card manager.
  if (RVICardManager* cards = cardManager()) cards->OnBattleFrame();
  // 3. The actors in list order (those spawned meanwhile wait for the next frame), 4. the effects.
  const std::vector<engine::Weak<RVActor>> actors(_list.begin(), _list.end());
  // A step may remove actors that come later in the copy. The weak handle covers destroyed ones,
  // and isListed covers those that have left the list while their object can still be reached.
  for (const auto& a : actors)
    if (RVActor* actor = a.get(); actor && isListed(actor)) actor->OnBattleFrame();
  // Copied after the actors have stepped, so an effect begun by one of them gets its first step in
  // this same frame.
  const std::vector<engine::Weak<RVEffect>> effects(_effects.begin(), _effects.end());
  for (const auto& e : effects)
    if (RVEffect* effect = e.get()) effect->OnBattleFrame();
}

void RVActorManager::OnAfterFrame() {
  // 5. The actors' after-frame steps, 6. the depth sort while projectiles fly.
  const std::vector<engine::Weak<RVActor>> actors(_list.begin(), _list.end());
  for (const auto& a : actors)
    if (RVActor* actor = a.get(); actor && isListed(actor)) actor->OnBattleAfterFrame();
  // Projectile() does not sort on its own, so a new shot gets its depth rank here. Spawn and Mana
  // sort at once.
  if (_countProjectile > 0) SortList();
}

// --- clearing --------------------------------------------------------------------------------

void RVActorManager::Clear() {
  _playerIdCount = 0;
  _enemyIdCount = 0;
  // The index moves on only past circles. Removing an actor shifts the next one into its place, so
  // the same index is looked at again.
  for (std::size_t i = 0; i < _list.size();) {
    RVActor* actor = _list[i];
    if (actor->isCircle()) {
      ++i;
      continue;
    }
    // Dead may leave the list as it was; without the comparison and the erase by hand this loop
    // would not end.
    const std::size_t before = _list.size();
    actor->Dead();
    if (_list.size() == before) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));  // never left: drop it
  }
  // Only circles are left by now. They are dropped without Dead, so their objects survive, and are
  // entered afresh below.
  _list.clear();
  _isFinished = false;
  _isWin = false;
  _isPaused = false;
  _countProjectile = 0;
  _recordContainer.clear();
  // The circles take 1 and -1. Spawning steps the counter before using it, so the first player
  // battler gets 2 and the first enemy battler -2.
  _playerIdCount = 1;
  _enemyIdCount = -1;
  RVGameManager& game = RVGameManager::instance();
  RVNetworkManager* network = RVNetworkManager::instance();
  // The player's circle draws its hit points from a parameter at the circle's level, the enemy's
  // from the stage's head row. Where the source is absent, the level or the hit points fall back
  // to 0.
  const int circleLv = network ? network->mainInfo().circleLv() : 0;
  const RVstageDBDataSubset* stage = game.stageData();
  const int enemyHp = stage && stage->head() ? stage->head()->circleHp() : 0;
  if (RVSummonCircle* player = _playerCircle.get()) {
    player->Begin(+1, true, game.CalculateParameter(DATA::hp_circle, circleLv));
    _list.push_back(player);
  }
  if (RVSummonCircle* enemy = _enemyCircle.get()) {
    enemy->Begin(-1, false, enemyHp);
    _list.push_back(enemy);
  }
  _playerBatllerCount = 0;
}

// --- spawning --------------------------------------------------------------------------------

engine::Object& RVActorManager::Make(const char* templatePath, engine::Object* parent) {
  // `parent` must not be null. A missing template is logged and replaced by a bare child, so the
  // returned reference is valid; callers then look for their component and return early if there
  // is none.
  engine::Object* o = world().Instantiate(templatePath, parent);
  if (!o) {
    engine::LogError(std::string("battle: no template ") + templatePath);
    o = &parent->AddChild(templatePath);
  }
  o->transform().localScale = {1, 1, 1};
  return *o;
}

// New actors go to the end and are therefore stepped after those already on the field.
void RVActorManager::Append(RVActor* actor) { _list.push_back(actor); }

RVBattler* RVActorManager::Spawn(std::int32_t id, const std::string& name, std::int32_t level,
                                 const RVcardDBDataCommand* card, engine::Vec3 position, bool isPlayer) {
  if (!card) return nullptr;
  RVBattler* battler = Make(RVBattleLayout::kBattlerTemplate, &object()).GetComponent<RVBattler>();
  if (!battler) return nullptr;
  RVNetworkManager* clock = RVNetworkManager::instance();
  // Begin comes before the listing and the sort, which reads the battler's position for its depth.
  // Without a network manager the start time is 0.
  battler->Begin(id, name, level, card, position, isPlayer, clock ? clock->time() : 0.0f);
  Append(battler);
  // Unlist takes this back when the battler leaves.
  if (isPlayer) ++_playerBatllerCount;
  SortList();
  return battler;
}

RVBattler* RVActorManager::Spawn(std::int32_t level, const RVcardDBDataCommand* card, engine::Vec3 position, bool isPlayer) {
  const std::int32_t id = isPlayer ? ++_playerIdCount : --_enemyIdCount;
  return Spawn(id, "", level, card, position, isPlayer);
}

// The id passed in is ignored: the battler joins the enemy's side under the next enemy id.
RVBattler* RVActorManager::Spawn(std::int32_t, const std::string& name, std::int32_t level, DATA cardId, engine::Vec3 position) {
  const std::int32_t id = --_enemyIdCount;  // taken even when the card has no row
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVcardDBDataCommand* card = data ? data->GetData<RVcardDBDataCommand>(cardId) : nullptr;
  return card ? Spawn(id, name, level, card, position, false) : nullptr;
}

// Calls back at once if the first listed battler of that name is alive; otherwise the wait is
// stored for OnFrame. One callback is kept per name, so a second wait for the same name replaces
// the first.
void RVActorManager::SpawnWait(const std::string& name, RVCallback<> callback) {
  for (RVActor* a : _list) {
    if (!dynamic_cast<RVBattler*>(a) || a->actorName() != name) continue;
    if (a->isAlive()) {
      if (callback) callback();
      return;
    }
    // A dead battler of that name settles the search here; OnFrame later looks through the whole
    // list for a living one.
    break;
  }
  if (!_spawnWaited) _spawnWaited = std::make_unique<std::map<std::string, RVCallback<>>>();
  (*_spawnWaited)[name] = std::move(callback);
}

// Names come in the map's sorted order, not in the order in which the waits were made.
std::vector<std::string> RVActorManager::spawnWaitNames() const {
  std::vector<std::string> names;
  if (_spawnWaited)
    for (const auto& [name, callback] : *_spawnWaited) names.push_back(name);
  return names;
}

RVProjectile* RVActorManager::Projectile(DATA animationId, engine::Vec3 start, RVBattler* shooter, RVActor* target) {
  RVProjectile* projectile = Make(RVBattleLayout::kProjectileTemplate, &object()).GetComponent<RVProjectile>();
  if (!projectile) return nullptr;
  projectile->Begin(animationId, start, shooter, target);
  Append(projectile);
  // While this is above 0 the depth sort runs after every frame; Unlist counts it down.
  ++_countProjectile;
  return projectile;
}

RVMana* RVActorManager::Mana(MANA_TYPE type) {
  RVMana* orb = Make(RVBattleLayout::kManaTemplate, &object()).GetComponent<RVMana>();
  if (!orb) return nullptr;
  orb->Begin(type);
  Append(orb);
  SortList();
  return orb;
}

RVMana* RVActorManager::Mana(MANA_TYPE type, RVCallback<> callback) {
  RVMana* orb = Mana(type);
  // The wait starts only once an orb exists, so a null result means that the callback was not
  // taken on.
  if (orb) StartRoutine(CWaitMana(orb, std::move(callback)));
  return orb;
}

// Both parameters are taken by value because the routine outlives the call that started it. The
// wait ends when the orb is destroyed or leaves the list, whichever route it took.
engine::Routine RVActorManager::CWaitMana(engine::Weak<RVMana> orb, RVCallback<> callback) {
  while (orb && isListed(orb.get())) co_await engine::WaitFrame{};
  if (callback) callback();
}

// The loop runs to its end, so the last idle effect is the one reused. A new one is made only if
// all are playing, which keeps the pool no larger than the number needed at one time.
void RVActorManager::PlayEffect(DATA animationId, RVActor* target) {
  RVEffect* free = nullptr;
  for (RVEffect* e : _effects)
    if (!e->isPlaying()) free = e;
  if (!free) {
    engine::Object* panel = _effectPanel.get();
    free = Make(RVBattleLayout::kEffectTemplate, panel ? panel : &object()).GetComponent<RVEffect>();
    if (!free) return;
    _effects.push_back(free);
  }
  free->Begin(animationId, target);
}

// --- rules -----------------------------------------------------------------------------------

std::vector<RVBattler*> RVActorManager::Allies(bool isPlayer) const {
  std::vector<RVBattler*> out;
  for (RVActor* a : _list)
    if (auto* b = dynamic_cast<RVBattler*>(a); b && b->isAlive() && b->isPlayer() == isPlayer) out.push_back(b);
  return out;
}

// Settles board effects between one battler and its side in both directions. `isRetain` is handed
// on unchanged to each Board call.
void RVActorManager::Board(RVBattler* battler, bool isRetain) {
  if (!battler || !battler->data()) return;
  const std::vector<RVBattler*> allies = Allies(battler->isPlayer());
  // Counts how many allies a giver's aura aims at, the giver itself included if it qualifies.
  auto targetted = [&](const RVBattler& giver) {
    int n = 0;
    for (RVBattler* t : allies)
      if (giver.IsBoardTarget(*t)) ++n;
    return n;
  };
  // 1. The auras it gives.
  switch (battler->data()->boardType()) {
    case BOARD_TYPE::StateUp:
      for (RVBattler* t : allies)
        if (battler->IsBoardTarget(*t)) t->Board(BOARD_TYPE::StateUp, isRetain);
      break;
    case BOARD_TYPE::Invincible:
      for (RVBattler* t : allies) t->Board(BOARD_TYPE::Invincible, isRetain);
      break;
    case BOARD_TYPE::StateUpAll:
      // The number of targets sets the number of shares, and these go to the whole side: with 3
      // targets among 4 allies, each of the 4 receives 3 shares, 12 calls in all.
      if (const int n = targetted(*battler); n > 0)
        for (RVBattler* t : allies)
          for (int i = 0; i < n; ++i) t->Board(BOARD_TYPE::StateUpAll, isRetain);
      break;
    default:
      break;
  }
  // 2. The auras it receives from every other ally.
  for (RVBattler* h : allies) {
    // Its own aura was handed out in the first step, to itself as well where it qualifies.
    if (h == battler) continue;
    switch (h->data()->boardType()) {
      case BOARD_TYPE::StateUp:
        if (h->IsBoardTarget(*battler)) battler->Board(BOARD_TYPE::StateUp, isRetain);
        break;
      case BOARD_TYPE::Invincible:
        battler->Board(BOARD_TYPE::Invincible, isRetain);
        break;
      case BOARD_TYPE::StateUpAll:
        // A battler that `h` aims at raises the target count by one, so the whole side gets one
        // more share. One that is not a target changes no count and receives one share per
        // existing target: 2 targets, 2 shares.
        if (h->IsBoardTarget(*battler)) {
          for (RVBattler* t : allies) t->Board(BOARD_TYPE::StateUpAll, isRetain);
        } else {
          for (int i = 0, n = targetted(*h); i < n; ++i) battler->Board(BOARD_TYPE::StateUpAll, isRetain);
        }
        break;
      default:
        break;
    }
  }
}

// Compares addresses without looking into the actor.
bool RVActorManager::isListed(const RVActor* actor) const {
  return std::find(_list.begin(), _list.end(), actor) != _list.end();
}

// Both counters are lowered here and only for an actor found in the list, so a second call for the
// same actor cannot count it down twice.
bool RVActorManager::Unlist(RVActor* actor) {
  auto it = std::find(_list.begin(), _list.end(), actor);
  if (it == _list.end()) return false;
  if (dynamic_cast<RVProjectile*>(actor)) --_countProjectile;
  if (dynamic_cast<RVBattler*>(actor) && actor->isPlayer()) --_playerBatllerCount;
  _list.erase(it);
  return true;
}

// The actor is unlisted first, so it is not asked to forget itself and a repeated call stops at
// the guard. It is destroyed last because TargetCheck still receives its pointer.
void RVActorManager::Dead(RVActor* actor) {
  if (!Unlist(actor)) return;
  // A copy, since TargetCheck may change the list; those that left meanwhile are skipped.
  const std::vector<RVActor*> remaining = _list;
  for (RVActor* a : remaining)
    if (isListed(a)) a->TargetCheck(actor);
  for (RVEffect* e : std::vector<RVEffect*>(_effects)) e->TargetCheck(actor);
  world().Destroy(actor->object());
}

// No other actor is told and nothing is destroyed: this is for an object that is already going.
void RVActorManager::Forget(RVActor* actor) { Unlist(actor); }

void RVActorManager::ForgetEffect(RVEffect* effect) {
  _effects.erase(std::remove(_effects.begin(), _effects.end(), effect), _effects.end());
}

// `isPlayer` names the losing side: Finish(true) stores a defeat. The first call decides, and
// later ones return false without informing the card manager again.
bool RVActorManager::Finish(bool isPlayer) {
  if (_isFinished) return false;
  _isFinished = true;
  _isWin = !isPlayer;
  if (RVICardManager* cards = cardManager()) cards->Finish();
  return true;
}

void RVActorManager::Targetting(float time, std::int32_t battlerId, engine::Vec3 position,
                                const std::vector<std::int32_t>* targetIds) {
  RVBattler* battler = nullptr;
  for (RVActor* a : _list)
    if (a->id() == battlerId) {
      // The search goes on past an actor that shares the id but is not a battler. An unknown id
      // ends the call without effect.
      if ((battler = dynamic_cast<RVBattler*>(a))) break;
    }
  if (!battler) return;
  RVTargets targets;
  // A null list leaves `targets` unset, which differs from a list with no entries.
  if (targetIds) {
    targets.emplace();
    for (std::int32_t id : *targetIds) {
      auto it = std::find_if(_list.begin(), _list.end(), [&](RVActor* a) { return a->id() == id; });
      // A target no longer listed keeps its place as null, so ids {5, 9} with 9 gone give {actor
      // 5, null}.
      targets->push_back(it == _list.end() ? nullptr : *it);
    }
  }
  battler->Targetting(time, position, std::move(targets));
}

RVActor* RVActorManager::GetActor(const std::string& name) const {
  for (RVActor* a : _list)
    if (a->actorName() == name) return a;
  return nullptr;
}

void RVActorManager::Record(RVBattler* battler, RECORD_TYPE type, std::int32_t value) {
  if (!battler || !battler->isPlayer() || !battler->data()) return;
  // Keyed by card, so two battlers of the same card add up: 10 and 15 give 25. Missing entries
  // start at 0.
  _recordContainer[battler->data()->id()][type] += value;
}

// Does not ask whether the battler is alive: one at 0 hit points counts until it is unlisted.
bool RVActorManager::Exist(DATA cardId, bool isPlayer) const {
  for (RVActor* a : _list)
    if (auto* b = dynamic_cast<RVBattler*>(a); b && b->data() && b->data()->id() == cardId && b->isPlayer() == isPlayer)
      return true;
  return false;
}

// Sorts a copy, so the step order stays untouched and only the ranks change. Sort depths of 150,
// 80 and 120 receive ranks 0, 2 and 1, rank 0 being furthest back. Circles get no rank here.
void RVActorManager::SortList() {
  std::vector<RVActor*> sorted;
  for (RVActor* a : _list)
    if (!a->isCircle()) sorted.push_back(a);
  // Ties keep their list order, so a sort is the same on every run.
  std::stable_sort(sorted.begin(), sorted.end(), [](RVActor* a, RVActor* b) { return a->sortDepth() > b->sortDepth(); });
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->SetDepth(static_cast<int>(i));
}

void RVActorManager::LoadAnimationTables(const std::vector<const RVcardDBDataCommand*>& cards) {
  const RVGameData* data = RVGameManager::instance().gameData();
  if (!data) return;
  for (const RVcardDBDataCommand* card : cards) {
    if (!card) continue;
    // An id without an animation row is passed over, so a card without a projectile or effect
    // needs no special case.
    for (DATA id : {card->waitAnim(), card->walkAnim(), card->readyAnim(), card->actionAnim(), card->damageAnim(),
                    card->projectileAnim(), card->actionEffect()})
      if (const auto* row = data->GetData<RVanimationDBDataCommand>(id)) RVResourceManager::LoadAnimationTable(row->atlasName());
  }
}

// The test of the maximum also prevents a division by zero.
float RVActorManager::playerHpRate() const {
  const RVSummonCircle* c = _playerCircle.get();
  return c && c->maxHp() > 0 ? c->nowHp() / c->maxHp() : 0.0f;
}

float RVActorManager::enemyHpRate() const {
  const RVSummonCircle* c = _enemyCircle.get();
  return c && c->maxHp() > 0 ? c->nowHp() / c->maxHp() : 0.0f;
}
