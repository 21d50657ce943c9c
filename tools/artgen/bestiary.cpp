#include "tools/artgen/bestiary.h"

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGround = 190;

// The colours and traits of one monster, drawn from its hue and seed.
struct Look {
  Col main, dark, light, belly, accent, eye, mouth, outline, bone;
  int eyes;
  bool horns, spikes, hood, slit, wings;
  int limbs;
  float bulk;
  std::uint32_t seed;
};

Look MakeLook(const Monster& m) {
  Rand r(m.seed * 7919u + HashString(m.name));
  Look l{};
  const float sat = r.Range(0.45f, 0.75f), lum = r.Range(0.38f, 0.52f);
  l.main = Hsl(m.hue, sat, lum);
  l.dark = Hsl(m.hue + r.Range(-15, 15), sat * 0.9f, lum * 0.6f);
  l.light = Hsl(m.hue + 10, sat * 0.8f, std::min(0.8f, lum + 0.2f));
  l.belly = Hsl(m.hue + r.Range(20, 45), sat * 0.5f, std::min(0.82f, lum + 0.25f));
  l.accent = Hsl(m.hue + r.Range(140, 220), 0.7f, 0.5f);
  const float eyeHues[] = {55, 0, 180, 300, 90};
  l.eye = Hsl(eyeHues[r.Int(0, 4)], 0.95f, 0.6f);
  l.mouth = Hsl(350, 0.6f, 0.14f);
  l.outline = Hsl(m.hue, 0.5f, 0.07f);
  l.bone = Hsl(45, 0.3f, 0.85f);
  l.eyes = r.Int(1, 6);
  l.horns = r.Chance(0.45f);
  l.spikes = r.Chance(0.4f);
  l.hood = r.Chance(0.45f);
  l.slit = r.Chance(0.5f);
  l.wings = r.Chance(0.35f);
  l.limbs = r.Int(4, 8);
  l.bulk = r.Range(0.85f, 1.15f);
  l.seed = m.seed * 131u + 17u;
  return l;
}

Paint P(const Col& c, const Look& l, float grain = 0.07f) { return Paint{c, 0.42f, grain, l.seed, false}; }
Paint Glow(const Col& c) { return Paint{c, 0, 0, 1, true}; }

float Wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }

void Eye(Canvas& c, P2 at, float r, const Look& l, float open = 1) {
  c.Ellipse(at, r, r * std::max(0.15f, open), 0, Paint{Hsl(50, 0.25f, 0.93f), 0.25f, 0.0f, 1, false});
  c.Ellipse({at.x - r * 0.15f, at.y}, r * 0.62f, r * 0.62f * std::max(0.15f, open), 0, Glow(l.eye));
  if (l.slit)
    c.Ellipse({at.x - r * 0.15f, at.y}, r * 0.16f, r * 0.5f * std::max(0.15f, open), 0, Glow(Col{0.02f, 0.02f, 0.02f, 1}));
  else
    c.Circle({at.x - r * 0.2f, at.y}, r * 0.28f * std::max(0.3f, open), Glow(Col{0.02f, 0.02f, 0.02f, 1}));
  c.Circle({at.x - r * 0.45f, at.y - r * 0.35f}, r * 0.16f, Glow(Col{1, 1, 1, 0.9f}));
}

void Mouth(Canvas& c, P2 at, float w, float open, const Look& l) {
  const float h = 2 + w * 0.55f * open;
  c.Ellipse(at, w, h, 0, Paint{l.mouth, 0.2f, 0, 1, false});
  const int teeth = std::max(3, static_cast<int>(w / 4));
  for (int i = 0; i < teeth; ++i) {
    float x = at.x - w * 0.85f + (1.7f * w) * (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth);
    float tw = w / static_cast<float>(teeth) * 0.7f;
    c.Polygon({{x - tw, at.y - h * 0.7f}, {x + tw, at.y - h * 0.7f}, {x, at.y - h * 0.7f + 3 + w * 0.18f}}, Paint{l.bone, 0.2f, 0, 1, false});
    if (open > 0.3f)
      c.Polygon({{x - tw, at.y + h * 0.7f}, {x + tw, at.y + h * 0.7f}, {x, at.y + h * 0.7f - 3 - w * 0.15f}}, Paint{l.bone, 0.2f, 0, 1, false});
  }
}

