// The hub's dialog flows: what each NOTICE, CONFIRM and PAYMENT kind shows and does on a record
// fixture, the rewarded-ad answer with a scripted provider, and the information check.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>

#include "data/card_table.h"
#include "data/game_data.h"
#include "engine/services/ads.h"
#include "engine/services/url_opener.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"

namespace {

using EVENT = RVMainMenuEvent;
using NOTICE = RVMainMenuNotice;
using CONFIRM = RVMainMenuConfirm;
using PAYMENT = RVMainMenuPayment;
using AD = RVMainMenuAd;
using rvtest::Log;

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }
// A missing button reads as "?", which fails the text comparison instead of dereferencing null.
std::string Caption(engine::ui::Button* b) { return b ? RVButtonCaption(*b)->text() : "?"; }

class HubDialogs : public ::testing::Test {
 protected:
  // Every test here starts from the fixture's player: 1000 crumbs, 400 powder and 50 diamonds. The
  // roster's later slots record their calls into hub.log.
  void Start() { hub.Start(rvtest::AllTutorialsClear); }
  rvtest::HubFixture hub;
};

// ---- notices ----------------------------------------------------------------------------------------

TEST_F(HubDialogs, EachNoticeKindShowsItsTextsAndReportsItsEvents) {
  Start();
  struct Case {
    NOTICE notice;
    MSG text, ok, cancel;  // cancel Invalid: one button
    // cancelEvent is compared only in rows with a cancel text; in the others it is a filler.
    EVENT okEvent, cancelEvent;
  };
  // NetworkError is the one row with a second button. Both AdComplete rows report MoreShuffle, so
  // the shuffle and random draws go on the same way after a video.
  const Case cases[] = {
      {NOTICE::DeckRemoveFailed, MSG::MainMenu_DeckRemoveFailedText, MSG::MainMenu_DeckRemoveFailedOk, MSG::Invalid,
       EVENT::UpdateDeckSelectWindow, EVENT::None},
      {NOTICE::DuplicateCard, MSG::MainMenu_DuplicateCompleteText, MSG::MainMenu_DuplicateCompleteOk, MSG::Invalid,
       EVENT::UpdateCustom, EVENT::None},
      {NOTICE::CrushCard, MSG::MainMenu_CrushCompleteText, MSG::MainMenu_CrushCompleteOk, MSG::Invalid, EVENT::UpdateCustom,
       EVENT::None},
      {NOTICE::PowerUpCard, MSG::MainMenu_EnhanceCompleteText, MSG::MainMenu_EnhanceCompleteOk, MSG::Invalid,
       EVENT::UpdateEnhance, EVENT::None},
      {NOTICE::PowerUpCircle, MSG::MainMenu_CircleCompleteText, MSG::MainMenu_CircleCompleteOk, MSG::Invalid,
       EVENT::UpdateCircle, EVENT::None},
      {NOTICE::AdCompleteShuffle, MSG::MainMenu_ShuffleAdCompleteText, MSG::MainMenu_ShuffleAdCompleteOk, MSG::Invalid,
       EVENT::MoreShuffle, EVENT::None},
      {NOTICE::AdCompleteRandom, MSG::MainMenu_RandomAdCompleteText, MSG::MainMenu_RandomAdCompleteOk, MSG::Invalid,
       EVENT::MoreShuffle, EVENT::None},
      {NOTICE::NetworkError, MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorBack, EVENT::NetworkOk,
       EVENT::NetworkCancel},
      {NOTICE::NetworkVersionDifference, MSG::Network_VersionDifference, MSG::Network_VersionDifferenceOk, MSG::Invalid,
       EVENT::NetworkOk, EVENT::None},
      {NOTICE::NetworkServerMaintenance, MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, MSG::Invalid,
       EVENT::NetworkOk, EVENT::None},
      {NOTICE::NetworkSessionTokenError, MSG::Network_SessionTokenError, MSG::Network_SessionTokenErrorOK, MSG::Invalid,
       EVENT::NetworkOk, EVENT::None},
      {NOTICE::ResumeCardGet, MSG::MainMenu_ResumeText, MSG::MainMenu_ResumeOk, MSG::Invalid, EVENT::ResumeCardGet,
       EVENT::None},
  };
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  RVGameManager& gm = RVGameManager::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.notice));
    // Starting from Ok makes a reset visible: the rows whose OK reports NetworkOk must turn it to
    // None, and the others must leave it alone.
    gm.SetConfirmResult(NETWORK_CONFIRM::Ok);
    hub.scene->EventCallback(EVENT::OpenNotice, {c.notice});
    hub.Settle();
    ASSERT_TRUE(notice->object().activeSelf());
    EXPECT_EQ(notice->textLabel()->text(), Text(c.text));
    EXPECT_EQ(Caption(notice->okButton()), Text(c.ok));
    EXPECT_EQ(notice->okEvent(), c.okEvent);
    EXPECT_EQ(notice->cancelButton()->object().activeSelf(), c.cancel != MSG::Invalid);
    if (c.cancel != MSG::Invalid) {
      EXPECT_EQ(Caption(notice->cancelButton()), Text(c.cancel));
      EXPECT_EQ(notice->cancelEvent(), c.cancelEvent);
    }
    // A notice that is waited for forgets an earlier answer.
    EXPECT_EQ(gm.confirmResult(), c.okEvent == EVENT::NetworkOk ? NETWORK_CONFIRM::None : NETWORK_CONFIRM::Ok);
    notice->OnOpen(0);
    // Closes with event None, so the row's own OK event does not run and the next row finds the
    // window free.
    notice->OnClose(0, EVENT::None, {});
  }
  // The answer is kept by the game manager and not by the window, so the value seeded in the loop
  // is cleared by hand.
  gm.SetConfirmResult(NETWORK_CONFIRM::None);
  // Values without a row open nothing.
  for (int unused : {7, 8, 12, 19}) {
    hub.scene->EventCallback(EVENT::OpenNotice, {unused});
    EXPECT_FALSE(notice->object().activeSelf()) << unused;
  }
}

