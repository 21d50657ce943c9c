#include "tools/artgen/bestiary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGround = 190;
// The scale of a monster of size 1 before it is fitted into its frame.
constexpr float kBaseScale = 1.12f;

// The tones bodies are made of: hue, saturation and lightness of the middle tone.
struct Palette {
  const char* name;
  float hue, sat, lum;
};
constexpr Palette kPalettes[] = {{"flesh", 14, 0.18f, 0.58f}, {"stone", 48, 0.07f, 0.58f}, {"abyss", 200, 0.16f, 0.55f},
                                 {"bone", 40, 0.14f, 0.68f},  {"moss", 80, 0.15f, 0.54f},  {"ash", 260, 0.07f, 0.57f},
                                 {"bruise", 310, 0.14f, 0.55f}, {"rust", 22, 0.22f, 0.55f}};

const std::set<std::string>& Bodies() {
  static const std::set<std::string> kBodies = {"blob", "tentacled", "humanoid", "fishman", "quadruped", "flyer",
                                                "serpent", "orb", "insect", "crustacean", "wisp", "tree"};
  return kBodies;
}

// The colours and parts of one monster.
struct Look {
  Col body, dark, deep, light, belly, bone, outline, glow, core, maw;
  int torso, head, eyes, pupil, mouth, limbs, back, surface;
  int extraEyes, extraLimbs;
  bool crown, wings;   // grown at the last stage of a line
  float w, h, asym;    // proportions and the lean of the asymmetry, -1..1
  std::uint32_t seed;  // grain and scattered marks, the same through a line
};

Look MakeLook(const Monster& m) {
  const std::uint32_t parts = m.line.empty() ? m.seed * 7919u + HashString(m.name) : m.seed * 7919u + HashString(m.line);
  Rand r(parts);
  Look l{};
  const Palette* pal = &kPalettes[r.Int(0, static_cast<int>(std::size(kPalettes)) - 1)];
  for (const Palette& p : kPalettes)
    if (m.palette == p.name) pal = &p;
  const float lum = pal->lum + r.Range(-0.04f, 0.04f), hue = pal->hue + r.Range(-8, 8);
  l.body = Hsl(hue, pal->sat, lum);
  l.dark = Hsl(hue, pal->sat * 0.9f, lum * 0.7f);
  l.deep = Hsl(hue, pal->sat * 0.8f, lum * 0.55f);
  l.light = Hsl(hue + 6, pal->sat * 0.9f, std::min(0.86f, lum + 0.15f));
  l.belly = Hsl(hue + 18, pal->sat * 0.7f, std::min(0.86f, lum + 0.1f));
  l.bone = Hsl(45, 0.12f, 0.76f);
  l.outline = Hsl(hue, 0.3f, 0.05f);
  l.glow = Hsl(m.hue, 0.9f, 0.58f);
  l.core = Hsl(m.hue, 0.7f, 0.88f);
  l.maw = Hsl(m.hue, 0.4f, 0.08f);
  l.torso = r.Int(0, 3);
  l.head = r.Int(0, 3);
  l.eyes = r.Int(0, 6);
  l.pupil = r.Int(0, 2);
  l.mouth = r.Int(0, 3);
  l.limbs = r.Int(0, 3);
  l.back = r.Int(0, 6);
  l.surface = r.Int(0, 4);
  l.w = r.Range(0.88f, 1.14f);
  l.h = r.Range(0.88f, 1.14f);
  l.asym = r.Range(-1, 1);
  l.seed = parts * 131u + 17u;
  l.extraEyes = 2 * (m.stage - 1);
  l.extraLimbs = 2 * (m.stage - 1);
  if (m.lastStage > 1 && m.stage == m.lastStage) {
    const bool crown = r.Chance(0.5f);
    l.crown = l.back == 5 || (crown && l.back != 1);
    l.wings = !l.crown;
  }
  return l;
}

Paint Skin(const Col& c, const Look& l, float grain = 0.09f) { return Paint{c, 0.5f, grain, l.seed, false}; }
Paint Flat(const Col& c) { return Paint{c, 0, 0, 1, true}; }

float Wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }
P2 Lerp(P2 a, P2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
P2 Add(P2 a, float dx, float dy) { return {a.x + dx, a.y + dy}; }

// A body part: shapes drawn with one paint over a contour of their own, so that the part reads
// over whatever lies behind it.
class Part {
 public:
  Part& E(P2 c, float rx, float ry, float angle = 0) {
    shapes_.push_back({Kind::Ellipse, {c}, rx, ry, angle});
    return *this;
  }
  Part& C(P2 a, P2 b, float ra, float rb) {
    shapes_.push_back({Kind::Capsule, {a, b}, ra, rb, 0});
    return *this;
  }
  Part& Poly(std::vector<P2> pts) {
    shapes_.push_back({Kind::Polygon, std::move(pts), 0, 0, 0});
    return *this;
  }
  // Tapering capsules through the points.
  Part& Chain(const std::vector<P2>& pts, float r0, float r1) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const float n = static_cast<float>(pts.size() - 1);
      C(pts[i], pts[i + 1], r0 + (r1 - r0) * static_cast<float>(i) / n, r0 + (r1 - r0) * static_cast<float>(i + 1) / n);
    }
    return *this;
  }
  void Draw(Canvas& c, const Paint& fill, const Col& contour, float width = 1.6f) const {
    if (width > 0)
      for (const Shape& s : shapes_) Fill(c, s, width, Flat(contour));
    for (const Shape& s : shapes_) Fill(c, s, 0, fill);
  }

 private:
  enum class Kind { Ellipse, Capsule, Polygon };
  struct Shape {
    Kind kind;
    std::vector<P2> pts;
    float a, b, angle;
  };
  static void Fill(Canvas& c, const Shape& s, float grow, const Paint& paint) {
    switch (s.kind) {
      case Kind::Ellipse: c.Ellipse(s.pts[0], s.a + grow, s.b + grow, s.angle, paint); break;
      case Kind::Capsule: c.Capsule(s.pts[0], s.pts[1], s.a + grow, s.b + grow, paint); break;
      case Kind::Polygon:
        c.Polygon(s.pts, paint);
        if (grow > 0)
          for (std::size_t i = 0, j = s.pts.size() - 1; i < s.pts.size(); j = i++) c.Capsule(s.pts[j], s.pts[i], grow, grow, paint);
        break;
    }
  }
  std::vector<Shape> shapes_;
};

std::vector<P2> Tentacle(P2 root, P2 end, float phase, float amp, int segments, float curl = 0) {
  std::vector<P2> pts;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float sway = Wave(phase, t * 0.7f) * amp * t;
    const float c = curl * t * t * t;
    pts.push_back({root.x + (end.x - root.x) * t + sway + c, root.y + (end.y - root.y) * t - std::abs(c) * 0.6f});
  }
  return pts;
}

// --- shared parts -----------------------------------------------------------------------------

// An unlit glowing eye in a dark socket: no highlight, a soft light around it.
void Eye(Canvas& c, const Look& l, P2 at, float r, float open) {
  const float o = std::max(0.12f, open);
  c.Ellipse(at, r * 1.3f, r * 1.3f * o + 0.8f, 0, Flat(l.outline));
  c.Ellipse(at, r, r * o, 0, Flat(l.glow));
  c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.55f, r * 0.55f * o, 0, Flat(l.core));
  if (l.pupil == 1) c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.16f, r * 0.72f * o, 0, Flat(l.outline));
  if (l.pupil == 2) c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.3f, r * 0.3f * o, 0, Flat(l.outline));
  c.GlowSpot(at, r * 3.2f, l.glow, 0.3f);
}

// The eye cluster, around `at`, `size` the radius of a main eye.
void Eyes(Canvas& c, const Look& l, P2 at, float size, float open) {
  Rand r(l.seed + 11);
  const float big = 1 + 0.2f * l.asym, small = 1 - 0.2f * l.asym;
  switch (l.eyes) {
    case 0: Eye(c, l, at, size * 1.4f, open); break;
    case 1:
      Eye(c, l, Add(at, -size * 1.1f, 0), size * big, open);
      Eye(c, l, Add(at, size * 1.1f, -size * 0.2f), size * small * 0.9f, open);
      break;
    case 2:
      Eye(c, l, Add(at, -size * 1.1f, size * 0.5f), size * 0.85f, open);
      Eye(c, l, Add(at, size * 1.1f, size * 0.5f), size * 0.8f, open);
      Eye(c, l, Add(at, 0, -size * 0.9f), size * big, open);
      break;
    case 3:
      for (int i = 0; i < 5; ++i) {
        const float u = static_cast<float>(i) - 2;
        Eye(c, l, Add(at, u * size * 0.95f, u * u * size * 0.12f), size * (0.55f + 0.08f * (2 - std::abs(u))), open);
      }
      break;
    case 4:
      for (int i = 0; i < 7; ++i) {
        const float a = r.Range(0, 2 * kPi), d = r.Range(0, 1.5f) * size;
        Eye(c, l, Add(at, std::cos(a) * d, std::sin(a) * d * 0.8f), size * r.Range(0.35f, 0.75f), open);
      }
      break;
    case 5:
      for (int i = 0; i < 3; ++i) Eye(c, l, Add(at, static_cast<float>(i) * size * 0.2f, (static_cast<float>(i) - 1) * size * 1.3f), size * (0.8f - 0.12f * static_cast<float>(i)), open);
      break;
    default:
      // Two long glowing slits.
      c.Ellipse(Add(at, -size, 0), size * 1.1f, size * 0.28f * std::max(0.3f, open), -0.25f, Flat(l.glow));
      c.Ellipse(Add(at, size * 1.1f, -size * 0.2f), size * 0.9f, size * 0.24f * std::max(0.3f, open), 0.25f, Flat(l.glow));
      c.GlowSpot(at, size * 3.5f, l.glow, 0.3f);
      break;
  }
  for (int i = 0; i < l.extraEyes; ++i) {
    const float a = -kPi * 0.5f + (static_cast<float>(i) - (l.extraEyes - 1) * 0.5f) * 0.7f;
    Eye(c, l, Add(at, std::cos(a) * size * 2.3f + size * 0.6f, std::sin(a) * size * 2.0f), size * 0.45f, open);
  }
}

