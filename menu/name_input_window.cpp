/*
 * Builds the name popup, registers it with the hub's roster and carries one name from its starting
 * value to its destination. Open picks the texts and the starting value by style, then ends in
 * OnChangeNameInput, which sets OK from the field and _isSaving. OK either hands the name on with
 * the close event or writes it to the hub's record and starts the save routine, whose callback
 * closes the window. From the start of that save _isSaving blocks both buttons until the next
 * Open.
 */
#include "menu/name_input_window.h"

#include "common/const.h"
#include "data/main_info.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/save_retry.h"

namespace {

using L = RVNameInputLayout;

// Registered during static initialisation, so that Create can instantiate the layout by its name.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::NameInputWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVNameInputWindow::Create(layer);
                                      });

struct StyleTexts {
  MSG title, text, caption, ok;
};

// NewDeck leaves the switch for the return below it, which also gives a result for a value outside
// the enum. The two deck styles share text and caption and differ only in title and OK.
StyleTexts TextsOf(RVNameInputWindow::STYLE style) {
  using S = RVNameInputWindow::STYLE;
  switch (style) {
    case S::PlayerName:
      return {MSG::MainMenu_NameInputTitlePlayer, MSG::MainMenu_NameInputTextPlayer, MSG::MainMenu_NameInputNamePlayer,
              MSG::MainMenu_NameInputOkPlayer};
    case S::EditDeck:
      return {MSG::MainMenu_NameInputTitleEdit, MSG::MainMenu_NameInputText, MSG::MainMenu_NameInputName,
              MSG::MainMenu_NameInputOkEdit};
    case S::NewDeck: break;
  }
  return {MSG::MainMenu_NameInputTitleNew, MSG::MainMenu_NameInputText, MSG::MainMenu_NameInputName,
          MSG::MainMenu_NameInputOkNew};
}

// Valid slots run from 0 to deckNum - 1, so deckNum itself is refused.
bool IsDeckSlot(int deckIndex) { return deckIndex >= 0 && deckIndex < RVConst::deckNum; }

}  // namespace

void RVNameInputLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  RVHubLook::kMain.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  RVHubLook::kCaptions.Text(root, kNameCaption, kCaptionPosition, kCaptionSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, engine::ui::Label::Alignment::Left);
  engine::ui::InputField& field = RVHubLook::kWindows.Field(root, kNameInput, kFieldPosition, kFieldSize);
  // The field enforces the length, both for typing and for the value Open sets, so OnClickOkButton
  // checks only for an empty name.
  field.characterLimit = RVMainInfo::kNameLength;
  RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
                          RVHubLook::kButtonSize);
}

RVNameInputWindow& RVNameInputWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Finds the parts by the names Build gave them, so a name changed in one place must change in the
// other. The handles are weak, and each later use tests get() first.
RVNameInputWindow& RVNameInputWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVNameInputWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  w._nameLabel = RVLayout::FindLabel(root, L::kNameCaption);
  w._nameInput = RVLayout::Find<engine::ui::InputField>(root, L::kNameInput);
  w._okButton = RVLayout::FindButton(root, RVLayout::kOkButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  if (auto* field = w._nameInput.get()) {
    RVLayout::OnChange(field, w, &RVNameInputWindow::OnChangeNameInput);
  }
  RVLayout::OnClick(w._okButton.get(), w, &RVNameInputWindow::OnClickOkButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVNameInputWindow::OnClickCloseButton);
  return w;
}

void RVNameInputWindow::OnFirstFrame() {
  RVNameInputWindowBase::OnFirstFrame();
  // The field's own label gets no SetMessage call here, unlike the other labels, so its font is
  // applied separately.
  if (auto* field = _nameInput.get())
    if (engine::ui::Label* text = field->label.get()) RVMessageManager::instance().ApplyFont(*text);
}

// A missing field reads as an empty name, which keeps OK disabled and makes OnClickOkButton return
// early.
std::string RVNameInputWindow::value() const {
  const engine::ui::InputField* field = _nameInput.get();
  return field ? field->value() : std::string();
}

