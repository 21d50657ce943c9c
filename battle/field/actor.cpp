/*
 * Applies a battler's card to another actor and keeps the hit points and status timers that
 * result. Damage and Support both read the acting battler's effect row, scale its numbers by that
 * battler's level, change `_nowHp` and `_state` on the target, and report the tallies to the
 * registry. Reaching 0 only clears `_isAlive`; leaving the field is a separate step through Dead.
 * Random draws are made in a fixed order and some are skipped by earlier tests, so reordering the
 * conditions changes the battle that a seed produces.
 */
#include "battle/field/actor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "battle/battle_stage.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "data/game_data.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"

namespace {

const RVGameData* GameData() { return RVGameManager::instance().gameData(); }
int Parameter(DATA id, int lv) { return RVGameManager::instance().CalculateParameter(id, lv); }

// Without a registry the tally is dropped and the rule that called this goes on unchanged.
void Record(RVBattler* battler, RECORD_TYPE type, int value) {
  if (RVActorManager* registry = RVActorManager::instance()) registry->Record(battler, type, value);
}

// The status that setting `type` ends (None for the three without an opposite).
STATE_TYPE Opposite(STATE_TYPE type) {
  switch (type) {
    case STATE_TYPE::AttackUp: return STATE_TYPE::AttackDown;
    case STATE_TYPE::DefenceUp: return STATE_TYPE::DefenceDown;
    case STATE_TYPE::MoveUp: return STATE_TYPE::MoveDown;
    case STATE_TYPE::AttackDown: return STATE_TYPE::AttackUp;
    case STATE_TYPE::DefenceDown: return STATE_TYPE::DefenceUp;
    case STATE_TYPE::MoveDown: return STATE_TYPE::MoveUp;
    default: return STATE_TYPE::None;
  }
}

// The record an attack's status counts for the attacker (Damage: none).
RECORD_TYPE StatusRecord(STATE_TYPE type, bool& counts) {
  // When `counts` comes back false the returned Damage is a filler that the caller must ignore.
  counts = true;
  switch (type) {
    case STATE_TYPE::Freeze: return RECORD_TYPE::Freeze;
    case STATE_TYPE::Poison: return RECORD_TYPE::Poison;
    case STATE_TYPE::Blind: return RECORD_TYPE::Blind;
    default: counts = false; return RECORD_TYPE::Damage;
  }
}

}  // namespace

// After Dead this finds the actor already unlisted and changes nothing; it matters for objects
// destroyed by another route.
void RVActor::OnRemove() {
  if (RVActorManager* registry = RVActorManager::instance()) registry->Forget(this);
}

void RVActor::OnBattleFrame() {
  if (_state.empty()) return;
  const float dt = RVBattleDelta();
  for (STATE_TYPE key : RVConst::stateKeys) {
    auto it = _state.find(key);
    // Ended entries are passed over, so their -1 stays exactly -1.
    if (it == _state.end() || it->second <= 0) continue;
    it->second -= dt;
    // With 0.01 s left and a step of 0.03 s the timer lands on -0.02 and is stored as -1, the mark
    // of an ended status.
    if (it->second <= 0) it->second = -1;
  }
}

void RVActor::SetState(STATE_TYPE type) {
  _state[type] = RVGameManager::instance().GetStateEffectTime(type);
  const STATE_TYPE opposite = Opposite(type);
  // IsState is asked first because `_state[opposite]` would otherwise create a key for a status
  // that was never set.
  if (opposite != STATE_TYPE::None && IsState(opposite)) _state[opposite] = -1;
}

bool RVActor::IsState(STATE_TYPE type) const {
  auto it = _state.find(type);
  return it != _state.end() && it->second > 0;
}

// Forward is smaller x for the player: a front line at 300 passes a `front` of 350, while for an
// enemy it does not. Equal lines fail on both sides.
bool RVActor::FrontCheck(float front) const { return _isPlayer ? frontLine() < front : front < frontLine(); }

void RVActor::UpdateCollision() { _hitAreaCenter = Ground(localPosition()); }

void RVActor::Dead() {
  if (RVActorManager* registry = RVActorManager::instance()) registry->Dead(this);
}

