/*
 * Runs the deck editor: the deck's cards in one list, the owned cards in another, and a band of
 * counts, colour sums and buttons between them. Open copies the deck into a working list, and
 * OpenDelay fills both lists over several frames before sliding them in. A tap on a row changes
 * the working list, re-sorts it, rebuilds the deck rows and ends in CommonTail, which refreshes
 * the count, the sums and the save button. The record stays untouched until the save button writes
 * the working list into it and CSaveData sends it. Opening, closing and each save attempt take
 * their own touch hold and give it back in a completion callback.
 */
#include "menu/deck/deck_edit_menu.h"

#include <algorithm>
#include <memory>

#include "common/const.h"
#include "common/utility.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "framework/layout.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/card_list_word.h"
#include "menu/cards/cards_art.h"
#include "menu/cards/fill_slicer.h"
#include "menu/cards/item_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_scene.h"
#include "menu/save_retry.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVDeckEditMenuLayout;
using EVENT = RVMainMenuEvent;
using INFO = RVDeckEditItem::INFO;
using ROW = RVDeckEditItem::STYLE;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::DeckEditMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVDeckEditMenu::Create(layer);
});

constexpr int kDeckSize = RVConst::cardNumPerDeck;

// A list's root, parked and scaled, with a tray under its view: nothing of the menu below shows
// between its rows.
engine::Object& ListRoot(engine::Object& root, const char* name, engine::Vec3 parked, float scale, engine::Vec2 view) {
  // The child must already exist, as the result is used unchecked; Build creates each list before
  // calling this.
  engine::Object* o = root.FindInDescendants(name);
  o->transform().localPosition = parked;
  o->transform().localScale = {scale, scale, 1};
  // The tray takes the unscaled view size because it is a child of the root scaled just above and
  // shrinks or grows with it.
  RVHubLook::kCards.Sprite(*o, RVDeckEditMenuLayout::kTray, RVCardsArt::kListTray, {0, 0, 0}, view,
                           RVDeckEditMenuLayout::kDepth, /*sliced=*/true);
  return *o;
}

}  // namespace

