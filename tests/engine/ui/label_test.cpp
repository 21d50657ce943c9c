// Labels with the DejaVu font of the test machine: markup, layout, links, effects, the cache.
#include "engine/ui/label.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "engine/gfx/missing.h"
#include "engine/ui/root.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;
using engine::testing::PixelAt;

class Labels : public ::testing::Test {
 protected:
  // At 960 x 720 one UI unit is one pixel and the origin is the screen centre, so the tests turn
  // label positions into pixel boxes by hand: x = -200 is column 480 - 200 = 280.
  Labels() : game_(Headless::Options{960, 720, true}) {
    root_ = &game_.world().CreateObject("UI Root");
    root_->AddComponent<Root>();
    label_ = &root_->AddChild("Label").AddComponent<Label>();
    label_->fontSize = 24;
  }
  // The share of pixels in a screen box that are mostly of one colour.
  int Count(int x0, int y0, int x1, int y1, bool (*match)(engine::testing::Rgba)) {
    // The captured surface belongs to the caller and is freed below. The result is a plain count,
    // and the box leaves out column x1 and row y1.
    SDL_Surface* shot = game_.renderer()->Capture();
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Rows lie pitch bytes apart, which can be more than four bytes a pixel times the width.
        // The box has to lie within the capture, since the coordinates are used as they come.
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        if (match({p[0], p[1], p[2], p[3]})) ++n;
      }
    SDL_FreeSurface(shot);
    return n;
  }
  Headless game_;
  Object* root_;
  Label* label_;
};

// The limits of these three matchers exclude one another: Red wants green below 60 where White
// wants it above 150. Edge pixels blended with the black background can fall between the limits
// and then count for no colour.
bool Red(engine::testing::Rgba c) { return c.r > 150 && c.g < 60 && c.b < 60; }
bool White(engine::testing::Rgba c) { return c.r > 150 && c.g > 150 && c.b > 150; }
bool Blue(engine::testing::Rgba c) { return c.b > 150 && c.r < 60 && c.g < 60; }

TEST_F(Labels, ColourCodesColourTheirTextAndTheRestKeepsTheLabelColour) {
  label_->SetText("[FF0000]RRRR[-]WWWW");
  label_->pivot = Pivot::Left;
  label_->object().transform().localPosition = {-200, 0, 0};
  game_.Step();
  const Vec2 size = label_->printedSize();
  // The label starts at column 280. The red box ends at 40% of the width, before the first W, and
  // the white box below starts at 60%, past the last R; the stretch between them is not judged.
  const int mid = 280 + static_cast<int>(size.x * 0.4f);
  EXPECT_GT(Count(280, 340, mid, 380, Red), 20);
  EXPECT_EQ(Count(280, 340, mid, 380, White), 0);
  EXPECT_GT(Count(280 + static_cast<int>(size.x * 0.6f), 340, 280 + static_cast<int>(size.x), 380, White), 20);
  EXPECT_EQ(Label::StripCodes("[FF0000]RRRR[-]WWWW"), "RRRRWWWW");
  // Also shows that the default font was found, as a missing one would be listed here.
  EXPECT_TRUE(gfx::MissingResources().empty());
}

TEST_F(Labels, LiteralModeShowsTheCodesAsTyped) {
  label_->SetText("[FF0000]a[-]");
  const float coded = label_->printedSize().x;
  label_->supportEncoding = false;
  // Setting a public field gives the label no call to react to, so printedSize has to notice the
  // change itself. Twelve characters now show instead of one; a factor of four leaves room for
  // narrow ones.
  const float literal = label_->printedSize().x;
  EXPECT_GT(literal, coded * 4);
  // The url pair goes and its text stays. "[zz]" is no known code and "[-" has no closing bracket,
  // so both are kept as text.
  EXPECT_EQ(Label::StripCodes("[url=x]y[/url] [zz] [-"), "y [zz] [-");
}

