/*
 * Drives the hub's top menu through the live scene and checks what it does on opening, at a
 * script's end and on a button press. The record's tutorial flags, a draw left pending and the
 * game manager's first-visit flag decide what an opening starts, so the tests set them in the
 * callback given to Start. What follows is read from the running tutorial's id, the notice and
 * confirm windows, and the hub's log of calls to its menus. That log keeps growing, so a test
 * clears it just before the step it wants to see alone.
 */
#include "menu/top_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/information.h"
#include "engine/services/preferences.h"
#include "menu/confirm_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/header.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using EVENT = RVMainMenuEvent;
using B = RVMainMenu::BUTTON;
using rvtest::Log;

using Flags = std::vector<TUTORIAL_ID>;

// Wipes the flags before setting the given ones, so the record holds exactly this set whatever it
// held before.
void SetFlags(RVMainInfo& info, const Flags& flags) {
  info.ClearTutorial();
  for (TUTORIAL_ID id : flags) info.SetTutorialClear(id);
}

// SetCardGet is given nine cards. Which ones does not matter to these tests, so all nine are the
// same.
std::array<DATA, 9> NineCards() {
  std::array<DATA, 9> cards;
  cards.fill(DATA::zonbi);
  return cards;
}

// One record state and what opening the hub makes of it. firstVisit goes in before the hub opens
// and firstVisitAfter is expected afterwards, which shows the cases that use the flag up.
struct ChainCase {
  const char* name;
  Flags flags;
  bool firstVisit;
  bool pendingDraw;
  std::optional<TUTORIAL> script;  // none: the pending draw's notice
  bool firstVisitAfter;
};

class TopMenuChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(TopMenuChain, TheRecordsFlagsStartTheNextScript) {
  const ChainCase& c = GetParam();
  rvtest::HubFixture hub;
  hub.Start([&](RVMainInfo& info) {
    SetFlags(info, c.flags);
    // The draw and the visit flag are set inside the setup, together with the tutorial flags, so
    // that they are in place when the top menu first opens.
    if (c.pendingDraw) info.SetCardGet(DATA::shuffle, DATA::normal, false, 4, NineCards());
    RVGameManager::instance().SetIsFirstMenu(c.firstVisit);
  });
  ASSERT_TRUE(RVTutorial::isLoaded());
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  if (c.script) {
    EXPECT_EQ(RVTutorial::id(), *c.script);
    EXPECT_FALSE(notice->object().activeSelf());
  } else {
    // The id still reads GameStartA when nothing was begun, so here it stands for no script and
    // the notice must be what shows.
    EXPECT_EQ(RVTutorial::id(), TUTORIAL::GameStartA) << "no script was started";
    EXPECT_TRUE(notice->object().activeSelf());
    EXPECT_EQ(notice->okEvent(), EVENT::ResumeCardGet);
  }
  EXPECT_EQ(RVGameManager::instance().isFirstMenu(), c.firstVisitAfter);
  // The title is set whatever runs; the guide's line waits for the last tutorial.
  EXPECT_EQ(hub.scene->header()->titleLabel()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_MenuTitle));
  EXPECT_NE(static_cast<RVNyarlathotep*>(hub.scene->nyarlathotep())->currentId(), MSG::Nyarlathotep_MainMenu00);
}

