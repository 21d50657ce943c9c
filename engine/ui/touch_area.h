#pragma once
// A rectangle on an object that the UI camera hands touches to while it is enabled. The
// top-most enabled area under a touch takes it, whether or not anything on its object listens,
// so an enabled full-screen area blocks every touch to what lies below it.
//
// An area is as high in the order as the widget on its object (else the highest widget below
// it), within its panel, like the widgets it stands for.
#include <optional>

#include "engine/core/object.h"

namespace engine::ui {

class TouchArea : public Component {
 public:
  // The rectangle in local units, by its centre.
  Vec2 center{0, 0};
  Vec2 size{100, 100};
  // Take the rectangle of the widget on the same object instead.
  bool fitWidget = false;
  // Set to place the area at this depth instead of its widget's.
  std::optional<int> depthOverride;

  // The rectangle in local units (x, y its lower-left corner).
  Rect localRect() const;
};

// What a component on a touched object implements to hear about it. Positions and deltas are
// screen pixels with y up; see Camera for the current touch.
class TouchReceiver {
 public:
  virtual ~TouchReceiver() = default;
  virtual void OnPress(bool isDown) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 delta) {}
  virtual void OnDragEnd() {}
};

}  // namespace engine::ui
