#pragma once
// RVPasswordWindow: choosing the password an account takeover asks for. The field is masked and
// takes only the 62 letters and digits of kValidateChars: anything else typed or pasted is
// dropped at once and the caret stays where it was among what is left. OK is enabled from 8
// characters; it hands the password to RVNetworkManager::SaveAccount under save with retry, then
// the window shrinks to nothing, changes to the confirmation panel (the user id, and a mask in
// the password's place) and grows back, all under one touch-lock hold.
//
//   MODE     shown                              OK                  close
//   Input    explanation, field, close button   SaveAccount (>= 8)  Close(Back)
//   Confirm  explanation, user id, mask         Close(Back)         none
//
// The password is never shown, kept or logged: the field shows a mask, it is read only when it is
// handed to SaveAccount, and it is emptied once the account has it and whenever the window closes.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/latin_filter.h"
#include "framework/label_holder.h"
#include "menu/main_menu_roster.h"

struct RVPasswordLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuPasswordWindow";
  static constexpr const char* kInputBase = "InputBase";
  static constexpr const char* kInputText = "InputText";
  static constexpr const char* kInput = "PasswordInput";
  static constexpr const char* kConfirmBase = "ConfirmBase";
  static constexpr const char* kConfirmText = "ConfirmText";
  static constexpr const char* kUserIdRow = "UserIdRow";
  static constexpr const char* kPasswordRow = "PasswordRow";
  static constexpr const char* kRowTitle = "RowTitle";
  static constexpr const char* kRowValue = "RowValue";

  // Inside the band between the header and the home bar (RVHubLook::FitsBand), its lower edge
  // above the top menu's last caption, which it would otherwise cut through.
  static constexpr engine::Vec2 kSize{620, 376};
  static constexpr engine::Vec3 kTitlePosition{0, 146, 0};
  static constexpr engine::Vec3 kClosePosition{272, 150, 0};
  static constexpr engine::Vec3 kInputTextPosition{0, 68, 0};
  static constexpr engine::Vec2 kTextSize{540, 84};
  static constexpr engine::Vec3 kFieldPosition{0, -10, 0};
  static constexpr engine::Vec2 kFieldSize{420, 60};
  static constexpr engine::Vec3 kConfirmTextPosition{0, 72, 0};
  static constexpr engine::Vec3 kUserIdPosition{0, 8, 0};
  static constexpr engine::Vec3 kPasswordPosition{0, -46, 0};
  static constexpr engine::Vec3 kRowTitlePosition{-150, 0, 0};
  static constexpr engine::Vec2 kRowTitleSize{180, 40};
  static constexpr engine::Vec3 kRowValuePosition{92, 0, 0};
  static constexpr engine::Vec2 kRowValueSize{300, 40};
  static constexpr engine::Vec3 kOkPosition{0, -140, 0};

  static void Build(engine::Object& root);
};

class RVPasswordWindow final : public RVPasswordWindowBase {
 public:
  enum class MODE : std::int32_t { Input = 0, Confirm = 1 };
  static constexpr std::string_view kValidateChars = RVLatinFilter::kValidateChars;
  static constexpr int kMinLength = 8;
  // The longest password the field takes.
  static constexpr int kMaxLength = 32;
  // What the field shows for each character, and the confirmation shows in the password's place
  // whatever its length.
  static constexpr const char* kMaskCharacter = "*";
  static constexpr const char* kConfirmMask = "********";

  static RVPasswordWindow& Create(engine::Object& parent);
  static RVPasswordWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void Close(RVMainMenuEvent ev, RVArgs args) override;

  void Open() override;
  // The field's change callback: the filter.
  void OnChangeInput();
  void OnClickOkButton();
  void OnClickCloseButton();
  // SaveAccount under save with retry, then the panel swap.
  engine::Routine CSaveData();

  MODE mode() const { return _mode; }
  engine::ui::InputField* input() const { return _input.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  engine::Object* inputBase() const { return _inputBase.get(); }
  engine::Object* confirmBase() const { return _confirmBase.get(); }
  RVLabelPair* userIdParam() const { return _userIdParam.get(); }
  RVLabelPair* passwordParam() const { return _passwordParam.get(); }

 private:
  // One SaveAccount under its own touch-lock hold.
  engine::Routine CAttempt(RVCallback<NETWORK_RESULT> done);
  engine::Routine CSwapPanels();
  void ClearInput();

  engine::Weak<engine::ui::Label> _titleLabel, _inputTextLabel, _confirmTextLabel;
  engine::Weak<engine::Object> _inputBase, _confirmBase;
  engine::Weak<engine::ui::InputField> _input;
  engine::Weak<RVLabelPair> _userIdParam, _passwordParam;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
  MODE _mode = MODE::Input;
  bool _isUpdate = false;
  bool _isSaving = false;
};
