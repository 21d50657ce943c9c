/*
 * Paints the pictures of the stage road's and the card draws' atlases from code alone.
 * StageSprites and DrawSprites are the way in: they call a painter for each picture and pair the
 * Canvas it returns with a name from the menu's art headers and, where the picture is to be
 * stretched, its slice borders. Painters work from the bottom layer up, many on a ground from Slab
 * or Plate with GlowSeam and Studs over it, so the order of calls decides what covers what. Random
 * detail comes from seeds fixed in the calls, and no state passes between pictures.
 */
#include "tools/artgen/stage_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "menu/draw/draw_art.h"
#include "menu/stage/stage_art.h"

#ifndef RV_STAGE_ART_HASH
// Used when the build passes no hash; the key then stays the same whatever changes in the drawing
// code. A value from the build has to be a string literal, since StageArtRecipe joins it to its
// prefix by placing the two side by side.
#define RV_STAGE_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Col kInk{0.04f, 0.02f, 0.07f, 1};
const Col kGold = Hsl(44, 0.78f, 0.56f);
const Col kBone = Hsl(40, 0.25f, 0.86f);

Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
// Faces that want a lower second value than 0.45 build their Paint by hand, as Plate does with
// 0.25.
Paint Stone(Col c, std::uint32_t seed, float grain = 0.07f) { return Paint{c, 0.45f, grain, seed, false}; }

// Inside braces such as P2{...} a variable int does not turn into a float by itself, so computed
// coordinates pass through here.
float F(int v) { return static_cast<float>(v); }

// The dark disc is one pixel wider and goes down first, so the gold one keeps a thin dark rim. A
// stud reaches inset + r + 1 from the corner: 17 pixels for Plate's 12 and 4. That has to stay
// inside the slice border of 40, or the studs would stretch.
void Studs(Canvas& c, float inset, float r) {
  const float w = F(c.width()), h = F(c.height());
  for (P2 p : {P2{inset, inset}, P2{w - inset, inset}, P2{inset, h - inset}, P2{w - inset, h - inset}}) {
    c.Circle(p, r + 1, Flat(kInk));
    c.Circle(p, r, Stone(kGold, 5, 0.02f));
  }
}

// A worn slab of grey-violet stone with a darker body and a few hairline cracks.
Canvas Slab(int w, int h, float radius, float lum, std::uint32_t seed) {
  Canvas c(w, h);
  // The rim is what the body leaves showing of this first rectangle: four pixels, 0.14 lighter.
  // The body's corner radius is 3 less, to follow the outer curve, but at least 2.
  c.RoundRect(0, 0, F(w), F(h), radius, Stone(Hsl(262, 0.16f, lum + 0.14f), seed, 0.05f));
  c.RoundRect(4, 4, F(w - 8), F(h - 8), std::max(2.0f, radius - 3), Stone(Hsl(258, 0.12f, lum), seed + 1, 0.09f));
  // The seed settles the cracks, so two slabs of one size and seed crack in the same places. The
  // pressed and normal looks of a tablet or deck slot share a seed for this reason: the cracks
  // don't jump when one replaces the other.
  Rand rnd(seed);
  for (int k = 0; k < 3; ++k) {
    // A crack takes three joined steps of up to 14 pixels across and 6 up or down. Values inside
    // braces are worked out from left to right, so x takes its random number before y; another
    // order would move the cracks.
    P2 a{rnd.Range(12, F(w) - 12), rnd.Range(8, F(h) - 8)};
    for (int s = 0; s < 3; ++s) {
      const P2 b{a.x + rnd.Range(-14, 14), a.y + rnd.Range(-6, 6)};
      c.Capsule(a, b, 0.6f, 0.4f, Flat(Hsl(260, 0.2f, lum * 0.45f, 0.7f)));
      a = b;
    }
  }
  return c;
}

