#include "tools/artgen/battle_art.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "battle/battle_art.h"

#ifndef RV_BATTLE_ART_HASH
#define RV_BATTLE_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Paint Glow(Col c) { return Paint{c, 0, 0, 1, true}; }
Paint Ground(Col c, float grain, std::uint32_t seed) { return Paint{c, 0.15f, grain, seed, false}; }
Paint Lit(Col c, std::uint32_t seed = 5) { return Paint{c, 0.45f, 0.03f, seed, false}; }

// A flattened ring on the ground: the ellipse (rx, ry) less the one `width` inside it.
void Ring(Canvas& c, P2 at, float rx, float ry, float width, Col color) {
  Canvas ring(c.width(), c.height());
  ring.Ellipse(at, rx, ry, 0, Glow(color));
  Canvas cut(c.width(), c.height());
  cut.Ellipse(at, rx - width, ry - width * ry / rx, 0, Glow(Col{1, 1, 1, 1}));
  ring.EraseWhere(cut);
  c.Blit(ring, 0, 0);
}

// A star of `points` points laid flat on the ground (heights halved).
std::vector<P2> GroundStar(P2 at, float outer, float inner, int points, float turn) {
  std::vector<P2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 ? inner : outer;
    out.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r * 0.5f});
  }
  return out;
}

// A summon circle seen on the ground: a glowing double rim, a ring of runes, a seven-pointed star
// and a faint fill, in the side's hue (the player's cold blue, the enemy's crimson).
Canvas SummonCircle(float hue, std::uint32_t seed) {
  const int w = 880, h = 440;
  Canvas c(w, h);
  const P2 m{w / 2.0f, h / 2.0f};
  c.Ellipse(m, 436, 216, 0, Glow(Hsl(hue, 0.7f, 0.35f, 0.22f)));
  Ring(c, m, 438, 218, 10, Hsl(hue, 0.85f, 0.65f, 0.95f));
  Ring(c, m, 412, 205, 4, Hsl(hue, 0.8f, 0.75f, 0.8f));
  Ring(c, m, 300, 149, 6, Hsl(hue, 0.85f, 0.6f, 0.85f));
  Rand r(seed);
  // The runes between the outer rims: small marks at even steps round the circle.
  for (int i = 0; i < 28; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 28;
    const P2 p{m.x + std::cos(a) * 356, m.y + std::sin(a) * 177};
    const float s = r.Range(9, 14);
    switch (r.Int(0, 2)) {
      case 0: c.Polygon({{p.x - s, p.y + s * 0.4f}, {p.x, p.y - s * 0.5f}, {p.x + s, p.y + s * 0.4f}}, Glow(Hsl(hue, 0.9f, 0.8f, 0.9f))); break;
      case 1: c.Capsule({p.x - s, p.y}, {p.x + s, p.y}, 2.5f, 2.5f, Glow(Hsl(hue, 0.9f, 0.8f, 0.9f))); break;
      default: c.Ellipse(p, s * 0.6f, s * 0.35f, 0, Glow(Hsl(hue, 0.9f, 0.82f, 0.9f))); break;
    }
  }
  // The star inside the inner rim, its outline bright and its middle dim.
  c.Polygon(GroundStar(m, 292, 130, 7, -kPi / 2), Glow(Hsl(hue, 0.85f, 0.6f, 0.75f)));
  c.Polygon(GroundStar(m, 276, 120, 7, -kPi / 2), Glow(Hsl(hue, 0.6f, 0.2f, 0.55f)));
  Ring(c, m, 110, 55, 5, Hsl(hue, 0.9f, 0.75f, 0.9f));
  c.Ellipse(m, 40, 20, 0, Glow(Hsl(hue, 0.9f, 0.85f, 0.7f)));
  return c;
}

Canvas ManaOrb(float hue, float sat, float lum) {
  Canvas c(48, 48);
  const P2 m{24, 24};
  c.Circle(m, 23, Glow(Hsl(hue, sat, lum + 0.15f, 0.35f)));
  c.Circle(m, 17, Lit(Hsl(hue, sat, lum), 31));
  c.Circle({m.x - 1, m.y + 2}, 10, Glow(Hsl(hue, sat * 0.8f, std::min(0.9f, lum + 0.25f), 0.55f)));
  c.Circle({m.x - 6, m.y - 6}, 4.5f, Glow(Col{1, 1, 1, 0.9f}));
  c.Outline(Hsl(hue, 0.6f, 0.12f), 1);
  return c;
}

