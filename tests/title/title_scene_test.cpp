// The title scene headless on the built resources: the logo, the tap screen, the three roads
// (new player, continuing player, takeover) to the scene they lead to, and the failures of each
// load, with the network manager's own operations or stand-ins that answer what a test needs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/application.h"
#include "engine/services/cloud.h"
#include "engine/services/preferences.h"
#include "support/log_capture.h"
#include "title/download_panel.h"
#include "title/title_fixture.h"
#include "title/title_windows.h"

namespace {

using rvtest::Shown;
using EVENT = RVTitleScene::EVENT;
using MODE = RVTitleScene::MODE;
using NOTICE = RVTitleScene::NOTICE;

// Load operations that answer the results of a queue, one a call, one frame after they start,
// and count their calls.
struct ScriptedLoads {
  // Shared by both operations and used up from the front. Once it is empty a call answers None,
  // which the title takes as success, so a test lists only the failures it wants.
  std::deque<NETWORK_RESULT> results;
  int calls = 0;
  std::vector<std::string> names;

  // The callback is taken by value so that it lives in the coroutine across the wait; a reference
  // could be gone by the time the answer is given.
  engine::Routine Answer(RVCallback<NETWORK_RESULT> done) {
    ++calls;
    const NETWORK_RESULT r = results.empty() ? NETWORK_RESULT::None : results.front();
    if (!results.empty()) results.pop_front();
    // The answer comes a frame late, so the title goes through its waiting state as it would with
    // a real load.
    co_await engine::WaitFrame{};
    done(r);
  }
  // Both lambdas hold a pointer to this object, so it must outlive every load the scene starts, or
  // be replaced by another InstallOn first.
  void InstallOn(RVTitleScene& scene) {
    scene.operations.loadData = [this](RVCallback<NETWORK_RESULT> done) { return Answer(std::move(done)); };
    scene.operations.initialize = [this](std::string name, RVCallback<NETWORK_RESULT> done) {
      names.push_back(name);
      return Answer(std::move(done));
    };
  }
};

// Base of the scene tests. Start is left to each test, so that saves, preferences or a cloud can
// be prepared before the title loads.
class TitleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The battle is its own scene: a stand-in answers to its name.
    t.game.world().RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("Battle stand-in"); });
  }
  // Runs until the scene has changed (at most `maxFrames`); answers the scene's name.
  std::string RunUntilLeft(int maxFrames = 240) {
    // Stops on the first frame with another scene. If the title is still there after the last
    // frame, its own name comes back and the caller's comparison fails.
    for (int i = 0; i < maxFrames && t.game.world().sceneName() == RVTitleSceneLayout::kScene; ++i) t.game.Step();
    return t.game.world().sceneName();
  }
  void TapNoticeOk() {
    // Presses the OK button whatever it means on the notice shown: Retry after a network error, a
    // plain acknowledgement elsewhere. Settling lets the window finish before the caller looks at
    // the mode.
    t.Tap(t.scene->noticeWindow()->okButton());
    t.Settle();
  }

  rvtest::TitleFixture t;
};

// ---- the screen -----------------------------------------------------------------------------------

