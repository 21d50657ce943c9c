#pragma once
// The builders every layout of the game is made of, in the hub, the battle and the title alike:
// sprites of one atlas, edged text labels, the window frame and its title band, buttons with a
// caption, text fields, sliders, clipped scroll views and pooled lists, label holders; the look-ups
// a window's Attach makes on its layout copy; and the binding of a widget's callback to a handler
// of the component that owns it.
//
// An RVLayout is a look: the atlas its sprites come from, the colours of its texts, the frame, band,
// caption and field of its windows. Each scene keeps its looks as constants beside its art names
// (menu/hub_look.h, battle/battle_look.h, title/title_look.h) and builds through them:
//
//   RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
//                           RVHubLook::kButtonSize);
//
// What differs between two widgets of one look (a depth, a font size, an unsliced sprite) is said
// where the widget is built.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "framework/list_view.h"

// The title band across a window's top: its sprite and size, its label's font, depth, and how
// much smaller than the band the label is.
struct RVLayoutBand {
  const char* sprite = nullptr;
  engine::Vec2 size{};
  engine::Vec2 inset{};
  int fontSize = 0;
  int depth = 0;
};

// The caption over a button: its font, how far above the button it draws, and how much smaller
// than the button it is.
struct RVLayoutCaption {
  int fontSize = 0;
  int raise = 0;
  engine::Vec2 inset{};
};

// A text field: its plate, and the label child that shows what is typed, from the plate's left
// edge; an outlined label takes the look's text colours and shrinks its text, a plain one is cut.
struct RVLayoutField {
  const char* plate = nullptr;
  const char* label = "Label";  // RVLayout::kCaption
  engine::Vec2 inset{};
  int fontSize = 0;
  int depth = 0;
  bool outlined = true;
  engine::Color color = engine::Color::white();  // a plain label's text
  engine::Color caretColor = engine::Color::white();
  const char* placeholder = "";  // shown while the field is empty
};

// How one button differs from its look's (RVLayout::Button).
struct RVButtonSpec {
  bool caption = true;  // a caption label child named RVLayout::kCaption
  bool sliced = true;   // false: the sprite is drawn at its size
  int depth = 1;
  int captionFontSize = 0;     // 0: the look's
  engine::Vec2 captionSize{};  // zero: the button's less the look's inset
};

// A clipped view whose content scrolls (RVLayout::ScrollView).
struct RVScrollSpec {
  engine::Vec2 size;  // the clipped view
  engine::ui::ScrollView::Movement movement = engine::ui::ScrollView::Movement::Vertical;
  int panelDepth = 0;  // the clipping panel's depth (panels order by depth alone)
  // The panel takes its depth from the panel the window stands on when the window first shows,
  // so that it draws right after that panel and not above every window of the scene.
  bool followPanel = false;
  // Drags on the view's empty parts scroll it too; whatever lies in the view stands above them.
  bool dragsBetween = false;
};

// The rows of a pooled list (RVLayout::List).
struct RVListSpec {
  std::string rowTemplate;
  engine::Vec2 itemSize, itemSpacing;
  int lineNum = 1;  // rows (or columns) a line: above 1, a grid
  // The first row's reference position; unset: one spacing in from the view's top (vertical) or
  // left (horizontal) edge, a grid's lines centred across the view.
  std::optional<engine::Vec3> itemBase;
};

// A look and the builders that draw in it.
struct RVLayout {
  // The names the builders give, and the usual parts of a dialog.
  static constexpr const char* kTitle = "Title";    // the title band (Band)
  static constexpr const char* kCaption = "Label";  // a button's caption, a field's text (Button, Field)
  static constexpr const char* kText = "Text";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kCancelButton = "CancelButton";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kScrollView = "ScrollView";  // a list's clipped view (List)
  static constexpr const char* kEmpty = "Empty";            // the widget that sizes a scroll's content
  static constexpr const char* kContainer = "Container";    // the parent of a list's rows

  const char* atlas = nullptr;
  engine::Color textColor = engine::Color::white();
  engine::Color edgeColor = engine::Color::black();
  // Labels take the message manager's font as they are made (otherwise when their text is set).
  bool applyFont = false;
  const char* frame = nullptr;  // the window's sprite (Frame)
  RVLayoutBand band;
  RVLayoutCaption caption;
  RVLayoutField field;

  // The same look drawing its sprites from another atlas.
  constexpr RVLayout From(const char* otherAtlas) const {
    RVLayout l = *this;
    l.atlas = otherAtlas;
    return l;
  }
  // The same look with texts of another colour.
  constexpr RVLayout Tinted(engine::Color color) const {
    RVLayout l = *this;
    l.textColor = color;
    return l;
  }

  // ---- building -------------------------------------------------------------------------------

  // A child object at `position`.
  static engine::Object& Child(engine::Object& parent, const std::string& name, engine::Vec3 position);
  // A panel of `depth` on `o`: what lies on it draws in the panel's place among the panels.
  static engine::ui::Panel& Panel(engine::Object& o, int depth);
  // A child of its own panel, one layer of a scene.
  static engine::Object& Layer(engine::Object& parent, const std::string& name, int depth);

  // A sprite of the look's atlas on `o`.
  engine::ui::Sprite& Sprite(engine::Object& o, const char* sprite, engine::Vec2 size, int depth,
                             bool sliced = false) const;
  // The same on a new child.
  engine::ui::Sprite& Sprite(engine::Object& parent, const std::string& child, const char* sprite,
                             engine::Vec3 position, engine::Vec2 size, int depth, bool sliced = false) const;