void Horns(Canvas& c, P2 head, float r, const Look& l) {
  for (int side = 0; side < 2; ++side) {
    float dx = side == 0 ? -0.5f : 0.55f;
    P2 base{head.x + dx * r, head.y - r * 0.7f};
    P2 tip{base.x + dx * r * 0.9f + 6, base.y - r * 1.3f};
    c.Polygon({{base.x - r * 0.25f, base.y}, {base.x + r * 0.25f, base.y}, tip}, P(side ? l.bone.Scaled(0.8f) : l.bone, l, 0.03f));
  }
}

void Spikes(Canvas& c, P2 from, P2 to, int n, float len, const Look& l) {
  for (int i = 0; i < n; ++i) {
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    P2 b{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    c.Polygon({{b.x - 5, b.y + 2}, {b.x + 5, b.y + 2}, {b.x + 3, b.y - len}}, P(l.dark, l));
  }
}

// A chain of tapering capsules through the points.
void Limb(Canvas& c, const std::vector<P2>& pts, float r0, float r1, const Paint& paint) {
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    float a = r0 + (r1 - r0) * static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    float b = r0 + (r1 - r0) * static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1);
    c.Capsule(pts[i], pts[i + 1], a, b, paint);
  }
}

std::vector<P2> Tentacle(P2 root, P2 end, float phase, float amp, int segments) {
  std::vector<P2> pts;
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    float sway = Wave(phase, t * 0.7f) * amp * t;
    pts.push_back({root.x + (end.x - root.x) * t + sway, root.y + (end.y - root.y) * t + std::abs(sway) * 0.2f});
  }
  return pts;
}

void GroundShadow(Canvas& c, float rx) { c.Ellipse({100, kGround - 1}, rx, rx * 0.16f, 0, Glow(Col{0.05f, 0.02f, 0.08f, 0.35f})); }

// --- body plans -------------------------------------------------------------------------------

void Blob(Canvas& c, const Look& l, const Pose& p) {
  Rand r(l.seed);
  for (int i = 0; i < 6; ++i) {
    float x = 52 + static_cast<float>(i) * 19;
    c.Ellipse({x, 182 + Wave(p.phase, i * 0.3f) * 3}, 13, 9, 0, P(l.dark, l));
  }
  c.Ellipse({100, 132}, 64 * l.bulk, 54, 0, Paint{l.main, 0.45f, 0.14f, l.seed, false});
  for (int i = 0; i < 7; ++i) c.Circle({r.Range(55, 145), r.Range(105, 170)}, r.Range(3, 8), P(l.dark, l, 0.02f));
  Mouth(c, {74, 150}, 18, 0.3f + p.mouth, l);
  Eye(c, {78, 112}, 11, l);
  for (int i = 0; i < l.eyes + 1; ++i) Eye(c, {r.Range(90, 140), r.Range(95, 140)}, r.Range(4, 8), l);
}

