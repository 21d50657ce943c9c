/*
 * Builds window pieces by adding widgets to objects and returning references to them, so the
 * caller can adjust a piece after it is made. The larger pieces are composed of the smaller ones:
 * Button, Title and Pair go through Child, Sprite and Text, which set the atlas, colours and font
 * in one place. Child names are the link between building and finding: Caption looks up the same
 * name that Button gave its label.
 */
#include "battle/battle_ui.h"

#include "battle/battle_art.h"
#include "engine/gfx/atlas.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/message_manager.h"

namespace RVBattleUi {

engine::ui::Sprite& Sprite(engine::Object& o, const char* sprite, engine::Vec2 size, int depth, bool sliced,
                           const char* atlas) {
  auto& s = o.AddComponent<engine::ui::Sprite>();
  // A null atlas name means the battle's own atlas; a sprite from another one must name it here,
  // since the sprite name is looked up in that atlas.
  s.SetAtlas(engine::gfx::Atlas::Load(atlas ? atlas : RVBattleArt::kAtlas));
  s.spriteName = sprite;
  s.size = size;
  s.depth = depth;
  if (sliced) s.type = engine::ui::Sprite::Type::Sliced;
  return s;
}

engine::Object& Child(engine::Object& parent, const char* name, engine::Vec3 position) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  return o;
}

engine::ui::Label& Text(engine::Object& o, int fontSize, int depth, engine::Vec2 size, engine::ui::Label::Alignment alignment) {
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = fontSize;
  label.depth = depth;
  label.color = kTextColor;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = kEdgeColor;
  label.alignment = alignment;
  // Only the width decides: with a width of 0 the label keeps its default size and overflow, and a
  // height given alone is ignored.
  if (size.x > 0) {
    label.size = size;
    label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  }
  RVMessageManager::instance().ApplyFont(label);
  return label;
}

engine::ui::Label& Text(engine::Object& parent, const char* name, engine::Vec3 position, int fontSize, engine::Vec2 size,
                        engine::ui::Label::Alignment alignment) {
  return Text(Child(parent, name, position), fontSize, 3, size, alignment);
}

void Frame(engine::Object& root, engine::Vec2 size) {
  Sprite(root, RVBattleArt::kWindow, size, 0, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
}

engine::ui::Label& Title(engine::Object& root, engine::Vec3 position, float width) {
  engine::Object& band = Child(root, kTitle, position);
  Sprite(band, RVBattleArt::kTitleBand, {width, 56}, 1, /*sliced=*/true);
  // The label is narrower than its band by 20 on each side: a band 400 wide holds a text area of
  // 360 by 44.
  return Text(band, kTitleFontSize, 3, {width - 40, 44});
}

engine::ui::Button& Button(engine::Object& parent, const char* name, engine::Vec3 position, const char* sprite,
                           engine::Vec2 size, int captionSize, bool sliced) {
  engine::Object& o = Child(parent, name, position);
  Sprite(o, sprite, size, 1, sliced);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  // The caption sits on a child of its own, inset from the button's edges: a 210 by 64 button
  // leaves it 186 by 50. With a caption size of 0 no child is made, and Caption then has nothing
  // to find.
  if (captionSize > 0) Text(o.AddChild(kCaption), captionSize, 4, {size.x - 24, size.y - 14});
  return button;
}

engine::ui::Button& CloseButton(engine::Object& parent, engine::Vec3 position) {
  return Button(parent, "CloseButton", position, RVBattleArt::kCloseButton, kCloseSize, 0, /*sliced=*/false);
}

RVLabelPair& Pair(engine::Object& parent, const char* name, engine::Vec3 position, float split, int fontSize,
                  engine::Vec2 titleSize, engine::Vec2 valueSize) {
  engine::Object& o = Child(parent, name, position);
  auto& pair = o.AddComponent<RVLabelPair>();
  // Positions are the labels' centres, hence the half widths: with a split of -20 and a title 100
  // wide, the title is centred at -70 and ends at -20, where the value begins.
  pair._titleLabel = &Text(o, "TitleLabel", {split - titleSize.x / 2, 0, 0}, fontSize, titleSize);
  pair._valueLabel = &Text(o, "ValueLabel", {split + valueSize.x / 2, 0, 0}, fontSize, valueSize);
  return pair;
}

void ShiftDepth(engine::Object& root, int band) {
  // Inactive widgets are raised too, so parts shown later keep their place in the order. The band
  // is added to the present depth, so a second call raises them again.
  for (engine::ui::Widget* w : root.GetComponentsInChildren<engine::ui::Widget>(/*includeInactive=*/true)) w->depth += band;
}

engine::ui::Label* Caption(engine::ui::Button& button) {
  engine::Object* caption = button.object().FindInDescendants(kCaption);
  return caption ? caption->GetComponent<engine::ui::Label>() : nullptr;
}

engine::ui::Button* FindButton(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  // Unlike Find, this wants the button on the named object itself and does not search below it.
  return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace RVBattleUi