// The card colour kept to a glow: a soft seam of light just inside the rim.
void GlowSeam(Canvas& c, float hue, float strength, float radius) {
  const float w = F(c.width()), h = F(c.height());
  // Has a canvas of its own because its middle is erased; erasing on c would cut through the slab.
  // What remains is a ring from 5 to 8 pixels inside the edge. A radius of 14 gives it corners of
  // 10 outside and 7 inside.
  Canvas seam(c.width(), c.height());
  seam.RoundRect(5, 5, w - 10, h - 10, std::max(2.0f, radius - 4), Flat(Hsl(hue, 0.85f, 0.58f, strength)));
  Canvas cut(c.width(), c.height());
  cut.RoundRect(8, 8, w - 16, h - 16, std::max(2.0f, radius - 7), Flat(Col{1, 1, 1, 1}));
  seam.EraseWhere(cut);
  c.Blit(seam, 0, 0);
  // A pool of the same hue near the left end. On a 300 x 72 tablet it is centred on (36, 36) with
  // a radius of about 40, so the number socket, drawn later, sits over its middle.
  c.GlowSpot({w * 0.12f, h * 0.5f}, h * 0.55f, Hsl(hue, 0.8f, 0.55f), strength * 0.6f);
}

// A violet plate with gold studs: the hub's frames, in the road's darker stone.
Canvas Plate(int w, int h, float radius, std::uint32_t seed) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Stone(Hsl(268, 0.3f, 0.4f), seed, 0.03f));
  // The radius has no floor here as it has in Slab, so it must be larger than 4; the calls pass 24
  // and get 20.
  c.RoundRect(5, 5, F(w - 10), F(h - 10), radius - 4, Paint{Hsl(262, 0.32f, 0.1f, 0.95f), 0.25f, 0.06f, seed + 1, false});
  Studs(c, 12, 4);
  return c;
}

// ---- the stage road ---------------------------------------------------------------------------

// A world or stage row: a stone tablet with a seam of its colour; pressed, sunk and brighter.
Canvas StageTablet(float hue, bool pressed) {
  const int w = 300, h = 72;
  // The hue also picks the seed, 203 giving 503 and 21 giving 321, so the four colours crack
  // differently while the two states of one colour match.
  Canvas c = Slab(w, h, 14, pressed ? 0.2f : 0.28f, 300 + static_cast<std::uint32_t>(hue));
  GlowSeam(c, hue, pressed ? 0.85f : 0.55f, 14);
  // The rune socket on the left, where the stage number stands.
  c.Circle({42, 36}, 24, Stone(Hsl(260, 0.15f, 0.14f), 31));
  c.Circle({42, 36}, 20, Flat(Hsl(hue, 0.7f, 0.45f, pressed ? 0.45f : 0.3f)));
  Studs(c, 10, 3);
  // Laid on last so that the socket, the seam and the studs darken along with the stone.
  if (pressed) c.RoundRect(0, 0, F(w), F(h), 14, Flat(Col{0, 0, 0, 0.18f}));
  return c;
}

Canvas LockedTablet() {
  const int w = 300, h = 72;
  // Size, corner radius and socket place are those of StageTablet, so a row can swap one for the
  // other without its socket moving.
  Canvas c = Slab(w, h, 14, 0.16f, 331);
  // The number's socket left free and cold; chains across the stone and a padlock at their right
  // end, where a cleared stage's mark covers it.
  c.Circle({42, 36}, 24, Stone(Hsl(260, 0.15f, 0.14f), 31));
  c.Circle({42, 36}, 20, Flat(Hsl(260, 0.05f, 0.35f, 0.25f)));
  for (int k = 0; k < 9; ++k) {
    const float x = 80 + F(k) * 20;
    // Links stand at x = 80 to 240, 20 apart and 18 wide, the even ones tilted a little. The hole
    // is a dark ellipse painted on the link; the stone is not cut.
    c.Ellipse({x, 36}, 9, 5, k % 2 ? 0.0f : 0.2f, Stone(Hsl(30, 0.1f, 0.42f), 40 + static_cast<std::uint32_t>(k), 0.02f));
    c.Ellipse({x, 36}, 5, 2, 0, Flat(Hsl(260, 0.15f, 0.12f)));
  }
  c.Circle({268, 30}, 11, Stone(Hsl(35, 0.15f, 0.5f), 44));
  c.Circle({268, 30}, 7, Flat(Hsl(260, 0.15f, 0.14f)));
  // The shackle is a disc of 11 with a dark disc of 7 on it, a ring four pixels thick. The body
  // comes afterwards and hides the lower half, which leaves an arch.
  c.RoundRect(254, 30, 28, 24, 4, Stone(Hsl(38, 0.45f, 0.45f), 45));
  c.Circle({268, 40}, 3, Flat(kInk));
  return c;
}