void RVDeckEditMenuLayout::Build(engine::Object& root) {
  using A = engine::ui::Label::Alignment;
  const engine::Vec2 item = RVDeckEditItemLayout::kSize;
  using Movement = engine::ui::ScrollView::Movement;
  engine::Object& deck = RVLayout::Child(root, kDeckList, kDeckParked);
  RVLayout::List(
      deck,
      RVLayout::ScrollView(
          deck, RVLayout::kScrollView, {},
          {.size = kDeckView, .movement = Movement::Horizontal, .panelDepth = kDeckPanelDepth, .dragsBetween = true}),
      {.rowTemplate = RVDeckEditItemLayout::kTemplate, .itemSize = item, .itemSpacing = kItemSpacing});
  ListRoot(root, kDeckList, kDeckParked, kDeckScale, kDeckView);
  // Unlike the deck's single line, the owned cards run in two lines. Both lists use the same row
  // template, and the style passed with each row tells them apart.
  engine::Object& cards = RVLayout::Child(root, kCardList, kCardParked);
  RVLayout::List(
      cards,
      RVLayout::ScrollView(
          cards, RVLayout::kScrollView, {},
          {.size = kCardView, .movement = Movement::Horizontal, .panelDepth = kCardPanelDepth, .dragsBetween = true}),
      {.rowTemplate = RVDeckEditItemLayout::kTemplate, .itemSize = item, .itemSpacing = kItemSpacing, .lineNum = 2});
  ListRoot(root, kCardList, kCardParked, kCardScale, kCardView);
  // The band between the two lists: the deck's title, count and colour sums, the owned list's
  // title and the three buttons.
  engine::Object& band = root.AddChild("Band");
  band.transform().localPosition = {0, kBandY, 0};
  RVHubLook::kCards.Sprite(band, RVCardsArt::kListTray, {950, 44}, kDepth, /*sliced=*/true);
  RVHubLook::kCards.Text(band, kDeckTitle, {-400, 0, 0}, {110, 30}, 20, kDepth + 3, A::Left);
  RVHubLook::kCards.Text(band, kDeckNum, {-300, 0, 0}, {90, 30}, 20, kDepth + 3, A::Center);
  engine::Object& gauges = band.AddChild(kManaGauges);
  gauges.transform().localPosition = {-150, 0, 0};
  for (int i = 0; i < 4; ++i) {
    // Four gauges 52 apart, centred on their parent: x is -78, -26, 26 and 78.
    const engine::Vec3 at{static_cast<float>(i) * 52 - 78, 0, 0};
    // Attach finds the gauges again by these names, Mana0 to Mana3. The index also fixes the
    // colour, in the order in which UpdateMana fills its sums.
    engine::Object& g = gauges.AddChild("Mana" + std::to_string(i));
    g.transform().localPosition = at;
    RVHubLook::kCards.Sprite(g, RVCardsArt::kManaGauge, {48, 32}, kDepth + 1, true).color =
        i == 0   ? engine::Color{1, 0.45f, 0.4f, 1}
        : i == 1 ? engine::Color{0.45f, 0.6f, 1, 1}
        : i == 2 ? engine::Color{0.45f, 0.9f, 0.5f, 1}
                 : engine::Color{1, 0.9f, 0.4f, 1};
    RVHubLook::kCards.Text(g, "Value", {0, 0, 0}, {40, 26}, 18, kDepth + 3, A::Center);
  }
  RVHubLook::kCards.Text(band, kCardTitle, {60, 0, 0}, {170, 30}, 20, kDepth + 3, A::Left);
  RVHubLook::kCards.Button(band, kInfoChangeButton, {218, 0, 0}, RVCardsArt::kInfoChangeButton, {104, 40});
  RVHubLook::kCards.Button(band, kSortButton, {326, 0, 0}, RVCardsArt::kSortButtonOff, {104, 40});
  RVHubLook::kCards.Button(band, kSaveButton, {428, 0, 0}, RVCardsArt::kSaveButton, {92, 40});
  for (const char* name : {kInfoChangeButton, kSortButton, kSaveButton})
    if (engine::Object* o = band.FindInDescendants(name)) {
      RVUtility::SetDepth(*o, kDepth + 1);
      if (auto* caption = RVLayout::FindLabel(*o, RVLayout::kCaption)) caption->fontSize = 16;
    }
  // The explanation: a layer of its own above the two lists, with the dim that covers them, the
  // lifted row and the panel with the card's name over its text.
  engine::Object& layer = root.AddChild(kExplainLayer);
  // With a panel of its own, the layer has its own filter, separate from the one Filter() finds
  // for the menu's dim.
  layer.AddComponent<engine::ui::Panel>().depth = kExplainPanelDepth;
  layer.AddChild("Filter").AddComponent<RVFilter>();
  engine::Object& explain = layer.AddChild(kExplain);
  RVHubLook::kCards.Sprite(explain, RVCardsArt::kExplainPanel, kExplainSize, 3002, /*sliced=*/true);
  auto& pair = explain.AddComponent<RVLabelPair>();
  pair._titleLabel =
      &RVHubLook::kCards.Text(explain, "Title", {0, kExplainTitleY, 0}, {kExplainSize.x - 24, 48}, 22, 3004, A::Center);
  auto& text =
      RVHubLook::kCards.Text(explain, "Value", {0, kExplainTextY, 0}, kExplainTextSize, 16, 3004, A::Left);
  // Card texts differ in length while the box is fixed, so a long text is shrunk to fit.
  text.overflow = engine::ui::Label::Overflow::ShrinkContent;
  pair._valueLabel = &text;
  explain.SetActive(false);
}