// The mouth at `at`, `w` half wide: a fanged slit, an upright maw or a round lamprey ring by the
// look's mouth; 3 draws none.
void Mouth(Canvas& c, const Look& l, P2 at, float w, float open) {
  if (l.mouth == 3) return;
  if (l.mouth == 2) {
    const float r = w * (0.6f + 0.3f * open);
    c.Circle(at, r + 1.5f, Flat(l.outline));
    c.Circle(at, r, Flat(l.maw));
    for (int i = 0; i < 8; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / 8;
      const P2 b{at.x + std::cos(a) * r, at.y + std::sin(a) * r};
      const P2 tip{at.x + std::cos(a) * r * 0.45f, at.y + std::sin(a) * r * 0.45f};
      const P2 side{-std::sin(a) * r * 0.22f, std::cos(a) * r * 0.22f};
      c.Polygon({{b.x - side.x, b.y - side.y}, {b.x + side.x, b.y + side.y}, tip}, Flat(l.bone));
    }
    c.GlowSpot(at, r * 0.8f, l.glow, 0.25f);
    return;
  }
  const bool upright = l.mouth == 1;
  const float rx = upright ? 2 + w * 0.3f * (0.4f + open) : w, ry = upright ? w : 2 + w * 0.5f * open;
  c.Ellipse(at, rx + 1.5f, ry + 1.5f, 0, Flat(l.outline));
  c.Ellipse(at, rx, ry, 0, Flat(l.maw));
  const int teeth = std::max(3, static_cast<int>(w / 3.5f));
  for (int i = 0; i < teeth; ++i) {
    const float u = -0.8f + 1.6f * (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth);
    const float tw = w / static_cast<float>(teeth) * 0.7f, tl = 2 + w * 0.2f;
    if (upright) {
      const float y = at.y + u * ry;
      c.Polygon({{at.x - rx, y - tw}, {at.x - rx, y + tw}, {at.x - rx + tl, y}}, Flat(l.bone));
      c.Polygon({{at.x + rx, y - tw}, {at.x + rx, y + tw}, {at.x + rx - tl, y}}, Flat(l.bone));
    } else {
      const float x = at.x + u * rx;
      c.Polygon({{x - tw, at.y - ry}, {x + tw, at.y - ry}, {x, at.y - ry + tl}}, Flat(l.bone));
      if (open > 0.25f) c.Polygon({{x - tw, at.y + ry}, {x + tw, at.y + ry}, {x, at.y + ry - tl}}, Flat(l.bone));
    }
  }
}

// What grows from the back: `top` where a crown or halo sits, `from`..`to` the ridge of spines or
// fins (front to back), `shoulder` where wings root. `kind` is the look's back feature or a last
// stage's crown (1) or wings (5).
void BackFeature(Canvas& c, const Look& l, int kind, P2 top, P2 from, P2 to, P2 shoulder, float size, float phase) {
  const Paint dark = Skin(l.dark, l), deep = Skin(l.deep, l);
  switch (kind) {
    case 1: {  // a crown of horns
      Part crown;
      for (int i = 0; i < 5; ++i) {
        const float a = -kPi * 0.5f + (static_cast<float>(i) - 2) * 0.42f;
        const float len = size * (i == 2 ? 1.5f : 1.05f) * (i == 4 ? 1 + 0.3f * l.asym : 1);
        const P2 b{top.x + std::cos(a) * size * 0.35f, top.y + std::sin(a) * size * 0.2f};
        const P2 tip{top.x + std::cos(a) * (size * 0.35f + len), top.y + std::sin(a) * (size * 0.2f + len)};
        crown.Poly({{b.x - size * 0.16f, b.y}, {b.x + size * 0.16f, b.y}, tip});
      }
      crown.Draw(c, Skin(l.bone.Scaled(0.85f), l, 0.04f), l.outline);
      c.GlowSpot(top, size * 0.6f, l.glow, 0.4f);
      break;
    }
    case 2: {  // a webbed fin along the ridge, ribs glowing faintly
      std::vector<P2> fin{from};
      for (int i = 0; i <= 4; ++i) {
        const P2 b = Lerp(from, to, static_cast<float>(i) / 4);
        fin.push_back({b.x + size * 0.25f, b.y - size * (0.9f + 0.25f * Wave(phase, i * 0.2f)) * (i == 0 || i == 4 ? 0.7f : 1)});
      }
      fin.push_back(to);
      Part p;
      p.Poly(fin);
      p.Draw(c, Skin(l.light, l, 0.05f), l.outline);
      for (int i = 1; i < 5; ++i) c.Capsule(Lerp(from, to, static_cast<float>(i) / 5), fin[static_cast<std::size_t>(i) + 1], 0.9f, 0.5f, Flat(l.dark));
      break;
    }
    case 3: {  // a row of spines
      Part spines;
      for (int i = 0; i < 6; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 6;
        const P2 b = Lerp(from, to, t);
        const float len = size * (0.55f + 0.35f * std::sin(kPi * t));
        spines.Poly({{b.x - size * 0.16f, b.y + 2}, {b.x + size * 0.16f, b.y + 2}, {b.x + size * 0.25f, b.y - len}});
      }
      spines.Draw(c, Skin(l.bone.Scaled(0.75f), l, 0.04f), l.outline);
      break;
    }
    case 4: {  // a halo of tendrils
      Part halo;
      for (int i = 0; i < 7; ++i) {
        const float a = -kPi * 0.5f + (static_cast<float>(i) - 3) * 0.38f;
        const P2 end{top.x + std::cos(a) * size * 1.7f, top.y + std::sin(a) * size * 1.5f};
        halo.Chain(Tentacle(top, end, phase + i * 0.15f, size * 0.18f, 5), size * 0.13f, size * 0.04f);
      }
      halo.Draw(c, deep, l.outline, 1.2f);
      break;
    }
    case 5: {  // ragged wings of membrane over finger bones
      const float flap = Wave(phase) * size * 0.25f;
      const P2 s = shoulder;
      const P2 tip{s.x + size * 1.2f, s.y - size * 1.7f - flap};
      const P2 f1{s.x + size * 1.7f, s.y - size * 0.8f - flap * 0.6f}, f2{s.x + size * 1.5f, s.y + size * 0.1f - flap * 0.3f};
      Part wing;
      wing.Poly({s, tip, {tip.x + size * 0.2f, tip.y + size * 0.5f}, f1, {f1.x - size * 0.3f, f1.y + size * 0.35f}, f2,
                 {s.x + size * 0.5f, s.y + size * 0.35f}});
      wing.Draw(c, Skin(l.deep.WithAlpha(0.92f), l, 0.05f), l.outline);
      for (P2 f : {tip, f1, f2}) c.Capsule(s, f, size * 0.07f, size * 0.03f, Skin(l.dark, l));
      break;
    }
    case 6: {  // antlers
      Part antlers;
      for (int side = 0; side < 2; ++side) {
        const float dx = side ? 0.4f : -0.3f;
        const P2 b{top.x + dx * size, top.y};
        const P2 mid{b.x + dx * size * 1.2f, b.y - size * 1.0f}, tip{b.x + dx * size * 0.6f, b.y - size * 1.8f};
        antlers.C(b, mid, size * 0.12f, size * 0.09f).C(mid, tip, size * 0.09f, size * 0.04f);
        antlers.C(Lerp(b, mid, 0.6f), {mid.x + dx * size * 0.9f, mid.y - size * 0.2f}, size * 0.07f, size * 0.03f);
      }
      antlers.Draw(c, dark, l.outline, 1.2f);
      break;
    }
    default: break;
  }
}

// The look's back feature, then a last stage's crown or wings.
void Back(Canvas& c, const Look& l, P2 top, P2 from, P2 to, P2 shoulder, float size, float phase) {
  BackFeature(c, l, l.back, top, from, to, shoulder, size, phase);
  if (l.wings && l.back != 5) BackFeature(c, l, 5, top, from, to, shoulder, size * 1.15f, phase);
}
void Crown(Canvas& c, const Look& l, P2 top, float size) {
  if (l.crown) BackFeature(c, l, 1, top, top, top, top, size, 0);
}

// Marks on a torso, the ellipse (c, rx, ry): dark rings, warts, glowing veins or spots.
void Surface(Canvas& c, const Look& l, P2 at, float rx, float ry) {
  Rand r(l.seed + 29);
  switch (l.surface) {
    case 1:
      for (int i = 0; i < 4; ++i) {
        const float y = at.y - ry * 0.55f + static_cast<float>(i) * ry * 0.36f;
        const float half = rx * std::sqrt(std::max(0.0f, 1 - std::pow((y - at.y) / ry, 2.0f))) * 0.9f;
        c.Ellipse({at.x, y}, half, 1.4f, 0, Flat(l.deep.WithAlpha(0.8f)));
      }
      break;
    case 2:
      for (int i = 0; i < 9; ++i) {
        const float a = r.Range(0, 2 * kPi), d = std::sqrt(r.Unit()) * 0.75f;
        const P2 p{at.x + std::cos(a) * rx * d, at.y + std::sin(a) * ry * d};
        const float s = r.Range(2, 4.5f);
        c.Circle(p, s + 1, Flat(l.deep));
        c.Circle(p, s, Skin(l.light, l, 0.02f));
      }
      break;
    case 3:
      for (int i = 0; i < 4; ++i) {
        P2 p{at.x + r.Range(-0.5f, 0.5f) * rx, at.y + r.Range(-0.5f, 0.5f) * ry};
        for (int k = 0; k < 4; ++k) {
          const P2 q{p.x + r.Range(-0.3f, 0.3f) * rx, p.y + r.Range(-0.3f, 0.3f) * ry};
          const auto inside = [&](P2 v) { return std::pow((v.x - at.x) / rx, 2.0f) + std::pow((v.y - at.y) / ry, 2.0f) < 0.7f; };
          if (!inside(q)) break;
          c.Capsule(p, q, 1.0f, 0.6f, Flat(l.glow.WithAlpha(0.75f)));
          p = q;
        }
        c.GlowSpot(p, 6, l.glow, 0.25f);
      }
      break;
    case 4:
      for (int i = 0; i < 7; ++i) {
        const float a = r.Range(0, 2 * kPi), d = std::sqrt(r.Unit()) * 0.72f;
        const P2 p{at.x + std::cos(a) * rx * d, at.y + std::sin(a) * ry * d};
        c.Circle(p, r.Range(1.5f, 3), Flat(l.glow));
        c.GlowSpot(p, 7, l.glow, 0.3f);
      }
      break;
    default: break;
  }
}

// --- body plans -------------------------------------------------------------------------------

