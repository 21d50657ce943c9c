// The hub's event handler against recording windows: what each event asks of which window, the
// mode it leaves, and back and top from every mode.
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "menu/confirm_window.h"
#include "menu/guide/hub_guide_places.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/header.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"

namespace {

using EVENT = RVMainMenuEvent;
using MODE = RVMainMenuMode;
using SLOT = RVMainMenuRoster::SLOT;
using rvtest::Log;

// Turns a mode into its enumerator's name, so that a failed comparison prints something like
// "DeckSelect" instead of a bare number.
std::string Name(MODE m) { return std::string(EnumName(m)); }

// Base of every test here. gtest builds a new fixture for each test, so styles, modes and log
// entries set on hub in one test are not carried over by it into the next. Tests drive the scene
// directly through EventCallback, OnBack or OnTop, then read hub.log, the scene's mode or the
// state of its objects.
class HubEvents : public ::testing::Test {
 protected:
  // Starts with the tutorials clear, because an open one changes where events lead. A test that
  // needs one open takes back a single flag with ResetTutorialClear after this point.
  void SetUp() override { hub.Start(rvtest::AllTutorialsClear); }

  // Gives the recording window in a slot under its recorder type, so a test can set the state it
  // reports, such as current or changed. The check is an EXPECT because gtest's ASSERT macros only
  // work in functions that return void; its message names the slot.
  template <class W>
  W& Rec(SLOT slot) {
    W* w = hub.scene->Window<W>(slot);
    EXPECT_NE(w, nullptr) << RVMainMenuRoster::slot(slot).name;
    return *w;
  }
  // The mode the test starts a case from (the one before it becomes _prevMode).
  void From(MODE before, MODE mode) {
    hub.scene->SetMode(before);
    hub.scene->SetMode(mode);
    // Drops whatever the two mode changes may have logged, so the log a test compares holds only
    // the calls made by the event under test.
    hub.log.clear();
  }

