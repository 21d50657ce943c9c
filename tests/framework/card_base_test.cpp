/*
 * Checks how a card's data row turns into a card face. The first tests call the pure choices,
 * which base, frame and icon a row gets, without a game. The fixture then puts a real card in a
 * headless world with small registered atlases, where the art arrives some frames after Setup and
 * is held by a counted reference. The last test runs the authored card table through a card and
 * measures where the pictures land.
 */
#include "framework/card_base.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "framework/resource_manager.h"
#include "framework/texture_manager.h"
#include "support/fixture_art.h"
#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

// The costs come in the order red, blue, green, yellow. The default image 1 is the first entry of
// the fixture's texture table, and the fixed adjust and scale are what the placement test expects
// back as position {3, -4, 0} and scale 0.5.
RVcardDBDataCommand Card(int r, int b, int g, int y, int unique = 0, ACTION_TYPE action = ACTION_TYPE::NearAttack,
                         int image = 1) {
  RVcardDBDataCommand c;
  c._charCostR = r;
  c._charCostB = b;
  c._charCostG = g;
  c._charCostY = y;
  c._uniqueness = unique;
  c._actionType = action;
  c._image = static_cast<TEXTURE>(image);
  c._adjust = {3, -4, 0};
  c._scale = 0.5f;
  return c;
}

// `single` is the cost to show when exactly one colour has a non-zero cost, and -1 when the face
// has to use the badge of several costs.
struct LookCase {
  int r, b, g, y, unique;
  const char* base;
  const char* frame;
  int single;
};

class CardLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(CardLook, BaseAndFrameFollowTheColourCostsAndUniqueness) {
  const LookCase c = GetParam();
  const auto look = RVCardBase::LookOf(Card(c.r, c.b, c.g, c.y, c.unique));
  EXPECT_EQ(look.base, c.base);
  EXPECT_EQ(look.frame, c.frame);
  EXPECT_EQ(look.singleCost, c.single);
}

// The letter is the one colour with a non-zero cost, or M for none or several; a non-zero
// uniqueness adds U. So {0, 0, 1, 0, 7} gives G, U and cost 1, while in {3, 0, -1, 0, 0} the
// negative green counts as a second colour and gives M and -1.
INSTANTIATE_TEST_SUITE_P(Costs, CardLook,
                         ::testing::Values(LookCase{2, 0, 0, 0, 0, "CardBaseR", "CardFrameR", 2},
                                           LookCase{2, 0, 0, 0, 1, "CardBaseR", "CardFrameRU", 2},
                                           LookCase{0, 4, 0, 0, 0, "CardBaseB", "CardFrameB", 4},
                                           LookCase{0, 0, 1, 0, 7, "CardBaseG", "CardFrameGU", 1},
                                           LookCase{0, 0, 0, 3, 0, "CardBaseY", "CardFrameY", 3},
                                           LookCase{1, 1, 0, 0, 0, "CardBaseM", "CardFrameM", -1},
                                           LookCase{1, 1, 1, 1, 1, "CardBaseM", "CardFrameMU", -1},
                                           LookCase{0, 0, 0, 0, 0, "CardBaseM", "CardFrameM", -1},
                                           LookCase{3, 0, -1, 0, 0, "CardBaseM", "CardFrameM", -1}));

TEST(CardIcon, NearAndFarAttacksHaveTheirIconsEverythingElseSupport) {
  EXPECT_STREQ(RVCardBase::IconSpriteName(ACTION_TYPE::NearAttack), "CardIconAttack");
  EXPECT_STREQ(RVCardBase::IconSpriteName(ACTION_TYPE::FarAttack), "CardIconFar");
  for (ACTION_TYPE t : {ACTION_TYPE::None, ACTION_TYPE::Support, ACTION_TYPE::Summon, ACTION_TYPE::Mana})
    EXPECT_STREQ(RVCardBase::IconSpriteName(t), "CardIconSupport");
}

// Puts one card in the world with three known textures. Entries 1 and 2 have registered atlases;
// entry 3 names an atlas that is not registered, for the case of art that never arrives. The
// atlases and the table are set up before the texture manager is loaded and the card is created.
class CardFaceTest : public ::testing::Test {
 protected:
  CardFaceTest() {
    rvtest::RegisterAtlas("Textures/CfArtA", {"a"});
    rvtest::RegisterAtlas("Textures/CfArtB", {"b"});
    RVResourceManager::instance().SetTextureTable({
        {1, TEXTURE_TYPE::Atlas, "", "CfArtA", "a", 8, 8},
        {2, TEXTURE_TYPE::Atlas, "", "CfArtB", "b", 8, 8},
        {3, TEXTURE_TYPE::Atlas, "", "CfNoSuchArt", "m", 8, 8},
    });
    RVTextureManager::Load();
    textures = RVTextureManager::instance();
    card = game.Instantiate(RVCardLayout::kTemplate).GetComponent<RVCardBase>();
    game.Step();
  }
  // How many references are held on an atlas; 0 once the last one is given back.
  int Count(const char* file) const { return textures->atlasContainer().count(file); }
  bool Shown(engine::Component* c) const { return c->object().activeSelf(); }

