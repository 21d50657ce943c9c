/*
 * Places, builds and animates one card of the board. Build makes the objects under a root and
 * fills the component's weak handles, which the methods test before they use them. Initialize or
 * OnResume then sets the card's index, id and tap callback through Setup and picks the side that
 * shows. From there the turns swap the sides while the card stands edge on, and CMove plays the
 * steps that PushTarget queued. Those steps lie in three parallel lists, so they are filled and
 * cleared together.
 */
#include "menu/draw/shuffle_card.h"

#include "data/card_table.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "framework/game_manager.h"
#include "framework/utility.h"
#include "menu/draw/draw_art.h"
#include "menu/draw/shuffle_wait.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "framework/sound_manager.h"

namespace {

using L = RVShuffleCardLayout;
constexpr engine::Color Grey(float g) { return {g, g, g, 1}; }

}  // namespace

// Slot 4, the middle, is the origin, since one step is taken off along each axis. Slot 5 is column
// 2, row 1: x = 134 * 2 - 134 = 134 and y = 172 - 172 * 1 = 0.
engine::Vec3 RVShuffleCardLayout::SlotPosition(int slot) {
  const float column = static_cast<float>(slot % 3), row = static_cast<float>(slot / 3);
  return {kSlotStepX * column - kSlotStepX, kSlotStepY - kSlotStepY * row, 0};
}

// Slot 5 is dealt from x = 134 - 464 = -330 at the slot's own height, so the deal is a level slide
// to the right.
engine::Vec3 RVShuffleCardLayout::DealPosition(int slot) {
  engine::Vec3 p = SlotPosition(slot);
  p.x -= kDealOffset;
  return p;
}

void RVShuffleCardLayout::Build(engine::Object& root) {
  auto& base = RVHubLook::kDraw.Sprite(root, RVDrawArt::kCardBack, kSize, kBaseDepth);
  auto& area = root.AddComponent<engine::ui::TouchArea>();
  area.fitWidget = true;
  auto& button = root.AddComponent<engine::ui::Button>();
  auto& card = root.AddComponent<RVShuffleCard>();
  card._base = &base;
  card._touchArea = &area;
  card._button = &button;
  if (engine::Object* face = root.world().Instantiate(RVCardLayout::kTemplate, &root)) {
    face->transform().localScale = {kFaceScale, kFaceScale, 1};
    card._cardBase = face->GetComponent<RVCardBase>();
    // The face starts hidden, so a card fresh from the template shows its back. If no face object
    // is made, _cardBase stays empty and isFront answers false.
    face->SetActive(false);
  }
  engine::Object& select = root.AddChild("Select");
  card._select = &RVHubLook::kDraw.Sprite(select, RVDrawArt::kSelect, kSelectSize, kBaseDepth + 7);
  select.SetActive(false);
  engine::Object& badge = root.AddChild("New");
  badge.transform().localPosition = kNewPosition;
  card._new = &RVHubLook::kDraw.Sprite(badge, RVDrawArt::kNew, kNewSize, kBaseDepth + 8);
  // The badge and the cost number are printed on the face's frame (the cost on its corner).
  if (RVCardBase* face = card._cardBase.get()) {
    card._new->drawnOn = face->frame();
    if (engine::ui::Label* cost = face->cost()) cost->drawnOn = face->frame();
  }
  badge.SetActive(false);
  RVLayout::OnClick(&button, card, &RVShuffleCard::OnClickButton);
}

const RVcardDBDataCommand* RVShuffleCard::row() const {
  const RVGameData* data = RVGameManager::instance().gameData();
  return data ? data->GetData<RVcardDBDataCommand>(_cardId) : nullptr;
}

// The button holds a normal sprite of its own, so both get the name; with one changed alone the
// two would disagree.
void RVShuffleCard::SetBaseSprite(const char* name) {
  if (engine::ui::Sprite* base = _base.get()) base->spriteName = name;
  if (engine::ui::Button* b = _button.get()) b->normalSprite = name;
}