TEST_F(HubDialogs, TheReceivedPresentsNoticeListsWhatCameIn) {
  Start();
  RVGameManager& gm = RVGameManager::instance();
  // The closing line brings its own leading line break. Each listed item also ends in one, so a
  // list is set off from the closing line by a blank line.
  const std::string tail = "\n" + Text(MSG::MainMenu_PresentReceive);
  EXPECT_EQ(RVMainMenuScene::ReceivePresentText(), tail) << "nothing received: the closing line only";
  // The received amounts are staged in the game manager, not in the player record. Diamonds are
  // listed before powder, and an amount left at zero gets no line.
  gm.SetDiamondCount(3);
  gm.SetPowderCount(25);
  EXPECT_EQ(RVMainMenuScene::ReceivePresentText(), "・" + Text(MSG::System_Diamond) + " 3" + Text(MSG::System_Num) + "\n・" +
                                                       Text(MSG::System_Powder) + " 25" + Text(MSG::System_Gram) + "\n" + tail);
  hub.scene->EventCallback(EVENT::OpenNotice, {NOTICE::ReceivePresent});
  EXPECT_EQ(hub.scene->noticeWindow()->textLabel()->text(), RVMainMenuScene::ReceivePresentText());
  EXPECT_EQ(hub.scene->noticeWindow()->okEvent(), EVENT::PostPresent);
}

// ---- confirms -------------------------------------------------------------------------------------

struct Staged {
  // What a confirm works on. The defaults let a case name just the amounts it needs.
  DATA card = DATA::zonbi;
  int cardNum = 0, crumb = 0, powder = 0, lvUp = 0, deck = 0;
};

// Puts the amounts where the confirm texts and ApplyConfirm read them. All six are written each
// time, so a case cannot inherit an amount from the one before it.
void Stage(const Staged& s) {
  RVGameManager& gm = RVGameManager::instance();
  gm.SetUseCardId(s.card);
  gm.SetUseCardNum(s.cardNum);
  gm.SetUseCrumb(s.crumb);
  gm.SetUsePowder(s.powder);
  gm.SetLvUpNum(s.lvUp);
  gm.SetDeckIndex(s.deck);
}

