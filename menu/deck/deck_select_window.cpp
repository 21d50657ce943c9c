/*
 * Lets the player choose one of ten deck slots, shows that deck's cards, and leads on to a battle,
 * the editor, renaming, details or removal. The layout functions build the window and row
 * templates, and Attach then finds the children by name and keeps handles to them. Open starts the
 * OpenDelay routine, which settles the deck index, fills the rows, places the page, fills the
 * icons and applies the tutorial locks before it calls OnOpen; later steps read what earlier ones
 * set. Two values tie the methods together: RVGameManager's deck index, which is the chosen slot,
 * and _rightIndex, the list index of the rightmost row in view. A row tap reaches Callback, which
 * moves the deck index and refreshes rows and icons; buttons that lead elsewhere leave through
 * Close with an event.
 */
#include "menu/deck/deck_select_window.h"

#include <algorithm>

#include "data/card_table.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "framework/button_interaction.h"
#include "framework/card_base.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/list_view.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_art.h"
#include "menu/stage/stage_art.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVDeckSelectLayout;
// Registered during static initialization under the names that Create instantiates and that Build
// hands to the list as its row template.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
engine::TemplateRegistration s_item(L::kItemTemplate, L::BuildItem);
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::DeckSelectWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVDeckSelectWindow::Create(layer);
                                      });

// Number of deck slots, so valid slot numbers are 0 to 9. Not to be confused with kCardNum, the
// icons of one deck.
constexpr int kDeckNum = 10;
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

bool Clear(TUTORIAL_ID id) { return RVHubTutorialClear(id); }

// An empty result means either an unnamed slot or no player record. The window treats both as "no
// deck here", so an empty name is the test used for whether a slot can be played, listed for a
// battle or counted for removal.
std::string DeckName(int slot) {
  const RVMainInfo* info = RVHubRecord();
  return info ? info->GetDeckName(slot) : std::string();
}

// The start-up clock of the fill's pacing, in seconds.
double Clock() { return static_cast<double>(engine::LocalTicks()) / 1e7; }

}  // namespace

// ---- the layout ---------------------------------------------------------------------------------

engine::Vec3 RVDeckSelectLayout::CardPosition(int i) {
  // Seven icons to a line: i = 9 gives 9 % 7 = 2 and 9 / 7 = 1, so the third column of the second
  // line, one kCardLineStep below the first.
  return {kCardLeft + kCardStep * static_cast<float>(i % 7), kCardTop - kCardLineStep * static_cast<float>(i / 7), 0};
}

void RVDeckSelectLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton, RVHubLook::kCloseSize,
                          {.caption = false});
  // The list scrolls sideways, which is why paging is done by the left and right arrows and
  // counted by the rightmost row.
  engine::Object& view = RVLayout::ScrollView(
      RVLayout::Child(root, RVHubLook::kList, kListPosition), RVLayout::kScrollView, {},
      {.size = kListView, .movement = engine::ui::ScrollView::Movement::Horizontal, .panelDepth = kListPanelDepth});
  RVLayout::List(root, view, {.rowTemplate = kItemTemplate, .itemSize = kItemSize, .itemSpacing = kItemSpacing});
  RVHubLook::kStage.Button(root, kLeftButton, kLeftPosition, RVStageArt::kArrowLeft, kArrowSize,
                           {.caption = false, .sliced = false});
  RVHubLook::kStage.Button(root, kRightButton, kRightPosition, RVStageArt::kArrowRight, kArrowSize,
                           {.caption = false, .sliced = false});

  // ShowStyle makes this sprite visible for StageSelect and hides it otherwise.
  engine::Object& filter = root.AddChild(kFilter);
  filter.transform().localPosition = kFilterPosition;
  RVHubLook::kStage.Sprite(filter, RVStageArt::kDeckFilter, kFilterSize, 1, /*sliced=*/true);

  engine::Object& cards = root.AddChild(kCards);
  for (int i = 0; i < RVDeckSelectWindow::kCardNum; ++i) {
    // Attach looks the icons up by this same "Card" plus number, so both places must change
    // together.
    engine::Object& icon = cards.AddChild("Card" + std::to_string(i));
    icon.transform().localPosition = CardPosition(i);
    icon.transform().localScale = {kCardScale, kCardScale, 1};
    auto& base = RVHubLook::kCard.Sprite(icon, "CardBaseM", RVCardLayout::kSize, 2);
    auto& area = icon.AddComponent<engine::ui::TouchArea>();
    area.fitWidget = true;
    auto& button = icon.AddComponent<engine::ui::Button>();
    auto& card = icon.AddComponent<RVDeckCard>();
    engine::Object& image = icon.AddChild("Image");
    auto& art = image.AddComponent<engine::ui::Sprite>();
    art.depth = 3;
    // Starts inactive because there is no art to show before RVDeckCard::Initialize has found the
    // card's table row.
    image.SetActive(false);
    card._base = &base;
    card._image = &art;
    card._button = &button;
    card._touchArea = &area;
    RVLayout::OnClick(&button, card, &RVDeckCard::OnClickButton);
  }

  RVHubLook::kMain.Text(root, kNote, kNotePosition, kNoteSize, 20, 3);
  // The detail and OK buttons share x = 110. They never show together: ShowStyle shows OK for
  // StageSelect and detail for the other style.
  const struct {
    const char* name;
    float x;
    const char* sprite;
  } buttons[] = {{kRemoveButton, -330, RVMainMenuArt::kDialogButton},
                 {kNameChangeButton, -110, RVMainMenuArt::kDialogButton},
                 {kDetailButton, 110, RVMainMenuArt::kDialogButton},
                 {kEditButton, 330, RVMainMenuArt::kDialogButton},
                 {kOkButton, 110, RVMainMenuArt::kDialogOkButton}};
  for (const auto& b : buttons) RVHubLook::kMain.Button(root, b.name, {b.x, kButtonY, 0}, b.sprite, kButtonSize);
}

// Builds one row of the deck list. The row starts with the unselected sprite; SetSelected swaps it
// once the slot is known.
void RVDeckSelectLayout::BuildItem(engine::Object& root) {
  RVHubLook::kStage.Sprite(root, RVStageArt::kDeckOff, kItemSize, 4);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = root.AddComponent<engine::ui::Button>();
  root.AddComponent<engine::ui::ScrollDragRelay>();
  auto& item = root.AddComponent<RVDeckSelectItem>();
  auto& label = RVHubLook::kMain.Text(root, RVLayout::kCaption, {0, 0, 0}, {kItemSize.x - 24, kItemSize.y - 12}, 22, 6);
  label.object().AddComponent<RVButtonLabel>()._target = &button;
  item._target = &button;
  item._label = &label;
  RVLayout::OnClick(&button, item, &RVDeckSelectItem::OnClickButton);
}

// ---- the row --------------------------------------------------------------------------------------

int RVDeckSelectItem::index() const { return RVMainMenuArgs::Enum<int>(_args, 0).value_or(-1); }

// The base call has to come first: it takes over args by move, and index() reads the slot number
// back from the stored _args. A row without a slot argument gets index -1.
void RVDeckSelectItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  const int slot = index();
  object().SetName(L::kItemName + std::to_string(slot));
  engine::ui::Label* label = _label.get();
  if (!label) return;
  const std::string name = DeckName(slot);
  // A player's deck name is shown as typed.
  if (name.empty()) RVMessageManager::instance().SetMessage(*label, MSG::MainMenu_DeckSelectNoName);
  else RVMessageManager::instance().SetMessage(*label, RVMessageManager::EscapeMarkup(name));
}

// Sets the sprite on the widget as well as on the button's states, so the row looks right at once
// and keeps its look when the button changes state. The label edge likewise goes to both the label
// and its RVButtonLabel, so the two hold the same colour.
void RVDeckSelectItem::SetSelected(bool value) {
  _isSelected = value;
  const char* normal = value ? RVStageArt::kDeckOn : RVStageArt::kDeckOff;
  const char* pressed = value ? RVStageArt::kDeckOnA : RVStageArt::kDeckOffA;
  const engine::Color edge = value ? Rgb(135, 49, 0) : Rgb(75, 47, 2);
  if (engine::ui::Button* b = _target.get()) {
    if (auto* sprite = b->object().GetComponent<engine::ui::Sprite>()) sprite->spriteName = normal;
    b->normalSprite = normal;
    b->hoverSprite = normal;
    b->pressedSprite = pressed;
    b->UpdateColor();
  }
  if (engine::ui::Label* l = _label.get()) {
    l->effectColor = edge;
    if (auto* keep = l->object().GetComponent<RVButtonLabel>()) keep->SetEffectColor(edge);
  }
}

