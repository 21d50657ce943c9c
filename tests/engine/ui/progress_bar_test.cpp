// Progress bars, sliders and toggles.
#include "engine/ui/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

class Bars : public ::testing::Test {
 protected:
  // The camera is there for the slider and toggle tests, which send taps.
  Bars() {
    root_ = &game_.world().CreateObject("UI Root");
    root_->AddComponent<Root>();
    root_->AddChild("Camera").AddComponent<Camera>();
  }
  Headless game_;
  Object* root_;
};

TEST_F(Bars, AProgressBarFillsAFilledSpriteOrShortensAPlainOne) {
  Object& bar = root_->AddChild("Bar");
  auto& filled = bar.AddChild("Fill").AddComponent<Sprite>();
  filled.type = Sprite::Type::Filled;
  auto& pb = bar.AddComponent<ProgressBar>();
  pb.foreground = &filled;
  pb.fillDirection = ProgressBar::FillDirection::RightToLeft;
  // The foreground and the direction are plain fields, so they are set before SetValue, which
  // applies them to the sprite. From right to left the filled sprite is also inverted.
  pb.SetValue(0.25f);
  EXPECT_FLOAT_EQ(filled.fillAmount, 0.25f);
  EXPECT_TRUE(filled.invert);
  auto& plain = bar.AddChild("Plain").AddComponent<Sprite>();
  plain.size = {200, 10};
  pb.foreground = &plain;
  pb.fillDirection = ProgressBar::FillDirection::LeftToRight;
  // Values above 1 are cut to 1. The plain sprite's width of 200 is then its full length, of which
  // 0.5 leaves 100.
  pb.SetValue(1.5f);
  EXPECT_FLOAT_EQ(pb.value(), 1);
  pb.SetValue(0.5f);
  EXPECT_FLOAT_EQ(plain.size.x, 100);
  // Five steps are the five values 0, 0.25, 0.5, 0.75 and 1, so 0.6 goes to the nearest, 0.5.
  // Steps of a fifth would have kept 0.6.
  pb.numberOfSteps = 5;
  pb.SetValue(0.6f);
  EXPECT_FLOAT_EQ(pb.value(), 0.5f);
}

TEST_F(Bars, ASliderFollowsTheTouchAndPlacesItsThumb) {
  Object& slider = root_->AddChild("Slider");
  auto& fill = slider.AddChild("Fill").AddComponent<Sprite>();
  fill.size = {200, 20};
  fill.type = Sprite::Type::Filled;
  Object& thumb = slider.AddChild("Thumb");
  slider.AddComponent<TouchArea>().size = {200, 40};
  auto& s = slider.AddComponent<Slider>();
  s.foreground = &fill;
  s.thumb = &thumb;
  int changes = 0;
  s.AddOnChange([&] { ++changes; });
  game_.Step();
  // The fill runs from x = -100 to 100, so a touch at 50 gives (50 + 100) / 200 = 0.75, and the
  // thumb goes back to x = 50.
  game_.Tap({50, 0});  // three quarters along
  EXPECT_NEAR(s.value(), 0.75f, 0.01f);
  EXPECT_NEAR(thumb.transform().localPosition.x, 50, 0.5f);
  game_.Drag({50, 0}, {-100, 0}, 5);
  EXPECT_NEAR(s.value(), 0, 0.01f);
  // One change from the tap and at least one from the drag; how many the drag's moves report is
  // left open.
  EXPECT_GE(changes, 2);
}

TEST_F(Bars, TogglesFlipAndAGroupKeepsOneOn) {
  Toggle* toggles[3];
  Sprite* marks[3];
  for (int i = 0; i < 3; ++i) {
    Object& o = root_->AddChild("Tab" + std::to_string(i));
    o.transform().localPosition = {i * 100.0f, 0, 0};
    // The areas are 80 wide and 100 apart, so a tap on one centre cannot reach its neighbour.
    o.AddComponent<TouchArea>().size = {80, 80};
    marks[i] = &o.AddChild("Check").AddComponent<Sprite>();
    toggles[i] = &o.AddComponent<Toggle>();
    toggles[i]->checkmark = marks[i];
    toggles[i]->group = 1;
  }
  toggles[0]->SetValue(true);
  game_.Step();
  game_.Tap({100, 0});
  EXPECT_FALSE(toggles[0]->value());
  EXPECT_TRUE(toggles[1]->value());
  // A mark is hidden through its alpha, not by switching its object off.
  EXPECT_FLOAT_EQ(marks[0]->color.a, 0);
  EXPECT_FLOAT_EQ(marks[1]->color.a, 1);
  game_.Tap({100, 0});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->value());
  // Group 0 means no group: the toggle can be tapped on and off again, and toggle 1 stays on
  // throughout.
  toggles[2]->group = 0;
  game_.Tap({200, 0});
  game_.Tap({200, 0});
  EXPECT_FALSE(toggles[2]->value());
  EXPECT_TRUE(toggles[1]->value());
}

}  // namespace
}  // namespace engine::ui
