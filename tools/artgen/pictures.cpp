/*
 * Draws the game's cards, windows, buttons, status icons, logos, gauges, projectiles and effects
 * from plain shapes, with no image files read here. The public functions return single canvases or
 * lists of named sprites, and lean on private helpers that take a colour, a size or a name. The
 * kMana table ties the card pieces together: its suffixes build the sprite names and its hues
 * colour bases, frames and gems. Animations are drawn frame by frame from a progress value t, with
 * a two-digit frame number closing the name. Later shapes cover earlier ones, and outlines come
 * after the shapes they are to surround.
 */
#include "tools/artgen/pictures.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
// This file's default seed is 3, while the helper of the same name in menu_art.cpp uses 7; a
// change to one does not reach the other.
Paint Lit(Col c, float grain = 0.04f, std::uint32_t seed = 3) { return Paint{c, 0.4f, grain, seed, false}; }

// The hue of each mana colour and of a card of several.
struct ManaColour {
  // Appended to sprite names, as in CardBaseR or CostIconB, so a change here renames sprites.
  const char* suffix;
  float hue, sat, lum;
};
// The order matters: CardArtWindows returns its colours in it, and the cost gems take the first
// four entries. A new entry put before "M" would therefore change which colours get a gem.
constexpr ManaColour kMana[] = {{"R", 4, 0.7f, 0.45f}, {"B", 214, 0.7f, 0.45f}, {"G", 118, 0.55f, 0.38f},
                                {"Y", 46, 0.8f, 0.5f},  {"M", 280, 0.45f, 0.42f}};

// Corners alternate between the outer and inner radius, starting straight above the centre when
// `turn` is 0. The list holds `points * 2` corners, so four points give eight, 45 degrees apart.
std::vector<P2> Star(P2 c, float outer, float inner, int points, float turn) {
  std::vector<P2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points) - kPi / 2;
    float r = i % 2 ? inner : outer;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}

// `size` is half the head's width and also the distance from `at` to the tip. An up arrow of size
// 4 at y = 9 has its tip at 5, its head's base at 9.4 and its shaft from 8.8 to 13; a down arrow
// mirrors this. Head and shaft overlap slightly so that they join.
void Arrow(Canvas& c, P2 at, float size, bool up, Col col) {
  float d = up ? -1.0f : 1.0f;
  c.Polygon({{at.x - size, at.y - d * size * 0.1f}, {at.x, at.y + d * size}, {at.x + size, at.y - d * size * 0.1f}}, Flat(col));
  c.RoundRect(at.x - size * 0.35f, up ? at.y - size * 0.05f : at.y - size, size * 0.7f, size * 1.05f, 1, Flat(col));
}

// The art window in the card base's pixels.
constexpr float kArtWindow[4] = {12, 12, 156, 150};

Canvas CardBase(const ManaColour& m) {
  Canvas c(180, 240);
  c.RoundRect(2, 2, 176, 236, 14, Paint{Hsl(m.hue, m.sat * 0.8f, m.lum * 0.75f), 0.5f, 0.1f, 11, false});
  // The art window, dark enough that every monster stands out from it (3:1 and more).
  c.RoundRect(kArtWindow[0], kArtWindow[1], kArtWindow[2], kArtWindow[3], 8, Paint{Hsl(m.hue, m.sat * 0.45f, m.lum * 0.1f), 0.3f, 0.14f, 12, false});
  // A faint summoning circle behind the art.
  Canvas ring(180, 240);
  // An opaque darker disc, 6 pixels smaller, turns the pale one into a ring. It needs its own
  // canvas because the pair is then laid over the card at half strength, disc included.
  ring.Ellipse({90, 92}, 62, 62, 0, Flat(Hsl(m.hue, 0.6f, 0.7f, 0.18f)));
  ring.Ellipse({90, 92}, 56, 56, 0, Flat(Hsl(m.hue, 0.5f, 0.2f, 1)));
  c.Blit(ring, 0, 0, 0.5f);
  c.RoundRect(12, 170, 156, 58, 6, Paint{Hsl(m.hue, m.sat * 0.3f, 0.15f), 0.2f, 0.06f, 13, false});
  return c;
}

}  // namespace

// Gives the mean colour of the art window for each mana colour, in table order, so that other code
// can compare art against the real painted background, grain and ring included. It draws every
// card base again, so the cost is that of five cards.
std::vector<Col> CardArtWindows() {
  std::vector<Col> out;
  for (const ManaColour& m : kMana) {
    const Canvas base = CardBase(m);
    // The sums run over 156 x 150 = 23400 pixels; doubles keep the small late additions from being
    // rounded away.
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(kArtWindow[1]); y < static_cast<int>(kArtWindow[1] + kArtWindow[3]); ++y)
      for (int x = static_cast<int>(kArtWindow[0]); x < static_cast<int>(kArtWindow[0] + kArtWindow[2]); ++x) {
        // Pixels lie row by row, four floats each, with the colour in the first three.
        const float* p = &base.pixels()[(static_cast<std::size_t>(y) * base.width() + x) * 4];
        r += p[0], g += p[1], b += p[2];
        ++n;
      }
    out.push_back({static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1});
  }
  return out;
}

