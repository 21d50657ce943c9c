/*
 * Builds the title's policy, name, takeover and confirmation windows and turns what the player
 * does in them into events for the scene. A layout builds the parts under fixed names as a
 * template; Create copies that template, attaches the window and finds the parts again by the same
 * names, so a name must match on both sides. The policy, name and takeover windows get their
 * wording on the first frame and start their opening in Open. Their buttons close them with an
 * event, except the takeover's OK, which first runs an account look-up under the touch lock and
 * lets the result decide.
 */
#include "title/title_windows.h"

#include <memory>
#include <optional>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "framework/save_retry.h"
#include "framework/sound_manager.h"
#include "framework/utility.h"
#include "title/title_art.h"
#include "title/title_look.h"

namespace {

// Static objects of this file, so the four templates are registered before a Create below can ask
// for one by name.
engine::TemplateRegistration s_policy(RVPolicyLayout::kTemplate, RVPolicyLayout::Build);
engine::TemplateRegistration s_initialize(RVInitializeLayout::kTemplate, RVInitializeLayout::Build);
engine::TemplateRegistration s_takeover(RVTakeoverLayout::kTemplate, RVTakeoverLayout::Build);
engine::TemplateRegistration s_confirm(RVTitleConfirmLayout::kTemplate, RVTitleConfirmLayout::Build);


// A copy of `layout` under `parent` with window W attached at the windows' depth band.
template <class W>
W& Attach(engine::Object& parent, const char* layout) {
  // `layout` has to be a name registered above, since the result is dereferenced at once.
  engine::Object& root = *parent.world().Instantiate(layout, &parent);
  // The layouts give their parts small depths of their own, such as 1 for the policy's text plate;
  // the copy is raised as a whole once those parts exist.
  RVLayout::Raise(root, RVTitleWindowDepth::kWindow);
  return root.AddComponent<W>();
}

// A label that was not found or is already gone is skipped, so a window still comes up without it.
void SetText(const engine::Weak<engine::ui::Label>& label, MSG id) {
  if (auto* l = label.get()) RVMessageManager::instance().SetMessage(*l, id);
}

// Takes a plain pointer because callers pass the result of a weak handle's get(), which may be
// null. A button without a caption is left alone.
void SetCaption(engine::ui::Button* button, MSG id) {
  if (!button) return;
  if (engine::ui::Label* caption = RVButtonCaption(*button)) RVMessageManager::instance().SetMessage(*caption, id);
}

// An input field shows typed text rather than a message, so its label does not pass through
// SetMessage and is given the message manager's font here.
void GiveFont(engine::ui::InputField* field) {
  if (!field) return;
  if (engine::ui::Label* label = field->label.get()) label->font = RVMessageManager::instance().font();
}

}  // namespace

// ---- layouts ----------------------------------------------------------------------------------------

