/*
 * Draws the hub's atlas in code and returns it as a list of named sprites. HubSprites is the way
 * in: it calls a drawing function for each picture and pairs the canvas with a name from
 * RVMainMenuArt, adding border sizes for the pieces that stretch. Plate and Pill supply the
 * bodies, the icon functions draw into a box at a given place, and Flat and Lit make the paints.
 * Shapes land on a canvas in call order, later over earlier, so the order of the lines is part of
 * the drawing. No state is kept between calls, and the random detail starts from fixed seeds.
 */
#include "tools/artgen/menu_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "menu/main_menu_art.h"

#ifndef RV_HUB_ART_HASH
// Used when the build defines no hash. The recipe is then the constant "hub unhashed", which stays
// the same however the drawing code changes.
#define RV_HUB_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

namespace Art = RVMainMenuArt;
constexpr float kPi = std::numbers::pi_v<float>;

Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
// The seed picks the grain, so layers given different seeds do not repeat one pattern over each
// other.
Paint Lit(Col c, float grain = 0.04f, std::uint32_t seed = 7) { return Paint{c, 0.4f, grain, seed, false}; }

const Col kInk{0.04f, 0.02f, 0.07f, 1};
const Col kGold = Hsl(44, 0.8f, 0.58f);
// The hub's chrome, one palette for every plate and button: a dusk-violet stone, matt, trimmed in
// gold. A top-menu section's own colour shows only in the ring round its icon.
constexpr float kChromeHue = 265;
constexpr float kChromeSat = 0.22f;
constexpr float kChromeLum = 0.36f;

float F(int v) { return static_cast<float>(v); }

// The hub's panels: a bright rim, a dark translucent body, gold studs in the corners.
Canvas Plate(int w, int h, float hue, float radius, bool studs) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Lit(Hsl(hue, 0.35f, 0.46f), 0.03f, 61));
  // The body lies 5 pixels inside the rim with a corner radius 4 smaller, so the radius passed in
  // must stay above 4; the smallest in use is 10, which gives 6.
  c.RoundRect(5, 5, F(w - 10), F(h - 10), radius - 4, Paint{Hsl(hue, 0.4f, 0.11f, 0.94f), 0.25f, 0.05f, 62, false});
  // The sheen is a sixth of the height but at most 10 pixels: a 56-pixel plate gets about 9.3, a
  // 160-pixel one gets 10.
  c.RoundRect(9, 7, F(w - 18), std::min(10.0f, F(h) / 6), 4, Flat(Col{1, 1, 1, 0.08f}));
  // Centred 12 pixels in with radius 4, a stud reaches 16 pixels from the edge. That is inside the
  // 36 and 40 pixel borders HubSprites gives the studded plates, so stretching does not distort
  // it.
  if (studs)
    for (P2 g : {P2{12, 12}, P2{F(w) - 12, 12}, P2{12, F(h) - 12}, P2{F(w) - 12, F(h) - 12}}) c.Circle(g, 4, Lit(kGold));
  return c;
}

// A lit pill of a colour with a faint sheen along its top (matt, as stone is).
Canvas Pill(int w, int h, float hue, float sat, float lum, std::uint32_t seed) {
  Canvas c(w, h);
  // The corner follows the height, so pills of different sizes keep one shape: 68 high gives about
  // 24.5, 50 high gives 18.
  const float r = F(h) * 0.36f;
  // The whole pill goes down first in a darker tone; the face, inset by 3, leaves it showing as an
  // edge. A call uses two seeds, `seed` here and `seed + 1` for the face.
  c.RoundRect(0, 0, F(w), F(h), r, Lit(Hsl(hue, sat, lum * 0.55f), 0.02f, seed));
  c.RoundRect(3, 3, F(w - 6), F(h - 6), r - 2, Lit(Hsl(hue, sat, lum), 0.03f, seed + 1));
  c.RoundRect(8, 5, F(w - 16), F(h) * 0.32f, r * 0.6f, Flat(Col{1, 1, 1, 0.07f}));
  return c;
}
Canvas ChromePill(int w, int h, std::uint32_t seed) { return Pill(w, h, kChromeHue, kChromeSat, kChromeLum, seed); }

// ---- icons (drawn into a box at (x, y) of size s) ------------------------------------------------

