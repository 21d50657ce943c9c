#pragma once
// The pieces the card menus' layouts share: sprites and buttons from the card menus' atlas, the
// label holders, a scrolling card list with its row pool, and the count input's four step buttons.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "framework/list_view.h"

struct RVCardsLayout {
  static constexpr engine::Vec2 kStepButtonSize{96, 52};
  static constexpr int kStepFontSize = 24;

  // A sprite of the card menus' atlas on `o`.
  static engine::ui::Sprite& Sprite(engine::Object& o, const char* name, engine::Vec2 size, int depth, bool sliced = false);
  // The same on a new child.
  static engine::ui::Sprite& Sprite(engine::Object& parent, const std::string& child, const char* name, engine::Vec3 position,
                                    engine::Vec2 size, int depth, bool sliced = false);
  // A button of the card menus' atlas with a caption (see RVDialogLayout::Button).
  static engine::ui::Button& Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                    const char* sprite, engine::Vec2 size, bool caption = true, bool sliced = true);
  // A label on a new child, outlined like the hub's texts.
  static engine::ui::Label& Label(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size,
                                  int fontSize, engine::ui::Label::Alignment alignment = engine::ui::Label::Alignment::Center,
                                  int depth = 3);
  // A title, a value and its unit in a row, on a new child.
  static RVLabelTrio& Trio(engine::Object& parent, const std::string& name, engine::Vec3 position, float width, int depth = 3);
  // A scrolling list of card rows: a clipping panel of `view` size at `position`, its scroll view
  // moving along `movement`, the rows made from the card list row's template.
  static RVListViewController& List(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                    engine::Vec2 view, engine::ui::ScrollView::Movement movement, int panelDepth,
                                    engine::Vec3 itemBase, engine::Vec2 itemSize, engine::Vec2 itemSpacing, int lines = 1);
  // The four step buttons of a count input on a new child (hidden until the input opens).
  static engine::Object& StepButtons(engine::Object& parent, const std::string& name, engine::Vec3 position, int depth);
};

// The side menus' plate (the top menu's, from the hub's atlas) with a column of buttons, at
// the menu's closed position `from`.
struct RVSideMenuLayout {
  static constexpr engine::Vec2 kButtonSize{380, 68};
  static constexpr float kButtonSpacing = 82;
  static constexpr engine::Vec2 kPlateMargin{40, 48};
  static void Build(engine::Object& root, engine::Vec3 from, const char* const* names, int count);
};
