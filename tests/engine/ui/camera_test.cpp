// Touches through the UI camera: who is hit, what each receiver hears, in which order.
#include "engine/ui/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

// Writes down every notification its object gets.
class Recorder : public Component, public TouchReceiver {
 public:
  // Set by the fixture's Area before any touch is sent; Note writes through it unchecked.
  std::vector<std::string>* log = nullptr;
  Vec2 dragged;
  void Note(const std::string& what) { log->push_back(object().name() + "." + what); }
  void OnPress(bool down) override { Note(down ? "press" : "release"); }
  void OnClick() override { Note("click"); }
  void OnDragStart() override { Note("dragstart"); }
  void OnDrag(Vec2 d) override {
    dragged = dragged + d;
    // A drag reports many moves, so a run of them is noted once, while the deltas above are all
    // summed. This keeps the expected logs independent of the number of frames.
    if (log->empty() || log->back() != object().name() + ".drag") Note("drag");
  }
  void OnDragEnd() override { Note("dragend"); }
};

class CameraTouch : public ::testing::Test {
 protected:
  CameraTouch() {
    root_ = &game_.world().CreateObject("UI Root");
    root_->AddComponent<Root>();
    camera_ = &root_->AddChild("Camera").AddComponent<Camera>();
  }
  // Builds one touchable object whose widget and touch area have the same size, under the UI root
  // unless a parent is given. The depth goes on the widget and decides who is on top.
  Recorder& Area(const char* name, int depth, Vec2 at, Vec2 size = {200, 200}, Object* parent = nullptr) {
    Object& o = (parent ? *parent : *root_).AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& w = o.AddComponent<Widget>();
    w.depth = depth;
    w.size = size;
    o.AddComponent<TouchArea>().size = size;
    auto& r = o.AddComponent<Recorder>();
    r.log = &log_;
    return r;
  }