namespace {

Canvas CardFrame(const ManaColour& m, bool unique) {
  Canvas c(180, 240);
  // A unique card has a gold rim whatever its mana. The others use their own hue, lightened by
  // 0.15 and held to 0.75; the lightest in the table, "Y", reaches 0.65.
  const Col rim = unique ? Hsl(45, 0.85f, 0.55f) : Hsl(m.hue, m.sat, std::min(0.75f, m.lum + 0.15f));
  // The frame is a ring: drawn whole, then the inside cut away.
  Canvas out(180, 240);
  out.RoundRect(0, 0, 180, 240, 16, Lit(rim, 0.05f, 21));
  Canvas cut(180, 240);
  cut.RoundRect(7, 7, 166, 226, 11, Flat(Col{1, 1, 1, 1}));
  // The cut leaves a 7-pixel ring. The bar and the stars must be drawn after it, as they reach
  // into the area it clears.
  out.EraseWhere(cut);
  // Fills rows 164 to 168, between the art window, which ends at 162, and the text panel, which
  // starts at 170 in CardBase.
  out.RoundRect(10, 164, 160, 4, 2, Flat(rim.Scaled(0.8f)));
  if (unique) {
    for (P2 g : {P2{14, 14}, P2{166, 14}, P2{14, 226}, P2{166, 226}}) out.Polygon(Star(g, 9, 4, 4, 0), Lit(Hsl(45, 0.9f, 0.65f)));
    // With the rim gold, this star carries the card's mana hue on the frame.
    out.Polygon(Star({90, 6}, 10, 4.5f, 5, 0), Lit(Hsl(m.hue, 0.9f, 0.6f)));
  }
  return out;
}

// "Attack" gives a sword and "Far" an arrow; any other kind falls to the green cross, which is how
// "Support" gets its picture.
Canvas Icon(const std::string& kind) {
  Canvas c(40, 40);
  c.Circle({20, 20}, 18, Lit(Hsl(230, 0.3f, 0.2f)));
  const Col fg = Hsl(40, 0.2f, 0.9f);
  if (kind == "Attack") {
    c.Capsule({12, 30}, {29, 10}, 3, 2, Lit(fg));
    c.Capsule({9, 24}, {17, 32}, 2, 2, Lit(Hsl(30, 0.7f, 0.5f)));
  } else if (kind == "Far") {
    c.Capsule({9, 31}, {30, 10}, 1.5f, 1.5f, Lit(fg));
    c.Polygon({{33, 7}, {24, 10}, {30, 16}}, Lit(fg));
    c.Polygon({{9, 31}, {6, 26}, {13, 32}}, Lit(Hsl(0, 0.7f, 0.5f)));
  } else {
    c.Capsule({20, 11}, {20, 29}, 3.5f, 3.5f, Lit(Hsl(120, 0.6f, 0.6f)));
    c.Capsule({11, 20}, {29, 20}, 3.5f, 3.5f, Lit(Hsl(120, 0.6f, 0.6f)));
  }
  c.Outline(Col{0.02f, 0.02f, 0.05f, 1}, 1);
  return c;
}

Canvas Gem(float hue) {
  Canvas c(28, 28);
  c.Polygon({{14, 2}, {26, 12}, {14, 26}, {2, 12}}, Lit(Hsl(hue, 0.8f, 0.5f), 0.02f));
  // A paler facet in the upper half makes the gem look cut and lit from above.
  c.Polygon({{14, 5}, {21, 11}, {14, 12}, {7, 11}}, Flat(Hsl(hue, 0.6f, 0.8f, 0.8f)));
  c.Outline(Col{0.03f, 0.02f, 0.05f, 1}, 1);
  return c;
}

Canvas Window(float hue, int w, int h) {
  Canvas c(w, h);
  c.RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 18, Lit(Hsl(hue, 0.35f, 0.5f), 0.03f, 31));
  // Inset by 6 with a radius 4 smaller than the rim's. The body is slightly see-through, so a
  // little of the rim's colour comes through it.
  c.RoundRect(6, 6, static_cast<float>(w - 12), static_cast<float>(h - 12), 14, Paint{Hsl(hue, 0.35f, 0.12f, 0.96f), 0.25f, 0.05f, 32, false});
  for (P2 g : {P2{14, 14}, P2{static_cast<float>(w - 14), 14}, P2{14, static_cast<float>(h - 14)},
               P2{static_cast<float>(w - 14), static_cast<float>(h - 14)}})
    c.Circle(g, 5, Lit(Hsl(45, 0.8f, 0.6f)));
  return c;
}

Canvas Button(float hue, float lum) {
  Canvas c(200, 64);
  // The radius of 20 stays inside the 24-pixel borders UiSprites sets, so the corners keep their
  // shape at other sizes.
  c.RoundRect(0, 0, 200, 64, 20, Lit(Hsl(hue, 0.6f, lum), 0.02f, 41));
  c.RoundRect(6, 5, 188, 22, 11, Flat(Col{1, 1, 1, 0.18f}));
  return c;
}

