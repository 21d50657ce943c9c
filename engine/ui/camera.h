#pragma once
// The UI camera: turns touches into events on touch areas.
#include "engine/core/object.h"

namespace engine::ui {

class Camera : public Component {
 public:
  bool multiTouch = true;
  // The first UI camera of the world, if any.
  static Camera* first();
};

}  // namespace engine::ui
