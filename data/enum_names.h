#pragma once
// Names of the game's id enums, made from their X lists: the save records store DATA, SHEET and
// other ids by name, and the master-data compiler and tools read and print them.
//
//   EnumName(DATA::zonbi)            -> "zonbi"   ("" for a value without a name)
//   EnumParse<DATA>("zonbi")         -> DATA::zonbi (nothing for an unknown name)
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/data_id.h"
#include "data/master_types.h"
#include "common/sound_id.h"
#include "common/texture_id.h"

template <class E>
struct RVEnumEntry {
  E value;
  std::string_view name;
};

// Specialised for every enum that has a name table; entries() lists them in value order.
template <class E>
struct RVEnumTable;

#define RV_ENUM_TABLE(E, LIST)                                           \
  template <>                                                            \
  struct RVEnumTable<E> {                                                \
    using ENUM_T = E;                                                    \
    static std::span<const RVEnumEntry<E>> entries() {                   \
      static constexpr RVEnumEntry<E> kEntries[] = {LIST(RV_ENUM_ENTRY)}; \
      return kEntries;                                                   \
    }                                                                    \
    static constexpr std::string_view typeName = #E;                     \
  };
#define RV_ENUM_ENTRY(n, v) {static_cast<ENUM_T>(v), #n},

RV_ENUM_TABLE(DATA, RV_DATA_IDS)
RV_ENUM_TABLE(SHEET, RV_SHEET_IDS)
RV_ENUM_TABLE(STATE_TYPE, RV_STATE_TYPE_IDS)
RV_ENUM_TABLE(MANA_TYPE, RV_MANA_TYPE_IDS)
RV_ENUM_TABLE(ACTION_TYPE, RV_ACTION_TYPE_IDS)
RV_ENUM_TABLE(TARGET_TYPE, RV_TARGET_TYPE_IDS)
RV_ENUM_TABLE(PRIORITY_TYPE, RV_PRIORITY_TYPE_IDS)
RV_ENUM_TABLE(EFFECT_TYPE, RV_EFFECT_TYPE_IDS)
RV_ENUM_TABLE(BOARD_TYPE, RV_BOARD_TYPE_IDS)
RV_ENUM_TABLE(PROJECTILE_TYPE, RV_PROJECTILE_TYPE_IDS)
RV_ENUM_TABLE(LOTTERY_TYPE, RV_LOTTERY_TYPE_IDS)
RV_ENUM_TABLE(EVENT_TYPE, RV_EVENT_TYPE_IDS)
RV_ENUM_TABLE(FLAG_TYPE, RV_FLAG_TYPE_IDS)
RV_ENUM_TABLE(RELATION_TYPE, RV_RELATION_TYPE_IDS)
RV_ENUM_TABLE(TEXTURE, RV_TEXTURE_IDS)
RV_ENUM_TABLE(SOUND, RV_SOUND_IDS)

#undef RV_ENUM_ENTRY
#undef RV_ENUM_TABLE

template <class E>
std::string_view EnumName(E value) {
  for (const auto& e : RVEnumTable<E>::entries())
    if (e.value == value) return e.name;
  return {};
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
  for (const auto& e : RVEnumTable<E>::entries())
    if (e.name == name) return e.value;
  return std::nullopt;
}
