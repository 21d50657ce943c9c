#pragma once
// A rectangle on an object that the UI camera hands touches to while it is enabled.
#include "engine/core/object.h"

namespace engine::ui {

class TouchArea : public Component {
 public:
  Vec2 center{0, 0};
  Vec2 size{100, 100};
};

}  // namespace engine::ui
