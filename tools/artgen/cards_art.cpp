/*
 * Draws the card menus' sprites from code, with no image files read. Small builders each fill a
 * canvas of their own, back to front, and return it by value; they share only the paint helpers
 * and the two colour constants. CardsSprites runs every builder with fixed sizes, hues and seeds
 * and pairs each picture with its name from the menu header. CardsArtRecipe stands apart and
 * supplies the key that stands for the drawing sources.
 */
#include "tools/artgen/cards_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "menu/cards/cards_art.h"

#ifndef RV_CARDS_ART_HASH
// Has to be a string literal, since CardsArtRecipe joins it to "cards " by literal concatenation.
// With this fallback the key is a constant that does not change when the drawing code does.
#define RV_CARDS_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

namespace Art = RVCardsArt;
constexpr float kPi = std::numbers::pi_v<float>;

// The colour goes down unlit and without grain, which suits translucent highlights and glows laid
// over lit shapes.
Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
Paint Lit(Col c, float grain = 0.04f, std::uint32_t seed = 17) { return Paint{c, 0.4f, grain, seed, false}; }

const Col kInk{0.04f, 0.02f, 0.07f, 1};
// Computed by a call during static initialisation, so nothing in this file may be drawn from
// another file's static initialiser.
const Col kGold = Hsl(44, 0.8f, 0.58f);
float F(int v) { return static_cast<float>(v); }

// Desaturated stone with a violet cast: the trays and plates of the card screens.
Canvas Stone(int w, int h, float radius, float hue, bool studs, std::uint32_t seed) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Lit(Hsl(hue, 0.18f, 0.36f), 0.05f, seed));
  // Inset 4 pixels a side, so the lit stone below stays visible as a rim. The radius shrinks with
  // it and must be more than 3 on entry; seed + 1 gives the face its own grain.
  c.RoundRect(4, 4, F(w - 8), F(h - 8), radius - 3, Paint{Hsl(hue, 0.3f, 0.09f, 0.93f), 0.25f, 0.06f, seed + 1, false});
  // The highlight is 8 pixels tall at most and thins on trays under 48 pixels high.
  c.RoundRect(8, 6, F(w - 16), std::min(8.0f, F(h) / 6), 3, Flat(Col{1, 1, 1, 0.07f}));
  if (studs)
    for (P2 g : {P2{11, 11}, P2{F(w) - 11, 11}, P2{11, F(h) - 11}, P2{F(w) - 11, F(h) - 11}}) c.Circle(g, 3.5f, Lit(kGold));
  return c;
}

// A violet plate button with gold rim; `glow` the card colour of its edge light.
Canvas Plate(int w, int h, float hue, float sat, float lum, std::uint32_t seed, Col glow = Col{0, 0, 0, 0}) {
  Canvas c(w, h);
  // The corner radius follows the height up to a cap: 40 high gives 12, while 52 would give 15.6
  // and is held at 14.
  const float r = std::min(F(h) * 0.3f, 14.0f);
  // The gold rim starts one pixel in and covers the rest, so only a one-pixel edge of this colour
  // remains. The default glow has alpha 0 and leaves that edge empty.
  if (glow.a > 0) c.RoundRect(0, 0, F(w), F(h), r, Flat(glow));
  // Rim and face take seed and seed + 1, so callers space their seeds at least two apart to keep
  // the grains distinct.
  c.RoundRect(1, 1, F(w - 2), F(h - 2), r, Lit(kGold.Mix(Hsl(hue, sat, 0.3f), 0.55f), 0.02f, seed));
  c.RoundRect(4, 4, F(w - 8), F(h - 8), r - 2, Lit(Hsl(hue, sat, lum), 0.03f, seed + 1));
  c.RoundRect(8, 6, F(w - 16), F(h) * 0.28f, r * 0.6f, Flat(Col{1, 1, 1, 0.14f}));
  return c;
}

// The rank indexes both tables unchecked and must be 0 to 4.
Canvas RarityMark(int rank) {
  // Stone tablets whose studs and glow grow with the rarity: N dull, UR gold and burning.
  const float hues[] = {240, 200, 150, 285, 44};
  const float sats[] = {0.08f, 0.3f, 0.45f, 0.55f, 0.8f};
  Canvas c(64, 24);
  c.RoundRect(0, 0, 64, 24, 8, Flat(Hsl(hues[rank], sats[rank], 0.5f, 0.35f + 0.1f * F(rank))));
  c.RoundRect(2, 2, 60, 20, 7, Lit(Hsl(hues[rank], sats[rank], 0.22f + 0.05f * F(rank)), 0.03f, 30 + rank));
  // Centres the row of rank + 1 studs on x = 32. Rank 4 gives x0 = 12 and studs at 12, 22, 32, 42
  // and 52; rank 0 gives one stud at 32.
  const float spacing = 10, x0 = 32 - spacing * F(rank) / 2;
  for (int k = 0; k <= rank; ++k) {
    const P2 m{x0 + spacing * F(k), 12};
    c.Polygon({{m.x, m.y - 6}, {m.x + 4, m.y}, {m.x, m.y + 6}, {m.x - 4, m.y}}, Lit(Hsl(hues[rank], sats[rank] + 0.1f, 0.62f)));
  }
  c.Outline(kInk, 1);
  return c;
}