  Headless game_;
  Object* root_;
  Camera* camera_;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(CameraTouch, ATapReachesOnlyTheTopMostArea) {
  // Low spans x from -100 to 100 and High from -50 to 150, so x = 20 lies in both and x = -80 in
  // Low alone.
  Area("Low", 1, {0, 0});
  Area("High", 2, {50, 0});
  game_.Tap({20, 0});
  EXPECT_EQ(log_, (Log{"High.press", "High.release", "High.click"}));
  log_.clear();
  game_.Tap({-80, 0});  // only the low one is there
  EXPECT_EQ(log_, (Log{"Low.press", "Low.release", "Low.click"}));
}

TEST_F(CameraTouch, AnEnabledBlockerStopsEverythingBelowAndADisabledOneNothing) {
  Area("Button", 5, {0, 0});
  Object& partition = root_->AddChild("Partition");
  partition.AddComponent<Widget>().depth = 10000;
  // The partition has no Recorder: an area takes the touch even when nobody listens on its object.
  auto& blocker = partition.AddComponent<TouchArea>();
  blocker.size = {960, 720};
  game_.Tap({0, 0});
  EXPECT_TRUE(log_.empty());
  blocker.SetEnabled(false);
  game_.Tap({0, 0});
  EXPECT_EQ(log_, (Log{"Button.press", "Button.release", "Button.click"}));
}

TEST_F(CameraTouch, PanelDepthOrdersAreasLikeWidgets) {
  Object& front = root_->AddChild("FrontPanel");
  front.AddComponent<Panel>().depth = 10;
  // Depth 500 loses to depth 0 here, because the panel's depth is compared before the widget's.
  Area("Back", 500, {0, 0});
  Area("Front", 0, {0, 0}, {200, 200}, &front);
  game_.Tap({0, 0});
  EXPECT_EQ(log_.front(), "Front.press");
}

TEST_F(CameraTouch, AreasOutsideTheirPanelsClipAreNotHit) {
  Object& view = root_->AddChild("View");
  auto& panel = view.AddComponent<Panel>();
  panel.clipping = true;
  panel.clipSize = {100, 100};
  // The row spans y from 100 to 200, but the panel shows only -50 to 50. The tap at 150 is inside
  // the row's own area, so only the clip can keep it away.
  Area("Row", 0, {0, 150}, {100, 100}, &view);
  game_.Tap({0, 150});
  EXPECT_TRUE(log_.empty());
}

TEST_F(CameraTouch, ADragReportsStartMovesAndEndToThePressedObjectAndNoClick) {
  Recorder& card = Area("Card", 1, {0, 0});
  Area("Other", 1, {300, 0});
  game_.Drag({0, 0}, {300, 40}, 10);  // ends over the other area
  // The pressed object keeps the touch to the end: Other, spanning x from 200 to 400, hears
  // nothing although the finger lifts over it. The end of the drag comes before the release.
  EXPECT_EQ(log_, (Log{"Card.press", "Card.dragstart", "Card.drag", "Card.dragend", "Card.release"}));
  // Deltas are screen pixels with y up; one unit is one pixel at 960 x 720.
  EXPECT_FLOAT_EQ(card.dragged.x, 300);
  EXPECT_FLOAT_EQ(card.dragged.y, 40);
}

TEST_F(CameraTouch, ASmallWobbleStillClicksAndReleasingElsewhereDoesNot) {
  Area("Button", 1, {0, 0});
  game_.Drag({0, 0}, {6, 0}, 2);  // beyond the drag threshold, within the click threshold
  EXPECT_EQ(log_, (Log{"Button.press", "Button.dragstart", "Button.drag", "Button.dragend", "Button.release", "Button.click"}));
  log_.clear();
  game_.Press({0, 0});
  game_.Step();
  game_.Release({500, 0});
  game_.Step();
  // Only the last entry matters: a click would have followed the release.
  EXPECT_EQ(log_.back(), "Button.release");
}

TEST_F(CameraTouch, HowLongATouchIsHeldIsMeasuredOnFrameTime) {
  Area("Button", 1, {0, 0});
  // -1 stands for a finger that is not down, both before the press and after the release.
  EXPECT_EQ(camera_->PressDuration(0), -1);
  game_.Press({0, 0});
  game_.Step();
  // The first step takes in the press; 30 more frames at 1/60 s make the 0.5 s expected below.
  game_.Step(30);
  EXPECT_NEAR(camera_->PressDuration(0), 0.5f, 1e-4f);
  game_.Release({0, 0});
  game_.Step();
  EXPECT_EQ(camera_->PressDuration(0), -1);
}

TEST_F(CameraTouch, ASecondFingerIsFollowedOnlyWithMultiTouch) {
  Area("Left", 1, {-200, 0});
  Area("Right", 1, {200, 0});
  camera_->multiTouch = false;
  game_.Press({-200, 0}, 0);
  game_.Press({200, 0}, 1);
  game_.Step();
  EXPECT_EQ(log_, (Log{"Left.press"}));
  // Both fingers are lifted and a frame is run before the setting changes, so that no old touch
  // reaches the second half.
  game_.Release({-200, 0}, 0);
  game_.Release({200, 0}, 1);
  game_.Step();
  log_.clear();
  camera_->multiTouch = true;
  game_.Press({-200, 0}, 0);
  game_.Press({200, 0}, 1);
  game_.Step();
  EXPECT_EQ(log_, (Log{"Left.press", "Right.press"}));
  // Has to stop the test on null, since the next line dereferences the pointer.
  ASSERT_NE(camera_->touch(1), nullptr);
  EXPECT_EQ(camera_->touch(1)->fingerId, 1);
}

TEST_F(CameraTouch, ADownAndUpBetweenTwoFramesStillPressesAndClicks) {
  Area("Button", 1, {0, 0});
  game_.Press({0, 0});
  game_.Release({0, 0});
  // Both events are waiting when this frame runs, yet it reports only the press. The release is
  // held back for the next frame, so even the shortest tap is seen as pressed for one frame.
  game_.Step();
  EXPECT_EQ(log_, (Log{"Button.press"}));
  game_.Step();
  EXPECT_EQ(log_, (Log{"Button.press", "Button.release", "Button.click"}));
}

TEST_F(CameraTouch, TheMouseIsTheFirstTouch) {
  Area("Button", 1, {0, 0});
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 480;  // the screen centre, in SDL's top-left window coordinates
  down.button.y = 360;
  // Feeds a raw SDL event, so the conversion from window to UI coordinates is tested too: (480,
  // 360) is the middle of 960 x 720 and thus the UI origin, where the button is.
  TouchInput::Feed(down);
  game_.Step();
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  TouchInput::Feed(up);
  game_.Step();
  EXPECT_EQ(log_, (Log{"Button.press", "Button.release", "Button.click"}));
  // Still readable after the release. At the centre y is 360 whether counted from the top or from
  // the bottom.
  EXPECT_EQ(Camera::lastTouchPosition(), (Vec2{480, 360}));
}

}  // namespace
}  // namespace engine::ui
