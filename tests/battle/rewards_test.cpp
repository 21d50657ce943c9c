// What a battle pays, as tables: the rank experience (whole bars while it covers the next need,
// the top rank keeping none), the win's record changes with its three clear bonuses, and the two
// ad rewards.
#include "battle/rewards.h"

#include <gtest/gtest.h>

#include "data/main_info.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "support/fixture_art.h"
#include "support/headless.h"

namespace {

using RVBattleRewards::AddExperience;
using RVBattleRewards::Rank;

// 100 to rise from rank 0, 200 from rank 1, 300 from rank 2; rank 3 is the top.
std::int32_t Need(std::int32_t lv) { return lv >= 3 ? 0 : 100 * (lv + 1); }

// The want initialisers list rank, experience left in the bar, then ranks gained, so {1, 20, 1} is
// rank 1 holding 20 after one rise.
struct ExpCase {
  const char* name;
  std::int32_t lv, exp, stageExp;
  Rank want;
};

class Experience : public ::testing::TestWithParam<ExpCase> {};

// Need is passed in as a function, so the expected numbers depend on the small table above and not
// on the game's rank data.
TEST_P(Experience, FillsWholeBarsAndTheTopRankKeepsNone) {
  const ExpCase& c = GetParam();
  const Rank got = AddExperience(c.lv, c.exp, c.stageExp, Need);
  EXPECT_EQ(got.lv, c.want.lv);
  EXPECT_EQ(got.exp, c.want.exp);
  EXPECT_EQ(got.gained, c.want.gained);
}

// TwoBars spends 100 on rank 0 and 200 on rank 1 out of 350; the remaining 50 is short of 300, so
// rank 2 keeps it. ExactlyOneBar has 40 + 60 = 100, and meeting the need exactly already rises.
INSTANTIATE_TEST_SUITE_P(
    Cases, Experience,
    ::testing::Values(ExpCase{"NoRank", 0, 10, 50, {0, 60, 0}}, ExpCase{"ExactlyOneBar", 0, 40, 60, {1, 0, 1}},
                      ExpCase{"OneBarAndSome", 0, 90, 30, {1, 20, 1}}, ExpCase{"TwoBars", 0, 0, 350, {2, 50, 2}},
                      // 100 + 200 + 300 reach the top, whose bar keeps nothing.
                      ExpCase{"IntoTheTop", 0, 0, 700, {3, 0, 3}}, ExpCase{"AtTheTop", 3, 0, 500, {3, 0, 0}},
                      ExpCase{"AtTheTopWithOldExperience", 3, 40, 10, {3, 0, 0}},
                      ExpCase{"NothingWon", 1, 150, 0, {1, 150, 0}}),
    [](const ::testing::TestParamInfo<ExpCase>& i) { return std::string(i.param.name); });

// ---- the record changes, on the game's own rank table --------------------------------------------

class Rewards : public ::testing::Test {
 protected:
  void SetUp() override {
    RVGameManager::instance().Initialize();
    stage._id = SHEET::stage_0105;
    stage._lv = 4;
    stage._exp = 30;
    stage._crumb = 120;
    stage._powder = 15;
    stage._diamond = 3;
    Fill(record);
  }
  // Rank 2 with 5 experience, 10 diamonds, 1000 crumbs and 50 powder.
  static void Fill(RVMainInfo& r) {
    // OnInit comes first, so the values set after it are the record's final ones. The tests of the
    // win's bonuses also call this on a fresh record for each seed.
    r.OnInit();
    r.SetLv(2);
    r.SetExp(5);
    r.SetDiamond(10);
    r.SetCrumb(1000);
    r.SetPowder(50);
  }
  // The draw ApplyWin makes from the generator seeded with `seed`.
  static int DrawAfter(std::uint32_t seed) {
    // The prediction holds only while ApplyWin's first draw after seeding is this same Range(0,
    // 100); another draw placed before it would shift the expected lottery.
    engine::random::InitState(seed);
    return engine::random::Range(0, 100);
  }

