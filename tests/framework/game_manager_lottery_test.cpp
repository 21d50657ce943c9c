// Card lotteries on the game manager: seeded draws, weighted picks, and the fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "framework/game_manager.h"
#include "common/utility.h"
#include "support/master_fixture.h"
#include "support/headless.h"

namespace {

using rvtest::MasterStream;
using Nine = std::array<DATA, RVConst::shuffleCardNum>;

constexpr DATA kN1 = static_cast<DATA>(721), kN2 = static_cast<DATA>(905);  // the drawable range's ends
constexpr DATA kHN = static_cast<DATA>(730), kR = static_cast<DATA>(731);
constexpr SHEET kAllUR = SHEET::stage_sample;  // any id names a sheet in the container

// The nine rarities are separate fields of the row, so they are reached through a table of
// pointers to fill them by index.
RVshuffleLotteryDBDataCommand Deal(int percent, std::array<int, 9> rarities) {
  RVshuffleLotteryDBDataCommand row;
  row._percent = percent;
  std::int32_t* r[] = {&row._rarity0, &row._rarity1, &row._rarity2, &row._rarity3, &row._rarity4,
                       &row._rarity5, &row._rarity6, &row._rarity7, &row._rarity8};
  for (int i = 0; i < 9; ++i) *r[i] = rarities[i];
  return row;
}

RVrandomGetLotteryDBDataCommand Weights(DATA id, int n, int hn, int r, int sr, int ur) {
  RVrandomGetLotteryDBDataCommand row;
  row._id = id;
  row._percentN = n, row._percentHN = hn, row._percentR = r, row._percentSR = sr, row._percentUR = ur;
  return row;
}

// The first value r = Xorshift() mod n a seed gives, to pick seeds that land on chosen values.
std::uint32_t FirstDraw(std::uint64_t seed, std::uint32_t n) {
  // Seeding resets the same generator the lotteries draw from, so FirstDraw and SeedFor leave it
  // changed. A caller that needs a known state has to seed again.
  RVUtility::SXorshift(seed);
  return RVUtility::Xorshift() % n;
}
// Tries seeds from 1 upwards until one fits. r must be below n, or the loop never ends.
std::uint64_t SeedFor(std::uint32_t r, std::uint32_t n) {
  for (std::uint64_t seed = 1;; ++seed)
    if (FirstDraw(seed, n) == r) return seed;
}

class Lottery : public ::testing::Test {
 protected:
  Lottery() {
    MasterStream s;
    // Rarity 0 has two drawable cards, 721 and 905. Around them lie rows of the same rarity that
    // must not come up: the table's head and foot, 722 with the number -1, and 950 beyond the
    // foot. Rarities 3 and 4 have no card at all.
    s.Sheet<RVcardDBHeadCommand, RVcardDBDataCommand>(
        SHEET::card, {rvtest::Card(DATA::cardHead, 0), rvtest::Card(kN1, 0), rvtest::Card(static_cast<DATA>(722), 0, -1),
                      rvtest::Card(kHN, 1), rvtest::Card(kR, 2), rvtest::Card(kN2, 0),
                      rvtest::Card(DATA::cardFoot, 0), rvtest::Card(static_cast<DATA>(950), 0)});
    // Row 0 has weight 70 and deals eight cards of rarity 0 and one of rarity 1. Row 1 has weight
    // 30 and deals nine of rarity 2.
    s.Sheet<RVshuffleLotteryDBHeadCommand, RVshuffleLotteryDBDataCommand>(
        SHEET::shuffleLotteryNormal,
        {Deal(70, {0, 0, 0, 0, 0, 0, 0, 0, 1}), Deal(30, {2, 2, 2, 2, 2, 2, 2, 2, 2})});
    s.Sheet<RVshuffleLotteryDBHeadCommand, RVshuffleLotteryDBDataCommand>(
        SHEET::shuffleLotterySpecial, {Deal(0, {0, 0, 0, 0, 0, 0, 0, 0, 0}), Deal(0, {1, 1, 1, 1, 1, 1, 1, 1, 1})});
    s.Sheet<RVshuffleLotteryDBHeadCommand, RVshuffleLotteryDBDataCommand>(kAllUR,
                                                                          {Deal(5, {4, 4, 4, 4, 4, 4, 4, 4, 4})});
    s.Sheet<RVrandomGetLotteryDBHeadCommand, RVrandomGetLotteryDBDataCommand>(
        SHEET::randomGetLottery,
        {Weights(DATA::normalRandomGet, 50, 30, 15, 4, 1), Weights(DATA::specialRandomGet, 0, 0, 0, 0, 0)});
    data = &s.Install();
  }
  // Returns a copy, so the nine cards of one draw can be kept while the next one overwrites them.
  Nine cards() { return gm.shuffleCards(); }
  static Nine All(DATA id) {
    Nine n;
    n.fill(id);
    return n;
  }
  const RVshuffleLotteryDBDataCommand* Row(SHEET sheet, int i) {
    return data->shuffleLotteryDBContainer().Get(sheet)->data()[i].get();
  }