Canvas ClearMark() {
  Canvas c(56, 56);
  c.Circle({28, 28}, 26, Stone(Hsl(42, 0.6f, 0.35f), 51, 0.02f));
  c.Circle({28, 28}, 22, Stone(kGold, 52, 0.02f));
  for (int k = 0; k < 12; ++k) {
    // One bead for every 30 degrees. At a distance of 24 and a radius of 2 they fill the rim
    // between the gold face at 22 and the edge at 26.
    const float a = 2 * kPi * F(k) / 12;
    c.Circle({28 + std::cos(a) * 24, 28 + std::sin(a) * 24}, 2, Flat(Hsl(44, 0.8f, 0.7f)));
  }
  // An open eye: the stage has been seen through.
  c.Ellipse({28, 29}, 13, 7, 0, Flat(kBone));
  c.Circle({28, 29}, 5, Flat(Hsl(350, 0.6f, 0.3f)));
  c.Ellipse({28, 29}, 1.5f, 4.5f, 0, Flat(kInk));
  c.Outline(kInk, 1);
  return c;
}

Canvas InfoBlock() {
  Canvas c(120, 120);
  c.RoundRect(0, 0, 120, 120, 14, Stone(Hsl(264, 0.22f, 0.3f), 61, 0.03f));
  c.RoundRect(4, 4, 112, 112, 11, Paint{Hsl(258, 0.25f, 0.08f, 0.92f), 0.2f, 0.06f, 62, false});
  // With slice borders of 30 this hairline, 6 to 8 pixels from the top, lies in the top border: it
  // grows longer with the block but not thicker.
  c.RoundRect(10, 6, 100, 2, 1, Flat(Hsl(44, 0.6f, 0.55f, 0.5f)));
  return c;
}

Canvas EnemyFrame() {
  Canvas c(96, 96);
  c.RoundRect(0, 0, 96, 96, 12, Stone(Hsl(262, 0.2f, 0.34f), 71, 0.04f));
  c.RoundRect(5, 5, 86, 86, 9, Flat(Hsl(250, 0.3f, 0.06f)));
  c.GlowSpot({48, 60}, 40, Hsl(175, 0.5f, 0.4f), 0.25f);
  Studs(c, 9, 2.5f);
  return c;
}

// A small closed book on a pill: turn the page between the card's text and its lore.
Canvas DescButton() {
  const int w = 120, h = 52;
  Canvas c = Slab(w, h, 18, 0.26f, 81);
  // The book spans x = 44 to 76 and y = 12 to 40, centred on the pill. Its numbers are fixed, so a
  // new w or h means moving it by hand.
  c.RoundRect(44, 12, 32, 28, 3, Stone(Hsl(350, 0.4f, 0.32f), 82));
  c.RoundRect(47, 14, 3, 24, 1, Flat(kGold));
  c.RoundRect(54, 18, 18, 2, 1, Flat(kBone));
  c.RoundRect(54, 24, 14, 2, 1, Flat(kBone));
  return c;
}

Canvas DeckSlot(bool on, bool pressed) {
  const int w = 190, h = 64;
  Canvas c = Slab(w, h, 12, pressed ? 0.18f : 0.25f, on ? 91 : 92);
  // The light tells the state: 0.8 at rest and 0.95 pressed for a slot that is on, 0.18 and 0.35
  // for one that is off. An off slot stays dimmer even while pressed.
  GlowSeam(c, on ? 24 : 36, on ? (pressed ? 0.95f : 0.8f) : (pressed ? 0.35f : 0.18f), 12);
  Studs(c, 9, 2.5f);
  if (pressed) c.RoundRect(0, 0, F(w), F(h), 12, Flat(Col{0, 0, 0, 0.2f}));
  return c;
}

