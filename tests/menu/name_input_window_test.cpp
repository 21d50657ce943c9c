/*
 * Tests the window that takes a name for the player, an existing deck or a new deck. The style
 * arrives with the open event and the deck through the game manager, and together they decide the
 * texts, the starting value and the events sent by OK and Close. Typing goes through the real
 * input field, whose content enables or disables OK. A player or deck name is put in the record
 * and saved before the window reports, while a new deck's name is only passed on. The remaining
 * tests cover the length limit, the tutorial that blocks cancelling and a save that fails and is
 * retried.
 */
#include "menu/name_input_window.h"

#include <gtest/gtest.h>

#include "menu/window_fixture.h"

namespace {

using EVENT = RVMainMenuEvent;
using STYLE = RVNameInputWindow::STYLE;
using SLOT = RVMainMenuRoster::SLOT;

// Expected texts come from the same message table the window uses, so rewording a message does not
// break the tests.
std::string Text(MSG id, std::initializer_list<RVMessageArg> args = {}) { return RVMessageManager::instance().GetMessage(id, args); }

class NameInput : public ::testing::Test {
 protected:
  // Deck 1 gets its name before the optional setup runs, so a test's setup can still change it. An
  // empty setup is skipped, since calling an empty std::function would throw.
  void Begin(const rvtest::HubFixture::Setup& setup = nullptr) {
    hub.Begin([setup](RVMainInfo& info) {
      info.SetDeckName(1, "Night Tide");
      if (setup) setup(info);
    });
    w = &hub.Window<RVNameInputWindow>(SLOT::NameInputWindow);
  }
  // The deck index has to be set before the event goes out, because the event carries only the
  // style. Recording begins after the window has opened, so hub.events holds what it reports from
  // then on.
  void Open(STYLE style, int deck) {
    RVGameManager::instance().SetDeckIndex(deck);
    hub.Send(EVENT::OpenNameInputWindow, {style});
    hub.Record(*w);
  }
  // Types into the field as the keyboard does: a tap selects it, the text goes in at the caret.
  void Type(const std::string& text) {
    const engine::Vec3 at = RVUtility::GetWorldPosition(w->nameInput()->object());
    if (!w->nameInput()->isSelected()) hub.game.Tap({at.x, at.y});
    hub.game.Type(text);
    hub.game.Step();
  }
  // Empties the field without the keyboard; the frame afterwards lets the OK button follow the new
  // value.
  void Clear() {
    w->nameInput()->SetValue("");
    hub.game.Step();
  }
  bool OkEnabled() const { return w->okButton()->isEnabled(); }
  rvtest::WindowHub hub;
  RVNameInputWindow* w = nullptr;
};

// One row for each style, with what the window should show and report. Deck indexes count from 0,
// and the player's name uses -1 because it concerns no deck.
struct StyleCase {
  const char* name;
  STYLE style;
  int deck;
  MSG title, text, caption, ok;
  std::string start;         // the field's starting value ("" : the new deck's default name)
  EVENT okEvent;             // after OK with the name "Wraith"
  EVENT closeEvent;
};

class NameInputStyles : public NameInput, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(NameInputStyles, TextsStartingValueAndWhatOkAndCloseDo) {
  const StyleCase c = GetParam();
  Begin();
  Open(c.style, c.deck);
  EXPECT_EQ(w->titleLabel()->text(), Text(c.title));
  EXPECT_EQ(w->textLabel()->text(), Text(c.text));
  EXPECT_EQ(w->nameLabel()->text(), Text(c.caption));
  EXPECT_EQ(RVButtonCaption(*w->okButton())->text(), Text(c.ok));
  // The default name counts decks from 1: the new deck at index 2 gets the number 3.
  const std::string start = c.start.empty() ? Text(MSG::MainMenu_DeckSelectNameBase, {c.deck + 1}) : c.start;
  EXPECT_EQ(w->value(), start);
  EXPECT_TRUE(OkEnabled());
  EXPECT_TRUE(w->closeButton()->isEnabled());

