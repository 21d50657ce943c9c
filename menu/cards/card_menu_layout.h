#pragma once
// The layouts more than one card menu is made of: where the slide-in card menus stand, the side
// menus' plate with its column of buttons, and the count input's four step buttons.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "menu/hub_look.h"

struct RVCardMenuLayout {
  // The card menus that slide in from the left stand in the middle of the hub's band (between
  // the header and the home bar of a 16:9 screen), left of the hub guide's balloon, so that none
  // of their controls lies under the header or the bar.
  static constexpr float kBandTop = RVHubLook::kBandTop;
  static constexpr float kBandBottom = RVHubLook::kBandBottom;
  static constexpr float kBandMiddle = (kBandTop + kBandBottom) / 2;
  static constexpr engine::Vec3 kMenuFrom{-712, kBandMiddle, 0};
  static constexpr engine::Vec3 kMenuTo{-248, kBandMiddle, 0};
  // The plate of the card screens (circle, custom) in that place: the band's height less a margin
  // above and below.
  static constexpr engine::Vec2 kScreenPlateSize{440, kBandTop - kBandBottom - 8};

  // The side menus' plate (the top menu's, from the hub's atlas) with a column of buttons, at the
  // menu's closed position `from`.
  static constexpr engine::Vec2 kSideButtonSize{380, 68};
  static constexpr float kSideButtonSpacing = 82;
  static constexpr engine::Vec2 kSidePlateMargin{40, 48};
  static void SideMenu(engine::Object& root, engine::Vec3 from, const char* const* names, int count);

  // The four step buttons of a count input on a new child (hidden until the input opens), in a row
  // of four or, with `columns` 2, in two rows of two (+1 +10 over -1 -10).
  static constexpr engine::Vec2 kStepButtonSize{96, 52};
  static constexpr engine::Vec2 kStepSpacing{100, 56};
  static constexpr int kStepFontSize = 24;
  static engine::Object& StepButtons(engine::Object& parent, const std::string& name, engine::Vec3 position, int depth,
                                     int columns = 4);
};