// The result speaks of damage dealt, not of survival: an instant kill returns false although the
// target is dead afterwards, so a caller has to read isAlive() for that.
bool RVActor::Damage(RVActor* actor, bool& changeState) {
  changeState = false;
  auto* attacker = dynamic_cast<RVBattler*>(actor);
  // Refusing a dead target also keeps one defeat from being recorded as Beat twice.
  if (!_isAlive || !attacker || !attacker->data() || !GameData()) return false;
  const auto* row = GameData()->GetData<RVattackDBDataCommand>(attacker->data()->effectId());
  if (!row) return false;

  bool hit = false;
  // Tested before the instant kill, so invincibility holds against that too. A target exempt from
  // its row's kind of instant kill falls through to ordinary damage.
  if (isInvincible()) {
    // Nothing is dealt and no status is set.
  } else if ((row->death() == 1 && !isUniqueness()) || (row->death() == 2 && !isCircle())) {
    _nowHp = 0;  // an instant kill is no hit
  } else {
    // Integer steps, attacker first: 25 under AttackDown becomes 12, and DefenceDown on the target
    // then makes it 24, not 25. AttackUp against DefenceUp gives 50 and then 25 again.
    std::int32_t d = Parameter(row->damageId(), attacker->lv());
    if (attacker->IsState(STATE_TYPE::AttackUp)) d *= 2;
    else if (attacker->IsState(STATE_TYPE::AttackDown)) d /= 2;
    if (IsState(STATE_TYPE::DefenceUp)) d /= 2;
    else if (IsState(STATE_TYPE::DefenceDown)) d *= 2;
    // The roll is drawn only for a blinded attacker, and the blow lands only on a 0.
    const bool miss = attacker->IsState(STATE_TYPE::Blind) && engine::random::Range(0, 2) != 0;
    if (!miss) {
      // The full amount is recorded even beyond what was left: 25 against 10 remaining points
      // counts 25 as Damage, and 25 as Block if the target is a battler.
      Record(attacker, RECORD_TYPE::Damage, d);
      _nowHp -= static_cast<float>(d);
      if (auto* self = dynamic_cast<RVBattler*>(this)) Record(self, RECORD_TYPE::Block, d);
      hit = true;
    }
  }
  // Both ordinary damage and the instant kill end up here, so either one credits the attacker with
  // a Beat.
  if (_nowHp <= 0) {
    _nowHp = 0;
    Record(attacker, RECORD_TYPE::Beat, 1);
    _isAlive = false;
  }
  // Misses, invincible targets and instant kills leave before the status roll and draw no number
  // for it.
  if (!hit) return false;
  if (isCircle() || row->stateType() == STATE_TYPE::None) return true;
  // The status roll comes even when this hit brought the target to 0.
  const int chance = Parameter(row->statePercentId(), attacker->lv());
  // A chance of 30 passes on rolls below 30, and a chance of 0 cannot pass.
  if (engine::random::Range(0, 100) < chance) {
    SetState(row->stateType());
    bool counts = false;
    const RECORD_TYPE record = StatusRecord(row->stateType(), counts);
    if (counts) Record(attacker, record, 1);
    changeState = true;
  }
  return true;
}

namespace {

struct SupportSlot {
  STATE_TYPE type;
  int lottery;
  DATA percent;
};

// Both lotteries walk this array, so slot order decides the order of their draws.
std::array<SupportSlot, 3> SlotsOf(const RVsupportDBDataCommand& row) {
  return {SupportSlot{row.stateType1(), row.stateLottery1(), row.statePercent1Id()},
          SupportSlot{row.stateType2(), row.stateLottery2(), row.statePercent2Id()},
          SupportSlot{row.stateType3(), row.stateLottery3(), row.statePercent3Id()}};
}

}  // namespace

bool RVActor::Support(RVActor* actor, bool& changeState) {
  changeState = false;
  auto* supporter = dynamic_cast<RVBattler*>(actor);
  if (!_isAlive || !supporter || !supporter->data() || !GameData()) return false;
  const auto* row = GameData()->GetData<RVsupportDBDataCommand>(supporter->data()->effectId());
  if (!row) return false;
  return row->lotteryType() == LOTTERY_TYPE::All ? SupportEvery(*supporter, *row, changeState)
                                                 : SupportOne(*supporter, *row, changeState);
}

