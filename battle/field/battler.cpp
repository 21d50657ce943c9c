/*
 * Runs one battler through a small state machine: Begin fills it from its card row and starts the
 * atlas load, and OnBattleFrame waits for countdown and load, then switches on behaviour, life and
 * auras in a single frame. After that, frame steps, damage, impacts and targeting decisions are
 * passed to the behaviour, while hit points, the knock-back gauge and aura counters stay here.
 * Begin has to come before the rest, because much of the code reads the card row without a null
 * check. Auras put on at the start are taken off once, by whichever end of life comes first.
 */
#include "battle/field/battler.h"

#include <algorithm>
#include <cmath>

#include "battle/action/action_factory.h"
#include "battle/field/actor_manager.h"
#include "battle/hud/battler_gauge.h"
#include "battle/layout.h"
#include "data/game_data.h"
#include "data/master_tables.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "battle/battle_stage.h"

void RVBattler::SetParts(const Parts& parts) {
  _image = parts.image;
  _hitArea = parts.hitArea;
  _shadow = parts.shadow;
  _animationController = parts.animationController;
  _actionRange = parts.actionRange;
  _viewRange = parts.viewRange;
  _actionableLine = parts.actionableLine;
  _panel = parts.panel;
  _gauge = parts.gauge;
}

// The card row must not be null. The side is set before the pictures and ranges are placed, since
// both mirror by it. The mode turns to Wait last; until then OnBattleFrame leaves the battler
// idle.
void RVBattler::Begin(std::int32_t id, std::string name, std::int32_t lv, const RVcardDBDataCommand* data,
                      engine::Vec3 position, bool isPlayer, float startTime) {
  _id = id;
  _actorName = std::move(name);
  _lv = lv;
  _data = data;
  object().transform().localPosition = position;
  _isPlayer = isPlayer;
  _startTime = startTime;

  // The card's picture (and its shadow) while the summon counts down.
  if (RVTextureManager* textures = RVTextureManager::instance()) {
    // The returned callback holds the sprite weakly, because the atlas may arrive after the sprite
    // is gone; a missing atlas leaves the sprite as it was.
    auto show = [](engine::Weak<engine::ui::Sprite> sprite, float alpha) {
      return [sprite, alpha](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& spriteName) {
        engine::ui::Sprite* s = sprite.get();
        if (!s || !atlas) return;
        s->SetAtlas(std::move(atlas));
        s->spriteName = spriteName;
        s->SetAlpha(alpha);
        s->MakePixelPerfect();
      };
    };
    if (_data->image() != TEXTURE::none)
      textures->Load(_data->image(), *this, [this, show](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& n) {
        // Half transparent while the countdown runs (the answer may come at once, inside Begin);
        // a picture that arrives once the battler acts shows at full strength.
        show(_image, _isAlive ? 1.0f : 0.5f)(std::move(atlas), n);
        // MakePixelPerfect may have changed the picture's size, and the foot offset is computed
        // from that size, so the placement is done again.
        PlacePicture();
      });
    if (_data->shadow() != TEXTURE::none) textures->Load(_data->shadow(), *this, show(_shadow, 0.5f));
  }
  PlacePicture();
  if (engine::ui::Sprite* s = _shadow.get(); s && _data->shadow() == TEXTURE::none) s->object().SetActive(false);
  PlaceRanges();
  // The ground ring under it tells the sides apart at a glance (a view: the hit circle's size is
  // the card's).
  if (engine::ui::Sprite* ring = _hitArea.get())
    ring->spriteName = _isPlayer ? RVBattleLayout::kPlayerGroundRing : RVBattleLayout::kEnemyGroundRing;

  if (RVBattlerGauge* gauge = gaugeView()) gauge->Begin();
  // Cleared before the routine starts, so that a load which finishes at once is not overwritten.
  _loaded = false;
  if (RVAnimationController* animation = _animationController.get()) animation->SetFlip(!_isPlayer);
  _nowHp = _maxHp = static_cast<float>(RVGameManager::instance().CalculateParameter(_data->hpId(), _lv));
  _hitbackHp = _data->hitbackResist();
  StartRoutine(LoadAsync());
  _mode = MODE::Wait;
}