void RVDeckSelectItem::SetEnabled(bool value) {
  if (engine::ui::Button* b = _target.get()) b->SetIsEnabled(value);
}

// ---- a card icon --------------------------------------------------------------------------------

const char* RVDeckCard::FrameOf(const RVcardDBDataCommand& row) {
  // A card that costs exactly one colour gets that colour's frame; one with several colours, or
  // none, gets CardBaseM. Costs {0, 3, 0, 0} give shown = 1 and colour = 1, so CardBaseB; {2, 0,
  // 1, 0} give shown = 2, so CardBaseM.
  const int costs[4] = {row.charCostR(), row.charCostB(), row.charCostG(), row.charCostY()};
  static constexpr const char* kFrames[4] = {"CardBaseR", "CardBaseB", "CardBaseG", "CardBaseY"};
  int colour = -1, shown = 0;
  for (int i = 0; i < 4; ++i)
    if (costs[i] > 0) ++shown, colour = i;
  return shown == 1 ? kFrames[colour] : "CardBaseM";
}

// Id and callback are stored before the table lookup, so a tap reports the new id even when the
// card has no table row. In that case the art and frame are left as they were.
void RVDeckCard::Initialize(DATA cardId, RVCallback<DATA> callback) {
  _cardId = cardId;
  _callback = std::move(callback);
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(cardId) : nullptr;
  if (!row) return;
  if (engine::ui::Sprite* image = _image.get()) _art.Show(*image, *row, 1, *this);
  const char* frame = FrameOf(*row);
  if (engine::ui::Sprite* base = _base.get()) base->spriteName = frame;
  if (engine::ui::Button* b = _button.get()) b->normalSprite = frame;
}

void RVDeckCard::OnClickButton() {
  if (_callback) {
    // The call goes through a copy because the handler may initialize this card again, which
    // replaces _callback while it would still be running.
    auto callback = _callback;
    callback(_cardId);
  }
}

// Switches the touch area, while SetDisabled switches the button. The two are independent, and
// isTappable needs both to be on.
void RVDeckCard::SetEnabled(bool value) {
  if (engine::ui::TouchArea* area = _touchArea.get()) area->SetEnabled(value);
}

void RVDeckCard::SetDisabled(bool value) {
  if (engine::ui::Button* b = _button.get()) b->SetIsEnabled(!value);
}

bool RVDeckCard::isTappable() const {
  const engine::ui::TouchArea* area = _touchArea.get();
  const engine::ui::Button* b = _button.get();
  return area && area->enabled() && b && b->isEnabled();
}

// ---- the window ---------------------------------------------------------------------------------

