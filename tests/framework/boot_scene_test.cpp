/*
 * Loads the Title scene headless, steps once so that its controller takes a touch hold, then
 * counts frames until the hold is given back and the black fade has cleared.
 */
#include <gtest/gtest.h>

#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/scene.h"
#include "support/headless.h"

namespace {

TEST(BootScene, FadesInFromBlackAndGivesBackItsTouchHoldWhenClear) {
  engine::testing::Headless game;
  game.LoadScene("Title");
  game.Step();  // the controller's first frame: its hold
  RVFadeManager* fade = RVFadeManager::instance();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(RVGameManager::instance().partitionCount(), 1);
  int frames = 0;
  // The cap of 120 frames ends the loop if the hold is never released, so the checks below fail
  // instead of the test hanging.
  while (RVGameManager::instance().partitionCount() != 0 && frames < 120) {
    game.Step();
    ++frames;
  }
  EXPECT_EQ(RVGameManager::instance().partitionCount(), 0);
  EXPECT_FALSE(fade->isFading());
  EXPECT_FLOAT_EQ(fade->alpha(), 0);
  EXPECT_GE(frames, 30);  // half a second of fade
  EXPECT_LE(frames, 40);
}

}  // namespace
