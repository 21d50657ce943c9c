#include "battle/hand/card_manager.h"

#include <algorithm>
#include <set>

#include "battle/field/actor_manager.h"
#include "battle/field/summon_circle.h"
#include "battle/hand/battle_card.h"
#include "battle/hud/game_field.h"
#include "battle/hud/hud.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "framework/utility.h"
#include "battle/battle_stage.h"

namespace {

constexpr MANA_TYPE kColours[4] = {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow};

// The deck of 14 the battle deals when no deck slot has a name.
constexpr int kFallbackFirst = 721;
constexpr int kFallbackCount = 14;


const RVGameData* Data() { return RVGameManager::instance().gameData(); }

std::array<std::int32_t, 4> Costs(const RVcardDBDataCommand& card) {
  return {card.charCostR(), card.charCostB(), card.charCostG(), card.charCostY()};
}

}  // namespace

void RVCardManager::SetParts(const Parts& parts) {
  _parts = parts;
  _nameLabel = parts.nameLabel;
  _descLabel = parts.descLabel;
  _changeBase = parts.changeBase;
  _changeButton = parts.changeButton;
  for (std::size_t i = 0; i < 4; ++i) {
    _changeManas[i] = parts.changeManas[i];
    _manaGauges[i] = parts.manaGauges[i];
  }
  _autoButton = parts.autoButton;
  _cardDeck = parts.cardDeck;
  if (engine::ui::Button* b = parts.changeButton) b->AddOnClick([this] { OnClickChangeButton(); });
  if (engine::ui::Button* b = parts.autoButton) b->AddOnClick([this] { OnClickAutoButton(); });
}

void RVCardManager::SetField(RVGameField* gameField, RVSummonCircle* summonCircle) {
  _gameField = gameField;
  _summonCircle = summonCircle;
}

void RVCardManager::OnCreate() {
  if (!OnAwake(/*dontDestroy=*/false)) return;
}

void RVCardManager::OnFirstFrame() {
  // The field of the battle, unless the scene has named it already.
  RVActorManager* registry = RVActorManager::instance();
  if (registry) registry->SetCardManager(this);
  if (!_gameField) _gameField = world().FindComponent<RVGameField>();
  if (!_summonCircle && registry) _summonCircle = registry->playerCircle();
  for (DATA id : ChooseDeck()) RegistLoadCard(id, /*isDeck=*/true);
}

// --- the deck ------------------------------------------------------------------------------------

bool RVCardManager::isFirstTutorial() const {
  const RVstageDBDataSubset* stage = _stageDB ? _stageDB : RVGameManager::instance().stageData();
  return stage && stage->head() && stage->head()->id() == SHEET::stage_0001;
}

std::vector<DATA> RVCardManager::ChooseDeck() const {
  std::vector<DATA> ids;
  const RVGameData* data = Data();
  if (isFirstTutorial()) {
    if (const auto* row = data ? data->GetData<RVdeckDBDataCommand>(DATA::deckTutorial0) : nullptr)
      for (int i = 0; i < RVdeckDBDataCommand::kSlots; ++i)
        if (row->cardId(i) != DATA::none) ids.push_back(row->cardId(i));
    return ids;
  }
  RVNetworkManager* network = RVNetworkManager::instance();
  int index = RVGameManager::instance().deckIndex();
  if (network && index == -1) {
    for (int i = 0; i < RVConst::deckNum && index == -1; ++i)
      if (!network->mainInfo().GetDeckName(i).empty()) index = i;
    if (index == -1) {
      for (int i = 0; i < kFallbackCount; ++i) ids.push_back(static_cast<DATA>(kFallbackFirst + i));
      return ids;
    }
  }
  if (network)
    for (int i = 0; i < RVConst::cardNumPerDeck; ++i) ids.push_back(network->mainInfo().GetDeck(index, i));
  return ids;
}

void RVCardManager::RegistLoadCard(DATA cardId, bool isDeck) {
  const RVGameData* data = Data();
  if (!data) return;
  // A chain that comes back to a card it has passed is read once round.
  std::set<DATA> chain;
  for (DATA id = cardId; chain.insert(id).second;) {
    const auto* card = data->GetData<RVcardDBDataCommand>(id);
    if (!card) return;
    if (std::find(_loadCards.begin(), _loadCards.end(), card) == _loadCards.end()) _loadCards.push_back(card);
    if (isDeck) _deck.push_back(card);
    if (card->effectType() != EFFECT_TYPE::Summon) return;
    const auto* special = data->GetData<RVspecialDBDataCommand>(card->effectId());
    if (!special) return;
    id = special->summonId();
    isDeck = false;  // the summoned monster is preloaded, never dealt
  }
}