TEST_F(Labels, ResizeFreelyTakesTheTextsSizeAndMoreTextIsWider) {
  label_->SetText("Hello");
  // Asked for before size is read, so that the layout has been done by then.
  const Vec2 a = label_->printedSize();
  EXPECT_EQ(label_->size, a);
  label_->SetText("Hello, world");
  EXPECT_GT(label_->printedSize().x, a.x);
  label_->fontSize = 48;
  // Font heights are whole pixels, so twice the font size gives twice the height only to within a
  // few units.
  EXPECT_NEAR(label_->printedSize().y, 2 * a.y, 4);
}

TEST_F(Labels, WrapsAtTheWidthAndGrowsInHeight) {
  label_->overflow = Label::Overflow::ResizeHeight;
  // A height of 10 is less than one line, so the size check below passes only if the label has
  // written its own height.
  label_->size = {200, 10};
  label_->SetText("one two three four five six seven eight nine ten");
  const Vec2 p = label_->printedSize();
  EXPECT_LE(p.x, 200);
  // More than two and a half lines means that the text wrapped into at least three.
  EXPECT_GT(p.y, label_->lineHeight() * 2.5f);
  EXPECT_FLOAT_EQ(label_->size.y, p.y);
  label_->spacingY = 10;
  // Growth beyond 20 shows that the extra 10 units count for several lines, not once for the whole
  // text.
  EXPECT_GT(label_->printedSize().y, p.y + 20);
}

TEST_F(Labels, ShrinkContentScalesTheTextIntoTheWidget) {
  label_->overflow = Label::Overflow::ShrinkContent;
  label_->size = {120, 30};
  label_->SetText("a rather long caption");
  const Vec2 p = label_->printedSize();
  // Shows that the text was really scaled down, not that it happened to fit. The two bounds after
  // it allow one unit over the widget's 120 x 30.
  EXPECT_LT(label_->contentScale(), 1);
  EXPECT_LE(p.x, 121);
  EXPECT_LE(p.y, 31);
}

TEST_F(Labels, ClampAndMaxLinesDropWhatDoesNotFit) {
  label_->overflow = Label::Overflow::ClampContent;
  // Two lines of a font of size 24 need more than 40 units, so clamping has to drop lines.
  label_->size = {100, 40};
  label_->SetText("aa bb cc dd ee ff gg hh");
  EXPECT_LE(label_->printedSize().y, 40);
  label_->overflow = Label::Overflow::ResizeHeight;
  // ResizeHeight alone would grow to hold the whole text, so the line limit is what cuts it here.
  label_->maxLines = 2;
  EXPECT_NEAR(label_->printedSize().y, 2 * label_->lineHeight(), 1);
}

TEST_F(Labels, LinksAreFoundUnderTheirOwnTextOnly) {
  label_->pivot = Pivot::Left;
  // The visible text is "see this page now", 17 characters of which the link covers the 5th to the
  // 13th, so 40% of the width falls inside it. With the Left pivot, local x runs from 0 to the
  // full width and y is 0 at mid-height.
  label_->SetText("see [url=https://example.org/a]this page[/url] now");
  const float full = label_->printedSize().x;
  EXPECT_EQ(label_->GetUrlAtLocal({full * 0.4f, 0}), "https://example.org/a");
  // Two units from the left end is in "see", and two from the right end, in the next check, is in
  // "now".
  EXPECT_EQ(label_->GetUrlAtLocal({2, 0}), "");
  EXPECT_EQ(label_->GetUrlAtLocal({full - 2, 0}), "");
  // The x is that of the link, but y lies far above the line, so a match on x alone would fail
  // here.
  EXPECT_EQ(label_->GetUrlAtLocal({full * 0.4f, 100}), "");
  game_.Step();
  // The same through the screen: the label starts at the screen centre.
  EXPECT_EQ(label_->GetUrlAtPosition({480 + full * 0.4f, 360}), "https://example.org/a");
}

