/*
 * Builds the widget tree of the message box and writes its texts. A static registration ties Build
 * to kTemplate, so a world can instantiate the layout by that name. The window class then finds
 * the text and the buttons by the object names given here, so those names must stay the same on
 * both sides.
 */
#include "framework/notice_window.h"

#include "engine/core/world.h"

namespace {
engine::TemplateRegistration s_layout(RVNoticeLayout::kTemplate, RVNoticeLayout::Build);
}  // namespace

void RVNoticeLayout::Build(engine::Object& root) {
  auto& bg = root.AddComponent<engine::ui::Sprite>();
  bg.SetAtlas(engine::gfx::Atlas::Load(kAtlas));
  bg.spriteName = kOneButtonSprite;
  bg.type = engine::ui::Sprite::Type::Sliced;
  bg.size = kSize;
  // The window itself catches the taps that land on it, so the overlay below sees only the
  // taps outside.
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  engine::Object& text = root.AddChild(kText);
  text.transform().localPosition = kTextPosition;
  auto& label = text.AddComponent<engine::ui::Label>();
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.size = kTextSize;
  label.fontSize = kTextFontSize;
  label.alignment = engine::ui::Label::Alignment::Center;
  // Both buttons are made whichever form is used. The two-button Open moves OK from x 2 to x -212,
  // the mirror of Cancel at 212.
  RVMakeWindowButton(root, kOkButton, kOkOneButton, 0);
  RVMakeWindowButton(root, kCancelButton, kCancel, 0);
}

void RVSetLabelText(engine::ui::Label& label, const RVMessageArg& text) {
  RVMessageManager& messages = RVMessageManager::instance();
  if (text.isMessage()) messages.SetMessage(label, text.message());
  else messages.SetMessage(label, text.text());
}

engine::ui::Label* RVButtonCaption(engine::ui::Button& button) {
  return button.object().GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true);
}

engine::ui::Button& RVMakeWindowButton(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                       int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(RVNoticeLayout::kAtlas));
  sprite.spriteName = RVNoticeLayout::kButtonSprite;
  sprite.type = engine::ui::Sprite::Type::Sliced;
  sprite.size = RVNoticeLayout::kButtonSize;
  sprite.depth = depth;
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  // The caption gets no text here. Open writes it later through RVButtonCaption, which takes the
  // first label it finds at or below the button.
  engine::Object& caption = o.AddChild("Label");
  auto& label = caption.AddComponent<engine::ui::Label>();
  label.fontSize = 24;
  // The caption stays one depth above its button's sprite: with depth 0 the label gets 1.
  label.depth = depth + 1;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = {0.1f, 0.1f, 0.2f, 1};
  return button;
}