engine::Routine RVCardManager::Load() {
  _mode = MODE::Load;
  RVGameManager& game = RVGameManager::instance();
  _stageDB = game.stageData();
  const RVGameData* data = Data();
  const bool full = game.loadType() == 1;
  // The stage's enemies, when the hub started the battle.
  if (full && _stageDB && data) {
    for (const auto& row : _stageDB->data()) {
      if (row->eventType() != EVENT_TYPE::Spawn) continue;
      if (IsCard(row->cardId())) {
        RegistLoadCard(row->cardId(), false);
      } else if (const auto* group = data->GetData<RVspawnGroupDataCommand>(row->cardId())) {
        for (int i = 0; i < RVspawnGroupDataCommand::kSlots; ++i)
          if (group->cardId(i) != DATA::none && group->percent(i) > 0) RegistLoadCard(group->cardId(i), false);
      }
    }
  }
  // What the rules read of the animations (their frame counts) is known before the battle starts.
  RVActorManager::LoadAnimationTables(_loadCards);
  const std::vector<const RVcardDBDataCommand*> cards = _loadCards;
  for (const RVcardDBDataCommand* card : cards) {
    if (RVTextureManager* textures = RVTextureManager::instance()) {
      co_await textures->Preload(card->image());
      if (card->shadow() != TEXTURE::none) co_await textures->Preload(card->shadow());
    }
    RVAnimationManager* animations = RVAnimationManager::instance();
    if (full && animations && data) {
      for (DATA id : {card->waitAnim(), card->walkAnim(), card->readyAnim(), card->actionAnim(), card->damageAnim(),
                      card->projectileAnim(), card->actionEffect()})
        if (const auto* row = data->GetData<RVanimationDBDataCommand>(id)) animations->RegistLoad(this, row->atlasName());
      co_await animations->ExecLoadAsync(this);
    }
  }
  Clear();
  _mode = MODE::Ready;
}

// --- the battle's course ---------------------------------------------------------------------------

void RVCardManager::Clear() {
  _currentIndex = 0;
  _timeCounter = 0;
  _timeTarget = 0;
  _manaTarget = _manaInterval;
  _isPaused = false;
  SetCurrent(nullptr);
  EndHand();
  const RVstageDBHeadCommand* head = _stageDB && _stageDB->head() ? _stageDB->head() : nullptr;
  _manaPercents = head ? std::array<std::int32_t, 4>{head->manaRateR(), head->manaRateB(), head->manaRateG(), head->manaRateY()}
                       : std::array<std::int32_t, 4>{};
  const bool tutorial = isFirstTutorial();
  for (int c = 0; c < 4; ++c) {
    _manas[static_cast<std::size_t>(c)] = tutorial ? 0 : 1;
    ShowMana(c);
  }
  if (engine::ui::Button* change = _changeButton.get()) change->SetIsEnabled(!tutorial);
  _autoStayCount.fill(1);
  _autoPriorityIndex = -1;
  _autoCounter = 0;
  SetAutoMode(false);
  _escapeChecker.Clear();
  _spawnChecker.Clear();
  ResetLottery();
  _isStarted = false;
  _rowsThisFrame = 0;
  _rowBoundLogged = false;
  _mode = MODE::None;
}

void RVCardManager::Begin() {
  if (_isEnabledSequence) Event();
  _mode = MODE::Run;
}

void RVCardManager::Finish() { _mode = MODE::None; }

void RVCardManager::OnBattleFrame() {
  if (_mode != MODE::Run) return;
  _rowsThisFrame = 0;
  Reload();
  if (_isEnabledSequence) {
    _timeCounter += RVBattleDelta();
    if (_manaTarget <= _timeCounter) {
      if (RVActorManager* registry = RVActorManager::instance()) registry->Mana(LotteryMana());
      _manaTarget += _manaInterval;
    }
    if (!_isPaused) Event();
    _escapeChecker.Update(*this);
    _spawnChecker.Update(*this);
  }
  if (_autoMode) Auto();
}

// --- the hand ----------------------------------------------------------------------------------------

