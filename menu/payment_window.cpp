/*
 * Shows a price next to the player's balance, takes the payment and animates the balance down
 * before closing. Open stores the currency, price, events and callback; OK changes the player
 * record at once and starts the save, whose success step switches _mode so that OnFrame takes
 * over. The number on screen is _displayNum, a copy that lags behind the record on purpose: the
 * gap between the two is what the count-down runs through.
 */
#include "menu/payment_window.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/notice_window.h"
#include "framework/sound_manager.h"
#include "menu/count_step.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/main_menu_roster.h"
#include "menu/save_retry.h"

namespace {

engine::TemplateRegistration s_layout(RVPaymentLayout::kTemplate, RVPaymentLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::PaymentWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVMainMenuPaymentWindow::Create(layer);
                                      });



}  // namespace

void RVPaymentLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  engine::Object& plate = root.AddChild(kCurrency);
  plate.transform().localPosition = kCurrencyPosition;
  RVHubLook::kMain.Sprite(plate, RVMainMenuArt::kCurrencyPlate, kCurrencySize, 1, /*sliced=*/true);
  auto& title = RVHubLook::kMain.Text(plate, kCurrencyTitle, {-100, 0, 0}, {220, 40}, RVHubLook::kTextFontSize,
                                      RVHubLook::kTextDepth);
  title.alignment = engine::ui::Label::Alignment::Left;
  auto& value = RVHubLook::kMain.Text(plate, kCurrencyValue, {110, 0, 0}, {140, 40}, 28, RVHubLook::kTextDepth);
  // Right aligned against a left-aligned unit, so a number that gains or loses digits moves at its
  // left end and the unit stays put.
  value.alignment = engine::ui::Label::Alignment::Right;
  auto& unit = RVHubLook::kMain.Text(plate, kCurrencyUnit, {194, 0, 0}, {40, 40}, 20, RVHubLook::kTextDepth);
  unit.alignment = engine::ui::Label::Alignment::Left;
  RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
                          RVHubLook::kButtonSize);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
}

RVMainMenuPaymentWindow& RVMainMenuPaymentWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVPaymentLayout::kTemplate, &parent));
}

RVMainMenuPaymentWindow& RVMainMenuPaymentWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVMainMenuPaymentWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  w._okButton = RVLayout::FindButton(root, RVLayout::kOkButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  if (engine::Object* plate = root.FindInDescendants(RVPaymentLayout::kCurrency)) {
    auto& trio = plate->AddComponent<RVLabelTrio>();
    trio._titleLabel = RVLayout::FindLabel(*plate, RVPaymentLayout::kCurrencyTitle);
    trio._valueLabel = RVLayout::FindLabel(*plate, RVPaymentLayout::kCurrencyValue);
    trio._unitLabel = RVLayout::FindLabel(*plate, RVPaymentLayout::kCurrencyUnit);
    // This one set of labels serves both currencies; Open changes its title to suit the style.
    w._diamondParam = &trio;
  }
  RVLayout::OnClick(w._okButton.get(), w, &RVMainMenuPaymentWindow::OnClickOkButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVMainMenuPaymentWindow::OnClickCloseButton);
  return w;
}

void RVMainMenuPaymentWindow::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  if (RVLabelTrio* trio = _diamondParam.get())
    if (auto* unit = trio->unitLabel()) RVMessageManager::instance().SetMessage(*unit, MSG::System_Num);
}

// Follows _style, so Open has to set the style before it reads the balance. Without a player
// record the result is 0, which would still cover a price of 0; OnClickOkButton therefore tests
// the record separately.
int RVMainMenuPaymentWindow::balance() const {
  const RVMainInfo* info = RVHubRecord();
  if (!info) return 0;
  return _style == STYLE::Diamond ? info->diamond() : info->crumb();
}

void RVMainMenuPaymentWindow::ShowDisplayNum() {
  if (RVLabelTrio* trio = _diamondParam.get())
    if (auto* value = trio->valueLabel()) RVMessageManager::instance().SetMessage(*value, _displayNum);
}

