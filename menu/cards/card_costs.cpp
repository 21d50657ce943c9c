/*
 * Computes prices, counts and level caps for the card screens, and checks a staged spend against
 * the record. The count and cost helpers work on plain numbers; CanApply compares what the game
 * manager has staged with what the record holds and changes neither.
 */
#include "menu/cards/card_costs.h"

#include <algorithm>
#include <cstdint>

#include "data/main_info.h"
#include "framework/game_manager.h"

namespace RVCardCosts {

// A rarity outside 1 to 4, or rarity 2 with a uniqueness other than 0 or 1, falls back to numN.
std::int32_t CollectionColumn(const RVcollectionDBDataCommand& row, const RVcardDBDataCommand& card) {
  switch (card.rarity()) {
    case 1: return row.numHN();
    case 2:
      if (card.uniqueness() == 0) return row.numR();
      if (card.uniqueness() == 1) return row.numRU();
      return row.numN();
    case 3: return row.numSRU();
    case 4: return row.numURU();
    default: return row.numN();
  }
}

int StepOf(std::string_view name) {
  // Runs parallel to kStepButtons, so both must keep one order: index 2 is Minus1Button and gives
  // -1.
  constexpr int kSteps[4] = {1, 10, -1, -10};
  for (int i = 0; i < 4; ++i)
    if (name == kStepButtons[i]) return kSteps[i];
  return 0;
}

int CrushCount(int count, int spare) {
  if (spare <= 0) return 0;
  return std::clamp(count, 1, spare);
}

// Steps down a copy at a time: 5 copies at 30 with 100 crumbs tries 150, 120, then 90 and answers
// 3. It answers 1 even if the crumbs don't cover one copy; CanApply checks the balance.
int DuplicateCount(int count, int price, int crumbs) {
  if (count <= 0) return 1;
  while (count > 1 && static_cast<std::int64_t>(count) * price > crumbs) --count;
  return count;
}

int Total(int count, int perCopy) {
  return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(count) * perCopy, 0, INT32_MAX));
}

// Level 5, rank 8 and count 10 give 3. A rank below the level makes the difference negative, which
// the last line raises to 0.
int CapLevels(int level, int rank, int count) {
  if (rank < level + count) count = rank - level;
  else if (level + count >= kMaxLevel + 1) count = kMaxLevel - level;
  return std::max(count, 0);
}

int SumPowerUp(DATA curve, int level, int count) {
  const RVGameManager& gm = RVGameManager::instance();
  std::int64_t sum = 0;
  // Each step is charged at the level it leaves: level 3 with count 2 adds the costs of 3 and 4.
  for (int i = 0; i < count; ++i) sum += gm.CalculatePowerUp(curve, level + i);
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

bool CanApply(RVMainMenuConfirm confirm, const RVMainInfo& info, const RVGameManager& gm) {
  using CONFIRM = RVMainMenuConfirm;
  const DATA card = gm.useCardId();
  // A level to reach above `from`, within the rank and the last level.
  auto levelOk = [&](int from) {
    // This is the level to reach, not the number of levels to add: from level 10, a value of 12
    // means two levels up.
    const int to = gm.lvUpNum();
    return to > from && to <= info.lv() && to <= kMaxLevel;
  };
  switch (confirm) {
    case CONFIRM::DuplicateCard:
      // The price is tested against 0 as well, because a negative one would pass any balance test.
      return info.ContainsCard(card) && gm.useCardNum() >= 1 && gm.useCrumb() >= 0 && info.crumb() >= gm.useCrumb();
    case CONFIRM::CrushCard:
      return info.ContainsCard(card) && gm.useCardNum() >= 1 && info.GetCardNum(card) >= gm.useCardNum() &&
             gm.useCrumb() >= 0 && gm.usePowder() >= 0;
    case CONFIRM::PowerUpCard:
      // Unlike the two kinds above, a power-up may use 0 copies.
      return info.ContainsCard(card) && levelOk(info.GetCardLevel(card)) && gm.useCardNum() >= 0 &&
             info.GetCardNum(card) >= gm.useCardNum() && gm.usePowder() >= 0 && info.powder() >= gm.usePowder();
    case CONFIRM::PowerUpCircle:
      return levelOk(info.circleLv()) && gm.usePowder() >= 0 && info.powder() >= gm.usePowder();
    case CONFIRM::DeckRemove:
    case CONFIRM::Review: return true;
  }
  return true;
}

}  // namespace RVCardCosts
