/*
 * Tests the list controllers, which fill a scroll view with pooled rows made from a template.
 * ListHost builds the window, the optional scroll view, the size widget and the container, then
 * calls Initialize; Fill runs one pass of PreUpdate, Add and PostUpdate with the arguments 0 to n
 * - 1. Rows keep their index between passes, so a shorter pass only hides the tail. Positions and
 * content sizes are checked against the base position, item size and spacing set on the list.
 */
#include "framework/list_view.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "support/headless.h"

namespace {

// A row that remembers how often it was made and filled.
class TestRow : public RVIListItem {
 public:
  static inline int made = 0;
  void OnCreate() override { ++made; }
  void Initialize(engine::ui::ScrollView* sv, RVCallback<RVArgs> cb, RVArgs args) override {
    // Read before args is moved into the base call below; a row without arguments gets -1.
    value = args.empty() ? -1 : std::any_cast<int>(args[0]);
    RVIListItem::Initialize(sv, std::move(cb), std::move(args));
  }
  int value = -1;
};

engine::TemplateRegistration s_row("Templates/TestListRow", [](engine::Object& root) {
  root.AddComponent<TestRow>();
  root.AddComponent<engine::ui::ScrollDragRelay>();
});

template <class List>
struct ListHost {
  // The counter of made rows is static, so each host sets it back to zero. The 300 by 200 size
  // given to the Empty widget below is the minimum that the content size checks expect.
  explicit ListHost(engine::ui::ScrollView::Movement movement, bool withScrollView = true) {
    TestRow::made = 0;
    engine::Object& root = game.world().CreateObject("UI Root");
    engine::Object& window = root.AddChild("Window");
    list = &window.AddComponent<List>();
    list->ItemTemplate = "Templates/TestListRow";
    list->_itemBasePos = {-200, 150, 0};
    list->_itemSize = {100, 40};
    list->_itemSpacing = {10, 5};
    engine::Object& view = window.AddChild("ScrollView");
    auto& panel = view.AddComponent<engine::ui::Panel>();
    panel.clipping = true;
    panel.clipSize = {400, 300};
    if (withScrollView) {
      sv = &view.AddComponent<engine::ui::ScrollView>();
      sv->movement = movement;
      list->_scrollView = sv;
    }
    auto& empty = view.AddChild("Empty").AddComponent<engine::ui::Widget>();
    empty.size = {300, 200};
    list->_empty = &empty;
    list->_container = &window.AddChild("Container").AddComponent<RVListItemContainer>();
    list->Initialize([this](const RVArgs& a) { taps.push_back(std::any_cast<int>(a[0])); });
    game.Step();
  }
  void Fill(int n, bool reset = true) {
    list->PreUpdate();
    for (int i = 0; i < n; ++i) list->Add(RVArgs{i});
    list->PostUpdate(reset);
  }
  // The cast holds because the rows come from Templates/TestListRow, whose root gets a TestRow; an
  // index outside the pool stays null.
  TestRow* Row(int i) const { return static_cast<TestRow*>(list->GetItemFromIndex(i)); }

  engine::testing::Headless game;
  List* list = nullptr;
  engine::ui::ScrollView* sv = nullptr;
  std::vector<int> taps;
};

TEST(ListView, AShorterPassReusesRowsInPlaceAndHidesTheRest) {
  ListHost<RVListViewController> h(engine::ui::ScrollView::Movement::Vertical);
  h.Fill(8);
  EXPECT_EQ(TestRow::made, 8);
  EXPECT_EQ(h.list->container()->object().parent(), &h.sv->object());
  // Rows step down by 40 + 5 and start one spacing below the base: 150 - 135 - 5 = 10 for row 3.
  EXPECT_EQ(h.Row(3)->object().transform().localPosition, (engine::Vec3{-200, 150 - 45 * 3 - 5, 0}));
  // Eight rows with a spacing before, between and after them: 320 + 45 = 365, above the minimum of
  // 200.
  EXPECT_FLOAT_EQ(h.list->_empty->size.y, 40 * 8 + 5 * 9);
  h.Row(2)->object().transform().localPosition = {1, 2, 3};  // a window adjusted a row
  h.Fill(5);
  EXPECT_EQ(TestRow::made, 8);
  EXPECT_FALSE(h.list->isParentChange());
  EXPECT_EQ(h.Row(2)->object().transform().localPosition, (engine::Vec3{1, 2, 3}));  // not placed again
  EXPECT_EQ(h.list->itemCount(), 5);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(h.Row(i)->isEnabled(), i < 5) << i;
    EXPECT_EQ(h.Row(i)->object().activeSelf(), i < 5) << i;
  }
  EXPECT_FLOAT_EQ(h.list->_empty->size.y, 40 * 5 + 5 * 6);
  EXPECT_EQ(h.Row(4)->value, 4);
  EXPECT_EQ(h.list->GetItemFromIndex(7), h.Row(7));  // hidden rows are still in the pool
  EXPECT_EQ(h.list->GetItemFromIndex(-1), nullptr);
  EXPECT_EQ(h.list->GetItemFromIndex(8), nullptr);
}

