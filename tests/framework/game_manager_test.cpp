/*
 * Checks the game manager's own state: screen metrics, bar anchors, deck order, the touch lock,
 * one-time start-up, defaults and the frame counter. Tests of plain calculations and defaults make
 * a manager of their own, while those that need a world or running frames start a headless game
 * and use the shared instance. For the touch lock, the scene must hold its Partition object before
 * OnChangeScene runs, as that call switches on the object's widget and sets the count to 0.
 */
#include "framework/game_manager.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/application.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/fade_manager.h"
#include "framework/texture_manager.h"
#include "data/network_manager.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

struct Metrics {
  int w, h;
  float rate, invisibleHeight, overHeight;
};

class ScreenMetrics : public ::testing::TestWithParam<Metrics> {};

TEST_P(ScreenMetrics, FollowTheScreenSize) {
  const Metrics m = GetParam();
  RVGameManager gm;
  gm.ComputeScreenMetrics(m.w, m.h);
  EXPECT_FLOAT_EQ(gm.screenToClientRate(), m.rate);
  EXPECT_FLOAT_EQ(gm.invisibleHeight(), m.invisibleHeight);
  EXPECT_FLOAT_EQ(gm.gameAreaOverHeight(), m.overHeight);
  EXPECT_EQ(gm.invisibleWidth(), 0);
  EXPECT_EQ(gm.gameAreaOverWidth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenMetrics,
                         ::testing::Values(Metrics{1920, 1080, 0.5f, 90, 0},      // exactly 16:9
                                           Metrics{2400, 1080, 0.5f, 90, 0},      // wider
                                           Metrics{2048, 1536, 0.46875f, 0, 90},  // 4:3
                                           Metrics{1280, 800, 0.75f, 60, 30},
                                           Metrics{1920, 1081, 0.5f, 90, 0},   // 540.5 rounds to 540
                                           Metrics{1920, 1083, 0.5f, 89, 1},   // 541.5 rounds to 542
                                           Metrics{960, 721, 1.0f, -0.5f, 90.5f}));  // odd: a half

TEST(GameManager, AnchorsShiftBarsByTheOverHeight) {
  RVGameManager gm;
  gm.ComputeScreenMetrics(2048, 1536);
  // The scaled height of 720 leaves 90 over, which moves the top bar up and the bottom bar down,
  // while x and z stay as they are.
  EXPECT_EQ(gm.AnchorPositionTop({0, 300, 0}), (engine::Vec3{0, 390, 0}));
  EXPECT_EQ(gm.AnchorPositionBottom({5, -300, 1}), (engine::Vec3{5, -390, 1}));
}

TEST(GameManager, SortDeckListOrdersByTotalCostThenId) {
  RVGameManager gm;
  gm._gameData = std::make_unique<RVGameData>();
  RVCommandWriter w;
  RVcardDBHeadCommand head;
  head._id = SHEET::card;
  w.Write(head);
  auto card = [&](DATA id, int r, int b, int g, int y) {
    RVcardDBDataCommand c;
    c._id = id;
    c._charCostR = r, c._charCostB = b, c._charCostG = g, c._charCostY = y;
    w.Write(c);
  };
  // The total costs are 3, 2 and 2. Cards 760 and 750 tie, so the lower id goes first: 750, 760,
  // 800.
  card(DATA{800}, 1, 1, 1, 0);
  card(DATA{760}, 0, 2, 0, 0);
  card(DATA{750}, 1, 0, 0, 1);
  w.WriteBare(static_cast<int>(COMMAND::cardDBFoot));
  w.Write(RVstateTimeDBHeadCommand{});
  w.Write(RVstateTimeDBDataCommand{});
  ASSERT_TRUE(gm._gameData->LoadPlain(w.bytes())) << gm._gameData->error();
  std::vector<DATA> deck{DATA{800}, DATA{760}, DATA{750}};
  gm.SortDeckList(deck);
  EXPECT_EQ(deck, (std::vector<DATA>{DATA{750}, DATA{760}, DATA{800}}));
}

class TouchLock : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& p = game.world().CreateObject("Partition");
    p.AddComponent<engine::ui::Widget>().SetEnabled(false);
    area = &p.AddComponent<engine::ui::TouchArea>();
    area->SetEnabled(false);
    gm.OnChangeScene();
  }
  Headless game;
  RVGameManager& gm = RVGameManager::instance();
  engine::ui::TouchArea* area = nullptr;
};

