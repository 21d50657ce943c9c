#pragma once
// What the battle's pause window uses of the hub's stage info: a stage's enemy list, the same list
// the hub's stage info window shows.
#include <vector>

#include "data/data_id.h"

class RVGameData;
class RVstageDBDataSubset;

// One enemy of a stage: a card its script can spawn, at the highest level it spawns it (0-based).
struct RVStageEnemy {
  DATA cardId;
  int level;
  bool operator==(const RVStageEnemy&) const = default;
};

// The stage's enemies in the order their first Spawn row names them: a card id spawns that card;
// any other id is a spawn group, whose members with an id and a chance of at least 1 are named in
// column order (a group without a row names nothing); a card named again keeps the higher level.
std::vector<RVStageEnemy> RVStageEnemies(const RVstageDBDataSubset& stage, const RVGameData& data);
