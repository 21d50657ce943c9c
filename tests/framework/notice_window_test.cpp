/*
 * Drives a notice window on a hosted screen: the tests open it, tap its buttons by position, step
 * frames and read back labels, frame sprite, sounds and reported events. The fixture's callback
 * records what it receives, so a test can tell when an answer arrives as well as which one. The
 * answer comes in the frames after a tap, so the tests step between the tap and the check. The
 * last test puts a polling routine on top of that callback.
 */
#include "framework/notice_window.h"

#include <gtest/gtest.h>

#include "support/screen_host.h"

namespace {

enum class EV : std::int32_t { None = 0, NetworkOk = 1, NetworkCancel = 2, Other = 3 };

class TestNotice : public RVNoticeWindow<EV> {};

class NoticeWindowTest : public ::testing::Test {
 protected:
  NoticeWindowTest() {
    notice = &RVNoticeWindow<EV>::Create<TestNotice>(*host.panel, 20);
    notice->SetCallback([this](EV ev, const RVArgs& args) {
      events.push_back(ev);
      argCounts.push_back(static_cast<int>(args.size()));
    });
    // One frame passes before a test body runs, so Open meets a window that is past its creation
    // frame.
    host.game.Step();
  }
  std::string Text() const { return notice->textLabel()->text(); }
  std::string Caption(engine::ui::Button* b) const { return RVButtonCaption(*b)->text(); }
  std::string Background() const { return notice->object().GetComponent<engine::ui::Sprite>()->spriteName; }
  // The local position serves as the tap point unchanged, with no parent offset added.
  engine::Vec2 Ui(engine::ui::Button* b) const {
    const engine::Vec3 p = b->object().transform().localPosition;
    return {p.x, p.y};
  }