// A title in the pixel font, gold with a dark edge, scaled by `k` about its centre. At its largest
// (k 1.15, the pop of the clear logo) "GAME CLEAR" with its shadow and edge still fits the canvas.
Canvas Logo(const std::string& text, Col color, float k, float alpha, float shine, float drop) {
  Canvas c(512, 128);
  Canvas t(512, 128);
  // Letters are 7 font pixels tall, so they stand 49 pixels high at k = 1 and about 56 at 1.15.
  // Taking 3.5 font pixels from the middle row, 64, centres them; `drop` then shifts them down, or
  // up when negative.
  const float scale = 7 * k;
  const float w = Canvas::TextWidth(text, scale);
  const float x = 256 - w / 2, y = 64 - 3.5f * scale + drop;
  // The shadow is the same text darkened and moved half a font pixel right and down; it has to
  // come first so that the letters cover it.
  t.Text(text, x + scale * 0.5f, y + scale * 0.5f, scale, color.Scaled(0.35f));
  t.Text(text, x, y, scale, color);
  // A negative `shine` means no band, so a band cannot start left of 0.
  if (shine >= 0) {
    // A bright band sweeping across the letters.
    Canvas band(512, 128);
    // `shine` is the band's right edge along the top; the band is 30 pixels wide and leans 50
    // pixels to the left on its way down.
    band.Polygon({{shine - 30, 0}, {shine, 0}, {shine - 50, 128}, {shine - 80, 128}}, Flat(Col{1, 1, 0.9f, 0.55f}));
    // The band is kept to pixels that already hold letters or shadow. Doing this before the
    // outline leaves the dark edge unlit.
    t.BlitAtop(band);
  }
  t.Outline(Col{0.08f, 0.03f, 0.1f, 1}, 3);
  // Fading the finished title in one step keeps the shadow from showing through half-clear
  // letters.
  c.Blit(t, 0, 0, alpha);
  return c;
}

// The name alone decides the picture. "Up" or "Down" anywhere in it sets a red or blue ground and
// adds the arrow, the opening word picks the sign, and the three ailments need an exact match.
// "MoveDownIcon" gives a blue ground, two chevrons and a down arrow; an unknown name gives a plain
// violet disc.
Canvas StatusIcon(const std::string& name) {
  Canvas c(24, 24);
  const bool up = name.find("Up") != std::string::npos, down = name.find("Down") != std::string::npos;
  const Col base = up ? Hsl(10, 0.75f, 0.5f) : down ? Hsl(220, 0.7f, 0.45f) : Hsl(280, 0.5f, 0.35f);
  c.Circle({12, 12}, 11, Lit(base));
  const Col fg{1, 1, 1, 1};
  if (name.starts_with("Attack")) c.Capsule({6, 18}, {15, 7}, 2, 1.2f, Flat(fg));
  if (name.starts_with("Defence")) c.Polygon({{6, 6}, {15, 6}, {15, 13}, {10.5f, 19}, {6, 13}}, Flat(fg));
  if (name.starts_with("Move")) {
    c.Polygon({{5, 8}, {9, 12}, {5, 16}}, Flat(fg));
    c.Polygon({{10, 8}, {14, 12}, {10, 16}}, Flat(fg));
  }
  // The arrow sits at the right edge, a little high for up and low for down, so that direction
  // shows by place as well as by shape.
  if (up || down) Arrow(c, {18.5f, up ? 9.0f : 15.0f}, 4, up, Hsl(55, 1, 0.7f));
  if (name == "BlindIcon") {
    c.Ellipse({12, 12}, 7, 4, 0, Flat(fg));
    c.Circle({12, 12}, 2.5f, Flat(Col{0, 0, 0, 1}));
    c.Capsule({5, 18}, {19, 6}, 1.3f, 1.3f, Flat(Hsl(0, 0.9f, 0.55f)));
  }
  if (name == "PoisonIcon") {
    c.Polygon({{12, 4}, {17, 13}, {12, 19}, {7, 13}}, Flat(Hsl(110, 0.8f, 0.55f)));
    c.Circle({12, 14}, 5, Flat(Hsl(110, 0.8f, 0.55f)));
  }
  if (name == "FreezeIcon")
    for (int k = 0; k < 3; ++k) {
      // Three strokes through the centre, 60 degrees apart, make the six arms of a snowflake.
      float a = kPi * static_cast<float>(k) / 3;
      c.Capsule({12 - std::cos(a) * 8, 12 - std::sin(a) * 8}, {12 + std::cos(a) * 8, 12 + std::sin(a) * 8}, 1.2f, 1.2f, Flat(Hsl(190, 0.9f, 0.8f)));
    }
  c.Outline(Col{0.02f, 0.02f, 0.05f, 1}, 1);
  return c;
}

