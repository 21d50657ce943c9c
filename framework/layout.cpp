/*
 * Builds the widget trees of windows and scenes from a look's settings. The larger builders are
 * put together from the small ones: Child makes and places an object, Sprite and Text add the
 * drawn parts, and Button, Field, Slider, Pair and Trio wire those to their controls. Scrolling
 * takes two steps, ScrollView first and then List on the object it returned. Depths are plain
 * numbers local to a window, so Raise can shift a finished window as a whole.
 */
#include "framework/layout.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/message_manager.h"

engine::Object& RVLayout::Child(engine::Object& parent, const std::string& name, engine::Vec3 position) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  return o;
}

engine::ui::Panel& RVLayout::Panel(engine::Object& o, int depth) {
  auto& panel = o.AddComponent<engine::ui::Panel>();
  panel.depth = depth;
  return panel;
}

engine::Object& RVLayout::Layer(engine::Object& parent, const std::string& name, int depth) {
  engine::Object& o = parent.AddChild(name);
  Panel(o, depth);
  return o;
}

engine::ui::Sprite& RVLayout::Sprite(engine::Object& o, const char* sprite, engine::Vec2 size, int depth,
                                     bool sliced) const {
  auto& s = o.AddComponent<engine::ui::Sprite>();
  s.SetAtlas(engine::gfx::Atlas::Load(atlas));
  s.spriteName = sprite;
  s.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  s.size = size;
  s.depth = depth;
  return s;
}

engine::ui::Sprite& RVLayout::Sprite(engine::Object& parent, const std::string& child, const char* sprite,
                                     engine::Vec3 position, engine::Vec2 size, int depth, bool sliced) const {
  return Sprite(Child(parent, child, position), sprite, size, depth, sliced);
}

engine::ui::Label& RVLayout::Text(engine::Object& o, engine::Vec2 size, int fontSize, int depth,
                                  engine::ui::Label::Alignment alignment) const {
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = fontSize;
  label.depth = depth;
  label.color = textColor;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = edgeColor;
  label.alignment = alignment;
  // Only the width decides: a size of {0, 40} counts as no size, and its 40 is ignored.
  if (size.x > 0) {
    label.size = size;
    label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  }
  // A look with this flag off does not touch the message manager here, so its labels can be built
  // without it.
  if (applyFont) RVMessageManager::instance().ApplyFont(label);
  return label;
}

engine::ui::Label& RVLayout::Text(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                  engine::Vec2 size, int fontSize, int depth,
                                  engine::ui::Label::Alignment alignment) const {
  return Text(Child(parent, name, position), size, fontSize, depth, alignment);
}

engine::ui::Label& RVLayout::Literal(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                     engine::Vec2 size, int fontSize, int depth,
                                     engine::ui::Label::Alignment alignment) const {
  engine::ui::Label& label = Text(parent, name, position, size, fontSize, depth, alignment);
  // The new label has no text yet, so turning markup off after Text() returns is early enough.
  label.supportEncoding = false;
  return label;
}

void RVLayout::Frame(engine::Object& root, engine::Vec2 size) const {
  // Depth 0 keeps the frame behind the band, the field plates and default buttons, which all start
  // at 1.
  Sprite(root, frame, size, 0, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
}

engine::ui::Label& RVLayout::Band(engine::Object& root, engine::Vec3 position, float width) const {
  engine::Object& o = Child(root, kTitle, position);
  const engine::Vec2 size{width > 0 ? width : band.size.x, band.size.y};
  Sprite(o, band.sprite, size, 1, /*sliced=*/true);
  // The label shares the plate's object, so band.depth has to be above the plate's 1 for the title
  // to show over it.
  return Text(o, size - band.inset, band.fontSize, band.depth);
}

engine::ui::Button& RVLayout::Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                     const char* sprite, engine::Vec2 size, RVButtonSpec spec) const {
  return Button(Child(parent, name, position), sprite, size, spec);
}

engine::ui::Button& RVLayout::Button(engine::Object& o, const char* sprite, engine::Vec2 size,
                                     RVButtonSpec spec) const {
  Sprite(o, sprite, size, spec.depth, spec.sliced);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  if (spec.caption) {
    // As in Text, only the width tells whether a caption size was given. Otherwise a {200, 60}
    // button with a {20, 10} inset gets a {180, 50} caption.
    const engine::Vec2 captionSize = spec.captionSize.x > 0 ? spec.captionSize : size - caption.inset;
    Text(o, kCaption, {0, 0, 0}, captionSize, spec.captionFontSize > 0 ? spec.captionFontSize : caption.fontSize,
         spec.depth + caption.raise);
  }
  return button;
}

