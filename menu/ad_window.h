#pragma once
// RVMainMenuAdWindow: the offer around a rewarded video, with three answers and no other way
// out: OK (watch), Get (take the draw as it is) and Look (look at the board again). Each closes
// with AdClose and its RESULT.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/message_manager.h"
#include "menu/main_menu_types.h"

struct RVAdLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuAdWindow";
  static constexpr const char* kGetButton = "GetButton";
  static constexpr const char* kLookButton = "LookButton";
  static constexpr engine::Vec2 kSize{680, 360};
  static constexpr engine::Vec3 kTitlePosition{0, 138, 0};
  static constexpr engine::Vec3 kTextPosition{0, 30, 0};
  static constexpr engine::Vec2 kTextSize{600, 140};
  static constexpr engine::Vec3 kOkPosition{-212, -112, 0};
  static constexpr engine::Vec3 kGetPosition{0, -112, 0};
  static constexpr engine::Vec3 kLookPosition{212, -112, 0};

  static void Build(engine::Object& root);
};

class RVMainMenuAdWindow final : public RVMainMenuWindow {
 public:
  enum class RESULT : std::int32_t { Ok = 0, Get = 1, Look = 2 };

  static RVMainMenuAdWindow& Create(engine::Object& parent);
  static RVMainMenuAdWindow& Attach(engine::Object& root);

  void Open(const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText, const RVMessageArg& getText,
            const RVMessageArg& lookText);

  void OnClickOkButton() { Answer(RESULT::Ok); }
  void OnClickGetButton() { Answer(RESULT::Get); }
  void OnClickLookButton() { Answer(RESULT::Look); }

  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* getButton() const { return _getButton.get(); }
  engine::ui::Button* lookButton() const { return _lookButton.get(); }

 private:
  void Answer(RESULT result);

  engine::Weak<engine::ui::Label> _titleLabel, _textLabel;
  engine::Weak<engine::ui::Button> _okButton, _getButton, _lookButton;
};