TEST(TitleScreen, TheFirstFrameLaysTheScreenOutForItsShape) {
  // The frame's width in the picture's units: no wider than the screen shows.
  struct Case {
    int w, h;
    float scale, frameWidth;
  };
  // On the 4:3 shapes the frame is 960 wide at scale 1. On 1920x1080 it is 1280 at 0.75, again 960
  // in UI units. 2400x1080 is wider still, but the frame stays at 1280.
  for (Case c : {Case{960, 720, 1.0f, 960}, Case{1024, 768, 1.0f, 960}, Case{1920, 1080, 0.75f, 1280},
                 Case{2400, 1080, 0.75f, 1280}}) {
    SCOPED_TRACE(c.w);
    // A fixture for each shape, because the screen size is an option given when the headless game
    // is built.
    rvtest::TitleFixture f({.width = c.w, .height = c.h});
    f.Start(/*toRun=*/false);
    f.game.Step();  // the scene's first frame
    RVTitleScene& s = *f.scene;
    EXPECT_FLOAT_EQ(s.background()->transform().localScale.x, c.scale);
    EXPECT_FLOAT_EQ(s.frame()->transform().localScale.y, c.scale);
    EXPECT_FLOAT_EQ(s.frame()->size.x, c.frameWidth);
    EXPECT_FLOAT_EQ(s.frame()->size.y, RVTitleSceneLayout::kPictureSize.y);
    // The takeover button goes up and the version goes down by the same amount, so both keep their
    // distance from the screen's edges when the area is taller than the layout.
    const float over = RVGameManager::instance().gameAreaOverHeight();
    EXPECT_FLOAT_EQ(s.takeoverButton()->transform().localPosition.y, RVTitleSceneLayout::kTakeoverPosition.y + over);
    EXPECT_FLOAT_EQ(s.version()->transform().localPosition.y, RVTitleSceneLayout::kVersionPosition.y - over);
    EXPECT_EQ(s.version()->label()->text(), "Ver:" + engine::app::version());
    EXPECT_EQ(RVButtonCaption(*s.takeoverButton())->text(), RVMessageManager::instance().GetMessage(MSG::Title_Takeover));
    // The logo fades in from this frame on, while the managers load behind it.
    EXPECT_EQ(s.mode(), MODE::Logo);
    EXPECT_TRUE(Shown(s.logo()));
    ASSERT_NE(RVFadeManager::instance(), nullptr);
    // Below 1 the cover has begun to clear, which shows that the fade-in started on this very
    // frame.
    EXPECT_LT(RVFadeManager::instance()->alpha(), 1.0f);
  }
}

TEST(TitleScreen, TheLogoShowsThreeSecondsOrUntilATap) {
  // The same path is run twice, once left alone and once tapped, each on a fresh title.
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap);
    rvtest::TitleFixture f;
    f.Start(/*toRun=*/false);
    RVTitleScene& s = *f.scene;
    // The frame limit keeps a logo that never finishes fading in from hanging the test; the
    // assertion after the loop then reports it.
    int frames = 0;
    while (!(s.mode() == MODE::Logo && s.logoState() == 1) && frames < 200) f.game.Step(), ++frames;
    ASSERT_EQ(s.logoState(), 1);
    EXPECT_TRUE(Shown(s.logo()));
    EXPECT_EQ(f.lock(), 0) << "the logo has faded in";
    // Counted before the tap, so that only an effect the tap itself plays makes the difference of
    // one.
    const auto shots = f.oneShots().size();
    int shown = 0;
    if (tap) {
      f.game.Tap({0, 0});
      // The tap is counted as two frames, as it runs the game itself.
      shown = 2;
    }
    while (s.logoState() == 1 && shown < 400) f.game.Step(), ++shown;
    EXPECT_EQ(s.logoState(), 2);
    // Three seconds at 60 frames are 180. The margin of two covers the frames on which the state
    // changes are noticed.
    EXPECT_NEAR(shown, tap ? 2 : 180, 2);
    if (tap) EXPECT_EQ(f.oneShots().size(), shots + 1) << "the tap's enter effect";
    EXPECT_EQ(f.lock(), 1) << "the fade-out holds the touch lock";
    ASSERT_TRUE(rvtest::RunToTapScreen(f.game, s));
    EXPECT_FALSE(Shown(s.logo()));
    EXPECT_EQ(f.lock(), 0);
  }
}

TEST_F(TitleScene, TheTapIconPulsesOnceEveryTwoSeconds) {
  t.Start();
  RVTitleScene& s = *t.scene;
  ASSERT_TRUE(Shown(s.icon()));
  // One pulse is two seconds, 120 frames: the counter rises by 1/120 a frame and wraps once a
  // pulse, and the icon's alpha is a half sine over it.
  float counter = s.counter();
  // Two whole pulses, so that the wrap is crossed wherever the counter stood at the start. The
  // alpha is 0 at both ends of a pulse and 1 at its middle, where the counter is 0.5.
  for (int i = 0; i < 240; ++i) {
    t.game.Step();
    counter += 1.0f / 120;
    // Subtracting 1 keeps the remainder; setting 0 instead would let the expected phase drift from
    // the scene's.
    if (counter >= 1) counter -= 1;
    ASSERT_NEAR(s.counter(), counter, 1e-3f) << i;
    ASSERT_NEAR(s.icon()->alpha(), std::sin(counter * 3.14159265f), 2e-3f) << i;
  }
  EXPECT_LT(s.counter(), 1.0f);
}

