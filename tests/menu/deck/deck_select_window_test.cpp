// The deck select window over the live hub: the chosen slot's fix-up, both styles' rows, paging
// four at a time, a row's and a card's tap, remove, OK only with a named deck, and the tutorial
// events and end.
#include "menu/deck/deck_select_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/main_info.h"
#include "framework/list_view.h"
#include "framework/sound_manager.h"
#include "framework/sound_player.h"
#include "menu/main_menu_args.h"
#include "menu/hub_fixture.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;
using S = RVDeckSelectWindowBase::STYLE;
using EVENT = RVMainMenuEvent;

// Named decks in the given slots, each of one card.
rvtest::HubFixture::Setup Decks(std::vector<int> slots) {
  // The slots are captured by value because the returned setup runs after this function has ended.
  return [slots](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    info.AddCard(DATA::zonbi);
    for (int s : slots) {
      info.SetDeckName(s, "Deck " + std::to_string(s));
      info.SetDeck(s, 0, DATA::zonbi);
    }
  };
}

class DeckSelect : public ::testing::Test {
 protected:
  void Start(const rvtest::HubFixture::Setup& setup, int deckIndex = -1) {
    // The recording windows stand in the slots around it; the deck list itself is the real one.
    hub.Start(setup);
    window = &RVDeckSelectWindow::Create(*hub.scene->object().Find("PopupPanel"));
    // The names of all reported events are collected, but the arguments are overwritten each time,
    // so args belongs to the last event.
    window->SetCallback([this](EVENT ev, const RVArgs& args) {
      events.push_back(rvtest::Name(ev));
      this->args = args;
    });
    hub.game.Step();
    // The index is set after the hub has started and before a test calls Open, so the window's
    // fix-up begins from this value. The default -1 stands for no chosen deck.
    RVGameManager::instance().SetDeckIndex(deckIndex);
  }
  void Open(S style, UPDATE update = UPDATE::All) {
    window->Open(style, update);
    hub.Settle();
    // Whatever the opening itself reported is dropped, so a test sees the events of its own action
    // alone.
    events.clear();
  }
  // Answers the deck slots in row order. Rows and slots are different numbers when empty slots are
  // left out: with decks 1, 4 and 6, row 1 holds slot 4.
  std::vector<int> Slots() const {
    std::vector<int> out;
    for (int i = 0; i < window->list()->itemCount(); ++i) out.push_back(window->row(i)->index());
    return out;
  }
  // Collects all the tinted rows instead of stopping at the first, so a second selection left
  // behind would fail the comparison.
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (int i = 0; i < window->list()->itemCount(); ++i)
      if (window->row(i)->isSelected()) out.push_back(window->row(i)->index());
    return out;
  }
  rvtest::HubFixture hub;
  RVDeckSelectWindow* window = nullptr;
  rvtest::Log events;
  RVArgs args;
};

// One case: the named slots, the index going in and the index expected back.
struct FixUp {
  const char* name;
  std::vector<int> named;
  int before, after;
};

class DeckIndexFixUp : public ::testing::TestWithParam<FixUp> {};

TEST_P(DeckIndexFixUp, MovesToTheLowestNamedSlotOnlyFromNoneOrAnEmptySlot) {
  rvtest::HubFixture hub;
  hub.Start(Decks(GetParam().named));
  EXPECT_EQ(RVDeckSelectWindow::FixDeckIndex(GetParam().before), GetParam().after);
}

