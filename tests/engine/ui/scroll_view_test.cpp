/*
 * Checks a scroll view in a headless game: drags and direct moves shift the view's own transform
 * while the panel's clip offset goes the opposite way, so the visible window stays where it was.
 * The ten rows are 1000 units high against 300 visible, so the content can travel from 0 to 700,
 * and the expected numbers follow from that range.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/widget.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

// A vertical list of 10 rows of 100 units in a view 300 high; the first row's top at the view's
// top.
class ScrollViews : public ::testing::Test {
 protected:
  ScrollViews() {
    Object& root = game_.world().CreateObject("UI Root");
    root.AddComponent<Root>();
    root.AddChild("Camera").AddComponent<Camera>();
    Object& back = root.AddChild("Back");
    back.AddComponent<TouchArea>().size = {300, 300};
    Object& view = root.AddChild("View");
    panel_ = &view.AddComponent<Panel>();
    panel_->clipping = true;
    panel_->clipSize = {300, 300};
    scroll_ = &view.AddComponent<ScrollView>();
    // The touch area lies on a sibling of the view, not on the moving content, so the relay has to
    // hand its drags to the scroll view.
    back.AddComponent<ScrollDragRelay>().scrollView = scroll_;
    for (int i = 0; i < 10; ++i) {
      Object& row = view.AddChild("Row" + std::to_string(i));
      // Row i is centred on 100 - 100 * i: row 0 reaches from 50 to 150, the top edge of a view
      // centred on 0, and row 9 ends at -850.
      row.transform().localPosition = {0, 100 - 100.0f * i, 0};
      row.AddComponent<Widget>().size = {280, 100};
    }
    game_.Step();
  }
  float y() const { return scroll_->transform().localPosition.y; }
  Headless game_;
  Panel* panel_;
  ScrollView* scroll_;
};

TEST_F(ScrollViews, ADragMovesTheContentAndTheViewStaysPut) {
  game_.Press({0, 0});
  game_.Step();
  for (int i = 1; i <= 10; ++i) {
    game_.MoveTo({0, 20.0f * i});
    game_.Step();
  }
  EXPECT_NEAR(y(), 200, 0.01f);
  EXPECT_NEAR(panel_->clipOffset.y, -200, 0.01f);
  game_.Release({0, 200});
  game_.Step(60);
  // Momentum carries it on, within the content.
  EXPECT_GT(y(), 200);
  EXPECT_LE(y(), 700.01f);
}

TEST_F(ScrollViews, PulledPastTheTopItSpringsBack) {
  game_.Drag({0, 0}, {0, -200}, 10);
  const float pulled = y();
  EXPECT_LT(pulled, -50);
  EXPECT_GT(pulled, -200);  // past the edge the content follows at half speed
  game_.Step(60);
  EXPECT_NEAR(y(), 0, 0.01f);
  EXPECT_EQ(scroll_->ConstrainOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViews, MoveRelativeResetAndTheScrollBar) {
  Object& barObject = game_.world().CreateObject("Bar");
  auto& bg = barObject.AddComponent<Widget>();
  bg.size = {10, 300};
  Object& thumb = barObject.AddChild("Thumb");
  auto& fg = thumb.AddComponent<Widget>();
  auto& bar = barObject.AddComponent<ScrollBar>();
  bar.background = &bg;
  bar.foreground = &fg;
  scroll_->verticalScrollBar = &bar;
  // Half of the 700 units of travel gives 350 / 700 = 0.5. The bar's size is the visible share,
  // 300 / 1000 = 0.3, and the thumb takes that share of the 300-unit background, 90.
  scroll_->MoveRelative({0, 350, 0});
  EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
  EXPECT_NEAR(bar.barSize, 0.3f, 1e-4f);
  EXPECT_NEAR(fg.size.y, 90, 1e-3f);
  scroll_->MoveRelative({0, -scroll_->transform().localPosition.y, 0});
  scroll_->ResetPosition();
  EXPECT_NEAR(y(), 0, 1e-4f);
  EXPECT_NEAR(bar.value(), 0, 1e-4f);
}

TEST_F(ScrollViews, RowsOutsideTheViewCannotBeTouched) {
  Object* row = scroll_->object().Find("Row5");
  auto& area = row->AddComponent<TouchArea>();
  area.size = {280, 100};
  // Row5 sits at 100 - 500 = -400, outside both the clip and the backdrop, so nothing is hit
  // there. Moved up by 500 it lies at 100, over the backdrop's area, and the raised depth lets the
  // row win.
  area.depthOverride = 100;
  EXPECT_EQ(Camera::HitTest(game_.ScreenFromUi({0, -400})), nullptr);
  scroll_->MoveRelative({0, 500, 0});
  EXPECT_EQ(Camera::HitTest(game_.ScreenFromUi({0, 100})), row);
}

}  // namespace
}  // namespace engine::ui
