#pragma once
// The pieces the stage road's and the card draws' layouts share: a sprite of any atlas, a button
// of any atlas with an optional caption, an edged text label, and a scrolling list (a clipping
// panel with its scroll view, the content widget that sizes the scroll, the row container and the
// list controller on the window).
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "common/texture_id.h"
#include "framework/list_view.h"

class RVcardDBDataCommand;

struct RVRoadLayout {
  static constexpr const char* kCaption = "Label";
  static constexpr const char* kList = "List";
  static constexpr const char* kScrollView = "ScrollView";
  static constexpr const char* kContent = "Content";
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kColumnPlate = "Plate";
  // The plate of the slide-in menus (worlds, stages, card get, the draw screen's buy buttons),
  // in the menu's own place (its root at -248, -58): left of the hub guide's balloon, whose left
  // edge stands at x -136, and between the header and the home bar of a 16:9 screen, the
  // narrowest the hub is shown on (x -470..-144, y -200..160 on the screen).
  static constexpr engine::Vec3 kColumnCentre{-59, 38, 0};
  static constexpr engine::Vec2 kColumnSize{326, 360};
  // The column's plate under `root`, a child named kColumnPlate at the column's centre.
  static engine::Object& ColumnPlate(engine::Object& root);

  static engine::ui::Sprite& Sprite(engine::Object& o, const char* atlas, const char* name, engine::Vec2 size, int depth,
                                    bool sliced = false);
  // A button with its touch area and, unless `captionSize` is zero, a caption label child named
  // kCaption at depth + 2.
  static engine::ui::Button& Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                    const char* atlas, const char* sprite, engine::Vec2 size, int depth,
                                    engine::Vec2 captionSize = {}, bool sliced = false);
  // An edged label child (the hub's text colours), shrinking its text to fit.
  static engine::ui::Label& Text(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                 engine::Vec2 size, int fontSize, int depth,
                                 engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center);

  struct ListSpec {
    engine::Vec3 position;  // the view's centre in the window
    engine::Vec2 view;      // the view's size
    engine::ui::ScrollView::Movement movement = engine::ui::ScrollView::Movement::Vertical;
    std::string rowTemplate;
    engine::Vec2 itemSize, itemSpacing;
    int panelDepth = 0;  // the clipping panel's depth (panels order by depth alone)
    int lineNum = 1;     // rows (or columns) a line: above 1, a grid
  };
  // The list's objects under `parent`, its controller on `window`; rows start at the view's top
  // (vertical) or left edge (horizontal).
  static RVListViewController& List(engine::Object& window, engine::Object& parent, const ListSpec& spec);
  // The list controller a layout put on its window (a grid's too), or null.
  static RVListViewController* FindList(engine::Object& window) { return window.GetComponent<RVListViewController>(); }

  // A button's click, or a list's row taps, bound to a handler of a component (nothing once the
  // component is gone).
  template <class Self>
  static void Bind(engine::ui::Button* button, Self& self, void (Self::*handler)()) {
    if (!button) return;
    engine::Weak<Self> weak(&self);
    button->AddOnClick([weak, handler] {
      if (Self* s = weak.get()) (s->*handler)();
    });
  }
  template <class Self>
  static void BindList(RVListViewController* list, Self& self, void (Self::*handler)(const RVArgs&)) {
    if (!list) return;
    engine::Weak<Self> weak(&self);
    list->Initialize([weak, handler](const RVArgs& args) {
      if (Self* s = weak.get()) (s->*handler)(args);
    });
  }
};

// A card's monster art in one sprite, through the texture manager: shown at the card's `adjust`
// times `k`, scaled to its `scale` times `k`, once it has arrived. Showing another card, or none,
// gives back the reference of the art shown before (an art that never arrived holds none), and an
// art asked for before that arrives too late to be shown. `receiver` owns this holder.
class RVCardArt {
 public:
  void Show(engine::ui::Sprite& sprite, const RVcardDBDataCommand& row, float k, const engine::Tracked& receiver);
  // No picture: the sprite is hidden.
  void Clear(engine::ui::Sprite& sprite);

 private:
  void GiveBack(engine::ui::Sprite& sprite);

  TEXTURE _shown{};
  bool _holds = false;
  unsigned _request = 0;
};