void RVPolicyLayout::Build(engine::Object& root) {
  root.transform().localPosition = kPosition;
  RVTitleLook::kUi.Frame(root, kSize);
  RVTitleLook::kUi.Band(root, kTitlePosition);
  // The text is a child of the plate and sits at its origin, so moving the plate moves both.
  // Create still looks the label up by name from the window's root.
  engine::Object& plate = root.AddChild(kTextPlate);
  plate.transform().localPosition = kTextPosition;
  RVTitleLook::kUi.Sprite(plate, RVTitleArt::kTextPlate, kTextPlateSize, 1, /*sliced=*/true);
  RVTitleLook::kUi.Text(plate, RVLayout::kText, {0, 0, 0}, kTextSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Button(root, RVLayout::kOkButton, kOkPosition, RVTitleArt::kOkButton, RVTitleLook::kButtonSize);
  RVTitleLook::kUi.Button(root, RVLayout::kCancelButton, kCancelPosition, RVTitleArt::kButton,
                          RVTitleLook::kButtonSize);
}

void RVInitializeLayout::Build(engine::Object& root) {
  RVTitleLook::kUi.Frame(root, kSize);
  RVTitleLook::kUi.Band(root, kTitlePosition);
  RVTitleLook::kUi.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Text(root, kSubText, kSubTextPosition, kSubTextSize, kSubTextFontSize, RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Text(root, kNameCaption, kNameCaptionPosition, kCaptionSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  // The limit bounds the name from above; the lower bound, at least one character, is kept by
  // OnChangeNameInput through the OK button.
  RVTitleLook::kUi.Field(root, kNameInput, kNameInputPosition, RVTitleLook::kInputSize).characterLimit = kNameLimit;
  RVTitleLook::kUi.Button(root, RVLayout::kOkButton, kOkPosition, RVTitleArt::kOkButton, RVTitleLook::kButtonSize);
  // The close button is a plain picture: it has no caption, which is why OnFirstFrame sets none
  // for it.
  RVTitleLook::kUi.Button(root, RVLayout::kCloseButton, kClosePosition, RVTitleArt::kCloseButton,
                          RVTitleLook::kCloseSize, {.caption = false, .sliced = false});
}

void RVTakeoverLayout::Build(engine::Object& root) {
  root.transform().localPosition = kPosition;
  RVTitleLook::kUi.Frame(root, kSize);
  RVTitleLook::kUi.Band(root, kTitlePosition);
  RVTitleLook::kUi.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Text(root, kUserIdCaption, kUserIdCaptionPosition, kCaptionSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Text(root, kPasswordCaption, kPasswordCaptionPosition, kCaptionSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  // The limits here cap the ID and the password while typing; the minimum lengths are checked
  // apart, in UpdateOk.
  RVTitleLook::kUi.Field(root, kUserIdInput, kUserIdInputPosition, kInputSize).characterLimit = kUserIdLimit;
  auto& password = RVTitleLook::kUi.Field(root, kPasswordInput, kPasswordInputPosition, kInputSize);
  password.characterLimit = kPasswordLimit;
  password.inputType = engine::ui::InputField::InputType::Password;
  RVTitleLook::kUi.Button(root, RVLayout::kOkButton, kOkPosition, RVTitleArt::kOkButton, RVTitleLook::kButtonSize);
  RVTitleLook::kUi.Button(root, RVLayout::kCloseButton, kClosePosition, RVTitleArt::kCloseButton,
                          RVTitleLook::kCloseSize, {.caption = false, .sliced = false});
}

// There is no input here: the account to confirm comes from the takeover window, as the argument
// of its Confirm event.
void RVTitleConfirmLayout::Build(engine::Object& root) {
  RVTitleLook::kUi.Frame(root, kSize);
  RVTitleLook::kUi.Band(root, kTitlePosition);
  RVTitleLook::kUi.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVTitleLook::kTextFontSize,
                        RVTitleLook::kTextDepth);
  RVTitleLook::kUi.Button(root, RVLayout::kOkButton, kOkPosition, RVTitleArt::kOkButton, RVTitleLook::kButtonSize);
  RVTitleLook::kUi.Button(root, RVLayout::kCloseButton, kClosePosition, RVTitleArt::kCloseButton,
                          RVTitleLook::kCloseSize, {.caption = false, .sliced = false});
}

// ---- the policy ---------------------------------------------------------------------------------------

RVPolicyWindow& RVPolicyWindow::Create(engine::Object& parent) {
  // The window is a component on the copy's own root, so the part names are searched within this
  // copy and not in another window that uses the same names.
  auto& w = Attach<RVPolicyWindow>(parent, RVPolicyLayout::kTemplate);
  engine::Object& root = w.object();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  w._okButton = RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kOkButton), w, &RVPolicyWindow::OnClickOkButton);
  w._cancelButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kCancelButton), w, &RVPolicyWindow::OnClickCancelButton);
  return w;
}

void RVPolicyWindow::OnFirstFrame() {
  RVTitleWindow::OnFirstFrame();
  SetText(_titleLabel, MSG::Title_PolicyTitle);
  SetText(_textLabel, MSG::Title_PolicyText);
  SetCaption(_okButton.get(), MSG::Title_PolicyOk);
  SetCaption(_cancelButton.get(), MSG::Title_PolicyCancel);
}

