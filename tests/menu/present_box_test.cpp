/*
 * Runs the present box on stored entries of the form kind:amount:word and follows a gift from its
 * row to the balance, the history list, the save and the summary notice. The fixture writes both
 * lists into the record before the window opens, and the tests then compare the stored lists, the
 * rows and the saved file. Receiving changes the record in memory first and saves afterwards,
 * which is why a failed save still leaves the gift received.
 */
#include "menu/present_box.h"

#include <gtest/gtest.h>

#include "data/mb_object.h"
#include "menu/window_fixture.h"
#include "menu/hub_windows_art.h"
#include "support/log_capture.h"

namespace {

using EVENT = RVMainMenuEvent;
using NOTICE = RVMainMenuNotice;
using SLOT = RVMainMenuRoster::SLOT;
using Entries = std::vector<std::string>;

// Expected labels are built from the message table, so the tests hold whatever wording the
// messages have.
std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

class Presents : public ::testing::Test {
 protected:
  // A player with no currency, whose box and history hold these entries as they are stored.
  void Begin(const Entries& box, const Entries& history = {}) {
    // The balances start at zero, so an amount read later is exactly what the box has paid.
    hub.Begin([&](RVMainInfo& info) {
      info.SetDiamond(0);
      info.SetCrumb(0);
      info.SetPowder(0);
      // The views start both lists afresh.
      RVStringList waiting("presentBox", info.object(), 0), received("historyList", info.object(), 0);
      for (const std::string& e : box) waiting.Add(e);
      for (const std::string& e : history) received.Add(e);
    });
    w = &hub.Window<RVPresentWindow>(SLOT::PresentWindow);
    hub.scene->OnClickPresentButton();
    hub.Settle();
  }
  // A list of the record as it is stored (a view would start the list afresh).
  Entries Stored(const char* list) const {
    // A list that is missing or of another type comes out empty, and an item that is not a string
    // is skipped. An empty result therefore does not prove that the list exists.
    Entries out;
    const nrbf::Value v = hub.net->mainInfo().data().Get(list);
    if (const nrbf::ArrayListPtr* items = nrbf::As<nrbf::ArrayListPtr>(v))
      for (const nrbf::Value& e : (*items)->items)
        if (const std::string* s = nrbf::As<std::string>(e)) out.push_back(*s);
    return out;
  }
  // Each shown row's entry index.
  std::vector<int> Rows() const {
    // The index is the entry's place in the stored list, not the row's own number: with gifts at 0
    // and 2 and junk between them, two rows give {0, 2}.
    std::vector<int> out;
    for (int i = 0; i < w->list()->itemCount(); ++i) out.push_back(std::any_cast<std::int32_t>(w->row(i)->args()[0]));
    return out;
  }
  rvtest::WindowHub hub;
  RVPresentWindow* w = nullptr;
};

TEST_F(Presents, ReceivingTheMiddleOfThreeMovesExactlyItToTheEndOfTheHistory) {
  Begin({"diamond:10:First", "crumb:500:MainMenu_PresentGet", "powder:7:Dust of stars"}, {"diamond:1:Old"});
  ASSERT_EQ(Rows(), (std::vector<int>{0, 1, 2}));
  RVPresentItem& middle = *w->row(1);
  EXPECT_EQ(middle.nameLabel()->text(), Text(MSG::System_Crumb) + " 500" + Text(MSG::System_Num));
  EXPECT_EQ(middle.descLabel()->text(), Text(MSG::MainMenu_PresentGet)) << "a message name shows that message";
  EXPECT_EQ(middle.limitValueLabel()->text(), Text(MSG::System_NoLimit));
  EXPECT_EQ(w->row(2)->descLabel()->text(), "Dust of stars") << "any other word shows itself";
  EXPECT_EQ(w->row(2)->nameLabel()->text(), Text(MSG::System_Powder) + " 7" + Text(MSG::System_Gram));
  EXPECT_TRUE(middle.getButton()->isEnabled());

  hub.Tap(*middle.getButton());
  // These frames cover the save, the close of the box and the opening of the summary.
  hub.game.Step(30);
  EXPECT_EQ(hub.record().crumb(), 500);
  EXPECT_EQ(hub.record().diamond(), 0);
  EXPECT_EQ(RVGameManager::instance().crumbCount(), 500);
  EXPECT_EQ(Stored("presentBox"), (Entries{"diamond:10:First", "powder:7:Dust of stars"}));
  EXPECT_EQ(Stored("historyList"), (Entries{"diamond:1:Old", "crumb:500:MainMenu_PresentGet"}));
  // Saved, closed, and the summary asked for.
  ASSERT_TRUE(hub.Saved());
  EXPECT_EQ(hub.Saved()->crumb(), 500);
  EXPECT_FALSE(hub.Shown(w));
  EXPECT_TRUE(hub.Shown(&hub.notice()));
  EXPECT_EQ(hub.notice().textLabel()->text(), RVMainMenuScene::ReceivePresentText());
  EXPECT_EQ(hub.lock(), 0);
  // Its OK opens the box again, on the box.
  hub.notice().OnClickOkButton();
  hub.Settle();
  EXPECT_TRUE(hub.Shown(w));
  EXPECT_FALSE(w->isHistory());
  // Two entries are left, so the powder gift that was index 2 is now index 1.
  EXPECT_EQ(Rows(), (std::vector<int>{0, 1}));
}

TEST_F(Presents, ReceiveAllPaysEveryGiftAndMovesWhatIsNoGiftUnpaid) {
  // Entries 0 and 2 pay 10 + 20 = 30. The rest pay nothing: 1 has no fields, 3 is zero, 4 is
  // negative, 5 names a currency the box does not pay, 6 has a word as its amount and 7 has one
  // field too many.
  const Entries box{"diamond:10:A", "junk", "diamond:20:B", "crumb:0:Nothing", "powder:-5:Less", "gold:9:Foreign",
                    "diamond:ten:Words", "crumb:3:x:y"};
  // Has to stand before Begin, because opening the box already writes the lines about entries 1
  // and 4 that are checked below.
  engine::testing::LogCapture logs;
  Begin(box);
  EXPECT_EQ(Rows(), (std::vector<int>{0, 2})) << "only the two gifts that pay get a row";
  EXPECT_TRUE(logs.Contains("entry 1 is no gift"));
  EXPECT_TRUE(logs.Contains("entry 4 gives nothing (an amount of -5)"));
  EXPECT_TRUE(w->batchButton()->isEnabled());
  w->OnClickBatchButton();
  hub.game.Step(30);
  EXPECT_EQ(RVGameManager::instance().diamondCount(), 30);
  EXPECT_EQ(RVGameManager::instance().crumbCount(), 0);
  EXPECT_EQ(RVGameManager::instance().powderCount(), 0);
  EXPECT_EQ(hub.record().diamond(), 30);
  EXPECT_EQ(hub.record().crumb(), 0);
  EXPECT_EQ(hub.record().powder(), 0);
  EXPECT_TRUE(Stored("presentBox").empty());
  EXPECT_EQ(Stored("historyList"), box) << "every entry moves unchanged, in order";
  for (int i : {1, 3, 4, 5, 6, 7}) EXPECT_TRUE(logs.Contains("entry " + std::to_string(i) + " goes to the history unpaid")) << i;
  EXPECT_EQ(hub.notice().textLabel()->text(), RVMainMenuScene::ReceivePresentText());
}

TEST_F(Presents, TheBatchButtonWaitsForAGiftAndTheHistoryCannotBeReceived) {
  Begin({}, {"diamond:5:Gone", "powder:2:Dust"});
  EXPECT_FALSE(w->batchButton()->isEnabled()) << "an empty box";
  EXPECT_EQ(w->titleLabel()->text(), Text(MSG::MainMenu_PresentTitle));
  w->OnClickSwitchButton();
  EXPECT_TRUE(w->isHistory());
  EXPECT_EQ(w->titleLabel()->text(), Text(MSG::MainMenu_PresentHistory));
  EXPECT_FALSE(w->batchButton()->isEnabled()) << "the history";
  ASSERT_EQ(Rows(), (std::vector<int>{0, 1}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(w->row(i)->getButton()->isEnabled());
    EXPECT_FALSE(w->row(i)->isGet());
  }
  hub.Tap(*w->row(0)->getButton());
  // Called directly, past the disabled button, so the handler itself has to refuse: a history that
  // could be received would add its 5 diamonds to the balance.
  w->OnClickBatchButton();
  hub.game.Step(30);
  EXPECT_TRUE(hub.Shown(w));
  EXPECT_EQ(hub.record().diamond(), 0);
  EXPECT_EQ(Stored("historyList").size(), 2u);
  // Back to the box: the switch leads to the history again.
  w->OnClickSwitchButton();
  EXPECT_FALSE(w->isHistory());
  EXPECT_EQ(w->switchButton()->normalSprite, RVHubWindowsArt::kHistoryButton);
}

TEST_F(Presents, AFailedSaveKeepsTheGiftReceivedAndTheListStepsAsideForTheNotice) {
  Begin({"diamond:10:A"});
  hub.BlockSaves(true);
  hub.Tap(*w->row(0)->getButton());
  hub.game.Step(30);
  EXPECT_EQ(hub.record().diamond(), 10) << "received in memory whatever the save does";
  EXPECT_TRUE(hub.Shown(&hub.notice()));
  EXPECT_TRUE(hub.Shown(w)) << "the box stays under the notice";
  EXPECT_FALSE(w->list()->object().activeInHierarchy()) << "its rows would draw over the notice";
  hub.BlockSaves(false);
  hub.notice().OnClickOkButton();  // Retry
  // The retry repeats the write and not the payment, so the file ends with 10 diamonds and not 20.
  hub.game.Step(40);
  ASSERT_TRUE(hub.Saved());
  EXPECT_EQ(hub.Saved()->diamond(), 10);
  EXPECT_FALSE(hub.Shown(w));
  EXPECT_EQ(hub.notice().textLabel()->text(), RVMainMenuScene::ReceivePresentText());
  EXPECT_EQ(hub.lock(), 0);
}

}  // namespace
