// How the MVP window chooses its three places from the battle's records: the categories at or over
// the stage's thresholds first, in random order, then (when two or fewer are) those under them; a
// tie names the card met first; a total of 0 is a recorded total.
#include "battle/result/mvp_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace {

using R = RECORD_TYPE;
using Records = std::map<DATA, std::map<RECORD_TYPE, std::int32_t>>;
using Thresholds = std::array<std::int32_t, RVMVPWindow::kCategories>;

Thresholds AllAt(std::int32_t v) {
  Thresholds t;
  t.fill(v);
  return t;
}

std::vector<R> Types(const std::vector<RVMVPWindow::Place>& places) {
  std::vector<R> out;
  for (const auto& p : places) out.push_back(p.type);
  return out;
}

TEST(MvpPlaces, OverThresholdCategoriesComeFirstAndUnderOnesFillOnlyWhenTwoOrFewerAre) {
  struct Case {
    const char* name;
    std::map<R, std::int32_t> totals;  // of one card
    std::set<R> first;                 // the types the leading places are drawn from
    std::size_t firstCount;
    std::set<R> rest;                  // the types the places after them are drawn from
    std::size_t size;
  };
  // The threshold is 100 in every category.
  const Case cases[] = {
      {"FourOverShowThreeOfThemAndNoUnder",
       {{R::Damage, 500}, {R::Beat, 100}, {R::Support, 300}, {R::Healing, 900}, {R::Block, 5}},
       {R::Damage, R::Beat, R::Support, R::Healing}, 3, {}, 3},
      {"ThreeOverLeaveNoRoom", {{R::Damage, 500}, {R::Beat, 100}, {R::Poison, 300}, {R::Block, 5}},
       {R::Damage, R::Beat, R::Poison}, 3, {}, 3},
      {"TwoOverTakeOneUnder", {{R::Damage, 500}, {R::Beat, 100}, {R::Block, 5}, {R::Freeze, 7}},
       {R::Damage, R::Beat}, 2, {R::Block, R::Freeze}, 3},
      {"OneOverThenTwoUnder", {{R::Cancel, 101}, {R::Block, 5}, {R::Freeze, 7}, {R::Blind, 99}},
       {R::Cancel}, 1, {R::Block, R::Freeze, R::Blind}, 3},
      {"NoneOverAllUnder", {{R::Block, 5}, {R::Freeze, 7}}, {}, 0, {R::Block, R::Freeze}, 2},
      {"NothingRecorded", {}, {}, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
      engine::random::InitState(seed);
      const auto places = RVMVPWindow::ChoosePlaces({{DATA::zonbi, c.totals}}, AllAt(100));
      ASSERT_EQ(places.size(), c.size) << seed;
      std::set<R> seen;
      for (std::size_t i = 0; i < places.size(); ++i) {
        const std::set<R>& from = i < c.firstCount ? c.first : c.rest;
        EXPECT_TRUE(from.count(places[i].type)) << "place " << i << " seed " << seed;
        EXPECT_TRUE(seen.insert(places[i].type).second) << "a category is shown once";
        EXPECT_EQ(places[i].value, c.totals.at(places[i].type));
        EXPECT_EQ(places[i].card, DATA::zonbi);
      }
    }
  }
}

TEST(MvpPlaces, TheOrderOfTheOverThresholdCategoriesIsDrawn) {
  const std::map<R, std::int32_t> four{{R::Damage, 500}, {R::Beat, 100}, {R::Support, 300}, {R::Healing, 900}};
  std::set<R> leaders;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::random::InitState(seed);
    leaders.insert(RVMVPWindow::ChoosePlaces({{DATA::zonbi, four}}, AllAt(100)).at(0).type);
  }
  EXPECT_EQ(leaders.size(), 4u) << "each of the four leads for some seed";
  // And the same seed draws the same order.
  engine::random::InitState(99);
  const auto once = Types(RVMVPWindow::ChoosePlaces({{DATA::zonbi, four}}, AllAt(100)));
  engine::random::InitState(99);
  EXPECT_EQ(Types(RVMVPWindow::ChoosePlaces({{DATA::zonbi, four}}, AllAt(100))), once);
}

TEST(MvpPlaces, ATotalOfZeroIsRecordedAndMeetsAThresholdOfZero) {
  Thresholds t = AllAt(100);
  t[static_cast<std::size_t>(R::Freeze)] = 0;
  engine::random::InitState(3);
  // Freeze 0 against 0 is over; Blind 0 against 100 is under but still recorded.
  const auto places = RVMVPWindow::ChoosePlaces({{DATA::zonbi, {{R::Freeze, 0}, {R::Blind, 0}}}}, t);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0], (RVMVPWindow::Place{R::Freeze, DATA::zonbi, 0}));
  EXPECT_EQ(places[1], (RVMVPWindow::Place{R::Blind, DATA::zonbi, 0}));
}

TEST(MvpPlaces, ATieNamesTheCardMetFirstAndAHigherTotalWins) {
  engine::random::InitState(5);
  // The records are met in card order.
  const DATA first = std::min(DATA::zonbi, DATA::munbi), second = std::max(DATA::zonbi, DATA::munbi);
  const Records records{{first, {{R::Damage, 300}, {R::Beat, 2}}}, {second, {{R::Damage, 300}, {R::Beat, 3}}}};
  const auto places = RVMVPWindow::ChoosePlaces(records, AllAt(0));
  ASSERT_EQ(places.size(), 2u);
  for (const auto& p : places) {
    if (p.type == R::Damage) EXPECT_EQ(p, (RVMVPWindow::Place{R::Damage, first, 300})) << "a tie keeps the first";
    if (p.type == R::Beat) EXPECT_EQ(p, (RVMVPWindow::Place{R::Beat, second, 3}));
  }
}

}  // namespace