TEST(ListView, AnEmptyPassHidesEveryRowAndLeavesTheMinimumSize) {
  ListHost<RVListViewController> h(engine::ui::ScrollView::Movement::Vertical);
  h.Fill(3);
  h.Fill(0);
  // The formula would give 5 for no rows, so the minimum of 200 applies.
  EXPECT_FLOAT_EQ(h.list->_empty->size.y, 200);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(h.Row(i)->object().activeSelf());
}

TEST(ListView, RowsHandTheirArgumentsToTheListsCallbackAndRelayDrags) {
  ListHost<RVListViewController> h(engine::ui::ScrollView::Movement::Vertical);
  h.Fill(3);
  h.Row(1)->OnClickButton();
  EXPECT_EQ(h.taps, (std::vector<int>{1}));
  EXPECT_EQ(h.Row(1)->object().GetComponent<engine::ui::ScrollDragRelay>()->scrollView.get(), h.sv);
}

TEST(ListView, AGridLaysOutLinesAndSizesTheContentByLines) {
  ListHost<RVMultiLineListViewController> h(engine::ui::ScrollView::Movement::Vertical);
  h.list->_lineNum = 3;
  h.Fill(7);
  // Seven items in threes make 3 lines: 40 * 3 + 5 * 4 = 140, raised to the minimum of 200.
  EXPECT_FLOAT_EQ(h.list->_empty->size.y, 200.0f);
  EXPECT_EQ(h.Row(4)->object().transform().localPosition, (engine::Vec3{-200 + 110 * 1 + 10, 150 - 45 * 1 - 5, 0}));
  EXPECT_EQ(h.list->ItemPositionHorizontal(4), (engine::Vec3{-200 + 110 * 1 + 10, 150 - 45 * 1 - 5, 0}));
  h.list->_lineNum = 0;  // below 2 acts as 1, shifted by one spacing
  EXPECT_EQ(h.list->ItemPositionVertical(2), (engine::Vec3{-200 + 10, 150 - 45 * 2 - 5, 0}));
  EXPECT_EQ(h.list->EmptyHeight(7), 40 * 7 + 5 * 8);
}

TEST(ListView, FocusBringsAHorizontalRowIntoViewWithASpacingToSpare) {
  ListHost<RVListViewController> h(engine::ui::ScrollView::Movement::Horizontal);
  h.list->_itemBasePos = {-200, 0, 0};
  h.Fill(10);
  ASSERT_FLOAT_EQ(h.list->_empty->size.x, 100 * 10 + 10 * 11);
  // Moving by minus the current x sets it to 0, whatever the pass left there.
  h.sv->MoveRelative({-h.sv->object().transform().localPosition.x, 0, 0});  // scrolled to x 0
  h.list->Focus(1);  // well inside: nothing moves
  EXPECT_FLOAT_EQ(h.sv->object().transform().localPosition.x, 0);
  h.list->Focus(8);  // row 8's centre at x = -200 + 110 * 8 + 10 = 690
  const float sx = h.sv->object().transform().localPosition.x;
  // The view's left edge is at -200, so sx + 200 + 690 is the distance of the row's centre from
  // it: 340, which makes sx -550.
  EXPECT_FLOAT_EQ(sx + 200 + 690, 400 - 60);  // its centre a half row and a spacing from the right edge
  h.list->Focus(-1);  // out of range: only pulled back into range, and it is in range
  EXPECT_FLOAT_EQ(h.sv->object().transform().localPosition.x, sx);
  h.Fill(2);  // content narrower than the view: back to 0
  h.list->Focus(1);
  EXPECT_FLOAT_EQ(h.sv->object().transform().localPosition.x, 0);
}

TEST(ListView, WithoutAScrollViewRowsAreMadeButNeverPlaced) {
  ListHost<RVListViewController> h(engine::ui::ScrollView::Movement::Vertical, /*withScrollView=*/false);
  // The rows are still created, filled and kept under the list's own object; only placing them and
  // sizing the content are skipped.
  h.Fill(3);
  EXPECT_EQ(h.list->container()->object().parent(), &h.list->object());
  EXPECT_EQ(h.Row(2)->object().transform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(h.list->_empty->size.y, 200);
  EXPECT_EQ(h.Row(2)->value, 2);
}

}  // namespace