  rvtest::HubFixture hub;
};

// One row of the event table: send ev with args while in mode from, then expect exactly this log
// and this mode.
struct EventCase {
  const char* name;
  EVENT ev;
  // Positional, in the order the event reads them; {} sends none.
  RVArgs args;
  MODE from;
  // Compared whole, so order counts and an additional call fails the row. An empty log states that
  // no recording window was asked for anything.
  Log log;
  MODE to;
};

// Rows pass its address, so it has to outlive the table; at namespace scope it does. The recorder
// logs "world" when a world arrives and "none" when it does not.
const RVworldDBDataSubset kWorld;
// The logs show only the size of the list: OpenCustom with STYLE::CrushCard, zonbi and this list
// gives "CustomMenu.Open 1 zonbi 3". The entries are equal on purpose of the count: it is the
// number of cards, not of different ones.
const std::vector<DATA> kThree{DATA::zonbi, DATA::zonbi, DATA::zonbi};

TEST_F(HubEvents, EachOpenEventOpensItsWindowAndSetsItsMode) {
  using S = RVCardEditMenuBase::STYLE;
  // Some rows come in groups that pin down a choice. OpenStageSelect with 7 instead of a world
  // still opens the menu, but with "none". CloseSortWindow with true refreshes the card list in
  // CardEdit and the deck list in DeckEdit, and also the deck list in Run; with false it refreshes
  // nothing. The area, sort and information windows open without changing the mode, so their rows
  // end in the mode they began in.
  const std::vector<EventCase> cases = {
      {"OpenWorldSelect", EVENT::OpenWorldSelect, {}, MODE::Run, {"WorldSelectMenu.Open"}, MODE::WorldSelect},
      {"OpenStageSelect", EVENT::OpenStageSelect, {&kWorld}, MODE::WorldSelect, {"StageSelectMenu.Open world All"}, MODE::StageSelect},
      {"OpenStageSelectNotAWorld", EVENT::OpenStageSelect, {7}, MODE::WorldSelect, {"StageSelectMenu.Open none All"}, MODE::StageSelect},
      {"OpenCollection", EVENT::OpenCollection, {}, MODE::Run, {"CollectionMenu.Open"}, MODE::Collection},
      {"OpenPowerUp", EVENT::OpenPowerUp, {}, MODE::Run, {"PowerUpMenu.Open"}, MODE::PowerUp},
      {"OpenCardGet", EVENT::OpenCardGet, {}, MODE::Run, {"CardGetMenu.Open"}, MODE::CardGet},
      {"OpenOption", EVENT::OpenOption, {}, MODE::Run, {"OptionWindow.Open"}, MODE::Option},
      {"OpenDeckEdit", EVENT::OpenDeckEdit, {true, std::string("Fangs")}, MODE::NameInput, {"DeckEditMenu.Open new Fangs"}, MODE::DeckEdit},
      {"OpenCardEdit", EVENT::OpenCardEdit, {S::Crush}, MODE::Collection, {"CardEditMenu.Open 1 All"}, MODE::CardEdit},
      {"OpenCardEditByNumber", EVENT::OpenCardEdit, {3}, MODE::PowerUp, {"CardEditMenu.Open 3 All"}, MODE::CardEdit},
      {"UpdateCardEdit", EVENT::UpdateCardEdit, {}, MODE::Custom, {"CardEditMenu.Open 3 OnlyItem"}, MODE::CardEdit},
      {"OpenCustom", EVENT::OpenCustom, {RVCustomMenuBase::STYLE::CrushCard, DATA::zonbi, kThree}, MODE::CardEdit,
       {"CustomMenu.Open 1 zonbi 3"}, MODE::Custom},
      {"UpdateCustom", EVENT::UpdateCustom, {}, MODE::Custom, {"CustomMenu.Setup"}, MODE::Custom},
      {"OpenEnhance", EVENT::OpenEnhance, {DATA::zonbi, kThree}, MODE::CardEdit, {"EnhanceMenu.Open zonbi 3"}, MODE::Enhance},
      {"UpdateEnhance", EVENT::UpdateEnhance, {}, MODE::Enhance, {"EnhanceMenu.Setup"}, MODE::Enhance},
      {"OpenCircle", EVENT::OpenCircle, {}, MODE::PowerUp, {"CircleMenu.Open"}, MODE::Circle},
      {"UpdateCircle", EVENT::UpdateCircle, {}, MODE::Circle, {"CircleMenu.Setup"}, MODE::Circle},
      {"OpenShuffle", EVENT::OpenShuffle, {RVShuffleMenuBase::STYLE::Random}, MODE::CardGet, {"ShuffleMenu.Open 1"}, MODE::Shuffle},
      {"BeginShuffle", EVENT::BeginShuffle, {}, MODE::Shuffle, {"ShuffleMenu.ShuffleBegin"}, MODE::Shuffle},
      {"MoreShuffle", EVENT::MoreShuffle, {}, MODE::Shuffle, {"ShuffleMenu.ShuffleMore"}, MODE::Shuffle},
      {"OpenStageInfoWindow", EVENT::OpenStageInfoWindow, {}, MODE::StageSelect, {"StageInfoWindow.Open"}, MODE::StageInfo},
      {"OpenDeckSelectWindow", EVENT::OpenDeckSelectWindow, {RVDeckSelectWindowBase::STYLE::Collection}, MODE::Collection,
       {"DeckSelectWindow.Open Collection All"}, MODE::DeckSelect},
      {"UpdateDeckSelectWindow", EVENT::UpdateDeckSelectWindow, {}, MODE::NameInput,
       {"DeckSelectWindow.Open Collection OnlyItem"}, MODE::DeckSelect},
      {"OpenNameInputWindow", EVENT::OpenNameInputWindow, {RVNameInputWindowBase::STYLE::PlayerName}, MODE::Option,
       {"NameInputWindow.Open 2"}, MODE::NameInput},
      {"OpenDeckDetailWindow", EVENT::OpenDeckDetailWindow, {}, MODE::DeckSelect, {"DeckDetailWindow.Open"}, MODE::DeckDetail},
      {"OpenAreaWindow", EVENT::OpenAreaWindow, {DATA::zonbi}, MODE::Custom, {"AreaWindow.Open zonbi"}, MODE::Custom},
      {"OpenPasswordWindow", EVENT::OpenPasswordWindow, {}, MODE::Option, {"PasswordWindow.Open"}, MODE::Password},
      {"OpenSortWindow", EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::DeckEdit}, MODE::DeckEdit, {"SortWindow.Open 4"}, MODE::DeckEdit},
      {"CloseSortWindowCardEdit", EVENT::CloseSortWindow, {true}, MODE::CardEdit, {"CardEditMenu.UpdateList"}, MODE::CardEdit},
      {"CloseSortWindowDeckEdit", EVENT::CloseSortWindow, {true}, MODE::DeckEdit, {"DeckEditMenu.UpdateList"}, MODE::DeckEdit},
      {"CloseSortWindowOtherMode", EVENT::CloseSortWindow, {true}, MODE::Run, {"DeckEditMenu.UpdateList"}, MODE::Run},
      {"CloseSortWindowUnchanged", EVENT::CloseSortWindow, {false}, MODE::CardEdit, {}, MODE::CardEdit},
      {"OpenCreditWindow", EVENT::OpenCreditWindow, {false}, MODE::Option, {"CreditWindow.Open comment"}, MODE::Credit},
      {"OpenInformation", EVENT::OpenInformation, {}, MODE::Run, {"InformationWindow.Open"}, MODE::Run},
      {"CloseInformationNothingPending", EVENT::CloseInformation, {}, MODE::Run, {}, MODE::Run},
      {"ResumeCardGet", EVENT::ResumeCardGet, {}, MODE::Run, {"ShuffleMenu.Resume"}, MODE::Shuffle},
  };
  // UpdateCardEdit and UpdateDeckSelectWindow send no style, yet their rows expect "Open 3
  // OnlyItem" and "Open Collection OnlyItem". The style therefore has to be held already when they
  // are sent, and these two lines give it a starting value.
  Rec<rvtest::RecCardEdit>(SLOT::CardEditMenu).current = S::PowerUp;
  Rec<rvtest::RecDeckSelect>(SLOT::DeckSelectWindow).current = RVDeckSelectWindowBase::STYLE::Collection;
  // The rows share one hub and run in table order, so anything a recorder keeps from one row is
  // still there in the next. The checks are EXPECTs: a failing row is reported under its name and
  // the remaining rows still run.
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets both the mode and the previous mode, so a row does not depend on the mode the row
    // before it ended in. The previous mode is Run for each of them.
    From(MODE::Run, c.from);
    // No frame is stepped between the call and the checks, so the log and the mode show what the
    // handler does at once.
    hub.scene->EventCallback(c.ev, c.args);
    EXPECT_EQ(hub.log, c.log);
    EXPECT_EQ(Name(hub.scene->mode()), Name(c.to));
  }
}

