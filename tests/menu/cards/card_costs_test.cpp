// The spending arithmetic of the card screens on a card fixture: prices by rarity, the duplicate
// and crush clamps, the level caps, the costs summed over the levels crossed, and the check that
// stops a staged spend the record cannot cover before anything changes.
#include "menu/cards/card_costs.h"

#include <gtest/gtest.h>

#include "framework/game_manager.h"
#include "menu/cards/card_fixture.h"

namespace {

using rvtest::CardId;

// Each price in the row equals the position of its column, 1 for _numN up to 6 for _numURU, so the
// number CollectionColumn answers tells which column it read.
TEST(CardCosts, ThePriceColumnFollowsRarityAndUniqueness) {
  RVcollectionDBDataCommand row;
  row._numN = 1, row._numHN = 2, row._numR = 3, row._numRU = 4, row._numSRU = 5, row._numURU = 6;
  struct Case {
    int rarity, unique, column;
  };
  // Uniqueness splits rarity 2 into two columns, 3 for a plain card and 4 for a unique one, while
  // rarity 0 reads column 1 either way. A uniqueness of 2 at that rarity, and the rarities 5 and
  // -1, fall back to column 1.
  const Case cases[] = {{0, 0, 1}, {0, 1, 1}, {1, 1, 2}, {2, 0, 3}, {2, 1, 4}, {2, 2, 1}, {3, 0, 5}, {4, 1, 6}, {5, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    RVcardDBDataCommand card = rvtest::Card(CardId(0), c.rarity);
    card._uniqueness = c.unique;
    EXPECT_EQ(RVCardCosts::CollectionColumn(row, card), c.column) << c.rarity << "/" << c.unique;
  }
}

TEST(CardCosts, CountsAreClampedAsEachScreenSays) {
  EXPECT_EQ(RVCardCosts::StepOf("Plus1Button"), 1);
  EXPECT_EQ(RVCardCosts::StepOf("Plus10Button"), 10);
  EXPECT_EQ(RVCardCosts::StepOf("Minus1Button"), -1);
  EXPECT_EQ(RVCardCosts::StepOf("Minus10Button"), -10);
  // A name without a number gives a step of 0, which leaves a count as it is.
  EXPECT_EQ(RVCardCosts::StepOf("PlusButton"), 0);
  // Crush: 1 .. spare copies, 0 without a spare.
  EXPECT_EQ(RVCardCosts::CrushCount(11, 3), 3);
  EXPECT_EQ(RVCardCosts::CrushCount(-9, 3), 1);
  // With no spare copy the lower bound of 1 gives way to 0. A staged crush of 0 copies is then
  // refused by CanApply, as the SpendCheck cases show.
  EXPECT_EQ(RVCardCosts::CrushCount(5, 0), 0);
  // Duplicate: the largest affordable count not above the one asked for, never below 1.
  EXPECT_EQ(RVCardCosts::DuplicateCount(11, 100, 300), 3);
  EXPECT_EQ(RVCardCosts::DuplicateCount(2, 100, 300), 2);
  // 50 crumbs buy no copy at 100 each, yet the count stays 1. The count is therefore no proof that
  // the spend is affordable; CanApply has to check that separately.
  EXPECT_EQ(RVCardCosts::DuplicateCount(5, 100, 50), 1);
  EXPECT_EQ(RVCardCosts::DuplicateCount(0, 100, 1000), 1);
  EXPECT_EQ(RVCardCosts::DuplicateCount(-10, 100, 1000), 1);
  // Totals of copies times a price: wide, never wrapped, never below 0.
  struct Total {
    int count, perCopy, total;
  };
  // 70000 x 40000 is 2,800,000,000, past INT32_MAX (2,147,483,647), so the product has to be
  // formed in a wider type and then capped. 2 x -5 is -10 and is raised to 0.
  for (Total t : {Total{3, 100, 300}, Total{0, 250, 0}, Total{1, INT32_MAX, INT32_MAX}, Total{70000, 40000, INT32_MAX},
                  Total{INT32_MAX, INT32_MAX, INT32_MAX}, Total{2, -5, 0}})
    EXPECT_EQ(RVCardCosts::Total(t.count, t.perCopy), t.total) << t.count << " x " << t.perCopy;
  // Levels: never past the rank, never past 99 (0-based), never below 0.
  struct Case {
    int level, rank, count, levels;
  };
  // The result is the smaller of the count asked for and the room left below the cap, the cap
  // being the lower of rank and 99. At level 90 with rank 120 that is 99 - 90 = 9 of the 20 asked
  // for; at level 7 with rank 5 the room is -2 and the answer 0.
  const Case cases[] = {{5, 5, 1, 0}, {2, 5, 10, 3}, {4, 10, 10, 6}, {98, 99, 10, 1}, {99, 99, 1, 0},
                        {90, 120, 20, 9}, {7, 5, 1, 0}, {0, 99, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(RVCardCosts::CapLevels(c.level, c.rank, c.count), c.levels) << c.level << " " << c.rank;
}

TEST(CardCosts, CostsAreSummedOverTheLevelsCrossed) {
  engine::testing::Headless game;
  rvtest::InstallCards(rvtest::DefaultCards());
  const RVGameManager& gm = RVGameManager::instance();
  // From level 8, three levels: the curve at 8, 9 and 10 (the Lv9 point, the Lv10 point, then a
  // ninth of the way to Lv19), each truncated before summing.
  EXPECT_EQ(gm.CalculatePowerUp(rvtest::kPowderCurve, 8), 90);
  EXPECT_EQ(gm.CalculatePowerUp(rvtest::kPowderCurve, 9), 100);
  EXPECT_EQ(gm.CalculatePowerUp(rvtest::kPowderCurve, 10), 110);
  // The third argument is the number of levels bought, not the level reached: 90 + 100 + 110 = 300
  // takes the card from level 8 to 11. The price of a level is read at the level being left.
  EXPECT_EQ(RVCardCosts::SumPowerUp(rvtest::kPowderCurve, 8, 3), 300);
  EXPECT_EQ(RVCardCosts::SumPowerUp(rvtest::kPowderCurve, 8, 0), 0);
  // The circle's curve costs 50 at level 0 and 50 at level 1, hence 100 for two levels.
  EXPECT_EQ(RVCardCosts::SumPowerUp(DATA::powerUpCircle, 0, 2), 100);
  EXPECT_EQ(RVCardCosts::SumPowerUp(static_cast<DATA>(5999), 0, 5), 0) << "a missing curve costs nothing";
  EXPECT_EQ(RVCardCosts::SumPowerUp(rvtest::kPowderCurve, 99, 1), 0) << "nothing past the last level";
}

// Holds a record with known limits, so that each case can sit exactly on a limit or one step past
// it: rank 10, 500 crumbs, 200 powder, card 0 at level 4 with three spare copies, and the circle
// at level 2.
class SpendCheck : public ::testing::Test {
 protected:
  SpendCheck() {
    rvtest::InstallCards(rvtest::DefaultCards());
    info.OnInit();
    info.SetLv(10);
    info.SetCrumb(500);
    info.SetPowder(200);
    // The first AddCard makes the card owned; the ones after it count as spares. That is why a
    // crush of 3 passes below and a crush of 4 does not.
    info.AddCard(CardId(0));
    for (int i = 0; i < 3; ++i) info.AddCard(CardId(0));  // three spare copies
    info.SetCardLevel(CardId(0), 4);
    info.SetCircleLv(2);
  }
  // Stages a spend on the game manager the way the menus do before a confirm, then asks CanApply.
  // All five staged values are overwritten on every call, so nothing carries over from the case
  // before. lvUp is the level to reach, not the number of levels to add.
  bool Can(RVMainMenuConfirm c, DATA card, int num, int crumb, int powder, int lvUp) {
    RVGameManager& gm = RVGameManager::instance();
    gm.SetUseCardId(card);
    gm.SetUseCardNum(num);
    gm.SetUseCrumb(crumb);
    gm.SetUsePowder(powder);
    gm.SetLvUpNum(lvUp);
    return RVCardCosts::CanApply(c, info, gm);
  }
  // Declared before info, so it is constructed first and destroyed last; the constructor body that
  // installs the cards runs with both in place.
  engine::testing::Headless game;
  RVMainInfo info;
};

TEST_F(SpendCheck, OnlyASpendTheRecordCoversPasses) {
  using C = RVMainMenuConfirm;
  // CardId(3) has a row in the master data but is never added to the record, so the refusals for
  // it come from ownership and not from a missing row.
  const DATA card = CardId(0), stranger = CardId(3);
  struct Case {
    const char* name;
    C confirm;
    DATA card;
    int num, crumb, powder, lvUp;
    bool passes;
  };
  // The check compares the staged amounts with the record and does not price them again. Going
  // from level 4 to 10 would cost 50 + 60 + 70 + 80 + 90 + 100 = 450 powder on the curve, yet the
  // case passes with 200 staged. Computing the right cost is the job of whoever stages it.
  const Case cases[] = {
      {"duplicate within the crumbs", C::DuplicateCard, card, 5, 500, 0, 0, true},
      {"duplicate past the crumbs", C::DuplicateCard, card, 6, 501, 0, 0, false},
      {"duplicate of no copy", C::DuplicateCard, card, 0, 0, 0, 0, false},
      {"duplicate of a card not owned", C::DuplicateCard, stranger, 1, 100, 0, 0, false},
      {"crush of the spare copies", C::CrushCard, card, 3, 30, 3, 0, true},
      {"crush of more than the spares", C::CrushCard, card, 4, 40, 4, 0, false},
      {"crush of nothing", C::CrushCard, card, 0, 0, 0, 0, false},
      {"enhance to the rank", C::PowerUpCard, card, 3, 0, 200, 10, true},
      {"enhance past the rank", C::PowerUpCard, card, 3, 0, 200, 11, false},
      {"enhance to the level held", C::PowerUpCard, card, 0, 0, 0, 4, false},
      {"enhance with too few copies", C::PowerUpCard, card, 4, 0, 10, 5, false},
      {"enhance with too little powder", C::PowerUpCard, card, 1, 0, 201, 5, false},
      {"enhance of a card not owned", C::PowerUpCard, stranger, 0, 0, 0, 1, false},
      {"circle to the rank", C::PowerUpCircle, DATA::none, 0, 0, 200, 10, true},
      {"circle past the rank", C::PowerUpCircle, DATA::none, 0, 0, 10, 11, false},
      {"circle down", C::PowerUpCircle, DATA::none, 0, 0, 0, 1, false},
      {"circle with too little powder", C::PowerUpCircle, DATA::none, 0, 0, 201, 3, false},
      {"a deck remove is no spend", C::DeckRemove, DATA::none, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Can(c.confirm, c.card, c.num, c.crumb, c.powder, c.lvUp), c.passes) << c.name;
}

// Rank 120 lies above the last level, so the rank cannot be what refuses level 100. The staged
// costs are 0, which rules out the balance as well and leaves only the cap of 99.
TEST_F(SpendCheck, NoLevelPassesTheLastOneEvenAtTheTopRank) {
  info.SetLv(120);
  info.SetPowder(100000);
  EXPECT_TRUE(Can(RVMainMenuConfirm::PowerUpCircle, DATA::none, 0, 0, 0, 99));
  EXPECT_FALSE(Can(RVMainMenuConfirm::PowerUpCircle, DATA::none, 0, 0, 0, 100));
  EXPECT_FALSE(Can(RVMainMenuConfirm::PowerUpCard, CardId(0), 0, 0, 0, 100));
}

}  // namespace
