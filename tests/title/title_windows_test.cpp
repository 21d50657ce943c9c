// The title's five windows in the scene that owns them: the takeover's OK from 16 and 8 characters,
// its look-up (and what each answer does), the password kept nowhere; the name input; the
// confirmation's literal name; the buttons' sounds. The takeover fields' filter is tested with the
// hub's password field, in tests/framework/latin_filter_test.cpp.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "data/main_info.h"
#include "support/log_capture.h"
#include "title/title_fixture.h"
#include "title/title_windows.h"

namespace {

using rvtest::Shown;
using EVENT = RVTitleScene::EVENT;
using MODE = RVTitleScene::MODE;

// Drives the title's windows with taps and field values, using scripted answers in place of a
// server. TakeoverWindow opens the window through the scene, and TakeoverLookUp adds a
// ScriptedLookUp that replaces the window's loadAccount. A look-up test queues its results, calls
// InstallOn, fills both fields and then calls Search, in that order. The answer comes back through
// the window to the scene, where the tests check it as a notice, a confirmation or a mode.
class TakeoverWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t.scene->OnClickTakeoverButton();
    t.Settle();
    w = t.scene->takeoverWindow();
    ASSERT_TRUE(Shown(w));
    id = w->userIdInput();
    password = w->passwordInput();
  }
  bool OkEnabled() const { return w->okButton()->isEnabled(); }

  rvtest::TitleFixture t;
  // These three pointers are borrowed from the scene in SetUp, and the tests go on using them
  // after the window is closed and reopened.
  RVTakeoverWindow* w = nullptr;
  engine::ui::InputField* id = nullptr;
  engine::ui::InputField* password = nullptr;
};

TEST_F(TakeoverWindow, OkNeedsSixteenCharactersOfUserIdAndEightOfPassword) {
  struct Case {
    int idLength, passwordLength;
    bool ok;
  };
  // 15/8 and 16/7 each miss one bound by a single character, and 15/20 shows that a long password
  // does not make up for a short id.
  for (Case c : {Case{0, 0, false}, Case{15, 8, false}, Case{16, 7, false}, Case{16, 8, true}, Case{32, 20, true},
                 Case{15, 20, false}}) {
    id->SetValue(std::string(static_cast<std::size_t>(c.idLength), 'u'));
    password->SetValue(std::string(static_cast<std::size_t>(c.passwordLength), 'p'));
    EXPECT_EQ(OkEnabled(), c.ok) << c.idLength << " " << c.passwordLength;
  }
  // Shortening either field below its bound turns OK off again.
  id->SetValue(std::string(16, 'u'));
  password->SetValue(std::string(8, 'p'));
  ASSERT_TRUE(OkEnabled());
  // Start and end both at 8 put an empty selection after the last character, so Backspace removes
  // just one and leaves 7.
  password->SetSelectionStart(8);
  password->SetSelectionEnd(8);
  password->HandleEvent(SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
  EXPECT_EQ(password->length(), 7);
  EXPECT_FALSE(OkEnabled());
}

TEST_F(TakeoverWindow, ThePasswordIsMaskedAndReopeningClearsBothFields) {
  id->SetValue("a1G0r6H2a0C5z9R8");
  password->SetValue("hunter22");
  t.game.Step();
  EXPECT_EQ(password->label->text(), "********");
  EXPECT_TRUE(OkEnabled());
  t.Tap(w->closeButton());
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Run);
  EXPECT_TRUE(Shown(t.scene->icon()));
  EXPECT_TRUE(Shown(t.scene->takeoverButton()));
  EXPECT_EQ(password->value(), "") << "a closed window keeps no password";
  EXPECT_EQ(id->value(), "");
  t.Tap(t.scene->takeoverButton());
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Takeover);
  EXPECT_EQ(id->value(), "");
  EXPECT_EQ(password->value(), "");
  EXPECT_FALSE(OkEnabled());
}

// A look-up that answers the results of a queue one frame after it starts and notes what it
// was asked with.
struct ScriptedLookUp {
  std::deque<NETWORK_RESULT> results;
  std::vector<std::pair<std::string, std::string>> asked;
  std::shared_ptr<RVMainInfo> record = std::make_shared<RVMainInfo>();