// The top menu is checked through its object's active flag, not through the log. Opening activates
// it within the call, while closing is checked only after Settle has let it finish.
TEST_F(HubEvents, OpenMainOpensTheTopMenuAndResumeClosesIt) {
  From(MODE::Run, MODE::Collection);
  hub.scene->EventCallback(EVENT::OpenMain, {});
  EXPECT_EQ(hub.scene->mode(), MODE::Run);
  EXPECT_TRUE(hub.topMenu().object().activeSelf());
  // Lets the opening finish before the next event asks the same menu to close.
  hub.Settle();
  hub.scene->EventCallback(EVENT::ResumeCardGet, {});
  hub.Settle();
  EXPECT_FALSE(hub.topMenu().object().activeSelf()) << "the draw screen takes the top menu's place";
}

// The way out of the editor depends on the mode before it: DeckDetail opens the detail window
// again, NameInput opens the deck list with its current style and only its items refreshed.
TEST_F(HubEvents, CloseDeckEditReturnsToTheWindowTheEditorWasOpenedFrom) {
  auto& deckSelect = Rec<rvtest::RecDeckSelect>(SLOT::DeckSelectWindow);
  deckSelect.current = RVDeckSelectWindowBase::STYLE::Collection;
  From(MODE::DeckDetail, MODE::DeckEdit);
  hub.scene->EventCallback(EVENT::CloseDeckEdit, {});
  EXPECT_EQ(hub.log, (Log{"DeckDetailWindow.Open"}));
  EXPECT_EQ(hub.scene->mode(), MODE::DeckDetail);

  From(MODE::NameInput, MODE::DeckEdit);
  hub.scene->EventCallback(EVENT::CloseDeckEdit, {});
  EXPECT_EQ(hub.log, (Log{"DeckSelectWindow.Open Collection OnlyItem"}));
  EXPECT_EQ(hub.scene->mode(), MODE::DeckSelect);

  // In the deck edit tutorial the editor leads back to the top menu.
  hub.record().ResetTutorialClear(TUTORIAL_ID::MainMenu2);
  // The flag stays reset for the rest of the test, so this part has to come after the two that
  // expect the ordinary ways out.
  From(MODE::DeckSelect, MODE::DeckEdit);
  hub.scene->EventCallback(EVENT::CloseDeckEdit, {});
  EXPECT_EQ(hub.log, (Log{"CollectionMenu.Close OpenMain"}));
  EXPECT_EQ(hub.scene->mode(), MODE::Run);
}