Canvas GaugeFrame() {
  Canvas c(64, 24);
  c.RoundRect(0, 0, 64, 24, 8, Lit(Hsl(265, 0.25f, 0.16f), 41));
  c.RoundRect(3, 3, 58, 18, 6, Glow(Hsl(265, 0.3f, 0.06f)));
  return c;
}

Canvas GaugeFill(float hue) {
  Canvas c(56, 16);
  c.RoundRect(0, 0, 56, 16, 5, Lit(Hsl(hue, 0.8f, 0.5f), 43));
  c.RoundRect(3, 2, 50, 4, 2, Glow(Hsl(hue, 0.7f, 0.8f, 0.7f)));
  return c;
}

// --- the HUD -------------------------------------------------------------------------------------

// A faceted gem of one mana colour for the gauges and the change control; `empty` draws the
// dull, hollow stone of a colour at 0.
Canvas ManaIcon(float hue, float sat, bool empty) {
  Canvas c(42, 42);
  const Col body = empty ? Hsl(260, 0.08f, 0.32f) : Hsl(hue, sat, 0.48f);
  c.Polygon({{21, 2}, {38, 15}, {31, 39}, {11, 39}, {4, 15}}, Lit(body, 61));
  c.Polygon({{21, 7}, {32, 16}, {21, 19}, {10, 16}}, Glow(empty ? Hsl(260, 0.1f, 0.45f, 0.8f) : Hsl(hue, sat * 0.7f, 0.78f, 0.85f)));
  if (!empty) c.Circle({15, 13}, 3, Glow(Col{1, 1, 1, 0.85f}));
  c.Outline(Hsl(hue, 0.4f, 0.1f), 1);
  return c;
}

// The dark, rimmed plate behind the HUD's groups (sliced, borders 16).
Canvas HudPlate() {
  Canvas c(48, 48);
  c.RoundRect(0, 0, 48, 48, 14, Glow(Hsl(262, 0.45f, 0.55f, 0.65f)));
  c.RoundRect(2, 2, 44, 44, 12, Glow(Hsl(262, 0.35f, 0.08f, 0.8f)));
  return c;
}

// A HUD button: violet stone with a bright rim (sliced, borders 18).
Canvas HudButton() {
  Canvas c(64, 48);
  c.RoundRect(0, 0, 64, 48, 16, Lit(Hsl(270, 0.4f, 0.45f), 71));
  c.RoundRect(4, 4, 56, 40, 12, Lit(Hsl(265, 0.45f, 0.24f), 72));
  c.RoundRect(8, 6, 48, 10, 5, Glow(Col{1, 1, 1, 0.14f}));
  return c;
}

// The hand change: a round stone with two arrows chasing each other.
Canvas HandChangeButton() {
  Canvas c(84, 84);
  const P2 m{42, 42};
  c.Circle(m, 41, Lit(Hsl(268, 0.45f, 0.42f), 81));
  c.Circle(m, 36, Lit(Hsl(262, 0.5f, 0.2f), 82));
  const Col arrow = Hsl(48, 0.85f, 0.62f);
  for (int half = 0; half < 2; ++half) {
    const float from = kPi * static_cast<float>(half) + 0.35f, to = from + kPi - 0.8f;
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / steps;
      const float b = from + (to - from) * static_cast<float>(i + 1) / steps;
      c.Capsule({m.x + std::cos(a) * 22, m.y + std::sin(a) * 22}, {m.x + std::cos(b) * 22, m.y + std::sin(b) * 22}, 3.5f, 3.5f, Glow(arrow));
    }
    const P2 tip{m.x + std::cos(to) * 22, m.y + std::sin(to) * 22};
    const P2 dir{-std::sin(to), std::cos(to)}, out{std::cos(to), std::sin(to)};
    c.Polygon({{tip.x + dir.x * 11, tip.y + dir.y * 11}, {tip.x + out.x * 9, tip.y + out.y * 9}, {tip.x - out.x * 9, tip.y - out.y * 9}}, Glow(arrow));
  }
  c.Outline(Hsl(265, 0.4f, 0.08f), 1);
  return c;
}