  // Takes the next result when the routine runs, waits a frame, then answers. An empty queue gives
  // NotFound, so a search beyond the script still gets an answer. The callback is a by-value
  // parameter, which keeps it alive in the coroutine across the wait.
  engine::Routine Answer(RVCallback<std::shared_ptr<RVMainInfo>, NETWORK_RESULT> done) {
    const NETWORK_RESULT r = results.empty() ? NETWORK_RESULT::NotFound : results.front();
    if (!results.empty()) results.pop_front();
    co_await engine::WaitFrame{};
    // None is the success value and the only one that comes with a record. The record is shared,
    // so a test can set its name and level before searching.
    done(r == NETWORK_RESULT::None ? record : nullptr, r);
  }
  void InstallOn(RVTakeoverWindow& w) {
    w.loadAccount = [this](std::string userId, std::string password, auto done) {
      // Noted when the window makes the call, before the answer is delivered, so the size of asked
      // counts requests and not replies.
      asked.emplace_back(std::move(userId), std::move(password));
      return Answer(std::move(done));
    };
  }
};

class TakeoverLookUp : public TakeoverWindow {
 protected:
  void SetUp() override {
    // Registered before the base SetUp, which starts the title.
    t.game.world().RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("Battle stand-in"); });
    TakeoverWindow::SetUp();
  }
  void Fill(const std::string& userId, const std::string& pass) {
    id->SetValue(userId);
    password->SetValue(pass);
  }
  void Search() {
    t.Tap(w->okButton());
    // Gives the scripted answer its one-frame wait and some room before the windows settle.
    t.game.Step(3);
    t.Settle();
  }
  ScriptedLookUp lookUp;
};

TEST_F(TakeoverLookUp, AFoundAccountIsConfirmedWithItsNameShownLiterally) {
  lookUp.results = {NETWORK_RESULT::None};
  // The name holds a colour tag and an argument placeholder, both of which the message text could
  // interpret if they were not escaped.
  lookUp.record->SetPlayerName("[ff0000]Far<ARG0>");
  lookUp.record->SetLv(41);
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "hunter22");
  Search();
  ASSERT_EQ(lookUp.asked.size(), 1u);
  EXPECT_EQ(lookUp.asked[0], std::make_pair(std::string("a1G0r6H2a0C5z9R8"), std::string("hunter22")));
  EXPECT_FALSE(Shown(w));
  EXPECT_EQ(password->value(), "");
  EXPECT_EQ(t.scene->mode(), MODE::Confirm);
  RVTitleConfirmWindow* confirm = t.scene->confirmWindow();
  ASSERT_TRUE(Shown(confirm));
  const std::string text = confirm->textLabel()->text();
  EXPECT_NE(text.find(RVMessageManager::EscapeMarkup("[ff0000]Far<ARG0>")), std::string::npos) << text;
  // Level 41 gives 42, and the name has no 42 in it that could satisfy this search by accident.
  EXPECT_NE(text.find("42"), std::string::npos) << "the rank is lv + 1";
  EXPECT_EQ(confirm->okEvent(), EVENT::Finish);
  EXPECT_EQ(confirm->closeEvent(), EVENT::Cancel);
  EXPECT_EQ(t.lock(), 0);
}

TEST_F(TakeoverLookUp, NoAccountClosesTheWindowWithItsNoticeThenBackToTheTapScreen) {
  lookUp.results = {NETWORK_RESULT::NotFound};
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "wrongpass");
  Search();
  EXPECT_FALSE(Shown(w));
  ASSERT_TRUE(t.NoticeShows(MSG::Title_TakeoverNotFoundText));
  t.Tap(t.scene->noticeWindow()->okButton());
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Run);
  EXPECT_TRUE(Shown(t.scene->takeoverButton()));
  EXPECT_FALSE(t.net->ExistSaveData()) << "nothing changed";
}