void RVPolicyWindow::Open() { OnOpen(RVWindowStyle::kDuration); }

void RVPolicyWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVTitleEvent::PolicyOk, {});
}

// The policy has no close button; refusing reports PolicyCancel, where the name and takeover
// windows report Back.
void RVPolicyWindow::OnClickCancelButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVTitleEvent::PolicyCancel, {});
}

// ---- the new player's name ------------------------------------------------------------------------

RVInitializeWindow& RVInitializeWindow::Create(engine::Object& parent) {
  auto& w = Attach<RVInitializeWindow>(parent, RVInitializeLayout::kTemplate);
  engine::Object& root = w.object();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  w._subLabel = RVLayout::FindLabel(root, RVInitializeLayout::kSubText);
  w._nameLabel = RVLayout::FindLabel(root, RVInitializeLayout::kNameCaption);
  w._nameInput = RVLayout::OnChange(RVLayout::Find<engine::ui::InputField>(root, RVInitializeLayout::kNameInput), w,
                                    &RVInitializeWindow::OnChangeNameInput);
  w._okButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kOkButton), w, &RVInitializeWindow::OnClickOkButton);
  w._closeButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kCloseButton), w, &RVInitializeWindow::OnClickCloseButton);
  return w;
}

void RVInitializeWindow::OnFirstFrame() {
  RVTitleWindow::OnFirstFrame();
  SetText(_titleLabel, MSG::Title_InitializeTitle);
  SetText(_textLabel, MSG::Title_InitializeText);
  SetText(_subLabel, MSG::Title_InitializeTextSub);
  SetText(_nameLabel, MSG::Title_InitializeName);
  SetCaption(_okButton.get(), MSG::Title_InitializeOk);
  GiveFont(_nameInput.get());
}

void RVInitializeWindow::Open() {
  // Opening replaces whatever was typed before with the default name, so a name given up with the
  // close button does not come back.
  if (auto* field = _nameInput.get()) field->SetValue(RVMessageManager::instance().GetMessage(MSG::Title_DefaultName));
  // Called directly so that the OK button is right even if setting the value reports no change,
  // for instance when the field already held the default name.
  OnChangeNameInput();
  OnOpen(RVWindowStyle::kDuration);
}

void RVInitializeWindow::OnChangeNameInput() {
  const auto* field = _nameInput.get();
  // One character is enough to enable OK; an empty or missing field disables it.
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(field && !field->value().empty());
}

void RVInitializeWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const auto* field = _nameInput.get();
  // The name travels as the event's first argument. A missing field sends an empty string, so the
  // receiver finds a string there in either case.
  Close(RVTitleEvent::Initialize, {field ? field->value() : std::string()});
}

void RVInitializeWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVTitleEvent::Back, {});
}

// ---- the account takeover -------------------------------------------------------------------------

RVTakeoverWindow& RVTakeoverWindow::Create(engine::Object& parent) {
  auto& w = Attach<RVTakeoverWindow>(parent, RVTakeoverLayout::kTemplate);
  engine::Object& root = w.object();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  w._userIdTitleLabel = RVLayout::FindLabel(root, RVTakeoverLayout::kUserIdCaption);
  w._passwordTitleLabel = RVLayout::FindLabel(root, RVTakeoverLayout::kPasswordCaption);
  w._userIdInput = RVLayout::OnChange(RVLayout::Find<engine::ui::InputField>(root, RVTakeoverLayout::kUserIdInput), w,
                                      &RVTakeoverWindow::OnChangeUserIdInput);
  w._passwordInput = RVLayout::OnChange(RVLayout::Find<engine::ui::InputField>(root, RVTakeoverLayout::kPasswordInput),
                                        w, &RVTakeoverWindow::OnChangePasswordInput);
  w._okButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kOkButton), w, &RVTakeoverWindow::OnClickOkButton);
  w._closeButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kCloseButton), w, &RVTakeoverWindow::OnClickCloseButton);
  return w;
}

