/*
 * Assembles the widgets that card menus are made of, drawing on the card atlas and borrowing
 * buttons and labels from RVDialogLayout. Most functions add a named child to the given parent,
 * set it up and return a reference, so callers can adjust the result or find it again by name.
 * List wires a whole scrolling list: controller, clipping panel, scroll view and row container.
 * The side menu takes its plate from the hub and its buttons from here.
 */
#include "menu/cards/cards_layout.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/cards/cards_art.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/dialog_layout.h"
#include "menu/main_menu_art.h"

engine::ui::Sprite& RVCardsLayout::Sprite(engine::Object& o, const char* name, engine::Vec2 size, int depth, bool sliced) {
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(RVCardsArt::kAtlas));
  sprite.spriteName = name;
  sprite.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  sprite.size = size;
  sprite.depth = depth;
  return sprite;
}

engine::ui::Sprite& RVCardsLayout::Sprite(engine::Object& parent, const std::string& child, const char* name,
                                          engine::Vec3 position, engine::Vec2 size, int depth, bool sliced) {
  engine::Object& o = parent.AddChild(child);
  o.transform().localPosition = position;
  return Sprite(o, name, size, depth, sliced);
}

engine::ui::Button& RVCardsLayout::Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                          const char* sprite, engine::Vec2 size, bool caption, bool sliced) {
  engine::ui::Button& button = RVDialogLayout::Button(parent, name, position, sprite, size, caption, sliced);
  // RVDialogLayout builds the button and this swaps the atlas under it. The sprite name is kept,
  // so it has to be a name from the card atlas.
  if (auto* s = button.object().GetComponent<engine::ui::Sprite>()) s->SetAtlas(engine::gfx::Atlas::Load(RVCardsArt::kAtlas));
  return button;
}

engine::ui::Label& RVCardsLayout::Label(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                        engine::Vec2 size, int fontSize, engine::ui::Label::Alignment alignment, int depth) {
  engine::ui::Label& label = RVDialogLayout::Text(parent, name.c_str(), position, size, fontSize);
  label.alignment = alignment;
  label.depth = depth;
  return label;
}

RVLabelTrio& RVCardsLayout::Trio(engine::Object& parent, const std::string& name, engine::Vec3 position, float width, int depth) {
  using A = engine::ui::Label::Alignment;
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  auto& trio = o.AddComponent<RVLabelTrio>();
  // Three columns: the title at the left, the value right-aligned up to the unit, the unit.
  trio._titleLabel = &Label(o, "Title", {-0.275f * width, 0, 0}, {0.45f * width, 30}, 20, A::Left, depth);
  trio._valueLabel = &Label(o, "Value", {0.075f * width, 0, 0}, {0.25f * width, 30}, 24, A::Right, depth);
  trio._unitLabel = &Label(o, "Unit", {0.36f * width, 0, 0}, {0.28f * width, 30}, 20, A::Left, depth);
  return trio;
}

RVListViewController& RVCardsLayout::List(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                          engine::Vec2 view, engine::ui::ScrollView::Movement movement, int panelDepth,
                                          engine::Vec3 itemBase, engine::Vec2 itemSize, engine::Vec2 itemSpacing, int lines) {
  engine::Object& root = parent.AddChild(name);
  root.transform().localPosition = position;
  // One pointer serves both controller types, so the setup below is written once. A `lines` of 1
  // or less gives the plain single-line list.
  RVListViewController* made = nullptr;
  if (lines > 1) {
    auto& grid = root.AddComponent<RVMultiLineListViewController>();
    grid._lineNum = lines;
    made = &grid;
  } else {
    made = &root.AddComponent<RVListViewController>();
  }
  RVListViewController& list = *made;
  // Rows come from this template, and the three item values below must suit its size and the
  // direction of movement.
  list.ItemTemplate = RVDeckEditItemLayout::kTemplate;
  list._itemBasePos = itemBase;
  list._itemSize = itemSize;
  list._itemSpacing = itemSpacing;
  engine::Object& viewObject = root.AddChild("ScrollView");
  auto& panel = viewObject.AddComponent<engine::ui::Panel>();
  panel.depth = panelDepth;
  panel.clipping = true;
  // The clip, the touch area and the empty widget all take `view`, so what is visible, what can be
  // dragged and what counts as the list's area stay the same rectangle.
  panel.clipSize = view;
  auto& scroll = viewObject.AddComponent<engine::ui::ScrollView>();
  scroll.movement = movement;
  // Drags between the rows scroll the list too.
  auto& area = viewObject.AddComponent<engine::ui::TouchArea>();
  area.size = view;
  area.depthOverride = 0;
  list._scrollView = &scroll;
  auto& empty = viewObject.AddChild("Empty").AddComponent<engine::ui::Widget>();
  empty.size = view;
  empty.pivot = engine::ui::Pivot::TopLeft;
  // With a top-left pivot the widget has to start at the view's corner to cover it. A view of 400
  // by 600 puts it at -200, 300.
  empty.object().transform().localPosition = {-view.x / 2, view.y / 2, 0};
  list._empty = &empty;
  // The container hangs under the object that carries the panel, so the rows are clipped and
  // scroll with it.
  list._container = &viewObject.AddChild("Container").AddComponent<RVListItemContainer>();
  return list;
}

engine::Object& RVCardsLayout::StepButtons(engine::Object& parent, const std::string& name, engine::Vec3 position, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  // Captions pair by index with RVCardCosts::kStepButtons, which supplies the object names.
  // Reordering one without the other would put a caption on the wrong step.
  constexpr const char* kCaptions[4] = {"+1", "+10", "-1", "-10"};
  // Centres lie 100 apart and buttons are 96 wide, which leaves a gap of 4.
  constexpr float kX[4] = {-150, -50, 50, 150};
  for (int i = 0; i < 4; ++i) {
    engine::ui::Button& b = Button(o, RVCardCosts::kStepButtons[i], {kX[i], 0, 0}, RVCardsArt::kStepButton, kStepButtonSize);
    if (auto* caption = RVDialogLayout::FindLabel(b.object(), RVDialogLayout::kCaption)) {
      caption->SetText(kCaptions[i]);
      caption->fontSize = kStepFontSize;
    }
  }
  RVUtility::SetDepth(o, depth);
  // Hidden from the start; RVCountInput shows the object once its dim is up and hides it on
  // closing.
  o.SetActive(false);
  return o;
}

void RVSideMenuLayout::Build(engine::Object& root, engine::Vec3 from, const char* const* names, int count) {
  root.transform().localPosition = from;
  // Two buttons give 82 + 68 + 48 = 198, with centres at 41 and -41. A count of 1 gives 116 and a
  // single button at 0.
  const float height = kButtonSpacing * static_cast<float>(count - 1) + kButtonSize.y + kPlateMargin.y;
  RVDialogLayout::HubSprite(root, RVMainMenuArt::kMenuPlate, {kButtonSize.x + kPlateMargin.x, height}, 0, /*sliced=*/true);
  float y = kButtonSpacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    engine::ui::Button& b = RVCardsLayout::Button(root, names[i], {0, y, 0}, RVCardsArt::kSideButton, kButtonSize);
    if (auto* caption = RVDialogLayout::FindLabel(b.object(), RVDialogLayout::kCaption)) caption->fontSize = 28;
    y -= kButtonSpacing;
  }
}
