#include "menu/cards/card_menu_layout.h"

#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/hub_look.h"

void RVCardMenuLayout::SideMenu(engine::Object& root, engine::Vec3 from, const char* const* names, int count) {
  root.transform().localPosition = from;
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
                                              int depth) {
  engine::Object& o = RVLayout::Child(parent, name, position);
  constexpr const char* kCaptions[4] = {"+1", "+10", "-1", "-10"};
  constexpr float kX[4] = {-150, -50, 50, 150};
  for (int i = 0; i < 4; ++i) {
    engine::ui::Button& b =
        RVHubLook::kCards.Button(o, RVCardCosts::kStepButtons[i], {kX[i], 0, 0}, RVCardsArt::kStepButton,
                                 kStepButtonSize, {.captionFontSize = kStepFontSize});
    if (auto* caption = RVLayout::FindLabel(b.object(), RVLayout::kCaption)) caption->SetText(kCaptions[i]);
  }
  RVUtility::SetDepth(o, depth);
  o.SetActive(false);
  return o;
}
