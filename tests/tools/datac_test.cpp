// The master-data compiler: a bad value or a reference to nothing fails with file:line:column.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string output;
};

// Runs datac on one table file and answers its exit status and what it printed.
Outcome Compile(const std::string& table) {
  const auto dir = std::filesystem::temp_directory_path() / ("datac-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto src = dir / "bad.txt";
  std::ofstream(src) << table;
  const std::string cmd = std::string(RV_DATAC) + " --out " + (dir / "data").string() + " " + src.string() + " 2>&1";
  Outcome r{-1, ""};
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    r.status = pclose(p);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing is written on failure";
  std::filesystem::remove_all(dir);
  return r;
}

TEST(Datac, FailsWithFileLineAndColumn) {
  struct Case {
    const char* what;
    const char* table;
    const char* where;
  };
  const Case cases[] = {
      {"an unknown card id", "table deck\nsheet deckDB\nrow id=deckStart0 cardId0=no_such_card\n",
       "bad.txt:3:27: cardId0"},
      {"a word where a number goes", "table collection\nsheet collection\nrow id=duplicateCrumb numN=lots\n",
       "bad.txt:3:28: numN"},
      {"an unknown table", "table nonsense\n", "bad.txt:1:"},
      {"an unknown sheet", "table world\nsheet world_999\n", "bad.txt:2:7: id"},
      {"an unknown message id", "table world\nsheet world_001\nworldNo 1\nname NoSuchMessage\n",
       "bad.txt:4:6: name"},
      // Every number outside its column's range.
      {"a rarity past UR", "table card\nsheet card\nrow id=zonbi\nrarity 9\n", "bad.txt:4:8: rarity: 9 is outside"},
      {"a rarity in a key=value", "table card\nsheet card\nrow id=zonbi rarity=5\n", "bad.txt:3:21: rarity"},
      {"a damage timing past the animation", "table card\nsheet card\nrow id=zonbi\ndamageTiming 2.5\n",
       "bad.txt:4:14: damageTiming: 2.5 is outside its range 0 to 1"},
      {"a negative life span", "table card\nsheet card\nrow id=zonbi\naliveTime -5\n", "bad.txt:4:11: aliveTime"},
      {"not a number", "table card\nsheet card\nrow id=zonbi\nsummonTime nan\n", "bad.txt:4:12: summonTime"},
      {"an endless vector", "table card\nsheet card\nrow id=zonbi\nfoot (0,inf,0)\n", "bad.txt:4:6: foot"},
      {"a default out of range", "table card\ndefaults\nrarity 7\n", "bad.txt:3:8: rarity"},
      {"a spawn level of 250",
       "table stage\nsheet stage_0101\ncircleHp 100\nrow\ntime 0\neventType Spawn\ncardId zonbi\nlevel 250\n",
       "bad.txt:8:7: level: 250 is outside its range 0 to 99"},
      {"a head value out of range", "table stage\nsheet stage_0101\ncircleHp 0\n", "bad.txt:3:10: circleHp"},
      {"a weight past 100", "table randomGetLottery\nsheet randomGetLottery\nrow id=normalRandomGet percentUR=101\n",
       "bad.txt:3:"},
  };
  for (const Case& c : cases) {
    const Outcome r = Compile(c.table);
    EXPECT_NE(r.status, 0) << c.what;
    EXPECT_NE(r.output.find(c.where), std::string::npos) << c.what << ": " << r.output;
  }
}

TEST(Datac, AJumpToALabelThatDoesNotExistIsAnError) {
  const Outcome r = Compile(
      "table stage\nsheet stage_0101\ncircleHp 100\ncolumns time eventType\n"
      "row 0 Label labelName=start\nrow 1 Jump jumpLabel=nowhere\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("bad.txt:6:22: jumpLabel"), std::string::npos) << r.output;
}

}  // namespace
