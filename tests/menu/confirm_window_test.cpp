/*
 * Opens the confirm and ad windows on a bare screen, presses their buttons and checks the event
 * and arguments each close reports, the sounds played and the touch lock left behind. Make builds
 * a window whose callback appends to a shared list of reports. The tests then open it, let it
 * settle, click and settle again before they read that list.
 */
#include "menu/confirm_window.h"

#include <gtest/gtest.h>

#include "menu/ad_window.h"
#include "support/screen_host.h"

namespace {

using EVENT = RVMainMenuEvent;

// The hub's dialogs on a plain screen, each reporting to a recorder of (event, arguments).
class Dialog : public ::testing::Test {
 protected:
  Dialog() {
    // Registers the four sounds under the names that Count compares with.
    host.sound->SetSoundTable({
        {static_cast<int>(SOUND::SE_Common_01_Enter), SOUND_TYPE::Se, "SE_Common_01_Enter", false},
        {static_cast<int>(SOUND::SE_Common_02_Cancel), SOUND_TYPE::Se, "SE_Common_02_Cancel", false},
        {static_cast<int>(SOUND::SE_Common_03_ExUp), SOUND_TYPE::Se, "SE_Common_03_ExUp", false},
        {static_cast<int>(SOUND::SE_Common_04_ShuffleAndSabWindow), SOUND_TYPE::Se, "SE_Common_04_ShuffleAndSabWindow", false},
    });
  }
  // W needs a static Create that takes the panel, and a SetCallback for events with arguments. The
  // one step gives the new window a frame before it is used.
  template <class W>
  W& Make() {
    W& w = W::Create(*host.panel);
    w.SetCallback([this](EVENT ev, const RVArgs& args) { reports.emplace_back(ev, args); });
    host.game.Step();
    return w;
  }
  void Settle() { host.game.Step(20); }
  int Count(const std::string& se) const {
    int n = 0;
    for (const auto& s : host.oneShots()) n += s == se;
    return n;
  }
  rvtest::ScreenHost host;
  std::vector<std::pair<EVENT, RVArgs>> reports;
};

TEST_F(Dialog, ConfirmWithoutAnActionClosesWithItsOkEventAndArguments) {
  auto& w = Make<RVMainMenuConfirmWindow>();
  w.SetOkArgs({7});  // before Open: cleared by it
  // Open clears the arguments of an earlier use, so SetOkArgs has to come after it, as below.
  w.Open(std::string("Title"), std::string("Text"), std::string("Yes"), EVENT::UpdateCustom, EVENT::None, SOUND::SE_Common_03_ExUp);
  EXPECT_TRUE(w.okArgs().empty());
  w.SetOkArgs({RVMainMenuNotice::CrushCard});
  Settle();
  w.OnClickOkButton();
  Settle();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, EVENT::UpdateCustom);
  ASSERT_EQ(reports[0].second.size(), 1u);
  EXPECT_EQ(std::any_cast<RVMainMenuNotice>(reports[0].second[0]), RVMainMenuNotice::CrushCard);
  EXPECT_EQ(Count("SE_Common_03_ExUp"), 1) << "OK plays the sound it was opened with";
  EXPECT_FALSE(w.object().activeSelf());
  EXPECT_EQ(host.lock(), 0);
}

TEST_F(Dialog, AnActionThatAnswersFalseTakesEffectAndClosesWithoutASave) {
  auto& w = Make<RVMainMenuConfirmWindow>();
  int ran = 0;
  w.Open(std::string("Title"), std::string("Text"), std::string("Yes"), EVENT::Back, EVENT::None, SOUND::SE_Common_01_Enter,
         [&] {
           // Returning false says that there is nothing to save: the window still closes with its
           // OK event.
           ++ran;
           return false;
         });
  Settle();
  w.OnClickOkButton();
  w.OnClickOkButton();  // a second tap while it closes: the action is spent
  Settle();
  EXPECT_EQ(ran, 1);
  // Asks for at least one report, not exactly one, because the button was tapped twice.
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0].first, EVENT::Back);
  EXPECT_EQ(host.lock(), 0) << "no save ran";
}

TEST_F(Dialog, TheCloseButtonReportsTheCloseEventAndItsArguments) {
  auto& w = Make<RVMainMenuConfirmWindow>();
  bool ran = false;
  w.Open(MSG::MainMenu_ReviewTitle, MSG::MainMenu_ReviewText, MSG::MainMenu_ReviewOk, EVENT::Top, EVENT::UpdateDeckSelectWindow,
         SOUND::SE_Common_01_Enter, [&] { return ran = true; });
  // Set after Open, like the OK arguments. The close button must report these and its own event,
  // and leave the action alone.
  w.SetCloseArgs({3});
  Settle();
  w.OnClickCloseButton();
  Settle();
  EXPECT_FALSE(ran);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, EVENT::UpdateDeckSelectWindow);
  EXPECT_EQ(std::any_cast<int>(reports[0].second.at(0)), 3);
  EXPECT_EQ(Count("SE_Common_02_Cancel"), 1);
}

TEST_F(Dialog, EachAdButtonClosesWithAdCloseAndExactlyItsResult) {
  auto& w = Make<RVMainMenuAdWindow>();
  using R = RVMainMenuAdWindow::RESULT;
  for (R r : {R::Ok, R::Get, R::Look}) {
    // Emptied for each round, so the count of one below belongs to this button alone. The window
    // itself is reused.
    reports.clear();
    w.Open(std::string("T"), std::string("X"), std::string("Watch"), std::string("Take"), std::string("Look"));
    Settle();
    if (r == R::Ok) w.OnClickOkButton();
    if (r == R::Get) w.OnClickGetButton();
    if (r == R::Look) w.OnClickLookButton();
    Settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, EVENT::AdClose);
    ASSERT_EQ(reports[0].second.size(), 1u);
    // The cast throws if the argument is not a RESULT, so its type is checked along with its
    // value.
    EXPECT_EQ(std::any_cast<R>(reports[0].second[0]), r);
  }
  // One sound for each of the three rounds, since the sounds are not reset between them.
  EXPECT_EQ(Count("SE_Common_01_Enter"), 3);
  EXPECT_EQ(host.lock(), 0);
}

}  // namespace
