/*
 * A software rasteriser over one float buffer that keeps red, green, blue and alpha per pixel,
 * with colours not multiplied by alpha. Ellipse, Capsule and Polygon carry their points through
 * the current transform, then either just widen the measured bounds or turn each pixel's signed
 * distance to the edge into coverage, colour it with Shade and blend it with Put. Passes such as
 * Outline, RimLight, Flash and Silhouette rework what the buffer already holds, so they must come
 * after the shapes they should affect. SavePng and LoadPng convert between the buffer and 8-bit
 * PNG files through SDL surfaces.
 */
#include "tools/artgen/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

namespace artgen {
namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Value noise in [-1, 1] on a lattice of `cell` pixels.
float Noise(std::uint32_t seed, int x, int y) {
  // The coordinates go through unsigned, so negative lattice points wrap in a defined way and hash
  // as well as positive ones.
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 16 bits, 0..65535, map onto -1..1: 0 gives -1 and 65535 gives 1.
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}
// Blends the hashes of the four lattice points around (x, y), so the result stays in Noise's
// range. Callers set the size of the blotches by dividing their coordinates first.
float SmoothNoise(std::uint32_t seed, float x, float y) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // The smoothstep curve has no slope at 0 and 1, so neighbouring cells meet without a visible
  // crease.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Noise(seed, ix, iy), b = Noise(seed, ix + 1, iy), c = Noise(seed, ix, iy + 1), d = Noise(seed, ix + 1, iy + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// The 5 x 7 font: each glyph seven rows of five bits, the high bit on the left.
const std::map<char, std::array<std::uint8_t, 7>>& Font() {
  // Built once, on the first call. Text falls back to '?' and reads the result unchecked, so that
  // glyph has to stay in the table.
  static const std::map<char, std::array<std::uint8_t, 7>> font = {
      {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
      {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
      {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
      {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
      {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
      {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
      {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
      {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
      {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
      {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
      {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
      {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
      {'.', {0, 0, 0, 0, 0, 12, 12}},      {'!', {4, 4, 4, 4, 4, 0, 4}},        {'-', {0, 0, 0, 31, 0, 0, 0}},
      {'_', {0, 0, 0, 0, 0, 0, 31}},       {':', {0, 12, 12, 0, 12, 12, 0}},    {'/', {1, 1, 2, 4, 8, 16, 16}},
      {'?', {14, 17, 1, 2, 4, 0, 4}},      {' ', {0, 0, 0, 0, 0, 0, 0}},
  };
  return font;
}

}  // namespace

// FNV-1a in 32 bits, which gives the same value for the same bytes on every run, unlike what
// std::hash promises. Reading the bytes as unsigned char keeps the result independent of whether
// plain char is signed.
std::uint32_t HashString(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Col Hsl(float h, float s, float l, float a) {
  // The inner fmod can leave a negative hue, so a turn is added and the outer fmod removes it
  // again where it was not needed: -30 becomes 330, and 200 stays 200. Dividing by 60 gives the
  // sector, 0 up to 6.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  // c is the spread between the strongest and weakest channel, x the middle channel and m the lift
  // that sets the lightness. For h = 120, s = 1, l = 0.5: the sector is 2, c = 1, x = 0 and m = 0,
  // so the third case gives pure green.
  float c = (1 - std::abs(2 * l - 1)) * s;
  float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  float m = l - c / 2;
  float r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m, a};
}

// All zeros means fully transparent. The cast comes first so that the product is computed in
// size_t rather than int.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

// Scales about the pivot, then rotates, then shifts; the pivot itself lands on pivot + shift. The
// call replaces the earlier transform instead of adding to it.
void Canvas::SetTransform(P2 pivot, float sx, float sy, float angle, P2 shift) {
  float cs = std::cos(angle), sn = std::sin(angle);
  // p' = pivot + R(S(p - pivot)) + shift
  xf_.a = cs * sx;
  xf_.b = -sn * sy;
  xf_.c = sn * sx;
  xf_.d = cs * sy;
  xf_.tx = pivot.x + shift.x - (xf_.a * pivot.x + xf_.b * pivot.y);
  xf_.ty = pivot.y + shift.y - (xf_.c * pivot.x + xf_.d * pivot.y);
  // Radii get one factor, the geometric mean of the two scales, so a circle stays a circle under a
  // stretch: sx = 2 and sy = 0.5 move the centres but leave the radii as they were. The absolute
  // value keeps the root real when one scale is negative, as in a mirror.
  xf_.scale = std::sqrt(std::abs(sx * sy));
}

// Slides points sideways in proportion to their height from the pivot, whose own row does not
// slide. With shear 0.2 and sy 1, a point 50 pixels above the pivot moves 10 pixels left. With a
// positive sx Ellipse reads no rotation from this matrix, so its centre slides but its shape does
// not lean.
void Canvas::SetShearTransform(P2 pivot, float sx, float sy, float shear, P2 shift) {
  // p' = pivot + (sx (x - px) + shear sy (y - py), sy (y - py)) + shift
  xf_.a = sx;
  xf_.b = shear * sy;
  xf_.c = 0;
  xf_.d = sy;
  xf_.tx = pivot.x + shift.x - (xf_.a * pivot.x + xf_.b * pivot.y);
  xf_.ty = pivot.y + shift.y - xf_.d * pivot.y;
  xf_.scale = std::sqrt(std::abs(sx * sy));
}

void Canvas::ResetTransform() { xf_ = Xf{}; }

// Source-over blending for colours that are not premultiplied, hence the division by the resulting
// alpha. Half-covered opaque paint on an opaque pixel averages the two colours and stays opaque;
// on an empty pixel it keeps its full colour at alpha 0.5. Pixels off the canvas are dropped here,
// so Blit and Text need no clipping of their own.
void Canvas::Put(int x, int y, Col c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
  float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
  float sa = Clamp01(c.a * coverage);
  float da = p[3];
  float oa = sa + da * (1 - sa);
  // Fully clear paint on an empty pixel would otherwise divide zero by zero below.
  if (oa <= 0) return;
  p[0] = (c.r * sa + p[0] * da * (1 - sa)) / oa;
  p[1] = (c.g * sa + p[1] * da * (1 - sa)) / oa;
  p[2] = (c.b * sa + p[2] * da * (1 - sa)) / oa;
  p[3] = oa;
}

// While measuring, widens the bounds and returns true, which tells the caller to paint nothing.
// The bounds are not clipped to the canvas, so they also show how far a shape reaches past its
// edge.
bool Canvas::Measured(float x0, float y0, float x1, float y1) {
  if (!measuring_) return false;
  bounds_.x0 = std::min(bounds_.x0, x0);
  bounds_.y0 = std::min(bounds_.y0, y0);
  bounds_.x1 = std::max(bounds_.x1, x1);
  bounds_.y1 = std::max(bounds_.y1, y1);
  return true;
}

Col Canvas::Shade(const Paint& p, float lx, float ly, int x, int y) const {
  Col c = p.color;
  if (!p.glow) {
    // lx, ly: where in the shape, -1..1; the light comes from the upper left.
    float k = 1.0f + p.shade * (-0.45f * lx - 0.75f * ly);
    // Darkens the outer ring, from 0.82 of the radius outward. With shade 1, a point at the bottom
    // edge (0, 1) gets 1 - 0.75 - 0.216 = 0.034, which the floor below raises to 0.2 so that
    // shadows keep some of the paint's colour.
    float rim = std::max(0.0f, std::sqrt(lx * lx + ly * ly) - 0.82f) * 1.2f;
    k -= rim * p.shade;
    c = c.Scaled(std::max(0.2f, k));
  }
  if (p.grain > 0) {
    // Mixes blotches about five pixels wide with single-pixel speckle. The weights add up to 1, so
    // the brightness changes by at most the grain either way. Glowing paint skips the light above
    // but still takes grain, and the pattern is tied to canvas pixels, not to the shape.
    float n = SmoothNoise(p.seed, static_cast<float>(x) / 5.0f, static_cast<float>(y) / 5.0f) * 0.6f +
              Noise(p.seed + 7, x, y) * 0.4f;
    c = c.Scaled(1.0f + n * p.grain);
  }
  c.r = Clamp01(c.r);
  c.g = Clamp01(c.g);
  c.b = Clamp01(c.b);
  return c;
}

void Canvas::Ellipse(P2 c0, float rx, float ry, float angle, const Paint& paint) {
  P2 c = Map(c0);
  rx *= xf_.scale;
  ry *= xf_.scale;
  if (rx <= 0.2f || ry <= 0.2f) return;
  // The shape's own angle plus the rotation read from the transform's first column.
  float worldAngle = angle + std::atan2(xf_.c, xf_.a);
  float cs = std::cos(worldAngle), sn = std::sin(worldAngle);
  float ext = std::max(rx, ry) + 1.5f;
  int x0 = static_cast<int>(std::floor(c.x - ext)), x1 = static_cast<int>(std::ceil(c.x + ext));
  int y0 = static_cast<int>(std::floor(c.y - ext)), y1 = static_cast<int>(std::ceil(c.y + ext));
  if (measuring_) {
    // The exact half extents of a rotated ellipse, plus a pixel for the soft edge. The square
    // search box would be far too generous for a thin shape: with radii 40 and 5 at angle 0, hy is
    // 6 where ext is 41.5.
    const float hx = std::hypot(rx * cs, ry * sn) + 1, hy = std::hypot(rx * sn, ry * cs) + 1;
    Measured(c.x - hx, c.y - hy, c.x + hx, c.y + hy);
    return;
  }
  float m = std::min(rx, ry);
  for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
      float dx = static_cast<float>(x) + 0.5f - c.x, dy = static_cast<float>(y) + 0.5f - c.y;
      float lx = (dx * cs + dy * sn) / rx, ly = (-dx * sn + dy * cs) / ry;
      float q = std::sqrt(lx * lx + ly * ly);
      // Scaling by the smaller radius makes this exact for circles and an estimate otherwise. With
      // radii 20 and 10, a point one pixel past the long end has q = 1.05 and d = 0.5, so the soft
      // edge is wider there than at the flat sides.
      float d = (q - 1) * m;
      float cov = Clamp01(0.5f - d);
      // The light uses the unrotated offsets, so it stays at the upper left however the ellipse is
      // turned.
      if (cov > 0) Put(x, y, Shade(paint, dx / rx, dy / ry, x, y), cov);
    }
}

// Draws a limb with round ends whose radius runs evenly from ra at a to rb at b. Each pixel is
// measured against its nearest point on the segment; when both ends coincide, t stays 0 and a disc
// of radius ra remains.
void Canvas::Capsule(P2 a0, P2 b0, float ra, float rb, const Paint& paint) {
  P2 a = Map(a0), b = Map(b0);
  ra *= xf_.scale;
  rb *= xf_.scale;
  float ext = std::max(ra, rb) + 1.5f;
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - ext)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + ext));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - ext)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + ext));
  if (Measured(std::min(a.x, b.x) - ext, std::min(a.y, b.y) - ext, std::max(a.x, b.x) + ext, std::max(a.y, b.y) + ext)) return;
  float vx = b.x - a.x, vy = b.y - a.y;
  float len2 = vx * vx + vy * vy;
  float len = std::sqrt(len2);
  float nx = len > 0 ? -vy / len : 0, ny = len > 0 ? vx / len : 1;
  for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
      float px = static_cast<float>(x) + 0.5f - a.x, py = static_cast<float>(y) + 0.5f - a.y;
      float t = len2 > 0 ? Clamp01((px * vx + py * vy) / len2) : 0;
      float r = ra + (rb - ra) * t;
      float qx = px - vx * t, qy = py - vy * t;
      float dist = std::sqrt(qx * qx + qy * qy);
      float cov = Clamp01(0.5f - (dist - r));
      if (cov <= 0) continue;
      float side = r > 0 ? (qx * nx + qy * ny) / r : 0;
      // Lit like a cylinder: across the limb, with the light from above.
      float lx = side * (nx < 0 ? -1.0f : 1.0f) * 0.7f, ly = side * ny - 0.2f;
      Put(x, y, Shade(paint, lx, ly, x, y), cov);
    }
}

// Fills by the even-odd rule, so areas where the outline overlaps itself twice become holes. The
// distance to the nearest edge, negative inside, gives the soft border. Fewer than three points
// draw nothing.
void Canvas::Polygon(const std::vector<P2>& points0, const Paint& paint) {
  if (points0.size() < 3) return;
  std::vector<P2> pts;
  for (P2 p : points0) pts.push_back(Map(p));
  float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
  for (P2 p : pts) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  if (Measured(minx - 1, miny - 1, maxx + 1, maxy + 1)) return;
  float cx = (minx + maxx) / 2, cy = (miny + maxy) / 2;
  // At least 1, so that a polygon with no width or height does not divide by zero in the shading.
  float hx = std::max(1.0f, (maxx - minx) / 2), hy = std::max(1.0f, (maxy - miny) / 2);
  for (int y = std::max(0, static_cast<int>(miny) - 1); y <= std::min(h_ - 1, static_cast<int>(maxy) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(minx) - 1); x <= std::min(w_ - 1, static_cast<int>(maxx) + 1); ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      bool inside = false;
      float best = 1e9f;
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        P2 p = pts[i], q = pts[j];
        // The comparison is strict on one side only, so a vertex shared by two edges is not
        // counted twice. Horizontal edges fail the first test, which keeps the division away from
        // zero.
        if ((p.y > py) != (q.y > py) && px < (q.x - p.x) * (py - p.y) / (q.y - p.y) + p.x) inside = !inside;
        float ex = q.x - p.x, ey = q.y - p.y;
        float l2 = ex * ex + ey * ey;
        float t = l2 > 0 ? Clamp01(((px - p.x) * ex + (py - p.y) * ey) / l2) : 0;
        float dx = px - p.x - ex * t, dy = py - p.y - ey * t;
        best = std::min(best, dx * dx + dy * dy);
      }
      float d = std::sqrt(best) * (inside ? -1.0f : 1.0f);
      float cov = Clamp01(0.5f - d);
      if (cov > 0) Put(x, y, Shade(paint, (px - cx) / hx, (py - cy) / hy, x, y), cov);
    }
}

// Takes plain canvas pixels: neither the transform nor the measuring applies here.
void Canvas::RoundRect(float x, float y, float w, float h, float radius, const Paint& paint) {
  for (int py = std::max(0, static_cast<int>(y)); py < std::min(h_, static_cast<int>(std::ceil(y + h))); ++py)
    for (int px = std::max(0, static_cast<int>(x)); px < std::min(w_, static_cast<int>(std::ceil(x + w))); ++px) {
      float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
      const float ix = std::abs(fx - (x + w / 2)) - (w / 2 - radius);
      const float iy = std::abs(fy - (y + h / 2)) - (h / 2 - radius);
      const float qx = std::max(ix, 0.0f), qy = std::max(iy, 0.0f);
      // Signed distance to the rounded box: negative inside, so a square corner (radius 0) is
      // solid all the way to its edge.
      float d = std::sqrt(qx * qx + qy * qy) + std::min(std::max(ix, iy), 0.0f) - radius;
      float cov = Clamp01(0.5f - d);
      if (cov > 0) Put(px, py, Shade(paint, (fx - x) / w * 2 - 1, (fy - y) / h * 2 - 1, px, py), cov);
    }
}

// Places the other canvas with its top left corner at (ox, oy), without the transform; its own
// alpha is multiplied by the given one.
void Canvas::Blit(const Canvas& other, int ox, int oy, float alpha) {
  for (int y = 0; y < other.h_; ++y)
    for (int x = 0; x < other.w_; ++x) {
      const float* s = &other.px_[(static_cast<std::size_t>(y) * other.w_ + x) * 4];
      if (s[3] > 0) Put(ox + x, oy + y, {s[0], s[1], s[2], s[3]}, alpha);
    }
}

// Recolours just the pixels that already hold something and leaves their alpha alone, so the
// silhouette cannot grow. Pixels are paired by index, so both canvases need the same width for
// them to line up.
void Canvas::BlitAtop(const Canvas& other) {
  for (std::size_t i = 0; i < px_.size() && i < other.px_.size(); i += 4) {
    float a = other.px_[i + 3];
    if (a <= 0 || px_[i + 3] <= 0) continue;
    for (int k = 0; k < 3; ++k) px_[i + k] += (other.px_[i + k] - px_[i + k]) * a;
  }
}

// Mask alpha 1 clears a pixel and 0.5 halves its alpha; the mask's colours play no part. Pairs
// pixels by index, as BlitAtop does.
void Canvas::EraseWhere(const Canvas& mask) {
  for (std::size_t i = 0; i < px_.size() && i < mask.px_.size(); i += 4) px_[i + 3] *= 1 - mask.px_[i + 3];
}

void Canvas::Outline(Col color, int t) {
  // The alpha grown by `t` pixels (a separable maximum), drawn beneath what is there.
  std::vector<float> a(static_cast<std::size_t>(w_) * h_), tmp(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = px_[i * 4 + 3];
  // Rows first, then columns over that result, gives the maximum over a square of 2t + 1 pixels a
  // side for far fewer reads. Both passes read copies, so an outline pixel written below cannot
  // grow an outline of its own.
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float m = 0;
      for (int k = std::max(0, x - t); k <= std::min(w_ - 1, x + t); ++k) m = std::max(m, a[static_cast<std::size_t>(y) * w_ + k]);
      tmp[static_cast<std::size_t>(y) * w_ + x] = m;
    }
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float m = 0;
      for (int k = std::max(0, y - t); k <= std::min(h_ - 1, y + t); ++k) m = std::max(m, tmp[static_cast<std::size_t>(k) * w_ + x]);
      float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
      float da = p[3];
      if (da >= 1 || m <= da) continue;
      // Chosen so that, with an opaque outline colour, the final alpha is exactly m: da = 0.25 and
      // m = 0.75 give oa = 0.667, and 0.25 + 0.667 * 0.75 = 0.75. Solid pixels were skipped above,
      // so 1 - da is not zero.
      float oa = std::min(1.0f, (m - da) / (1 - da)) * color.a;
      // The shape over the outline.
      float outA = da + oa * (1 - da);
      p[0] = (p[0] * da + color.r * oa * (1 - da)) / outA;
      p[1] = (p[1] * da + color.g * oa * (1 - da)) / outA;
      p[2] = (p[2] * da + color.b * oa * (1 - da)) / outA;
      p[3] = outA;
    }
}

// Adds light to pixels that are already drawn and leaves their alpha alone, so it casts no halo on
// empty ground. Since it adds no extent, it does nothing while measuring.
void Canvas::GlowSpot(P2 c0, float r, Col color, float strength) {
  const P2 c = Map(c0);
  r *= xf_.scale;
  if (measuring_ || r <= 0.5f) return;
  for (int y = std::max(0, static_cast<int>(c.y - r)); y <= std::min(h_ - 1, static_cast<int>(c.y + r)); ++y)
    for (int x = std::max(0, static_cast<int>(c.x - r)); x <= std::min(w_ - 1, static_cast<int>(c.x + r)); ++x) {
      float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
      if (p[3] <= 0) continue;
      const float dx = static_cast<float>(x) + 0.5f - c.x, dy = static_cast<float>(y) + 0.5f - c.y;
      const float f = 1 - std::sqrt(dx * dx + dy * dy) / r;
      if (f <= 0) continue;
      // Squaring gives a soft fall-off: halfway out, a quarter of the strength is left.
      const float k = strength * f * f;
      p[0] = Clamp01(p[0] + color.r * k);
      p[1] = Clamp01(p[1] + color.g * k);
      p[2] = Clamp01(p[2] + color.b * k);
    }
}

void Canvas::RimLight(Col color, int width, float strength) {
  if (measuring_) return;
  const std::vector<float> before = px_;
  // Everything outside the canvas counts as open air, so a shape cut by the top or right edge is
  // lit there too.
  auto alpha = [&](int x, int y) { return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0.0f : before[(static_cast<std::size_t>(y) * w_ + x) * 4 + 3]; };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
      if (p[3] < 0.5f) continue;
      // The nearer the open air up and behind, the brighter.
      float k = 0;
      // Walks diagonally up and to the right until it meets air. With width 3, air one step away
      // gives full strength, two steps 2/3 and three steps 1/3.
      for (int d = 1; d <= width; ++d)
        if (alpha(x + d, y - d) < 0.5f) {
          k = 1 - static_cast<float>(d - 1) / static_cast<float>(width);
          break;
        }
      if (k <= 0) continue;
      k *= strength;
      p[0] = Clamp01(p[0] + color.r * k);
      p[1] = Clamp01(p[1] + color.g * k);
      p[2] = Clamp01(p[2] + color.b * k);
    }
}

// Lifts the channels equally towards white, and an amount of 1 reaches it. Clear pixels change
// colour too but stay invisible, since alpha is untouched.
void Canvas::Flash(float amount) {
  for (std::size_t i = 0; i < px_.size(); i += 4)
    for (int k = 0; k < 3; ++k) px_[i + k] = Clamp01(px_[i + k] + amount);
}

// Moves each colour towards the tint: 0 changes nothing and 1 replaces it. There is no clamp, so
// the amount should stay within 0..1.
void Canvas::Tint(Col tint, float amount) {
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    px_[i] += (tint.r - px_[i]) * amount;
    px_[i + 1] += (tint.g - px_[i + 1]) * amount;
    px_[i + 2] += (tint.b - px_[i + 2]) * amount;
  }
}

// Replaces every colour but keeps the shape's soft edges, scaling their alpha by the colour's own.
void Canvas::Silhouette(Col color) {
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = color.r;
    px_[i + 1] = color.g;
    px_[i + 2] = color.b;
    px_[i + 3] *= color.a;
  }
}

// Each character takes five columns and a gap, and the last gap is dropped: two characters at
// scale 2 measure 2 * 6 * 2 - 2 = 22. Text returns the same width and has to stay in step with
// this.
float Canvas::TextWidth(const std::string& text, float scale) { return static_cast<float>(text.size()) * 6 * scale - scale; }

float Canvas::Text(const std::string& text, float x, float y, float scale, Col color) {
  const auto& font = Font();
  float cx = x;
  for (char ch : text) {
    // The font has capitals only. The cast matters because toupper is undefined for negative
    // values other than EOF.
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto it = font.find(up);
    // Characters without a glyph show as '?'. Text is read byte by byte, so a multi-byte UTF-8
    // character draws one for each of its bytes.
    if (it == font.end()) it = font.find('?');
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (it->second[static_cast<std::size_t>(row)] & (16 >> col)) {
          // Each font pixel covers the whole pixels between its edges, so scaled text has no seams.
          const int px0 = static_cast<int>(std::floor(cx + static_cast<float>(col) * scale));
          const int px1 = static_cast<int>(std::floor(cx + static_cast<float>(col + 1) * scale));
          const int py0 = static_cast<int>(std::floor(y + static_cast<float>(row) * scale));
          const int py1 = static_cast<int>(std::floor(y + static_cast<float>(row + 1) * scale));
          // At least one pixel each way, so strokes do not vanish at scales below 1.
          for (int yy = py0; yy < std::max(py1, py0 + 1); ++yy)
            for (int xx = px0; xx < std::max(px1, px0 + 1); ++xx) Put(xx, yy, color, 1);
        }
    cx += 6 * scale;
  }
  return cx - x - scale;
}