// The selected hand card's glowing edge (sliced, borders 20).
Canvas CardSelect() {
  Canvas c(56, 56);
  c.RoundRect(0, 0, 56, 56, 16, Glow(Hsl(48, 0.95f, 0.6f, 0.95f)));
  Canvas cut(56, 56);
  cut.RoundRect(6, 6, 44, 44, 11, Glow(Col{1, 1, 1, 1}));
  c.EraseWhere(cut);
  return c;
}

// --- the battle scene ------------------------------------------------------------------------------

float F(int v) { return static_cast<float>(v); }
const Col kInk{0.05f, 0.02f, 0.08f, 1};
const Col kGold = Hsl(44, 0.85f, 0.6f);

// A rimmed stone of the scene's look: a bright rim, a dark translucent body and a sheen on top.
Canvas Stone(int w, int h, float radius, float hue, float rimLum, float bodyLum, std::uint32_t seed) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Lit(Hsl(hue, 0.42f, rimLum), seed));
  c.RoundRect(4, 4, F(w - 8), F(h - 8), radius - 3, Lit(Hsl(hue, 0.45f, bodyLum), seed + 1));
  c.RoundRect(8, 6, F(w - 16), std::min(12.0f, F(h) / 5), 5, Glow(Col{1, 1, 1, 0.13f}));
  return c;
}

// A round header button with a gold glyph drawn by `glyph` on a 64 x 56 stone.
template <class G>
Canvas RoundButton(float hue, G glyph) {
  Canvas c(64, 56);
  c.Blit(Stone(62, 54, 18, hue, 0.46f, 0.22f, 91), 1, 1);
  Canvas g(64, 56);
  glyph(g, Glow(kGold));
  g.Outline(kInk, 1);
  c.Blit(g, 0, 0);
  return c;
}

// Chevrons pointing right: `n` of them centred on the button.
void Chevrons(Canvas& c, const Paint& p, int n) {
  const float w = n > 2 ? 9 : 13, gap = n > 2 ? 10 : 14;
  const float x0 = 32 - (gap * F(n - 1) + w) / 2;
  for (int i = 0; i < n; ++i) {
    const float x = x0 + gap * F(i);
    c.Polygon({{x, 16}, {x + w, 28}, {x, 40}, {x + 4, 28}}, p);
  }
}

// A window's frame: a bright violet rim, a deep translucent body, gold studs (sliced, borders 32).
Canvas WindowFrame() {
  Canvas c(96, 96);
  c.RoundRect(0, 0, 96, 96, 22, Lit(Hsl(266, 0.4f, 0.5f), 101));
  c.RoundRect(6, 6, 84, 84, 17, Paint{Hsl(262, 0.45f, 0.1f, 0.95f), 0.25f, 0.05f, 102, false});
  c.RoundRect(10, 9, 76, 10, 5, Glow(Col{1, 1, 1, 0.07f}));
  for (P2 g : {P2{14, 14}, P2{82, 14}, P2{14, 82}, P2{82, 82}}) c.Circle(g, 4.5f, Lit(kGold));
  return c;
}

// A category's base plate on the MVP window: the category's colour in a gold-edged bar.
Canvas CategoryPlate(Col color) {
  Canvas c(96, 64);
  c.RoundRect(0, 0, 96, 64, 18, Lit(kGold, 111));
  c.RoundRect(3, 3, 90, 58, 15, Lit(color.Mix(Col{0.1f, 0.05f, 0.15f, 1}, 0.2f), 112));
  c.RoundRect(7, 5, 82, 14, 6, Glow(Col{1, 1, 1, 0.16f}));
  return c;
}

