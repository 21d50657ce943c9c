/*
 * Assembles the password window from code, binds its callbacks and runs the save behind them. OK
 * starts CSaveData, which passes CAttempt to the shared retry helper and, after a success, goes on
 * to CSwapPanels. Two flags tie the callbacks together: _isUpdate mutes the change callback while
 * code writes to the field, and _isSaving turns taps away from the start of a save until the
 * confirmation panel is up. Open has to run before each use, since it resets the panels, the mode
 * and _isSaving.
 */
#include "menu/password_window.h"

#include <memory>
#include <string>

#include "data/network_manager.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/save_retry.h"

namespace {

using L = RVPasswordLayout;
using Align = engine::ui::Label::Alignment;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::PasswordWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVPasswordWindow::Create(layer);
                                      });

// Both rows use the same child names for their labels, so a label has to be looked up from its
// row, as PairOn does; a search from the window's root could not tell the two rows apart.
void Row(engine::Object& base, const char* name, engine::Vec3 position) {
  engine::Object& row = base.AddChild(name);
  row.transform().localPosition = position;
  RVHubLook::kCaptions.Text(row, L::kRowTitle, L::kRowTitlePosition, L::kRowTitleSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, engine::ui::Label::Alignment::Left);
  RVHubLook::kWindows.Literal(row, L::kRowValue, L::kRowValuePosition, L::kRowValueSize, RVHubLook::kTextFontSize,
                              RVHubLook::kTextDepth, Align::Left);
}

// Null when the tree has no such row. The window's handle is then empty, and the code that fills
// the labels tests for that.
RVLabelPair* PairOn(engine::Object& root, const char* name) {
  engine::Object* row = root.FindInDescendants(name);
  if (!row) return nullptr;
  auto& pair = row->AddComponent<RVLabelPair>();
  pair._titleLabel = RVLayout::FindLabel(*row, L::kRowTitle);
  pair._valueLabel = RVLayout::FindLabel(*row, L::kRowValue);
  return &pair;
}

}  // namespace

void RVPasswordLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  engine::Object& input = root.AddChild(kInputBase);
  RVHubLook::kMain.Text(input, kInputText, kInputTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  engine::ui::InputField& field = RVHubLook::kWindows.Field(input, kInput, kFieldPosition, kFieldSize);
  field.inputType = engine::ui::InputField::InputType::Password;
  field.maskCharacter = RVPasswordWindow::kMaskCharacter;
  field.characterLimit = RVPasswordWindow::kMaxLength;
  engine::Object& confirm = root.AddChild(kConfirmBase);
  RVHubLook::kMain.Text(confirm, kConfirmText, kConfirmTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  Row(confirm, kUserIdRow, kUserIdPosition);
  Row(confirm, kPasswordRow, kPasswordPosition);
  // This panel occupies the same area as the input panel, so it starts hidden; CSwapPanels
  // exchanges the two.
  confirm.SetActive(false);
  RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
                          RVHubLook::kButtonSize);
}

RVPasswordWindow& RVPasswordWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVPasswordWindow& RVPasswordWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVPasswordWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._inputTextLabel = RVLayout::FindLabel(root, L::kInputText);
  w._confirmTextLabel = RVLayout::FindLabel(root, L::kConfirmText);
  w._inputBase = root.FindInDescendants(L::kInputBase);
  w._confirmBase = root.FindInDescendants(L::kConfirmBase);
  w._input = RVLayout::Find<engine::ui::InputField>(root, L::kInput);
  w._userIdParam = PairOn(root, L::kUserIdRow);
  w._passwordParam = PairOn(root, L::kPasswordRow);
  w._okButton = RVLayout::FindButton(root, RVLayout::kOkButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  if (auto* field = w._input.get()) {
    RVLayout::OnChange(field, w, &RVPasswordWindow::OnChangeInput);
  }
  RVLayout::OnClick(w._okButton.get(), w, &RVPasswordWindow::OnClickOkButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVPasswordWindow::OnClickCloseButton);
  return w;
}

void RVPasswordWindow::OnFirstFrame() {
  RVPasswordWindowBase::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, MSG::MainMenu_PasswordTitle);
  if (auto* l = _inputTextLabel.get()) m.SetMessage(*l, MSG::MainMenu_PasswordText);
  if (auto* l = _confirmTextLabel.get()) m.SetMessage(*l, MSG::MainMenu_PasswordResult);
  if (RVLabelPair* row = _userIdParam.get())
    if (auto* l = row->titleLabel()) m.SetMessage(*l, MSG::System_UserId);
  if (RVLabelPair* row = _passwordParam.get())
    if (auto* l = row->titleLabel()) m.SetMessage(*l, MSG::System_Password);
  if (auto* b = _okButton.get()) m.SetMessage(*b, MSG::MainMenu_PasswordOk);
  if (auto* field = _input.get()) {
    if (engine::ui::Label* text = field->label.get()) m.ApplyFont(*text);
    field->defaultText = m.GetMessage(MSG::MainMenu_PasswordInput);
  }
}

// Runs at opening, at closing and after a successful save. With the callback muted, OK is not
// re-evaluated either, so a caller that needs it disabled does that itself, as Open does.
void RVPasswordWindow::ClearInput() {
  engine::ui::InputField* field = _input.get();
  if (!field) return;
  field->Deselect();
  _isUpdate = true;  // emptying needs no filter
  field->SetValue("");
  _isUpdate = false;
}