bool Canvas::SavePng(const std::string& path) const {
  // RGBA32 names a byte order, so the bytes lie as red, green, blue, alpha on any machine.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* out = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
      // Rows are stepped by the pitch, since SDL may pad them beyond w_ * 4 bytes.
      std::uint8_t* o = out + y * s->pitch + x * 4;
      for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>(std::lround(Clamp01(p[k]) * 255.0f));
      // Passes such as Flash leave colour in clear pixels; this keeps it out of the file.
      if (o[3] == 0) o[0] = o[1] = o[2] = 0;
    }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// The box of the pixels with at least this alpha, its right and bottom edges exclusive: a single
// pixel at (3, 5) gives 3, 5, 4, 6. If none qualifies, the box comes back inverted, with x0 = w_
// and x1 = 0, and a caller can tell it is empty by that.
Canvas::Box Canvas::DrawnBox(float alpha) const {
  Box b{static_cast<float>(w_), static_cast<float>(h_), 0, 0};
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (px_[(static_cast<std::size_t>(y) * w_ + x) * 4 + 3] >= alpha) {
        b.x0 = std::min(b.x0, static_cast<float>(x)), b.y0 = std::min(b.y0, static_cast<float>(y));
        b.x1 = std::max(b.x1, static_cast<float>(x + 1)), b.y1 = std::max(b.y1, static_cast<float>(y + 1));
      }
  return b;
}

// Loads a rectangle of an image; a negative w or h means up to the right or bottom edge. A
// rectangle that does not lie wholly inside the image gives nullopt rather than a clipped part, as
// does a file that cannot be read.
std::optional<Canvas> Canvas::LoadPng(const std::string& path, int x, int y, int w, int h) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return std::nullopt;
  // Whatever layout the file had, this yields four bytes per pixel in the order the copy below
  // indexes.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::nullopt;
  if (w < 0) w = s->w - x;
  if (h < 0) h = s->h - y;
  std::optional<Canvas> out;
  if (x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= s->w && y + h <= s->h) {
    out.emplace(w, h);
    const auto* in = static_cast<const std::uint8_t*>(s->pixels);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        for (int k = 0; k < 4; ++k)
          out->px_[(static_cast<std::size_t>(j) * w + i) * 4 + k] = in[(y + j) * s->pitch + (x + i) * 4 + k] / 255.0f;
  }
  // Reached whether or not the rectangle fitted, so the surface is freed on both paths.
  SDL_FreeSurface(s);
  return out;
}

}  // namespace artgen
