/*
 * Exercises the window that previews a card's monster: loading its model, walking it across the
 * field, sizing the range overlays and closing. The fixture installs one walk animation and two
 * cards, creates the window on a test screen and collects the events it reports. Opening the
 * window starts a load on its model, and whether that load has ended decides if a tap closes the
 * window. The action button switches between standing and walking, and the model's position is
 * then followed frame by frame.
 */
#include "menu/monster_preview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/animation_manager.h"
#include "menu/hub_windows_art.h"
#include "support/master_fixture.h"
#include "support/screen_host.h"

namespace {

using EVENT = RVMainMenuEvent;

// Two cards of the built monster "zonbi": a walker whose action ellipse reaches past its
// actionable range, and one whose two ranges are the same.
RVcardDBDataCommand Walker(DATA id, float radius, float actionable) {
  // The two cards differ only in id, action radius and actionable range; the rest is shared, so
  // differences between their overlays come from those two ranges.
  RVcardDBDataCommand c = rvtest::Card(id, 0);
  c._moveSpeed = 600;
  c._areaAdjust = {20, 10, 0};
  c._battleScale = 0.5f;
  // The fraction makes rounding visible: the width 2 * 40.7 = 81.4 is expected as 81 and the
  // height 40.7 as 40.
  c._hitAreaRadius = 40.7f;
  c._actionRangeCenter = {30, 5, 0};
  c._actionRangeRadius = radius;
  c._actionableRange = actionable;
  c._viewRange = 300;
  c._walkAnim = DATA::zonbi_walk;
  return c;
}

// Members are filled in the constructor, so each test starts with its own window, model and empty
// event list. The arguments of events are dropped because the tests compare only which events came
// and in what order.
class Preview : public ::testing::Test {
 protected:
  Preview() {
    rvtest::MasterStream s;
    RVanimationDBDataCommand walk;
    walk._id = DATA::zonbi_walk;
    walk._atlasName = "zonbi";
    walk._framerate = 8;
    walk._prefixName = "walk_";
    walk._foot = {0.5f, 0.95f, 0};
    s.Sheet<RVanimationDBHeadCommand, RVanimationDBDataCommand>(SHEET::animation, {walk});
    s.Sheet<RVcardDBHeadCommand, RVcardDBDataCommand>(SHEET::card,
                                                      {Walker(DATA::zonbi, 100, 60), Walker(DATA::doll, 80, 80)});
    s.Install();
    animations = &host.root->AddComponent<RVAnimationManager>();
    w = &RVAreaWindow::Create(*host.panel);
    w->SetCallback([this](EVENT ev, const RVArgs&) { events.push_back(ev); });
    host.game.Step();
    model = w->model();
  }
  void Settle() { host.game.Step(20); }
  // Counts the one-shot sounds with exactly this name since the host was made; each comparison
  // adds 0 or 1.
  int Count(const std::string& se) const {
    int n = 0;
    for (const auto& s : host.oneShots()) n += s == se;
    return n;
  }
  engine::Vec3 At() const { return model->object().transform().localPosition; }
  rvtest::ScreenHost host;
  RVAnimationManager* animations = nullptr;
  RVAreaWindow* w = nullptr;
  RVModel* model = nullptr;
  std::vector<EVENT> events;
};

TEST_F(Preview, ATapWhileTheModelLoadsOnlyPlaysTheCancelSound) {
  EXPECT_FLOAT_EQ(w->gameField()->transform().localScale.x, RVAreaWindow::kFieldScale);
  w->Open(DATA::zonbi);
  w->OnClick();  // during the open
  Settle();
  EXPECT_TRUE(w->isRunning());
  EXPECT_TRUE(model->isLoaded());
  // Begin is called on the model directly, which puts it back into loading while the window stays
  // open and running. That separates a tap during a load from a tap during the opening.
  model->Begin(DATA::zonbi);  // a load that has not ended yet
  EXPECT_FALSE(model->isLoaded());
  w->OnClick();
  Settle();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(w->object().activeSelf());
  // One sound for the tap during the opening and one for the tap during the load. Neither closed
  // the window; the next tap, with the load finished, does.
  EXPECT_EQ(Count("SE_Common_02_Cancel"), 2);
  w->OnClick();
  Settle();
  EXPECT_EQ(events, (std::vector<EVENT>{EVENT::None}));
  EXPECT_FALSE(w->object().activeSelf());
  EXPECT_EQ(host.lock(), 0);
}

TEST_F(Preview, ACardWithoutARowLoadsNothingAndClosesAtOnce) {
  w->Open(DATA::munbi);
  // A card that is not in the sheet counts as loaded at once, with null data. If it stayed
  // unloaded, taps would be refused as during a load and the window could not be closed.
  EXPECT_TRUE(model->isLoaded());
  EXPECT_EQ(model->data(), nullptr);
  Settle();
  w->OnClick();
  Settle();
  EXPECT_EQ(events, (std::vector<EVENT>{EVENT::None}));
}

TEST_F(Preview, WalkingBeforeTheLoadEndsStartsAgainFromTheStandingPlace) {
  w->Open(DATA::zonbi);
  w->OnClickActionButton();
  // The button puts the model at the right edge straight away, even though there is nothing loaded
  // to show yet.
  EXPECT_EQ(At(), (engine::Vec3{RVModel::kWrapRight, 0, 0}));
  EXPECT_EQ(w->actionButton()->normalSprite, RVHubWindowsArt::kMoveWait);
  for (int i = 0; i < 60 && !model->isLoaded(); ++i) host.game.Step();
  ASSERT_TRUE(model->isLoaded());
  const float x = At().x;
  // One frame moves the model 600 / 60 = 10 units to the left, so x may be anywhere from 10 to 20,
  // depending on whether the frame that ended the load also took a step.
  EXPECT_NEAR(x, 20, 600.0f / 60 + 1e-3f) << "back at the card's areaAdjust when the load ended";
  host.game.Step(6);
  EXPECT_NEAR(At().x, x - 600.0f / 60 * 6, 1e-2f) << "and walking on from there at its move speed";
  EXPECT_TRUE(model->isMoving());
}

TEST_F(Preview, TheWalkerWrapsFromTheLeftEdgeBackToTheRightAndStandsAgainOnRequest) {
  w->Open(DATA::zonbi);
  Settle();
  w->OnClickActionButton();
  EXPECT_EQ(At(), (engine::Vec3{900, 0, 0}));
  float last = At().x;
  int frames = 0;
  for (; frames < 400; ++frames) {
    host.game.Step();
    // While walking left x only falls, so the first rise marks the wrap, and last keeps the final
    // position before it.
    if (At().x > last) break;  // wrapped
    last = At().x;
  }
  EXPECT_NEAR(frames, 180, 1) << "1800 units at 600 a second, on the frame time";
  // At 10 units a frame the wrap comes when the next step would pass the left edge. The model then
  // lands exactly on the right edge, without carrying the overshoot over.
  EXPECT_LT(last - 600.0f / 60, RVModel::kWrapLeft);
  EXPECT_EQ(At(), (engine::Vec3{RVModel::kWrapRight, 0, 0}));
  w->OnClickActionButton();
  EXPECT_FALSE(model->isMoving());
  EXPECT_EQ(At(), (engine::Vec3{20, 10, 0}));
  EXPECT_EQ(w->actionButton()->normalSprite, RVHubWindowsArt::kMovePlay);
  EXPECT_EQ(w->actionButton()->pressedSprite, RVHubWindowsArt::kMovePlayA);
  // Starting and stopping the walk each play the sound once.
  EXPECT_EQ(Count("SE_Common_01_Enter"), 2);
}

// The overlays in the model's space, the card's x mirrored: c = (-30, 5).
TEST_F(Preview, TheRangeOverlaysAreSizedFromTheCardAndKeptHidden) {
  w->Open(DATA::zonbi);
  Settle();
  auto pos = [](engine::ui::Sprite* s) { return s->object().transform().localPosition; };
  EXPECT_EQ(pos(model->_hitArea.get()), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(model->_hitArea->size, (engine::Vec2{81, 40}));
  EXPECT_EQ(pos(model->_actionRange.get()), (engine::Vec3{-30, 5, 0}));
  // The circle of radius 100 is drawn as an ellipse of half height: 200 wide and 100 high.
  EXPECT_EQ(model->_actionRange->size, (engine::Vec2{200, 100}));
  const float k = 100 / RVAreaLayout::kViewRangeHeight;
  // The view strip starts at the mirrored centre and runs 300 to the left, so its middle is at -30
  // - 300 / 2 = -180.
  EXPECT_EQ(pos(model->_viewRange.get()), (engine::Vec3{-180, 5, 0}));
  EXPECT_FLOAT_EQ(model->_viewRange->object().transform().localScale.x, k);
  // The width is divided by k because the transform's scale multiplies it again when drawn.
  EXPECT_FLOAT_EQ(model->_viewRange->size.x, std::trunc(300 / k + 256));
  // The line stands where the actionable range ends: -30 - 60 = -90.
  EXPECT_EQ(pos(model->_actionableLine.get()), (engine::Vec3{-90, 5, 0}));
  // At 60 from the centre of a circle of radius 100 the half chord is sqrt(100 * 100 - 60 * 60) =
  // 80. The flattened ellipse halves the full chord of 160, which gives the same 80.
  EXPECT_EQ(model->_actionableLine->size, (engine::Vec2{2, 80})) << "the half chord at 60 of a radius of 100";
  EXPECT_FLOAT_EQ(model->_actionableLine->object().transform().localScale.x, 1);
  for (auto* s : {model->_hitArea.get(), model->_actionRange.get(), model->_viewRange.get(), model->_actionableLine.get()})
    EXPECT_FALSE(s->object().activeSelf());
  EXPECT_TRUE(model->_image->object().activeSelf());

  // Ranges that meet: the line shrinks to nothing.
  model->Begin(DATA::doll);
  Settle();
  // With both ranges at 80 the chord is 0, yet the sprite keeps a size of 2 by 2; the x scale of 0
  // is what makes it vanish.
  EXPECT_EQ(model->_actionableLine->size, (engine::Vec2{2, 2}));
  EXPECT_FLOAT_EQ(model->_actionableLine->object().transform().localScale.x, 0);
}

TEST_F(Preview, TheLoadedAtlasJoinsTheHubsQueueWhichMayReleaseOne) {
  std::vector<std::string> pushed;
  // The hook gets the name of each atlas the model has loaded and answers with the name of one to
  // release.
  model->atlasCache = [&](const std::string& name) {
    pushed.push_back(name);
    return name;  // a queue so short that the newest goes at once
  };
  w->Open(DATA::zonbi);
  Settle();
  EXPECT_EQ(pushed, (std::vector<std::string>{"zonbi"}));
  EXPECT_EQ(animations->GetAtlas("zonbi"), nullptr) << "the answered atlas is released";
  model->atlasCache = [](const std::string&) { return std::string(); };
  // The first atlas was released, so this has to load it again; with no name answered it now
  // stays.
  model->Begin(DATA::zonbi);
  Settle();
  EXPECT_NE(animations->GetAtlas("zonbi"), nullptr);
}

}  // namespace