void RVShuffleCard::SetBaseDepth(int depth) {
  if (engine::ui::Sprite* base = _base.get()) base->depth = depth;
}

void RVShuffleCard::Setup(int index, DATA cardId, RVCallback<int> callback) {
  _index = _position = index;
  _cardId = cardId;
  _callback = std::move(callback);
  // _cardId has to be set by now, because row() looks the card up by it. When row() finds nothing,
  // the face is not set up again.
  if (const RVcardDBDataCommand* r = row())
    if (RVCardBase* face = _cardBase.get()) face->Setup(*r);
  SetBaseDepth(L::kBaseDepth);
  if (RVCardBase* face = _cardBase.get()) face->SetDepth(L::kBaseDepth + 1);
  SetSelect(false);
  if (engine::ui::Sprite* n = _new.get()) n->object().SetActive(false);
  _indices.clear();
  _speeds.clear();
  _depthes.clear();
}

void RVShuffleCard::Initialize(int index, DATA cardId, RVCallback<int> callback) {
  Setup(index, cardId, std::move(callback));
  ShowBack();
  // Half a turn about the vertical is the pose CToBack ends in, so CToFront can turn the card from
  // 180 through 90 to 0.
  object().transform().localEulerAngles = {0, 180, 0};
  object().transform().localPosition = L::DealPosition(index);
  SetSelectable(true);
}

void RVShuffleCard::OnResume(int index, DATA cardId, RVCallback<int> callback, bool isSelectable) {
  Setup(index, cardId, std::move(callback));
  object().transform().localEulerAngles = {0, 0, 0};
  object().transform().localPosition = L::SlotPosition(index);
  // Set ahead of ShowFront, whose UpdateColor reads it; SetSelectable below also turns the touch
  // area on.
  _isSelectable = isSelectable;
  ShowFront();
  SetSelectable(isSelectable);
}

void RVShuffleCard::ShowFront() {
  const RVcardDBDataCommand* r = row();
  const int rarity = r ? r->rarity() : 0;
  // A missing row counts as rarity 0, and a rarity outside 0 to 4 takes base 0 too, so the table
  // is not read past its ends.
  SetBaseSprite(RVDrawArt::kCardBase[rarity >= 0 && rarity <= 4 ? rarity : 0]);
  if (RVCardBase* face = _cardBase.get()) face->object().SetActive(true);
  const RVMainInfo* info = RVHubRecord();
  // The badge needs a player record that lacks this card; with no record it stays hidden.
  if (engine::ui::Sprite* n = _new.get()) n->object().SetActive(info && !info->ContainsCard(_cardId));
  UpdateColor();
}

void RVShuffleCard::ShowBack() {
  SetBaseSprite(RVDrawArt::kCardBack);
  if (RVCardBase* face = _cardBase.get()) face->object().SetActive(false);
  if (engine::ui::Sprite* n = _new.get()) n->object().SetActive(false);
  // The back goes to full white without asking _isSelectable; a dimmed card gets its grey again at
  // the next UpdateColor.
  RVUtility::SetColor(object(), engine::Color::white());
}

bool RVShuffleCard::isFront() const {
  const RVCardBase* face = _cardBase.get();
  return face && face->object().activeSelf();
}

bool RVShuffleCard::isSelectShown() const {
  const engine::ui::Sprite* s = _select.get();
  return s && s->object().activeSelf();
}

bool RVShuffleCard::isNewShown() const {
  const engine::ui::Sprite* n = _new.get();
  return n && n->object().activeSelf();
}

void RVShuffleCard::SetSelectable(bool value) {
  _isSelectable = value;
  // The touch area goes on for either value: a dimmed card still takes taps, and an area that
  // SetSelecting turned off comes back here.
  if (engine::ui::TouchArea* area = _touchArea.get()) area->SetEnabled(true);
  UpdateColor();
}

void RVShuffleCard::UpdateColor() {
  const bool on = _isSelectable;
  RVUtility::SetColor(object(), on ? Grey(1) : Grey(0.5f));
  RVUtility::SetButtonColor(object(), on ? Grey(1) : Grey(0.5f), on ? Grey(0.5f) : Grey(0.25f), on ? Grey(0.25f) : Grey(0.1f));
  // The button's own colours follow the same scale: a selectable card goes from 1 to 0.5 when
  // pressed, a dimmed one from 0.5 to 0.25.
  if (engine::ui::Button* b = _button.get()) {
    b->SetDefaultColor(on ? Grey(1) : Grey(0.5f));
    b->hover = on ? Grey(1) : Grey(0.5f);
    b->pressed = on ? Grey(0.5f) : Grey(0.25f);
    b->UpdateColor();
  }
}

void RVShuffleCard::SetSelecting() {
  SetSelect(true);
  if (engine::ui::TouchArea* area = _touchArea.get()) area->SetEnabled(false);
}

void RVShuffleCard::SetSelect(bool value) {
  if (engine::ui::Sprite* s = _select.get()) s->object().SetActive(value);
}

void RVShuffleCard::OnClickButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (_callback) {
    // A copy is called, so the function being run outlives a Setup that replaces _callback
    // meanwhile. It is given the board index, which a shuffle leaves alone, and not the slot.
    auto callback = _callback;
    callback(_index);
  }
}

engine::Routine RVShuffleCard::CToFront(RVCallback<> callback) {
  engine::WaitUntil wait;  // named: see RVShuffleMenu::CCardIn
  wait = RVWaitTween(engine::ui::TweenRotation::Begin(object(), kTurnSeconds, {0, 90, 0}));
  co_await wait;
  // At 90 degrees the card is edge on, so the sides change unseen.
  ShowFront();
  wait = RVWaitTween(engine::ui::TweenRotation::Begin(object(), kTurnSeconds, {0, 0, 0}));
  co_await wait;
  if (callback) callback();
}

engine::Routine RVShuffleCard::CToBack(RVCallback<> callback) {
  engine::WaitUntil wait;
  wait = RVWaitTween(engine::ui::TweenRotation::Begin(object(), kTurnSeconds, {0, 90, 0}));
  co_await wait;
  ShowBack();
  wait = RVWaitTween(engine::ui::TweenRotation::Begin(object(), kTurnSeconds, {0, 180, 0}));
  co_await wait;
  if (callback) callback();
}

void RVShuffleCard::ResetTarget() {
  _indices.clear();
  _speeds.clear();
  _depthes.clear();
}

void RVShuffleCard::PushTarget(int index, float speed, int depth) {
  _indices.push_back(index);
  _speeds.push_back(speed);
  _depthes.push_back(depth);
}

// With nothing queued the loop is skipped and the callback comes without a wait, so a caller
// counting its cards down still reaches zero.
engine::Routine RVShuffleCard::CMove(RVCallback<> callback) {
  // What the loop keeps across its waits lives outside its body (see engine/core/routine.h).
  std::size_t j = 0;
  engine::WaitUntil wait;
  for (; j < _indices.size(); ++j) {
    SetBaseDepth(L::kBaseDepth + _depthes[j]);
    // The cards move together, so index 0 alone plays the sound: one for each step, not nine.
    if (_index == 0) RVPlaySe(SOUND::SE_Common_04_ShuffleAndSabWindow);
    // The value kept as a speed is the tween's length in seconds, so a larger one makes a slower
    // move.
    wait = RVWaitTween(engine::ui::TweenPosition::Begin(object(), _speeds[j], L::SlotPosition(_indices[j])));
    co_await wait;
    // The slot changes after the slide, so until then cardAt finds the card in the slot it is
    // leaving.
    _position = _indices[j];
  }
  SetBaseDepth(L::kBaseDepth);
  if (callback) callback();
}