// ---- the new player ---------------------------------------------------------------------------

TEST_F(TitleScene, ANewPlayerAgreesNamesThemselvesAndGoesToTheFirstBattle) {
  // Follows the whole road through the windows by real taps: policy, name, load, battle. Each step
  // settles first, since a window still in its tween may not take a tap.
  t.Start();
  RVTitleScene& s = *t.scene;
  ASSERT_FALSE(t.net->ExistSaveData()) << "the data folder starts empty";
  t.game.Tap({0, 0});
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Policy);
  EXPECT_FALSE(Shown(s.icon()));
  t.Tap(s.policyWindow()->okButton());
  t.Settle();
  ASSERT_EQ(s.mode(), MODE::Initialize);
  engine::ui::InputField& name = *s.initializeWindow()->nameInput();
  EXPECT_EQ(name.value(), RVMessageManager::instance().GetMessage(MSG::Title_DefaultName));
  name.SetValue("Nyx");
  t.Tap(s.initializeWindow()->okButton());
  // Remembered over every frame, because a panel that showed briefly and hid again would be missed
  // by one look at the end.
  bool panelShown = false;
  for (int i = 0; i < 240 && t.game.world().sceneName() == RVTitleSceneLayout::kScene; ++i) {
    panelShown = panelShown || Shown(s.download());
    t.game.Step();
  }
  EXPECT_EQ(t.game.world().sceneName(), "MainGame");
  EXPECT_FALSE(panelShown) << "the dormant download step never shows its panel";

  RVGameManager& gm = RVGameManager::instance();
  EXPECT_EQ(gm.stageData(), gm.gameData()->stageDBContainer().Get(SHEET::stage_0001));
  EXPECT_EQ(t.net->mainInfo().playerName(), "Nyx");
  // The new player's id is 32 lowercase hexadecimal digits, stored in the preferences, while the
  // record itself goes to the save file.
  EXPECT_TRUE(std::regex_match(engine::services::preferences().GetString(RVNetworkManager::kPrefId), std::regex("[0-9a-f]{32}")));
  EXPECT_TRUE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath()));
}

TEST_F(TitleScene, ThePolicyIsAskedOncePerVisitOfTheTitle) {
  t.Start();
  RVTitleScene& s = *t.scene;
  t.game.Tap({0, 0});
  t.Settle();
  t.Tap(s.policyWindow()->okButton());
  t.Settle();
  // Closing the name window gives up the road but not the acceptance, so the next tap goes
  // straight to the name.
  t.Tap(s.initializeWindow()->closeButton());
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Run);
  EXPECT_TRUE(Shown(s.icon()));
  EXPECT_TRUE(Shown(s.takeoverButton()));
  t.game.Tap({0, 0});
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Initialize) << "accepted during this visit";
  // A new visit of the title asks again.
  t.game.LoadScene(RVTitleSceneLayout::kScene);
  // Loading the scene again makes a new controller, so it has to be looked up anew; the reference
  // s belongs to the earlier visit and must not be used from here on.
  t.scene = t.game.world().FindComponent<RVTitleScene>();
  ASSERT_TRUE(rvtest::RunToTapScreen(t.game, *t.scene));
  EXPECT_FALSE(t.scene->isPolicyOk());
  t.game.Tap({0, 0});
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Policy);
}

TEST_F(TitleScene, DecliningThePolicyReturnsToTheTapScreen) {
  t.Start();
  RVTitleScene& s = *t.scene;
  t.game.Tap({0, 0});
  t.Settle();
  t.Tap(s.policyWindow()->cancelButton());
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Run);
  EXPECT_TRUE(Shown(s.icon()));
  EXPECT_TRUE(Shown(s.takeoverButton()));
  // Nothing may be written before the player has agreed and given a name.
  EXPECT_FALSE(t.net->ExistSaveData());
}

