#pragma once
// A toggle: a click flips it; its check mark widget shows while it is on. Toggles of the same
// non-zero group are exclusive: turning one on turns the others off, and a click on the one that
// is on leaves it on unless optionCanBeNone.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Widget;

class Toggle : public Component, public TouchReceiver {
 public:
  Weak<Widget> checkmark;
  int group = 0;
  bool optionCanBeNone = false;

  bool value() const { return value_; }
  // Sets the state; the change callbacks run when it changed.
  void SetValue(bool on);
  void AddOnChange(std::function<void()> callback) { onChange_.push_back(std::move(callback)); }

  void OnFirstFrame() override;
  void OnClick() override;

 private:
  bool value_ = false;
  std::vector<std::function<void()>> onChange_;
};

}  // namespace engine::ui