using T = TUTORIAL_ID;
// Several cases differ in one point only. DeckEdit without MainMenu still gives MainMenuA, so the
// missing MainMenu flag wins. With CardGet set and DeckEdit not, a pending draw brings the notice
// on the first visit but MainMenuD on a later one. Those states also leave the first-visit flag
// false, while the scripts of the other cases leave it true.
INSTANTIATE_TEST_SUITE_P(
    Flags, TopMenuChain,
    ::testing::Values(
        ChainCase{"FirstHubVisit", {T::GameStart, T::BattleA}, true, false, TUTORIAL::MainMenuA, true},
        ChainCase{"DeckEditDoneButMainMenuNot", {T::GameStart, T::DeckEdit}, true, false, TUTORIAL::MainMenuA, true},
        ChainCase{"AfterTheSecondBattle", {T::GameStart, T::MainMenu, T::BattleA}, true, false, TUTORIAL::MainMenuB, true},
        ChainCase{"BeforeTheFirstDraw", {T::GameStart, T::MainMenu, T::DeckSelect}, true, false, TUTORIAL::MainMenuC, true},
        ChainCase{"AfterTheFirstDraw", {T::MainMenu, T::DeckSelect, T::CardGet}, false, false, TUTORIAL::MainMenuD, false},
        ChainCase{"AfterTheFirstDrawFirstVisit", {T::MainMenu, T::DeckSelect, T::CardGet}, true, false,
                  TUTORIAL::MainMenuD, false},
        ChainCase{"ADrawLeftOverFirstVisit", {T::MainMenu, T::DeckSelect, T::CardGet}, true, true, std::nullopt, false},
        ChainCase{"ADrawLeftOverLaterVisit", {T::MainMenu, T::DeckSelect, T::CardGet}, false, true, TUTORIAL::MainMenuD,
                  false},
        ChainCase{"AfterTheDeckEdit", {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit}, true, false,
                  TUTORIAL::MainMenuE, true},
        ChainCase{"AfterTheThirdBattle", {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit, T::MainMenu2}, true,
                  false, TUTORIAL::MainMenuF, true},
        ChainCase{"AfterThePowerUp",
                  {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit, T::MainMenu2, T::PowerUp}, true, false,
                  TUTORIAL::MainMenuG, true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

class TopMenu : public ::testing::Test {
 protected:
  // Which of the five buttons are enabled, as "WCPGO" with '-' for a disabled one.
  std::string Enabled() {
    std::string out;
    const char letters[] = "WCPGO";
    // The letter at position i stands for the button whose value is i, so the string has to keep
    // the order of the BUTTON values. If only the button with value 3 is enabled, the result is
    // "---G-".
    for (int i = 0; i < 5; ++i) out += hub.topMenu().button(static_cast<B>(i))->isEnabled() ? letters[i] : '-';
    return out;
  }
  rvtest::HubFixture hub;
};

TEST_F(TopMenu, EachScriptsEndLeavesOnlyTheNextButtonEnabled) {
  hub.Start([](RVMainInfo& info) { SetFlags(info, {T::GameStart}); });
  EXPECT_EQ(Enabled(), "WCPGO") << "every open during the tutorial enables all five";
  // pending says whether a draw is waiting in the record when the script ends; among these cases
  // it matters for MainMenuD, which is listed both ways.
  struct Case {
    TUTORIAL script;
    bool pending;
    const char* enabled;
  };
  // The order counts for the last row: WorldSelect must change nothing, so it expects the "--P--"
  // that MainMenuF left just before it.
  const Case cases[] = {
      {TUTORIAL::MainMenuA, false, "W----"}, {TUTORIAL::MainMenuB, false, "W----"}, {TUTORIAL::MainMenuE, false, "W----"},
      {TUTORIAL::MainMenuC, false, "---G-"}, {TUTORIAL::MainMenuD, false, "-C---"}, {TUTORIAL::MainMenuD, true, "---G-"},
      {TUTORIAL::MainMenuF, false, "--P--"}, {TUTORIAL::WorldSelect, false, "--P--"},  // another script: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.script));
    // The record is shared by all cases, so each one either sets a draw or clears it. Without the
    // clearing, the draw of one case would still be pending in the next.
    if (c.pending) hub.record().SetCardGet(DATA::random, DATA::special, false, -1, NineCards());
    else hub.record().ClearCardGet();
    // Begin only makes the script the current one. Its end is then reported by hand, without
    // tapping through its lines.
    RVTutorial::Begin(c.script, false);
    hub.topMenu().OnTutorialEnd();
    EXPECT_EQ(Enabled(), c.enabled);
  }
}

TEST_F(TopMenu, TheLastScriptsEndSavesShowsTheInfoButtonsAndTheNotices) {
  hub.Start([this](RVMainInfo& info) {
    SetFlags(info, {T::GameStart, T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit, T::MainMenu2, T::PowerUp});
    // Loading the notices here is what gives the information window something to show when the
    // script ends.
    RVInformation::Load(hub.net->informations());
  });
  ASSERT_EQ(RVTutorial::id(), TUTORIAL::MainMenuG);
  // No save file may exist yet, or finding one at the end would not prove that this run wrote it.
  ASSERT_FALSE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath()));
  hub.log.clear();
  // Tapping stops once the log has its first entry, yet all eight are expected when it returns:
  // the calls at the script's end must follow each other without a further tap.
  ASSERT_TRUE(hub.TapThrough([this] { return !hub.log.empty(); }));
  // The top menu's part first, then the hub tells its other menus, in its order.
  EXPECT_EQ(hub.log, (Log{"InformationWindow.Open", "StageSelectMenu.OnTutorialEnd", "CardGetMenu.OnTutorialEnd",
                          "ShuffleMenu.OnTutorialEnd", "CollectionMenu.OnTutorialEnd", "DeckSelectWindow.OnTutorialEnd",
                          "PowerUpMenu.OnTutorialEnd", "EnhanceMenu.OnTutorialEnd"}));
  // The flag is in the record at once. The file is looked for only after Settle, which gives the
  // save time to finish.
  EXPECT_TRUE(hub.record().IsTutorialClear(T::Last));
  hub.Settle();
  EXPECT_TRUE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath())) << "the last flag reaches the save file";
  EXPECT_TRUE(hub.scene->infoButton()->object().activeSelf());
  EXPECT_TRUE(engine::services::preferences().HasKey("viewed"));
  EXPECT_FALSE(RVGameManager::instance().isFirstMenu());
  // The guide's line comes only after the save has reported success, so some more steps are run
  // before it is read.
  hub.game.Step(40);
  EXPECT_EQ(static_cast<RVNyarlathotep*>(hub.scene->nyarlathotep())->currentId(), MSG::Nyarlathotep_MainMenu00)
      << "the save's success gives the guide its line";
  EXPECT_EQ(hub.lock(), 0);
}

