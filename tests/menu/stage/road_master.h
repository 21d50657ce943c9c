#pragma once
// Small master data for the stage road's tests: world sheets, a world list, stage sheets with
// event-script rows, spawn groups and cards, made with the MasterStream builder.
#include <vector>

#include "support/headless.h"
#include "support/master_fixture.h"

namespace rvtest {

struct WorldRow {
  int stageNo;
  SHEET stage;
  SHEET openFlag;
};

inline MasterStream& World(MasterStream& s, SHEET id, int worldNo, const std::vector<WorldRow>& rows) {
  RVworldDBHeadCommand head;
  head._id = id;
  head._worldNo = worldNo;
  std::vector<RVworldDBDataCommand> data;
  for (const WorldRow& r : rows) {
    RVworldDBDataCommand row;
    row._stageNo = r.stageNo;
    row._stageData = r.stage;
    row._openFlag = r.openFlag;
    data.push_back(row);
  }
  return s.Sheet(head, data);
}

inline MasterStream& WorldList(MasterStream& s, const std::vector<SHEET>& worlds) {
  std::vector<RVworldListDBDataCommand> rows;
  for (SHEET w : worlds) {
    RVworldListDBDataCommand row;
    row._worldId = w;
    rows.push_back(row);
  }
  return s.Sheet<RVworldListDBHeadCommand, RVworldListDBDataCommand>(SHEET::worldList, rows);
}

// One event-script row: its kind, the card or spawn group, the level.
inline RVstageDBDataCommand Script(EVENT_TYPE type, DATA card, int level) {
  RVstageDBDataCommand row;
  row._eventType = type;
  row._cardId = card;
  row._level = level;
  return row;
}

inline MasterStream& Stage(MasterStream& s, SHEET id, const std::vector<RVstageDBDataCommand>& rows = {}) {
  RVstageDBHeadCommand head;
  head._id = id;
  return s.Sheet(head, rows);
}

inline RVspawnGroupDataCommand Group(DATA id, const std::vector<std::pair<DATA, int>>& members) {
  RVspawnGroupDataCommand g;
  g._id = id;
  DATA* cards[] = {&g._cardId00, &g._cardId01, &g._cardId02, &g._cardId03, &g._cardId04};
  std::int32_t* percents[] = {&g._percent00, &g._percent01, &g._percent02, &g._percent03, &g._percent04};
  for (std::size_t i = 0; i < members.size() && i < 5; ++i) {
    *cards[i] = members[i].first;
    *percents[i] = members[i].second;
  }
  return g;
}

// A master-data id by its number (card ids, spawn groups), unlike the card fixture's CardId.
inline DATA IdOf(int n) { return static_cast<DATA>(n); }

}  // namespace rvtest