void Blob(Canvas& c, const Look& l, const Pose& p) {
  const float breathe = 1 + 0.03f * Wave(p.phase);
  P2 top, face;
  Part body;
  float rx = 0, ry = 0;
  P2 mid;
  switch (l.torso) {
    case 0:
      mid = {100, 152}, rx = 64 * l.w, ry = 40 * l.h * breathe;
      body.E(mid, rx, ry);
      top = {104, mid.y - ry}, face = {72, 140};
      break;
    case 1:
      mid = {100, 126}, rx = 36 * l.w, ry = 62 * l.h * breathe;
      body.E(mid, rx, ry).E({100, 172}, rx * 1.3f, 16);
      top = {102, mid.y - ry}, face = {84, 98};
      break;
    case 2:
      mid = {102, 146}, rx = 52 * l.w, ry = 38 * l.h;
      body.E({78, 162}, 30, 27 * breathe).E({124, 158}, 34 * l.w, 30 * breathe).E({100, 124}, 31, 29 * breathe).E({132, 112}, 17, 16).E({66, 132}, 14, 14);
      top = {104, 94}, face = {88, 124};
      break;
    default:
      mid = {94, 152}, rx = 52 * l.w, ry = 38 * l.h * breathe;
      body.E(mid, rx, ry).E({124, 112}, 28, 40 * l.h, 0.35f);
      top = {134, 74}, face = {72, 142};
      break;
  }
  const int n = 2 + l.extraLimbs / 2;
  if (l.limbs == 1) {
    Part far;
    for (int i = 0; i < n; ++i) {
      const P2 root{mid.x + rx * 0.55f, mid.y - ry * 0.3f + static_cast<float>(i) * 8};
      far.Chain(Tentacle(root, {root.x + 14, root.y - 56 + static_cast<float>(i) * 14}, p.phase + i * 0.3f, 8, 6, -8), 8, 2);
    }
    far.Draw(c, Skin(l.deep, l), l.outline);
  }
  Back(c, l, top, Add(top, -rx * 0.5f, ry * 0.2f), Add(top, rx * 0.5f, ry * 0.35f), Add(top, 0, 10), 24, p.phase);
  body.Draw(c, Skin(l.body, l, 0.14f), l.outline, 0);
  Surface(c, l, mid, rx * 0.8f, ry * 0.8f);
  if (l.limbs == 0)
    for (int i = 0; i < 5; ++i) {
      const float x = mid.x - rx * 0.8f + static_cast<float>(i) * rx * 0.4f;
      Part stub;
      stub.E({x, kGround - 6 + Wave(p.phase, i * 0.3f) * 2}, 11, 7);
      stub.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
    }
  if (l.limbs == 2) {
    Part drip;
    drip.E({100, kGround - 4}, rx * 1.15f, 6);
    for (int i = 0; i < 4; ++i) drip.C({mid.x - rx * 0.6f + static_cast<float>(i) * rx * 0.4f, mid.y + ry * 0.6f}, {mid.x - rx * 0.6f + static_cast<float>(i) * rx * 0.4f, kGround - 4 + Wave(p.phase, i * 0.25f) * 2}, 5, 3);
    drip.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  if (l.limbs == 3) {
    Part stalks;
    std::vector<P2> tips;
    for (int i = 0; i < 3 + l.extraLimbs / 2; ++i) {
      const float a = -kPi * 0.5f + (static_cast<float>(i) - 1) * 0.5f;
      const P2 root = Add(top, std::cos(a) * 10, 6);
      const P2 tip{root.x + std::cos(a) * 30 + Wave(p.phase, i * 0.3f) * 4, root.y - 26 + std::sin(a) * 6};
      stalks.C(root, tip, 4, 2.5f);
      tips.push_back(tip);
    }
    stalks.Draw(c, Skin(l.body, l), l.outline, 1.2f);
    for (P2 t : tips) Eye(c, l, t, 5, 1);
  }
  if (l.limbs == 1) {
    Part near;
    const P2 root{mid.x - rx * 0.7f, mid.y - ry * 0.1f};
    near.Chain(Tentacle(root, {root.x - 22 - p.reach * 20, root.y - 36 - p.reach * 8}, p.phase, 8, 6, -8), 9, 2.5f);
    near.Draw(c, Skin(l.light, l), l.outline);
  }
  Mouth(c, l, Add(face, 4, 22), 14, 0.3f + p.mouth);
  Eyes(c, l, face, 8, 1);
  Crown(c, l, top, 24);
}

void Tentacled(Canvas& c, const Look& l, const Pose& p) {
  P2 mid;
  float rx = 0, ry = 0, angle = 0, rootY = 118;
  Part mantle;
  switch (l.torso) {
    case 0: mid = {106, 80}, rx = 38 * l.w, ry = 48 * l.h, angle = -0.35f; break;
    case 1: mid = {100, 96}, rx = 46 * l.w, ry = 40 * l.h, rootY = 124; break;
    case 2: mid = {112, 100}, rx = 48 * l.w, ry = 26 * l.h, angle = -0.2f, rootY = 118; break;
    default: mid = {100, 82}, rx = 36 * l.w, ry = 44 * l.h, rootY = 120; break;
  }
  mantle.E(mid, rx, ry, angle);
  if (l.torso == 2) mantle.Poly({{mid.x + rx * 0.7f, mid.y - 6}, {mid.x + rx + 10, mid.y - 30}, {mid.x + rx + 4, mid.y + 10}});
  const int n = (l.limbs == 1 ? 4 : 6) + l.extraLimbs;
  const float x0 = l.torso == 2 ? 72.0f : 70.0f, x1 = l.torso == 2 ? 116.0f : 130.0f;
  auto tentacle = [&](int i, Part& part) {
    const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    const float x = x0 + (x1 - x0) * u;
    const P2 root{x, rootY};
    if (l.limbs == 3 && (i == 0 || i == 1)) {
      const P2 end{x - 40 - p.reach * 18, rootY - 30 - static_cast<float>(i) * 22};
      part.Chain(Tentacle(root, end, p.phase + i * 0.2f, 10, 7, -12), 7, 2);
      part.E(end, 6, 4, -0.5f);
    } else if (l.limbs == 1) {
      const P2 end{x + (x - 100) * 0.6f - (i < 2 ? 16 + p.reach * 18 : 0), kGround - 6 - (i < 2 ? 40.0f : 0.0f)};
      part.Chain(Tentacle(root, end, p.phase + i * 0.17f, 14, 7, i < 2 ? -14.0f : 14.0f), 10, 2.5f);
    } else {
      const P2 end{x + (x - 100) * 0.45f - p.reach * 14, kGround - 6};
      part.Chain(Tentacle(root, end, p.phase + i * 0.13f, 9, 6, (x < 100 ? -1.0f : 1.0f) * 14), 8, 2.5f);
    }
  };
  Part far, near;
  for (int i = 0; i < n; ++i) tentacle(i, i % 2 ? far : near);
  far.Draw(c, Skin(l.deep, l), l.outline, 1.2f);
  if (l.limbs == 2) {
    Part web;
    web.Poly({{x0 - 8, rootY - 6}, {x1 + 8, rootY - 6}, {x1 + 20, kGround - 30 + Wave(p.phase) * 4}, {100, kGround - 18}, {x0 - 20, kGround - 30 - Wave(p.phase) * 4}});
    web.Draw(c, Skin(l.dark.WithAlpha(0.95f), l), l.outline);
  }
  const P2 crest{mid.x + std::sin(-angle) * ry * 0.2f + 8, mid.y - ry + 4};
  Back(c, l, crest, Add(mid, -rx * 0.3f, -ry * 0.8f), Add(mid, rx * 0.7f, -ry * 0.1f), Add(mid, rx * 0.3f, -ry * 0.3f), 28, p.phase);
  if (l.torso == 3) {
    Part hood;
    hood.Poly({{mid.x - rx - 8, mid.y + 24}, {mid.x - rx + 4, mid.y - ry * 0.6f}, {mid.x, mid.y - ry - 10}, {mid.x + rx + 4, mid.y - ry * 0.6f}, {mid.x + rx + 12, mid.y + 28}});
    hood.Draw(c, Skin(l.dark, l), l.outline);
  }
  mantle.Draw(c, Skin(l.body, l, 0.11f), l.outline);
  Surface(c, l, mid, rx * 0.75f, ry * 0.75f);
  near.Draw(c, Skin(l.light, l), l.outline, 1.2f);
  const P2 face{mid.x - rx * 0.55f, mid.y + ry * 0.25f};
  Eyes(c, l, face, 7, 1);
  Mouth(c, l, {face.x + 8, rootY - 2}, 8, p.mouth);
  Crown(c, l, crest, 22);
}

// Humanoids and fishmen: legs, a torso between hip and shoulder, a head, arms in front and behind.
void Standing(Canvas& c, const Look& l, const Pose& p, bool fish) {
  // The walk: each leg swings on its own phase so no two frames match.
  const float swing = Wave(p.phase, 0.06f) * 0.45f * p.stride, lift = std::max(0.0f, Wave(p.phase, 0.31f)) * p.stride;
  P2 hip, shoulder;
  float rHip, rShoulder;
  const int torso = l.torso;
  if (!fish) {
    const P2 hips[] = {{102, 124}, {108, 130}, {102, 124}, {102, 128}};
    const P2 shoulders[] = {{100, 70}, {92, 88}, {100, 78}, {98, 82}};
    const float rh[] = {14, 24, 16, 20}, rs[] = {17, 27, 20, 20};
    hip = hips[torso], shoulder = shoulders[torso], rHip = rh[torso] * l.w, rShoulder = rs[torso] * l.w;
  } else {
    const P2 hips[] = {{106, 128}, {102, 122}, {104, 142}, {108, 132}};
    const P2 shoulders[] = {{90, 92}, {100, 76}, {96, 108}, {86, 96}};
    const float rh[] = {20, 16, 28, 22}, rs[] = {22, 20, 30, 24};
    hip = hips[torso], shoulder = shoulders[torso], rHip = rh[torso] * l.w, rShoulder = rs[torso] * l.w;
  }
  shoulder.y += (1 - l.h) * 30;
  const bool robed = !fish && torso == 2;
  auto leg = [&](float a, float up, const Col& col) {
    const P2 knee{hip.x + std::sin(a) * 30, hip.y + std::cos(a) * 28 - up * 6};
    const P2 foot{knee.x + std::sin(a * 0.5f) * 24, kGround - 4 - up * 5};
    Part leg;
    leg.Chain({hip, knee, foot}, fish ? 11.0f : 9.0f, 6).E({foot.x - 7, foot.y}, fish ? 12.0f : 9.0f, 4.5f);
    leg.Draw(c, Skin(col, l), l.outline, 1.2f);
  };
  const P2 headAt = fish ? P2{shoulder.x - 16, shoulder.y - 14} : P2{shoulder.x - 4, shoulder.y - 22};
  const int arms = l.limbs == 1 ? 2 : 1;
  auto arm = [&](float a, const Col& col, bool front, int pair) {
    const float reach = front ? p.reach : p.reach * 0.3f;
    const float big = l.limbs == 2 && front ? 1.6f : 1.0f;
    const P2 root = Add(shoulder, 0, static_cast<float>(pair) * 16);
    Part part;
    if (l.limbs == 3) {
      const P2 end{root.x - 20 - reach * 40 + std::sin(a) * 10, root.y + 60 - reach * 40};
      part.Chain(Tentacle(root, end, p.phase + pair * 0.3f, 8, 6, -10), 7, 2);
    } else {
      const float len = (fish && l.limbs == 1 ? 1.35f : 1.0f) * big;
      const P2 elbow{root.x - 8 - reach * 20 + std::sin(a) * 14, root.y + 28 * len - reach * 14};
      const P2 hand{elbow.x - 6 - reach * 28 + std::sin(a) * 8, elbow.y + 24 * len - reach * 22};
      part.Chain({root, elbow, hand}, 8 * big, 6 * big);
      for (int k = -1; k <= 1; ++k)
        part.Poly({{hand.x - 3 * big, hand.y}, {hand.x + 3 * big, hand.y}, {hand.x - 5 * big + k * 4 * big, hand.y + 11 * big}});
      if (fish) part.Poly({{elbow.x, elbow.y}, {elbow.x + 12, elbow.y - 6}, {elbow.x + 6, elbow.y + 8}});
    }
    part.Draw(c, Skin(col, l), l.outline);
  };
  // Behind the body: the far arms and leg, the back feature.
  for (int k = arms - 1; k >= 0; --k) arm(swing + 0.4f * k, l.deep, false, k);
  if (!robed) leg(-swing, lift, l.dark);
  const P2 top = fish ? Add(headAt, 8, -16) : Add(headAt, 2, -20);
  Back(c, l, top, Add(shoulder, 10, -6), Add(hip, 14, -8), Add(shoulder, 8, -4), 26, p.phase);
  if (robed) {
    Part robe;
    robe.Poly({{shoulder.x - 20, shoulder.y + 4}, {shoulder.x + 22, shoulder.y + 4}, {hip.x + 40 + swing * 8, kGround - 2}, {hip.x - 46 - swing * 8, kGround - 2}});
    robe.Draw(c, Skin(l.dark.Mix(l.body, 0.35f), l, 0.12f), l.outline);
  } else {
    leg(swing, 1 - lift, l.body);
  }
  Part trunk;
  trunk.C(hip, shoulder, rHip, rShoulder);
  if (!fish && torso == 1) trunk.E({shoulder.x + 22, shoulder.y + 2}, 26 * l.w, 22);
  if (!fish && torso == 3) trunk.E({hip.x - 6, hip.y - 18}, 32 * l.w, 28);
  trunk.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, Lerp(hip, shoulder, 0.5f), rShoulder * 0.8f, (hip.y - shoulder.y) * 0.55f);
  // The head.
  Part head;
  P2 eyes = Add(headAt, -6, -2);
  float eyeSize = 4.5f;
  P2 mouth = Add(headAt, -8, 10);
  if (fish) {
    switch (l.head) {
      case 0: head.E(headAt, 24, 18); eyes = Add(headAt, -8, -6); mouth = Add(headAt, -10, 8); eyeSize = 5; break;
      case 1: {
        head.E(headAt, 22, 20);
        const P2 lure{headAt.x - 30, headAt.y - 34};
        Part stalk;
        stalk.Chain({Add(headAt, -2, -18), Add(headAt, -14, -36), lure}, 2.2f, 1.4f);
        stalk.Draw(c, Skin(l.dark, l), l.outline, 1);
        c.Circle(lure, 6, Flat(l.outline));
        c.Circle(lure, 4.5f, Flat(l.glow));
        c.Circle(lure, 2.5f, Flat(l.core));
        eyes = Add(headAt, -6, -8), mouth = Add(headAt, -12, 8), eyeSize = 4;
        break;
      }
      case 2: head.Poly({Add(headAt, 14, -16), Add(headAt, -40, 2), Add(headAt, 14, 16)}).E(Add(headAt, 6, 0), 16, 15); eyes = Add(headAt, -8, -4); mouth = Add(headAt, -16, 7); eyeSize = 4; break;
      default: head.E(headAt, 20, 20).E(Add(headAt, -6, -18), 8, 7).E(Add(headAt, 8, -18), 8, 7); eyes = Add(headAt, 0, -18); mouth = Add(headAt, -8, 8); eyeSize = 5; break;
    }
    head.Poly({Add(headAt, 14, 6), Add(headAt, 26, 0), Add(headAt, 24, 16)});
    head.Draw(c, Skin(l.light, l), l.outline);
    for (int k = 0; k < 3; ++k) c.Capsule(Add(headAt, 8 + k * 4.0f, 2), Add(headAt, 6 + k * 4.0f, 12), 0.9f, 0.9f, Flat(l.deep));
  } else {
    switch (l.head) {
      case 0: head.E(headAt, 16, 18); break;
      case 1: head.E(Add(headAt, 8, -8), 14, 26, 0.95f).E(headAt, 14, 15); break;
      case 2: head.E(Add(headAt, 3, -3), 23, 26); break;
      default: head.E(headAt, 16, 16); break;
    }
    head.Draw(c, Skin(l.head == 2 ? l.dark.Mix(l.body, 0.35f) : l.body, l), l.outline);
    if (l.head == 2) c.Ellipse(Add(headAt, -6, 0), 12, 15, 0, Flat(l.outline));
    if (l.head == 3) {
      Part beard;
      for (int k = 0; k < 5; ++k) {
        const P2 root = Add(headAt, -14 + k * 5.0f, 8);
        beard.Chain(Tentacle(root, Add(root, -6 - p.reach * 8, 26 - std::abs(k - 2.0f) * 4), p.phase + k * 0.2f, 4, 4), 3, 1.2f);
      }
      beard.Draw(c, Skin(l.dark, l), l.outline, 1);
      mouth = Add(headAt, 40, 0);  // hidden by the beard
    }
  }
  Eyes(c, l, eyes, eyeSize, 1);
  if (!(l.head == 3 && !fish)) Mouth(c, l, mouth, fish ? 12.0f : 6.0f, fish ? 0.2f + p.mouth : p.mouth);
  // In front: the near arms, lighter than the body, with their own contour.
  for (int k = arms - 1; k >= 0; --k) arm(-swing - 0.4f * k, l.light, true, k);
  Crown(c, l, top, 20);
}