// A battler's side at a glance, beside its bar: ours a round blue shield with an eye of light,
// the foe's a red badge of thorns with a slit. Shape and colour both differ.
Canvas SideMark(bool ours) {
  Canvas c(28, 28);
  const P2 m{14, 14};
  if (ours) {
    c.Circle(m, 12, Lit(Hsl(205, 0.75f, 0.55f)));
    c.Circle(m, 8.5f, Flat(Hsl(215, 0.6f, 0.18f)));
    c.Ellipse(m, 6, 3.6f, 0, Flat(Hsl(190, 0.9f, 0.78f)));
    c.Circle(m, 2, Flat(Hsl(215, 0.6f, 0.12f)));
  } else {
    std::vector<P2> thorns;
    for (int i = 0; i < 16; ++i) {
      // Sixteen corners, 22.5 degrees apart, alternate between radii 12.5 and 8, which gives eight
      // thorns with one straight up.
      const float a = kPi * static_cast<float>(i) / 8 - kPi / 2, r = i % 2 ? 8.0f : 12.5f;
      thorns.push_back({m.x + std::cos(a) * r, m.y + std::sin(a) * r});
    }
    c.Polygon(thorns, Lit(Hsl(2, 0.8f, 0.5f)));
    c.Circle(m, 6.5f, Flat(Hsl(355, 0.6f, 0.14f)));
    c.Ellipse(m, 1.6f, 4.8f, 0, Flat(Hsl(40, 0.95f, 0.6f)));
  }
  c.Outline(Col{0.02f, 0.02f, 0.04f, 1}, 1);
  return c;
}

Canvas Bar(float hue, float sat, float lum, int w, int h) {
  Canvas c(w, h);
  // A radius of half the height makes the ends fully round.
  c.RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), static_cast<float>(h) / 2, Lit(Hsl(hue, sat, lum), 0.02f));
  c.RoundRect(2, 1, static_cast<float>(w - 4), static_cast<float>(h) / 3, static_cast<float>(h) / 6, Flat(Col{1, 1, 1, 0.25f}));
  return c;
}

}  // namespace

Canvas GuideBalloon() {
  // The guide's speech balloon: pale bone with a dusk-violet rim, sliced, a margin all round.
  Canvas c(160, 96);
  c.RoundRect(2, 2, 156, 92, 26, Lit(Hsl(275, 0.3f, 0.3f), 0.03f, 31));
  c.RoundRect(7, 7, 146, 82, 21, Paint{Hsl(40, 0.18f, 0.9f, 0.97f), 0.2f, 0.04f, 32, false});
  return c;
}

Canvas FadePicture() {
  Canvas c(4, 4);
  // Radius 0 fills the square right into its corners, so no clear pixel is left at the edge.
  c.RoundRect(0, 0, 4, 4, 0, Flat(Col{1, 1, 1, 1}));
  return c;
}

Canvas IndicatorDot() {
  Canvas c(16, 16);
  c.Circle({8, 8}, 7, Flat(Col{1, 1, 1, 1}));
  return c;
}

Canvas NowLoadingCaption() {
  Canvas c(250, 50);
  Canvas t(250, 50);
  // The width is measured at the same scale of 3 that draws the text; the two must change
  // together, along with 10.5, half the letters' height of 21.
  const float w = Canvas::TextWidth("NOW LOADING", 3);
  t.Text("NOW LOADING", 125 - w / 2, 25 - 10.5f, 3, Col{0.95f, 0.92f, 1, 1});
  t.Outline(Col{0.1f, 0.05f, 0.2f, 1}, 2);
  c.Blit(t, 0, 0);
  return c;
}

Canvas LoadingSheet() {
  // Seven frames of a little eye-blob hopping, 128 x 156 each, four a row from the top.
  Canvas sheet(512, 512);
  for (int f = 0; f < 7; ++f) {
    Canvas fr(128, 156);
    // t stops at 6/7, since t = 1 would repeat frame 0 and make the loop pause.
    const float t = static_cast<float>(f) / 7;
    // Frame 0 stands on the ground; frames 3 and 4 are highest, at about 33 pixels.
    const float hop = std::abs(std::sin(kPi * t)) * 34;
    const float squash = 1 + 0.18f * std::cos(2 * kPi * t);
    // The shadow is drawn before the transform is set, so it stays on the ground. It narrows from
    // 30 to about 20 at the top of the hop.
    fr.Ellipse({64, 140}, 30 - hop * 0.3f, 6, 0, Flat(Col{0, 0, 0, 0.35f}));
    // Scales about a point near the feet, then lifts by the hop. The width moves against the
    // height: frame 0 is 1.18 tall and 0.92 wide, frame 3 about 0.84 tall and 1.09 wide.
    fr.SetTransform({64, 134}, 1.0f / std::sqrt(squash), squash, 0, {0, -hop});
    for (int k = 0; k < 3; ++k) {
      float x = 44 + static_cast<float>(k) * 20;
      // Each leg's sway runs 0.3 of a cycle ahead of the one before, so the three do not swing
      // together.
      fr.Capsule({x, 120}, {x + std::sin(2 * kPi * (t + k * 0.3f)) * 6, 136}, 6, 3, Lit(Hsl(275, 0.5f, 0.3f)));
    }
    fr.Ellipse({64, 100}, 36, 34, 0, Lit(Hsl(275, 0.55f, 0.45f), 0.08f, 5));
    fr.Ellipse({60, 96}, 17, 16, 0, Lit(Hsl(50, 0.3f, 0.93f), 0));
    // The iris and pupil use the same shift, so they glance from side to side as one.
    fr.Circle({57 + std::sin(2 * kPi * t) * 4, 96}, 9, Flat(Hsl(55, 0.95f, 0.55f)));
    fr.Circle({57 + std::sin(2 * kPi * t) * 4, 96}, 4, Flat(Col{0, 0, 0, 1}));
    fr.Circle({53, 91}, 2.5f, Flat(Col{1, 1, 1, 1}));
    fr.ResetTransform();
    fr.Outline(Col{0.06f, 0.02f, 0.1f, 1}, 2);
    // Four cells of 128 fill the sheet's 512 pixels across. Frame 5, for example, goes to column 1
    // of row 1, at (128, 156); the two rows use 312 pixels of the height.
    sheet.Blit(fr, (f % 4) * 128, (f / 4) * 156);
  }
  return sheet;
}

