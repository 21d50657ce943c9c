/*
 * Builds the widget tree of the rewarded-video offer and registers it under a template name, from
 * which RVAdOfferWindow::Create instantiates its copies. Create then finds the parts by object
 * name and OnFirstFrame fills in the texts, so names here and there must agree.
 */
#include "battle/result/ad_offer_window.h"

#include "battle/battle_art.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"

namespace {
engine::TemplateRegistration s_layout(RVAdOfferLayout::kTemplate, RVAdOfferLayout::Build);
}  // namespace

void RVAdOfferLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Band(root, kTitlePosition, kTitleWidth);
  RVBattleLook::kUi.Button(root, RVLayout::kCloseButton, kCloseButtonPosition, RVBattleArt::kCloseButton,
                           RVBattleLook::kCloseSize, {.caption = false, .sliced = false});
  RVBattleLook::kUi.Text(root, kText, kTextPosition, kTextSize, RVBattleLook::kTextFontSize, RVBattleLook::kTextDepth);
  engine::Object& check = RVLayout::Child(root, kCheck, kCheckPosition);
  RVBattleLook::kUi.Sprite(check, RVBattleArt::kCheckBox, kCheckSize, 2);
  check.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  // The tick is a child with its own sprite, one depth above the box, because the toggle needs a
  // checkmark separate from the box it sits on.
  engine::Object& mark = check.AddChild("Mark");
  auto& toggle = check.AddComponent<engine::ui::Toggle>();
  toggle.checkmark = &RVBattleLook::kUi.Sprite(mark, RVBattleArt::kCheckMark, kCheckSize, 3);
  toggle.optionCanBeNone = true;
  RVBattleLook::kUi.Text(root, kCheckLabel, kCheckLabelPosition, {360, 36}, RVBattleLook::kTextFontSize - 2,
                         RVBattleLook::kTextDepth, Label::Alignment::Left);
  RVBattleLook::kUi.Button(root, kOkButton, kOkPosition, RVBattleArt::kButton, {260, 64});
}
