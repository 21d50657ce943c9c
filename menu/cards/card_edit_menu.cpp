/*
 * Fills a scrolling list with the owned cards for one of four actions and closes towards the next
 * screen when a row is tapped. Open picks and sorts the cards, then hands over to the OpenDelay
 * routine, which builds the rows over several frames if needed and starts the opening. Touch is
 * held off from Open until that routine has finished its work. The sort order and the rows' info
 * mode both come from the style's list word, which is read again on each Open and UpdateList.
 * While the power-up tutorial is pending, a fixed card and word take its place.
 */
#include "menu/cards/card_edit_menu.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/cards/card_list_word.h"
#include "menu/cards/cards_art.h"
#include "menu/cards/fill_slicer.h"
#include "menu/cards/item_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVCardEditMenuLayout;
using EVENT = RVMainMenuEvent;
using INFO = RVDeckEditItem::INFO;
using ROW = RVDeckEditItem::STYLE;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CardEditMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVCardEditMenu::Create(layer);
});

// Indexed by the style's number, Duplicate 0 to Look 2. PowerUp has no entry, so OnOpened checks
// the range before it reads.
constexpr MSG kTitles[] = {MSG::MainMenu_DuplicateTitle, MSG::MainMenu_CrushTitle, MSG::MainMenu_LookTitle};

}  // namespace

void RVCardEditMenuLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::kCards.Sprite(root, RVCardsArt::kListTray, kSize, kDepth, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  const engine::Vec2 item = RVDeckEditItemLayout::kSize;
  // Centre of the first cell, half an item in from the view's left and top edges. In the 900 wide
  // view, an item 100 wide would start at x -450 + 50 = -400.
  const engine::Vec3 base{-kListView.x / 2 + item.x / 2, kListView.y / 2 - item.y / 2, 0};
  engine::Object& list = RVLayout::Child(root, kList, kListPosition);
  RVLayout::List(list,
                 RVLayout::ScrollView(list, RVLayout::kScrollView, {},
                                      {.size = kListView, .panelDepth = kListPanelDepth, .dragsBetween = true}),
                 {.rowTemplate = RVDeckEditItemLayout::kTemplate,
                  .itemSize = item,
                  .itemSpacing = kItemSpacing,
                  .lineNum = kColumns,
                  .itemBase = base});
  RVHubLook::kCards.Button(root, kInfoChangeButton, kInfoChangePosition, RVCardsArt::kInfoChangeButton, kButtonSize);
  RVHubLook::kCards.Button(root, kSortButton, kSortPosition, RVCardsArt::kSortButtonOff, kButtonSize);
  for (const char* name : {kInfoChangeButton, kSortButton})
    if (engine::Object* o = root.FindInDescendants(name)) {
      // The tray lies at kDepth, 300, so the buttons take 301 to be drawn over it.
      RVUtility::SetDepth(*o, kDepth + 1);
      if (auto* caption = RVLayout::FindLabel(*o, RVLayout::kCaption)) caption->fontSize = 17;
    }
}

RVCardEditMenu& RVCardEditMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVCardEditMenu& RVCardEditMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVCardEditMenu>();
  if (engine::Object* list = root.FindInDescendants(L::kList)) w._listViewController = list->GetComponent<RVListViewController>();
  w._infoChangeButton = RVLayout::FindButton(root, L::kInfoChangeButton);
  w._sortButton = RVLayout::FindButton(root, L::kSortButton);
  RVLayout::OnClick(w._infoChangeButton.get(), w, &RVCardEditMenu::OnClickInfoChangeButton);
  RVLayout::OnClick(w._sortButton.get(), w, &RVCardEditMenu::OnClickSortButton);
  return w;
}

void RVCardEditMenu::OnFirstFrame() {
  RVCardEditMenuBase::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVCardEditMenu::Callback);
}

// Answers 0 when the settings record can't be reached or the style has no word.
std::uint64_t RVCardEditMenu::Word() const { return RVCardListWord::Get(static_cast<int>(_style)).value_or(0); }

void RVCardEditMenu::Open(STYLE style, UPDATE updateFlag) {
  _style = style;
  _word = Word();
  if (RVHubTutorialClear(TUTORIAL_ID::PowerUp)) {
    if (RVItemManager* items = RVItemManager::instance()) {
      items->SortCardList(_cardList, _word);
      if (auto* b = _sortButton.get()) items->SetSortText(*b, _word);
    } else {
      // Without the item manager nothing can be listed, and the cards of an earlier opening must
      // not stay.
      _cardList.clear();
    }
  } else {
    for (auto* b : {_infoChangeButton.get(), _sortButton.get()})
      if (b) b->object().SetActive(false);
    _cardList.assign(1, kTutorialCard);
    _word = kTutorialWord;
  }
  // Has to come after the branch above, which may replace the word with the tutorial's.
  _info.Init(_word);
  // OpenDelay releases this hold near its end. An early return added to that routine would leave
  // touch disabled.
  RVGameManager::instance().retainDisableTouch();
  object().SetActive(true);
  StartRoutine(OpenDelay(updateFlag));
}

