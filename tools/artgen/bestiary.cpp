/*
 * Draws monsters from text recipes. ParseBestiary reads one monster a row, checks lines of stages
 * and hands the list to SizeBestiary, which measures the animation frames and writes the scale and
 * lift that DrawMonster relies on. For one frame, MakeLook turns the monster into seeded colours
 * and part choices, Place sets a transform about the foot point, DrawPlan runs the body plan, and
 * the outline, flash and under layers follow. Random choices come from seeds, so a figure keeps
 * its build from frame to frame. Figures face left: a positive reach moves a limb toward smaller
 * x, and y grows downward.
 */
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
// The ground's height in figure units. With x = 100 it makes the foot point that Place scales and
// leans about, and the plans end their feet a few units above it, so a change here moves feet,
// roots, shadow and the summoner's gate together.
constexpr float kGround = 190;

// The tones bodies are made of: hue, saturation and lightness of the middle tone.
struct Palette {
  // Matched letter for letter against a recipe's palette= value.
  const char* name;
  // Hue in degrees, the other two as fractions. MakeLook shifts hue and lightness a little for
  // each look and derives the darker and lighter tones from them.
  float hue, sat, lum;
};
// The order counts: a monster that names no palette gets one by index, so inserting or moving an
// entry recolours such monsters.
constexpr Palette kPalettes[] = {{"flesh", 14, 0.22f, 0.68f},   {"stone", 48, 0.08f, 0.68f},   {"abyss", 205, 0.22f, 0.67f},
                                 {"bone", 40, 0.16f, 0.73f},    {"moss", 85, 0.2f, 0.66f},     {"ash", 260, 0.09f, 0.68f},
                                 {"bruise", 310, 0.18f, 0.69f}, {"rust", 22, 0.28f, 0.66f},    {"ivory", 48, 0.22f, 0.78f},
                                 {"verdigris", 165, 0.22f, 0.67f}};

// The plan names ParseBestiary accepts. A new plan needs its name here and a branch in DrawPlan,
// where a name without a branch is drawn as a tree; Floats and the plan tests in Back may need it
// too.
const std::set<std::string>& Bodies() {
  static const std::set<std::string> kBodies = {"blob", "tentacled", "humanoid", "fishman", "quadruped", "flyer", "serpent",
                                                "orb", "insect", "spider", "crustacean", "wisp", "tree"};
  return kBodies;
}

// The colours and parts of one monster.
struct Look {
  // Body, dark, deep, light, belly and outline follow the palette's hue; glow, core and maw follow
  // the monster's own hue, so the palette and the card's colour vary apart from each other.
  Col body, dark, deep, light, belly, bone, outline, glow, core, maw;
  // Slot numbers, not measures. Each plan reads them in its own way: torso 2 is a heap of lumps in
  // Blob, a robed figure in Standing and an urchin in Orb. Changing the range of a slot in
  // MakeLook means checking the switches of all plans that read it.
  int torso, head, eyes, pupil, mouth, limbs, back, surface;
  // Two more for each stage past the first: 0, 2, 4, 6 for stages 1 to 4. Plans that grow things
  // in pairs halve the number.
  int extraEyes, extraLimbs;
  bool crown, wings;   // grown at the last stage of a line
  float w, h, asym;    // proportions and the lean of the asymmetry, -1..1
  std::uint32_t seed;  // grain and scattered marks, the same through a line
  // The case numbers of Wing, with 0 handled by its default branch.
  int wingStyle;       // membrane, feathers, veined, tatters, bone fan
  // The case numbers of the arm switch in Standing, 0 being its default; limbs == 3 overrides this
  // with the tentacle there.
  int armStyle;        // claws, brute, tentacle, blade, jointed
  int rarity;          // 0 N .. 4 UR: detail and glow
  std::string action;  // near, far, support, summon, mana
  std::string plan;    // the body plan
  std::set<std::string> traits;
  // A misspelled trait name in a call is silently false, since only the names in the recipe are
  // checked, by ParseBestiary.
  bool Has(const char* t) const { return traits.count(t) > 0; }
};

// Turns a recipe into colours and part choices by drawing from one seeded sequence in a fixed
// order. Adding, removing or moving a draw changes what all later draws return, and with them the
// look of existing monsters, so new slots belong after the old ones.
Look MakeLook(const Monster& m) {
  // The stages of a line hash the line's name and so share one sequence; a monster without a line
  // hashes its own name. The arithmetic is unsigned, so overflow simply wraps.
  const std::uint32_t parts = m.line.empty() ? m.seed * 7919u + HashString(m.name) : m.seed * 7919u + HashString(m.line);
  Rand r(parts);
  Look l{};
  // Drawn even when the recipe names a palette, so that naming one changes the colours without
  // shifting the draws that follow.
  const Palette* pal = &kPalettes[r.Int(0, static_cast<int>(std::size(kPalettes)) - 1)];
  // A named palette replaces the drawn one; an empty name matches nothing and leaves it.
  for (const Palette& p : kPalettes)
    if (m.palette == p.name) pal = &p;
  // Lightness is drawn before hue. For flesh this gives a lightness of 0.64 to 0.72 and a hue of 6
  // to 22.
  const float lum = pal->lum + r.Range(-0.04f, 0.04f), hue = pal->hue + r.Range(-8, 8);
  l.body = Hsl(hue, pal->sat, lum);
  // The tones step away from the middle one: a lightness of 0.68 gives about 0.53 for dark, 0.45
  // for deep and 0.83 for light. Far limbs use deep and near ones lean to light, which is how the
  // plans show depth.
  l.dark = Hsl(hue, pal->sat * 0.9f, lum * 0.78f);
  l.deep = Hsl(hue, pal->sat * 0.8f, lum * 0.66f);
  // The cap keeps pale palettes short of white: ivory at 0.78 would reach 0.93 and is held at
  // 0.86.
  l.light = Hsl(hue + 6, pal->sat * 0.9f, std::min(0.86f, lum + 0.15f));
  l.belly = Hsl(hue + 18, pal->sat * 0.7f, std::min(0.86f, lum + 0.1f));
  l.bone = Hsl(45, 0.12f, 0.76f);
  l.outline = Hsl(hue, 0.3f, 0.05f);
  // From here the monster's hue takes over from the palette's.
  l.glow = Hsl(m.hue, 0.9f, 0.58f);
  l.core = Hsl(m.hue, 0.7f, 0.88f);
  l.maw = Hsl(m.hue, 0.4f, 0.08f);
  // Each slot is drawn whether or not the plan uses it, so the sequence runs alike for all plans.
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
  // Derived from the shared seed, so grain and scattered marks also agree between the stages of a
  // line.
  l.seed = parts * 131u + 17u;
  l.extraEyes = 2 * (m.stage - 1);
  l.extraLimbs = 2 * (m.stage - 1);
  // Only the last stage of a line with two or more stages; ParseBestiary must have set lastStage
  // before this runs.
  if (m.lastStage > 1 && m.stage == m.lastStage) {
    const bool crown = r.Chance(0.5f);
    // The growth must be something the look does not have yet: a back that is already wings (5)
    // gets the crown, one that is already a crown (1) gets wings, and any other follows the coin.
    l.crown = l.back == 5 || (crown && l.back != 1);
    l.wings = !l.crown;
  }
  // Drawn after the line's shared parts, so a new style leaves the other slots as they were.
  l.wingStyle = r.Int(0, 4);
  // Read by Standing alone; the other plans ignore it.
  l.armStyle = r.Int(0, 4);
  // A monster's own parts: a stage of a line keeps its line's build but not its exact look.
  Rand own(HashString(m.name) * 31u + m.seed);
  // The first stage keeps the shared choices as drawn; later ones vary their surface and wing
  // build only.
  if (!m.line.empty() && m.stage > 1) {
    // Steps the marks on by the stage: surface 3 becomes 0 at stage 2 and 1 at stage 3.
    l.surface = (l.surface + m.stage) % 5;
    l.wingStyle = own.Int(0, 4);
  }
  l.rarity = m.rarity;
  l.action = m.action;
  l.plan = m.body;
  l.traits = m.traits;
  // Traits come after the last stage's choice and only switch things on, so a look can end up with
  // both crown and wings.
  if (m.Has("crown")) l.crown = true;
  if (m.Has("wings")) l.wings = true;
  // Rarer cards carry more detail: marks on every R and above.
  if (l.rarity >= 2 && l.surface == 0) l.surface = 1 + static_cast<int>(l.seed % 4);
  return l;
}

// Paint for bodies and limbs. All parts share the look's grain seed; callers raise the grain for
// hides and bark and lower it for bone and wings.
Paint Skin(const Col& c, const Look& l, float grain = 0.09f) { return Paint{c, 0.42f, grain, l.seed, false}; }
// Paint without grain for contours, eyes, teeth, flames and drawn lines.
Paint Flat(const Col& c) { return Paint{c, 0, 0, 1, true}; }

// One full cycle for each unit of phase, so phase 0 and 1 give the same value and a looping
// animation closes; 0.25 gives the peak of 1. Multiplying the phase by anything but a whole number
// would break the loop.
float Wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }
// The fraction is not clamped: Standing passes 1.35 to place a wrist beyond the hand.
P2 Lerp(P2 a, P2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
P2 Add(P2 a, float dx, float dy) { return {a.x + dx, a.y + dy}; }

// A body part: shapes drawn with one paint over a contour of their own, so that the part reads
// over whatever lies behind it.
class Part {
 public:
  // Shapes are only collected here and reach the canvas in Draw. Each adder returns the part
  // itself, so calls can be strung together.
  Part& E(P2 c, float rx, float ry, float angle = 0) {
    shapes_.push_back({Kind::Ellipse, {c}, rx, ry, angle});
    return *this;
  }
  // The first radius belongs to the first point and the second to the other, which is what lets a
  // limb taper.
  Part& C(P2 a, P2 b, float ra, float rb) {
    shapes_.push_back({Kind::Capsule, {a, b}, ra, rb, 0});
    return *this;
  }
  // Corners in order round the shape; the last is joined to the first.
  Part& Poly(std::vector<P2> pts) {
    shapes_.push_back({Kind::Polygon, std::move(pts), 0, 0, 0});
    return *this;
  }
  // Tapering capsules through the points.
  Part& Chain(const std::vector<P2>& pts, float r0, float r1) {
    // Written as i + 1 < size() because the size is unsigned: with no points size() - 1 would wrap
    // to a huge number, while this form draws nothing for zero or one point.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const float n = static_cast<float>(pts.size() - 1);
      // Each segment starts with the radius the one before ended with, so the limb has no steps:
      // three points from 8 to 2 give segments 8 to 5 and 5 to 2.
      C(pts[i], pts[i + 1], r0 + (r1 - r0) * static_cast<float>(i) / n, r0 + (r1 - r0) * static_cast<float>(i + 1) / n);
    }
    return *this;
  }
  // The contour is the outline's darkness over the part's own colour: it parts a limb from the
  // body without the figure turning to ink on a small card.
  void Draw(Canvas& c, const Paint& fill, const Col& contour, float width = 1.6f) const {
    // A blend of the contour with the fill at 42 percent brightness; the alpha is the contour's
    // own, so a translucent contour stays translucent.
    const Col edge = contour.Mix(fill.color.Scaled(0.42f), 0.55f).WithAlpha(contour.a);
    // All grown contours go down before any fill. The fills then cover the contours where shapes
    // overlap, and the part reads as one silhouette; drawing shape by shape would leave seams at
    // each joint. A width of 0 leaves the contour out.
    if (width > 0)
      for (const Shape& s : shapes_) Fill(c, s, width, Flat(edge));
    for (const Shape& s : shapes_) Fill(c, s, 0, fill);
  }

 private:
  enum class Kind { Ellipse, Capsule, Polygon };
  struct Shape {
    Kind kind;
    std::vector<P2> pts;
    // The meaning depends on the kind: the half axes and turn of an ellipse, the two end radii of
    // a capsule, nothing for a polygon.
    float a, b, angle;
  };
  // Draws one shape enlarged by `grow` on each side; Draw calls it once with the contour's width
  // and once with 0.
  static void Fill(Canvas& c, const Shape& s, float grow, const Paint& paint) {
    switch (s.kind) {
      case Kind::Ellipse: c.Ellipse(s.pts[0], s.a + grow, s.b + grow, s.angle, paint); break;
      case Kind::Capsule: c.Capsule(s.pts[0], s.pts[1], s.a + grow, s.b + grow, paint); break;
      case Kind::Polygon:
        c.Polygon(s.pts, paint);
        // A polygon has no radius to enlarge, so its edges are traced with capsules of the wanted
        // width. j starts at the last corner, which includes the closing edge.
        if (grow > 0)
          for (std::size_t i = 0, j = s.pts.size() - 1; i < s.pts.size(); j = i++) c.Capsule(s.pts[j], s.pts[i], grow, grow, paint);
        break;
    }
  }
  std::vector<Shape> shapes_;
};

// Returns segments + 1 points from the root toward `end`, to be drawn with Chain. `segments`
// divides, so it must be at least 1. The last point is near `end` rather than on it, moved by the
// sway and the curl.
std::vector<P2> Tentacle(P2 root, P2 end, float phase, float amp, int segments, float curl = 0) {
  std::vector<P2> pts;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // Scaled by t, so the root stays fixed and the tip moves most. Along the length the wave runs
    // through 0.7 of a cycle, so a bend travels down the limb as the phase advances.
    const float sway = Wave(phase, t * 0.7f) * amp * t;
    const float c = curl * t * t * t;
    // The cubic curl bends almost only the tip and also raises it, whichever way it turns: a curl
    // of -8 moves the tip 8 to the left and 4.8 up, but the middle by just 1.
    pts.push_back({root.x + (end.x - root.x) * t + sway + c, root.y + (end.y - root.y) * t - std::abs(c) * 0.6f});
  }
  return pts;
}

// --- shared parts -----------------------------------------------------------------------------

// An unlit glowing eye in a dark socket: no highlight, a soft light around it. None on an eyeless
// monster.
void Eye(Canvas& c, const Look& l, P2 at, float r, float open) {
  if (l.Has("eyeless")) return;
  // A shut eye keeps a slit: at radius 10 and open 0 the lit part is still 1.2 high each way.
  const float o = std::max(0.12f, open);
  // The constant 0.8 keeps a dark rim above and below a nearly shut eye, where the factor of 1.3
  // alone would be too thin to see.
  c.Ellipse(at, r * 1.3f, r * 1.3f * o + 0.8f, 0, Flat(l.outline));
  c.Ellipse(at, r, r * o, 0, Flat(l.glow));
  // Core and pupil sit slightly to the left, so the gaze goes the way the figure faces.
  c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.55f, r * 0.55f * o, 0, Flat(l.core));
  // Pupil 1 is an upright slit, 2 a round dot, and 0 draws none.
  if (l.pupil == 1) c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.16f, r * 0.72f * o, 0, Flat(l.outline));
  if (l.pupil == 2) c.Ellipse({at.x - r * 0.1f, at.y}, r * 0.3f, r * 0.3f * o, 0, Flat(l.outline));
  c.GlowSpot(at, r * 3.2f, l.glow, 0.3f);
}

// A pale mask over the face, its two eyeholes where the eyes look out.
void Mask(Canvas& c, const Look& l, P2 at, float size) {
  // Drawn before the eyes by Eyes, which then sets the lit eyes into the holes; on an eyeless
  // monster the holes stay dark.
  Part mask;
  mask.E(Add(at, size * 0.2f, size * 0.3f), size * 2.3f, size * 2.7f);
  mask.Draw(c, Skin(l.bone.Mix(Col{1, 1, 1, 1}, 0.25f), l, 0.03f), l.outline, 1.4f);
  c.Capsule(Add(at, -size * 1.2f, size * 1.8f), Add(at, size * 1.4f, size * 1.8f), size * 0.18f, size * 0.18f, Flat(l.outline));
  // The holes at 0.9 sideways and 0.1 up must agree with the offsets Eyes uses for its two masked
  // eyes.
  for (float dx : {-1.0f, 1.0f}) c.Ellipse(Add(at, dx * size * 0.9f, -size * 0.1f), size * 0.6f, size * 0.45f, 0, Flat(l.outline));
}

