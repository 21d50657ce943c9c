// The experience window in a won battle, frame by frame: the wait after the open, the count at
// its step (a full first bar in 120 frames, never less than a point a frame), the bar that fills
// into a rank-up and the empty bar after it, the touch that settles the current bar, the top rank.
#include "battle/result/exp_window.h"

#include <gtest/gtest.h>

#include "battle/battle_stage.h"
#include "battle/result/game_clear.h"
#include "data/stage_table.h"
#include "support/battle_scene.h"

namespace {

using MODE = RVExpWindow::MODE;

class ExpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Start(SHEET::stage_0101, 10);
    f.registry().Finish(/*isPlayer=*/false);
    ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == RVMainGameMode::Win; }, 300));
    clear = f.scene->gameClear();
    window = clear->expWindow();
    stageExp = static_cast<float>(RVBattleStageHead()->exp());
    ASSERT_GT(stageExp, 0);
  }
  // Opens the window on a record of rank `lv` holding `exp`, and steps to the count's first frame.
  void OpenAt(int lv, int exp) {
    auto result = std::make_shared<RVResultInfo>();
    result->prevLv = lv;
    result->prevExp = exp;
    window->Open(result);
    int frames = 0;
    while (window->mode() != MODE::Count && frames < 200) {
      f.game.Step();
      ++frames;
    }
    // 0.2 s of opening, then 0.5 s of waiting.
    EXPECT_EQ(frames, 12 + 30);
  }
  int FramesIn(MODE mode, int max = 2000) {
    int n = 0;
    while (window->mode() == mode && n < max) {
      f.game.Step();
      ++n;
    }
    return n;
  }

  rvtest::BattleSceneFixture f;
  RVGameClear* clear = nullptr;
  RVExpWindow* window = nullptr;
  float stageExp = 0;
};

TEST_F(ExpWindow, CountsTheStagesExperienceAtTheFirstBarsStep) {
  const float need = static_cast<float>(RVBattleRewards::NeedFor(3));
  ASSERT_GT(need, stageExp) << "no rank-up in this case";
  OpenAt(3, 0);
  const float step = std::max(need / 120, 1.0f);
  EXPECT_FLOAT_EQ(window->diffExp(), step);
  EXPECT_FALSE(window->nextButton()->isEnabled());
  EXPECT_EQ(FramesIn(MODE::Count), static_cast<int>(std::ceil(stageExp / step)));
  EXPECT_EQ(window->mode(), MODE::Input);
  EXPECT_FLOAT_EQ(window->curExp(), stageExp);
  EXPECT_EQ(window->valueLabel()->text(), "0 P");
  EXPECT_TRUE(window->nextButton()->isEnabled());
  EXPECT_EQ(window->lv(), 3);
}

TEST_F(ExpWindow, AFullBarRanksUpAndTheNextBarStartsEmptyAtTheSameStep) {
  const float need = static_cast<float>(RVBattleRewards::NeedFor(0));
  // Five points short of the bar: the last step is only what the bar still takes.
  OpenAt(0, static_cast<int>(need) - 5);
  const float step = window->diffExp();
  EXPECT_EQ(FramesIn(MODE::Count), static_cast<int>(std::ceil(5 / step)));
  EXPECT_EQ(window->mode(), MODE::Up);
  EXPECT_FLOAT_EQ(window->getExp(), stageExp - 5);
  std::vector<RVArgs> reported;
  window->SetCallback([&](RVGameClearEvent ev, const RVArgs& args) {
    if (ev == RVGameClearEvent::RankUp) reported.push_back(args);
  });
  ASSERT_TRUE(f.RunUntil([&] { return !reported.empty(); }, 300));
  ASSERT_EQ(reported[0].size(), 2u);
  EXPECT_EQ(std::any_cast<int>(reported[0][0]), 10);
  EXPECT_EQ(std::any_cast<int>(reported[0][1]), 1);
  EXPECT_EQ(window->lv(), 1);
  EXPECT_FLOAT_EQ(window->curExp(), 0);
  EXPECT_FLOAT_EQ(window->nextExp(), static_cast<float>(RVBattleRewards::NeedFor(1)));
  EXPECT_EQ(window->rankParam()->valueLabel()->text(), "2");
  EXPECT_EQ(window->mode(), MODE::None) << "waits for the rank-up window";
  window->Resume();
  EXPECT_FLOAT_EQ(window->diffExp(), step);
  const float rest = stageExp - 5;
  ASSERT_LT(rest, window->nextExp()) << "the stage's experience stops within the second bar";
  EXPECT_EQ(FramesIn(MODE::Count), static_cast<int>(std::ceil(rest / step)));
  EXPECT_EQ(window->mode(), MODE::Input);
  EXPECT_FLOAT_EQ(window->curExp(), rest);
}

TEST_F(ExpWindow, ATouchSettlesTheBarAtOnce) {
  OpenAt(3, 0);
  f.game.Step(2);
  f.game.Tap({0, -200});
  f.game.Step();
  EXPECT_EQ(window->mode(), MODE::Input);
  EXPECT_FLOAT_EQ(window->curExp(), stageExp);
  EXPECT_FLOAT_EQ(window->getExp(), 0);
}

TEST_F(ExpWindow, AtTheTopRankTheBarIsFullAndNextUsableAfterTheWait) {
  int top = 0;
  while (RVBattleRewards::NeedFor(top) > 0 && top < 1000) ++top;
  ASSERT_LT(top, 1000);
  OpenAt(top, 0);
  f.game.Step();
  EXPECT_EQ(window->mode(), MODE::Input);
  EXPECT_FLOAT_EQ(window->gauge()->value(), 1);
  EXPECT_TRUE(window->nextButton()->isEnabled());
  EXPECT_EQ(window->lv(), top);
}

}  // namespace
