#pragma once
// The title's look (framework/layout.h): its windows' frame, title band, texts, captions and text
// entry boxes from the title's atlas (title/title_art.h), and the sizes its windows share. Window
// widgets sit at depths 0 (frame) to 4 (entered text); each window's Create moves the whole window
// up to its own band.
#include "engine/core/math.h"
#include "framework/layout.h"
#include "title/title_art.h"

struct RVTitleLook {
  static constexpr engine::Vec2 kButtonSize{220, 64};
  static constexpr engine::Vec2 kCloseSize{56, 56};
  static constexpr engine::Vec2 kInputSize{400, 56};
  static constexpr int kTextFontSize = 22;
  static constexpr int kTextDepth = 2;
  static constexpr engine::Color kTextColor{0.94f, 0.91f, 0.99f, 1};
  static constexpr engine::Color kEdgeColor{0.08f, 0.04f, 0.14f, 1};
  static constexpr engine::Color kInputColor{0.12f, 0.08f, 0.2f, 1};

  static constexpr RVLayout kUi{
      .atlas = RVTitleArt::kAtlas,
      .textColor = kTextColor,
      .edgeColor = kEdgeColor,
      .frame = RVTitleArt::kWindow,
      .band = {.sprite = RVTitleArt::kWindowBand, .size = {400, 52}, .inset = {30, 8}, .fontSize = 26, .depth = 2},
      .caption = {.fontSize = 22, .raise = 2, .inset = {24, 12}},
      // An empty field shows the fixed marker "-" until something is typed.
      .field = {.plate = RVTitleArt::kInputBox,
                .inset = {28, 12},
                .fontSize = 24,
                .depth = 4,
                .outlined = false,
                .color = kInputColor,
                .caretColor = kInputColor,
                .placeholder = "-"},
  };
};