RVDeckEditMenu& RVDeckEditMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Ties the template's children to the menu by name. The lists and the explanation parts are looked
// up through their own roots, because names such as Value occur more than once in the tree.
RVDeckEditMenu& RVDeckEditMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVDeckEditMenu>();
  w._deckTitleLabel = RVLayout::FindLabel(root, L::kDeckTitle);
  w._deckNumLabel = RVLayout::FindLabel(root, L::kDeckNum);
  w._cardTitleLabel = RVLayout::FindLabel(root, L::kCardTitle);
  if (engine::Object* o = root.FindInDescendants(L::kDeckList)) w._deckListViewController = o->GetComponent<RVListViewController>();
  if (engine::Object* o = root.FindInDescendants(L::kCardList)) w._cardListViewController = o->GetComponent<RVListViewController>();
  w._saveButton = RVLayout::FindButton(root, L::kSaveButton);
  w._infoChangeButton = RVLayout::FindButton(root, L::kInfoChangeButton);
  w._sortButton = RVLayout::FindButton(root, L::kSortButton);
  if (engine::Object* g = root.FindInDescendants(L::kManaGauges))
    for (int i = 0; i < 4; ++i)
      if (engine::Object* m = g->FindInDescendants("Mana" + std::to_string(i)))
        w._manaGauges[static_cast<std::size_t>(i)] = RVLayout::FindLabel(*m, "Value");
  if (engine::Object* e = root.FindInDescendants(L::kExplain)) w._explain = e->GetComponent<RVLabelPair>();
  if (engine::Object* layer = root.FindInDescendants(L::kExplainLayer)) w._explainFilter = layer->GetComponentInChildren<RVFilter>(true);
  RVLayout::OnClick(w._saveButton.get(), w, &RVDeckEditMenu::OnClickSaveButton);
  RVLayout::OnClick(w._infoChangeButton.get(), w, &RVDeckEditMenu::OnClickInfoChangeButton);
  RVLayout::OnClick(w._sortButton.get(), w, &RVDeckEditMenu::OnClickSortButton);
  return w;
}

void RVDeckEditMenu::OnFirstFrame() {
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _deckTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_DeckEditDeckTitle);
  if (auto* l = _cardTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_DeckEditCardTitle);
  if (auto* b = _saveButton.get()) m.SetMessage(*b, MSG::MainMenu_DeckEditSave);
  if (RVListViewController* list = _deckListViewController.get()) {
    RVLayout::OnRow(list, *this, &RVDeckEditMenu::DeckCallback);
    list->object().transform().localPosition = L::kDeckParked;
  }
  if (RVListViewController* list = _cardListViewController.get()) {
    RVLayout::OnRow(list, *this, &RVDeckEditMenu::CardCallback);
    list->object().transform().localPosition = L::kCardParked;
  }
  // The menu stays inactive until Open turns it on, with both lists waiting at their parked
  // positions.
  object().SetActive(false);
}

// Finds the dim that shares this menu's panel by comparing the panel found from each filter's
// parent with the one found from the menu's parent. Null when no filter matches; the callers then
// go on without a dim.
RVFilter* RVDeckEditMenu::Filter() const {
  engine::ui::Panel* panel = RVMainMenuWindow::SearchPanel(object().parent());
  for (RVFilter* f : world().FindComponents<RVFilter>())
    if (RVMainMenuWindow::SearchPanel(f->object().parent()) == panel) return f;
  return nullptr;
}

// Null when there is no main menu scene or it has no home bar, and the callers then leave the
// depth alone.
engine::Object* RVDeckEditMenu::HomeBase() const {
  RVMainMenuScene* scene = world().FindComponent<RVMainMenuScene>();
  RVLabelPair* bar = scene ? scene->homeBase() : nullptr;
  return bar ? &bar->object() : nullptr;
}

bool RVDeckEditMenu::Contains(DATA id) const { return std::find(_deckList.begin(), _deckList.end(), id) != _deckList.end(); }