RVDeckSelectWindow& RVDeckSelectWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Wires a built window object: handles are looked up by the names Build gave the children. A child
// that isn't found leaves its handle empty, which is why the methods test handles before using
// them.
RVDeckSelectWindow& RVDeckSelectWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVDeckSelectWindow>();
  w._listViewController = root.GetComponent<RVListViewController>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._noteLabel = RVLayout::FindLabel(root, L::kNote);
  w._editButton = RVLayout::FindButton(root, L::kEditButton);
  w._okButton = RVLayout::FindButton(root, L::kOkButton);
  w._closeButton = RVLayout::FindButton(root, L::kCloseButton);
  w._removeButton = RVLayout::FindButton(root, L::kRemoveButton);
  w._nameChangeButton = RVLayout::FindButton(root, L::kNameChangeButton);
  w._detailButton = RVLayout::FindButton(root, L::kDetailButton);
  w._leftButton = RVLayout::FindButton(root, L::kLeftButton);
  w._rightButton = RVLayout::FindButton(root, L::kRightButton);
  if (engine::Object* f = root.FindInDescendants(L::kFilter)) w._deckSelectFilter = f->GetComponent<engine::ui::Sprite>();
  if (engine::Object* cards = root.FindInDescendants(L::kCards))
    for (int i = 0; i < kCardNum; ++i)
      if (engine::Object* icon = cards->Find("Card" + std::to_string(i)))
        w._deckCards[static_cast<std::size_t>(i)] = icon->GetComponent<RVDeckCard>();
  RVLayout::OnClick(w._okButton.get(), w, &RVDeckSelectWindow::OnClickOkButton);
  RVLayout::OnClick(w._editButton.get(), w, &RVDeckSelectWindow::OnClickEditButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVDeckSelectWindow::OnClickCloseButton);
  RVLayout::OnClick(w._removeButton.get(), w, &RVDeckSelectWindow::OnClickRemoveButton);
  RVLayout::OnClick(w._nameChangeButton.get(), w, &RVDeckSelectWindow::OnClickNameChangeButton);
  RVLayout::OnClick(w._detailButton.get(), w, &RVDeckSelectWindow::OnClickDetailButton);
  RVLayout::OnClick(w._leftButton.get(), w, &RVDeckSelectWindow::OnClickLeftButton);
  RVLayout::OnClick(w._rightButton.get(), w, &RVDeckSelectWindow::OnClickRightButton);
  return w;
}

// Takes a list index, not a slot number. The two differ in StageSelect, where unnamed slots are
// left out: with slots 0, 2 and 5 named, row(1) is slot 2. Ask the row's index() for the slot.
RVDeckSelectItem* RVDeckSelectWindow::row(int i) const {
  RVListViewController* list = _listViewController.get();
  return list ? dynamic_cast<RVDeckSelectItem*>(list->GetItemFromIndex(i)) : nullptr;
}

void RVDeckSelectWindow::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVDeckSelectWindow::Callback);
  RVMessageManager& messages = RVMessageManager::instance();
  const std::pair<engine::ui::Button*, MSG> captions[] = {{_editButton.get(), MSG::MainMenu_DeckSelectEdit},
                                                          {_okButton.get(), MSG::MainMenu_DeckSelectOk},
                                                          {_removeButton.get(), MSG::MainMenu_DeckSelectRemove},
                                                          {_nameChangeButton.get(), MSG::MainMenu_DeckSelectNameChange},
                                                          {_detailButton.get(), MSG::MainMenu_DeckSelectDetail}};
  for (const auto& [button, caption] : captions)
    if (button) messages.SetMessage(*button, caption);
  if (auto* note = _noteLabel.get()) messages.SetMessage(*note, MSG::MainMenu_DeckSelectNote);
}

// Keeps a slot that is in range and named, else takes the first named one: with slots 0 and 2
// named, 1 becomes 0. With no named deck the index comes back unchanged, possibly out of range, so
// the OK button's methods test it again.
int RVDeckSelectWindow::FixDeckIndex(int deckIndex) {
  if (deckIndex >= 0 && deckIndex < kDeckNum && !DeckName(deckIndex).empty()) return deckIndex;
  for (int i = 0; i < kDeckNum; ++i)
    if (!DeckName(i).empty()) return i;
  return deckIndex;
}

void RVDeckSelectWindow::Open(STYLE style, UPDATE updateFlag) {
  _style = style;
  object().SetActive(true);
  // An opening still in progress is stopped first; otherwise two routines would fill the same list
  // and icons in turns.
  if (_openRoutine) StopRoutine(_openRoutine);
  _openRoutine = StartRoutine(OpenDelay(updateFlag));
}

void RVDeckSelectWindow::ShowButton(engine::ui::Button* button, bool shown) {
  if (button) button->object().SetActive(shown);
}

// Needed after each change of _rightIndex or of the row count. With four rows in view and ten in
// the list, left is enabled from _rightIndex 4 upwards and right up to 8. A list that fits the
// view has both off.
void RVDeckSelectWindow::UpdateArrows() {
  const int count = _listViewController ? _listViewController->itemCount() : 0;
  if (auto* b = _leftButton.get()) b->SetIsEnabled(_rightIndex > L::kVisibleRows - 1);
  if (auto* b = _rightButton.get()) b->SetIsEnabled(_rightIndex < count - 1);
}

