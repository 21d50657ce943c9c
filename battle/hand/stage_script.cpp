// The stage's event script: the checkers, and the card manager's script rows (RVCardManager::Event,
// Jump, Spawn, RandomSpawn), which run on the card manager's clocks.
#include "battle/hand/stage_script.h"

#include <optional>

#include "battle/field/actor_manager.h"
#include "battle/hand/card_manager.h"
#include "battle/layout.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"

namespace {

float EnemyHpRate() {
  const RVActorManager* registry = RVActorManager::instance();
  return registry ? registry->enemyHpRate() : 0.0f;
}

// An actor of that name that is alive.
bool Alive(const std::string& name) {
  // False covers no registry, no actor of that name and a dead actor alike, which is why a Target
  // watcher keeps its own record of having seen the battler alive.
  const RVActorManager* registry = RVActorManager::instance();
  const RVActor* actor = registry ? registry->GetActor(name) : nullptr;
  return actor && actor->isAlive();
}

}  // namespace

// --- escape watchers ----------------------------------------------------------------------------------

bool RVEscapeChecker::Info::Update() {
  switch (_type) {
    case FLAG_TYPE::Time: {
      const RVNetworkManager* clock = RVNetworkManager::instance();
      // Time is summed from frame deltas since the watcher was made, apart from the script's
      // _timeCounter. With a value of 3 and frames of 0.5, the sixth check is the first to hold.
      _counter += clock ? clock->deltaTime() : 0.0f;
      return _value <= _counter;
    }
    case FLAG_TYPE::Hp:
      return EnemyHpRate() <= _value;
    case FLAG_TYPE::Target:
      // It must have been seen alive before its going counts.
      if (!_targetAlive) {
        _targetAlive = Alive(_target);
        return false;
      }
      return !Alive(_target);
    default:
      return false;
  }
}

void RVEscapeChecker::Regist(const RVstageDBDataCommand& row) {
  // A jump made inside Update's loop runs script rows at once, and an Escape row among them would
  // change _container while it is being walked, so it is queued.
  if (_isUpdate) _regists.push_back(&row);
  else Apply(row);
}

void RVEscapeChecker::Apply(const RVstageDBDataCommand& row) {
  std::optional<Info> made;
  switch (row.flagType()) {
    case FLAG_TYPE::Time: made.emplace(row.labelName(), FLAG_TYPE::Time, row.elapsedTime(), "", row.jumpLabel()); break;
    case FLAG_TYPE::Hp: made.emplace(row.labelName(), FLAG_TYPE::Hp, row.hpRate(), "", row.jumpLabel()); break;
    case FLAG_TYPE::Target: made.emplace(row.labelName(), FLAG_TYPE::Target, 0.0f, row.targetName(), row.jumpLabel()); break;
    default: break;  // None and Remove make no watcher
  }
  for (auto it = _container.begin(); it != _container.end(); ++it) {
    if (it->name() != row.labelName()) continue;
    // The replacement is a new watcher in the old one's place, so its elapsed time and its
    // sighting of the target start over.
    if (made) *it = std::move(*made);
    else _container.erase(it);
    return;
  }
  if (made) _container.push_back(std::move(*made));
}

void RVEscapeChecker::Clear() {
  _container.clear();
  _regists.clear();
  _isUpdate = false;
}

void RVEscapeChecker::Update(RVCardManager& cards) {
  _isUpdate = true;
  for (std::size_t i = 0; i < _container.size();) {
    if (!_container[i].Update()) {
      ++i;
      continue;
    }
    // The label is copied because the erase destroys the watcher that holds it. The index stays
    // put afterwards, since the next watcher has moved into this place. When several hold in one
    // round they jump in container order, and the script goes on from the last label found.
    const std::string label = _container[i].label();
    _container.erase(_container.begin() + static_cast<std::ptrdiff_t>(i));
    cards.Jump(label);
  }
  _isUpdate = false;
  const std::vector<const RVstageDBDataCommand*> queued = std::move(_regists);
  _regists.clear();
  for (const RVstageDBDataCommand* row : queued) Apply(*row);
}

// --- deferred spawns ------------------------------------------------------------------------------------

