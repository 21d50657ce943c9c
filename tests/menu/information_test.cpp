/*
 * Checks how the information window sizes a notice's body and pages through a list of notices. The
 * sizing cases need no hub: they pass a printed size to the window's static Metrics and compare
 * the scale and spacer it answers. The paging cases put notices into the network manager's list,
 * open the window by event, and then move by taps or by calling the click handlers directly. The
 * wide-body case joins the two, comparing what the open window shows with what Metrics computes
 * for the same text.
 */
#include "menu/information.h"

#include <gtest/gtest.h>

#include "menu/window_fixture.h"

namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;
using Metrics = RVInformationWindow::PageMetrics;

// A body's printed size and how it is shown: the scale that fits 780 units, and the spacer,
// s x max(height + 40, 260) truncated.
struct MetricsCase {
  // Used as the test's name suffix, so it has to be unique in the table and hold no spaces or
  // punctuation.
  const char* name;
  engine::Vec2 printed;
  float scale;
  int spacer;
};

class PageMetrics : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(PageMetrics, FitTheWidthAndSizeTheSpacer) {
  const MetricsCase c = GetParam();
  const Metrics m = RVInformationWindow::Metrics(c.printed);
  EXPECT_FLOAT_EQ(m.scale, c.scale);
  EXPECT_EQ(m.spacerHeight, c.spacer);
}

// ALittleWide pins the truncation: 780 / 1000 = 0.78, and 0.78 x 273 = 212.94 gives 212, not 213.
// TwiceTheWidthAndShort shows that the 260 minimum applies before scaling: max(140, 260) x 0.5 =
// 130. Empty has no width to divide by and keeps scale 1.
INSTANTIATE_TEST_SUITE_P(Bodies, PageMetrics,
                         ::testing::Values(MetricsCase{"Short", {300, 50}, 1, 260},
                                           MetricsCase{"ExactlyTheWidth", {780, 300}, 1, 340},
                                           MetricsCase{"TwiceTheWidth", {1560, 600}, 0.5f, 320},
                                           MetricsCase{"TwiceTheWidthAndShort", {1560, 100}, 0.5f, 130},
                                           MetricsCase{"ALittleWide", {1000, 233}, 0.78f, 212},
                                           MetricsCase{"Empty", {0, 0}, 1, 260}),
                         [](const auto& info) { return std::string(info.param.name); });

class Notices : public ::testing::Test {
 protected:
  // Begin has to come first, since the window and the network manager are reached through the
  // started hub. The list is replaced before the event so that the window opens on these notices.
  void Open(std::vector<RVInformation> notices) {
    hub.Begin();
    w = &hub.Window<RVInformationWindow>(SLOT::InformationWindow);
    hub.net->informations() = std::move(notices);
    hub.Send(EVENT::OpenInformation);
  }
  std::string Counter() const { return w->numLabel()->text(); }
  bool Left() const { return w->leftButton()->isEnabled(); }
  bool Right() const { return w->rightButton()->isEnabled(); }
  rvtest::WindowHub hub;
  RVInformationWindow* w = nullptr;
};

TEST_F(Notices, WithoutNoticesTheWindowSaysSoAndCountsNothing) {
  Open({});
  EXPECT_EQ(w->titleLabel()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_InfoTitle));
  EXPECT_EQ(w->textLabel()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_InfoNone));
  EXPECT_EQ(Counter(), "0 / 0");
  EXPECT_FALSE(Left());
  EXPECT_FALSE(Right());
  EXPECT_EQ(w->index(), -1);
  EXPECT_FLOAT_EQ(w->empty()->size.y, 260);
  // Called directly because the button is disabled: the handler itself has to hold at index -1.
  w->OnClickRightButton();
  EXPECT_EQ(Counter(), "0 / 0");
}