void RVDeckSelectWindow::UpdateOkButton() {
  const int slot = RVGameManager::instance().deckIndex();
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(slot >= 0 && slot < kDeckNum && !DeckName(slot).empty());
}

// Shows card i of the deck at the current deck index, so that index must be set beforehand. The
// icon is activated here because CFillCards hides it while the MainMenu tutorial is pending.
// Without a player record the card is DATA::none.
void RVDeckSelectWindow::FillCard(int i, bool tappable) {
  RVDeckCard* c = card(i);
  if (!c) return;
  const RVMainInfo* info = RVHubRecord();
  c->object().SetActive(true);
  c->Initialize(info ? info->GetDeck(RVGameManager::instance().deckIndex(), i) : DATA::none,
                RVLayout::Bind(*this, &RVDeckSelectWindow::OnClickCard));
  c->SetEnabled(tappable);
}

// Fills the icons in one go, without pacing; the tutorial event uses it, while opening goes
// through CFillCards.
void RVDeckSelectWindow::FillCards(bool tappable) {
  for (int i = 0; i < kCardNum; ++i) FillCard(i, tappable);
}

// Tells a fill loop that its time slice is used up. It then starts a new slice and shows the
// loading sign, but does not wait itself: the caller has to give up the frame when it gets true.
bool RVDeckSelectWindow::Pace::Due() {
  const double now = Clock();
  if (now - start <= kSliceSeconds) return false;
  start = now;
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->ShowLoading();
  return true;
}

engine::Routine RVDeckSelectWindow::OpenDelay(UPDATE updateFlag) {
  // Pace and selectedRow live in this routine and are passed on by pointer. That holds because
  // this routine waits for each fill to finish, and sharing one Pace lets rows and cards count
  // against the same time slice.
  Pace pace{Clock()};
  int selectedRow = -1;
  ShowStyle();
  RVGameManager& gm = RVGameManager::instance();
  // Must precede the fills: CFillRows compares slots with this index to mark the selected row, and
  // FillCard reads the deck from it.
  gm.SetDeckIndex(FixDeckIndex(gm.deckIndex()));
  co_await CFillRows(updateFlag, &pace, &selectedRow);
  PlacePage(selectedRow);
  co_await CFillCards(&pace);
  ApplyTutorialGates();
  UpdateOkButton();
  // Runs whether or not Pace ever showed the loading sign, so a slow fill cannot leave it on
  // screen.
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->HideLoading();
  _openRoutine = 0;
  OnOpen(RVWindowStyle::kDuration);
}

// Applies what differs between picking a deck for a battle and managing decks: title, buttons and
// filter. The edit button is shown in both.
void RVDeckSelectWindow::ShowStyle() {
  const bool stageSelect = _style == STYLE::StageSelect;
  if (auto* t = _titleLabel.get())
    RVMessageManager::instance().SetMessage(*t, stageSelect ? MSG::MainMenu_DeckSelectTitle : MSG::MainMenu_DeckSelectEditTitle);
  ShowButton(_okButton.get(), stageSelect);
  ShowButton(_removeButton.get(), !stageSelect);
  ShowButton(_nameChangeButton.get(), !stageSelect);
  ShowButton(_detailButton.get(), !stageSelect);
  ShowButton(_editButton.get(), true);
  if (auto* f = _deckSelectFilter.get()) f->object().SetActive(stageSelect);
}