TEST_F(HubDialogs, EachConfirmsOkActionChangesTheRecordAsStaged) {
  Start();
  RVMainInfo& info = hub.record();
  for (int i = 0; i < 3; ++i) info.AddCard(DATA::zonbi);  // three spare copies
  // Gives deck 1 a name and a first card, so that removing it has something to empty.
  info.SetDeckName(1, "Spare");
  info.SetDeck(1, 0, DATA::zonbi);
  struct Case {
    const char* name;
    CONFIRM confirm;
    Staged staged;
    // The answer expected from ApplyConfirm, true when the record changed and is to be saved. The
    // refused rows expect false together with the untouched starting values, so a confirm may not
    // take one part of its price and then give up.
    bool saves;
    // The record after the call. DuplicateCard pays 300 of 1000 crumbs and adds two copies, 3 + 2
    // = 5. CrushCard gives back 60 crumbs and 8 powder for two copies, leaving 1. PowerUpCard pays
    // 150 of 400 powder and two copies for three levels. In PowerUpPastTheRank the copy and the
    // powder are at hand, so it is the five levels that are refused.
    int crumb, powder, copies, level, circle;
    bool deckEmpty;
  };
  // The record starts each case at crumb 1000, powder 400, 3 copies at level 0, circle 0.
  const Case cases[] = {
      {"DeckRemove", CONFIRM::DeckRemove, {.deck = 1}, true, 1000, 400, 3, 0, 0, true},
      {"DuplicateCard", CONFIRM::DuplicateCard, {.cardNum = 2, .crumb = 300}, true, 700, 400, 5, 0, 0, false},
      {"CrushCard", CONFIRM::CrushCard, {.cardNum = 2, .crumb = 60, .powder = 8}, true, 1060, 408, 1, 0, 0, false},
      // More copies than held, or more than the record can pay: nothing changes and nothing is saved.
      {"CrushMoreThanHeld", CONFIRM::CrushCard, {.cardNum = 5, .crumb = 1, .powder = 1}, false, 1000, 400, 3, 0, 0, false},
      {"DuplicatePastTheCrumbs", CONFIRM::DuplicateCard, {.cardNum = 9, .crumb = 1001}, false, 1000, 400, 3, 0, 0, false},
      {"PowerUpPastTheRank", CONFIRM::PowerUpCard, {.cardNum = 1, .powder = 10, .lvUp = 5}, false, 1000, 400, 3, 0, 0, false},
      {"CircleWithoutThePowder", CONFIRM::PowerUpCircle, {.powder = 401, .lvUp = 1}, false, 1000, 400, 3, 0, 0, false},
      {"PowerUpCard", CONFIRM::PowerUpCard, {.cardNum = 2, .powder = 150, .lvUp = 3}, true, 1000, 250, 1, 3, 0, false},
      {"PowerUpCircle", CONFIRM::PowerUpCircle, {.powder = 90, .lvUp = 2}, true, 1000, 310, 3, 0, 2, false},
      {"Review", CONFIRM::Review, {}, false, 1000, 400, 3, 0, 0, false},
  };
  auto opener = std::make_unique<engine::services::RecordingUrlOpener>();
  // The service takes ownership of the opener below. This pointer stays good for reading the links
  // as long as no other opener is set.
  auto* links = opener.get();
  engine::services::SetUrlOpener(std::move(opener));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the same record whatever the row before did to it. The copies are
    // brought to exactly three from either side, since a duplicate leaves more and a crush fewer.
    info.SetCrumb(1000);
    info.SetPowder(400);
    info.SetCircleLv(0);
    info.SetCardLevel(DATA::zonbi, 0);
    while (info.GetCardNum(DATA::zonbi) < 3) info.AddCard(DATA::zonbi);
    while (info.GetCardNum(DATA::zonbi) > 3) info.RemoveCard(DATA::zonbi);
    // The DeckRemove row empties this deck, and the later rows expect it to be filled.
    info.SetDeckName(1, "Spare");
    info.SetDeck(1, 0, DATA::zonbi);
    Stage(c.staged);
    // Called without the window, so the change to the record is checked apart from the save and
    // the notice that follow an OK.
    EXPECT_EQ(RVMainMenuScene::ApplyConfirm(c.confirm), c.saves);
    EXPECT_EQ(info.crumb(), c.crumb);
    EXPECT_EQ(info.powder(), c.powder);
    EXPECT_EQ(info.GetCardNum(DATA::zonbi), c.copies);
    EXPECT_EQ(info.GetCardLevel(DATA::zonbi), c.level);
    EXPECT_EQ(info.circleLv(), c.circle);
    EXPECT_EQ(info.GetDeckName(1).empty() && info.GetDeck(1, 0) == DATA::none, c.deckEmpty);
  }
  // Compared after all rows: the review opens the store page once, and no other confirm opens a
  // link.
  EXPECT_EQ(links->links, std::vector<std::string>{RVMainMenuScene::kStoreUrl});
}

TEST_F(HubDialogs, AGainPastTheTopOfTheRangeIsClampedAndLogged) {
  Start();
  // Has to exist before the confirm runs, to catch the line it logs.
  engine::testing::LogCapture logs;
  // Five below the top, so the 100 crumbs of the crush would overflow the int. The crumbs stop at
  // INT32_MAX, while the powder, 10 + 7 = 17, is added in full.
  hub.record().SetCrumb(INT32_MAX - 5);
  hub.record().SetPowder(10);
  hub.record().AddCard(DATA::zonbi);  // one spare copy to crush
  Stage({.cardNum = 1, .crumb = 100, .powder = 7});
  EXPECT_TRUE(RVMainMenuScene::ApplyConfirm(CONFIRM::CrushCard));
  EXPECT_EQ(hub.record().crumb(), INT32_MAX);
  EXPECT_EQ(hub.record().powder(), 17);
  EXPECT_TRUE(logs.Contains("crush: crumbs"));
}