// JumpEnhance goes from the deck list straight to the enhance screen, and back must rebuild both
// layers it closed. In the logs the word after Close is the event to follow: "Close None" leads to
// nothing, while "DeckSelectWindow.Close OpenEnhance" is followed in the same call by
// "EnhanceMenu.Open zonbi 14".
TEST_F(HubEvents, JumpAndReturnEnhanceCloseAndReopenTheMenuUnderTheDeckList) {
  auto& deckSelect = Rec<rvtest::RecDeckSelect>(SLOT::DeckSelectWindow);
  // Fourteen entries, to be found again as the 14 at the end of the expected EnhanceMenu.Open
  // line.
  const std::vector<DATA> deck(14, DATA::zonbi);
  struct Case {
    RVDeckSelectWindowBase::STYLE style;
    // The calls expected from the jump and from the back step, each compared against a freshly
    // cleared log.
    Log jump, back;
    MODE backTo;
  };
  // The two rows differ in the menu lying under the deck list. That menu closes before the list
  // and opens before it on the way back; the stage menu comes back with "none", that is, without a
  // world being passed.
  const Case cases[] = {
      {RVDeckSelectWindowBase::STYLE::Collection,
       {"CollectionMenu.Close None", "DeckSelectWindow.Close OpenEnhance", "EnhanceMenu.Open zonbi 14"},
       {"EnhanceMenu.Close ReturnEnhance", "CollectionMenu.Open", "DeckSelectWindow.Open Collection None"},
       MODE::DeckSelect},
      {RVDeckSelectWindowBase::STYLE::StageSelect,
       {"StageSelectMenu.Close None", "DeckSelectWindow.Close OpenEnhance", "EnhanceMenu.Open zonbi 14"},
       {"EnhanceMenu.Close ReturnEnhance", "StageSelectMenu.Open none None", "DeckSelectWindow.Open StageSelect None"},
       MODE::DeckSelect},
  };
  for (const Case& c : cases) {
    deckSelect.current = c.style;
    // The mode before is Collection in both rows, yet the second expects StageSelectMenu to close.
    // The menu underneath is thus chosen by the deck list's style and not by the previous mode.
    From(MODE::Collection, MODE::DeckSelect);
    hub.scene->EventCallback(EVENT::JumpEnhance, {DATA::zonbi, deck});
    EXPECT_EQ(hub.log, c.jump);
    EXPECT_EQ(hub.scene->mode(), MODE::Enhance);
    // The back step relies on this: from Enhance it sends ReturnEnhance when the previous mode is
    // DeckSelect, and UpdateCardEdit in the plain Enhance row of BackFromEveryMode.
    EXPECT_EQ(hub.scene->prevMode(), MODE::DeckSelect);
    hub.log.clear();
    hub.scene->OnBack({});
    EXPECT_EQ(hub.log, c.back);
    EXPECT_EQ(hub.scene->mode(), c.backTo);
  }
}

// These parts of the scene are real objects rather than recorders, so the checks read their state
// after each event. The steps build on each other and cannot be reordered freely.
TEST_F(HubEvents, TheBarTheHeaderTheGuideAndTheBadgeFollowTheirEvents) {
  engine::Object& bar = hub.scene->homeBase()->object();
  hub.scene->EventCallback(EVENT::ShowBackButton, {});
  EXPECT_TRUE(bar.activeSelf());
  // The first argument is for the back button and the second for the top button, so the pair
  // false, true disables back and leaves top enabled.
  hub.scene->EventCallback(EVENT::HomeEnabled, {false, true});
  auto* back = bar.FindInDescendants(RVMainMenuSceneLayout::kBackButton)->GetComponent<engine::ui::Button>();
  auto* top = bar.FindInDescendants(RVMainMenuSceneLayout::kTopButton)->GetComponent<engine::ui::Button>();
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(top->isEnabled());
  hub.scene->EventCallback(EVENT::HideBackButton, {});
  EXPECT_FALSE(bar.activeSelf());

  hub.scene->EventCallback(EVENT::SetTitle, {MSG::MainMenu_CollectionEdit});
  // The expected text is looked up through the same message manager, which keeps the test
  // independent of the wording.
  EXPECT_EQ(hub.scene->header()->titleLabel()->text(),
            RVMessageManager::instance().GetMessage(MSG::MainMenu_CollectionEdit));

  // The cast reaches currentId and mode. It is unchecked, so it holds only as long as the scene's
  // guide really is an RVNyarlathotep.
  auto* guide = static_cast<RVNyarlathotep*>(hub.scene->nyarlathotep());
  hub.scene->EventCallback(EVENT::OpenGuideMessage, {MSG::Nyarlathotep_MainMenuHead});
  hub.game.Step(30);
  EXPECT_EQ(guide->currentId(), MSG::Nyarlathotep_MainMenuHead);
  hub.scene->EventCallback(EVENT::CloseGuideMessage, {});
  hub.game.Step(30);
  EXPECT_EQ(guide->mode(), RVNyarlathotep::MODE::Wait);

  // The info buttons follow the top menu; the badge shows only with presents waiting.
  hub.scene->EventCallback(EVENT::ToggleInfoButtons, {false});
  EXPECT_FALSE(hub.scene->infoButton()->object().activeSelf());
  EXPECT_FALSE(hub.scene->presentButton()->object().activeSelf());
  // The badge needs a waiting present, so one is added before the buttons are shown again. Once
  // all are received, PostPresent must hide the badge as well as open the present window.
  hub.record().AddPresent(PRESENT_TYPE::Diamond, 5, std::string("gift"));
  hub.scene->EventCallback(EVENT::ToggleInfoButtons, {true});
  EXPECT_TRUE(hub.scene->presentButton()->object().activeSelf());
  EXPECT_TRUE(hub.scene->presentIcon()->object().activeSelf());
  hub.record().ReceivePresentAll();
  hub.log.clear();
  hub.scene->EventCallback(EVENT::PostPresent, {});
  EXPECT_FALSE(hub.scene->presentIcon()->object().activeSelf());
  EXPECT_EQ(hub.log, (Log{"PresentWindow.Open"}));

  // Before the four first tutorials are clear the buttons stay as they are.
  hub.record().ResetTutorialClear(TUTORIAL_ID::CardGet);
  // The buttons were switched on above, so staying active after a false shows that the event was
  // ignored. One tutorial that is not clear is enough for that.
  hub.scene->EventCallback(EVENT::ToggleInfoButtons, {false});
  EXPECT_TRUE(hub.scene->infoButton()->object().activeSelf());
}