TEST_F(Labels, AnUnchangedLabelIsNotRasterisedAgain) {
  label_->SetText("steady");
  // Ten frames with the same text have to share one picture.
  game_.Step(10);
  EXPECT_EQ(label_->rasterCount(), 1);
  label_->SetText("changed");
  game_.Step(3);
  EXPECT_EQ(label_->rasterCount(), 2);
  label_->color = {1, 0, 0, 1};  // a new colour is a new picture; a new alpha is not
  // This step sets the red text apart from the alpha change. The count runs 1 for "steady", 2 for
  // "changed" and 3 for red, and the halved alpha must leave it at 3; without a step between them,
  // one new picture could hide the other.
  game_.Step();
  label_->color.a = 0.5f;
  game_.Step();
  EXPECT_EQ(label_->rasterCount(), 3);
}

TEST_F(Labels, OutlineAndShadowDrawTheEffectColourAroundTheText) {
  label_->SetText("Ol");
  label_->fontSize = 60;
  label_->effectStyle = Label::Effect::Outline;
  label_->effectColor = {0, 0, 1, 1};
  label_->effectDistance = {3, 3};
  game_.Step();
  EXPECT_GT(Count(400, 300, 560, 420, Blue), 30);
  EXPECT_GT(Count(400, 300, 560, 420, White), 30);
  // The style is switched on a label already drawn, so the next step has to make a new picture
  // without a call to SetText.
  label_->effectStyle = Label::Effect::Shadow;
  game_.Step();
  EXPECT_GT(Count(400, 300, 560, 420, Blue), 10);
}

TEST_F(Labels, GradientDarkensTowardsTheBottom) {
  label_->SetText("I");
  label_->fontSize = 80;
  label_->applyGradient = true;
  label_->gradientTop = Color::white();
  label_->gradientBottom = {1, 0, 0, 1};
  game_.Step();
  // From white to red just green and blue fall, so the upper rows pass White while both are above
  // 150 and the lower rows pass Red once both are below 60. Rows 345 to 374, where the blend is on
  // its way, are left out.
  EXPECT_GT(Count(400, 300, 560, 345, White), 10);
  EXPECT_GT(Count(400, 375, 560, 420, Red), 10);
}

TEST_F(Labels, AMissingFontIsReportedAndDrawsNothing) {
  label_->font = "Font/NoSuchFont";
  label_->SetText("x");
  // Two frames ask for the missing font, yet the list below must hold one entry: a resource is
  // reported once, not once a frame.
  game_.Step(2);
  EXPECT_EQ(label_->printedSize(), (Vec2{0, 0}));
  ASSERT_EQ(gfx::MissingResources().size(), 1u);
  EXPECT_EQ(gfx::MissingResources()[0], "font: Font/NoSuchFont");
}

TEST_F(Labels, CaretPositionsRunAlongTheText) {
  label_->pivot = Pivot::Left;
  label_->SetText("abcd");
  const float w = label_->printedSize().x;
  EXPECT_NEAR(label_->CaretLocalPosition(0).x, 0, 0.01f);
  // Index 4 is the place behind the last of four letters, hence the full width; index 0 is the
  // label's left edge because of the pivot.
  EXPECT_NEAR(label_->CaretLocalPosition(4).x, w, 1);
  EXPECT_GT(label_->CaretLocalPosition(2).x, label_->CaretLocalPosition(1).x);
}

// Glyphs reach past the line box of the font's metrics (the game's font draws "g" twice as deep as
// its stated descent, and "É" above its ascent): a label draws all of their ink, on its last line
// too, with or without an effect, while its layout keeps the size of its lines.
struct InkCase {
  const char* name;
  const char* font;  // "": the default font
  const char* text;
  // The first line of text again as code points, which TTF_GlyphMetrics32 takes. It must match
  // text by hand, and the null at its end stops the loop that reads it.
  const char32_t* firstLine;
  // Has to agree with the line breaks in text, as the expected height and the last baseline are
  // worked out from it.
  int lines;
  Label::Effect effect;
};

