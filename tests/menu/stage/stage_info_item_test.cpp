// A stage's enemy list: the cards its Spawn rows name, directly or through spawn groups, in the
// order first named, each at the highest level it comes at.
#include "menu/stage/stage_info_item_api.h"

#include <gtest/gtest.h>

#include "menu/stage/road_master.h"

namespace {

using rvtest::IdOf;
using rvtest::Script;
constexpr DATA kGroup = static_cast<DATA>(1200), kNoGroup = static_cast<DATA>(1201);

TEST(StageEnemies, FirstNamedOrderAndTheHighestLevelOfEachCard) {
  engine::testing::Headless game;
  rvtest::MasterStream s;
  s.Sheet<RVspawnGroupHeadCommand, RVspawnGroupDataCommand>(
      SHEET::spawnGroup,
      {rvtest::Group(kGroup, {{IdOf(730), 10}, {IdOf(740), 0}, {DATA::none, 50}, {IdOf(722), 1}, {IdOf(750), 5}})});
  rvtest::Stage(s, SHEET::stage_0101,
                {Script(EVENT_TYPE::Spawn, IdOf(722), 2),
                 Script(EVENT_TYPE::Pause, IdOf(760), 9),  // not a spawn: names nothing
                 Script(EVENT_TYPE::Spawn, kGroup, 1),
                 Script(EVENT_TYPE::Spawn, kNoGroup, 7),  // neither a card nor a group
                 Script(EVENT_TYPE::Spawn, IdOf(722), 5),
                 Script(EVENT_TYPE::Spawn, IdOf(730), 0)});
  rvtest::Stage(s, SHEET::stage_0102, {Script(EVENT_TYPE::Pause, IdOf(722), 1)});
  RVGameData& data = s.Install();
  using E = std::vector<RVStageEnemy>;
  // 722 direct and in the group is one row, at 5; 740 (chance 0) and the empty slot are left out.
  EXPECT_EQ(RVStageEnemies(*data.stageDBContainer().Get(SHEET::stage_0101), data),
            (E{{IdOf(722), 5}, {IdOf(730), 1}, {IdOf(750), 1}}));
  EXPECT_TRUE(RVStageEnemies(*data.stageDBContainer().Get(SHEET::stage_0102), data).empty());
}

}  // namespace