void RVTakeoverWindow::OnFirstFrame() {
  RVTitleWindow::OnFirstFrame();
  SetText(_titleLabel, MSG::Title_TakeoverTitle);
  SetText(_textLabel, MSG::Title_TakeoverText);
  SetText(_userIdTitleLabel, MSG::System_UserId);
  SetText(_passwordTitleLabel, MSG::System_Password);
  SetCaption(_okButton.get(), MSG::Title_TakeoverOk);
  GiveFont(_userIdInput.get());
  GiveFont(_passwordInput.get());
}

void RVTakeoverWindow::Open() {
  if (auto* f = _userIdInput.get()) f->SetValue("");
  if (auto* f = _passwordInput.get()) f->SetValue("");
  // Comes after the fields are emptied, because their change handlers may run UpdateOk; the window
  // thus opens with OK disabled.
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(false);
  OnOpen(RVWindowStyle::kDuration);
}

// The two handlers differ in the field they pass on: the changed field alone is filtered, while
// UpdateOk judges both.
void RVTakeoverWindow::OnChangeUserIdInput() { OnChangeInput(_userIdInput.get()); }
void RVTakeoverWindow::OnChangePasswordInput() { OnChangeInput(_passwordInput.get()); }

void RVTakeoverWindow::OnChangeInput(engine::ui::InputField* field) {
  // The rewrite below fires the change callback again.
  if (_isUpdate || !field) return;
  // Set before the filter and cleared after UpdateOk, so the nested change callback returns at
  // once instead of filtering without end.
  _isUpdate = true;
  RVLatinFilter::Filter(*field);
  // Must follow the filter, so that the lengths are those of the rewritten text: an ID of exactly
  // the minimum length that loses one character there leaves OK disabled.
  UpdateOk();
  _isUpdate = false;
}

void RVTakeoverWindow::UpdateOk() {
  const auto* id = _userIdInput.get();
  const auto* password = _passwordInput.get();
  // Both lengths count together: a long enough ID with a password one character short keeps OK
  // disabled. A missing field counts as not ready.
  const bool ready = id && password && id->length() >= kUserIdMinimum && password->length() >= kPasswordMinimum;
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(ready);
}

void RVTakeoverWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The window is not closed here; it stays open while the routine runs, and the steps in
  // CLoadAcount close it or leave it open according to the result.
  StartRoutine(CLoadAcount());
}

void RVTakeoverWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVTitleEvent::Back, {});
}

void RVTakeoverWindow::OnClosed() {
  // With the flag set, the change handlers return at once while the fields are emptied, so neither
  // the filter nor UpdateOk runs for each field. Emptying them here keeps the ID and password from
  // staying in a closed window.
  _isUpdate = true;
  for (engine::ui::InputField* f : {_userIdInput.get(), _passwordInput.get()})
    if (f) f->SetValue("");
  // Has to be cleared again, or later typing would be ignored by OnChangeInput and OK could not be
  // enabled.
  _isUpdate = false;
  // Does not look at the flag; with both fields emptied it is run once for the pair.
  UpdateOk();
}

