/*
 * Checks that the tick clock reads real time until a test value replaces it, and that the random
 * generator repeats its sequence for a seed and keeps within its bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace {

TEST(Clock, LocalTicksCountHundredsOfNanosecondsSinceYearOne) {
  engine::SetLocalTicksForTesting(std::nullopt);
  const std::int64_t t = engine::LocalTicks();
  // Between 2020-01-01 and 2100-01-01 (in ticks), whatever the time zone.
  EXPECT_GT(t, 637134336000000000LL);
  EXPECT_LT(t, 662380704000000000LL);
  engine::SetLocalTicksForTesting(42);
  EXPECT_EQ(engine::LocalTicks(), 42);
  // The fixed 42 would otherwise stay in force for whatever reads the clock next.
  engine::SetLocalTicksForTesting(std::nullopt);
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
  engine::random::InitState(7);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(engine::random::NextUInt());
  engine::random::InitState(7);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(engine::random::NextUInt(), first[i]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    const float f = engine::random::Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  // The upper bound is excluded, so Range(3, 7) can give only 3, 4, 5 and 6.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(engine::random::Range(5, 5), 5);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(engine::random::Range(5, 2), 5);
}

}  // namespace
