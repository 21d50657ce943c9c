#include "framework/notice_window.h"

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
  engine::Object& caption = o.AddChild("Label");
  auto& label = caption.AddComponent<engine::ui::Label>();
  label.fontSize = 24;
  label.depth = depth + 1;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = {0.1f, 0.1f, 0.2f, 1};
  return button;
}
