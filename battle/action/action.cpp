/*
 * Runs a battler's behaviour as a state machine on _mode, advanced by two steps per battle frame.
 * The frame step drains, walks, hops and acts; the after-frame step picks targets and turns hits
 * noted by OnDamage into a hop. A decision leaves through SendTargetting and comes back through
 * Targetting, which alone sets Ready. Effect applies the card to one target, and the two shared
 * execution steps call it once per target and action. Battler, aim and knocker are weak links, but
 * target slots are plain pointers, so TargetCheck has to clear them when an actor leaves.
 */
#include "battle/action/action.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "data/game_data.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "engine/ui/tween.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "battle/battle_stage.h"

namespace {

// A summon chain ends where it would come round again: a battler whose card already stands among
// the summoners that led to it summons nothing. So what a self-calling card summons summons
// nothing, two cards that call each other stop at the third link, and no chain is longer than
// the number of summoning cards plus one.
bool MaySummon(const RVBattler& self) {
  const std::vector<DATA>& chain = self.summonChain();
  return std::find(chain.begin(), chain.end(), self.data()->id()) == chain.end();
}

}  // namespace

RVBattler* RVIAction::battler() const { return _battler.get(); }

RVAnimationController* RVIAction::animation() const {
  RVBattler* b = battler();
  return b ? b->animationController() : nullptr;
}

void RVIAction::Initialize(RVBattler* battler) {
  _battler = battler;
  battler->UpdateCollision();
  if (RVAnimationController* a = animation()) a->Play(battler->data()->walkAnim(), true);
  _counter = 0;
  _mode = MODE::Start;
  const float aliveTime = battler->data()->aliveTime();
  // The drain is a rate per second: 300 hp and an alive time of 60 give 5. A time of zero or less
  // means no drain, which also keeps the division away from zero.
  _slipDamage = aliveTime > 0 ? battler->maxHp() / aliveTime : 0.0f;
}

// --- the frame step ------------------------------------------------------------------------------

void RVIAction::OnBattleFrame() {
  RVBattler* self = battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry || registry->isPaused() || !registry->isEnabledAction()) return;
  const RVcardDBDataCommand& card = *self->data();
  // The drain runs before the switch and in every mode. Life is tested only under Hitback and
  // Move, so a battler whose hp run out in Ready or Action carries on until one of those modes
  // comes round.
  self->Slip(_slipDamage * RVBattleDelta());

  switch (_mode) {
    case MODE::Hitback:
      if (!Hitback()) break;
      if (!self->isAlive()) {
        RVPlaySe(self->isPlayer() ? SOUND::SE_Battle_05_PlayDeath : SOUND::SE_Battle_06_EnemyDeath);
        Fade();
        break;
      }
      if (RVAnimationController* a = animation()) a->Play(card.walkAnim(), true);
      _mode = MODE::Move;
      [[fallthrough]];
    case MODE::Move:
      if (!self->isAlive()) {
        if (RVAnimationController* a = animation()) a->Play(card.damageAnim(), true);
        Fade();
        break;
      }
      // Only the presence of _targets counts: an array that is empty, or whose slots are all null,
      // still stops the walk.
      if (!_targets && _aim && !self->IsState(STATE_TYPE::Freeze)) Move();
      break;
    case MODE::Ready:
      // The counter holds the time of the decision here. Decided at 12.0 with an actionReady of
      // 0.5, the action starts in the first frame step at or after 12.5.
      if (RVBattleTime() < _counter + card.actionReady()) break;
      if (RVAnimationController* a = animation()) a->Play(card.actionAnim(), false);
      PreAction();
      _mode = MODE::Action;
      [[fallthrough]];
    case MODE::Action:
      switch (Action()) {
        case ACTION::Hastalyk:
          self->WithdrawAuras();
          // The mode is set before Dead, and nothing on this path touches the behaviour after that
          // call.
          _mode = MODE::None;
          self->Dead();
          break;
        case ACTION::Finish:
          // From here on the counter marks the end of the action instead of the decision. The old
          // targets stay until Target runs again in the after-frame step.
          _counter = RVBattleTime();
          if (RVAnimationController* a = animation()) a->Play(card.walkAnim(), true);
          _mode = MODE::Move;
          break;
        case ACTION::Run:
          break;
      }
      break;
    case MODE::Start:
      _mode = MODE::Move;
      break;
    case MODE::None:
    case MODE::Stay:
    case MODE::Wait:
    case MODE::Dead:
      break;
  }
}