Canvas CloseButton() {
  Canvas c(60, 60);
  c.Circle({30, 30}, 28, Lit(Hsl(266, 0.4f, 0.5f), 121));
  c.Circle({30, 30}, 25, Lit(Hsl(350, 0.55f, 0.32f), 122));
  c.Capsule({20, 20}, {40, 40}, 3.5f, 3.5f, Glow(Col{0.96f, 0.92f, 0.98f, 1}));
  c.Capsule({40, 20}, {20, 40}, 3.5f, 3.5f, Glow(Col{0.96f, 0.92f, 0.98f, 1}));
  c.Outline(kInk, 1);
  return c;
}

// The three share buttons: a speech balloon (a post), a framed picture (an album), a camera.
Canvas ShareButton(int kind) {
  Canvas c(60, 60);
  const float hue = kind == 0 ? 200.0f : kind == 1 ? 225.0f : 320.0f;
  c.Circle({30, 30}, 28, Lit(Hsl(hue, 0.55f, 0.5f), 131));
  c.Circle({30, 30}, 25, Lit(Hsl(hue, 0.6f, 0.3f), 132));
  const Paint ink = Glow(Col{0.97f, 0.96f, 1, 1});
  if (kind == 0) {
    c.Ellipse({30, 27}, 15, 11, 0, ink);
    c.Polygon({{22, 34}, {28, 36}, {19, 44}}, ink);
  } else if (kind == 1) {
    c.RoundRect(15, 18, 30, 24, 3, ink);
    c.Polygon({{18, 39}, {27, 27}, {33, 34}, {37, 30}, {42, 39}}, Glow(Hsl(hue, 0.6f, 0.32f)));
    c.Circle({37, 24}, 3, Glow(Hsl(48, 0.9f, 0.6f)));
  } else {
    c.RoundRect(14, 21, 32, 21, 5, ink);
    c.RoundRect(24, 17, 12, 6, 2, ink);
    c.Circle({30, 31}, 7, Glow(Hsl(hue, 0.6f, 0.3f)));
    c.Circle({30, 31}, 4, ink);
  }
  c.Outline(kInk, 1);
  return c;
}

// The book button of the enemy page: an open book on a round stone.
Canvas DescButton() {
  Canvas c(56, 56);
  c.Circle({28, 28}, 26, Lit(Hsl(266, 0.4f, 0.5f), 141));
  c.Circle({28, 28}, 23, Lit(Hsl(262, 0.5f, 0.22f), 142));
  c.Polygon({{12, 18}, {27, 21}, {27, 40}, {12, 37}}, Lit(Hsl(40, 0.3f, 0.88f), 143));
  c.Polygon({{29, 21}, {44, 18}, {44, 37}, {29, 40}}, Lit(Hsl(40, 0.3f, 0.82f), 144));
  for (int i = 0; i < 3; ++i) {
    const float y = 25 + F(i) * 4.5f;
    c.Capsule({15, y}, {24, y + 0.6f}, 0.7f, 0.7f, Glow(Hsl(262, 0.4f, 0.35f)));
    c.Capsule({32, y + 0.6f}, {41, y}, 0.7f, 0.7f, Glow(Hsl(262, 0.4f, 0.35f)));
  }
  c.Outline(kInk, 1);
  return c;
}

// One frame of the rank-up burst: a ring swelling and fading, with golden rays.
Canvas RankBurst(int frame, int frames) {
  const int size = 220;
  Canvas c(size, size);
  const float t = F(frame) / F(frames - 1);
  const P2 m{110, 110};
  const float fade = 1 - t * 0.85f;
  Rand r(151);
  for (int i = 0; i < 12; ++i) {
    const float a = 2 * kPi * F(i) / 12 + 0.2f * t;
    const float inner = 20 + 60 * t, outer = inner + 20 + 28 * (1 - t) + r.Range(0, 8);
    const P2 p0{m.x + std::cos(a) * inner, m.y + std::sin(a) * inner};
    const P2 p1{m.x + std::cos(a) * outer, m.y + std::sin(a) * outer};
    c.Capsule(p0, p1, 3.5f * fade, 0.8f, Glow(Hsl(46, 0.95f, 0.65f, 0.9f * fade)));
  }
  const float ring = 24 + 76 * t;
  Canvas band(size, size);
  band.Circle(m, ring, Glow(Hsl(50, 0.95f, 0.75f, 0.85f * fade)));
  Canvas cut(size, size);
  cut.Circle(m, ring - 6 - 4 * (1 - t), Glow(Col{1, 1, 1, 1}));
  band.EraseWhere(cut);
  c.Blit(band, 0, 0);
  c.Circle(m, 22 * (1 - t) + 4, Glow(Col{1, 0.98f, 0.85f, 0.9f * fade}));
  return c;
}

