// The deck detail window over the live hub: the 14 rows of the chosen deck in two lines of seven,
// the info cycle, and a share that holds the touch lock once until the sharing service answers.
#include "menu/deck/deck_detail_window.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "engine/services/share.h"
#include "framework/list_view.h"
#include "framework/notice_window.h"
#include "menu/hub_fixture.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;
using EVENT = RVMainMenuEvent;
using INFO = RVDeckDetailWindow::INFO;

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

// Keeps each post's answer until the test gives it.
class HeldShare final : public engine::services::ShareService {
 public:
  // One recorded call. A text post is stored with network 0, because PostText receives no network
  // number, and a picture post with an empty text.
  struct Post {
    int network;
    std::string text;
  };
  void PostText(const std::string& text, const std::string&, const std::string&,
                engine::services::ShareCallback done) override {
    posts.push_back({0, text});
    // There is room for one unanswered post: a second one before Answer would overwrite this
    // callback. The share test therefore also checks that the number of posts stays at one.
    pending = std::move(done);
  }
  void PostPicture(int network, const std::string&, engine::services::ShareCallback done) override {
    posts.push_back({network, ""});
    pending = std::move(done);
  }
  void Answer(engine::services::ShareResult r) {
    // The callback is taken out and the field emptied before the call. A post made from inside the
    // callback can then store its own answer, and a second Answer finds nothing to call.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(r);
  }
  std::vector<Post> posts;
  engine::services::ShareCallback pending;
};

class DeckDetail : public ::testing::Test {
 protected:
  // Deck 2 gets the same level 4 card in its first and last slots, 0 and 13, and the twelve
  // between stay empty. The markup in its name lets a test tell a literal title from a coloured
  // one.
  void SetUp() override {
    hub.Start(
        [](RVMainInfo& info) {
          rvtest::AllTutorialsClear(info);
          info.AddCard(DATA::zonbi);
          info.SetCardLevel(DATA::zonbi, 4);
          info.SetDeckName(2, "Tide [ff0000]Deck[-]");
          info.SetDeck(2, 0, DATA::zonbi);
          info.SetDeck(2, 13, DATA::zonbi);
        },
        /*recording=*/false);
    // The deck is chosen before the top menu closes into the detail window, so the window opens on
    // deck 2.
    RVGameManager::instance().SetDeckIndex(2);
    hub.topMenu().Close(EVENT::OpenDeckDetailWindow, {});
    hub.Settle();
    window = hub.scene->Window<RVDeckDetailWindow>(SLOT::DeckDetailWindow);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the window
    // without checking it for null.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->object().activeSelf());
  }
  rvtest::HubFixture hub{{.renderer = true}};
  RVDeckDetailWindow* window = nullptr;
};

TEST_F(DeckDetail, ShowsTheChosenDecksFourteenSlotsInTwoLinesUnderItsLiteralName) {
  EXPECT_EQ(window->titleLabel()->text(), RVMessageManager::EscapeMarkup("Tide [ff0000]Deck[-]"))
      << "a typed name is shown as typed";
  ASSERT_EQ(window->list()->itemCount(), 14) << "empty slots get rows too";
  for (int i = 0; i < 14; ++i) {
    const engine::Vec3 p = window->row(i)->object().transform().localPosition;
    EXPECT_EQ(p.x, -288 + 96 * (i % 7)) << i;
    EXPECT_EQ(p.y, 62 - 124 * (i / 7)) << i;
    EXPECT_EQ(window->row(i)->id(), i == 0 || i == 13 ? DATA::zonbi : DATA::none) << i;
  }
}