void Tentacled(Canvas& c, const Look& l, const Pose& p) {
  const int n = l.limbs;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = pass; i < n; i += 2) {
      float x = 68 + 64 * static_cast<float>(i) / static_cast<float>(n - 1);
      auto pts = Tentacle({x, 112}, {x + (x - 100) * 0.5f - p.reach * 20, 186}, p.phase + i * 0.13f, 12, 6);
      Limb(c, pts, 10, 3, P(pass == 0 ? l.dark : l.main, l));
    }
  if (l.wings)
    c.Polygon({{118, 70}, {170, 30}, {178, 62}, {160, 58}, {165, 86}, {130, 92}}, P(l.dark, l));
  c.Ellipse({102, 78}, 42 * l.bulk, 46, -0.25f, Paint{l.main, 0.45f, 0.1f, l.seed, false});
  c.Ellipse({86, 98}, 22, 12, 0, P(l.belly, l));
  Mouth(c, {82, 104}, 10, p.mouth, l);
  Eye(c, {78, 72}, 10, l);
  if (l.eyes > 2) Eye(c, {100, 62}, 7, l);
  if (l.spikes) Spikes(c, {112, 38}, {140, 80}, 4, 10, l);
}

void Humanoid(Canvas& c, const Look& l, const Pose& p, bool fish) {
  const float swing = Wave(p.phase) * 0.45f;
  const P2 hip{102, 128};
  auto leg = [&](float a, const Col& col) {
    P2 knee{hip.x + std::sin(a) * 30, hip.y + std::cos(a) * 30};
    P2 foot{knee.x + std::sin(a * 0.5f) * 28, kGround - 4};
    Limb(c, {hip, knee, foot}, 10, 7, P(col, l));
    c.Ellipse({foot.x - 6, foot.y}, 10, 5, 0, P(col.Scaled(0.8f), l));
  };
  leg(-swing, l.dark);
  const P2 shoulder{fish ? 92.0f : 100.0f, fish ? 86.0f : 80.0f};
  auto arm = [&](float a, const Col& col, bool front) {
    float reach = front ? p.reach : 0;
    P2 elbow{shoulder.x - 8 - reach * 18 + std::sin(a) * 16, shoulder.y + 28 - reach * 14};
    P2 hand{elbow.x - 6 - reach * 26 + std::sin(a) * 10, elbow.y + 22 - reach * 18};
    Limb(c, {shoulder, elbow, hand}, 8, 6, P(col, l));
    for (int k = -1; k <= 1; ++k)
      c.Polygon({{hand.x - 3, hand.y}, {hand.x + 3, hand.y}, {hand.x - 4 + k * 4, hand.y + 10}}, P(l.bone, l, 0.02f));
  };
  arm(swing, l.dark, false);
  if (l.hood && !fish) {
    // A cultist's robe over the legs.
    c.Polygon({{84, 86}, {118, 86}, {136, kGround - 2}, {66, kGround - 2}}, Paint{l.dark.Mix(l.main, 0.4f), 0.4f, 0.12f, l.seed, false});
  } else {
    leg(swing, l.main);
  }
  c.Capsule(hip, shoulder, 23 * l.bulk, 19 * l.bulk, Paint{l.main, 0.45f, 0.09f, l.seed, false});
  c.Ellipse({shoulder.x - 4, shoulder.y + 22}, 11, 16, 0, P(l.belly, l));
  if (fish) Spikes(c, {112, 82}, {116, 124}, 4, 12, l);
  const P2 head = fish ? P2{76, 70} : P2{96, 58};
  const float hr = fish ? 21.0f : 17.0f;
  if (l.hood && !fish) c.Ellipse({head.x + 2, head.y - 2}, hr + 7, hr + 8, 0, P(l.dark.Mix(l.main, 0.4f), l, 0.12f));
  c.Ellipse(head, hr, hr * (fish ? 0.85f : 1.1f), 0, P(fish ? l.light : l.main, l));
  if (fish) {
    Mouth(c, {head.x - 6, head.y + 9}, 14, 0.2f + p.mouth, l);
    Eye(c, {head.x - 6, head.y - 7}, 7, l);
    c.Capsule({head.x + 8, head.y + 4}, {head.x + 12, head.y + 14}, 1.5f, 1.5f, P(l.dark, l));
  } else {
    Eye(c, {head.x - 7, head.y - 2}, 5, l);
    if (l.eyes > 3) Eye(c, {head.x + 3, head.y - 6}, 4, l);
    Mouth(c, {head.x - 7, head.y + 10}, 6, p.mouth, l);
    if (l.horns && !l.hood) Horns(c, head, hr, l);
  }
  arm(-swing, l.main, true);
}