TEST_F(TakeoverLookUp, ANetworkErrorKeepsTheWindowOpenAndRetryUsesTheFieldsAsTheyAreThen) {
  // One error for the first search and one for the retry. With a single entry the retry would get
  // NotFound from the empty queue and a different notice.
  lookUp.results = {NETWORK_RESULT::Error, NETWORK_RESULT::Error};
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "hunter22");
  Search();
  ASSERT_TRUE(t.NoticeShows(MSG::Network_Error));
  EXPECT_TRUE(Shown(w)) << "the window stays open under the notice";
  EXPECT_EQ(t.scene->mode(), MODE::Takeover);
  t.game.Step(200);
  EXPECT_EQ(lookUp.asked.size(), 1u) << "nothing is tried again by itself";
  // Changed while the notice is up, so the second request shows whether Retry reads the fields
  // again or reuses the first values.
  password->SetValue("hunter33");
  t.Tap(t.scene->noticeWindow()->okButton());  // Retry
  // Both conditions are needed: the first notice has the same message, and the request count rises
  // a frame before its answer.
  ASSERT_TRUE(t.RunUntil([&] { return lookUp.asked.size() == 2 && t.NoticeShows(MSG::Network_Error); }));
  EXPECT_EQ(lookUp.asked[1].second, "hunter33");
  t.Tap(t.scene->noticeWindow()->cancelButton());
  t.Settle();
  EXPECT_TRUE(Shown(w)) << "Cancel leaves the window open for another try";
  EXPECT_EQ(lookUp.asked.size(), 2u);
  EXPECT_EQ(t.lock(), 0);
}

TEST_F(TakeoverLookUp, OtherFailuresLeaveTheWindowOpen) {
  struct Case {
    NETWORK_RESULT result;
    MSG notice;  // Invalid: none
  };
  for (Case c : {Case{NETWORK_RESULT::VersionDifference, MSG::Network_VersionDifference},
                 Case{NETWORK_RESULT::ServerMaintenance, MSG::Network_ServerMaintenance},
                 Case{NETWORK_RESULT::LogInError, MSG::Network_LogInError},
                 Case{NETWORK_RESULT::RequestTimedOut, MSG::Invalid}, Case{NETWORK_RESULT::SessionTokenError, MSG::Invalid}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    lookUp.results = {c.result};
    lookUp.InstallOn(*w);
    Fill("a1G0r6H2a0C5z9R8", "hunter22");
    // The requests add up over the cases because they share one fixture, so each case counts from
    // here.
    const std::size_t before = lookUp.asked.size();
    Search();
    EXPECT_EQ(lookUp.asked.size(), before + 1);
    if (c.notice != MSG::Invalid) {
      ASSERT_TRUE(t.NoticeShows(c.notice));
      t.Tap(t.scene->noticeWindow()->okButton());
      t.Settle();
    }
    EXPECT_TRUE(Shown(w));
    EXPECT_FALSE(Shown(t.scene->noticeWindow()));
    EXPECT_EQ(t.scene->mode(), MODE::Takeover);
    // Unlike Network_Error, OK on these notices must not send the request again.
    EXPECT_EQ(lookUp.asked.size(), before + 1);
    EXPECT_EQ(t.lock(), 0);
  }
}

TEST_F(TakeoverLookUp, ThePasswordIsNeverLogged) {
  // Capturing starts before the password is entered, so it covers typing, the failed search, the
  // retry and the confirmed takeover.
  engine::testing::LogCapture log;
  lookUp.results = {NETWORK_RESULT::Error, NETWORK_RESULT::None};
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "Zq8secretWord");
  Search();
  // OK on the error notice is Retry; it uses up the queued None, which leads to the confirmation
  // tapped below.
  t.Tap(t.scene->noticeWindow()->okButton());
  t.game.Step(3);
  t.Settle();
  t.Tap(t.scene->confirmWindow()->okButton());
  t.Settle();
  EXPECT_FALSE(log.Contains("Zq8secretWord"));
}

// ---- the road of a takeover, confirmed or declined -------------------------------------------

