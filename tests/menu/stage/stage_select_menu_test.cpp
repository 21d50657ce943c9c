// The stage list on small master data and record fixtures, the tutorial's gates on the live
// hub's real first world, and the stage choice staged on the game manager.
#include "menu/stage/stage_select_menu.h"

#include <gtest/gtest.h>

#include "data/main_info.h"
#include "menu/hub_fixture.h"
#include "menu/stage/road_master.h"
#include "menu/stage/stage_select_item.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;
// sGone is named by a world row below but gets no stage sheet in the small master data.
constexpr SHEET s1 = SHEET::stage_0101, s2 = SHEET::stage_0102, s3 = SHEET::stage_0103, sGone = SHEET::stage_0109;

// The list is asked for three times against one record, with one more stage cleared before the
// second and third calls.
TEST(OpenStages, ListsTheOpenStagesWithASheetTheHighestFirst) {
  engine::testing::Headless game;
  rvtest::MasterStream s;
  // Each row gives the stage number, its sheet and the stage whose clearing opens it; none means
  // open from the start. So s1 opens s2 and s2 opens s3, while row 2 is open but has no sheet
  // behind it.
  rvtest::World(s, SHEET::world_003, 3, {{0, s1, SHEET::none}, {1, s2, s1}, {2, sGone, SHEET::none}, {3, s3, s2}});
  rvtest::Stage(s, s1);
  rvtest::Stage(s, s2);
  rvtest::Stage(s, s3);
  RVGameData& data = s.Install();
  const RVworldDBDataSubset& world = *data.worldDBContainer().Get(SHEET::world_003);
  RVMainInfo info;
  info.OnInit();
  // The record is captured by reference, so each call works the list out anew from the stages
  // cleared so far.
  auto listed = [&] {
    std::vector<std::pair<int, SHEET>> out;
    for (const auto& e : RVStageSelectMenu::OpenStages(world, data, info)) {
      EXPECT_EQ(e.worldNo, 3);
      out.push_back({e.stageNo, e.stage->head()->id()});
    }
    return out;
  };
  using V = std::vector<std::pair<int, SHEET>>;
  EXPECT_EQ(listed(), (V{{0, s1}})) << "a row naming no stage sheet is skipped";
  info.SetStageClear(s1);
  EXPECT_EQ(listed(), (V{{1, s2}, {0, s1}}));
  info.SetStageClear(s2);
  // Row 2 is skipped but the numbers do not close up: s3 keeps its own number 3 and comes before 1
  // and 0.
  EXPECT_EQ(listed(), (V{{3, s3}, {1, s2}, {0, s1}})) << "cleared stages stay listed";
}

// One tutorial state and the rows it leaves enabled. The flags in cleared are the whole set, since
// the test wipes the record's flags before setting them.
struct Gate {
  const char* name;
  std::vector<TUTORIAL_ID> cleared;
  std::vector<bool> enabled;  // stage_0004 .. stage_0001, as listed
};

class TutorialGate : public ::testing::TestWithParam<Gate> {};

// World 0 with its four stages open: the gates of the second and third battles.
TEST_P(TutorialGate, LeavesOnlyTheNextTutorialStageChoosable) {
  rvtest::HubFixture hub;
  hub.Start([&](RVMainInfo& info) {
    info.ClearTutorial();
    for (TUTORIAL_ID id : GetParam().cleared) info.SetTutorialClear(id);
    // Clearing the first three stages is enough to list four, as the count below asserts.
    // stage_0004 is open but not cleared, so it comes first.
    for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003}) info.SetStageClear(s);
  }, /*recording=*/false);
  auto* menu = hub.scene->Window<RVStageSelectMenu>(SLOT::StageSelectMenu);
  hub.scene->EventCallback(RVMainMenuEvent::OpenStageSelect,
                           {RVGameManager::instance().gameData()->worldDBContainer().Get(SHEET::world_000)});
  hub.Settle();
  ASSERT_EQ(menu->list()->itemCount(), 4);
  std::vector<bool> enabled;
  for (int i = 0; i < 4; ++i) {
    auto* row = dynamic_cast<RVStageSelectItem*>(menu->list()->GetItemFromIndex(i));
    enabled.push_back(row->button()->isEnabled());
    // For i = 0 the row is stage_0004, named "StageSelectItem3" and labelled "0-4"; for i = 3 it
    // is stage_0001, with "StageSelectItem0" and "0-1".
    EXPECT_EQ(row->object().name(), "StageSelectItem" + std::to_string(3 - i));
    EXPECT_EQ(row->no()->text(), "0-" + std::to_string(4 - i)) << "the number counts from 1, the name from 0";
  }
  EXPECT_EQ(enabled, GetParam().enabled);
}

