/*
 * Runs tweens of scale, position, rotation, colour and alpha in fixed frames of 1/60 s and checks
 * where the object stands after a counted number of them. Begin starts a tween on an object and
 * returns it, so a test can still change its start value, delay or finished action before
 * stepping. A duration of 0.1 s is 6 frames and 0.2 s is 12; some tests step a frame or more
 * beyond the end.
 */
#include "engine/ui/tween.h"

#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

class Tweens : public ::testing::Test {
 protected:
  Headless game_;
  // Initialised from game_, so it must stay declared after it: members are built in declaration
  // order.
  Object& obj_ = game_.world().CreateObject("Window");
};

TEST_F(Tweens, EndsExactlyOnceAfterItsDurationAndCallsItsFinishedAction) {
  int finished = 0;
  auto& t = TweenScale::Begin(obj_, 0.2f, {1, 1, 1});
  obj_.transform().localScale = {0, 0, 0};
  // Begin ran while the scale was still 1, so the start value is set by hand. Six of the 12 frames
  // then give exactly half, 0.5.
  t.from = {0, 0, 0};
  t.SetOnFinished([&] { ++finished; });
  game_.Step(6);
  EXPECT_NEAR(obj_.transform().localScale.x, 0.5f, 1e-4f);
  game_.Step(5);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(t.isPlaying());
  game_.Step();  // the twelfth frame of 1/60 s ends 0.2 s
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t.isPlaying());
  EXPECT_EQ(obj_.transform().localScale, Vec3::one());
  game_.Step(30);
  EXPECT_EQ(finished, 1);
}

// Played inside a frame (a click handler, a window's hook), a tween first moves in the next one.
class Starter : public Component {
 public:
  Object* target = nullptr;
  void OnFrame() override {
    // The flag limits this to one Begin; without it the tween would be begun anew on every frame.
    if (!started) TweenPosition::Begin(*target, 0.1f, {60, 0, 0}), started = true;
  }
  bool started = false;
};

TEST_F(Tweens, ATweenBegunDuringAFrameStartsMovingInTheNext) {
  game_.world().CreateObject("Starter").AddComponent<Starter>().target = &obj_;
  game_.Step();  // the frame that begins the tween
  EXPECT_FLOAT_EQ(obj_.transform().localPosition.x, 0);
  game_.Step();
  // 60 units over 6 frames is 10 a frame, so 10 after the second step shows that the frame of the
  // Begin did not count.
  EXPECT_NEAR(obj_.transform().localPosition.x, 10, 1e-4f);
  game_.Step(5);
  EXPECT_FALSE(obj_.GetComponent<TweenPosition>()->isPlaying());
}

TEST_F(Tweens, ANewBeginReplacesThePendingFinishedAction) {
  int first = 0, second = 0;
  TweenPosition::Begin(obj_, 0.2f, {100, 0, 0}).SetOnFinished([&] { ++first; });
  game_.Step(3);
  // After 3 of its 12 frames the first tween is still under way with its action pending. The
  // second Begin drops that action and takes over the target as well: x ends at 0, not 100.
  TweenPosition::Begin(obj_, 0.1f, {0, 50, 0}).SetOnFinished([&] { ++second; });
  game_.Step(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(obj_.transform().localPosition, (Vec3{0, 50, 0}));
}

TEST_F(Tweens, DelayReverseAndReset) {
  auto& t = TweenPosition::Begin(obj_, 0.5f, {60, 0, 0});
  t.delay = 0.25f;
  t.ResetToBeginning();
  t.PlayForward();
  // The 0.25 s delay uses up exactly these 15 frames. The next 15 are half of the 0.5 s duration,
  // hence 30 of 60 units, and 15 of the 20 after that finish it.
  game_.Step(15);
  EXPECT_FLOAT_EQ(obj_.transform().localPosition.x, 0);
  game_.Step(15);
  EXPECT_NEAR(obj_.transform().localPosition.x, 30, 0.01f);
  game_.Step(20);
  EXPECT_FALSE(t.isPlaying());
  int back = 0;
  t.SetOnFinished([&] { ++back; });
  t.delay = 0;
  t.PlayReverse();
  // The way back takes 30 frames, with one to spare. The action was set after the forward run had
  // ended, so it counts the reverse run alone.
  game_.Step(31);
  EXPECT_EQ(back, 1);
  EXPECT_FLOAT_EQ(obj_.transform().localPosition.x, 0);
  t.PlayForward();
  t.ResetToBeginning();
  EXPECT_FLOAT_EQ(obj_.transform().localPosition.x, 0);
}

TEST_F(Tweens, CurvesShapeTheWayButNotTheEnds) {
  for (auto curve : {Tween::Curve::Linear, Tween::Curve::EaseIn, Tween::Curve::EaseOut, Tween::Curve::EaseInOut}) {
    EXPECT_FLOAT_EQ(Tween::Ease(curve, 0), 0);
    EXPECT_FLOAT_EQ(Tween::Ease(curve, 1), 1);
  }
  EXPECT_LT(Tween::Ease(Tween::Curve::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(Tween::Ease(Tween::Curve::EaseOut, 0.5f), 0.5f);
}

TEST_F(Tweens, RotationColourAndAlpha) {
  auto& sprite = obj_.AddComponent<Sprite>();
  obj_.transform().localEulerAngles = {0, 180, 0};
  TweenRotation::Begin(obj_, 0.1f, {0, 90, 0});
  TweenColor::Begin(obj_, 0.1f, {1, 0, 0, 1});
  // Tweens of different kinds run side by side on one object; both need 6 frames.
  game_.Step(7);
  EXPECT_FLOAT_EQ(obj_.transform().localEulerAngles.y, 90);
  EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
  // Turned a quarter about the vertical axis, the object is flat.
  EXPECT_NEAR(obj_.transform().LocalMatrix().a, 0, 1e-6f);
  Object& panelObject = game_.world().CreateObject("Panel");
  auto& panel = panelObject.AddComponent<Panel>();
  // On an object with a panel, the alpha tween drives the panel's alpha.
  TweenAlpha::Begin(panelObject, 0.2f, 0.0f);
  game_.Step(13);
  EXPECT_FLOAT_EQ(panel.alpha, 0);
}

}  // namespace
}  // namespace engine::ui
