/*
 * Checks that one seed gives one sequence and that integer and float draws keep within their
 * bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace {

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
  // All of 3, 4, 5 and 6 must turn up; 7 is excluded.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(engine::random::Range(5, 5), 5);
  // With no value between the bounds, the first one comes back.
  EXPECT_EQ(engine::random::Range(5, 2), 5);
}

}  // namespace