  engine::testing::Headless game;
  // Must stay declared below `game`: members are built in declaration order, and this one needs
  // the data folder of a finished game.
  rvtest::FixtureResources art{game.dataDir()};
  RVTextureManager* textures = nullptr;
  RVCardBase* card = nullptr;
};

TEST_F(CardFaceTest, ASingleColourShowsItsCostAndHidesTheBadge) {
  const auto row = Card(0, 0, 0, 3, 0, ACTION_TYPE::FarAttack);
  card->Setup(row);
  EXPECT_EQ(card->baseSprite()->spriteName, "CardBaseY");
  EXPECT_EQ(card->frame()->spriteName, "CardFrameY");
  EXPECT_EQ(card->icon()->spriteName, "CardIconFar");
  EXPECT_TRUE(Shown(card->cost()));
  EXPECT_EQ(card->cost()->text(), "3");
  EXPECT_FALSE(card->cost()->font.empty());
  EXPECT_FALSE(Shown(card->costs()));
  // The card keeps the address of the row, not a copy, so a row has to outlive its use by the
  // card. That is why the tests pass named locals to Setup and not temporaries.
  EXPECT_EQ(card->data(), &row);
}

TEST_F(CardFaceTest, TheBadgeCentresTheShownColours) {
  const auto two = Card(1, 1, 0, 0);
  card->Setup(two);
  EXPECT_FALSE(Shown(card->cost()));
  ASSERT_TRUE(Shown(card->costs()));
  RVCardCost& b = *card->costs();
  // Shown colours stand 21 units apart and centred, in the order red, blue, green, yellow: colour
  // i of n is at (i - (n - 1) / 2) * 21. Two give -10.5 and 10.5; four give -31.5, -10.5, 10.5 and
  // 31.5.
  EXPECT_EQ(b._costR->object().transform().localPosition, (engine::Vec3{-10.5f, -46, 0}));
  EXPECT_EQ(b._costB->object().transform().localPosition, (engine::Vec3{10.5f, -46, 0}));
  EXPECT_FALSE(b._costG->object().activeSelf());
  EXPECT_EQ(b._costR->label()->text(), "1");
  const auto four = Card(1, 2, 3, 4);
  card->Setup(four);
  const float xs[] = {-31.5f, -10.5f, 10.5f, 31.5f};
  RVLabelIcon* holders[] = {b._costR.get(), b._costB.get(), b._costG.get(), b._costY.get()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(holders[i]->object().activeSelf());
    EXPECT_FLOAT_EQ(holders[i]->object().transform().localPosition.x, xs[i]);
    EXPECT_EQ(holders[i]->label()->text(), std::to_string(i + 1));
  }
  const auto none = Card(0, 0, 0, 0);
  card->Setup(none);
  // A row without costs still chooses the badge over the single cost, but with all four holders
  // hidden, so the face shows no number.
  EXPECT_TRUE(Shown(card->costs()));
  for (RVLabelIcon* h : holders) EXPECT_FALSE(h->object().activeSelf());
}