TEST_F(TitleScene, BackIsHeardOnlyWhileAWindowOfTheRoadsIsOpen) {
  t.Start();
  RVTitleScene& s = *t.scene;
  for (MODE m : {MODE::Run, MODE::Policy}) {
    SCOPED_TRACE(static_cast<int>(m));
    if (m == MODE::Policy) {
      t.game.Tap({0, 0});
      t.Settle();
    }
    ASSERT_EQ(s.mode(), m);
    // Sent straight to the scene, as neither of these two modes may change on it: the tap screen
    // has nothing to close, and the policy is left by its own buttons.
    s.EventCallback(EVENT::Back, {});
    EXPECT_EQ(s.mode(), m);
  }
}

// ---- the continuing player ------------------------------------------------------------------------

class ContinuingPlayer : public TitleScene {
 protected:
  // A player saved on this device, with the first tutorial battle behind them or not.
  void SavePlayer(bool gameStartClear) {
    // The managers are needed before the title exists, so the game is started up here; Start then
    // goes through the same start-up again.
    RVGameManager::instance().Initialize();
    RVNetworkManager* net = RVNetworkManager::instance();
    ASSERT_TRUE(t.game.RunRoutine(net->Initialize("Kept", nullptr), 120));
    // Set before the save, so that the flag is in the file the title reads.
    if (gameStartClear) net->mainInfo().SetTutorialClear(TUTORIAL_ID::GameStart);
    ASSERT_TRUE(t.game.RunRoutine(net->SaveData(nullptr), 120));
    id = engine::services::preferences().GetString(RVNetworkManager::kPrefId);
    // Changes only the copy in memory. A test that later finds the name Kept knows that the title
    // read the file and did not go on with what was already loaded.
    net->mainInfo().SetPlayerName("Not saved");
  }
  std::string id;
};

