/*
 * Follows a password through its window, from typing to the confirmation panel and back to the
 * options. The field filters what is entered and shows a mask, and its filtered length decides
 * whether OK is enabled. OK saves under a touch hold, then the window shrinks, swaps the input
 * panel for the confirmation and grows back. The window keeps the scene as its callback here, so
 * the tests can check where the hub goes next. The password must be gone from the field after a
 * save or a close.
 */
#include "menu/password_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "menu/window_fixture.h"
#include "support/log_capture.h"

namespace {

using EVENT = RVMainMenuEvent;
using MODE = RVPasswordWindow::MODE;
using SLOT = RVMainMenuRoster::SLOT;

class Password : public ::testing::Test {
 protected:
  void SetUp() override {
    hub.Begin();
    w = &hub.Window<RVPasswordWindow>(SLOT::PasswordWindow);
    hub.Send(EVENT::OpenPasswordWindow);
    ASSERT_EQ(hub.scene->mode(), RVMainMenuMode::Password);
  }
  engine::ui::InputField& field() { return *w->input(); }
  // The field is tapped only when it is not selected yet, so several calls in one test add to the
  // same text.
  void Type(const std::string& text) {
    if (!field().isSelected()) {
      const engine::Vec3 at = RVUtility::GetWorldPosition(field().object());
      hub.game.Tap({at.x, at.y});
    }
    hub.game.Type(text);
    hub.game.Step();
  }
  bool OkEnabled() const { return w->okButton()->isEnabled(); }
  rvtest::WindowHub hub;
  RVPasswordWindow* w = nullptr;
};

TEST_F(Password, TextSetFromOutsideIsFilteredToo) {
  field().SetValue("a-b c");
  EXPECT_EQ(field().value(), "abc");
  // The dash and the space are dropped, and the caret stands at the end of the three characters
  // that remain, not at 5 as in the raw text.
  EXPECT_EQ(field().caretPosition(), 3);
}

TEST_F(Password, OkIsEnabledFromTheEighthCharacter) {
  EXPECT_FALSE(OkEnabled());
  Type("abcdefg");
  EXPECT_FALSE(OkEnabled()) << "seven characters";
  Type("-");
  EXPECT_FALSE(OkEnabled()) << "a dropped character counts for nothing";
  // The handler is called directly while OK is disabled; staying in Input shows that the handler
  // makes the check itself.
  w->OnClickOkButton();
  hub.game.Step(3);
  EXPECT_EQ(w->mode(), MODE::Input);
  Type("h");
  EXPECT_TRUE(OkEnabled());
  hub.game.Key(SDLK_BACKSPACE);
  hub.game.Step();
  EXPECT_FALSE(OkEnabled());
}

TEST_F(Password, TheFieldShowsOnlyTheMask) {
  Type("Secret99");
  const std::string shown = field().label->text();
  EXPECT_EQ(shown, "********");
  // The label is looked at again without the selection, as losing it must not bring the plain text
  // back.
  field().Deselect();
  hub.game.Step();
  EXPECT_EQ(field().label->text(), "********");
}

TEST_F(Password, ASavedPasswordSwapsThePanelsAndIsNeverShownKeptOrLogged) {
  const std::string secret = "Tentacle9Deep";
  // The capture is created before the first key, so that lines logged while typing are checked as
  // well.
  engine::testing::LogCapture logs;
  Type(secret);
  ASSERT_TRUE(OkEnabled());
  w->OnClickOkButton();
  // The save under its hold, then the window shrinks, changes panel and grows back.
  bool held = true, shrank = false;
  int frames = 0;
  for (; frames < 120 && w->mode() != MODE::Confirm; ++frames) {
    hub.game.Step();
    // The hold is checked only on frames before the confirmation, because it is given back as that
    // mode is reached.
    if (w->mode() != MODE::Confirm) held = held && hub.lock() > 0;
    // The scale is seen once a frame and may never be exactly 0, so anything below 0.05 counts as
    // shrunk.
    shrank = shrank || w->object().transform().localScale.x < 0.05f;
  }
  ASSERT_EQ(w->mode(), MODE::Confirm);
  EXPECT_TRUE(held) << "touch is blocked from the OK to the new panel";
  EXPECT_TRUE(shrank);
  // 0.4 s is 24 frames at 60 a second, which leaves two to spare, plus two for the save.
  EXPECT_LE(frames, 2 + 26) << "the save's frames, then 0.4 s";
  EXPECT_EQ(hub.lock(), 0);
  EXPECT_EQ(w->object().transform().localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_FALSE(w->inputBase()->activeSelf());
  EXPECT_TRUE(w->confirmBase()->activeSelf());
  EXPECT_FALSE(w->closeButton()->object().activeSelf()) << "no close button on the confirmation";
  EXPECT_EQ(w->userIdParam()->valueLabel()->text(), hub.net->userId());
  const std::string mask = w->passwordParam()->valueLabel()->text();
  EXPECT_FALSE(mask.empty());
  // No single character of the password may appear in the mask, which rules out showing even a
  // part of it.
  for (char ch : secret) EXPECT_EQ(mask.find(ch), std::string::npos) << "the mask shows '" << ch << "'";
  EXPECT_TRUE(field().value().empty()) << "the field lets go of the password once it is saved";

  // Nothing the game wrote holds it: not the log, not a file of the data folder.
  for (const std::string& line : logs.lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  // Every regular file below the data folder is read whole and in binary mode, so the search sees
  // the bytes exactly as they were written.
  for (const auto& f : std::filesystem::recursive_directory_iterator(hub.game.dataDir())) {
    if (!f.is_regular_file()) continue;
    std::ifstream in(f.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(secret), std::string::npos) << f.path();
  }

  // OK on the confirmation leaves with Back: the hub shows the options again.
  w->OnClickOkButton();
  hub.Settle();
  EXPECT_FALSE(hub.Shown(w));
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Option);
}

TEST_F(Password, ClosingEmptiesTheFieldAndTheNextOpenStartsOver) {
  Type("Halfway12");
  w->OnClickCloseButton();
  // No frame has run since the click, so the field must be emptied by the click itself and not at
  // the end of the closing animation.
  EXPECT_TRUE(field().value().empty()) << "emptied as the window starts to close";
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Option);
  hub.Send(EVENT::OpenPasswordWindow);
  EXPECT_TRUE(field().value().empty());
  EXPECT_FALSE(OkEnabled());
  // The second open must begin on the input panel with an empty field and OK disabled, whatever
  // was typed the time before.
  EXPECT_EQ(w->mode(), MODE::Input);
  EXPECT_TRUE(w->inputBase()->activeSelf());
  EXPECT_FALSE(w->confirmBase()->activeSelf());
}

}  // namespace