Canvas Arrow(bool right) {
  Canvas c(52, 80);
  c.RoundRect(0, 0, 52, 80, 14, Stone(Hsl(262, 0.2f, 0.3f), 101, 0.04f));
  // The left triangle is the right one mirrored in the width of 52: x becomes 52 - x, so 16 turns
  // into 36 and 40 into 12.
  std::vector<P2> tri = right ? std::vector<P2>{{16, 18}, {40, 40}, {16, 62}} : std::vector<P2>{{36, 18}, {12, 40}, {36, 62}};
  c.Polygon(tri, Stone(kGold, 102, 0.02f));
  c.Outline(kInk, 1);
  return c;
}

Canvas DeckFilterBand() {
  Canvas c(120, 40);
  // The corners of 16 fit the side borders of 18. Top and bottom have no border, so the band is
  // meant to stretch sideways only; a taller one would thicken its gold lines.
  c.RoundRect(0, 0, 120, 40, 16, Flat(Hsl(270, 0.4f, 0.16f, 0.85f)));
  c.RoundRect(2, 2, 116, 2, 1, Flat(Hsl(44, 0.7f, 0.55f, 0.7f)));
  c.RoundRect(2, 36, 116, 2, 1, Flat(Hsl(44, 0.7f, 0.55f, 0.7f)));
  return c;
}

Canvas CardSlot() {
  Canvas c(64, 86);
  c.RoundRect(0, 0, 64, 86, 7, Stone(Hsl(260, 0.14f, 0.24f), 111, 0.05f));
  c.RoundRect(4, 4, 56, 78, 5, Flat(Hsl(255, 0.25f, 0.07f)));
  c.Circle({32, 43}, 12, Flat(Hsl(260, 0.2f, 0.16f)));
  return c;
}

Canvas InfoBadge() {
  Canvas c(80, 30);
  c.RoundRect(0, 0, 80, 30, 12, Flat(Hsl(262, 0.35f, 0.1f, 0.9f)));
  c.RoundRect(1, 1, 78, 3, 1, Flat(Hsl(44, 0.7f, 0.55f, 0.6f)));
  return c;
}

Canvas StatusIcon(int kind) {
  Canvas c(28, 28);
  if (kind == 0) {
    // A drop of ichor: the card's life.
    c.Polygon({{14, 3}, {22, 15}, {6, 15}}, Stone(Hsl(355, 0.7f, 0.45f), 121, 0.02f));
    // The disc is as wide as the triangle's base, from x = 6 to 22, so the two join into one drop.
    c.Circle({14, 17}, 8, Stone(Hsl(355, 0.7f, 0.45f), 122, 0.02f));
    c.Circle({11, 15}, 2, Flat(Col{1, 1, 1, 0.6f}));
  } else if (kind == 1) {
    // The blade thins from 2.2 at the hilt to 1 at the point, and a short gold bar crosses it as
    // the guard.
    c.Capsule({6, 22}, {21, 5}, 2.2f, 1, Stone(Hsl(210, 0.12f, 0.8f), 123, 0.02f));
    c.Capsule({5, 17}, {11, 23}, 1.6f, 1.6f, Stone(kGold, 124, 0.02f));
  } else {
    // Any kind other than 0 and 1 ends here. Both bars are 20 by 8 and centred on (14, 14), which
    // makes an even cross.
    c.RoundRect(10, 4, 8, 20, 2, Stone(Hsl(150, 0.55f, 0.45f), 125, 0.02f));
    c.RoundRect(4, 10, 20, 8, 2, Stone(Hsl(150, 0.55f, 0.45f), 126, 0.02f));
  }
  c.Outline(kInk, 1);
  return c;
}

