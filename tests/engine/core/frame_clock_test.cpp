/*
 * Drives a FrameClock with lists of time steps and checks the frame index, playing state and
 * progress it ends on. A table of cases covers frame boundaries, the end of a run, looping,
 * inversion and clocks with nothing to play. Two separate tests change a clock in mid-run: one its
 * frame rate, the other by pausing and resetting it.
 */
#include "engine/core/frame_clock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::FrameClock;

constexpr float kStep = 1.0f / 60.0f;

// Steps(2) is 1/30 s in all, one whole frame at 30 a second.
std::vector<float> Steps(int n, float dt = kStep) { return std::vector<float>(static_cast<std::size_t>(n), dt); }

// The fields are set before Reset, so the clock starts over with them in place: an inverted clock
// of 4 frames must stand on frame 3 before any Advance.
FrameClock Clock(int frames, int fps, bool loop = false, bool invert = false) {
  FrameClock c;
  c.frames = frames;
  c.framesPerSecond = fps;
  c.loop = loop;
  c.invert = invert;
  c.Reset();
  return c;
}

// The index, playing state and progress are those expected after the last delta; with no deltas
// they describe the clock as Reset left it.
struct Case {
  std::string what;
  FrameClock clock;
  std::vector<float> deltas;
  int index;
  bool playing;
  float progress;
};

// GoogleTest finds this by argument lookup and prints the case's text in a failure instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FrameClockCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrameClockCases, StepsToTheFrameItsTimeHasReached) {
  // A copy, because GetParam returns a const reference and Advance changes the clock.
  Case c = GetParam();
  for (float dt : c.deltas) c.clock.Advance(dt);
  EXPECT_EQ(c.clock.frameIndex(), c.index);
  EXPECT_EQ(c.clock.isPlaying(), c.playing);
  EXPECT_NEAR(c.clock.progress(), c.progress, 1e-5);
}

// In the hour-long case 216000 steps make 3600 s, or 54000 frames at 15 a second: an even number,
// so the two-frame loop is back on frame 0. The one step left is 1/60 s of a 2/15 s run, progress
// 0.125.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FrameClockCases,
    ::testing::Values(
        // The frame boundary: a frame's time complete is the next frame, also in 1/60 s steps,
        // whose float sums are not exact.
        Case{"just short of a frame", Clock(10, 30), {1.0f / 30 - 1e-5f}, 0, true, 0.1f - 3e-5f},
        Case{"a frame's time at once", Clock(10, 30), {1.0f / 30}, 1, true, 0.1f},
        Case{"a frame's time in two steps", Clock(10, 30), Steps(2), 1, true, 0.1f},
        Case{"a step into the second frame", Clock(10, 30), Steps(3), 1, true, 0.15f},
        Case{"30 a second: every second step", Clock(10, 30), Steps(18), 9, true, 0.9f},
        Case{"60 a second: every step", Clock(10, 60), Steps(5), 5, true, 0.5f},
        Case{"24 a second: 3 steps, then 2", Clock(10, 24), Steps(5), 2, true, 0.2f},
        Case{"24 a second, one step short", Clock(10, 24), Steps(4), 1, true, 0.16f},
        Case{"15 a second over an hour's worth", Clock(2, 15, true), Steps(216001), 0, true, 0.125f},
        // The end of a run.
        Case{"the last frame, still playing", Clock(4, 30), Steps(7), 3, true, 0.875f},
        Case{"the run's time complete: ended", Clock(4, 30), Steps(8), 3, false, 1},
        Case{"ended stays ended", Clock(4, 30), Steps(30), 3, false, 1},
        Case{"looping wraps to the start", Clock(4, 30, true), Steps(8), 0, true, 0},
        Case{"and counts its progress again", Clock(4, 30, true), Steps(9), 0, true, 0.125f},
        Case{"inverted starts on the last frame", Clock(4, 30, false, true), {}, 3, true, 0},
        Case{"inverted ends on the first", Clock(4, 30, false, true), Steps(8), 0, false, 1},
        Case{"inverted looping wraps to the last", Clock(4, 30, true, true), Steps(8), 3, true, 0},
        // Progress and long frames.
        Case{"half of a run of 1 s", Clock(10, 10), Steps(30), 5, true, 0.5f},
        Case{"a 3 s frame counts as 1 s", Clock(10, 2), {3.0f}, 2, true, 0.2f},
        Case{"no time passes", Clock(10, 30), {0, 0}, 0, true, 0},
        // Nothing to play: the clock stands still.
        Case{"one frame", Clock(1, 30), Steps(60), 0, true, 0},
        Case{"no frame", Clock(0, 30), Steps(60), 0, true, 0},
        Case{"no frame rate", Clock(10, 0), Steps(60), 0, true, 0},
        Case{"a negative frame rate", Clock(10, -5), Steps(60), 0, true, 0},
        // A frame rate no data should hold still ends its step.
        Case{"an absurd frame rate", Clock(2, 2'000'000'000, true), Steps(3), 0, true, 0}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in a name, and no name twice, so the
      // texts must still differ once their other characters have become underscores. The cast is
      // needed because isalnum is undefined for negative char values.
      for (char ch : info.param.what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(FrameClock, AChangedFrameRateTakesEffectAtOnce) {
  FrameClock c = Clock(10, 10);
  for (float dt : Steps(3)) c.Advance(dt);  // 0.05 s gathered: half a frame at 10 a second
  EXPECT_EQ(c.frameIndex(), 0);
  c.framesPerSecond = 20;                   // a frame is 0.05 s now
  EXPECT_TRUE(c.Advance(kStep));
  EXPECT_EQ(c.frameIndex(), 1);
  EXPECT_NEAR(c.progress(), (4 * kStep) / 0.5f, 1e-5);  // the run is 0.5 s long now
  c.framesPerSecond = 0;                    // no frame rate: stands still
  EXPECT_FALSE(c.Advance(1.0f));
  EXPECT_EQ(c.frameIndex(), 1);
}

TEST(FrameClock, PauseAndResetDoNotLoseOrKeepTime) {
  FrameClock c = Clock(10, 30);
  for (float dt : Steps(3)) c.Advance(dt);
  c.Pause();
  // These 30 steps are 0.5 s, which would be 15 frames if the pause let them count.
  for (float dt : Steps(30)) EXPECT_FALSE(c.Advance(dt));
  EXPECT_EQ(c.frameIndex(), 1);
  EXPECT_NEAR(c.progress(), 0.15f, 1e-5);
  c.Play();
  EXPECT_TRUE(c.Advance(kStep));  // the half frame gathered before the pause completes it
  EXPECT_EQ(c.frameIndex(), 2);
  c.Reset();
  EXPECT_EQ(c.frameIndex(), 0);
  EXPECT_FLOAT_EQ(c.progress(), 0);
  // From zero, one step is only half a frame at 30 a second, so the index does not move.
  EXPECT_FALSE(c.Advance(kStep));
}

}  // namespace