// A place has two ends: beside the menus the guide rests at "to", and for the wide screens it is
// expected at "from". Each position is read after stepping the game, when the move has had time to
// finish.
TEST_F(HubEvents, TheGuideStandsBesideTheMenusAndStepsOffTheScreenForTheWideScreens) {
  using P = RVHubGuidePlaces;
  auto* guide = static_cast<RVNyarlathotep*>(hub.scene->nyarlathotep());
  // A lambda, so that every check reads the position afresh after the guide has moved.
  const auto position = [&] { return guide->object().transform().localPosition; };
  hub.game.Step(30);
  EXPECT_EQ(position(), P::kBeside.to);
  // The enhance screen's place is off the screen too, below where its tutorials speak from.
  static_assert(P::kEnhance.aside && P::kEnhance.from.y + RVHubGuidePlaces::kFigureHalfHeight < -360);
  // The card and deck editors share one place, while the enhance screen has its own; the loop
  // compares against the place listed with the mode.
  const std::pair<MODE, RVGuidePlace> kWide[] = {{MODE::CardEdit, P::kAside}, {MODE::DeckEdit, P::kAside}, {MODE::Enhance, P::kEnhance}};
  for (const auto& [wide, place] : kWide) {
    From(MODE::Collection, wide);
    hub.game.Step(30);
    EXPECT_EQ(position(), place.from) << Name(wide);
    EXPECT_EQ(guide->mode(), RVNyarlathotep::MODE::None) << Name(wide);
    // A window opened over the screen leaves the guide where it is.
    hub.scene->SetMode(MODE::Option);
    hub.game.Step(30);
    EXPECT_EQ(position(), place.from) << Name(wide);
    // Goes to Collection directly from the option window, so the guide must return even though the
    // mode just left is not the wide one.
    hub.scene->SetMode(MODE::Collection);
    hub.game.Step(30);
    EXPECT_EQ(position(), P::kBeside.to) << Name(wide) << " and back";
  }
}

// Each answer must add one hold to the lock. The count is compared with the one read at the start,
// so two answers mean before + 2 whatever that was. Sending Cancel after Ok also shows that the
// later answer replaces the earlier.
TEST_F(HubEvents, NetworkAnswersTakeAHoldAndSetTheConfirmResult) {
  RVGameManager& gm = RVGameManager::instance();
  const int before = hub.lock();
  hub.scene->EventCallback(EVENT::NetworkOk, {});
  EXPECT_EQ(gm.confirmResult(), NETWORK_CONFIRM::Ok);
  hub.scene->EventCallback(EVENT::NetworkCancel, {});
  EXPECT_EQ(gm.confirmResult(), NETWORK_CONFIRM::Cancel);
  EXPECT_EQ(hub.lock(), before + 2);
}

TEST_F(HubEvents, CloseInformationOffersAPendingDraw) {
  // Value-initialized entries are enough, since the offer is expected whatever the cards are.
  const std::array<DATA, 9> cards{};
  hub.record().SetCardGet(DATA::shuffle, DATA::normal, false, 2, cards);
  hub.scene->EventCallback(EVENT::CloseInformation, {});
  RVMainMenuNoticeWindow* notice = hub.scene->noticeWindow();
  EXPECT_TRUE(notice->object().activeSelf());
  // OK on the notice carries the event that resumes the draw. Without a pending draw, the
  // CloseInformationNothingPending row expects no window call and no change of mode.
  EXPECT_EQ(notice->okEvent(), EVENT::ResumeCardGet);
}