TEST_F(TouchLock, HoldsAreCountedAndTheBlockerFollowsTheCount) {
  EXPECT_TRUE(game.world().Find("Partition")->GetComponent<engine::ui::Widget>()->enabled());
  EXPECT_FALSE(area->enabled());  // left as the scene had it
  gm.retainDisableTouch();
  gm.retainDisableTouch();
  // Two holds less one release leave a count of 1, so touches stay blocked.
  gm.releaseDisableTouch();
  EXPECT_TRUE(area->enabled());
  EXPECT_EQ(gm.partitionCount(), 1);
  gm.releaseDisableTouch();
  EXPECT_FALSE(area->enabled());
  EXPECT_EQ(gm.partitionCount(), 0);
}

TEST_F(TouchLock, AnUnbalancedReleaseGoesNegativeAndTheNextRetainStaysUnblocked) {
  gm.releaseDisableTouch();
  EXPECT_EQ(gm.partitionCount(), -1);
  // This hold only brings the count from -1 back to 0, which is not enough to switch the blocker
  // on.
  gm.retainDisableTouch();
  EXPECT_EQ(gm.partitionCount(), 0);
  EXPECT_FALSE(area->enabled());
  gm.retainDisableTouch();
  gm.OnChangeScene();  // every scene starts from 0
  EXPECT_EQ(gm.partitionCount(), 0);
}

TEST(GameManager, InitializeRunsOnceAndMakesThePersistentManagers) {
  Headless game({.width = 2048, .height = 1536});
  RVGameManager& gm = RVGameManager::instance();
  gm.Initialize();
  ASSERT_TRUE(gm.initialized());
  ASSERT_NE(gm.gameData(), nullptr);
  EXPECT_EQ(engine::app::targetFrameRate(), 60);
  EXPECT_FLOAT_EQ(gm.gameAreaOverHeight(), 90);
  ASSERT_NE(RVFadeManager::instance(), nullptr);
  EXPECT_EQ(RVFadeManager::instance()->alpha(), 1);
  EXPECT_NE(RVTextureManager::instance(), nullptr);
  EXPECT_NE(RVNetworkManager::instance(), nullptr);
  EXPECT_TRUE(RVFadeManager::instance()->object().isPersistent());
  EXPECT_EQ(game.world().Find("FadeManager"), &RVFadeManager::instance()->object());

  // A second call (the next scene) changes nothing.
  RVGameData* data = gm.gameData();
  // A second set-up at this size would give an over height of 30, so the 90 below shows that
  // nothing was computed again.
  engine::app::SetScreenSize(1280, 800);
  gm.Initialize();
  EXPECT_EQ(gm.gameData(), data);
  EXPECT_FLOAT_EQ(gm.gameAreaOverHeight(), 90);
  EXPECT_EQ(game.world().FindComponents<RVFadeManager>().size(), 1u);
}

TEST(GameManager, StateDefaults) {
  RVGameManager gm;
  EXPECT_EQ(gm.deckIndex(), -1);
  EXPECT_TRUE(gm.isFirstMenu());
  EXPECT_TRUE(gm.reviewCheck());
  EXPECT_EQ(gm.confirmResult(), NETWORK_CONFIRM::None);
  EXPECT_EQ(gm.loadType(), 0);
  for (DATA d : gm.shuffleCards()) EXPECT_EQ(d, DATA{});
}

TEST(GameManager, CountFpsAnswersOnceASecondWithTheFrameCount) {
  Headless game;
  RVGameManager& gm = RVGameManager::instance();
  gm.ResetFPS();
  // Starts at -1 to show that CountFPS leaves it alone until a full second has passed.
  int fps = -1;
  for (int i = 0; i < 59; ++i) {
    game.Step();
    ASSERT_FALSE(gm.CountFPS(fps)) << "frame " << i;
  }
  EXPECT_EQ(fps, -1);
  game.Step();
  EXPECT_TRUE(gm.CountFPS(fps));
  EXPECT_EQ(fps, 60);
  game.Step();
  EXPECT_FALSE(gm.CountFPS(fps));
}

}  // namespace
