/*
 * Lists the gifts waiting in the player record, or those already received, and hands them over one
 * at a time or as a batch. Setup turns record entries into rows, and a row's tap comes back
 * through Callback with the entry's index for Receive. Both ways of receiving change the record
 * first and then start CSaveData, whose success step rebuilds the rows and closes the window with
 * a notice. _isSaving blocks input from that change until the next Open, and _isHistory says which
 * of the two lists is on show.
 */
#include "menu/present_box.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_area.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_art.h"
#include "menu/save_retry.h"

namespace {

using L = RVPresentLayout;
using IL = RVPresentItemLayout;
using Align = engine::ui::Label::Alignment;
namespace Art = RVHubWindowsArt;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
// A size or close position that leaves the band stops the build, so a layout change cannot push
// the window over the header unnoticed.
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
// The rows have a template of their own; the list built in RVPresentLayout::Build refers to it by
// this same name.
engine::TemplateRegistration s_item(L::kItemTemplate, IL::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::PresentWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVPresentWindow::Create(layer);
                                      });

// A button that shows its state by its own pictures, not by a grey tint.
void SetSprites(engine::ui::Button& b, const char* normal, const char* pressed, const char* disabled) {
  b.normalSprite = b.hoverSprite = normal;
  b.pressedSprite = pressed;
  b.disabledSprite = disabled;
  // White leaves the disabled picture's own colours as they are.
  b.disabledColor = engine::Color::white();
  b.UpdateColor();
}

// The message an entry names: an MSG name, or the number of a message that exists.
std::optional<MSG> NamedMessage(const std::string& msg) {
  if (msg.empty()) return std::nullopt;
  // The name is tried before the number, so a text that matches a message name is taken as that
  // name even if it could be read as a number.
  if (const RVMessageRow* row = FindMessageRow(std::string_view(msg))) return row->id;
  std::int32_t n = 0;
  const auto [end, ec] = std::from_chars(msg.data(), msg.data() + msg.size(), n);
  // The whole text has to be a number that fits: 12 is looked up as message 12, while 12a stops at
  // the letter and an overflowing value sets ec, so both are treated as free text.
  if (ec == std::errc() && end == msg.data() + msg.size())
    if (const RVMessageRow* row = FindMessageRow(static_cast<MSG>(n))) return row->id;
  return std::nullopt;
}

struct Currency {
  MSG name, unit;
};

// Gives the name and unit to print for a gift. None, or a value outside the enum, has no currency,
// and the row then shows an empty name.
std::optional<Currency> CurrencyOf(PRESENT_TYPE type) {
  switch (type) {
    case PRESENT_TYPE::Diamond: return Currency{MSG::System_Diamond, MSG::System_Num};
    case PRESENT_TYPE::Crumb: return Currency{MSG::System_Crumb, MSG::System_Num};
    case PRESENT_TYPE::Powder: return Currency{MSG::System_Powder, MSG::System_Gram};
    case PRESENT_TYPE::None: break;
  }
  return std::nullopt;
}

// Says once for each entry that it is passed over.
void LogSkipped(int index, PRESENT_TYPE type, std::int32_t num) {
  const std::string what = type == PRESENT_TYPE::None ? "is no gift" : "gives nothing (an amount of " + std::to_string(num) + ")";
  const std::string line = "present box: entry " + std::to_string(index) + " " + what + "; it gets no row and is never paid";
  // The line serves as its own key. Setup runs again at each opening and switch, yet the same
  // entry with the same amount is reported once; another index or amount makes a new line.
  engine::LogOnce(line, engine::LogLevel::Warning, line);
}

}  // namespace

// ---- layouts ------------------------------------------------------------------------------------

void RVPresentLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  engine::Object& plate = root.AddChild("ListPlate");
  plate.transform().localPosition = kListPosition;
  // Centred on the list and 16 units larger both ways, so the inset shows as a border of 8 units
  // on each side.
  RVHubLook::kWindows.Sprite(plate, Art::kInset, {kListSize.x + 16, kListSize.y + 16}, 1, /*sliced=*/true);

  engine::Object& view =
      RVLayout::ScrollView(root, kList, kListPosition, {.size = kListSize, .followPanel = true, .dragsBetween = true});
  RVLayout::List(
      view, view,
      {.rowTemplate = kItemTemplate, .itemSize = kItemSize, .itemSpacing = kItemSpacing, .itemBase = kItemBase});

  RVHubLook::kMain.Button(root, kBatchButton, kBatchPosition, RVMainMenuArt::kDialogOkButton, kFooterButtonSize);
  RVHubLook::kWindows.Button(root, kSwitchButton, kSwitchPosition, Art::kHistoryButton, kFooterButtonSize,
                             {.sliced = false, .captionSize = kSwitchCaptionSize});
}