TEST_F(CardFaceTest, TheArtArrivesPlacedByTheNewestRowAndReferencesAreSwapped) {
  const auto a = Card(2, 0, 0, 0, 0, ACTION_TYPE::NearAttack, 1);
  auto b = Card(2, 0, 0, 0, 0, ACTION_TYPE::NearAttack, 2);
  b._adjust = {10, 20, 0};
  b._scale = 2;
  card->Setup(a);
  // The image stays hidden until its art is there; two steps are enough for the registered
  // atlases.
  EXPECT_FALSE(Shown(card->image()));
  game.Step(2);
  ASSERT_TRUE(Shown(card->image()));
  EXPECT_EQ(card->image()->spriteName, "a");
  EXPECT_EQ(card->image()->object().transform().localPosition, (engine::Vec3{3, -4, 0}));
  EXPECT_EQ(card->image()->object().transform().localScale, (engine::Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Count("CfArtA"), 1);
  card->Setup(a);  // the same card again: still one reference
  game.Step(2);
  EXPECT_EQ(Count("CfArtA"), 1);
  // Changing to a row with other art has to give back the old atlas and take the new one: CfArtA
  // falls to 0 and CfArtB rises to 1. Position and scale must come from row b as well, not from
  // the row shown before.
  card->Setup(b);
  game.Step(2);
  EXPECT_EQ(Count("CfArtA"), 0);
  EXPECT_EQ(Count("CfArtB"), 1);
  EXPECT_EQ(card->image()->spriteName, "b");
  EXPECT_EQ(card->image()->object().transform().localPosition, (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(card->image()->object().transform().localScale, (engine::Vec3{2, 2, 2}));
}

// Image 3 points to the atlas that was never registered. The picture stays hidden, yet frame and
// cost are filled in, so Setup does not wait for the art.
TEST_F(CardFaceTest, AnArtThatNeverArrivesLeavesTheRestComplete) {
  const auto row = Card(0, 5, 0, 0, 1, ACTION_TYPE::Support, 3);
  card->Setup(row);
  game.Step(5);
  EXPECT_FALSE(Shown(card->image()));
  EXPECT_EQ(card->frame()->spriteName, "CardFrameBU");
  EXPECT_EQ(card->cost()->text(), "5");
}

// One base depth of 10 fans out in drawing order: base 10, image 11, frame 12, icon 13, cost icons
// 14, cost numbers 15. Yellow costs nothing in this row and its holder is hidden, but it is tinted
// too, so a later row that shows it has the right colour.
TEST_F(CardFaceTest, DepthAndColourReachEveryWidget) {
  const auto row = Card(1, 1, 0, 0);
  card->Setup(row);
  card->SetDepth(10);
  card->SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(card->baseSprite()->depth, 10);
  EXPECT_EQ(card->image()->depth, 11);
  EXPECT_EQ(card->frame()->depth, 12);
  EXPECT_EQ(card->icon()->depth, 13);
  EXPECT_EQ(card->costs()->_costR->icon()->depth, 14);
  EXPECT_EQ(card->costs()->_costR->label()->depth, 15);
  EXPECT_EQ(card->cost()->depth, 15);
  EXPECT_EQ(card->costs()->_costY->label()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(card->image()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

// Every card of the authored card table, on a face with its generated picture: the picture that
// its row's `adjust` and `scale` place lies inside the face's art window.
TEST(CardArtFit, EveryCardsPictureLiesInTheArtWindow) {
  engine::testing::Headless game;
  RVGameData data;
  ASSERT_TRUE(data.Initialize()) << data.error();
  RVResourceManager::Initialize();
  RVTextureManager::Load();
  RVCardBase* card = game.Instantiate(RVCardLayout::kTemplate).GetComponent<RVCardBase>();
  game.Step();
  const auto* cards = data.GetSubset<RVcardDBDataSubset>();
  ASSERT_NE(cards, nullptr);
  const engine::Rect window = RVCardLayout::kArtWindow;
  int shown = 0;
  for (const auto& row : cards->data()) {
    if (row->image() == TEXTURE::none) continue;
    card->Setup(*row);
    engine::ui::Sprite& art = *card->image();
    // Gives the art up to ten frames to arrive and stops as soon as it is shown.
    for (int i = 0; i < 10 && !art.object().activeSelf(); ++i) game.Step();
    const int id = static_cast<int>(row->id());
    ASSERT_TRUE(art.object().activeSelf()) << "card " << id << ": its picture never arrived";
    ASSERT_NE(art.sprite(), nullptr) << "card " << id;
    const engine::Vec3 at = art.transform().localPosition, scale = art.transform().localScale;
    const engine::Rect r = art.localRect();
    // The sprite's own rectangle is scaled about its origin and then moved by the position. With
    // r.x = -50, width 100, scale 0.5 and at.x = 3, the picture covers x from -22 to 28.
    const float x0 = at.x + r.x * scale.x, x1 = at.x + (r.x + r.width) * scale.x;
    const float y0 = at.y + r.y * scale.y, y1 = at.y + (r.y + r.height) * scale.y;
    EXPECT_TRUE(x0 >= window.x && x1 <= window.x + window.width && y0 >= window.y && y1 <= window.y + window.height)
        << "card " << id << ": its " << art.width() << " x " << art.height() << " picture covers x " << x0 << ".." << x1
        << ", y " << y0 << ".." << y1 << " of the face; its art window is x " << window.x << ".." << window.x + window.width
        << ", y " << window.y << ".." << window.y + window.height;
    ++shown;
  }
  // Rows without a picture are skipped, so this keeps the test from passing on a table where next
  // to nothing was measured.
  EXPECT_GT(shown, 100);
}

}  // namespace
