#include "tools/artgen/battle_art.h"

#include <cmath>
#include <numbers>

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