Canvas Badge(int w, int h, float hue) {
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), F(h) / 2, Lit(Hsl(hue, 0.25f, 0.16f), 0.02f, 41));
  // Inset by 2 with the radius also cut by 2, so both pills share their end centres and the border
  // keeps an even width.
  c.RoundRect(2, 2, F(w - 4), F(h - 4), F(h) / 2 - 2, Flat(Hsl(hue, 0.3f, 0.07f, 0.92f)));
  return c;
}

Canvas HpIcon() {
  Canvas c(18, 18);
  c.Circle({5.5f, 6.5f}, 4.5f, Lit(Hsl(350, 0.6f, 0.45f)));
  c.Circle({12.5f, 6.5f}, 4.5f, Lit(Hsl(350, 0.6f, 0.45f)));
  // Starts at y = 8, inside the circles that reach down to 11, so the heart has no gap. The
  // outline comes last and follows the joined shape, not each part.
  c.Polygon({{1.5f, 8}, {16.5f, 8}, {9, 16.5f}}, Lit(Hsl(350, 0.6f, 0.45f)));
  c.Outline(kInk, 1);
  return c;
}

Canvas AttackIcon() {
  Canvas c(18, 18);
  c.Capsule({3, 15}, {14, 3}, 1, 2.2f, Lit(Hsl(210, 0.12f, 0.82f)));
  c.Capsule({2, 11}, {7, 16}, 1.2f, 1.2f, Lit(kGold));
  c.Outline(kInk, 1);
  return c;
}

Canvas HealingIcon() {
  Canvas c(18, 18);
  c.RoundRect(7, 2, 4, 14, 1, Lit(Hsl(150, 0.6f, 0.55f)));
  c.RoundRect(2, 7, 14, 4, 1, Lit(Hsl(150, 0.6f, 0.55f)));
  c.Outline(kInk, 1);
  return c;
}

Canvas Arrow(bool right) {
  Canvas c(56, 56);
  c.Circle({28, 28}, 27, Lit(Hsl(265, 0.35f, 0.24f), 0.02f, 51));
  c.Circle({28, 28}, 22, Lit(Hsl(265, 0.4f, 0.36f), 0.03f, 52));
  const float d = right ? 1.0f : -1.0f;
  // The tip lies 12 pixels from the centre and the base 8 on the other side: x = 40 and 20 for
  // right, 16 and 36 for left.
  c.Polygon({{28 + d * 12, 28}, {28 - d * 8, 14}, {28 - d * 8, 42}}, Lit(kGold));
  c.Outline(kInk, 1);
  return c;
}

Canvas AreaButton() {
  Canvas c(44, 44);
  c.Circle({22, 22}, 21, Lit(Hsl(190, 0.3f, 0.25f), 0.02f, 61));
  c.Circle({22, 22}, 17, Lit(Hsl(190, 0.35f, 0.38f), 0.03f, 62));
  // A magnifier over the monster's reach.
  c.Ellipse({19, 19}, 8, 8, 0, Flat(Hsl(190, 0.5f, 0.8f, 0.5f)));
  // The handle starts where the lens ends: 8 pixels along the diagonal from (19, 19) is about
  // (24.7, 24.7).
  c.Capsule({25, 25}, {33, 33}, 2.5f, 2.5f, Lit(kGold));
  c.Outline(kInk, 1);
  return c;
}

Canvas ValueArrow() {
  Canvas c(40, 28);
  c.RoundRect(2, 10, 22, 8, 2, Lit(kGold));
  // The head begins at x = 22 while the shaft runs to 24; the overlap hides the seam.
  c.Polygon({{22, 3}, {38, 14}, {22, 25}}, Lit(kGold));
  c.Outline(kInk, 1);
  return c;
}

Canvas MonsterStage() {
  Canvas c(170, 60);
  c.Ellipse({85, 30}, 84, 28, 0, Flat(Hsl(170, 0.6f, 0.5f, 0.16f)));
  c.Ellipse({85, 30}, 76, 22, 0, Lit(Hsl(255, 0.18f, 0.2f), 0.05f, 71));
  // Raised 3 pixels above the body's centre, so the body shows 3 pixels behind it and 9 in front,
  // which reads as thickness.
  c.Ellipse({85, 27}, 66, 16, 0, Flat(Hsl(255, 0.25f, 0.1f, 0.9f)));
  return c;
}

