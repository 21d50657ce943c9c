#pragma once
// The hub's looks: its text colours and the frame, title band, captions and text field of its
// dialogs, once for each atlas its layouts draw from, and the sizes its windows share. Every
// widget of the hub is built through one of these (framework/layout.h).
#include "engine/core/math.h"
#include "framework/card_base.h"
#include "framework/layout.h"
#include "menu/cards/cards_art.h"
#include "menu/draw/draw_art.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_art.h"
#include "menu/stage/stage_art.h"

struct RVHubLook {
  static constexpr engine::Vec2 kButtonSize{200, 64};
  static constexpr engine::Vec2 kCloseSize{56, 56};
  static constexpr int kTextFontSize = 22;
  static constexpr int kCaptionFontSize = 22;
  static constexpr int kFieldFontSize = 24;
  static constexpr int kSmallFontSize = 18;
  static constexpr engine::Color kTextColor{0.93f, 0.9f, 0.98f, 1};
  static constexpr engine::Color kEdgeColor{0.1f, 0.06f, 0.16f, 1};
  // The captions of the windows' rows and fields.
  static constexpr engine::Color kCaptionColor{0.96f, 0.84f, 0.52f, 1};
  // Widgets of a dialog sit at depths 0 (frame) to 3 (captions); the scene adds its popup band.
  static constexpr int kTextDepth = 2;

  // The hub's own atlas: the dialogs' frames, bands and buttons, the scene's bars.
  static constexpr RVLayout kMain{
      .atlas = RVMainMenuArt::kAtlas,
      .textColor = kTextColor,
      .edgeColor = kEdgeColor,
      .frame = RVMainMenuArt::kDialogWindow,
      .band = {.sprite = RVMainMenuArt::kDialogTitle, .size = {380, 52}, .inset = {30, 8}, .fontSize = 26, .depth = 2},
      .caption = {.fontSize = kCaptionFontSize, .raise = 2, .inset = {24, 12}},
      .field = {.plate = RVHubWindowsArt::kFieldBase,
                .label = "Text",
                .inset = {28, 14},
                .fontSize = kFieldFontSize,
                .depth = 3},
  };
  // The header's texts.
  static constexpr RVLayout kHeader{
      .atlas = RVMainMenuArt::kAtlas, .textColor = {0.96f, 0.92f, 0.8f, 1}, .edgeColor = {0.08f, 0.04f, 0.12f, 1}};
  // The option, name, password, present, notice, credit and monster preview windows' pictures.
  static constexpr RVLayout kWindows = kMain.From(RVHubWindowsArt::kAtlas);
  // Their captions.
  static constexpr RVLayout kCaptions = kWindows.Tinted(kCaptionColor);
  // The card menus'.
  static constexpr RVLayout kCards = kMain.From(RVCardsArt::kAtlas);
  // The stage road's and the deck windows'.
  static constexpr RVLayout kStage = kMain.From(RVStageArt::kAtlas);
  // The card draws'.
  static constexpr RVLayout kDraw = kMain.From(RVDrawArt::kAtlas);
  // The card faces'.
  static constexpr RVLayout kCard = kMain.From(RVCardLayout::kAtlas);

  // The band a 16:9 screen, the narrowest the hub is shown on, shows between the header's lower
  // edge and the home bar's upper edge (both keep to the screen's edges; a 4:3 screen shows more
  // above and below). The hub's menus and popups lie inside it, so that none covers the header's
  // numbers or the home bar's buttons.
  static constexpr float kBandTop = 206;
  static constexpr float kBandBottom = -208;
  // True when a popup of `size` centred at `centre` (its close button's top at `closeTop`, when it
  // has one standing over its frame's edge) lies wholly inside the band.
  static constexpr bool FitsBand(engine::Vec2 size, float centre = 0, float closeTop = 0) {
    return centre + size.y / 2 <= kBandTop && centre - size.y / 2 >= kBandBottom && closeTop <= kBandTop;
  }
  // The close button of a popup stands over its frame's upper right corner; this is its top.
  static constexpr float CloseTop(engine::Vec3 close) { return close.y + kCloseSize.y / 2; }

  // The plate of the slide-in menus (worlds, stages, card get, the draw screen's buy buttons),
  // in the menu's own place (its root at -248, -58): left of the hub guide's balloon, whose left
  // edge stands at x -136, and between the header and the home bar of a 16:9 screen, the
  // narrowest the hub is shown on (x -470..-144, y -200..160 on the screen).
  static constexpr const char* kColumnPlate = "Plate";
  static constexpr engine::Vec3 kColumnCentre{-59, 38, 0};
  static constexpr engine::Vec2 kColumnSize{326, 360};
  // The column's plate under `root`, a child named kColumnPlate at the column's centre.
  static engine::ui::Sprite& ColumnPlate(engine::Object& root) {
    return kStage.Sprite(root, kColumnPlate, RVStageArt::kListPlate, kColumnCentre, kColumnSize, 0, /*sliced=*/true);
  }
  // The holder of the road's and the deck windows' lists.
  static constexpr const char* kList = "List";
};
