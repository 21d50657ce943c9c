#pragma once
// Where the hub's guide stands while each of the hub's modes is in front. The hub's menus slide in
// on the left (their plates end at x -28); the guide stands at the right, its balloon opening
// between the menus and the figure, clear of the top menu's info and present buttons (y 132 up)
// and of the header, on the 960 x 540 middle of a 16:9 screen (the guide is pinned to nothing,
// so a 4:3 screen shows the same with more room above and below). Screens that need the whole
// width (the card lists, the deck editor, the enhance screen) send it off the screen; a tutorial
// on them brings it back to speak, in the corner (the enhance screen: a place of its own). The draw screen and the deck windows keep
// the corner place they are laid out around. A mode without a place (a window opened over a
// menu, the scene's loading and leaving) leaves the guide where it stands.
#include <optional>

#include "menu/cards/enhance_menu.h"
#include "menu/guide/guide_api.h"
#include "menu/main_menu_types.h"
#include "menu/stage/stage_info_window.h"
#include "menu/stage/stage_info_item_api.h"

// The guide's figure standing at `figure` (hidden `drop` below it), its balloon filling the
// rectangle given by its sides.
constexpr RVGuidePlace RVGuidePlaceAt(engine::Vec3 figure, float drop, float left, float right, float bottom, float top,
                                      bool aside) {
  return {{figure.x, figure.y - drop, 0},
          figure,
          {(left + right) / 2 - figure.x, (bottom + top) / 2 - figure.y, 0},
          aside,
          {right - left, top - bottom}};
}

struct RVHubGuidePlaces {
  // The guide's figure and balloon sizes (Templates/Nyarlathotep): 240 x 300 and 440 x 170.
  static constexpr float kFigureHalfWidth = 120;
  static constexpr float kFigureHalfHeight = 150;
  static constexpr float kBaloonHalfWidth = 220;
  static constexpr float kBaloonHalfHeight = 85;
  // The figure's face lies this far right of its left edge: a balloon left of it keeps it seen.
  static constexpr float kFaceLeft = 88;
  // Hidden this far below the shown place: the figure's top then lies below the lower edge of a
  // 4:3 screen (y -360) for a place as low as the corner's.
  static constexpr float kHiddenDrop = 380;

  // The lower right corner, the balloon up and to its left (the template's places).
  static constexpr RVGuidePlace kCorner{{334, -450, 0}, {334, -150, 0}, {-250, 190, 0}};
  // Beside the left-hand menus: the figure at the right edge, its top at y -20, and a balloon
  // narrower than the guide's own between the menus' plates (x -28) and the figure, below the
  // info buttons (y 132 up). It lies inside the smallest window the hub opens over its menus (the
  // confirm, 600 wide, and the notice, 300 high, both centred), so that such a window hides the
  // whole of the line under its dim rather than cutting through it.
  static constexpr float kBesideBaloonLeft = -20;
  static constexpr float kBesideBaloonRight = 300;
  static constexpr float kBesideBaloonBottom = -40;
  static constexpr float kBesideBaloonTop = 130;
  static constexpr engine::Vec3 kBesideFigure{360, -170, 0};
  static constexpr RVGuidePlace kBeside =
      RVGuidePlaceAt(kBesideFigure, kHiddenDrop, kBesideBaloonLeft, kBesideBaloonRight, kBesideBaloonBottom,
                     kBesideBaloonTop, /*aside=*/false);
  // Off the screen, wholly below it at 4:3 too; a tutorial speaks from the corner.
  static constexpr RVGuidePlace kAside{
      {kCorner.to.x, kCorner.to.y - kHiddenDrop, 0}, kCorner.to, kCorner.baloon, /*aside=*/true};

  // Over the enhance screen, whose tutorials lift the cost plates and the buttons in its middle:
  // the balloon over the before-and-after frames on the right, hiding their words whole; the
  // figure below the card's text, in the lower right corner (only its head shows at 16:9).
  static constexpr float kEnhanceMargin = 6;
  static constexpr float kFrameHalfWidth = RVPowerUpFrameLayout::kSize.x / 2;
  static constexpr float kFrameHalfHeight = RVPowerUpFrameLayout::kSize.y / 2;
  static constexpr float kEnhanceBaloonLeft =
      RVEnhanceMenuLayout::kTo.x + RVEnhanceMenuLayout::kHpFramePosition.x - kFrameHalfWidth - kEnhanceMargin;
  static constexpr float kEnhanceBaloonRight =
      RVEnhanceMenuLayout::kTo.x + RVEnhanceMenuLayout::kHpFramePosition.x + kFrameHalfWidth + kEnhanceMargin;
  static constexpr float kEnhanceBaloonTop =
      RVEnhanceMenuLayout::kTo.y + RVEnhanceMenuLayout::kHpFramePosition.y + kFrameHalfHeight + kEnhanceMargin;
  static constexpr float kEnhanceBaloonBottom =
      RVEnhanceMenuLayout::kTo.y + RVEnhanceMenuLayout::kActionFramePosition.y - kFrameHalfHeight - kEnhanceMargin;
  static constexpr float kEnhanceDescBottom =
      RVEnhanceMenuLayout::kTo.y + RVEnhanceMenuLayout::kDescPosition.y - RVEnhanceMenuLayout::kDescSize.y / 2;
  static constexpr engine::Vec3 kEnhanceFigure{350, kEnhanceDescBottom - kEnhanceMargin - kFigureHalfHeight, 0};
  static constexpr RVGuidePlace kEnhance =
      RVGuidePlaceAt(kEnhanceFigure, kHiddenDrop, kEnhanceBaloonLeft, kEnhanceBaloonRight, kEnhanceBaloonBottom,
                     kEnhanceBaloonTop, /*aside=*/true);

  // Over the stage info window, whose tutorial lifts its mana block and then its enemy block: the
  // balloon in the enemy list's lower part, right of the mana block and below the first row of
  // enemies; the figure in the lower right corner, its face right of the balloon and its top
  // below that row.
  static constexpr float kStageInfoMargin = 10;
  static constexpr float kStageInfoListBottom = RVStageInfoLayout::kMainPosition.y +
                                                RVStageInfoLayout::kListPosition.y - RVStageInfoLayout::kListView.y / 2;
  static constexpr float kStageInfoFirstRowBottom =
      kStageInfoListBottom + RVStageInfoLayout::kListView.y - RVStageInfoItem::kSize.y;
  static constexpr engine::Vec3 kStageInfoBaloon{
      RVStageInfoLayout::kManaPosition.x + RVStageInfoLayout::kManaSize.x / 2 + kStageInfoMargin + kBaloonHalfWidth,
      kStageInfoListBottom + kStageInfoMargin + kBaloonHalfHeight, 0};
  static constexpr engine::Vec3 kStageInfoFigure{
      kStageInfoBaloon.x + kBaloonHalfWidth - kFaceLeft + kFigureHalfWidth,
      kStageInfoFirstRowBottom - kStageInfoMargin - kFigureHalfHeight, 0};
  static constexpr RVGuidePlace kStageInfo{{kStageInfoFigure.x, kStageInfoFigure.y - kHiddenDrop, 0},
                                           kStageInfoFigure,
                                           {kStageInfoBaloon.x - kStageInfoFigure.x, kStageInfoBaloon.y - kStageInfoFigure.y, 0}};

  static std::optional<RVGuidePlace> Of(RVMainMenuMode mode);
};