// Builds three card sprites for each mana colour, then the shared pieces. A unique frame has a "U"
// after the colour's suffix, as in CardFrameRU.
std::vector<Sprite> UiSprites() {
  std::vector<Sprite> out;
  for (const ManaColour& m : kMana) {
    out.push_back({std::string("CardBase") + m.suffix, CardBase(m)});
    out.push_back({std::string("CardFrame") + m.suffix, CardFrame(m, false)});
    out.push_back({std::string("CardFrame") + m.suffix + "U", CardFrame(m, true)});
  }
  out.push_back({"CardIconAttack", Icon("Attack")});
  out.push_back({"CardIconFar", Icon("Far")});
  out.push_back({"CardIconSupport", Icon("Support")});
  // Stops at four, so "M", the last entry and the hue for cards of several colours, has no cost
  // gem.
  for (int i = 0; i < 4; ++i) out.push_back({std::string("CostIcon") + kMana[i].suffix, Gem(kMana[i].hue)});
  Sprite notice{"NoticeWindow", Window(250, 600, 300), 32, 32, 32, 32};
  Sprite noticeEx{"NoticeWindowEx", Window(215, 600, 300), 32, 32, 32, 32};
  out.push_back(notice);
  out.push_back(noticeEx);
  Canvas yes(40, 40);
  yes.Polygon(Star({20, 21}, 18, 8, 5, 0), Lit(Hsl(48, 0.95f, 0.55f)));
  yes.Outline(Col{0.2f, 0.1f, 0, 1}, 1);
  out.push_back({"BonusIconO", yes});
  Canvas no(40, 40);
  // The same star as the gold one, in grey, so the two icons can be swapped without a shift.
  no.Polygon(Star({20, 21}, 18, 8, 5, 0), Lit(Hsl(0, 0, 0.4f)));
  no.Outline(Col{0.1f, 0.1f, 0.1f, 1}, 1);
  out.push_back({"BonusIconN", no});
  out.push_back({"Button", Button(210, 0.45f), 24, 24, 24, 24});
  out.push_back({"ButtonA", Button(210, 0.32f), 24, 24, 24, 24});
  out.push_back({"ButtonI", Button(0, 0.35f), 24, 24, 24, 24});
  Canvas white(8, 8);
  white.RoundRect(0, 0, 8, 8, 0, Flat(Col{1, 1, 1, 1}));
  // A plain white square with 2-pixel borders: it can be stretched to any size without visible
  // change.
  out.push_back({"White", white, 2, 2, 2, 2});
  return out;
}

std::vector<Sprite> ResultLogoSprites() {
  std::vector<Sprite> out;
  const Col gold = Hsl(45, 0.95f, 0.6f), grey = Hsl(260, 0.25f, 0.6f);
  // The logo grows past full size to 1.15 in frame 4 and settles back to 1. The opacity, 0.3 plus
  // 0.2 a frame, is held to 1 and gets there in that same frame.
  const float scales[] = {0.3f, 0.55f, 0.8f, 1.05f, 1.15f, 1.08f, 1.0f, 1.0f};
  for (int i = 0; i < 8; ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "GameClearIn_%02d", i);
    out.push_back({n, Logo("GAME CLEAR", gold, scales[i], std::min(1.0f, 0.3f + i * 0.2f), -1, 0)});
  }
  for (int i = 0; i < 6; ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "GameClearLoop_%02d", i);
    // The band moves 100 pixels a frame, its top right edge going from 60 to 560, so it enters at
    // the left edge and leaves past the right one of the 512-pixel canvas.
    out.push_back({n, Logo("GAME CLEAR", gold, 1, 1, 60.0f + static_cast<float>(i) * 100, 0)});
  }
  // The game-over logo drops in from above, inside its canvas, fading in as it falls.
  const float drops[] = {-30, -21, -11, 0, 6, 0, 2, 0};
  for (int i = 0; i < 8; ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "GameOverIn_%02d", i);
    out.push_back({n, Logo("GAME OVER", grey, 1, std::min(1.0f, 0.25f + i * 0.25f), -1, drops[i])});
  }
  return out;
}