  Clear();
  Type("Wraith");
  w->OnClickOkButton();
  hub.Settle();
  // The count is a fatal check because the next lines index into the list.
  ASSERT_EQ(hub.events.size(), 1u);
  EXPECT_EQ(hub.events[0].first, c.okEvent);
  // Saved gives back what was written to storage, or nothing when no save took place. It is
  // compared apart from the record in memory, as either could be changed without the other.
  const std::optional<RVMainInfo> saved = hub.Saved();
  switch (c.style) {
    case STYLE::PlayerName:
      EXPECT_EQ(hub.record().playerName(), "Wraith");
      ASSERT_TRUE(saved);
      EXPECT_EQ(saved->playerName(), "Wraith");
      break;
    case STYLE::EditDeck:
      EXPECT_EQ(hub.record().GetDeckName(1), "Wraith");
      ASSERT_TRUE(saved);
      EXPECT_EQ(saved->GetDeckName(1), "Wraith");
      break;
    case STYLE::NewDeck:
      // The deck editor gets the name and saves the deck itself.
      EXPECT_FALSE(saved) << "a new deck's name is not saved here";
      ASSERT_EQ(hub.events[0].second.size(), 2u);
      // std::any_cast needs the exact stored type and throws otherwise, so these lines also fix
      // the types the deck editor receives.
      EXPECT_TRUE(std::any_cast<bool>(hub.events[0].second[0]));
      EXPECT_EQ(std::any_cast<std::string>(hub.events[0].second[1]), "Wraith");
      // The record's slot stays unnamed, since the name travels only in the event.
      EXPECT_EQ(hub.record().GetDeckName(2), "");
      break;
  }
  EXPECT_EQ(hub.lock(), 0);

