// The four tutorial battles played for real over the battle scene, on a new player's record: the
// scene loads the tutorial layer and starts the stage's script; the test taps the tap catcher
// whenever the script waits for a tap and drags a playable hand card onto the player's circle
// whenever it waits for a summon, until the script's "OnTutorialEnd"; then the battle is fought to
// its end by auto play. Every object a script lifts must be there and shown, and nothing the layer
// does may log an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/battle_scene.h"
#include "support/log_capture.h"
#include "support/tutorial_play.h"
#include "support/tutorial_scene.h"

namespace {

struct Play {
  SHEET stage;
  std::vector<TUTORIAL> scripts;  // in the order they run
  bool summons;                   // the script waits for the player's first summon
};
void PrintTo(const Play& p, std::ostream* os) { *os << EnumName(p.stage); }

class TutorialBattle : public ::testing::TestWithParam<Play> {
 protected:
  rvtest::BattleSceneFixture f;
};

TEST_P(TutorialBattle, PlaysThroughItsScriptsToTheBattlesEnd) {
  const Play& play = GetParam();
  engine::testing::LogCapture log;
  f.Start(play.stage, 0, [](RVMainInfo& info) {
    info.ClearTutorial();
    info.ClearStage();
  });
  auto& messages = f.scene->object().AddComponent<rvtest::TutorialMessageRecorder>();
  RVTutorialManager* manager = RVTutorialManager::instance();
  ASSERT_NE(manager, nullptr);
  std::vector<TUTORIAL> ran{manager->id()};
  int taps = 0, summons = 0, stillFor = 0;
  std::size_t lastIndex = 0;
  for (int frame = 0; frame < 20000 && messages.log.empty(); ++frame) {
    if (manager->id() != ran.back()) ran.push_back(manager->id());
    for (const RVTutorialManager::Lifted& l : manager->lifted()) {
      ASSERT_TRUE(l.object) << "a lifted object is gone";
      ASSERT_TRUE(l.object->activeInHierarchy()) << l.object->name() << " is lifted while hidden";
    }
    // Buttons stay held while the script runs.
    ASSERT_FALSE(f.scene->pauseButton()->isEnabled());
    ASSERT_FALSE(f.scene->optionButton()->object().activeInHierarchy());
    if (manager->isTapWait()) {
      f.game.Tap({0, 120});
      ++taps;
      continue;
    }
    // A script standing still for two seconds with no orb on its way waits for the player's
    // summon (its own battle wait, or the continuation a finished script left behind).
    stillFor = manager->index() == lastIndex && manager->id() == ran.back() ? stillFor + 1 : 0;
    lastIndex = manager->index();
    if (stillFor > 120 && !rvtest::ManaOnTheField(f) && rvtest::SummonFromTheHand(f)) {
      ++summons;
      stillFor = 0;
      continue;
    }
    f.game.Step();
  }
  ASSERT_EQ(messages.log, std::vector<std::string>{"End"})
      << "the script never ended: it stands at token " << manager->index() << " of " << EnumName(manager->id())
      << (manager->isTapWait() ? ", waiting for a tap" : "") << (manager->isBattleWait() ? ", waiting on the battle" : "")
      << " after " << taps << " taps and " << summons << " summons";
  EXPECT_EQ(ran, play.scripts);
  EXPECT_GT(taps, 0);
  EXPECT_EQ(summons > 0, play.summons);
  EXPECT_TRUE(manager->lifted().empty()) << "everything lifted is put back";
  EXPECT_TRUE(f.scene->pauseButton()->isEnabled());
  EXPECT_TRUE(f.scene->boostButton()->isEnabled());
  EXPECT_FALSE(f.scene->optionButton()->object().activeInHierarchy());
  EXPECT_EQ(f.lock(), 0);
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("tutorial"), std::string::npos) << line;

  // The battle goes on to its end.
  f.cards().SetAutoMode(true);
  f.scene->OnClickMoreBoostButton();
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == RVMainGameMode::Win || f.scene->mode() == RVMainGameMode::Lose; },
                         40000));
  EXPECT_EQ(f.scene->mode(), RVMainGameMode::Win);
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialBattle,
                         ::testing::Values(Play{SHEET::stage_0001, {TUTORIAL::GameStartA, TUTORIAL::GameStartB}, true},
                                           Play{SHEET::stage_0002, {TUTORIAL::BattleA}, false},
                                           Play{SHEET::stage_0003, {TUTORIAL::BattleB}, false},
                                           Play{SHEET::stage_0004, {TUTORIAL::BattleC}, false}),
                         [](const ::testing::TestParamInfo<Play>& i) { return std::string(EnumName(i.param.stage)); });

}  // namespace
