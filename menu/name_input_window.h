#pragma once
// RVNameInputWindow: the hub's one text popup, in three styles. PlayerName and EditDeck write the
// name into the player record and save it with retry; NewDeck only hands the name on to the deck
// editor, which saves the deck later. OK is enabled exactly while the field is not empty; the
// field takes at most RVMainInfo::kNameLength characters, and the name is shown as it was typed.
//
//   STYLE       starting value                   OK                                close
//   PlayerName  the player's name                save, then Close(OpenOption)      Close(OpenOption)
//   EditDeck    the name of deck deckIndex       save, then                        Close(Back)
//                                                Close(UpdateDeckSelectWindow)
//   NewDeck     "Deck <deckIndex + 1>"           Close(OpenDeckEdit, [true, name]) Close(Back)
//
// While the deck edit tutorial is not clear the close button is disabled, so the window is left
// only with OK; once it is clear each Open enables it again.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "menu/main_menu_roster.h"

struct RVNameInputLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuNameInputWindow";
  static constexpr const char* kNameCaption = "NameCaption";
  static constexpr const char* kNameInput = "NameInput";

  static constexpr engine::Vec2 kSize{600, 380};
  static constexpr engine::Vec3 kTitlePosition{0, 148, 0};
  static constexpr engine::Vec3 kClosePosition{262, 152, 0};
  static constexpr engine::Vec3 kTextPosition{0, 74, 0};
  static constexpr engine::Vec2 kTextSize{520, 64};
  static constexpr engine::Vec3 kCaptionPosition{-196, -8, 0};
  static constexpr engine::Vec2 kCaptionSize{140, 40};
  static constexpr engine::Vec3 kFieldPosition{64, -8, 0};
  static constexpr engine::Vec2 kFieldSize{360, 60};
  static constexpr engine::Vec3 kOkPosition{0, -118, 0};

  static void Build(engine::Object& root);
};

class RVNameInputWindow final : public RVNameInputWindowBase {
 public:
  static RVNameInputWindow& Create(engine::Object& parent);
  static RVNameInputWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}

  void Open(STYLE style) override;
  // The field's change callback.
  void OnChangeNameInput();
  void OnClickOkButton();
  void OnClickCloseButton();
  // The save with retry after a rename or a name change.
  engine::Routine CSaveData();

  STYLE style() const { return _style; }
  std::string value() const;
  engine::ui::InputField* nameInput() const { return _nameInput.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Label* nameLabel() const { return _nameLabel.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _nameLabel;
  engine::Weak<engine::ui::InputField> _nameInput;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
  STYLE _style = STYLE::NewDeck;
  bool _isSaving = false;  // OK was taken: the save runs, a second tap does nothing
};