void Blades(Canvas& c, float x, float y, float s) {
  const Col steel = Hsl(210, 0.15f, 0.85f), grip = Hsl(25, 0.6f, 0.35f);
  for (int k = 0; k < 2; ++k) {
    // The sign mirrors the sword about the box's middle. With s = 48 and d = 1 the tip is 5.8
    // pixels from the left and the hilt 37.4; with d = -1 the two sides swap, so the blades cross.
    const float d = k ? 1.0f : -1.0f;
    const P2 tip{x + s * (0.5f - d * 0.38f), y + s * 0.1f}, hilt{x + s * (0.5f + d * 0.28f), y + s * 0.76f};
    c.Capsule(tip, hilt, 1.5f, s * 0.07f, Lit(steel));
    const P2 guard{x + s * (0.5f + d * 0.22f), y + s * 0.66f};
    c.Capsule({guard.x - s * 0.12f, guard.y - d * s * 0.1f}, {guard.x + s * 0.12f, guard.y + d * s * 0.1f}, 2.5f, 2.5f, Lit(kGold));
    // Drawn after the guard so that the grip covers the end of the blade at the hilt.
    c.Capsule(hilt, {x + s * (0.5f + d * 0.36f), y + s * 0.9f}, s * 0.05f, s * 0.05f, Lit(grip));
  }
}

// Builds the cards on canvases of their own, so that the ink line runs round each whole card and
// still shows where the next one overlaps it.
void CardFan(Canvas& c, float x, float y, float s) {
  const float hues[] = {214, 4, 118};
  for (int k = 0; k < 3; ++k) {
    Canvas card(static_cast<int>(s), static_cast<int>(s));
    // The cards turn by -0.35, 0 and 0.35 radians about a point near their lower edge. In a
    // 48-pixel box the farthest corner of a turned card stays about 2 pixels from the side, which
    // leaves room for the outline.
    card.SetTransform({s * 0.5f, s * 0.9f}, 1, 1, (F(k) - 1) * 0.35f, {0, 0});
    card.Polygon({{s * 0.3f, s * 0.12f}, {s * 0.7f, s * 0.12f}, {s * 0.7f, s * 0.88f}, {s * 0.3f, s * 0.88f}},
                 Lit(Hsl(hues[k], 0.55f, 0.5f)));
    card.Polygon({{s * 0.35f, s * 0.18f}, {s * 0.65f, s * 0.18f}, {s * 0.65f, s * 0.5f}, {s * 0.35f, s * 0.5f}},
                 Flat(Hsl(hues[k], 0.4f, 0.18f)));
    card.ResetTransform();
    card.Outline(kInk, 1);
    // Placing takes whole pixels, so a fractional x or y is cut; the menu buttons pass 16 and 10,
    // which lose nothing.
    c.Blit(card, static_cast<int>(x), static_cast<int>(y));
  }
}

void Crystal(Canvas& c, float x, float y, float s) {
  const Col green = Hsl(140, 0.65f, 0.5f);
  c.Polygon({{x + s * 0.5f, y + s * 0.08f}, {x + s * 0.78f, y + s * 0.4f}, {x + s * 0.62f, y + s * 0.92f},
             {x + s * 0.38f, y + s * 0.92f}, {x + s * 0.22f, y + s * 0.4f}},
            Lit(green, 0.02f));
  c.Polygon({{x + s * 0.5f, y + s * 0.14f}, {x + s * 0.62f, y + s * 0.42f}, {x + s * 0.5f, y + s * 0.5f},
             {x + s * 0.38f, y + s * 0.42f}},
            Flat(Hsl(140, 0.5f, 0.82f, 0.8f)));
  // The arrow of rising power.
  c.Polygon({{x + s * 0.82f, y + s * 0.18f}, {x + s * 0.98f, y + s * 0.42f}, {x + s * 0.66f, y + s * 0.42f}},
            Lit(Hsl(55, 0.95f, 0.62f)));
  // The shaft starts at 0.40 of the box while the head ends at 0.42, so the two overlap and no
  // seam shows. Its middle, 0.82, lies under the head's tip.
  c.RoundRect(x + s * 0.77f, y + s * 0.4f, s * 0.1f, s * 0.34f, 1, Lit(Hsl(55, 0.95f, 0.62f)));
}