std::vector<Sprite> GaugeSprites() {
  std::vector<Sprite> out;
  // The frame is 4 pixels longer and 4 taller than the bars, which leaves 2 pixels showing on each
  // side of a centred bar.
  out.push_back({"BattlerGaugeF", Bar(240, 0.2f, 0.12f, 68, 10), 4, 4, 0, 0});
  out.push_back({"BattlerSummonGauge", Bar(50, 0.9f, 0.55f, 64, 6), 3, 3, 0, 0});
  out.push_back({"BattlerHpGaugeB", Bar(140, 0.75f, 0.45f, 64, 6), 3, 3, 0, 0});
  out.push_back({"BattlerHpGaugeR", Bar(2, 0.8f, 0.5f, 64, 6), 3, 3, 0, 0});
  out.push_back({"BattlerSideP", SideMark(true)});
  out.push_back({"BattlerSideE", SideMark(false)});
  // StatusIcon reads these names to choose the drawing, so renaming one can change its picture
  // too.
  for (const char* n : {"AttackUpIcon", "DefenceUpIcon", "MoveUpIcon", "AttackDownIcon", "DefenceDownIcon", "MoveDownIcon",
                        "BlindIcon", "PoisonIcon", "FreezeIcon"})
    out.push_back({n, StatusIcon(n)});
  return out;
}

// Draws four frames of a looping shot. The prefix, underscore included, both selects the look and
// begins the frame names, giving fire_00 to fire_03. Where a shot has a direction it faces left:
// the arrow's head is at x = 8, and the glow trails to the right of its core.
std::vector<Sprite> ProjectileFrames(const std::string& prefix) {
  std::vector<Sprite> out;
  const int frames = 4;
  for (int i = 0; i < frames; ++i) {
    // t takes 0, 0.25, 0.5 and 0.75; it leaves out 1, which the next round's frame 0 stands for.
    const float t = static_cast<float>(i) / frames;
    Canvas c(64, 64);
    const P2 m{32, 32};
    // Seeded by prefix and frame, so the flicker differs between frames yet comes out the same on
    // each run.
    Rand r(HashString(prefix) + static_cast<std::uint32_t>(i));
    if (prefix == "fire_" || prefix == "light_" || prefix == "dark_" || prefix == "poison_") {
      const float hue = prefix == "fire_" ? 20.0f : prefix == "light_" ? 52.0f : prefix == "dark_" ? 280.0f : 110.0f;
      // Trail puffs shrink from radius 9 to 3 as they fall back. The body comes after them and
      // covers the nearest.
      for (int k = 0; k < 4; ++k)
        c.Circle({m.x + 6 + static_cast<float>(k) * 5 + r.Range(-2, 2), m.y + r.Range(-4, 4)}, 9 - k * 2.0f, Flat(Hsl(hue, 0.9f, 0.5f, 0.5f)));
      c.Circle(m, 14 + 2 * std::sin(2 * kPi * t), Flat(Hsl(hue, 0.9f, 0.5f)));
      c.Circle({m.x - 2, m.y}, 8, Flat(Hsl(hue + 15, 0.9f, 0.8f)));
      // A four-pointed star looks the same after a quarter turn, so the half turn of a full cycle
      // loops without a jump.
      if (prefix == "dark_") c.Polygon(Star(m, 16, 6, 4, t * kPi), Flat(Hsl(290, 0.7f, 0.3f, 0.6f)));
    } else if (prefix == "ice_") {
      c.SetTransform(m, 1, 1, t * kPi / 2, {0, 0});
      c.Polygon({{14, 32}, {32, 24}, {52, 32}, {32, 40}}, Lit(Hsl(190, 0.8f, 0.75f)));
      c.Polygon({{32, 14}, {38, 32}, {32, 50}, {26, 32}}, Lit(Hsl(195, 0.8f, 0.85f)));
      c.ResetTransform();
    } else if (prefix == "arrow_") {
      c.Capsule({16, 32}, {54, 32}, 1.5f, 1.5f, Lit(Hsl(30, 0.5f, 0.5f)));
      c.Polygon({{8, 32}, {18, 26}, {18, 38}}, Lit(Hsl(0, 0, 0.8f)));
      c.Polygon({{50, 32}, {58, 26 + t * 2}, {56, 32}, {58, 38 - t * 2}}, Lit(Hsl(0, 0.7f, 0.5f)));
    } else if (prefix == "bubble_") {
      const float r0 = 13 + std::sin(2 * kPi * t) * 1.5f;
      c.Circle(m, r0, Flat(Hsl(200, 0.8f, 0.7f, 0.4f)));
      // A brighter skin at its rim, so the bubble reads as a bubble over any ground.
      Canvas rim(64, 64);
      rim.Circle(m, r0, Flat(Hsl(195, 0.7f, 0.85f, 0.8f)));
      rim.Circle(m, r0 - 2, Flat(Col{1, 1, 1, 1}));
      Canvas inner(64, 64);
      inner.Circle(m, r0 - 2, Flat(Col{1, 1, 1, 1}));
      // Clearing the middle leaves a 2-pixel skin, so the clear body beneath keeps its own
      // strength.
      rim.EraseWhere(inner);
      c.Blit(rim, 0, 0);
      c.Circle({m.x - 5, m.y - 5}, 4, Flat(Col{1, 1, 1, 0.85f}));
    } else if (prefix == "star_") {
      // A cycle turns the star by a fifth of a circle, 18 degrees a frame, which brings a
      // five-pointed star back onto itself.
      c.Polygon(Star(m, 16, 7, 5, t * 2 * kPi / 5), Lit(Hsl(50, 0.95f, 0.6f)));
    } else if (prefix == "wind_") {
      for (int k = 0; k < 3; ++k)
        c.Ellipse({m.x + static_cast<float>(k) * 6 - 6, m.y + std::sin(2 * kPi * (t + k * 0.3f)) * 3}, 16 - k * 3.0f, 5, 0.2f,
                  Flat(Hsl(150, 0.4f, 0.85f, 0.6f)));
    } else if (prefix == "stone_") {
      c.SetTransform(m, 1, 1, t * kPi, {0, 0});
      c.Polygon({{18, 28}, {30, 16}, {46, 22}, {48, 38}, {34, 48}, {20, 42}}, Lit(Hsl(30, 0.15f, 0.45f), 0.2f));
      c.ResetTransform();
    } else {
      // An unlisted prefix still gets a visible disc, in a hue taken from its hash, so it keeps
      // the same colour from frame to frame.
      c.Circle(m, 12, Flat(Hsl(static_cast<float>(HashString(prefix) % 360), 0.8f, 0.6f)));
    }
    c.Outline(Col{0.05f, 0.03f, 0.08f, 0.9f}, 1);
    char n[64];
    // The buffer has room for a prefix of up to 61 characters and the two digits.
    std::snprintf(n, sizeof n, "%s%02d", prefix.c_str(), i);
    out.push_back({n, c});
  }
  return out;
}

