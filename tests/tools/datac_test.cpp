// The master-data compiler: a bad value or a reference to nothing fails with file:line:column.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Carries one datac run from Compile to the tests, which look at whether the status is zero and
// search the output for an expected piece of text.
struct Outcome {
  // The value from pclose, a wait status and not the plain exit code, so it is only compared with
  // 0. It stays -1 if popen could not start the command.
  int status;
  std::string output;
};

// Runs datac on table files (name, text) and answers its exit status and what it printed.
Outcome Compile(const std::vector<std::pair<std::string, std::string>>& tables) {
  // The process id keeps test processes running at once apart. Calls within one process share the
  // directory, so each must leave it removed for the next.
  const auto dir = std::filesystem::temp_directory_path() / ("datac-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string sources;
  for (const auto& [name, text] : tables) {
    // The temporary stream closes at the end of this statement, so the table is on disk before
    // datac starts.
    std::ofstream(dir / name) << text;
    sources += " " + (dir / name).string();
  }
  // popen reads only standard output; 2>&1 brings the error messages into the same pipe.
  const std::string cmd = std::string(RV_DATAC) + " --out " + (dir / "data").string() + sources + " 2>&1";
  Outcome r{-1, ""};
  if (FILE* p = popen(cmd.c_str(), "r")) {
    // A line longer than 511 characters arrives in several pieces, and appending joins them again.
    // Reading to the end before pclose keeps datac from blocking on a full pipe.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    r.status = pclose(p);
  }
  // Has to come after pclose, when datac has finished, and before remove_all, which would make it
  // pass whatever was written.
  if (r.status != 0) EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing is written on failure";
  std::filesystem::remove_all(dir);
  return r;
}
// One table file, "bad.txt".
Outcome Compile(const std::string& table) { return Compile({{"bad.txt", table}}); }

TEST(Datac, FailsWithFileLineAndColumn) {
  struct Case {
    const char* what;
    const char* table;
    const char* where;
  };
  // The column is that of the value, counted from 1. In the first case "row " fills 1 to 4,
  // "id=deckStart0" 5 to 17 and "cardId0=" 19 to 26, so the value starts at 27. Where the text
  // stops after the line number, any column is accepted.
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
    // A substring search, so a directory before the file name or more wording after the column
    // does not matter.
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

// The card rows a battle could not run (tools/datac/card_rules.h) fail with the column's place.
TEST(Datac, RejectsCardsThatWouldDivideByZeroOrNeverFinish) {
  // Two HP rows for the cards to refer to: hp_N_normal is above 0 at each level listed, while
  // hp_N_light drops to 0 at parameterLv10 alone.
  const std::string hp =
      "table parameter\nsheet hp\nrow id=hp_N_normal parameterLv1=100 parameterLv10=120 parameterLv20=140 parameterLv30=160 "
      "parameterLv40=180 parameterLv50=200 parameterLv60=220 parameterLv70=240 parameterLv80=260 parameterLv90=280 "
      "parameterLv100=300\nrow id=hp_N_light parameterLv1=50 parameterLv10=0 parameterLv20=10 parameterLv30=10 "
      "parameterLv40=10 parameterLv50=10 parameterLv60=10 parameterLv70=10 parameterLv80=10 parameterLv90=10 "
      "parameterLv100=10\n";
  // Changing this text's length moves the expected columns of cases that append to it: after "row
  // id=zonbi " it ends at column 59, which puts the appended projectileSpeed value at 98.
  const std::string good = "hpId=hp_N_normal aliveTime=60 damageTiming=0.5";
  struct Case {
    const char* what;
    std::string row;
    const char* where;  // empty: the card is accepted
  };
  // A missing hpId has no value to point at, so that case expects column 1, the start of the row.
  const Case cases[] = {
      {"a good card", good, ""},
      {"a near attacker needs no projectile speed", good + " actionType=NearAttack projectileSpeed=0", ""},
      {"the edges of the damage timing", "hpId=hp_N_normal aliveTime=60 damageTiming=1", ""},
      {"no HP row", "aliveTime=60 damageTiming=0.5", "card.txt:3:1: hpId"},
      {"an HP row at 0 on a level", "hpId=hp_N_light aliveTime=60 damageTiming=0.5", "card.txt:3:19: hpId"},
      {"a life span of 0", "hpId=hp_N_normal aliveTime=0 damageTiming=0.5", "card.txt:3:41: aliveTime"},
      {"a negative life span", "hpId=hp_N_normal aliveTime=-5 damageTiming=0.5", "card.txt:3:41: aliveTime"},
      {"a far attacker whose shots stand still", good + " actionType=FarAttack projectileSpeed=0", "card.txt:3:98: projectileSpeed"},
      {"a damage timing past the animation", "hpId=hp_N_normal aliveTime=60 damageTiming=1.5", "card.txt:3:57: damageTiming"},
      {"a damage timing before it", "hpId=hp_N_normal aliveTime=60 damageTiming=-0.1", "card.txt:3:57: damageTiming"},
  };
  for (const Case& c : cases) {
    // Both tables go into one run, so that the card's hpId can be looked up among the parameter
    // rows.
    const Outcome r = Compile({{"parameter.txt", hp}, {"card.txt", "table card\nsheet card\nrow id=zonbi " + c.row + "\n"}});
    if (std::string(c.where).empty()) {
      EXPECT_EQ(r.status, 0) << c.what << ": " << r.output;
    } else {
      EXPECT_NE(r.status, 0) << c.what;
      EXPECT_NE(r.output.find(c.where), std::string::npos) << c.what << ": " << r.output;
    }
  }
}

}  // namespace