  engine::testing::Headless game;
  RVGameManager& gm = RVGameManager::instance();
  RVGameData* data = nullptr;
};

TEST_F(Lottery, TheSameSeedGivesTheSameNineCards) {
  for (std::uint64_t seed : {1ull, 638000000000000000ull, 0xFFFFFFFFFFFFFFFFull}) {
    gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, seed);
    const Nine first = cards();
    const auto* row = gm.currentShuffleLottery();
    // Another draw in between replaces the cards and moves the generator, so an equal result has
    // to come from the seed. For the largest seed, seed + 1 wraps round to 0.
    gm.LotteryCardRandomGet(DATA::normalRandomGet, seed + 1);
    gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, seed);
    EXPECT_EQ(cards(), first);
    EXPECT_EQ(gm.currentShuffleLottery(), row);

    gm.LotteryCardRandomGet(DATA::normalRandomGet, seed);
    const Nine random = cards();
    gm.LotteryCardRandomGet(DATA::normalRandomGet, seed);
    EXPECT_EQ(cards(), random);
  }
}

TEST_F(Lottery, AShuffleRowIsPickedByItsWeight) {
  // r is the first value modulo 100, the sum of the weights 70 and 30: 0 to 69 falls to row 0 and
  // 70 to 99 to row 1.
  const struct {
    std::uint32_t r;
    int row;
  } cases[] = {{0, 0}, {69, 0}, {70, 1}, {99, 1}};
  for (const auto& c : cases) {
    gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, SeedFor(c.r, 100));
    EXPECT_EQ(gm.currentShuffleLottery(), Row(SHEET::shuffleLotteryNormal, c.row)) << "r = " << c.r;
  }
}

TEST_F(Lottery, ARarityIsPickedByItsWeight) {
  const RVrandomGetLotteryDBDataCommand& row = *data->GetData<RVrandomGetLotteryDBDataCommand>(DATA::normalRandomGet);
  // The weights 50, 30, 15, 4 and 1 add up to bounds at 50, 80, 95, 99 and 100, and r belongs to
  // the first bound above it: 79 gives rarity 1 and 80 gives rarity 2.
  const struct {
    std::uint32_t r;
    int rarity;
  } cases[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {94, 2}, {95, 3}, {98, 3}, {99, 4}};
  for (const auto& c : cases) {
    // LotteryRarity takes no seed of its own and draws from the generator as it stands.
    RVUtility::SXorshift(SeedFor(c.r, 100));
    EXPECT_EQ(gm.LotteryRarity(row), c.rarity) << "r = " << c.r;
  }
}

TEST_F(Lottery, TheShuffleDealsTheRowsRaritiesInADrawnOrder) {
  // Row 0 deals eight N and one HN: whatever the order, those are the nine cards.
  std::set<int> hnSlots;
  // The limit on seeds ends the loop even if some slot never gets the HN card.
  for (std::uint64_t seed = 1; hnSlots.size() < 9 && seed < 5000; ++seed) {
    // A first value of 70 or more picks row 1, which has no HN card.
    if (FirstDraw(seed, 100) >= 70) continue;
    gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, seed);
    const Nine got = cards();
    EXPECT_EQ(std::count(got.begin(), got.end(), kHN), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](DATA d) { return d == kN1 || d == kN2; }), 8);
    hnSlots.insert(static_cast<int>(std::find(got.begin(), got.end(), kHN) - got.begin()));
  }
  EXPECT_EQ(hnSlots.size(), 9u);  // the HN card lands in every slot for some seed

  // One value picks the row, then per slot one places the rarity and one draws the card.
  const std::uint64_t seed = SeedFor(5, 100);
  // The lines below replay the 19 values a shuffle takes: 1 for the row, then 2 for each of the 9
  // slots. One draw more or less on either side would shift all later values.
  RVUtility::SXorshift(seed);
  RVUtility::Xorshift();
  std::vector<int> left = {0, 0, 0, 0, 0, 0, 0, 0, 1};
  int expectedHnSlot = -1;
  for (int slot = 0; slot < 9; ++slot) {
    // The choice is made among the rarities not yet dealt, so the divisor falls from 9 to 1.
    const std::size_t k = RVUtility::Xorshift() % left.size();
    if (left[k] == 1) expectedHnSlot = slot;
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    RVUtility::Xorshift();
  }
  gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, seed);
  // The loop uses up all nine entries, so the slot has been set by now and -1 cannot reach the
  // index.
  EXPECT_EQ(cards()[expectedHnSlot], kHN);
}