TEST_F(TakeoverLookUp, ConfirmingTakesTheAccountOverAndLoadsIt) {
  lookUp.results = {NETWORK_RESULT::None};
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "hunter22");
  Search();
  RVTitleScene& s = *t.scene;
  int loads = 0;
  // Replaced before the confirmation is tapped, so the load that follows the notice is counted
  // here and succeeds after one frame.
  s.operations.loadData = [&loads](RVCallback<NETWORK_RESULT> done) -> engine::Routine {
    ++loads;
    co_await engine::WaitFrame{};
    done(NETWORK_RESULT::None);
  };
  t.Tap(s.confirmWindow()->okButton());
  t.Settle();
  EXPECT_EQ(s.mode(), MODE::Confirm) << "the mode stays while the notice shows";
  ASSERT_TRUE(t.NoticeShows(MSG::Title_TakeoverFinishedText));
  t.Tap(s.noticeWindow()->okButton());
  // Stops at the first frame in Out, with 60 frames as the limit.
  for (int i = 0; i < 60 && s.mode() != MODE::Out; ++i) t.game.Step();
  EXPECT_EQ(s.mode(), MODE::Out);
  EXPECT_EQ(loads, 1);
}

TEST_F(TakeoverLookUp, DecliningKeepsThisDevicesPlayer) {
  lookUp.results = {NETWORK_RESULT::None};
  lookUp.InstallOn(*w);
  Fill("a1G0r6H2a0C5z9R8", "hunter22");
  Search();
  t.Tap(t.scene->confirmWindow()->closeButton());
  t.Settle();
  ASSERT_TRUE(t.NoticeShows(MSG::Title_TakeoverCancelledText));
  t.Tap(t.scene->noticeWindow()->okButton());
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Run);
  EXPECT_FALSE(t.net->ExistSaveData());
}

// ---- the name input and the policy --------------------------------------------------------------

TEST(InitializeWindow, OpensWithTheDefaultNameAndOkFollowsTheText) {
  rvtest::TitleFixture t;
  t.Start();
  // Sends the policy's OK event straight to the scene, which opens the name input without tapping
  // through the policy window.
  t.scene->EventCallback(EVENT::PolicyOk, {});
  t.Settle();
  RVInitializeWindow& w = *t.scene->initializeWindow();
  EXPECT_EQ(w.nameInput()->value(), RVMessageManager::instance().GetMessage(MSG::Title_DefaultName));
  EXPECT_TRUE(w.okButton()->isEnabled());
  // Only an empty name turns OK off; the single space below turns it on again.
  w.nameInput()->SetValue("");
  EXPECT_FALSE(w.okButton()->isEnabled());
  w.nameInput()->SetValue(" ");
  EXPECT_TRUE(w.okButton()->isEnabled()) << "a name of spaces is a name";
}

TEST(TitleWindows, OkPlaysTheEnterEffectAndCloseTheCancelEffect) {
  rvtest::TitleFixture t;
  t.Start();
  RVTitleScene& s = *t.scene;
  // The effect a button plays comes first, before the window's own closing sound.
  auto tapPlays = [&t](const engine::ui::Button* b) {
    // The list of sounds only grows here, so the old size is the index of the first sound this tap
    // adds. If the tap plays nothing the result is an empty string, which fails the comparison.
    const std::size_t before = t.oneShots().size();
    t.Tap(b);
    const std::string first = t.oneShots().size() > before ? t.oneShots()[before] : std::string();
    t.Settle();
    return first;
  };
  t.game.Tap({0, 0});
  t.Settle();
  EXPECT_EQ(tapPlays(s.policyWindow()->cancelButton()), "SE_Common_02_Cancel");
  // Cancel went back to the tap screen, so another tap is needed to open the policy window for its
  // OK button.
  t.game.Tap({0, 0});
  t.Settle();
  EXPECT_EQ(tapPlays(s.policyWindow()->okButton()), "SE_Common_01_Enter");
  // The policy's OK opened the name window; closing that one leads back to Run.
  EXPECT_EQ(tapPlays(s.initializeWindow()->closeButton()), "SE_Common_02_Cancel");
  EXPECT_EQ(s.mode(), MODE::Run);
}

}  // namespace
