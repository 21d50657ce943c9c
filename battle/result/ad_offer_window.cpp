#include "battle/result/ad_offer_window.h"

#include "battle/battle_art.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"

namespace {
engine::TemplateRegistration s_layout(RVAdOfferLayout::kTemplate, RVAdOfferLayout::Build);
}  // namespace

void RVAdOfferLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  RVBattleUi::Frame(root, kSize);
  RVBattleUi::Title(root, kTitlePosition, kTitleWidth);
  RVBattleUi::CloseButton(root, kCloseButtonPosition);
  RVBattleUi::Text(root, kText, kTextPosition, RVBattleUi::kTextFontSize, kTextSize);
  engine::Object& check = RVBattleUi::Child(root, kCheck, kCheckPosition);
  RVBattleUi::Sprite(check, RVBattleArt::kCheckBox, kCheckSize, 2);
  check.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  engine::Object& mark = check.AddChild("Mark");
  auto& toggle = check.AddComponent<engine::ui::Toggle>();
  toggle.checkmark = &RVBattleUi::Sprite(mark, RVBattleArt::kCheckMark, kCheckSize, 3);
  toggle.optionCanBeNone = true;
  RVBattleUi::Text(root, kCheckLabel, kCheckLabelPosition, RVBattleUi::kTextFontSize - 2, {360, 36}, Label::Alignment::Left);
  RVBattleUi::Button(root, kOkButton, kOkPosition, RVBattleArt::kButton, {260, 64});
}
