// The hand card under real touches: a drop on the circle summons where the art stood and pays; the
// drag gates (mana, the unique rule, a card still settling); the limit at the drop and its marker;
// a tap selects; the tutorial's tint leaves a card playable; a drag turns auto play off.
#include "battle/hand/battle_card.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/layout.h"
#include "support/battle_scene.h"
#include "support/hand_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::Fighter;
using rvtest::HandFixture;
using rvtest::HandOptions;

constexpr DATA kA = DATA::zonbi, kB = DATA::gagu, kU = DATA::migo;

struct Hand {
  explicit Hand(int redCost = 1, std::vector<DATA> deck = {kA, kB}, bool pictures = false)
      : f(Data(redCost, pictures), Options(std::move(deck), pictures)) {
    f.registry().SetEnabledAction(false);
    f.Step(60);  // the hand slides in and settles
    f.SetMana(5, 5, 5, 5);
  }
  static BattleData Data(int redCost, bool pictures) {
    BattleData d;
    d.cards = {Fighter(kA), Fighter(kB), Fighter(kU)};
    for (auto& c : d.cards) {
      if (pictures) c._image = TEXTURE::_29_zonbi_card;
      c._charCostR = redCost;
      c._aliveTime = 1000;
      c._name = MSG::CardName_zonbi;
    }
    d.cards[2]._uniqueness = 1;
    return d;
  }
  static HandOptions Options(std::vector<DATA> deck, bool pictures) {
    HandOptions o;
    o.deck = std::move(deck);
    o.pictures = pictures;
    return o;
  }
  // Where the finger goes for the art (lifted 100 above it) to stand on a field point.
  engine::Vec2 FingerFor(engine::Vec3 field) const { return f.UiOfField(field) - engine::Vec2{0, 100}; }
  engine::Vec2 At(RVBattleCard* card) const { return HandFixture::UiOf(card->object()); }

  HandFixture f;
};

TEST(BattleCard, ADropOnTheCircleSummonsWhereTheArtStoodAndPays) {
  Hand h;
  RVBattleCard* card = h.f.Card(0);
  const DATA id = card->data()->id();
  h.f.host().game.Drag(h.At(card), h.FingerFor({650, 40, 0}), 12);
  const auto battlers = h.f.PlayerBattlers();
  ASSERT_EQ(battlers.size(), 1u);
  EXPECT_EQ(battlers[0]->data()->id(), id);
  EXPECT_NEAR(battlers[0]->localPosition().x, 650, 6);
  EXPECT_NEAR(battlers[0]->localPosition().y, 40, 6);
  EXPECT_EQ(h.f.cards->manas(), (std::array<std::int32_t, 4>{4, 5, 5, 5}));
  EXPECT_EQ(h.f.host().oneShots().back(), "SE_Battle_04_CardSummon");
  // The card left the hand; in the same frame its replacement started to slide in.
  ASSERT_NE(h.f.Card(0), nullptr);
  EXPECT_NE(h.f.Card(0), card);
  EXPECT_TRUE(h.f.Card(0)->tweening());
  // No new drag before the replacement has settled.
  EXPECT_TRUE(RVBattleCard::sDragging());
  h.f.Step(60);
  EXPECT_FALSE(RVBattleCard::sDragging());
}

TEST(BattleCard, ADropOnTheCircleCountsWhileTheTutorialHasLiftedIt) {
  Hand h;
  // The first tutorial lifts the circle above its dimming: another parent, the same place on screen.
  RVSummonCircle& circle = *h.f.registry().playerCircle();
  engine::Object& layer = h.f.host().root->AddChild("TutorialLayer");
  layer.transform().localPosition = {13, -7, 0};
  circle.object().SetParent(&layer, /*keepWorldPosition=*/true);
  ASSERT_NE(circle.localPosition(), RVBattleLayout::kPlayerCirclePosition);
  RVBattleCard* card = h.f.Card(0);
  h.f.host().game.Drag(h.At(card), h.FingerFor({700, 0, 0}), 12);
  ASSERT_EQ(h.f.PlayerBattlers().size(), 1u);
  EXPECT_NEAR(h.f.PlayerBattlers()[0]->localPosition().x, 700, 6);
  // Off the circle it is still refused.
  RVBattleCard* other = h.f.Card(1);
  h.f.Step(60);
  h.f.host().game.Drag(h.At(other), h.FingerFor({0, 0, 0}), 12);
  EXPECT_EQ(h.f.PlayerBattlers().size(), 1u);
}

