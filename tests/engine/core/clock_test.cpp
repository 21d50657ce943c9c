/*
 * Checks that the tick clock gives plausible real time, then exactly the value a test sets.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"

namespace {

TEST(Clock, LocalTicksCountHundredsOfNanosecondsSinceYearOne) {
  engine::SetLocalTicksForTesting(std::nullopt);
  const std::int64_t t = engine::LocalTicks();
  // Between 2020-01-01 and 2100-01-01 (in ticks), whatever the time zone.
  EXPECT_GT(t, 637134336000000000LL);
  EXPECT_LT(t, 662380704000000000LL);
  engine::SetLocalTicksForTesting(42);
  EXPECT_EQ(engine::LocalTicks(), 42);
  // Removes the fixed 42, which would otherwise outlast this test.
  engine::SetLocalTicksForTesting(std::nullopt);
}

}  // namespace
