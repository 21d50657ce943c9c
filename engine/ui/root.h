#pragma once
// The UI root: maps UI units (origin at the screen centre, x to the right, y up) to screen pixels.
//
// FitClient (the default) follows the game's screen metrics: on screens wider than 16:9 the
// screen shows 540 units of height (540 / h units a pixel), otherwise 960 units of width
// (960 / w). Flexible shows a height of clamp(screen height, minimumHeight, maximumHeight) units,
// so minimum = maximum = 540 fixes the height at 540.
#include "engine/core/object.h"

namespace engine::ui {

class Root : public Component {
 public:
  enum class Scaling { FitClient, Flexible };
  Scaling scaling = Scaling::FitClient;
  int minimumHeight = 320;
  int maximumHeight = 1536;

  // Screen pixels per UI unit at the current screen size.
  float pixelsPerUnit() const;
  // The same for a screen without a root (the FitClient rule).
  static float DefaultPixelsPerUnit();
  // The root's map from UI units to screen pixels (origin top left, y down).
  Affine ScreenMatrix() const;
  static Affine ScreenMatrixFor(const Root* root);
  // The first root of the world, if any.
  static Root* first();
};

// The map from an object's local UI units to screen pixels (top left, y down), through the
// nearest root above it (or the default one).
Affine ScreenMatrix(const Object& object);
// Screen points with their origin at the lower left (touches) to and from the top-left form.
Vec2 FlipScreenY(Vec2 p);

}  // namespace engine::ui
