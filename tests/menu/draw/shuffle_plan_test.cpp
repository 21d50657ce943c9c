// The shell game's plan: after every step no card stands where it stood, a step draws at most
// 1000 permutations, and the steps ease from the start speed to the last speed.
#include "menu/draw/shuffle_plan.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace {

using Slots = RVShufflePlan::Slots;
constexpr Slots kDealt{0, 1, 2, 3, 4, 5, 6, 7, 8};

void ExpectEveryCardMoves(const RVShufflePlan& plan, Slots start) {
  Slots cur = start;
  for (std::size_t k = 0; k < plan.steps.size(); ++k) {
    const RVShufflePlan::Step& step = plan.steps[k];
    EXPECT_EQ(std::set<int>(step.slots.begin(), step.slots.end()).size(), 9u) << "step " << k << " is a permutation";
    EXPECT_EQ(std::set<int>(step.depths.begin(), step.depths.end()).size(), 9u) << "step " << k << " draws each offset once";
    for (int i = 0; i < 9; ++i) EXPECT_NE(step.slots[static_cast<std::size_t>(i)], cur[static_cast<std::size_t>(i)]) << "step " << k << " card " << i;
    EXPECT_GE(step.draws, 1);
    EXPECT_LE(step.draws, RVShufflePlan::kMaxDraws);
    cur = step.slots;
  }
}

TEST(ShufflePlan, NoCardKeepsItsSlotOnManySeeds) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    engine::random::InitState(seed);
    const RVShufflePlan plan = RVShufflePlan::Make(kDealt, 12, 1.0f, 0.2f);
    ASSERT_EQ(plan.steps.size(), 12u);
    ExpectEveryCardMoves(plan, kDealt);
  }
  // From the slots a first shuffle left, as a one more starts.
  engine::random::InitState(7);
  const Slots after{4, 0, 8, 2, 7, 1, 3, 5, 6};
  ExpectEveryCardMoves(RVShufflePlan::Make(after, 8, 1.0f, 0.2f), after);
}

// A generator that always takes the first element draws the same permutation each time: every
// card keeps its slot, all 1000 draws are spent, and the plan still moves every card.
TEST(ShufflePlan, ABadLastDrawStillMovesEveryCard) {
  const auto first = [](int, int) { return 0; };
  const RVShufflePlan plan = RVShufflePlan::Make(kDealt, 3, 1.0f, 0.2f, first);
  ASSERT_EQ(plan.steps.size(), 3u);
  EXPECT_EQ(plan.steps[0].draws, RVShufflePlan::kMaxDraws);
  ExpectEveryCardMoves(plan, kDealt);
}

struct Durations {
  const char* name;
  int steps;
  float start, last;
  std::vector<float> expected;
};

class ShuffleDurations : public ::testing::TestWithParam<Durations> {};

TEST_P(ShuffleDurations, EaseQuadraticallyOverTheFirstHalf) {
  const Durations& d = GetParam();
  engine::random::InitState(3);
  const RVShufflePlan plan = RVShufflePlan::Make(kDealt, d.steps, d.start, d.last);
  ASSERT_EQ(plan.steps.size(), d.expected.size());
  for (std::size_t k = 0; k < d.expected.size(); ++k) EXPECT_NEAR(plan.steps[k].duration, d.expected[k], 1e-4) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShuffleDurations,
    ::testing::Values(Durations{"Default", 8, 1.0f, 0.2f, {1.0f, 0.5556f, 0.2889f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
                      Durations{"Odd", 7, 1.0f, 0.2f, {1.0f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
                      // H = 1, F = 0: the one easing step takes the start speed, no 0 / 0.
                      Durations{"Two", 2, 0.8f, 0.3f, {0.8f, 0.3f}},
                      Durations{"Three", 3, 0.8f, 0.3f, {0.8f, 0.3f, 0.3f}},
                      Durations{"One", 1, 0.8f, 0.3f, {0.3f}},
                      Durations{"None", 0, 0.8f, 0.3f, {}},
                      Durations{"Negative", -2, 0.8f, 0.3f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShufflePlan, TheDefaultsAddUpToTheirMoveTime) {
  float total = 0;
  for (int k = 0; k < RVShufflePlan::kDefaultSteps; ++k)
    total += RVShufflePlan::Duration(k, RVShufflePlan::kDefaultSteps, RVShufflePlan::kDefaultStartSpeed,
                                     RVShufflePlan::kDefaultLastSpeed);
  EXPECT_NEAR(total, 2.8444f, 1e-4);
}

}  // namespace
