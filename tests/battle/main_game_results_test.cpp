// The battle's end on the game's own data, from the scene's load to the hub: a stage won by auto
// play and tapped through its result windows, with the save file read back; a stage lost, with and
// without the rewarded video; and the touch lock back at 0 after a sequence that stays in the
// battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "battle/battle_stage.h"
#include "battle/main_game_scene.h"
#include "battle/pause_window.h"
#include "battle/result/exp_window.h"
#include "battle/result/game_clear.h"
#include "battle/result/game_over.h"
#include "battle/result/mvp_window.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/services/ads.h"
#include "support/battle_scene.h"
#include "support/tutorial_scene.h"

namespace {

using MODE = RVMainGameMode;
using Outcome = engine::services::ScriptedAdProvider::Outcome;

struct Wallet {
  std::int32_t lv, exp, diamond, crumb, powder;
  bool cleared;
  bool operator==(const Wallet&) const = default;
};
Wallet Of(const RVMainInfo& r, SHEET stage) {
  return {r.lv(), r.exp(), r.diamond(), r.crumb(), r.powder(), r.IsStageClear(stage)};
}
void PrintTo(const Wallet& w, std::ostream* os) {
  *os << "{lv " << w.lv << ", exp " << w.exp << ", diamond " << w.diamond << ", crumb " << w.crumb << ", powder "
      << w.powder << (w.cleared ? ", cleared}" : "}");
}

class BattleResults : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<engine::services::ScriptedAdProvider>();
    p->fromWorkerThread = false;
    provider = p.get();
    engine::services::SetAdProvider(std::move(p));
  }
  void TearDown() override { provider->Drain(); }

  // The stage fought by auto play at the higher boost until the scene leaves Run.
  void Fight(SHEET stage, int level, const rvtest::BattleSetup& setup = nullptr) {
    f.Start(stage, level, setup);
    f.cards().SetAutoMode(true);
    f.scene->OnClickMoreBoostButton();
    ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() != MODE::Run; }, 20000));
  }
  // A real tap on `b` once it is shown and enabled and its window stands still.
  void TapWhenReady(engine::ui::Button* b, int maxFrames = 1200) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(f.RunUntil([b] { return b->object().activeInHierarchy() && b->isEnabled(); }, maxFrames))
        << b->object().name() << " never became usable";
    f.Settle();
    f.Tap(*b);
    f.game.Step();
  }

  rvtest::BattleSceneFixture f;
  engine::services::ScriptedAdProvider* provider = nullptr;
};

