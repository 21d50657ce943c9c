#pragma once
// RVItemManager: the hub's card list filter and sort, the label of the sort button that opens the
// sort window, and the queue of monster walk-animation atlases that the custom menu, the enhance
// menu and the monster preview have loaded, so that at most ten stay loaded.
//
// A card list word (common/const.h) says which owned cards a list shows (rarity, rank, action
// group, priority group and total colour cost, one bit per accepted value), by which key they are
// sorted and in which direction. The key Mana sorts by the card number, not by the cost; order 1
// sorts ascending and every other value descending; a key outside 1 to 6 lists nothing. Equal
// keys keep no promised order except for Level (then by number) and the cards without an attack
// or healing value, which follow the others by number.
#include <cstdint>
#include <string>
#include <vector>

#include "common/singleton_behaviour.h"
#include "data/card_table.h"
#include "data/data_id.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"

class RVMainInfo;

class RVItemManager final : public RVSingletonBehaviour<RVItemManager> {
 public:
  // One card that passed the filter, for one sort.
  struct Sort {
    const RVcardDBDataCommand* data = nullptr;
    int lv = 0;
    int attack = -1;
    int healing = -1;
    int hp = 0;
  };
  static constexpr int kCachedAtlasMax = 10;
  // The outline colours of the sort button: every filter bit set, some filter off.
  static constexpr engine::Color kFilterOffEffect{29 / 255.0f, 60 / 255.0f, 1 / 255.0f, 1};
  static constexpr engine::Color kFilterOnEffect{75 / 255.0f, 4 / 255.0f, 26 / 255.0f, 1};

  void OnCreate() override { OnAwake(/*dontDestroy=*/false); }

  // Fills `cardList` with the owned cards of the network manager's record that pass the word, in
  // its order.
  void SortCardList(std::vector<DATA>& cardList, std::uint64_t cardFilter) const;
  // The same over a record at hand (the tests and the benchmark).
  static void SortCardList(const RVMainInfo& info, std::vector<DATA>& cardList, std::uint64_t cardFilter);
  // The sort button's two lines, sprites and outline colour for the word.
  void SetSortText(engine::ui::Button& target, std::uint64_t cardFilter) const;
  // Records an atlas a screen has just loaded; answers the one to release, or "".
  std::string PushAtlas(const std::string& atlasName);

  // Whether a card row passes the word's filter bits.
  static bool Passes(const RVcardDBDataCommand& row, std::uint64_t cardFilter);
  // The filter bit a row's total colour cost, action group and priority group each match (0:
  // none, so the card never passes).
  static std::uint64_t CostBit(const RVcardDBDataCommand& row);
  static std::uint64_t ActionBit(const RVcardDBDataCommand& row);
  static std::uint64_t PriorityBit(const RVcardDBDataCommand& row);
  // The card's values at a level: attack and healing -1 where the card has none.
  static Sort MakeSort(const RVcardDBDataCommand& row, int lv);
  // The key and order nibbles of a word.
  static int SortKey(std::uint64_t cardFilter) { return static_cast<int>((cardFilter >> 32) & 0xF); }
  static int OrderKey(std::uint64_t cardFilter) { return static_cast<int>((cardFilter >> 36) & 0xF); }
  static int DispKey(std::uint64_t cardFilter) { return static_cast<int>((cardFilter >> 40) & 0xF); }

  const std::vector<std::string>& cachedAtlasList() const { return _cachedAtlasList; }

 private:
  std::vector<std::string> _cachedAtlasList;
};