// Returns `points * 2` corners, alternating outer and inner radius. The quarter turn taken off
// puts the first outer corner straight above the centre, as y grows downwards; five points give
// ten corners 36 degrees apart.
std::vector<P2> StarPoints(P2 m, float outer, float inner, int points, float turn) {
  std::vector<P2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + kPi * F(i) / F(points) - kPi / 2;
    const float r = i % 2 ? inner : outer;
    pts.push_back({m.x + std::cos(a) * r, m.y + std::sin(a) * r});
  }
  return pts;
}

void SummonStar(Canvas& c, float x, float y, float s) {
  const P2 m{x + s / 2, y + s / 2};
  c.Ellipse(m, s * 0.46f, s * 0.46f, 0, Flat(Hsl(48, 0.9f, 0.6f, 0.35f)));
  // The dark disc covers the middle of the pale one and leaves a ring of 0.06 of the box, about
  // 2.9 pixels at 48.
  c.Ellipse(m, s * 0.4f, s * 0.4f, 0, Flat(Hsl(265, 0.45f, 0.16f)));
  c.Polygon(StarPoints(m, s * 0.36f, s * 0.15f, 5, 0), Lit(Hsl(48, 0.95f, 0.6f)));
  c.Circle(m, s * 0.07f, Flat(Hsl(0, 0.9f, 0.55f)));
}

void Gear(Canvas& c, float x, float y, float s) {
  const P2 m{x + s / 2, y + s / 2};
  const Col iron = Hsl(260, 0.12f, 0.72f);
  for (int k = 0; k < 8; ++k) {
    // Eight teeth, 45 degrees apart. Their round roots reach 0.28 of the box from the centre, so
    // the 0.3 disc drawn next hides them.
    const float a = kPi * F(k) / 4;
    c.Capsule({m.x + std::cos(a) * s * 0.2f, m.y + std::sin(a) * s * 0.2f},
              {m.x + std::cos(a) * s * 0.42f, m.y + std::sin(a) * s * 0.42f}, s * 0.08f, s * 0.07f, Lit(iron));
  }
  c.Circle(m, s * 0.3f, Lit(iron));
  // The hole is a dark disc painted on, not a cut: what lies under the gear does not show through.
  c.Circle(m, s * 0.12f, Flat(Hsl(265, 0.4f, 0.12f)));
}

void ArrowLeft(Canvas& c, float x, float y, float s, Col col) {
  c.Polygon({{x + s * 0.12f, y + s * 0.5f}, {x + s * 0.52f, y + s * 0.14f}, {x + s * 0.52f, y + s * 0.86f}}, Lit(col));
  // The shaft begins inside the head, at 0.46 against the head's edge at 0.52, so the ink line
  // added later runs round one joined shape.
  c.RoundRect(x + s * 0.46f, y + s * 0.36f, s * 0.42f, s * 0.28f, 2, Lit(col));
}

void House(Canvas& c, float x, float y, float s, Col col) {
  c.Polygon({{x + s * 0.5f, y + s * 0.1f}, {x + s * 0.92f, y + s * 0.5f}, {x + s * 0.08f, y + s * 0.5f}}, Lit(col));
  // The walls start at 0.46, above the eaves at 0.5, to join the roof; walls and door both end at
  // 0.88.
  c.RoundRect(x + s * 0.2f, y + s * 0.46f, s * 0.6f, s * 0.42f, 2, Lit(col));
  c.RoundRect(x + s * 0.42f, y + s * 0.62f, s * 0.16f, s * 0.26f, 1, Flat(Hsl(265, 0.45f, 0.15f)));
}

// ---- the pieces --------------------------------------------------------------------------------

