#pragma once
// The battle's looks (framework/layout.h): its windows' frame, title band, texts and captions from
// the battle's atlas (battle/battle_art.h), the HUD's from the field's, and the sizes its windows
// share. Widget depths inside a window: 0 the frame, 1 plates and bands, 2 pictures, 3 texts, 4
// captions over buttons.
#include "battle/battle_art.h"
#include "battle/layout.h"
#include "engine/core/math.h"
#include "framework/layout.h"

struct RVBattleLook {
  static constexpr engine::Color kTextColor{0.95f, 0.92f, 1, 1};
  static constexpr engine::Color kEdgeColor{0.09f, 0.04f, 0.14f, 1};
  static constexpr engine::Vec2 kButtonSize{210, 64};
  static constexpr engine::Vec2 kCloseSize{60, 60};
  static constexpr int kTextFontSize = 22;
  static constexpr int kCaptionFontSize = 24;
  static constexpr int kTextDepth = 3;

  // The windows: light text with a dark outline, in the message font from the start.
  static constexpr RVLayout kUi{
      .atlas = RVBattleArt::kAtlas,
      .textColor = kTextColor,
      .edgeColor = kEdgeColor,
      .applyFont = true,
      .frame = RVBattleArt::kWindow,
      .band = {.sprite = RVBattleArt::kTitleBand, .size = {0, 56}, .inset = {40, 12}, .fontSize = 28, .depth = 3},
      .caption = {.fontSize = kCaptionFontSize, .raise = 3, .inset = {24, 14}},
  };
  // The result logos'.
  static constexpr RVLayout kLogo = kUi.From(RVBattleArt::kLogoAtlas);
  // The shared UI atlas's (the bonus stars).
  static constexpr RVLayout kShared = kUi.From(RVBattleArt::kUiAtlas);
  // The field's pictures; the HUD's white texts with a black outline.
  static constexpr RVLayout kField = kUi.From(RVBattleLayout::kAtlas);
  static constexpr RVLayout kHud{.atlas = RVBattleLayout::kAtlas, .applyFont = true};
};
