#pragma once
// The UI root: maps UI units to screen pixels.
#include "engine/core/object.h"

namespace engine::ui {

class Root : public Component {
 public:
  enum class Scaling { PixelPerfect, FixedSize, FixedSizeOnMobiles, Flexible };
  Scaling scaling = Scaling::FixedSize;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
};

}  // namespace engine::ui
