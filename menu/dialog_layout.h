#pragma once
// The pieces the hub's dialog layouts share: the frame that catches its own taps, the title band,
// the text box and the buttons with a caption, all from the hub's atlas. Widgets sit at depths 0
// (frame) to 3 (captions); the scene adds its popup band on top.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

struct RVDialogLayout {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kText = "Text";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kCaption = "Label";
  static constexpr engine::Vec2 kButtonSize{200, 64};
  static constexpr engine::Vec2 kCloseSize{56, 56};
  static constexpr engine::Vec2 kTitleSize{380, 52};
  static constexpr int kTitleFontSize = 26;
  static constexpr int kTextFontSize = 22;
  static constexpr int kCaptionFontSize = 22;
  static constexpr engine::Color kTextColor{0.93f, 0.9f, 0.98f, 1};
  static constexpr engine::Color kEdgeColor{0.1f, 0.06f, 0.16f, 1};

  // A sprite of the hub's atlas on `o` (sliced when asked).
  static engine::ui::Sprite& HubSprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                       bool sliced = false);
  // The window's frame on `root` (sliced, catching the taps that land on it).
  static void Frame(engine::Object& root, engine::Vec2 size);
  // The title band with its label, at `position`.
  static engine::ui::Label& Title(engine::Object& root, engine::Vec3 position);
  // A text box of `size`, centred, shrinking its text to fit.
  static engine::ui::Label& Text(engine::Object& root, const char* name, engine::Vec3 position, engine::Vec2 size,
                                 int fontSize = kTextFontSize);
  // A button from the hub's atlas with a caption label child named kCaption (none for an icon
  // button: `caption` false); its sprite sliced unless it is drawn at its size (`sliced` false).
  static engine::ui::Button& Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                    const char* sprite, engine::Vec2 size, bool caption = true, bool sliced = true);

  // Look-ups on a layout copy (null when the name is missing).
  static engine::ui::Label* FindLabel(engine::Object& root, const char* name);
  static engine::ui::Button* FindButton(engine::Object& root, const char* name);
};