// The three currencies of the reward count: crumbs (shards), powder (a glittering heap), a diamond.
Canvas CurrencyIcon(int kind) {
  Canvas c(34, 34);
  if (kind == 0) {
    c.Polygon({{6, 20}, {14, 10}, {17, 22}}, Lit(Hsl(24, 0.55f, 0.5f)));
    c.Polygon({{16, 26}, {24, 12}, {29, 24}}, Lit(Hsl(28, 0.6f, 0.58f)));
    c.Polygon({{9, 28}, {13, 23}, {18, 30}}, Lit(Hsl(20, 0.5f, 0.45f)));
  } else if (kind == 1) {
    c.Ellipse({17, 24}, 13, 6, 0, Lit(Hsl(280, 0.45f, 0.62f)));
    c.Ellipse({17, 19}, 8, 6, 0, Lit(Hsl(285, 0.5f, 0.7f)));
    for (P2 p : {P2{10, 12}, P2{24, 10}, P2{18, 7}}) c.Circle(p, 1.8f, Glow(Col{1, 1, 1, 0.95f}));
  } else {
    c.Polygon({{17, 3}, {30, 13}, {17, 31}, {4, 13}}, Lit(Hsl(190, 0.8f, 0.55f)));
    c.Polygon({{17, 6}, {25, 13}, {17, 15}, {9, 13}}, Glow(Hsl(185, 0.6f, 0.85f, 0.85f)));
  }
  c.Outline(kInk, 1);
  return c;
}

}  // namespace

std::vector<Sprite> HudSprites() {
  std::vector<Sprite> out;
  const struct {
    const char* name;
    float hue, sat;
  } mana[] = {{"MainGameManaIconR", 4, 0.8f}, {"MainGameManaIconB", 214, 0.8f}, {"MainGameManaIconG", 118, 0.65f},
              {"MainGameManaIconY", 48, 0.9f}};
  for (const auto& m : mana) out.push_back({m.name, ManaIcon(m.hue, m.sat, false)});
  out.push_back({"MainGameManaIconV", ManaIcon(0, 0, true)});
  out.push_back({"HudPlate", HudPlate(), 16, 16, 16, 16});
  out.push_back({"HudButton", HudButton(), 18, 18, 18, 18});
  out.push_back({"HandChangeButton", HandChangeButton()});
  out.push_back({"CardSelect", CardSelect(), 20, 20, 20, 20});
  return out;
}