  // A label in the look's colours with a dark outline, on `o`. With a size its text wraps and
  // shrinks to fit; without one the label takes the size of its text.
  engine::ui::Label& Text(engine::Object& o, engine::Vec2 size, int fontSize, int depth,
                          engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center) const;
  // The same on a new child.
  engine::ui::Label& Text(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size,
                          int fontSize, int depth,
                          engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center) const;
  // The same for a text of the player's or the cloud's own: shown exactly as it stands, never read
  // as colour codes or links.
  engine::ui::Label& Literal(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size,
                             int fontSize, int depth,
                             engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center) const;

  // The window's frame on its root, catching the taps that land on it, so that the dimming overlay
  // under the window sees only the taps outside.
  void Frame(engine::Object& root, engine::Vec2 size) const;
  // The title band (a child named kTitle) with its label, at `position`; `width` 0: the look's.
  engine::ui::Label& Band(engine::Object& root, engine::Vec3 position, float width = 0) const;

  // A button with its touch area and, unless its options ask for none, a caption.
  engine::ui::Button& Button(engine::Object& parent, const std::string& name, engine::Vec3 position, const char* sprite,
                             engine::Vec2 size, RVButtonSpec spec = {}) const;
  // The same on `o` itself.
  engine::ui::Button& Button(engine::Object& o, const char* sprite, engine::Vec2 size, RVButtonSpec spec = {}) const;

  // A text field on the look's plate (a tap selects it), its label showing what is typed.
  engine::ui::InputField& Field(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                engine::Vec2 size) const;

  // A slider of `length`: the track that takes the touches (over the thumb's height too), its fill
  // and the thumb.
  engine::ui::Slider& Slider(engine::Object& parent, const std::string& name, engine::Vec3 position, float length,
                             const char* track, const char* fill, const char* thumb) const;

  // A title and a value side by side on a new child, named TitleLabel and ValueLabel: the title
  // ends at `split`, the value starts there.
  RVLabelPair& Pair(engine::Object& parent, const std::string& name, engine::Vec3 position, float split, int fontSize,
                    engine::Vec2 titleSize, engine::Vec2 valueSize, int depth) const;
  // A title, a value and its unit in a row of `width` on a new child (Title, Value, Unit): the
  // title at the left, the value right-aligned up to the unit.
  RVLabelTrio& Trio(engine::Object& parent, const std::string& name, engine::Vec3 position, float width,
                    int depth) const;

  // A clipped view whose content scrolls, on a new child.
  static engine::Object& ScrollView(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                    const RVScrollSpec& spec);

  // Pooled rows in a scroll view made by ScrollView: the widget that sizes the scroll (kEmpty) and
  // the rows' container (kContainer) in the view, the list controller on `owner`.
  static RVListViewController& List(engine::Object& owner, engine::Object& view, const RVListSpec& spec);

  // Raises every widget on `root` and below it by `band` (a window over another gets a band of its
  // own, keeping the order of its own widgets).
  static void Raise(engine::Object& root, int band);

  // ---- looking up ------------------------------------------------------------------------------

  // The component T on the object named `name` at or below `root`, or on the first object below
  // that one that has it, active or not (null when the name or the component is missing).
  template <class T>
  static T* Find(engine::Object& root, const char* name) {
    engine::Object* o = root.FindInDescendants(name);
    return o ? o->GetComponentInChildren<T>(/*includeInactive=*/true) : nullptr;
  }
  static engine::ui::Label* FindLabel(engine::Object& root, const char* name) {
    return Find<engine::ui::Label>(root, name);
  }
  static engine::ui::Button* FindButton(engine::Object& root, const char* name) {
    return Find<engine::ui::Button>(root, name);
  }

  // ---- binding ---------------------------------------------------------------------------------

  // A callback that calls `handler` on `self` (a member function, or a callable taking Self&) with
  // `bound` and then the callback's own arguments, for as long as `self` lives, and does nothing
  // once it is gone.
  template <class Self, class Handler, class... Bound>
  static auto Bind(Self& self, Handler handler, Bound... bound) {
    return [weak = engine::Weak<Self>(&self), handler, bound...](auto&&... args) {
      if (Self* s = weak.get()) std::invoke(handler, *s, bound..., std::forward<decltype(args)>(args)...);
    };
  }
  // A button's click bound so (nothing without a button); answers the button.
  template <class Self, class Handler, class... Bound>
  static engine::ui::Button* OnClick(engine::ui::Button* button, Self& self, Handler handler, Bound... bound) {
    if (button) button->AddOnClick(Bind(self, handler, bound...));
    return button;
  }
  // A change of a toggle, a field or a slider bound so (nothing without the widget); answers it.
  template <class Widget, class Self, class Handler, class... Bound>
  static Widget* OnChange(Widget* widget, Self& self, Handler handler, Bound... bound) {
    if (widget) widget->AddOnChange(Bind(self, handler, bound...));
    return widget;
  }
  // A list's row taps bound so (nothing without a list); answers the list.
  template <class Self, class Handler>
  static RVListViewController* OnRow(RVListViewController* list, Self& self, Handler handler) {
    if (list) list->Initialize(Bind(self, handler));
    return list;
  }
};

// Puts its object's clipping panel right after the nearest panel above it in the draw order.
class RVClipPanelFollower final : public engine::Component {
 public:
  void OnFirstFrame() override;
};
