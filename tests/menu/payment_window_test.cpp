/*
 * Drives the pay window inside a running hub scene: OK takes the price from the balance, runs the
 * passed action, lets the shown count fall to the new balance and only then sends the OK event to
 * the scene. The tests open the window through one helper and read the outcome from the record,
 * the hub's log and the touch lock. The refused payment, the failed save and the plain close leave
 * that path at different points.
 */
#include "menu/payment_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "menu/hub_fixture.h"
#include "menu/notice_window.h"

namespace {

using EVENT = RVMainMenuEvent;
using S = RVMainMenuPaymentWindow::STYLE;
using M = RVMainMenuPaymentWindow::MODE;

class Payment : public ::testing::Test {
 protected:
  void SetUp() override {
    hub.Start(rvtest::AllTutorialsClear);
    pay = hub.scene->paymentWindow();
    hub.scene->SetMode(RVMainMenuMode::Shuffle);
  }
  // Settles the opening and then empties the log, so that a test's log holds only what its own
  // clicks cause. The OK event is BeginShuffle and the close event None, so a ShuffleBegin line in
  // the log means a completed payment.
  void Open(S style, int price, RVCallback<> action = nullptr) {
    pay->Open(style, std::string("Title"), std::string("Text"), std::string("Pay"), EVENT::BeginShuffle, EVENT::None, price,
              std::move(action));
    hub.Settle();
    hub.log.clear();
  }
  // The values the count shows, one a frame, until it waits to close.
  std::vector<int> Count(int from) {
    // Frames that still show the starting number are left out, and so are those in mode None. A
    // later number held for two frames would be listed twice. The limit of 60 frames ends the loop
    // if Wait never comes.
    std::vector<int> shown;
    for (int i = 0; i < 60 && pay->mode() != M::Wait; ++i) {
      hub.game.Step();
      if (pay->mode() != M::None && pay->displayNum() != from) shown.push_back(pay->displayNum());
    }
    return shown;
  }
  rvtest::HubFixture hub;
  RVMainMenuPaymentWindow* pay = nullptr;
};

TEST_F(Payment, TenDiamondsOfFiftyCountDownThenTheOkEventComesAfterAPause) {
  int drawn = 0;
  Open(S::Diamond, 10, [&] { ++drawn; });
  pay->OnClickOkButton();
  EXPECT_EQ(hub.record().diamond(), 40);
  EXPECT_EQ(drawn, 1) << "the draw runs after paying and before the save";
  EXPECT_FALSE(pay->okButton()->isEnabled()) << "paid: the window takes no more choices until it closes";
  EXPECT_FALSE(pay->closeButton()->isEnabled());
  EXPECT_EQ(Count(50), (std::vector<int>{48, 47, 46, 45, 40}));
  EXPECT_TRUE(hub.log.empty());
  // The count already stands at 40 with the log empty; the event arrives within these further
  // frames.
  hub.game.Step(13);
  hub.Settle();
  EXPECT_EQ(hub.log, (rvtest::Log{"ShuffleMenu.ShuffleBegin"}));
  EXPECT_EQ(hub.lock(), 0);
  Open(S::Diamond, 10);
  EXPECT_TRUE(pay->okButton()->isEnabled()) << "a new opening takes choices again";
  EXPECT_TRUE(pay->closeButton()->isEnabled());
}

TEST_F(Payment, APriceOfZeroEndsTheCountAtOnceAndGivesTheHoldBack) {
  Open(S::Crumb, 0);
  pay->OnClickOkButton();
  hub.game.Step(30);
  hub.Settle();
  EXPECT_EQ(hub.record().crumb(), 1000);
  EXPECT_EQ(hub.log, (rvtest::Log{"ShuffleMenu.ShuffleBegin"}));
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(Payment, ABalanceShortOfThePriceIsNotPaid) {
  // The hub starts with 50 diamonds, so a price of 90 turns OK off from the opening.
  Open(S::Diamond, 90);
  EXPECT_FALSE(pay->okButton()->isEnabled());
  int drawn = 0;
  Open(S::Crumb, 500, [&] { ++drawn; });
  ASSERT_TRUE(pay->okButton()->isEnabled());
  // The 1000 crumbs covered 500 at the opening, so OK is on; the click has to compare again to
  // notice 499.
  hub.record().SetCrumb(499);  // spent elsewhere while the window was open
  pay->OnClickOkButton();
  hub.Settle();
  EXPECT_EQ(hub.record().crumb(), 499);
  EXPECT_EQ(drawn, 0);
  EXPECT_FALSE(pay->object().activeSelf());
  EXPECT_TRUE(hub.log.empty()) << "closed with its close event None";
  EXPECT_EQ(hub.lock(), 0);
  // A negative price would pay the player: it is refused.
  Open(S::Crumb, -100);
  EXPECT_FALSE(pay->okButton()->isEnabled());
}

TEST_F(Payment, AFailedSaveGivenUpHoldsOnlyTheExitsHold) {
  // A folder in the way of the copy's temporary file: the write fails.
  std::filesystem::create_directories(RVNetworkManager::GetBackupDataPath() + ".tmp/in-the-way");
  Open(S::Crumb, 100);
  pay->OnClickOkButton();
  hub.Settle();
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  ASSERT_TRUE(notice->object().activeSelf());
  notice->OnClickCancelButton();
  hub.Settle();
  hub.game.Step(2);
  EXPECT_EQ(pay->mode(), M::None) << "no count-down after a failed save";
  EXPECT_FALSE(pay->object().activeSelf());
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Out);
  EXPECT_EQ(hub.lock(), 1) << "only the exit's hold, which the title's start clears";
  EXPECT_EQ(hub.record().crumb(), 900) << "the price stays paid in memory";
  std::filesystem::remove_all(RVNetworkManager::GetBackupDataPath() + ".tmp");
}

TEST_F(Payment, TheCloseButtonPaysNothingAndReportsTheCloseArguments) {
  Open(S::Crumb, 100);
  pay->SetCloseArgs({5});
  RVArgs got;
  pay->SetCallback([&](EVENT ev, const RVArgs& args) {
    // Keeps the close event's arguments alone, so another event could not overwrite them.
    if (ev == EVENT::None) got = args;
  });
  pay->OnClickCloseButton();
  hub.Settle();
  EXPECT_EQ(hub.record().crumb(), 1000);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(got[0]), 5);
}

}  // namespace