Canvas Background() {
  const int w = 960, h = 720;
  Canvas c(w, h);
  // The sky: deep indigo above, a dusk of violet and sickly teal at the horizon.
  const float horizon = 470;
  // The rows run to the bottom of the picture, with t held at 1 below the horizon; the floor is
  // painted over those rows later. Squaring t keeps the upper sky dark: at row 235 t is 0.5 but
  // the mix only 0.25. Teal enters past row 329 and reaches a share of 0.6 at the horizon.
  for (int y = 0; y < h; ++y) {
    const float t = std::min(1.0f, F(y) / horizon);
    Col sky = Hsl(250, 0.5f, 0.07f).Mix(Hsl(285, 0.45f, 0.2f), t * t);
    if (t > 0.7f) sky = sky.Mix(Hsl(175, 0.35f, 0.28f), (t - 0.7f) / 0.3f * 0.6f);
    c.RoundRect(0, F(y), F(w), 1, 0, Flat(sky));
  }
  // Stars, clouds, tendrils and ruins all draw from this one sequence in turn. Adding or removing
  // a draw changes everything random that comes after it.
  Rand rnd(2718);
  for (int i = 0; i < 150; ++i) {
    // Stars stop 60 pixels above the horizon, at row 410.
    const P2 p{rnd.Range(0, F(w)), rnd.Range(0, horizon - 60)};
    const float r = rnd.Range(0.6f, 1.8f);
    c.Circle(p, r, Flat(Hsl(rnd.Range(40, 220), 0.3f, 0.85f, rnd.Range(0.35f, 0.9f))));
  }
  // A watching moon with a slit pupil, half behind a veil.
  c.Circle({730, 150}, 82, Flat(Hsl(60, 0.5f, 0.75f, 0.12f)));
  c.Circle({730, 150}, 64, Lit(Hsl(52, 0.45f, 0.78f), 0.05f, 5));
  c.Ellipse({730, 150}, 12, 44, 0, Flat(Hsl(350, 0.6f, 0.18f, 0.85f)));
  // Thin clouds drifting across it.
  for (int k = 0; k < 9; ++k) {
    const P2 at{rnd.Range(560, 900), rnd.Range(100, 220)};
    c.Ellipse(at, rnd.Range(50, 110), rnd.Range(5, 10), rnd.Range(-0.05f, 0.05f), Flat(Hsl(270, 0.3f, 0.2f, 0.4f)));
  }
  // Far ruins and the tendrils rising behind them.
  Canvas far(w, h);
  // The tendrils are drawn before the ruins on the same canvas, so the ruins stand in front of
  // them.
  for (int k = 0; k < 7; ++k) {
    const float bx = 40 + F(k) * 140 + rnd.Range(-30, 30);
    far.Capsule({bx, horizon + 10}, {bx + rnd.Range(-60, 60), horizon - rnd.Range(140, 260)}, 14, 2,
                Flat(Hsl(280, 0.3f, 0.12f)));
  }
  for (int k = 0; k < 12; ++k) {
    const float bx = F(k) * 86 + rnd.Range(0, 40), tall = rnd.Range(40, 130);
    // The walls reach 20 pixels below the horizon on purpose: the floor, painted after this layer
    // is placed, trims them to a straight line.
    far.RoundRect(bx, horizon - tall, rnd.Range(28, 60), tall + 20, 2, Flat(Hsl(265, 0.35f, 0.1f)));
    far.Polygon({{bx - 4, horizon - tall}, {bx + 20, horizon - tall - 34}, {bx + 44, horizon - tall}},
                Flat(Hsl(265, 0.35f, 0.1f)));
  }
  c.Blit(far, 0, 0);
  // The flagstone floor of the summoners' hall.
  for (int y = static_cast<int>(horizon); y < h; ++y) {
    const float t = (F(y) - horizon) / (F(h) - horizon);
    c.RoundRect(0, F(y), F(w), 1, 0, Flat(Hsl(255, 0.25f, 0.13f).Mix(Hsl(250, 0.3f, 0.06f), t)));
  }
  for (int row = 0; row < 6; ++row) {
    // The square term widens the gaps towards the viewer, which gives the floor its depth. The
    // joints fall at 478, 491.5, 520, 563.5, 622 and 695.5, each gap 15 pixels wider than the one
    // before.
    const float y = horizon + 8 + F(row * row) * 7.5f + F(row) * 6;
    c.RoundRect(0, y, F(w), 1.5f, 0, Flat(Col{0, 0, 0, 0.35f}));
  }
  // The summoning circle glowing faintly in the floor.
  const P2 m{480, 610};
  // Two rings, each made of a glowing ellipse with a smaller dark one over it. The outer ring is
  // 20 pixels wide at the sides but 8 at top and bottom, as a circle lying on the floor would
  // look.
  c.Ellipse(m, 300, 70, 0, Flat(Hsl(170, 0.7f, 0.5f, 0.18f)));
  c.Ellipse(m, 280, 62, 0, Flat(Hsl(255, 0.3f, 0.09f, 0.9f)));
  c.Ellipse(m, 250, 54, 0, Flat(Hsl(170, 0.7f, 0.55f, 0.14f)));
  c.Ellipse(m, 240, 50, 0, Flat(Hsl(255, 0.3f, 0.08f, 0.92f)));
  for (int k = 0; k < 10; ++k) {
    const float a = kPi * 2 * F(k) / 10;
    // The lights sit at radii 265 and 58, halfway between the dark ellipse of 280 by 62 and the
    // inner glow of 250 by 54.
    c.Circle({m.x + std::cos(a) * 265, m.y + std::sin(a) * 58}, 4, Flat(Hsl(170, 0.8f, 0.65f, 0.5f)));
  }
  // A vignette draws the eye to the middle.
  for (int k = 0; k < 12; ++k) {
    // The strips all start at the edge and grow by 6 pixels, so they pile up there. The outer 6
    // pixels take twelve layers of 0.05, about 46 per cent black in all, while pixels 66 to 72
    // take one.
    const float in = F(k) * 6;
    c.RoundRect(0, 0, in + 6, F(h), 0, Flat(Col{0, 0, 0, 0.05f}));
    c.RoundRect(F(w) - in - 6, 0, in + 6, F(h), 0, Flat(Col{0, 0, 0, 0.05f}));
  }
  return c;
}

