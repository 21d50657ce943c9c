// The reward count-up as a model, frame by frame at 1/60 s: the wait, the three bonus pops, the
// five counts with their steps and their half-second floors, the touch that settles everything,
// the count to twice the targets after a video, and the window reopened as it was.
#include "battle/result/count_up_window.h"

#include <gtest/gtest.h>

namespace {

using MODE = RVResultCount::MODE;
using STYLE = RVResultCount::STYLE;
constexpr float kDt = 1.0f / 60.0f;

// Crumb 300, powder 50, diamond 5; bonuses set, unset, set.
class ResultCount : public ::testing::Test {
 protected:
  void Begin(std::array<bool, 3> bonus = {true, false, true}) {
    count.Setup(bonus, 300, 50, 5);
    count.Opened(STYLE::Setup);
  }
  // Frames until the mode changes (at most `max`).
  int FramesIn(MODE mode, int max = 1000) {
    int n = 0;
    while (count.mode() == mode && n < max) {
      count.Step(kDt, false);
      ++n;
    }
    return n;
  }
  void Texts(const char* crumb, const char* powder, const char* base, const char* bonus, const char* total) {
    EXPECT_EQ(count.text(RVResultCount::Crumb), crumb);
    EXPECT_EQ(count.text(RVResultCount::Powder), powder);
    EXPECT_EQ(count.text(RVResultCount::DiamondBase), base);
    EXPECT_EQ(count.text(RVResultCount::DiamondBonus), bonus);
    EXPECT_EQ(count.text(RVResultCount::DiamondTotal), total);
  }
  RVResultCount count;
};

TEST_F(ResultCount, CountsEachRewardAtItsOwnStepAfterTheWaitAndThePops) {
  Begin();
  EXPECT_EQ(count.mode(), MODE::Wait);
  EXPECT_FALSE(count.nextEnabled());
  Texts("", "", "", "", "");
  EXPECT_EQ(FramesIn(MODE::Wait), 30);
  // Three pops of 0.2 s, set or not.
  EXPECT_EQ(count.mode(), MODE::Bonus);
  count.Step(kDt * 6, false);
  EXPECT_FLOAT_EQ(count.holderScale(0), 0.5f);
  EXPECT_EQ(6 + FramesIn(MODE::Bonus), 36);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(count.holderScale(i), 1) << i;
  // 300 crumbs at 2.5 a frame: 120 frames.
  EXPECT_EQ(count.mode(), MODE::Crumb);
  EXPECT_FLOAT_EQ(count.diff(), 2.5f);
  count.Step(kDt, false);
  EXPECT_EQ(count.text(RVResultCount::Crumb), "2");
  EXPECT_EQ(1 + FramesIn(MODE::Crumb), 120);
  EXPECT_EQ(count.text(RVResultCount::Crumb), "300");
  // 50 powder at 1 a frame: 50 frames; the five diamonds at 1 a frame, held to half a second.
  EXPECT_FLOAT_EQ(count.diff(), 1);
  EXPECT_EQ(FramesIn(MODE::Powder), 50);
  EXPECT_EQ(FramesIn(MODE::DiamondBase), 30);
  EXPECT_EQ(FramesIn(MODE::DiamondBonus), 30);
  EXPECT_EQ(count.mode(), MODE::DiamondTotal);
  EXPECT_FALSE(count.nextEnabled());
  EXPECT_EQ(FramesIn(MODE::DiamondTotal), 30);
  EXPECT_EQ(count.mode(), MODE::Complete);
  Texts("300", "50", "5", "2", "10");
  EXPECT_TRUE(count.adEnabled());
  EXPECT_TRUE(count.nextEnabled());
}

TEST_F(ResultCount, WithoutBonusesTheDiamondCountsStillTakeHalfASecondEach) {
  Begin({false, false, false});
  FramesIn(MODE::Wait);
  FramesIn(MODE::Bonus);
  FramesIn(MODE::Crumb);
  FramesIn(MODE::Powder);
  FramesIn(MODE::DiamondBase);
  EXPECT_EQ(FramesIn(MODE::DiamondBonus), 30);
  EXPECT_EQ(FramesIn(MODE::DiamondTotal), 30);
  Texts("300", "50", "5", "0", "0");
}

TEST_F(ResultCount, ATouchSettlesTheCountButNotTheWait) {
  Begin();
  count.Step(kDt, true);
  EXPECT_EQ(count.mode(), MODE::Wait) << "a touch in Wait does nothing";
  FramesIn(MODE::Wait);
  FramesIn(MODE::Bonus);
  FramesIn(MODE::Crumb);
  ASSERT_EQ(count.mode(), MODE::Powder);
  count.Step(kDt, false);
  count.Step(kDt, true);
  EXPECT_EQ(count.mode(), MODE::Complete);
  Texts("300", "50", "5", "2", "10");
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(count.holderScale(i), 1);
  EXPECT_TRUE(count.adEnabled());
  EXPECT_TRUE(count.nextEnabled());

  // After the video: from there to twice the targets, the bonus count staying; the ad stays off.
  count.AfterAd();
  EXPECT_FALSE(count.adEnabled());
  EXPECT_FALSE(count.nextEnabled());
  count.Opened(STYLE::AfterAd);
  EXPECT_EQ(FramesIn(MODE::Wait), 30);
  ASSERT_EQ(count.mode(), MODE::AfterAd);
  count.Step(kDt, false);
  Texts("302", "51", "6", "2", "11");
  // The crumbs need the longest: 300 more at 2.5 a frame.
  EXPECT_EQ(1 + FramesIn(MODE::AfterAd), 120);
  Texts("600", "100", "10", "2", "20");
  EXPECT_TRUE(count.nextEnabled());
  EXPECT_FALSE(count.adEnabled());
}

TEST_F(ResultCount, ATouchAfterTheVideoShowsTwiceTheTargets) {
  Begin();
  FramesIn(MODE::Wait);
  count.Step(kDt, true);
  count.AfterAd();
  count.Opened(STYLE::AfterAd);
  FramesIn(MODE::Wait);
  count.Step(kDt, false);
  count.Step(kDt, true);
  EXPECT_EQ(count.mode(), MODE::Complete);
  Texts("600", "100", "10", "2", "20");
  EXPECT_TRUE(count.nextEnabled());
}

TEST_F(ResultCount, ReopenedAsItWasItIsCompleteAtOnceWithItsButtons) {
  Begin();
  FramesIn(MODE::Wait);
  count.Step(kDt, true);
  count.Opened(STYLE::Keep);
  EXPECT_EQ(count.mode(), MODE::Complete);
  EXPECT_TRUE(count.adEnabled());
  EXPECT_TRUE(count.nextEnabled());
  Texts("300", "50", "5", "2", "10");
}

}  // namespace
