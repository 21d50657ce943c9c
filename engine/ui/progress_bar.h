#pragma once
// A progress bar shows a value in 0..1 by its foreground widget: a filled sprite's fill, or else
// the widget's length along the bar; an optional thumb sits at the value's end. A slider is a
// progress bar whose value follows touches on its object. A scroll bar shows a scroll view's
// position by a foreground of barSize of its background's length.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Widget;

class ProgressBar : public Component {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Weak<Widget> foreground;
  Weak<Object> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  int numberOfSteps = 0;  // 0 or 1: continuous

  float value() const { return value_; }
  // Clamps (and snaps to the steps), shows it, and runs the change callbacks when it changed.
  void SetValue(float value);
  void AddOnChange(std::function<void()> callback) { onChange_.push_back(std::move(callback)); }
  // Shows the current value.
  void ForceUpdate();

  void OnFirstFrame() override { ForceUpdate(); }

 protected:
  // The value at a screen point (origin lower left), by the foreground's full rectangle.
  float ValueAt(Vec2 screenPoint);
  // The foreground's full size, taken from it the first time it is shown.
  Vec2 FullSize(const Widget& foreground);
  Vec2 fullSize_;
  const Widget* sizedFor_ = nullptr;

 private:
  float value_ = 1;
  std::vector<std::function<void()>> onChange_;
};

class Slider : public ProgressBar, public TouchReceiver {
 public:
  void OnPress(bool isDown) override;
  void OnDrag(Vec2 delta) override;
};

class ScrollBar : public Component {
 public:
  enum class Direction { Horizontal, Vertical };
  Direction direction = Direction::Vertical;
  Weak<Widget> background, foreground;
  float barSize = 1;  // 0..1 of the background

  float value() const { return value_; }
  void SetValue(float value);
  void OnFirstFrame() override { SetValue(value_); }

 private:
  float value_ = 0;
};

}  // namespace engine::ui
