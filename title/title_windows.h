#pragma once
// The title's five popups, each reporting to RVTitleScene::EventCallback through the one callback
// the scene binds at its first frame:
//
//   window               action            event and arguments
//   RVPolicyWindow       OK / cancel       PolicyOk / PolicyCancel
//   RVInitializeWindow   OK / close        Initialize [the name as typed] / Back
//   RVTakeoverWindow     close             Back
//                        account found     Confirm [std::shared_ptr<RVMainInfo>]      (closes)
//                        no such account   OpenNotice [TakeoverNotFound]              (closes)
//                        network failure   OpenNotice [the network notice]        (stays open)
//   RVTitleConfirmWindow OK / close        its OK event / close event, with their arguments
//   RVTitleNoticeWindow  OK / cancel       the events given to Open
//
// Every OK plays SE_Common_01_Enter first, every close or cancel SE_Common_02_Cancel. Each window
// is active when the scene is built; its first frame writes its texts and hides it.
//
// The takeover's user id and password keep only the letters a to z, A to Z and the digits; OK is
// enabled from 16 characters of user id and 8 of password. The password field shows a mask
// character for each typed character; the password goes only to the account look-up, and both
// fields are emptied when the window closes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/network_result.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/confirm_window.h"
#include "framework/latin_filter.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "title/title_types.h"

class RVMainInfo;

// ---- layouts (each registered as its kTemplate; widgets only) --------------------------------------

struct RVPolicyLayout {
  static constexpr const char* kTemplate = "Layout/TitlePolicyWindow";
  // Low enough that at 16:9 its top stays under the title's Take Over button.
  static constexpr engine::Vec3 kPosition{0, -25, 0};
  static constexpr engine::Vec2 kSize{720, 420};
  static constexpr engine::Vec3 kTitlePosition{0, 172, 0};
  static constexpr const char* kTextPlate = "TextPlate";
  static constexpr engine::Vec3 kTextPosition{0, 12, 0};
  static constexpr engine::Vec2 kTextPlateSize{640, 220};
  static constexpr engine::Vec2 kTextSize{600, 196};
  static constexpr engine::Vec3 kOkPosition{-140, -146, 0};
  static constexpr engine::Vec3 kCancelPosition{140, -146, 0};

  static void Build(engine::Object& root);
};

struct RVInitializeLayout {
  static constexpr const char* kTemplate = "Layout/TitleInitializeWindow";
  static constexpr const char* kSubText = "SubText";
  static constexpr const char* kNameCaption = "NameCaption";
  static constexpr const char* kNameInput = "NameInput";
  static constexpr engine::Vec2 kSize{640, 420};
  static constexpr engine::Vec3 kTitlePosition{0, 172, 0};
  static constexpr engine::Vec3 kTextPosition{0, 96, 0};
  static constexpr engine::Vec2 kTextSize{560, 60};
  static constexpr engine::Vec3 kSubTextPosition{0, 46, 0};
  static constexpr engine::Vec2 kSubTextSize{560, 34};
  static constexpr int kSubTextFontSize = 18;
  static constexpr engine::Vec3 kNameCaptionPosition{-210, -24, 0};
  static constexpr engine::Vec2 kCaptionSize{140, 40};
  static constexpr engine::Vec3 kNameInputPosition{70, -24, 0};
  static constexpr engine::Vec3 kOkPosition{0, -146, 0};
  static constexpr engine::Vec3 kClosePosition{290, 180, 0};
  // The longest name the field takes, in characters.
  static constexpr int kNameLimit = 12;

  static void Build(engine::Object& root);
};

struct RVTakeoverLayout {
  static constexpr const char* kTemplate = "Layout/TitleTakeoverWindow";
  static constexpr const char* kUserIdCaption = "UserIdCaption";
  static constexpr const char* kUserIdInput = "UserIdInput";
  static constexpr const char* kPasswordCaption = "PasswordCaption";
  static constexpr const char* kPasswordInput = "PasswordInput";
  // Low enough that at 16:9 its top stays under the title's Take Over button.
  static constexpr engine::Vec3 kPosition{0, -25, 0};
  static constexpr engine::Vec2 kSize{720, 420};
  static constexpr engine::Vec3 kTitlePosition{0, 172, 0};
  static constexpr engine::Vec3 kTextPosition{0, 94, 0};
  static constexpr engine::Vec2 kTextSize{640, 96};
  static constexpr engine::Vec3 kUserIdCaptionPosition{-236, -2, 0};
  static constexpr engine::Vec3 kUserIdInputPosition{70, -2, 0};
  static constexpr engine::Vec3 kPasswordCaptionPosition{-236, -72, 0};
  static constexpr engine::Vec3 kPasswordInputPosition{70, -72, 0};
  static constexpr engine::Vec2 kCaptionSize{160, 40};
  static constexpr engine::Vec2 kInputSize{440, 56};
  static constexpr engine::Vec3 kOkPosition{0, -150, 0};
  static constexpr engine::Vec3 kClosePosition{330, 180, 0};
  // The longest user id and password the fields take.
  static constexpr int kUserIdLimit = 32;
  static constexpr int kPasswordLimit = 32;