// Tutorial events arrive as a message to the scene's object and not through EventCallback.
// DeckSelectA and DeckSelectB are passed on to the deck list as 0 and 1. DeckSelectC is not passed
// on and does not show the bar either, whereas CardGetD does show it.
TEST_F(HubEvents, TheTutorialsEventsGoToTheDeckListOrShowTheBar) {
  engine::World& world = hub.game.world();
  for (auto arg : {TUTORIAL_EVENT_ARG::DeckSelectA, TUTORIAL_EVENT_ARG::DeckSelectB, TUTORIAL_EVENT_ARG::DeckSelectC})
    world.SendMessage(hub.scene->object(), RVTutorial::kOnTutorialEvent, {arg});
  EXPECT_EQ(hub.log, (Log{"DeckSelectWindow.OnTutorialEvent 0", "DeckSelectWindow.OnTutorialEvent 1"}));
  EXPECT_FALSE(hub.scene->homeBase()->object().activeSelf());
  world.SendMessage(hub.scene->object(), RVTutorial::kOnTutorialEvent, {TUTORIAL_EVENT_ARG::CardGetD});
  EXPECT_TRUE(hub.scene->homeBase()->object().activeSelf());
}

// One row for a back or top step: the mode it is taken in, the calls expected and the mode it ends
// in. BackFromEveryMode extends it with the further state that back depends on.
struct NavCase {
  const char* name;
  MODE mode;
  Log log;
  MODE to;
};

// Besides the mode, back depends on the deck list's style, the card list's style and the previous
// mode, so some modes have more than one row.
TEST_F(HubEvents, BackFromEveryMode) {
  auto& deckSelect = Rec<rvtest::RecDeckSelect>(SLOT::DeckSelectWindow);
  auto& cardEdit = Rec<rvtest::RecCardEdit>(SLOT::CardEditMenu);
  using DS = RVDeckSelectWindowBase::STYLE;
  using CS = RVCardEditMenuBase::STYLE;
  // The defaults serve most rows and show up in their logs: Duplicate is the 0 in
  // "CardEditMenu.Open 0 OnlyItem", and StageSelect is the style in the DeckEdit row.
  struct Case : NavCase {
    DS deckStyle = DS::StageSelect;
    CS cardStyle = CS::Duplicate;
    MODE before = MODE::Run;
  };
  // Fills the fields every row needs and leaves the three extra ones at their defaults; the loop
  // after the table changes them where a row differs.
  auto c = [](const char* name, MODE mode, Log log, MODE to) {
    Case x;
    x.name = name, x.mode = mode, x.log = std::move(log), x.to = to;
    return x;
  };
  // An empty log has two meanings here. With the mode unchanged, as for Load or Wait, back is
  // ignored; with a new mode, as for Option to Run, the mode changes without a call to a recording
  // window. NameInput and DeckDetail reopen the deck list as Collection although its current style
  // in those rows is StageSelect.
  std::vector<Case> cases = {
      c("None", MODE::None, {}, MODE::None),
      c("Load", MODE::Load, {}, MODE::Load),
      c("In", MODE::In, {}, MODE::In),
      c("Run", MODE::Run, {}, MODE::Run),
      c("WorldSelect", MODE::WorldSelect, {"WorldSelectMenu.Close OpenMain"}, MODE::Run),
      c("StageSelect", MODE::StageSelect, {"StageSelectMenu.Close OpenWorldSelect", "WorldSelectMenu.Open"}, MODE::WorldSelect),
      c("Collection", MODE::Collection, {"CollectionMenu.Close OpenMain"}, MODE::Run),
      c("PowerUp", MODE::PowerUp, {"PowerUpMenu.Close OpenMain"}, MODE::Run),
      c("CardGet", MODE::CardGet, {"CardGetMenu.Close OpenMain"}, MODE::Run),
      c("Option", MODE::Option, {}, MODE::Run),
      c("DeckEdit", MODE::DeckEdit, {"DeckEditMenu.Close CloseDeckEdit", "DeckSelectWindow.Open StageSelect OnlyItem"},
        MODE::DeckSelect),
      c("CardEditDuplicate", MODE::CardEdit, {"CardEditMenu.Close OpenCollection", "CollectionMenu.Open"}, MODE::Collection),
      c("CardEditLook", MODE::CardEdit, {"CardEditMenu.Close OpenCollection", "CollectionMenu.Open"}, MODE::Collection),
      c("CardEditPowerUp", MODE::CardEdit, {"CardEditMenu.Close OpenPowerUp", "PowerUpMenu.Open"}, MODE::PowerUp),
      c("Custom", MODE::Custom, {"CustomMenu.Close UpdateCardEdit", "CardEditMenu.Open 0 OnlyItem"}, MODE::CardEdit),
      c("Enhance", MODE::Enhance, {"EnhanceMenu.Close UpdateCardEdit", "CardEditMenu.Open 0 OnlyItem"}, MODE::CardEdit),
      c("EnhanceFromDeckList", MODE::Enhance,
        {"EnhanceMenu.Close ReturnEnhance", "StageSelectMenu.Open none None", "DeckSelectWindow.Open StageSelect None"},
        MODE::DeckSelect),
      c("Circle", MODE::Circle, {"CircleMenu.Close OpenPowerUp", "PowerUpMenu.Open"}, MODE::PowerUp),
      c("Shuffle", MODE::Shuffle, {"ShuffleMenu.Close OpenCardGet", "CardGetMenu.Open"}, MODE::CardGet),
      c("StageInfo", MODE::StageInfo, {}, MODE::StageSelect),
      c("DeckSelectStageSelect", MODE::DeckSelect, {}, MODE::StageSelect),
      c("DeckSelectCollection", MODE::DeckSelect, {}, MODE::Collection),
      c("NameInput", MODE::NameInput, {"DeckSelectWindow.Open Collection None"}, MODE::DeckSelect),
      c("DeckDetail", MODE::DeckDetail, {"DeckSelectWindow.Open Collection None"}, MODE::DeckSelect),
      c("Password", MODE::Password, {"OptionWindow.Open"}, MODE::Option),
      c("Credit", MODE::Credit, {"OptionWindow.Open"}, MODE::Option),
      c("Out", MODE::Out, {}, MODE::Out),
      c("Wait", MODE::Wait, {}, MODE::Wait),
  };
  // The extra state is matched by row name, so a renamed row must be renamed here too.
  // CardEditLook needs particular care: it expects the same result as the Duplicate row, so it
  // would still pass with the default style.
  for (Case& x : cases) {
    const std::string n = x.name;
    if (n == "CardEditLook") x.cardStyle = CS::Look;
    if (n == "CardEditPowerUp") x.cardStyle = CS::PowerUp;
    if (n == "EnhanceFromDeckList") x.before = MODE::DeckSelect;
    if (n == "DeckSelectCollection") x.deckStyle = DS::Collection;
  }
  for (const Case& x : cases) {
    SCOPED_TRACE(x.name);
    // Both styles are set again for each row, because the recorders are shared and a row must not
    // inherit the style of the one before.
    deckSelect.current = x.deckStyle;
    cardEdit.current = x.cardStyle;
    From(x.before, x.mode);
    hub.scene->OnBack({});  // no frame runs: modes In and Out would go on by themselves
    EXPECT_EQ(hub.log, x.log);
    EXPECT_EQ(Name(hub.scene->mode()), Name(x.to));
  }
  hub.scene->SetMode(MODE::Run);
}