// Resets the editing state for the current deck slot and starts the fill. Without a record the
// deck starts empty. The name is only kept here; it reaches the record on saving, and then only
// for a new deck.
void RVDeckEditMenu::Open(bool isNewDeck, const std::string& deckName) {
  _isNewDeck = isNewDeck;
  _deckName = deckName;
  _deckList.clear();
  const RVMainInfo* info = RVHubRecord();
  const int deck = RVGameManager::instance().deckIndex();
  // Empty slots are skipped, so the working list has no gaps and its size is the number of cards.
  // A stored deck with two empty slots gives kDeckSize - 2 ids.
  for (int i = 0; info && i < kDeckSize; ++i)
    if (const DATA id = info->GetDeck(deck, i); id != DATA::none) _deckList.push_back(id);
  // Compared in the order the editor keeps: a stored deck in another order is the same deck.
  _startDeckList = _deckList;
  // Only the copy is sorted. The deck rows first appear in stored order, and the working list is
  // sorted at the first edit, before CommonTail compares the two.
  RVGameManager::instance().SortDeckList(_startDeckList);
  const std::uint64_t word = RVCardListWord::Get(RVCardListWord::kDeckEdit).value_or(0);
  if (RVItemManager* items = RVItemManager::instance()) {
    // The list is passed by reference and comes back as the owned cards in the order of the saved
    // word. Without an item manager it is emptied, so cards from an earlier opening do not linger.
    items->SortCardList(_cardList, word);
    if (auto* b = _sortButton.get()) items->SetSortText(*b, word);
  } else {
    _cardList.clear();
  }
  // Until the deck tutorial is cleared, the info and sort buttons are hidden. The flag makes Close
  // show them again, even if the tutorial is cleared in between.
  _hidButtons = !RVHubTutorialClear(TUTORIAL_ID::DeckEdit);
  if (_hidButtons)
    for (auto* b : {_infoChangeButton.get(), _sortButton.get()})
      if (b) b->object().SetActive(false);
  _info.Init(word);
  if (auto* l = _deckNumLabel.get())
    RVMessageManager::instance().SetMessage(*l, std::to_string(_deckList.size()) + " / " + std::to_string(kDeckSize));
  if (auto* b = _saveButton.get()) b->SetIsEnabled(false);
  _isChange = false;
  // This hold lasts through the whole fill and the slide; the callback at the end of OpenDelay
  // gives it back.
  RVGameManager::instance().retainDisableTouch();
  if (RVFilter* f = Filter()) f->FadeIn(object(), L::kDimDepth, kSlide, kDim, nullptr);
  object().SetActive(true);
  if (RVLabelPair* e = _explain.get()) e->object().SetActive(false);
  StartRoutine(OpenDelay());
}

// Adds the owned card at index i. The row carries that index so that CardCallback can find it
// again, and it is marked when the card is in the working deck. OpenDelay leaves the info out
// because it sets it for the whole list at the end, whereas UpdateList has no such step.
void RVDeckEditMenu::AddCardRow(std::size_t i, bool withInfo) {
  RVListViewController* list = _cardListViewController.get();
  if (!list) return;
  auto* row = dynamic_cast<RVDeckEditItem*>(list->Add({static_cast<int>(i), _cardList[i], ROW::EditCard}));
  if (!row) return;
  row->SetSelected(Contains(_cardList[i]));
  if (withInfo) row->SetInfo(_info.current());
  row->SetExplainCallback(RVLayout::Bind(*this, &RVDeckEditMenu::ExplainCallback));
}

