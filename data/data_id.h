#pragma once
// Ids of master-data rows (DATA) and sheets (SHEET). The values the code names are fixed here; the
// master data brings the rest.
#include <cstdint>

enum class DATA : std::int32_t {
  None = 0,
  cardHead = 720,
  zonbi = 749,
  cardFoot = 906,
  duplicateCrumb = 907,
  crushCrumb = 908,
  crushPowder = 909,
  deckTutorial0 = 910,
  deckStart0 = 911,
  deckStart1 = 912,
  deckStart2 = 913,
  deckStart3 = 914,
  hp_circle = 1091,
  powerUpCircle = 1121,
  playerLv = 1127,
  normalRandomGet = 1128,
  specialRandomGet = 1129,
};

enum class SHEET : std::int32_t {
  None = 0,
};

// Cards are the ids strictly between cardHead and cardFoot.
constexpr bool IsCard(DATA id) {
  return static_cast<std::int32_t>(id) > static_cast<std::int32_t>(DATA::cardHead) &&
         static_cast<std::int32_t>(id) < static_cast<std::int32_t>(DATA::cardFoot);
}