TEST_F(BattleResults, AWinPaysItsRewardsOnceAndTheSaveFileHoldsThem) {
  // A player a little short of a rank-up, so that the bar fills on the way.
  const SHEET stage = SHEET::stage_0101;
  Fight(stage, 10, [](RVMainInfo& info) {
    info.SetLv(0);
    info.SetExp(std::max(0, RVBattleRewards::NeedFor(0) - 1));
    info.SetDiamond(5);
    info.SetCrumb(100);
    info.SetPowder(7);
  });
  const Wallet before{0, std::max(0, RVBattleRewards::NeedFor(0) - 1), 5, 100, 7, false};
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Win; }, 300));
  RVGameClear* clear = f.scene->gameClear();
  ASSERT_NE(clear, nullptr);
  const std::shared_ptr<RVResultInfo> result = clear->resultInfo();

  // What the stage pays this player, worked out from the stage's row.
  const RVstageDBHeadCommand& head = *RVBattleStageHead();
  const RVBattleRewards::Rank rank = RVBattleRewards::AddExperience(before.lv, before.exp, head.exp(), RVBattleRewards::NeedFor);
  ASSERT_GE(rank.gained, 1) << "the stage's experience fills the bar";
  EXPECT_EQ(result->prevLv, before.lv);
  EXPECT_EQ(result->prevExp, before.exp);
  EXPECT_TRUE(result->clearBonus[0]) << "a first clear";
  EXPECT_EQ(result->clearBonus[1], head.lv() >= before.lv);
  const int bonuses = result->clearBonus[0] + result->clearBonus[1] + result->clearBonus[2];
  EXPECT_EQ(result->getDiamond, bonuses * head.diamond());
  const Wallet paid{rank.lv,
                    rank.exp,
                    before.diamond + 10 * rank.gained + bonuses * head.diamond(),
                    before.crumb + head.crumb(),
                    before.powder + head.powder(),
                    true};
  EXPECT_EQ(Of(f.record(), stage), paid);
  EXPECT_EQ(Of(*f.SavedRecord(), stage), paid);

  // Through the sequence by taps: the logo, the MVP window, the experience bar with its rank-up
  // window, the count-up, and out.
  ASSERT_TRUE(f.RunUntil([clear] { return clear->mode() == RVGameClearMode::Loop; }, 300));
  f.game.Tap({0, -100});
  ASSERT_TRUE(f.RunUntil([clear] { return clear->mode() == RVGameClearMode::MVP; }, 300));
  TapWhenReady(clear->mvpWindow()->nextButton());
  ASSERT_TRUE(f.RunUntil([clear] { return clear->mode() == RVGameClearMode::Exp; }, 120));
  int rankUps = 0;
  ASSERT_TRUE(f.RunUntil(
      [&] {
        if (clear->mode() == RVGameClearMode::RankUp) {
          ++rankUps;
          TapWhenReady(clear->rankUpWindow()->backButton());
          EXPECT_TRUE(f.RunUntil([clear] { return clear->mode() != RVGameClearMode::RankUp; }, 60));
          return false;
        }
        return clear->expWindow()->mode() == RVExpWindow::MODE::Input;
      },
      3000));
  EXPECT_EQ(rankUps, rank.gained);
  EXPECT_EQ(clear->expWindow()->lv(), rank.lv);
  TapWhenReady(clear->expWindow()->nextButton());
  ASSERT_TRUE(f.RunUntil([clear] { return clear->mode() == RVGameClearMode::Result; }, 120));
  TapWhenReady(clear->resultWindow()->nextButton(), 3000);
  ASSERT_TRUE(f.RunUntil([this] { return !f.inBattle(); }, 120));
  EXPECT_EQ(f.game.world().sceneName(), "MainMenu");

  // Paid once, whatever was tapped on the way.
  EXPECT_EQ(Of(f.record(), stage), paid);
  EXPECT_EQ(Of(*f.SavedRecord(), stage), paid);
}

TEST_F(BattleResults, TheVideoAfterAWinPaysTheWonCurrenciesOnceMore) {
  const SHEET stage = SHEET::stage_0101;
  Fight(stage, 10);
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Win; }, 300));
  RVGameClear* clear = f.scene->gameClear();
  const Wallet won = Of(f.record(), stage);
  const std::shared_ptr<RVResultInfo> result = clear->resultInfo();
  // Straight to the count-up. At rest after it, and at the ad offer, the touch lock is free.
  clear->EventCallback(RVGameClearEvent::Result, {});
  ASSERT_TRUE(f.RunUntil([clear] { return clear->resultWindow()->count().mode() == RVResultCount::MODE::Complete; }, 3000));
  f.Settle();
  EXPECT_EQ(f.lock(), 0) << "after the count-up";
  TapWhenReady(clear->resultWindow()->adButton(), 3000);
  ASSERT_TRUE(f.RunUntil([clear] { return clear->adWindow()->okButton()->object().activeInHierarchy(); }, 300));
  f.Settle();
  EXPECT_EQ(f.lock(), 0) << "at the ad offer";
  TapWhenReady(clear->adWindow()->okButton());
  // Saved before the notice tells of it.
  TapWhenReady(clear->noticeWindow()->okButton(), 300);
  const Wallet twice{won.lv, won.exp, won.diamond + result->getDiamond, won.crumb + result->getCrumb,
                     won.powder + result->getPowder, true};
  EXPECT_EQ(Of(f.record(), stage), twice);
  EXPECT_EQ(Of(*f.SavedRecord(), stage), twice);
  ASSERT_TRUE(f.RunUntil([clear] { return clear->resultWindow()->count().style() == RVResultCount::STYLE::AfterAd; }, 300));
  // The ad button stays off after the video; a second video event pays nothing more.
  TapWhenReady(clear->resultWindow()->nextButton(), 3000);
  EXPECT_FALSE(clear->resultWindow()->adButton()->isEnabled());
  f.scene->EventCallback(RVMainGameEvent::PlayAd, {});
  provider->Drain();
  f.game.Step(30);
  EXPECT_EQ(Of(f.record(), stage), twice);
}

