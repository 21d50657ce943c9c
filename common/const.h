/*
 * Holds compile-time values: the status effect enum, screen and deck sizes, and the masks that
 * pack a card list's settings into one 64-bit word. A word is built by OR-ing filter bits with one
 * sort, one order and one row display value. It is read back by AND-ing with the matching group
 * mask. For example, cardFilterAll | cardSortLevel | cardOrderDescend | cardDispLv is
 * 0x222FFF3FFFF.
 */
#pragma once
// The game's fixed values.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

// Status effects of the battle, in the order they are walked and shown.
enum class STATE_TYPE : std::int32_t {
  None = 0,
  AttackUp = 1,
  DefenceUp = 2,
  MoveUp = 3,
  // Each Down value is its Up value plus 3, as AttackUp 1 and AttackDown 4.
  AttackDown = 4,
  DefenceDown = 5,
  MoveDown = 6,
  Blind = 7,
  Poison = 8,
  Freeze = 9,
};

struct RVConst {
  RVConst() = delete;

  static constexpr float clientWidth = 960;
  static constexpr float clientHeight = 720;
  static constexpr float gameAreaWidth = 960;
  static constexpr float gameAreaHeight = 540;
  // Centred on the origin: x starts at -960 / 2 and y at -720 / 2, so it must change together with
  // clientWidth and clientHeight.
  static constexpr engine::Rect clientRect{-480, -360, 960, 720};
  static constexpr float mainGameBaseScale = 0.5f;
  static constexpr int depthShadow = 100;
  static constexpr int depthHit = 200;
  static constexpr int depthImage = 300;
  static constexpr int deckNum = 10;
  static constexpr int cardNumPerDeck = 14;
  static constexpr int shuffleCardNum = 9;
  static constexpr int retryNum = 3;
  static constexpr int summonLimitNum = 30;
  static constexpr const char* currentOS = "Android";
  // None is left out, so index i holds the effect with value i + 1; a new effect needs an entry
  // here and a larger array size.
  static constexpr std::array<STATE_TYPE, 9> stateKeys{
      STATE_TYPE::AttackUp,   STATE_TYPE::DefenceUp,   STATE_TYPE::MoveUp,
      STATE_TYPE::AttackDown, STATE_TYPE::DefenceDown, STATE_TYPE::MoveDown,
      STATE_TYPE::Blind,      STATE_TYPE::Poison,      STATE_TYPE::Freeze};

  // The card list word: filters (bits 0-31), sort key (32-35), order (36-39), row display (40-43).
  static constexpr std::uint64_t cardFilterRarityN = 0x1;
  static constexpr std::uint64_t cardFilterRarityHN = 0x2;
  static constexpr std::uint64_t cardFilterRarityR = 0x4;
  static constexpr std::uint64_t cardFilterRaritySR = 0x8;
  static constexpr std::uint64_t cardFilterRarityUR = 0x10;
  // The OR of the five rarity bits, 0x1 to 0x10; each group's All mask must grow with any bit
  // added to the group.
  static constexpr std::uint64_t cardFilterRarityAll = 0x1F;
  static constexpr std::uint64_t cardFilterRankN = 0x20;
  static constexpr std::uint64_t cardFilterRankU = 0x40;
  static constexpr std::uint64_t cardFilterRankAll = 0x60;
  static constexpr std::uint64_t cardFilterActionNA = 0x80;
  static constexpr std::uint64_t cardFilterActionFA = 0x100;
  static constexpr std::uint64_t cardFilterActionSP = 0x200;
  static constexpr std::uint64_t cardFilterActionMN = 0x400;
  static constexpr std::uint64_t cardFilterActionSM = 0x800;
  static constexpr std::uint64_t cardFilterActionET = 0x1000;
  static constexpr std::uint64_t cardFilterActionAll = 0x1F80;
  static constexpr std::uint64_t cardFilterPriorityFA = 0x2000;
  static constexpr std::uint64_t cardFilterPrioritySP = 0x4000;
  static constexpr std::uint64_t cardFilterPriorityST = 0x8000;
  static constexpr std::uint64_t cardFilterPriorityCI = 0x10000;
  static constexpr std::uint64_t cardFilterPriorityET = 0x20000;
  static constexpr std::uint64_t cardFilterPriorityAll = 0x3E000;
  // Cost n sits at bit 19 + n, so cost 5 is bit 24, 0x1000000.
  static constexpr std::uint64_t cardFilterMana01 = 0x100000;
  static constexpr std::uint64_t cardFilterMana02 = 0x200000;
  static constexpr std::uint64_t cardFilterMana03 = 0x400000;
  static constexpr std::uint64_t cardFilterMana04 = 0x800000;
  static constexpr std::uint64_t cardFilterMana05 = 0x1000000;
  static constexpr std::uint64_t cardFilterMana06 = 0x2000000;
  static constexpr std::uint64_t cardFilterMana07 = 0x4000000;
  static constexpr std::uint64_t cardFilterMana08 = 0x8000000;
  static constexpr std::uint64_t cardFilterMana09 = 0x10000000;
  static constexpr std::uint64_t cardFilterMana10 = 0x20000000;
  static constexpr std::uint64_t cardFilterMana11 = 0x40000000;
  static constexpr std::uint64_t cardFilterMana12 = 0x80000000;  // 12 or more
  static constexpr std::uint64_t cardFilterManaAll = 0xFFF00000;
  // The OR of the five group masks; bits 18 and 19 belong to no group and stay clear.
  static constexpr std::uint64_t cardFilterAll = 0xFFF3FFFF;
  // From here on the values are numbers in a four-bit field, not flags. Mask with cardSortFilter
  // and compare for equality: cardSortAttack (3) shares bits with both cardSortMana (1) and
  // cardSortLevel (2), so a plain AND would match the wrong key.
  static constexpr std::uint64_t cardSortMana = 0x100000000;
  static constexpr std::uint64_t cardSortLevel = 0x200000000;
  static constexpr std::uint64_t cardSortAttack = 0x300000000;
  static constexpr std::uint64_t cardSortHealing = 0x400000000;
  static constexpr std::uint64_t cardSortHP = 0x500000000;
  static constexpr std::uint64_t cardSortRarity = 0x600000000;
  static constexpr std::uint64_t cardSortFilter = 0xF00000000;
  static constexpr std::uint64_t cardOrderAscend = 0x1000000000;
  static constexpr std::uint64_t cardOrderDescend = 0x2000000000;
  static constexpr std::uint64_t cardOrderFilter = 0xF000000000;
  static constexpr std::uint64_t cardDispNone = 0x10000000000;
  static constexpr std::uint64_t cardDispLv = 0x20000000000;
  // 3 in its field, which overlaps None (1) and Lv (2), so this too needs cardDispFilter and an
  // equality test.
  static constexpr std::uint64_t cardDispStatus = 0x30000000000;
  static constexpr std::uint64_t cardDispRarity = 0x40000000000;
  static constexpr std::uint64_t cardDispNum = 0x50000000000;
  static constexpr std::uint64_t cardDispFilter = 0xF0000000000;
};
