/*
 * Checks how the input manager turns raw touches into two slots with phases and positions, using a
 * headless game. Make builds a new world for a screen size and fetches the manager; At then
 * injects one touch and runs one frame, so the checks after it see that frame's state. Slots are
 * filled in order of arrival and are not indexed by finger id. A lifted finger holds its slot for
 * one frame, so a test that reuses a slot steps once more first.
 */
#include "framework/input_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/touch_input.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace {

using engine::Vec2;
using engine::testing::Headless;
using engine::ui::TouchInput;
using engine::ui::TouchPhase;

class InputManagerTest : public ::testing::Test {
 protected:
  // Each call replaces the world, so the input pointer of the previous one is stale and is fetched
  // again here. The metrics are computed for the same size as the headless screen, before the
  // manager is made.
  void Make(int w, int h) {
    Headless::Options o;
    o.width = w;
    o.height = h;
    game.reset();  // one world at a time
    game = std::make_unique<Headless>(o);
    gm().ComputeScreenMetrics(w, h);
    game->Instantiate("Templates/InputManager");
    input = RVInputManager::instance();
    ASSERT_NE(input, nullptr);
    game->Step();
  }
  static RVGameManager& gm() { return RVGameManager::instance(); }
  // A raw touch at a screen pixel (origin lower left), then one frame.
  void At(int finger, TouchPhase phase, Vec2 screen) {
    TouchInput::Inject(finger, phase, screen);
    game->Step();
  }

  std::unique_ptr<Headless> game;
  RVInputManager* input = nullptr;
};

// ScreenPosition scales the pixel and keeps the lower left origin; UIPosition also takes off half
// the scaled screen. At 2400x1080 the factor is 540 / 1080 = 0.5, so pixel 240 becomes 120, and
// 120 - 600 = -480, the left edge of the 960 unit wide client area.
TEST_F(InputManagerTest, PositionsAreInUiUnitsFromTheClientAreasCentre) {
  const struct {
    int w, h;
    Vec2 screen, ui, scaled;
  } cases[] = {
      {1920, 1080, {960, 540}, {0, 0}, {480, 270}},
      {1920, 1080, {0, 0}, {-480, -270}, {0, 0}},
      {2048, 1536, {0, 0}, {-480, -360}, {0, 0}},
      {2048, 1536, {2048, 1536}, {480, 360}, {960, 720}},
      {1280, 800, {640, 400}, {0, 0}, {480, 300}},
      // Wider than 16:9: the client area stands in the middle of the screen.
      {2400, 1080, {1200, 540}, {0, 0}, {600, 270}},
      {2400, 1080, {120 * 2, 0}, {-480, -270}, {120, 0}},
  };
  for (const auto& c : cases) {
    Make(c.w, c.h);
    At(0, TouchPhase::Began, c.screen);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(input->UIPosition(0), c.ui);
    EXPECT_EQ(input->ScreenPosition(0), c.scaled);
  }
}