// Rebuilds the rows, pausing a frame whenever the slice is used up, and reports the list index of
// the chosen slot. On an early return the old rows stay and selectedRow keeps the caller's -1.
engine::Routine RVDeckSelectWindow::CFillRows(UPDATE updateFlag, Pace* pace, int* selectedRow) {
  RVListViewController* list = _listViewController.get();
  const int chosen = RVGameManager::instance().deckIndex();
  const bool stageSelect = _style == STYLE::StageSelect;
  const bool mainMenu = Clear(TUTORIAL_ID::MainMenu), deckSelect = Clear(TUTORIAL_ID::DeckSelect);
  // OnTutorialEnd can disable rows, so between these two tutorials the added rows are enabled
  // explicitly.
  const bool enableRows = Clear(TUTORIAL_ID::MainMenu2) && !Clear(TUTORIAL_ID::BattleC);
  int i = 0;
  if (!list || updateFlag == UPDATE::None || !mainMenu) co_return;
  list->PreUpdate();
  for (i = 0; i < kDeckNum; ++i) {
    if (pace->Due()) co_await engine::WaitFrame{};
    // Until the DeckSelect tutorial is clear, slot 0 is the sole row.
    if (i > 0 && !deckSelect) break;
    // A battle needs a named deck, so unnamed slots are left out here; in the other style they
    // stay, as the way to start a new deck.
    if (stageSelect && DeckName(i).empty()) continue;
    auto* item = dynamic_cast<RVDeckSelectItem*>(list->Add({i}));
    if (!item) continue;
    if (enableRows) item->SetEnabled(true);
    item->SetSelected(i == chosen);
    // The list index, not the slot: with slots 0, 2 and 5 named in StageSelect and slot 5 chosen,
    // this gives 2.
    if (i == chosen) *selectedRow = list->itemCount() - 1;
  }
  list->PostUpdate(updateFlag == UPDATE::All);
  // Marks the page as unset, so that PlacePage chooses one around the selected row. With other
  // flags the player's page is kept.
  if (updateFlag == UPDATE::All) _rightIndex = -1;
}

// Chooses or keeps the page. With four rows in view and ten in the list, a selected row 7 gives
// _rightIndex 7, showing rows 4 to 7, and a selected row 2 gives 3. It needs the final row count,
// so it runs after the rows are filled.
void RVDeckSelectWindow::PlacePage(int selectedRow) {
  RVListViewController* list = _listViewController.get();
  if (list) list->OnOpen();
  if (_rightIndex == -1) {
    // The selected row in view at the right end, or the first four; never past the list.
    _rightIndex = selectedRow > L::kVisibleRows - 1 ? selectedRow : L::kVisibleRows - 1;
  }
  if (list) {
    // A kept page can lie past a list that has become shorter: 9 becomes 5 with six rows. The
    // lower bound stays at kVisibleRows - 1 even for two rows, which keeps both arrows off.
    _rightIndex = std::min(_rightIndex, std::max(L::kVisibleRows - 1, list->itemCount() - 1));
    // Going to row 0 first makes the second Focus come from the left, so that the row lands at the
    // right end of the view, as _rightIndex claims.
    list->Focus(0);
    list->Focus(_rightIndex);
  }
  UpdateArrows();
}

engine::Routine RVDeckSelectWindow::CFillCards(Pace* pace) {
  const bool mainMenu = Clear(TUTORIAL_ID::MainMenu);
  // A card tap leads out of the window to JumpEnhance, so taps stay off until these three
  // tutorials are clear.
  const bool tappable = Clear(TUTORIAL_ID::DeckSelect) && Clear(TUTORIAL_ID::DeckEdit) && Clear(TUTORIAL_ID::BattleC);
  int i = 0;
  for (i = 0; i < kCardNum; ++i) {
    if (!mainMenu) {
      if (RVDeckCard* c = card(i)) c->object().SetActive(false);
      continue;
    }
    if (pace->Due()) co_await engine::WaitFrame{};
    FillCard(i, tappable);
  }
}

void RVDeckSelectWindow::ApplyTutorialGates() {
  const bool mainMenu = Clear(TUTORIAL_ID::MainMenu), deckSelect = Clear(TUTORIAL_ID::DeckSelect);
  const bool deckEdit = Clear(TUTORIAL_ID::DeckEdit), battleC = Clear(TUTORIAL_ID::BattleC);
  // While a first tutorial is pending, or after DeckEdit until BattleC is clear, the player can
  // neither edit nor close. While just DeckEdit is pending, edit stays usable, since that is where
  // the player has to go, and close alone is locked.
  if (!mainMenu || !deckSelect || (deckEdit && !battleC)) {
    if (auto* n = _noteLabel.get()) n->object().SetActive(false);
    if (auto* b = _editButton.get()) b->SetIsEnabled(false);
    if (auto* b = _closeButton.get()) b->SetIsEnabled(false);
  } else if (!deckEdit) {
    if (auto* n = _noteLabel.get()) n->object().SetActive(false);
    if (auto* b = _closeButton.get()) b->SetIsEnabled(false);
  }
}

