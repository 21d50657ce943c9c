// The battler's gauge: the summon countdown, the HP bar filling once and then following the hit
// points, and the status icons taking turns on the battle clock (the Up ones under an aura).
#include "battle/hud/battler_gauge.h"

#include <gtest/gtest.h>

#include "battle/layout.h"
#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;

BattleData OneCard(float summonTime = 1) {
  BattleData d;
  d.cards = {Fighter(DATA::zonbi)};
  d.cards[0]._summonTime = summonTime;
  d.cards[0]._aliveTime = 1000;
  return d;
}

RVBattlerGauge& GaugeOf(RVBattler* b) { return *b->gaugeView(); }

TEST(BattlerGauge, CountsTheSummonDownThenFillsItsHpBarOnce) {
  BattleFixture f(OneCard(3));
  f.registry->SetEnabledAction(false);
  RVBattler* b = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattlerGauge& g = GaugeOf(b);
  EXPECT_EQ(g.mode(), RVBattlerGauge::MODE::Spawn);
  std::vector<std::string> shown;
  float lastBar = 2;
  while (b->mode() == RVBattler::MODE::Wait) {
    f.Step();
    if (g.mode() != RVBattlerGauge::MODE::Spawn) break;
    if (shown.empty() || shown.back() != g.label()->text()) shown.push_back(g.label()->text());
    EXPECT_LE(g.slider()->value(), lastBar);
    lastBar = g.slider()->value();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  // Acting: the label goes, the bar fills from 0 to full over a few frames, then follows the HP.
  EXPECT_EQ(g.mode(), RVBattlerGauge::MODE::In);
  EXPECT_FALSE(g.label()->object().activeInHierarchy());
  EXPECT_EQ(g.fill()->spriteName, "BattlerHpGaugeB");
  EXPECT_LT(g.slider()->value(), 0.2f);
  int frames = 0;
  while (g.mode() == RVBattlerGauge::MODE::In && frames < 200) {
    f.Step();
    ++frames;
  }
  EXPECT_EQ(g.mode(), RVBattlerGauge::MODE::Run);
  EXPECT_GT(frames, 10);
  EXPECT_FLOAT_EQ(g.slider()->value(), 1);
  b->Slip(300);  // half its 600
  f.Step();
  EXPECT_GT(g.slider()->value(), 0.5f);
  EXPECT_LT(g.slider()->value(), 1.0f);
  f.Step(120);
  EXPECT_FLOAT_EQ(g.slider()->value(), 0.5f);
}

TEST(BattlerGauge, AnEnemysBarIsRedAndItsGaugeStandsOverTheMirroredHead) {
  BattleFixture f(OneCard());
  RVBattler* p = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattler* e = f.Enemy(DATA::zonbi, {-300, 0, 0});
  f.StartAll();
  EXPECT_EQ(GaugeOf(e).fill()->spriteName, "BattlerHpGaugeR");
  EXPECT_EQ(GaugeOf(p).transform().localPosition.y, GaugeOf(e).transform().localPosition.y);
  EXPECT_EQ(GaugeOf(p).transform().localPosition.x, -GaugeOf(e).transform().localPosition.x);
}

// Each side reads apart at a glance: its own ground ring under it and its own mark at the leading
// end of its bar (ours advance left, the foe's right), from the countdown on.
TEST(BattlerGauge, EachSidesMarkAndRingTellAlliesFromEnemies) {
  BattleData d = OneCard(3);
  d.cards[0]._image = TEXTURE::_29_zonbi_card;
  BattleFixture f(d, {}, /*pictures=*/true);
  RVBattler* p = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattler* e = f.Enemy(DATA::zonbi, {-300, 0, 0});
  f.Step(10);  // the card atlas arrives
  for (RVBattler* b : {p, e}) {
    ASSERT_EQ(b->mode(), RVBattler::MODE::Wait);
    const bool ours = b == p;
    engine::ui::Sprite* mark = GaugeOf(b).side();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->spriteName, ours ? RVBattlerGauge::kPlayerSideSprite : RVBattlerGauge::kEnemySideSprite);
    EXPECT_TRUE(mark->object().activeInHierarchy()) << "shown during the countdown";
    EXPECT_FLOAT_EQ(mark->transform().localPosition.x, ours ? -RVBattlerGauge::kSideMarkOffset : RVBattlerGauge::kSideMarkOffset);
    EXPECT_EQ(b->hitArea()->spriteName, ours ? RVBattleLayout::kPlayerGroundRing : RVBattleLayout::kEnemyGroundRing);
  }
  f.StartAll();
  EXPECT_EQ(GaugeOf(p).side()->spriteName, RVBattlerGauge::kPlayerSideSprite) << "kept once it acts";
}

// The icons shown, in order of change, over `seconds` of battle time.
std::vector<std::pair<double, std::string>> Icons(BattleFixture& f, RVBattlerGauge& g, double seconds) {
  std::vector<std::pair<double, std::string>> out;
  std::int32_t key = -2;
  const double start = f.clock().time();
  while (f.clock().time() - start < seconds) {
    f.Step();
    if (g.keyIndex() != key) {
      key = g.keyIndex();
      out.push_back({f.clock().time() - start, key < 0 ? "" : g.state()->spriteName});
    }
  }
  return out;
}

TEST(BattlerGauge, ActiveStatusesTakeTurnsEachPulsingHalfASecond) {
  BattleFixture f(OneCard());
  f.registry->SetEnabledAction(false);
  RVBattler* b = f.Player(DATA::zonbi, {300, 0, 0});
  f.StartAll();
  RVBattlerGauge& g = GaugeOf(b);
  f.Step(120);  // the bar has filled
  ASSERT_EQ(g.mode(), RVBattlerGauge::MODE::Run);
  EXPECT_EQ(g.keyIndex(), -1) << "no status: no icon";
  EXPECT_FLOAT_EQ(g.state()->alpha(), 0);
  b->SetState(STATE_TYPE::Poison);
  b->SetState(STATE_TYPE::AttackDown);
  const auto icons = Icons(f, g, 2.1);
  ASSERT_GE(icons.size(), 4u);
  EXPECT_EQ(icons[0].second, "AttackDownIcon");
  EXPECT_EQ(icons[1].second, "PoisonIcon");
  EXPECT_EQ(icons[2].second, "AttackDownIcon");
  EXPECT_EQ(icons[3].second, "PoisonIcon");
  for (std::size_t i = 1; i < icons.size(); ++i) EXPECT_NEAR(icons[i].first - icons[i - 1].first, 0.5, 1.5 / 60);
  // While the battle is paused the pulse stands still.
  f.clock().SetTimeScale(0);
  const float alpha = g.state()->alpha();
  const std::int32_t key = g.keyIndex();
  f.Step(90);
  EXPECT_EQ(g.keyIndex(), key);
  EXPECT_FLOAT_EQ(g.state()->alpha(), alpha);
}

TEST(BattlerGauge, AnAuraShowsTheUpIconsWithoutTheirTimers) {
  BattleFixture f(OneCard());
  f.registry->SetEnabledAction(false);
  RVBattler* b = f.Player(DATA::zonbi, {300, 0, 0});
  f.StartAll();
  f.Step(120);
  ASSERT_EQ(GaugeOf(b).mode(), RVBattlerGauge::MODE::Run);
  b->Board(BOARD_TYPE::StateUp, true);
  std::vector<std::string> names;
  for (const auto& [at, name] : Icons(f, GaugeOf(b), 1.6)) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"AttackUpIcon", "DefenceUpIcon", "MoveUpIcon", "AttackUpIcon"}));
}

}  // namespace
