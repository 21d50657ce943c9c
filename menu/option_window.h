#pragma once
// RVOptionWindow: the hub's settings popup. Two volume sliders, music and sound effects, change
// the mixer while they are dragged; the player's name with a button to change it; buttons to the
// credits and the links. Every way out (each button closes it) stores both volumes in the
// settings record and writes the settings file. The password button is never shown: nothing in
// the game sets an account password from here.
//
//   button     sound     close event           arguments
//   Change     Enter     OpenNameInputWindow   [RVNameInputWindow STYLE PlayerName]
//   Credits    Enter     OpenCreditWindow      [true]
//   Links      Enter     OpenCreditWindow      [false]
//   Password   Enter     OpenPasswordWindow    (hidden)
//   close      Cancel    Back
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "menu/main_menu_roster.h"

struct RVOptionLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuOptionWindow";
  static constexpr const char* kBgmCaption = "BgmCaption";
  static constexpr const char* kBgmSlider = "BgmSlider";
  static constexpr const char* kSeCaption = "SeCaption";
  static constexpr const char* kSeSlider = "SeSlider";
  static constexpr const char* kNameCaption = "NameCaption";
  static constexpr const char* kName = "PlayerName";
  static constexpr const char* kNameButton = "NameButton";
  static constexpr const char* kPasswordButton = "PasswordButton";
  static constexpr const char* kCreditButton = "CreditButton";
  static constexpr const char* kCommentButton = "CommentButton";

  // Inside the band between the header and the home bar (RVHubLook::FitsBand), its lower edge
  // above the top menu's last caption, which it would otherwise cut through.
  static constexpr engine::Vec2 kSize{640, 376};
  static constexpr engine::Vec3 kTitlePosition{0, 154, 0};
  static constexpr engine::Vec3 kClosePosition{292, 158, 0};
  static constexpr float kBgmRow = 88;
  static constexpr float kSeRow = 28;
  static constexpr float kNameRow = -30;
  static constexpr float kIconX = -262;
  static constexpr engine::Vec2 kIconSize{44, 44};
  static constexpr float kCaptionX = -150;
  static constexpr engine::Vec2 kCaptionSize{160, 40};
  static constexpr float kSliderX = 118;
  static constexpr float kSliderLength = 300;
  static constexpr engine::Vec3 kNamePosition{48, kNameRow, 0};
  static constexpr engine::Vec2 kNameSize{250, 40};
  static constexpr engine::Vec3 kNameButtonPosition{238, kNameRow, 0};
  static constexpr engine::Vec2 kNameButtonSize{120, 56};
  static constexpr engine::Vec3 kCreditPosition{-150, -90, 0};
  static constexpr engine::Vec3 kCommentPosition{150, -90, 0};
  static constexpr engine::Vec3 kPasswordPosition{0, -150, 0};
  static constexpr engine::Vec2 kWideButtonSize{240, 60};

  static void Build(engine::Object& root);
};

class RVOptionWindow final : public RVOptionWindowBase {
 public:
  static RVOptionWindow& Create(engine::Object& parent);
  static RVOptionWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnClosed() override;
  engine::Vec3 from() const override { return {0.01f, 0.01f, 0.01f}; }

  void Open() override;
  // The sliders' change callbacks: the mixer follows at once, the settings wait for the close.
  void OnValueChangeBGMVolume();
  void OnValueChangeSEVolume();
  void OnClickNameButton();
  void OnClickPasswordButton();
  void OnClickCreditButton();
  void OnClickCommentButton();
  void OnClickCloseButton();

  engine::ui::Slider* bgmSlider() const { return _bgmSlider.get(); }
  engine::ui::Slider* seSlider() const { return _seSlider.get(); }
  engine::ui::Label* accountNameLabel() const { return _accountNameLabel.get(); }
  engine::ui::Button* passwordButton() const { return _passwordButton.get(); }
  engine::ui::Button* button(const char* name) const;

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _bgmTitleLabel, _seTitleLabel, _accountTitleLabel, _accountNameLabel;
  engine::Weak<engine::ui::Slider> _bgmSlider, _seSlider;
  engine::Weak<engine::ui::Button> _accountNameButton, _passwordButton, _creditButton, _commentButton, _closeButton;
};
