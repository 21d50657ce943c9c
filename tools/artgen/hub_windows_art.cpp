/*
 * Draws the hub windows' atlas in memory: HubWindowSprites calls one painter per sprite or state,
 * pairs each Canvas with a name from menu/hub_windows_art.h, and hands the list to main.cpp's
 * WriteAtlas for packing and saving. The painters layer shapes from back to front using two
 * paints, Flat for plain colour and Stone for seeded grain, and Inset, Slab and GiftGlyph are
 * shared building blocks. Fixed seeds and no shared mutable state let the painters run in any
 * order. This atlas gets no CheckEdges pass in main.cpp, so plates may fill their canvas to the
 * border.
 */
#include "tools/artgen/hub_windows_art.h"

#include <cmath>

#include "menu/hub_windows_art.h"

#ifndef RV_HUB_WINDOWS_ART_HASH
// Has to be a string literal, since HubWindowArtRecipe joins it to another literal at compile
// time. With this fallback the recipe stays constant, so an edit here leaves an already cached
// atlas in place until kArtVersion changes or its .png or .hash file is removed.
#define RV_HUB_WINDOWS_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

namespace Art = RVHubWindowsArt;

// The hub's palette: abyss violets and desaturated stone, gold for the studs and trims; a colour
// of its own only as glow.
const Col kInk{0.04f, 0.02f, 0.07f, 1};
const Col kGold = Hsl(44, 0.8f, 0.58f);
const Col kBone = Hsl(40, 0.3f, 0.9f);

Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
Paint Stone(Col c, std::uint32_t seed, float grain = 0.05f) { return Paint{c, 0.35f, grain, seed, false}; }

float F(int v) { return static_cast<float>(v); }

// A sunken plate: a dark lip above, a faint light one below, a near-black translucent floor.
Canvas Inset(int w, int h, float hue, float radius, std::uint32_t seed) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Flat(Hsl(hue, 0.3f, 0.32f, 0.9f)));
  // The floor sits 3 pixels down and stops 2 short of the bottom: at height 56 it covers y 3 to
  // 54, and the lip shows around it.
  c.RoundRect(2, 3, F(w - 4), F(h - 5), radius - 1, Stone(Hsl(hue, 0.35f, 0.06f, 0.92f), seed, 0.03f));
  c.RoundRect(6, F(h) - 6, F(w - 12), 2, 1, Flat(Col{1, 1, 1, 0.06f}));
  return c;
}

// A raised slab of worn stone with a gold trim along its top and bottom.
Canvas Slab(int w, int h, float hue, float sat, float lum, std::uint32_t seed, bool trim) {
  Canvas c(w, h);
  // The corner radius is 30% of the height, capped at 16. The 64 and 60 pixel buttons would get
  // 19.2 and 18, so both take 16; the cap stops mattering below about 53 pixels.
  const float r = std::min(F(h) * 0.3f, 16.0f);
  c.RoundRect(0, 0, F(w), F(h), r, Stone(Hsl(hue, sat, lum * 0.5f), seed, 0.03f));
  // The face takes seed + 1, so a slab uses up two consecutive seeds, such as 191 and 192 for
  // GetButton.
  c.RoundRect(3, 3, F(w - 6), F(h - 6), r - 2, Stone(Hsl(hue, sat, lum), seed + 1));
  c.RoundRect(8, 5, F(w - 16), F(h) * 0.22f, r * 0.5f, Flat(Col{1, 1, 1, 0.1f}));
  if (trim) {
    // The trim lies on the 3-pixel rim outside the face, at y 1 to 3 here and h - 3 to h - 1
    // below.
    c.RoundRect(12, 1, F(w - 24), 2, 1, Flat(kGold.WithAlpha(0.8f)));
    c.RoundRect(12, F(h) - 3, F(w - 24), 2, 1, Flat(kGold.WithAlpha(0.6f)));
  }
  return c;
}

// ---- the option window ---------------------------------------------------------------------------