void RVNameInputWindow::Open(STYLE style) {
  _style = style;
  // Nothing else in the class clears this flag; left set by an earlier save, it would keep OK
  // disabled in the reopened window.
  _isSaving = false;
  RVMessageManager& m = RVMessageManager::instance();
  const StyleTexts t = TextsOf(style);
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, t.title);
  if (auto* l = _textLabel.get()) m.SetMessage(*l, t.text);
  if (auto* l = _nameLabel.get()) m.SetMessage(*l, t.caption);
  if (auto* b = _okButton.get()) m.SetMessage(*b, t.ok);
  std::string start;
  // May be null. The two styles that read it then start with an empty field, and OK stays off
  // until something is typed.
  const RVMainInfo* info = RVHubRecord();
  const int deckIndex = RVGameManager::instance().deckIndex();
  switch (style) {
    case STYLE::PlayerName:
      if (info) start = info->playerName();
      break;
    case STYLE::EditDeck:
      if (info) start = info->GetDeckName(deckIndex);
      break;
    // The slot index counts from 0 and the shown number from 1: deckIndex 2 passes 3 to the
    // message.
    case STYLE::NewDeck: start = m.GetMessage(MSG::MainMenu_DeckSelectNameBase, {deckIndex + 1}); break;
  }
  if (auto* field = _nameInput.get()) {
    // An empty field shows what it asks for.
    field->defaultText = m.GetMessage(t.caption);
    field->Deselect();
    // Cut at the field's limit; the change callback sets OK, and so does the line below when the
    // value is what the field held already.
    field->SetValue(std::move(start));
  }
  OnChangeNameInput();
  // This also undoes the disabling in OnClickOkButton, so a window reopened after a save can be
  // closed again.
  if (auto* close = _closeButton.get()) close->SetIsEnabled(RVHubTutorialClear(TUTORIAL_ID::DeckEdit));
  OnOpen(RVWindowStyle::kDuration);
}

void RVNameInputWindow::OnChangeNameInput() {
  // Without the _isSaving test, a change of the field during the save would turn OK back on.
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(!_isSaving && !value().empty());
}

void RVNameInputWindow::OnClickOkButton() {
  // Repeats the condition behind the button's enabled state, so a call that still gets through
  // plays no sound and writes nothing.
  if (_isSaving || value().empty()) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const std::string name = value();
  // This style leaves before the record is touched, so it needs neither a record nor a valid
  // deckIndex.
  if (_style == STYLE::NewDeck) {
    Close(RVMainMenuEvent::OpenDeckEdit, RVArgs{true, name});
    return;
  }
  RVMainInfo* info = RVHubRecord();
  const int deckIndex = RVGameManager::instance().deckIndex();
  // The slot range matters only to EditDeck. With deckIndex -1 a player's rename goes on, while a
  // deck's rename logs the warning and closes with Back.
  if (!info || (_style == STYLE::EditDeck && !IsDeckSlot(deckIndex))) {
    engine::LogWarning("name input: no deck " + std::to_string(deckIndex) + " to rename; nothing is written");
    Close(_style == STYLE::PlayerName ? RVMainMenuEvent::OpenOption : RVMainMenuEvent::Back, RVArgs{});
    return;
  }
  if (_style == STYLE::PlayerName) info->SetPlayerName(name);
  else info->SetDeckName(deckIndex, name);
  // Set before the field is deselected, so that a change callback raised there would find the lock
  // and leave OK off.
  _isSaving = true;
  if (auto* ok = _okButton.get()) ok->SetIsEnabled(false);
  if (auto* close = _closeButton.get()) close->SetIsEnabled(false);
  if (auto* field = _nameInput.get()) field->Deselect();
  StartRoutine(CSaveData());
}

void RVNameInputWindow::OnClickCloseButton() {
  // A close during the save would send its own event ahead of the one CSaveData sends when it is
  // done.
  if (_isSaving) return;
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(_style == STYLE::PlayerName ? RVMainMenuEvent::OpenOption : RVMainMenuEvent::Back, RVArgs{});
}

// The callback reads _style when it runs, not when the routine starts, so the style must stay
// unchanged during the save.
engine::Routine RVNameInputWindow::CSaveData() {
  return CStandardSaveWithRetry(*this, [this] {
    Close(_style == STYLE::PlayerName ? RVMainMenuEvent::OpenOption : RVMainMenuEvent::UpdateDeckSelectWindow, RVArgs{});
  });
}