// Unlike back, top skips the steps between: from StageSelect, back leads to WorldSelect, while top
// closes the menu with OpenMain and ends in Run.
TEST_F(HubEvents, TopFromEveryMode) {
  auto& deckSelect = Rec<rvtest::RecDeckSelect>(SLOT::DeckSelectWindow);
  const std::vector<NavCase> closesItsMenu = {
      {"WorldSelect", MODE::WorldSelect, {"WorldSelectMenu.Close OpenMain"}, MODE::Run},
      {"StageSelect", MODE::StageSelect, {"StageSelectMenu.Close OpenMain"}, MODE::Run},
      {"Collection", MODE::Collection, {"CollectionMenu.Close OpenMain"}, MODE::Run},
      {"PowerUp", MODE::PowerUp, {"PowerUpMenu.Close OpenMain"}, MODE::Run},
      {"CardGet", MODE::CardGet, {"CardGetMenu.Close OpenMain"}, MODE::Run},
      {"CardEdit", MODE::CardEdit, {"CardEditMenu.Close OpenMain"}, MODE::Run},
      {"Custom", MODE::Custom, {"CustomMenu.Close OpenMain"}, MODE::Run},
      {"Enhance", MODE::Enhance, {"EnhanceMenu.Close OpenMain"}, MODE::Run},
      {"Circle", MODE::Circle, {"CircleMenu.Close OpenMain"}, MODE::Run},
      {"Shuffle", MODE::Shuffle, {"ShuffleMenu.Close OpenMain"}, MODE::Run},
  };
  for (const NavCase& x : closesItsMenu) {
    SCOPED_TRACE(x.name);
    From(MODE::Run, x.mode);
    hub.scene->OnTop();
    EXPECT_EQ(hub.log, x.log);
    EXPECT_EQ(Name(hub.scene->mode()), Name(x.to));
  }
  // Popups in front, and the modes before and after the menus: nothing.
  for (MODE m : {MODE::None, MODE::Load, MODE::In, MODE::Run, MODE::Option, MODE::StageInfo, MODE::DeckSelect,
                 MODE::NameInput, MODE::DeckDetail, MODE::Password, MODE::Credit, MODE::Out, MODE::Wait}) {
    SCOPED_TRACE(Name(m));
    // Both checks are needed, since a popup can change the mode without logging a call: back from
    // DeckSelect does so, and top must not.
    From(MODE::Run, m);
    hub.scene->OnTop();
    EXPECT_TRUE(hub.log.empty());
    EXPECT_EQ(Name(hub.scene->mode()), Name(m));
  }
  // The deck editor closes the menu its deck list was opened over, then itself.
  deckSelect.current = RVDeckSelectWindowBase::STYLE::Collection;
  // Two windows close here, and only the second carries OpenMain, so the top menu is opened once
  // and after both. The deck list's style decides which menu is the first.
  From(MODE::DeckSelect, MODE::DeckEdit);
  hub.scene->OnTop();
  EXPECT_EQ(hub.log, (Log{"CollectionMenu.Close None", "DeckEditMenu.Close OpenMain"}));
  EXPECT_EQ(hub.scene->mode(), MODE::Run);
  deckSelect.current = RVDeckSelectWindowBase::STYLE::StageSelect;
  From(MODE::DeckSelect, MODE::DeckEdit);
  hub.scene->OnTop();
  EXPECT_EQ(hub.log, (Log{"StageSelectMenu.Close None", "DeckEditMenu.Close OpenMain"}));
  hub.scene->SetMode(MODE::Run);
}