// The eye cluster, around `at`, `size` the radius of a main eye: one great eye for the `eye`
// trait, behind a mask for `mask`, none at all for `eyeless`.
void Eyes(Canvas& c, const Look& l, P2 at, float size, float open) {
  // Seeded afresh on each call, so scattered eyes keep their places from frame to frame.
  Rand r(l.seed + 11);
  // The mask wins over the single great eye, and both return before the extra eyes of later stages
  // are added.
  if (l.Has("mask")) {
    Mask(c, l, at, size);
    Eye(c, l, Add(at, -size * 0.9f, -size * 0.1f), size * 0.45f, open);
    Eye(c, l, Add(at, size * 0.9f, -size * 0.1f), size * 0.45f, open);
    return;
  }
  if (l.Has("eye")) {
    Eye(c, l, at, size * 2.4f, open);
    return;
  }
  // The asymmetry enlarges one side as it shrinks the other: 0.5 gives 1.1 and 0.9.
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
      // Five in a shallow arc: the middle one is largest at 0.71 of the size, the outer two are
      // 0.55 and sit 0.48 of the size lower.
      for (int i = 0; i < 5; ++i) {
        const float u = static_cast<float>(i) - 2;
        Eye(c, l, Add(at, u * size * 0.95f, u * u * size * 0.12f), size * (0.55f + 0.08f * (2 - std::abs(u))), open);
      }
      break;
    case 4:
      // A loose cluster that may overlap; the distance is squeezed vertically so it stays wider
      // than tall.
      for (int i = 0; i < 7; ++i) {
        const float a = r.Range(0, 2 * kPi), d = r.Range(0, 1.5f) * size;
        Eye(c, l, Add(at, std::cos(a) * d, std::sin(a) * d * 0.8f), size * r.Range(0.35f, 0.75f), open);
      }
      break;
    case 5:
      for (int i = 0; i < 3; ++i) Eye(c, l, Add(at, static_cast<float>(i) * size * 0.2f, (static_cast<float>(i) - 1) * size * 1.3f), size * (0.8f - 0.12f * static_cast<float>(i)), open);
      break;
    default:
      // The slits are painted directly and not through Eye, so the trait has to be tested here as
      // well.
      if (l.Has("eyeless")) break;
      // Two long glowing slits.
      c.Ellipse(Add(at, -size, 0), size * 1.1f, size * 0.28f * std::max(0.3f, open), -0.25f, Flat(l.glow));
      c.Ellipse(Add(at, size * 1.1f, -size * 0.2f), size * 0.9f, size * 0.24f * std::max(0.3f, open), 0.25f, Flat(l.glow));
      c.GlowSpot(at, size * 3.5f, l.glow, 0.3f);
      break;
  }
  // Eyes added by later stages fan out above the cluster, centred on straight up and moved toward
  // the back: two of them stand 0.35 radians either side. An eyeless monster gets none, because
  // Eye returns at once.
  for (int i = 0; i < l.extraEyes; ++i) {
    const float a = -kPi * 0.5f + (static_cast<float>(i) - (l.extraEyes - 1) * 0.5f) * 0.7f;
    Eye(c, l, Add(at, std::cos(a) * size * 2.3f + size * 0.6f, std::sin(a) * size * 2.0f), size * 0.45f, open);
  }
}

// The mouth at `at`, `w` half wide: a fanged slit, an upright maw or a round lamprey ring by the
// look's mouth; 3 draws none.
void Mouth(Canvas& c, const Look& l, P2 at, float w, float open) {
  if (l.mouth == 3) return;
  // The round mouth widens with `open` from 0.6 to 0.9 of the width; its eight teeth point inward
  // and stop at 45 percent of the radius, leaving the throat clear.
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
  // Upright and level mouths swap axes, and only the narrow one opens. With w = 10 and open = 0.5
  // the upright maw is 4.7 by 10 and the slit 10 by 4.5; the constant 2 keeps a closed mouth
  // visible.
  const float rx = upright ? 2 + w * 0.3f * (0.4f + open) : w, ry = upright ? w : 2 + w * 0.5f * open;
  c.Ellipse(at, rx + 1.5f, ry + 1.5f, 0, Flat(l.outline));
  c.Ellipse(at, rx, ry, 0, Flat(l.maw));
  // About one tooth for each 3.5 units of half width, three at least: a width of 14 gives 4, a
  // width of 8 would give 2 and is raised to 3.
  const int teeth = std::max(3, static_cast<int>(w / 3.5f));
  for (int i = 0; i < teeth; ++i) {
    // Teeth stand at the middles of equal steps between -0.8 and 0.8, clear of the corners where
    // the ellipse closes: three land at -0.53, 0 and 0.53.
    const float u = -0.8f + 1.6f * (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth);
    const float tw = w / static_cast<float>(teeth) * 0.7f, tl = 2 + w * 0.2f;
    if (upright) {
      const float y = at.y + u * ry;
      c.Polygon({{at.x - rx, y - tw}, {at.x - rx, y + tw}, {at.x - rx + tl, y}}, Flat(l.bone));
      c.Polygon({{at.x + rx, y - tw}, {at.x + rx, y + tw}, {at.x + rx - tl, y}}, Flat(l.bone));
    } else {
      const float x = at.x + u * rx;
      c.Polygon({{x - tw, at.y - ry}, {x + tw, at.y - ry}, {x, at.y - ry + tl}}, Flat(l.bone));
      // The lower row waits until the mouth is a quarter open; in a narrower slit the two rows
      // would cover the dark behind them.
      if (open > 0.25f) c.Polygon({{x - tw, at.y + ry}, {x + tw, at.y + ry}, {x, at.y + ry - tl}}, Flat(l.bone));
    }
  }
}

// One wing from `root`, reaching up and back `len`, swept by `sweep` (pixels, up is negative), in
// one of five builds: a bat's membrane over finger bones, a fan of feathers, a veined insect's
// wing, a tattered shroud, a fan of bone spines webbed thinly.
void Wing(Canvas& c, const Look& l, P2 root, float len, float sweep, const Col& col, int style, float phase) {
  const P2 s = root;
  const Col bone = l.bone.Scaled(0.8f);
  switch (style) {
    case 1: {  // feathers, long primaries outermost
      Part w;
      for (int k = 0; k < 7; ++k) {
        // Feathers fan from nearly straight up to nearly level at the back. A positive sweep takes
        // 0.01 radians per pixel off each angle, which raises the whole fan.
        const float a = -1.45f + static_cast<float>(k) * 0.24f - sweep * 0.01f;
        // The topmost feather is 1.05 of the length, and each one after it is shorter, down to
        // 0.69.
        const float r = len * (1.05f - 0.06f * static_cast<float>(k));
        const P2 tip{s.x + std::cos(a) * r * 0.75f, s.y + std::sin(a) * r};
        const P2 side{-std::sin(a) * len * 0.09f, std::cos(a) * len * 0.09f};
        w.Poly({Add(s, side.x, side.y), Add(s, -side.x, -side.y), tip});
      }
      // A rounded patch over the roots, where the seven polygons would otherwise show as a bundle
      // of sharp corners.
      w.E(Add(s, len * 0.2f, -len * 0.25f - sweep * 0.3f), len * 0.3f, len * 0.22f, -0.6f);
      w.Draw(c, Skin(col, l, 0.06f), l.outline);
      // Quills on alternate feathers only, with the same angles as above; a change to the fan has
      // to be made in both loops.
      for (int k = 0; k < 7; k += 2) {
        const float a = -1.45f + static_cast<float>(k) * 0.24f - sweep * 0.01f;
        c.Capsule(s, {s.x + std::cos(a) * len * 0.6f, s.y + std::sin(a) * len * 0.8f}, 0.8f, 0.4f, Flat(col.Scaled(0.7f)));
      }
      break;
    }
    case 2: {  // veined, translucent, two lobes
      Part w;
      w.E(Add(s, len * 0.42f, -len * 0.55f - sweep * 0.5f), len * 0.6f, len * 0.2f, -0.95f);
      w.E(Add(s, len * 0.55f, -len * 0.15f - sweep * 0.2f), len * 0.45f, len * 0.15f, -0.35f);
      // This build takes its colour from the look's light and glow and leaves the caller's `col`
      // unused, so near and far wings match.
      w.Draw(c, Skin(l.light.Mix(l.glow, 0.15f).WithAlpha(0.55f), l, 0.02f), l.outline.WithAlpha(0.8f), 1.2f);
      for (int k = 0; k < 4; ++k) {
        const float a = -1.05f + static_cast<float>(k) * 0.22f;
        c.Capsule(s, {s.x + std::cos(a) * len * 0.95f, s.y + std::sin(a) * len * 0.95f - sweep * 0.4f}, 0.7f, 0.4f, Flat(l.deep.WithAlpha(0.7f)));
      }
      break;
    }
    case 3: {  // a tattered shroud hanging from a bony arm
      const P2 tip{s.x + len * 0.75f, s.y - len * 0.85f - sweep};
      Part w;
      // The outline runs up the arm to the tip, then back along the hem toward the rear, so it
      // does not cross itself.
      std::vector<P2> edge{s, Lerp(s, tip, 0.5f), tip};
      for (int k = 0; k < 5; ++k) {
        const float t = static_cast<float>(k) / 4;
        const P2 top = Lerp(tip, Add(s, len * 0.9f, len * 0.1f), t);
        // The cloth hangs longest at the tip and half as long at the rear end, swaying with the
        // phase. Each long point is followed by one at 55 percent of its drop, which makes the
        // tatters.
        const float hang = len * (0.45f + 0.2f * Wave(phase, t * 0.7f)) * (1 - 0.5f * t);
        edge.push_back(Add(top, len * 0.05f, hang));
        edge.push_back(Add(top, len * 0.12f, hang * 0.55f));
      }
      w.Poly(edge);
      w.Draw(c, Skin(col.Scaled(0.8f).WithAlpha(0.95f), l, 0.08f), l.outline);
      // The arm goes over the cloth, since it is the edge the cloth hangs from.
      c.Capsule(s, tip, len * 0.05f, len * 0.03f, Skin(bone, l));
      break;
    }
    case 4: {  // a fan of bone spines, webbed
      Part web;
      std::vector<P2> tips;
      for (int k = 0; k < 5; ++k) {
        const float a = -1.5f + static_cast<float>(k) * 0.3f - sweep * 0.008f;
        tips.push_back({s.x + std::cos(a) * len * 0.9f, s.y + std::sin(a) * len});
      }
      std::vector<P2> poly{s};
      for (std::size_t k = 0; k < tips.size(); ++k) {
        poly.push_back(tips[k]);
        // Between two tips the web sags 30 percent of the way back to the root. The last tip has
        // no neighbour and the outline closes to the root from there.
        if (k + 1 < tips.size()) poly.push_back(Lerp(Lerp(tips[k], tips[k + 1], 0.5f), s, 0.3f));
      }
      web.Poly(poly);
      web.Draw(c, Skin(col.WithAlpha(0.8f), l, 0.04f), l.outline, 1.2f);
      // The spines are a separate part drawn after the web, so they lie over it with contours of
      // their own.
      Part spines;
      for (P2 t : tips) spines.C(s, t, len * 0.06f, len * 0.015f);
      spines.Draw(c, Skin(bone, l, 0.03f), l.outline, 1);
      break;
    }
    // Style 0 comes here.
    default: {  // a bat's membrane
      // The sweep acts fully on the leading tip, 0.6 on the middle finger and 0.2 on the last, so
      // the wing bends through a beat instead of turning as a stiff board.
      const P2 tip{s.x + len * 0.45f, s.y - len - sweep};
      const P2 f1{s.x + len * 0.95f, s.y - len * 0.55f - sweep * 0.6f}, f2{s.x + len * 0.9f, s.y + len * 0.05f - sweep * 0.2f};
      Part w;
      w.Poly({s, tip, Add(tip, len * 0.18f, len * 0.32f), f1, Add(f1, -len * 0.15f, len * 0.28f), f2, Add(s, len * 0.35f, len * 0.38f)});
      w.Draw(c, Skin(col.WithAlpha(0.92f), l, 0.05f), l.outline);
      for (P2 f : {tip, f1, f2}) c.Capsule(s, f, len * 0.05f, len * 0.02f, Skin(l.dark, l));
      break;
    }
  }
}

// A pair of wings from the shoulder: the far one darker and higher, the near one over it.
void Wings(Canvas& c, const Look& l, P2 shoulder, float len, float phase) {
  // The beat reaches a fifth of the wing's length up and down.
  const float flap = Wave(phase) * len * 0.2f;
  // The far wing goes first and takes the opposite sweep at 0.7, so the two part as they beat and
  // the near one does not hide it.
  Wing(c, l, Add(shoulder, len * 0.12f, -len * 0.08f), len * 0.85f, -flap * 0.7f, l.deep, l.wingStyle, phase);
  Wing(c, l, shoulder, len, flap, l.dark.Mix(l.body, 0.45f), l.wingStyle, phase + 0.1f);
}