  // Must stay declared before art, whose initialiser asks it for the data directory: members are
  // constructed in declaration order.
  engine::testing::Headless game;
  rvtest::FixtureResources art{game.dataDir()};
  RVstageDBHeadCommand stage;
  RVMainInfo record;
};

// Only two bonuses have an expected column. The third hangs on the random draw, so the test works
// it out for each seed.
struct WinCase {
  const char* name;
  bool clearedBefore;
  std::int32_t stageLv;  // against the record's rank 2
  float hpRate;
  bool first, challenge;
};

class WinRewards : public Rewards, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinRewards, PayTheBonusesTheExperienceAndTheCurrencies) {
  const WinCase& c = GetParam();
  stage._lv = c.stageLv;
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    // Each seed needs a new record, because ApplyWin marks the stage cleared and a reused one
    // would lose its first-clear bonus.
    RVMainInfo r;
    Fill(r);
    if (c.clearedBefore) r.SetStageClear(stage.id());
    const int draw = DrawAfter(seed);
    // DrawAfter has used up the draw, so the generator is seeded again for ApplyWin to meet the
    // same value.
    engine::random::InitState(seed);
    RVResultInfo result;
    RVBattleRewards::ApplyWin(r, stage, c.hpRate, result);
    // The comparison is strict: at full HP the limit is 50, so a draw of 49 pays and 50 does not.
    // Half the HP lowers the limit to 25.
    const bool lottery = c.hpRate * 50 > static_cast<float>(draw);
    EXPECT_EQ(result.clearBonus[0], c.first);
    EXPECT_EQ(result.clearBonus[1], c.challenge);
    EXPECT_EQ(result.clearBonus[2], lottery);
    const int bonuses = c.first + c.challenge + lottery;
    EXPECT_EQ(result.prevLv, 2);
    EXPECT_EQ(result.prevExp, 5);
    // Each bonus pays the stage's 3 diamonds, so two bonuses give 6. Diamonds for ranks gained are
    // not in this figure; they appear only in the record's total below.
    EXPECT_EQ(result.getDiamond, bonuses * 3);
    EXPECT_EQ(result.getCrumb, 120);
    EXPECT_EQ(result.getPowder, 15);
    const Rank rank = AddExperience(2, 5, 30, RVBattleRewards::NeedFor);
    EXPECT_EQ(r.lv(), rank.lv);
    EXPECT_EQ(r.exp(), rank.exp);
    EXPECT_EQ(r.diamond(), 10 + 10 * rank.gained + bonuses * 3);
    EXPECT_EQ(r.crumb(), 1120);
    EXPECT_EQ(r.powder(), 65);
    EXPECT_TRUE(r.IsStageClear(stage.id()));
  }
}

// The record stands at rank 2: a stage level of 2 still earns the challenge bonus, 5 does too, and
// 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinRewards,
    ::testing::Values(WinCase{"FirstClearAtTheRank", false, 2, 1.0f, true, true},
                      WinCase{"SecondClear", true, 2, 1.0f, false, true},
                      WinCase{"StageBelowTheRank", false, 1, 1.0f, true, false},
                      // No HP left: the lottery never pays.
                      WinCase{"NothingLeftOfTheCircle", true, 1, 0.0f, false, false},
                      WinCase{"HalfTheCircle", false, 5, 0.5f, true, true}),
    [](const ::testing::TestParamInfo<WinCase>& i) { return std::string(i.param.name); });

TEST_F(Rewards, SeveralRanksInOneWinPayTenDiamondsEach) {
  // The sum is exactly the needs of ranks 2, 3 and 4, so from 0 experience the record stops at
  // rank 5 with an empty bar. An HP rate of 0 keeps the lottery out of it.
  stage._exp = RVBattleRewards::NeedFor(2) + RVBattleRewards::NeedFor(3) + RVBattleRewards::NeedFor(4);
  record.SetExp(0);
  RVResultInfo result;
  RVBattleRewards::ApplyWin(record, stage, 0.0f, result);
  EXPECT_EQ(record.lv(), 5);
  EXPECT_EQ(record.exp(), 0);
  EXPECT_EQ(record.diamond(), 10 + 30 + result.getDiamond);
}

TEST_F(Rewards, TheAdsPayTheWonCurrenciesOrTheStagesCrumbsAndPowder) {
  RVResultInfo won;
  RVBattleRewards::ApplyWin(record, stage, 1.0f, won);
  // Taken after the win, so the checks below see only what the ad adds: the won currencies a
  // second time, with rank and experience unchanged.
  const std::int32_t lv = record.lv(), exp = record.exp(), diamond = record.diamond();
  RVBattleRewards::ApplyAdOnWin(record, won);
  EXPECT_EQ(record.diamond(), diamond + won.getDiamond);
  EXPECT_EQ(record.crumb(), 1000 + 2 * 120);
  EXPECT_EQ(record.powder(), 50 + 2 * 15);
  EXPECT_EQ(record.lv(), lv);
  EXPECT_EQ(record.exp(), exp);

  RVMainInfo lost;
  lost.OnInit();
  lost.SetCrumb(7);
  lost.SetPowder(8);
  lost.SetDiamond(9);
  RVResultInfo result;
  // Filled with leftovers on purpose, to show that ApplyAdOnLose resets the bonuses and the
  // diamonds. Crumbs go from 7 to 127 and powder from 8 to 23, while the record's own 9 diamonds
  // stay.
  result.clearBonus = {true, true, true};
  result.getDiamond = 50;
  RVBattleRewards::ApplyAdOnLose(lost, stage, result);
  EXPECT_EQ(result.clearBonus, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(result.getDiamond, 0);
  EXPECT_EQ(lost.crumb(), 127);
  EXPECT_EQ(lost.powder(), 23);
  EXPECT_EQ(lost.diamond(), 9);
  EXPECT_EQ(lost.lv(), 0);
  EXPECT_FALSE(lost.IsStageClear(stage.id()));
}

}  // namespace
