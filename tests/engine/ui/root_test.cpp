/*
 * Checks how a UI root derives its scale from the screen size and how objects are mapped to screen
 * pixels through it. Each test starts a headless game of a chosen size, adds a root and reads the
 * mapping at once, without a step, so the answers have to follow from the current screen and
 * fields.
 */
#include "engine/ui/root.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

struct Metrics {
  int w, h;
  // The inverse of what pixelsPerUnit returns.
  float unitsPerPixel;
};

class RootScaling : public ::testing::TestWithParam<Metrics> {};

// The screen metrics of the game: 540 / h on screens wider than 16:9, else 960 / w.
TEST_P(RootScaling, FollowsTheScreenMetrics) {
  const Metrics m = GetParam();
  Headless game(Headless::Options{m.w, m.h});
  auto& root = game.world().CreateObject("UI Root").AddComponent<Root>();
  EXPECT_FLOAT_EQ(1 / root.pixelsPerUnit(), m.unitsPerPixel);
  // The UI origin is the screen centre and y goes up.
  const Affine s = root.ScreenMatrix();
  EXPECT_EQ(s.Apply({0, 0}), (Vec2{m.w / 2.0f, m.h / 2.0f}));
  EXPECT_LT(s.Apply({0, 10}).y, m.h / 2.0f);
}

// 2400 x 1080 is wider than 16:9, so 540 / 1080 = 0.5; 2048 x 1536 is narrower, so 960 / 2048 =
// 0.46875. At exactly 16:9 both rules agree.
INSTANTIATE_TEST_SUITE_P(Sizes, RootScaling,
                         ::testing::Values(Metrics{960, 720, 1}, Metrics{1920, 1080, 0.5f}, Metrics{2400, 1080, 0.5f},
                                           Metrics{2048, 1536, 0.46875f}, Metrics{1280, 800, 0.75f}));

TEST(RootFlexible, FixesTheHeightBetweenItsLimits) {
  Headless game(Headless::Options{2400, 1080});
  auto& root = game.world().CreateObject("UI Root").AddComponent<Root>();
  root.scaling = Root::Scaling::Flexible;
  // Equal limits force a height of 540 units: 1080 / 540 = 2. Between 320 and 1536 the real 1080
  // is allowed, so a unit is one pixel.
  root.minimumHeight = root.maximumHeight = 540;
  EXPECT_FLOAT_EQ(root.pixelsPerUnit(), 2);
  root.minimumHeight = 320;
  root.maximumHeight = 1536;
  EXPECT_FLOAT_EQ(root.pixelsPerUnit(), 1);
}

TEST(RootMapping, ObjectsMapThroughTheirRootAndTheirTransforms) {
  Headless game(Headless::Options{1920, 1080});
  Object& r = game.world().CreateObject("UI Root");
  r.AddComponent<Root>();
  r.transform().localScale = {9, 9, 9};  // the root stands for the screen: its own transform is not used
  Object& child = r.AddChild("Child");
  child.transform().localPosition = {100, 50, 0};
  child.transform().localScale = {2, 2, 1};
  const Affine m = ScreenMatrix(child);
  // Two pixels a unit put the child 200 right of the centre and 100 above it. A local x of 10 adds
  // 10 * 2 * 2 = 40.
  EXPECT_EQ(m.Apply({0, 0}), (Vec2{960 + 200, 540 - 100}));
  EXPECT_EQ(m.Apply({10, 0}), (Vec2{960 + 240, 540 - 100}));
  EXPECT_EQ(FlipScreenY({5, 1080}), (Vec2{5, 0}));
}

}  // namespace
}  // namespace engine::ui