// A top-menu button in the chrome; `accent`, the section's colour, rings its icon's socket.
Canvas MenuButton(float accent, void (*icon)(Canvas&, float, float, float)) {
  const int w = 380, h = 68;
  Canvas c = ChromePill(w, h, 71);
  // The icon's socket at the left end.
  c.Circle({40, 34}, 29, Lit(Hsl(accent, 0.4f, 0.42f), 0.02f, 72));
  c.Circle({40, 34}, 26, Lit(Hsl(kChromeHue, kChromeSat, 0.14f), 0.02f, 73));
  // The icon has a canvas of its own because Outline follows whatever is drawn on it; on the
  // button's canvas it would trace the pill instead. Both canvases are the same size, so the
  // coordinates agree: the 48-pixel box at (16, 10) is centred on the socket at (40, 34).
  Canvas glyph(w, h);
  icon(glyph, 16, 10, 48);
  glyph.Outline(kInk, 1);
  c.Blit(glyph, 0, 0);
  c.RoundRect(80, 12, 2, 44, 1, Flat(Hsl(44, 0.7f, 0.6f, 0.6f)));
  return c;
}

// Draws the house for the top button and the arrow for the back button. The 36-pixel icon box is
// centred in the height and ends at x = 46, leaving the rest of the pill plain.
Canvas HomeButton(bool top) {
  const int w = 168, h = 50;
  Canvas c = ChromePill(w, h, 81);
  Canvas glyph(w, h);
  if (top) House(glyph, 10, 7, 36, Hsl(44, 0.7f, 0.75f));
  else ArrowLeft(glyph, 10, 7, 36, Hsl(44, 0.7f, 0.75f));
  glyph.Outline(kInk, 1);
  c.Blit(glyph, 0, 0);
  return c;
}