class LabelInk : public Labels, public ::testing::WithParamInterface<InkCase> {
 protected:
  // The highest and lowest screen rows with white ink in a column range.
  std::pair<int, int> InkRows(int x0, int x1) {
    // Scans the full height of the screen, so ink outside the label's box is found too, and trims
    // the columns to the surface. Both rows stay -1 when there is no white pixel.
    SDL_Surface* shot = game_.renderer()->Capture();
    int highest = -1, lowest = -1;
    for (int y = 0; y < shot->h; ++y)
      for (int x = std::max(0, x0); x < std::min(shot->w, x1); ++x) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        if (!White({p[0], p[1], p[2], p[3]})) continue;
        // Rows run downwards, so the first hit is the highest ink and the last hit the lowest.
        if (highest < 0) highest = y;
        lowest = y;
      }
    SDL_FreeSurface(shot);
    return {highest, lowest};
  }
};

TEST_P(LabelInk, EveryGlyphIsDrawnWhole) {
  const InkCase c = GetParam();
  label_->font = c.font;
  label_->fontSize = 40;
  label_->effectStyle = c.effect;
  // Hangs the text from a known top edge, from which the baselines are counted, with free screen
  // above it for tall accents.
  label_->pivot = Pivot::TopLeft;
  label_->object().transform().localPosition = {-300, 200, 0};
  label_->SetText(c.text);
  game_.Step();
  // The same font and size as the label's, so that its metrics can be compared with the label's
  // pixels directly.
  TTF_Font* face = gfx::Font::Get(c.font, 40);
  ASSERT_NE(face, nullptr);
  auto metrics = [&](char32_t glyph) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Both heights are measured upwards from the baseline, so minY is negative for a letter with a
    // descender.
    TTF_GlyphMetrics32(face, glyph, &minX, &maxX, &minY, &maxY, &advance);
    return std::pair{minY, maxY};
  };
  const int height = TTF_FontHeight(face), ascent = TTF_FontAscent(face);
  // The layout keeps to the font's line height even where the ink reaches beyond it.
  EXPECT_FLOAT_EQ(label_->printedSize().y, static_cast<float>(c.lines * height));

  const auto corners = label_->ScreenCorners();
  // Corner 1 is the top left one, in screen pixels with y going down.
  const int top = static_cast<int>(std::lround(corners[1].y)), left = static_cast<int>(std::lround(corners[1].x));
  const auto [highest, lowest] = InkRows(left, left + static_cast<int>(label_->printedSize().x));
  // The last line's baseline; "g" reaches -minY rows below it.
  const int baseline = top + (c.lines - 1) * height + ascent;
  // If minY were -10, the lowest ink could lie from 8 to 11 rows below the baseline row. A smaller
  // value means a cut descender, a larger one a line set too low.
  EXPECT_GE(lowest, baseline - metrics('g').first - 2) << "the descenders of the last line are cut";
  EXPECT_LE(lowest, baseline - metrics('g').first + 1);
  // The first line's glyphs stand on the first baseline, however high they reach.
  int rise = 0;
  // The tallest glyph decides: with É in the line its accent sets the expected top row, otherwise
  // the highest ordinary letter does.
  for (const char32_t* g = c.firstLine; *g; ++g) rise = std::max(rise, metrics(*g).second);
  EXPECT_NEAR(highest, top + ascent - rise, 1) << "the first line's baseline moved";
}

