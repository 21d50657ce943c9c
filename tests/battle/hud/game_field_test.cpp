// The field view: its clamps at each rate and screen, the pinch between rates 1 and 2, the pan, the
// ease back home when a hand card is pressed (on the battle clock), and touches on a hand card.
#include "battle/hud/game_field.h"

#include <gtest/gtest.h>

#include "support/hand_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::HandFixture;
using rvtest::HandOptions;

struct ClampCase {
  int width, height;
  float rate;
  engine::Vec3 asked, allowed;
};

class FieldClamps : public testing::TestWithParam<ClampCase> {};

// At rate r the field moves (r - 1) / 2 of the visible area either way of its home, the home
// scaled with the rate; at rate 1 not at all.
TEST_P(FieldClamps, KeepTheFieldsEdgeOutOfView) {
  const ClampCase& c = GetParam();
  engine::testing::Headless::Options screen;
  screen.width = c.width;
  screen.height = c.height;
  BattleFixture f(BattleData{}, screen);
  RVGameField* view = f.field->GetComponent<RVGameField>();
  if (c.rate != 1) {
    // Reach the rate the way the player does: a pinch.
    f.host.game.Instantiate("Templates/InputManager");
    view->Begin();
    const float spread = 100 * c.rate;
    f.host.game.Press({-50, 0}, 0);
    f.Step();
    f.host.game.Press({50, 0}, 1);
    f.Step();
    f.host.game.MoveTo({-spread / 2, 0}, 0);
    f.host.game.MoveTo({spread / 2, 0}, 1);
    f.Step(2);  // the view reads the input manager's slots of the frame before
    ASSERT_FLOAT_EQ(view->nowRate(), c.rate);
  }
  const engine::Vec3 got = view->ClippingPosition(c.asked);
  EXPECT_NEAR(got.x, c.allowed.x, 0.01f);
  EXPECT_NEAR(got.y, c.allowed.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldClamps,
    testing::Values(
        // 4:3: no hidden height, the home at y 0; 720 units of height in view.
        ClampCase{960, 720, 1, {200, -80, 0}, {0, 0, 0}}, ClampCase{960, 720, 2, {900, 900, 0}, {480, 360, 0}},
        ClampCase{960, 720, 2, {-100, -50, 0}, {-100, -50, 0}}, ClampCase{960, 720, 1.5f, {-900, -900, 0}, {-240, -180, 0}},
        // 16:9: the home 30 up, 540 units in view.
        ClampCase{1280, 720, 1, {200, -80, 0}, {0, 30, 0}}, ClampCase{1280, 720, 2, {900, 900, 0}, {480, 330, 0}},
        ClampCase{1280, 720, 2, {900, -900, 0}, {480, -210, 0}}));

struct Field {
  Field() : f(Data(), Options()) {
    f.registry().SetEnabledAction(false);
    f.view->Begin();
    f.Step(60);
  }
  static BattleData Data() {
    BattleData d;
    d.cards = {Fighter(DATA::zonbi)};
    return d;
  }
  static HandOptions Options() {
    HandOptions o;
    o.deck = {DATA::zonbi};
    return o;
  }
  engine::testing::Headless& game() { return f.host().game; }
  engine::Vec3 position() const { return f.view->object().transform().localPosition; }
  // Two fingers on the bare field `from` apart, then `to` apart.
  void Pinch(float from, float to, bool release = true) {
    game().Press({-from / 2, 0}, 0);
    f.Step();
    game().Press({from / 2, 0}, 1);
    f.Step();
    for (int i = 1; i <= 6; ++i) {
      const float d = from + (to - from) * static_cast<float>(i) / 6;
      game().MoveTo({-d / 2, 0}, 0);
      game().MoveTo({d / 2, 0}, 1);
      f.Step();
    }
    if (!release) return;
    game().Release({-to / 2, 0}, 0);
    game().Release({to / 2, 0}, 1);
    f.Step();
  }
  HandFixture f;
};

TEST(GameField, APinchZoomsBetweenRatesOneAndTwo) {
  Field v;
  v.Pinch(100, 200);
  EXPECT_FLOAT_EQ(v.f.view->nowRate(), 2);
  EXPECT_FLOAT_EQ(v.f.view->object().transform().localScale.x, 1);  // twice the field's half size
  v.Pinch(100, 300);
  EXPECT_FLOAT_EQ(v.f.view->nowRate(), 2) << "no further than 2";
  v.Pinch(300, 60);
  EXPECT_NEAR(v.f.view->nowRate(), 1.2f, 1e-5f);
  v.Pinch(300, 60);
  EXPECT_FLOAT_EQ(v.f.view->nowRate(), 1) << "no nearer than 1";
  EXPECT_EQ(v.position(), v.f.view->adjustSize());
}

TEST(GameField, OneFingerPansOnlyWhileZoomedAndWithinTheClamps) {
  Field v;
  v.game().Drag({0, 0}, {150, 40}, 8);
  EXPECT_EQ(v.position(), v.f.view->adjustSize()) << "at rate 1 the field stays home";
  v.Pinch(100, 200);
  const engine::Vec3 zoomed = v.position();
  v.game().Drag({0, 0}, {60, -40}, 8);
  EXPECT_NEAR(v.position().x, zoomed.x + 60, 0.5f);
  EXPECT_NEAR(v.position().y, zoomed.y - 40, 0.5f);
  v.game().Drag({0, 0}, {2000, 2000}, 8);
  EXPECT_EQ(v.position(), v.f.view->ClippingPosition({5000, 5000, 0}));
}

TEST(GameField, PressingAHandCardEasesTheFieldHomeOnTheBattleClock) {
  Field v;
  v.Pinch(100, 200);
  v.game().Drag({0, 0}, {100, 50}, 6);
  ASSERT_NE(v.position(), v.f.view->adjustSize());
  const engine::Vec2 card = HandFixture::UiOf(v.f.Card(0)->object());
  // Paused, the press asks for the ease but the field stands still.
  v.f.field.clock().SetTimeScale(0);
  const engine::Vec3 held = v.position();
  v.game().Press(card);
  v.f.Step();
  EXPECT_EQ(v.f.view->mode(), RVGameField::MODE::Auto);
  v.f.Step(30);
  EXPECT_EQ(v.position(), held);
  // Running, it is home at rate 1 after 0.1 s of battle time.
  v.f.field.clock().SetTimeScale(1);
  v.f.Step(5);
  EXPECT_NE(v.position(), v.f.view->adjustSize());
  v.f.Step(2);
  EXPECT_EQ(v.position(), v.f.view->adjustSize());
  EXPECT_FLOAT_EQ(v.f.view->nowRate(), 1);
  EXPECT_EQ(v.f.view->mode(), RVGameField::MODE::Run);
  v.game().Release(card);
  v.f.Step();
}

TEST(GameField, ATouchThatStartsOnAHandCardNeverPans) {
  Field v;
  v.Pinch(100, 200);
  v.f.Step(10);
  const engine::Vec2 card = HandFixture::UiOf(v.f.Card(0)->object());
  v.f.SetMana(0, 0, 0, 0);  // the card cannot be dragged either
  v.f.Step(10);
  engine::testing::Headless& game = v.game();
  game.Press(card);
  v.f.Step();
  for (int i = 1; i <= 10; ++i) {
    game.MoveTo(card + engine::Vec2{12.0f * static_cast<float>(i), 15.0f * static_cast<float>(i)});
    v.f.Step();
    EXPECT_FALSE(v.f.view->dragging(0)) << "frame " << i;
  }
  game.Release(card + engine::Vec2{120, 150});
  v.f.Step(10);
  const engine::Vec3 home = v.f.view->adjustSize();
  EXPECT_EQ(v.position(), home) << "the press eased the field home; the finger did not move it";
  EXPECT_FALSE(v.f.view->dragging(0));
}

}  // namespace
