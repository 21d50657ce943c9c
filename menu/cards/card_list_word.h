#pragma once
// The five card list words of the settings record, by the sort window's style: CardDuplicate 0,
// CardCrush 1, CardLook 2, CardPowerUp 3 (the card edit menu's styles of the same numbers) and
// DeckEdit 4. The display nibble stores the list rows' info mode + 1.
#include <cstdint>
#include <optional>

#include "common/const.h"
#include "data/network_manager.h"
#include "data/system_data.h"

namespace RVCardListWord {

inline constexpr int kDeckEdit = 4;

// The word of a style; none outside 0 to 4 or without the settings record.
inline std::optional<std::uint64_t> Get(int style) {
  RVNetworkManager* net = RVNetworkManager::instance();
  if (!net) return std::nullopt;
  const RVSystemData& s = net->systemData();
  switch (style) {
    case 0: return s.cardFilterDuplicate();
    case 1: return s.cardFilterCrush();
    case 2: return s.cardFilterLook();
    case 3: return s.cardFilterPowerUp();
    case 4: return s.cardFilterDeckEdit();
    default: return std::nullopt;
  }
}

// Stores the word of a style; answers false (nothing stored) outside 0 to 4.
inline bool Set(int style, std::uint64_t word) {
  RVNetworkManager* net = RVNetworkManager::instance();
  if (!net) return false;
  RVSystemData& s = net->systemData();
  switch (style) {
    case 0: s.SetCardFilterDuplicate(word); return true;
    case 1: s.SetCardFilterCrush(word); return true;
    case 2: s.SetCardFilterLook(word); return true;
    case 3: s.SetCardFilterPowerUp(word); return true;
    case 4: s.SetCardFilterDeckEdit(word); return true;
    default: return false;
  }
}

// The info mode stored in a word's display nibble (1 to 5 store mode 0 to 4), or none.
inline std::optional<int> StoredInfo(std::uint64_t word) {
  const int n = static_cast<int>((word >> 40) & 0xF);
  if (n >= 1 && n <= 5) return n - 1;
  return std::nullopt;
}
// The word with its display nibble set to `info` + 1 (0 for a mode of 5 or more).
inline std::uint64_t WithInfo(std::uint64_t word, int info) {
  const std::uint64_t n = info >= 0 && info < 5 ? static_cast<std::uint64_t>(info + 1) : 0;
  return (word & ~RVConst::cardDispFilter) | (n << 40);
}

}  // namespace RVCardListWord