// Unlike the window, whose component is added by Attach, a row gets its RVPresentItem here, as
// part of the template the list uses.
void RVPresentItemLayout::Build(engine::Object& root) {
  RVHubLook::kWindows.Sprite(root, Art::kPresentBase, RVPresentLayout::kItemSize, 2, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  root.AddComponent<engine::ui::ScrollDragRelay>();
  RVHubLook::kWindows.Text(root, kName, kNamePosition, kNameSize, RVHubLook::kTextFontSize, RVHubLook::kTextDepth,
                           Align::Left);
  RVHubLook::kWindows.Literal(root, kDesc, kDescPosition, kDescSize, RVHubLook::kSmallFontSize, RVHubLook::kTextDepth,
                              Align::Left);
  RVHubLook::kCaptions.Text(root, kLimitValue, kLimitValuePosition, kLimitSize, RVHubLook::kSmallFontSize,
                            RVHubLook::kTextDepth, Align::Center);
  RVHubLook::kWindows.Text(root, kLimitText, kLimitTextPosition, kLimitSize, RVHubLook::kSmallFontSize,
                           RVHubLook::kTextDepth, Align::Center);
  auto& get = RVHubLook::kWindows.Button(root, kGetButton, kGetPosition, Art::kPresentGetButton, kGetSize,
                                         {.caption = false, .depth = 3});
  // A drag that begins on the button lands on the button and not on the row behind it, so it needs
  // a relay of its own to scroll the list. Initialize tells it which view to move.
  get.object().AddComponent<engine::ui::ScrollDragRelay>();
  // The button is made without a caption, and this one is added by hand, a little smaller than the
  // button and at depth 4, above its 3.
  RVHubLook::kWindows.Text(get.object(), RVLayout::kCaption, {0, 0, 0}, {kGetSize.x - 20, kGetSize.y - 14},
                           RVHubLook::kCaptionFontSize, 4);
  auto& item = root.AddComponent<RVPresentItem>();
  item._base = root.GetComponent<engine::ui::Sprite>();
  item._nameLabel = RVLayout::FindLabel(root, kName);
  item._descLabel = RVLayout::FindLabel(root, kDesc);
  item._limitValueLabel = RVLayout::FindLabel(root, kLimitValue);
  item._limitTextLabel = RVLayout::FindLabel(root, kLimitText);
  item._getButton = &get;
  RVLayout::OnClick(item._getButton.get(), item, &RVPresentItem::OnClickButton);
}

// ---- the row ------------------------------------------------------------------------------------

void RVPresentItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  namespace A = RVMainMenuArgs;
  // The positions match the RVArgs made in Setup: 0 index, 1 type, 2 amount, 3 message, 4 whether
  // it can be received. They are read before args is moved into the base class, since a moved-from
  // value can no longer be relied on.
  const auto type = A::Enum<PRESENT_TYPE>(args, 1).value_or(PRESENT_TYPE::None);
  const std::int32_t num = A::Enum<std::int32_t>(args, 2).value_or(0);
  const std::string msg = A::String(args, 3);
  _isGet = A::Bool(args, 4);
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  engine::ui::Button* get = _getButton.get();
  if (get && scrollView)
    if (auto* relay = get->object().GetComponent<engine::ui::ScrollDragRelay>()) relay->scrollView = scrollView;

  RVMessageManager& m = RVMessageManager::instance();
  if (auto* base = _base.get()) base->spriteName = _isGet ? Art::kPresentBase : Art::kPresentGetBase;
  if (get) {
    // Both cases set the full group of pictures, so a row initialised again for another entry
    // keeps nothing of its previous state.
    if (_isGet) SetSprites(*get, Art::kPresentGetButton, Art::kPresentGetButtonA, Art::kPresentGetButtonI);
    else SetSprites(*get, Art::kPresentAlreadyIcon, Art::kPresentAlreadyIcon, Art::kPresentAlreadyIcon);
    // The received mark is a picture of its own: no caption over it.
    if (auto* caption = RVLayout::FindLabel(get->object(), RVLayout::kCaption)) {
      caption->object().SetActive(_isGet);
      m.SetMessage(*caption, _isGet ? MSG::MainMenu_PresentGet : MSG::MainMenu_PresentAlready);
    }
    get->SetIsEnabled(_isGet);
  }
  if (auto* l = _nameLabel.get()) {
    // For 50 diamonds this joins the currency's name, a space, 50 and the unit, with no space
    // before the unit.
    if (const auto currency = CurrencyOf(type))
      m.SetMessage(*l, m.GetMessage(currency->name) + " " + std::to_string(num) + m.GetMessage(currency->unit));
    else m.SetMessage(*l, std::string());
  }
  if (auto* l = _limitValueLabel.get()) m.SetMessage(*l, MSG::System_NoLimit);
  // No gift of this box runs out: the limit's text stays empty, and an empty label is not shown.
  if (auto* l = _limitTextLabel.get()) {
    m.SetMessage(*l, std::string());
    l->object().SetActive(false);
  }
  if (auto* l = _descLabel.get()) {
    // A message of ours may carry colour codes; a free text is shown as it stands.
    const std::optional<MSG> named = NamedMessage(msg);
    // Set for both outcomes, so a row that held a named message before does not go on interpreting
    // codes in a free text.
    l->supportEncoding = named.has_value();
    if (named) m.SetMessage(*l, *named);
    else m.SetMessage(*l, msg);
    // Judged by the text that was actually set, and set both ways, so a description hidden for one
    // entry returns for the next that has one.
    l->object().SetActive(!l->text().empty());
  }
}

