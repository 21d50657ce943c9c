/*
 * Assembles the widgets of the title's windows from two basic steps, TitleSprite for a picture and
 * EdgedLabel for outlined text. Frame, Band, Text, Button and Input combine these on a window's
 * root or on named children, with fixed depths that keep text above its plate. The Find functions
 * take the same names to reach the widgets in a copy of the layout, and return null when there is
 * nothing to return.
 */
#include "title/title_layout.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/touch_area.h"
#include "title/title_art.h"

engine::ui::Sprite& RVTitleLayout::TitleSprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                               bool sliced) {
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(RVTitleArt::kAtlas));
  sprite.spriteName = name;
  sprite.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  sprite.size = size;
  sprite.depth = depth;
  return sprite;
}

engine::ui::Label& RVTitleLayout::EdgedLabel(engine::Object& o, engine::Vec2 size, int fontSize, int depth) {
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = fontSize;
  label.depth = depth;
  label.size = size;
  label.color = kTextColor;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = kEdgeColor;
  // Long text is made smaller to fit `size`, so callers pass the room inside the plate, not the
  // plate's own size.
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.alignment = engine::ui::Label::Alignment::Center;
  return label;
}

void RVTitleLayout::Frame(engine::Object& root, engine::Vec2 size) {
  TitleSprite(root, RVTitleArt::kWindow, size, 0, /*sliced=*/true);
  // The window catches the taps that land on it, so the dimming overlay sees only those outside.
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
}

engine::ui::Label& RVTitleLayout::Band(engine::Object& root, engine::Vec3 position) {
  engine::Object& band = root.AddChild(kTitle);
  band.transform().localPosition = position;
  TitleSprite(band, RVTitleArt::kWindowBand, kBandSize, 1, /*sliced=*/true);
  // The label shares the band's object and gets 370 by 44 of its 400 by 52.
  return EdgedLabel(band, {kBandSize.x - 30, kBandSize.y - 8}, kBandFontSize, 2);
}

engine::ui::Label& RVTitleLayout::Text(engine::Object& root, const char* name, engine::Vec3 position,
                                       engine::Vec2 size, int fontSize) {
  engine::Object& o = root.AddChild(name);
  o.transform().localPosition = position;
  return EdgedLabel(o, size, fontSize, 2);
}

engine::ui::Button& RVTitleLayout::Button(engine::Object& parent, const char* name, engine::Vec3 position,
                                          const char* sprite, engine::Vec2 size, bool caption) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  // `caption` also decides the drawing: a plate with a caption is sliced so it can stretch, while
  // a button without one is a plain picture.
  TitleSprite(o, sprite, size, 1, /*sliced=*/caption);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  // A 220 by 64 button leaves 196 by 52 for its caption. The text itself is left to the caller,
  // who can reach the label with FindLabel and the button's name.
  if (caption) EdgedLabel(o.AddChild(kCaption), {size.x - 24, size.y - 12}, kCaptionFontSize, 3);
  return button;
}

engine::ui::InputField& RVTitleLayout::Input(engine::Object& parent, const char* name, engine::Vec3 position,
                                             engine::Vec2 size) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  TitleSprite(o, RVTitleArt::kInputBox, size, 1, /*sliced=*/true);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& field = o.AddComponent<engine::ui::InputField>();
  auto& label = o.AddChild(kCaption).AddComponent<engine::ui::Label>();
  label.fontSize = kInputFontSize;
  label.depth = 4;
  label.size = {size.x - 28, size.y - 12};
  label.color = kInputColor;
  // Clamped, unlike the shrinking labels elsewhere, so typed text keeps its font size.
  label.overflow = engine::ui::Label::Overflow::ClampContent;
  label.alignment = engine::ui::Label::Alignment::Left;
  // The field shows its value through this child label, so the two have to stay together.
  field.label = &label;
  field.caretColor = kInputColor;
  // An empty field shows the fixed marker "-" until something is typed.
  field.defaultText = "-";
  return field;
}

engine::ui::Label* RVTitleLayout::FindLabel(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  // Inactive objects are searched too, so a label can be fetched while its part of the window is
  // hidden. The name may be a text's, with the label on that object, or a button's, with the label
  // on its kCaption child.
  return o ? o->GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true) : nullptr;
}

engine::ui::Button* RVTitleLayout::FindButton(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  // Button puts the component on the named object itself, so children aren't searched.
  return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

engine::ui::InputField* RVTitleLayout::FindInput(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  return o ? o->GetComponent<engine::ui::InputField>() : nullptr;
}