TEST_F(HubDialogs, ConfirmTextsTakeTheStagedNumbersAndTheCardsName) {
  Start();
  // The numbers differ from each other so that swapped arguments show in the text. The four
  // level-ups staged here appear as 5 in both power-up texts.
  Stage({.cardNum = 2, .crumb = 60, .powder = 8, .lvUp = 4});
  // The expected name comes from the card table, so the test does not depend on how the card is
  // called.
  const RVcardDBDataCommand* row = RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(DATA::zonbi);
  ASSERT_NE(row, nullptr);
  const std::string name = Text(row->name());
  RVMessageManager& m = RVMessageManager::instance();
  struct Case {
    CONFIRM confirm;
    MSG title;
    // The order of the arguments belongs to each message: the duplicate text takes the crumbs
    // first (60, name, 2), the crush text the name first (name, 2, 60, 8).
    std::string text;
    MSG ok;
    EVENT okEvent, closeEvent;
    SOUND sound;
    // The notice that OpenNotice is to show after the OK. Without one, the OK event must carry no
    // arguments at all.
    std::optional<NOTICE> okNotice;
  };
  const Case cases[] = {
      {CONFIRM::DuplicateCard, MSG::MainMenu_DuplicateConfirmTitle, m.GetMessage(MSG::MainMenu_DuplicateConfirmText, {60, name, 2}),
       MSG::MainMenu_DuplicateConfirmOk, EVENT::OpenNotice, EVENT::None, SOUND::SE_Common_01_Enter, NOTICE::DuplicateCard},
      {CONFIRM::CrushCard, MSG::MainMenu_CrushConfirmTitle, m.GetMessage(MSG::MainMenu_CrushConfirmText, {name, 2, 60, 8}),
       MSG::MainMenu_CrushConfirmOk, EVENT::OpenNotice, EVENT::None, SOUND::SE_Common_01_Enter, NOTICE::CrushCard},
      {CONFIRM::PowerUpCard, MSG::MainMenu_EnhanceConfirmTitle, m.GetMessage(MSG::MainMenu_EnhanceConfirmText, {name, 2, 8, 5}),
       MSG::MainMenu_EnhanceConfirmOk, EVENT::OpenNotice, EVENT::None, SOUND::SE_Common_03_ExUp, NOTICE::PowerUpCard},
      {CONFIRM::PowerUpCircle, MSG::MainMenu_CircleConfirmTitle, m.GetMessage(MSG::MainMenu_CircleConfirmText, {8, 5}),
       MSG::MainMenu_CircleConfirmOk, EVENT::OpenNotice, EVENT::None, SOUND::SE_Common_03_ExUp, NOTICE::PowerUpCircle},
      {CONFIRM::DeckRemove, MSG::MainMenu_DeckRemoveTitle,
       m.GetMessage(MSG::MainMenu_DeckRemoveText, {hub.record().GetDeckName(0)}), MSG::MainMenu_DeckRemoveOk,
       EVENT::UpdateDeckSelectWindow, EVENT::UpdateDeckSelectWindow, SOUND::SE_Common_01_Enter, std::nullopt},
      {CONFIRM::Review, MSG::MainMenu_ReviewTitle, Text(MSG::MainMenu_ReviewText), MSG::MainMenu_ReviewOk, EVENT::None,
       EVENT::None, SOUND::SE_Common_01_Enter, std::nullopt},
  };
  RVMainMenuConfirmWindow* confirm = hub.scene->confirmWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.confirm));
    // Checked without stepping a frame: the texts, events and sound are set while the event is
    // handled.
    hub.scene->EventCallback(EVENT::OpenConfirm, {c.confirm});
    EXPECT_TRUE(confirm->object().activeSelf());
    EXPECT_EQ(confirm->titleLabel()->text(), Text(c.title));
    EXPECT_EQ(confirm->textLabel()->text(), c.text);
    EXPECT_EQ(Caption(confirm->okButton()), Text(c.ok));
    EXPECT_EQ(confirm->okEvent(), c.okEvent);
    EXPECT_EQ(confirm->closeEvent(), c.closeEvent);
    EXPECT_EQ(confirm->okSoundId(), c.sound);
    if (c.okNotice) {
      // The size is asserted before the first argument is read. The any_cast throws unless the
      // argument is stored as a NOTICE, so its type is checked along with its value.
      ASSERT_EQ(confirm->okArgs().size(), 1u);
      EXPECT_EQ(std::any_cast<NOTICE>(confirm->okArgs()[0]), *c.okNotice);
    } else {
      EXPECT_TRUE(confirm->okArgs().empty());
    }
    confirm->OnClose(0, EVENT::None, {});
  }
}

// Follows one confirm through the whole chain: the OK pays, the record is saved, the completion
// notice opens, and its OK sends UpdateCustom, which sets the menu up again.
TEST_F(HubDialogs, ADuplicateSavesThenShowsItsNoticeWhoseOkRefreshesTheMenu) {
  Start();
  Stage({.cardNum = 1, .crumb = 250});
  // UpdateCustom is meant for the custom menu, so the hub is put in that mode first.
  hub.scene->SetMode(RVMainMenuMode::Custom);
  hub.scene->EventCallback(EVENT::OpenConfirm, {CONFIRM::DuplicateCard});
  hub.Settle();
  hub.scene->confirmWindow()->OnClickOkButton();
  hub.Settle();
  // 1000 - 250 = 750 crumbs.
  EXPECT_EQ(hub.record().crumb(), 750);
  ASSERT_TRUE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath()));
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  ASSERT_TRUE(notice->object().activeSelf());
  EXPECT_EQ(notice->textLabel()->text(), Text(MSG::MainMenu_DuplicateCompleteText));
  // Drops what opening the menu and the dialogs recorded, so that the refresh alone is compared.
  hub.log.clear();
  notice->OnClickOkButton();
  hub.Settle();
  EXPECT_EQ(hub.log, (Log{"CustomMenu.Setup"}));
  // Each hold taken on the way, by the windows and by the save, has been given back. A count left
  // above zero would mean that input stays blocked.
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(HubDialogs, TheReviewNeverSaves) {
  // Keeps the OK from opening a real browser; the recording opener just notes the link.
  engine::services::SetUrlOpener(std::make_unique<engine::services::RecordingUrlOpener>());
  Start();
  hub.scene->EventCallback(EVENT::OpenConfirm, {CONFIRM::Review});
  hub.Settle();
  hub.scene->confirmWindow()->OnClickOkButton();
  hub.Settle();
  EXPECT_FALSE(hub.scene->confirmWindow()->object().activeSelf());
  // Works as a check because starting the hub writes no save file either.
  EXPECT_FALSE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath()));
  EXPECT_FALSE(hub.scene->noticeWindow()->object().activeSelf());
}