// Adds the rows in slices so that a large collection does not stall one frame. When the slicer
// asks for a cut, the loading sign goes up and the routine waits a frame. The list handles are
// fetched again after the waits, since a list may have gone meanwhile.
engine::Routine RVDeckEditMenu::OpenDelay() {
  RVFillSlicer slicer;
  _fillCuts = 0;
  if (RVListViewController* deck = _deckListViewController.get()) deck->PreUpdate();
  for (_fillIndex = 0; _fillIndex < _deckList.size(); ++_fillIndex) {
    if (slicer.Cut()) {
      ++_fillCuts;
      if (RVFadeManager* fade = RVFadeManager::instance()) fade->ShowLoading();
      co_await engine::WaitFrame{};
    }
    if (RVListViewController* deck = _deckListViewController.get())
      deck->Add({static_cast<int>(_fillIndex), _deckList[_fillIndex], ROW::EditDeck});
  }
  co_await engine::WaitFrame{};
  if (RVListViewController* deck = _deckListViewController.get()) {
    deck->PostUpdate(true);
    deck->OnOpen();
  }
  UpdateMana();
  if (RVListViewController* cards = _cardListViewController.get()) cards->PreUpdate();
  for (_fillIndex = 0; _fillIndex < _cardList.size(); ++_fillIndex) {
    if (slicer.Cut()) {
      ++_fillCuts;
      if (RVFadeManager* fade = RVFadeManager::instance()) fade->ShowLoading();
      co_await engine::WaitFrame{};
    }
    AddCardRow(_fillIndex, /*withInfo=*/false);
  }
  co_await engine::WaitFrame{};
  if (RVListViewController* cards = _cardListViewController.get()) {
    cards->PostUpdate(true);
    cards->OnOpen();
  }
  // Applied once all the owned rows exist, so that one call covers them all.
  SetInfo(_info.current());
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->HideLoading();
  engine::Weak<RVDeckEditMenu> weak(this);
  // Input returns only when both lists have arrived. The hold is released before the tutorial
  // begins, and the home bar is raised until Close lowers it again.
  Slide(true, [weak] {
    RVDeckEditMenu* self = weak.get();
    if (!self) return;
    RVGameManager::instance().releaseDisableTouch();
    if (engine::Object* home = self->HomeBase()) RVUtility::SetDepth(*home, kHomeBaseRaised);
    if (!RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) RVTutorial::Begin(TUTORIAL::DeckEdit, false);
  });
}

// Moves both lists to their open or parked places and calls done once, after the last one arrives.
// With two lists the count goes 2, 1, 0 and done runs at 0; with one it goes 1, 0.
void RVDeckEditMenu::Slide(bool open, std::function<void()> done) {
  auto remaining = std::make_shared<int>(0);
  auto finished = [remaining, done] {
    if (--*remaining == 0 && done) done();
  };
  const std::pair<RVListViewController*, engine::Vec3> moves[] = {
      {_deckListViewController.get(), open ? L::kDeckOpen : L::kDeckParked},
      {_cardListViewController.get(), open ? L::kCardOpen : L::kCardParked}};
  // All moves are counted before any starts. Counting while starting would let a move that ends at
  // once reach zero and call done too early.
  for (const auto& [list, to] : moves)
    if (list) ++*remaining;
  // With no list to move, done still runs, because the callers release their touch hold in it.
  if (*remaining == 0) {
    if (done) done();
    return;
  }
  for (const auto& [list, to] : moves)
    if (list) engine::ui::TweenPosition::Begin(list->object(), kSlide, to).SetOnFinished(finished);
}

// Adds up the four colour costs over the working deck. Cards costing (2, 0, 0, 1) and (1, 3, 0, 0)
// show 3, 3, 0 and 1. An id without a data row adds nothing.
void RVDeckEditMenu::UpdateMana() {
  int sums[4] = {0, 0, 0, 0};
  const RVGameData* data = RVGameManager::instance().gameData();
  for (DATA id : _deckList)
    if (const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(id) : nullptr) {
      sums[0] += row->charCostR(), sums[1] += row->charCostB(), sums[2] += row->charCostG(), sums[3] += row->charCostY();
    }
  for (int i = 0; i < 4; ++i)
    if (engine::ui::Label* l = manaGauge(i)) RVMessageManager::instance().SetMessage(*l, sums[i]);
}

