// The download panel on its own: the dots' steps, the percentage and the walking guide, the final
// looks, and that the game's dormant download step never shows it.
#include "title/download_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "title/title_art.h"
#include "title/title_fixture.h"

namespace {

// Runs the title to its tap screen and takes the scene's panel, so the tests drive Begin,
// Progress, Complete, Error and End by hand with no download behind them.
class DownloadPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    panel = t.scene->download();
    ASSERT_NE(panel, nullptr);
    desc = RVMessageManager::instance().GetMessage(MSG::Title_DownloadDesc);
  }
  engine::Vec3 guide() const { return panel->nyarlathotep()->transform().localPosition; }
  // Dots are counted as the bytes the main label holds beyond the plain description, so the count
  // means something only while the label shows that description, not after Complete or Error. Both
  // sizes are cast first, as an unsigned difference would wrap for a shorter text.
  int dots() const {
    const std::string& text = panel->mainLabel()->text();
    return static_cast<int>(text.size()) - static_cast<int>(desc.size());
  }

  rvtest::TitleFixture t;
  RVDownload* panel = nullptr;
  std::string desc;
};

TEST_F(DownloadPanel, IsHiddenAfterItsFirstFrameAndInAWholeRun) {
  EXPECT_FALSE(panel->object().activeInHierarchy());
  EXPECT_FALSE(panel->running());
  EXPECT_EQ(panel->subLabel()->text(), RVMessageManager::instance().GetMessage(MSG::Title_DownloadWarn));
}

TEST_F(DownloadPanel, TheDotsStepEverySixthOfASecondFromBegin) {
  panel->Begin();
  EXPECT_TRUE(panel->object().activeInHierarchy());
  EXPECT_EQ(panel->progressLabel()->text(), "00.00%");
  EXPECT_EQ(panel->mainLabel()->text(), desc);
  // The label is placed by its centre, so it has to move right by half of what each dot adds for
  // its left edge to stay put.
  const float left = panel->mainLabel()->transform().localPosition.x - panel->mainLabel()->printedSize().x / 2;
  std::vector<int> seen;
  for (int frame = 1; frame <= 50; ++frame) {
    t.game.Step();
    // Notes only changes: over 50 frames at 60 a second a step falls on frames 10, 20, 30, 40 and
    // 50, which gives 0, 1, 2, 3, 0, 1.
    if (seen.empty() || dots() != seen.back()) seen.push_back(dots());
    // The first dot shows on the first frame at or after 1/6 s.
    if (frame == 10) EXPECT_EQ(dots(), 1);
    if (frame == 9) EXPECT_EQ(dots(), 0);
    engine::ui::Label& main = *panel->mainLabel();
    EXPECT_NEAR(main.transform().localPosition.x - main.printedSize().x / 2, left, 0.5f) << "the left edge stays";
    EXPECT_FLOAT_EQ(main.transform().localPosition.y, RVDownloadLayout::kMainPosition.y);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  panel->Begin();
  EXPECT_EQ(panel->countNum(), 0) << "each Begin counts from 0";
}

TEST_F(DownloadPanel, TheGuideWalksAlongTheBarAndBobs) {
  panel->Begin();
  EXPECT_FLOAT_EQ(guide().x, -300);
  EXPECT_FLOAT_EQ(guide().y, 10);
  // Start values outside the bob's range, so the first frame replaces both; the guide then swings
  // 4 either side of its height of 10.
  float bobMin = 100, bobMax = -100;
  for (int i = 0; i < 120; ++i) {
    t.game.Step();
    bobMin = std::min(bobMin, guide().y);
    bobMax = std::max(bobMax, guide().y);
  }
  EXPECT_NEAR(bobMin, 6, 0.05f);
  EXPECT_NEAR(bobMax, 14, 0.05f);
  struct Case {
    float value;
    const char* text;
    float x;
  };
  // The walk spans 600 units from -300: 0.055 gives -300 + 33 = -267. Progress writes zero as
  // 0.00%, while Begin writes 00.00%.
  for (Case c : {Case{0, "0.00%", -300}, Case{0.055f, "5.50%", -267}, Case{0.5f, "50.00%", 0}, Case{1, "100.00%", 300}}) {
    panel->Progress(c.value);
    EXPECT_EQ(panel->progressLabel()->text(), c.text);
    EXPECT_NEAR(guide().x, c.x, 1e-3f);
    EXPECT_FLOAT_EQ(panel->progressBar()->value(), c.value);
    EXPECT_FLOAT_EQ(panel->preValue(), c.value);
  }
}

TEST_F(DownloadPanel, CompleteAndErrorStopItAndKeepTheBar) {
  struct Case {
    bool complete;
    MSG text;
    float y;
    const char* sprite;
  };
  // Both cases run on one panel, so Error begins on a panel that has already completed and ended,
  // and Begin must bring it back.
  for (Case c : {Case{true, MSG::Title_DownloadComplete, 50, RVTitleArt::kDownloadComplete},
                 Case{false, MSG::Title_DownloadFailed, 78, RVTitleArt::kDownloadError}}) {
    panel->Begin();
    t.game.Step(5);
    panel->Progress(0.42f);
    if (c.complete) panel->Complete();
    else panel->Error();
    EXPECT_FALSE(panel->running());
    EXPECT_TRUE(panel->object().activeInHierarchy());
    EXPECT_EQ(panel->mainLabel()->text(), RVMessageManager::instance().GetMessage(c.text));
    EXPECT_FLOAT_EQ(panel->mainLabel()->transform().localPosition.y, c.y);
    EXPECT_FALSE(panel->subLabel()->object().activeInHierarchy());
    EXPECT_EQ(panel->nyarlathotep()->spriteName, c.sprite);
    EXPECT_FALSE(panel->animation()->enabled());
    EXPECT_EQ(panel->progressLabel()->text(), "42.00%");
    EXPECT_FLOAT_EQ(panel->progressBar()->value(), 0.42f);
    // Half a second of frames is long enough for the bob to show if it still ran.
    const engine::Vec3 at = guide();
    t.game.Step(30);
    EXPECT_EQ(guide().y, at.y) << "still";
    panel->End();
    EXPECT_FALSE(panel->object().activeInHierarchy());
  }
}

}  // namespace