void Quadruped(Canvas& c, const Look& l, const Pose& p) {
  auto leg = [&](float x, float ph, const Col& col) {
    float a = Wave(p.phase, ph) * 0.4f;
    P2 top{x, 128};
    P2 knee{x + std::sin(a) * 20, 158};
    Limb(c, {top, knee, {knee.x - 4 + std::sin(a) * 8, kGround - 3}}, 9, 6, P(col, l));
  };
  leg(70, 0.5f, l.dark);
  leg(132, 0.0f, l.dark);
  auto tail = Tentacle({148, 118}, {182, 80}, p.phase, 8, 5);
  Limb(c, tail, 8, 2, P(l.main, l));
  c.Ellipse({104, 122}, 50 * l.bulk, 26, 0.05f, Paint{l.main, 0.45f, 0.1f, l.seed, false});
  c.Ellipse({98, 136}, 34, 10, 0, P(l.belly, l));
  if (l.spikes) Spikes(c, {74, 98}, {140, 100}, 6, 12, l);
  leg(80, 0.0f, l.main);
  leg(140, 0.5f, l.main);
  const P2 head{50 - p.reach * 10, 104 - p.reach * 4};
  c.Capsule({72, 112}, head, 16, 14, P(l.main, l));
  c.Ellipse(head, 22, 17, 0.1f, P(l.main, l));
  c.Ellipse({head.x - 12, head.y + 6}, 14, 8 + p.mouth * 6, 0, P(l.light, l));
  Mouth(c, {head.x - 12, head.y + 8}, 11, 0.15f + p.mouth, l);
  Eye(c, {head.x - 4, head.y - 6}, 6, l);
  if (l.horns) Horns(c, {head.x + 6, head.y}, 14, l);
}

void Flyer(Canvas& c, const Look& l, const Pose& p) {
  const float flap = Wave(p.phase) * 26;
  const float lift = -Wave(p.phase) * 4;
  c.Polygon({{108, 78 + lift}, {150, 30 - flap}, {184, 50 - flap * 0.6f}, {168, 70}, {178, 96 - flap * 0.2f}, {132, 104 + lift}},
            P(l.dark, l));
  Limb(c, {{96, 120 + lift}, {92, 150}, {86, 172}}, 5, 3, P(l.dark, l));
  Limb(c, {{112, 120 + lift}, {116, 150}, {112, 172}}, 5, 3, P(l.dark, l));
  Limb(c, Tentacle({124, 112 + lift}, {168, 150}, p.phase, 10, 4), 7, 2, P(l.main, l));
  c.Ellipse({104, 100 + lift}, 26 * l.bulk, 34, -0.2f, Paint{l.main, 0.45f, 0.1f, l.seed, false});
  c.Ellipse({98, 108 + lift}, 14, 20, -0.2f, P(l.belly, l));
  const P2 head{80 - p.reach * 10, 70 + lift};
  c.Ellipse(head, 18, 15, 0, P(l.main, l));
  c.Polygon({{head.x - 14, head.y - 2}, {head.x - 34 - p.mouth * 4, head.y + 4}, {head.x - 14, head.y + 8 + p.mouth * 6}}, P(l.bone, l, 0.02f));
  Eye(c, {head.x - 4, head.y - 4}, 6, l);
  if (l.horns) Horns(c, head, 12, l);
  c.Polygon({{100, 82 + lift}, {46, 26 + flap}, {20, 60 + flap * 0.5f}, {38, 72}, {24, 100 + flap * 0.2f}, {80, 100 + lift}},
            Paint{l.main.Mix(l.dark, 0.3f), 0.4f, 0.08f, l.seed, false});
}