void Quadruped(Canvas& c, const Look& l, const Pose& p) {
  struct Frame {
    P2 body;
    float rx, ry, legTop, legR;
  };
  const Frame frames[] = {{{110, 122}, 40, 20, 128, 7}, {{112, 116}, 46, 32, 128, 11}, {{114, 152}, 48, 17, 156, 7}, {{110, 94}, 36, 18, 100, 5}};
  const Frame f = frames[l.torso];
  const float rx = f.rx * l.w, ry = f.ry * l.h;
  const int pairs = l.limbs == 2 ? 3 : 2;
  auto leg = [&](float x, float ph, const Col& col) {
    const float a = Wave(p.phase, ph + 0.06f) * 0.4f * p.stride, up = std::max(0.0f, Wave(p.phase, ph + 0.31f)) * p.stride;
    const P2 top{x, f.legTop};
    const float h = kGround - f.legTop;
    const P2 knee{x + std::sin(a) * h * 0.4f + (l.torso == 2 ? -12.0f : 0.0f), f.legTop + h * 0.5f - up * 5 - (l.torso == 2 ? 8.0f : 0.0f)};
    Part part;
    part.Chain({top, knee, {knee.x - 4 + std::sin(a) * 8, kGround - 3 - up * 4}}, f.legR, f.legR * 0.7f);
    part.Draw(c, Skin(col, l), l.outline, 1.2f);
  };
  for (int i = 0; i < pairs; ++i) leg(f.body.x - rx * 0.6f + static_cast<float>(i) * rx * 1.2f / (pairs - 1) + 8, i * 0.5f + 0.5f, l.deep);
  // The tail.
  {
    Part tail;
    const P2 root{f.body.x + rx * 0.9f, f.body.y - ry * 0.2f};
    const P2 end = l.torso == 2 ? Add(root, 34, 26) : l.limbs == 3 ? Add(root, 12, -50) : Add(root, 24, -30);
    tail.Chain(Tentacle(root, end, p.phase, 8, 6, 10), l.torso == 2 ? 12.0f : 7.0f, 2);
    tail.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  Back(c, l, {f.body.x - rx * 0.6f, f.body.y - ry - 20}, Add(f.body, -rx * 0.6f, -ry * 0.8f), Add(f.body, rx * 0.7f, -ry * 0.7f), Add(f.body, -rx * 0.2f, -ry * 0.6f), 24, p.phase);
  Part body;
  body.E(f.body, rx, ry, 0.04f);
  if (l.torso == 1) body.E({f.body.x - rx * 0.45f, f.body.y - ry * 0.4f}, rx * 0.55f, ry * 0.9f);
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, f.body, rx * 0.8f, ry * 0.75f);
  for (int i = 0; i < pairs; ++i) leg(f.body.x - rx * 0.7f + static_cast<float>(i) * rx * 1.3f / (pairs - 1), i * 0.5f, l.light);
  // The neck and head, thrown forward by the strike.
  const P2 neck{f.body.x - rx * 0.75f, f.body.y - ry * 0.3f};
  const P2 head{neck.x - 18 - p.reach * 10, neck.y - (l.torso == 2 ? 4.0f : 20.0f) - p.reach * 4};
  Part h;
  h.C(neck, head, 14 * l.w, 12);
  P2 eyes = Add(head, -4, -6), mouth = Add(head, -16, 6);
  switch (l.head) {
    case 0: h.E(head, 18, 13, 0.1f).Poly({Add(head, -8, -8), Add(head, -30, 2), Add(head, -8, 10)}); mouth = Add(head, -18, 6); break;
    case 1: h.E(head, 20, 17); break;
    case 2: h.E(head, 18, 15); break;
    default: h.E(head, 17, 15).E(Add(head, -12, 4), 10, 9); break;
  }
  h.Draw(c, Skin(l.body, l), l.outline);
  if (l.head == 2) {
    Part tongue;
    for (int k = 0; k < 4; ++k) tongue.Chain(Tentacle(Add(head, -14, 4), Add(head, -28 - k * 3.0f - p.reach * 6, 10 + k * 6.0f), p.phase + k * 0.25f, 4, 4), 2.6f, 1);
    tongue.Draw(c, Skin(l.dark, l), l.outline, 1);
  } else {
    Eyes(c, l, eyes, 4.5f, 1);
  }
  if (l.head == 3) {
    Part horns;
    horns.Poly({Add(head, 4, -10), Add(head, 14, -12), Add(head, 26 + 6 * l.asym, -38)}).Poly({Add(head, -6, -10), Add(head, 2, -13), Add(head, 4, -36)});
    horns.Draw(c, Skin(l.bone, l, 0.03f), l.outline, 1.2f);
  }
  Mouth(c, l, mouth, 9, 0.15f + p.mouth);
  Crown(c, l, Add(head, 2, -14), 16);
}