Canvas SliderTrack() {
  Canvas c(60, 24);
  // Radius 12 is half the height, giving round ends. They fill exactly the 12-pixel side borders
  // set in HubWindowSprites, which leaves 36 straight pixels between them.
  c.RoundRect(0, 0, 60, 24, 12, Flat(Hsl(262, 0.3f, 0.3f)));
  c.RoundRect(2, 3, 56, 19, 10, Stone(Hsl(262, 0.4f, 0.05f), 131, 0.02f));
  return c;
}

Canvas SliderFill() {
  Canvas c(300, 16);
  // The level glows like the summoning circle's ring.
  c.RoundRect(0, 0, 300, 16, 8, Flat(Hsl(170, 0.65f, 0.42f)));
  c.RoundRect(2, 2, 296, 5, 3, Flat(Hsl(170, 0.7f, 0.75f, 0.55f)));
  // Ten beads 30 pixels apart, from x 15 to 285, with half a gap at each end.
  for (int k = 0; k < 10; ++k) c.Circle({15 + F(k) * 30, 10}, 1.5f, Flat(Hsl(170, 0.6f, 0.85f, 0.5f)));
  return c;
}

Canvas SliderThumb() {
  Canvas c(44, 44);
  // Radius 20 around centre 22 leaves 2 clear pixels at each edge, room for the outline.
  c.Circle({22, 22}, 20, Stone(Hsl(40, 0.35f, 0.55f), 141));
  c.Circle({22, 22}, 15, Stone(Hsl(265, 0.35f, 0.22f), 142));
  // A slit eye in the stone, the hub's moon in small.
  c.Ellipse({22, 22}, 9, 9, 0, Flat(Hsl(52, 0.5f, 0.78f)));
  c.Ellipse({22, 22}, 2.5f, 7, 0, Flat(Hsl(350, 0.6f, 0.2f)));
  c.Outline(kInk, 1);
  return c;
}

Canvas MusicIcon() {
  Canvas c(44, 44);
  const Paint metal = Stone(kBone, 151, 0.02f);
  c.Ellipse({13, 33}, 7, 5, -0.4f, metal);
  c.Ellipse({31, 29}, 7, 5, -0.4f, metal);
  c.Capsule({19, 32}, {19, 8}, 2, 2, metal);
  c.Capsule({37, 28}, {37, 5}, 2, 2, metal);
  // The beam is drawn over the stems and slants with them: their tops, at y 8 and 5, both end
  // inside it.
  c.Polygon({{18, 6}, {39, 2}, {39, 9}, {18, 13}}, metal);
  c.Outline(kInk, 1);
  return c;
}

Canvas EffectIcon() {
  Canvas c(44, 44);
  const Paint metal = Stone(kBone, 161, 0.02f);
  c.Polygon({{5, 16}, {13, 16}, {24, 6}, {24, 38}, {13, 28}, {5, 28}}, metal);
  for (int k = 0; k < 3; ++k) {
    // Three arcs of sound at radii 7, 12 and 17, each seven dots spread about 31 degrees either
    // side of level. The alpha falls from 0.9 to 0.7 to 0.5 going outwards.
    const float r = 7 + F(k) * 5;
    for (int s = -3; s <= 3; ++s) {
      const float a = F(s) * 0.18f;
      c.Circle({26 + std::cos(a) * r, 22 + std::sin(a) * r}, 1.3f, Flat(Hsl(170, 0.6f, 0.7f, 0.9f - F(k) * 0.2f)));
    }
  }
  c.Outline(kInk, 1);
  return c;
}

// ---- the present box -------------------------------------------------------------------------------

Canvas GiftGlyph(int s, float hue) {
  Canvas c(s, s);
  // Coordinates are laid out on a 48-pixel grid and scaled by k, so s = 96 doubles them. The
  // ribbon's corner radius and the outline stay at one pixel whatever the size.
  const float k = F(s) / 48;
  c.RoundRect(8 * k, 20 * k, 32 * k, 22 * k, 3 * k, Stone(Hsl(hue, 0.45f, 0.4f), 171));
  // The lid is 3 pixels wider than the box on each side and overlaps its top 2 pixels, so no gap
  // opens between them.
  c.RoundRect(5 * k, 13 * k, 38 * k, 9 * k, 3 * k, Stone(Hsl(hue, 0.45f, 0.48f), 172));
  c.RoundRect(21 * k, 13 * k, 6 * k, 29 * k, 1, Stone(kGold, 173, 0.02f));
  c.Ellipse({18 * k, 10 * k}, 6 * k, 4 * k, -0.5f, Stone(kGold, 174, 0.02f));
  c.Ellipse({30 * k, 10 * k}, 6 * k, 4 * k, 0.5f, Stone(kGold, 175, 0.02f));
  c.Outline(kInk, 1);
  return c;
}

