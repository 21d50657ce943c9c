#pragma once
// A label: text in a font, laid out in the widget and drawn from a picture of the text that is
// made again only when something that shows changes (text, font, size, colours, effects, width,
// the screen's scale), so an unchanged label costs one picture copy a frame.
//
// Markup (unless supportEncoding is off, which shows the text literally):
//   [RRGGBB] or [RRGGBBAA]  the following text in that colour (hex), until the matching [-]
//   [-]                     back to the colour before
//   [url=LINK]...[/url]     a link; GetUrlAtPosition answers LINK over its text
// Anything else in brackets is shown as it is. A "\n" starts a new line.
//
// Overflow: ResizeFreely makes the widget the size of its text (no wrapping); ResizeHeight wraps
// at the widget's width and takes the text's height; ShrinkContent wraps at the width and shrinks
// the text until it fits the widget; ClampContent wraps and drops lines that do not fit.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Label : public Widget {
 public:
  enum class Alignment { Automatic, Left, Center, Right };  // Automatic: by the pivot
  enum class Overflow { ResizeFreely, ResizeHeight, ShrinkContent, ClampContent };
  enum class Effect { None, Shadow, Outline };

  std::string font;  // a font file or resource path; empty: gfx::Font::defaultPath()
  int fontSize = 20;  // UI units
  Alignment alignment = Alignment::Automatic;
  Overflow overflow = Overflow::ResizeFreely;
  float spacingY = 0;  // extra units between lines
  int maxLines = 0;    // 0: no limit
  bool supportEncoding = true;
  Effect effectStyle = Effect::None;
  Color effectColor = Color::black();
  Vec2 effectDistance{1, 1};
  bool applyGradient = false;
  Color gradientTop = Color::white();
  Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

  Label();
  ~Label() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The size of the laid-out text in UI units (after any shrinking).
  Vec2 printedSize();
  // Where the laid-out text lies in local units, as it is drawn (without effect padding).
  Rect printedRect();
  // The shrink factor of ShrinkContent (1 otherwise).
  float contentScale();
  // The link under a screen point (origin lower left), or "".
  std::string GetUrlAtPosition(Vec2 screenPoint);
  // The link under a point in local units, or "".
  std::string GetUrlAtLocal(Vec2 local);
  // Where a caret before character `index` (code points of the shown text) stands, in local
  // units: x, and y at the middle of its line.
  Vec2 CaretLocalPosition(int index);
  // One line's height in local units.
  float lineHeight();
  // How many times the text was turned into a picture (a label that does not change: once).
  int rasterCount() const { return rasterCount_; }
  // The shown text without its markup.
  static std::string StripCodes(std::string_view text);

  void Refresh() override;
  void Draw(const DrawContext& context) override;
  void MakePixelPerfect() override;

  struct Layout;

 private:
  std::string text_;
  std::unique_ptr<Layout> layout_;
  std::shared_ptr<gfx::Texture> picture_;
  int rasterCount_ = 0;
};

}  // namespace engine::ui