Canvas CircleEmblem() {
  Canvas c(150, 150);
  const P2 m{75, 75};
  c.Circle(m, 74, Flat(Hsl(170, 0.7f, 0.5f, 0.25f)));
  c.Circle(m, 66, Lit(Hsl(255, 0.2f, 0.2f), 0.04f, 81));
  c.Circle(m, 58, Flat(Hsl(255, 0.3f, 0.08f)));
  for (int k = 0; k < 12; ++k) {
    const float a = kPi * 2 * F(k) / 12;
    // Radius 62 is the middle of the ring between the discs of 58 and 66, so dots of radius 3 stay
    // inside it.
    c.Circle({m.x + std::cos(a) * 62, m.y + std::sin(a) * 62}, 3, Flat(Hsl(170, 0.8f, 0.65f, 0.8f)));
  }
  std::vector<P2> star;
  for (int i = 0; i < 10; ++i) {
    // Even points lie at 50 and odd ones at 20, which makes five spikes. The quarter turn back
    // puts the first one straight up, at (75, 25), as y grows downward.
    const float a = kPi * F(i) / 5 - kPi / 2, r = i % 2 ? 20.0f : 50.0f;
    star.push_back({m.x + std::cos(a) * r, m.y + std::sin(a) * r});
  }
  c.Polygon(star, Flat(Hsl(170, 0.7f, 0.55f, 0.55f)));
  c.Circle(m, 10, Lit(Hsl(0, 0.7f, 0.45f)));
  return c;
}

Canvas StepButton() { return Plate(96, 52, 268, 0.3f, 0.3f, 91); }

}  // namespace

const char* CardsArtRecipe() { return "cards " RV_CARDS_ART_HASH; }

std::vector<Sprite> CardsSprites() {
  std::vector<Sprite> out;
  for (int r = 0; r < 5; ++r) out.push_back({Art::kRarity[r], RarityMark(r)});
  // The first two numbers of each Badge entry equal the radius of its round ends, half its height:
  // 26 / 2 = 13 here, 22 / 2 = 11 below.
  out.push_back({Art::kInfoBadge, Badge(48, 26, 265), 13, 13, 0, 0});
  out.push_back({Art::kStatusBadge, Badge(40, 22, 255), 11, 11, 0, 0});
  out.push_back({Art::kHpIcon, HpIcon()});
  out.push_back({Art::kAttackIcon, AttackIcon()});
  out.push_back({Art::kHealingIcon, HealingIcon()});
  // The sort button: green-edged while every card shows, blood-edged while a filter is on.
  out.push_back({Art::kSortButtonOff, Plate(64, 40, 268, 0.3f, 0.3f, 101, Hsl(100, 0.6f, 0.35f)), 16, 16, 14, 14});
  // A pressed plate keeps the size and hue of its released twin and lowers only the lightness of
  // face and edge, so the button darkens in place.
  out.push_back({Art::kSortButtonOffPressed, Plate(64, 40, 268, 0.3f, 0.2f, 103, Hsl(100, 0.6f, 0.3f)), 16, 16, 14, 14});
  out.push_back({Art::kSortButtonOn, Plate(64, 40, 330, 0.35f, 0.3f, 105, Hsl(345, 0.8f, 0.4f)), 16, 16, 14, 14});
  out.push_back({Art::kSortButtonOnPressed, Plate(64, 40, 330, 0.35f, 0.2f, 107, Hsl(345, 0.8f, 0.35f)), 16, 16, 14, 14});
  out.push_back({Art::kInfoChangeButton, Plate(64, 40, 220, 0.3f, 0.3f, 109), 16, 16, 14, 14});
  out.push_back({Art::kSaveButton, Plate(64, 40, 40, 0.7f, 0.42f, 111), 16, 16, 14, 14});
  out.push_back({Art::kListTray, Stone(96, 96, 16, 262, true, 121), 30, 30, 30, 30});
  out.push_back({Art::kExplainPanel, Stone(96, 96, 14, 280, true, 123), 28, 28, 28, 28});
  out.push_back({Art::kScreenPlate, Stone(120, 120, 20, 262, true, 125), 36, 36, 36, 36});
  out.push_back({Art::kValueFrame, Stone(80, 80, 12, 240, false, 127), 24, 24, 24, 24});
  out.push_back({Art::kValueArrow, ValueArrow()});
  out.push_back({Art::kCostPlate, Badge(60, 38, 270), 19, 19, 0, 0});
  out.push_back({Art::kMonsterStage, MonsterStage()});
  out.push_back({Art::kCircleEmblem, CircleEmblem()});
  out.push_back({Art::kManaGauge, Badge(48, 32, 0), 16, 16, 0, 0});
  out.push_back({Art::kFilterButton, Plate(48, 44, 262, 0.3f, 0.34f, 131), 14, 14, 14, 14});
  out.push_back({Art::kFilterAllButton, Plate(64, 44, 44, 0.45f, 0.32f, 133), 16, 16, 14, 14});
  out.push_back({Art::kSideButton, Plate(120, 68, 262, 0.35f, 0.34f, 141), 30, 30, 24, 24});
  out.push_back({Art::kCountButton, Plate(96, 52, 200, 0.35f, 0.3f, 151), 20, 20, 18, 18});
  out.push_back({Art::kStepButton, StepButton(), 20, 20, 18, 18});
  out.push_back({Art::kExecButton, Plate(120, 60, 40, 0.75f, 0.45f, 161), 26, 26, 22, 22});
  out.push_back({Art::kPrevButton, Arrow(false)});
  out.push_back({Art::kNextButton, Arrow(true)});
  out.push_back({Art::kAreaButton, AreaButton()});
  return out;
}

}  // namespace artgen
