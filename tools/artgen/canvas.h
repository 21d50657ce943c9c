#pragma once
// The art generator's drawing surface: anti-aliased shapes (ellipses, tapered capsules, polygons)
// filled with shaded, lightly noisy colour, an outline pass, a small pixel font, and PNG output.
// Coordinates are pixels, y down; a transform maps the shapes a drawing function gives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
  Col Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  Col WithAlpha(float na) const { return {r, g, b, na}; }
  Col Mix(const Col& o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t}; }
};
// Hue in degrees, saturation and lightness 0..1.
Col Hsl(float h, float s, float l, float a = 1);

struct P2 {
  float x = 0, y = 0;
};

// How a shape is filled: its colour lit from the upper left, darker below, with grain.
struct Paint {
  Col color;
  float shade = 0.35f;  // strength of the light and shadow
  float grain = 0.05f;  // noise amplitude
  std::uint32_t seed = 1;
  bool glow = false;    // unlit (eyes, fire): no shading
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<float>& pixels() const { return px_; }  // straight RGBA

  // The transform applied to every shape: scale about a pivot, a rotation, then a shift.
  void SetTransform(P2 pivot, float scaleX, float scaleY, float angle, P2 shift);
  // Scale about a pivot with the top sheared sideways by `shear` (x moves by -shear times the
  // height above the pivot), then a shift: a lean that keeps the feet on the ground.
  void SetShearTransform(P2 pivot, float scaleX, float scaleY, float shear, P2 shift);
  void ResetTransform();

  void Ellipse(P2 c, float rx, float ry, float angle, const Paint& paint);
  void Circle(P2 c, float r, const Paint& paint) { Ellipse(c, r, r, 0, paint); }
  // A limb: from a (radius ra) to b (radius rb), rounded ends.
  void Capsule(P2 a, P2 b, float ra, float rb, const Paint& paint);
  void Polygon(const std::vector<P2>& points, const Paint& paint);
  // Straight rectangle in canvas pixels (no transform), with rounded corners.
  void RoundRect(float x, float y, float w, float h, float radius, const Paint& paint);

  // Draws `other` over this one at (x, y).
  void Blit(const Canvas& other, int x, int y, float alpha = 1);
  // Draws `other` (same size) only where this one is drawn, keeping this one's alpha.
  void BlitAtop(const Canvas& other);
  // Clears what lies under `mask` (same size), by the mask's alpha.
  void EraseWhere(const Canvas& mask);
  // A dark outline of `thickness` pixels around everything drawn so far, drawn only where the
  // picture is less covered than its surroundings: beneath an edge, never through a translucent
  // wing or bubble.
  void Outline(Col color, int thickness);
  // Light added to the colour of what is drawn (alpha untouched): a soft spot of `color` around
  // `c` (through the transform) of radius `r`, the glow of eyes and markings.
  void GlowSpot(P2 c, float r, Col color, float strength);
  // A rim of `color` added along the edges that face up and back (the upper right), `width` pixels
  // deep: the light of the card's colour behind the monster.
  void RimLight(Col color, int width, float strength);
  // White added to every drawn pixel (alpha untouched): the hit flash.
  void Flash(float amount);
  // Multiplies every pixel's colour toward `tint` by `amount` (hit flashes, silhouettes).
  void Tint(Col tint, float amount);
  // Every pixel's colour replaced, alpha kept and scaled.
  void Silhouette(Col color);

  // Text in the built-in 5 x 7 pixel font, `scale` pixels a font pixel; answers its width.
  float Text(const std::string& text, float x, float y, float scale, Col color);
  static float TextWidth(const std::string& text, float scale);

  bool SavePng(const std::string& path) const;
  // The rectangle (x, y, w, h) of a PNG file (w or h -1: to its edge); none when the file cannot
  // be read or the rectangle leaves it.
  static std::optional<Canvas> LoadPng(const std::string& path, int x = 0, int y = 0, int w = -1, int h = -1);

  // In measuring mode shapes only grow `Bounds` and draw nothing: the extent of a drawing at the
  // cost of its geometry.
  struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  };
  void SetMeasuring(bool on) { measuring_ = on; }
  const Box& Bounds() const { return bounds_; }
  // The pixels whose alpha is `alpha` or more: x0, y0 the first column and row, x1, y1 one past
  // the last (x1 <= x0 when there are none).
  Box DrawnBox(float alpha) const;

 private:
  struct Xf {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty
    float scale = 1;
  };
  P2 Map(P2 p) const { return {xf_.a * p.x + xf_.b * p.y + xf_.tx, xf_.c * p.x + xf_.d * p.y + xf_.ty}; }
  void Put(int x, int y, Col c, float coverage);
  // In measuring mode: grows the bounds by the box and answers true (the shape draws nothing).
  bool Measured(float x0, float y0, float x1, float y1);
  Col Shade(const Paint& p, float lx, float ly, int x, int y) const;

  int w_, h_;
  std::vector<float> px_;
  Xf xf_;
  bool measuring_ = false;
  Box bounds_;
};

// A small deterministic generator for the art.
class Rand {
 public:
  explicit Rand(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
    for (int i = 0; i < 3; ++i) Next();
  }
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Int(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }
  float Unit() { return static_cast<float>(Next() & 0xFFFFFF) / 16777216.0f; }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::uint32_t s_;
};

std::uint32_t HashString(const std::string& s);

}  // namespace artgen