// Draws six frames of an effect that plays once. The hue comes from kLooks and the shape from the
// chain of prefix tests; an entry in the table without a branch in the chain gets the plain
// growing disc in its hue.
std::vector<Sprite> EffectFrames(const std::string& prefix) {
  std::vector<Sprite> out;
  const int frames = 6;
  struct Look {
    const char* prefix;
    float hue;
  };
  static const Look kLooks[] = {{"hit_", 45},    {"slash_", 0},   {"bite_", 350},  {"burst_", 30},  {"explosion_", 18},
                                {"heal_", 120},  {"buff_", 10},   {"debuff_", 220}, {"poison_", 110}, {"freeze_", 190},
                                {"blind_", 260}, {"dark_", 285},  {"holy_", 52},   {"summon_", 300}, {"mana_", 170}};
  // Fallback for prefixes missing from the table; the loop below replaces it on a match.
  float hue = static_cast<float>(HashString(prefix) % 360);
  for (const Look& l : kLooks)
    if (prefix == l.prefix) hue = l.hue;
  for (int i = 0; i < frames; ++i) {
    // Dividing by 5 lets t reach 1, unlike the looping projectiles, so the last frame shows the
    // end of the movement. The fade then stands at 0.2, not at nothing.
    const float t = static_cast<float>(i) / (frames - 1);
    const float fade = 1 - t * 0.8f;
    Canvas c(128, 128);
    const P2 m{64, 64};
    Rand r(HashString(prefix) * 3 + static_cast<std::uint32_t>(i));
    if (prefix == "hit_" || prefix == "burst_") {
      // The burst grows from radius 20 to 54 while it turns; the paler star on top stays smaller
      // and 0.2 radians ahead.
      c.Polygon(Star(m, 20 + 34 * t, 8 + 12 * t, 8, t), Flat(Hsl(hue, 0.95f, 0.6f, fade)));
      c.Polygon(Star(m, 10 + 18 * t, 5 + 6 * t, 8, t + 0.2f), Flat(Col{1, 1, 0.9f, fade}));
    } else if (prefix == "slash_") {
      const float a = -2.2f + 2.4f * t;
      for (int k = 0; k < 3; ++k) {
        // Each copy lags the stroke in front by 0.25 radians, and is thinner and fainter: widths
        // 3, 2 and 1, strengths 1, 0.7 and 0.4 of the fade.
        float aa = a - static_cast<float>(k) * 0.25f;
        c.Capsule({m.x + std::cos(aa) * 50, m.y + std::sin(aa) * 50}, {m.x - std::cos(aa) * 50, m.y - std::sin(aa) * 50},
                  3.0f - k, 1, Flat(Col{1, 1, 1, fade * (1 - k * 0.3f)}));
      }
    } else if (prefix == "bite_") {
      // The jaws are shut by t = 0.5, so the last three frames hold them closed while they fade.
      const float close = std::min(1.0f, t * 2);
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
          float x = 34 + static_cast<float>(k) * 20;
          // s is -1 for the upper jaw and 1 for the lower. The upper teeth's roots move from y =
          // 30 to 58 and their tips point 18 pixels down, so the closed rows pass each other.
          float y = m.y + s * (34 - 28 * close);
          c.Polygon({{x - 8, y}, {x + 8, y}, {x, y - s * 18}}, Lit(Col{0.95f, 0.95f, 0.9f, fade}));
        }
    } else if (prefix == "explosion_") {
      for (int k = 0; k < 7; ++k)
        c.Circle({m.x + r.Range(-20, 20) * t, m.y + r.Range(-20, 20) * t}, 10 + 26 * t * r.Range(0.6f, 1.0f),
                 Flat(Hsl(hue + 20 * (1 - t), 0.9f, 0.55f - 0.3f * t, fade)));
      // The bright core shrinks from 18 to 2 while the puffs spread from the centre.
      c.Circle(m, 16 * (1 - t) + 2, Flat(Col{1, 1, 0.8f, fade}));
    } else if (prefix == "heal_" || prefix == "buff_" || prefix == "debuff_" || prefix == "holy_" || prefix == "mana_") {
      for (int k = 0; k < 6; ++k) {
        // Sparks rise from y = 100 towards 30 and start again at the bottom, spaced 0.17 of a
        // cycle apart. For k = 5 at t = 0.2 the sum 1.05 wraps to 0.05, so y is 96.5. A debuff
        // uses 128 - y, which makes its arrows fall.
        float x = 24 + static_cast<float>(k) * 16, y = 100 - 70 * std::fmod(t + k * 0.17f, 1.0f);
        if (prefix == "buff_" || prefix == "debuff_")
          Arrow(c, {x, prefix == "buff_" ? y : 128 - y}, 7, prefix == "buff_", Hsl(hue, 0.85f, 0.6f, fade));
        else
          c.Polygon(Star({x, y}, 7, 2.5f, 4, 0), Flat(Hsl(hue, 0.9f, 0.7f, fade)));
      }
      if (prefix == "heal_") {
        c.Capsule({64, 44}, {64, 84}, 7, 7, Flat(Hsl(hue, 0.8f, 0.65f, fade * 0.8f)));
        c.Capsule({44, 64}, {84, 64}, 7, 7, Flat(Hsl(hue, 0.8f, 0.65f, fade * 0.8f)));
      }
      if (prefix == "holy_") c.RoundRect(48, 4, 32, 120, 12, Flat(Hsl(hue, 0.9f, 0.85f, 0.35f * fade)));
    } else if (prefix == "poison_") {
      for (int k = 0; k < 8; ++k)
        c.Circle({r.Range(30, 98), 100 - 60 * t - r.Range(0, 20)}, r.Range(4, 9), Flat(Hsl(hue + r.Range(-10, 30), 0.7f, 0.45f, fade)));
    } else if (prefix == "freeze_") {
      for (int k = 0; k < 6; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / 6;
        // The shards grow from 14 to 50 pixels and reach full length at two thirds of the way, so
        // frames 4 and 5 change in fade alone.
        float len = 14 + 36 * std::min(1.0f, t * 1.5f);
        c.Polygon({{m.x, m.y}, {m.x + std::cos(a + 0.15f) * len * 0.6f, m.y + std::sin(a + 0.15f) * len * 0.6f},
                   {m.x + std::cos(a) * len, m.y + std::sin(a) * len}, {m.x + std::cos(a - 0.15f) * len * 0.6f, m.y + std::sin(a - 0.15f) * len * 0.6f}},
                  Lit(Hsl(hue, 0.8f, 0.8f, 0.85f * fade)));
      }
    } else if (prefix == "blind_" || prefix == "dark_") {
      for (int k = 0; k < 6; ++k) {
        // Six dark blobs make half a turn over the effect while their orbit widens from 12 to 36
        // pixels across and from 9 to 27 up and down.
        float a = 2 * kPi * (static_cast<float>(k) / 6 + t * 0.5f);
        c.Circle({m.x + std::cos(a) * 24 * (0.5f + t), m.y + std::sin(a) * 18 * (0.5f + t)}, 16, Flat(Hsl(hue, 0.4f, 0.2f, 0.7f * fade)));
      }
    } else if (prefix == "summon_") {
      c.Ellipse(m, 20 + 36 * t, (20 + 36 * t) * 0.45f, 0, Flat(Hsl(hue, 0.9f, 0.65f, fade)));
      c.Ellipse(m, 16 + 34 * t, (16 + 34 * t) * 0.45f - 3, 0, Flat(Hsl(hue, 0.5f, 0.15f, 0.0f)));
      c.Polygon(Star(m, 14 + 30 * t, 6 + 12 * t, 6, t), Flat(Hsl(hue + 30, 0.8f, 0.7f, 0.6f * fade)));
    } else {
      c.Circle(m, 10 + 30 * t, Flat(Hsl(hue, 0.8f, 0.6f, fade)));
    }
    char n[64];
    std::snprintf(n, sizeof n, "%s%02d", prefix.c_str(), i);
    out.push_back({n, c});
  }
  return out;
}

}  // namespace artgen
