/*
 * Shows one card and works out what duplicating it costs or crushing it yields, for a count the
 * player adjusts. Attach collects handles to the parts Build laid out, Open picks the visible area
 * for the style, and Setup fills in the card and starts the count. Step clicks pass the new count
 * through a limiting helper, recompute the totals from the per-copy base numbers and print them
 * with WriteCounts. The game manager's current card follows along: cleared by Open and Close, set
 * by Setup.
 */
#include "menu/cards/custom_menu.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"

namespace {

using L = RVCustomMenuLayout;
using EVENT = RVMainMenuEvent;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CustomMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVCustomMenu::Create(layer);
});

engine::Object& Area(engine::Object& root, const char* name, engine::Vec3 at) {
  engine::Object& o = root.AddChild(name);
  o.transform().localPosition = at;
  return o;
}

// Writes either kind of text the argument can carry, a message id or a plain string. A null label
// is ignored, so callers can pass the result of a lookup directly.
void SetText(engine::ui::Label* l, const RVMessageArg& text) {
  if (!l) return;
  if (text.isMessage()) RVMessageManager::instance().SetMessage(*l, text.message());
  else RVMessageManager::instance().SetMessage(*l, text.text());
}

// Gives null when there is no game data, so callers test the row before reading a price from it.
const RVcollectionDBDataCommand* Collection(DATA id) {
  const RVGameData* data = RVGameManager::instance().gameData();
  return data ? data->GetData<RVcollectionDBDataCommand>(id) : nullptr;
}

}  // namespace

void RVCustomMenuLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::kCards.Sprite(root, RVCardsArt::kScreenPlate, kSize, kDepth, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  RVCardDisplay::Build(root, kNamePosition, kNameWidth, kMonsterPosition, kRarityPosition, kNumPosition, kDepth);
  RVHubLook::kCards.Button(root, kAreaButton, kAreaPosition, RVCardsArt::kAreaButton, kAreaSize,
                           {.caption = false, .sliced = false});
  engine::Object& card = Area(root, kCardBase, kCardBasePosition);
  RVHubLook::kCards.Trio(card, kCardNum, kCardNumOffset, kCardNumWidth, 3);
  RVHubLook::kCards.Button(card, kCardNumButton, kCardNumButtonOffset, RVCardsArt::kCountButton, kCardNumButtonSize,
                           {.caption = false});
  // The same constant is given to _count next to kCardBaseLifted, so the depth the row is built at
  // and the resting depth the count input knows cannot drift apart.
  RVUtility::SetDepth(card, kCardBaseDepth);
  RVCardMenuLayout::StepButtons(root, kCardAddButtons, kStepsPosition, kStepDepth, /*columns=*/2);
  // The three styles' areas stand at the screen's middle; their parts keep the screen's places.
  engine::Object& duplicate = Area(root, kDuplicateBase, {0, 0, 0});
  RVHubLook::kCards.Trio(duplicate, kCrumb, kPricePosition, kPriceWidth, 3);
  RVHubLook::kCards.Button(duplicate, kExecButton, kExecPosition, RVCardsArt::kExecButton, kExecSize);
  engine::Object& crush = Area(root, kCrushBase, {0, 0, 0});
  RVHubLook::kCards.Trio(crush, kCrumb, kPricePosition, kPriceWidth, 3);
  RVHubLook::kCards.Trio(crush, kPowder, kPowderPosition, kPriceWidth, 3);
  RVHubLook::kCards.Button(crush, kExecButton, kExecPosition, RVCardsArt::kExecButton, kExecSize);
  engine::Object& look = Area(root, kLookBase, {0, 0, 0});
  auto& desc = RVHubLook::kCards.Text(look, kDesc, kDescPosition, kDescSize, 18, 3);
  desc.overflow = engine::ui::Label::Overflow::ShrinkContent;
  RVHubLook::kCards.Button(root, kPrevButton, kPrevPosition, RVCardsArt::kPrevButton, kArrowSize,
                           {.caption = false, .sliced = false});
  RVHubLook::kCards.Button(root, kNextButton, kNextPosition, RVCardsArt::kNextButton, kArrowSize,
                           {.caption = false, .sliced = false});
  // These six get 301, one above the plate's 300, once their parts have been added. The count row
  // and the step buttons are not in the list and keep the depths given to them above.
  for (const char* name : {kDuplicateBase, kCrushBase, kLookBase, kAreaButton, kPrevButton, kNextButton})
    if (engine::Object* o = root.FindInDescendants(name)) RVUtility::SetDepth(*o, kDepth + 1);
}

RVCustomMenu& RVCustomMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Parts are found by name, so a child renamed in the layout leaves its handle empty and the null
// checks in the other methods skip it. The area handles have to be filled first, because later
// lookups search inside them.
RVCustomMenu& RVCustomMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVCustomMenu>();
  w._display.Attach(root);
  w._cardBase = root.FindInDescendants(L::kCardBase);
  w._cardAddButtons = root.FindInDescendants(L::kCardAddButtons);
  w._duplicateBase = root.FindInDescendants(L::kDuplicateBase);
  w._crushBase = root.FindInDescendants(L::kCrushBase);
  w._lookBase = root.FindInDescendants(L::kLookBase);
  // Searches inside one area rather than from the root, because the name Crumb occurs in both the
  // duplicate and the crush area. The two ExecButton lookups below are scoped for the same reason.
  // A missing area, child or component gives null.
  auto trio = [](engine::Object* area, const char* name) -> RVLabelTrio* {
    engine::Object* o = area ? area->FindInDescendants(name) : nullptr;
    return o ? o->GetComponent<RVLabelTrio>() : nullptr;
  };
  w._cardNumParam = trio(w._cardBase.get(), L::kCardNum);
  w._duplicateCrumbNumParam = trio(w._duplicateBase.get(), L::kCrumb);
  w._crushCrumbNumParam = trio(w._crushBase.get(), L::kCrumb);
  w._crushPowderNumParam = trio(w._crushBase.get(), L::kPowder);
  if (engine::Object* look = w._lookBase.get()) w._lookDescLabel = RVLayout::FindLabel(*look, L::kDesc);
  w._cardNumButton = RVLayout::FindButton(root, L::kCardNumButton);
  if (engine::Object* d = w._duplicateBase.get()) w._duplicateExecButton = RVLayout::FindButton(*d, L::kExecButton);
  if (engine::Object* c = w._crushBase.get()) w._crushExecButton = RVLayout::FindButton(*c, L::kExecButton);
  w._prevButton = RVLayout::FindButton(root, L::kPrevButton);
  w._nextButton = RVLayout::FindButton(root, L::kNextButton);
  w._areaButton = RVLayout::FindButton(root, L::kAreaButton);
  RVLayout::OnClick(w._cardNumButton.get(), w, &RVCustomMenu::OnClickNumButton);
  RVLayout::OnClick(w._duplicateExecButton.get(), w, &RVCustomMenu::OnClickExecButton);
  RVLayout::OnClick(w._crushExecButton.get(), w, &RVCustomMenu::OnClickExecButton);
  RVLayout::OnClick(w._prevButton.get(), w, &RVCustomMenu::OnClickPrevButton);
  RVLayout::OnClick(w._nextButton.get(), w, &RVCustomMenu::OnClickNextButton);
  RVLayout::OnClick(w._areaButton.get(), w, &RVCustomMenu::OnClickAreaButton);
  // Each step button is passed to its own handler call by reference, since OnClickAddButton reads
  // the step from the button's object name. Inactive children are included so that the wiring does
  // not depend on the row being shown.
  if (engine::Object* steps = w._cardAddButtons.get())
    for (engine::ui::Button* b : steps->GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true))
      RVLayout::OnClick(b, w, &RVCustomMenu::OnClickAddButton, std::ref(*b));
  return w;
}

// Any style other than CrushCard gets the duplicate button. That includes LookCard, for which Open
// hides the area the button stands in.
engine::ui::Button* RVCustomMenu::execButton() const {
  return _style == STYLE::CrushCard ? _crushExecButton.get() : _duplicateExecButton.get();
}

void RVCustomMenu::OnFirstFrame() {
  RVCustomMenuBase::OnFirstFrame();
  SetupFilter();
  RVMessageManager& m = RVMessageManager::instance();
  // Only the unit is fixed here. The title of this row depends on the style, so Open sets it.
  if (RVLabelTrio* t = _cardNumParam.get()) SetText(t->unitLabel(), MSG::System_Sheet);
  for (RVLabelTrio* t : {_duplicateCrumbNumParam.get(), _crushCrumbNumParam.get()})
    if (t) SetText(t->titleLabel(), MSG::System_Crumb), SetText(t->unitLabel(), MSG::System_Num);
  if (RVLabelTrio* t = _crushPowderNumParam.get()) SetText(t->titleLabel(), MSG::System_Powder), SetText(t->unitLabel(), MSG::System_Gram);
  if (auto* b = _duplicateExecButton.get()) m.SetMessage(*b, MSG::MainMenu_DuplicateExec);
  if (auto* b = _crushExecButton.get()) m.SetMessage(*b, MSG::MainMenu_CrushExec);
  if (engine::Object* steps = _cardAddButtons.get())
    for (auto* l : steps->GetComponentsInChildren<engine::ui::Label>(/*includeInactive=*/true)) m.ApplyFont(*l);
}

