#pragma once
// The generator's checks on what it drew: monsters a player reads on the battle field and on the
// card, tells apart, and sees grow along a line; and frames whose pictures fit inside them.
//
// Every figure is measured on a monster's first idle frame (its card picture):
// - its height on the battle field at 1280 x 720 and zoom rate 1 (the frame's drawn box through the
//   card's battle scale, the field's half size, the battler's drawing scale and the screen's
//   pixels a UI unit): none under kLeastFieldHeight, the median kMedianFieldHeight at least;
// - the contrast (WCAG) of its mean colour against the mean colour of every card's art window:
//   kLeastContrast at least;
// - its presence (the square root of its drawn box's area): each stage of a line kLeastGrowth
//   times the one before it at least, and the median presence of each rarity above the one below;
// - its silhouette: two monsters look alike when their alpha masks at 64 x 64 overlap (intersection
//   over union) more than kLookAlike, as drawn in the frame and each scaled to its own box.
//   Monsters of one evolution line may; any other pair fails the run.
// A failure names the bestiary line to change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/bestiary.h"
#include "tools/artgen/canvas.h"

namespace artgen {

inline constexpr int kMaskSize = 64;
inline constexpr float kLookAlike = 0.85f;
inline constexpr float kLeastFieldHeight = 40;
inline constexpr float kMedianFieldHeight = 64;
inline constexpr float kLeastContrast = 3;
inline constexpr float kLeastGrowth = 1.15f;
// Every card draws its monster on the field at this battle scale (the card table's default,
// which the content tests hold every card to).
inline constexpr float kCardBattleScale = 0.5f;

struct Mask {
  std::array<std::uint8_t, kMaskSize * kMaskSize> cells{};
};

// The picture's alpha averaged over 64 x 64 cells, a cell set where half of it is covered.
Mask SilhouetteMask(const Canvas& picture);
// Intersection over union of two masks; 0 when both are empty.
float Overlap(const Mask& a, const Mask& b);

// What the checks read of a monster's idle frame.
struct Figure {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the drawn box (alpha 0.4 and more), inclusive
  float presence = 0;                     // the square root of the box's area
  Col mean;                               // the mean colour of its opaque (alpha 0.5 and more) pixels
  Mask mask;                              // its silhouette in the frame
  Mask boxMask;                           // its silhouette scaled to its drawn box
  int height() const { return y1 >= y0 ? y1 - y0 + 1 : 0; }
};
Figure MeasureFigure(const Canvas& idle);

// Screen pixels at 1280 x 720, zoom rate 1, of `framePixels` of a battler's frame.
float FieldPixels(float framePixels);
// WCAG relative luminance of a colour, and the contrast ratio of two.
float RelativeLuminance(const Col& c);
float Contrast(const Col& a, const Col& b);

struct LookAlike {
  std::size_t a, b;  // indices into the bestiary
  float overlap;
};
// Every pair of monsters outside one line whose masks overlap more than `threshold`, the most alike
// first. `masks` holds one mask a monster, in bestiary order.
std::vector<LookAlike> LookAlikes(const std::vector<Monster>& bestiary, const std::vector<Mask>& masks, float threshold);

// The checks over a whole bestiary: one line of figures for the build's log, and one complaint a
// failure ("bestiary.txt:12: ..."). `windows` are the mean colours of the card art windows.
struct Review {
  std::vector<std::string> figures;
  std::vector<std::string> failures;
};
Review ReviewBestiary(const std::vector<Monster>& bestiary, const std::vector<Figure>& figures, const std::vector<Col>& windows,
                      const std::string& fileName);

// True when no pixel of the picture's outermost ring has any opacity, so nothing drawn was cut
// off at the frame's edge.
bool EdgeClear(const Canvas& picture);

}  // namespace artgen
