#pragma once
// The layouts more than one card menu is made of: the side menus' plate with its column of
// buttons, and the count input's four step buttons.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

struct RVCardMenuLayout {
  // The side menus' plate (the top menu's, from the hub's atlas) with a column of buttons, at the
  // menu's closed position `from`.
  static constexpr engine::Vec2 kSideButtonSize{380, 68};
  static constexpr float kSideButtonSpacing = 82;
  static constexpr engine::Vec2 kSidePlateMargin{40, 48};
  static void SideMenu(engine::Object& root, engine::Vec3 from, const char* const* names, int count);

  // The four step buttons of a count input on a new child (hidden until the input opens).
  static constexpr engine::Vec2 kStepButtonSize{96, 52};
  static constexpr int kStepFontSize = 24;
  static engine::Object& StepButtons(engine::Object& parent, const std::string& name, engine::Vec3 position, int depth);
};