// ---- payments -------------------------------------------------------------------------------------

TEST_F(HubDialogs, EachPaymentKindAsksItsPriceInItsCurrency) {
  Start();
  using S = RVMainMenuPaymentWindow::STYLE;
  struct Case {
    PAYMENT payment;
    S style;
    MSG title, ok;
    // In the currency of the style. The player's 1000 crumbs cover both crumb prices, and the 50
    // diamonds cover 10 but not 90.
    int price;
  };
  const Case cases[] = {
      {PAYMENT::CardGetShuffleNormal, S::Crumb, MSG::MainMenu_CardGetShuffleNormalTitle, MSG::MainMenu_CardGetShuffleStart, 100},
      {PAYMENT::CardGetShuffleSpecial, S::Diamond, MSG::MainMenu_CardGetShuffleSpecialTitle, MSG::MainMenu_CardGetShuffleStart, 10},
      {PAYMENT::CardGetRandomNormal, S::Crumb, MSG::MainMenu_CardGetRandomNormalTitle, MSG::MainMenu_CardGetRandomStart, 900},
      {PAYMENT::CardGetRandomSpecial, S::Diamond, MSG::MainMenu_CardGetRandomSpecialTitle, MSG::MainMenu_CardGetRandomStart, 90},
  };
  RVMainMenuPaymentWindow* pay = hub.scene->paymentWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.payment));
    // The window is closed by hand at the end of each row and its OK is not tapped, so the balance
    // stays the same for all rows.
    hub.scene->EventCallback(EVENT::OpenPayment, {c.payment});
    EXPECT_EQ(pay->style(), c.style);
    EXPECT_EQ(pay->useNum(), c.price);
    EXPECT_EQ(pay->titleLabel()->text(), Text(c.title));
    EXPECT_EQ(Caption(pay->okButton()), Text(c.ok));
    EXPECT_EQ(pay->okEvent(), EVENT::BeginShuffle);
    EXPECT_EQ(pay->closeEvent(), EVENT::None);
    // Despite its name, this display shows the balance of the currency being asked for: 1000 for
    // the crumb kinds, 50 for the diamond kinds.
    EXPECT_EQ(pay->diamondParam()->valueLabel()->text(), std::to_string(c.style == S::Crumb ? 1000 : 50));
    // 50 diamonds do not cover the random special draw.
    EXPECT_EQ(pay->okButton()->isEnabled(), c.price <= (c.style == S::Crumb ? 1000 : 50));
    pay->OnClose(0, EVENT::None, {});
  }
}