TEST_F(InputManagerTest, PositionsAgreeWithTheUiLayout) {
  for (auto [w, h] : {std::pair{960, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {1280, 800}}) {
    Make(w, h);
    const Vec2 ui{100, -50};
    game->Press(ui);
    game->Step();
    // The touch was given in UI units and must come back the same; 0.01 leaves room for float
    // rounding.
    EXPECT_NEAR(input->UIPosition(0).x, ui.x, 0.01f) << w << "x" << h;
    EXPECT_NEAR(input->UIPosition(0).y, ui.y, 0.01f) << w << "x" << h;
  }
}

TEST_F(InputManagerTest, PhasesOfOneFinger) {
  Make(960, 720);
  At(0, TouchPhase::Began, {10, 10});
  EXPECT_TRUE(input->In(0));
  EXPECT_TRUE(input->Down(0));
  EXPECT_TRUE(input->Press(0));
  EXPECT_FALSE(input->In(1));
  // With no new event the held finger turns from Began to Stationary and still counts as pressed.
  game->Step();
  EXPECT_TRUE(input->Stationary(0));
  EXPECT_FALSE(input->Down(0));
  EXPECT_TRUE(input->Press(0));
  At(0, TouchPhase::Moved, {20, 10});
  EXPECT_TRUE(input->Move(0));
  EXPECT_TRUE(input->Press(0));
  At(0, TouchPhase::Ended, {30, 10});
  // A lifted finger keeps its slot for that frame: Up is seen once.
  EXPECT_TRUE(input->Up(0));
  EXPECT_FALSE(input->Press(0));
  EXPECT_EQ(input->ScreenPosition(0), (Vec2{30, 10}));
  game->Step();
  EXPECT_FALSE(input->In(0));
  EXPECT_FALSE(input->Up(0));
  EXPECT_EQ(input->touch(0).id, -1);
  EXPECT_EQ(input->ScreenPosition(0), (Vec2{30, 10}));  // a freed slot keeps its last position

  // Finger 3 lands in slot 0: it is the only touch, whatever its id.
  At(3, TouchPhase::Began, {5, 5});
  At(3, TouchPhase::Canceled, {5, 5});
  EXPECT_TRUE(input->Cancel(0));
  EXPECT_FALSE(input->Up(0));
  EXPECT_FALSE(input->In(2));  // there is no third slot
}

TEST_F(InputManagerTest, TheTouchLockHoldsBackTouchDown) {
  Make(960, 720);
  // One retain takes the counter to 1 and one release takes it to -1; either value, not just the
  // positive one, must hold back Down.
  for (int count : {1, -1}) {
    SCOPED_TRACE(count);
    gm()._partitionCount = 0;
    count > 0 ? gm().retainDisableTouch() : gm().releaseDisableTouch();
    At(0, TouchPhase::Began, {10, 10});
    EXPECT_TRUE(input->In(0));
    EXPECT_FALSE(input->Down(0));
    EXPECT_FALSE(input->Press(0));
    At(0, TouchPhase::Moved, {12, 10});  // the same finger, later: pressed
    EXPECT_TRUE(input->Press(0));
    At(0, TouchPhase::Ended, {12, 10});
    // This extra frame frees the slot, so the next round's touch starts in slot 0 again.
    game->Step();
  }
  gm()._partitionCount = 0;
  At(0, TouchPhase::Began, {10, 10});
  EXPECT_TRUE(input->Down(0));
}

TEST_F(InputManagerTest, TheSecondFingerBecomesTheFirstWhenTheFirstLeaves) {
  Make(960, 720);
  At(0, TouchPhase::Began, {10, 10});
  At(1, TouchPhase::Began, {500, 300});
  EXPECT_EQ(input->touch(0).id, 0);
  EXPECT_TRUE(input->Stationary(0));
  EXPECT_EQ(input->touch(1).id, 1);
  EXPECT_TRUE(input->Down(1));
  At(2, TouchPhase::Began, {700, 100});  // a third finger is not followed
  EXPECT_EQ(input->touch(0).id, 0);
  EXPECT_EQ(input->touch(1).id, 1);

  At(0, TouchPhase::Ended, {10, 10});
  EXPECT_TRUE(input->Up(0));
  EXPECT_EQ(input->touch(1).id, 1);
  // Finger 2 lifts in the frame that drops finger 0, and does not get the freed slot.
  At(2, TouchPhase::Ended, {700, 100});
  // The first finger has left the list: slot 0 follows the second one, slot 1 is free.
  EXPECT_EQ(input->touch(0).id, 1);
  EXPECT_TRUE(input->Stationary(0));
  EXPECT_EQ(input->ScreenPosition(0), (Vec2{500, 300}));
  EXPECT_FALSE(input->In(1));

  At(1, TouchPhase::Ended, {500, 300});
  EXPECT_TRUE(input->Up(0));
  game->Step();
  EXPECT_FALSE(input->In(0));
  EXPECT_FALSE(input->In(1));
}

TEST_F(InputManagerTest, ASecondCopyDestroysItselfAndTheFirstKeepsWorking) {
  Make(960, 720);
  game->Instantiate("Templates/InputManager");
  game->Step();
  EXPECT_EQ(game->world().FindComponents<RVInputManager>().size(), 1u);
  EXPECT_EQ(RVInputManager::instance(), input);
  At(0, TouchPhase::Began, {10, 10});
  EXPECT_TRUE(input->Down(0));
}

}  // namespace