Canvas PresentRow(bool waiting) {
  Canvas c(200, 96);
  // A row still waiting gets a lighter rim and face and a stronger gold line; the false variant is
  // the dimmed one.
  c.RoundRect(0, 0, 200, 96, 14, Stone(Hsl(262, 0.3f, waiting ? 0.34f : 0.22f), 181, 0.03f));
  c.RoundRect(4, 4, 192, 88, 11, Stone(Hsl(262, 0.35f, waiting ? 0.13f : 0.09f, 0.95f), 182));
  c.RoundRect(10, 6, 180, 2, 1, Flat(kGold.WithAlpha(waiting ? 0.7f : 0.25f)));
  return c;
}

// The row's button: a gold-rimmed seal, lighter when pressed, stone grey when it cannot be used.
Canvas GetButton(int state) {
  // Only states 0 and 1 use this value; state 2 replaces hue, saturation and lightness and also
  // drops the gold trim.
  const float lum = state == 1 ? 0.58f : 0.46f;
  Canvas c = Slab(130, 64, state == 2 ? 262 : 40, state == 2 ? 0.08f : 0.7f, state == 2 ? 0.3f : lum, 191, state != 2);
  return c;
}

Canvas AlreadyMark() {
  Canvas c(130, 64);
  // An opened box: the received mark.
  c.RoundRect(2, 2, 126, 60, 14, Flat(Hsl(262, 0.25f, 0.18f, 0.8f)));
  Canvas gift = GiftGlyph(48, 200);
  // The tint has to come before the blit, or it would wash over the plate as well.
  gift.Tint(Hsl(262, 0.15f, 0.55f), 0.6f);
  c.Blit(gift, 8, 8);
  c.Capsule({64, 34}, {76, 46}, 4, 4, Flat(Hsl(150, 0.55f, 0.55f)));
  c.Capsule({76, 46}, {110, 16}, 4, 4, Flat(Hsl(150, 0.55f, 0.55f)));
  c.Outline(kInk, 1);
  return c;
}

// The switch: a slab with an icon at its left end, the gift for the box and the scroll for the
// history.
Canvas SwitchButton(bool history, int state) {
  const float lum = state == 1 ? 0.5f : 0.4f;
  // Unlike GetButton, the unusable state keeps its gold trim here.
  Canvas c = Slab(220, 60, 262, state == 2 ? 0.06f : 0.35f, state == 2 ? 0.28f : lum, 201, true);
  if (history) {
    // The scroll gets a canvas of its own so that Outline traces the scroll and not the slab
    // beneath it.
    Canvas glyph(60, 60);
    glyph.RoundRect(17, 12, 26, 36, 4, Stone(Hsl(42, 0.35f, 0.85f), 202));
    glyph.Capsule({14, 12}, {46, 12}, 4, 4, Stone(Hsl(30, 0.4f, 0.6f), 203));
    glyph.Capsule({14, 48}, {46, 48}, 4, 4, Stone(Hsl(30, 0.4f, 0.6f), 204));
    for (int k = 0; k < 4; ++k) glyph.RoundRect(21, 19 + F(k) * 7, k == 3 ? 10.0f : 17.0f, 2.5f, 1, Flat(Hsl(265, 0.3f, 0.3f)));
    glyph.Outline(kInk, 1);
    c.Blit(glyph, 6, 0);
  } else {
    // The 48-pixel gift is centred in the 60-pixel height, and its middle falls at x 36, the same
    // as the scroll's (6 + 30), so the icons line up.
    c.Blit(GiftGlyph(48, 350), 12, 6);
  }
  return c;
}