void Flyer(Canvas& c, const Look& l, const Pose& p) {
  const float flap = Wave(p.phase) * 24, lift = -Wave(p.phase, 0.25f) * 4;
  P2 body{104, 100 + lift};
  float rx = 26 * l.w, ry = 32 * l.h;
  if (l.torso == 1) body = {116, 106 + lift}, rx = 34 * l.w, ry = 20 * l.h;
  if (l.torso == 2) rx = 22 * l.w, ry = 38 * l.h;
  const P2 shoulder{body.x + 4, body.y - ry * 0.6f};
  auto wing = [&](float sweep, const Col& col, float scale) {
    Part w;
    const float s = scale * (l.torso == 3 ? 0.8f : 1.0f);
    if (l.limbs == 1) {
      // Ragged feathers.
      for (int k = 0; k < 5; ++k) {
        const float a = -1.3f + static_cast<float>(k) * 0.3f - sweep * 0.012f;
        const P2 tip{shoulder.x + std::cos(a) * 64 * s, shoulder.y + std::sin(a) * 66 * s};
        w.Poly({shoulder, Add(tip, -6, 0), Add(tip, 8, 6)});
      }
    } else if (l.limbs == 3) {
      for (int k = 0; k < 4; ++k) {
        const float a = -1.2f + static_cast<float>(k) * 0.35f - sweep * 0.012f;
        w.Chain(Tentacle(shoulder, {shoulder.x + std::cos(a) * 62 * s, shoulder.y + std::sin(a) * 62 * s}, p.phase + k * 0.2f, 6, 5), 5, 1.5f);
      }
      w.Poly({shoulder, {shoulder.x + 34 * s, shoulder.y - 56 * s - sweep * 0.5f}, {shoulder.x + 56 * s, shoulder.y - 10 * s - sweep * 0.3f}});
    } else {
      const P2 tip{shoulder.x + 32 * s, shoulder.y - 70 * s - sweep};
      const P2 f1{shoulder.x + 64 * s, shoulder.y - 40 * s - sweep * 0.6f}, f2{shoulder.x + 60 * s, shoulder.y + 4 * s - sweep * 0.2f};
      w.Poly({shoulder, tip, {tip.x + 12 * s, tip.y + 22 * s}, f1, {f1.x - 10 * s, f1.y + 18 * s}, f2, {shoulder.x + 24 * s, shoulder.y + 26 * s}});
    }
    w.Draw(c, Skin(col.WithAlpha(l.limbs == 2 ? 0.85f : 1.0f), l, 0.05f), l.outline);
  };
  const Col wingFar = l.deep, wingNear = l.dark.Mix(l.body, 0.4f);
  wing(-flap * 0.8f, wingFar, 1.0f);
  if (l.limbs == 2) wing(-flap * 0.6f + 14, wingFar, 0.75f);
  // Legs and tail hanging.
  Part hang;
  hang.Chain({Add(body, -8, ry * 0.8f), Add(body, -12, ry * 0.8f + 26), Add(body, -18, ry * 0.8f + 44)}, 5, 3);
  hang.Chain({Add(body, 6, ry * 0.8f), Add(body, 10, ry * 0.8f + 26), Add(body, 6, ry * 0.8f + 44)}, 5, 3);
  hang.Chain(Tentacle(Add(body, rx * 0.8f, ry * 0.3f), Add(body, rx + 26, ry + 34), p.phase, 8, 5, 8), 6, 1.5f);
  hang.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  Back(c, l, Add(body, 0, -ry), Add(body, 0, -ry * 0.9f), Add(body, rx * 0.9f, -ry * 0.2f), shoulder, 22, p.phase);
  Part torso;
  torso.E(body, rx, ry, l.torso == 1 ? -0.1f : -0.2f);
  torso.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, body, rx * 0.7f, ry * 0.75f);
  // The near wing sweeps up and back from the shoulder, behind the head.
  wing(flap, wingNear, 0.92f);
  if (l.limbs == 2) wing(flap * 0.7f + 14, wingNear, 0.7f);
  const P2 neckTo = l.torso == 1 ? P2{body.x - 50 - p.reach * 10, body.y - 34} : P2{body.x - 24 - p.reach * 10, body.y - ry + 2};
  Part head;
  if (l.torso == 1) head.C(Add(body, -rx * 0.7f, -6), neckTo, 10, 8);
  switch (l.head) {
    case 0: head.E(neckTo, 16, 13).Poly({Add(neckTo, -12, -4), Add(neckTo, -36 - p.mouth * 4, 4), Add(neckTo, -12, 8 + p.mouth * 6)}); break;
    case 1: head.E(neckTo, 17, 15); break;
    case 2: head.E(neckTo, 18, 12, 0.2f).E(Add(neckTo, -14, 4), 10, 8); break;
    default: head.E(neckTo, 14, 17); break;
  }
  head.Draw(c, Skin(l.light, l), l.outline);
  if (l.head == 1) {
    Part feelers;
    for (int k = 0; k < 4; ++k) feelers.Chain(Tentacle(Add(neckTo, -10, 6), Add(neckTo, -22 - k * 3.0f, 22 + k * 3.0f), p.phase + k * 0.25f, 4, 4), 2.5f, 1);
    feelers.Draw(c, Skin(l.dark, l), l.outline, 1);
  }
  Eyes(c, l, Add(neckTo, -3, -4), 4.5f, 1);
  if (l.head != 0 && l.head != 1) Mouth(c, l, Add(neckTo, -10, 7), 7, p.mouth);
  Crown(c, l, Add(neckTo, 2, -12), 16);
}

void Serpent(Canvas& c, const Look& l, const Pose& p) {
  const int n = 16;
  std::vector<P2> pts;
  for (int i = 0; i <= n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    float x, y;
    switch (l.torso) {
      case 1:  // a low coil, the head just above it
        x = 100 + std::cos(u * 2.6f * kPi) * (46 - 24 * u) * l.w - p.reach * 22 * u * u;
        y = 170 - std::sin(u * 2.6f * kPi) * 16 - 60 * u * u * l.h;
        break;
      case 2:  // upright, hooded
        x = 150 - 60 * u + Wave(p.phase, u) * 8 * (1 - u) - p.reach * 22 * u * u;
        y = 184 - 116 * std::pow(u, 1.1f) * l.h;
        break;
      default:  // a rearing S
        x = 164 - 92 * u + Wave(p.phase, u * 1.3f) * 12 * (1 - u) - p.reach * 22 * u * u;
        y = 184 - 104 * std::pow(u, 1.3f) * l.h;
        break;
    }
    pts.push_back({x, y});
  }
  const P2 head = pts.back();
  Back(c, l, Add(head, 6, -14), pts[6], pts[13], pts[10], 20, p.phase);
  Part body;
  for (int i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    const float r = (6 + 12 * std::sin(kPi * (0.25f + u * 0.6f))) * l.w;
    body.C(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)], r, r * 0.97f);
  }
  if (l.torso == 2) {
    Part hood;
    hood.E(Add(head, 10, 14), 24, 32, 0.15f);
    hood.Draw(c, Skin(l.dark, l), l.outline);
  }
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  for (int i = 5; i < n; i += 2) {
    const P2 q = pts[static_cast<std::size_t>(i)];
    if (l.surface == 1 || l.surface == 0) c.Ellipse(Add(q, -3, 2), 6, 4, 0, Skin(l.belly, l));
  }
  if (l.surface >= 2) Surface(c, l, pts[8], 12, 30);
  if (l.torso == 3) {
    // A second head from the neck.
    Part second;
    const P2 h2{head.x + 30, head.y - 20};
    second.C(pts[12], h2, 10, 8).E(h2, 15, 11, -0.2f);
    second.Draw(c, Skin(l.dark.Mix(l.body, 0.5f), l), l.outline);
    Eye(c, l, Add(h2, -6, -3), 3.5f, 1);
  }
  Part h;
  switch (l.head) {
    case 0: h.E(Add(head, -6, 0), 22, 14, -0.15f); break;
    case 1: h.E(Add(head, -4, 0), 18, 16); break;
    case 2: h.E(Add(head, -6, 0), 16, 13).E(Add(head, 0, -4), 10, 22, 0.2f); break;
    default: h.E(Add(head, -6, 0), 20, 15, -0.15f).Poly({Add(head, 2, -10), Add(head, 12, -8), Add(head, 18, -34)}); break;
  }
  h.Draw(c, Skin(l.light, l), l.outline);
  if (l.head == 1)
    for (int k = 0; k < 2; ++k) {
      Part whisker;
      whisker.Chain(Tentacle(Add(head, -18, 6), Add(head, -34, 26 + k * 8.0f), p.phase + k * 0.4f, 4, 4), 1.8f, 0.8f);
      whisker.Draw(c, Skin(l.dark, l), l.outline, 0.8f);
    }
  c.Polygon({Add(head, -24, 4), Add(head, -21, 14 + p.mouth * 8), Add(head, -17, 5)}, Flat(l.bone));
  Mouth(c, l, Add(head, -16, 6), 8, p.mouth);
  Eyes(c, l, Add(head, -8, -5), 4, 1);
  Crown(c, l, Add(head, 0, -12), 16);
}

void Orb(Canvas& c, const Look& l, const Pose& p) {
  const float lift = Wave(p.phase) * 4;
  const P2 at{100, 94 + lift};
  const float r0 = 42 * l.w;
  // What hangs below.
  if (l.limbs != 1) {
    Part below;
    const int n = (l.limbs == 2 ? 3 : 5) + l.extraLimbs;
    for (int i = 0; i < n; ++i) {
      const float x = at.x - r0 * 0.6f + r0 * 1.2f * static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
      const float len = l.limbs == 2 ? 86.0f : l.limbs == 3 ? 30.0f : 64.0f;
      below.Chain(Tentacle({x, at.y + r0 * 0.7f}, {x + (x - at.x) * 0.5f, std::min(kGround - 8, at.y + r0 * 0.7f + len)}, p.phase + i * 0.2f, 8, 5), l.limbs == 2 ? 6.0f : 4.5f, 1.5f);
    }
    below.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  const int stalks = (l.torso == 0 ? 3 + l.eyes % 3 : 0) + l.extraEyes / 2;
  std::vector<P2> tips;
  Part stalk;
  for (int i = 0; i < stalks; ++i) {
    const float a = -kPi * 0.5f + (static_cast<float>(i) - (stalks - 1) * 0.5f) * 0.55f;
    const P2 root{at.x + std::cos(a) * r0 * 0.8f, at.y + std::sin(a) * r0 * 0.8f};
    const P2 tip{at.x + std::cos(a) * (r0 + 22) + Wave(p.phase, i * 0.3f) * 4, at.y + std::sin(a) * (r0 + 22)};
    stalk.C(root, tip, 4, 3);
    tips.push_back(tip);
  }
  stalk.Draw(c, Skin(l.body, l), l.outline, 1.2f);
  for (P2 t : tips) Eye(c, l, t, 5, 1);
  Back(c, l, Add(at, 0, -r0), Add(at, -r0 * 0.5f, -r0 * 0.8f), Add(at, r0 * 0.8f, -r0 * 0.3f), Add(at, r0 * 0.5f, -r0 * 0.5f), 26, p.phase);
  Part body;
  switch (l.torso) {
    case 1: {  // a cluster of spheres
      Rand r(l.seed + 3);
      body.E(at, r0 * 0.7f, r0 * 0.7f);
      for (int i = 0; i < 6; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 6 + r.Range(-0.3f, 0.3f);
        body.E({at.x + std::cos(a) * r0 * 0.62f, at.y + std::sin(a) * r0 * 0.62f}, r0 * r.Range(0.32f, 0.48f), r0 * r.Range(0.32f, 0.48f));
      }
      break;
    }
    case 2: {  // an urchin
      std::vector<P2> star;
      for (int i = 0; i < 28; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 28 + p.phase * 0.2f;
        const float rr = i % 2 ? r0 * 0.85f : r0 * 1.25f;
        star.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr});
      }
      body.Poly(star);
      break;
    }
    case 3: body.E(at, r0 * 1.1f, r0 * 0.8f); break;
    default: body.E(at, r0, r0); break;
  }
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline, l.torso == 1 ? 1.6f : 0);
  Surface(c, l, at, r0 * 0.7f, r0 * 0.7f);
  const float blink = p.flash > 0.5f ? 0.2f : 1.0f;
  if (l.torso == 3) {
    Mouth(c, l, Add(at, -r0 * 0.2f - p.reach * 4, r0 * 0.2f), 20, 0.4f + p.mouth);
    Eyes(c, l, Add(at, -r0 * 0.2f, -r0 * 0.45f), 6, blink);
  } else {
    Eyes(c, l, Add(at, -r0 * 0.2f - p.reach * 4, -2), l.eyes == 0 ? 14.0f : 9.0f, blink);
    Mouth(c, l, Add(at, -6, r0 * 0.7f), 10, p.mouth);
  }
  Crown(c, l, Add(at, 0, -r0 + 4), 22);
}

