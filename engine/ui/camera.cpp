#include "engine/ui/camera.h"

#include "engine/core/world.h"

namespace engine::ui {

Camera* Camera::first() {
  if (!World::exists()) return nullptr;
  return World::current().FindComponent<Camera>();
}

}  // namespace engine::ui