  rvtest::ScreenHost host;
  TestNotice* notice = nullptr;
  std::vector<EV> events;
  std::vector<int> argCounts;
};

TEST_F(NoticeWindowTest, OneButtonNoticeShowsItsTextsAndReportsOkOnceAfterTheClose) {
  notice->Open(MSG::Network_Error, MSG::Network_ErrorRetry, EV::NetworkOk);
  EXPECT_EQ(Text(), RVMessageManager::instance().GetMessage(MSG::Network_Error));
  EXPECT_FALSE(Text().empty());
  EXPECT_EQ(Caption(notice->okButton()), RVMessageManager::instance().GetMessage(MSG::Network_ErrorRetry));
  EXPECT_EQ(Background(), "NoticeWindow");
  EXPECT_EQ(notice->okButton()->object().transform().localPosition, (engine::Vec3{2, -79, 0}));
  EXPECT_FALSE(notice->cancelButton()->object().activeSelf());
  host.game.Step(12);
  EXPECT_EQ(host.lock(), 0);
  host.game.Tap(Ui(notice->okButton()));
  // The button's sound starts before the sound of the closing window, so it is the last entry but
  // one.
  EXPECT_EQ(host.oneShots().back(), "SE_Common_04_ShuffleAndSabWindow");
  EXPECT_EQ(host.oneShots()[host.oneShots().size() - 2], "SE_Common_01_Enter");
  EXPECT_TRUE(events.empty());
  host.game.Step(12);
  EXPECT_EQ(events, (std::vector<EV>{EV::NetworkOk}));
  EXPECT_EQ(argCounts, (std::vector<int>{0}));
  EXPECT_FALSE(notice->object().activeSelf());
  // The extra frames would let a second report or an unreturned hold show up.
  host.game.Step(20);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(host.lock(), 0);
}

TEST_F(NoticeWindowTest, TwoButtonsThenOneSwitchesTheFrameTheButtonsAndKeepsTheCancelEvent) {
  // Texts may be of mixed types: the number 3 becomes the caption "3", and colour tags stay in the
  // label's text as written.
  notice->Open("Retry?", 3, std::string("[FF0000]no[-]"), EV::NetworkOk, EV::NetworkCancel);
  EXPECT_EQ(Text(), "Retry?");
  EXPECT_EQ(Caption(notice->okButton()), "3");
  EXPECT_EQ(Caption(notice->cancelButton()), "[FF0000]no[-]");
  EXPECT_EQ(Background(), "NoticeWindowEx");
  EXPECT_EQ(notice->okButton()->object().transform().localPosition, (engine::Vec3{-212, -79, 0}));
  EXPECT_TRUE(notice->cancelButton()->object().activeSelf());
  host.game.Step(12);
  host.game.Tap(Ui(notice->cancelButton()));
  host.game.Step(12);
  EXPECT_EQ(events, (std::vector<EV>{EV::NetworkCancel}));
  EXPECT_EQ(host.oneShots()[host.oneShots().size() - 2], "SE_Common_02_Cancel");
  // Reusing the same window shows that a one-button Open undoes the wide frame and moves OK from x
  // -212 back to x 2.
  notice->Open(std::string("Saved"), std::string("OK"), EV::Other);
  EXPECT_EQ(Background(), "NoticeWindow");
  EXPECT_EQ(notice->okButton()->object().transform().localPosition, (engine::Vec3{2, -79, 0}));
  EXPECT_FALSE(notice->cancelButton()->object().activeSelf());
  EXPECT_EQ(notice->cancelEvent(), EV::NetworkCancel);
}

TEST_F(NoticeWindowTest, ANoticeWithoutACancelButtonOpensWithTwoButtonsAsOk) {
  auto& single = RVNoticeWindow<EV>::Create<TestNotice>(*host.panel, 40, /*withCancel=*/false);
  host.game.Step();
  // The cancel caption has no button to go to, yet OK still takes the two-button place at x -212.
  single.Open("Text", "OK", "ignored", EV::NetworkOk, EV::NetworkCancel);
  EXPECT_EQ(single.cancelButton(), nullptr);
  EXPECT_EQ(single.okButton()->object().transform().localPosition, (engine::Vec3{-212, -79, 0}));
}

// The waiting pattern of the network notices: the scene clears the answer, opens the notice, and
// its event handler takes a hold and stores the answer that a waiting routine polls.
TEST_F(NoticeWindowTest, AWaitingRoutineReadsTheAnswerAndGivesBackTheHold) {
  RVGameManager& gm = RVGameManager::instance();
  gm.SetConfirmResult(NETWORK_CONFIRM::Ok);  // left over from an earlier notice
  notice->SetCallback([&](EV ev, const RVArgs&) {
    // Other events take no hold, since they store no answer that would bring the routine to its
    // release.
    if (ev != EV::NetworkOk && ev != EV::NetworkCancel) return;
    gm.retainDisableTouch();
    gm.SetConfirmResult(ev == EV::NetworkOk ? NETWORK_CONFIRM::Ok : NETWORK_CONFIRM::Cancel);
  });
  NETWORK_CONFIRM answer = NETWORK_CONFIRM::None;
  // A lambda coroutine reads its captures through the closure, so the closure is a named local
  // that lives until the test ends; a temporary would leave the routine with dangling captures.
  auto wait = [&]() -> engine::Routine {
    // Without this reset the loop below would see the old Ok and end before a tap.
    gm.SetConfirmResult(NETWORK_CONFIRM::None);
    notice->Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorCancel, EV::NetworkOk,
                 EV::NetworkCancel);
    while (gm.confirmResult() == NETWORK_CONFIRM::None) co_await engine::WaitFrame{};
    answer = gm.confirmResult();
    gm.releaseDisableTouch();
  };
  host.root->AddComponent<engine::Component>().StartRoutine(wait());
  host.game.Step(30);
  EXPECT_EQ(answer, NETWORK_CONFIRM::None);
  host.game.Tap(Ui(notice->okButton()));
  host.game.Step(14);
  EXPECT_EQ(answer, NETWORK_CONFIRM::Ok);
  EXPECT_EQ(host.lock(), 0);
}

}  // namespace