void Insect(Canvas& c, const Look& l, const Pose& p) {
  const float flap = Wave(p.phase * 2) * 10;
  P2 thorax{100, 124}, abdomen{136, 130}, head{74 - p.reach * 10, 106};
  float arx = 32 * l.w, ary = 21 * l.h;
  if (l.torso == 1) abdomen = {122, 132}, arx = 50 * l.w, ary = 34 * l.h, head = {68 - p.reach * 8, 140};
  if (l.torso == 2) thorax = {104, 104}, abdomen = {128, 142}, arx = 24, ary = 30, head = {88 - p.reach * 8, 64};
  const bool centipede = l.torso == 3;
  auto legs = [&](const Col& col, int side) {
    Part part;
    const int n = centipede ? 7 : 3;
    for (int i = 0; i < n; ++i) {
      const float x = centipede ? 60 + static_cast<float>(i) * 15 : thorax.x - 12 + static_cast<float>(i) * 18;
      const float a = Wave(p.phase, i * 0.33f + side * 0.5f + 0.06f) * 8 * p.stride;
      const float top = centipede ? 158 : thorax.y + 4;
      part.Chain({{x, top}, {x - 12 + a, top + (kGround - top) * 0.45f - static_cast<float>(side) * 4}, {x - 6 + a * 1.5f, kGround - 2}}, 3.5f, 2.2f);
    }
    part.Draw(c, Skin(col, l), l.outline, 1);
  };
  legs(l.deep, 0);
  const bool wings = l.torso != 1 && (l.limbs != 3 || l.wings);
  auto wing = [&](float sweep, float alpha) {
    Part w;
    w.Poly({{thorax.x + 2, thorax.y - 12}, {thorax.x + 38, thorax.y - 64 - sweep}, {thorax.x + 56, thorax.y - 50 - sweep}, {thorax.x + 16, thorax.y - 4}});
    w.Draw(c, Skin(l.light.WithAlpha(alpha), l, 0.02f), l.outline.WithAlpha(0.8f), 1.2f);
  };
  if (wings) wing(flap, 0.5f);
  Back(c, l, Add(head, 6, -12), Add(thorax, -10, -14), Add(abdomen, arx * 0.6f, -ary * 0.6f), thorax, 20, p.phase);
  Part body;
  if (centipede) {
    for (int i = 0; i < 8; ++i) body.E({52 + static_cast<float>(i) * 15, 150 + Wave(p.phase, i * 0.12f) * 3}, 12, 11);
    head = {42 - p.reach * 8, 136};
  } else {
    body.E(abdomen, arx, ary, l.torso == 2 ? 0.6f : 0.15f).E(thorax, 17, 15);
  }
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  if (!centipede)
    for (int i = 0; i < 3; ++i) c.Ellipse({abdomen.x - arx * 0.3f + static_cast<float>(i) * arx * 0.3f, abdomen.y}, 1.5f, ary * 0.8f, 0.15f, Flat(l.deep.WithAlpha(0.7f)));
  if (l.surface >= 2) Surface(c, l, abdomen, arx * 0.7f, ary * 0.7f);
  legs(l.light, 1);
  if (l.torso == 2 || l.limbs == 1) {
    // Raptorial forelegs.
    Part fore;
    const P2 root = Add(thorax, -8, -6);
    const P2 elbow{root.x - 18 - p.reach * 16, root.y - 30 + p.reach * 10}, tip{elbow.x - 10 - p.reach * 16, elbow.y + 34};
    fore.Chain({root, elbow, tip}, 5, 2.5f).Poly({Add(elbow, -3, 6), Add(elbow, -12, 14), Add(elbow, 2, 12)});
    fore.Draw(c, Skin(l.light, l), l.outline);
  }
  Part h;
  if (l.head == 0 || l.head == 2) {
    // A ridged cone of a head.
    for (int i = 0; i < 4; ++i) h.E(Add(head, 2, -static_cast<float>(i) * 7), 15 - i * 3.0f, 6);
  } else {
    h.E(head, 15, 13);
  }
  h.Draw(c, Skin(l.light, l), l.outline);
  Part feelers;
  feelers.C(Add(head, -4, -10), Add(head, -20, -32 + Wave(p.phase) * 3), 1.5f, 1).C(Add(head, 2, -10), Add(head, -6, -36), 1.5f, 1);
  feelers.Draw(c, Skin(l.dark, l), l.outline, 0.8f);
  Eyes(c, l, Add(head, -6, 1), 4, 1);
  Mouth(c, l, Add(head, -10, 9), 5, p.mouth);
  if (wings) wing(-flap, 0.6f);
  Crown(c, l, Add(head, 2, -14), 14);
}

// A pincer: a palm, a fixed finger and a moving finger closing on it, thrown by `reach`.
void Pincer(Part& part, P2 wrist, float size, float open, float angle) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  auto at = [&](float x, float y) { return P2{wrist.x + (x * cs - y * sn) * size, wrist.y + (x * sn + y * cs) * size}; };
  part.E(at(-0.55f, 0), 0.9f * size, 0.62f * size, angle);
  // The fixed finger above, curving down at its tip, and the moving one below.
  part.Chain({at(-1.1f, -0.3f), at(-1.8f, -0.5f - open * 0.3f), at(-2.3f, -0.1f - open * 0.5f)}, 0.36f * size, 0.09f * size);
  part.Chain({at(-1.0f, 0.35f), at(-1.6f, 0.55f + open * 0.4f), at(-2.1f, 0.15f + open * 0.5f)}, 0.28f * size, 0.08f * size);
}

void Crustacean(Canvas& c, const Look& l, const Pose& p) {
  P2 shell{112, 150};
  float rx = 46 * l.w, ry = 32 * l.h;
  if (l.torso == 1) shell = {104, 156}, rx = 36 * l.w, ry = 22 * l.h;
  if (l.torso == 3) shell = {110, 132}, rx = 34 * l.w, ry = 44 * l.h;
  Part legs;
  for (int i = 0; i < 4; ++i) {
    const float x = shell.x - rx * 0.5f + static_cast<float>(i) * rx * 0.35f;
    const float a = Wave(p.phase, i * 0.25f + 0.06f) * 6 * p.stride;
    const float top = shell.y + ry * 0.5f;
    legs.Chain({{x, top}, {x - 10 + a, top + (kGround - top) * 0.4f - 6}, {x - 5 + a, kGround - 2}}, 4, 2.5f);
  }
  legs.Draw(c, Skin(l.deep, l), l.outline, 1);
  const float open = 0.3f + p.mouth * 0.7f;
  // The far claw, smaller, behind.
  {
    Part far;
    const P2 wrist{shell.x - rx * 0.5f - 16 - p.reach * 8, shell.y - ry * 0.6f - 16};
    far.Chain({Add(shell, -rx * 0.3f, -ry * 0.3f), Add(shell, -rx * 0.45f, -ry * 0.8f), wrist}, 5, 5);
    Pincer(far, wrist, l.limbs == 1 ? 15.0f : 11.0f, open * 0.6f, 0.3f);
    far.Draw(c, Skin(l.dark, l), l.outline);
  }
  if (l.torso == 1) {
    // The lobster's segmented tail with its fan.
    Part tail;
    for (int i = 0; i < 4; ++i) tail.E({shell.x + rx + static_cast<float>(i) * 11, shell.y - static_cast<float>(i) * 9}, 11 - i * 1.0f, 10 - i * 1.0f);
    tail.Poly({{shell.x + rx + 38, shell.y - 30}, {shell.x + rx + 48, shell.y - 56}, {shell.x + rx + 60, shell.y - 30}});
    tail.Draw(c, Skin(l.body, l), l.outline);
  }
  Back(c, l, Add(shell, -rx * 0.3f, -ry - 6), Add(shell, -rx * 0.6f, -ry * 0.7f), Add(shell, rx * 0.7f, -ry * 0.6f), Add(shell, 0, -ry * 0.8f), 22, p.phase);
  Part body;
  if (l.torso == 2) {
    // A spiral shell, its mouth facing forward.
    body.E(Add(shell, 12, -8), rx * 0.9f, ry * 1.2f).E(Add(shell, 30, -34), rx * 0.5f, ry * 0.6f).E(Add(shell, 38, -52), rx * 0.25f, ry * 0.3f);
  } else if (l.torso == 3) {
    for (int i = 0; i < 5; ++i) body.E({shell.x + static_cast<float>(i) * 2, shell.y - ry + static_cast<float>(i) * ry * 0.45f}, rx * (0.8f + 0.05f * i), ry * 0.3f);
  } else {
    body.E(shell, rx, ry);
  }
  body.Draw(c, Skin(l.body, l, 0.12f), l.outline, l.torso == 3 || l.torso == 2 ? 1.4f : 0);
  if (l.torso == 0)
    for (int i = 0; i < 4; ++i) c.Ellipse({shell.x, shell.y - ry * 0.7f + static_cast<float>(i) * ry * 0.3f}, rx * (0.9f - i * 0.08f), 1.4f, 0, Flat(l.deep.WithAlpha(0.7f)));
  Surface(c, l, shell, rx * 0.7f, ry * 0.6f);
  // The eyes on stalks, then the near claw, big, held up in front.
  const P2 eyeBase = Add(shell, -rx * 0.55f, -ry * 0.55f);
  Part stalks;
  stalks.C(eyeBase, Add(eyeBase, -6, -20), 2.2f, 2).C(Add(eyeBase, 10, 0), Add(eyeBase, 8, -22), 2.2f, 2);
  stalks.Draw(c, Skin(l.dark, l), l.outline, 1);
  Eyes(c, l, Add(eyeBase, 1, -23), 3.5f, 1);
  Part claw;
  const float big = l.limbs == 2 ? 14.0f : 18.0f;
  const P2 wrist{shell.x - rx - 4 - p.reach * 12, shell.y - ry * 0.3f - 12 - p.reach * 8};
  claw.Chain({Add(shell, -rx * 0.6f, ry * 0.1f), Add(shell, -rx * 0.9f - 4, -ry * 0.1f + 8), wrist}, 7, 7);
  Pincer(claw, wrist, big * (l.limbs == 2 ? 0.8f : 1.0f), open, l.limbs == 2 ? 0.5f : -0.1f);
  claw.Draw(c, Skin(l.light, l), l.outline);
  Crown(c, l, Add(shell, 0, -ry - 4), 18);
}