TEST_F(Notices, TheArrowsPageThroughAndStopAtTheEnds) {
  Open({rvtest::MakeNotice("One", "first"), rvtest::MakeNotice("Two", "second"), rvtest::MakeNotice("Three", "third")});
  EXPECT_EQ(Counter(), "1 / 3");
  EXPECT_EQ(w->titleLabel()->text(), "One");
  EXPECT_FALSE(Left());
  EXPECT_TRUE(Right());
  hub.Tap(*w->rightButton());
  hub.Tap(*w->rightButton());
  EXPECT_EQ(Counter(), "3 / 3");
  EXPECT_EQ(w->textLabel()->text(), "third");
  EXPECT_TRUE(Left());
  EXPECT_FALSE(Right());
  w->OnClickRightButton();  // disabled at the end: nothing moves
  EXPECT_EQ(w->index(), 2);
  hub.Tap(*w->leftButton());
  EXPECT_EQ(Counter(), "2 / 3");
  // Every open starts on the first notice.
  w->OnClickCloseButton();
  // Lets the close finish, so that the next event is a fresh open.
  hub.Settle();
  hub.Send(EVENT::OpenInformation);
  EXPECT_EQ(Counter(), "1 / 3");
}

TEST_F(Notices, OneNoticeLeavesBothArrowsOffAndTheTextIsShownAsItCame) {
  Open({rvtest::MakeNotice("[FF0000]Hot[-]", "<ARG0> stays [url=x]as is[/url]")});
  EXPECT_EQ(Counter(), "1 / 1");
  EXPECT_FALSE(Left());
  EXPECT_FALSE(Right());
  EXPECT_EQ(w->titleLabel()->text(), "[FF0000]Hot[-]");
  // With encoding off, the colour tag in the title stays literal text.
  EXPECT_FALSE(w->titleLabel()->supportEncoding);
  EXPECT_EQ(w->textLabel()->text(), "<ARG0> stays [url=x]as is[/url]");
  EXPECT_FALSE(w->textLabel()->supportEncoding);
}

TEST_F(Notices, AWideBodyIsScaledToFitTheSameWhenPagedToAsWhenOpenedOn) {
  std::string wide;
  for (int i = 0; i < 6; ++i) wide += "a long line of words from below the sea ";
  Open({rvtest::MakeNotice("Wide", wide), rvtest::MakeNotice("Short", "short")});
  engine::ui::Label& body = *w->textLabel();
  const engine::Vec2 printed = body.printedSize();
  // Guards the rest: a body that fits would have scale 1 on both pages, and the comparisons below
  // would prove nothing.
  ASSERT_GT(printed.x, RVInformationWindow::kBodyWidth);
  const Metrics expected = RVInformationWindow::Metrics(printed);
  const float opened = body.object().transform().localScale.x;
  const float spacer = w->empty()->size.y;
  EXPECT_FLOAT_EQ(opened, RVInformationWindow::kBodyWidth / printed.x);
  EXPECT_FLOAT_EQ(spacer, static_cast<float>(expected.spacerHeight));
  // To the short one and back.
  w->OnClickRightButton();
  // The label is shared by the notices, so a scale left over from the wide one would show here.
  EXPECT_FLOAT_EQ(body.object().transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(w->empty()->size.y, 260);
  w->OnClickLeftButton();
  EXPECT_FLOAT_EQ(body.object().transform().localScale.x, opened);
  EXPECT_FLOAT_EQ(w->empty()->size.y, spacer);
}

TEST_F(Notices, ClosingWithADrawPendingOffersToResumeIt) {
  Open({rvtest::MakeNotice("One", "first")});
  // The draw is recorded while the window is open, so it is the close that has to notice it.
  hub.record().SetCardGet(DATA::shuffle, DATA::normal, false, 0, std::vector<DATA>(9, DATA::zonbi));
  w->OnClickCloseButton();
  hub.Settle();
  EXPECT_FALSE(hub.Shown(w));
  EXPECT_TRUE(hub.Shown(&hub.notice()));
  EXPECT_EQ(hub.notice().okEvent(), EVENT::ResumeCardGet);
}

}  // namespace
