#pragma once
// The generator's checks on what it drew: monsters a player tells apart, and frames whose pictures
// fit inside them.
//
// Two monsters look alike when the alpha masks of their first idle frames, at 64 x 64, overlap
// (intersection over union) more than kLookAlike. Monsters of one evolution line may; any other
// pair fails the run, naming both bestiary lines so the author changes a seed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/bestiary.h"
#include "tools/artgen/canvas.h"

namespace artgen {

inline constexpr int kMaskSize = 64;
inline constexpr float kLookAlike = 0.85f;

struct Mask {
  std::array<std::uint8_t, kMaskSize * kMaskSize> cells{};
};

// The picture's alpha averaged over 64 x 64 cells, a cell set where half of it is covered.
Mask SilhouetteMask(const Canvas& picture);
// Intersection over union of two masks; 0 when both are empty.
float Overlap(const Mask& a, const Mask& b);

struct LookAlike {
  std::size_t a, b;  // indices into the bestiary
  float overlap;
};
// Every pair of monsters outside one line whose masks overlap more than `threshold`, the most alike
// first. `masks` holds one mask a monster, in bestiary order.
std::vector<LookAlike> LookAlikes(const std::vector<Monster>& bestiary, const std::vector<Mask>& masks, float threshold);

// True when no pixel of the picture's outermost ring has any opacity, so nothing drawn was cut
// off at the frame's edge.
bool EdgeClear(const Canvas& picture);

}  // namespace artgen