// Shifts the picture so that the card's foot point, a fraction of width and height, lands on the
// battler's position. With s = 0.5, a 200 x 100 picture and foot (0.6, 0.1), the player's side
// gets x = -0.5 * 200 * 0.1 = -10 and y = -0.4 * 0.5 * 100 = -20; the enemy's side gets x = +10.
// The shadow takes the same offset and scale to stay aligned.
void RVBattler::PlacePicture() {
  engine::ui::Sprite* image = _image.get();
  if (!image) return;
  // Drawn larger than the card's battle scale alone (the field's rules keep their units).
  const float s = _data->battleScale() * RVBattleLayout::kBattlerDrawScale;
  const engine::Vec3 foot = _data->foot();
  engine::Vec3 at{-s * image->width() * (foot.x - 0.5f), (foot.y - 0.5f) * s * image->height(), 0};
  if (!_isPlayer) at.x = -at.x;
  image->transform().localPosition = at;
  image->transform().localScale = {s, s, s};
  if (RVAnimationController* animation = _animationController.get()) animation->SetBaseScale(s);
  if (engine::ui::Sprite* shadow = _shadow.get()) {
    shadow->transform().localPosition = at;
    shadow->transform().localScale = {s, s, s};
  }
}

// Sizes the shapes on the ground as circles seen flattened to half height: a radius of 45.5 gives
// a sprite 91 wide and 45 high.
void RVBattler::PlaceRanges() {
  const float r = _data->hitAreaRadius();
  const float range = _data->actionRangeRadius();
  const float view = _data->viewRange();
  const float line = _data->actionableRange();
  const engine::Vec3 c = _data->actionRangeCenter();
  _actionRangeOffset = {_isPlayer ? -c.x : c.x, c.y, c.z};
  // The band is placed by its middle, so it moves forward by half the view length.
  _viewRangeOffset = _actionRangeOffset + engine::Vec3{Forward() * view * 0.5f, 0, 0};

  if (engine::ui::Sprite* hit = _hitArea.get()) {
    hit->transform().localPosition = {0, 0, 0};
    hit->size = {std::floor(2 * r), std::floor(r)};
  }
  if (engine::ui::Sprite* action = _actionRange.get()) {
    action->transform().localPosition = _actionRangeOffset;
    action->size = {std::floor(2 * range), std::floor(range)};
  }
  if (engine::ui::Sprite* band = _viewRange.get()) {
    band->transform().localPosition = _viewRangeOffset;
    // One scale fits the band's height to the action radius, so the added width is divided by it
    // first. With height 50, range 100 and view 300, k is 2 and 150 is added, which shows as 300.
    // The width is added to what the sprite has, so a second run would widen it again.
    const float k = band->height() > 0 ? range / band->height() : 0.0f;
    band->transform().localScale = {k, k, k};
    if (k > 0) band->size.x += std::floor(view / k);
  }
  if (engine::ui::Sprite* chord = _actionableLine.get()) {
    chord->transform().localPosition = _actionRangeOffset + engine::Vec3{Forward() * line, 0, 0};
    chord->size.x = 2;
    if (range != line) {
      chord->transform().localScale = {1, 1, 1};
      chord->size.y = std::floor(std::sqrt(std::max(0.0f, range * range - line * line)));
    } else {
      // At line == range the chord has no length, so the sprite is scaled away.
      chord->transform().localScale = {0, 0, 0};
      chord->size.y = 2;
    }
  }
}

// Initialize runs here, before the behaviour can get a frame step. A null result leaves the
// battler without a behaviour, and the callers check for that.
RVIAction* RVBattler::Action() {
  RVIAction* action = RVActionFactory::Create(SelectAction(*_data), object());
  if (action) action->Initialize(this);
  return action;
}

void RVBattler::OnBattleFrame() {
  RVActor::OnBattleFrame();
  switch (_mode) {
    case MODE::Wait:
      // Both conditions must hold: a finished countdown still waits for the atlases, and loaded
      // atlases still wait for the countdown.
      if (spawnRestTime() > 0 || !_loaded) break;
      if (engine::ui::Sprite* image = _image.get()) image->SetAlpha(1);
      if (engine::ui::Sprite* shadow = _shadow.get()) shadow->object().SetActive(false);
      _mode = MODE::Start;
      [[fallthrough]];
    case MODE::Start:
      // The shapes are refreshed before the behaviour exists, and the battler counts as alive
      // before the registry hands out auras. _aurasOn is set with them so that exactly this
      // application can be withdrawn later.
      UpdateCollision();
      _action = Action();
      _isAlive = true;
      _aurasOn = true;
      if (RVActorManager* registry = RVActorManager::instance()) registry->Board(this, true);
      if (RVBattlerGauge* gauge = gaugeView()) gauge->Run();
      _mode = MODE::Action;
      break;
    case MODE::Action:
      // A behaviour added this frame takes its first step in the next one.
      if (RVIAction* action = _action.get()) {
        action->OnBattleFrame();
        _actionStarted = true;
      } else if (!_isAlive) {
        Dead();  // a battler without a behaviour leaves once it has fallen
      }
      break;
    case MODE::None:
      break;
  }
}