// The list is copied, so previous and next do not depend on the caller's vector outliving this
// call. Style and card are stored before Setup runs, because it reads both.
void RVCustomMenu::Open(STYLE style, DATA cardId, const std::vector<DATA>& cardList) {
  _style = style;
  _cardId = cardId;
  _refCardList = cardList;
  auto show = [](const engine::Weak<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->SetActive(on);
  };
  // Each case switches all four areas, not just the ones it needs, so nothing of an earlier style
  // stays visible if the menu is opened again in another one.
  switch (style) {
    case STYLE::LookCard:
      show(_cardBase, false), show(_duplicateBase, false), show(_crushBase, false), show(_lookBase, true);
      break;
    case STYLE::CrushCard:
      show(_cardBase, true), show(_crushBase, true), show(_duplicateBase, false), show(_lookBase, false);
      if (RVLabelTrio* t = _cardNumParam.get()) SetText(t->titleLabel(), MSG::MainMenu_CrushCardNum);
      break;
    case STYLE::DuplicateCard:
      show(_cardBase, true), show(_duplicateBase, true), show(_crushBase, false), show(_lookBase, false);
      if (RVLabelTrio* t = _cardNumParam.get()) SetText(t->titleLabel(), MSG::MainMenu_DuplicateCardNum);
      break;
  }
  OnOpen(RVWindowStyle::kDuration);
  // Cleared before Setup, which returns early when the card's row or the player's record is
  // missing. In that case no earlier card is left behind as the current one.
  RVGameManager::instance().SetCurrentCard(nullptr, -1);
  Setup();
}

void RVCustomMenu::OnOpened() { ExecCallback(EVENT::ShowBackButton, {}); }

// Looks everything up again from _cardId, so it serves the first opening as well as a step to a
// neighbour. A count chosen for the previous card is replaced by the starting count of the style.
void RVCustomMenu::Setup() {
  RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  const RVMainInfo* info = RVHubRecord();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(_cardId) : nullptr;
  if (!row || !info) return;
  const int spare = info->GetCardNum(_cardId), level = info->GetCardLevel(_cardId);
  // Negative values mean there is nothing to show for this card. Zero is valid for both: no spare
  // copies, and the lowest level.
  if (spare < 0 || level < 0) return;
  gm.SetCurrentCard(row, -1);
  // The preview is loaded only when Show returns true, and as a routine, so the counts below are
  // filled in without waiting for it.
  if (_display.Show(*row, spare, level)) StartRoutine(_display.preview.LoadLoop(this));
  switch (_style) {
    case STYLE::LookCard: SetText(_lookDescLabel.get(), row->book()); break;
    case STYLE::CrushCard: {
      const auto* crumb = Collection(DATA::crushCrumb);
      const auto* powder = Collection(DATA::crushPowder);
      // The two base numbers are updated together or not at all, so they belong to the same card.
      if (crumb && powder) {
        _crumbBaseNum = RVCardCosts::CollectionColumn(*crumb, *row);
        _powderBaseNum = RVCardCosts::CollectionColumn(*powder, *row);
      }
      // With 3 spare copies the count starts at 1. With none it starts at 0, and execute is
      // disabled below.
      _useCardNum = spare > 0 ? 1 : 0;
      _useCrumbNum = RVCardCosts::Total(_useCardNum, _crumbBaseNum);
      _usePowderNum = RVCardCosts::Total(_useCardNum, _powderBaseNum);
      WriteCounts(false);
      if (auto* b = _crushExecButton.get()) b->SetIsEnabled(_useCardNum > 0);
      break;
    }
    case STYLE::DuplicateCard: {
      if (const auto* price = Collection(DATA::duplicateCrumb)) _crumbBaseNum = RVCardCosts::CollectionColumn(*price, *row);
      // The count starts at 1 even when that copy cannot be paid for. At a price of 100 with 60
      // crumbs, the screen shows one copy, the price in red and execute disabled; with exactly 100
      // crumbs execute is enabled.
      _useCardNum = 1;
      _useCrumbNum = _crumbBaseNum;
      WriteCounts(true);
      if (auto* b = _duplicateExecButton.get()) b->SetIsEnabled(info->crumb() >= _useCrumbNum);
      break;
    }
  }
  // Posted again by each Setup that gets this far, so the guide text follows the card as the
  // player steps through the list.
  ExecCallback(EVENT::OpenGuideMessage, {row->descN()});
}