Canvas RarityMark(int rarity) {
  // The rarity indexes both tables unchecked, so it must be 0 to 4.
  static const char* kText[5] = {"N", "HN", "R", "SR", "UR"};
  const float hues[5] = {250, 200, 160, 42, 320};
  Canvas c(64, 26);
  c.RoundRect(0, 0, 64, 26, 9, Stone(Hsl(262, 0.2f, 0.22f), 131, 0.03f));
  // Rarer marks are lighter and glow more: the first has a lightness of 0.18 and a glow of 0.15,
  // the last 0.38 and 0.55.
  c.RoundRect(3, 3, 58, 20, 7, Flat(Hsl(hues[rarity], 0.55f, 0.18f + 0.05f * F(rarity))));
  c.GlowSpot({32, 13}, 18, Hsl(hues[rarity], 0.8f, 0.55f), 0.15f + 0.1f * F(rarity));
  const float s = 2.2f;
  // Centred on (32, 13): half the measured width to the left, and 3.5 * s up, which takes a letter
  // as seven units tall.
  c.Text(kText[rarity], 32 - Canvas::TextWidth(kText[rarity], s) / 2, 13 - 3.5f * s, s, kBone);
  return c;
}

// Three share buttons on the same stone disc: a speech mark, two heads, a lens.
Canvas ShareButton(int kind) {
  Canvas c(64, 64);
  c.Circle({32, 32}, 31, Stone(Hsl(262, 0.2f, 0.32f), 141, 0.03f));
  c.Circle({32, 32}, 26, Stone(Hsl(258, 0.25f, 0.16f), 142, 0.05f));
  const Col g = kBone;
  if (kind == 0) {
    c.Ellipse({32, 29}, 15, 11, 0, Flat(g));
    c.Polygon({{24, 36}, {30, 38}, {21, 46}}, Flat(g));
  } else if (kind == 1) {
    c.Circle({25, 25}, 6, Flat(g));
    c.Ellipse({25, 41}, 9, 7, 0, Flat(g));
    c.Circle({40, 27}, 5, Flat(g.Scaled(0.8f)));
    c.Ellipse({40, 41}, 8, 6, 0, Flat(g.Scaled(0.8f)));
  } else {
    c.RoundRect(17, 22, 30, 22, 5, Flat(g));
    // Painted in the disc's own colour, this circle looks like a hole in the pale body. If the
    // disc changes, this has to change with it.
    c.Circle({32, 33}, 7, Flat(Hsl(258, 0.25f, 0.16f)));
    c.Circle({32, 33}, 4, Flat(Hsl(200, 0.5f, 0.55f)));
  }
  c.Outline(kInk, 1);
  return c;
}

// ---- the card draws ---------------------------------------------------------------------------

// A gate of nine stacked cards: the shuffle draw's mark; a scatter of cards: the random draw's.
void ShuffleGlyph(Canvas& c, float x, float y, float s) {
  // Drawn as three cards, each 0.16 * s further right, two pixels lower and a little lighter than
  // the one it partly covers. Places and sizes are mostly shares of s, so one glyph serves the
  // button at 92 and the icon at 80.
  for (int k = 0; k < 3; ++k) {
    const float dx = (F(k) - 1) * s * 0.16f;
    c.RoundRect(x + s * 0.3f + dx, y + s * 0.2f + F(k) * 2, s * 0.4f, s * 0.6f, 4, Stone(Hsl(262, 0.3f, 0.3f + 0.06f * F(k)), 151 + static_cast<std::uint32_t>(k), 0.03f));
  }
  c.Circle({x + s * 0.5f, y + s * 0.55f}, s * 0.09f, Flat(Hsl(44, 0.85f, 0.62f)));
  c.Capsule({x + s * 0.14f, y + s * 0.86f}, {x + s * 0.86f, y + s * 0.86f}, 2, 2, Flat(kGold));
}