engine::ui::InputField& RVLayout::Field(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                        engine::Vec2 size) const {
  using Label = engine::ui::Label;
  engine::Object& o = Child(parent, name, position);
  Sprite(o, field.plate, size, 1, /*sliced=*/true);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& input = o.AddComponent<engine::ui::InputField>();
  const engine::Vec2 textSize = size - field.inset;
  Label* text = nullptr;
  // The outlined label goes through Text and so takes the look's colours, edge and, with
  // applyFont, its font. The plain one is built by hand and gets none of these, so a change made
  // in Text does not reach it.
  if (field.outlined) {
    text = &Text(o, field.label, {0, 0, 0}, textSize, field.fontSize, field.depth, Label::Alignment::Left);
  } else {
    text = &o.AddChild(field.label).AddComponent<Label>();
    text->fontSize = field.fontSize;
    text->depth = field.depth;
    text->size = textSize;
    text->color = field.color;
    text->overflow = Label::Overflow::ClampContent;
    text->alignment = Label::Alignment::Left;
  }
  text->supportEncoding = false;  // typed text is never markup
  input.label = text;
  input.caretColor = field.caretColor;
  input.defaultText = field.placeholder;
  return input;
}

engine::ui::Slider& RVLayout::Slider(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                     float length, const char* track, const char* fill, const char* thumb) const {
  engine::Object& o = Child(parent, name, position);
  Sprite(o, track, {length + 16, 24}, 1, /*sliced=*/true);
  auto& area = o.AddComponent<engine::ui::TouchArea>();
  // The thumb is 44 wide and centred on the fill's end, so at either extreme it reaches 22 past
  // the fill. A length of 300 gives a track of 316 and a touch area of 344 by 48, which covers the
  // whole thumb; fitting the area to the 24-high track would not.
  area.size = {length + 44, 48};
  auto& bar = Sprite(o.AddChild("Fill"), fill, {length, 16}, 2);
  // Sprite() sets Simple or Sliced, so Filled has to be set after it.
  bar.type = engine::ui::Sprite::Type::Filled;
  engine::Object& knob = o.AddChild("Thumb");
  // The thumb rides on the fill: drawn as part of it, not beside it.
  Sprite(knob, thumb, {44, 44}, 3).drawnOn = &bar;
  auto& slider = o.AddComponent<engine::ui::Slider>();
  slider.foreground = &bar;
  slider.thumb = &knob;
  return slider;
}

RVLabelPair& RVLayout::Pair(engine::Object& parent, const std::string& name, engine::Vec3 position, float split,
                            int fontSize, engine::Vec2 titleSize, engine::Vec2 valueSize, int depth) const {
  engine::Object& o = Child(parent, name, position);
  auto& pair = o.AddComponent<RVLabelPair>();
  // Labels are placed by their centres, hence the half widths. With split 20, a title 100 wide
  // sits at -30 and spans -80 to 20; a value 60 wide sits at 50 and spans 20 to 80.
  pair._titleLabel = &Text(o, "TitleLabel", {split - titleSize.x / 2, 0, 0}, titleSize, fontSize, depth);
  pair._valueLabel = &Text(o, "ValueLabel", {split + valueSize.x / 2, 0, 0}, valueSize, fontSize, depth);
  return pair;
}

RVLabelTrio& RVLayout::Trio(engine::Object& parent, const std::string& name, engine::Vec3 position, float width,
                            int depth) const {
  using A = engine::ui::Label::Alignment;
  engine::Object& o = Child(parent, name, position);
  auto& trio = o.AddComponent<RVLabelTrio>();
  // The fractions fill the row from edge to edge. At width 400 the title spans -200 to -20, the
  // value -20 to 80 and the unit 88 to 200, which leaves a gap of 8 between number and unit.
  // Changing one fraction means moving its neighbours too.
  trio._titleLabel = &Text(o, "Title", {-0.275f * width, 0, 0}, {0.45f * width, 30}, 20, depth, A::Left);
  trio._valueLabel = &Text(o, "Value", {0.075f * width, 0, 0}, {0.25f * width, 30}, 24, depth, A::Right);
  trio._unitLabel = &Text(o, "Unit", {0.36f * width, 0, 0}, {0.28f * width, 30}, 20, depth, A::Left);
  return trio;
}

