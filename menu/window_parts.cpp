/*
 * Builds the widgets of a window layout under a parent object and hands each one back for the
 * caller to finish. The builders that make a child place it by local position and stack its parts
 * by depth: the plate at 1, a slider's fill at 2, texts and thumbs at 3. Literal and Caption both
 * go through Label, which leaves the making of the text to RVDialogLayout. A clipped view gets its
 * draw depth only on its first frame, when RVClipPanelFollower copies it from the panel above.
 */
#include "menu/window_parts.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_area.h"
#include "menu/dialog_layout.h"
#include "menu/hub_windows_art.h"

engine::ui::Sprite& RVWindowParts::Sprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                          bool sliced) {
  // The component goes on `o` itself and no child is made, so a caller that needs several
  // pictures, as Slider does, adds a child for each.
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(RVHubWindowsArt::kAtlas));
  sprite.spriteName = name;
  sprite.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  sprite.size = size;
  sprite.depth = depth;
  return sprite;
}

engine::ui::Label& RVWindowParts::Label(engine::Object& parent, const char* name, engine::Vec3 position,
                                        engine::Vec2 size, engine::ui::Label::Alignment alignment, int fontSize) {
  engine::ui::Label& label = RVDialogLayout::Text(parent, name, position, size, fontSize);
  // Set after Text has made the label, so it replaces whatever alignment the label came with.
  label.alignment = alignment;
  return label;
}

engine::ui::Label& RVWindowParts::Literal(engine::Object& parent, const char* name, engine::Vec3 position,
                                          engine::Vec2 size, engine::ui::Label::Alignment alignment, int fontSize) {
  engine::ui::Label& label = Label(parent, name, position, size, alignment, fontSize);
  label.supportEncoding = false;
  return label;
}

engine::ui::Label& RVWindowParts::Caption(engine::Object& parent, const char* name, engine::Vec3 position,
                                          engine::Vec2 size, engine::ui::Label::Alignment alignment) {
  engine::ui::Label& label = Label(parent, name, position, size, alignment, RVDialogLayout::kTextFontSize);
  label.color = kCaptionColor;
  return label;
}

engine::ui::InputField& RVWindowParts::Field(engine::Object& parent, const char* name, engine::Vec3 position,
                                             engine::Vec2 size) {
  // The label's box is 28 narrower and 14 lower than the plate: a 300 x 50 field leaves 272 x 36
  // for the text.
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  Sprite(o, RVHubWindowsArt::kFieldBase, size, 1, /*sliced=*/true);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& field = o.AddComponent<engine::ui::InputField>();
  // The text starts at the plate's left edge and shrinks rather than run out of it.
  engine::ui::Label& text = Literal(o, "Text", {0, 0, 0}, {size.x - 28, size.y - 14}, engine::ui::Label::Alignment::Left,
                                    kFieldFontSize);
  text.depth = 3;
  // The input field shows its text through this pointer. The label is a child of the field's own
  // object and has to stay there as long as the field is used.
  field.label = &text;
  return field;
}

engine::ui::Button& RVWindowParts::Button(engine::Object& parent, const char* name, engine::Vec3 position,
                                          const char* sprite, engine::Vec2 size, bool caption) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  Sprite(o, sprite, size, 1);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  // Without a caption the button has no label child, so a look-up of kCaption under it finds
  // nothing. With one, a 200 x 60 button gives its text 176 x 48.
  if (caption)
    RVDialogLayout::Text(o, RVDialogLayout::kCaption, {0, 0, 0}, {size.x - 24, size.y - 12}, RVDialogLayout::kCaptionFontSize)
        .depth = 3;
  return button;
}

engine::ui::Slider& RVWindowParts::Slider(engine::Object& parent, const char* name, engine::Vec3 position,
                                          float length) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  Sprite(o, RVHubWindowsArt::kSliderTrack, {length + 16, 24}, 1, /*sliced=*/true);
  // The thumb stands above the track: the touches are taken over the thumb's height too.
  auto& area = o.AddComponent<engine::ui::TouchArea>();
  // A thumb 44 wide, centred on either end of the fill, reaches 22 past it. For a length of 300
  // the area is 344 wide, which covers the thumb at both ends, while the track is 316.
  area.size = {length + 44, 48};
  engine::Object& fill = o.AddChild("Fill");
  auto& bar = Sprite(fill, RVHubWindowsArt::kSliderFill, {length, 16}, 2);
  // Sprite only chooses between sliced and simple, so the type is replaced here to let the slider
  // show a part of the bar.
  bar.type = engine::ui::Sprite::Type::Filled;
  engine::Object& thumb = o.AddChild("Thumb");
  Sprite(thumb, RVHubWindowsArt::kSliderThumb, {44, 44}, 3);
  auto& slider = o.AddComponent<engine::ui::Slider>();
  slider.foreground = &bar;
  slider.thumb = &thumb;
  return slider;
}

engine::Object& RVWindowParts::ClipView(engine::Object& parent, const char* name, engine::Vec3 position,
                                        engine::Vec2 size) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  auto& panel = o.AddComponent<engine::ui::Panel>();
  panel.clipping = true;
  panel.clipSize = size;
  o.AddComponent<RVClipPanelFollower>();
  // Drags on the view's empty parts scroll it too; whatever lies in the view stands above them.
  auto& area = o.AddComponent<engine::ui::TouchArea>();
  area.size = size;
  area.depthOverride = 0;
  auto& view = o.AddComponent<engine::ui::ScrollView>();
  view.movement = engine::ui::ScrollView::Movement::Vertical;
  return o;
}

engine::ui::Label* RVWindowParts::FindLabel(engine::Object& root, const char* name) {
  return RVDialogLayout::FindLabel(root, name);
}

engine::ui::Button* RVWindowParts::FindButton(engine::Object& root, const char* name) {
  return RVDialogLayout::FindButton(root, name);
}

void RVClipPanelFollower::OnFirstFrame() {
  auto* panel = object().GetComponent<engine::ui::Panel>();
  if (!panel) return;
  // The depth is taken over as it is, not raised by one: under a panel of depth 7 this one gets 7
  // too. Without a panel above, it keeps the depth it has.
  if (const engine::ui::Panel* above = panel->parentPanel()) panel->depth = above->depth;
}