// Succeeds even at full hit points, where the recorded healing is 0. At 95 of 100 a healing of 20
// overflows by 15 and records 5; at 94.5 the overflow of 14.5 rounds up to 15 and again 5 is
// recorded.
bool RVActor::Heal(RVBattler& supporter, const RVsupportDBDataCommand& row) {
  int h = Parameter(row.healingId(), supporter.lv());
  _nowHp += static_cast<float>(h);
  if (_nowHp >= _maxHp) {
    // What overflows (rounded up to a whole point) is not counted as healed.
    h -= static_cast<int>(std::ceil(_nowHp - _maxHp));
    _nowHp = _maxHp;
  }
  Record(&supporter, RECORD_TYPE::Healing, h);
  return true;
}

bool RVActor::SupportEvery(RVBattler& supporter, const RVsupportDBDataCommand& row, bool& changeState) {
  const int lv = supporter.lv();
  bool set = false;
  for (const SupportSlot& s : SlotsOf(row)) {
    if (s.type == STATE_TYPE::None) continue;
    // Two gates in a row: the slot's lottery, then its chance at the supporter's level. The second
    // number is drawn only if the first passes; 50 and 40 together succeed about 20 times in 100.
    if (engine::random::Range(0, 100) < s.lottery && engine::random::Range(0, 100) < Parameter(s.percent, lv)) {
      SetState(s.type);
      set = true;
    }
  }
  // However many slots took effect, one Support is recorded.
  if (set) {
    Record(&supporter, RECORD_TYPE::Support, 1);
    changeState = true;
  }
  // Drawn whether or not a status was set. If it passes, the result is true even with no status,
  // and `changeState` tells the two cases apart.
  if (row.healingId() != DATA::none && engine::random::Range(0, 100) < row.healingLottery()) return Heal(supporter, row);
  return set;
}

bool RVActor::SupportOne(RVBattler& supporter, const RVsupportDBDataCommand& row, bool& changeState) {
  // One entry of the weight list is drawn: the statuses in slot order (a type given twice keeps
  // its first place and takes the later slot's weight and chance), then the healing.
  struct Entry {
    STATE_TYPE type;  // None: the healing entry
    int weight;
    int chance;
  };
  std::vector<Entry> entries;
  for (const SupportSlot& s : SlotsOf(row)) {
    if (s.type == STATE_TYPE::None) continue;
    const int chance = Parameter(s.percent, supporter.lv());
    auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == s.type; });
    if (same != entries.end()) *same = {s.type, s.lottery, chance};
    else entries.push_back({s.type, s.lottery, chance});
  }
  const bool healing = row.healingId() != DATA::none;
  // Pushed last, because the fallback further down takes the last entry as the healing.
  if (healing) entries.push_back({STATE_TYPE::None, row.healingLottery(), 100});
  int total = 0;
  for (const Entry& e : entries) total += e.weight;
  const int r = engine::random::Range(0, total);
  const Entry* picked = nullptr;
  int sum = 0;
  // Weights 10, 20 and 30 give a total of 60. A draw of 25 is not below the first sum, 10, but is
  // below the second, 30, so the second entry is picked.
  for (const Entry& e : entries) {
    sum += e.weight;
    if (sum > r) {
      picked = &e;
      break;
    }
  }
  // Reached when no running sum exceeds the draw, as with weights that are all 0 and a draw of 0.
  // Healing then steps in if the row has it.
  if (!picked) {
    if (!healing) return false;
    picked = &entries.back();
  }
  // Healing needs no further roll, whereas a picked status must still pass its own chance, and
  // failing that records nothing.
  if (picked->type == STATE_TYPE::None) return Heal(supporter, row);
  if (engine::random::Range(0, 100) >= picked->chance) return false;
  SetState(picked->type);
  Record(&supporter, RECORD_TYPE::Support, 1);
  changeState = true;
  return true;
}