// Starts the tutorial for the first step not yet clear, tested in the order MainMenu, DeckSelect,
// DeckEdit. With all three clear nothing starts.
void RVDeckSelectWindow::OnOpened() {
  if (!Clear(TUTORIAL_ID::MainMenu)) {
    RVTutorial::Begin(TUTORIAL::DeckSelect, false);
  } else if (!Clear(TUTORIAL_ID::DeckSelect)) {
    RVTutorial::Begin(TUTORIAL::DeckSelectB, false);
    for (int i = 0; i < kCardNum; ++i)
      if (RVDeckCard* c = card(i)) c->SetEnabled(false);
  } else if (!Clear(TUTORIAL_ID::DeckEdit)) {
    RVTutorial::Begin(TUTORIAL::DeckSelectC, false);
  }
}

void RVDeckSelectWindow::OnClosed() {
  // The counterpart of the list's OnOpen call in PlacePage.
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
}

// Fills the list for a tutorial with slots 0 to last, last included: 0 gives one row, 2 gives
// three. Names are not tested, so unnamed slots appear too. It also resets the game-wide deck
// index to 0 and the page to the first one.
void RVDeckSelectWindow::FillTutorialRows(int last) {
  RVListViewController* list = _listViewController.get();
  if (!list) return;
  RVGameManager::instance().SetDeckIndex(0);
  list->PreUpdate();
  for (int i = 0; i <= last; ++i)
    if (auto* item = dynamic_cast<RVDeckSelectItem*>(list->Add({i}))) item->SetSelected(i == 0);
  list->PostUpdate(true);
  _rightIndex = L::kVisibleRows - 1;
  list->Focus(0);
  UpdateArrows();
  UpdateOkButton();
}

void RVDeckSelectWindow::OnTutorialEvent(TUTORIAL_EVENT_ARG arg) {
  switch (arg) {
    case TUTORIAL_EVENT_ARG::DeckSelectA:
      // Rows before cards: FillTutorialRows sets the deck index to 0, and FillCards reads the deck
      // from that index.
      FillTutorialRows(0);
      FillCards(/*tappable=*/false);
      return;
    case TUTORIAL_EVENT_ARG::DeckSelectB: FillTutorialRows(2); return;
    default: return;
  }
}

void RVDeckSelectWindow::OnTutorialEnd() {
  if (RVTutorial::id() != TUTORIAL::DeckSelectC) return;
  // Locks these buttons so that the one enabled row is the way on. Its tap reaches Callback, which
  // opens the name input if the slot is still unnamed.
  for (engine::ui::Button* b : {_rightButton.get(), _removeButton.get(), _nameChangeButton.get(), _detailButton.get(),
                                _editButton.get()})
    if (b) b->SetIsEnabled(false);
  // The player starts the new deck in slot 3.
  const int count = _listViewController ? _listViewController->itemCount() : 0;
  // Here i is a list index, which equals the slot as long as no unnamed slot was left out of the
  // list.
  for (int i = 0; i < count; ++i)
    if (RVDeckSelectItem* r = row(i)) r->SetEnabled(i == 3);
}