engine::Object& RVLayout::ScrollView(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                     const RVScrollSpec& spec) {
  engine::Object& o = Child(parent, name, position);
  // Panel and ScrollView go on the same object because List reads the clip size and the movement
  // back from it.
  auto& panel = Panel(o, spec.panelDepth);
  panel.clipping = true;
  panel.clipSize = spec.size;
  if (spec.followPanel) o.AddComponent<RVClipPanelFollower>();
  o.AddComponent<engine::ui::ScrollView>().movement = spec.movement;
  if (spec.dragsBetween) {
    auto& area = o.AddComponent<engine::ui::TouchArea>();
    area.size = spec.size;
    area.depthOverride = 0;
  }
  return o;
}

RVListViewController& RVLayout::List(engine::Object& owner, engine::Object& view, const RVListSpec& spec) {
  auto* scroll = view.GetComponent<engine::ui::ScrollView>();
  const auto* panel = view.GetComponent<engine::ui::Panel>();
  // A view without a panel counts as zero-sized, and one without a ScrollView as vertical; the
  // list is still built.
  const engine::Vec2 size = panel ? panel->clipSize : engine::Vec2{};
  const bool vertical = !scroll || scroll->movement == engine::ui::ScrollView::Movement::Vertical;
  // The content starts as large as the view; the list lengthens it with its rows.
  auto& empty = Child(view, kEmpty, {-size.x / 2, size.y / 2, 0}).AddComponent<engine::ui::Widget>();
  empty.size = size;
  empty.pivot = engine::ui::Pivot::TopLeft;
  auto& container = view.AddChild(kContainer).AddComponent<RVListItemContainer>();

  RVListViewController& list = spec.lineNum > 1 ? owner.AddComponent<RVMultiLineListViewController>()
                                                : owner.AddComponent<RVListViewController>();
  // The plain controller has no line count, so lineNum is passed on only when the grid type was
  // made above.
  if (auto* grid = dynamic_cast<RVMultiLineListViewController*>(&list)) grid->_lineNum = spec.lineNum;
  list.ItemTemplate = spec.rowTemplate;
  list._scrollView = scroll;
  list._empty = &empty;
  list._container = &container;
  list._itemSize = spec.itemSize;
  list._itemSpacing = spec.itemSpacing;
  if (spec.itemBase) {
    list._itemBasePos = *spec.itemBase;
    return list;
  }
  // The first row's centre stands one spacing in from the top (vertical) or left (horizontal)
  // edge, as the controller adds that spacing itself; a grid centres its lines across the view.
  const float n = static_cast<float>(spec.lineNum);
  const engine::Vec2 item = spec.itemSize, gap = spec.itemSpacing;
  // Three columns of 100 with gaps of 10 are 320 wide: -160 + 50 - 10 = -120, and the controller's
  // own 10 brings the first centre to -110, so the columns stand at -110, 0 and 110. The
  // horizontal case has its signs turned round because y points up and its lines run downwards.
  const float across = spec.lineNum > 1 ? (vertical ? -(n * item.x + (n - 1) * gap.x) / 2 + item.x / 2 - gap.x
                                                    : (n * item.y + (n - 1) * gap.y) / 2 - item.y / 2 + gap.y)
                                        : 0.0f;
  list._itemBasePos =
      vertical ? engine::Vec3{across, size.y / 2 - item.y / 2, 0} : engine::Vec3{-size.x / 2 + item.x / 2, across, 0};
  return list;
}

void RVLayout::Raise(engine::Object& root, int band) {
  // Hidden widgets are included, or they would appear at their old depth when shown later. Call
  // this once, after the window is built: a second call adds the band again, and widgets added
  // later are not raised.
  for (engine::ui::Widget* w : root.GetComponentsInChildren<engine::ui::Widget>(/*includeInactive=*/true))
    w->depth += band;
}

void RVClipPanelFollower::OnFirstFrame() {
  auto* panel = object().GetComponent<engine::ui::Panel>();
  if (!panel) return;
  // The depth is copied once, so a later change to the panel above is not followed. With no panel
  // above, the depth given in the scroll spec stays.
  if (const engine::ui::Panel* above = panel->parentPanel()) panel->depth = above->depth;
}