std::array<RVBattleCard*, RVCardManager::kHandSize> RVCardManager::cards() const {
  std::array<RVBattleCard*, kHandSize> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = _cards[i].get();
  return out;
}

void RVCardManager::ResetLottery() { _lottery = _deck; }

const RVcardDBDataCommand* RVCardManager::GetLottery() {
  if (_lottery.empty()) ResetLottery();
  if (_lottery.empty()) return nullptr;  // a deck without cards deals nothing
  const int i = engine::random::Range(0, static_cast<int>(_lottery.size()));
  const RVcardDBDataCommand* card = _lottery[static_cast<std::size_t>(i)];
  _lottery.erase(_lottery.begin() + i);
  return card;
}

void RVCardManager::Reload() {
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    if (_cards[i]) continue;
    const RVcardDBDataCommand* row = GetLottery();
    if (!row) return;
    engine::ui::Panel* deck = _cardDeck.get();
    engine::Object* o = world().Instantiate(RVHudLayout::kCardTemplate, deck ? &deck->object() : &object());
    RVBattleCard* card = o ? o->GetComponent<RVBattleCard>() : nullptr;
    if (!card) return;
    _cards[i] = card;
    card->Begin(kBasePos[i], *row);
  }
}

void RVCardManager::Remove(RVBattleCard* card) {
  for (auto& slot : _cards)
    if (slot.get() == card) {
      slot.reset();
      world().Destroy(card->object());
    }
}

void RVCardManager::EndHand() {
  for (auto& slot : _cards)
    if (RVBattleCard* card = slot.get()) card->End();
  for (auto& slot : _cards) slot.reset();
}

void RVCardManager::UpdateEnable() {
  for (const auto& slot : _cards)
    if (RVBattleCard* card = slot.get()) card->UpdateEnable();
}

void RVCardManager::SetEnabledCard(bool enabled) {
  for (const auto& slot : _cards)
    if (RVBattleCard* card = slot.get()) card->SetEnabled(enabled);
}

std::int32_t RVCardManager::CardLevel(DATA cardId) {
  RVNetworkManager* network = RVNetworkManager::instance();
  // A card the player does not own (the first tutorial's deck) fights at the first level.
  return network ? std::max(0, network->mainInfo().GetCardLevel(cardId)) : 0;
}

void RVCardManager::SetCurrent(RVBattleCard* card) {
  _current = card;
  RVMessageManager& messages = RVMessageManager::instance();
  engine::ui::Label* name = _nameLabel.get();
  engine::ui::Label* desc = _descLabel.get();
  const RVcardDBDataCommand* row = card ? card->data() : nullptr;
  // Without a card the texts are empty and hidden.
  for (engine::ui::Label* label : {name, desc})
    if (label) label->object().SetActive(row != nullptr);
  if (!row) {
    if (name) messages.SetMessage(*name, std::string());
    if (desc) messages.SetMessage(*desc, std::string());
    return;
  }
  if (name) messages.SetMessage(*name, row->name());
  RVGameManager& game = RVGameManager::instance();
  game.SetCurrentCard(row, -1);
  if (desc) messages.SetMessage(*desc, game.ReflectCardParam(messages.GetMessage(row->desc())));
  game.SetCurrentCard(nullptr, 0);
}

// --- summoning ---------------------------------------------------------------------------------------

engine::Vec3 RVCardManager::FieldPosition(const RVBattleCard* card) const {
  const engine::Vec3 ui = RVUtility::GetGameFieldPosition<RVGameField>(card->object());
  const RVGameField* field = _gameField.get();
  const engine::Vec3 home = field ? field->object().transform().localPosition : engine::Vec3{};
  return (ui - home) * 2.0f;
}

bool RVCardManager::isSummonStopped() {
  const RVActorManager* registry = RVActorManager::instance();
  return registry && registry->isPaused();
}

bool RVCardManager::OnDrag(const RVBattleCard* card) const {
  const RVSummonCircle* circle = _summonCircle.get();
  if (!card || !circle || isSummonStopped()) return false;
  // The circle's own place on the field, also while the tutorial has lifted it out of the field
  // to show it (its local place is then another object's).
  engine::Vec3 at = FieldPosition(card);
  const RVActorManager* registry = RVActorManager::instance();
  if (registry && circle->object().parent() != &registry->object()) {
    const engine::Vec3 home = RVUtility::GetLocalPosition(registry->object(), RVUtility::GetWorldPosition(circle->object()));
    at = at - home + circle->localPosition();
  }
  return circle->IsInCircle(at, 0);
}

