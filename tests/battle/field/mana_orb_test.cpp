// Mana orbs: where they land, their timeline on the battle clock and the mana they bring.
#include "battle/field/mana_orb.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;

TEST(ManaOrb, ARandomOrbLandsOnTheEllipseAroundTheFieldsLowerMiddle) {
  BattleFixture f(BattleData{});
  std::set<MANA_TYPE> colours;
  for (int i = 0; i < 200; ++i) {
    RVMana* orb = f.registry->Mana(i % 2 ? MANA_TYPE::Random : MANA_TYPE::None);
    const engine::Vec3 p = orb->targetPos();
    EXPECT_GE(p.x, -960.0f);
    EXPECT_LE(p.x, 960.0f);
    EXPECT_GE(p.y, -248.0f);
    EXPECT_LE(p.y, -152.0f);
    // On the ellipse's disc: (x / 960)^2 + ((y + 200) / 48)^2 <= 1.
    EXPECT_LE(p.x * p.x / (960.0f * 960.0f) + (p.y + 200) * (p.y + 200) / (48.0f * 48.0f), 1.0001f);
    EXPECT_EQ(orb->basePos(), (engine::Vec3{p.x, 720, 0}));
    colours.insert(orb->type());
    EXPECT_EQ(orb->image()->spriteName, RVBattleLayout::kManaSprites[static_cast<int>(orb->type()) - 1]);
  }
  EXPECT_EQ(colours, (std::set<MANA_TYPE>{MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow}));
  EXPECT_EQ(f.registry->Mana(MANA_TYPE::Green)->type(), MANA_TYPE::Green);
}

TEST(ManaOrb, FallsBouncesWaitsAndFliesItsManaInAbout1_28SecondsOfBattleTime) {
  BattleFixture f(BattleData{});
  bool left = false;
  RVMana* orb = f.registry->Mana(MANA_TYPE::Yellow, [&] { left = true; });
  engine::Weak<RVMana> watch(orb);
  std::vector<std::pair<int, RVMana::MODE>> phases{{0, RVMana::MODE::Fall}};
  EXPECT_EQ(orb->panel()->depth, RVBattleLayout::kManaFallDepth);
  int frame = 0;
  while (watch && f.cards->mana.empty() && frame < 200) {
    f.Step();
    ++frame;
    if (watch && watch->mode() != phases.back().second) phases.push_back({frame, watch->mode()});
    if (frame == 5) {  // stopping the battle clock holds the orb where it is
      f.clock().SetTimeScale(0);
      const engine::Vec3 at = orb->localPosition();
      f.Step(30);
      EXPECT_EQ(orb->localPosition(), at);
      f.clock().SetTimeScale(1);
    }
  }
  // 0.25 s falling, 1/3 s and 0.25 s bouncing, 0.2 s waiting, 0.25 s flying (frames of 1/60 s).
  const std::vector<std::pair<int, RVMana::MODE>> expected{{0, RVMana::MODE::Fall},  {15, RVMana::MODE::Bound1},
                                                           {35, RVMana::MODE::Bound2}, {50, RVMana::MODE::Wait},
                                                           {62, RVMana::MODE::Move}};
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(frame, 77);  // the mana arrives, and the orb leaves the registry
  // An orb belongs to no side: whoever dropped it, its mana goes to the player's gauge.
  EXPECT_EQ(f.cards->mana, (std::vector<MANA_TYPE>{MANA_TYPE::Yellow}));
  EXPECT_FALSE(f.registry->isListed(orb));
  EXPECT_TRUE(left);  // its wait calls back in the same frame
}

TEST(ManaOrb, FliesToItsColoursGaugeRaisedToTheScreensTop) {
  struct Case {
    int w, h;
    float y;
  };
  for (Case c : {Case{960, 720, 554}, Case{1920, 1080, 434}}) {
    BattleFixture f(BattleData{}, {c.w, c.h});
    RVMana* orb = f.registry->Mana(MANA_TYPE::Blue);
    while (orb->mode() != RVMana::MODE::Move) f.Step();
    f.Step(14);  // the last frame before it arrives: 14/15 of the way
    const engine::Vec3 goal{-48, c.y, 0};
    const engine::Vec3 p = orb->localPosition();
    const float k = 14.0f / 15.0f;
    EXPECT_NEAR(p.x, orb->targetPos().x * (1 - k) + goal.x * k, 0.5f) << c.w;
    EXPECT_NEAR(p.y, orb->targetPos().y * (1 - k) + goal.y * k, 0.5f) << c.w;
    EXPECT_EQ(orb->panel()->depth, RVBattleLayout::kManaMoveDepth);
    EXPECT_NEAR(orb->object().transform().localScale.x, 1 + 0.5f * k, 1e-3);
  }
}

}  // namespace