// The order is the point here. The price and the draw are in the record first, then the save is
// written, then the number counts down, and the shuffle menu is called last. A player who quits in
// between has paid but can resume the draw.
TEST_F(HubDialogs, APaymentRecordsTheDrawSavesCountsDownAndOnlyThenBeginsTheShuffle) {
  Start();
  RVMainMenuPaymentWindow* pay = hub.scene->paymentWindow();
  hub.scene->SetMode(RVMainMenuMode::Shuffle);
  hub.scene->EventCallback(EVENT::OpenPayment, {PAYMENT::CardGetShuffleNormal});
  hub.Settle();
  // Leaves out the calls made by the mode change, so the log stays empty until the shuffle begins.
  hub.log.clear();
  pay->OnClickOkButton();
  // Paid and recorded before anything shows: a shuffle draw with one provisional pick.
  EXPECT_EQ(hub.record().crumb(), 900);
  const RVMainInfo& info = hub.record();
  ASSERT_TRUE(info.IsExistCardGetData());
  EXPECT_EQ(info.GetCardGetType(), DATA::shuffle);
  EXPECT_EQ(info.GetCardGetGrade(), DATA::normal);
  EXPECT_FALSE(info.IsOnemoreCarGet());
  int marked = 0;
  for (int i = 0; i < 9; ++i) {
    marked += info.IsGetCardGetFromIndex(i);
    // The record and the game manager must hold the same nine cards in the same places, because
    // one is what a resume reads and the other is what this session staged.
    EXPECT_EQ(info.GetCardIdCardGetFromIndex(i), RVGameManager::instance().shuffleCards()[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(IsCard(info.GetCardIdCardGetFromIndex(i)));
  }
  // A shuffle draw gives one card of the nine, so exactly one is marked even before the player has
  // chosen.
  EXPECT_EQ(marked, 1);
  std::vector<int> shown;
  // Stops at the pause that follows the count. The limit of 40 frames keeps a count that never
  // gets there from hanging the test.
  for (int i = 0; i < 40 && pay->mode() != RVMainMenuPaymentWindow::MODE::Wait; ++i) {
    hub.game.Step();
    // One value a frame, from the frame after the save's success set the count going.
    if (pay->mode() != RVMainMenuPaymentWindow::MODE::None && pay->displayNum() != 1000) shown.push_back(pay->displayNum());
  }
  EXPECT_TRUE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath())) << "saved before the count-down";
  // Each frame takes off a fifth of what is left, truncated: 100 / 5 = 20 gives 980, 80 / 5 = 16
  // gives 964, 64 / 5 = 12 gives 952. From 905, with 5 left, it goes straight to 900, so the count
  // ends on the exact balance.
  EXPECT_EQ(shown, (std::vector<int>{980, 964, 952, 942, 934, 928, 923, 919, 916, 913, 911, 909, 908, 907, 906, 905, 900}));
  EXPECT_TRUE(hub.log.empty()) << "the shuffle waits for the count and the pause";
  // Input stays held through the count, so nothing can be tapped between the payment and the
  // shuffle.
  EXPECT_GT(hub.lock(), 0);
  // Enough frames for the pause to run out and BeginShuffle to be sent.
  hub.game.Step(12);
  hub.Settle();
  EXPECT_EQ(hub.log, (Log{"ShuffleMenu.ShuffleBegin"}));
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(HubDialogs, ARandomDrawMarksEveryCardAsGot) {
  Start();
  // Draws directly instead of through the payment window, whose OK would be disabled here: the
  // price is 90 and the player has 50 diamonds.
  RVMainMenuScene::ApplyDraw(PAYMENT::CardGetRandomSpecial);
  const RVMainInfo& info = hub.record();
  EXPECT_EQ(info.GetCardGetType(), DATA::random);
  EXPECT_EQ(info.GetCardGetGrade(), DATA::special);
  // Unlike the shuffle, a random draw has nothing left to choose, so all nine cards are the
  // player's at once.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(info.IsGetCardGetFromIndex(i)) << i;
}

TEST_F(HubDialogs, TheShufflesProvisionalPickStaysOnTheBoard) {
  Start();
  std::set<int> picks;
  // Enough draws to see both ends of the board. With even odds, the chance that one given card is
  // never picked is (8/9)^200, less than one in ten billion.
  for (int n = 0; n < 200; ++n) {
    RVMainMenuScene::ApplyDraw(PAYMENT::CardGetShuffleSpecial);
    for (int i = 0; i < 9; ++i)
      if (hub.record().IsGetCardGetFromIndex(i)) picks.insert(i);
  }
  // The set is sorted, so its first and last entries are the lowest and highest places picked.
  EXPECT_EQ(*picks.begin(), 0);
  EXPECT_EQ(*picks.rbegin(), 8);
}

// ---- the rewarded ad ------------------------------------------------------------------------------

class HubAds : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<engine::services::ScriptedAdProvider>();
    // The service owns the provider from the next line on. The tests keep this pointer to script
    // outcomes and read its calls.
    provider = p.get();
    engine::services::SetAdProvider(std::move(p));
    // The provider is in place before the game starts, so the hub finds the scripted one from its
    // first frame.
    hub.Start(rvtest::AllTutorialsClear);
    // The results of an offer go to the shuffle menu, so the hub has to be in its mode.
    hub.scene->SetMode(RVMainMenuMode::Shuffle);
  }
  // Delivers what the provider still holds while the hub is alive. The fixture's members are
  // destroyed after this, and a late result would then reach a scene that is gone.
  void TearDown() override { provider->Drain(); }
  // The offer opens; its OK is tapped; the video plays as scripted; the results arrive.
  void Watch(AD ad, engine::services::ScriptedAdProvider::Outcome outcome) {
    // Set before the OK, which is what starts loading and playing the video.
    provider->outcome = outcome;
    hub.scene->EventCallback(EVENT::OpenAd, {ad});
    hub.Settle();
    // A failed ASSERT in a helper returns from the helper only, so the calling test goes on to its
    // own checks.
    ASSERT_TRUE(hub.scene->adWindow()->object().activeSelf());
    hub.scene->adWindow()->OnClickOkButton();
    hub.Settle();
    // Hands over the results the provider has queued. The step after it gives the hub a frame to
    // act on them.
    provider->Drain();
    hub.game.Step();
    hub.Settle();
  }
  std::string OfferTitle() { return hub.scene->adWindow()->titleLabel()->text(); }

  engine::services::ScriptedAdProvider* provider = nullptr;
  rvtest::HubFixture hub;
};

using O = engine::services::ScriptedAdProvider::Outcome;