void RandomGlyph(Canvas& c, float x, float y, float s) {
  // Three cards flung apart, each turned its own way.
  const P2 spots[3] = {{-0.2f, 0.06f}, {0.22f, -0.04f}, {0.0f, -0.16f}};
  const float turns[3] = {-0.45f, 0.5f, 0.05f};
  for (int k = 0; k < 3; ++k) {
    // A canvas for each card lets the outline run right round it; on a shared one, the edges where
    // cards overlap would be lost.
    Canvas card(static_cast<int>(s), static_cast<int>(s));
    // Turned about the middle of the box and shifted by its spot: with s = 92 the first card moves
    // 18.4 left and 5.5 down.
    card.SetTransform({s * 0.5f, s * 0.5f}, 1, 1, turns[k], {spots[k].x * s, spots[k].y * s});
    card.RoundRect(s * 0.36f, s * 0.28f, s * 0.28f, s * 0.42f, 3,
                   Stone(Hsl(262, 0.28f, 0.3f + 0.06f * F(k)), 162 + static_cast<std::uint32_t>(k), 0.03f));
    card.Circle({s * 0.5f, s * 0.49f}, s * 0.05f, Flat(Hsl(44, 0.85f, 0.62f)));
    card.ResetTransform();
    card.Outline(kInk, 1);
    c.Blit(card, static_cast<int>(x), static_cast<int>(y));
  }
}

Canvas MenuButton(bool shuffle) {
  const int w = 300, h = 120;
  Canvas c = Slab(w, h, 18, 0.26f, shuffle ? 171 : 172);
  GlowSeam(c, shuffle ? 200 : 290, 0.55f, 18);
  Canvas glyph(w, h);
  // The box of 92 is centred in the height of 120 and ends at x = 108, ten pixels before the
  // divider.
  if (shuffle) ShuffleGlyph(glyph, 16, 14, 92);
  else RandomGlyph(glyph, 16, 14, 92);
  c.Blit(glyph, 0, 0);
  c.RoundRect(118, 20, 2, 80, 1, Flat(Hsl(44, 0.7f, 0.6f, 0.6f)));
  Studs(c, 12, 3.5f);
  return c;
}

Canvas BuyButton(bool special) {
  const int w = 300, h = 170;
  Canvas c = Slab(w, h, 18, special ? 0.3f : 0.25f, special ? 181 : 182);
  GlowSeam(c, special ? 190 : 34, special ? 0.75f : 0.5f, 18);
  // The price plate across the middle, the draw's icon below it.
  c.RoundRect(24, 67, 252, 36, 14, Paint{Hsl(262, 0.3f, 0.08f, 0.9f), 0.2f, 0.05f, 183, false});
  Studs(c, 13, 3.5f);
  if (special)
    for (int k = 0; k < 6; ++k) c.GlowSpot({40 + F(k) * 44, 24}, 6, Hsl(190, 0.9f, 0.7f), 0.6f);
  return c;
}

Canvas Icon(bool shuffle) {
  Canvas c(88, 88);
  c.Circle({44, 44}, 42, Stone(Hsl(262, 0.2f, 0.3f), 191, 0.03f));
  c.Circle({44, 44}, 36, Flat(Hsl(255, 0.3f, 0.09f)));
  Canvas glyph(88, 88);
  // A glyph of 80 set 4 pixels in is centred in the 88.
  if (shuffle) ShuffleGlyph(glyph, 4, 4, 80);
  else RandomGlyph(glyph, 4, 4, 80);
  c.Blit(glyph, 0, 0);
  return c;
}

Canvas StartButton() {
  const int w = 220, h = 70;
  Canvas c = Slab(w, h, 24, 0.3f, 201);
  GlowSeam(c, 44, 0.7f, 24);
  return c;
}

Canvas RestPlate() {
  Canvas c(200, 60);
  c.RoundRect(0, 0, 200, 60, 20, Flat(Hsl(262, 0.35f, 0.1f, 0.92f)));
  c.RoundRect(3, 3, 194, 3, 1, Flat(Hsl(44, 0.7f, 0.55f, 0.7f)));
  c.Circle({28, 30}, 16, Stone(kBone, 211, 0.02f));
  // Two hands from the centre turn the pale disc into a clock.
  c.Capsule({28, 30}, {28, 19}, 1.6f, 1.2f, Flat(kInk));
  c.Capsule({28, 30}, {36, 33}, 1.6f, 1.2f, Flat(kInk));
  return c;
}

