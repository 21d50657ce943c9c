/*
 * Opens the credits window through the menu hub and reads its labels, tabs and pages back. The
 * flag sent with OpenCreditWindow picks the view: true gives the tabbed credits, false the link
 * view without tabs. The fixture begins the hub and fetches the window before a test runs, and
 * Tabs() condenses the visible state into one string that is compared after a tap or a reopening.
 */
#include "menu/credit.h"

#include <gtest/gtest.h>

#include "engine/services/url_opener.h"
#include "menu/window_fixture.h"

namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

class Credits : public ::testing::Test {
 protected:
  void SetUp() override {
    hub.Begin();
    w = &hub.Window<RVCreditWindow>(SLOT::CreditWindow);
  }
  // Which tab buttons are shown, which enabled, which pages shown.
  std::string Tabs() const {
    std::string s;
    for (int i = 0; i < 3; ++i) {
      engine::ui::Button* b = w->tab(i);
      // A hidden tab gives '-', a pressable one 'o' and a disabled one 'x'. The selected tab is
      // the disabled one, so "xoo #.." means the first tab is selected and its page is open.
      s += !b->object().activeInHierarchy() ? '-' : b->isEnabled() ? 'o' : 'x';
    }
    s += ' ';
    for (int i = 0; i < 3; ++i) s += w->page(i)->activeInHierarchy() ? '#' : '.';
    s += w->commentBase()->activeInHierarchy() ? " link" : "";
    return s;
  }
  rvtest::WindowHub hub;
  RVCreditWindow* w = nullptr;
};

TEST_F(Credits, TheCreditsOpenOnTheFirstTabEveryTime) {
  hub.Send(EVENT::OpenCreditWindow, {true});
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Credit);
  EXPECT_EQ(w->titleLabel()->text(), Text(MSG::MainMenu_CreditTitle));
  EXPECT_EQ(Tabs(), "xoo #..");
  hub.Tap(*w->tab(2));
  EXPECT_EQ(Tabs(), "oox ..#");
  hub.Tap(*w->tab(1));
  EXPECT_EQ(Tabs(), "oxo .#.");
  hub.Tap(*w->tab(1));  // the selected tab is disabled: nothing changes
  EXPECT_EQ(Tabs(), "oxo .#.");
  w->OnClickCloseButton();
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Option) << "Back from the credits shows the options";
  // The window was closed on its second tab, so the first tab here comes from the opening and not
  // from a kept selection.
  hub.Send(EVENT::OpenCreditWindow, {true});
  EXPECT_EQ(Tabs(), "xoo #..");
}

TEST_F(Credits, TheRowsReadTheCreditTexts) {
  hub.Send(EVENT::OpenCreditWindow, {true});
  engine::Object& first = *w->page(0);
  EXPECT_EQ(first.FindInDescendants("Row2")->GetComponent<RVLabelPair>()->valueLabel()->text(), Text(MSG::Credit_Staff1Value2));
  const auto* libraries = w->page(2)->FindInDescendants("Row0")->GetComponent<RVLabelTrio>();
  EXPECT_EQ(libraries->valueLabel()->text(), Text(MSG::Credit_CoopValue0_1));
  EXPECT_EQ(libraries->unitLabel()->text(), Text(MSG::Credit_CoopValue0_2));
}

TEST_F(Credits, TheLinkViewShowsNoTabsAndOpensOnlyWebLinksWithoutAShell) {
  hub.Send(EVENT::OpenCreditWindow, {false});
  EXPECT_EQ(w->titleLabel()->text(), Text(MSG::MainMenu_LinkTitle));
  EXPECT_EQ(w->textLabel()->text(), Text(MSG::Credit_Link));
  EXPECT_EQ(Tabs(), "--- ... link");

  auto recorder = std::make_unique<engine::services::RecordingUrlOpener>();
  // Ownership moves to the service on the next line, so this pointer is kept for reading the log,
  // which happens before the opener is replaced.
  auto* opened = recorder.get();
  engine::services::SetUrlOpener(std::move(recorder));
  engine::ui::Label& text = *w->textLabel();
  const engine::Vec3 at = RVUtility::GetWorldPosition(text.object());
  for (const char* link : {"https://rvstudio.example/licences", "file:///etc/passwd", "javascript:alert(1)",
                           "http://rvstudio.example/a b"}) {
    text.SetText(std::string("[url=") + link + "]The licences[/url]");
    hub.game.Tap({at.x, at.y});
  }
  EXPECT_EQ(opened->links, (std::vector<std::string>{"https://rvstudio.example/licences"}));
  engine::services::SetUrlOpener(nullptr);
}

}  // namespace
