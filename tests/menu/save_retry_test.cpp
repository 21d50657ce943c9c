/*
 * Exercises the save-and-retry routine twice over: first alone, against a scripted owner that
 * supplies write results and notice answers, then through the hub's confirm window on real files.
 * The routine runs an attempt, reads its result, and either succeeds, leaves for the title or asks
 * a notice and waits for the answer in RVGameManager. An answer comes with a touch-lock hold that
 * the routine gives back, so the tests check that the lock ends at 0.
 */
#include "menu/save_retry.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "menu/confirm_window.h"
#include "menu/header.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"
#include "support/screen_host.h"

namespace {

using EVENT = RVMainMenuEvent;
using NOTICE = RVMainMenuNotice;
using R = NETWORK_RESULT;
using C = NETWORK_CONFIRM;

// Plays the scene's part: each notice asked for is recorded and answered, after a few frames, the
// way the scene answers (a touch-lock hold, then the answer).
class ScriptedOwner {
 public:
  explicit ScriptedOwner(rvtest::ScreenHost& host) : host(host) {
    window = &host.MakeWindow<RVMainMenuWindow>("Owner");
    // Lets the window's first frame pass before a routine is started on it.
    host.game.Step();
  }

  // Builds the routine's callbacks around one result queue. The queue is shared, so successive
  // attempts take successive results even after the steps have been moved into the routine. The
  // callbacks hold this, so the owner must outlive the run.
  RVHubSaveRetry Steps(std::deque<R> results) {
    auto queue = std::make_shared<std::deque<R>>(std::move(results));
    RVHubSaveRetry steps;
    steps.attempt = [this, queue](RVCallback<NETWORK_RESULT> done) { return Attempt(queue, std::move(done)); };
    steps.notice = [this](NOTICE n) { log.push_back("notice " + std::string(EnumName(n))); };
    steps.success = [this] { log.push_back("success"); };
    steps.toTitle = [this] { log.push_back("title"); };
    return steps;
  }
  // The write takes a hold while it runs, as RVWindow<T>::SaveData does.
  engine::Routine Attempt(std::shared_ptr<std::deque<R>> queue, RVCallback<NETWORK_RESULT> done) {
    // Both arguments are taken by value because the coroutine goes on after its caller has
    // returned; references could dangle across the wait.
    RVGameManager::instance().retainDisableTouch();
    ++attempts;
    co_await engine::WaitFrame{};
    // A script that has run out counts as None, a successful write.
    const R r = queue->empty() ? R::None : queue->front();
    if (!queue->empty()) queue->pop_front();
    // Reports the result while the hold is still up and releases it afterwards.
    done(r);
    RVGameManager::instance().releaseDisableTouch();
  }
  // Runs the routine, answering each notice with the next answer; answers whether it ended.
  bool Run(RVHubSaveRetry steps, std::deque<C> answers, int maxFrames = 120) {
    // Steps the world until the routine ends or the frames run out. If a notice comes when no
    // answer is left, the routine keeps waiting and the result is false.
    const int id = window->StartRoutine(CHubSaveWithRetry(std::move(steps)));
    std::size_t asked = 0;
    for (int i = 0; i < maxFrames && host.game.world().isRoutineRunning(id); ++i) {
      host.game.Step();
      // A rise in the number of notices marks a new one, so each notice takes one answer from the
      // script however many frames it stays up.
      if (NoticesAsked() > asked && !answers.empty()) {
        asked = NoticesAsked();
        host.game.Step(3);
        // The hold is not released here: taking the answer is what gives it back, and a routine
        // that forgot would leave the lock above 0.
        RVGameManager::instance().retainDisableTouch();
        RVGameManager::instance().SetConfirmResult(answers.front());
        answers.pop_front();
      }
    }
    return !host.game.world().isRoutineRunning(id);
  }
  std::size_t NoticesAsked() const {
    std::size_t n = 0;
    // Adds 1 for each line that starts with "notice". A test's own notice callback must log with
    // that word too, or Run would never answer it.
    for (const auto& l : log) n += l.starts_with("notice");
    return n;
  }