// Prints the numbers as they stand and computes none of them, so callers set the count and totals
// first. colourPrice matters for Duplicate only, and when it is false there, the price label is
// not written at all.
void RVCustomMenu::WriteCounts(bool colourPrice) {
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelTrio* t = _cardNumParam.get(); t && t->valueLabel()) m.SetMessage(*t->valueLabel(), _useCardNum);
  if (_style == STYLE::CrushCard) {
    if (RVLabelTrio* t = _crushCrumbNumParam.get(); t && t->valueLabel()) m.SetMessage(*t->valueLabel(), _useCrumbNum);
    if (RVLabelTrio* t = _crushPowderNumParam.get(); t && t->valueLabel()) m.SetMessage(*t->valueLabel(), _usePowderNum);
  } else if (_style == STYLE::DuplicateCard && colourPrice) {
    const RVMainInfo* info = RVHubRecord();
    // A missing record counts as too few crumbs and gives the short colour. Holding exactly the
    // price is enough and stays white.
    const bool enough = info && info->crumb() >= _useCrumbNum;
    if (RVLabelTrio* t = _duplicateCrumbNumParam.get(); t && t->valueLabel())
      m.SetMessage(*t->valueLabel(), std::to_string(_useCrumbNum), enough ? engine::Color::white() : kShort);
  }
}

// Handles only the count row and the step buttons. There is no number to commit when the input
// closes, because each step has already taken effect in OnClickAddButton.
void RVCustomMenu::OnClickNumButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  _count.Toggle(object(), filter(), _cardBase.get(), _cardAddButtons.get());
}

void RVCustomMenu::OnClickAddButton(engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const int step = RVCardCosts::StepOf(sender.object().name());
  // A step of 0 would change nothing, so the click ends here, before the record is read.
  if (step == 0) return;
  const RVMainInfo* info = RVHubRecord();
  if (!info) return;
  if (_style == STYLE::CrushCard) {
    // The spare copies are read again at each click. The raw sum is handed over, which may be out
    // of range: a count of 2 with a step of -5 passes -3, and keeping the result within limits is
    // left to CrushCount.
    const int spare = info->GetCardNum(_cardId);
    _useCardNum = RVCardCosts::CrushCount(_useCardNum + step, spare);
    _useCrumbNum = RVCardCosts::Total(_useCardNum, _crumbBaseNum);
    _usePowderNum = RVCardCosts::Total(_useCardNum, _powderBaseNum);
    WriteCounts(false);
  } else if (_style == STYLE::DuplicateCard) {
    // The limit here is what the player can pay, so the price and the crumbs held go in where
    // Crush passes the spare copies. Neither branch touches the execute button, which keeps the
    // state Setup gave it.
    _useCardNum = RVCardCosts::DuplicateCount(_useCardNum + step, _crumbBaseNum, info->crumb());
    _useCrumbNum = RVCardCosts::Total(_useCardNum, _crumbBaseNum);
    WriteCounts(true);
  }
}

void RVCustomMenu::OnClickPrevButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const DATA card = RVStepCard(_refCardList, _cardId, -1);
  // With no card to step to, the current card and the chosen count stay. Otherwise _cardId has to
  // change before Setup, which finds the new card through it.
  if (card == DATA::none) return;
  _cardId = card;
  Setup();
}

void RVCustomMenu::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const DATA card = RVStepCard(_refCardList, _cardId, 1);
  if (card == DATA::none) return;
  _cardId = card;
  Setup();
}

void RVCustomMenu::OnClickExecButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVGameManager& gm = RVGameManager::instance();
  // The values are staged before the event is sent, because the confirm works from the game
  // manager and not from this menu's fields. LookCard matches neither branch below, so it never
  // asks for a confirm.
  gm.SetUseCardId(_cardId);
  gm.SetUseCardNum(_useCardNum);
  gm.SetUseCrumb(_useCrumbNum);
  gm.SetUsePowder(_usePowderNum);
  if (_style == STYLE::CrushCard) ExecCallback(EVENT::OpenConfirm, {RVMainMenuConfirm::CrushCard});
  else if (_style == STYLE::DuplicateCard) ExecCallback(EVENT::OpenConfirm, {RVMainMenuConfirm::DuplicateCard});
}

void RVCustomMenu::OnClickAreaButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ExecCallback(EVENT::OpenAreaWindow, {_cardId});
}

void RVCustomMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  ExecCallback(EVENT::CloseGuideMessage, {});
  ExecCallback(EVENT::HideBackButton, {});
  // Pairs with the SetCurrentCard in Setup, so the card does not stay current once its screen is
  // closing.
  RVGameManager::instance().SetCurrentCard(nullptr, -1);
  RVCustomMenuBase::Close(ev, std::move(args));
}