// The fade is the toolkit's alpha tween, on frame time like every view: a dead battler leaves the
// field 0.3 s later even when the battle is paused or over.
void RVIAction::Fade() {
  // Setting Dead first keeps later frame steps from starting a second fade, and a hit during the
  // fade from starting a hop.
  _mode = MODE::Dead;
  // The tween may outlast this component, so the callback holds a weak link and does nothing once
  // the behaviour is gone.
  engine::Weak<RVIAction> self(this);
  engine::ui::TweenAlpha::Begin(battler()->object(), kFadeTime, 0).SetOnFinished([self] {
    RVIAction* action = self.get();
    if (!action) return;
    action->_mode = MODE::None;
    if (RVBattler* b = action->battler()) b->Dead();
  });
}

// --- the after-frame step ------------------------------------------------------------------------

void RVIAction::OnBattleAfterFrame() {
  RVBattler* self = battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry || registry->isPaused()) return;
  const RVcardDBDataCommand& card = *self->data();

  if (_mode == MODE::Move && !self->IsState(STATE_TYPE::Freeze)) {
    // Targets are chosen anew in each such step while walking, so the choice follows the field
    // until the waiting time is over. With the counter at 10 and an actionFrequency of 2, the
    // decision falls at 12 or later.
    Target();
    if (_targets && RVBattleTime() >= _counter + card.actionFrequency()) {
      if (RVAnimationController* a = animation()) a->Play(card.readyAnim(), true);
      // Stay has to be set before the send: without the relay Targetting is called inside
      // SendTargetting and sets Ready at once, which a later assignment would overwrite.
      _mode = MODE::Stay;
      SendTargetting();
    }
  }

  // This follows the targeting block, so a decision answered at once in the same step is already
  // Ready and can be cancelled. A hit without a knocker only has its flag cleared.
  if (_isDamage) {
    RVBattler* knocker = _hitbacker.get();
    if (knocker && _mode != MODE::Dead && _mode != MODE::None) {
      if (RVAnimationController* a = animation()) a->Play(card.damageAnim(), true);
      // Hitback places the picture relative to this point, so it is stored before the first step
      // of the hop.
      if (engine::ui::Sprite* picture = self->image()) _center = picture->transform().localPosition;
      // Ready is tested before the mode is overwritten below, otherwise no Cancel would ever be
      // recorded.
      if (_mode == MODE::Ready) registry->Record(knocker, RECORD_TYPE::Cancel, 1);
      _mode = MODE::Hitback;
    }
    _isDamage = false;
    _hitbacker.reset();
  }
}

void RVIAction::SendTargetting() {
  RVBattler* self = battler();
  const float now = RVBattleTime();
  const engine::Vec3 position = self->localPosition();
  RVNetworkManager* network = RVNetworkManager::instance();
  if (!network || !network->isHost()) {
    // Without the relay the decision comes straight back, so no battler waits in Stay for ever.
    Targetting(now, position, _targets);
    return;
  }
  // Targets travel as ids. No targets becomes an empty std::any, which differs from a list without
  // entries. std::any_cast needs the exact stored type, so a change of type here must be matched
  // by the receiver.
  std::optional<std::vector<std::int32_t>> ids = TargetsToIdArray();
  network->RPC("Targetting", {std::any(now), std::any(self->id()), std::any(position),
                              ids ? std::any(std::move(*ids)) : std::any()});
}

// --- what the field hands the behaviour ------------------------------------------------------------

void RVIAction::Targetting(float time, engine::Vec3 position, RVTargets targets) {
  _counter = time;
  if (RVBattler* self = battler()) self->object().transform().localPosition = position;
  // The parameter is a copy of its own, so the move is sound even when SendTargetting passes
  // _targets itself.
  _targets = std::move(targets);
  _mode = MODE::Ready;
}