void RVCardManager::Spawn(RVBattleCard* card) {
  const RVcardDBDataCommand* row = card ? card->data() : nullptr;
  if (!row) return;
  RVPlaySe(SOUND::SE_Battle_04_CardSummon);
  const engine::Vec3 at = FieldPosition(card);
  if (RVActorManager* registry = RVActorManager::instance()) registry->Spawn(CardLevel(row->id()), row, at, true);
  card->End();
  Pay(*row);
}

void RVCardManager::Pay(const RVcardDBDataCommand& card) {
  const auto costs = Costs(card);
  for (int c = 0; c < 4; ++c) AddMana(kColours[c], -costs[static_cast<std::size_t>(c)], c == 3);
}

// --- mana ----------------------------------------------------------------------------------------------

std::int32_t RVCardManager::mana(MANA_TYPE type) const {
  const int c = static_cast<int>(type) - 1;
  return c >= 0 && c < 4 ? _manas[static_cast<std::size_t>(c)] : 0;
}

void RVCardManager::ShowMana(int colour) {
  const std::size_t c = static_cast<std::size_t>(colour);
  if (engine::ui::Sprite* icon = _changeManas[c].get()) icon->spriteName = kManaIconNames[_manas[c] >= 1 ? c : 4];
  engine::ui::Label* gauge = _manaGauges[c].get();
  if (!gauge) return;
  RVMessageManager::instance().SetMessage(*gauge, _manas[c]);
  const bool full = _manas[c] >= kManaMax;
  gauge->color = full ? kFullColor : engine::Color::white();
  gauge->effectColor = full ? engine::Color::black() : kBaseColor[c];
}

void RVCardManager::AddMana(MANA_TYPE type, int value, bool isUpdate) {
  const int c = static_cast<int>(type) - 1;
  if (c >= 0 && c < 4) {
    std::int32_t& m = _manas[static_cast<std::size_t>(c)];
    // No lower limit: every payment is checked against the mana before it is made.
    m = std::min(m + value, kManaMax);
    ShowMana(c);
  }
  if (!isUpdate) return;
  if (engine::ui::Button* change = _changeButton.get())
    change->SetIsEnabled(std::all_of(_manas.begin(), _manas.end(), [](std::int32_t m) { return m > 0; }));
  UpdateEnable();
}

MANA_TYPE RVCardManager::LotteryMana() {
  int total = 0;
  for (std::int32_t p : _manaPercents) total += p;
  if (total <= 0) return MANA_TYPE::Red;
  const int r = engine::random::Range(0, total);
  MANA_TYPE chosen = MANA_TYPE::Red;
  int sum = 0;
  for (std::size_t c = 0; c < 4; ++c) {
    sum += _manaPercents[c];
    if (sum > r) {
      chosen = kColours[c];
      if (_manaPercents[c] > 0) --_manaPercents[c];
      break;
    }
  }
  // A round dealt out: the stage's counts again.
  if (std::none_of(_manaPercents.begin(), _manaPercents.end(), [](std::int32_t p) { return p > 0; })) {
    if (const RVstageDBHeadCommand* head = _stageDB ? _stageDB->head() : nullptr)
      _manaPercents = {head->manaRateR(), head->manaRateB(), head->manaRateG(), head->manaRateY()};
  }
  return chosen;
}

// --- the controls --------------------------------------------------------------------------------------

void RVCardManager::CameraReset() {
  if (RVGameField* field = _gameField.get()) field->Reset();
}

void RVCardManager::SetAutoMode(bool enabled) {
  if (enabled) {
    _autoPriorityIndex = -1;
    _autoCounter = 0;
    _autoStayCount.fill(1);
  }
  _autoMode = enabled;
  if (engine::ui::Button* button = _autoButton.get())
    if (engine::ui::Label* label = button->object().GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true))
      RVMessageManager::instance().SetMessage(*label, enabled ? MSG::MainGame_AutoStop : MSG::MainGame_AutoPlay);
}

void RVCardManager::OnClickAutoButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetAutoMode(!_autoMode);
}

void RVCardManager::OnClickChangeButton() {
  // The button is enabled only while every colour holds one; a change never pays what is not there.
  if (std::any_of(_manas.begin(), _manas.end(), [](std::int32_t m) { return m < 1; })) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  for (int c = 0; c < 4; ++c) AddMana(kColours[c], -1, c == 3);
  SetCurrent(nullptr);
  EndHand();
}

