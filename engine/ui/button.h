#pragma once
// A button: follows the touches on its object (a touch area is needed there), shows its state on
// a target widget by colour and, where given, by sprite name, and runs its click callbacks.
// Nothing hovers on this platform, so Hover is never entered by touch.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Button : public Component, public TouchReceiver {
 public:
  enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

  // The object whose widget shows the state (this object when unset).
  Weak<Object> tweenTarget;
  Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
  Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  // Sprite names by state; an empty name keeps the sprite as it is.
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;

  State state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  // A disabled button shows disabledColor and ignores its touches (it still blocks them).
  void SetIsEnabled(bool enabled);
  // The normal colour (by default the target widget's colour when the button first acts).
  Color defaultColor();
  void SetDefaultColor(Color c);
  // Puts the colour and sprite of the current state on the target.
  void UpdateColor();

  void AddOnClick(std::function<void()> callback) { onClick_.push_back(std::move(callback)); }
  void ClearOnClick() { onClick_.clear(); }
  // The button whose click callbacks are running (null otherwise).
  static Button* current();

  void OnFirstFrame() override;
  void OnPress(bool isDown) override;
  void OnClick() override;

 private:
  Object& target() const;
  void SetState(State s);
  State state_ = State::Normal;
  bool enabled_ = true;
  std::optional<Color> default_;
  std::vector<std::function<void()>> onClick_;
};

}  // namespace engine::ui
