// The world list and the open rule on small master data and record fixtures; and the menu over
// the live hub: its rows, its tap, and the list built once a visit.
#include "menu/stage/world_select_menu.h"

#include <gtest/gtest.h>

#include "data/main_info.h"
#include "menu/hub_fixture.h"
#include "menu/stage/road_master.h"
#include "menu/stage/stage_select_item.h"

namespace {

using rvtest::WorldRow;
constexpr SHEET kA = SHEET::world_000, kB = SHEET::world_001, kC = SHEET::world_002, kGone = SHEET::world_009;
constexpr SHEET s1 = SHEET::stage_0101, s2 = SHEET::stage_0102, s3 = SHEET::stage_0103;

// A: open from the start; B: opened by clearing s1; C: opened by clearing s3. The list also names
// a world that has no sheet.
RVGameData& Master() {
  rvtest::MasterStream s;
  rvtest::World(s, kA, 0, {{0, s1, SHEET::none}, {1, s2, s1}});
  rvtest::World(s, kB, 1, {{0, s3, s1}});
  rvtest::World(s, kC, 2, {{0, s3, s3}, {1, s2, s3}});
  rvtest::WorldList(s, {kA, kGone, kB, kC});
  return s.Install();
}

struct Case {
  const char* name;
  std::vector<SHEET> cleared;
  std::vector<SHEET> listed;  // top first
};

class OpenWorlds : public ::testing::TestWithParam<Case> {};

TEST_P(OpenWorlds, AWorldIsListedWhenOneOfItsStagesIsOpenTheLastOfTheListFirst) {
  engine::testing::Headless game;
  RVGameData& data = Master();
  RVMainInfo info;
  info.OnInit();
  for (SHEET c : GetParam().cleared) info.SetStageClear(c);
  std::vector<SHEET> listed;
  for (const RVworldDBDataSubset* w : RVWorldSelectMenu::OpenWorlds(data, info)) listed.push_back(w->head()->id());
  EXPECT_EQ(listed, GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Records, OpenWorlds,
    ::testing::Values(Case{"NothingCleared", {}, {kA}}, Case{"FirstCleared", {s1}, {kB, kA}},
                      // A world whose stages are all cleared stays; the world list's missing sheet
                      // is skipped without a gap.
                      Case{"AllCleared", {s1, s2, s3}, {kC, kB, kA}},
                      Case{"AFlagOfAnotherWorld", {s3}, {kC, kA}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenWorlds, NoWorldListMeansNoWorlds) {
  engine::testing::Headless game;
  rvtest::MasterStream s;
  rvtest::World(s, kA, 0, {{0, s1, SHEET::none}});
  RVGameData& data = s.Install();
  RVMainInfo info;
  info.OnInit();
  EXPECT_TRUE(RVWorldSelectMenu::OpenWorlds(data, info).empty());
}

// The real worlds of a player who has finished the tutorial battles.
TEST(WorldSelectMenu, ListsTheRealWorldsOnceAVisitAndReportsTheTappedWorld) {
  rvtest::HubFixture hub;
  hub.Start(
      [](RVMainInfo& info) {
        rvtest::AllTutorialsClear(info);
        for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003, SHEET::stage_0004}) info.SetStageClear(s);
      },
      /*recording=*/false);
  auto* menu = hub.scene->Window<RVWorldSelectMenu>(RVMainMenuRoster::SLOT::WorldSelectMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->list()->itemCount(), 2);
  auto* top = dynamic_cast<RVWorldSelectItem*>(menu->list()->GetItemFromIndex(0));
  EXPECT_EQ(top->label()->text(), RVMessageManager::instance().GetMessage(MSG::WorldName_World1));
  EXPECT_EQ(top->button()->normalSprite, "StageButtonO") << "worldNo 1 % 4";
  EXPECT_FALSE(top->clearMark()->activeSelf());
  EXPECT_TRUE(dynamic_cast<RVWorldSelectItem*>(menu->list()->GetItemFromIndex(1))->clearMark()->activeSelf())
      << "every stage of world 0 is cleared";

  hub.Tap(*hub.topMenu().button(RVMainMenu::BUTTON::War));
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), RVMainMenuMode::WorldSelect);
  EXPECT_TRUE(hub.scene->homeBase()->object().activeSelf()) << "the back button after the tutorials";
  // A clear during the visit shows at the next one.
  hub.record().SetStageClear(SHEET::stage_0110);
  hub.Tap(*top->button());
  hub.Settle();
  EXPECT_EQ(menu->current(), RVGameManager::instance().gameData()->worldDBContainer().Get(SHEET::world_001));
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::StageSelect);
  hub.scene->EventCallback(RVMainMenuEvent::Back, {});
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::WorldSelect);
  EXPECT_EQ(menu->list()->itemCount(), 2);
  EXPECT_EQ(hub.lock(), 0);
}

}  // namespace