void RVBattler::OnBattleAfterFrame() {
  if (RVIAction* action = _action.get(); action && _actionStarted) action->OnBattleAfterFrame();
}

// Returns whether the base class counted a hit. A hit by a battler also drains the knock-back
// gauge: with a resistance of 10 and hits of 4 it goes 6, 2, -2, so the third knocks back and the
// gauge refills to 10 without carrying the excess over. The behaviour is told in each case while
// the battler was alive on entry, with a null knocker when nothing knocks it back.
bool RVBattler::Damage(RVActor* actor, bool& changeState) {
  changeState = false;
  if (!_isAlive) return false;
  const bool hit = RVActor::Damage(actor, changeState);
  auto* attacker = dynamic_cast<RVBattler*>(actor);
  RVBattler* knocker = nullptr;
  if (hit && attacker) {
    _hitbackHp -= attacker->data()->hitbackValue();
    if (_hitbackHp <= 0) {
      RVPlaySe(_isPlayer ? SOUND::SE_Battle_01_Playknock : SOUND::SE_Battle_02_Enemyknock);
      _hitbackHp = _data->hitbackResist();
      if (RVActorManager* registry = RVActorManager::instance()) registry->Record(attacker, RECORD_TYPE::KnockBack, 1);
      knocker = attacker;
    }
  }
  if (!_isAlive) {
    // Done before the behaviour hears of the damage, so the auras are already gone when it reacts
    // to the death.
    WithdrawAuras();
    // Every killing hit knocks back; an instant kill does not.
    if (hit) knocker = attacker;
  }
  if (RVIAction* action = _action.get()) action->OnDamage(knocker);
  return hit;
}

// A drain of 5 costs 10 while poisoned. It bypasses Damage, so there is no knock-back and no
// OnDamage call; a fall here shows only in _isAlive, which the next frame step can read.
void RVBattler::Slip(float damage) {
  if (!_isAlive) return;
  _nowHp -= IsState(STATE_TYPE::Poison) ? damage * 2 : damage;
  if (_nowHp <= 0) {
    _nowHp = 0;
    _isAlive = false;
    WithdrawAuras();
  }
}

void RVBattler::WithdrawAuras() {
  if (!_aurasOn) return;
  // Cleared before the registry is called, so a nested call ends at the check above. A battler
  // that never started has the flag false and withdraws nothing.
  _aurasOn = false;
  if (RVActorManager* registry = RVActorManager::instance()) registry->Board(this, false);
}

// Auras are counted, not flagged: with two sources of one type, losing one leaves the count at 1
// and the aura in force. The Down statuses are also cleared on a withdrawal if a StateUp aura
// remains.
void RVBattler::Board(BOARD_TYPE type, bool isRetain) {
  _boardCounter[type] += isRetain ? 1 : -1;
  if (IsBoard(BOARD_TYPE::StateUp) || IsBoard(BOARD_TYPE::StateUpAll))
    for (STATE_TYPE down : {STATE_TYPE::AttackDown, STATE_TYPE::DefenceDown, STATE_TYPE::MoveDown}) _state[down] = -1;
}

bool RVBattler::IsBoard(BOARD_TYPE type) const {
  auto it = _boardCounter.find(type);
  return it != _boardCounter.end() && it->second > 0;
}

std::int32_t RVBattler::boardCount(BOARD_TYPE type) const {
  auto it = _boardCounter.find(type);
  return it == _boardCounter.end() ? 0 : it->second;
}

bool RVBattler::IsBoardTarget(const RVBattler& target) const {
  if (!_data || !target._data) return false;
  const DATA id = target._data->id();
  return id == _data->boardId() || id == _data->boardId2() || id == _data->boardId3();
}

// An aura makes the three Up statuses true without a stored status, so they end with the aura;
// other types are answered by the base class.
bool RVBattler::IsState(STATE_TYPE type) const {
  const bool up = type == STATE_TYPE::AttackUp || type == STATE_TYPE::DefenceUp || type == STATE_TYPE::MoveUp;
  if (up && (IsBoard(BOARD_TYPE::StateUp) || IsBoard(BOARD_TYPE::StateUpAll))) return true;
  return RVActor::IsState(type);
}

bool RVBattler::IsCost(MANA_TYPE type) const {
  switch (type) {
    case MANA_TYPE::Red: return _data->charCostR() > 0;
    case MANA_TYPE::Blue: return _data->charCostB() > 0;
    case MANA_TYPE::Green: return _data->charCostG() > 0;
    case MANA_TYPE::Yellow: return _data->charCostY() > 0;
    default: return false;
  }
}