// The counterpart of the test above for a player with no tutorial left: the notices open on
// arrival, with no script before them.
TEST_F(TopMenu, TheFirstVisitShowsTheNoticesOnceAndWritesViewedOnlyWhenAbsent) {
  hub.Start([this](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    RVInformation::Load(hub.net->informations());
    // Any write by the menu would replace this 7, so finding it afterwards shows that an existing
    // key is left alone.
    engine::services::preferences().SetInt("viewed", 7);
  });
  EXPECT_EQ(hub.log, (Log{"InformationWindow.Open"}));
  EXPECT_EQ(engine::services::preferences().GetInt("viewed"), 7);
  EXPECT_FALSE(RVGameManager::instance().isFirstMenu());
  // The next return to the top opens nothing.
  hub.log.clear();
  // Goes back to the top by event. The first-visit flag is false by now, so neither the notices
  // nor a pending draw's window may appear.
  hub.scene->EventCallback(EVENT::OpenMain, {});
  hub.Settle();
  EXPECT_TRUE(hub.log.empty());
  EXPECT_FALSE(hub.scene->noticeWindow()->object().activeSelf());
}

// No notices are loaded here, unlike in the test before. The information window therefore stays
// shut, "viewed" is not written, and the first visit goes to the pending draw instead.
TEST_F(TopMenu, TheFirstVisitWithoutNoticesOffersAPendingDraw) {
  hub.Start([](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    info.SetCardGet(DATA::shuffle, DATA::normal, false, 0, NineCards());
  });
  EXPECT_TRUE(hub.log.empty());
  EXPECT_EQ(hub.scene->noticeWindow()->okEvent(), EVENT::ResumeCardGet);
  EXPECT_FALSE(engine::services::preferences().HasKey("viewed"));
  // Its OK resumes the draw in place of the top menu.
  hub.scene->noticeWindow()->OnClickOkButton();
  hub.Settle();
  // The log was empty up to the OK, so this one entry is the whole effect: the draw is resumed
  // directly, without passing through the card menu.
  EXPECT_EQ(hub.log, (Log{"ShuffleMenu.Resume"}));
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Shuffle);
  EXPECT_FALSE(hub.topMenu().object().activeSelf());
}

TEST_F(TopMenu, TheReviewIsAskedOnceAfterStage0110IsFirstCleared) {
  hub.Start([](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    info.SetStageClear(SHEET::stage_0110);
    // The first visit is switched off so that its notices and pending draw stay out of the way of
    // the question tested here.
    RVGameManager::instance().SetIsFirstMenu(false);
    RVGameManager::instance().SetReviewCheck(false);  // the battle started before the stage was clear
  });
  RVMainMenuConfirmWindow* confirm = hub.scene->confirmWindow();
  EXPECT_TRUE(confirm->object().activeSelf());
  EXPECT_EQ(confirm->titleLabel()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_ReviewTitle));
  // Asking sets the flag. That is what keeps the question from coming back, although stage_0110
  // stays cleared.
  EXPECT_TRUE(RVGameManager::instance().reviewCheck());
  confirm->OnClickCloseButton();
  hub.Settle();
  // The top menu has to be left and opened again, since the question comes up on an opening.
  // Another menu's button is the way out.
  hub.topMenu().OnClickPowerUpButton();
  hub.Settle();
  hub.scene->EventCallback(EVENT::OpenMain, {});
  hub.Settle();
  EXPECT_FALSE(confirm->object().activeSelf()) << "asked once";
}

// Each button is pressed from a freshly opened top menu. stays tells whether the menu is still up
// afterwards, which holds for Option alone.
TEST_F(TopMenu, ButtonsSendTheirEventsAndOptionKeepsTheMenuOpen) {
  hub.Start(rvtest::AllTutorialsClear);
  struct Case {
    B button;
    Log log;
    bool stays;
  };
  const Case cases[] = {
      {B::War, {"WorldSelectMenu.Open"}, false},       {B::Collection, {"CollectionMenu.Open"}, false},
      {B::PowerUp, {"PowerUpMenu.Open"}, false},       {B::CardGet, {"CardGetMenu.Open"}, false},
      {B::Option, {"OptionWindow.Open"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    // The case before may have closed the top menu, so each one opens it again. The log is cleared
    // only after that, leaving just the entries of the tap.
    hub.scene->EventCallback(EVENT::OpenMain, {});
    hub.Settle();
    ASSERT_TRUE(hub.scene->infoButton()->object().activeSelf());
    hub.log.clear();
    hub.Tap(*hub.topMenu().button(c.button));
    hub.Settle();
    EXPECT_EQ(hub.log, c.log);
    EXPECT_EQ(hub.topMenu().object().activeSelf(), c.stays);
    // Leaving the top menu takes the guide's line and the info buttons with it.
    EXPECT_EQ(hub.scene->infoButton()->object().activeSelf(), c.stays);
  }
  // After five openings and the taps between them the lock count must be back at zero; a lock
  // taken and not given back would show here.
  EXPECT_EQ(hub.lock(), 0);
}

}  // namespace