Canvas BattleFieldPicture() {
  const int w = 1280, h = 960;
  Canvas c(w, h);
  // Sky to far ground: bands from a violet dusk at the top down to the moor.
  const int bands = 60;
  for (int i = 0; i < bands; ++i) {
    const float t = static_cast<float>(i) / (bands - 1);
    const float y = t * 300;
    c.RoundRect(0, y, static_cast<float>(w), 300.0f / bands + 2, 0,
                Ground(Hsl(262 - 40 * t, 0.35f - 0.1f * t, 0.1f + 0.1f * t), 0.02f, 50 + static_cast<std::uint32_t>(i)));
  }
  // The moor from the horizon down, darker toward the bottom.
  for (int i = 0; i < bands; ++i) {
    const float t = static_cast<float>(i) / (bands - 1);
    const float y = 300 + t * (h - 300);
    c.RoundRect(0, y, static_cast<float>(w), (h - 300.0f) / bands + 2, 0,
                Ground(Hsl(140 - 60 * t, 0.2f, 0.2f - 0.09f * t), 0.06f, 200 + static_cast<std::uint32_t>(i)));
  }
  // Far hills and leaning stones on the horizon.
  Rand r(77);
  for (int i = 0; i < 9; ++i) {
    const float x = r.Range(0, static_cast<float>(w));
    c.Ellipse({x, 306}, r.Range(90, 200), r.Range(20, 46), 0, Ground(Hsl(250, 0.2f, 0.12f), 0.03f, 300 + static_cast<std::uint32_t>(i)));
  }
  for (int i = 0; i < 7; ++i) {
    const float x = r.Range(40, static_cast<float>(w) - 40), tall = r.Range(26, 60);
    c.Polygon({{x - 9, 300}, {x - 5, 300 - tall}, {x + 7, 298 - tall}, {x + 10, 300}}, Lit(Hsl(230, 0.1f, 0.28f), 310 + static_cast<std::uint32_t>(i)));
  }
  // The lanes: the trodden band across the middle (field y -250 .. 250 is canvas y 313 .. 647).
  c.Ellipse({w / 2.0f, 480}, 760, 170, 0, Ground(Hsl(70, 0.18f, 0.2f, 0.55f), 0.08f, 401));
  c.Ellipse({w / 2.0f, 480}, 700, 130, 0, Ground(Hsl(55, 0.2f, 0.24f, 0.5f), 0.08f, 402));
  // Beds of scorched earth under each circle (field x -700 and +700: canvas x 173 and 1107).
  for (float x : {173.0f, 1107.0f}) {
    c.Ellipse({x, 480}, 320, 160, 0, Ground(Hsl(30, 0.25f, 0.09f, 0.75f), 0.07f, 410));
    c.Ellipse({x, 480}, 250, 120, 0, Ground(Hsl(28, 0.2f, 0.12f, 0.6f), 0.07f, 411));
  }
  // Stones, roots and tufts scattered over the ground.
  for (int i = 0; i < 140; ++i) {
    const float x = r.Range(0, static_cast<float>(w)), y = r.Range(320, static_cast<float>(h));
    const float k = (y - 300) / (h - 300.0f);  // nearer is larger
    const std::uint32_t seed = 500 + static_cast<std::uint32_t>(i);
    switch (r.Int(0, 3)) {
      case 0: c.Ellipse({x, y}, 4 + 10 * k, 2 + 5 * k, r.Range(-0.3f, 0.3f), Lit(Hsl(220, 0.08f, 0.3f), seed)); break;
      case 1: c.Capsule({x, y}, {x + r.Range(-30, 30) * (0.5f + k), y + r.Range(-6, 6)}, 1.5f + 2 * k, 0.8f, Lit(Hsl(25, 0.3f, 0.16f), seed)); break;
      default:
        for (int b = 0; b < 3; ++b)
          c.Capsule({x + b * 3.0f, y}, {x + b * 3.0f + r.Range(-5, 5), y - 6 - 10 * k}, 1.2f, 0.4f, Lit(Hsl(100, 0.3f, 0.22f), seed + 7));
        break;
    }
  }
  return c;
}