  rvtest::ScreenHost& host;
  RVMainMenuWindow* window = nullptr;
  std::vector<std::string> log;
  int attempts = 0;
};

// One script and what it must lead to: the results and answers go in, the log and the number of
// attempts are compared afterwards.
struct Case {
  const char* name;
  std::deque<R> results;
  std::deque<C> answers;
  std::vector<std::string> log;
  int attempts;
};

TEST(SaveWithRetry, EachResultAndAnswerLeadsWhereItShould) {
  // Results fall into four groups: None succeeds; Error asks, and OK writes again while Cancel
  // leaves; three results show their notice and leave even on OK; the others, with a number
  // outside the enum, leave without a notice. ErrorRetryTwice fails twice and is answered OK
  // twice, so it makes 3 attempts with 2 notices.
  const Case cases[] = {
      {"Saved", {R::None}, {}, {"success"}, 1},
      {"NotFoundLeavesAtOnce", {R::NotFound}, {}, {"title"}, 1},
      {"TimedOutLeavesAtOnce", {R::RequestTimedOut}, {}, {"title"}, 1},
      {"LogInErrorLeavesAtOnce", {R::LogInError}, {}, {"title"}, 1},
      {"UnknownLeavesAtOnce", {static_cast<R>(42)}, {}, {"title"}, 1},
      {"ErrorRetryTwice", {R::Error, R::Error, R::None}, {C::Ok, C::Ok}, {"notice NetworkError", "notice NetworkError", "success"}, 3},
      {"ErrorBack", {R::Error}, {C::Cancel}, {"notice NetworkError", "title"}, 1},
      {"ErrorRetryThenBack", {R::Error, R::Error}, {C::Ok, C::Cancel}, {"notice NetworkError", "notice NetworkError", "title"}, 2},
      {"SessionTokenError", {R::SessionTokenError}, {C::Ok}, {"notice NetworkSessionTokenError", "title"}, 1},
      {"VersionDifference", {R::VersionDifference}, {C::Ok}, {"notice NetworkVersionDifference", "title"}, 1},
      {"ServerMaintenance", {R::ServerMaintenance}, {C::Ok}, {"notice NetworkServerMaintenance", "title"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host and owner for each case, so that no log line, attempt or running routine carries
    // over.
    rvtest::ScreenHost host;
    ScriptedOwner owner(host);
    ASSERT_TRUE(owner.Run(owner.Steps(c.results), c.answers));
    EXPECT_EQ(owner.log, c.log);
    EXPECT_EQ(owner.attempts, c.attempts);
    EXPECT_EQ(host.lock(), 0) << "every hold is given back on the way out";
    EXPECT_EQ(RVGameManager::instance().confirmResult(), C::None) << "the answer is taken";
  }
}

TEST(SaveWithRetry, AnAnswerLeftFromAnEarlierNoticeDoesNotEndALaterWait) {
  rvtest::ScreenHost host;
  ScriptedOwner owner(host);
  RVGameManager::instance().SetConfirmResult(C::Ok);  // an earlier notice's answer, never taken
  const int id = owner.window->StartRoutine(CHubSaveWithRetry(owner.Steps({R::Error, R::None})));
  // Had the old OK been taken, the second attempt would have run within these frames and ended in
  // success; the count of 1 shows that it was not.
  host.game.Step(30);
  EXPECT_TRUE(host.game.world().isRoutineRunning(id)) << "the wait holds until this notice is answered";
  EXPECT_EQ(owner.attempts, 1);
  RVGameManager::instance().retainDisableTouch();
  RVGameManager::instance().SetConfirmResult(C::Ok);
  host.game.Step(5);
  EXPECT_FALSE(host.game.world().isRoutineRunning(id));
  EXPECT_EQ(owner.attempts, 2);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"notice NetworkError", "success"}));
  EXPECT_EQ(host.lock(), 0);
}

TEST(SaveWithRetry, TheInformationCheckAsksItsOwnErrorNoticeAndStaysOnCancel) {
  rvtest::ScreenHost host;
  ScriptedOwner owner(host);
  RVHubSaveRetry steps = owner.Steps({R::Error, R::Error});
  // With errorNotice set, an Error asks through it and not through notice; with cancelled set,
  // Cancel calls it where toTitle would have run.
  steps.errorNotice = [&] { owner.log.push_back("notice ErrorWithCancel"); };
  steps.cancelled = [&] { owner.log.push_back("stays"); };
  ASSERT_TRUE(owner.Run(std::move(steps), {C::Ok, C::Cancel}));
  EXPECT_EQ(owner.log, (std::vector<std::string>{"notice ErrorWithCancel", "notice ErrorWithCancel", "stays"}));
  EXPECT_EQ(host.lock(), 0);
}

TEST(SaveWithRetry, AnAttemptThatNeverReportsCountsAsNone) {
  // The information check's operation reports nothing: its result keeps the None it started with.
  rvtest::ScreenHost host;
  ScriptedOwner owner(host);
  RVHubSaveRetry steps = owner.Steps({});
  // The lambda captures nothing, and it should stay so: a coroutine lambda's captures live in the
  // lambda object, not in the coroutine's frame, and may be gone after the wait.
  steps.attempt = [](RVCallback<NETWORK_RESULT>) -> engine::Routine { co_await engine::WaitFrame{}; };
  ASSERT_TRUE(owner.Run(std::move(steps), {}));
  EXPECT_EQ(owner.log, (std::vector<std::string>{"success"}));
}