// Describes the look-up as steps for CSaveWithRetry. The attempt and the success step share one
// cell: the outer pointer keeps the cell alive for both, the inner one is the record. A further
// attempt writes into the same cell, so success passes on the latest record.
engine::Routine RVTakeoverWindow::CLoadAcount() {
  // The record the look-up found, for the success step.
  auto found = std::make_shared<std::shared_ptr<RVMainInfo>>();
  RVSaveRetry steps;
  steps.attempt = [this, found](RVCallback<NETWORK_RESULT> done) { return CLookUp(found, std::move(done)); };
  steps.notice = [this](NETWORK_RESULT r) {
    // Stays empty for a result without a network notice, such as NotFound or RequestTimedOut.
    std::optional<RVTitleNotice> notice;
    switch (r) {
      case NETWORK_RESULT::Error: notice = RVTitleNotice::NetworkError; break;
      case NETWORK_RESULT::VersionDifference: notice = RVTitleNotice::NetworkVersionDifference; break;
      case NETWORK_RESULT::ServerMaintenance: notice = RVTitleNotice::NetworkServerMaintenance; break;
      case NETWORK_RESULT::LogInError: notice = RVTitleNotice::NetworkLogInError; break;
      default: break;
    }
    // The notice opens over the window, which stays open under it.
    if (notice) ExecCallback(RVTitleEvent::OpenNotice, {*notice});
    // Tells the caller whether a notice was opened: Error opens NetworkError and gives true, while
    // NotFound opens nothing here and gives false, its notice being left to the leave step.
    return notice.has_value();
  };
  // The cell is read when this step runs, not when it is set up, so it holds what the look-up has
  // stored by then.
  steps.success = [this, found] { Close(RVTitleEvent::Confirm, {*found}); };
  // NotFound has a notice of its own that closes the window; after any other result the window
  // stays open (RequestTimedOut, SessionTokenError, or a network notice answered).
  steps.leave = [this](NETWORK_RESULT r, bool) {
    if (r == NETWORK_RESULT::NotFound) Close(RVTitleEvent::OpenNotice, {RVTitleNotice::TakeoverNotFound});
  };
  // The steps are moved away, but their captures still hold the shared cell, so the record does
  // not depend on this local.
  co_await CSaveWithRetry(std::move(steps));
}

// One attempt of the look-up. The cell is taken by value, so the routine owns a share of it for as
// long as it is suspended.
engine::Routine RVTakeoverWindow::CLookUp(std::shared_ptr<std::shared_ptr<RVMainInfo>> found, RVCallback<NETWORK_RESULT> done) {
  RVGameManager& gm = RVGameManager::instance();
  // Paired with the release after the await; an early exit added between them must release too, or
  // the screen stays locked. The hold also keeps a second tap on OK from starting another look-up.
  gm.retainDisableTouch();
  // Nothing reported (no network manager) counts as a failed look-up.
  auto result = std::make_shared<NETWORK_RESULT>(NETWORK_RESULT::Error);
  // Captures both cells by value, so its targets stay valid even if the callback outlives this
  // routine. If it is not called, the record cell keeps its earlier content, but the preset Error
  // keeps that from being taken as a success.
  RVCallback<std::shared_ptr<RVMainInfo>, NETWORK_RESULT> report = [found, result](std::shared_ptr<RVMainInfo> record,
                                                                                   NETWORK_RESULT r) {
    *found = std::move(record);
    *result = r;
  };
  // The password goes straight from the field into the look-up; no copy of it is kept here.
  engine::ui::InputField* id = _userIdInput.get();
  engine::ui::InputField* password = _passwordInput.get();
  // Stays empty when there is neither a loadAccount function nor a network manager; the await then
  // has no look-up to run and the preset Error is reported.
  engine::Routine lookUp;
  // A loadAccount that has been set takes precedence over the network manager, and gets the same
  // arguments and the same report callback.
  if (loadAccount) {
    lookUp = loadAccount(id ? id->value() : std::string(), password ? password->value() : std::string(), report);
  } else if (RVNetworkManager* network = RVNetworkManager::instance()) {
    lookUp = network->LoadAccount(id ? id->value() : std::string(), password ? password->value() : std::string(), report);
  }
  co_await lookUp;
  // Released before the result is reported, because the answer may open a notice that the player
  // has to be able to tap.
  gm.releaseDisableTouch();
  done(*result);
}

// ---- the takeover's confirmation ------------------------------------------------------------------

RVTitleConfirmWindow& RVTitleConfirmWindow::Create(engine::Object& parent) {
  auto& w = Attach<RVTitleConfirmWindow>(parent, RVTitleConfirmLayout::kTemplate);
  // Finding and connecting the parts is left to Wire, which gets the window and its root, rather
  // than being written out as in the other windows' Create.
  Wire(w, w.object());
  return w;
}