// ---- the window ---------------------------------------------------------------------------------

RVPresentWindow& RVPresentWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVPresentWindow& RVPresentWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVPresentWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._batchButton = RVLayout::FindButton(root, L::kBatchButton);
  w._switchButton = RVLayout::FindButton(root, L::kSwitchButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  w._listViewController = RVLayout::Find<RVListViewController>(root, L::kList);
  RVLayout::OnClick(w._batchButton.get(), w, &RVPresentWindow::OnClickBatchButton);
  RVLayout::OnClick(w._switchButton.get(), w, &RVPresentWindow::OnClickSwitchButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVPresentWindow::OnClickCloseButton);
  return w;
}

void RVPresentWindow::OnFirstFrame() {
  RVPresentWindowBase::OnFirstFrame();
  if (RVListViewController* list = _listViewController.get()) {
    RVLayout::OnRow(list, *this, &RVPresentWindow::Callback);
  }
  if (auto* b = _batchButton.get()) RVMessageManager::instance().SetMessage(*b, MSG::MainMenu_PresentBatch);
}

// Null when there is no list, when the list gives no item for the index, or when the item is of
// another type.
RVPresentItem* RVPresentWindow::row(int i) const {
  RVListViewController* list = _listViewController.get();
  return list ? dynamic_cast<RVPresentItem*>(list->GetItemFromIndex(i)) : nullptr;
}

// Starts on the box even if the history was on show last. The list is made visible again because a
// network notice may have left it hidden, and _isSaving is cleared here because a finished save
// closes the window with the flag still set.
void RVPresentWindow::Open() {
  _isSaving = false;
  ShowList(true);
  Setup(false);
  if (RVListViewController* list = _listViewController.get()) list->OnOpen();
  OnOpen(RVWindowStyle::kDuration);
}

// Rebuilds the rows and everything that depends on which list is shown: the switch button, the
// title and the batch button. Without a player record the list is empty and the batch button
// disabled.
void RVPresentWindow::Setup(bool isHistory) {
  RVListViewController* list = _listViewController.get();
  const RVMainInfo* info = RVHubRecord();
  if (list) list->PreUpdate();
  const int count = !info ? 0 : isHistory ? info->GetHistoryNum() : info->GetPresentNum();
  for (int i = 0; i < count; ++i) {
    // Reset on each pass, so an entry cannot inherit values from the one before it.
    PRESENT_TYPE type = PRESENT_TYPE::None;
    std::int32_t num = 0;
    std::string msg;
    info->GetPresent(isHistory, i, type, num, msg);
    if (!IsPayable(type, num)) {
      // Entries of the history are passed over silently; the log covers the box.
      if (!isHistory) LogSkipped(i, type, num);
      continue;
    }
    // The row keeps the entry's index in its list, rows skipped or not.
    if (list) list->Add(RVArgs{static_cast<std::int32_t>(i), type, num, msg, !isHistory});
  }
  // Closes the update opened by PreUpdate. If entry 1 of three is not payable, the list now has
  // two rows that carry the indexes 0 and 2, and a tap on the second receives entry 2.
  if (list) list->PostUpdate(true);

  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Button* flip = _switchButton.get()) {
    // The button pictures the list it leads to, not the one on show, so its caption is the
    // opposite of the window's title.
    if (isHistory) SetSprites(*flip, Art::kBoxButton, Art::kBoxButtonA, Art::kBoxButtonI);
    else SetSprites(*flip, Art::kHistoryButton, Art::kHistoryButtonA, Art::kHistoryButtonI);
    if (auto* caption = RVLayout::FindLabel(flip->object(), RVLayout::kCaption)) {
      caption->object().transform().localPosition = isHistory ? L::kSwitchCaptionToBox : L::kSwitchCaptionToHistory;
      m.SetMessage(*caption, isHistory ? MSG::MainMenu_PresentTitle : MSG::MainMenu_PresentHistory);
    }
  }
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, isHistory ? MSG::MainMenu_PresentHistory : MSG::MainMenu_PresentTitle);
  // Counts entries, not rows: a box whose entries are all unpayable shows no rows, yet the batch
  // stays available and moves them to the history.
  if (auto* b = _batchButton.get()) b->SetIsEnabled(!isHistory && info && info->GetPresentNum() > 0);
  _isHistory = isHistory;
}