void Serpent(Canvas& c, const Look& l, const Pose& p) {
  const int n = 16;
  std::vector<P2> pts;
  for (int i = 0; i <= n; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(n);
    float x = 164 - 92 * u + Wave(p.phase, u * 1.3f) * 12 * (1 - u) - p.reach * 22 * u * u;
    float y = 184 - 104 * std::pow(u, 1.3f);
    pts.push_back({x, y});
  }
  for (int i = 0; i < n; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(n);
    float r = 6 + 12 * std::sin(kPi * (0.25f + u * 0.6f)) * l.bulk;
    c.Capsule(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)], r, r * 0.97f, P(i % 2 ? l.main : l.main.Scaled(0.92f), l));
    if (i > 4 && i % 2 == 0) c.Ellipse({pts[static_cast<std::size_t>(i)].x - 3, pts[static_cast<std::size_t>(i)].y + 2}, r * 0.5f, r * 0.45f, 0, P(l.belly, l));
  }
  const P2 head = pts.back();
  if (l.hood) c.Ellipse({head.x + 10, head.y + 8}, 22, 28, 0.2f, P(l.dark, l));
  c.Ellipse({head.x - 6, head.y}, 22, 15, -0.15f, P(l.main, l));
  c.Polygon({{head.x - 22, head.y + 4}, {head.x - 19, head.y + 14 + p.mouth * 8}, {head.x - 15, head.y + 5}}, P(l.bone, l, 0.02f));
  Mouth(c, {head.x - 16, head.y + 6}, 8, p.mouth, l);
  Eye(c, {head.x - 8, head.y - 5}, 5.5f, l);
  if (l.horns) Horns(c, head, 12, l);
}

void Orb(Canvas& c, const Look& l, const Pose& p) {
  const float lift = Wave(p.phase) * 4;
  const P2 at{100, 96 + lift};
  for (int i = 0; i < 5; ++i) {
    float x = 76 + static_cast<float>(i) * 12;
    Limb(c, Tentacle({x, at.y + 36}, {x + (x - 100) * 0.4f, 168}, p.phase + i * 0.2f, 8, 4), 5, 1.5f, P(l.dark, l));
  }
  const int stalks = 2 + l.eyes % 4;
  for (int i = 0; i < stalks; ++i) {
    float a = -kPi * 0.5f + (static_cast<float>(i) - (stalks - 1) * 0.5f) * 0.55f;
    P2 root{at.x + std::cos(a) * 34, at.y + std::sin(a) * 34};
    P2 tip{at.x + std::cos(a) * 58 + Wave(p.phase, i * 0.3f) * 4, at.y + std::sin(a) * 58};
    c.Capsule(root, tip, 4, 3, P(l.main, l));
    Eye(c, tip, 6, l);
  }
  c.Circle(at, 44 * l.bulk, Paint{l.main, 0.5f, 0.1f, l.seed, false});
  const float blink = p.flash > 0.5f ? 0.2f : 1.0f;
  Eye(c, {at.x - 10 - p.reach * 4, at.y - 2}, 24, l, blink);
  Mouth(c, {at.x - 6, at.y + 30}, 12, p.mouth, l);
}

