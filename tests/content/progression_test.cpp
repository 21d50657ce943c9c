// The progression a new player can follow, computed from the shipped master data: per world, the
// rank, card level and circle level a player has on arriving, having cleared each earlier stage
// once (or twice) and spent the crumbs and powder on the starter deck and the circle (the player
// of progression.h); and the enemy levels met there. content/data/README.md shows the same table;
// this test computes it, checks the README against it, and fails where a world's enemies outgrow
// the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "data/game_data.h"
#include "data/master_tables.h"
#include "data/stage_table.h"
#include "framework/game_manager.h"
#include "content/progression.h"
#include "support/shipped_data.h"

namespace {

using rvtest::progression::kMaxLevel;
using rvtest::progression::Progression;
using rvtest::progression::Worlds;

struct WorldEnemies {
  int world = 0;
  int stageLevelLow = 0, stageLevelHigh = 0;
  int enemyLow = 0, enemyHigh = 0;
};

std::vector<WorldEnemies> Enemies(const RVGameData& data) {
  std::vector<WorldEnemies> out;
  const auto worlds = Worlds(data);
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    WorldEnemies e{static_cast<int>(w), kMaxLevel, 0, kMaxLevel, 0};
    for (const RVstageDBDataSubset* stage : worlds[w]) {
      e.stageLevelLow = std::min(e.stageLevelLow, stage->head()->lv());
      e.stageLevelHigh = std::max(e.stageLevelHigh, stage->head()->lv());
      for (const auto& row : stage->data())
        if (row->eventType() == EVENT_TYPE::Spawn) {
          e.enemyLow = std::min(e.enemyLow, row->level());
          e.enemyHigh = std::max(e.enemyHigh, row->level());
        }
    }
    out.push_back(e);
  }
  return out;
}

// The table as content/data/README.md shows it: levels counted from 1, as the game shows them.
std::vector<std::string> TableRows(const RVGameData& data) {
  const auto once = Progression(data, 1), twice = Progression(data, 2);
  const auto enemies = Enemies(data);
  std::vector<std::string> rows;
  for (std::size_t w = 1; w < once.size(); ++w) {
    char line[200];
    std::snprintf(line, sizeof line, "| %d | %d / %d | %d / %d | %d / %d | %d-%d | %d-%d |", once[w].world, once[w].rank + 1,
                  twice[w].rank + 1, once[w].cardLevel + 1, twice[w].cardLevel + 1, once[w].circleLevel + 1,
                  twice[w].circleLevel + 1, enemies[w].stageLevelLow + 1, enemies[w].stageLevelHigh + 1,
                  enemies[w].enemyLow + 1, enemies[w].enemyHigh + 1);
    rows.push_back(line);
  }
  return rows;
}

class Progress : public rvtest::ShippedData {};

TEST_F(Progress, TheReadmeShowsTheProgressionTheDataGives) {
  std::ifstream in(std::string(RV_SOURCE_DIR) + "/content/data/README.md");
  std::vector<std::string> shown;
  static const std::regex row(R"(^\| \d+ \| .*\|$)");
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, row)) shown.push_back(line);
  const std::vector<std::string> computed = TableRows(data());
  std::string table;
  for (const std::string& r : computed) table += r + "\n";
  EXPECT_EQ(shown, computed) << "content/data/README.md's progression table should read:\n" << table;
}

TEST_F(Progress, NoWorldsEnemiesOutgrowThePlayerArrivingThere) {
  const auto once = Progression(data(), 1), twice = Progression(data(), 2);
  const auto enemies = Enemies(data());
  for (std::size_t w = 1; w < once.size(); ++w) {
    SCOPED_TRACE("world " + std::to_string(w));
    // A player who cleared every earlier stage twice meets nothing above its own cards' level.
    EXPECT_LE(enemies[w].enemyHigh, twice[w].cardLevel);
    // One who cleared them once meets its own level on arriving, and the world's first stage is
    // not above its rank.
    EXPECT_LE(enemies[w].enemyLow, once[w].cardLevel);
    EXPECT_LE(enemies[w].stageLevelLow, once[w].rank);
  }
}

}  // namespace
