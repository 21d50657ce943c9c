// Draw order, inherited alpha and clipping, read back from the software renderer.
#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;
using engine::testing::Near;
using engine::testing::PixelAt;

class SceneWalk : public ::testing::Test {
 protected:
  // Rendered at 960 x 720, where one unit is one pixel, so that the tests can read colours back at
  // hand-computed points.
  SceneWalk() : game_(Headless::Options{960, 720, true}) {
    atlas_ = engine::testing::TestAtlas();
    root_ = &game_.world().CreateObject("UI Root");
    root_->AddComponent<Root>();
  }
  // The sprite is centred on its position: at the default size it covers 50 units to each side.
  // The returned reference lets a test change colour or rotation before the first step.
  Sprite& Add(Object& parent, const char* name, const char* sprite, int depth, Vec2 at = {0, 0}, Vec2 size = {100, 100}) {
    Object& o = parent.AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& s = o.AddComponent<Sprite>();
    s.SetAtlas(atlas_);
    s.spriteName = sprite;
    s.depth = depth;
    s.size = size;
    return s;
  }
  // UI units (960 x 720 screen: one pixel a unit, origin at the centre, y up) to a pixel.
  engine::testing::Rgba At(float x, float y) { return PixelAt(*game_.renderer(), static_cast<int>(480 + x), static_cast<int>(360 - y)); }

  Headless game_;
  std::shared_ptr<gfx::Atlas> atlas_;
  Object* root_ = nullptr;
};

TEST_F(SceneWalk, HigherDepthDrawsOnTopWhateverTheSceneOrder) {
  // Red is added first, so by scene order Blue would cover it; the depth of 5 against 1 has to
  // win.
  Add(*root_, "Top", "Red", 5);
  Add(*root_, "Bottom", "Blue", 1);
  game_.Step();
  EXPECT_TRUE(Near(At(0, 0), 255, 0, 0));
}

TEST_F(SceneWalk, EqualDepthsKeepTheSceneOrder) {
  Add(*root_, "First", "Red", 3);
  Add(*root_, "Second", "Blue", 3);
  game_.Step();
  EXPECT_TRUE(Near(At(0, 0), 0, 0, 255));
}

TEST_F(SceneWalk, PanelDepthComesBeforeWidgetDepth) {
  Object& low = root_->AddChild("Low");
  low.AddComponent<Panel>().depth = 1;
  Object& high = root_->AddChild("High");
  high.AddComponent<Panel>().depth = 2;
  Add(high, "Blue", "Blue", 0);
  // A widget depth of 1000 would put Red on top if widgets were compared before their panels.
  Add(low, "Red", "Red", 1000);
  game_.Step();
  EXPECT_TRUE(Near(At(0, 0), 0, 0, 255));
}

TEST_F(SceneWalk, PanelAlphaMultipliesThroughNestedPanels) {
  Object& outer = root_->AddChild("Outer");
  outer.AddComponent<Panel>().alpha = 0.5f;
  Object& inner = outer.AddChild("Inner");
  inner.AddComponent<Panel>().alpha = 0.5f;
  Add(outer, "Half", "White", 0, {-100, 0});
  Add(inner, "Quarter", "White", 0, {100, 0});
  game_.Step();
  // White at alpha 0.5 over black gives about 128. The inner panel has 0.5 * 0.5 = 0.25, about 64,
  // where its own alpha alone would give 128. The 4 is the tolerance for rounding.
  EXPECT_TRUE(Near(At(-100, 0), 128, 128, 128, 4));
  EXPECT_TRUE(Near(At(100, 0), 64, 64, 64, 4));
}

TEST_F(SceneWalk, ClippingPanelCutsItsWidgetsToTheView) {
  Object& view = root_->AddChild("View");
  auto& panel = view.AddComponent<Panel>();
  panel.clipping = true;
  panel.clipSize = {100, 100};
  Add(view, "Big", "White", 0, {0, 0}, {300, 300});
  game_.Step();
  EXPECT_TRUE(Near(At(40, 0), 255, 255, 255));
  // The view ends 50 units from its centre and the sprite 150, so a point at 70 is black only
  // because of the clipping. The next check does the same vertically.
  EXPECT_TRUE(Near(At(70, 0), 0, 0, 0));
  EXPECT_TRUE(Near(At(0, -70), 0, 0, 0));
}

TEST_F(SceneWalk, WidgetColourTintsAndInactiveObjectsAreNotDrawn) {
  Sprite& s = Add(*root_, "Tinted", "White", 0, {-100, 0});
  s.color = {1, 0.5f, 0, 1};
  Sprite& hidden = Add(*root_, "Hidden", "White", 0, {100, 0});
  hidden.object().SetActive(false);
  game_.Step();
  // The colour multiplies the white texture: 0.5 * 255 is about 128, and blue goes to 0.
  EXPECT_TRUE(Near(At(-100, 0), 255, 128, 0, 4));
  EXPECT_TRUE(Near(At(100, 0), 0, 0, 0));
}

TEST_F(SceneWalk, TurningAboutTheVerticalAxisSquashesHorizontally) {
  Sprite& s = Add(*root_, "Card", "White", 0, {0, 0}, {200, 100});
  s.object().transform().localEulerAngles = {0, 60, 0};  // cos 60 = half as wide
  game_.Step();
  // Half the width is 100, turned by 60 degrees 100 * 0.5 = 50, so 40 is still inside and 60 is
  // outside. Unturned, both points would be white.
  EXPECT_TRUE(Near(At(40, 0), 255, 255, 255));
  EXPECT_TRUE(Near(At(60, 0), 0, 0, 0));
}

}  // namespace
}  // namespace engine::ui
