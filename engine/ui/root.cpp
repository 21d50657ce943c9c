/*
 * Works out pixels per UI unit and the map to top-left screen pixels, which flips y and puts the
 * origin at the screen centre. ScreenMatrix gathers local matrices up to the nearest root, or
 * falls back to the FitClient rule.
 */
#include "engine/ui/root.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/world.h"

namespace engine::ui {

float Root::DefaultPixelsPerUnit() {
  const float w = static_cast<float>(std::max(1, app::screenWidth()));
  const float h = static_cast<float>(std::max(1, app::screenHeight()));
  if (w / h > 1.7777778f) return h / 540.0f;
  return w / 960.0f;
}

float Root::pixelsPerUnit() const {
  if (scaling == Scaling::FitClient) return DefaultPixelsPerUnit();
  const int h = std::max(1, app::screenHeight());
  // std::clamp needs lo <= hi, so a maximum below the minimum is raised to it.
  const int lo = std::max(1, minimumHeight), hi = std::max(lo, maximumHeight);
  const int shown = std::clamp(h, lo, hi);
  // Height 2160 with a maximum of 1080 gives 2; a height between the limits gives 1.
  return static_cast<float>(h) / static_cast<float>(shown);
}

Affine Root::ScreenMatrixFor(const Root* root) {
  const float ppu = root ? root->pixelsPerUnit() : DefaultPixelsPerUnit();
  return {ppu, 0, 0, -ppu, app::screenWidth() * 0.5f, app::screenHeight() * 0.5f};
}

Affine Root::ScreenMatrix() const { return ScreenMatrixFor(this); }

Root* Root::first() {
  if (!World::exists()) return nullptr;
  return World::current().FindComponent<Root>();
}

Affine ScreenMatrix(const Object& object) {
  // The root's own transform is not part of the map: the root stands for the screen.
  Affine m;
  for (const Object* o = &object; o; o = o->parent()) {
    if (const Root* root = o->GetComponent<Root>()) return Root::ScreenMatrixFor(root) * m;
    // The parent's matrix goes on the left, so the child's applies first.
    m = o->transform().LocalMatrix() * m;
  }
  return Root::ScreenMatrixFor(nullptr) * m;
}

Vec2 FlipScreenY(Vec2 p) { return {p.x, static_cast<float>(app::screenHeight()) - p.y}; }

}  // namespace engine::ui