Canvas RoundButton(bool present) {
  Canvas c(68, 68);
  // The darker disc shows as a 5-pixel edge round the face of radius 28.
  c.Circle({34, 34}, 33, Lit(Hsl(kChromeHue, kChromeSat, kChromeLum * 0.55f), 0.02f, 91));
  c.Circle({34, 34}, 28, Lit(Hsl(kChromeHue, kChromeSat, kChromeLum), 0.03f, 92));
  c.Ellipse({30, 22}, 16, 8, 0, Flat(Col{1, 1, 1, 0.07f}));
  Canvas glyph(68, 68);
  if (present) {
    glyph.RoundRect(16, 30, 36, 24, 3, Lit(Hsl(350, 0.7f, 0.5f)));
    glyph.RoundRect(13, 23, 42, 10, 3, Lit(Hsl(350, 0.7f, 0.58f)));
    glyph.RoundRect(31, 23, 6, 31, 1, Lit(kGold));
    glyph.Ellipse({27, 19}, 7, 5, -0.5f, Lit(kGold));
    glyph.Ellipse({41, 19}, 7, 5, 0.5f, Lit(kGold));
  } else {
    // A scroll of news.
    glyph.RoundRect(20, 16, 28, 36, 4, Lit(Hsl(42, 0.35f, 0.85f)));
    glyph.Capsule({17, 16}, {51, 16}, 4, 4, Lit(Hsl(30, 0.4f, 0.6f)));
    glyph.Capsule({17, 52}, {51, 52}, 4, 4, Lit(Hsl(30, 0.4f, 0.6f)));
    // The fourth line is shorter, 12 against 18, like the end of a paragraph.
    for (int k = 0; k < 4; ++k) glyph.RoundRect(25, 23 + F(k) * 7, k == 3 ? 12.0f : 18.0f, 2.5f, 1, Flat(Hsl(265, 0.3f, 0.3f)));
  }
  glyph.Outline(kInk, 1);
  c.Blit(glyph, 0, 0);
  return c;
}

Canvas Badge() {
  Canvas c(28, 28);
  c.Circle({14, 14}, 13, Lit(Hsl(0, 0.85f, 0.5f), 0.02f));
  // A glyph is 7 font pixels tall, so at scale 2.4 it measures 16.8, and taking off half, 8.4,
  // centres it on y = 14.
  c.Text("!", 14 - Canvas::TextWidth("!", 2.4f) / 2, 14 - 8.4f, 2.4f, Col{1, 1, 1, 1});
  c.Outline(kInk, 1);
  return c;
}

// Kind 0 is the diamond and 1 the crumbs; any other value gives the powder.
Canvas CurrencyIcon(int kind) {
  Canvas c(30, 30);
  if (kind == 0) {
    c.Polygon({{15, 3}, {27, 11}, {15, 27}, {3, 11}}, Lit(Hsl(195, 0.85f, 0.55f), 0.02f));
    c.Polygon({{15, 6}, {21, 11}, {15, 12}, {9, 11}}, Flat(Hsl(195, 0.6f, 0.88f, 0.85f)));
  } else if (kind == 1) {
    // Crumbs: amber shards of a broken card.
    c.Polygon({{5, 22}, {12, 8}, {17, 21}}, Lit(Hsl(34, 0.85f, 0.55f)));
    c.Polygon({{14, 25}, {20, 6}, {26, 18}}, Lit(Hsl(28, 0.8f, 0.5f)));
    c.Polygon({{8, 27}, {14, 20}, {19, 27}}, Lit(Hsl(40, 0.85f, 0.62f)));
  } else {
    // Powder: a violet heap with a glint.
    c.Ellipse({15, 21}, 12, 7, 0, Lit(Hsl(285, 0.55f, 0.55f)));
    c.Ellipse({15, 16}, 7, 6, 0, Lit(Hsl(285, 0.55f, 0.62f)));
    c.Circle({19, 12}, 2, Flat(Col{1, 1, 1, 0.85f}));
  }
  c.Outline(kInk, 1);
  return c;
}

Canvas GaugeBase() {
  Canvas c(40, 14);
  // The corner radius 7 is half the height and equals the side borders set in HubSprites, so the
  // round ends keep their shape when the middle stretches.
  c.RoundRect(0, 0, 40, 14, 7, Lit(Hsl(260, 0.3f, 0.12f), 0.02f));
  c.RoundRect(2, 2, 36, 10, 5, Flat(Hsl(260, 0.35f, 0.05f)));
  return c;
}

Canvas GaugeFill() {
  Canvas c(140, 14);
  // The inset of 2 and the height of 10 match the groove in GaugeBase, so the fill lies in it when
  // both share a top edge.
  c.RoundRect(2, 2, 136, 10, 5, Lit(Hsl(168, 0.75f, 0.5f), 0.02f));
  c.RoundRect(4, 3, 132, 3, 2, Flat(Col{1, 1, 1, 0.3f}));
  return c;
}