std::vector<Sprite> BattleFieldSprites() {
  std::vector<Sprite> out;
  out.push_back({"SummonCircleP", SummonCircle(198, 11)});
  out.push_back({"SummonCircleE", SummonCircle(350, 12)});
  out.push_back({"CircleGaugeF", GaugeFrame(), 10, 10, 10, 10});
  out.push_back({"CircleGaugeB", GaugeFill(205)});
  out.push_back({"CircleGaugeR", GaugeFill(2)});
  out.push_back({"MainGameManaR", ManaOrb(4, 0.8f, 0.5f)});
  out.push_back({"MainGameManaB", ManaOrb(214, 0.8f, 0.5f)});
  out.push_back({"MainGameManaG", ManaOrb(118, 0.65f, 0.42f)});
  out.push_back({"MainGameManaY", ManaOrb(48, 0.9f, 0.52f)});
  Canvas shadow(64, 32);
  shadow.Ellipse({32, 16}, 31, 15, 0, Glow(Col{0.03f, 0.02f, 0.05f, 0.45f}));
  out.push_back({"GroundShadow", shadow});
  // Each side's ground ring under its battlers, told apart by colour and by shape: ours a clean
  // blue ring with a notch toward the way it advances (left), the foe's a red ring of thorns.
  for (bool ours : {true, false}) {
    Canvas ring(96, 48);
    const P2 m{48, 24};
    ring.Ellipse(m, 44, 20, 0, Glow(Col{0.03f, 0.02f, 0.05f, 0.45f}));
    const Col edge = ours ? Hsl(200, 0.85f, 0.6f, 0.9f) : Hsl(2, 0.85f, 0.55f, 0.9f);
    Ring(ring, m, 44, 20, 3.5f, edge);
    if (ours) {
      ring.Polygon({{1, 24}, {9, 18}, {9, 30}}, Glow(edge));
    } else {
      for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 12;
        const P2 b{m.x + std::cos(a) * 42, m.y + std::sin(a) * 19};
        const P2 t{m.x + std::cos(a) * 47, m.y + std::sin(a) * 22};
        const P2 side{-std::sin(a) * 2.5f, std::cos(a) * 1.2f};
        ring.Polygon({{b.x - side.x, b.y - side.y}, {b.x + side.x, b.y + side.y}, t}, Glow(edge));
      }
    }
    out.push_back({ours ? "GroundRingP" : "GroundRingE", ring});
  }
  Canvas range(128, 64);
  range.Ellipse({64, 32}, 63, 31, 0, Glow(Col{1, 0.95f, 0.6f, 0.12f}));
  Ring(range, {64, 32}, 63, 31, 3, Col{1, 0.95f, 0.6f, 0.7f});
  out.push_back({"RangeEllipse", range});
  Canvas band(32, 32);
  band.RoundRect(0, 0, 32, 32, 0, Glow(Col{0.6f, 0.85f, 1, 0.18f}));
  out.push_back({"RangeBand", band});
  Canvas line(4, 32);
  line.RoundRect(0, 0, 4, 32, 0, Glow(Col{1, 0.4f, 0.3f, 0.8f}));
  out.push_back({"RangeLine", line});
  for (Sprite& hud : HudSprites()) out.push_back(std::move(hud));
  return out;
}

}  // namespace artgen

