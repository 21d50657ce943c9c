#pragma once
// The names under which the player record's enum lists store DATA and SHEET ids: the
// enumerators' own names, from the one table of data/enum_names.h.
#include "data/data_id.h"
#include "data/enum_list.h"
#include "data/enum_names.h"

template <>
struct RVEnumNames<DATA> {
  static std::string_view Name(DATA v) { return EnumName(v); }
  static std::optional<DATA> FromName(std::string_view name) { return EnumParse<DATA>(name); }
};

template <>
struct RVEnumNames<SHEET> {
  static std::string_view Name(SHEET v) { return EnumName(v); }
  static std::optional<SHEET> FromName(std::string_view name) { return EnumParse<SHEET>(name); }
};
