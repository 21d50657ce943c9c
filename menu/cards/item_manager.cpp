/*
 * Filters and sorts the owned cards by a 64-bit word, and dresses the sort button from the same
 * word. Each card's row is reduced to one bit for each of five filter groups and kept when the
 * word holds all five; the kept cards then get their values at their level and are ordered by the
 * key and direction in the word's nibbles from bit 32 up. Game data and parameter values come
 * through the game manager, and without game data the list ends up empty. Independently of this, a
 * first-in, first-out list of atlas names tells the caller which atlas to release.
 */
#include "menu/cards/item_manager.h"

#include <algorithm>

#include "common/const.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "engine/ui/label.h"
#include "framework/button_interaction.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "menu/cards/cards_art.h"

namespace {

// Indexed by the row's rarity, 0 to 4, so the order must follow that numbering.
constexpr std::uint64_t kRarityBits[] = {RVConst::cardFilterRarityN, RVConst::cardFilterRarityHN,
                                         RVConst::cardFilterRarityR, RVConst::cardFilterRaritySR,
                                         RVConst::cardFilterRarityUR};
// Indexed by the sort key minus 1, so the order must match the cases 1 to 6 in SortCardList.
constexpr MSG kSortTexts[] = {MSG::MainMenu_FilterSortMana,    MSG::MainMenu_FilterSortLevel,
                              MSG::MainMenu_FilterSortAttack,  MSG::MainMenu_FilterSortHealing,
                              MSG::MainMenu_FilterSortHP,      MSG::MainMenu_FilterSortRarity};

// A rarity outside 0 to 4 gives 0, which Passes takes as a failure, so such a card is never
// listed.
std::uint64_t RarityBit(const RVcardDBDataCommand& row) {
  const int r = row.rarity();
  return r >= 0 && r <= 4 ? kRarityBits[r] : 0;
}

std::uint64_t RankBit(const RVcardDBDataCommand& row) {
  return row.uniqueness() != 0 ? RVConst::cardFilterRankU : RVConst::cardFilterRankN;
}

}  // namespace

std::uint64_t RVItemManager::CostBit(const RVcardDBDataCommand& row) {
  // The first operand is widened so that all three additions run in 64 bits.
  const std::int64_t total = static_cast<std::int64_t>(row.charCostR()) + row.charCostB() + row.charCostG() + row.charCostY();
  // A card with no colour cost has no bit, so it stays out of the list even when every filter bit
  // is set.
  if (total <= 0) return 0;
  // A total of 1 shifts by 0, and totals of 12 and 15 both shift by 11. This relies on the twelve
  // cost bits lying next to each other, upwards from cardFilterMana01.
  return RVConst::cardFilterMana01 << (std::min<std::int64_t>(total, 12) - 1);
}

// An attack that is neither near nor far gets 0 and is never listed, while an effect type without
// a case of its own falls into the ET group.
std::uint64_t RVItemManager::ActionBit(const RVcardDBDataCommand& row) {
  switch (row.effectType()) {
    case EFFECT_TYPE::Attack:
      if (row.actionType() == ACTION_TYPE::NearAttack) return RVConst::cardFilterActionNA;
      if (row.actionType() == ACTION_TYPE::FarAttack) return RVConst::cardFilterActionFA;
      return 0;
    case EFFECT_TYPE::Support: return RVConst::cardFilterActionSP;
    case EFFECT_TYPE::Mana: return RVConst::cardFilterActionMN;
    case EFFECT_TYPE::Summon: return RVConst::cardFilterActionSM;
    default: return RVConst::cardFilterActionET;
  }
}

std::uint64_t RVItemManager::PriorityBit(const RVcardDBDataCommand& row) {
  switch (row.priorityType()) {
    case PRIORITY_TYPE::Far: return RVConst::cardFilterPriorityFA;
    case PRIORITY_TYPE::Support: return RVConst::cardFilterPrioritySP;
    case PRIORITY_TYPE::Strong: return RVConst::cardFilterPriorityST;
    case PRIORITY_TYPE::Circle: return RVConst::cardFilterPriorityCI;
    default: return RVConst::cardFilterPriorityET;
  }
}

// The groups are joined by AND: a card passes only if its one bit in each group is set in the
// word. A word with one whole group cleared therefore lists nothing, whatever the other groups
// hold.
bool RVItemManager::Passes(const RVcardDBDataCommand& row, std::uint64_t word) {
  for (std::uint64_t bit : {CostBit(row), RarityBit(row), RankBit(row), ActionBit(row), PriorityBit(row)})
    if (bit == 0 || (word & bit) == 0) return false;
  return true;
}

RVItemManager::Sort RVItemManager::MakeSort(const RVcardDBDataCommand& row, int lv) {
  Sort s;
  // Only a pointer to the row is kept, so a Sort must not outlive the game data it was made from.
  s.data = &row;
  s.lv = lv;
  const RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  switch (row.effectType()) {
    case EFFECT_TYPE::Attack:
    // These two further effect types also keep their effect id in the attack table, so they sort
    // by attack like ordinary attacks.
    case EFFECT_TYPE::Azathoth:
    case EFFECT_TYPE::Hastalyk:
      if (const auto* attack = data ? data->GetData<RVattackDBDataCommand>(row.effectId()) : nullptr)
        s.attack = gm.CalculateParameter(attack->damageId(), lv);
      break;
    case EFFECT_TYPE::Support:
    case EFFECT_TYPE::Cthylla:
      // A support without a healing id keeps healing at -1 and so is sorted among the cards
      // without a value.
      if (const auto* support = data ? data->GetData<RVsupportDBDataCommand>(row.effectId()) : nullptr;
          support && support->healingId() != DATA::none)
        s.healing = gm.CalculateParameter(support->healingId(), lv);
      break;
    default: break;
  }
  s.hp = gm.CalculateParameter(row.hpId(), lv);
  return s;
}