namespace artgen {

const char* BattleArtRecipe() { return RV_BATTLE_ART_HASH; }

std::vector<Sprite> BattleSceneSprites() {
  namespace A = RVBattleArt;
  std::vector<Sprite> out;
  const Paint gold = Glow(kGold);
  out.push_back({A::kPauseButton, RoundButton(266, [](Canvas& g, const Paint& p) {
                   g.RoundRect(22, 15, 7, 26, 2, p);
                   g.RoundRect(35, 15, 7, 26, 2, p);
                 })});
  out.push_back({A::kResumeButton, RoundButton(150, [](Canvas& g, const Paint& p) { g.Polygon({{24, 14}, {44, 28}, {24, 42}}, p); })});
  out.push_back({A::kBoostButton, RoundButton(30, [](Canvas& g, const Paint& p) { Chevrons(g, p, 2); })});
  out.push_back({A::kMoreBoostButton, RoundButton(0, [](Canvas& g, const Paint& p) { Chevrons(g, p, 4); })});
  out.push_back({A::kOptionButton, Stone(64, 48, 16, 232, 0.5f, 0.24f, 95), 18, 18, 18, 18});
  out.push_back({A::kWindow, WindowFrame(), 32, 32, 32, 32});
  Canvas title(96, 56);
  title.RoundRect(0, 0, 96, 56, 20, Lit(kGold, 103));
  title.RoundRect(3, 3, 90, 50, 17, Lit(Hsl(272, 0.5f, 0.26f), 104));
  title.RoundRect(8, 6, 80, 10, 5, Glow(Col{1, 1, 1, 0.12f}));
  out.push_back({A::kTitleBand, title, 24, 24, 24, 24});
  Canvas plate(48, 48);
  plate.RoundRect(0, 0, 48, 48, 14, Glow(Hsl(262, 0.35f, 0.4f, 0.6f)));
  plate.RoundRect(2, 2, 44, 44, 12, Glow(Hsl(262, 0.4f, 0.05f, 0.7f)));
  out.push_back({A::kPlate, plate, 16, 16, 16, 16});
  out.push_back({A::kButton, Stone(96, 64, 22, 40, 0.62f, 0.42f, 105), 24, 24, 24, 24});
  out.push_back({A::kSubButton, Stone(96, 64, 22, 262, 0.5f, 0.28f, 106), 24, 24, 24, 24});
  out.push_back({A::kCloseButton, CloseButton()});
  Canvas box(44, 44);
  box.RoundRect(2, 2, 40, 40, 8, Lit(Hsl(266, 0.35f, 0.55f), 107));
  box.RoundRect(6, 6, 32, 32, 6, Glow(Hsl(262, 0.4f, 0.08f)));
  out.push_back({A::kCheckBox, box});
  Canvas tick(44, 44);
  tick.Capsule({12, 22}, {19, 31}, 3.5f, 3.5f, gold);
  tick.Capsule({19, 31}, {33, 12}, 3.5f, 3.5f, gold);
  tick.Outline(kInk, 1);
  out.push_back({A::kCheckMark, tick});
  Canvas row(64, 64);
  row.RoundRect(0, 0, 64, 64, 16, Lit(Hsl(266, 0.38f, 0.46f), 108));
  row.RoundRect(4, 4, 56, 56, 13, Glow(Hsl(258, 0.4f, 0.16f, 0.95f)));
  out.push_back({A::kEnemyRow, row, 20, 20, 20, 20});
  Canvas frame(64, 64);
  frame.RoundRect(0, 0, 64, 64, 14, Lit(kGold, 109));
  frame.RoundRect(4, 4, 56, 56, 11, Glow(Hsl(250, 0.3f, 0.22f)));
  out.push_back({A::kPictureFrame, frame, 20, 20, 20, 20});
  out.push_back({A::kDescButton, DescButton()});
  const Col colours[10] = {Hsl(32, 0.83f, 0.3f), Hsl(2, 0.77f, 0.3f),  Hsl(83, 0.69f, 0.29f), Hsl(107, 0.56f, 0.39f),
                           Hsl(240, 0.1f, 0.1f), Hsl(289, 0.65f, 0.3f), Hsl(191, 0.56f, 0.36f), Hsl(193, 0.32f, 0.34f),
                           Hsl(54, 0.44f, 0.37f), Hsl(265, 0.23f, 0.46f)};
  for (int i = 0; i < 10; ++i) out.push_back({A::kMvpBases[i], CategoryPlate(colours[i]), 22, 22, 22, 22});
  Canvas place(96, 96);
  place.RoundRect(0, 0, 96, 96, 20, Lit(Hsl(266, 0.38f, 0.5f), 113));
  place.RoundRect(5, 5, 86, 86, 16, Glow(Hsl(255, 0.35f, 0.17f, 0.95f)));
  place.Ellipse({48, 58}, 34, 24, 0, Glow(Hsl(48, 0.8f, 0.6f, 0.18f)));
  out.push_back({A::kMvpCardPlace, place, 30, 30, 30, 30});
  for (int i = 0; i < 3; ++i) out.push_back({A::kShareButtons[i], ShareButton(i)});
  Canvas gaugeBase(64, 34);
  gaugeBase.RoundRect(0, 0, 64, 34, 12, Lit(Hsl(266, 0.35f, 0.45f), 114));
  gaugeBase.RoundRect(4, 4, 56, 26, 9, Glow(Hsl(262, 0.45f, 0.06f)));
  out.push_back({A::kExpGaugeBase, gaugeBase, 14, 14, 14, 14});
  Canvas fill(428, 22);
  fill.RoundRect(1, 1, 426, 20, 8, Lit(Hsl(46, 0.9f, 0.55f), 115));
  fill.RoundRect(4, 3, 420, 6, 3, Glow(Col{1, 1, 0.9f, 0.5f}));
  out.push_back({A::kExpGaugeFill, fill});
  for (int i = 0; i < A::kRankUpEffectFrames; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", A::kRankUpEffectPrefix, i);
    out.push_back({name, RankBurst(i, A::kRankUpEffectFrames)});
  }
  out.push_back({A::kIconCrumb, CurrencyIcon(0)});
  out.push_back({A::kIconPowder, CurrencyIcon(1)});
  out.push_back({A::kIconDiamond, CurrencyIcon(2)});
  return out;
}

}  // namespace artgen