TEST(BattleSave, ARetriedSaveWritesTheWinOnceAndBackLeavesForTheTitle) {
  struct Case {
    const char* name;
    bool retry;
  };
  for (const Case& c : {Case{"Retry", true}, Case{"Back", false}}) {
    SCOPED_TRACE(c.name);
    rvtest::BattleSceneFixture g;
    g.Start(SHEET::stage_0101, 10);
    // A folder where the save file goes: the write fails.
    const std::filesystem::path save = RVNetworkManager::GetSaveDataPath();
    std::filesystem::remove(save);
    std::filesystem::create_directories(save);
    g.registry().Finish(/*isPlayer=*/false);
    RVMainGameNoticeWindow* notice = g.scene->noticeWindow();
    ASSERT_TRUE(g.RunUntil([notice] { return notice->object().activeInHierarchy() && !notice->holdsTouchLock(); }, 300));
    const Wallet once = Of(g.record(), SHEET::stage_0101);
    EXPECT_TRUE(once.cleared);
    std::filesystem::remove(save);
    g.Settle();
    g.Tap(c.retry ? *notice->okButton() : *notice->cancelButton());
    if (!c.retry) {
      ASSERT_TRUE(g.RunUntil([&g] { return g.scene->mode() == MODE::Out; }, 60));
      EXPECT_EQ(g.scene->nextScene(), SCENE::Title);
      EXPECT_EQ(g.scene->gameClear(), nullptr) << "no result sequence after a save that did not succeed";
      EXPECT_FALSE(std::filesystem::exists(save));
      continue;
    }
    ASSERT_TRUE(g.RunUntil([&g] { return g.scene->mode() == MODE::Win; }, 300));
    EXPECT_EQ(Of(g.record(), SHEET::stage_0101), once) << "the retry saves, it does not pay again";
    EXPECT_EQ(Of(*g.SavedRecord(), SHEET::stage_0101), once);
    g.Settle();
    EXPECT_EQ(g.lock(), 0);
  }
}

// A lost battle: the player's circle falls early in the first stage.
class LostBattle : public BattleResults {
 protected:
  void Lose() {
    f.Start(SHEET::stage_0101, 0);
    f.game.Step(60);
    f.registry().Finish(/*isPlayer=*/true);
    ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Lose; }, 300));
    over = f.scene->gameOver();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(f.RunUntil([this] { return over->mode() == RVGameOverMode::Run; }, 600));
  }
  RVGameOver* over = nullptr;
};

TEST_F(LostBattle, WithoutAVideoTheSaveFileIsUntouched) {
  Lose();
  const std::string bytes = f.SavedBytes();
  // Again, lose once more, then leave.
  TapWhenReady(over->againButton());
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Run; }, 240));
  EXPECT_EQ(f.lock(), 0) << "the battle goes on after Again";
  EXPECT_EQ(f.scene->gameOver(), nullptr);
  f.registry().Finish(true);
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Lose; }, 300));
  over = f.scene->gameOver();
  ASSERT_TRUE(f.RunUntil([this] { return over->mode() == RVGameOverMode::Run; }, 600));
  TapWhenReady(over->returnButton());
  ASSERT_TRUE(f.RunUntil([this] { return !f.inBattle(); }, 120));
  EXPECT_EQ(f.SavedBytes(), bytes);
}

