// The game over in a lost battle: the battle slows to a standstill over 2 s of frame time, the
// logo plays only then, the buttons slide in after its one run and the guide says its line; what
// the tutorial stages offer; and the touch lock back at 0 once the buttons are there.
#include "battle/result/game_over.h"

#include <gtest/gtest.h>

#include "battle/main_game_scene.h"
#include "menu/guide/guide_api.h"
#include "support/battle_scene.h"

namespace {

class GameOver : public ::testing::Test {
 protected:
  void Lose(SHEET stage) {
    f.Start(stage, 10);
    f.registry().Finish(/*isPlayer=*/true);
    ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == RVMainGameMode::Lose; }, 300));
    over = f.scene->gameOver();
    ASSERT_NE(over, nullptr);
  }
  rvtest::BattleSceneFixture f;
  RVGameOver* over = nullptr;
};

TEST_F(GameOver, TheBattleSlowsToAStopInTwoSecondsBeforeTheLogo) {
  Lose(SHEET::stage_0101);
  ASSERT_EQ(over->mode(), RVGameOverMode::In);
  const float start = f.timeScale();
  int frames = 0;
  while (over->mode() == RVGameOverMode::In && frames < 300) {
    const float before = f.timeScale();
    f.game.Step();
    ++frames;
    if (over->mode() == RVGameOverMode::In) EXPECT_NEAR(before - f.timeScale(), 0.5f / 60, 1e-5f) << "frame " << frames;
    EXPECT_FALSE(over->logo()->object().activeSelf() && over->mode() == RVGameOverMode::In);
  }
  EXPECT_NEAR(static_cast<float>(frames), start * 120, 1.0f);
  EXPECT_EQ(over->mode(), RVGameOverMode::Logo);
  EXPECT_FLOAT_EQ(f.timeScale(), 0);
  EXPECT_TRUE(over->logo()->object().activeSelf());
  // The buttons wait above the screen until the logo has run once.
  const float hiddenY = over->againButton()->object().transform().localPosition.y;
  ASSERT_TRUE(f.RunUntil([this] { return over->mode() != RVGameOverMode::Logo; }, 600));
  EXPECT_EQ(over->mode(), RVGameOverMode::Wait);
  EXPECT_FLOAT_EQ(over->againButton()->object().transform().localPosition.y, hiddenY);
  ASSERT_TRUE(f.RunUntil([this] { return over->mode() == RVGameOverMode::Run; }, 60));
  EXPECT_LT(over->againButton()->object().transform().localPosition.y, hiddenY);
  // The guide slides in and says its line.
  RVGuide* guide = f.scene->nyarlathotep();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(f.RunUntil([guide] { return !guide->isMoving(); }, 120));
  EXPECT_EQ(f.lock(), 0);
  EXPECT_TRUE(over->returnButton()->object().activeInHierarchy());
  EXPECT_TRUE(over->adButton()->object().activeInHierarchy());
  EXPECT_TRUE(over->againButton()->isEnabled());
}

// Each case stands on a battle of its own (one world at a time), not on the suite's.
TEST(GameOverOnTutorialStages, NoVideoIsOfferedAndTheReturnOnlyOnTheLaterTwo) {
  struct Case {
    SHEET stage;
    bool back;
  };
  for (const Case& c : {Case{SHEET::stage_0001, false}, Case{SHEET::stage_0002, false}, Case{SHEET::stage_0003, true},
                        Case{SHEET::stage_0004, true}}) {
    SCOPED_TRACE(EnumName(c.stage));
    rvtest::BattleSceneFixture g;
    g.Start(c.stage, 10);
    g.registry().Finish(/*isPlayer=*/true);
    ASSERT_TRUE(g.RunUntil([&g] { return g.scene->mode() == RVMainGameMode::Lose; }, 300));
    RVGameOver* o = g.scene->gameOver();
    ASSERT_TRUE(g.RunUntil([o] { return o->mode() == RVGameOverMode::Run; }, 900));
    EXPECT_EQ(o->returnButton()->object().activeSelf(), c.back);
    EXPECT_FALSE(o->adButton()->object().activeSelf());
    EXPECT_TRUE(o->againButton()->object().activeSelf());
  }
}

}  // namespace