// ---- the notice pager and the credit tabs ----------------------------------------------------------

Canvas PageArrow(bool right) {
  Canvas c(72, 72);
  c.Circle({36, 36}, 34, Stone(Hsl(262, 0.35f, 0.3f), 211, 0.02f));
  c.Circle({36, 36}, 28, Stone(Hsl(262, 0.45f, 0.45f), 212));
  // Mirrors the arrow about x 36: the tip is at 52 and the base at 26 for right, 20 and 46 for
  // left.
  const float d = right ? 1.0f : -1.0f;
  c.Polygon({{36 + d * 16, 36}, {36 - d * 10, 18}, {36 - d * 10, 54}}, Stone(kGold, 213, 0.02f));
  c.Outline(kInk, 1);
  return c;
}

Canvas Tab() {
  Canvas c(120, 56);
  c.RoundRect(0, 0, 120, 56, 16, Stone(Hsl(268, 0.35f, 0.3f), 221, 0.03f));
  c.RoundRect(3, 3, 114, 50, 13, Stone(Hsl(268, 0.4f, 0.42f), 222));
  c.RoundRect(12, 50, 96, 3, 1, Flat(kGold));
  return c;
}

// ---- the monster preview ---------------------------------------------------------------------------

Canvas AreaField() {
  const int w = 512, h = 128;
  Canvas c(w, h);
  // The flagstones of the battle's floor, fading into the dark at the far edge.
  for (int y = 0; y < h; ++y) {
    const float t = F(y) / F(h);
    c.RoundRect(0, F(y), F(w), 1, 0, Flat(Hsl(255, 0.22f, 0.08f + 0.1f * t)));
  }
  // The fixed seed puts the joints in the same places on every run. An extra Range call would move
  // all the joints after it.
  Rand rnd(231);
  for (int row = 0; row < 4; ++row) {
    // Rows fall at y 18, 37, 70 and 117. The gaps widen from 19 to 33 to 47 pixels, so the floor
    // seems to come nearer towards the bottom.
    const float y = 18 + F(row * row) * 7 + F(row) * 12;
    c.RoundRect(0, y, F(w), 1.5f, 0, Flat(Col{0, 0, 0, 0.4f}));
    for (int k = 0; k < 7; ++k) {
      const float x = rnd.Range(0, F(w));
      c.RoundRect(x, y, 1.5f, 12 + F(row) * 5, 0, Flat(Col{0, 0, 0, 0.3f}));
    }
  }
  // The faint glow of circle lines in the stone.
  c.Ellipse({F(w) / 2, 90}, 200, 20, 0, Flat(Hsl(170, 0.7f, 0.5f, 0.12f)));
  // Covers the middle of the glow just drawn, leaving a ring 14 pixels wide at the sides and 4 at
  // top and bottom. It must follow the glow.
  c.Ellipse({F(w) / 2, 90}, 186, 16, 0, Flat(Hsl(255, 0.3f, 0.12f, 0.8f)));
  return c;
}

Canvas MoveButton(bool walking, bool pressed) {
  Canvas c(100, 100);
  c.Circle({50, 50}, 48, Stone(Hsl(262, 0.35f, pressed ? 0.38f : 0.28f), 241, 0.02f));
  c.Circle({50, 50}, 41, Stone(Hsl(walking ? 355 : 170, 0.45f, pressed ? 0.5f : 0.4f), 242));
  c.Ellipse({44, 32}, 24, 11, 0, Flat(Col{1, 1, 1, 0.15f}));
  const Paint glyph = Stone(kBone, 243, 0.02f);
  // The glyph and hue show what a press will do, not the current state: a walking monster gets the
  // bars on red.
  if (walking) {
    // Stand: two bars.
    c.RoundRect(34, 30, 11, 40, 3, glyph);
    c.RoundRect(55, 30, 11, 40, 3, glyph);
  } else {
    // Walk: the arrow of the monster's way, right to left.
    c.Polygon({{26, 50}, {52, 28}, {52, 72}}, glyph);
    // The shaft starts 4 pixels inside the arrowhead, whose base is at x 52, so the two join
    // without a seam.
    c.RoundRect(48, 42, 26, 16, 3, glyph);
  }
  c.Outline(kInk, 1);
  return c;
}

