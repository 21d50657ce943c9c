#pragma once
// The base of everything the UI draws: a rectangle of `size` UI units placed on its object by
// its pivot, drawn in the order of its panel's depth, then its own depth, then the scene's order.
// Its colour multiplies what it draws; its alpha is multiplied by the alphas of the panels above.
#include <array>

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct SDL_Texture;

namespace engine::gfx {
class Renderer;
class Texture;
}

namespace engine::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// Where the pivot lies in the rectangle: (0, 0) lower left, (1, 1) upper right.
Vec2 PivotFraction(Pivot pivot);

// What a widget needs to draw itself.
struct DrawContext {
  gfx::Renderer& renderer;
  Affine toScreen;   // local UI units to screen pixels
  float alpha = 1;   // the panels' alpha
  float pixelsPerUnit = 1;  // screen pixels per local unit (for text rasters)
};

class Widget : public Component {
 public:
  int depth = 0;
  Color color = Color::white();
  Vec2 size{100, 100};
  Pivot pivot = Pivot::Center;
  // The widget this one is drawn as part of where the tree does not say so (a badge printed on a
  // card's picture, a monster standing on its stage): the screen checks take it as this widget's
  // plate and let the two overlap. Drawing ignores it.
  Weak<Widget> drawnOn;

  float width() const { return size.x; }
  float height() const { return size.y; }
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The rectangle in local units (x, y its lower-left corner).
  Rect localRect() const;
  // Corners on the screen (top-left pixel origin): lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> ScreenCorners() const;
  // The nearest panel at or above this widget's object, if any.
  Panel* panel() const;
  // Alpha with every panel above multiplied in.
  float finalAlpha() const;

  // Gives the widget the natural size of its picture (sprites, textures); others keep theirs.
  virtual void MakePixelPerfect() {}
  // Draws the widget; the base draws nothing (an invisible rectangle, such as a blocker).
  virtual void Draw(const DrawContext& context) {}
  // Brings the widget up to date before it is measured or drawn (labels lay out their text).
  virtual void Refresh() {}

 protected:
  // A textured rectangle in local units; `uv` in 0..1 with the origin at the texture's top left
  // (x, y the top-left corner of the part); the corners take `tint`.
  static void DrawRect(const DrawContext& context, SDL_Texture* texture, Rect local, Rect uv, Color tint);
  // Rectangles of one texture that make one picture (a sprite's slices), as DrawRect each: the
  // renderer may draw them from a finished copy.
  static void DrawRects(const DrawContext& context, gfx::Texture& texture, const Rect* local, const Rect* uv, int count, Color tint);
  Color FinalColor(const DrawContext& context) const;
};

}  // namespace engine::ui