void Wisp(Canvas& c, const Look& l, const Pose& p) {
  // The flicker follows the phase round its cycle, so the loop's last frame leads into the first.
  Rand r(l.seed + static_cast<std::uint32_t>(std::fmod(p.phase, 1.0f) * 97));
  auto flame = [&](float cx, float cy, float w, float h, const Paint& paint, float tall) {
    std::vector<P2> pts;
    const int n = 20;
    for (int i = 0; i < n; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / n;
      const float rr = 1 + 0.12f * std::sin(a * 3 + p.phase * 2 * kPi) + r.Range(-0.04f, 0.04f);
      float x = std::cos(a) * w * rr, y = std::sin(a) * h * rr;
      if (y < 0) y *= 1.0f + tall * std::pow(std::abs(std::cos(a * 0.5f)), 2.0f);
      pts.push_back({cx + x + (y < 0 ? -y * 0.15f * Wave(p.phase) : 0), cy + y});
    }
    c.Polygon(pts, paint);
  };
  const Paint smoke = Skin(l.body.WithAlpha(0.95f), l, 0.05f);
  switch (l.torso) {
    case 1:
      flame(100, 132, 60 * l.w, 34, smoke, 0.6f);
      flame(98, 138, 40, 22, Flat(l.glow.WithAlpha(0.8f)), 0.6f);
      break;
    case 3:
      for (int k = 0; k < 4; ++k) flame(62 + k * 26.0f, 128 - (k % 2) * 14.0f, 18, 22, smoke, 1.2f);
      flame(100, 120, 30, 30, smoke, 0.9f);
      flame(98, 126, 18, 18, Flat(l.glow.WithAlpha(0.8f)), 0.9f);
      break;
    default:
      flame(100, 116, 40 * l.w, 42 * l.h, smoke, l.torso == 0 ? 1.4f : 0.9f);
      flame(98, 122, 26, 28, Flat(l.glow.WithAlpha(0.8f)), 0.9f);
      break;
  }
  flame(96, 128, 12, 14, Flat(l.core), 0.9f);
  c.GlowSpot({98, 120}, 44, l.glow, 0.35f);
  if (l.torso == 2) {
    // A skull looking out of the fire.
    Part skull;
    skull.E({92, 104}, 22, 20).E({90, 122}, 13, 9);
    skull.Draw(c, Skin(l.bone, l, 0.04f), l.outline, 1.2f);
    c.Ellipse({84, 104}, 6, 7, 0, Flat(l.outline));
    c.Ellipse({100, 104}, 6, 7, 0, Flat(l.outline));
    c.Circle({84, 105}, 2.5f, Flat(l.core));
    c.Circle({100, 105}, 2.5f, Flat(l.core));
  } else {
    Eyes(c, l, {92, l.torso == 1 ? 126.0f : 106.0f}, 5, 1 - 0.8f * p.flash);
    Mouth(c, l, {92, l.torso == 1 ? 142.0f : 124.0f}, 8, p.mouth);
  }
  for (int i = 0; i < 4 + l.extraLimbs; ++i) {
    const P2 ember{r.Range(70, 130), r.Range(40, 90) - std::fmod(p.phase, 1.0f) * 16};
    c.Circle(ember, r.Range(1.5f, 3), Flat(l.glow.WithAlpha(0.8f)));
  }
  Back(c, l, {100, 70}, {80, 84}, {124, 96}, {110, 96}, 24, p.phase);
  Crown(c, l, {98, 76}, 20);
}

void Tree(Canvas& c, const Look& l, const Pose& p) {
  const bool fungus = l.torso == 3;
  const float trunkW = (l.torso == 1 ? 46.0f : 34.0f) * l.w;
  const P2 base{100, l.torso == 1 ? 160.0f : 150.0f};
  Part roots;
  for (int i = 0; i < 3 + (l.torso == 1 ? 2 : 0); ++i) {
    const float x = base.x - trunkW * 0.8f + static_cast<float>(i) * trunkW * 1.6f / (2 + (l.torso == 1 ? 2 : 0));
    const float a = Wave(p.phase, i * 0.33f + 0.06f) * 5 * p.stride;
    roots.C({x, base.y}, {x + (x - 100) * 0.3f + a, kGround - 6}, 10, 7).E({x + (x - 100) * 0.3f + a, kGround - 4}, 11, 5);
  }
  roots.Draw(c, Skin(l.deep, l), l.outline, 1.2f);
  const P2 crownAt{100, l.torso == 1 ? 96.0f : 70.0f};
  Back(c, l, crownAt, {80, 100}, {124, 110}, {110, 94}, 26, p.phase);
  if (!fungus) {
    Part branches;
    const int n = 3 + l.limbs + l.extraLimbs / 2;
    for (int i = 0; i < n; ++i) {
      const float x = 72 + 56 * static_cast<float>(i) / static_cast<float>(n - 1);
      if (l.torso == 2) {
        // A willow: branches arching over and hanging down.
        const P2 top{x + (x - 100) * 0.6f, 44 + std::abs(x - 100) * 0.3f};
        branches.Chain(Tentacle({x, 90}, top, p.phase, 4, 4), 7, 4);
        branches.Chain(Tentacle(top, {top.x + (x - 100) * 0.3f - p.reach * 12, 140}, p.phase + i * 0.17f, 6, 5), 3.5f, 1.5f);
      } else {
        const P2 end{x + (x - 100) * 0.7f - p.reach * 14, (l.torso == 1 ? 60.0f : 34.0f) + std::abs(x - 100) * 0.4f};
        branches.Chain(Tentacle({x, l.torso == 1 ? 116.0f : 90.0f}, end, p.phase + i * 0.17f, 10, 6, (x < 100 ? -1.0f : 1.0f) * 6), 8, 2);
      }
    }
    branches.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  Part trunk;
  const P2 mid{100, l.torso == 1 ? 136.0f : 118.0f};
  const float ry = (l.torso == 1 ? 30.0f : 46.0f) * l.h;
  trunk.E(mid, trunkW, ry);
  if (fungus) trunk.E({100, 72}, 62 * l.w, 28 * l.h).E({100, 82}, 54 * l.w, 14);
  trunk.Draw(c, Skin(l.body, l, 0.16f), l.outline);
  if (fungus)
    for (int i = 0; i < 9; ++i) c.Capsule({52 + static_cast<float>(i) * 12, 90}, {56 + static_cast<float>(i) * 11, 80}, 1, 1, Flat(l.deep));
  // Bark lines.
  Rand r(l.seed);
  for (int i = 0; i < 5; ++i) {
    const float x = mid.x - trunkW * 0.6f + static_cast<float>(i) * trunkW * 0.3f;
    c.Capsule({x, mid.y - ry * 0.6f}, {x + r.Range(-4, 4), mid.y + ry * 0.7f}, 1, 0.8f, Flat(l.deep.WithAlpha(0.7f)));
  }
  Surface(c, l, mid, trunkW * 0.7f, ry * 0.7f);
  for (int i = 0; i < (l.mouth == 3 ? 1 : 2); ++i) Mouth(c, l, {r.Range(84, 112), mid.y + r.Range(0, ry * 0.5f)}, r.Range(7, 11), 0.3f + p.mouth);
  Eyes(c, l, {86, mid.y - ry * 0.45f}, 6, 1);
  Crown(c, l, crownAt, 22);
}

void GroundShadow(Canvas& c, float rx) { c.Ellipse({100, kGround - 1}, rx, rx * 0.14f, 0, Flat(Col{0.05f, 0.02f, 0.08f, 0.35f})); }

bool Floats(const Monster& m) { return m.body == "flyer" || m.body == "orb" || m.body == "wisp"; }

void DrawPlan(Canvas& c, const Monster& m, const Look& l, const Pose& pose) {
  if (m.body == "blob") Blob(c, l, pose);
  else if (m.body == "tentacled") Tentacled(c, l, pose);
  else if (m.body == "humanoid") Standing(c, l, pose, false);
  else if (m.body == "fishman") Standing(c, l, pose, true);
  else if (m.body == "quadruped") Quadruped(c, l, pose);
  else if (m.body == "flyer") Flyer(c, l, pose);
  else if (m.body == "serpent") Serpent(c, l, pose);
  else if (m.body == "orb") Orb(c, l, pose);
  else if (m.body == "insect") Insect(c, l, pose);
  else if (m.body == "crustacean") Crustacean(c, l, pose);
  else if (m.body == "wisp") Wisp(c, l, pose);
  else Tree(c, l, pose);
}

void Place(Canvas& c, float s, float lift, const Pose& pose) {
  c.SetShearTransform({100, kGround}, s * pose.stretchX, s * pose.stretchY, -std::tan(pose.lean), {pose.shiftX * s, pose.bob * s - lift});
}

// The largest scale up to the monster's size at which every frame keeps the margin (and room for
// the outline), about the foot point; and how far to lift a monster whose feet or tentacle tips
// would reach below the margin.
struct Fit {
  float scale, lift;
};
Fit FitInFrame(const Monster& m, const Look& l) {
  const float s = m.size * kBaseScale;
  Canvas probe(kFrameSize, kFrameSize);
  probe.SetMeasuring(true);
  for (const AnimationSpec& a : kMonsterAnimations)
    for (int i = 0; i < a.frames; ++i) {
      const Pose pose = PoseFor(a.prefix, i, a.frames);
      Place(probe, s, 0, pose);
      DrawPlan(probe, m, l, pose);
    }
  const Canvas::Box& b = probe.Bounds();
  const float room = kFrameMargin + 3;
  float k = 1;
  if (b.x0 < room) k = std::min(k, (100 - room) / (100 - b.x0));
  if (b.x1 > kFrameSize - room) k = std::min(k, (kFrameSize - room - 100) / (b.x1 - 100));
  if (b.y0 < room) k = std::min(k, (kGround - room) / (kGround - b.y0));
  const float below = kGround + (b.y1 - kGround) * k - (kFrameSize - room);
  return {s * k, std::max(0.0f, below)};
}

}  // namespace