struct VideoCase {
  const char* name;
  Outcome outcome;
  bool pays;
};
class LostBattleVideo : public LostBattle, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LostBattleVideo, OnlyAWatchedVideoAddsTheStagesCrumbsAndPowderOnce) {
  const VideoCase c = GetParam();
  Lose();
  const std::string bytes = f.SavedBytes();
  const Wallet lost = Of(f.record(), SHEET::stage_0101);
  const RVstageDBHeadCommand& head = *RVBattleStageHead();
  provider->outcome = c.outcome;
  TapWhenReady(over->adButton());
  TapWhenReady(over->adWindow()->okButton());
  // The video's outcome is told in a notice, after the save when it pays.
  ASSERT_TRUE(f.RunUntil([this] { return over->noticeWindow()->object().activeInHierarchy(); }, 300));
  const Wallet paid{lost.lv, lost.exp, lost.diamond, lost.crumb + head.crumb(), lost.powder + head.powder(), false};
  if (!c.pays) {
    EXPECT_EQ(Of(f.record(), SHEET::stage_0101), lost);
    EXPECT_EQ(f.SavedBytes(), bytes);
    // The buttons are back, and the touch lock with them.
    TapWhenReady(over->noticeWindow()->okButton());
    f.Settle();
    EXPECT_EQ(over->mode(), RVGameOverMode::Wait);
    EXPECT_EQ(f.lock(), 0);
    EXPECT_TRUE(over->adButton()->isEnabled()) << "the video is offered again";
    return;
  }
  EXPECT_EQ(Of(f.record(), SHEET::stage_0101), paid);
  EXPECT_EQ(Of(*f.SavedRecord(), SHEET::stage_0101), paid);
  TapWhenReady(over->noticeWindow()->okButton());
  ASSERT_TRUE(f.RunUntil([this] { return over->mode() == RVGameOverMode::Result; }, 300));
  EXPECT_EQ(over->resultInfo()->getCrumb, head.crumb());
  EXPECT_EQ(over->resultInfo()->getPowder, head.powder());
  EXPECT_EQ(over->resultInfo()->getDiamond, 0);
  TapWhenReady(over->resultWindow()->nextButton(), 3000);
  ASSERT_TRUE(f.RunUntil([this] { return !f.inBattle(); }, 120));
  EXPECT_EQ(Of(f.record(), SHEET::stage_0101), paid);
  EXPECT_EQ(Of(*f.SavedRecord(), SHEET::stage_0101), paid);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LostBattleVideo,
                         ::testing::Values(VideoCase{"Watched", Outcome::Watched, true},
                                           VideoCase{"ClosedEarly", Outcome::ClosedEarly, false},
                                           VideoCase{"PlayFails", Outcome::PlayFails, false},
                                           VideoCase{"PrepareFails", Outcome::PrepareFails, false}),
                         [](const ::testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });

// The offer's "do not ask again" check, on either side: closing the offer with it set (whatever
// button closes it) stores the choice in the settings file, and the next battle's video button
// plays at once.
namespace skip {

void CheckAndClose(rvtest::BattleSceneFixture& f, engine::ui::Toggle* check, engine::ui::Button* close) {
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(f.RunUntil([check] { return check->object().activeInHierarchy(); }, 300));
  f.Settle();
  check->SetValue(true);
  f.Tap(*close);
  f.Settle();
}

// The settings file, read back over what the game holds.
bool StoredSkip(bool onWin) {
  RVNetworkManager& net = *RVNetworkManager::instance();
  net.systemData().SetIsAdSkipOnWin(false);
  net.systemData().SetIsAdSkipOnLose(false);
  net.LoadSystemData();
  return onWin ? net.systemData().isAdSkipOnWin() : net.systemData().isAdSkipOnLose();
}

}  // namespace skip

TEST_F(LostBattle, TheSkipChoiceIsStoredAndTheNextLossPlaysTheVideoAtOnce) {
  Lose();
  ASSERT_FALSE(RVNetworkManager::instance()->systemData().isAdSkipOnLose());
  TapWhenReady(over->adButton());
  skip::CheckAndClose(f, over->adWindow()->checkToggle(), over->adWindow()->closeButton());
  EXPECT_TRUE(provider->plays.empty()) << "closed without a video";
  EXPECT_TRUE(skip::StoredSkip(/*onWin=*/false));
  EXPECT_FALSE(RVNetworkManager::instance()->systemData().isAdSkipOnWin()) << "the other side's choice is its own";
  // Again, and lose once more: the video button plays without asking.
  TapWhenReady(over->againButton());
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Run; }, 240));
  f.registry().Finish(true);
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Lose; }, 300));
  over = f.scene->gameOver();
  ASSERT_TRUE(f.RunUntil([this] { return over->mode() == RVGameOverMode::Run; }, 600));
  provider->outcome = Outcome::ClosedEarly;
  TapWhenReady(over->adButton());
  ASSERT_TRUE(f.RunUntil([this] { return !provider->plays.empty(); }, 300));
  EXPECT_FALSE(over->adWindow()->object().activeInHierarchy()) << "no offer";
}