// Rebuilds every deck row, since adding or removing a card shifts the positions after it. The
// focus is an index into the sorted working list, or -1 when no card was added.
void RVDeckEditMenu::RebuildDeck(int focus) {
  RVListViewController* deck = _deckListViewController.get();
  if (!deck) return;
  deck->PreUpdate();
  for (std::size_t i = 0; i < _deckList.size(); ++i)
    if (_deckList[i] != DATA::none) deck->Add({static_cast<int>(i), _deckList[i], ROW::EditDeck});
  deck->PostUpdate(false);
  deck->Focus(focus);
}

void RVDeckEditMenu::CommonTail() {
  if (auto* l = _deckNumLabel.get())
    RVMessageManager::instance().SetMessage(*l, std::to_string(_deckList.size()) + " / " + std::to_string(kDeckSize));
  // Relies on the callers having sorted the working list, as the start list is sorted too. Taking
  // a card out and putting it back therefore counts as no change.
  _isChange = !RVUtility::EqualsList(&_deckList, &_startDeckList);
  // Saving needs both a change and a full deck: with one card missing the button stays off,
  // whatever was changed.
  if (auto* b = _saveButton.get()) b->SetIsEnabled(_isChange && static_cast<int>(_deckList.size()) > kDeckSize - 1);
  UpdateMana();
}

// A tap on an owned card toggles it: a card in the deck is taken out, another is added.
void RVDeckEditMenu::CardCallback(const RVArgs& args) {
  const int index = RVMainMenuArgs::Enum<int>(args, 0).value_or(-1);
  const DATA id = RVMainMenuArgs::Enum<DATA>(args, 1).value_or(DATA::none);
  if (Contains(id)) {
    _deckList.erase(std::find(_deckList.begin(), _deckList.end(), id));
  } else {
    // A full deck takes no further card. Returning here leaves the rows, the count and the save
    // button as they were.
    if (static_cast<int>(_deckList.size()) >= kDeckSize) return;
    _deckList.push_back(id);
  }
  RVGameManager::instance().SortDeckList(_deckList);
  if (RVListViewController* cards = _cardListViewController.get())
    if (auto* row = dynamic_cast<RVDeckEditItem*>(cards->GetItemFromIndex(index))) row->SetSelected(Contains(id));
  // Looked up after the sort, because the new card need not be last. A card just removed is not
  // found, which gives -1.
  const auto at = std::find(_deckList.begin(), _deckList.end(), id);
  RebuildDeck(at == _deckList.end() ? -1 : static_cast<int>(at - _deckList.begin()));
  CommonTail();
}

// A tap on a deck card takes it out. The row's index is a place in the deck, not in the owned
// list, so the owned row to unmark is searched for by id.
void RVDeckEditMenu::DeckCallback(const RVArgs& args) {
  const DATA id = RVMainMenuArgs::Enum<DATA>(args, 1).value_or(DATA::none);
  if (!Contains(id)) return;
  _deckList.erase(std::find(_deckList.begin(), _deckList.end(), id));
  RVGameManager::instance().SortDeckList(_deckList);
  if (RVListViewController* cards = _cardListViewController.get())
    for (int i = 0; i < cards->itemCount(); ++i)
      if (auto* row = dynamic_cast<RVDeckEditItem*>(cards->GetItemFromIndex(i)); row && row->id() == id) {
        row->SetSelected(false);
        break;
      }
  RebuildDeck(-1);
  CommonTail();
}

// Only the owned list receives the info kind; the deck rows are not touched.
void RVDeckEditMenu::SetInfo(INFO info) { _info.Show(info, _cardListViewController.get(), _infoChangeButton.get()); }

void RVDeckEditMenu::OnClickInfoChangeButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetInfo(_info.next());
}

void RVDeckEditMenu::OnClickSortButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ExecCallback(EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::DeckEdit});
}