TEST(SaveWithRetry, NetworkNoticesForEachResult) {
  EXPECT_EQ(RVNetworkNotice(R::None), std::nullopt);
  EXPECT_EQ(RVNetworkNotice(R::Error), NOTICE::NetworkError);
  EXPECT_EQ(RVNetworkNotice(R::SessionTokenError), NOTICE::NetworkSessionTokenError);
  EXPECT_EQ(RVNetworkNotice(R::VersionDifference), NOTICE::NetworkVersionDifference);
  EXPECT_EQ(RVNetworkNotice(R::ServerMaintenance), NOTICE::NetworkServerMaintenance);
  // No notice does not mean success: these results have none either, and the routine leaves for
  // the title on them.
  for (R r : {R::RequestTimedOut, R::NotFound, R::LogInError}) EXPECT_EQ(RVNetworkNotice(r), std::nullopt);
}

// The confirm window's save in the hub, on the real save files: a folder in the way of the copy's
// temporary file makes a write fail, as a full or read-only disk would.
class ConfirmSave : public ::testing::Test {
 protected:
  void SetUp() override { hub.Start(rvtest::AllTutorialsClear); }
  void Block(bool on) {
    // The inner folder makes create_directories build the .tmp path itself as a folder, so no file
    // can be written under that name until Block(false) removes both.
    const std::string blocker = RVNetworkManager::GetBackupDataPath() + ".tmp/in-the-way";
    if (on) std::filesystem::create_directories(blocker);
    else std::filesystem::remove_all(RVNetworkManager::GetBackupDataPath() + ".tmp");
  }
  // Reads the file back through a fresh record, so it shows what reached the disk and not what is
  // in memory. A file that cannot be read or holds no records gives -1.
  std::int32_t SavedCrumbs() {
    std::vector<nrbf::Value> records;
    if (!RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records) || records.empty()) return -1;
    RVMainInfo saved;
    saved.Load(records[0]);
    return saved.crumb();
  }
  // Opens the crush confirm for 2 spare copies of a card and presses OK.
  void ConfirmCrush() {
    RVGameManager& gm = RVGameManager::instance();
    hub.record().AddCard(DATA::zonbi);
    hub.record().AddCard(DATA::zonbi);
    // The event names only the kind of confirm; the card, the count and the amounts travel through
    // the game manager, so they are set first. The 40 crumbs on top of the hub's 1000 give 1040.
    gm.SetUseCardId(DATA::zonbi);
    gm.SetUseCardNum(2);
    gm.SetUseCrumb(40);
    gm.SetUsePowder(6);
    hub.scene->EventCallback(RVMainMenuEvent::OpenConfirm, {RVMainMenuConfirm::CrushCard});
    hub.Settle();
    hub.scene->confirmWindow()->OnClickOkButton();
  }
  void Answer(bool retry) {
    RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(notice->object().activeSelf());
    EXPECT_EQ(notice->textLabel()->text(), RVMessageManager::instance().GetMessage(MSG::Network_Error));
    if (retry) notice->OnClickOkButton();
    else notice->OnClickCancelButton();
    // Lets the answered notice close first; otherwise the loop below would see it still active and
    // stop at once.
    hub.Settle();
    // The write again, and its answer: a notice again, or the confirm's close.
    for (int i = 0; i < 10 && !notice->object().activeSelf(); ++i) hub.game.Step();
    hub.Settle();
  }
  rvtest::HubFixture hub;
};

TEST_F(ConfirmSave, ErrorThenRetryTwiceWritesThreeTimesAndTheSuccessStepRunsOnce) {
  engine::testing::LogCapture logs;
  Block(true);
  ConfirmCrush();
  hub.Settle();
  EXPECT_EQ(hub.record().crumb(), 1040) << "the change stays applied in memory";
  // The first write failed during ConfirmCrush, this one is the second, and the third runs with
  // the folder gone. The balance stays 1040 throughout, since a retry repeats the write and not
  // the crush.
  Answer(/*retry=*/true);  // still in the way: the second write fails too
  Block(false);
  Answer(/*retry=*/true);
  hub.Settle();
  int failed = 0;
  for (const auto& l : logs.lines) failed += l.find("could not be written") != std::string::npos;
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(SavedCrumbs(), 1040) << "the third write put the record on disk";
  // Success: the confirm closed with its OK event, which opened the completion notice.
  EXPECT_FALSE(hub.scene->confirmWindow()->object().activeSelf());
  EXPECT_EQ(hub.scene->noticeWindow()->okEvent(), RVMainMenuEvent::UpdateCustom);
  // Gives the header's count time to reach the new balance.
  hub.game.Step(20);
  EXPECT_EQ(hub.scene->header()->crumbNum(), 1040) << "the save's success set the header counting";
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Run);
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(ConfirmSave, ErrorThenBackLeavesForTheTitle) {
  Block(true);
  ConfirmCrush();
  hub.Settle();
  Answer(/*retry=*/false);
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Out) << "the scene fades out towards the title";
  EXPECT_FALSE(hub.scene->confirmWindow()->object().activeSelf());
  // Enough frames for the fade to finish and the title scene to load.
  hub.game.Step(40);
  EXPECT_EQ(hub.game.world().sceneName(), "Title");
  Block(false);
}

}  // namespace
