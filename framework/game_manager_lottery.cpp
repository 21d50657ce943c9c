// Card lotteries: the nine cards of a draw, rolled with the seeded xorshift128 generator, so one
// seed and one master data always give the same nine cards.
#include <array>
#include <cstdint>
#include <vector>

#include "data/game_data.h"
#include "framework/game_manager.h"
#include "common/utility.h"

namespace {

// A card the lotteries may give: one of the monsters between cardHead and cardFoot with a
// collection number.
bool IsDrawable(const RVcardDBDataCommand& card, int rarity) {
  const auto id = static_cast<std::int32_t>(card.id());
  return id > static_cast<std::int32_t>(DATA::cardHead) && id < static_cast<std::int32_t>(DATA::cardFoot) &&
         card.no() >= 0 && card.rarity() == rarity;
}

// The weights' total when one can be drawn from (above 0 and within the generator's range);
// 0 otherwise.
template <class Weights>
std::uint32_t DrawableTotal(const Weights& weights) {
  std::int64_t total = 0;
  for (std::int32_t w : weights) total += w;
  return total > 0 && total <= static_cast<std::int64_t>(UINT32_MAX) ? static_cast<std::uint32_t>(total) : 0;
}

// One value of the generator against the weights in order: the index of the first whose running
// sum is greater than it, or -1 when none is (or the weights cannot be drawn from, in which case
// nothing is drawn).
template <class Weights>
int WeightedPick(const Weights& weights) {
  const std::uint32_t total = DrawableTotal(weights);
  if (total == 0) return -1;
  const std::int64_t r = RVUtility::Xorshift() % total;
  std::int64_t sum = 0;
  int index = 0;
  for (std::int32_t w : weights) {
    sum += w;
    if (sum > r) return index;
    ++index;
  }
  return -1;
}

std::array<std::int32_t, 5> RarityWeights(const RVrandomGetLotteryDBDataCommand& row) {
  return {row.percentN(), row.percentHN(), row.percentR(), row.percentSR(), row.percentUR()};
}

}  // namespace

void RVGameManager::LotteryCardShuffle(SHEET type, std::uint64_t seed) {
  RVUtility::SXorshift(seed);
  _currentShuffleLottery = nullptr;
  const RVshuffleLotteryDBDataSubset* sheet = _gameData ? _gameData->shuffleLotteryDBContainer().Get(type) : nullptr;
  if (sheet) {
    std::vector<std::int32_t> weights;
    for (const auto& row : sheet->data()) weights.push_back(row->percent());
    const int picked = WeightedPick(weights);
    if (picked >= 0) {
      const RVshuffleLotteryDBDataCommand& row = *sheet->data()[picked];
      _currentShuffleLottery = &row;
      std::vector<std::int32_t> rarities;
      for (int i = 0; i < RVshuffleLotteryDBDataCommand::kCards; ++i) rarities.push_back(row.rarity(i));
      for (DATA& slot : _shuffleCards) {
        const std::size_t k = RVUtility::Xorshift() % static_cast<std::uint32_t>(rarities.size());
        slot = LotteryCardFromRarity(rarities[k]);
        rarities.erase(rarities.begin() + static_cast<std::ptrdiff_t>(k));
      }
      return;
    }
  }
  // No sheet, or none of its rows could be picked.
  _shuffleCards.fill(DATA::zonbi);
}

void RVGameManager::LotteryCardRandomGet(DATA lotteryId, std::uint64_t seed) {
  RVUtility::SXorshift(seed);
  const RVrandomGetLotteryDBDataCommand* row =
      _gameData ? _gameData->GetData<RVrandomGetLotteryDBDataCommand>(lotteryId) : nullptr;
  // A row whose weights cannot be drawn from is handled as a missing one.
  if (!row || DrawableTotal(RarityWeights(*row)) == 0) {
    _shuffleCards.fill(DATA::zonbi);
    return;
  }
  for (DATA& slot : _shuffleCards) slot = LotteryCardFromRarity(LotteryRarity(*row));
}

DATA RVGameManager::LotteryCardFromRarity(int rarity) const {
  const RVcardDBDataSubset* cards = _gameData ? _gameData->GetSubset<RVcardDBDataSubset>() : nullptr;
  std::uint32_t count = 0;
  if (cards)
    for (const auto& card : cards->data())
      if (IsDrawable(*card, rarity)) ++count;
  // Drawn even when there is no card, so that the draws after it stay the same.
  const std::uint32_t value = RVUtility::Xorshift();
  if (count == 0) return DATA::none;
  std::uint32_t r = value % count;
  for (const auto& card : cards->data())
    if (IsDrawable(*card, rarity) && r-- == 0) return card->id();
  return DATA::none;  // not reached: r < count
}

int RVGameManager::LotteryRarity(const RVrandomGetLotteryDBDataCommand& row) const {
  const int picked = WeightedPick(RarityWeights(row));
  return picked < 0 ? 0 : picked;
}
