#pragma once
// The pieces the title's layouts share, all from the title's atlas (title/title_art.h): a sprite,
// the window frame that catches its own taps, the title band, text boxes, buttons with a caption
// and the text entry box. Window widgets sit at depths 0 (frame) to 4 (captions and entered text);
// each window's Create moves the whole window up to its own band.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

struct RVTitleLayout {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kText = "Text";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kCancelButton = "CancelButton";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kCaption = "Label";
  static constexpr engine::Vec2 kButtonSize{220, 64};
  static constexpr engine::Vec2 kCloseSize{56, 56};
  static constexpr engine::Vec2 kBandSize{400, 52};
  static constexpr engine::Vec2 kInputSize{400, 56};
  static constexpr int kBandFontSize = 26;
  static constexpr int kTextFontSize = 22;
  static constexpr int kCaptionFontSize = 22;
  static constexpr int kInputFontSize = 24;
  static constexpr engine::Color kTextColor{0.94f, 0.91f, 0.99f, 1};
  static constexpr engine::Color kEdgeColor{0.08f, 0.04f, 0.14f, 1};
  static constexpr engine::Color kInputColor{0.12f, 0.08f, 0.2f, 1};

  // A sprite of the title's atlas on `o`.
  static engine::ui::Sprite& TitleSprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                    bool sliced = false);
  // A label in the windows' look (light text with a dark edge), centred and shrinking to `size`.
  static engine::ui::Label& EdgedLabel(engine::Object& o, engine::Vec2 size, int fontSize, int depth);
  // The window's frame on `root` (sliced, catching the taps that land on it).
  static void Frame(engine::Object& root, engine::Vec2 size);
  // The title band with its label, at `position`.
  static engine::ui::Label& Band(engine::Object& root, engine::Vec3 position);
  // A text box of `size` at `position`.
  static engine::ui::Label& Text(engine::Object& root, const char* name, engine::Vec3 position, engine::Vec2 size,
                                 int fontSize = kTextFontSize);
  // A button with a caption label child named kCaption (none when `caption` is false).
  static engine::ui::Button& Button(engine::Object& parent, const char* name, engine::Vec3 position, const char* sprite,
                                    engine::Vec2 size, bool caption = true);
  // A text entry box: the box, a touch area, the field and the label that shows its value.
  static engine::ui::InputField& Input(engine::Object& parent, const char* name, engine::Vec3 position,
                                       engine::Vec2 size = kInputSize);

  // Look-ups on a layout copy (null when the name is missing).
  static engine::ui::Label* FindLabel(engine::Object& root, const char* name);
  static engine::ui::Button* FindButton(engine::Object& root, const char* name);
  static engine::ui::InputField* FindInput(engine::Object& root, const char* name);
};