void RVIAction::OnDamage(RVBattler* hitbacker) {
  // The hit is only noted here and acted on in the after-frame step, so several hits in one frame
  // give one hop, credited to the last knocker that was not null.
  _isDamage = true;
  if (hitbacker) _hitbacker = hitbacker;
}

void RVIAction::TargetCheck(RVActor* target) {
  // Slots are set to null and not erased, so the array keeps its size while an execution step is
  // walking it by index.
  if (_targets)
    for (RVActor*& slot : *_targets)
      if (slot == target) slot = nullptr;
  if (_aim == target) _aim.reset();
  if (_hitbacker.get() == target) _hitbacker.reset();
}

void RVIAction::SetTargets(RVTargets targets, RVActor* aim) {
  _targets = std::move(targets);
  _aim = aim;
}

std::optional<std::vector<std::int32_t>> RVIAction::TargetsToIdArray() const {
  if (!_targets) return std::nullopt;
  std::vector<std::int32_t> ids;
  ids.reserve(_targets->size());
  // Empty slots keep their place: actors 7, none and 9 give 7, 0, 9.
  for (RVActor* t : *_targets) ids.push_back(t ? t->id() : 0);
  return ids;
}

// --- walking and the hop ---------------------------------------------------------------------------

void RVIAction::Move() {
  RVBattler* self = battler();
  // The speed is a whole number, so halving drops the fraction: 15 becomes 7. MoveUp wins when
  // both states are set.
  int speed = self->data()->moveSpeed();
  if (self->IsState(STATE_TYPE::MoveUp)) speed *= 2;
  else if (self->IsState(STATE_TYPE::MoveDown)) speed /= 2;
  engine::Vec3 p = self->localPosition();
  const float step = RVBattleDelta() * static_cast<float>(speed);
  // The player's side walks towards smaller x, the other side towards larger x. Hitback uses the
  // opposite signs.
  p.x += self->isPlayer() ? -step : step;
  self->object().transform().localPosition = p;
  self->UpdateCollision();
}

bool RVIAction::Hitback() {
  RVBattler* self = battler();
  const float dt = RVBattleDelta();
  // At 1/60 s a step adds 6 degrees, so a hop takes about 60 steps. The end is judged by `a`,
  // because _hitback has already gone back to 0 by then. That 0 also puts the picture exactly on
  // its centre in the last step.
  const float a = _hitback + dt * kHopDegreesPerSecond;
  _hitback = a < 360 ? a : 0;
  engine::Vec3 p = self->localPosition();
  const float back = dt * 2 * static_cast<float>(self->data()->moveSpeed());
  p.x += self->isPlayer() ? back : -back;
  self->object().transform().localPosition = p;
  if (engine::ui::Sprite* picture = self->image()) {
    // The absolute sine makes two upward bounces out of one turn: phase 90 lifts the picture by
    // 20, phase 270 by 10.
    const float height = _hitback < 180 ? kHopHigh : kHopLow;
    picture->transform().localPosition = {_center.x, _center.y + height * std::fabs(std::sin(_hitback * engine::kPi / 180)), _center.z};
  }
  self->UpdateCollision();
  return a >= 360;
}

// --- the effect ------------------------------------------------------------------------------------

