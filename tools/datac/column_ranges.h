#pragma once
// The range of every number column of the master-data tables: one line per column (a name ending
// in '*' stands for every column it starts, such as the eleven points parameterLv1 to
// parameterLv100). datac refuses a value outside its column's range, and a number column missing
// here, with the file and line of the value. Enum, text and vector columns are checked otherwise
// (names, references; every vector component must be a finite number).
//
// The bounds are what the game can take, wider than today's content: a rarity is 0 N to 4 UR, a
// fraction of an animation 0 to 1, a level 0 to 99, a life span more than no time at all.
#include <array>
#include <string_view>

struct DatacColumnRange {
  std::string_view table, column;
  double min, max;
};

inline constexpr DatacColumnRange kDatacColumnRanges[] = {
    {"animation", "framerate", 1, 120},
    {"attack", "death", 0, 2},
    {"card", "no", -1000, 1000},
    {"card", "rarity", 0, 4},
    {"card", "levelLimit", 1, 100},
    {"card", "hitbackResist", 0, 10000},
    {"card", "moveSpeed", 0, 1000},
    {"card", "hitbackValue", 0, 10000},
    {"card", "aliveTime", 0.1, 3600},
    {"card", "hitAreaRadius", 0, 1000},
    {"card", "actionRangeRadius", 0, 5000},
    {"card", "actionableRange", 0, 5000},
    {"card", "viewRange", 0, 5000},
    {"card", "damageTiming", 0, 1},
    {"card", "projectileSpeed", 0, 10000},
    {"card", "actionReady", 0, 60},
    {"card", "actionFrequency", 0.1, 60},
    {"card", "summonTime", 0, 60},
    {"card", "charCost*", 0, 10},
    {"card", "uniqueness", 0, 1},
    {"card", "scale", 0.01, 10},
    {"card", "battleScale", 0.01, 10},
    {"card", "infoScale", 0.01, 10},
    {"card", "mvpScale", 0.01, 10},
    {"card", "projectileAngle", -10, 10},
    {"collection", "num*", 0, 1000000},
    {"parameter", "parameterLv*", 0, 1000000},
    {"powerUp", "parameterLv*", 0, 1000000},
    {"randomGetLottery", "percent*", 0, 100},
    {"shuffleLottery", "percent", 0, 100},
    {"shuffleLottery", "shuffleNum", 0, 100},
    {"shuffleLottery", "startSpeed", 0.01, 10},
    {"shuffleLottery", "lastSpeed", 0.01, 10},
    {"shuffleLottery", "rarity*", 0, 4},
    {"spawnGroup", "percent*", 0, 100},
    {"stage", "lv", 0, 99},
    {"stage", "circleHp", 1, 1000000},
    {"stage", "exp", 0, 1000000},
    {"stage", "powder", 0, 1000000},
    {"stage", "crumb", 0, 1000000},
    {"stage", "diamond", 0, 1000000},
    {"stage", "manaRate*", 0, 10},
    {"stage", "mvp*", 0, 100000},
    {"stage", "time", 0, 3600},
    {"stage", "elapsedTime", 0, 3600},
    {"stage", "hpRate", 0, 1},
    {"stage", "level", 0, 99},
    {"stateTime", "*", 0, 600},
    {"support", "healingLottery", 0, 100},
    {"support", "stateLottery*", 0, 100},
    {"world", "worldNo", 0, 1000},
    {"world", "stageNo", 0, 1000},
};

// The range of a number column of a table, or null when the table gives it none.
inline const DatacColumnRange* FindDatacColumnRange(std::string_view table, std::string_view column) {
  for (const DatacColumnRange& r : kDatacColumnRanges) {
    if (r.table != table) continue;
    const bool prefix = !r.column.empty() && r.column.back() == '*';
    if (prefix ? column.starts_with(r.column.substr(0, r.column.size() - 1)) : column == r.column) return &r;
  }
  return nullptr;
}