void Insect(Canvas& c, const Look& l, const Pose& p) {
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 3; ++i) {
      float x = 88 + static_cast<float>(i) * 18;
      float a = Wave(p.phase, i * 0.33f + side * 0.5f) * 8;
      const Col col = side == 0 ? l.dark : l.main;
      Limb(c, {{x, 124}, {x - 12 + a, 146.0f - static_cast<float>(side) * 4}, {x - 6 + a * 1.5f, kGround - 2}}, 4, 2.5f, P(col, l));
    }
  const float flap = Wave(p.phase * 2) * 10;
  c.Polygon({{104, 108}, {150, 60 - flap}, {168, 78 - flap}, {118, 116}}, Paint{l.light.WithAlpha(0.55f), 0.2f, 0.02f, l.seed, false});
  c.Ellipse({136, 130}, 32 * l.bulk, 21, 0.15f, Paint{l.main, 0.45f, 0.1f, l.seed, false});
  for (int i = 0; i < 3; ++i) c.Ellipse({124 + static_cast<float>(i) * 10, 130}, 2, 16, 0.15f, Glow(l.dark.WithAlpha(0.6f)));
  c.Ellipse({100, 120}, 17, 15, 0, P(l.main, l));
  const P2 head{74 - p.reach * 10, 106};
  c.Ellipse(head, 15, 13, 0, P(l.light, l));
  for (int i = 0; i < 3; ++i) c.Ellipse({head.x + 2, head.y - 6 - static_cast<float>(i) * 5}, 12 - i * 3.0f, 4, 0, P(l.accent, l));
  c.Capsule({head.x - 4, head.y - 10}, {head.x - 18, head.y - 30}, 1.5f, 1, P(l.dark, l));
  Eye(c, {head.x - 7, head.y + 1}, 5, l);
  Mouth(c, {head.x - 10, head.y + 9}, 5, p.mouth, l);
  c.Polygon({{100, 110}, {62, 62 + flap}, {50, 80 + flap}, {92, 118}}, Paint{l.light.WithAlpha(0.6f), 0.2f, 0.02f, l.seed, false});
}

void Crustacean(Canvas& c, const Look& l, const Pose& p) {
  for (int i = 0; i < 4; ++i) {
    float x = 88 + static_cast<float>(i) * 16;
    float a = Wave(p.phase, i * 0.25f) * 6;
    Limb(c, {{x, 160}, {x - 8 + a, 172}, {x - 4 + a, kGround - 2}}, 4, 2.5f, P(l.dark, l));
  }
  c.Ellipse({112, 150}, 52 * l.bulk, 36, 0, Paint{l.main, 0.5f, 0.12f, l.seed, false});
  for (int i = 0; i < 4; ++i) c.Ellipse({112, 126 + static_cast<float>(i) * 10}, 46 - i * 4.0f, 1.6f, 0, Glow(l.dark.WithAlpha(0.7f)));
  if (l.spikes) Spikes(c, {78, 122}, {146, 122}, 5, 12, l);
  c.Ellipse({108, 168}, 40, 10, 0, P(l.belly, l));
  const float open = 0.25f + p.mouth * 0.6f;
  const P2 claw{46 - p.reach * 16, 140 - p.reach * 10};
  Limb(c, {{80, 156}, {62, 150}, claw}, 7, 8, P(l.main, l));
  c.Polygon({{claw.x, claw.y - 4}, {claw.x - 22, claw.y - 10 - open * 12}, {claw.x - 16, claw.y}}, P(l.light, l));
  c.Polygon({{claw.x, claw.y + 2}, {claw.x - 22, claw.y + 6 + open * 10}, {claw.x - 14, claw.y - 2}}, P(l.light, l));
  c.Capsule({86, 128}, {80, 108}, 2, 2, P(l.dark, l));
  c.Capsule({96, 126}, {94, 104}, 2, 2, P(l.dark, l));
  Eye(c, {80, 106}, 5, l);
  Eye(c, {94, 102}, 5, l);
}