// Handles a row tap. A missing slot argument becomes -1 and is dropped by the range test. The deck
// index is set before the name test, so it already points at the tapped slot when an unnamed one
// leads to the name input.
void RVDeckSelectWindow::Callback(const RVArgs& args) {
  const int slot = RVMainMenuArgs::Enum<int>(args, 0).value_or(-1);
  if (slot < 0 || slot >= kDeckNum) return;
  RVGameManager::instance().SetDeckIndex(slot);
  if (DeckName(slot).empty()) {
    Close(RVMainMenuEvent::OpenNameInputWindow, {RVNameInputWindowBase::STYLE::NewDeck});
    return;
  }
  const int count = _listViewController ? _listViewController->itemCount() : 0;
  // Compares r->index() with the slot, not i, because list indices and slots differ when unnamed
  // slots are left out.
  for (int i = 0; i < count; ++i)
    if (RVDeckSelectItem* r = row(i); r && r->object().activeSelf()) r->SetSelected(r->index() == slot);
  const RVMainInfo* info = RVHubRecord();
  // Uses Initialize rather than FillCard, so the icons change their card but keep the tappable
  // state and visibility they got at opening or from a tutorial.
  for (int i = 0; i < kCardNum; ++i)
    if (RVDeckCard* c = card(i))
      c->Initialize(info ? info->GetDeck(slot, i) : DATA::none, RVLayout::Bind(*this, &RVDeckSelectWindow::OnClickCard));
  UpdateOkButton();
}

// Sends the tapped card together with its whole deck in stored order, kCardNum entries long even
// without a player record, when they are DATA::none.
void RVDeckSelectWindow::OnClickCard(DATA cardId) {
  const RVMainInfo* info = RVHubRecord();
  const int slot = RVGameManager::instance().deckIndex();
  std::vector<DATA> deck;
  for (int i = 0; i < kCardNum; ++i) deck.push_back(info ? info->GetDeck(slot, i) : DATA::none);
  Send(RVMainMenuEvent::JumpEnhance, {cardId, deck});
}

void RVDeckSelectWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // No battle without a named deck.
  const int slot = RVGameManager::instance().deckIndex();
  if (slot < 0 || slot >= kDeckNum || DeckName(slot).empty()) return;
  const RVMainInfo* info = RVHubRecord();
  // Set before Close, so the flag is in place when the event goes out. It is false without a
  // player record or with stage_0110 not cleared.
  RVGameManager::instance().SetReviewCheck(info && info->IsStageClear(SHEET::stage_0110));
  Close(RVMainMenuEvent::ToMainGame, {});
}

// The last named deck cannot be removed: with two or more named decks the confirmation opens, with
// one or none the failure notice does.
void RVDeckSelectWindow::OnClickRemoveButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  int named = 0;
  for (int i = 0; i < kDeckNum; ++i) named += DeckName(i).empty() ? 0 : 1;
  if (named > 1) Close(RVMainMenuEvent::OpenConfirm, {RVMainMenuConfirm::DeckRemove});
  else Close(RVMainMenuEvent::OpenNotice, {RVMainMenuNotice::DeckRemoveFailed});
}

void RVDeckSelectWindow::OnClickNameChangeButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // EditDeck marks a change to an existing deck's name; Callback passes NewDeck for an unnamed
  // slot.
  Close(RVMainMenuEvent::OpenNameInputWindow, {RVNameInputWindowBase::STYLE::EditDeck});
}

void RVDeckSelectWindow::OnClickDetailButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenDeckDetailWindow, {});
}

void RVDeckSelectWindow::OnClickEditButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The arguments follow the order of the editor's Open: isNewDeck, here false, then the deck's
  // name.
  Close(RVMainMenuEvent::OpenDeckEdit, {false, DeckName(RVGameManager::instance().deckIndex())});
}

void RVDeckSelectWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, {});
}

// Steps the page one row left. The row to bring in is the leftmost one: with four rows in view,
// _rightIndex going from 6 to 5 focuses row 2.
void RVDeckSelectWindow::OnClickLeftButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (_rightIndex > L::kVisibleRows - 1) {
    --_rightIndex;
    if (RVListViewController* list = _listViewController.get()) list->Focus(_rightIndex - (L::kVisibleRows - 1));
  }
  UpdateArrows();
}

// Steps one row right by focusing the new rightmost row. The bounds are tested here as well as by
// the arrow's enabled state, so _rightIndex never passes the last row.
void RVDeckSelectWindow::OnClickRightButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const int count = _listViewController ? _listViewController->itemCount() : 0;
  if (_rightIndex < count - 1) {
    ++_rightIndex;
    if (RVListViewController* list = _listViewController.get()) list->Focus(_rightIndex);
  }
  UpdateArrows();
}
