/*
 * Builds the message table at compile time from the RV_MSG entries of message_names.h and answers
 * lookups by id, name and type. The table's ascending id order is checked during compilation,
 * because the search by id depends on it.
 */
#include "common/message_id.h"

#include <algorithm>

namespace {

// Each entry expands to one row: RV_MSG(Title, 3, Foo, 0) would give MSG::Title_Foo with the texts
// "Title_Foo" and "Foo".
constexpr RVMessageRow kRows[] = {
#define RV_MSG(file, row, name, args) \
  {MSG::file##_##name, MSG_TYPE::file, row, #file "_" #name, #name, args},
#include "common/message_names.h"
#undef RV_MSG
};

struct TypeName {
  MSG_TYPE type;
  std::string_view name;
};
constexpr TypeName kTypeNames[] = {
    {MSG_TYPE::Title, "Title"},         {MSG_TYPE::MainMenu, "MainMenu"},
    {MSG_TYPE::MainGame, "MainGame"},   {MSG_TYPE::Nyarlathotep, "Nyarlathotep"},
    {MSG_TYPE::CardName, "CardName"},   {MSG_TYPE::CardDesc, "CardDesc"},
    {MSG_TYPE::CardDescN, "CardDescN"}, {MSG_TYPE::CardBook, "CardBook"},
    {MSG_TYPE::CardDescI, "CardDescI"}, {MSG_TYPE::WorldName, "WorldName"},
    {MSG_TYPE::StageName, "StageName"}, {MSG_TYPE::Tutorial, "Tutorial"},
    {MSG_TYPE::Credit, "Credit"},       {MSG_TYPE::Network, "Network"},
    {MSG_TYPE::System, "System"}};

// The table is written file by file with rows ascending, so ids ascend and can be searched.
constexpr bool Ascending() {
  // Starts at 1 to compare each row with the one before; the strict < rejects duplicate ids as
  // well.
  for (std::size_t i = 1; i < std::size(kRows); ++i)
    if (!(static_cast<std::int32_t>(kRows[i - 1].id) < static_cast<std::int32_t>(kRows[i].id)))
      return false;
  return true;
}
static_assert(Ascending(), "message_names.h must list files and rows in ascending order");

}  // namespace

std::span<const RVMessageRow> RVMessageRows() { return kRows; }

// Returns the first unbroken run of the type's rows, so a type's rows must stay together. A type
// without rows gives an empty span, as both searches end at the table's end.
std::span<const RVMessageRow> RVMessageRows(MSG_TYPE type) {
  auto first = std::find_if(std::begin(kRows), std::end(kRows),
                            [type](const RVMessageRow& r) { return r.type == type; });
  auto last = std::find_if(first, std::end(kRows),
                           [type](const RVMessageRow& r) { return r.type != type; });
  return {first, last};
}

const RVMessageRow* FindMessageRow(MSG id) {
  auto it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                             [](const RVMessageRow& r, MSG v) {
                               return static_cast<std::int32_t>(r.id) < static_cast<std::int32_t>(v);
                             });
  // lower_bound stops at the first id not below the wanted one, which for an unknown id is a
  // neighbour or the end; hence both checks.
  return it != std::end(kRows) && it->id == id ? &*it : nullptr;
}

// Scans linearly, since the rows are ordered by id and not by name; the match is exact and the
// first one wins.
const RVMessageRow* FindMessageRow(std::string_view name) {
  for (const RVMessageRow& r : kRows)
    if (r.name == name) return &r;
  return nullptr;
}

std::string_view MessageTypeName(MSG_TYPE type) {
  for (const TypeName& t : kTypeNames)
    if (t.type == type) return t.name;
  // A type missing from kTypeNames gives an empty view.
  return {};
}

// `type` is written only on a match, so on false the caller's value is unchanged.
bool FindMessageType(std::string_view name, MSG_TYPE& type) {
  for (const TypeName& t : kTypeNames)
    if (t.name == name) {
      type = t.type;
      return true;
    }
  return false;
}
