#pragma once
// The pieces the option, name, password, present, notice, credit and monster preview windows
// build their layouts from, beside the hub dialogs' own (dialog_layout.h): sprites of their
// atlas, labels that show a text as it stands, a text field, a volume slider, a clipped view for
// a list or a scrolling text, and the wiring of a button to its window's handler.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"

struct RVWindowParts {
  static constexpr int kFieldFontSize = 24;
  static constexpr int kSmallFontSize = 18;
  static constexpr engine::Color kCaptionColor{0.96f, 0.84f, 0.52f, 1};

  // A sprite of the windows' atlas on `o` (sliced when asked).
  static engine::ui::Sprite& Sprite(engine::Object& o, const char* name, engine::Vec2 size, int depth,
                                    bool sliced = false);
  // A label child named `name` that shrinks its text into `size`, aligned as asked.
  static engine::ui::Label& Label(engine::Object& parent, const char* name, engine::Vec3 position, engine::Vec2 size,
                                  engine::ui::Label::Alignment alignment, int fontSize);
  // The same for a text of the player's or the cloud's own: shown exactly as it stands, never
  // read as colour codes or links.
  static engine::ui::Label& Literal(engine::Object& parent, const char* name, engine::Vec3 position, engine::Vec2 size,
                                    engine::ui::Label::Alignment alignment, int fontSize);
  // A caption in the windows' caption colour.
  static engine::ui::Label& Caption(engine::Object& parent, const char* name, engine::Vec3 position, engine::Vec2 size,
                                    engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Left);
  // A text field on a sunken plate: a tap selects it; its label child shows what is typed.
  static engine::ui::InputField& Field(engine::Object& parent, const char* name, engine::Vec3 position,
                                       engine::Vec2 size);
  // A button drawn from the windows' atlas at its size, with a caption label child named
  // RVDialogLayout::kCaption.
  static engine::ui::Button& Button(engine::Object& parent, const char* name, engine::Vec3 position, const char* sprite,
                                    engine::Vec2 size, bool caption = true);
  // A volume slider: a track that takes the touches, its glowing fill and the thumb.
  static engine::ui::Slider& Slider(engine::Object& parent, const char* name, engine::Vec3 position, float length);
  // A clipped view of `size` at `position` whose content scrolls vertically; the panel takes its
  // depth from the window's own panel when the window first shows (ClipPanelFollower), so that
  // it draws right after the panel the window lies on and not above every window of the hub.
  static engine::Object& ClipView(engine::Object& parent, const char* name, engine::Vec3 position, engine::Vec2 size);

  // Binds a button's click to a handler of its window (nothing without a button).
  template <class W>
  static void OnClick(engine::ui::Button* button, W& window, void (W::*handler)()) {
    if (!button) return;
    engine::Weak<W> weak(&window);
    button->AddOnClick([weak, handler] {
      if (W* w = weak.get()) (w->*handler)();
    });
  }
  // Look-ups on a layout copy (null when the name is missing).
  static engine::ui::Label* FindLabel(engine::Object& root, const char* name);
  static engine::ui::Button* FindButton(engine::Object& root, const char* name);
  template <class T>
  static T* Find(engine::Object& root, const char* name) {
    engine::Object* o = root.FindInDescendants(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

// Puts its object's clipping panel right after the nearest panel above it in the draw order.
class RVClipPanelFollower final : public engine::Component {
 public:
  void OnFirstFrame() override;
};
