// One screen with every kind of widget, drawn at three screen sizes with the software renderer
// and written to build/screens/ for people to look at. Fails on any missing sprite, atlas or font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gfx/missing.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

// Builds one widget tree in code, so that a single picture covers the whole widget set. Node makes
// a child at a local position, AddSprite and AddLabel put a widget on it and return a reference,
// and Build lays out the window region by region, tuning widgets after they are made. Widgets that
// drive others, such as the slider and the popup list, are given pointers into the same tree
// before they get a value. The parameterized test then steps the world, saves the picture and
// reports missing resources.
struct Gallery {
  std::shared_ptr<gfx::Atlas> atlas = engine::testing::TestAtlas();

  Object& Node(Object& parent, const std::string& name, Vec2 at) {
    Object& o = parent.AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  // The default depth of 1 lies above the frame's 0 and below a label's 5, so words land on top
  // unless a caller picks other depths. Callers set type, colour or fill through the returned
  // reference.
  Sprite& AddSprite(Object& parent, const std::string& name, const char* sprite, Vec2 at, Vec2 size, int depth = 1) {
    auto& s = Node(parent, name, at).AddComponent<Sprite>();
    s.SetAtlas(atlas);
    s.spriteName = sprite;
    s.size = size;
    s.depth = depth;
    return s;
  }
  // `size` is the font size here, not the label's box; callers that need a box set Label::size on
  // the returned reference.
  Label& AddLabel(Object& parent, const std::string& name, const std::string& text, Vec2 at, int size = 20, int depth = 5) {
    auto& l = Node(parent, name, at).AddComponent<Label>();
    l.SetText(text);
    l.fontSize = size;
    l.depth = depth;
    return l;
  }

  // Positions are relative to each parent and chosen for a 900 by 520 frame centred on the window,
  // so a new widget needs a free spot within x -450 to 450 and y -260 to 260.
  void Build(World& world, bool wide) {
    Object& root = world.CreateObject("UI Root");
    auto& r = root.AddComponent<Root>();
    if (wide) {
      r.scaling = Root::Scaling::Flexible;
      // Equal limits pin the root's height to 540 units, so the 520 high frame fits with 10 to
      // spare above and below. At 2400x1080 a unit is two pixels and the screen is 1200 units
      // wide.
      r.minimumHeight = r.maximumHeight = 540;
    }
    root.AddChild("Camera").AddComponent<Camera>();
    Object& window = Node(root, "Window", {0, 0});
    window.AddComponent<Panel>().depth = 1;
    auto& frame = AddSprite(window, "Frame", "Frame", {0, 0}, {900, 520}, 0);
    frame.type = Sprite::Type::Sliced;
    frame.color = {0.35f, 0.4f, 0.6f, 1};

    // Sprites: simple, sliced, the three fills, flipped, pixel-perfect.
    AddLabel(window, "SpritesTitle", "Sprites", {-330, 225});
    AddSprite(window, "Simple", "Arrow", {-400, 170}, {64, 32});
    AddSprite(window, "Flipped", "Arrow", {-320, 170}, {64, 32}).flip = Sprite::Flip::Horizontally;
    auto& sliced = AddSprite(window, "Sliced", "Frame", {-220, 170}, {110, 50});
    sliced.type = Sprite::Type::Sliced;
    const Sprite::FillDirection fills[] = {Sprite::FillDirection::Horizontal, Sprite::FillDirection::Vertical,
                                           Sprite::FillDirection::Radial360};
    // The x positions come out as -400, -320 and -240. A fill of 0.65 is neither empty nor full,
    // so the three directions can be told apart.
    for (int i = 0; i < 3; ++i) {
      auto& f = AddSprite(window, "Fill" + std::to_string(i), "Green", {-400 + 80.0f * i, 100}, {60, 60});
      f.type = Sprite::Type::Filled;
      f.fillDirection = fills[i];
      f.fillAmount = 0.65f;
    }
    // The size of 1 by 1 is only a start: if MakePixelPerfect left it alone, the picture would
    // show a speck here.
    AddSprite(window, "PixelPerfect", "Frame", {-160, 100}, {1, 1}).MakePixelPerfect();

    // A picture: the whole atlas texture.
    auto& picture = Node(window, "Picture", {-330, 20}).AddComponent<Picture>();
    picture.texture = atlas->texturePtr();
    picture.MakePixelPerfect();
    picture.depth = 1;

    // Labels: colour codes, a link, outline, shadow, gradient, wrapping, shrinking, literal.
    AddLabel(window, "Codes", "[FFD040]Gold[-] and [60FF60]green[-] [url=https://example.org]link[/url]", {-300, -50});
    auto& outline = AddLabel(window, "Outline", "Outline", {-390, -90}, 26);
    outline.effectStyle = Label::Effect::Outline;
    outline.effectColor = {0.8f, 0.1f, 0.1f, 1};
    outline.effectDistance = {2, 2};
    auto& shadow = AddLabel(window, "Shadow", "Shadow", {-250, -90}, 26);
    shadow.effectStyle = Label::Effect::Shadow;
    shadow.effectDistance = {2, 2};
    auto& gradient = AddLabel(window, "Gradient", "Gradient", {-330, -130}, 30);
    gradient.applyGradient = true;
    gradient.gradientBottom = {1, 0.5f, 0.1f, 1};
    auto& wrap = AddLabel(window, "Wrapped", "A longer text that wraps inside its box.", {-330, -185}, 18);
    // The box starts 10 high, too low for a line at font size 18, so the height seen in the
    // picture comes from the overflow mode; the width of 220 decides where lines break.
    wrap.overflow = Label::Overflow::ResizeHeight;
    wrap.size = {220, 10};
    auto& shrink = AddLabel(window, "Shrunk", "Shrunk to fit a narrow box", {-330, -230}, 22);
    shrink.overflow = Label::Overflow::ShrinkContent;
    shrink.size = {150, 24};
    auto& literal = AddLabel(window, "Literal", "[FF0000]typed[-]", {-150, -230}, 18);
    // The text has colour codes like those of "Codes" above, but here the brackets must appear as
    // typed characters.
    literal.supportEncoding = false;

    // A button with a caption, a toggle, a slider and a progress bar.
    Object& button = Node(window, "OkButton", {20, 180});
    auto& bs = button.AddComponent<Sprite>();
    bs.SetAtlas(atlas);
    bs.spriteName = "Frame";
    bs.type = Sprite::Type::Sliced;
    bs.size = {160, 56};
    bs.depth = 2;
    // The button's sprite is on the same object, so the touch area can fit it. The toggle, slider
    // and input field keep their sprites in children and give the area a size by hand.
    button.AddComponent<TouchArea>().fitWidget = true;
    button.AddComponent<Button>();
    AddLabel(button, "Caption", "OK", {0, 0}, 24, 6).color = Color::black();
    Object& toggle = Node(window, "Toggle", {150, 180});
    AddSprite(toggle, "Box", "White", {0, 0}, {40, 40}, 2);
    auto& check = AddSprite(toggle, "Check", "Green", {0, 0}, {26, 26}, 3);
    toggle.AddComponent<TouchArea>().size = {40, 40};
    auto& t = toggle.AddComponent<Toggle>();
    // Set before SetValue, so that the new value already has a checkmark to show.
    t.checkmark = &check;
    t.SetValue(true);
    Object& slider = Node(window, "Slider", {80, 110});
    AddSprite(slider, "Track", "White", {0, 0}, {200, 12}, 2).color = {0.2f, 0.2f, 0.2f, 1};
    auto& fill = AddSprite(slider, "Fill", "Blue", {0, 0}, {200, 12}, 3);
    // This fill is cut by its fill amount, while the progress bar's fill below stays a plain
    // sprite with a left pivot; the two show both ways of setting up a foreground.
    fill.type = Sprite::Type::Filled;
    auto& knob = AddSprite(slider, "Thumb", "Red", {0, 0}, {20, 30}, 4);
    slider.AddComponent<TouchArea>().size = {200, 30};
    auto& sl = slider.AddComponent<Slider>();
    sl.foreground = &fill;
    sl.thumb = &knob.object();
    sl.SetValue(0.3f);
    Object& bar = Node(window, "Progress", {80, 60});
    auto& pfill = AddSprite(bar, "Fill", "Green", {0, 0}, {200, 16}, 3);
    pfill.pivot = Pivot::Left;
    // With the pivot on the left edge, a 200 wide fill must start at -100 to stay centred on the
    // bar's object. A change of width then leaves the left end in place.
    pfill.object().transform().localPosition = {-100, 0, 0};
    auto& pb = bar.AddComponent<ProgressBar>();
    pb.foreground = &pfill;
    pb.SetValue(0.7f);

    // An input field with a value and its caret.
    Object& input = Node(window, "Input", {80, 0});
    AddSprite(input, "Back", "White", {0, 0}, {220, 36}, 2).color = {0.1f, 0.1f, 0.1f, 1};
    input.AddComponent<TouchArea>().size = {220, 36};
    auto& field = input.AddComponent<InputField>();
    // The label starts empty and is attached before SetValue, because its words come from the
    // field.
    field.label = &AddLabel(input, "Text", "", {0, 0}, 20, 4);
    field.SetValue("player name");
    field.Select();

    // A frame animation and a tween under way.
    auto& anim = AddSprite(window, "Anim", "Anim00", {20, -80}, {48, 48}, 2);
    auto& a = anim.object().AddComponent<SpriteAnimation>();
    a.framesPerSecond = 10;
    a.snap = false;
    auto& spin = AddSprite(window, "Spin", "Red", {100, -80}, {48, 48}, 2);
    TweenRotation::Begin(spin.object(), 1.0f, {0, 0, 90});
    auto& squash = AddSprite(window, "Squash", "Blue", {170, -80}, {48, 48}, 2);
    // A turn about y narrows the sprite until it is edge-on at 90 degrees, then shows its back up
    // to 120, where the turn about z above keeps its shape.
    TweenRotation::Begin(squash.object(), 1.0f, {0, 120, 0});

    // A grid of sprites.
    Object& grid = Node(window, "Grid", {0, -170});
    const char* names[] = {"Red", "Green", "Blue", "White", "Other", "Red"};
    // All six cells are made at the same point and rely on the grid for their places: with three a
    // line they form two lines, and a 50 unit cell leaves 10 between sprites of 40.
    for (int i = 0; i < 6; ++i) AddSprite(grid, "Cell" + std::to_string(i), names[i], {0, 0}, {40, 40}, 2);
    auto& g = grid.AddComponent<Grid>();
    g.cellWidth = g.cellHeight = 50;
    g.maxPerLine = 3;

    // A clipped scroll view of rows with a scroll bar, scrolled part way.
    Object& list = Node(window, "List", {330, 20});
    auto& lp = list.AddComponent<Panel>();
    // One above the window's panel, so the list's widgets are ordered as a group over the
    // window's, whatever their own depths.
    lp.depth = 2;
    lp.clipping = true;
    lp.clipSize = {200, 300};
    auto& sv = list.AddComponent<ScrollView>();
    for (int i = 0; i < 8; ++i) {
      // Rows 64 high at a pitch of 70 leave gaps of 6. Eight of them take 7 * 70 + 64 = 554, more
      // than the 300 high clip, so there is something to scroll and to cut.
      Object& row = Node(list, "Row" + std::to_string(i), {0, 110 - 70.0f * i});
      auto& rs = row.AddComponent<Sprite>();
      rs.SetAtlas(atlas);
      rs.spriteName = "Frame";
      rs.type = Sprite::Type::Sliced;
      rs.size = {190, 64};
      rs.color = i % 2 ? Color{0.9f, 0.8f, 0.6f, 1} : Color::white();
      AddLabel(row, "Name", "Row " + std::to_string(i), {0, 0}, 20, 3).color = Color::black();
    }
    Object& sb = Node(window, "ScrollBar", {440, 20});
    auto& sbg = sb.AddComponent<Sprite>();
    sbg.SetAtlas(atlas);
    sbg.spriteName = "White";
    sbg.size = {10, 300};
    sbg.color = {0.2f, 0.2f, 0.2f, 1};
    auto& sfg = AddSprite(sb, "Thumb", "White", {0, 0}, {10, 10}, 2);
    auto& scrollBar = sb.AddComponent<ScrollBar>();
    scrollBar.background = &sbg;
    scrollBar.foreground = &sfg;
    sv.verticalScrollBar = &scrollBar;
    // Comes after the rows and the scroll bar are in place, so that the bar has a content height
    // and an offset to show.
    sv.MoveRelative({0, 90, 0});

    // A popup list, open over the frame's lower right, its second item chosen.
    Object& popup = Node(window, "Popup", {330, -150});
    auto& box = popup.AddComponent<Sprite>();
    box.SetAtlas(atlas);
    box.spriteName = "White";
    box.size = {160, 30};
    box.depth = 2;
    box.color = {0.1f, 0.1f, 0.1f, 1};
    popup.AddComponent<TouchArea>().fitWidget = true;
    auto& choice = popup.AddComponent<PopupList>();
    choice.items = {"First", "Second", "Third"};
    choice.itemSize = {160, 26};
    choice.label = &AddLabel(popup, "Value", "", {0, 0}, 18, 4);
    // The index counts from 0, so 1 picks "Second". The items must be filled in first, and the
    // label attached, for the choice to have a text and a place to show it.
    choice.SetSelectedIndex(1);
    choice.Open();
  }
};

struct ScreenSize {
  int width, height;
};

class UiGallery : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(UiGallery, DrawsEveryWidgetKindWithNothingMissing) {
  const ScreenSize s = GetParam();
  Headless game(Headless::Options{s.width, s.height, true});
  Gallery gallery;
  // The cast keeps this from being an integer division, which would give 0 for each of these sizes
  // and make them all wide. As it is, 960x720 gives 0.75 and 1280x720 gives 0.5625, both not wide,
  // and 2400x1080 gives 0.45, which is.
  gallery.Build(game.world(), static_cast<float>(s.height) / s.width < 0.5590062f);
  game.Step(20);
  const std::filesystem::path dir = std::filesystem::path(RV_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / ("ui_gallery_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png")).string();
  // Fatal on purpose: without the file, the file_size call below would throw instead of reporting
  // a failed check.
  ASSERT_TRUE(game.SaveScreen(file));
  EXPECT_TRUE(std::filesystem::file_size(file) > 1000);
  // Read after the frames have run and the picture is saved, so that names looked up while drawing
  // are included; each gets a failure of its own.
  for (const auto& m : gfx::MissingResources()) ADD_FAILURE() << "missing " << m;
}

// The suffix, such as "960x720", must be unique and hold only letters, digits and underscores, as
// googletest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Sizes, UiGallery, ::testing::Values(ScreenSize{960, 720}, ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
}  // namespace engine::ui
