#pragma once
// Message ids. An id is (message file number << 16) | row; the file numbers are MSG_TYPE. Every id
// is named after its file and its row ("System_NearAttack"); the names and rows come from the one
// table in common/message_names.h.
#include <cstdint>
#include <span>
#include <string_view>

enum class MSG_TYPE : std::int32_t {
  Title = 0,
  MainMenu = 1,
  MainGame = 2,
  Nyarlathotep = 8,
  CardName = 10,
  CardDesc = 11,
  CardDescN = 12,
  CardBook = 13,
  CardDescI = 14,
  WorldName = 19,
  StageName = 20,
  Tutorial = 50,
  Credit = 97,
  Network = 98,
  System = 99,
};

enum class MSG : std::int32_t {
  // "No text": GetMessage answers the empty text and loads nothing.
  Invalid = -1,
#define RV_MSG(file, row, name, args) \
  file##_##name = (static_cast<std::int32_t>(MSG_TYPE::file) << 16) | (row),
#include "common/message_names.h"
#undef RV_MSG
};

// The fifteen message files, in file-number order.
inline constexpr MSG_TYPE kMessageTypes[] = {
    MSG_TYPE::Title,     MSG_TYPE::MainMenu,  MSG_TYPE::MainGame,  MSG_TYPE::Nyarlathotep,
    MSG_TYPE::CardName,  MSG_TYPE::CardDesc,  MSG_TYPE::CardDescN, MSG_TYPE::CardBook,
    MSG_TYPE::CardDescI, MSG_TYPE::WorldName, MSG_TYPE::StageName, MSG_TYPE::Tutorial,
    MSG_TYPE::Credit,    MSG_TYPE::Network,   MSG_TYPE::System};

constexpr MSG MakeMessageId(MSG_TYPE type, int row) {
  return static_cast<MSG>((static_cast<std::int32_t>(type) << 16) | (row & 0xFFFF));
}
// The file of an id: its upper 16 bits read as unsigned.
constexpr MSG_TYPE MessageTypeOf(MSG id) {
  return static_cast<MSG_TYPE>(static_cast<std::uint32_t>(id) >> 16);
}
constexpr int MessageRowOf(MSG id) { return static_cast<std::int32_t>(id) & 0xFFFF; }

// One named row of a message file.
struct RVMessageRow {
  MSG id;
  MSG_TYPE type;
  int row;
  std::string_view name;     // "System_NearAttack"
  std::string_view rowName;  // "NearAttack"
  int args;                  // arguments the game passes: the text uses <ARG0> .. <ARGargs-1>
};

// Every named row, file by file, rows ascending.
std::span<const RVMessageRow> RVMessageRows();
// The named rows of one file.
std::span<const RVMessageRow> RVMessageRows(MSG_TYPE type);
// The row of an id, or null when no row has that id.
const RVMessageRow* FindMessageRow(MSG id);
// The row of a full name ("System_NearAttack"), or null.
const RVMessageRow* FindMessageRow(std::string_view name);
// "System" for MSG_TYPE::System; empty for a number that is no message file.
std::string_view MessageTypeName(MSG_TYPE type);
// The file of a name ("System"), or false.
bool FindMessageType(std::string_view name, MSG_TYPE& type);
