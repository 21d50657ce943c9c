#pragma once
// The pieces every battle window's layout is made of, from the battle's atlas
// (battle/battle_art.h): sprites, the window frame that catches its own taps, edged labels, the
// title band, buttons with a caption, the holders of label pairs and icons. Widget depths inside
// a window: 0 the frame, 1 plates and bands, 2 pictures, 3 texts, 4 captions over buttons.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"

namespace RVBattleUi {

inline constexpr const char* kCaption = "Label";
inline constexpr const char* kTitle = "Title";
inline constexpr engine::Color kTextColor{0.95f, 0.92f, 1, 1};
inline constexpr engine::Color kEdgeColor{0.09f, 0.04f, 0.14f, 1};
inline constexpr engine::Color kDimTextColor{0.72f, 0.68f, 0.8f, 1};
inline constexpr engine::Vec2 kButtonSize{210, 64};
inline constexpr engine::Vec2 kCloseSize{60, 60};
inline constexpr int kTitleFontSize = 28;
inline constexpr int kTextFontSize = 22;
inline constexpr int kCaptionFontSize = 24;

// A sprite of `atlas` (the battle's by default) on `o`.
engine::ui::Sprite& Sprite(engine::Object& o, const char* sprite, engine::Vec2 size, int depth, bool sliced = false,
                           const char* atlas = nullptr);
// A child object at `position`.
engine::Object& Child(engine::Object& parent, const char* name, engine::Vec3 position);
// A label in the battle's look (light text, dark outline) on `o`; with a size, its text wraps and
// shrinks to fit.
engine::ui::Label& Text(engine::Object& o, int fontSize, int depth, engine::Vec2 size = {0, 0},
                        engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center);
// The same on a new child.
engine::ui::Label& Text(engine::Object& parent, const char* name, engine::Vec3 position, int fontSize,
                        engine::Vec2 size = {0, 0},
                        engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center);
// The window's frame on its root: the battle window sprite, catching the taps that land on it, so
// that the dimming overlay under it sees only the taps outside.
void Frame(engine::Object& root, engine::Vec2 size);
// The title band across the window's top with its label.
engine::ui::Label& Title(engine::Object& root, engine::Vec3 position, float width);
// A button with a caption (`captionSize` 0: none), sliced unless `sliced` is false.
engine::ui::Button& Button(engine::Object& parent, const char* name, engine::Vec3 position, const char* sprite,
                           engine::Vec2 size, int captionSize = kCaptionFontSize, bool sliced = true);
// The round close button of a window.
engine::ui::Button& CloseButton(engine::Object& parent, engine::Vec3 position);
// A title and a value side by side on a new child: the title left of `split`, the value right of it.
RVLabelPair& Pair(engine::Object& parent, const char* name, engine::Vec3 position, float split, int fontSize,
                  engine::Vec2 titleSize, engine::Vec2 valueSize);
// Raises every widget on `root` and below it by `band` (a window over another gets a band of its
// own, so that its dimming overlay lies above the window under it).
void ShiftDepth(engine::Object& root, int band);
// The caption of a button (the label on its caption child), or null.
engine::ui::Label* Caption(engine::ui::Button& button);
// Look-ups on a layout copy: the component on the named object or below it, active or not (null
// when the name or the component is missing).
template <class C>
C* Find(engine::Object& root, const char* name) {
  engine::Object* o = root.FindInDescendants(name);
  return o ? o->GetComponentInChildren<C>(/*includeInactive=*/true) : nullptr;
}
engine::ui::Button* FindButton(engine::Object& root, const char* name);

}  // namespace RVBattleUi