void RVCardManager::SetEnabledSequence(bool enabled) {
  _isEnabledSequence = enabled;
  if (enabled && _mode == MODE::Run && !_isStarted) Event();
}

void RVCardManager::SetEnabledChange(bool enabled) {
  if (engine::Object* base = _changeBase.get()) base->SetActive(enabled);
}

void RVCardManager::SetEnabledAutoButton(bool enabled) {
  if (engine::ui::Button* button = _autoButton.get()) button->object().SetActive(enabled);
}

// --- auto play -------------------------------------------------------------------------------------------

bool RVCardManager::AutoAvailable(int slot) const {
  const RVBattleCard* card = _cards[static_cast<std::size_t>(slot)].get();
  const RVcardDBDataCommand* row = card ? card->data() : nullptr;
  if (!row) return false;
  const RVActorManager* registry = RVActorManager::instance();
  return row->uniqueness() == 0 || !registry || !registry->Exist(row->id(), true);
}

void RVCardManager::Auto() {
  if (isSummonStopped()) return;
  // 1. One summon a second of battle time at most.
  if (_autoCounter > 0) {
    _autoCounter -= RVBattleDelta();
    if (_autoCounter > 0) return;
    _autoCounter = 0;
  }
  // 2. The card to save for, weighted by how long each card has waited.
  if (_autoPriorityIndex < 0) {
    int total = 0;
    for (int i = 0; i < kHandSize; ++i)
      if (AutoAvailable(i)) total += _autoStayCount[static_cast<std::size_t>(i)];
    if (total <= 0) return;
    const int r = engine::random::Range(0, total);
    int sum = 0;
    for (int i = 0; i < kHandSize; ++i) {
      if (!AutoAvailable(i)) continue;
      sum += _autoStayCount[static_cast<std::size_t>(i)];
      if (sum > r) {
        _autoPriorityIndex = i;
        break;
      }
    }
    if (_autoPriorityIndex < 0) return;
  }
  // 3. Never beyond the field's limit.
  RVActorManager* registry = RVActorManager::instance();
  if (!registry || registry->playerBatllerCount() >= RVConst::summonLimitNum) return;
  // The card saved for may have gone, or its unique battler come onto the field meanwhile: choose
  // again next frame.
  if (!AutoAvailable(_autoPriorityIndex)) {
    _autoPriorityIndex = -1;
    return;
  }
  // 4. The saved-for card when it is paid for, else one that leaves its price untouched.
  const RVcardDBDataCommand& priority = *_cards[static_cast<std::size_t>(_autoPriorityIndex)]->data();
  const auto price = Costs(priority);
  std::array<std::int32_t, 4> remaining{};
  for (std::size_t c = 0; c < 4; ++c) remaining[c] = _manas[c] - price[c];
  int played = -1;
  if (std::all_of(remaining.begin(), remaining.end(), [](std::int32_t m) { return m >= 0; })) {
    played = _autoPriorityIndex;
    _autoPriorityIndex = -1;
  } else {
    std::vector<int> candidates;
    for (int i = 0; i < kHandSize; ++i) {
      if (i == _autoPriorityIndex || !AutoAvailable(i)) continue;
      const auto costs = Costs(*_cards[static_cast<std::size_t>(i)]->data());
      bool fits = true;
      for (std::size_t c = 0; c < 4; ++c)
        if (costs[c] != 0 && costs[c] > remaining[c]) fits = false;
      if (fits) candidates.push_back(i);
    }
    if (candidates.empty()) return;
    played = candidates[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(candidates.size())))];
  }
  // 5. Pay and summon at the player's edge.
  RVBattleCard* card = _cards[static_cast<std::size_t>(played)].get();
  const RVcardDBDataCommand& row = *card->data();
  Pay(row);
  const float u = engine::random::Value();
  registry->Spawn(CardLevel(row.id()), &row, {kAutoSpawnX, 2 * kAutoSpawnSpread * u - kAutoSpawnSpread, 0}, true);
  card->End();
  // 6. The others have waited one more summon.
  for (int i = 0; i < kHandSize; ++i) {
    std::int32_t& stay = _autoStayCount[static_cast<std::size_t>(i)];
    stay = i == played ? 1 : stay + 1;
  }
  _autoCounter = kAutoWait;
}