void RVSpawnChecker::Update(RVCardManager& cards) {
  for (std::size_t i = 0; i < _list.size();) {
    const RVstageDBDataCommand& row = *_list[i];
    // This is the reverse of the conditions Spawn defers on: an hpRate of 0.5 waits at a rate of
    // 0.5 and is tried at 0.49. Spawn may still refuse, for a unique enemy on the field say, and
    // the row then stays for the next round. With mayDefer false, Spawn cannot add to the list
    // being walked.
    const bool waits = (row.flagType() == FLAG_TYPE::Hp && row.hpRate() <= EnemyHpRate()) ||
                       (row.flagType() == FLAG_TYPE::Time && cards.timeCounter() < row.elapsedTime());
    if (!waits && cards.Spawn(row, /*mayDefer=*/false)) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

// --- the script's rows ------------------------------------------------------------------------------------

void RVCardManager::Event() {
  _isStarted = true;
  if (!_stageDB) return;
  const auto& rows = _stageDB->data();
  while (_currentIndex >= 0 && static_cast<std::size_t>(_currentIndex) < rows.size()) {
    if (_rowsThisFrame >= kScriptRowsPerFrame) {
      // Jumps that loop without battle time passing: the rest waits for the next frame.
      if (!_rowBoundLogged) {
        _rowBoundLogged = true;
        engine::LogWarning("battle: the stage script ran " + std::to_string(kScriptRowsPerFrame) +
                           " rows in one frame without battle time passing; it goes on in the next");
      }
      return;
    }
    const RVstageDBDataCommand& row = *rows[static_cast<std::size_t>(_currentIndex)];
    // The next due time builds on this one and not on the current time, so late frames add no
    // drift. From a target of 0, rows with times 2, 0 and 3 fall due at 2, 2 and 5, even if the
    // first two run at 2.1.
    const double due = _timeTarget + row.time();
    if (_timeCounter < due) return;
    // The index moves on before the row runs, so that JumpTo can overwrite it. After a jump to an
    // unknown label the script stands at the row behind the jump.
    ++_currentIndex;
    _timeTarget = due;
    ++_rowsThisFrame;
    switch (row.eventType()) {
      case EVENT_TYPE::Label: break;
      case EVENT_TYPE::Jump:
        // The jump goes on with the label's rows here; to a label nobody carries, this call ends.
        if (!JumpTo(row.jumpLabel())) return;
        break;
      case EVENT_TYPE::Escape: _escapeChecker.Regist(row); break;
      case EVENT_TYPE::Spawn: Spawn(row); break;
      case EVENT_TYPE::Pause: _isPaused = true; break;  // the rows due in this call still run
    }
  }
}

// The first Label row of that name wins. The script is placed on the Label row itself, so that
// row's own time still delays what follows. A jump also lifts a pause; a failed one leaves
// position, clock and pause as they were.
bool RVCardManager::JumpTo(const std::string& label) {
  if (!_stageDB) return false;
  const auto& rows = _stageDB->data();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->eventType() != EVENT_TYPE::Label || rows[i]->labelName() != label) continue;
    _currentIndex = static_cast<std::int32_t>(i);
    _isPaused = false;
    _timeTarget = _timeCounter;
    return true;
  }
  return false;
}

void RVCardManager::Jump(const std::string& label) {
  // Only callers outside the script come this way. Event uses JumpTo for its own Jump rows, so
  // looping jumps do not nest calls of Event.
  if (JumpTo(label)) Event();
}

bool RVCardManager::Spawn(const RVstageDBDataCommand& row, bool mayDefer) {
  RVActorManager* registry = RVActorManager::instance();
  if (!registry) return false;
  // 1. The row's condition: met, deferred to the spawn checker, or dropped.
  const bool less = row.relationType() == RELATION_TYPE::Less;
  bool met = true, defer = false;
  // Only a condition that is waiting for its moment is deferred. With an elapsedTime of 10 at time
  // 4, a Less row waits for 10, while any other relation spawns now and is dropped from 10 on. For
  // Hp it is the other way round: Less needs the rate at or above hpRate and is never deferred.
  switch (row.flagType()) {
    case FLAG_TYPE::Time:
      met = less ? _timeCounter >= row.elapsedTime() : _timeCounter < row.elapsedTime();
      defer = less;
      break;
    case FLAG_TYPE::Hp:
      met = less ? registry->enemyHpRate() >= row.hpRate() : registry->enemyHpRate() < row.hpRate();
      defer = !less;
      break;
    case FLAG_TYPE::Target:
      met = Alive(row.targetName());
      break;
    default:
      break;
  }
  if (!met) {
    if (defer && mayDefer) _spawnChecker.Regist(row);
    return false;
  }
  // 2. The card: a unique enemy already on the field waits; a spawn group draws one.
  DATA card = row.cardId();
  if (IsCard(card)) {
    const RVGameData* data = RVGameManager::instance().gameData();
    const auto* cardRow = data ? data->GetData<RVcardDBDataCommand>(card) : nullptr;
    // Only a row that came from the spawn checker is tried again after this; one run by Event is
    // given up.
    if (cardRow && cardRow->uniqueness() != 0 && registry->Exist(card, false)) return false;
  } else {
    card = RandomSpawn(card);
    if (card == DATA::none) return false;
  }
  // 3. The place: the row's, or a random height between its x and y at the enemy's edge.
  const engine::Vec3 p = row.position();
  engine::Vec3 at{p.x, p.y, 0};
  if (p.z != 0) {
    // A z other than 0 only selects this mode and is not passed on. With x -100, y 200 and a draw
    // of 0.25 the height is -25 + 150 = 125.
    const float u = engine::random::Value();
    at = {RVBattleLayout::kEnemyEdgeX, p.x * u + p.y * (1 - u), 0};
  }
  // 4. The enemy, named by the row (what watchers and waits look for).
  registry->Spawn(0, row.labelName(), row.level(), card, at);
  return true;
}

DATA RVCardManager::RandomSpawn(DATA group) const {
  const RVGameData* data = RVGameManager::instance().gameData();
  const auto* row = data ? data->GetData<RVspawnGroupDataCommand>(group) : nullptr;
  if (!row) return DATA::none;
  const RVActorManager* registry = RVActorManager::instance();
  struct Candidate {
    DATA card;
    int percent;
  };
  std::vector<Candidate> eligible;
  for (int i = 0; i < RVspawnGroupDataCommand::kSlots; ++i) {
    const DATA card = row->cardId(i);
    if (card == DATA::none || row->percent(i) <= 0) continue;
    const auto* cardRow = data->GetData<RVcardDBDataCommand>(card);
    if (cardRow && cardRow->uniqueness() != 0 && registry && registry->Exist(card, false)) continue;
    eligible.push_back({card, row->percent(i)});
  }
  int total = 0;
  for (const Candidate& c : eligible) total += c.percent;
  if (total <= 0) return DATA::none;
  // The draw is over the eligible weights only, so they need not add up to 100. With 50 and 20
  // left, the total is 70: 0 to 49 takes the first card, 50 to 69 the second.
  const int r = engine::random::Range(0, total);
  int sum = 0;
  for (const Candidate& c : eligible) {
    sum += c.percent;
    if (sum > r) return c.card;
  }
  return DATA::none;
}