// The back every board card shows: a sealed sigil on dark stone, the same on all nine.
Canvas CardBack() {
  const int w = 124, h = 164;
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), 10, Stone(Hsl(268, 0.3f, 0.36f), 221, 0.03f));
  c.RoundRect(5, 5, F(w - 10), F(h - 10), 7, Stone(Hsl(262, 0.3f, 0.12f), 222, 0.08f));
  const P2 m{62, 82};
  c.Ellipse(m, 40, 40, 0, Flat(Hsl(44, 0.7f, 0.5f, 0.8f)));
  // Repeats the body's colour, so the gold disc beneath is left as a ring four pixels wide.
  c.Ellipse(m, 36, 36, 0, Flat(Hsl(262, 0.3f, 0.12f)));
  for (int k = 0; k < 7; ++k) {
    // Joins each of seven points to the third one after it. Since 7 and 3 share no factor, the
    // chords close into a single star. The first runs from the top, (62, 50), to about (76, 111).
    const float a = 2 * kPi * F(k) / 7 - kPi / 2, b = a + 2 * kPi * 3 / 7;
    c.Capsule({m.x + std::cos(a) * 32, m.y + std::sin(a) * 32}, {m.x + std::cos(b) * 32, m.y + std::sin(b) * 32}, 1.2f, 1.2f,
              Flat(Hsl(44, 0.7f, 0.55f, 0.85f)));
  }
  c.Ellipse(m, 9, 5, 0, Flat(kBone));
  c.Circle(m, 3, Flat(kInk));
  Studs(c, 12, 3);
  return c;
}

// A face's base by rarity: the same stone, a wider and brighter seam the rarer the card.
Canvas CardFaceBase(int rarity) {
  const int w = 124, h = 164;
  // The same five hues as in RarityMark, so that a card's mark and its seam agree; change them
  // together.
  const float hues[5] = {250, 200, 160, 42, 320};
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), 10, Stone(Hsl(262, 0.2f, 0.3f + 0.03f * F(rarity)), 231 + static_cast<std::uint32_t>(rarity), 0.03f));
  c.RoundRect(4, 4, F(w - 8), F(h - 8), 7, Flat(Hsl(258, 0.25f, 0.08f)));
  // Only the strength grows with rarity, from 0.35 to 0.95 in steps of 0.15; the ring stays three
  // pixels wide.
  GlowSeam(c, hues[rarity], 0.35f + 0.15f * F(rarity), 10);
  return c;
}

Canvas SelectFrame() {
  // Eight pixels larger than a card on each side. The hole is 128 x 168, which leaves two pixels
  // free around a centred card of 124 x 164.
  const int w = 140, h = 180;
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), 14, Flat(Hsl(44, 0.9f, 0.6f, 0.95f)));
  c.RoundRect(6, 6, F(w - 12), F(h - 12), 10, Flat(Col{0, 0, 0, 1}));
  Canvas cut(w, h);
  cut.RoundRect(6, 6, F(w - 12), F(h - 12), 10, Flat(Col{1, 1, 1, 1}));
  c.EraseWhere(cut);
  // Added after the hole is cut: the studs reach 14 pixels in, past the rim of 6, and would lose
  // their inner part if drawn earlier.
  for (P2 p : {P2{8, 8}, P2{F(w) - 8, 8}, P2{8, F(h) - 8}, P2{F(w) - 8, F(h) - 8}}) c.Circle(p, 6, Stone(kGold, 241, 0.02f));
  return c;
}

Canvas NewBadge() {
  Canvas c(60, 28);
  c.RoundRect(0, 0, 60, 28, 11, Stone(Hsl(350, 0.65f, 0.42f), 251, 0.02f));
  const float s = 2.0f;
  c.Text("NEW", 30 - Canvas::TextWidth("NEW", s) / 2, 14 - 3.5f * s, s, kBone);
  c.Outline(kInk, 1);
  return c;
}

}  // namespace