  // Cancelling writes nothing.
  hub.events.clear();
  Open(c.style, c.deck);
  // For the player and the existing deck the field now starts with the stored Wraith, so adding X
  // gives WraithX. Finding that in the record would mean that Close had written it.
  Type("X");
  w->OnClickCloseButton();
  hub.Settle();
  ASSERT_EQ(hub.events.size(), 1u);
  EXPECT_EQ(hub.events[0].first, c.closeEvent);
  EXPECT_NE(hub.record().playerName(), "WraithX");
  EXPECT_NE(hub.record().GetDeckName(1), "WraithX");
}

// OK and Close both lead back to the options for the player's name, while the deck styles tell
// them apart. The row names become part of the test names, so they must be unique and contain no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Styles, NameInputStyles,
    ::testing::Values(StyleCase{"PlayerName", STYLE::PlayerName, -1, MSG::MainMenu_NameInputTitlePlayer,
                                MSG::MainMenu_NameInputTextPlayer, MSG::MainMenu_NameInputNamePlayer,
                                MSG::MainMenu_NameInputOkPlayer, "Tester", EVENT::OpenOption, EVENT::OpenOption},
                      StyleCase{"EditDeck", STYLE::EditDeck, 1, MSG::MainMenu_NameInputTitleEdit, MSG::MainMenu_NameInputText,
                                MSG::MainMenu_NameInputName, MSG::MainMenu_NameInputOkEdit, "Night Tide",
                                EVENT::UpdateDeckSelectWindow, EVENT::Back},
                      StyleCase{"NewDeckInSlot3", STYLE::NewDeck, 2, MSG::MainMenu_NameInputTitleNew,
                                MSG::MainMenu_NameInputText, MSG::MainMenu_NameInputName, MSG::MainMenu_NameInputOkNew, "",
                                EVENT::OpenDeckEdit, EVENT::Back}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameInput, OkIsEnabledExactlyWhileTheFieldHoldsText) {
  Begin();
  Open(STYLE::PlayerName, -1);
  Clear();
  EXPECT_FALSE(OkEnabled());
  w->OnClickOkButton();  // a tap on a disabled OK does nothing
  hub.Settle();
  EXPECT_TRUE(hub.events.empty());
  Type("a");
  EXPECT_TRUE(OkEnabled());
  // Removing the only character must disable OK again, so the button follows the field in both
  // directions.
  hub.game.Key(SDLK_BACKSPACE);
  hub.game.Step();
  EXPECT_FALSE(OkEnabled());
}

TEST_F(NameInput, ANameIsCutAtTheOneLimitAndKeptAsTyped) {
  Begin();
  Open(STYLE::PlayerName, -1);
  Clear();
  // Colour codes and placeholders are kept as they are and count as characters.
  Type("[FF0000]<ARG0>Wraith-of-the-deep");
  const std::string typed = "[FF0000]<ARG0>Wraith-of-the-deep";
  // The typed text has 32 characters: 8 for the colour code, 6 for the placeholder and 18 for the
  // rest. The cut is a plain prefix, so the codes use up part of the limit.
  EXPECT_EQ(w->value(), typed.substr(0, RVMainInfo::kNameLength));
  EXPECT_EQ(w->nameInput()->label->text(), w->value());
  // With encoding on, the label would read the colour code as markup and the player would not see
  // what was typed.
  EXPECT_FALSE(w->nameInput()->label->supportEncoding);
  w->OnClickOkButton();
  hub.Settle();
  EXPECT_EQ(hub.record().playerName(), typed.substr(0, RVMainInfo::kNameLength));
  // A longer name from elsewhere (a record brought over) is cut in the field too.
  hub.record().SetDeckName(1, std::string(30, 'w'));
  Open(STYLE::EditDeck, 1);
  EXPECT_EQ(w->nameInput()->length(), RVMainInfo::kNameLength);
}

TEST_F(NameInput, InTheDeckEditTutorialOnlyOkLeavesTheWindow) {
  // The tutorial is marked as not clear before the window opens, because the close button's state
  // is decided at the open.
  Begin([](RVMainInfo& info) { info.ResetTutorialClear(TUTORIAL_ID::DeckEdit); });
  Open(STYLE::NewDeck, 3);
  EXPECT_FALSE(w->closeButton()->isEnabled());
  hub.Tap(*w->closeButton());
  hub.Settle();
  EXPECT_TRUE(hub.events.empty());
  EXPECT_TRUE(hub.Shown(w));
  // Once the tutorial is clear the next open lets the player cancel again.
  w->OnClickOkButton();
  hub.Settle();
  // The record alone changes here; the open that follows is what picks it up.
  hub.record().SetTutorialClear(TUTORIAL_ID::DeckEdit);
  Open(STYLE::NewDeck, 3);
  EXPECT_TRUE(w->closeButton()->isEnabled());
}

TEST_F(NameInput, AFailedSaveKeepsTheNewNameAndAsksToRetry) {
  Begin();
  Open(STYLE::PlayerName, -1);
  Clear();
  Type("Wraith");
  hub.BlockSaves(true);
  w->OnClickOkButton();
  w->OnClickOkButton();  // a second tap while the save runs starts nothing
  hub.Settle();
  // Two taps on OK but a single report: the second tap neither started another save nor sent an
  // event.
  ASSERT_EQ(hub.events.size(), 1u);
  EXPECT_EQ(hub.events[0].first, EVENT::OpenNotice);
  EXPECT_EQ(std::any_cast<RVMainMenuNotice>(hub.events[0].second.at(0)), RVMainMenuNotice::NetworkError);
  EXPECT_EQ(hub.record().playerName(), "Wraith") << "the new name stays in memory";
  EXPECT_TRUE(hub.Shown(w));
  // Retry, now that the disk takes it.
  hub.BlockSaves(false);
  // The test plays the part of the notice: it takes a touch hold and leaves the answer Ok, which
  // the waiting window picks up in the next frames. The final count of 0 shows that the retry
  // gives this hold back too.
  RVGameManager::instance().retainDisableTouch();
  RVGameManager::instance().SetConfirmResult(NETWORK_CONFIRM::Ok);
  hub.game.Step(30);
  ASSERT_EQ(hub.events.size(), 2u);
  EXPECT_EQ(hub.events[1].first, EVENT::OpenOption);
  EXPECT_EQ(hub.Saved()->playerName(), "Wraith");
  EXPECT_EQ(hub.lock(), 0);
}

}  // namespace
