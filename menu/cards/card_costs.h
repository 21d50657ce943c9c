#pragma once
// The spending arithmetic of the card screens, apart from their widgets: the collection table's
// price column, the count clamps of duplicate and crush, the level caps of the card and circle
// power-ups with their costs summed level by level, and the check every staged spend passes
// before the hub's confirm changes the record.
#include <cstdint>
#include <string_view>

#include "data/card_table.h"
#include "data/data_id.h"
#include "data/master_tables.h"
#include "menu/main_menu_types.h"

class RVMainInfo;
class RVGameManager;

namespace RVCardCosts {

// The highest 0-based level of a card or the circle.
inline constexpr int kMaxLevel = 99;

// The collection row's column for a card: by rarity, and for rarity R by uniqueness.
std::int32_t CollectionColumn(const RVcollectionDBDataCommand& row, const RVcardDBDataCommand& card);

// The step of a count button, by its object's name ("Plus1Button" +1, "Plus10Button" +10,
// "Minus1Button" -1, "Minus10Button" -10); 0 for any other name.
int StepOf(std::string_view buttonName);
inline constexpr const char* kStepButtons[4] = {"Plus1Button", "Plus10Button", "Minus1Button", "Minus10Button"};

// A crush count held to 1 .. the spare copies (0 when there is none to crush).
int CrushCount(int count, int spare);
// The largest duplicate count not above `count` whose price the crumbs cover, never below 1.
int DuplicateCount(int count, int price, int crumbs);
// A count of copies times the crumbs or powder of one copy, computed wide and held to 0 .. the
// largest int, as every sum of spending is.
int Total(int count, int perCopy);
// The levels that can be added to `level` (0-based) towards `count`: never past the rank nor the
// last level, never below 0.
int CapLevels(int level, int rank, int count);
// The sum of a power-up curve over the levels crossed from `level`, `count` levels up.
int SumPowerUp(DATA curve, int level, int count);

// Whether the spend staged on the game manager for a confirm can be applied to the record: the
// card owned, the count at least 1, the balance covering the price, the spare copies covering
// the copies to give, the level to reach above the current one and within the caps. The other
// kinds always pass.
bool CanApply(RVMainMenuConfirm confirm, const RVMainInfo& info, const RVGameManager& gm);

}  // namespace RVCardCosts