// The last argument names each case after its name field, so names must be unique and made of
// letters and digits. In the texts a hex escape takes in every hex digit that follows: g ends it,
// but a letter from a to f would become part of it.
INSTANTIATE_TEST_SUITE_P(Fonts, LabelInk, ::testing::Values(
    InkCase{"GameFont", "Font/GenEiGothicM-Regular", "gjpqy", U"gjpqy", 1, Label::Effect::None},
    InkCase{"GameFontTwoLines", "Font/GenEiGothicM-Regular", "again\ngjpqy", U"again", 2, Label::Effect::None},
    InkCase{"GameFontOutline", "Font/GenEiGothicM-Regular", "gjpqy", U"gjpqy", 1, Label::Effect::Outline},
    InkCase{"GameFontAccent", "Font/GenEiGothicM-Regular", "\xC3\x89g\ngjpqy", U"\u00C9g", 2, Label::Effect::Shadow},
    InkCase{"DefaultFont", "", "again\ngjpqy", U"again", 2, Label::Effect::None},
    InkCase{"DefaultFontAccent", "", "\xC3\x89g", U"\u00C9g", 1, Label::Effect::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A line of the game's font, whose letters and spaces fall between pixels: the label must be as
// wide as the line measured whole, and draw its last glyph, whatever its alignment and overflow.
struct LineCase {
  const char* name;
  Label::Alignment alignment;
  Label::Overflow overflow;
};

// Takes over the scene and pixel helpers of Labels and adds the parameter.
class LineWidths : public Labels, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineWidths, ALineIsAsWideAsItsTextAndDrawnToItsEnd) {
  const LineCase c = GetParam();
  const std::string first = "Set a password to take this account over to another";
  label_->font = "Font/GenEiGothicM-Regular";
  label_->fontSize = 22;
  label_->alignment = c.alignment;
  label_->overflow = c.overflow;
  label_->pivot = Pivot::Left;
  // Wider than the first line, so nothing needs to wrap or shrink; the check of contentScale
  // confirms it. ResizeFreely replaces this size with that of the text.
  label_->size = {700, 80};
  label_->object().transform().localPosition = {-400, 0, 0};
  label_->SetText(first + "\ndevice.");
  game_.Step();
  TTF_Font* face = gfx::Font::Get(label_->font, 22);
  ASSERT_NE(face, nullptr);
  int w = 0, h = 0;
  // Measures the line in one piece. Adding up glyph widths rounded one by one could give another
  // number.
  TTF_SizeUTF8(face, first.c_str(), &w, &h);
  EXPECT_FLOAT_EQ(label_->contentScale(), 1);
  EXPECT_FLOAT_EQ(label_->printedSize().x, static_cast<float>(w));
  // The first line's last letter: ink in the last few columns of the line.
  const auto corners = label_->ScreenCorners();
  const float boxLeft = corners[1].x, boxWidth = corners[2].x - corners[1].x;
  // The box starts at column 480 - 400 = 80 and is 700 wide. For a line of 500, Left gives 80,
  // Center 80 + 200 / 2 = 180 and Right 80 + 200 = 280. Under ResizeFreely the box is as wide as
  // the text, so the left edge is again 80.
  const float left = c.alignment == Label::Alignment::Left     ? boxLeft
                     : c.alignment == Label::Alignment::Right  ? boxLeft + boxWidth - static_cast<float>(w)
                                                               : boxLeft + (boxWidth - static_cast<float>(w)) / 2;
  const int end = static_cast<int>(std::lround(left)) + w;
  // Looks at the last four columns, in rows above the label's middle at 360: with right alignment
  // "device." ends in the same columns and could stand in for a cut first line.
  EXPECT_GT(Count(end - 4, 300, end, 360, White), 0) << "the line's end is cut off";
  // The printed rectangle lies where the text is drawn.
  const Rect printed = label_->printedRect();
  EXPECT_NEAR(ScreenMatrix(label_->object()).Apply({printed.x, 0}).x, left, 1);
  EXPECT_FLOAT_EQ(printed.width, static_cast<float>(w));
  EXPECT_FLOAT_EQ(printed.height, label_->printedSize().y);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LineWidths, ::testing::Values(
    LineCase{"LeftShrink", Label::Alignment::Left, Label::Overflow::ShrinkContent},
    LineCase{"CenterShrink", Label::Alignment::Center, Label::Overflow::ShrinkContent},
    LineCase{"RightClamp", Label::Alignment::Right, Label::Overflow::ClampContent},
    LineCase{"LeftFree", Label::Alignment::Left, Label::Overflow::ResizeFreely}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui
