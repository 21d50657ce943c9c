#include "tools/artgen/check.h"

#include <algorithm>

namespace artgen {

Mask SilhouetteMask(const Canvas& picture) {
  Mask m;
  const int w = picture.width(), h = picture.height();
  const auto& px = picture.pixels();
  std::array<float, kMaskSize * kMaskSize> sum{};
  std::array<int, kMaskSize * kMaskSize> count{};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x * kMaskSize / w, cy = y * kMaskSize / h;
      const std::size_t cell = static_cast<std::size_t>(cy * kMaskSize + cx);
      sum[cell] += px[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
      ++count[cell];
    }
  for (std::size_t i = 0; i < m.cells.size(); ++i) m.cells[i] = count[i] > 0 && sum[i] * 2 >= static_cast<float>(count[i]) ? 1 : 0;
  return m;
}

float Overlap(const Mask& a, const Mask& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    both += a.cells[i] & b.cells[i];
    either += a.cells[i] | b.cells[i];
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

std::vector<LookAlike> LookAlikes(const std::vector<Monster>& bestiary, const std::vector<Mask>& masks, float threshold) {
  std::vector<LookAlike> out;
  for (std::size_t i = 0; i < bestiary.size(); ++i)
    for (std::size_t j = i + 1; j < bestiary.size(); ++j) {
      if (!bestiary[i].line.empty() && bestiary[i].line == bestiary[j].line) continue;
      const float o = Overlap(masks[i], masks[j]);
      if (o > threshold) out.push_back({i, j, o});
    }
  std::stable_sort(out.begin(), out.end(), [](const LookAlike& x, const LookAlike& y) { return x.overlap > y.overlap; });
  return out;
}

bool EdgeClear(const Canvas& picture) {
  const int w = picture.width(), h = picture.height();
  const auto& px = picture.pixels();
  // What rounds to a visible byte of alpha in the PNG.
  auto clear = [&](int x, int y) { return px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] < 0.5f / 255.0f; };
  for (int x = 0; x < w; ++x)
    if (!clear(x, 0) || !clear(x, h - 1)) return false;
  for (int y = 0; y < h; ++y)
    if (!clear(0, y) || !clear(w - 1, y)) return false;
  return true;
}

}  // namespace artgen