// The parameter says whether the first tutorial battle is cleared, which alone decides between the
// hub and the battle.
class ContinuingPlayerByFlag : public ContinuingPlayer, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinuingPlayerByFlag, GoesToTheHubOrToTheFirstBattle) {
  const bool clear = GetParam();
  SavePlayer(clear);
  t.Start();
  t.game.Tap({0, 0});
  // Looked at right after the tap, without settling, because the scene may be left soon after.
  EXPECT_FALSE(Shown(t.scene->takeoverButton())) << "hidden once the load starts";
  EXPECT_EQ(RunUntilLeft(), clear ? "MainMenu" : "MainGame");
  EXPECT_EQ(t.net->mainInfo().playerName(), "Kept");
  EXPECT_EQ(engine::services::preferences().GetString(RVNetworkManager::kPrefId), id);
}
INSTANTIATE_TEST_SUITE_P(GameStart, ContinuingPlayerByFlag, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Clear" : "NotClear"; });

TEST_F(ContinuingPlayer, ALoadErrorShowsItsNoticeOnceAndRetriesOncePerTap) {
  SavePlayer(true);
  t.Start();
  // Two errors only: the first tap and the retry use them up, and the third call finds the queue
  // empty and succeeds.
  ScriptedLoads loads{{NETWORK_RESULT::Error, NETWORK_RESULT::Error}};
  loads.InstallOn(*t.scene);
  t.game.Tap({0, 0});
  t.Settle();
  ASSERT_TRUE(t.NoticeShows(MSG::Network_Error));
  t.game.Step(300);  // the title waits for the player: nothing is tried again by itself
  EXPECT_EQ(loads.calls, 1);
  TapNoticeOk();  // Retry
  t.Settle();
  EXPECT_EQ(loads.calls, 2);
  ASSERT_TRUE(t.NoticeShows(MSG::Network_Error)) << "a fresh notice for the second failure";
  // Cancel gives up the load, so the count stays at two and the tap screen comes back with its
  // lock released.
  t.Tap(t.scene->noticeWindow()->cancelButton());
  t.Settle();
  EXPECT_EQ(loads.calls, 2);
  EXPECT_EQ(t.scene->mode(), MODE::Run);
  EXPECT_TRUE(Shown(t.scene->icon()));
  EXPECT_TRUE(Shown(t.scene->takeoverButton()));
  EXPECT_EQ(t.lock(), 0);
  // The next tap loads again, and this time it succeeds.
  t.game.Tap({0, 0});
  EXPECT_EQ(RunUntilLeft(), "MainMenu");
  EXPECT_EQ(loads.calls, 3);
}

// A failed load of the saved player goes back to the tap screen, after a one-button notice for
// the results that have one; it never makes a new player in place of the saved one.
struct FailedLoad {
  // Becomes part of the test's name, so it must be unique and hold only characters that GoogleTest
  // accepts in names.
  const char* name;
  NETWORK_RESULT result;
  MSG notice;  // Invalid: none
};
class FailedContinue : public ContinuingPlayer, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedContinue, ReturnsToTheTapScreen) {
  const FailedLoad c = GetParam();
  SavePlayer(true);
  t.Start();
  RVTitleScene& s = *t.scene;
  // The second attempt shows that the first left nothing behind, such as a held touch lock or an
  // open notice, that would stop the next tap from loading.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // One result per attempt. The new object takes over the scene's operations before any load
    // runs, so the one destroyed with the previous round is not called again.
    ScriptedLoads loads{{c.result}};
    loads.InstallOn(s);
    t.game.Tap({0, 0});
    t.Settle();
    if (c.notice != MSG::Invalid) {
      ASSERT_TRUE(t.NoticeShows(c.notice));
      TapNoticeOk();
    } else {
      EXPECT_FALSE(Shown(s.noticeWindow())) << "no notice";
    }
    EXPECT_EQ(s.mode(), MODE::Run);
    EXPECT_TRUE(Shown(s.takeoverButton()));
    // Still one call after OK: on these notices the button goes back to the tap screen and does
    // not retry, unlike on a network error.
    EXPECT_EQ(loads.calls, 1);
    EXPECT_EQ(t.lock(), 0);
    EXPECT_FALSE(Shown(s.initializeWindow()));
    // The stored id must survive the failure, since with another id the player would lose the way
    // to their record.
    EXPECT_EQ(engine::services::preferences().GetString(RVNetworkManager::kPrefId), id);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Results, FailedContinue,
    ::testing::Values(FailedLoad{"TimedOutWithoutANotice", NETWORK_RESULT::RequestTimedOut, MSG::Invalid},
                      FailedLoad{"NotFoundWithoutANotice", NETWORK_RESULT::NotFound, MSG::Invalid},
                      FailedLoad{"SessionTokenWithoutANotice", NETWORK_RESULT::SessionTokenError, MSG::Invalid},
                      FailedLoad{"VersionDifferenceAfterItsNotice", NETWORK_RESULT::VersionDifference,
                                 MSG::Network_VersionDifference},
                      FailedLoad{"MaintenanceAfterItsNotice", NETWORK_RESULT::ServerMaintenance, MSG::Network_ServerMaintenance},
                      FailedLoad{"LogInErrorAfterItsNotice", NETWORK_RESULT::LogInError, MSG::Network_LogInError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContinuingPlayer, AnUnreadableSaveIsToldOfAndKeptAside) {
  SavePlayer(true);
  // Both files of the pair damaged.
  for (const std::string& p : {RVNetworkManager::GetSaveDataPath(), RVNetworkManager::GetSaveDataPath() + ".bak"})
    std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a save";
  t.Start();
  t.game.Tap({0, 0});
  // Waits on the notice itself, as reading both files and giving them up takes a number of frames
  // the test does not fix.
  ASSERT_TRUE(t.RunUntil([&] { return t.NoticeShows(MSG::Network_SaveUnreadable); }));
  EXPECT_EQ(t.game.world().sceneName(), "Title") << "the game waits for the player to read it";
  int kept = 0;
  // Counts the files put aside: names that begin with save.dat. and a further ending. The trailing
  // dot leaves out save.dat itself, and the .bak of the live pair is excluded by name.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(RVNetworkManager::GetSaveDataPath()).parent_path()))
    if (e.path().filename().string().rfind("save.dat.", 0) == 0 && e.path().filename() != "save.dat.bak") ++kept;
  EXPECT_EQ(kept, 2) << "the damaged pair is kept aside, not written over";
  TapNoticeOk();
  EXPECT_FALSE(t.net->isSaveUnreadable());
  // Only that the game goes on after the notice; which scene follows is not the point here.
  EXPECT_NE(RunUntilLeft(), "Title");
}

// ---- the cloud off or out of reach ------------------------------------------------------------------

// A player id from another device whose record is still to come over from the cloud.
class PlayerStillInTheCloud : public TitleScene {
 protected:
  // The base set-up still has to run, as it registers the battle scene. The id is stored before
  // Start, with no save file beside it, which is what makes this a player from elsewhere.
  void SetUp() override {
    TitleScene::SetUp();
    engine::services::preferences().SetString(RVNetworkManager::kPrefId, "p-elsewhere");
  }
};

TEST_F(PlayerStillInTheCloud, WithTheCloudOffNotFoundMakesANewPlayer) {
  t.Start();
  t.game.Tap({0, 0});
  EXPECT_EQ(RunUntilLeft(), "MainGame") << "a new player's record, so the first battle";
  // The new record is made under the id that was already stored, not under a fresh one.
  EXPECT_EQ(engine::services::preferences().GetString(RVNetworkManager::kPrefId), "p-elsewhere");
  EXPECT_EQ(engine::services::preferences().GetInt(RVNetworkManager::kPrefHandoff), 1);
}

TEST_F(PlayerStillInTheCloud, AnUnreachableCloudShowsItsNoticeOnceAndTriesAgainOnlyOnRetry) {
  // Nothing is expected to answer at this local port, so each try fails, within about the two
  // seconds given.
  engine::services::SetCloudForTesting(
      engine::services::MakePostgresCloud("postgresql://rvgame_reader@127.0.0.1:1/none", std::chrono::seconds(2)));
  t.Start();
  RVTitleScene& s = *t.scene;
  // Opened after the start-up, so that only lines logged from the tap on are counted.
  engine::testing::LogCapture log;
  t.game.Tap({0, 0});
  auto waitNotice = [&] {
    for (int i = 0; i < 3000 && !t.NoticeShows(MSG::Network_Error); ++i) {
      t.game.Step();
      // Headless frames pass faster than real time, while a connection fails in real time. With a
      // millisecond each, 3000 frames last at least three seconds, longer than the two allowed to
      // a try.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    t.Settle();
    return t.NoticeShows(MSG::Network_Error);
  };
  ASSERT_TRUE(waitNotice());
  const std::size_t lines = log.lines.size();
  t.game.Step(300);
  EXPECT_EQ(log.lines.size(), lines) << "nothing is tried while the notice waits";
  TapNoticeOk();  // Retry: one more try, and its own notice
  ASSERT_TRUE(waitNotice());
  EXPECT_GT(log.lines.size(), lines) << "the second try is logged as the first was";
  t.Tap(s.noticeWindow()->cancelButton());
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Run);
  // With the cloud switched off the same player got this key set to 1; a cloud that merely fails
  // must leave it unset, so that the record can still come over later.
  EXPECT_FALSE(engine::services::preferences().HasKey(RVNetworkManager::kPrefHandoff)) << "nothing changed";
  EXPECT_EQ(t.lock(), 0);
}

// ---- a new player's failures ----------------------------------------------------------------------

TEST_F(TitleScene, ANewPlayersFailedSignInOpensTheNameInputAgain) {
  t.Start();
  RVTitleScene& s = *t.scene;
  ScriptedLoads loads{{NETWORK_RESULT::LogInError}};
  loads.InstallOn(s);
  // Goes past the policy window by sending its event, as only the name and what follows matter
  // here.
  s.EventCallback(EVENT::PolicyOk, {});
  t.Settle();
  s.initializeWindow()->nameInput()->SetValue("  ");
  t.Tap(s.initializeWindow()->okButton());
  // Lets the window just tapped close first. Otherwise the wait below could be met by the old
  // window before the failure has opened it again.
  t.game.Step(20);
  t.RunUntil([&] { return Shown(s.initializeWindow()); });
  EXPECT_EQ(loads.names, std::vector<std::string>{"  "}) << "a name of spaces, as typed";
  EXPECT_EQ(s.mode(), MODE::Initialize);
  ASSERT_TRUE(Shown(s.initializeWindow()));
  EXPECT_EQ(s.initializeWindow()->nameInput()->value(), RVMessageManager::instance().GetMessage(MSG::Title_DefaultName))
      << "filled anew";
}

// ---- the download step ------------------------------------------------------------------------

TEST_F(TitleScene, ADownloadThatRunsShowsThePanelToItsEnd) {
  t.Start();
  RVTitleScene& s = *t.scene;
  // No results are queued, so the load succeeds with None and the title goes on to the download
  // step.
  ScriptedLoads loads;
  loads.InstallOn(s);
  s.operations.downloadData = [](RVCallback<DOWNLOAD_RESULT> result, RVCallback<float> progress) -> engine::Routine {
    // Need is what brings the title into its Download mode; the game's own step does not show the
    // panel.
    result(DOWNLOAD_RESULT::Need);
    for (float v : {0.25f, 0.5f, 1.0f}) {
      co_await engine::WaitFrame{};
      progress(v);
    }
    co_await engine::WaitFrame{};
    result(DOWNLOAD_RESULT::Finished);
  };
  s.EventCallback(EVENT::Start, {});
  for (int i = 0; i < 30 && s.mode() != MODE::Download; ++i) t.game.Step();
  ASSERT_EQ(s.mode(), MODE::Download);
  // The routine still has progress to report after these two frames, so the panel is seen while
  // the download runs.
  t.game.Step(2);
  EXPECT_TRUE(Shown(s.download()));
  for (int i = 0; i < 10 && s.mode() == MODE::Download; ++i) t.game.Step();
  EXPECT_EQ(s.mode(), MODE::Out);
  EXPECT_FALSE(s.download()->running());
  // The last value reported stays on the panel after it has stopped, as the title leaves for the
  // next scene.
  EXPECT_EQ(s.download()->progressLabel()->text(), "100.00%");
  EXPECT_EQ(RunUntilLeft(), "MainGame");
}

TEST_F(TitleScene, AFailedDownloadWaitsForATapAndReturnsToTheTapScreen) {
  t.Start();
  RVTitleScene& s = *t.scene;
  ScriptedLoads loads;
  loads.InstallOn(s);
  s.operations.downloadData = [](RVCallback<DOWNLOAD_RESULT> result, RVCallback<float>) -> engine::Routine {
    // The failure comes a frame after Need, so the panel has already been begun when Error
    // arrives.
    result(DOWNLOAD_RESULT::Need);
    co_await engine::WaitFrame{};
    result(DOWNLOAD_RESULT::Error);
  };
  s.EventCallback(EVENT::Initialize, {std::string("Nyx")});
  for (int i = 0; i < 30 && s.mode() != MODE::Error; ++i) t.game.Step();
  ASSERT_EQ(s.mode(), MODE::Error);
  EXPECT_TRUE(Shown(s.download()));
  EXPECT_EQ(t.lock(), 0) << "a failed download gives its hold back";
  s.EventCallback(EVENT::Back, {});
  EXPECT_EQ(s.mode(), MODE::Error) << "Back is not heard in Error";
  // This one tap both hides the panel and restores the tap screen at once, so nothing is settled
  // before the checks.
  t.game.Tap({0, 0});
  EXPECT_EQ(s.mode(), MODE::Run);
  EXPECT_FALSE(Shown(s.download()));
  EXPECT_TRUE(Shown(s.icon()));
  EXPECT_TRUE(Shown(s.takeoverButton()));
}

}  // namespace