// A decision that arrives while there is no behaviour is dropped.
void RVBattler::Targetting(float time, engine::Vec3 position, RVTargets targets) {
  if (RVIAction* action = _action.get()) action->Targetting(time, position, std::move(targets));
}

void RVBattler::Impact(RVActor* target) {
  if (RVIAction* action = _action.get()) action->OnImpact(target);
}

void RVBattler::TargetCheck(RVActor* target) {
  if (RVIAction* action = _action.get()) action->TargetCheck(target);
}

void RVBattler::Dead() {
  Unload();
  RVActor::Dead();
}

// Only the panel's depth changes with the given order; inside the panel the ground shapes lie at
// 0, shadow and picture at 1 and the gauge at 2.
void RVBattler::SetDepth(int depth) {
  if (engine::ui::Panel* panel = _panel.get()) panel->depth = depth + RVBattleLayout::kActorDepth;
  for (const auto& sprite : {_hitArea, _actionRange, _viewRange, _actionableLine})
    if (engine::ui::Sprite* s = sprite.get()) s->depth = 0;
  for (const auto& sprite : {_shadow, _image})
    if (engine::ui::Sprite* s = sprite.get()) s->depth = 1;
  if (RVBattlerGauge* gauge = gaugeView()) gauge->SetDepth(2);
}

RVBattlerGauge* RVBattler::gaugeView() const {
  engine::Object* gauge = _gauge.get();
  return gauge ? gauge->GetComponent<RVBattlerGauge>() : nullptr;
}

void RVBattler::UpdateCollision() {
  RVActor::UpdateCollision();
  const engine::Vec3 p = localPosition();
  const engine::Vec3 a = _actionRangeOffset;
  // The y axis is doubled to undo the flattened drawing, so that ranges can be tested as true
  // circles: position 50 with offset 5 gives 110.
  _actionRangeCenter = {p.x + a.x, 2 * (p.y + a.y), p.z + a.z};
  const float view = _data ? _data->viewRange() : 0.0f;
  // This point lies a full view length ahead, at the far edge of the rectangle below, not in its
  // middle. For a player battler at x 400 with offset -30 and view 300 it is 70, and the rectangle
  // spans 70 to 370.
  _viewRangeCenter = _actionRangeCenter + engine::Vec3{Forward() * view, 0, 0};
  const float range = actionRangeRadius();
  _viewRangeRect = {p.x + _viewRangeOffset.x - view * 0.5f, 2 * (p.y + _viewRangeOffset.y) - range, view, 2 * range};
}

bool RVBattler::isFar() const { return _data && _data->actionType() == ACTION_TYPE::FarAttack; }

bool RVBattler::isSupport() const {
  if (!_data) return false;
  const ACTION_TYPE t = _data->actionType();
  return t == ACTION_TYPE::Support || t == ACTION_TYPE::Summon || t == ACTION_TYPE::Mana;
}

engine::Vec3 RVBattler::impactPosition() const { return localPosition() + Picture(_data->impactPosition()); }

engine::Vec3 RVBattler::projectilePosition() const { return localPosition() + Picture(_data->projectilePosition()); }

// A summon at 12 with a summon time of 3 has 1.5 left at 13.5, and stays at 0 from 15 on.
float RVBattler::spawnRestTime() const { return std::max(0.0f, _startTime + _data->summonTime() - RVBattleTime()); }

std::vector<std::string> RVBattler::GetLoadAtlasNames() const {
  std::vector<std::string> names;
  const RVGameData* gameData = RVGameManager::instance().gameData();
  if (!_data || !gameData) return names;
  for (DATA id : {_data->waitAnim(), _data->walkAnim(), _data->readyAnim(), _data->actionAnim(), _data->damageAnim(),
                  _data->projectileAnim(), _data->actionEffect()})
    if (const auto* row = gameData->GetData<RVanimationDBDataCommand>(id)) names.push_back(row->atlasName());
  return names;
}

// Without an animation manager there is nothing to wait for, and the battler counts as loaded at
// once instead of staying in Wait.
engine::Routine RVBattler::LoadAsync() {
  if (RVAnimationManager* animations = RVAnimationManager::instance()) {
    for (const std::string& name : GetLoadAtlasNames()) animations->RegistLoad(this, name);
    co_await animations->ExecLoadAsync(this);
  }
  _loaded = true;
}

// Walks the same list as LoadAsync, repeats included, so each registered name gets one matching
// Unload.
void RVBattler::Unload() {
  RVAnimationManager* animations = RVAnimationManager::instance();
  if (!animations) return;
  for (const std::string& name : GetLoadAtlasNames()) animations->Unload(name);
}