TEST_F(BattleResults, TheSkipChoiceAfterAWinIsStoredInTheSettingsFile) {
  Fight(SHEET::stage_0101, 10);
  ASSERT_TRUE(f.RunUntil([this] { return f.scene->mode() == MODE::Win; }, 300));
  RVGameClear* clear = f.scene->gameClear();
  clear->EventCallback(RVGameClearEvent::Result, {});
  TapWhenReady(clear->resultWindow()->adButton(), 3000);
  skip::CheckAndClose(f, clear->adWindow()->checkToggle(), clear->adWindow()->closeButton());
  EXPECT_TRUE(provider->plays.empty()) << "closed without a video";
  EXPECT_TRUE(skip::StoredSkip(/*onWin=*/true));
  EXPECT_FALSE(RVNetworkManager::instance()->systemData().isAdSkipOnLose()) << "the other side's choice is its own";
}

// Leaving a lost tutorial battle by Return before the last tutorial sets its tutorials to run
// again; after the last tutorial nothing is reset.
TEST(GameOverReturn, ResetsTheTutorialsOfItsStageUntilTheLastTutorialIsClear) {
  using T = TUTORIAL_ID;
  struct Case {
    SHEET stage;
    bool lastClear;
    std::vector<T> reset;
  };
  for (const Case& c : {Case{SHEET::stage_0003, false, {T::DeckSelect, T::BattleB}},
                        Case{SHEET::stage_0004, false, {T::MainMenu2, T::BattleC}}, Case{SHEET::stage_0003, true, {}},
                        Case{SHEET::stage_0004, true, {}}}) {
    SCOPED_TRACE(std::string(EnumName(c.stage)) + (c.lastClear ? " after the last tutorial" : ""));
    rvtest::BattleSceneFixture g;
    g.Start(c.stage, 10, [&c](RVMainInfo& info) {
      for (int t = 0; t <= static_cast<int>(T::Last); ++t)
        if (c.lastClear || static_cast<T>(t) != T::Last) info.SetTutorialClear(static_cast<T>(t));
    });
    // The stage's tutorial script runs first, to its end.
    auto& messages = g.scene->object().AddComponent<rvtest::TutorialMessageRecorder>();
    RVTutorialManager* manager = RVTutorialManager::instance();
    ASSERT_NE(manager, nullptr);
    for (int frame = 0; frame < 6000 && messages.log.empty(); ++frame) {
      if (manager->isTapWait()) g.game.Tap({0, 120});
      else g.game.Step();
    }
    ASSERT_EQ(messages.log, std::vector<std::string>{"End"});
    g.registry().Finish(/*isPlayer=*/true);
    ASSERT_TRUE(g.RunUntil([&g] { return g.scene->mode() == MODE::Lose; }, 300));
    RVGameOver* o = g.scene->gameOver();
    ASSERT_TRUE(g.RunUntil([o] { return o->mode() == RVGameOverMode::Run; }, 900));
    ASSERT_TRUE(g.RunUntil([&g] { return g.lock() == 0; }, 300)) << "the buttons are usable";
    g.Settle();
    g.Tap(*o->returnButton());
    g.game.Step();
    for (int t = 0; t <= static_cast<int>(T::Last); ++t) {
      const T id = static_cast<T>(t);
      const bool wasSet = c.lastClear || id != T::Last;
      const bool reset = std::find(c.reset.begin(), c.reset.end(), id) != c.reset.end();
      EXPECT_EQ(g.record().IsTutorialClear(id), wasSet && !reset) << EnumName(id);
    }
    ASSERT_TRUE(g.RunUntil([&g] { return !g.inBattle(); }, 120)) << "and the battle leaves for the hub";
  }
}

}  // namespace