// Reads the sort word again and rebuilds the owned rows in the new order, all within one frame.
// The working deck is left alone, and AddCardRow marks the rows from it, so unsaved edits survive
// a re-sort.
void RVDeckEditMenu::UpdateList() {
  const std::uint64_t word = RVCardListWord::Get(RVCardListWord::kDeckEdit).value_or(0);
  if (RVItemManager* items = RVItemManager::instance()) {
    items->SortCardList(_cardList, word);
    if (auto* b = _sortButton.get()) items->SetSortText(*b, word);
  }
  RVListViewController* cards = _cardListViewController.get();
  if (!cards) return;
  cards->PreUpdate();
  for (std::size_t i = 0; i < _cardList.size(); ++i) AddCardRow(i, /*withInfo=*/true);
  cards->PostUpdate(true);
}

void RVDeckEditMenu::ExplainCallback(RVDeckEditItem* row) {
  RVLabelPair* panel = _explain.get();
  // One explanation at a time: a second request is ignored until EndExplain clears the item.
  if (!row || !panel || _explainItem) return;
  _explainItem = row;
  engine::Weak<RVDeckEditMenu> weak(this);
  if (RVFilter* f = _explainFilter.get()) {
    f->FadeIn(object(), kExplainFilterDepth, 0.2f, kExplainDim, nullptr);
    f->SetClickCallback(object(), [weak] {
      if (RVDeckEditMenu* self = weak.get()) self->EndExplain();
    });
  }
  engine::Object* parent = panel->object().parent();
  // The row is lifted into the explanation layer so that it draws above the dim; EndExplain hands
  // it back to the list's container.
  if (parent) row->OnExplainStart(*parent);
  panel->object().SetActive(true);
  // The place is worked out in world coordinates and then converted for the panel's parent.
  panel->object().transform().localPosition =
      RVUtility::GetLocalPosition(*parent, ExplainPosition(RVUtility::GetWorldPosition(row->object())));
  RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  const RVcardDBDataCommand* card = data ? data->GetData<RVcardDBDataCommand>(row->id()) : nullptr;
  RVMessageManager& m = RVMessageManager::instance();
  if (card) {
    if (auto* l = panel->titleLabel()) m.SetMessage(*l, card->name());
    // The current card is set just for ReflectCardParam, which fills in the text, and cleared
    // straight after so that later texts do not pick it up.
    gm.SetCurrentCard(card, -1);
    if (auto* l = panel->valueLabel()) m.SetMessage(*l, gm.ReflectCardParam(m.GetMessage(card->desc())));
    gm.SetCurrentCard(nullptr, -1);
  }
}

// Puts the panel to the right of the card, or to the left when its right edge would pass the edge
// of the view. With half 150, aside 250 and viewEdge 450, a card at x 0 reaches 400 and the panel
// goes to 250; a card at x 100 would reach 500, so it goes to -150. The height is that of the open
// list, whichever line the card is in.
engine::Vec3 RVDeckEditMenu::ExplainPosition(engine::Vec3 card) {
  const float half = L::kExplainSize.x / 2;
  const float aside = (RVDeckEditItemLayout::kSize.x / 2 + L::kItemSpacing.x) * L::kCardScale + half;
  const float viewEdge = L::kCardView.x * L::kCardScale / 2;
  const float x = card.x + aside + half <= viewEdge ? card.x + aside : card.x - aside;
  return {x, L::kCardOpen.y, card.z};
}

void RVDeckEditMenu::EndExplain() {
  RVDeckEditItem* row = _explainItem.get();
  if (RVFilter* f = _explainFilter.get()) {
    // The click callback goes first, so a tap during the fade does not end the explanation a
    // second time.
    f->SetClickCallback(object(), nullptr);
    f->FadeOut(object(), 0.2f, nullptr);
  }
  // The row may have been destroyed while it was lifted; then only the dim and the panel are
  // cleared away.
  if (row)
    if (RVListViewController* cards = _cardListViewController.get())
      if (RVListItemContainer* c = cards->container()) row->OnExplainEnd(c->object());
  if (RVLabelPair* panel = _explain.get()) panel->object().SetActive(false);
  _explainItem.reset();
}