void Wisp(Canvas& c, const Look& l, const Pose& p) {
  Rand r(l.seed + static_cast<std::uint32_t>(p.phase * 97));
  auto flame = [&](float cx, float cy, float w, float h, const Col& col, bool glow) {
    std::vector<P2> pts;
    const int n = 18;
    for (int i = 0; i < n; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / n;
      float rr = 1 + 0.12f * std::sin(a * 3 + p.phase * 2 * kPi) + r.Range(-0.05f, 0.05f);
      float x = std::cos(a) * w * rr, y = std::sin(a) * h * rr;
      if (y < 0) y *= 1.0f + 0.9f * std::pow(std::abs(std::cos(a * 0.5f)), 2.0f);
      pts.push_back({cx + x, cy + y});
    }
    c.Polygon(pts, glow ? Glow(col) : P(col, l, 0.04f));
  };
  flame(100, 112, 44 * l.bulk, 46, l.main, false);
  flame(98, 118, 30, 32, l.light, true);
  flame(96, 124, 16, 18, Col{1, 0.97f, 0.8f, 1}, true);
  for (int i = 0; i < 5; ++i) c.Circle({r.Range(60, 140), r.Range(40, 110) - p.phase * 20}, r.Range(1.5f, 3.5f), Glow(l.light));
  c.Ellipse({84, 104}, 5, 8 - 6 * p.flash, 0, Glow(Col{0.1f, 0.02f, 0.05f, 1}));
  c.Ellipse({102, 102}, 5, 8 - 6 * p.flash, 0, Glow(Col{0.1f, 0.02f, 0.05f, 1}));
  Mouth(c, {92, 126}, 8, p.mouth, l);
}

void Tree(Canvas& c, const Look& l, const Pose& p) {
  for (int i = 0; i < 3; ++i) {
    float x = 76 + static_cast<float>(i) * 24;
    float a = Wave(p.phase, i * 0.33f) * 5;
    c.Capsule({x, 150}, {x + a, kGround - 6}, 10, 8, P(l.dark, l));
    c.Ellipse({x + a, kGround - 4}, 10, 5, 0, P(Col{0.1f, 0.08f, 0.08f, 1}, l));
  }
  const int branches = 3 + l.limbs / 2;
  for (int i = 0; i < branches; ++i) {
    float x = 70 + 60 * static_cast<float>(i) / static_cast<float>(branches - 1);
    P2 end{x + (x - 100) * 0.9f - p.reach * 20, 26 + std::abs(x - 100) * 0.4f};
    Limb(c, Tentacle({x, 86}, end, p.phase + i * 0.17f, 10, 6), 9, 2, P(i % 2 ? l.main : l.dark, l));
  }
  c.Ellipse({100, 118}, 40 * l.bulk, 48, 0, Paint{l.main, 0.45f, 0.16f, l.seed, false});
  Rand r(l.seed);
  for (int i = 0; i < 3; ++i) Mouth(c, {r.Range(78, 118), r.Range(104, 148)}, r.Range(6, 10), 0.3f + p.mouth, l);
  Eye(c, {84, 92}, 7, l);
  if (l.horns) Horns(c, {100, 82}, 20, l);
}

}  // namespace

Pose PoseFor(const std::string& prefix, int i, int n) {
  Pose p;
  const float t = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0;
  if (prefix == "wait_") {
    p.phase = t * 0.5f;
    p.bob = std::sin(2 * kPi * t) * 1.5f;
    p.stretchY = 1 + 0.025f * std::sin(2 * kPi * t);
    p.stretchX = 1 - 0.015f * std::sin(2 * kPi * t);
  } else if (prefix == "walk_") {
    p.phase = t;
    p.bob = -std::abs(std::sin(2 * kPi * t)) * 4;
    p.lean = -0.04f;
  } else if (prefix == "ready_") {
    const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1;
    p.shiftX = 7 * k;
    p.lean = 0.1f * k;
    p.stretchY = 1 - 0.06f * k;
    p.stretchX = 1 + 0.05f * k;
    p.mouth = 0.3f * k;
    p.phase = 0.25f * k;
  } else if (prefix == "action_") {
    const float lunge[] = {-6, -18, -12, -4};
    const float mouth[] = {0.6f, 1.0f, 0.8f, 0.3f};
    const int k = std::min(i, 3);
    p.shiftX = lunge[k];
    p.lean = -0.12f * (lunge[k] / -18);
    p.stretchX = 1 + 0.1f * (lunge[k] / -18);
    p.mouth = mouth[k];
    p.reach = -lunge[k] / 18;
    p.phase = 0.5f + 0.1f * static_cast<float>(k);
  } else if (prefix == "damage_") {
    p.shiftX = i == 0 ? 10.0f : 5.0f;
    p.lean = 0.12f;
    p.flash = i == 0 ? 1.0f : 0.45f;
    p.mouth = 0.5f;
    p.stretchY = 0.96f;
  }
  return p;
}