Pose PoseFor(const std::string& prefix, int i, int n) {
  Pose p;
  const float t = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0;
  if (prefix == "wait_") {
    p.phase = t;
    p.bob = std::sin(2 * kPi * t) * 1.5f;
    p.stretchY = 1 + 0.025f * std::sin(2 * kPi * t);
    p.stretchX = 1 - 0.015f * std::sin(2 * kPi * t);
  } else if (prefix == "walk_") {
    p.phase = t;
    p.stride = 1;
    p.bob = -std::abs(std::sin(2 * kPi * (t + 0.06f))) * 4;
    p.lean = -0.04f + 0.015f * std::cos(2 * kPi * t);
  } else if (prefix == "ready_") {
    const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1;
    p.shiftX = 8 * k;
    p.lean = 0.12f * k;
    p.stretchY = 1 - 0.07f * k;
    p.stretchX = 1 + 0.05f * k;
    p.mouth = 0.3f * k;
    p.phase = 0.25f * k;
    p.reach = -0.35f * k;
  } else if (prefix == "action_") {
    // Wind-up, the stretched strike, the impact and the impact held.
    struct Key {
      float shift, lean, sx, sy, mouth, reach;
    };
    constexpr Key keys[] = {{8, 0.16f, 1.05f, 0.92f, 0.4f, -0.5f},
                            {-13, -0.16f, 1.14f, 0.92f, 1.0f, 1.0f},
                            {-15, -0.1f, 1.05f, 0.97f, 0.9f, 1.0f},
                            {-14, -0.09f, 1.04f, 0.98f, 0.8f, 0.95f}};
    const Key& k = keys[std::clamp(i * 4 / std::max(1, n), 0, 3)];
    p.shiftX = k.shift;
    p.lean = k.lean;
    p.stretchX = k.sx;
    p.stretchY = k.sy;
    p.mouth = k.mouth;
    p.reach = k.reach;
    p.phase = 0.5f + 0.08f * static_cast<float>(i);
  } else if (prefix == "damage_") {
    p.shiftX = i == 0 ? 12.0f : 6.0f;
    p.lean = i == 0 ? 0.14f : 0.07f;
    p.flash = i == 0 ? 1.0f : 0.35f;
    p.mouth = 0.6f;
    p.stretchY = 0.95f;
    p.reach = -0.3f;
  }
  return p;
}

Canvas DrawMonster(const Monster& m, const Pose& pose) {
  const Look l = MakeLook(m);
  const Fit fit = FitInFrame(m, l);
  const float s = fit.scale;
  Canvas c(kFrameSize, kFrameSize);
  Place(c, s, fit.lift, pose);
  DrawPlan(c, m, l, pose);
  c.ResetTransform();
  c.RimLight(l.glow, 3, 0.4f);
  c.Outline(l.outline, 2);
  if (pose.flash > 0) c.Flash(pose.flash * 0.55f);
  if (!Floats(m)) return c;
  Canvas shadow(kFrameSize, kFrameSize);
  GroundShadow(shadow, 30 * s);
  shadow.Blit(c, 0, 0);
  return shadow;
}

Canvas DrawGuide() {
  constexpr int kW = 256, kH = 320;
  Monster m;
  m.name = "Nyarlathotep";
  m.body = "humanoid";
  m.palette = "ash";
  m.hue = 48;
  Look l = MakeLook(m);
  l.body = Hsl(265, 0.1f, 0.2f);
  l.dark = Hsl(265, 0.1f, 0.12f);
  l.deep = Hsl(265, 0.1f, 0.08f);
  l.light = Hsl(40, 0.12f, 0.55f);
  l.outline = Hsl(265, 0.3f, 0.03f);
  l.eyes = 2;
  l.pupil = 1;
  l.extraEyes = 0;
  Canvas c(kW, kH);
  const float cx = 128;
  // Behind: a halo of tendrils around the head and the trailing hem.
  Part halo;
  for (int i = 0; i < 11; ++i) {
    const float a = -kPi * 0.5f + (static_cast<float>(i) - 5) * 0.3f;
    const P2 root{cx, 78};
    halo.Chain(Tentacle(root, {root.x + std::cos(a) * 78, root.y + std::sin(a) * 64 + 10}, i * 0.13f, 7, 6, (i % 2 ? 1.0f : -1.0f) * 8), 6, 1.5f);
  }
  halo.Draw(c, Skin(l.deep, l), l.outline, 1.4f);
  Part hem;
  for (int i = 0; i < 7; ++i) {
    const float x = 70 + static_cast<float>(i) * 19;
    hem.Chain(Tentacle({x, 262}, {x + (x - cx) * 0.35f, 308}, i * 0.21f, 6, 5, (x < cx ? -1.0f : 1.0f) * 10), 8, 2);
  }
  hem.Draw(c, Skin(l.dark, l), l.outline);
  // The far arms, then the robe with its mantle.
  Part farArms;
  farArms.Chain({{160, 132}, {196, 150}, {214, 128}}, 8, 5).Chain({{158, 160}, {194, 188}, {206, 214}}, 7, 4);
  farArms.Draw(c, Skin(l.deep, l), l.outline);
  Part robe;
  robe.Poly({{100, 112}, {156, 112}, {196, 270}, {60, 270}});
  robe.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  // A band of glowing sigils down the robe.
  for (int i = 0; i < 5; ++i) {
    const P2 at{cx, 150 + static_cast<float>(i) * 22};
    c.Polygon({Add(at, 0, -7), Add(at, 6, 0), Add(at, 0, 7), Add(at, -6, 0)}, Flat(l.glow.WithAlpha(0.85f)));
    c.GlowSpot(at, 16, l.glow, 0.35f);
  }
  Part mantle;
  mantle.Poly({{84, 118}, {128, 96}, {172, 118}, {160, 146}, {96, 146}});
  mantle.Draw(c, Skin(l.light.Mix(l.body, 0.5f), l, 0.06f), l.outline);
  for (int i = 0; i < 4; ++i) c.Capsule({94 + static_cast<float>(i) * 22, 126}, {98 + static_cast<float>(i) * 20, 142}, 1.2f, 1.2f, Flat(l.glow.WithAlpha(0.7f)));
  // The head: a tall headdress and no face, only the void and its three burning eyes.
  Part head;
  head.Poly({{98, 100}, {104, 52}, {128, 38}, {152, 52}, {158, 100}, {146, 108}, {110, 108}});
  head.Draw(c, Skin(l.light, l, 0.05f), l.outline);
  for (int i = 0; i < 5; ++i) c.Capsule({104 + static_cast<float>(i) * 12, 60}, {102 + static_cast<float>(i) * 13, 104}, 1.4f, 1.4f, Flat(l.dark));
  c.Ellipse({cx, 78}, 17, 24, 0, Flat(l.outline));
  Eyes(c, l, {cx, 78}, 5, 1);
  Crown(c, l, {cx, 40}, 20);
  BackFeature(c, l, 1, {cx, 42}, {cx, 42}, {cx, 42}, {cx, 42}, 18, 0);
  // The near arms: one raised to beckon, one held out.
  Part nearArms;
  nearArms.Chain({{98, 132}, {62, 116}, {48, 84}}, 8, 5).Chain({{100, 160}, {66, 186}, {44, 182}}, 7, 5);
  for (P2 hand : {P2{48, 84}, P2{44, 182}})
    for (int k = -1; k <= 1; ++k) nearArms.C(hand, {hand.x - 10 + static_cast<float>(k) * 6, hand.y - 14 + std::abs(static_cast<float>(k)) * 4}, 2.2f, 1);
  nearArms.Draw(c, Skin(l.light, l), l.outline);
  c.GlowSpot({44, 76}, 18, l.glow, 0.4f);
  c.RimLight(l.glow, 3, 0.45f);
  c.Outline(l.outline, 3);
  return c;
}

std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error) {
  std::vector<Monster> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  std::set<std::string> names;
  auto fail = [&](int row, const std::string& why) {
    if (error) *error = "bestiary.txt:" + std::to_string(row) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++n;
    if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream words(line);
    Monster m;
    m.row = n;
    if (!(words >> m.name)) continue;
    if (!names.insert(m.name).second) return fail(n, "a second line for " + m.name);
    std::string w;
    bool hasBody = false, hasStage = false, hasSeed = false;
    while (words >> w) {
      auto eq = w.find('=');
      if (eq == std::string::npos) return fail(n, "expected key=value: " + w);
      std::string k = w.substr(0, eq), v = w.substr(eq + 1);
      try {
        if (k == "body") {
          if (!Bodies().count(v)) return fail(n, "unknown body plan " + v);
          m.body = v;
          hasBody = true;
        } else if (k == "palette") {
          if (std::none_of(std::begin(kPalettes), std::end(kPalettes), [&](const Palette& p) { return v == p.name; }))
            return fail(n, "unknown palette " + v);
          m.palette = v;
        } else if (k == "line") {
          m.line = v;
        } else if (k == "stage") {
          m.stage = std::stoi(v);
          if (m.stage < 1 || m.stage > 4) return fail(n, "stage must be 1..4");
          hasStage = true;
        } else if (k == "hue") {
          m.hue = std::stof(v);
        } else if (k == "size") {
          m.size = std::stof(v);
          if (m.size < 0.5f || m.size > 1.2f) return fail(n, "size must be 0.5..1.2");
        } else if (k == "seed") {
          m.seed = static_cast<std::uint32_t>(std::stoul(v));
          hasSeed = true;
        } else {
          return fail(n, "unknown setting " + k);
        }
      } catch (...) {
        return fail(n, "not a number: " + w);
      }
    }
    if (!hasBody) return fail(n, m.name + " needs body=");
    if (hasStage != !m.line.empty()) return fail(n, m.name + ": line= and stage= go together");
    if (!hasSeed) m.seed = 0;
    out.push_back(m);
  }
  // A line is one plan, its parts drawn from the seed of its first stage, one monster a stage.
  std::map<std::string, std::vector<Monster*>> lines;
  for (Monster& m : out)
    if (!m.line.empty()) lines[m.line].push_back(&m);
  for (auto& [name, members] : lines) {
    std::sort(members.begin(), members.end(), [](const Monster* a, const Monster* b) { return a->stage < b->stage; });
    for (std::size_t i = 0; i < members.size(); ++i) {
      Monster& m = *members[i];
      if (m.stage != static_cast<int>(i) + 1) return fail(m.row, "line " + name + " needs stages 1.." + std::to_string(members.size()) + ", one monster each");
      if (m.body != members[0]->body) return fail(m.row, "line " + name + " is drawn with one body plan, " + members[0]->body);
      m.lastStage = static_cast<int>(members.size());
      if (i == 0) continue;
      if ((m.seed && m.seed != members[0]->seed) || (!m.palette.empty() && m.palette != members[0]->palette))
        return fail(m.row, "line " + name + " keeps the seed and palette of its first stage, " + members[0]->name);
      m.seed = members[0]->seed;
      m.palette = members[0]->palette;
    }
  }
  return out;
}

}  // namespace artgen