// Covers the three ways a video can fail, in preparing, in playing and by being closed early, and
// both offers that can follow a failure. A watched error offer pays like a first one, and one that
// fails again comes back with the same error texts.
TEST_F(HubAds, AWatchedVideoPaysAndAnyOtherEndOffersAgainWithTheErrorTexts) {
  struct Case {
    const char* name;
    AD ad;
    O outcome;
    bool rewarded;
    MSG shown;  // the completion notice, or the error offer's title
  };
  const Case cases[] = {
      {"ShuffleWatched", AD::ShuffleMore, O::Watched, true, MSG::MainMenu_ShuffleAdCompleteText},
      {"RandomWatched", AD::RandomMore, O::Watched, true, MSG::MainMenu_RandomAdCompleteText},
      {"ShuffleClosedEarly", AD::ShuffleMore, O::ClosedEarly, false, MSG::MainMenu_ShuffleAdFailedTitle},
      {"RandomClosedEarly", AD::RandomMore, O::ClosedEarly, false, MSG::MainMenu_RandomAdFailedTitle},
      {"ShufflePrepareFails", AD::ShuffleMore, O::PrepareFails, false, MSG::MainMenu_ShuffleAdFailedTitle},
      {"RandomPlayFails", AD::RandomMore, O::PlayFails, false, MSG::MainMenu_RandomAdFailedTitle},
      {"ErrorOfferWatched", AD::ShuffleError, O::Watched, true, MSG::MainMenu_ShuffleAdCompleteText},
      {"ErrorOfferFailsAgain", AD::RandomError, O::ClosedEarly, false, MSG::MainMenu_RandomAdFailedTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Watch(c.ad, c.outcome);
    EXPECT_EQ(hub.scene->adResult(), c.rewarded);
    if (c.rewarded) {
      ASSERT_TRUE(hub.scene->noticeWindow()->object().activeSelf());
      EXPECT_EQ(hub.scene->noticeWindow()->textLabel()->text(), Text(c.shown));
      // From here the log holds just what the notice's OK asks for: one more round of the shuffle
      // menu, for either kind of draw.
      hub.log.clear();
      hub.scene->noticeWindow()->OnClickOkButton();
      hub.Settle();
      EXPECT_EQ(hub.log, (Log{"ShuffleMenu.ShuffleMore"}));
    } else {
      ASSERT_TRUE(hub.scene->adWindow()->object().activeSelf());
      EXPECT_EQ(OfferTitle(), Text(c.shown));
      // The error offer is already open again at this point. It is closed with event None so that
      // the next row can open its own.
      hub.scene->adWindow()->OnClose(0, EVENT::None, {});
    }
    EXPECT_EQ(hub.lock(), 0) << "the hold of the OK is given back with Closed";
  }
}

TEST_F(HubAds, AVideoClosedWithoutFinishingNeverPaysEvenAfterAWatchedOne) {
  Watch(AD::ShuffleMore, O::Watched);
  ASSERT_TRUE(hub.scene->adResult());
  // Closes the completion notice without its OK, so the first reward is not used up before the
  // second video.
  hub.scene->noticeWindow()->OnClose(0, EVENT::None, {});
  Watch(AD::ShuffleMore, O::ClosedEarly);
  // The result of the first video was true, so a value carried over from it would pay for the
  // second.
  EXPECT_FALSE(hub.scene->adResult());
  EXPECT_TRUE(hub.scene->adWindow()->object().activeSelf()) << "offered again, not paid";
  EXPECT_EQ(OfferTitle(), Text(MSG::MainMenu_ShuffleAdFailedTitle));
}

TEST_F(HubAds, GetEndsTheDrawOnlyFromTheFirstOfferAndLookChangesNothing) {
  struct Case {
    AD ad;
    RVMainMenuAdWindow::RESULT answer;
    // What the shuffle menu is asked to do. Empty means that the window closes and the draw stays
    // as it is.
    Log log;
  };
  const Case cases[] = {
      {AD::ShuffleMore, RVMainMenuAdWindow::RESULT::Get, {"ShuffleMenu.ShuffleEnd"}},
      {AD::RandomMore, RVMainMenuAdWindow::RESULT::Get, {"ShuffleMenu.ShuffleEnd"}},
      {AD::ShuffleError, RVMainMenuAdWindow::RESULT::Get, {}},
      {AD::RandomError, RVMainMenuAdWindow::RESULT::Get, {}},
      {AD::ShuffleMore, RVMainMenuAdWindow::RESULT::Look, {}},
  };
  for (const Case& c : cases) {
    hub.scene->EventCallback(EVENT::OpenAd, {c.ad});
    hub.Settle();
    hub.log.clear();
    // Neither answer goes through OK, the button that plays the video, so the provider must have
    // been asked to load nothing in any row.
    if (c.answer == RVMainMenuAdWindow::RESULT::Get) hub.scene->adWindow()->OnClickGetButton();
    else hub.scene->adWindow()->OnClickLookButton();
    hub.Settle();
    EXPECT_EQ(hub.log, c.log) << static_cast<int>(c.ad);
    EXPECT_FALSE(hub.scene->adWindow()->object().activeSelf());
    EXPECT_TRUE(provider->loads.empty()) << "no video played";
  }
}

TEST_F(HubAds, AnOfferShowsItsTextsOnItsThreeButtonsAndNoneOpensNothing) {
  RVMainMenuAdWindow* w = hub.scene->adWindow();
  hub.scene->EventCallback(EVENT::OpenAd, {AD::RandomMore});
  EXPECT_EQ(hub.scene->ad(), AD::RandomMore);
  EXPECT_EQ(w->titleLabel()->text(), Text(MSG::MainMenu_RandomAdTitle));
  EXPECT_EQ(w->textLabel()->text(), Text(MSG::MainMenu_RandomAdText));
  EXPECT_EQ(Caption(w->okButton()), Text(MSG::MainMenu_RandomAdOk));
  EXPECT_EQ(Caption(w->getButton()), Text(MSG::MainMenu_RandomAdGet));
  EXPECT_EQ(Caption(w->lookButton()), Text(MSG::MainMenu_RandomAdLook));
  w->OnClose(0, EVENT::None, {});
  // The value is stored before its row is looked up, so None is remembered although no window
  // opens for it.
  hub.scene->EventCallback(EVENT::OpenAd, {AD::None});
  EXPECT_EQ(hub.scene->ad(), AD::None) << "kept whatever the value";
  EXPECT_FALSE(w->object().activeSelf());
}

// ---- the information check ------------------------------------------------------------------------

class InfoCheck : public ::testing::Test {
 protected:
  void SetUp() override { hub.Start(rvtest::AllTutorialsClear); }
  // An operation that reports the next of `results` after a frame.
  std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> Scripted(std::vector<NETWORK_RESULT> results) {
    // Shared, because each attempt calls the operation anew and has to take the next result. With
    // Error, Error the first attempt reads one and the retry the other.
    auto queue = std::make_shared<std::vector<NETWORK_RESULT>>(std::move(results));
    // The coroutine is a member function taking the queue by value, so its frame keeps its own
    // reference and does not rely on this lambda still existing while it waits. It does use the
    // fixture, which must outlive it.
    return [queue, this](RVCallback<NETWORK_RESULT> done) { return Report(queue, std::move(done)); };
  }
  engine::Routine Report(std::shared_ptr<std::vector<NETWORK_RESULT>> queue, RVCallback<NETWORK_RESULT> done) {
    ++attempts;
    // Puts a frame between the request and its answer, so the caller is tested while waiting, as
    // it would be for a real reply.
    co_await engine::WaitFrame{};
    // Once the results are used up, an attempt ends without calling done, so a script needs one
    // result for each attempt it expects.
    if (!queue->empty()) {
      done(queue->front());
      queue->erase(queue->begin());
    }
  }
  rvtest::HubFixture hub;
  int attempts = 0;
};

TEST_F(InfoCheck, TheButtonChecksAndOpensTheNotices) {
  hub.log.clear();
  // Taps the real button, so the hub's own check runs here instead of a scripted one.
  hub.Tap(*hub.scene->infoButton());
  hub.game.Step(30);
  EXPECT_EQ(hub.log, (Log{"InformationWindow.Open"}));
  // The check has to have filled the list that the window reads.
  EXPECT_FALSE(hub.net->informations().empty());
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(InfoCheck, ErrorOffersRetryAndCancelAndCancelStaysInTheHub) {
  hub.log.clear();
  // Two errors, one for the first attempt and one for the retry.
  hub.scene->StartRoutine(hub.scene->CCheckInformationWith(Scripted({NETWORK_RESULT::Error, NETWORK_RESULT::Error})));
  hub.Settle();
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  ASSERT_TRUE(notice->object().activeSelf());
  // The second button has its own caption in this check, ErrorCancel, where the plain NetworkError
  // notice shows ErrorBack.
  EXPECT_EQ(Caption(notice->cancelButton()), Text(MSG::Network_ErrorCancel));
  notice->OnClickOkButton();
  // Waits for the notice of the second attempt. The active window alone would not tell them apart,
  // since the first notice may still be closing, so the attempts are counted too.
  for (int i = 0; i < 20 && !(notice->object().activeSelf() && attempts == 2); ++i) hub.game.Step();
  hub.Settle();
  EXPECT_EQ(attempts, 2);
  notice->OnClickCancelButton();
  hub.Settle();
  hub.game.Step(3);
  EXPECT_TRUE(hub.log.empty()) << "no information window after a failed check";
  // Cancelling gives up the check and not the hub: the mode is still Run and input is free again.
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Run);
  EXPECT_EQ(hub.lock(), 0);
}

// Maintenance cannot be cured by trying again, so its notice leads out of the hub once its OK is
// tapped.
TEST_F(InfoCheck, ServerTroubleShowsItsNoticeAndLeavesForTheTitle) {
  hub.scene->StartRoutine(hub.scene->CCheckInformationWith(Scripted({NETWORK_RESULT::ServerMaintenance})));
  hub.Settle();
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  ASSERT_TRUE(notice->object().activeSelf());
  EXPECT_EQ(notice->textLabel()->text(), Text(MSG::Network_ServerMaintenance));
  notice->OnClickOkButton();
  hub.Settle();
  // The mode changes after the notice has closed, so the scene gets a few more frames before it is
  // checked.
  hub.game.Step(2);
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Out);
}

}  // namespace