// What grows from the back: `top` where a crown or halo sits, `from`..`to` the ridge of spines or
// fins (front to back), `shoulder` where wings root. `kind` is the look's back feature or a last
// stage's crown (1).
void BackFeature(Canvas& c, const Look& l, int kind, P2 top, P2 from, P2 to, P2 shoulder, float size, float phase) {
  // Used by the antlers and the tendrils; the other kinds choose their own paint.
  const Paint dark = Skin(l.dark, l), deep = Skin(l.deep, l);
  switch (kind) {
    case 1: {  // a crown of horns
      Part crown;
      for (int i = 0; i < 5; ++i) {
        const float a = -kPi * 0.5f + (static_cast<float>(i) - 2) * 0.42f;
        // The middle horn is the tallest. Only the rearmost is stretched or shortened by the
        // asymmetry, by up to 30 percent.
        const float len = size * (i == 2 ? 1.5f : 1.05f) * (i == 4 ? 1 + 0.3f * l.asym : 1);
        const P2 b{top.x + std::cos(a) * size * 0.35f, top.y + std::sin(a) * size * 0.2f};
        const P2 tip{top.x + std::cos(a) * (size * 0.35f + len), top.y + std::sin(a) * (size * 0.2f + len)};
        crown.Poly({{b.x - size * 0.16f, b.y}, {b.x + size * 0.16f, b.y}, tip});
      }
      // Gold from rarity 3 up, bone below.
      crown.Draw(c, Skin(l.rarity >= 3 ? Hsl(45, 0.45f, 0.62f) : l.bone.Scaled(0.85f), l, 0.04f), l.outline);
      c.GlowSpot(top, size * 0.6f, l.glow, 0.4f);
      break;
    }
    case 2: {  // a webbed fin along the ridge, ribs glowing faintly
      std::vector<P2> fin{from};
      for (int i = 0; i <= 4; ++i) {
        const P2 b = Lerp(from, to, static_cast<float>(i) / 4);
        // The first and last ribs are cut to 0.7 so the fin slopes down into the ridge at both
        // ends.
        fin.push_back({b.x + size * 0.25f, b.y - size * (0.9f + 0.25f * Wave(phase, i * 0.2f)) * (i == 0 || i == 4 ? 0.7f : 1)});
      }
      fin.push_back(to);
      Part p;
      p.Poly(fin);
      p.Draw(c, Skin(l.light, l, 0.05f), l.outline);
      // fin[0] is the ridge's start, so the top of rib i is at i + 1. The bases are spaced in
      // fifths and the tops in quarters, which makes the ribs lean.
      for (int i = 1; i < 5; ++i) c.Capsule(Lerp(from, to, static_cast<float>(i) / 5), fin[static_cast<std::size_t>(i) + 1], 0.9f, 0.5f, Flat(l.dark));
      break;
    }
    case 3: {  // a row of spines
      Part spines;
      for (int i = 0; i < 6; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 6;
        const P2 b = Lerp(from, to, t);
        // A half sine over the ridge makes the middle spines tallest, at about 0.89 of the size
        // against 0.64 at the ends.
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
    case 5:  // wings of the look's own build
      Wings(c, l, shoulder, size * 2.1f, phase);
      break;
    case 6: {  // antlers
      Part antlers;
      for (int side = 0; side < 2; ++side) {
        // The two sides differ so the pair looks seen at an angle; the sign of dx also sends each
        // beam and its tine outward.
        const float dx = side ? 0.4f : -0.3f;
        const P2 b{top.x + dx * size, top.y};
        const P2 mid{b.x + dx * size * 1.2f, b.y - size * 1.0f}, tip{b.x + dx * size * 0.6f, b.y - size * 1.8f};
        antlers.C(b, mid, size * 0.12f, size * 0.09f).C(mid, tip, size * 0.09f, size * 0.04f);
        antlers.C(Lerp(b, mid, 0.6f), {mid.x + dx * size * 0.9f, mid.y - size * 0.2f}, size * 0.07f, size * 0.03f);
      }
      antlers.Draw(c, dark, l.outline, 1.2f);
      break;
    }
    // Back 0 comes here and grows nothing.
    default: break;
  }
}

// Flames licking up from the ridge, the card's colour at their hearts.
void Flames(Canvas& c, const Look& l, P2 from, P2 to, float size, float phase) {
  for (int i = 0; i < 5; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / 5;
    const P2 b = Lerp(from, to, t);
    // Each flame flickers by 15 percent at its own point in the wave, so neighbours do not rise
    // together; those in the middle of the ridge burn highest.
    const float h = size * (1.1f + 0.5f * std::sin(kPi * t)) * (1 + 0.15f * Wave(phase, t));
    const float w = size * 0.34f;
    const P2 tip{b.x + size * 0.2f + Wave(phase, t + 0.3f) * size * 0.15f, b.y - h};
    c.Polygon({Add(b, -w, 4), Lerp(Add(b, -w, 0), tip, 0.6f), tip, Lerp(Add(b, w, 0), tip, 0.5f), Add(b, w, 4)},
              Flat(Hsl(30 + 20 * t, 0.9f, 0.55f, 0.95f)));
    // A shorter inner flame over the outer one, based on the same line so the two stay joined.
    c.Polygon({Add(b, -w * 0.5f, 4), Lerp(b, tip, 0.55f), Add(b, w * 0.5f, 4)}, Flat(l.glow.Mix(Col{1, 1, 0.85f, 1}, 0.4f)));
    c.GlowSpot(Lerp(b, tip, 0.3f), size, l.glow, 0.3f);
  }
}

// A spiral shell carried on the back, its whorls narrowing upward.
void Shell(Canvas& c, const Look& l, P2 at, float size) {
  Part shell;
  for (int i = 0; i < 4; ++i) {
    // Each whorl loses 22 percent of the first one's size: 1, 0.78, 0.56, 0.34. A fifth would be
    // 0.12, and more would turn negative.
    const float k = 1 - 0.22f * static_cast<float>(i);
    shell.E(Add(at, size * 0.35f * static_cast<float>(i), -size * 0.55f * static_cast<float>(i)), size * 1.1f * k, size * 0.8f * k, -0.4f);
  }
  shell.Draw(c, Skin(l.bone.Mix(l.body, 0.3f), l, 0.05f), l.outline);
  // The seams between whorls start at the second one and repeat its taper, so both loops must use
  // the same factor.
  for (int i = 1; i < 4; ++i) {
    const float k = 1 - 0.22f * static_cast<float>(i);
    c.Ellipse(Add(at, size * 0.35f * static_cast<float>(i) - size * 0.2f, -size * 0.55f * static_cast<float>(i) + size * 0.35f), size * 0.9f * k, 1.2f, -0.4f,
              Flat(l.deep.WithAlpha(0.8f)));
  }
}

// Crystal shards breaking out along the ridge.
void Crystals(Canvas& c, const Look& l, P2 from, P2 to, float size) {
  Part shards;
  for (int i = 0; i < 4; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / 4;
    const P2 b = Lerp(from, to, t);
    // The lean is zero mid-ridge and points outward on both sides, from -0.09 to 0.09 of the size,
    // so the shards spread like a cluster.
    const float h = size * (0.9f + 0.6f * std::sin(kPi * t)), w = size * 0.28f, lean = size * 0.25f * (t - 0.5f);
    shards.Poly({Add(b, -w, 2), Add(b, -w * 0.8f + lean, -h * 0.8f), Add(b, lean, -h), Add(b, w * 0.8f + lean, -h * 0.75f), Add(b, w, 2)});
  }
  shards.Draw(c, Paint{l.glow.Mix(Col{0.9f, 0.95f, 1, 1}, 0.55f).WithAlpha(0.92f), 0.6f, 0.02f, l.seed, false}, l.outline, 1.2f);
  for (int i = 0; i < 4; ++i) {
    const P2 b = Lerp(from, to, (static_cast<float>(i) + 0.5f) / 4);
    c.GlowSpot(Add(b, 0, -size * 0.6f), size * 0.8f, l.glow, 0.35f);
  }
}

// Skirt of tentacles hanging from the underside at `belly` to the ground.
void TentacleSkirt(Canvas& c, const Look& l, P2 belly, float width, float phase) {
  Part skirt;
  for (int i = 0; i < 5; ++i) {
    const float u = static_cast<float>(i) / 4 - 0.5f;
    const P2 root = Add(belly, u * width, 0);
    // Each tentacle hangs 40 units but stops 4 above the ground: from a belly at 130 it ends at
    // 170, from one at 160 at 186.
    const P2 end{root.x + u * width * 0.8f - 6, std::min(kGround - 4, root.y + 40)};
    // The curl follows the side, -8 at the front to 8 at the back, so the tips spread outward.
    skirt.Chain(Tentacle(root, end, phase + static_cast<float>(i) * 0.2f, 6, 5, u * 16), 6, 1.8f);
  }
  skirt.Draw(c, Skin(l.deep, l), l.outline, 1.2f);
}

// The look's back feature; then what its traits and a last stage grow behind the body: a cloak,
// a shell, flames, spines, wings and tentacles.
void Back(Canvas& c, const Look& l, P2 top, P2 from, P2 to, P2 shoulder, float size, float phase, P2 belly) {
  // Fliers and insects draw their own wings; a flame, an orb or a tree grows them only when its
  // lore or its line gives them.
  const bool bare = l.plan == "wisp" || l.plan == "orb" || l.plan == "tree";
  // Wings come from a last stage, a trait or a back of 5, the last not for the plans without a
  // natural back. Flyer, insect and spider are ruled out whatever the source.
  const bool wings = (l.wings || (l.back == 5 && !bare)) && l.plan != "flyer" && l.plan != "insect" && l.plan != "spider";
  // A back of 5 is held over to the end of this function, so the wings lie over the shell, mantle
  // and flames.
  if (l.back != 5) BackFeature(c, l, l.back, top, from, to, shoulder, size, phase);
  if (l.Has("shell")) Shell(c, l, Lerp(from, to, 0.6f), size * 1.1f);
  // Standing paints a full robe for the two upright plans, so they get no mantle here.
  if (l.Has("robe") && l.plan != "humanoid" && l.plan != "fishman") {
    // A tattered mantle over the back, its hem ragged.
    std::vector<P2> mantle{Add(from, -size * 0.3f, 0), Add(to, size * 0.5f, -size * 0.1f)};
    // The hem is walked from the rear to the front because the outline has just gone from front to
    // rear; the other direction would cross it. Odd points are pulled up, which makes the rags.
    for (int k = 0; k <= 6; ++k) {
      const float t = static_cast<float>(k) / 6;
      const P2 hem = Lerp(Add(to, size * 0.7f, size * 1.6f), Add(from, -size * 0.2f, size * 1.3f), t);
      mantle.push_back(Add(hem, 0, k % 2 ? -size * 0.35f : size * 0.1f + Wave(phase, t) * 2));
    }
    Part cloak;
    cloak.Poly(mantle);
    cloak.Draw(c, Skin(l.dark.Mix(l.body, 0.5f), l, 0.1f), l.outline);
  }
  // Skipped when the back feature is already the row of spines, which would only be doubled.
  if (l.Has("spines") && l.back != 3) BackFeature(c, l, 3, top, from, to, shoulder, size * 1.1f, phase);
  if (l.Has("flame")) Flames(c, l, from, to, size, phase);
  // Drawn a little larger than the other back features.
  if (wings) BackFeature(c, l, 5, top, from, to, shoulder, size * 1.15f, phase);
  if (l.Has("tentacles")) TentacleSkirt(c, l, belly, size * 2.2f, phase);
}

// Bone claws at `at` (the striking hand or jaw), pointing forward and down.
void Claws(Canvas& c, const Look& l, P2 at, float size, float reach) {
  Part claws;
  for (int k = 0; k < 3; ++k) {
    // With y downward 2.3 radians points forward and down. Reaching takes up to 0.3 off, turning
    // the claws further down as the blow lands.
    const float a = 2.3f + static_cast<float>(k) * 0.32f - reach * 0.3f;
    const P2 b = Add(at, static_cast<float>(k - 1) * size * 0.22f, 0);
    const P2 mid{b.x + std::cos(a) * size * 0.55f, b.y + std::sin(a) * size * 0.55f};
    // The outer joint turns 0.7 radians more than the inner one, which hooks the claw forward.
    const P2 tip{mid.x + std::cos(a + 0.7f) * size * 0.45f, mid.y + std::sin(a + 0.7f) * size * 0.45f};
    claws.Chain({b, mid, tip}, size * 0.13f, size * 0.03f);
  }
  claws.Draw(c, Skin(l.bone, l, 0.03f), l.outline, 1.2f);
}

// A glowing charge held before a far attacker at `at`, with sparks around it.
void Charge(Canvas& c, const Look& l, P2 at, float size, float phase) {
  const float r = size * (0.42f + 0.04f * Wave(phase));
  c.Circle(at, r + 1.5f, Flat(l.outline.WithAlpha(0.7f)));
  c.Circle(at, r, Flat(l.glow));
  c.Circle(Add(at, -r * 0.15f, -r * 0.15f), r * 0.55f, Flat(l.core));
  for (int k = 0; k < 4; ++k) {
    // Four sparks advance a quarter turn over one cycle. Each then stands where the next one
    // began, so the loop closes without a jump.
    const float a = 2 * kPi * (static_cast<float>(k) / 4 + phase * 0.25f);
    c.Polygon({Add(at, std::cos(a) * r * 1.3f, std::sin(a) * r * 1.3f), Add(at, std::cos(a + 0.2f) * r * 1.9f, std::sin(a + 0.2f) * r * 1.9f),
               Add(at, std::cos(a + 0.35f) * r * 1.35f, std::sin(a + 0.35f) * r * 1.35f)},
              Flat(l.core.WithAlpha(0.9f)));
  }
  c.GlowSpot(at, r * 3, l.glow, 0.5f);
}

// A long pipe held to the lips at `at`, played toward the front.
void Flute(Canvas& c, const Look& l, P2 at, float size) {
  // The far end lies up and forward; the finger holes and drifting notes are placed from it, so
  // they follow when it moves.
  const P2 end = Add(at, -size * 1.9f, -size * 0.9f);
  Part pipe;
  pipe.C(at, end, size * 0.14f, size * 0.2f).E(end, size * 0.3f, size * 0.22f, 0.45f);
  pipe.Draw(c, Skin(l.bone.Mix(l.dark, 0.3f), l, 0.03f), l.outline, 1.2f);
  for (int k = 1; k < 4; ++k) c.Circle(Lerp(at, end, static_cast<float>(k) / 4.5f), size * 0.06f, Flat(l.outline));
  for (int k = 0; k < 3; ++k) c.Circle(Add(end, -size * (0.5f + 0.45f * static_cast<float>(k)), -size * (0.3f + 0.5f * static_cast<float>(k))), size * 0.12f, Flat(l.glow.WithAlpha(0.8f)));
}

// An open book held before it, its pages glowing with writing.
void Book(Canvas& c, const Look& l, P2 at, float size) {
  Part book;
  book.Poly({Add(at, -size * 1.1f, -size * 0.2f), Add(at, 0, size * 0.1f), Add(at, size * 1.1f, -size * 0.2f), Add(at, size * 1.1f, size * 0.6f),
             Add(at, 0, size * 0.9f), Add(at, -size * 1.1f, size * 0.6f)});
  book.Draw(c, Skin(Hsl(35, 0.25f, 0.78f), l, 0.04f), l.outline, 1.4f);
  // The lines slope up toward the outer edge, 0.15 down at the spine and 0.05 at the side,
  // following the tilt of the open pages.
  for (int k = 0; k < 3; ++k)
    for (float side : {-1.0f, 1.0f})
      c.Capsule(Add(at, side * size * 0.25f, size * (0.15f + 0.18f * k)), Add(at, side * size * 0.85f, size * (0.05f + 0.18f * k)), 0.7f, 0.7f,
                Flat(l.glow.WithAlpha(0.85f)));
  c.GlowSpot(at, size * 1.4f, l.glow, 0.35f);
}

// A drop of raw mana hovering by a mana card's monster.
void ManaDrop(Canvas& c, const Look& l, P2 at, float size, float phase) {
  // The drop bobs by 15 percent of its size; all its layers are placed from this moved point.
  const P2 m = Add(at, 0, Wave(phase) * size * 0.15f);
  c.Polygon({Add(m, 0, -size * 0.9f), Add(m, size * 0.45f, 0), Add(m, 0, size * 0.55f), Add(m, -size * 0.45f, 0)}, Flat(l.outline));
  c.Polygon({Add(m, 0, -size * 0.75f), Add(m, size * 0.35f, 0), Add(m, 0, size * 0.42f), Add(m, -size * 0.35f, 0)}, Flat(l.glow));
  c.Polygon({Add(m, -size * 0.05f, -size * 0.45f), Add(m, size * 0.12f, -size * 0.05f), Add(m, -size * 0.15f, 0)}, Flat(l.core));
  c.GlowSpot(m, size * 1.6f, l.glow, 0.45f);
}

// Last: on the head at `top` the crown, horns, antlers and crystals it grows, a mana card's drop
// above; at `front` (where it strikes) what its card does: claws for a near attacker, a charge for
// a far one, and a flute or a book its lore gives it.
void Finish(Canvas& c, const Look& l, P2 top, P2 front, float size, const Pose& p) {
  // Left out when the back feature has already grown antlers. The ridge and shoulder arguments do
  // not matter for this kind, so the top is passed for them all.
  if (l.Has("antlers") && l.back != 6) BackFeature(c, l, 6, top, top, top, top, size * 1.2f, 0);
  if (l.Has("horns")) {
    Part horns;
    for (float side : {-1.0f, 1.0f}) {
      const P2 b = Add(top, side * size * 0.45f, size * 0.25f);
      horns.Chain({b, Add(b, side * size * 0.55f + size * 0.2f, -size * 0.7f), Add(b, side * size * 0.35f + size * 0.6f, -size * 1.35f)}, size * 0.2f, size * 0.04f);
    }
    horns.Draw(c, Skin(l.bone.Scaled(0.8f), l, 0.03f), l.outline, 1.2f);
  }
  if (l.Has("crystal")) Crystals(c, l, Add(top, -size * 0.6f, size * 0.4f), Add(top, size * 0.9f, size * 0.6f), size * 0.9f);
  // Drawn here, over the head, while a crown that is the back feature itself was laid down by
  // Back.
  if (l.crown) BackFeature(c, l, 1, top, top, top, top, size, 0);
  if (l.action == "mana") ManaDrop(c, l, Add(top, -size * 1.4f, -size * 0.4f), size * 0.7f, p.phase);
  if (l.Has("flute")) Flute(c, l, front, size);
  if (l.Has("book")) Book(c, l, Add(front, -size * 0.2f, size * 0.6f), size * 0.8f);
  // An action is a single word, so claws and charge exclude each other. Support and summon get
  // nothing here, as Backdrop shows them.
  if (l.action == "near") Claws(c, l, front, size, p.reach);
  if (l.action == "far") Charge(c, l, Add(front, -size * 0.7f, -size * 0.1f), size, p.phase);
}

// What stands around the figure, faint and behind it (no outline, no part of its silhouette): a
// supporter's ring of sigils, a summoner's open gate on the ground, a web behind a spinner. `box`
// is the figure's extent in its own units.
void Backdrop(Canvas& c, const Look& l, const Canvas::Box& box, float phase) {
  // The box comes from the measured figure, so the ring and web fit tall and wide monsters alike.
  const P2 mid{(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f};
  const float rx = (box.x1 - box.x0) * 0.5f, ry = (box.y1 - box.y0) * 0.5f;
  if (l.Has("web")) {
    const float r = std::max(rx, ry) * 1.05f;
    for (int k = 0; k < 8; ++k) {
      const float a = 2 * kPi * static_cast<float>(k) / 8 + 0.2f;
      c.Capsule(mid, Add(mid, std::cos(a) * r, std::sin(a) * r * 0.9f), 0.9f, 0.6f, Flat(Hsl(0, 0, 0.85f, 0.35f)));
    }
    for (int ring = 1; ring <= 3; ++ring) {
      // Rings at 0.31, 0.63 and 0.94 of the spokes, leaving their ends free. Spokes and rings
      // share the 0.2 turn and the 0.9 squeeze, or the threads would miss the spokes.
      const float k = static_cast<float>(ring) / 3.2f;
      for (int i = 0; i < 8; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / 8 + 0.2f, a1 = 2 * kPi * static_cast<float>(i + 1) / 8 + 0.2f;
        c.Capsule(Add(mid, std::cos(a0) * r * k, std::sin(a0) * r * k * 0.9f), Add(mid, std::cos(a1) * r * k, std::sin(a1) * r * k * 0.9f), 0.6f, 0.6f,
                  Flat(Hsl(0, 0, 0.85f, 0.3f)));
      }
    }
  }
  if (l.action == "support") {
    const P2 at = Add(mid, 0, -ry * 0.1f);
    const float r = std::max(rx, ry) * 0.88f;
    // A ring strung from 48 short capsules, which leaves the inside clear for the figure.
    for (int k = 0; k < 48; ++k) {
      const float a0 = 2 * kPi * static_cast<float>(k) / 48, a1 = 2 * kPi * static_cast<float>(k + 1) / 48;
      c.Capsule(Add(at, std::cos(a0) * r, std::sin(a0) * r), Add(at, std::cos(a1) * r, std::sin(a1) * r), 1.3f, 1.3f, Flat(l.glow.WithAlpha(0.3f)));
    }
    for (int k = 0; k < 6; ++k) {
      const float a = 2 * kPi * (static_cast<float>(k) / 6 + phase * 0.05f);
      const P2 g = Add(at, std::cos(a) * r, std::sin(a) * r);
      c.Polygon({Add(g, 0, -5), Add(g, 4, 0), Add(g, 0, 5), Add(g, -4, 0)}, Flat(l.core.WithAlpha(0.38f)));
    }
  }
  if (l.action == "summon") {
    const P2 at{mid.x, kGround - 3};
    // At least 34 wide each way, so a thin summoner still has a gate that can be seen.
    const float r = std::max(34.0f, rx * 1.05f);
    c.Ellipse(at, r + 2, r * 0.22f + 2, 0, Flat(l.glow.WithAlpha(0.36f)));
    c.Ellipse(at, r - 2, r * 0.22f - 1.5f, 0, Flat(Hsl(260, 0.4f, 0.06f, 0.3f)));
    c.Ellipse(at, r * 0.6f, r * 0.13f, 0, Flat(l.glow.WithAlpha(0.3f)));
  }
}

// Marks on a torso, the ellipse (c, rx, ry): dark rings, warts, glowing veins or spots; the eyes
// and mouths its traits scatter over it; and with rarity its ornaments: gems set in gold from SR,
// glowing runes at UR.
void Surface(Canvas& c, const Look& l, P2 at, float rx, float ry) {
  // One sequence serves the marks, the trait's eyes and mouths and the runes in turn, so a
  // different surface also moves what is scattered after it.
  Rand r(l.seed + 29);
  switch (l.surface) {
    case 1:
      for (int i = 0; i < 4; ++i) {
        const float y = at.y - ry * 0.55f + static_cast<float>(i) * ry * 0.36f;
        // Half the width of the ellipse at this height, a little short of the edge: 0.55 of the
        // way up it is 0.84 of rx, times 0.9 makes 0.75. The max keeps the root from a negative
        // number.
        const float half = rx * std::sqrt(std::max(0.0f, 1 - std::pow((y - at.y) / ry, 2.0f))) * 0.9f;
        c.Ellipse({at.x, y}, half, 1.4f, 0, Flat(l.deep.WithAlpha(0.8f)));
      }
      break;
    case 2:
      for (int i = 0; i < 9; ++i) {
        // The square root spreads points evenly over the area; a plain random distance would crowd
        // them at the centre.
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
          // Veins stay within about 84 percent of the torso's radius. A step that would leave it
          // ends the vein there, and the glow sits on the last point kept.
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
  if (l.Has("eyes"))
    for (int i = 0; i < 9; ++i) {
      const float a = r.Range(0, 2 * kPi), d = std::sqrt(r.Unit()) * 0.8f;
      Eye(c, l, {at.x + std::cos(a) * rx * d, at.y + std::sin(a) * ry * d}, r.Range(2.5f, 5), 1);
    }
  if (l.Has("mouths"))
    for (int i = 0; i < 3; ++i) {
      const P2 p{at.x + (static_cast<float>(i) - 1) * rx * 0.5f, at.y + r.Range(-0.35f, 0.35f) * ry};
      const float w = std::min(rx, ry) * 0.28f;
      c.Ellipse(p, w + 1.2f, w * 0.45f + 1.2f, 0.2f, Flat(l.outline));
      c.Ellipse(p, w, w * 0.45f, 0.2f, Flat(l.maw));
      for (int k = 0; k < 4; ++k) {
        const float x = p.x - w * 0.7f + static_cast<float>(k) * w * 0.47f;
        c.Polygon({{x - 1.2f, p.y - w * 0.4f}, {x + 1.2f, p.y - w * 0.4f}, {x, p.y}}, Flat(l.bone));
      }
    }
  if (l.rarity >= 3)
    for (int i = 0; i < 3; ++i) {
      // The middle gem sits highest and the outer two 0.12 of ry lower, like a necklace.
      const P2 p{at.x + (static_cast<float>(i) - 1) * rx * 0.45f, at.y - ry * 0.35f + std::abs(static_cast<float>(i) - 1) * ry * 0.12f};
      c.Circle(p, 3.6f, Flat(Hsl(45, 0.55f, 0.55f)));
      c.Circle(p, 2.3f, Flat(l.glow));
      c.GlowSpot(p, 6, l.glow, 0.35f);
    }
  if (l.rarity >= 4)
    for (int i = 0; i < 4; ++i) {
      const P2 p{at.x + r.Range(-0.5f, 0.5f) * rx, at.y + r.Range(-0.1f, 0.5f) * ry};
      c.Capsule(Add(p, -3, -3), Add(p, 3, 3), 0.9f, 0.9f, Flat(l.core));
      c.Capsule(Add(p, -3, 3), Add(p, 3, -3), 0.9f, 0.9f, Flat(l.core));
      c.GlowSpot(p, 7, l.glow, 0.4f);
    }
}

// --- body plans -------------------------------------------------------------------------------

void Blob(Canvas& c, const Look& l, const Pose& p) {
  // Breathing changes the height by 3 percent either way and closes with the cycle.
  const float breathe = 1 + 0.03f * Wave(p.phase);
  P2 top, face;
  Part body;
  float rx = 0, ry = 0;
  P2 mid;
  // Each build sets the shapes and also mid, rx, ry, top and face, from which limbs, marks and
  // features are placed; a new build has to set all five.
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
      // A heap of five lumps, most of which breathe on their own. Here rx and ry only place limbs
      // and marks and do not describe a drawn ellipse.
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
  // One more limb for each stage: 2 at the first, 5 at the fourth.
  const int n = 2 + l.extraLimbs / 2;
  if (l.limbs == 1) {
    // Laid down before the back feature and the body, so the roots vanish behind them.
    Part far;
    for (int i = 0; i < n; ++i) {
      const P2 root{mid.x + rx * 0.55f, mid.y - ry * 0.3f + static_cast<float>(i) * 8};
      far.Chain(Tentacle(root, {root.x + 14, root.y - 56 + static_cast<float>(i) * 14}, p.phase + i * 0.3f, 8, 6, -8), 8, 2);
    }
    far.Draw(c, Skin(l.deep, l), l.outline);
  }
  Back(c, l, top, Add(top, -rx * 0.5f, ry * 0.2f), Add(top, rx * 0.5f, ry * 0.35f), Add(top, 0, 10), 24, p.phase, Add(mid, 0, ry * 0.7f));
  // Width 0 leaves the body without a contour of its own; DrawMonster still outlines the finished
  // figure.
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
    // The fan is centred for three stalks; those of later stages are added toward the back.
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
  // The strike point for a blob without arms, pushed forward by reach. A near tentacle replaces it
  // below, so claws or a charge sit at its end.
  P2 front = Add(face, -14 - p.reach * 12, 18);
  if (l.limbs == 1) {
    Part near;
    const P2 root{mid.x - rx * 0.7f, mid.y - ry * 0.1f};
    // Reaching extends the tentacle 20 forward and 8 up.
    front = {root.x - 22 - p.reach * 20, root.y - 36 - p.reach * 8};
    near.Chain(Tentacle(root, front, p.phase, 8, 6, -8), 9, 2.5f);
    near.Draw(c, Skin(l.body.Mix(l.light, 0.4f), l), l.outline);
  }
  Mouth(c, l, Add(face, 4, 22), 14, 0.3f + p.mouth);
  Eyes(c, l, face, 8, 1);
  Finish(c, l, top, front, 22, p);
}

void Tentacled(Canvas& c, const Look& l, const Pose& p) {
  P2 mid;
  // The height where all tentacles spring; each build sets it so that the roots stay under the
  // mantle.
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
  // Four thick tentacles or six thinner ones, plus two for each later stage.
  const int n = (l.limbs == 1 ? 4 : 6) + l.extraLimbs;
  const float x0 = l.torso == 2 ? 72.0f : 70.0f, x1 = l.torso == 2 ? 116.0f : 130.0f;
  // Adds tentacle i to a part without drawing it, so that near and far ones can be gathered in two
  // parts and drawn on either side of the mantle.
  auto tentacle = [&](int i, Part& part) {
    const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    const float x = x0 + (x1 - x0) * u;
    const P2 root{x, rootY};
    // Two lifted feelers reach forward, the second 22 higher than the first, each with a small pad
    // at its end.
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
  // Even tentacles pass in front of the mantle and odd ones behind, which gives depth without
  // sorting.
  for (int i = 0; i < n; ++i) tentacle(i, i % 2 ? far : near);
  far.Draw(c, Skin(l.deep, l), l.outline, 1.2f);
  // A web between the tentacles, drawn after the far ones and before the mantle. Its two lower
  // corners move opposite ways with the phase, so it ripples.
  if (l.limbs == 2) {
    Part web;
    web.Poly({{x0 - 8, rootY - 6}, {x1 + 8, rootY - 6}, {x1 + 20, kGround - 30 + Wave(p.phase) * 4}, {100, kGround - 18}, {x0 - 20, kGround - 30 - Wave(p.phase) * 4}});
    web.Draw(c, Skin(l.dark.WithAlpha(0.95f), l), l.outline);
  }
  // Follows the mantle's tilt: an angle of -0.35 with ry = 48 moves the crest about 3.3 to the
  // right, on top of the fixed 8.
  const P2 crest{mid.x + std::sin(-angle) * ry * 0.2f + 8, mid.y - ry + 4};
  Back(c, l, crest, Add(mid, -rx * 0.3f, -ry * 0.8f), Add(mid, rx * 0.7f, -ry * 0.1f), Add(mid, rx * 0.3f, -ry * 0.3f), 28, p.phase, {mid.x, rootY});
  // Larger than the mantle and drawn just before it, so only its rim shows.
  if (l.torso == 3) {
    Part hood;
    hood.Poly({{mid.x - rx - 8, mid.y + 24}, {mid.x - rx + 4, mid.y - ry * 0.6f}, {mid.x, mid.y - ry - 10}, {mid.x + rx + 4, mid.y - ry * 0.6f}, {mid.x + rx + 12, mid.y + 28}});
    hood.Draw(c, Skin(l.dark, l), l.outline);
  }
  mantle.Draw(c, Skin(l.body, l, 0.11f), l.outline);
  Surface(c, l, mid, rx * 0.75f, ry * 0.75f);
  near.Draw(c, Skin(l.body.Mix(l.light, 0.35f), l), l.outline, 1.2f);
  const P2 face{mid.x - rx * 0.55f, mid.y + ry * 0.25f};
  Eyes(c, l, face, 7, 1);
  Mouth(c, l, {face.x + 8, rootY - 2}, 8, p.mouth);
  Finish(c, l, crest, {face.x - 16 - p.reach * 14, rootY + 4}, 20, p);
}

// Humanoids and fishmen: legs, a torso between hip and shoulder, a head, arms in front and behind.
void Standing(Canvas& c, const Look& l, const Pose& p, bool fish) {
  // The walk: each leg swings on its own phase so no two frames match.
  const float swing = Wave(p.phase, 0.06f) * 0.45f * p.stride, lift = std::max(0.0f, Wave(p.phase, 0.31f)) * p.stride;
  // Set from the tables by build, after which legs, arms, robe, trunk and head hang on these two
  // points.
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
  // A tall look raises the shoulder and a short one lowers it, by 4.2 and 3.6 units at the limits;
  // the hip stays, so the feet keep their place.
  shoulder.y += (1 - l.h) * 30;
  // A robe comes with the humanoid's build 2 or the trait, and replaces both legs.
  const bool robed = (!fish && torso == 2) || l.Has("robe");
  // The knee swings from the hip by the angle and the foot by half of it; `up` raises the knee by
  // 6 and the foot by 5 at most.
  auto leg = [&](float a, float up, const Col& col) {
    const P2 knee{hip.x + std::sin(a) * 30, hip.y + std::cos(a) * 28 - up * 6};
    const P2 foot{knee.x + std::sin(a * 0.5f) * 24, kGround - 4 - up * 5};
    Part leg;
    leg.Chain({hip, knee, foot}, fish ? 11.0f : 9.0f, 6).E({foot.x - 7, foot.y}, fish ? 12.0f : 9.0f, 4.5f);
    leg.Draw(c, Skin(col, l), l.outline, 1.2f);
  };
  const P2 headAt = fish ? P2{shoulder.x - 16, shoulder.y - 14} : P2{shoulder.x - 4, shoulder.y - 22};
  const int arms = l.limbs == 1 ? 2 : 1;
  // Arms of five builds, so that no two families share one: slender with long claws, a brute's
  // with a fist, a tentacle, a forearm ending in a bone scythe, a spidery arm of three joints.
  const int style = l.limbs == 3 ? 2 : l.armStyle;
  // Where the blow lands. Arm fills it in when the front arm of pair 0 is drawn, so the front arms
  // must come before Finish.
  P2 strike = Add(shoulder, -30, 40);
  // Draws one arm and, for the first front one, records its end in `strike`. The tentacle and the
  // long-fingered arm end differently and return early; the others share the last lines.
  auto arm = [&](float a, const Col& col, bool front, int pair) {
    // The far arm follows a strike at 30 percent, so the near one leads.
    const float reach = front ? p.reach : p.reach * 0.3f;
    const float big = l.limbs == 2 && front ? 1.5f : 1.0f;
    const P2 root = Add(shoulder, 0, static_cast<float>(pair) * 16);
    const float len = (fish && l.limbs == 1 ? 1.3f : 1.0f) * big;
    // Reach carries elbow and hand forward and up together: at 1 the elbow goes 15 forward and 14
    // up, and the hand 20 and 22 more on top of that.
    const P2 elbow{root.x - 8 - reach * 15 + std::sin(a) * 14, root.y + 28 * len - reach * 14};
    const P2 hand{elbow.x - 6 - reach * 20 + std::sin(a) * 8, elbow.y + 24 * len - reach * 22};
    Part part;
    switch (style) {
      case 1:  // a brute's arm and fist
        part.Chain({root, elbow, hand}, 10 * big, 9 * big).E(Add(hand, -2, 4), 10 * big, 9 * big);
        break;
      case 2: {
        const P2 end{root.x - 20 - reach * 40 + std::sin(a) * 10, root.y + 60 - reach * 40};
        part.Chain(Tentacle(root, end, p.phase + pair * 0.3f, 8, 6, -10), 7, 2);
        if (front && pair == 0) strike = end;
        part.Draw(c, Skin(col, l), l.outline);
        return;
      }
      case 3:  // a scythe of bone from the forearm
        part.Chain({root, elbow, hand}, 7 * big, 5 * big);
        part.Poly({Add(hand, -2, -4), Add(hand, -26 * big, -14 * big - reach * 6), Add(hand, -30 * big, -4 * big), Add(hand, -10, 6)});
        break;
      case 4: {  // three thin joints and long fingers
        // Carries the line from elbow to hand 35 percent further for the third joint.
        const P2 wrist = Lerp(elbow, hand, 1.35f);
        part.Chain({root, elbow, hand, wrist}, 5 * big, 3.5f * big);
        for (int k = 0; k < 4; ++k)
          part.C(wrist, Add(wrist, -8 - static_cast<float>(k) * 3, 10 + static_cast<float>(k) * 2 - reach * 6), 1.6f, 0.8f);
        for (P2 j : {elbow, hand}) part.Poly({Add(j, -3, 0), Add(j, 3, 0), Add(j, 4, -8)});
        if (front && pair == 0) strike = wrist;
        part.Draw(c, Skin(col, l), l.outline);
        return;
      }
      default:  // slender, with long claws
        part.Chain({root, elbow, hand}, 7 * big, 5 * big);
        for (int k = -1; k <= 1; ++k)
          part.Poly({{hand.x - 2.5f * big, hand.y}, {hand.x + 2.5f * big, hand.y}, {hand.x - 6 * big + k * 4 * big, hand.y + 13 * big}});
        break;
    }
    // A fin at the elbow, for the arm builds that did not return above.
    if (fish) part.Poly({{elbow.x, elbow.y}, {elbow.x + 12, elbow.y - 6}, {elbow.x + 6, elbow.y + 8}});
    if (front && pair == 0) strike = hand;
    part.Draw(c, Skin(col, l), l.outline);
  };
  // Behind the body: the far arms and leg, the back feature.
  for (int k = arms - 1; k >= 0; --k) arm(swing + 0.4f * k, l.deep, false, k);
  // The far leg takes the opposite swing, so the two scissor. It is drawn here, behind the trunk,
  // and the near one after the back feature.
  if (!robed) leg(-swing, lift, l.dark);
  const P2 top = fish ? Add(headAt, 8, -16) : Add(headAt, 2, -20);
  Back(c, l, top, Add(shoulder, 10, -6), Add(hip, 14, -8), Add(shoulder, 8, -4), 26, p.phase, Add(hip, 0, 14));
  if (robed) {
    Part robe;
    // The hem widens and narrows with the walk's swing, standing in for the hidden legs.
    robe.Poly({{shoulder.x - 20, shoulder.y + 4}, {shoulder.x + 22, shoulder.y + 4}, {hip.x + 40 + swing * 8, kGround - 2}, {hip.x - 46 - swing * 8, kGround - 2}});
    robe.Draw(c, Skin(l.dark.Mix(l.body, 0.35f), l, 0.12f), l.outline);
  } else {
    leg(swing, 1 - lift, l.body);
  }
  Part trunk;
  trunk.C(hip, shoulder, rHip, rShoulder);
  // Build 1 carries a hump behind the shoulder and build 3 a belly pushed forward; as shapes of
  // the trunk they share its contour.
  if (!fish && torso == 1) trunk.E({shoulder.x + 22, shoulder.y + 2}, 26 * l.w, 22);
  if (!fish && torso == 3) trunk.E({hip.x - 6, hip.y - 18}, 32 * l.w, 28);
  trunk.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, Lerp(hip, shoulder, 0.5f), rShoulder * 0.8f, (hip.y - shoulder.y) * 0.55f);
  // The head.
  Part head;
  // Defaults for a human head; each fish head sets its own, since the eyes may sit on top or far
  // forward.
  P2 eyes = Add(headAt, -6, -2);
  float eyeSize = 4.5f;
  P2 mouth = Add(headAt, -8, 10);
  if (fish) {
    switch (l.head) {
      case 0: head.E(headAt, 24, 18); eyes = Add(headAt, -8, -6); mouth = Add(headAt, -10, 8); eyeSize = 5; break;
      case 1: {
        head.E(headAt, 22, 20);
        // The lure hangs in front of the brow, and its lit bulb is drawn over the end of the
        // stalk.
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
    // Three gill slits behind the face.
    for (int k = 0; k < 3; ++k) c.Capsule(Add(headAt, 8 + k * 4.0f, 2), Add(headAt, 6 + k * 4.0f, 12), 0.9f, 0.9f, Flat(l.deep));
  } else {
    switch (l.head) {
      case 0: head.E(headAt, 16, 18); break;
      case 1: head.E(Add(headAt, 8, -8), 14, 26, 0.95f).E(headAt, 14, 15); break;
      case 2: head.E(Add(headAt, 3, -3), 23, 26); break;
      default: head.E(headAt, 16, 16); break;
    }
    // Head 2 is a hood, so it takes the robe's colour mix and not the skin.
    head.Draw(c, Skin(l.head == 2 ? l.dark.Mix(l.body, 0.35f) : l.body, l), l.outline);
    // The hood's dark opening, which must be there before Eyes puts the lit eyes into it.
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
  // Head 3 of a humanoid has the beard of tentacles in place of a mouth.
  if (!(l.head == 3 && !fish)) Mouth(c, l, mouth, fish ? 12.0f : 6.0f, fish ? 0.2f + p.mouth : p.mouth);
  // In front: the near arms, a shade lighter than the body, with their own contour.
  for (int k = arms - 1; k >= 0; --k) arm(-swing - 0.4f * k, l.body.Mix(l.light, 0.3f), true, k);
  // A flute player needs the front point at the lips; the others get claws, charge or book at the
  // hand.
  Finish(c, l, top, l.Has("flute") ? mouth : strike, 20, p);
}

void Quadruped(Canvas& c, const Look& l, const Pose& p) {
  // legTop is the height the legs spring from and legR their radius there, so a high legTop means
  // short legs.
  struct Frame {
    P2 body;
    float rx, ry, legTop, legR;
  };
  // Lean, heavy, crawling and stilted: the crawler's legs are 34 units long, the stilted one's 90.
  const Frame frames[] = {{{110, 122}, 40, 20, 128, 7}, {{112, 116}, 46, 32, 128, 11}, {{114, 152}, 48, 17, 156, 7}, {{110, 94}, 36, 18, 100, 5}};
  const Frame f = frames[l.torso];
  const float rx = f.rx * l.w, ry = f.ry * l.h;
  // Six legs for limbs 2, otherwise four; later code divides by pairs - 1, so there must be at
  // least two.
  const int pairs = l.limbs == 2 ? 3 : 2;
  auto leg = [&](float x, float ph, const Col& col) {
    // The 0.06 keeps frames apart: a plain sine is 0 at phases 0 and 0.5, while the shifted one
    // gives 0.37 and -0.37. The lift runs a quarter cycle ahead, so a foot is raised on one half
    // of its swing and stays down on the other.
    const float a = Wave(p.phase, ph + 0.06f) * 0.4f * p.stride, up = std::max(0.0f, Wave(p.phase, ph + 0.31f)) * p.stride;
    const P2 top{x, f.legTop};
    const float h = kGround - f.legTop;
    // The crawler's knees are pushed forward and up, which gives it a sprawling stance.
    const P2 knee{x + std::sin(a) * h * 0.4f + (l.torso == 2 ? -12.0f : 0.0f), f.legTop + h * 0.5f - up * 5 - (l.torso == 2 ? 8.0f : 0.0f)};
    Part part;
    part.Chain({top, knee, {knee.x - 4 + std::sin(a) * 8, kGround - 3 - up * 4}}, f.legR, f.legR * 0.7f);
    part.Draw(c, Skin(col, l), l.outline, 1.2f);
  };
  // Far legs run half a cycle off the near ones and neighbours half a cycle off each other, so
  // with four legs the diagonal pairs move together, as in a trot.
  for (int i = 0; i < pairs; ++i) leg(f.body.x - rx * 0.6f + static_cast<float>(i) * rx * 1.2f / (pairs - 1) + 8, i * 0.5f + 0.5f, l.deep);
  // The tail.
  {
    Part tail;
    const P2 root{f.body.x + rx * 0.9f, f.body.y - ry * 0.2f};
    const P2 end = l.torso == 2 ? Add(root, 34, 26) : l.limbs == 3 ? Add(root, 12, -50) : Add(root, 24, -30);
    tail.Chain(Tentacle(root, end, p.phase, 8, 6, 10), l.torso == 2 ? 12.0f : 7.0f, 2);
    tail.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  // Head, neck and near legs come later, so the back features stay behind them.
  Back(c, l, {f.body.x - rx * 0.6f, f.body.y - ry - 20}, Add(f.body, -rx * 0.6f, -ry * 0.8f), Add(f.body, rx * 0.7f, -ry * 0.7f), Add(f.body, -rx * 0.2f, -ry * 0.6f), 24, p.phase, Add(f.body, 0, ry * 0.8f));
  Part body;
  body.E(f.body, rx, ry, 0.04f);
  if (l.torso == 1) body.E({f.body.x - rx * 0.45f, f.body.y - ry * 0.4f}, rx * 0.55f, ry * 0.9f);
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, f.body, rx * 0.8f, ry * 0.75f);
  for (int i = 0; i < pairs; ++i) leg(f.body.x - rx * 0.7f + static_cast<float>(i) * rx * 1.3f / (pairs - 1), i * 0.5f, l.light);
  // The neck and head, thrown forward by the strike.
  const P2 neck{f.body.x - rx * 0.75f, f.body.y - ry * 0.3f};
  // The strike is a lunge of the head, 10 forward and 4 up; the neck stretches because its root
  // stays on the body.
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
  // Feelers take the place of the face on this head, so it gets no eyes.
  if (l.head == 2) {
    Part tongue;
    for (int k = 0; k < 4; ++k) tongue.Chain(Tentacle(Add(head, -14, 4), Add(head, -28 - k * 3.0f - p.reach * 6, 10 + k * 6.0f), p.phase + k * 0.25f, 4, 4), 2.6f, 1);
    tongue.Draw(c, Skin(l.dark, l), l.outline, 1);
  } else {
    Eyes(c, l, eyes, 4.5f, 1);
  }
  if (l.head == 3) {
    Part horns;
    // The rear horn's tip moves by up to 6 with the asymmetry, so the pair is uneven.
    horns.Poly({Add(head, 4, -10), Add(head, 14, -12), Add(head, 26 + 6 * l.asym, -38)}).Poly({Add(head, -6, -10), Add(head, 2, -13), Add(head, 4, -36)});
    horns.Draw(c, Skin(l.bone, l, 0.03f), l.outline, 1.2f);
  }
  Mouth(c, l, mouth, 9, 0.15f + p.mouth);
  Finish(c, l, Add(head, 2, -14), Add(head, -20, 8), 16, p);
}

// Fliers: a body borne on a pair of wings of the look's build (membrane, feathers, veined, tatters,
// bone fan, or a fan of tentacles), upright, long-necked, slender or a flat ray.
void Flyer(Canvas& c, const Look& l, const Pose& p) {
  // The body rises and sinks a quarter cycle out of step with the wings, so it looks carried by
  // the beat.
  const float flap = Wave(p.phase) * 24, lift = -Wave(p.phase, 0.25f) * 4;
  P2 body{104, 100 + lift};
  float rx = 26 * l.w, ry = 32 * l.h;
  const bool ray = l.torso == 3;
  if (l.torso == 1) body = {116, 106 + lift}, rx = 34 * l.w, ry = 20 * l.h;
  if (l.torso == 2) rx = 22 * l.w, ry = 38 * l.h;
  if (ray) body = {106, 112 + lift}, rx = 44 * l.w, ry = 16 * l.h;
  const P2 shoulder{body.x + 4, body.y - ry * 0.6f};
  const float span = ray ? 58.0f : 72.0f;
  // Limbs 3 makes each wing a fan of tentacles with a web; any other uses the shared Wing. Both
  // hang on the same shoulder and sweep, so the beat is the same.
  auto wing = [&](float sweep, const Col& col, float scale) {
    if (l.limbs == 3) {
      Part w;
      for (int k = 0; k < 4; ++k) {
        const float a = -1.2f + static_cast<float>(k) * 0.35f - sweep * 0.012f;
        w.Chain(Tentacle(shoulder, {shoulder.x + std::cos(a) * 62 * scale, shoulder.y + std::sin(a) * 62 * scale}, p.phase + k * 0.2f, 6, 5), 5, 1.5f);
      }
      w.Poly({shoulder, {shoulder.x + 34 * scale, shoulder.y - 56 * scale - sweep * 0.5f}, {shoulder.x + 56 * scale, shoulder.y - 10 * scale - sweep * 0.3f}});
      w.Draw(c, Skin(col.WithAlpha(0.9f), l, 0.05f), l.outline);
      return;
    }
    Wing(c, l, shoulder, span * scale, sweep, col, l.wingStyle, p.phase);
  };
  const Col wingFar = l.deep, wingNear = l.dark.Mix(l.body, 0.45f);
  // Far wings go down before legs, back and torso, with the sweep reversed so they show beside the
  // near ones.
  wing(-flap * 0.8f, wingFar, 1.0f);
  // A second, smaller pair, held 14 higher in its sweep so that it does not hide under the first.
  if (l.limbs == 2) wing(-flap * 0.6f + 14, wingFar, 0.75f);
  // Legs, talons and tail hanging; a ray trails a long barbed tail instead.
  Part hang;
  if (ray) {
    hang.Chain(Tentacle(Add(body, rx * 0.8f, 2), Add(body, rx + 36, ry + 30), p.phase, 6, 6, 10), 5, 1.2f);
    hang.Poly({Add(body, rx + 30, ry + 22), Add(body, rx + 44, ry + 30), Add(body, rx + 32, ry + 36)});
  } else {
    for (float dx : {-8.0f, 6.0f}) {
      const P2 foot = Add(body, dx * 1.6f - 6, ry * 0.8f + 44);
      hang.Chain({Add(body, dx, ry * 0.8f), Add(body, dx * 1.4f - 4, ry * 0.8f + 26), foot}, 5, 3);
      for (int k = -1; k <= 1; ++k) hang.C(foot, Add(foot, -4 + static_cast<float>(k) * 5, 8), 1.8f, 0.8f);
    }
    hang.Chain(Tentacle(Add(body, rx * 0.8f, ry * 0.3f), Add(body, rx + 26, ry + 34), p.phase, 8, 5, 8), 6, 1.5f);
  }
  hang.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  // Back does not grow wings for this plan, so the pair drawn here is not doubled.
  Back(c, l, Add(body, 0, -ry), Add(body, 0, -ry * 0.9f), Add(body, rx * 0.9f, -ry * 0.2f), shoulder, 22, p.phase, Add(body, 0, ry * 0.8f));
  Part torso;
  torso.E(body, rx, ry, l.torso == 1 || ray ? -0.1f : -0.2f);
  if (ray) torso.Poly({Add(body, -rx * 0.9f, -4), Add(body, -rx - 14, 6), Add(body, -rx * 0.7f, ry * 0.6f)});
  torso.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  Surface(c, l, body, rx * 0.7f, ry * 0.75f);
  // The near wing sweeps up and back from the shoulder, behind the head.
  wing(flap, wingNear, 0.92f);
  if (l.limbs == 2) wing(flap * 0.7f + 14, wingNear, 0.7f);
  // The ray's face lies on its body, so it is finished here and the neck and head below are
  // skipped.
  if (ray) {
    const P2 face = Add(body, -rx * 0.65f, 0);
    Eyes(c, l, Add(face, 4, -6), 4, 1);
    Mouth(c, l, Add(face, -2, 6), 8, p.mouth);
    Finish(c, l, Add(body, -rx * 0.3f, -ry), Add(face, -18 - p.reach * 10, 4), 16, p);
    return;
  }
  const P2 neckTo = l.torso == 1 ? P2{body.x - 50 - p.reach * 10, body.y - 34} : P2{body.x - 24 - p.reach * 10, body.y - ry + 2};
  Part head;
  if (l.torso == 1) head.C(Add(body, -rx * 0.7f, -6), neckTo, 10, 8);
  switch (l.head) {
    // The beak's lower corner drops by 6 and its tip moves 4 forward as the mouth opens.
    case 0: head.E(neckTo, 16, 13).Poly({Add(neckTo, -12, -4), Add(neckTo, -36 - p.mouth * 4, 4), Add(neckTo, -12, 8 + p.mouth * 6)}); break;
    case 1: head.E(neckTo, 17, 15); break;
    case 2: head.E(neckTo, 18, 12, 0.2f).E(Add(neckTo, -14, 4), 10, 8); break;
    default: head.E(neckTo, 14, 17); break;
  }
  head.Draw(c, Skin(l.body.Mix(l.light, 0.5f), l), l.outline);
  if (l.head == 1) {
    Part feelers;
    for (int k = 0; k < 4; ++k) feelers.Chain(Tentacle(Add(neckTo, -10, 6), Add(neckTo, -22 - k * 3.0f, 22 + k * 3.0f), p.phase + k * 0.25f, 4, 4), 2.5f, 1);
    feelers.Draw(c, Skin(l.dark, l), l.outline, 1);
  }
  Eyes(c, l, Add(neckTo, -3, -4), 4.5f, 1);
  // Head 0 has its beak and head 1 its feelers, so neither gets a mouth.
  if (l.head != 0 && l.head != 1) Mouth(c, l, Add(neckTo, -10, 7), 7, p.mouth);
  // The strike point is near the tip of the beak for head 0 and close to the face for the rest.
  Finish(c, l, Add(neckTo, 2, -12), Add(neckTo, l.head == 0 ? -34.0f : -18.0f, 6), 16, p);
}

void Serpent(Canvas& c, const Look& l, const Pose& p) {
  // Back, the marks and the second head use fixed points along the body, up to the fourteenth, so
  // this number cannot be lowered without changing them.
  const int n = 16;
  std::vector<P2> pts;
  for (int i = 0; i <= n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    float x, y;
    switch (l.torso) {
      case 1:  // a low coil, the head just above it
        // Here and in the other builds the lunge grows with the square of u: the head goes 22
        // forward at full reach, the middle 5.5 and the tail not at all.
        x = 100 + std::cos(u * 2.6f * kPi) * (46 - 24 * u) * l.w - p.reach * 22 * u * u;
        y = 170 - std::sin(u * 2.6f * kPi) * 16 - 60 * u * u * l.h;
        break;
      case 2:  // upright, hooded
        // The sway is scaled by 1 - u, so the tail wriggles while the head holds steady for the
        // face drawn on it.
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
  // The points run from tail to head, so the last one is where the face belongs.
  const P2 head = pts.back();
  Back(c, l, Add(head, 6, -14), pts[6], pts[13], pts[10], 20, p.phase, pts[4]);
  Part body;
  for (int i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    // Thickest a little before the middle: a radius of about 14.5 at the tail, 18 at the widest
    // and 11.4 at the neck, before the look's width.
    const float r = (6 + 12 * std::sin(kPi * (0.25f + u * 0.6f))) * l.w;
    body.C(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)], r, r * 0.97f);
  }
  if (l.torso == 2) {
    Part hood;
    // Drawn before the body, so the neck passes in front of the hood.
    hood.E(Add(head, 10, 14), 24, 32, 0.15f);
    hood.Draw(c, Skin(l.dark, l), l.outline);
  }
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  for (int i = 5; i < n; i += 2) {
    const P2 q = pts[static_cast<std::size_t>(i)];
    // Belly plates on every second point from the fifth, only where the surface leaves the skin
    // plain or ringed; the other marks go through Surface instead.
    if (l.surface == 1 || l.surface == 0) c.Ellipse(Add(q, -3, 2), 6, 4, 0, Skin(l.belly, l));
  }
  if (l.surface >= 2) Surface(c, l, pts[8], 12, 30);
  if (l.torso == 3) {
    // A second head from the neck.
    Part second;
    const P2 h2{head.x + 30, head.y - 20};
    // The second neck springs from a point three quarters along the body. It is drawn before the
    // main head, which therefore stays in front.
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
  // A single fang that stays visible with the mouth shut and drops 8 more when it is wide open.
  c.Polygon({Add(head, -24, 4), Add(head, -21, 14 + p.mouth * 8), Add(head, -17, 5)}, Flat(l.bone));
  Mouth(c, l, Add(head, -16, 6), 8, p.mouth);
  Eyes(c, l, Add(head, -8, -5), 4, 1);
  Finish(c, l, Add(head, 0, -12), Add(head, -26 - p.reach * 6, 8), 16, p);
}

void Orb(Canvas& c, const Look& l, const Pose& p) {
  const float lift = Wave(p.phase) * 4;
  const P2 at{100, 94 + lift};
  // The radius nearly everything in this plan is measured by, so a wide look scales stalks, spikes
  // and face with it.
  const float r0 = 42 * l.w;
  // What hangs below.
  if (l.limbs != 1) {
    Part below;
    // Three long trailers or five shorter ones, with two more for each later stage.
    const int n = (l.limbs == 2 ? 3 : 5) + l.extraLimbs;
    for (int i = 0; i < n; ++i) {
      const float x = at.x - r0 * 0.6f + r0 * 1.2f * static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
      const float len = l.limbs == 2 ? 86.0f : l.limbs == 3 ? 30.0f : 64.0f;
      // The length is cut 8 above the ground, so the long trailers do not sink below it.
      below.Chain(Tentacle({x, at.y + r0 * 0.7f}, {x + (x - at.x) * 0.5f, std::min(kGround - 8, at.y + r0 * 0.7f + len)}, p.phase + i * 0.2f, 8, 5), l.limbs == 2 ? 6.0f : 4.5f, 1.5f);
    }
    below.Draw(c, Skin(l.dark, l), l.outline, 1.2f);
  }
  // Only the plain orb has stalks from the start, 3 to 5 by its eye slot; later stages add one
  // each on any build. Eye slot 5 at stage 2 gives 3 + 2 + 1 = 6.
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
  Back(c, l, Add(at, 0, -r0), Add(at, -r0 * 0.5f, -r0 * 0.8f), Add(at, r0 * 0.8f, -r0 * 0.3f), Add(at, r0 * 0.5f, -r0 * 0.5f), 26, p.phase, Add(at, 0, r0 * 0.8f));
  Part body;
  // The crystal trait replaces the body's shape whatever the build; the build still decides the
  // stalks and the face.
  const bool gem = l.Has("crystal");
  if (gem) {
    // A faceted crystal, taller than wide.
    body.Poly({Add(at, 0, -r0 * 1.35f), Add(at, r0 * 0.8f, -r0 * 0.55f), Add(at, r0 * 0.85f, r0 * 0.45f), Add(at, 0, r0 * 1.05f),
               Add(at, -r0 * 0.85f, r0 * 0.45f), Add(at, -r0 * 0.8f, -r0 * 0.55f)});
  } else switch (l.torso) {
    case 1: {  // a cluster of spheres
      // A sequence of its own, so the cluster keeps its shape in each frame.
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
        // Alternate points at 1.25 and 0.85 of the radius make 14 spikes.
        const float rr = i % 2 ? r0 * 0.85f : r0 * 1.25f;
        star.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr});
      }
      body.Poly(star);
      break;
    }
    case 3: body.E(at, r0 * 1.1f, r0 * 0.8f); break;
    default: body.E(at, r0, r0); break;
  }
  // The contour is kept for the build with many spheres, where it marks out the lumps.
  body.Draw(c, gem ? Paint{l.light.Mix(l.glow, 0.25f), 0.7f, 0.03f, l.seed, false} : Skin(l.body, l, 0.1f), l.outline, l.torso == 1 ? 1.6f : 0);
  if (gem)
    for (P2 f : {Add(at, 0, -r0 * 1.35f), Add(at, r0 * 0.85f, r0 * 0.45f), Add(at, -r0 * 0.85f, r0 * 0.45f)})
      c.Capsule(f, Add(at, -r0 * 0.1f, -r0 * 0.1f), 0.8f, 0.8f, Flat(l.deep.WithAlpha(0.6f)));
  Surface(c, l, at, r0 * 0.7f, r0 * 0.7f);
  // The eyes narrow on a hard hit only: PoseFor's first damage frame has a flash of 1, the later
  // ones 0.35.
  const float blink = p.flash > 0.5f ? 0.2f : 1.0f;
  if (l.torso == 3) {
    Mouth(c, l, Add(at, -r0 * 0.2f - p.reach * 4, r0 * 0.2f), 20, 0.4f + p.mouth);
    Eyes(c, l, Add(at, -r0 * 0.2f, -r0 * 0.45f), 6, blink);
  } else {
    // A single eye gets a larger base size than a cluster, to fill the orb's face.
    Eyes(c, l, Add(at, -r0 * 0.2f - p.reach * 4, -2), l.eyes == 0 ? 14.0f : 9.0f, blink);
    Mouth(c, l, Add(at, -6, r0 * 0.7f), 10, p.mouth);
  }
  Finish(c, l, Add(at, 0, -r0 + 4), Add(at, -r0 - 6 - p.reach * 8, r0 * 0.25f), 22, p);
}

void Insect(Canvas& c, const Look& l, const Pose& p) {
  // Two wing beats a cycle; being a whole number, the doubling still closes the loop.
  const float flap = Wave(p.phase * 2) * 10;
  P2 thorax{100, 124}, abdomen{136, 130}, head{74 - p.reach * 10, 106};
  float arx = 32 * l.w, ary = 21 * l.h;
  if (l.torso == 1) abdomen = {122, 132}, arx = 50 * l.w, ary = 34 * l.h, head = {68 - p.reach * 8, 140};
  if (l.torso == 2) thorax = {104, 104}, abdomen = {128, 142}, arx = 24, ary = 30, head = {88 - p.reach * 8, 64};
  const bool centipede = l.torso == 3;
  // Side 0 is the far row and side 1 the near one, half a cycle apart. Drawing one before the body
  // and the other after puts the body between them.
  auto legs = [&](const Col& col, int side) {
    Part part;
    const int n = centipede ? 7 : 3;
    for (int i = 0; i < n; ++i) {
      const float x = centipede ? 60 + static_cast<float>(i) * 15 : thorax.x - 12 + static_cast<float>(i) * 18;
      // A third of a cycle between neighbouring legs sends a ripple along the row.
      const float a = Wave(p.phase, i * 0.33f + side * 0.5f + 0.06f) * 8 * p.stride;
      const float top = centipede ? 158 : thorax.y + 4;
      part.Chain({{x, top}, {x - 12 + a, top + (kGround - top) * 0.45f - static_cast<float>(side) * 4}, {x - 6 + a * 1.5f, kGround - 2}}, 3.5f, 2.2f);
    }
    part.Draw(c, Skin(col, l), l.outline, 1);
  };
  legs(l.deep, 0);
  // Back refuses wings to insects, so they are drawn here: the far one before the body, the near
  // one at the end with the sweep reversed.
  const bool wings = l.Has("wings") || l.wings;
  // An insect's wings are veined and clear, whatever the look's wing build.
  auto wing = [&](float sweep) { Wing(c, l, Add(thorax, 4, -10), 62, sweep, l.light, 2, p.phase); };
  if (wings) wing(flap);
  Back(c, l, Add(head, 6, -12), Add(thorax, -10, -14), Add(abdomen, arx * 0.6f, -ary * 0.6f), thorax, 20, p.phase, Add(thorax, 0, 12));
  Part body;
  if (centipede) {
    // Overlapping segments, each a little later in the wave than the one before, so the body
    // undulates.
    for (int i = 0; i < 8; ++i) body.E({52 + static_cast<float>(i) * 15, 150 + Wave(p.phase, i * 0.12f) * 3}, 12, 11);
    head = {42 - p.reach * 8, 136};
  } else {
    body.E(abdomen, arx, ary, l.torso == 2 ? 0.6f : 0.15f).E(thorax, 17, 15);
  }
  body.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  if (!centipede)
    for (int i = 0; i < 3; ++i) c.Ellipse({abdomen.x - arx * 0.3f + static_cast<float>(i) * arx * 0.3f, abdomen.y}, 1.5f, ary * 0.8f, 0.15f, Flat(l.deep.WithAlpha(0.7f)));
  if (l.surface >= 2) Surface(c, l, abdomen, arx * 0.7f, ary * 0.7f);
  legs(l.body.Mix(l.light, 0.4f), 1);
  P2 front = Add(head, -14, 8);
  if (l.torso == 2 || l.limbs == 1) {
    // Raptorial forelegs.
    Part fore;
    const P2 root = Add(thorax, -8, -6);
    // In a strike the elbow moves forward and down from its folded place and the tip travels
    // further still, so the foreleg unfolds.
    const P2 elbow{root.x - 18 - p.reach * 16, root.y - 30 + p.reach * 10}, tip{elbow.x - 10 - p.reach * 16, elbow.y + 34};
    fore.Chain({root, elbow, tip}, 5, 2.5f).Poly({Add(elbow, -3, 6), Add(elbow, -12, 14), Add(elbow, 2, 12)});
    fore.Draw(c, Skin(l.body.Mix(l.light, 0.4f), l), l.outline);
    // The blow now lands at the foreleg's tip and no longer before the jaws.
    front = tip;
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
  if (wings) wing(-flap);
  Finish(c, l, Add(head, 2, -14), front, 14, p);
}

// Spiders: a round abdomen behind a small body, four pairs of arched legs, a cluster of eyes and
// fangs.
void Spider(Canvas& c, const Look& l, const Pose& p) {
  // The abdomen moves back a little as the look widens, so that it does not swallow the small
  // body.
  const P2 body{96, 132}, abdomen{132 + 4 * l.w, 118};
  const float arx = 34 * l.w, ary = 30 * l.h;
  auto legs = [&](const Col& col, int side) {
    Part part;
    for (int i = 0; i < 4; ++i) {
      const float u = static_cast<float>(i) / 3;
      // Neighbouring legs are about a quarter cycle apart and the two sides half a cycle.
      const float a = Wave(p.phase, u * 0.8f + static_cast<float>(side) * 0.5f + 0.06f) * 9 * p.stride;
      const float x = body.x - 8 + u * 22;
      // Feet spread from about 40 in front to 50 behind; the knees go just over half as far and
      // stand well above the body, which gives the arch.
      const float spread = (u - 0.45f) * 90;
      const P2 knee{x + spread * 0.55f + a * 0.5f, body.y - 46 + std::abs(u - 0.5f) * 16 - static_cast<float>(side) * 6};
      const P2 foot{x + spread + a, kGround - 2};
      part.Chain({Add(body, (u - 0.5f) * 10, 0), knee, foot}, 4.2f, 2);
    }
    part.Draw(c, Skin(col, l), l.outline, 1);
  };
  legs(l.deep, 0);
  Back(c, l, Add(body, -10, -20), Add(abdomen, -arx * 0.6f, -ary * 0.8f), Add(abdomen, arx * 0.7f, -ary * 0.5f), body, 22, p.phase, Add(body, 0, 12));
  Part trunk;
  // The third ellipse is the head. Its offset is repeated below for eyes and fangs, and the two
  // must agree or the face leaves the head in a strike.
  trunk.E(abdomen, arx, ary, 0.2f).E(body, 20, 16).E(Add(body, -20 - p.reach * 8, 4), 11, 10);
  trunk.Draw(c, Skin(l.body, l, 0.1f), l.outline);
  // The abdomen's mark, glowing in the card's colour.
  c.Polygon({Add(abdomen, 0, -ary * 0.5f), Add(abdomen, arx * 0.25f, 0), Add(abdomen, 0, ary * 0.5f), Add(abdomen, -arx * 0.25f, 0)},
            Flat(l.glow.WithAlpha(0.85f)));
  c.GlowSpot(abdomen, arx * 0.5f, l.glow, 0.3f);
  Surface(c, l, abdomen, arx * 0.7f, ary * 0.7f);
  // Drawn over the abdomen and before the face, so that eyes and fangs stay clear of the legs.
  legs(l.body.Mix(l.light, 0.35f), 1);
  const P2 head = Add(body, -20 - p.reach * 8, 4);
  Part fangs;
  for (float dx : {-4.0f, 4.0f}) fangs.Chain({Add(head, dx - 6, 6), Add(head, dx - 10, 14), Add(head, dx - 6, 20 + p.mouth * 4)}, 2.6f, 0.8f);
  fangs.Draw(c, Skin(l.bone, l, 0.03f), l.outline, 1);
  Eyes(c, l, Add(head, -2, -3), 3.5f, 1);
  Finish(c, l, Add(head, 4, -10), Add(head, -12, 16), 14, p);
}

// A pincer: a palm, a fixed finger and a moving finger closing on it, thrown by `reach`.
void Pincer(Part& part, P2 wrist, float size, float open, float angle) {
  // Adds its shapes to the caller's part and does not draw, so arm and claw share one contour.
  const float cs = std::cos(angle), sn = std::sin(angle);
  // Claw coordinates in units of `size`, turned by `angle` about the wrist; negative x points
  // forward.
  auto at = [&](float x, float y) { return P2{wrist.x + (x * cs - y * sn) * size, wrist.y + (x * sn + y * cs) * size}; };
  part.E(at(-0.55f, 0), 0.9f * size, 0.62f * size, angle);
  // The fixed finger above, curving down at its tip, and the moving one below.
  part.Chain({at(-1.1f, -0.3f), at(-1.8f, -0.5f - open * 0.3f), at(-2.3f, -0.1f - open * 0.5f)}, 0.36f * size, 0.09f * size);
  // Opening moves both tips apart: their gap is 0.25 of the size at open 0 and 1.25 at open 1, so
  // 4.5 and 22.5 units for a claw of size 18.
  part.Chain({at(-1.0f, 0.35f), at(-1.6f, 0.55f + open * 0.4f), at(-2.1f, 0.15f + open * 0.5f)}, 0.28f * size, 0.08f * size);
}

void Crustacean(Canvas& c, const Look& l, const Pose& p) {
  P2 shell{112, 150};
  float rx = 46 * l.w, ry = 32 * l.h;
  if (l.torso == 1) shell = {104, 156}, rx = 36 * l.w, ry = 22 * l.h;
  if (l.torso == 3) shell = {110, 132}, rx = 34 * l.w, ry = 44 * l.h;
  // All four legs go behind the shell in one part.
  Part legs;
  for (int i = 0; i < 4; ++i) {
    const float x = shell.x - rx * 0.5f + static_cast<float>(i) * rx * 0.35f;
    const float a = Wave(p.phase, i * 0.25f + 0.06f) * 6 * p.stride;
    const float top = shell.y + ry * 0.5f;
    legs.Chain({{x, top}, {x - 10 + a, top + (kGround - top) * 0.4f - 6}, {x - 5 + a, kGround - 2}}, 4, 2.5f);
  }
  legs.Draw(c, Skin(l.deep, l), l.outline, 1);
  // The claws are never quite shut: 0.3 at rest, 1 with the mouth wide open.
  const float open = 0.3f + p.mouth * 0.7f;
  // The far claw, smaller, behind.
  {
    Part far;
    const P2 wrist{shell.x - rx * 0.5f - 16 - p.reach * 8, shell.y - ry * 0.6f - 16};
    far.Chain({Add(shell, -rx * 0.3f, -ry * 0.3f), Add(shell, -rx * 0.45f, -ry * 0.8f), wrist}, 5, 5);
    // The far claw opens to 60 percent of the near one; for limbs 1 it is larger, so the two are
    // closer in size.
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
  Back(c, l, Add(shell, -rx * 0.3f, -ry - 6), Add(shell, -rx * 0.6f, -ry * 0.7f), Add(shell, rx * 0.7f, -ry * 0.6f), Add(shell, 0, -ry * 0.8f), 22, p.phase, Add(shell, 0, ry * 0.6f));
  Part body;
  if (l.torso == 2) {
    // A spiral shell, its mouth facing forward.
    body.E(Add(shell, 12, -8), rx * 0.9f, ry * 1.2f).E(Add(shell, 30, -34), rx * 0.5f, ry * 0.6f).E(Add(shell, 38, -52), rx * 0.25f, ry * 0.3f);
  } else if (l.torso == 3) {
    // Stacked plates, each slightly wider and further back than the one above.
    for (int i = 0; i < 5; ++i) body.E({shell.x + static_cast<float>(i) * 2, shell.y - ry + static_cast<float>(i) * ry * 0.45f}, rx * (0.8f + 0.05f * i), ry * 0.3f);
  } else {
    body.E(shell, rx, ry);
  }
  // The contour is kept where the shell is built of several pieces and left off the single dome.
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
  // Limbs 2 has a pair of nearly equal pincers: 14 times 0.8 is 11.2 against the far claw's 11.
  // Otherwise the near one is 18 and dominates.
  const float big = l.limbs == 2 ? 14.0f : 18.0f;
  // The wrist is also the strike point given to Finish, so a charge or claws follow the thrown
  // pincer.
  const P2 wrist{shell.x - rx - 4 - p.reach * 12, shell.y - ry * 0.3f - 12 - p.reach * 8};
  claw.Chain({Add(shell, -rx * 0.6f, ry * 0.1f), Add(shell, -rx * 0.9f - 4, -ry * 0.1f + 8), wrist}, 7, 7);
  Pincer(claw, wrist, big * (l.limbs == 2 ? 0.8f : 1.0f), open, l.limbs == 2 ? 0.5f : -0.1f);
  claw.Draw(c, Skin(l.light, l), l.outline);
  Finish(c, l, Add(shell, 0, -ry - 4), wrist, 18, p);
}

void Wisp(Canvas& c, const Look& l, const Pose& p) {
  // The flicker follows the phase round its cycle, so the loop's last frame leads into the first.
  Rand r(l.seed + static_cast<std::uint32_t>(std::fmod(p.phase, 1.0f) * 97));
  // Paints one flame as a 20-cornered polygon. Each call takes 20 draws from the shared sequence,
  // so adding a flame shifts the flicker of those after it and the embers.
  auto flame = [&](float cx, float cy, float w, float h, const Paint& paint, float tall) {
    std::vector<P2> pts;
    const int n = 20;
    for (int i = 0; i < n; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / n;
      // Three lobes run round the edge once a cycle, with a small random jitter on each corner.
      const float rr = 1 + 0.12f * std::sin(a * 3 + p.phase * 2 * kPi) + r.Range(-0.04f, 0.04f);
      float x = std::cos(a) * w * rr, y = std::sin(a) * h * rr;
      // Only the upper half, y below 0, is stretched. The factor is 0 at the front edge, 0.5 at
      // the top and grows to 1 at the back, so the flame trails backward; with tall = 1.4 the top
      // is 1.7 times as high.
      if (y < 0) y *= 1.0f + tall * std::pow(std::abs(std::cos(a * 0.5f)), 2.0f);
      // The higher a corner, the more it sways, so the base of the flame stays put.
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
  // The bright core goes over the smoke and the coloured flame; the layers must run from large to
  // small to be seen.
  flame(96, 128, 12, 14, Flat(l.core), 0.9f);
  c.GlowSpot({98, 120}, 44, l.glow, 0.35f);
  // The skull brings its own sockets and lights, so the look's eyes and mouth are used by the
  // other builds only.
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
  // Called after the flames, unlike in the other plans, so what grows from the back lies over the
  // smoke.
  Back(c, l, {100, 70}, {80, 84}, {124, 96}, {110, 96}, 24, p.phase, {100, 150});
  Finish(c, l, {98, 76}, {60 - p.reach * 10, 118}, 20, p);
}

void Tree(Canvas& c, const Look& l, const Pose& p) {
  const bool fungus = l.torso == 3;
  // Build 1 is a broad stump, with five roots where the others have three.
  const float trunkW = (l.torso == 1 ? 46.0f : 34.0f) * l.w;
  const P2 base{100, l.torso == 1 ? 160.0f : 150.0f};
  Part roots;
  for (int i = 0; i < 3 + (l.torso == 1 ? 2 : 0); ++i) {
    // Roots are spread over 1.6 trunk widths; the divisor, 2 or 4, is one less than their number,
    // so the last lands on the far edge.
    const float x = base.x - trunkW * 0.8f + static_cast<float>(i) * trunkW * 1.6f / (2 + (l.torso == 1 ? 2 : 0));
    const float a = Wave(p.phase, i * 0.33f + 0.06f) * 5 * p.stride;
    roots.C({x, base.y}, {x + (x - 100) * 0.3f + a, kGround - 6}, 10, 7).E({x + (x - 100) * 0.3f + a, kGround - 4}, 11, 5);
  }
  roots.Draw(c, Skin(l.deep, l), l.outline, 1.2f);
  const P2 crownAt{100, l.torso == 1 ? 96.0f : 70.0f};
  Back(c, l, crownAt, {80, 100}, {124, 110}, {110, 94}, 26, p.phase, base);
  if (!fungus) {
    Part branches;
    // At least three, so the division by n - 1 below holds.
    const int n = 3 + l.limbs + l.extraLimbs / 2;
    for (int i = 0; i < n; ++i) {
      const float x = 72 + 56 * static_cast<float>(i) / static_cast<float>(n - 1);
      // A willow's branch is two chains: a stiff one up to its crest and a thin one hanging from
      // there, of which only the second follows a strike.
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
  // The cap and its underside belong to the trunk's part, so no line parts them from the stem.
  if (fungus) trunk.E({100, 72}, 62 * l.w, 28 * l.h).E({100, 82}, 54 * l.w, 14);
  trunk.Draw(c, Skin(l.body, l, 0.16f), l.outline);
  if (fungus)
    for (int i = 0; i < 9; ++i) c.Capsule({52 + static_cast<float>(i) * 12, 90}, {56 + static_cast<float>(i) * 11, 80}, 1, 1, Flat(l.deep));
  // Bark lines.
  Rand r(l.seed);
  // The jitter comes from a seeded sequence, which keeps the bark the same in each frame.
  for (int i = 0; i < 5; ++i) {
    const float x = mid.x - trunkW * 0.6f + static_cast<float>(i) * trunkW * 0.3f;
    c.Capsule({x, mid.y - ry * 0.6f}, {x + r.Range(-4, 4), mid.y + ry * 0.7f}, 1, 0.8f, Flat(l.deep.WithAlpha(0.7f)));
  }
  Surface(c, l, mid, trunkW * 0.7f, ry * 0.7f);
  for (int i = 0; i < (l.mouth == 3 ? 1 : 2); ++i) Mouth(c, l, {r.Range(84, 112), mid.y + r.Range(0, ry * 0.5f)}, r.Range(7, 11), 0.3f + p.mouth);
  Eyes(c, l, {86, mid.y - ry * 0.45f}, 6, 1);
  Finish(c, l, crownAt, {mid.x - trunkW - 6 - p.reach * 12, mid.y - ry * 0.2f}, 22, p);
}

// Works in frame coordinates: DrawMonster calls it on a layer whose transform is reset, so the
// shadow stays on the ground while the monster bobs above.
void GroundShadow(Canvas& c, float rx) { c.Ellipse({100, kGround - 1}, rx, rx * 0.14f, 0, Flat(Col{0.05f, 0.02f, 0.08f, 0.35f})); }

// The plans that do not touch the ground and so need a shadow below them.
bool Floats(const Monster& m) { return m.body == "flyer" || m.body == "orb" || m.body == "wisp"; }

// Used for measuring and for drawing alike, so whatever a plan paints is counted in its extent.
// The final branch takes "tree" and any name not listed.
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
  else if (m.body == "spider") Spider(c, l, pose);
  else if (m.body == "crustacean") Crustacean(c, l, pose);
  else if (m.body == "wisp") Wisp(c, l, pose);
  else Tree(c, l, pose);
}

// What stands around the figure, in its own units, fitted to the plan's extent.
void DrawBackdrop(Canvas& c, const Monster& m, const Look& l, const Pose& pose) {
  // Returning early saves the extra pass over the plan for monsters with nothing around them.
  if (l.action != "support" && l.action != "summon" && !l.Has("web")) return;
  // A dry run of the plan without a transform gives the figure's box in its own units; the
  // caller's canvas already holds the transform that places the result.
  Canvas probe(kFrameSize, kFrameSize);
  probe.SetMeasuring(true);
  DrawPlan(probe, m, l, pose);
  Backdrop(c, l, probe.Bounds(), pose.phase);
}

// Sets scale, stretch, lean and shift about the foot point. Shift and bob are in figure units and
// grow with the scale; the lift is in frame pixels and is taken off as it is.
void Place(Canvas& c, float s, float lift, const Pose& pose) {
  c.SetShearTransform({100, kGround}, s * pose.stretchX, s * pose.stretchY, -std::tan(pose.lean), {pose.shiftX * s, pose.bob * s - lift});
}

// Room kept free inside the margin for the outline and the rim light.
constexpr float kRoom = kFrameMargin + 3;
// What the outline adds to a drawn box, each way.
constexpr float kOutlineGrowth = 2;

// The extent of a monster drawn at scale 1 about its foot point: its idle frame's figure, and
// every frame's together with what stands around it.
struct Extent {
  // `idle` decides how big a monster looks, `all` how far it may be scaled before some frame
  // leaves its room.
  Canvas::Box idle, all;
};
// Runs all frames of all animations on two canvases that only collect bounds. The boxes can be
// scaled afterwards by arithmetic, so this is needed once per monster.
Extent Measure(const Monster& m, const Look& l) {
  Extent e;
  Canvas idle(kFrameSize, kFrameSize), all(kFrameSize, kFrameSize);
  idle.SetMeasuring(true);
  all.SetMeasuring(true);
  for (const AnimationSpec& a : kMonsterAnimations)
    for (int i = 0; i < a.frames; ++i) {
      const Pose pose = PoseFor(a.prefix, i, a.frames);
      // Scale 1 and lift 0, whatever the monster holds at this point, because SizeBestiary has yet
      // to work them out.
      Place(all, 1, 0, pose);
      // The surroundings are fitted to the first idle pose, whichever frame is being measured.
      DrawBackdrop(all, m, l, PoseFor("wait_", 0, 4));
      DrawPlan(all, m, l, pose);
      if (std::string(a.prefix) == "wait_" && i == 0) {
        Place(idle, 1, 0, pose);
        DrawPlan(idle, m, l, pose);
      }
    }
  e.idle = idle.Bounds();
  e.all = all.Bounds();
  return e;
}

// The largest scale at which every frame keeps the room about the foot point (the feet may be
// lifted; the top and sides cannot move).
float FitScale(const Canvas::Box& b) {
  // A ceiling that only a tiny figure would reach; each side can lower it.
  float k = 10;
  // Scaling about x = 100 makes a box that reaches 80 to the left reach 80 s, so s may be at most
  // (100 - kRoom) / 80. A box that does not pass the foot point on a side sets no limit there.
  if (b.x0 < 100) k = std::min(k, (100 - kRoom) / (100 - b.x0));
  if (b.x1 > 100) k = std::min(k, (kFrameSize - kRoom - 100) / (b.x1 - 100));
  // The same rule upward from the ground.
  if (b.y0 < kGround) k = std::min(k, (kGround - kRoom) / (kGround - b.y0));
  // What hangs below the feet is lifted, which raises the top as much.
  if (b.y1 > kGround) k = std::min(k, (kFrameSize - 2 * kRoom) / (b.y1 - b.y0));
  return k;
}

// The presence (the square root of the drawn idle box's area) at scale s.
float PresenceAt(const Canvas::Box& idle, float s) {
  // Width and height each gain the outline on both sides, 4 in all: a box of 100 by 64 at scale 1
  // gives the root of 104 x 68, about 84.1.
  return std::sqrt((s * (idle.x1 - idle.x0) + 2 * kOutlineGrowth) * (s * (idle.y1 - idle.y0) + 2 * kOutlineGrowth));
}
// The scale that gives the presence `target`.
float ScaleFor(const Canvas::Box& idle, float target) {
  // The inverse of PresenceAt. The box must have an area, since that is what the result is divided
  // by.
  const float w = idle.x1 - idle.x0, h = idle.y1 - idle.y0, g = 2 * kOutlineGrowth;
  // (s w + g)(s h + g) = target^2
  const float a = w * h, b = g * (w + h), c = g * g - target * target;
  // The positive root. For a box of 100 by 64 and a target of 84.1, a = 6400, b = 656 and c =
  // -7056, so the root is 13456 and the scale (13456 - 656) / 12800 = 1.
  return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

// Every monster's scale and lift: its rarity's presence; along a line, each stage kStageGrowth
// over the one before it at least; never beyond what keeps every frame inside the room, the
// stages before a capped one made smaller to keep their growth.
void SizeBestiary(std::vector<Monster>& bestiary) {
  // The vectors run parallel to `bestiary` by index, so the list must not be reordered while this
  // runs.
  std::vector<Extent> extents;
  std::vector<float> target, cap;
  for (const Monster& m : bestiary) {
    // The look depends on seed, palette and lastStage, which ParseBestiary has to settle before
    // calling here.
    extents.push_back(Measure(m, MakeLook(m)));
    target.push_back(kRarityPresence[m.rarity]);
    // The largest presence the monster can have with all its frames inside the room.
    cap.push_back(PresenceAt(extents.back().idle, FitScale(extents.back().all)));
  }
  std::map<std::string, std::vector<std::size_t>> lines;
  for (std::size_t i = 0; i < bestiary.size(); ++i)
    if (!bestiary[i].line.empty()) lines[bestiary[i].line].push_back(i);
  std::vector<float> presence(bestiary.size());
  // Final for monsters without a line; those in one are worked out again below.
  for (std::size_t i = 0; i < bestiary.size(); ++i) presence[i] = std::min(target[i], cap[i]);
  for (auto& [name, members] : lines) {
    std::sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) { return bestiary[a].stage < bestiary[b].stage; });
    // Going up the line, a stage whose rarity asks for too little is raised to the growth over the
    // stage before.
    for (std::size_t k = 1; k < members.size(); ++k)
      target[members[k]] = std::max(target[members[k]], target[members[k - 1]] * kStageGrowth);
    // Larger than any presence, so the last stage is held only by its own target and cap.
    float next = 1e9f;
    // Tests k and then lowers it, so it visits the last index down to 0; counting down with k >= 0
    // would not end on an unsigned type.
    for (std::size_t k = members.size(); k-- > 0;) {
      const std::size_t i = members[k];
      // Going back down, a capped stage pulls the earlier ones with it. With a growth of 1.2,
      // targets of 60 and 72 and a cap of 66 on the second, the second gets 66 and the first 66 /
      // 1.2 = 55.
      presence[i] = std::min({target[i], cap[i], next / kStageGrowth});
      next = presence[i];
    }
  }
  for (std::size_t i = 0; i < bestiary.size(); ++i) {
    Monster& m = bestiary[i];
    // Kept as the limit for the corrections below, so they cannot push a frame out of its room.
    const float most = FitScale(extents[i].all);
    m.scale = std::min(most, ScaleFor(extents[i].idle, presence[i]));
    // The shapes' extents only estimate what is drawn (a turned ellipse, a faint wing): the scale
    // is set again from the drawn idle frame, twice.
    for (int pass = 0; pass < 2; ++pass) {
      // How far the lowest point of any frame would pass the room at the bottom at this scale, or
      // 0. DrawMonster reads it, so it is worked out before each drawing.
      m.lift = std::max(0.0f, kGround + (extents[i].all.y1 - kGround) * m.scale - (kFrameSize - kRoom));
      // Draws the real idle frame with the current scale and lift, outline and surroundings
      // included.
      const Canvas::Box b = DrawMonster(m, PoseFor("wait_", 0, 4)).DrawnBox(kDrawnAlpha);
      const float drawn = b.x1 > b.x0 ? std::sqrt((b.x1 - b.x0) * (b.y1 - b.y0)) : 0;
      // Corrects by the ratio of wanted to drawn size: 80 wanted and 100 drawn takes the scale to
      // 0.8 of itself. An empty drawing leaves it as it is, avoiding a division by 0.
      if (drawn > 0) m.scale = std::min(most, m.scale * presence[i] / drawn);
    }
    // The last pass changed the scale after the lift was set, so the lift has to follow once more.
    m.lift = std::max(0.0f, kGround + (extents[i].all.y1 - kGround) * m.scale - (kFrameSize - kRoom));
  }
}

}  // namespace

// Gives frame i of n its pose. An unknown prefix returns the default pose. Looping animations use
// i / n, so the frame after the last would equal the first; the one that plays once uses i / (n -
// 1) to end on its full pose.
Pose PoseFor(const std::string& prefix, int i, int n) {
  Pose p;
  const float t = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0;
  if (prefix == "wait_") {
    p.phase = t;
    p.bob = std::sin(2 * kPi * t) * 1.5f;
    // Height and width stretch in opposite directions, so the body seems to breathe and not to
    // grow.
    p.stretchY = 1 + 0.025f * std::sin(2 * kPi * t);
    p.stretchX = 1 - 0.015f * std::sin(2 * kPi * t);
  } else if (prefix == "walk_") {
    p.phase = t;
    p.stride = 1;
    // The absolute value gives two rises a cycle, one for each step, and the minus sign makes them
    // go up.
    p.bob = -std::abs(std::sin(2 * kPi * (t + 0.06f))) * 4;
    p.lean = -0.04f + 0.015f * std::cos(2 * kPi * t);
  } else if (prefix == "ready_") {
    // Runs from 0 on the first frame to 1 on the last; a single frame gets the full pose.
    const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1;
    p.shiftX = 8 * k;
    p.lean = 0.12f * k;
    p.stretchY = 1 - 0.07f * k;
    p.stretchX = 1 + 0.05f * k;
    p.mouth = 0.3f * k;
    p.phase = 0.25f * k;
    // A negative reach draws the limb back before the blow.
    p.reach = -0.35f * k;
  } else if (prefix == "action_") {
    // Wind-up, the stretched strike, the impact and the impact held.
    struct Key {
      float shift, lean, sx, sy, mouth, reach;
    };
    constexpr Key keys[] = {{8, 0.12f, 1.05f, 0.92f, 0.4f, -0.5f},
                            {-11, -0.1f, 1.1f, 0.93f, 1.0f, 1.0f},
                            {-12, -0.07f, 1.04f, 0.97f, 0.9f, 1.0f},
                            {-11, -0.06f, 1.03f, 0.98f, 0.8f, 0.95f}};
    // Spreads the four keys over the frames: eight frames hold each for two, two frames use the
    // first and third. The max avoids a division by 0 and the clamp keeps the index inside the
    // table.
    const Key& k = keys[std::clamp(i * 4 / std::max(1, n), 0, 3)];
    p.shiftX = k.shift;
    p.lean = k.lean;
    p.stretchX = k.sx;
    p.stretchY = k.sy;
    p.mouth = k.mouth;
    p.reach = k.reach;
    // The phase creeps on by 0.08 a frame, so tentacles and wings keep moving while the impact is
    // held.
    p.phase = 0.5f + 0.08f * static_cast<float>(i);
  } else if (prefix == "damage_") {
    // The first frame takes the full recoil, and any later one about half of it.
    p.shiftX = i == 0 ? 12.0f : 6.0f;
    p.lean = i == 0 ? 0.14f : 0.07f;
    p.flash = i == 0 ? 1.0f : 0.35f;
    p.mouth = 0.6f;
    p.stretchY = 0.95f;
    p.reach = -0.3f;
  }
  return p;
}

// Draws one frame: the figure on its own canvas, then, where needed, a second canvas with
// surroundings, aura and shadow, onto which the figure is laid. The monster's scale and lift must
// already be set, as SizeBestiary does.
Canvas DrawMonster(const Monster& m, const Pose& pose) {
  const Look l = MakeLook(m);
  Canvas c(kFrameSize, kFrameSize);
  Place(c, m.scale, m.lift, pose);
  DrawPlan(c, m, l, pose);
  // From here on the work is on frame pixels, so rim and outline are equally wide on small and
  // large monsters.
  c.ResetTransform();
  // Rarer cards glow more: a stronger rim, an aura behind from SR, motes around it at UR.
  c.RimLight(l.glow, 3, 0.3f + 0.07f * static_cast<float>(l.rarity));
  c.Outline(l.outline, 2);
  // Applied before the layers are joined, so a hit lights up the figure and not the aura or
  // shadow.
  if (pose.flash > 0) c.Flash(pose.flash * 0.55f);
  const bool floats = Floats(m);
  const bool backdrop = l.action == "support" || l.action == "summon" || l.Has("web");
  // Nothing is to go beneath, so the figure is returned as it is.
  if (!floats && !backdrop && l.rarity < 3) return c;
  Canvas under(kFrameSize, kFrameSize);
  if (backdrop) {
    // It stands still while the monster moves.
    const Pose still = PoseFor("wait_", 0, 4);
    Place(under, m.scale, m.lift, still);
    // The values are given by position, so they depend on the order of the fields in Pose. Only
    // the phase comes from the current frame: the sigils keep moving, while reach and mouth keep
    // their defaults and the fitted box does not jump in a strike.
    DrawBackdrop(under, m, l, Pose{still.bob, still.shiftX, still.lean, still.stretchX, still.stretchY, pose.phase});
    under.ResetTransform();
  }
  if (l.rarity >= 3) {
    // The aura around the drawn figure, kept inside the frame's margin.
    int x0 = kFrameSize, y0 = kFrameSize, x1 = 0, y1 = 0;
    // Finds the box of the pixels more than half opaque. It starts inside out, so a figure without
    // such pixels leaves it inverted and the test below skips the aura.
    for (int y = 0; y < kFrameSize; ++y)
      for (int x = 0; x < kFrameSize; ++x)
        if (c.pixels()[(static_cast<std::size_t>(y) * kFrameSize + x) * 4 + 3] > 0.5f) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 > x0 && y1 > y0) {
      const P2 mid{static_cast<float>(x0 + x1) * 0.5f, static_cast<float>(y0 + y1) * 0.5f};
      const float edge = kFrameMargin + 1;
      // Ten pixels beyond the figure, but no further than the nearer edge of the margin on either
      // side.
      const float rx = std::min({static_cast<float>(x1 - x0) * 0.5f + 10, mid.x - edge, kFrameSize - edge - mid.x});
      const float ry = std::min({static_cast<float>(y1 - y0) * 0.5f + 10, mid.y - edge, kFrameSize - edge - mid.y});
      const float strength = l.rarity >= 4 ? 0.08f : 0.05f;
      // Three faint ellipses at 1, 0.82 and 0.64 of the size; where they overlap their strength
      // adds up, so the aura fades outward.
      for (int k = 0; k < 3; ++k) {
        const float f = 1 - 0.18f * static_cast<float>(k);
        under.Ellipse(mid, rx * f, ry * f, 0, Flat(l.glow.WithAlpha(strength)));
      }
      if (l.rarity >= 4) {
        // Seeded by the look, so the motes keep their places relative to the aura in each frame.
        Rand r(l.seed + 71);
        for (int k = 0; k < 10; ++k) {
          const float a = r.Range(0, 2 * kPi), d = r.Range(0.55f, 0.95f);
          under.Circle({mid.x + std::cos(a) * rx * d, mid.y + std::sin(a) * ry * d}, r.Range(1.2f, 2.4f), Flat(l.core.WithAlpha(0.35f)));
        }
      }
    }
  }
  if (floats) GroundShadow(under, 30 * m.scale);
  // The figure goes on last, over the surroundings, the aura and the shadow.
  under.Blit(c, 0, 0);
  return under;
}

// Draws one fixed figure on a taller canvas of its own. It borrows Look and the shared parts but
// sets its shapes by hand in canvas coordinates, with no plan, transform, scale or lift.
Canvas DrawGuide() {
  constexpr int kW = 256, kH = 320;
  Monster m;
  // The name feeds the seed, so changing it alters the grain and the slots that are not set below.
  m.name = "Nyarlathotep";
  m.body = "humanoid";
  m.palette = "ash";
  m.hue = 48;
  // Supplies glow, core, bone and the seed; the body tones and the eyes are then replaced, which
  // has to happen before anything is drawn.
  Look l = MakeLook(m);
  l.body = Hsl(265, 0.1f, 0.2f);
  l.dark = Hsl(265, 0.1f, 0.12f);
  l.deep = Hsl(265, 0.1f, 0.08f);
  l.light = Hsl(40, 0.12f, 0.55f);
  l.outline = Hsl(265, 0.3f, 0.03f);
  // Three eyes in a triangle, with slit pupils and no extra ones.
  l.eyes = 2;
  l.pupil = 1;
  l.extraEyes = 0;
  Canvas c(kW, kH);
  const float cx = 128;
  // Behind: a halo of tendrils around the head and the trailing hem.
  Part halo;
  // Eleven tendrils over 3 radians centred on straight up, curling to alternate sides.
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
  // The dark opening goes over the headdress and its folds first, and the eyes are then lit inside
  // it.
  c.Ellipse({cx, 78}, 17, 24, 0, Flat(l.outline));
  Eyes(c, l, {cx, 78}, 5, 1);
  // This kind reads only the top, so the other points are just filled in.
  BackFeature(c, l, 1, {cx, 42}, {cx, 42}, {cx, 42}, {cx, 42}, 18, 0);
  // The near arms: one raised to beckon, one held out.
  Part nearArms;
  nearArms.Chain({{98, 132}, {62, 116}, {48, 84}}, 8, 5).Chain({{100, 160}, {66, 186}, {44, 182}}, 7, 5);
  // The hands must match the ends of the two arm chains above, or the fingers come loose.
  for (P2 hand : {P2{48, 84}, P2{44, 182}})
    for (int k = -1; k <= 1; ++k) nearArms.C(hand, {hand.x - 10 + static_cast<float>(k) * 6, hand.y - 14 + std::abs(static_cast<float>(k)) * 4}, 2.2f, 1);
  nearArms.Draw(c, Skin(l.light, l), l.outline);
  c.GlowSpot({44, 76}, 18, l.glow, 0.4f);
  c.RimLight(l.glow, 3, 0.45f);
  c.Outline(l.outline, 3);
  return c;
}

// Returns the monsters, or nothing at the first mistake, with its row and reason in `error` if
// that is not null. Rows are checked one by one, then the lines of stages as a whole, and only a
// valid list is sized.
std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error) {
  std::vector<Monster> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  std::set<std::string> names;
  // Ends the parse: each caller returns its result, which becomes the empty optional.
  auto fail = [&](int row, const std::string& why) {
    if (error) *error = "bestiary.txt:" + std::to_string(row) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++n;
    // Everything from a # on is dropped, wherever it stands, so no value can contain one.
    if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream words(line);
    Monster m;
    m.row = n;
    // Blank rows and rows with only a comment are skipped but have been counted, so the row
    // numbers in messages match the text.
    if (!(words >> m.name)) continue;
    // Names must be unique, as insert reports whether the name was new.
    if (!names.insert(m.name).second) return fail(n, "a second line for " + m.name);
    std::string w;
    bool hasBody = false, hasStage = false, hasSeed = false, hasRarity = false, hasAction = false;
    while (words >> w) {
      auto eq = w.find('=');
      if (eq == std::string::npos) return fail(n, "expected key=value: " + w);
      // Split at the first equals sign; any further one stays in the value.
      std::string k = w.substr(0, eq), v = w.substr(eq + 1);
      // The number conversions throw on text that is no number or is out of range, which the catch
      // below turns into a message naming the setting.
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
        } else if (k == "rarity") {
          // The position in kRarities is the rank stored, so the order of that table carries
          // meaning: N is 0 and UR is 4.
          const auto* r = std::find(std::begin(kRarities), std::end(kRarities), v);
          if (r == std::end(kRarities)) return fail(n, "rarity must be N, HN, R, SR or UR");
          m.rarity = static_cast<int>(r - std::begin(kRarities));
          hasRarity = true;
        } else if (k == "action") {
          if (std::find(std::begin(kActions), std::end(kActions), v) == std::end(kActions))
            return fail(n, "action must be near, far, support, summon or mana");
          m.action = v;
          hasAction = true;
        } else if (k == "traits") {
          std::istringstream list(v);
          // Splits at commas: eye,web gives two traits, and an empty value gives none.
          for (std::string t; std::getline(list, t, ',');) {
            if (std::find(std::begin(kTraits), std::end(kTraits), t) == std::end(kTraits)) return fail(n, "unknown trait " + t);
            m.traits.insert(t);
          }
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
    if (!hasRarity) return fail(n, m.name + " needs rarity=");
    if (!hasAction) return fail(n, m.name + " needs action=");
    // True when just one of the two was given: a stage means nothing without a line, and a line
    // cannot be ordered without stages.
    if (hasStage != !m.line.empty()) return fail(n, m.name + ": line= and stage= go together");
    // 0 stands for no seed given, which the check of the lines relies on.
    if (!hasSeed) m.seed = 0;
    out.push_back(m);
  }
  // A line is one plan, its parts drawn from the seed of its first stage, one monster a stage.
  std::map<std::string, std::vector<Monster*>> lines;
  for (Monster& m : out)
    if (!m.line.empty()) lines[m.line].push_back(&m);
  for (auto& [name, members] : lines) {
    // Ordered by stage, the members must count 1, 2, 3, so comparing each with its index finds
    // gaps and doubles alike.
    std::sort(members.begin(), members.end(), [](const Monster* a, const Monster* b) { return a->stage < b->stage; });
    for (std::size_t i = 0; i < members.size(); ++i) {
      Monster& m = *members[i];
      // Stages 1, 2, 2 fail at the third member, which should be 3, and stages 1, 3 fail at the
      // second.
      if (m.stage != static_cast<int>(i) + 1) return fail(m.row, "line " + name + " needs stages 1.." + std::to_string(members.size()) + ", one monster each");
      if (m.body != members[0]->body) return fail(m.row, "line " + name + " is drawn with one body plan, " + members[0]->body);
      // MakeLook needs this to know which stage gets the crown or wings.
      m.lastStage = static_cast<int>(members.size());
      if (i == 0) continue;
      // A later stage may leave seed and palette out or repeat those of the first; only a
      // differing value is an error.
      if ((m.seed && m.seed != members[0]->seed) || (!m.palette.empty() && m.palette != members[0]->palette))
        return fail(m.row, "line " + name + " keeps the seed and palette of its first stage, " + members[0]->name);
      // Copied so that MakeLook, which hashes the seed with the line's name, starts the same
      // sequence for all stages.
      m.seed = members[0]->seed;
      m.palette = members[0]->palette;
    }
  }
  // Comes last, since measuring draws the looks and so needs the shared seed, palette and
  // lastStage.
  SizeBestiary(out);
  return out;
}

}  // namespace artgen