void RVItemManager::SortCardList(std::vector<DATA>& cardList, std::uint64_t cardFilter) const {
  // Without a network manager there is no record to read, so the list is emptied and doesn't keep
  // its former cards.
  if (RVNetworkManager* net = RVNetworkManager::instance()) {
    SortCardList(net->mainInfo(), cardList, cardFilter);
    return;
  }
  cardList.clear();
}

void RVItemManager::SortCardList(const RVMainInfo& info, std::vector<DATA>& cardList, std::uint64_t cardFilter) {
  // Cleared before anything can return, so that each early exit leaves an empty list.
  cardList.clear();
  const RVGameData* data = RVGameManager::instance().gameData();
  if (!data) return;
  std::vector<Sort> sorts;
  const int n = info.cardListNum();
  sorts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const DATA id = info.GetCardIdFromIndex(i);
    const RVcardDBDataCommand* row = data->GetData<RVcardDBDataCommand>(id);
    // An owned id without a row in the game data is skipped.
    if (!row || !Passes(*row, cardFilter)) continue;
    sorts.push_back(MakeSort(*row, info.GetCardLevel(id)));
  }
  const bool ascend = OrderKey(cardFilter) == 1;
  // One direction for every comparison: ascending a < b, descending b < a.
  auto less = [ascend](auto a, auto b) { return ascend ? a < b : b < a; };
  auto no = [](const Sort& s) { return s.data->no(); };
  // The cards with a value first, by the value; the cards without one after them, by number.
  auto withValue = [&](int Sort::*field) {
    // The -1 cards are split off first, so they come last in both directions. Attacks of 30, -1
    // and 10 give 30, 10, -1 when descending and 10, 30, -1 when ascending; the numbers within the
    // last part follow the direction too.
    auto mid = std::stable_partition(sorts.begin(), sorts.end(), [field](const Sort& s) { return s.*field != -1; });
    std::stable_sort(sorts.begin(), mid, [&](const Sort& a, const Sort& b) { return less(a.*field, b.*field); });
    std::stable_sort(mid, sorts.end(), [&](const Sort& a, const Sort& b) { return less(no(a), no(b)); });
  };
  switch (SortKey(cardFilter)) {
    case 1: std::stable_sort(sorts.begin(), sorts.end(), [&](const Sort& a, const Sort& b) { return less(no(a), no(b)); }); break;
    case 2:
      std::stable_sort(sorts.begin(), sorts.end(), [&](const Sort& a, const Sort& b) {
        if (a.lv != b.lv) return less(a.lv, b.lv);
        return less(no(a), no(b));
      });
      break;
    case 3: withValue(&Sort::attack); break;
    case 4: withValue(&Sort::healing); break;
    case 5: std::stable_sort(sorts.begin(), sorts.end(), [&](const Sort& a, const Sort& b) { return less(a.hp, b.hp); }); break;
    case 6:
      std::stable_sort(sorts.begin(), sorts.end(),
                       [&](const Sort& a, const Sort& b) { return less(a.data->rarity(), b.data->rarity()); });
      break;
    default: return;
  }
  cardList.reserve(sorts.size());
  for (const Sort& s : sorts) cardList.push_back(s.data->id());
}

void RVItemManager::SetSortText(engine::ui::Button& target, std::uint64_t cardFilter) const {
  RVMessageManager& messages = RVMessageManager::instance();
  const int key = SortKey(cardFilter);
  // The range check also guards the table index. A key outside 1 to 6 leaves the first line blank,
  // but the line break still follows.
  std::string text = key >= 1 && key <= 6 ? messages.GetMessage(kSortTexts[key - 1]) : std::string();
  text += "\n";
  // One cleared filter bit is enough for the "on" look; the sort key and order play no part in it.
  const bool all = (cardFilter & RVConst::cardFilterAll) == RVConst::cardFilterAll;
  text += messages.GetMessage(all ? MSG::MainMenu_FilterOff : MSG::MainMenu_FilterOn);
  target.normalSprite = all ? RVCardsArt::kSortButtonOff : RVCardsArt::kSortButtonOn;
  target.pressedSprite = all ? RVCardsArt::kSortButtonOffPressed : RVCardsArt::kSortButtonOnPressed;
  const engine::Color effect = all ? kFilterOffEffect : kFilterOnEffect;
  if (auto* label = target.object().GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true))
    label->effectColor = effect;
  if (auto* relabel = target.object().GetComponentInChildren<RVButtonLabel>(/*includeInactive=*/true))
    relabel->SetEffectColor(effect);
  target.UpdateColor();
  messages.SetMessage(target, std::move(text));
}

std::string RVItemManager::PushAtlas(const std::string& atlasName) {
  // A name already listed is not moved to the back, so its age counts from when it was first
  // pushed, not from its last use.
  if (std::find(_cachedAtlasList.begin(), _cachedAtlasList.end(), atlasName) != _cachedAtlasList.end()) return "";
  _cachedAtlasList.push_back(atlasName);
  if (static_cast<int>(_cachedAtlasList.size()) <= kCachedAtlasMax) return "";
  // With ten names held, an eleventh pushes out the first. The answered name is no longer tracked,
  // so releasing the atlas is up to the caller.
  std::string oldest = std::move(_cachedAtlasList.front());
  _cachedAtlasList.erase(_cachedAtlasList.begin());
  return oldest;
}
