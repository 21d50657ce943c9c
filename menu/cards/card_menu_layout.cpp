/*
 * Lays out two pieces shared by card menus: a plate with a centred column of buttons, and a count
 * input's block of step buttons. Both derive positions from their counts, so the column and the
 * grid stay centred on their parent object.
 */
#include "menu/cards/card_menu_layout.h"

#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/hub_look.h"

void RVCardMenuLayout::SideMenu(engine::Object& root, engine::Vec3 from, const char* const* names, int count) {
  root.transform().localPosition = from;
  // Spacing runs between button centres, so one button height is added for the two outer halves.
  // Four buttons give 82 * 3 + 68 + 48 = 362, with centres at 123, 41, -41 and -123.
  const float height = kSideButtonSpacing * static_cast<float>(count - 1) + kSideButtonSize.y + kSidePlateMargin.y;
  RVHubLook::kMain.Sprite(root, RVMainMenuArt::kMenuPlate, {kSideButtonSize.x + kSidePlateMargin.x, height}, 0,
                          /*sliced=*/true);
  float y = kSideButtonSpacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    RVHubLook::kCards.Button(root, names[i], {0, y, 0}, RVCardsArt::kSideButton, kSideButtonSize,
                             {.captionFontSize = 28});
    y -= kSideButtonSpacing;
  }
}

engine::Object& RVCardMenuLayout::StepButtons(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                              int depth, int columns) {
  engine::Object& o = RVLayout::Child(parent, name, position);
  constexpr int kCount = 4;
  constexpr const char* kCaptions[kCount] = {"+1", "+10", "-1", "-10"};
  // Rounds up so that a partly filled last row still counts.
  const int rows = (kCount + columns - 1) / columns;
  for (int i = 0; i < kCount; ++i) {
    // Four columns give x -150, -50, 50, 150 at y 0; two columns give x -50, 50 at y 28, then -28.
    const float x = kStepSpacing.x * (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2);
    const float y = kStepSpacing.y * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / columns));
    engine::ui::Button& b =
        RVHubLook::kCards.Button(o, RVCardCosts::kStepButtons[i], {x, y, 0}, RVCardsArt::kStepButton,
                                 kStepButtonSize, {.captionFontSize = kStepFontSize});
    if (auto* caption = RVLayout::FindLabel(b.object(), RVLayout::kCaption)) caption->SetText(kCaptions[i]);
  }
  RVUtility::SetDepth(o, depth);
  o.SetActive(false);
  return o;
}