TEST(BattleCard, ADropOutsideTheCircleSendsTheCardBack) {
  Hand h;
  RVBattleCard* card = h.f.Card(1);
  const engine::Vec3 slot = card->basePos();
  h.f.host().game.Drag(h.At(card), h.FingerFor({0, 0, 0}), 12);
  EXPECT_TRUE(h.f.PlayerBattlers().empty());
  EXPECT_TRUE(card->tweening());
  EXPECT_EQ(h.f.cards->manas(), (std::array<std::int32_t, 4>{5, 5, 5, 5}));
  // A drag of another card while this one settles is refused.
  RVBattleCard* other = h.f.Card(2);
  h.f.host().game.Press(h.At(other));
  h.f.Step();
  h.f.host().game.MoveTo(h.At(other) + engine::Vec2{0, 60});
  h.f.Step();
  EXPECT_FALSE(other->dragging());
  h.f.host().game.Release(h.At(other));
  h.f.Step(60);
  EXPECT_FALSE(card->tweening());
  EXPECT_EQ(card->object().transform().localPosition, slot);
}

TEST(BattleCard, ACardThePlayerCannotAffordIsNotDraggedButATapSelectsIt) {
  Hand h(/*redCost=*/9);
  RVBattleCard* card = h.f.Card(0);
  EXPECT_FALSE(card->enable());
  EXPECT_EQ(card->cardBase()->baseSprite()->color, RVBattleCard::kUnplayable);
  // Its monster is dimmed less than its face, so it stays recognisable.
  EXPECT_EQ(card->cardBase()->image()->color, RVBattleCard::kUnplayableArt);
  EXPECT_GT(RVBattleCard::kUnplayableArt.r, RVBattleCard::kUnplayable.r);
  h.f.host().game.Drag(h.At(card), h.FingerFor({700, 0, 0}), 12);
  EXPECT_TRUE(h.f.PlayerBattlers().empty());
  EXPECT_FALSE(card->dragging());
  h.f.host().game.Tap(h.At(card));
  EXPECT_EQ(h.f.cards->current(), card);
  EXPECT_TRUE(card->select()->object().activeInHierarchy());
  EXPECT_FALSE(h.f.cards->parts().nameLabel->text().empty());
  EXPECT_EQ(card->object().transform().localPosition, card->basePos() + RVBattleCard::kSelectedLift);
  // Selecting another card puts the first back.
  RVBattleCard* second = h.f.Card(1);
  h.f.host().game.Tap(h.At(second));
  EXPECT_EQ(h.f.cards->current(), second);
  EXPECT_FALSE(card->select()->object().activeInHierarchy());
  EXPECT_EQ(card->object().transform().localPosition, card->basePos());
}

TEST(BattleCard, AUniqueCardWhoseBattlerStandsIsGreyAndStays) {
  Hand h(1, {kU});
  h.f.field.Player(kU, {500, 0, 0});
  h.f.cards->UpdateEnable();
  RVBattleCard* card = h.f.Card(0);
  EXPECT_FALSE(card->enable());
  EXPECT_EQ(card->cardBase()->baseSprite()->color, RVBattleCard::kUnplayable);
  // Its monster is dimmed less than its face, so it stays recognisable.
  EXPECT_EQ(card->cardBase()->image()->color, RVBattleCard::kUnplayableArt);
  EXPECT_GT(RVBattleCard::kUnplayableArt.r, RVBattleCard::kUnplayable.r);
  h.f.host().game.Drag(h.At(card), h.FingerFor({700, 0, 0}), 12);
  EXPECT_EQ(h.f.PlayerBattlers().size(), 1u);
}

TEST(BattleCard, AtTheLimitTheMarkerShowsOverTheCircleAndTheDropIsRefused) {
  Hand h;
  for (int i = 0; i < RVConst::summonLimitNum; ++i) h.f.field.Player(kA, {200, -250 + 15.0f * static_cast<float>(i), 0});
  RVBattleCard* card = h.f.Card(0);
  engine::testing::Headless& game = h.f.host().game;
  const engine::Vec2 from = h.At(card), to = h.FingerFor({700, 0, 0});
  game.Press(from);
  game.Step();
  for (int i = 1; i <= 10; ++i) {
    game.MoveTo(from + (to - from) * (static_cast<float>(i) / 10));
    game.Step();
  }
  game.Step(6);  // the lift has grown
  ASSERT_TRUE(card->dragging());
  EXPECT_TRUE(card->over()->object().activeInHierarchy());
  EXPECT_EQ(card->cardBase()->baseSprite()->color, RVBattleCard::kDragRefused);
  game.Release(to);
  game.Step();
  EXPECT_EQ(h.f.registry().playerBatllerCount(), RVConst::summonLimitNum);
  EXPECT_FALSE(card->over()->object().activeInHierarchy());
  EXPECT_TRUE(card->tweening());
  EXPECT_EQ(h.f.cards->manas(), (std::array<std::int32_t, 4>{5, 5, 5, 5}));
}