void RVMainMenuPaymentWindow::Open(STYLE style, const RVMessageArg& title, const RVMessageArg& text,
                                   const RVMessageArg& okText, RVMainMenuEvent okEvent, RVMainMenuEvent closeEvent,
                                   int useNum, RVCallback<> onSaveData) {
  _style = style;
  _useNum = useNum;
  _onSaveData = nullptr;
  _paid = false;
  if (auto* l = _titleLabel.get()) RVSetLabelText(*l, title);
  if (auto* l = _textLabel.get()) RVSetLabelText(*l, text);
  if (auto* ok = _okButton.get())
    if (auto* caption = RVButtonCaption(*ok)) RVSetLabelText(*caption, okText);
  if (RVLabelTrio* trio = _diamondParam.get())
    if (auto* t = trio->titleLabel())
      RVMessageManager::instance().SetMessage(*t, style == STYLE::Diamond ? MSG::System_HaveDiamond : MSG::System_HaveCrumb);
  // A snapshot from before the payment. With a balance of 300 and a price of 100 the record drops
  // to 200 while this stays at 300 until the count starts.
  _displayNum = balance();
  ShowDisplayNum();
  _mode = MODE::None;
  // Arguments from an earlier opening are dropped here, so SetOkArgs and SetCloseArgs have to be
  // called after Open.
  _okArgs.clear();
  _closeArgs.clear();
  _okEvent = okEvent;
  _closeEvent = closeEvent;
  _onSaveData = std::move(onSaveData);
  // CanPay refuses a negative price, which keeps OK disabled. Subtracting a price of -5 would add
  // 5 to the balance.
  if (useNum < 0) engine::LogWarning("payment: a price of " + std::to_string(useNum) + " is not paid");
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(CanPay());
  if (auto* close = _closeButton.get()) close->SetIsEnabled(true);
  OnOpen(RVWindowStyle::kDuration);
}

void RVMainMenuPaymentWindow::OnClickOkButton() {
  // While the save runs _mode is still None, so _paid is what blocks a second payment; _mode
  // covers the count-down and the wait.
  if (_mode != MODE::None || _paid) return;
  RVMainInfo* info = RVHubRecord();
  if (!info || !CanPay()) {
    // The balance fell short after the window opened: nothing is paid.
    RVPlaySe(SOUND::SE_Common_02_Cancel);
    Close(_closeEvent, _closeArgs);
    return;
  }
  RVPlaySe(SOUND::SE_Common_05_Rezioto);
  _paid = true;
  // Until the window closes nothing more can be chosen in it, and its buttons say so.
  for (auto* button : {_okButton.get(), _closeButton.get()})
    if (button) button->SetIsEnabled(false);
  if (_style == STYLE::Diamond) info->SetDiamond(info->diamond() - _useNum);
  else info->SetCrumb(info->crumb() - _useNum);
  // Runs after the price is taken and before the save starts, so the save finds both changes in
  // place.
  if (_onSaveData) _onSaveData();
  StartRoutine(CSaveData());
}

void RVMainMenuPaymentWindow::OnClickCloseButton() {
  if (_mode != MODE::None || _paid) return;
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(_closeEvent, _closeArgs);
}

// The lambda is the success step: OnFrame stays idle until it sets _mode, so the shown number does
// not move before the payment is saved.
engine::Routine RVMainMenuPaymentWindow::CSaveData() {
  return CStandardSaveWithRetry(*this, [this] {
    RVGameManager& gm = RVGameManager::instance();
    gm.retainDisableTouch();  // given back when the count-down closes the window
    gm.SetIsUpdateGold(true);
    _mode = MODE::Payment;
  });
}

void RVMainMenuPaymentWindow::OnFrame() {
  switch (_mode) {
    case MODE::None: return;
    // One step a frame towards the current balance. From 300 to 200 the gap is 100, a fifth of it
    // is 20, and the first frame shows 280; the steps shrink as the gap closes.
    case MODE::Payment: {
      // A balance already shown (a price of 0) settles at once.
      const RVCountStep step = RVNextCount(_displayNum, balance());
      _displayNum = step.value;
      ShowDisplayNum();
      if (step.settled) {
        _count = kWaitSeconds;
        _mode = MODE::Wait;
      }
      return;
    }
    case MODE::Wait:
      // With frames of 0.15 s the first leaves 0.05 and the second falls below 0, so the window
      // closes on the second.
      _count -= world().deltaTime();
      if (_count > 0) return;
      RVGameManager::instance().releaseDisableTouch();
      // Leaving Wait before closing keeps a later frame from releasing the touch lock a second
      // time.
      _mode = MODE::None;
      Close(_okEvent, _okArgs);
      return;
  }
}
