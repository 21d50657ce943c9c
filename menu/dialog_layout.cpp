/*
 * Puts together the parts of a dialog in code: each builder adds its components to an object, the
 * one given or a new named child, and returns the widget so the caller can go on to set its text
 * or handler. HubSprite and EdgedLabel are the shared base, so atlas, colours and outline are the
 * same in every part. The child names given here are the keys by which FindLabel and FindButton
 * find the parts again.
 */
#include "menu/dialog_layout.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/touch_area.h"
#include "menu/main_menu_art.h"

namespace {

// Leaves size, overflow and alignment unset; each caller sets them, since the box differs by part.
engine::ui::Label& EdgedLabel(engine::Object& o, int fontSize, int depth) {
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = fontSize;
  label.depth = depth;
  label.color = RVDialogLayout::kTextColor;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = RVDialogLayout::kEdgeColor;
  return label;
}

}  // namespace

engine::ui::Sprite& RVDialogLayout::HubSprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                              bool sliced) {
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(RVMainMenuArt::kAtlas));
  sprite.spriteName = name;
  sprite.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  sprite.size = size;
  sprite.depth = depth;
  return sprite;
}

void RVDialogLayout::Frame(engine::Object& root, engine::Vec2 size) {
  HubSprite(root, RVMainMenuArt::kDialogWindow, size, 0, /*sliced=*/true);
  // The window catches the taps that land on it, so the dimming overlay sees only those outside.
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
}

// Sprite and label sit on the same object, the label one depth higher. The label's box is the band
// less a margin, 380 x 52 giving 350 x 44, and a longer title shrinks into it.
engine::ui::Label& RVDialogLayout::Title(engine::Object& root, engine::Vec3 position) {
  engine::Object& band = root.AddChild(kTitle);
  band.transform().localPosition = position;
  HubSprite(band, RVMainMenuArt::kDialogTitle, kTitleSize, 1, /*sliced=*/true);
  auto& label = EdgedLabel(band, kTitleFontSize, 2);
  label.size = {kTitleSize.x - 30, kTitleSize.y - 8};
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.alignment = engine::ui::Label::Alignment::Center;
  return label;
}

engine::ui::Label& RVDialogLayout::Text(engine::Object& root, const char* name, engine::Vec3 position, engine::Vec2 size,
                                        int fontSize) {
  engine::Object& o = root.AddChild(name);
  o.transform().localPosition = position;
  auto& label = EdgedLabel(o, fontSize, 2);
  label.size = size;
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.alignment = engine::ui::Label::Alignment::Center;
  return label;
}

// The click handler is left to the caller. The caption is a child with the same name in every
// button, so look it up through the button's own name. A 200 x 64 button gives it a box of 176 x
// 52.
engine::ui::Button& RVDialogLayout::Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                           const char* sprite, engine::Vec2 size, bool caption, bool sliced) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  HubSprite(o, sprite, size, 1, sliced);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  if (caption) {
    auto& label = EdgedLabel(o.AddChild(kCaption), kCaptionFontSize, 3);
    label.size = {size.x - 24, size.y - 12};
    label.overflow = engine::ui::Label::Overflow::ShrinkContent;
    label.alignment = engine::ui::Label::Alignment::Center;
  }
  return button;
}

// Searches from the named object downwards, so a button's name leads to its caption; an object
// without a label gives null too.
engine::ui::Label* RVDialogLayout::FindLabel(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  return o ? o->GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true) : nullptr;
}

// Looks only on the named object itself, not below it, so the name must be the button's own.
engine::ui::Button* RVDialogLayout::FindButton(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}
