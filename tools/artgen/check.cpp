/*
 * Turns drawn pictures into numbers and judges a whole bestiary by them. MeasureFigure reduces an
 * idle frame to its box, mean colour and two silhouette masks; ReviewBestiary then compares those
 * figures with the limits and with each other, using LookAlikes and Overlap for the masks.
 * Monsters, figures and masks are matched by index alone, so the lists must keep one order.
 * Failures are collected as text and do not stop the review, so one run reports them all.
 * EdgeClear is a separate test on a single picture.
 */
#include "tools/artgen/check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "battle/layout.h"

namespace artgen {
namespace {

// Pixels are stored row by row, four floats each, with alpha last. The coordinates are not
// checked.
float Alpha(const Canvas& c, int x, int y) { return c.pixels()[(static_cast<std::size_t>(y) * c.width() + x) * 4 + 3]; }

// Cells of `m` set where half of the cell is covered, from summed alphas.
Mask FromSums(const std::array<float, kMaskSize * kMaskSize>& sum, const std::array<int, kMaskSize * kMaskSize>& count) {
  Mask m;
  // Tests for a mean alpha of at least 0.5 without dividing: four pixels summing to 2.0 set the
  // cell, 1.9 does not. A cell that no pixel reached stays unset.
  for (std::size_t i = 0; i < m.cells.size(); ++i) m.cells[i] = count[i] > 0 && sum[i] * 2 >= static_cast<float>(count[i]) ? 1 : 0;
  return m;
}

// Takes a copy because sorting must not disturb the caller's list, which is still indexed by
// monster. An even count averages the middle pair: 40, 60, 70, 90 gives 65.
float Median(std::vector<float> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// All three values are passed as doubles whatever the format uses, so it may hold only floating
// conversions, three at most; counts are printed with %.0f. Text beyond 255 characters is cut.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

Mask SilhouetteMask(const Canvas& picture) {
  const int w = picture.width(), h = picture.height();
  std::array<float, kMaskSize * kMaskSize> sum{};
  std::array<int, kMaskSize * kMaskSize> count{};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Multiplying before dividing spreads the pixels over all the cells: in a frame 128 wide, x
      // = 127 gives 127 * 64 / 128 = 63. The row must be rounded down before it is multiplied by
      // the mask's width, hence the inner brackets.
      const std::size_t cell = static_cast<std::size_t>((y * kMaskSize / h) * kMaskSize + x * kMaskSize / w);
      sum[cell] += Alpha(picture, x, y);
      ++count[cell];
    }
  return FromSums(sum, count);
}

float Overlap(const Mask& a, const Mask& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    // Cells hold only 0 or 1, so the bitwise results can be summed as counts.
    both += a.cells[i] & b.cells[i];
    either += a.cells[i] | b.cells[i];
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

Figure MeasureFigure(const Canvas& idle) {
  Figure f;
  const Canvas::Box box = idle.DrawnBox(kDrawnAlpha);
  // DrawnBox ends one past the last pixel while Figure's box is inclusive, hence the - 1. With
  // nothing drawn the defaults stay, and x1 < x0 marks the figure as empty.
  if (box.x1 > box.x0)
    f.x0 = static_cast<int>(box.x0), f.y0 = static_cast<int>(box.y0), f.x1 = static_cast<int>(box.x1) - 1, f.y1 = static_cast<int>(box.y1) - 1;
  double r = 0, g = 0, b = 0;
  int opaque = 0;
  for (int y = 0; y < idle.height(); ++y)
    for (int x = 0; x < idle.width(); ++x) {
      if (Alpha(idle, x, y) < 0.5f) continue;
      const float* p = &idle.pixels()[(static_cast<std::size_t>(y) * idle.width() + x) * 4];
      r += p[0], g += p[1], b += p[2];
      ++opaque;
    }
  // Each pixel that passes the alpha test counts equally. Without one the mean stays at the
  // default, opaque black.
  if (opaque > 0) f.mean = {static_cast<float>(r / opaque), static_cast<float>(g / opaque), static_cast<float>(b / opaque), 1};
  f.mask = SilhouetteMask(idle);
  // An empty figure leaves with presence 0 and a blank boxMask. Going on would give a width and
  // height of 0, and the filling step below would read outside the picture.
  if (f.x1 < f.x0) return f;
  const int w = f.x1 - f.x0 + 1, h = f.y1 - f.y0 + 1;
  // The side of a square with the box's area: 100 x 64 gives 80.
  f.presence = std::sqrt(static_cast<float>(w) * static_cast<float>(h));
  std::array<float, kMaskSize * kMaskSize> sum{};
  std::array<int, kMaskSize * kMaskSize> count{};
  for (int y = f.y0; y <= f.y1; ++y)
    for (int x = f.x0; x <= f.x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(((y - f.y0) * kMaskSize / h) * kMaskSize + (x - f.x0) * kMaskSize / w);
      sum[cell] += Alpha(idle, x, y);
      ++count[cell];
    }
  // A box narrower than the mask leaves cells that no pixel falls in: each takes its neighbour's.
  for (int y = 0; y < kMaskSize; ++y)
    for (int x = 0; x < kMaskSize; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kMaskSize + x);
      if (count[i] > 0) continue;
      // Maps the cell back to a pixel of the box. With w = 32, pixels 0 and 1 land in cells 0 and
      // 2; cell 1 gets 1 * 32 / 64 = 0 and so copies pixel 0.
      const int sx = std::min(x * w / kMaskSize, w - 1), sy = std::min(y * h / kMaskSize, h - 1);
      sum[i] = Alpha(idle, f.x0 + sx, f.y0 + sy);
      count[i] = 1;
    }
  f.boxMask = FromSums(sum, count);
  return f;
}

float FieldPixels(float framePixels) {
  // The UI is 960 units wide on a 16:9 screen.
  constexpr float kScreenRate = 1280.0f / 960.0f;
  return framePixels * kCardBattleScale * RVBattleLayout::kFieldScale * RVBattleLayout::kBattlerDrawScale * kScreenRate;
}

float RelativeLuminance(const Col& c) {
  // Undoes the sRGB curve, because the weights below apply to linear light. Channels are expected
  // in 0 to 1, and alpha plays no part.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const Col& a, const Col& b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The lighter colour goes on top, so the order of arguments does not matter. Equal colours give
  // 1, white on black 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LookAlike> LookAlikes(const std::vector<Monster>& bestiary, const std::vector<Mask>& masks, float threshold) {
  std::vector<LookAlike> out;
  for (std::size_t i = 0; i < bestiary.size(); ++i)
    for (std::size_t j = i + 1; j < bestiary.size(); ++j) {
      // An empty line name means the monster belongs to no line. Without that test all such
      // monsters would count as one family and never be compared.
      if (!bestiary[i].line.empty() && bestiary[i].line == bestiary[j].line) continue;
      const float o = Overlap(masks[i], masks[j]);
      if (o > threshold) out.push_back({i, j, o});
    }
  // Stable, so equally alike pairs keep bestiary order and the report reads the same on every run.
  std::stable_sort(out.begin(), out.end(), [](const LookAlike& x, const LookAlike& y) { return x.overlap > y.overlap; });
  return out;
}

Review ReviewBestiary(const std::vector<Monster>& bestiary, const std::vector<Figure>& figures, const std::vector<Col>& windows,
                      const std::string& fileName) {
  Review out;
  auto at = [&](const Monster& m) { return fileName + ":" + std::to_string(m.row) + ": " + m.name; };
  // Everything below indexes figures by monster and reads at least one entry, so an empty or
  // mismatched list ends here, as a failure.
  if (bestiary.empty() || figures.size() != bestiary.size()) {
    out.failures.push_back(fileName + ": no monsters to review");
    return out;
  }
  // Heights on the field.
  std::vector<float> heights;
  std::size_t lowest = 0;
  for (std::size_t i = 0; i < bestiary.size(); ++i) {
    heights.push_back(FieldPixels(static_cast<float>(figures[i].height())));
    if (heights[i] < heights[lowest]) lowest = i;
    if (heights[i] < kLeastFieldHeight)
      out.failures.push_back(at(bestiary[i]) + Format(" stands %.0f px tall on the field, under %.0f px: draw it larger", heights[i], kLeastFieldHeight));
  }
  const float median = Median(heights);
  if (median < kMedianFieldHeight)
    out.failures.push_back(fileName + Format(": the monsters' median height on the field is %.1f px, under %.0f px", median, kMedianFieldHeight));
  out.figures.push_back(Format("field height at 1280x720: median %.1f px, lowest %.1f px", median, heights[lowest]) + " (" +
                        bestiary[lowest].name + ")");
  // Contrast against every card's art window.
  std::vector<float> contrasts;
  std::size_t flattest = 0;
  int under = 0;
  for (std::size_t i = 0; i < bestiary.size(); ++i) {
    // Starts above any possible ratio, which is 21 at most, so the first window replaces it.
    float least = 1e9f;
    for (const Col& w : windows) least = std::min(least, Contrast(figures[i].mean, w));
    contrasts.push_back(least);
    if (least < contrasts[flattest]) flattest = i;
    if (least < kLeastContrast) {
      ++under;
      out.failures.push_back(at(bestiary[i]) + Format(" stands %.2f:1 against its card's art window, under %.0f:1: lighten its palette", least, kLeastContrast));
    }
  }
  out.figures.push_back(Format("contrast against the art windows: %.0f under 3:1, median %.2f, lowest %.2f", under, Median(contrasts),
                               contrasts[flattest]) + " (" + bestiary[flattest].name + ")");
  // Growth along a line.
  std::map<std::string, std::vector<std::size_t>> lines;
  for (std::size_t i = 0; i < bestiary.size(); ++i)
    if (!bestiary[i].line.empty()) lines[bestiary[i].line].push_back(i);
  float leastGrowth = 1e9f, mostGrowth = 0;
  for (auto& [name, members] : lines) {
    // The file may list a line's stages in any order, and growth is measured between neighbours in
    // this list.
    std::sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) { return bestiary[a].stage < bestiary[b].stage; });
    for (std::size_t k = 1; k < members.size(); ++k) {
      // The floor of 1 avoids dividing by zero when the earlier stage is an empty figure. From 80
      // to 100 is x1.25 and passes; 80 to 88 is x1.10 and fails.
      const float g = figures[members[k]].presence / std::max(1.0f, figures[members[k - 1]].presence);
      leastGrowth = std::min(leastGrowth, g);
      mostGrowth = std::max(mostGrowth, g);
      if (g < kLeastGrowth)
        out.failures.push_back(at(bestiary[members[k]]) + Format(" is only x%.2f of its line's stage before, under x%.2f", g, kLeastGrowth));
    }
  }
  if (!lines.empty()) out.figures.push_back(Format("growth a stage: x%.2f to x%.2f", leastGrowth, mostGrowth));
  // Rarer looks larger.
  std::map<int, std::vector<float>> byRarity;
  for (std::size_t i = 0; i < bestiary.size(); ++i) byRarity[bestiary[i].rarity].push_back(figures[i].presence);
  std::string sizes = "presence by rarity:";
  float below = 0;
  // The map walks the rarities upward and skips absent ones, so each is compared with the nearest
  // lower one present. An equal median fails too.
  for (const auto& [rarity, list] : byRarity) {
    const float m = Median(list);
    sizes += std::string(" ") + kRarities[rarity] + Format(" %.0f", m);
    if (m <= below) out.failures.push_back(fileName + ": the " + kRarities[rarity] + Format(" cards' median presence %.0f is no larger than the rarity's below (%.0f)", m, below));
    below = m;
  }
  out.figures.push_back(sizes);
  // Look-alikes, as drawn and each scaled to its box.
  for (int scaled = 0; scaled < 2; ++scaled) {
    std::vector<Mask> masks;
    for (const Figure& f : figures) masks.push_back(scaled ? f.boxMask : f.mask);
    // Threshold 0 keeps every pair that overlaps at all, so the log can name the closest pair even
    // when none fails.
    const auto alike = LookAlikes(bestiary, masks, 0);
    if (!alike.empty())
      out.figures.push_back(Format(scaled ? "silhouettes scaled to their boxes: most alike %.2f" : "silhouettes in the frame: most alike %.2f",
                                   alike[0].overlap) + " (" + bestiary[alike[0].a].name + ", " + bestiary[alike[0].b].name + ")");
    for (const LookAlike& p : alike) {
      // Pairs come most alike first, so the rest are within the limit too.
      if (p.overlap <= kLookAlike) break;
      const Monster &a = bestiary[p.a], &b = bestiary[p.b];
      // The complaint is placed at b, the later of the two in the bestiary. Rounding down keeps a
      // near match from reading as identical: 0.998 prints as 99%.
      out.failures.push_back(at(b) + " looks like " + a.name + " (line " + std::to_string(a.row) + "): their silhouettes" +
                             (scaled ? " scaled to their boxes" : "") + Format(" overlap %.0f%%; change a seed", std::floor(p.overlap * 100)));
    }
  }
  return out;
}

bool EdgeClear(const Canvas& picture) {
  const int w = picture.width(), h = picture.height();
  // What rounds to a visible byte of alpha in the PNG.
  auto clear = [&](int x, int y) { return Alpha(picture, x, y) < 0.5f / 255.0f; };
  // Tests the top and bottom rows, then the side columns. The picture must be at least one pixel
  // each way.
  for (int x = 0; x < w; ++x)
    if (!clear(x, 0) || !clear(x, h - 1)) return false;
  for (int y = 0; y < h; ++y)
    if (!clear(0, y) || !clear(w - 1, y)) return false;
  return true;
}

}  // namespace artgen