// Undoes what an earlier use left behind: the swapped panels, the hidden close button, the mode
// and the saving flag. OK starts disabled because an empty field is shorter than kMinLength.
void RVPasswordWindow::Open() {
  ClearInput();
  _isSaving = false;
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(false);
  if (engine::Object* o = _inputBase.get()) o->SetActive(true);
  if (engine::Object* o = _confirmBase.get()) o->SetActive(false);
  if (auto* close = _closeButton.get()) close->object().SetActive(true);
  _mode = MODE::Input;
  OnOpen(RVWindowStyle::kDuration);
}

// Overridden so that the close button, OK on the confirmation panel and the return to the title
// empty the field on their way out.
void RVPasswordWindow::Close(RVMainMenuEvent ev, RVArgs args) {
  ClearInput();
  RVPasswordWindowBase::Close(ev, std::move(args));
}

void RVPasswordWindow::OnChangeInput() {
  if (_isUpdate) return;
  engine::ui::InputField* field = _input.get();
  if (!field) return;
  // Filter may rewrite the field and so raise this callback again; the flag makes that inner call
  // return at once.
  _isUpdate = true;
  RVLatinFilter::Filter(*field);
  // The length is read after filtering: a pasted abcd-123 has 8 characters, loses the hyphen and
  // leaves 7, so OK stays disabled.
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(!_isSaving && field->length() >= kMinLength);
  _isUpdate = false;
}

void RVPasswordWindow::OnClickOkButton() {
  if (_isSaving) return;
  if (_mode == MODE::Confirm) {
    RVPlaySe(SOUND::SE_Common_01_Enter);
    Close(RVMainMenuEvent::Back, RVArgs{});
    return;
  }
  engine::ui::InputField* field = _input.get();
  if (!field || field->length() < kMinLength) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  field->Deselect();
  // Set before the routine starts, so a second tap cannot begin another save. CSwapPanels clears
  // it, or else the next Open.
  _isSaving = true;
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(false);
  StartRoutine(CSaveData());
}

void RVPasswordWindow::OnClickCloseButton() {
  if (_isSaving) return;
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, RVArgs{});
}

engine::Routine RVPasswordWindow::CSaveData() {
  // The success step just records its result here, shared between the lambda and this routine, so
  // the swap starts after the retry helper has finished.
  auto saved = std::make_shared<bool>(false);
  RVHubSaveRetry steps;
  // A retry calls CAttempt afresh and reads the field again, so the field must stay filled until a
  // save has succeeded.
  steps.attempt = [this](RVCallback<NETWORK_RESULT> done) { return CAttempt(std::move(done)); };
  steps.notice = [this](RVMainMenuNotice n) { ExecCallback(RVMainMenuEvent::OpenNotice, RVArgs{n}); };
  steps.success = [saved] { *saved = true; };
  steps.toTitle = [this] { Close(RVMainMenuEvent::ToTitle, RVArgs{}); };
  co_await CHubSaveWithRetry(std::move(steps));
  if (!*saved) co_return;
  ClearInput();
  co_await CSwapPanels();
}

// Reports one result through done however the call ends: with an answer, without one, or with no
// service or field to make it.
engine::Routine RVPasswordWindow::CAttempt(RVCallback<NETWORK_RESULT> done) {
  // The hold covers the call and is given back as soon as the answer is in.
  RVGameManager::instance().retainDisableTouch();
  // Shared because the callback and this routine both need to know whether a result was reported.
  // The first report clears it and a later one is dropped, which keeps the touch lock from being
  // released twice.
  auto held = std::make_shared<bool>(true);
  RVCallback<NETWORK_RESULT> report = [held, done](NETWORK_RESULT r) {
    if (!*held) return;
    *held = false;
    if (done) done(r);
    RVGameManager::instance().releaseDisableTouch();
  };
  RVNetworkManager* net = RVNetworkManager::instance();
  engine::ui::InputField* field = _input.get();
  // Each attempt reads the field again: the password lives nowhere else.
  if (net && field) co_await net->SaveAccount(field->value(), report);
  // No account service, or an answer that never came: the password was not kept.
  if (*held) report(NETWORK_RESULT::Error);
}

engine::Routine RVPasswordWindow::CSwapPanels() {
  RVGameManager& gm = RVGameManager::instance();
  gm.retainDisableTouch();
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelPair* row = _userIdParam.get())
    if (auto* l = row->valueLabel())
      if (RVNetworkManager* net = RVNetworkManager::instance()) m.SetMessage(*l, net->userId());
  if (RVLabelPair* row = _passwordParam.get())
    if (auto* l = row->valueLabel()) m.SetMessage(*l, std::string(kConfirmMask));
  engine::ui::TweenScale* shrink = &engine::ui::TweenScale::Begin(object(), RVWindowStyle::kDuration, {0, 0, 0});
  co_await engine::WaitUntil{[shrink] { return !shrink->isPlaying(); }};
  // The panels change places at zero scale, where the exchange cannot be seen.
  if (engine::Object* o = _inputBase.get()) o->SetActive(false);
  if (engine::Object* o = _confirmBase.get()) o->SetActive(true);
  if (auto* close = _closeButton.get()) close->object().SetActive(false);
  engine::ui::TweenScale* grow = &engine::ui::TweenScale::Begin(object(), RVWindowStyle::kDuration, to());
  co_await engine::WaitUntil{[grow] { return !grow->isPlaying(); }};
  // From here OK closes the window instead of saving. Until now _isSaving has turned taps away, so
  // none could act on a half-swapped window.
  _mode = MODE::Confirm;
  _isSaving = false;
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(true);
  gm.releaseDisableTouch();
}