// With 2 and 5 named, index 5 is kept, while -1, the empty slot 3 and the out-of-range 12 all
// become 2. With no named deck there is nothing to move to, so -1 and 4 come back unchanged.
INSTANTIATE_TEST_SUITE_P(Slots, DeckIndexFixUp,
                         ::testing::Values(FixUp{"None", {2, 5}, -1, 2}, FixUp{"Named", {2, 5}, 5, 5},
                                           FixUp{"Removed", {2, 5}, 3, 2}, FixUp{"OutOfRange", {2, 5}, 12, 2},
                                           FixUp{"NoneNamed", {}, -1, -1}, FixUp{"NoneNamedKeeps", {}, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeckSelect, TheBattleStyleListsTheNamedSlotsTheCollectionStyleAllTen) {
  Start(Decks({1, 4, 6}));
  Open(S::StageSelect);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(Selected(), (std::vector<int>{1})) << "the lowest named slot";
  // The object is named after its slot and not after its row.
  EXPECT_EQ(window->row(1)->object().name(), "DeckSelectItem4");
  EXPECT_TRUE(window->okButton()->object().activeSelf());
  EXPECT_FALSE(window->removeButton()->object().activeSelf());
  EXPECT_TRUE(window->deckSelectFilter()->object().activeSelf());
  EXPECT_EQ(window->card(0)->cardId(), DATA::zonbi);
  Open(S::Collection);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(window->row(0)->label()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_DeckSelectNoName));
  EXPECT_FALSE(window->okButton()->object().activeSelf());
  EXPECT_TRUE(window->detailButton()->object().activeSelf());
  EXPECT_FALSE(window->deckSelectFilter()->object().activeSelf());
}

TEST_F(DeckSelect, PagesFourAtATimeWithinTheList) {
  // Eight decks fill rows 0 to 7 and four rows are in view. With deck 6 at the right end the view
  // covers rows 3 to 6, which leaves something to show on both sides.
  Start(Decks({0, 1, 2, 3, 4, 5, 6, 7}), 6);
  Open(S::StageSelect);
  EXPECT_EQ(window->rightIndex(), 6) << "the chosen deck at the right end of the view";
  EXPECT_TRUE(window->leftButton()->isEnabled());
  EXPECT_TRUE(window->rightButton()->isEnabled());
  // A press moves the view by one row, so the right end goes from 6 to 7, the last row.
  window->OnClickRightButton();
  EXPECT_EQ(window->rightIndex(), 7);
  EXPECT_FALSE(window->rightButton()->isEnabled());
  // Every press plays the enter effect, also one at an end that changes nothing.
  RVSoundManager& sound = *RVSoundManager::instance();
  const std::string enter = sound.GetSoundData(SOUND::SE_Common_01_Enter)->fileName();
  auto enters = [&] {
    const auto& log = sound.commonSePlayer()->source()->oneShotLog();
    return std::count_if(log.begin(), log.end(), [&](const std::string& s) { return s.find(enter) != std::string::npos; });
  };
  // Counted after the first press, so the difference checked below covers one press to the right
  // and six to the left, which makes seven.
  const auto before = enters();
  window->OnClickRightButton();
  EXPECT_EQ(window->rightIndex(), 7) << "at the end a press changes nothing";
  // Four presses bring the right end from 7 down to 3, the lowest value for a view of four. The
  // other two change nothing but still sound.
  for (int i = 0; i < 6; ++i) window->OnClickLeftButton();
  EXPECT_EQ(window->rightIndex(), 3);
  EXPECT_FALSE(window->leftButton()->isEnabled());
  EXPECT_EQ(enters() - before, 7);
  // OnlyItem keeps the page, All derives it again.
  window->OnClickRightButton();
  Open(S::StageSelect, UPDATE::OnlyItem);
  // The press took the right end from 3 to 4. Deriving it again would give 7 or another place for
  // the chosen deck, so 4 shows that OnlyItem left it alone.
  EXPECT_EQ(window->rightIndex(), 4);
  RVGameManager::instance().SetDeckIndex(1);
  Open(S::StageSelect, UPDATE::All);
  // Deck 1 sits in row 1, but the right end cannot be lower than 3.
  EXPECT_EQ(window->rightIndex(), 3);
}

// The battle style leaves empty slots out: the page follows the chosen deck's row, not its slot,
// and never reaches past the list.
TEST_F(DeckSelect, ThePageFollowsTheRowOfTheChosenDeck) {
  Start(Decks({1, 8, 9}), 9);
  Open(S::StageSelect);
  // Deck 9 is in row 2 of three, so its slot number plays no part. The right end stays at its
  // lowest value 3 although the last row is 2, and both arrows are off because all the rows fit.
  EXPECT_EQ(window->rightIndex(), 3);
  EXPECT_FALSE(window->leftButton()->isEnabled());
  EXPECT_FALSE(window->rightButton()->isEnabled());
  EXPECT_EQ(Selected(), (std::vector<int>{9}));
}

TEST_F(DeckSelect, ARowTapChoosesItsDeckAndAnEmptySlotAsksForANewDecksName) {
  Start(Decks({0, 2}));
  Open(S::Collection);
  // Slot 2 is named, so the tap only changes the choice and reports nothing.
  window->row(2)->OnClickButton();
  EXPECT_EQ(RVGameManager::instance().deckIndex(), 2);
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  EXPECT_TRUE(events.empty());
  hub.Tap(*window->row(1)->button());
  hub.Settle();
  // The empty slot becomes the chosen one before it has a name; the name window is asked for on
  // top of that.
  EXPECT_EQ(RVGameManager::instance().deckIndex(), 1);
  EXPECT_EQ(events, (rvtest::Log{"OpenNameInputWindow"}));
  EXPECT_EQ(RVMainMenuArgs::Enum<RVNameInputWindowBase::STYLE>(args, 0), RVNameInputWindowBase::STYLE::NewDeck);
}

TEST_F(DeckSelect, ACardTapJumpsToTheEnhanceMenuWithTheWholeDeck) {
  Start(Decks({0}));
  Open(S::StageSelect);
  ASSERT_TRUE(window->card(0)->isTappable());
  window->card(0)->OnClickButton();
  EXPECT_EQ(events, (rvtest::Log{"JumpEnhance"}));
  EXPECT_EQ(RVMainMenuArgs::Enum<DATA>(args, 0), DATA::zonbi);
  const std::vector<DATA> deck = RVMainMenuArgs::Cards(args, 1);
  // The deck is passed with its empty slots as none, so a card's position in the list is its slot.
  ASSERT_EQ(deck.size(), 14u);
  EXPECT_EQ(deck[0], DATA::zonbi);
  EXPECT_EQ(deck[13], DATA::none);
  EXPECT_TRUE(window->object().activeSelf()) << "reported without closing";
}

TEST_F(DeckSelect, RemoveIsRefusedForTheLastNamedDeck) {
  Start(Decks({0}));
  Open(S::Collection);
  window->OnClickRemoveButton();
  hub.Settle();
  EXPECT_EQ(events, (rvtest::Log{"OpenNotice"}));
  EXPECT_EQ(RVMainMenuArgs::Enum<RVMainMenuNotice>(args, 0), RVMainMenuNotice::DeckRemoveFailed);
  // A name alone makes slot 5 count as a second deck; no card is put in it. The window is opened
  // again afterwards, which also clears the refused attempt's event.
  hub.record().SetDeckName(5, "Second");
  Open(S::Collection);
  window->OnClickRemoveButton();
  hub.Settle();
  EXPECT_EQ(events, (rvtest::Log{"OpenConfirm"}));
  EXPECT_EQ(RVMainMenuArgs::Enum<RVMainMenuConfirm>(args, 0), RVMainMenuConfirm::DeckRemove);
}

TEST_F(DeckSelect, OkStartsTheBattleOnlyWithANamedDeck) {
  Start(Decks({}));
  Open(S::StageSelect);
  EXPECT_EQ(window->list()->itemCount(), 0);
  // With no named deck the fix-up has nothing to choose, so the index stays at the -1 given by
  // Start.
  EXPECT_EQ(RVGameManager::instance().deckIndex(), -1);
  EXPECT_FALSE(window->okButton()->isEnabled());
  // The handler is called directly, past the disabled button, so this checks that the handler
  // itself refuses to start.
  window->OnClickOkButton();
  hub.Settle();
  EXPECT_TRUE(events.empty()) << "no battle without a deck";
  hub.record().SetDeckName(3, "Now");
  hub.record().SetStageClear(SHEET::stage_0110);
  // The flag is lowered first, so finding it raised at the end shows that pressing OK did it.
  RVGameManager::instance().SetReviewCheck(false);
  Open(S::StageSelect);
  EXPECT_TRUE(window->okButton()->isEnabled());
  window->OnClickOkButton();
  hub.Settle();
  EXPECT_EQ(events, (rvtest::Log{"ToMainGame"}));
  EXPECT_TRUE(RVGameManager::instance().reviewCheck()) << "stage_0110 is already clear";
}

// The first deck tutorial: the window opens with no rows and no cards; the script's event fills
// slot 0 and shows its cards, which cannot be tapped.
TEST_F(DeckSelect, TheFirstTutorialsEventFillsSlotZero) {
  Start([](RVMainInfo& info) {
    // Decks marks all tutorials as clear, so it has to run before the reset below. In the other
    // order the main menu tutorial would be cleared again and the window would open normally.
    Decks({0, 1, 2})(info);
    info.ResetTutorialClear(TUTORIAL_ID::MainMenu);
  });
  Open(S::StageSelect);
  EXPECT_EQ(window->list()->itemCount(), 0);
  EXPECT_FALSE(window->card(0)->object().activeSelf());
  EXPECT_FALSE(window->closeButton()->isEnabled());
  EXPECT_FALSE(window->editButton()->isEnabled());
  window->OnTutorialEvent(TUTORIAL_EVENT_ARG::DeckSelectA);
  // Three decks are named, yet the first event lists slot 0 alone; the second event brings in the
  // others.
  EXPECT_EQ(Slots(), (std::vector<int>{0}));
  EXPECT_EQ(Selected(), (std::vector<int>{0}));
  // The right end is 3 even with a single row, as in any list of up to four rows.
  EXPECT_EQ(window->rightIndex(), 3);
  EXPECT_TRUE(window->card(0)->object().activeSelf());
  EXPECT_FALSE(window->card(0)->isTappable());
  EXPECT_TRUE(window->okButton()->isEnabled());
  window->OnTutorialEvent(TUTORIAL_EVENT_ARG::DeckSelectB);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
  window->OnTutorialEvent(TUTORIAL_EVENT_ARG::DeckSelectC);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2})) << "other events do nothing here";
}

}  // namespace