// With unsaved changes the first Back or Top only opens the confirm window, which keeps the step
// as its OK event. OK clears the changed mark and sends that step again, and this time it goes
// through.
TEST_F(HubEvents, LeavingTheDeckEditorWithChangesAsksFirstAndOkRunsTheStepAgain) {
  auto& editor = Rec<rvtest::RecDeckEdit>(SLOT::DeckEditMenu);
  RVMainMenuConfirmWindow* confirm = hub.scene->confirmWindow();
  for (EVENT step : {EVENT::Back, EVENT::Top}) {
    // Name takes a mode, so the trace marks the Back pass as "Run" and the Top pass as "DeckEdit".
    SCOPED_TRACE(Name(step == EVENT::Back ? MODE::Run : MODE::DeckEdit));
    // Set in each pass, because OK in the pass before told the editor that nothing is changed.
    editor.changed = true;
    From(MODE::NameInput, MODE::DeckEdit);
    if (step == EVENT::Back) hub.scene->OnBack({});
    else hub.scene->OnTop();
    EXPECT_TRUE(hub.log.empty()) << "nothing closes before the player answers";
    hub.Settle();
    // An ASSERT, since the clicks below make sense only with the window open.
    ASSERT_TRUE(confirm->object().activeSelf());
    EXPECT_EQ(confirm->okEvent(), step);
    EXPECT_EQ(confirm->closeEvent(), EVENT::None);
    // Read before OK and compared afterwards: leaving this way must not alter the stored name of
    // deck 0.
    const std::string saved = hub.record().GetDeckName(0);
    confirm->OnClickOkButton();
    hub.Settle();
    EXPECT_FALSE(confirm->object().activeSelf());
    ASSERT_FALSE(hub.log.empty());
    // The mark has to be cleared before the step is repeated, or the repeated step would find it
    // and ask again.
    EXPECT_EQ(hub.log.front(), "DeckEditMenu.SetIsChange false");
    // The second entry shows which step was repeated: Back closes the editor itself first, Top
    // first closes the menu under the deck list.
    EXPECT_EQ(hub.log.at(1), step == EVENT::Back ? "DeckEditMenu.Close CloseDeckEdit" : "StageSelectMenu.Close None");
    EXPECT_EQ(hub.record().GetDeckName(0), saved);
    // Whatever holds the window and the closing took must be released by now, or input would stay
    // locked.
    EXPECT_EQ(hub.lock(), 0);
  }
  // The close button leaves the editor open.
  editor.changed = true;
  From(MODE::NameInput, MODE::DeckEdit);
  hub.scene->OnBack({});
  hub.Settle();
  confirm->OnClickCloseButton();
  hub.Settle();
  EXPECT_TRUE(hub.log.empty());
  EXPECT_EQ(hub.scene->mode(), MODE::DeckEdit);
  // The mark survives a refusal, so the next attempt to leave asks again.
  EXPECT_TRUE(editor.changed);
}

}  // namespace