Canvas RangeOverlay(float hue, float alpha) {
  Canvas c(64, 64);
  c.Ellipse({32, 32}, 31, 31, 0, Flat(Hsl(hue, 0.7f, 0.55f, alpha)));
  // The inner disc has half the alpha and is 4 pixels smaller all round, so the outer one remains
  // visible as a rim.
  c.Ellipse({32, 32}, 27, 27, 0, Flat(Hsl(hue, 0.6f, 0.45f, alpha * 0.5f)));
  return c;
}

Canvas Line() {
  Canvas c(4, 64);
  c.RoundRect(0, 0, 4, 64, 1, Flat(Hsl(50, 0.8f, 0.6f, 0.8f)));
  return c;
}

}  // namespace

const char* HubWindowArtRecipe() { return "hub windows " RV_HUB_WINDOWS_ART_HASH; }

std::vector<Sprite> HubWindowSprites() {
  // Push order carries no meaning, as WriteAtlas sorts by height and writes each sprite's name and
  // place to the table. The four trailing numbers are the left, right, top and bottom borders of a
  // sliced frame; they should cover the rounded corners, as 16 does for the radius of 12 in
  // kFieldBase.
  std::vector<Sprite> out;
  out.push_back({Art::kSliderTrack, SliderTrack(), 12, 12, 0, 0});
  out.push_back({Art::kSliderFill, SliderFill()});
  out.push_back({Art::kSliderThumb, SliderThumb()});
  out.push_back({Art::kIconMusic, MusicIcon()});
  out.push_back({Art::kIconEffect, EffectIcon()});
  out.push_back({Art::kFieldBase, Inset(80, 56, 262, 12, 251), 16, 16, 16, 16});
  out.push_back({Art::kInset, Inset(80, 80, 262, 16, 252), 20, 20, 20, 20});
  out.push_back({Art::kPresentBase, PresentRow(true), 24, 24, 24, 24});
  out.push_back({Art::kPresentGetBase, PresentRow(false), 24, 24, 24, 24});
  out.push_back({Art::kPresentGetButton, GetButton(0), 20, 20, 20, 20});
  out.push_back({Art::kPresentGetButtonA, GetButton(1), 20, 20, 20, 20});
  out.push_back({Art::kPresentGetButtonI, GetButton(2), 20, 20, 20, 20});
  out.push_back({Art::kPresentAlreadyIcon, AlreadyMark()});
  // The switches carry no borders, unlike the plain GetButton slabs: their icon is part of the
  // picture.
  out.push_back({Art::kBoxButton, SwitchButton(false, 0)});
  out.push_back({Art::kBoxButtonA, SwitchButton(false, 1)});
  out.push_back({Art::kBoxButtonI, SwitchButton(false, 2)});
  out.push_back({Art::kHistoryButton, SwitchButton(true, 0)});
  out.push_back({Art::kHistoryButtonA, SwitchButton(true, 1)});
  out.push_back({Art::kHistoryButtonI, SwitchButton(true, 2)});
  out.push_back({Art::kPageLeft, PageArrow(false)});
  out.push_back({Art::kPageRight, PageArrow(true)});
  out.push_back({Art::kTab, Tab(), 24, 24, 20, 20});
  out.push_back({Art::kAreaField, AreaField()});
  out.push_back({Art::kMovePlay, MoveButton(false, false)});
  out.push_back({Art::kMovePlayA, MoveButton(false, true)});
  out.push_back({Art::kMoveWait, MoveButton(true, false)});
  out.push_back({Art::kMoveWaitA, MoveButton(true, true)});
  out.push_back({Art::kHitArea, RangeOverlay(0, 0.4f)});
  out.push_back({Art::kActionRange, RangeOverlay(40, 0.3f)});
  out.push_back({Art::kViewRange, RangeOverlay(200, 0.25f)});
  out.push_back({Art::kActionableLine, Line()});
  return out;
}

}  // namespace artgen