using T = TUTORIAL_ID;
// The flags read from the top row down. The first case leaves only stage_0003 enabled and the
// second only stage_0004. The third adds nothing but BattleC to the second, and that alone frees
// all four rows.
INSTANTIATE_TEST_SUITE_P(
    Flags, TutorialGate,
    ::testing::Values(Gate{"BeforeTheSecondDeckTutorial", {T::GameStart, T::BattleA, T::MainMenu}, {false, true, false, false}},
                      Gate{"BeforeTheThirdBattle", {T::GameStart, T::BattleA, T::MainMenu, T::DeckSelect, T::BattleB},
                           {true, false, false, false}},
                      Gate{"AfterTheTutorials",
                           {T::GameStart, T::BattleA, T::MainMenu, T::DeckSelect, T::BattleB, T::BattleC},
                           {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageSelectMenu, ATapStagesTheChoiceAndOpensTheStageInfoOverTheOpenList) {
  rvtest::HubFixture hub;
  hub.Start([](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003, SHEET::stage_0004, s1}) info.SetStageClear(s);
  }, /*recording=*/false);
  auto* menu = hub.scene->Window<RVStageSelectMenu>(SLOT::StageSelectMenu);
  const RVGameData& data = *RVGameManager::instance().gameData();
  // The world travels as the argument of the event that closing the top menu sends, the way a
  // choice reaches the list from another menu.
  hub.topMenu().Close(RVMainMenuEvent::OpenStageSelect, {data.worldDBContainer().Get(SHEET::world_001)});
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), RVMainMenuMode::StageSelect);
  ASSERT_EQ(menu->list()->itemCount(), 2);
  // With s1 cleared the list is s2 over s1, so index 1 is the cleared stage and index 0 the new
  // one.
  auto* first = dynamic_cast<RVStageSelectItem*>(menu->list()->GetItemFromIndex(1));
  EXPECT_TRUE(first->clearMark()->activeSelf());
  EXPECT_FALSE(dynamic_cast<RVStageSelectItem*>(menu->list()->GetItemFromIndex(0))->clearMark()->activeSelf());
  hub.Tap(*first->button());
  hub.Settle();
  RVGameManager& gm = RVGameManager::instance();
  EXPECT_EQ(gm.worldNo(), 1);
  // The game manager gets the number counted from 0, though the row shows it from 1.
  EXPECT_EQ(gm.stageNo(), 0);
  EXPECT_EQ(gm.stageData(), data.stageDBContainer().Get(s1));
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::StageInfo);
  EXPECT_TRUE(menu->object().activeSelf()) << "the list stays under the popup";
  // Back from the enhance menu shows the rows as they were, with no world given; OnlyItem fills
  // them again.
  hub.record().SetStageClear(s2);
  // s2 was cleared just above, so a fresh list would hold three rows. Two rows after the next Open
  // prove that UPDATE::None did not fill them again.
  menu->Close(RVMainMenuEvent::None, {});
  hub.Settle();
  menu->Open(nullptr, UPDATE::None);
  hub.Settle();
  EXPECT_EQ(menu->list()->itemCount(), 2);
  EXPECT_TRUE(menu->list()->container()->object().activeSelf());
  // No world is passed here either, so the menu has to fill its rows from the world it kept, which
  // the subset check below confirms.
  menu->Open(nullptr, UPDATE::OnlyItem);
  hub.Settle();
  EXPECT_EQ(menu->list()->itemCount(), 3);
  EXPECT_EQ(menu->subset(), data.worldDBContainer().Get(SHEET::world_001));
}

}  // namespace