  static void Build(engine::Object& root);
};

struct RVTitleConfirmLayout {
  static constexpr const char* kTemplate = "Layout/TitleConfirmWindow";
  static constexpr engine::Vec2 kSize{640, 420};
  static constexpr engine::Vec3 kTitlePosition{0, 172, 0};
  static constexpr engine::Vec3 kTextPosition{0, 30, 0};
  static constexpr engine::Vec2 kTextSize{560, 200};
  static constexpr engine::Vec3 kOkPosition{0, -146, 0};
  static constexpr engine::Vec3 kClosePosition{290, 180, 0};

  static void Build(engine::Object& root);
};

// Widget depth bands of the windows under the scene's popup panel: the notice lies above the
// takeover window that it may open over.
struct RVTitleWindowDepth {
  static constexpr int kWindow = 10;
  static constexpr int kNotice = 100;
};

// ---- windows ----------------------------------------------------------------------------------------

class RVPolicyWindow final : public RVTitleWindow {
 public:
  static RVPolicyWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void Open();
  void OnClickOkButton();
  void OnClickCancelButton();

  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* cancelButton() const { return _cancelButton.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel;
  engine::Weak<engine::ui::Button> _okButton, _cancelButton;
};

class RVInitializeWindow final : public RVTitleWindow {
 public:
  static RVInitializeWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override {}
  // Opens with the default name in the field.
  void Open();
  void OnClickOkButton();
  void OnClickCloseButton();
  void OnChangeNameInput();

  engine::ui::InputField* nameInput() const { return _nameInput.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _subLabel, _nameLabel;
  engine::Weak<engine::ui::InputField> _nameInput;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
};

class RVTakeoverWindow final : public RVTitleWindow {
 public:
  // The characters a user id and a password may hold (the fields filter through RVLatinFilter).
  static constexpr std::string_view _validateChars = RVLatinFilter::kValidateChars;
  // OK is enabled from these lengths.
  static constexpr int kUserIdMinimum = 16;
  static constexpr int kPasswordMinimum = 8;

  // The account look-up (RVNetworkManager::LoadAccount unless a test puts another in place).
  using LoadAccountOperation = std::function<engine::Routine(
      std::string userId, std::string password, RVCallback<std::shared_ptr<RVMainInfo>, NETWORK_RESULT> callback)>;

  static RVTakeoverWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override {}
  // Opens with both fields empty and OK disabled.
  void Open();
  void OnClickOkButton();
  void OnClickCloseButton();
  void OnChangeUserIdInput();
  void OnChangePasswordInput();
  // The look-up, again on Retry after a network error, with the fields' texts at that moment.
  engine::Routine CLoadAcount();
  // One look-up under one touch-lock hold; the record found goes into `found`.
  engine::Routine CLookUp(std::shared_ptr<std::shared_ptr<RVMainInfo>> found, RVCallback<NETWORK_RESULT> done);
  // Empties both fields: a closed window keeps neither the user id nor the password.
  void OnClosed() override;

  LoadAccountOperation loadAccount;

  engine::ui::InputField* userIdInput() const { return _userIdInput.get(); }
  engine::ui::InputField* passwordInput() const { return _passwordInput.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }

 private:
  void OnChangeInput(engine::ui::InputField* field);
  void UpdateOk();

  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _userIdTitleLabel, _passwordTitleLabel;
  engine::Weak<engine::ui::InputField> _userIdInput, _passwordInput;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
  bool _isUpdate = false;
};

class RVTitleConfirmWindow final : public RVConfirmWindow<RVTitleEvent> {
 public:
  static RVTitleConfirmWindow& Create(engine::Object& parent);
};

// The title's notices: the game's notice window ("Layout/NoticeWindow") with the title's events.
class RVTitleNoticeWindow final : public RVNoticeWindow<RVTitleEvent> {
 public:
  static RVTitleNoticeWindow& Create(engine::Object& parent) {
    return RVNoticeWindow<RVTitleEvent>::Create<RVTitleNoticeWindow>(parent, RVTitleWindowDepth::kNotice);
  }
};