TEST(BattleCard, TheTutorialsGreyDoesNotStopADragAndADragStopsAutoPlay) {
  Hand h;
  h.f.cards->SetEnabledCard(false);
  RVBattleCard* card = h.f.Card(0);
  EXPECT_EQ(card->cardBase()->baseSprite()->color, RVBattleCard::kUnplayable);
  EXPECT_TRUE(card->enable());
  h.f.cards->SetAutoMode(true);
  h.f.host().game.Drag(h.At(card), h.FingerFor({700, 0, 0}), 12);
  EXPECT_FALSE(h.f.cards->isAutoMode());
  // Auto play had its summon at the edge; the drag's stands on the circle.
  bool dropped = false;
  for (RVBattler* b : h.f.PlayerBattlers()) dropped = dropped || std::abs(b->localPosition().x - 700) < 6;
  EXPECT_TRUE(dropped);
}

TEST(BattleCard, WhileDraggedOnlyTheArtShowsAtTheBattlersSize) {
  Hand h(1, {kA}, /*pictures=*/true);
  RVBattleCard* card = h.f.Card(0);
  ASSERT_TRUE(card->actor()->object().activeInHierarchy()) << "the art has arrived";
  engine::testing::Headless& game = h.f.host().game;
  game.Press(h.At(card));
  game.Step();
  game.MoveTo(h.At(card) + engine::Vec2{0, 80});
  game.Step(10);
  ASSERT_TRUE(card->dragging());
  EXPECT_EQ(card->cardBase()->baseSprite()->transform().localScale, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(card->cardBase()->frame()->transform().localScale, (engine::Vec3{0, 0, 0}));
  // The art at the battler's size on the field: the card's battleScale, drawn larger, at the
  // field's half size.
  const float s = card->data()->battleScale() * RVBattleLayout::kBattlerDrawScale * 0.5f;
  EXPECT_FLOAT_EQ(card->actor()->transform().localScale.x * RVBattleCard::kHandScale, s);
  EXPECT_EQ(card->actor()->transform().localPosition, card->DragArtPosition());
  game.Release(h.At(card) + engine::Vec2{0, 80});
  game.Step(12);
  EXPECT_EQ(card->cardBase()->baseSprite()->transform().localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(card->actor()->transform().localPosition, card->data()->adjust());
}

// In the battle scene, where the input manager reads the frame's touches before the camera hands
// them out (as in the game): a flick, the whole way in the frame the drag starts, then a short move
// on. The art follows the finger 100 above it, never the way to the start twice.
TEST(BattleCardInTheScene, AQuickDragCountsItsFirstMovementOnceAndDropsWhereTheArtStood) {
  for (const engine::Vec2 firstMove : {engine::Vec2{-200, 150}, engine::Vec2{300, 240}, engine::Vec2{0, 6}}) {
    rvtest::BattleSceneFixture f;
    f.Start(SHEET::stage_0101, 10);
    f.registry().SetEnabledAction(false);
    f.cards().AddMana(MANA_TYPE::Red, 20, false);
    f.cards().AddMana(MANA_TYPE::Blue, 20, false);
    f.cards().AddMana(MANA_TYPE::Green, 20, false);
    f.cards().AddMana(MANA_TYPE::Yellow, 20, true);
    f.game.Step(30);
    RVBattleCard* card = f.cards().cards()[2];
    ASSERT_TRUE(card && card->enable() && !card->tweening());
    const engine::Vec2 from = f.At(card->object());
    f.game.Press(from);
    f.game.Step();
    f.game.MoveTo(from + firstMove);
    f.game.Step();
    ASSERT_TRUE(card->dragging());
    f.game.Step(8);  // the lift has grown
    engine::Vec2 art = f.At(card->object());
    EXPECT_NEAR(art.x, from.x + firstMove.x, 0.5f) << firstMove.x << ", " << firstMove.y;
    EXPECT_NEAR(art.y, from.y + firstMove.y + 100, 0.5f) << firstMove.x << ", " << firstMove.y;
    // The art on the circle's middle: the monster stands there.
    const engine::Vec2 finger = rvtest::UiPoint(f.registry().playerCircle()->object()) - engine::Vec2{0, 100};
    f.game.MoveTo(finger);
    f.game.Step();
    art = f.At(card->object());
    EXPECT_NEAR(art.x, finger.x, 0.5f);
    EXPECT_NEAR(art.y, finger.y + 100, 0.5f);
    const std::int32_t before = f.registry().playerBatllerCount();
    f.game.Release(finger);
    f.game.Step();
    ASSERT_EQ(f.registry().playerBatllerCount(), before + 1) << firstMove.x << ", " << firstMove.y;
    const RVActor* summoned = f.registry().list().back();
    EXPECT_NEAR(summoned->localPosition().x, RVBattleLayout::kPlayerCirclePosition.x, 2);
    EXPECT_NEAR(summoned->localPosition().y, RVBattleLayout::kPlayerCirclePosition.y, 2);
  }
}

}  // namespace