// Adds just the one row at _fillIndex; the callers do the looping. The card goes in as argument 1,
// the place where Callback looks for it.
void RVCardEditMenu::AddRows() {
  RVListViewController* list = _listViewController.get();
  if (!list) return;
  if (RVIListItem* row = list->Add({static_cast<int>(_fillIndex), _cardList[_fillIndex], ROW::EditCard}))
    if (auto* item = dynamic_cast<RVDeckEditItem*>(row)) item->SetSelected(false);
}

// UPDATE::None skips the fill and opens with the rows the list already has.
engine::Routine RVCardEditMenu::OpenDelay(UPDATE updateFlag) {
  RVFillSlicer slicer;
  _fillCuts = 0;
  if (updateFlag != UPDATE::None) {
    if (RVListViewController* list = _listViewController.get()) list->PreUpdate();
    for (_fillIndex = 0; _fillIndex < _cardList.size(); ++_fillIndex) {
      // The cut is tested before the row is added, and the index doesn't move during the wait, so
      // the same card is added in the next frame and none is skipped.
      if (slicer.Cut()) {
        ++_fillCuts;
        if (RVFadeManager* fade = RVFadeManager::instance()) fade->ShowLoading();
        co_await engine::WaitFrame{};
      }
      AddRows();
    }
    co_await engine::WaitFrame{};
    // The list is fetched from its weak handle again after each wait, since it may have been
    // destroyed in the meantime.
    if (RVListViewController* list = _listViewController.get()) list->PostUpdate(updateFlag == UPDATE::All);
  }
  if (RVListViewController* list = _listViewController.get()) list->OnOpen();
  SetInfo(_info.current());
  // Called even if no cut ever showed the loading animation.
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->HideLoading();
  RVGameManager::instance().releaseDisableTouch();
  OnOpen(RVWindowStyle::kDuration);
}

void RVCardEditMenu::OnOpened() {
  if (_style != STYLE::PowerUp && static_cast<int>(_style) >= 0 && static_cast<int>(_style) < 3)
    ExecCallback(EVENT::SetTitle, {kTitles[static_cast<int>(_style)]});
  // During the tutorial the back button isn't shown and the card edit tutorial starts instead.
  if (RVHubTutorialClear(TUTORIAL_ID::PowerUp)) ExecCallback(EVENT::ShowBackButton, {});
  else RVTutorial::Begin(TUTORIAL::CardEdit, false);
}

void RVCardEditMenu::SetInfo(INFO info) { _info.Show(info, _listViewController.get(), _infoChangeButton.get()); }

void RVCardEditMenu::OnClickInfoChangeButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetInfo(_info.next());
}

void RVCardEditMenu::OnClickSortButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The cast goes through int because the two enums are separate types that share their numbers. A
  // new style needs the same number in both, and in RVCardListWord.
  ExecCallback(EVENT::OpenSortWindow, {static_cast<RVSortWindowBase::STYLE>(static_cast<int>(_style))});
}

// Rebuilds all rows within one frame, without the slices and loading animation of OpenDelay. The
// word is read again first, as it may have changed since the menu opened.
void RVCardEditMenu::UpdateList() {
  _word = Word();
  if (RVItemManager* items = RVItemManager::instance()) {
    items->SortCardList(_cardList, _word);
    if (auto* b = _sortButton.get()) items->SetSortText(*b, _word);
  }
  RVListViewController* list = _listViewController.get();
  if (!list) return;
  list->PreUpdate();
  for (_fillIndex = 0; _fillIndex < _cardList.size(); ++_fillIndex) AddRows();
  list->PostUpdate(true);
  // The rows are new, so the current info mode has to be applied to them again.
  SetInfo(_info.current());
}

void RVCardEditMenu::Callback(const RVArgs& args) {
  // If no card can be read from the arguments, the menu still closes and passes DATA::none on.
  const DATA card = RVMainMenuArgs::Enum<DATA>(args, 1).value_or(DATA::none);
  switch (_style) {
    case STYLE::Duplicate: Close(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::DuplicateCard, card, _cardList}); return;
    case STYLE::Crush: Close(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::CrushCard, card, _cardList}); return;
    case STYLE::Look: Close(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::LookCard, card, _cardList}); return;
    // OpenEnhance carries no style, so the card is argument 0 here but argument 1 in the
    // OpenCustom events above.
    case STYLE::PowerUp: Close(EVENT::OpenEnhance, {card, _cardList}); return;
  }
}

void RVCardEditMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  ExecCallback(EVENT::HideBackButton, {});
  // The style's number selects the list word in which the info mode is remembered.
  _info.Term(static_cast<int>(_style));
  RVCardEditMenuBase::Close(ev, std::move(args));
}

void RVCardEditMenu::OnClosed() {
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
  // Shows the two buttons again that Open hid under the same condition.
  if (!RVHubTutorialClear(TUTORIAL_ID::PowerUp))
    for (auto* b : {_infoChangeButton.get(), _sortButton.get()})
      if (b) b->object().SetActive(true);
}
