/*
 * Checks how the menu header's counters run toward their targets and what the header shows for a
 * given record. The count table drives RVNextCount alone, with no scene. The Header tests start a
 * whole hub through the fixture, then read labels, gauge and counters after stepping frames. The
 * last test joins the two: its crumb values are the table's SpendOf100 row, now played through the
 * header.
 */
#include "menu/header.h"

#include <gtest/gtest.h>

#include "menu/count_step.h"
#include "menu/hub_fixture.h"

namespace {

// The shown values of one counter, frame by frame, from `shown` until it settles on `target`.
std::vector<int> Steps(int shown, int target) {
  // The value is stored before the settled check, so the list ends with the target and a count
  // with no gap still gives one entry. The cap of 200 ends the loop if a count never settles.
  std::vector<int> out;
  for (int i = 0; i < 200; ++i) {
    const RVCountStep s = RVNextCount(shown, target);
    shown = s.value;
    out.push_back(shown);
    if (s.settled) break;
  }
  return out;
}

struct CountCase {
  const char* name;
  int from, to;
  std::vector<int> frames;
};

// Each step is the gap divided by 5, rounded down: from 0 to 100 it adds 20, then 80 / 5 = 16,
// then 64 / 5 = 12. A gap of 5 or less closes at once, hence the jump from 95 to 100.
TEST(HeaderCount, RunsAFifthOfTheGapEachFrame) {
  const CountCase cases[] = {
      {"GainOf100", 0, 100, {20, 36, 48, 58, 66, 72, 77, 81, 84, 87, 89, 91, 92, 93, 94, 95, 100}},
      {"SpendOf100", 1000, 900, {980, 964, 952, 942, 934, 928, 923, 919, 916, 913, 911, 909, 908, 907, 906, 905, 900}},
      {"SpendOf10", 50, 40, {48, 47, 46, 45, 40}},
      {"GapOf5", 10, 15, {15}},
      {"GapOf6", 10, 16, {11, 16}},
      {"GapOfMinus6", 16, 10, {15, 10}},
      {"NoGap", 7, 7, {7}},
      {"AcrossThe32BitRange", INT32_MIN, INT32_MAX, {}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> got = Steps(c.from, c.to);
    // An empty list skips the exact comparison. The 32-bit row uses this: its gap does not fit in
    // an int, and only its direction and end value are checked.
    if (!c.frames.empty()) EXPECT_EQ(got, c.frames);
    EXPECT_EQ(got.back(), c.to);
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i] >= got[i - 1], c.to >= c.from) << "moves one way only";
  }
}

class Header : public ::testing::Test {
 protected:
  // Tutorials are marked clear before the test's own setup runs, so that setup has the last word
  // on the record.
  void Start(const rvtest::HubFixture::Setup& setup) {
    hub.Start([&](RVMainInfo& info) {
      rvtest::AllTutorialsClear(info);
      if (setup) setup(info);
    });
    header = hub.scene->header();
    ASSERT_NE(header, nullptr);
  }
  std::string Shown(RVLabelPair* p) { return p->valueLabel()->text(); }
  rvtest::HubFixture hub;
  RVMainMenuHeader* header = nullptr;
};

TEST_F(Header, ShowsTheRecordRankExperienceAndCounters) {
  Start(nullptr);
  RVMessageManager& m = RVMessageManager::instance();
  EXPECT_EQ(header->titleLabel()->text(), m.GetMessage(MSG::MainMenu_MenuTitle));
  EXPECT_EQ(header->rankParam()->titleLabel()->text(), m.GetMessage(MSG::MainMenu_RankTitle));
  EXPECT_EQ(Shown(header->rankParam()), "5") << "rank 4 counted from 0 shows as 5";
  const int need = RVGameManager::instance().CalculatePowerUp(DATA::playerLv, 4);
  // Guards the division below.
  ASSERT_GT(need, 0);
  EXPECT_FLOAT_EQ(header->rankGauge()->value(), std::min(1.0f, 30.0f / static_cast<float>(need)));
  EXPECT_EQ(Shown(header->diamondParam()), "50");
  EXPECT_EQ(Shown(header->crumbParam()), "1000");
  EXPECT_EQ(Shown(header->powderParam()), "400");
  EXPECT_EQ(header->diamondParam()->titleLabel()->text(), m.GetMessage(MSG::System_Diamond));
  // The scripts lift these by name.
  EXPECT_NE(hub.game.world().Find(RVHeaderLayout::kRank), nullptr);
  EXPECT_NE(hub.game.world().Find(RVHeaderLayout::kParams), nullptr);
}

TEST_F(Header, AtTheLastRankTheGaugeIsFull) {
  Start([](RVMainInfo& info) { info.SetLv(99); });
  EXPECT_EQ(header->rankGauge()->value(), 1.0f);
  EXPECT_EQ(Shown(header->rankParam()), "100");
}

TEST_F(Header, CountersMoveOnlyWhileTheFlagIsSetAndClearItTogether) {
  Start(nullptr);
  RVGameManager& gm = RVGameManager::instance();
  hub.record().SetCrumb(900);
  hub.record().SetDiamond(55);
  hub.game.Step(5);
  EXPECT_EQ(header->crumbNum(), 1000) << "no flag, no movement";
  gm.SetIsUpdateGold(true);
  std::vector<int> crumbs, diamonds;
  // Crumbs need 17 frames for their gap of 100 while diamonds need one, so the flag has to outlast
  // the diamonds. The loop stops once it clears, and the exact list of 17 values pins that frame.
  for (int i = 0; i < 30 && gm.isUpdateGold(); ++i) {
    hub.game.Step();
    crumbs.push_back(header->crumbNum());
    diamonds.push_back(header->diamondNum());
  }
  EXPECT_EQ(crumbs, (std::vector<int>{980, 964, 952, 942, 934, 928, 923, 919, 916, 913, 911, 909, 908, 907, 906, 905, 900}));
  EXPECT_EQ(diamonds.front(), 55) << "a gap of 5 closes in one frame";
  EXPECT_FALSE(gm.isUpdateGold()) << "cleared in the frame the last counter arrived";
  EXPECT_EQ(Shown(header->crumbParam()), "900");
  EXPECT_EQ(header->powderNum(), 400);
}

}  // namespace