TEST_F(Lottery, OnlyDrawableCardsAreDrawn) {
  std::map<DATA, int> seen;
  RVUtility::SXorshift(42);
  for (int i = 0; i < 200; ++i) ++seen[gm.LotteryCardFromRarity(0)];
  // The card-table head and foot, an id past the foot and a card without a number never come up.
  EXPECT_EQ(seen.size(), 2u);
  // Indexing a map adds a missing key, so these lookups come after the size check.
  EXPECT_GT(seen[kN1], 0);
  EXPECT_GT(seen[kN2], 0);
  RVUtility::SXorshift(42);
  EXPECT_EQ(gm.LotteryCardFromRarity(1), kHN);
}

TEST_F(Lottery, ARarityWithoutCardsGivesNoneAndStillDraws) {
  gm.LotteryCardShuffle(kAllUR, 7);
  EXPECT_EQ(cards(), All(DATA::none));
  EXPECT_EQ(gm.currentShuffleLottery(), Row(kAllUR, 0));

  RVUtility::SXorshift(99);
  RVUtility::Xorshift();
  const std::uint32_t second = RVUtility::Xorshift();
  RVUtility::SXorshift(99);
  EXPECT_EQ(gm.LotteryCardFromRarity(3), DATA::none);
  // The draw without a card has used up one value, so the next is the seed's second. A shuffle
  // therefore stays in step when a rarity has no cards.
  EXPECT_EQ(RVUtility::Xorshift(), second);
  EXPECT_EQ(gm.LotteryCardFromRarity(-1), DATA::none);
}

TEST_F(Lottery, MissingOrWeightlessLotteriesGiveTheFallbackCard) {
  // A row is set first, so that the nullptr below shows it was cleared and not just never set.
  gm.SetCurrentShuffleLottery(Row(SHEET::shuffleLotteryNormal, 0));
  gm.LotteryCardShuffle(static_cast<SHEET>(9999), 1);
  EXPECT_EQ(cards(), All(DATA::zonbi));
  EXPECT_EQ(gm.currentShuffleLottery(), nullptr);

  gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, 1);
  gm.LotteryCardShuffle(SHEET::shuffleLotterySpecial, 1);  // every weight 0
  EXPECT_EQ(cards(), All(DATA::zonbi));
  EXPECT_EQ(gm.currentShuffleLottery(), nullptr);

  gm.LotteryCardShuffle(SHEET::shuffleLotteryNormal, 1);
  const auto* kept = gm.currentShuffleLottery();
  gm.LotteryCardRandomGet(DATA::specialRandomGet, 1);  // every weight 0
  EXPECT_EQ(cards(), All(DATA::zonbi));
  gm.LotteryCardRandomGet(DATA::zonbi, 1);  // no such row
  EXPECT_EQ(cards(), All(DATA::zonbi));
  EXPECT_EQ(gm.currentShuffleLottery(), kept);  // the random draw leaves it

  EXPECT_EQ(gm.LotteryRarity(*data->GetData<RVrandomGetLotteryDBDataCommand>(DATA::specialRandomGet)), 0);
}

// The shipped lotteries.
TEST(LotteryContent, DrawsGiveDrawableCardsOfTheDealtRarities) {
  engine::testing::Headless game;
  RVGameManager& gm = RVGameManager::instance();
  gm._gameData = std::make_unique<RVGameData>();
  ASSERT_TRUE(gm._gameData->Initialize()) << gm._gameData->error();
  auto drawable = [&](DATA id) {
    const auto* card = gm.gameData()->GetData<RVcardDBDataCommand>(id);
    return card && IsCard(id) && card->no() >= 0;
  };
  for (std::uint64_t seed = 638000000000000000ull; seed < 638000000000000000ull + 40; ++seed) {
    for (SHEET sheet : {SHEET::shuffleLotteryNormal, SHEET::shuffleLotterySpecial}) {
      gm.LotteryCardShuffle(sheet, seed);
      const auto* row = gm.currentShuffleLottery();
      ASSERT_NE(row, nullptr);
      // Multisets ignore the order, which the shuffle draws, but keep how many cards of each
      // rarity there are.
      std::multiset<int> dealt, want;
      for (int i = 0; i < 9; ++i) want.insert(row->rarity(i));
      for (DATA id : gm.shuffleCards()) {
        ASSERT_TRUE(drawable(id)) << static_cast<int>(id);
        dealt.insert(gm.gameData()->GetData<RVcardDBDataCommand>(id)->rarity());
      }
      EXPECT_EQ(dealt, want);
    }
    for (DATA lottery : {DATA::normalRandomGet, DATA::specialRandomGet}) {
      gm.LotteryCardRandomGet(lottery, seed);
      for (DATA id : gm.shuffleCards()) EXPECT_TRUE(drawable(id)) << static_cast<int>(id);
    }
  }
}

}  // namespace