void RVPresentWindow::OnClickSwitchButton() {
  if (_isSaving) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Setup(!_isHistory);
}

// Receives the whole box in one step and one save, including entries that have no row.
void RVPresentWindow::OnClickBatchButton() {
  RVMainInfo* info = RVHubRecord();
  if (_isSaving || _isHistory || !info || info->GetPresentNum() == 0) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVGameManager& gm = RVGameManager::instance();
  // The three counters start from 0, so amounts from an earlier receipt do not stay in them.
  gm.SetDiamondCount(0);
  gm.SetCrumbCount(0);
  gm.SetPowderCount(0);
  // Has to run before ReceivePresentAll, while the entries can still be read from the box.
  for (int i = 0; i < info->GetPresentNum(); ++i) {
    PRESENT_TYPE type = PRESENT_TYPE::None;
    std::int32_t num = 0;
    std::string msg;
    info->GetPresent(false, i, type, num, msg);
    if (!IsPayable(type, num))
      engine::LogWarning("present box: entry " + std::to_string(i) + " goes to the history unpaid (" +
                         (type == PRESENT_TYPE::None ? std::string("no gift") : "an amount of " + std::to_string(num)) +
                         ")");
  }
  info->ReceivePresentAll();
  _isSaving = true;
  StartRoutine(CSaveData());
}

// Value 0 of the row's arguments is the entry's index in the box. Rows of the history are ignored
// here as well, although their buttons are disabled.
void RVPresentWindow::Callback(const RVArgs& args) {
  if (_isSaving || _isHistory) return;
  const std::optional<std::int32_t> index = RVMainMenuArgs::Enum<std::int32_t>(args, 0);
  if (!index) return;
  Receive(*index);
}

void RVPresentWindow::Receive(int index) {
  RVMainInfo* info = RVHubRecord();
  // The index comes from a row made earlier, so it is checked against the present box: with 3
  // entries, 0 to 2 pass and 3 is refused.
  if (!info || index < 0 || index >= info->GetPresentNum()) return;
  PRESENT_TYPE type = PRESENT_TYPE::None;
  std::int32_t num = 0;
  std::string msg;
  info->GetPresent(false, index, type, num, msg);
  // Only a row's own entry is received: a row is made for a gift that pays.
  if (!IsPayable(type, num)) return;
  RVGameManager& gm = RVGameManager::instance();
  gm.SetDiamondCount(0);
  gm.SetCrumbCount(0);
  gm.SetPowderCount(0);
  info->ReceivePresent(index);
  // The record has changed but the rows keep their old indexes until Setup runs again. The flag
  // turns taps away in between, when an index could point at a different gift.
  _isSaving = true;
  StartRoutine(CSaveData());
}

void RVPresentWindow::ShowList(bool shown) {
  if (RVListViewController* list = _listViewController.get()) list->object().SetActive(shown);
}

// The gifts are already in the record when this starts, so a retry repeats the save and does not
// receive them again.
engine::Routine RVPresentWindow::CSaveData() {
  RVHubSaveRetry steps;
  steps.attempt = [this](RVCallback<NETWORK_RESULT> done) {
    // A notice from a failed attempt may have hidden the list; a new attempt brings it back.
    ShowList(true);
    return SaveData(std::move(done));
  };
  // The list draws in a panel of its own, above the hub's other popups: it steps aside while a
  // network notice stands over the box.
  steps.notice = [this](RVMainMenuNotice n) {
    ShowList(false);
    ExecCallback(RVMainMenuEvent::OpenNotice, RVArgs{n});
  };
  steps.success = [this] {
    ShowList(true);
    // Rebuilt from the changed record, so the received gifts are gone from the rows before the
    // window closes.
    Setup(_isHistory);
    RVGameManager::instance().SetIsUpdateGold(true);
    Close(RVMainMenuEvent::OpenNotice, RVArgs{RVMainMenuNotice::ReceivePresent});
  };
  steps.toTitle = [this] { Close(RVMainMenuEvent::ToTitle, RVArgs{}); };
  return CHubSaveWithRetry(std::move(steps));
}

void RVPresentWindow::OnClickCloseButton() {
  // Leaving is refused during a save, because the record already holds a receipt that is not yet
  // stored.
  if (_isSaving) return;
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, RVArgs{});
}
