#pragma once
// RVMainMenuPaymentWindow: the price of a card draw. OK pays in crumbs or diamonds, runs the draw
// action, saves with retry, then counts the shown balance down to the new one, waits 0.2 s and
// closes with the OK event; the close button pays nothing.
//
//   MODE     what runs                                       touch
//   None     idle after Open: OK pays, close leaves           free
//   Payment  the shown number runs a fifth of the gap a frame  held from the save's end
//   Wait     0.2 s after the number reached the balance       held, given back at the close
//
// A price the balance does not cover is not paid: OK is disabled at Open, and a tap that finds
// the balance short closes with the close event. A price of 0 is paid as nothing and the count
// ends at once, so the hold the save's success took is always given back.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/label_holder.h"
#include "framework/message_manager.h"
#include "menu/main_menu_types.h"

struct RVPaymentLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuPaymentWindow";
  static constexpr const char* kCurrency = "Currency";
  static constexpr const char* kCurrencyTitle = "CurrencyTitle";
  static constexpr const char* kCurrencyValue = "CurrencyValue";
  static constexpr const char* kCurrencyUnit = "CurrencyUnit";
  static constexpr engine::Vec2 kSize{600, 380};
  static constexpr engine::Vec3 kTitlePosition{0, 148, 0};
  static constexpr engine::Vec3 kTextPosition{0, 62, 0};
  static constexpr engine::Vec2 kTextSize{520, 96};
  static constexpr engine::Vec3 kCurrencyPosition{0, -36, 0};
  static constexpr engine::Vec2 kCurrencySize{440, 56};
  static constexpr engine::Vec3 kOkPosition{0, -128, 0};
  static constexpr engine::Vec3 kClosePosition{262, 152, 0};

  static void Build(engine::Object& root);
};

class RVMainMenuPaymentWindow final : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { Crumb = 0, Diamond = 1 };
  enum class MODE : std::int32_t { None = 0, Payment = 1, Wait = 2 };
  static constexpr float kWaitSeconds = 0.2f;

  static RVMainMenuPaymentWindow& Create(engine::Object& parent);
  static RVMainMenuPaymentWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override;

  void Open(STYLE style, const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText,
            RVMainMenuEvent okEvent, RVMainMenuEvent closeEvent, int useNum, RVCallback<> onSaveData = nullptr);
  void SetOkArgs(RVArgs args) { _okArgs = std::move(args); }
  void SetCloseArgs(RVArgs args) { _closeArgs = std::move(args); }

  void OnClickOkButton();
  void OnClickCloseButton();
  engine::Routine CSaveData();

  // The balance of the paid currency in the player record.
  int balance() const;
  MODE mode() const { return _mode; }
  STYLE style() const { return _style; }
  int displayNum() const { return _displayNum; }
  int useNum() const { return _useNum; }
  RVMainMenuEvent okEvent() const { return _okEvent; }
  RVMainMenuEvent closeEvent() const { return _closeEvent; }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  RVLabelTrio* diamondParam() const { return _diamondParam.get(); }

 private:
  bool CanPay() const { return _useNum >= 0 && balance() >= _useNum; }
  void ShowDisplayNum();

  engine::Weak<engine::ui::Label> _titleLabel, _textLabel;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
  engine::Weak<RVLabelTrio> _diamondParam;
  STYLE _style = STYLE::Crumb;
  RVMainMenuEvent _okEvent = RVMainMenuEvent::None;
  RVMainMenuEvent _closeEvent = RVMainMenuEvent::None;
  RVArgs _okArgs, _closeArgs;
  RVCallback<> _onSaveData;
  MODE _mode = MODE::None;
  std::int32_t _displayNum = 0;
  std::int32_t _useNum = 0;
  float _count = 0;
  bool _paid = false;  // this opening's price has been taken
};
