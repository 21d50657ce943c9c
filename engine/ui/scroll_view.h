#pragma once
// A scroll view: on an object with a clipping panel, it moves its object (and the panel's clip
// offset the other way, so the view stays where it is) when dragged, keeps moving with momentum
// after the finger lifts, and springs back when its content has been pulled past the view's
// edges. Its content is every widget below its object. Drags reach it through a touch area on
// its own object or through a ScrollDragRelay on the rows.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Panel;
class ScrollBar;

class ScrollView : public Component, public TouchReceiver {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;
  float momentumAmount = 35;  // 35: the momentum of the finger as it is; 0: none
  float dampening = 9;        // how fast momentum dies, per second
  float springStrength = 13;  // how fast pulled content returns, per second
  bool restrictWithinPanel = true;
  Weak<ScrollBar> horizontalScrollBar, verticalScrollBar;

  Panel* panel() const;
  // The content's bounds in this object's local units.
  Rect bounds() const;
  // How far the content would have to move to sit within the view (zero when it does).
  Vec2 ConstrainOffset() const;
  // Moves the content by `delta` units (in the parent's space); the view stays.
  void MoveRelative(Vec3 delta);
  // Puts the content's top left at the view's top left and stops any motion.
  void ResetPosition();
  void UpdateScrollbars();
  bool isDragging() const { return pressed_; }

  // Drag handling, also called by relays.
  void OnPress(bool isDown) override;
  void OnDrag(Vec2 screenDelta) override;
  void OnFrame() override;

 private:
  Vec2 momentum_;  // units a second
  bool pressed_ = false;
};

// Hands the drags of the object it sits on (a list row, a button) to a scroll view.
class ScrollDragRelay : public Component, public TouchReceiver {
 public:
  Weak<ScrollView> scrollView;
  void OnPress(bool isDown) override {
    if (auto* s = scrollView.get()) s->OnPress(isDown);
  }
  void OnDrag(Vec2 delta) override {
    if (auto* s = scrollView.get()) s->OnDrag(delta);
  }
};

}  // namespace engine::ui