Canvas DrawMonster(const Monster& m, const Pose& pose) {
  Canvas c(kFrameSize, kFrameSize);
  const Look l = MakeLook(m);
  const float s = m.size * 1.12f;
  const bool floats = m.body == "flyer" || m.body == "orb" || m.body == "wisp";
  Canvas shadow(kFrameSize, kFrameSize);
  if (floats) GroundShadow(shadow, 34 * s);
  c.SetTransform({100, kGround}, s * pose.stretchX, s * pose.stretchY, pose.lean, {pose.shiftX * s, pose.bob * s});
  if (m.body == "blob") Blob(c, l, pose);
  else if (m.body == "tentacled") Tentacled(c, l, pose);
  else if (m.body == "humanoid") Humanoid(c, l, pose, false);
  else if (m.body == "fishman") Humanoid(c, l, pose, true);
  else if (m.body == "quadruped") Quadruped(c, l, pose);
  else if (m.body == "flyer") Flyer(c, l, pose);
  else if (m.body == "serpent") Serpent(c, l, pose);
  else if (m.body == "orb") Orb(c, l, pose);
  else if (m.body == "insect") Insect(c, l, pose);
  else if (m.body == "crustacean") Crustacean(c, l, pose);
  else if (m.body == "wisp") Wisp(c, l, pose);
  else Tree(c, l, pose);
  c.ResetTransform();
  if (pose.flash > 0) c.Tint(Col{1, 0.85f, 0.85f, 1}, pose.flash * 0.55f);
  c.Outline(l.outline, 2);
  if (floats) {
    shadow.Blit(c, 0, 0);
    return shadow;
  }
  return c;
}

std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error) {
  static const std::set<std::string> kBodies = {"blob", "tentacled", "humanoid", "fishman", "quadruped", "flyer",
                                                "serpent", "orb", "insect", "crustacean", "wisp", "tree"};
  std::vector<Monster> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  std::set<std::string> names;
  while (std::getline(in, line)) {
    ++n;
    if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream words(line);
    Monster m;
    m.line = n;
    if (!(words >> m.name)) continue;
    auto fail = [&](const std::string& why) {
      if (error) *error = "bestiary.txt:" + std::to_string(n) + ": " + why;
      return std::nullopt;
    };
    if (!names.insert(m.name).second) return fail("a second line for " + m.name);
    std::string w;
    bool hasBody = false;
    while (words >> w) {
      auto eq = w.find('=');
      if (eq == std::string::npos) return fail("expected key=value: " + w);
      std::string k = w.substr(0, eq), v = w.substr(eq + 1);
      try {
        if (k == "body") {
          if (!kBodies.count(v)) return fail("unknown body plan " + v);
          m.body = v;
          hasBody = true;
        } else if (k == "hue") {
          m.hue = std::stof(v);
        } else if (k == "size") {
          m.size = std::stof(v);
          if (m.size < 0.5f || m.size > 1.2f) return fail("size must be 0.5..1.2");
        } else if (k == "seed") {
          m.seed = static_cast<std::uint32_t>(std::stoul(v));
        } else {
          return fail("unknown setting " + k);
        }
      } catch (...) {
        return fail("not a number: " + w);
      }
    }
    if (!hasBody) return fail(m.name + " needs body=");
    out.push_back(m);
  }
  return out;
}

}  // namespace artgen
