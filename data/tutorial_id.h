/*
 * One X-macro list produces both the enum and the table that pairs each value with its spelling,
 * so an entry added there reaches both.
 */
#pragma once
// The tutorial-clear flags kept in the player record (stored there by name).
#include <cstdint>

#include "data/enum_list.h"
#include "data/enum_names.h"

// The spelling is the stored form, so renaming an entry leaves records already written with a name
// that no longer matches.
#define RV_TUTORIAL_ID_IDS(X)                                                                  \
  X(GameStart, 0) X(MainMenu, 1) X(BattleA, 2) X(DeckSelect, 3) X(BattleB, 4) X(CardGet, 5) \
  X(DeckEdit, 6) X(MainMenu2, 7) X(BattleC, 8) X(PowerUp, 9) X(Last, 10)

#define RV_TUTORIAL_ID_ENUMERATOR(n, v) n = v,
enum class TUTORIAL_ID : std::int32_t { RV_TUTORIAL_ID_IDS(RV_TUTORIAL_ID_ENUMERATOR) };
#undef RV_TUTORIAL_ID_ENUMERATOR

template <>
struct RVEnumTable<TUTORIAL_ID> {
  static std::span<const RVEnumEntry<TUTORIAL_ID>> entries() {
#define RV_TUTORIAL_ID_ENTRY(n, v) {TUTORIAL_ID::n, #n},
    // Stringizing turns GameStart into {TUTORIAL_ID::GameStart, "GameStart"}; static storage keeps
    // the returned span valid after the call.
    static constexpr RVEnumEntry<TUTORIAL_ID> kEntries[] = {RV_TUTORIAL_ID_IDS(RV_TUTORIAL_ID_ENTRY)};
#undef RV_TUTORIAL_ID_ENTRY
    return kEntries;
  }
  static constexpr std::string_view typeName = "TUTORIAL_ID";
};

// The player record stores the flags by these names.
template <>
struct RVEnumNames<TUTORIAL_ID> {
  static std::string_view Name(TUTORIAL_ID v) { return EnumName(v); }
  static std::optional<TUTORIAL_ID> FromName(std::string_view name) { return EnumParse<TUTORIAL_ID>(name); }
};