TEST_F(DeckDetail, EachSlotIsTheHubsCardRowInDetailStyleShowingTheNumbersAtTheCardsLevel) {
  const RVGameManager& gm = RVGameManager::instance();
  const auto* card = gm.gameData()->GetData<RVcardDBDataCommand>(DATA::zonbi);
  // The attack is reached through the card's effect id, while the hit points hang on the card
  // itself. Both expected numbers are then calculated at level 4, the level given in SetUp.
  const auto* attack = gm.gameData()->GetData<RVattackDBDataCommand>(card->effectId());
  ASSERT_NE(attack, nullptr) << "the fixture's card attacks";
  for (int i : {0, 13}) {
    RVDeckEditItem* row = window->row(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(std::any_cast<RVDeckEditItem::STYLE>(row->args().at(2)), RVDeckEditItem::STYLE::Detail) << i;
    EXPECT_EQ(row->hpIcon()->label()->text(), std::to_string(gm.CalculateParameter(card->hpId(), 4))) << i;
    EXPECT_TRUE(row->actionIcon()->object().activeSelf()) << i;
    EXPECT_EQ(row->actionIcon()->label()->text(), std::to_string(gm.CalculateParameter(attack->damageId(), 4))) << i;
    EXPECT_FALSE(row->isSelected()) << "the window never tints its rows";
  }
}

TEST_F(DeckDetail, TheInfoButtonCyclesThroughFiveAndNamesTheNext) {
  // Each pair holds the state after a tap and the caption shown with it, which names the state the
  // following tap will give. The window starts on None with the Lv caption, so five taps lead
  // through the list and back to None.
  const std::vector<std::pair<INFO, MSG>> cycle = {{INFO::Lv, MSG::System_StatusDisp},
                                                   {INFO::Status, MSG::System_RarityDisp},
                                                   {INFO::Rarity, MSG::System_HaveDisp},
                                                   {INFO::Num, MSG::System_CardDisp},
                                                   {INFO::None, MSG::System_LvDisp}};
  EXPECT_EQ(RVButtonCaption(*window->infoChangeButton())->text(), Text(MSG::System_LvDisp));
  for (const auto& [info, text] : cycle) {
    hub.Tap(*window->infoChangeButton());
    hub.game.Step();
    EXPECT_EQ(window->currentInfo(), info);
    EXPECT_EQ(RVButtonCaption(*window->infoChangeButton())->text(), Text(text));
    EXPECT_EQ(window->row(0)->rarity()->object().activeSelf(), info == INFO::Rarity) << "the rows follow";
    EXPECT_EQ(window->row(13)->statusBase()->activeSelf(), info == INFO::Status) << "the rows follow";
  }
  // A reopening starts on nothing again.
  hub.Tap(*window->infoChangeButton());
  // The tap just before moved the window from None to Lv. Without it the window would close on
  // None, and the check after the reopening would pass even if the state were kept.
  window->Close(EVENT::None, {});
  hub.Settle();
  hub.scene->EventCallback(EVENT::OpenDeckDetailWindow, {});
  hub.Settle();
  EXPECT_EQ(window->currentInfo(), INFO::None);
}

// One share case: the handler to press, the network number and kind of post expected from it, and
// the answer the service then gives.
struct Network {
  const char* name;
  void (*press)(RVDeckDetailWindow&);
  int network;
  bool text;
  engine::services::ShareResult answer;
};
class DeckShare : public DeckDetail, public ::testing::WithParamInterface<Network> {};

TEST_P(DeckShare, HoldsTheTouchLockOnceUntilTheServiceAnswersWhateverItAnswers) {
  auto service = std::make_unique<HeldShare>();
  // The service takes ownership below, so this pointer is how the test reads the posts and gives
  // the answer. It must not be used once another service is set at the end.
  HeldShare* share = service.get();
  engine::services::SetShareService(std::move(service));
  // The lock is compared with its count before the press, so the test measures what the share
  // itself adds: one while waiting, nothing afterwards.
  const int before = hub.lock();
  GetParam().press(*window);
  // The post may come some frames after the press, so up to ten are stepped. The assertion below
  // then stops the test before an empty list is indexed.
  for (int i = 0; i < 10 && share->posts.empty(); ++i) hub.game.Step();
  ASSERT_EQ(share->posts.size(), 1u);
  EXPECT_EQ(share->posts[0].network, GetParam().network);
  EXPECT_EQ(share->posts[0].text, GetParam().text ? Text(MSG::System_ShareDeck) : "");
  EXPECT_EQ(hub.lock(), before + 1);
  // Meanwhile nothing can be pressed: no second share, no close.
  hub.Tap(*window->infoChangeButton());
  hub.game.Step(5);
  // None is the state the window opened in. Had the tap passed the lock, the info would now be Lv.
  EXPECT_EQ(window->currentInfo(), INFO::None);
  EXPECT_EQ(share->posts.size(), 1u);
  share->Answer(GetParam().answer);
  hub.game.Step(2);
  EXPECT_EQ(hub.lock(), before);
  EXPECT_TRUE(window->object().activeSelf()) << "the window stays as it was";
  engine::services::SetShareService(std::make_unique<engine::services::RecordingShareService>());
}

using R = engine::services::ShareResult;
// The three cases also differ in their answer, so the lock's release is checked after a success,
// an error and an unavailable service.
INSTANTIATE_TEST_SUITE_P(Networks, DeckShare,
                         ::testing::Values(Network{"FirstWithText", [](RVDeckDetailWindow& w) { w.OnClickTwitterButton(); }, 0, true, R::Success},
                                           Network{"Second", [](RVDeckDetailWindow& w) { w.OnClickFacebookButton(); }, 1, false, R::Error},
                                           Network{"Third", [](RVDeckDetailWindow& w) { w.OnClickInstagramButton(); }, 2, false,
                                                   R::NotAvailable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeckDetail, CloseGoesBackToTheDeckListInItsCollectionStyle) {
  // The scene is put into the detail mode first, so the DeckSelect mode read after the tap has to
  // come from closing the window.
  hub.scene->SetMode(RVMainMenuMode::DeckDetail);
  hub.Tap(*window->object().FindInDescendants(RVDeckDetailLayout::kCloseButton)->GetComponent<engine::ui::Button>());
  hub.Settle();
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::DeckSelect);
  auto* decks = hub.scene->Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
  EXPECT_EQ(decks->style(), RVDeckSelectWindowBase::STYLE::Collection);
  EXPECT_EQ(hub.lock(), 0);
}

}  // namespace