bool RVIAction::Effect(RVActor* target, bool& changeState) {
  // Cleared before any return, so a caller never reads a stale value.
  changeState = false;
  RVBattler* self = battler();
  if (!target || !self) return false;
  const RVcardDBDataCommand& card = *self->data();
  RVActorManager* registry = RVActorManager::instance();
  const RVGameData* data = RVGameManager::instance().gameData();
  bool hit = false;
  switch (card.effectType()) {
    case EFFECT_TYPE::Attack:
    case EFFECT_TYPE::Azathoth:
    case EFFECT_TYPE::Hastalyk:
      hit = target->Damage(self, changeState);
      break;
    case EFFECT_TYPE::Support:
    case EFFECT_TYPE::Cthylla:
      hit = target->Support(self, changeState);
      break;
    case EFFECT_TYPE::Summon: {
      // Two look-ups lead to the summoned card: effectId finds the special row, whose summonId
      // finds the card. If either is missing, nothing is summoned.
      const auto* special = data ? data->GetData<RVspecialDBDataCommand>(card.effectId()) : nullptr;
      const auto* summoned = special && data ? data->GetData<RVcardDBDataCommand>(special->summonId()) : nullptr;
      if (!summoned || !registry || !MaySummon(*self)) return false;
      engine::Vec3 at = self->localPosition();
      at.y -= 0.001f;  // drawn just in front of its summoner
      if (RVBattler* child = registry->Spawn(self->lv(), summoned, at, self->isPlayer())) {
        // The child gets its summoner's chain plus the summoner's card. A with an empty chain
        // gives B the chain A; B gives the next A the chain A, B, and that one finds itself there
        // and stops.
        std::vector<DATA> chain = self->summonChain();
        chain.push_back(card.id());
        child->SetSummonChain(std::move(chain));
      }
      return false;
    }
    case EFFECT_TYPE::Mana: {
      const auto* special = data ? data->GetData<RVspecialDBDataCommand>(card.effectId()) : nullptr;
      if (special && registry) registry->Mana(special->manaType());
      return false;
    }
    default:
      return false;
  }
  // Reached by attacks and supports only, and played even when `hit` is false.
  if (card.actionEffect() != DATA::none && registry) registry->PlayEffect(card.actionEffect(), target);
  return hit;
}

// --- the action animation ----------------------------------------------------------------------------

bool RVIAction::ActionRuns() const {
  RVAnimationController* a = animation();
  RVBattler* self = battler();
  // Once a walk or damage animation has replaced the action animation the ids differ, and the
  // action counts as over.
  if (!a || !self || !a->data() || a->data()->id() != self->data()->actionAnim()) return false;
  const RVSpriteAnimation* frames = a->spriteAnimation();
  return frames && frames->frames() >= 2 && frames->framesPerSecond() > 0;
}

bool RVIAction::IsActionPlaying() const { return ActionRuns() && animation()->isPlaying(); }

// The fallback of 1 reaches any damage timing up to 1, so the effect still lands when a long frame
// skips past the end of the animation.
float RVIAction::ActionProgress() const { return IsActionPlaying() ? animation()->rate() : 1.0f; }

// --- the shared execution steps ------------------------------------------------------------------------

void RVIAction::PlayAttackSounds(bool hit, bool changed) const {
  const bool player = battler()->isPlayer();
  if (hit) RVPlaySe(player ? SOUND::SE_Battle_11_PlayAttackHit : SOUND::SE_Battle_12_EnemyAttackHit);
  // The status sound belongs to the side opposite the attacker, unlike the hit sound above.
  if (changed) RVPlaySe(player ? SOUND::SE_Battle_10_EnemyDown : SOUND::SE_Battle_08_PlayDown);
}

// The flag belongs to the caller and must be false again for each new action. With a timing of
// 0.5, a step at 0.48 does nothing, the one at 0.52 applies the effect, and later ones only wait
// for the end.
bool RVIAction::NearAttackStep(bool& isDamaged) {
  if (!isDamaged && ActionProgress() >= battler()->data()->damageTiming()) {
    isDamaged = true;
    bool anyHit = false, anyChanged = false;
    // By index: a slot empties in place when its actor leaves.
    for (std::size_t i = 0; _targets && i < _targets->size(); ++i) {
      bool changed = false;
      // The operator |= calls Effect for every slot. A short-circuiting || with anyHit first would
      // skip the targets after the first hit.
      anyHit |= Effect((*_targets)[i], changed);
      anyChanged |= changed;
    }
    PlayAttackSounds(anyHit, anyChanged);
  }
  return !IsActionPlaying();
}

bool RVIAction::SupportStep(bool& isDamaged) {
  if (!isDamaged && ActionProgress() >= battler()->data()->damageTiming()) {
    isDamaged = true;
    bool anyChanged = false;
    for (std::size_t i = 0; _targets && i < _targets->size(); ++i) {
      bool changed = false;
      // The result is dropped because only a changed status makes a sound here, the one for the
      // acting side.
      Effect((*_targets)[i], changed);
      anyChanged |= changed;
    }
    if (anyChanged) RVPlaySe(battler()->isPlayer() ? SOUND::SE_Battle_07_PlayUp : SOUND::SE_Battle_09_EnemyUp);
  }
  return !IsActionPlaying();
}