const char* StageArtRecipe() { return "stage " RV_STAGE_ART_HASH; }

std::vector<Sprite> StageSprites() {
  namespace A = RVStageArt;
  std::vector<Sprite> out;
  // The four numbers are the left, right, top and bottom borders. An entry without them keeps
  // zeros.
  out.push_back({A::kListPlate, Plate(160, 160, 24, 11), 40, 40, 40, 40});
  // Blue, ochre, yellow and green seams, the colours of the rows' label edges.
  const struct {
    const char *normal, *pressed;
    float hue;
  } tablets[] = {{A::kStageButtonB, A::kStageButtonBA, 203},
                 {A::kStageButtonO, A::kStageButtonOA, 21},
                 {A::kStageButtonY, A::kStageButtonYA, 57},
                 {A::kStageButtonG, A::kStageButtonGA, 100}};
  for (const auto& t : tablets) {
    out.push_back({t.normal, StageTablet(t.hue, false)});
    out.push_back({t.pressed, StageTablet(t.hue, true)});
  }
  out.push_back({A::kStageButtonLocked, LockedTablet()});
  out.push_back({A::kStageClearMark, ClearMark()});
  out.push_back({A::kInfoBlock, InfoBlock(), 30, 30, 30, 30});
  out.push_back({A::kEnemyFrame, EnemyFrame()});
  out.push_back({A::kDescButton, DescButton()});
  out.push_back({A::kDeckOn, DeckSlot(true, false)});
  out.push_back({A::kDeckOnA, DeckSlot(true, true)});
  out.push_back({A::kDeckOff, DeckSlot(false, false)});
  out.push_back({A::kDeckOffA, DeckSlot(false, true)});
  out.push_back({A::kArrowLeft, Arrow(false)});
  out.push_back({A::kArrowRight, Arrow(true)});
  out.push_back({A::kDeckFilter, DeckFilterBand(), 18, 18, 0, 0});
  out.push_back({A::kDeckCardSlot, CardSlot()});
  out.push_back({A::kInfoBadge, InfoBadge(), 12, 12, 0, 0});
  out.push_back({A::kHpIcon, StatusIcon(0)});
  out.push_back({A::kAttackIcon, StatusIcon(1)});
  out.push_back({A::kHealingIcon, StatusIcon(2)});
  // The names in kRarity must stand in the order of RarityMark's tables, lowest first.
  for (int r = 0; r < 5; ++r) out.push_back({A::kRarity[r], RarityMark(r)});
  for (int k = 0; k < 3; ++k) out.push_back({A::kShare[k], ShareButton(k)});
  return out;
}

std::vector<Sprite> DrawSprites() {
  namespace A = RVDrawArt;
  std::vector<Sprite> out;
  out.push_back({A::kMenuShuffle, MenuButton(true)});
  out.push_back({A::kMenuRandom, MenuButton(false)});
  out.push_back({A::kBuyNormal, BuyButton(false)});
  out.push_back({A::kBuySpecial, BuyButton(true)});
  out.push_back({A::kShuffleIcon, Icon(true)});
  out.push_back({A::kRandomIcon, Icon(false)});
  // The board and the info plate differ in their seed alone.
  out.push_back({A::kBoard, Plate(160, 160, 24, 261), 40, 40, 40, 40});
  out.push_back({A::kInfoPlate, Plate(160, 160, 24, 271), 40, 40, 40, 40});
  out.push_back({A::kStartButton, StartButton(), 30, 30, 0, 0});
  out.push_back({A::kRestPlate, RestPlate()});
  out.push_back({A::kCardBack, CardBack()});
  for (int r = 0; r < 5; ++r) out.push_back({A::kCardBase[r], CardFaceBase(r)});
  out.push_back({A::kSelect, SelectFrame()});
  out.push_back({A::kNew, NewBadge()});
  return out;
}

}  // namespace artgen