Canvas CloseButton() {
  Canvas c(56, 56);
  c.Circle({28, 28}, 27, Lit(Hsl(355, 0.55f, 0.3f), 0.02f));
  c.Circle({28, 28}, 22, Lit(Hsl(355, 0.6f, 0.45f), 0.03f));
  c.Capsule({19, 19}, {37, 37}, 3.5f, 3.5f, Lit(Hsl(40, 0.3f, 0.92f)));
  c.Capsule({37, 19}, {19, 37}, 3.5f, 3.5f, Lit(Hsl(40, 0.3f, 0.92f)));
  c.Outline(kInk, 1);
  return c;
}

Canvas TitleBand() {
  Canvas c(200, 52);
  c.RoundRect(0, 4, 200, 44, 20, Lit(Hsl(270, 0.45f, 0.34f), 0.03f, 101));
  c.RoundRect(4, 8, 192, 36, 17, Lit(Hsl(270, 0.5f, 0.22f), 0.03f, 102));
  // The gold lines take rows 0 to 3 and 49 to 52, a pixel clear of the band, which runs from 4 to
  // 48.
  c.RoundRect(10, 0, 180, 3, 1, Flat(kGold));
  c.RoundRect(10, 49, 180, 3, 1, Flat(kGold));
  return c;
}

}  // namespace

// The literals join at compile time, so RV_HUB_ART_HASH must expand to a string literal. The
// result has static lifetime and is not to be freed.
const char* HubArtRecipe() { return "hub " RV_HUB_ART_HASH; }

// Draws every picture anew on each call. Where four numbers follow a canvas they are its borders,
// chosen to cover the rounded corners; a zero pair, as on the gauge base and title band, leaves
// that direction without a border.
std::vector<Sprite> HubSprites() {
  std::vector<Sprite> out;
  out.push_back({Art::kBackground, Background()});
  out.push_back({Art::kHeaderBar, Plate(160, 64, kChromeHue, 10, false), 24, 24, 24, 24});
  out.push_back({Art::kRankGaugeBase, GaugeBase(), 7, 7, 0, 0});
  out.push_back({Art::kRankGaugeFill, GaugeFill()});
  out.push_back({Art::kIconDiamond, CurrencyIcon(0)});
  out.push_back({Art::kIconCrumb, CurrencyIcon(1)});
  out.push_back({Art::kIconPowder, CurrencyIcon(2)});
  out.push_back({Art::kHomeBar, Plate(120, 60, kChromeHue, 18, false), 24, 24, 24, 24});
  out.push_back({Art::kBackButton, HomeButton(false)});
  out.push_back({Art::kTopButton, HomeButton(true)});
  out.push_back({Art::kInfoButton, RoundButton(false)});
  out.push_back({Art::kPresentButton, RoundButton(true)});
  out.push_back({Art::kPresentBadge, Badge()});
  out.push_back({Art::kMenuPlate, Plate(160, 160, kChromeHue, 24, true), 40, 40, 40, 40});
  // The first argument is the hue of the socket ring, the second the icon to draw; any function
  // with the same four parameters can serve.
  out.push_back({Art::kMenuButtonWar, MenuButton(356, Blades)});
  out.push_back({Art::kMenuButtonCollection, MenuButton(218, CardFan)});
  out.push_back({Art::kMenuButtonPowerUp, MenuButton(140, Crystal)});
  out.push_back({Art::kMenuButtonCardGet, MenuButton(42, SummonStar)});
  out.push_back({Art::kMenuButtonOption, MenuButton(kChromeHue, Gear)});
  out.push_back({Art::kDialogWindow, Plate(200, 200, kChromeHue, 22, true), 36, 36, 36, 36});
  out.push_back({Art::kDialogTitle, TitleBand(), 26, 26, 0, 0});
  // The confirming button in the chrome's gold, the other in its stone.
  out.push_back({Art::kDialogOkButton, Pill(200, 64, 44, 0.45f, 0.42f, 111), 26, 26, 24, 24});
  out.push_back({Art::kDialogButton, ChromePill(200, 64, 121), 26, 26, 24, 24});
  out.push_back({Art::kDialogCloseButton, CloseButton()});
  out.push_back({Art::kCurrencyPlate, Plate(80, 56, kChromeHue, 12, false), 20, 20, 20, 20});
  return out;
}

}  // namespace artgen
