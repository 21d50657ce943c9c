/*
 * Tests the screen fade, the loading animation and the busy indicator that share one overlay. Most
 * tests change the manager's state, step the headless game, where 30 frames make half a second,
 * and read back counters or the list of overlay draws without a renderer. The last one renders for
 * real and reads a pixel.
 */
#include "framework/fade_manager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "framework/game_manager.h"
#include "support/fixture_art.h"
#include "support/headless.h"

namespace {

using PICTURE = RVFadeManager::PICTURE;

// Loads a new manager for a test after `game` exists. `art` must stay declared below `game`,
// because it is built from that game's data folder.
class FadeManagerTest : public ::testing::Test {
 protected:
  FadeManagerTest() {
    RVFadeManager::Load();
    fade = RVFadeManager::instance();
  }
  engine::testing::Headless game;
  rvtest::FixtureResources art{game.dataDir()};
  RVFadeManager* fade = nullptr;
};

TEST_F(FadeManagerTest, StartsBlackAndAtRest) {
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->alpha(), 1);
  EXPECT_FALSE(fade->isFading());
  EXPECT_TRUE(fade->object().isPersistent());
}

TEST_F(FadeManagerTest, FadeInEndsAfterItsDuration) {
  // Half a second is 30 frames: after 15 alpha is 1 - 15 / 30 = 0.5, after 29 the fade is still
  // running, and frame 30 ends it at exactly 0.
  fade->FadeIn(0.5f);
  game.Step(15);
  EXPECT_TRUE(fade->isFading());
  EXPECT_NEAR(fade->alpha(), 0.5f, 1e-4);
  game.Step(14);
  EXPECT_TRUE(fade->isFading());
  game.Step(1);
  EXPECT_FALSE(fade->isFading());
  EXPECT_FLOAT_EQ(fade->alpha(), 0);
}

TEST_F(FadeManagerTest, FadeInWithoutDurationClearsAtOnce) {
  fade->FadeIn(0);
  EXPECT_FALSE(fade->isFading());
  EXPECT_FLOAT_EQ(fade->alpha(), 0);
}

TEST_F(FadeManagerTest, ALoadingFadeOutShowsTheAnimationOnlyOnceBlackFromTheFrameItHad) {
  fade->FadeIn(0);
  fade->ShowLoading();
  // The animation moves on every fourth frame, so nine frames give 9 / 4 = 2.
  game.Step(9);  // two frame steps
  EXPECT_EQ(fade->loadingCount(), 2);
  fade->FadeOut(0.5f, true);
  game.Step(15);
  EXPECT_NEAR(fade->alpha(), 0.5f, 1e-4);
  // While the screen is still half clear, the loading picture must not be among the draws; it
  // joins them once alpha has reached 1.
  for (const auto& d : fade->OverlayDraws(960, 720, 1)) EXPECT_NE(d.picture, PICTURE::Load);
  game.Step(15);
  EXPECT_FALSE(fade->isFading());
  EXPECT_FLOAT_EQ(fade->alpha(), 1);
  const auto draws = fade->OverlayDraws(960, 720, 1);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[1].picture, PICTURE::Load);
  EXPECT_EQ(fade->loadingCount(), 2);  // not reset by the fade-out
}

TEST_F(FadeManagerTest, TheLoadingFrameAdvancesEveryFourFramesInACycleOf28) {
  fade->ShowLoading();
  std::vector<int> frames;
  for (int i = 0; i < 29; ++i) {
    // The value is noted before the step, so the first entry is the state right after ShowLoading.
    // Seven pictures of four frames make 28, and entry 29 is back at 0.
    frames.push_back(fade->loadingCount());
    game.Step();
  }
  const std::vector<int> expected{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                                  5, 5, 5, 5, 6, 6, 6, 6, 0};
  EXPECT_EQ(frames, expected);
}

// Shows and hides are counted, so two shows need two hides before the indicator goes away. The
// extra hide stops at 0; a count of -1 would swallow the next show.
TEST_F(FadeManagerTest, TheIndicatorIsCountedAndNeverBelowZero) {
  fade->ShowIndicator();
  fade->ShowIndicator();
  fade->HideIndicator();
  EXPECT_EQ(fade->indicatorCount(), 1);
  game.Step(3);
  EXPECT_EQ(fade->indicatorIndex(), 3);
  fade->HideIndicator();
  fade->HideIndicator();
  EXPECT_EQ(fade->indicatorCount(), 0);
  game.Step(3);
  EXPECT_EQ(fade->indicatorIndex(), 3);  // rests while hidden
  fade->ShowIndicator();
  EXPECT_EQ(fade->indicatorIndex(), 0);  // restarts from the first phase
  // The phases run from 0 to 66, so 67 steps lead back to 0.
  game.Step(67);
  EXPECT_EQ(fade->indicatorIndex(), 0);
}

// The arguments are the phase and the dot. On the first turn dot d lights up at phase 3 * d, so
// dot 11 is full at 33. In that phase brightness falls by 0.1 for each dot further back: dot 10
// has 0.9, dot 2 is nine back and has 0.1, dot 1 is ten back and dark. At 36 dot 0 is lit again.
TEST(FadeIndicator, DotsLightUpClockwiseAndFade) {
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(0, 0), 1);
  for (int i = 1; i < 12; ++i) EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(0, i), 0);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(33, 11), 1);
  EXPECT_NEAR(RVFadeManager::IndicatorBrightness(33, 10), 0.9f, 1e-6);
  EXPECT_NEAR(RVFadeManager::IndicatorBrightness(33, 2), 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(33, 1), 0);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(33, 0), 0);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(36, 0), 1);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(66, 0), 1);
  EXPECT_FLOAT_EQ(RVFadeManager::IndicatorBrightness(66, 11), 0);
}

TEST_F(FadeManagerTest, TheOverlayDrawsFadeAnimationIndicatorThenSideBars) {
  fade->FadeOut(0, true);
  fade->ShowIndicator();
  fade->SetBlackBelt(true);
  const float s = 2;
  const auto d = fade->OverlayDraws(2400, 1080, s);
  // One fade, two loading pictures, twelve dots and two side bars, 17 in this order. Later draws
  // cover earlier ones, and the indices below rely on it: dot i is d[3 + i], and the bars are
  // d[15] and d[16].
  ASSERT_EQ(d.size(), 1u + 2 + 12 + 2);
  EXPECT_EQ(d[0].picture, PICTURE::Fade);
  EXPECT_EQ(d[0].screen, (engine::Rect{0, 0, 2400, 1080}));
  EXPECT_EQ(d[0].tint, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(d[1].picture, PICTURE::Load);
  EXPECT_TRUE(d[1].part);
  // Texture coordinates count from the bottom, while the sheet's first row is at the top: a row of
  // 156 in a height of 512 starts at 356 / 512 and is 0.3046875 high. On screen, 128 by 156 at
  // scale 2 becomes 256 by 312.
  EXPECT_EQ(d[1].texCoords, (engine::Rect{0, (512 - 156) / 512.0f, 0.25f, 0.3046875f}));
  EXPECT_EQ(d[1].screen, (engine::Rect{1200 - 128, 540 - 156, 256, 312}));
  EXPECT_EQ(d[2].picture, PICTURE::NowLoading);
  EXPECT_EQ(d[2].screen, (engine::Rect{1200 - 225, 540 + 160, 500, 100}));
  EXPECT_EQ(d[3].picture, PICTURE::Indicator);
  EXPECT_EQ(d[3].screen, (engine::Rect{1200 - 8, 540 - 8 - 36, 16, 16}));  // dot 0 at the top
  EXPECT_EQ(d[3].tint, (engine::Color{1, 1, 1, 0.6f}));
  EXPECT_NEAR(d[6].screen.x, 1200 - 8 + 36, 1e-3);  // dot 3 at 90 degrees, to the right
  EXPECT_NEAR(d[6].screen.y, 540 - 8, 1e-3);
  // A 16:9 picture 1080 high is 1920 wide, which leaves 480 of the 2400 pixels, 240 for either
  // side.
  EXPECT_EQ(d[15].screen, (engine::Rect{0, 0, 240, 1080}));
  EXPECT_EQ(d[16].screen, (engine::Rect{2160, 0, 240, 1080}));
  EXPECT_EQ(d[16].tint, engine::Color::black());
}

TEST_F(FadeManagerTest, ALaterFrameOfTheSheetIsTakenFromItsRowAndColumn) {
  fade->FadeOut(0, true);
  // With four columns to a row, frame 5 is 1 * 4 + 1: x starts at 1 * 0.25, and the second row's
  // lower edge is 2 * 156 below the top of the sheet.
  game.Step(4 * 5);  // frame 5: column 1 of the second row
  ASSERT_EQ(fade->loadingCount(), 5);
  const auto d = fade->OverlayDraws(960, 720, 1);
  EXPECT_EQ(d[1].texCoords, (engine::Rect{0.25f, (512 - 2 * 156) / 512.0f, 0.25f, 0.3046875f}));
}

TEST_F(FadeManagerTest, A16By9ScreenHasNoSideBarsAndAClearOneDrawsNothing) {
  fade->FadeIn(0);
  EXPECT_TRUE(fade->OverlayDraws(1920, 1080, 2).empty());
  fade->SetBlackBelt(true);
  // At exactly 16:9 the bars would have no width, so none are listed even with the belt switched
  // on.
  EXPECT_TRUE(fade->OverlayDraws(1920, 1080, 2).empty());
}

TEST(FadeManagerDrawing, TheHalfFadeDarkensTheScreenThroughTheRenderer) {
  engine::testing::Headless game(engine::testing::Headless::Options{960, 720, true});
  rvtest::FixtureResources art(game.dataDir(), /*standInsOnly=*/true);  // a plain white fade picture
  RVGameManager::instance().ComputeScreenMetrics(960, 720);
  RVFadeManager::Load();
  RVFadeManager* fade = RVFadeManager::instance();
  ASSERT_NE(fade->picture(PICTURE::Fade), nullptr);
  fade->FadeIn(0.5f);
  game.Step(15);
  // Draws a white background and then the overlays, so the captured grey depends on the fade
  // alone.
  game.world().SetDrawHook([&] {
    game.renderer()->Clear(engine::Color::white());
    game.world().DrawOverlays();
  });
  game.Step();
  SDL_Surface* shot = game.renderer()->Capture();
  ASSERT_NE(shot, nullptr);
  Uint8 r, g, b, a;
  // Reads row 360, column 100, treating the capture as 32-bit pixels without padding between rows.
  // The components are copied out, so the surface can be freed before they are checked.
  SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[360 * shot->w + 100], shot->format, &r, &g, &b, &a);
  SDL_FreeSurface(shot);
  // The expected value uses the current alpha and not 0.5, because the drawing step moved the fade
  // on to frame 16: alpha is about 0.467 and the grey about 136. One frame changes the grey by
  // 8.5, so a tolerance of 4 still notices a fade that is one frame off.
  EXPECT_NEAR(r, 255 * (1 - fade->alpha()), 4);
  EXPECT_NEAR(g, r, 1);
}

}  // namespace