void RVDeckEditMenu::OnClickSaveButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVMainInfo* info = RVHubRecord();
  if (!info) return;
  const int deck = RVGameManager::instance().deckIndex();
  // Every slot is written, and those beyond the working list are set to none, so no card of the
  // previous deck remains.
  for (int i = 0; i < kDeckSize; ++i)
    info->SetDeck(deck, i, i < static_cast<int>(_deckList.size()) ? _deckList[static_cast<std::size_t>(i)] : DATA::none);
  if (_isNewDeck) info->SetDeckName(deck, _deckName);
  StartRoutine(CSaveData());
}

// Supplies the steps for the shared save and retry routine. The notice, success and title steps
// hold the menu weakly, so an answer that arrives after the menu is gone does nothing.
engine::Routine RVDeckEditMenu::CSaveData() {
  engine::Weak<RVDeckEditMenu> weak(this);
  RVHubSaveRetry steps;
  steps.attempt = [](RVCallback<NETWORK_RESULT> done) -> engine::Routine {
    // Each attempt takes its own hold, so a retry starts with touch locked again.
    RVGameManager::instance().retainDisableTouch();
    auto reported = std::make_shared<bool>(false);
    auto inner = [reported, done](NETWORK_RESULT r) {
      // The first answer counts and later ones are dropped, so the hold is released once and done
      // runs once per attempt.
      if (*reported) return;
      *reported = true;
      // Released before done, so that a notice opened in answer to the result can be touched.
      RVGameManager::instance().releaseDisableTouch();
      done(r);
    };
    if (RVNetworkManager* net = RVNetworkManager::instance()) co_await net->SaveData(inner);
    // Without a network manager, or when the save ends with no answer, the attempt is reported as
    // an error. Otherwise the hold would stay and the retry routine would get no result.
    if (!*reported) inner(NETWORK_RESULT::Error);
  };
  steps.notice = [weak](RVMainMenuNotice n) {
    if (RVDeckEditMenu* self = weak.get()) self->ExecCallback(EVENT::OpenNotice, {n});
  };
  steps.success = [weak] {
    if (RVDeckEditMenu* self = weak.get()) self->Close(EVENT::CloseDeckEdit, {});
  };
  steps.toTitle = [weak] {
    if (RVDeckEditMenu* self = weak.get()) self->ExecCallback(EVENT::ToTitle, {});
  };
  co_await CHubSaveWithRetry(std::move(steps));
}

// Slides the lists out and sends the event only once they are parked. Touch is held for the whole
// slide.
void RVDeckEditMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  RVGameManager::instance().retainDisableTouch();
  _info.Term(RVCardListWord::kDeckEdit);
  // The dim is faded out only if it still has an entry for this menu.
  if (RVFilter* f = Filter(); f && f->FindFilter(object())) f->FadeOut(object(), kSlide, nullptr);
  engine::Weak<RVDeckEditMenu> weak(this);
  // The event and its arguments are kept in the callback, because this method returns before the
  // slide ends.
  Slide(false, [weak, ev, args = std::move(args)] {
    RVDeckEditMenu* self = weak.get();
    if (!self) return;
    RVGameManager::instance().releaseDisableTouch();
    if (engine::Object* home = self->HomeBase()) RVUtility::SetDepth(*home, kHomeBaseRest);
    if (RVListViewController* l = self->_deckListViewController.get()) l->OnClosed();
    if (RVListViewController* l = self->_cardListViewController.get()) l->OnClosed();
    // Undoes the hiding done in Open, so the next opening starts with both buttons shown.
    if (self->_hidButtons) {
      for (auto* b : {self->_infoChangeButton.get(), self->_sortButton.get()})
        if (b) b->object().SetActive(true);
      self->_hidButtons = false;
    }
    self->ExecCallback(ev, args);
    self->object().SetActive(false);
  });
}
