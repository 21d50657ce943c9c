// Whole battles fought by `rvtool battle` give, for the same stage, level and seed, the very line
// they gave when these were recorded: six stages across the worlds, three seeds each, among them
// two lost battles. A change of speed that changed a battle's course shows here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// One row of the replay table: the arguments of a battle and the output expected for them. Its
// pointers refer to string literals, which live as long as the program, so the framework may copy
// rows freely.
struct Recorded {
  const char* stage;
  int level;
  int seed;
  // Holds no line end; the test adds the "\n" before it compares.
  const char* line;
};

class RvtoolReplay : public ::testing::TestWithParam<Recorded> {};

// Builds a shell command from the row, collects all it prints, then checks the exit status before
// the text, so a run that failed is reported as such and not as a differing line.
TEST_P(RvtoolReplay, GivesTheRecordedLine) {
  const Recorded& r = GetParam();
  // The quotes let the tool's path hold spaces; the stage goes in bare, so it must be a plain
  // shell word. The row stage_0205, 6, 1 gives `battle stage_0205 --level 6 --seed 1`. Standard
  // error is dropped, so messages there don't enter the comparison.
  const std::string command = std::string("'") + RV_RVTOOL + "' battle " + r.stage + " --level " + std::to_string(r.level) +
                              " --seed " + std::to_string(r.seed) + " 2>/dev/null";
  // A null here means that the pipe or the shell's process couldn't be made. A tool that can't be
  // found still gives a pipe, and shows later as a nonzero exit status.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  // Appends by count because fread puts no terminating zero in the buffer. Reading goes on until
  // fread gives 0, so output longer than 512 bytes is joined whole.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // Waits for the command to end, so it comes after the reading: closing earlier could cut off a
  // tool that is still writing.
  const int status = pclose(pipe);
  // The exit code has meaning only after a normal exit, hence WIFEXITED first. The command is
  // printed so that a failing battle can be run by hand.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  // Compares text, not parsed JSON: key order, number format and any extra output count too.
  EXPECT_EQ(out, std::string(r.line) + "\n");
}

// In each row battle_seconds is frames at 60 a second, rounded to three decimals: 4384 / 60 gives
// 73.067. The losing side's circle stands at 0.0, as the player's does in stage_0405 with seed 1.
INSTANTIATE_TEST_SUITE_P(
    Stages, RvtoolReplay,
    ::testing::Values(
    Recorded{"stage_0101", 0, 1,
     R"({"stage":"stage_0101","seed":1,"won":true,"battle_seconds":73.067,"frames":4384,"player_spawned":20,"enemy_spawned":11,"player_circle_hp":2820.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0101", 0, 2,
     R"({"stage":"stage_0101","seed":2,"won":true,"battle_seconds":77.0,"frames":4620,"player_spawned":24,"enemy_spawned":11,"player_circle_hp":2850.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0101", 0, 3,
     R"({"stage":"stage_0101","seed":3,"won":true,"battle_seconds":69.95,"frames":4197,"player_spawned":23,"enemy_spawned":11,"player_circle_hp":2970.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0205", 6, 1,
     R"({"stage":"stage_0205","seed":1,"won":true,"battle_seconds":105.2,"frames":6312,"player_spawned":21,"enemy_spawned":16,"player_circle_hp":2566.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0205", 6, 2,
     R"({"stage":"stage_0205","seed":2,"won":true,"battle_seconds":87.933,"frames":5276,"player_spawned":16,"enemy_spawned":14,"player_circle_hp":1820.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0205", 6, 3,
     R"({"stage":"stage_0205","seed":3,"won":true,"battle_seconds":83.933,"frames":5036,"player_spawned":11,"enemy_spawned":13,"player_circle_hp":1169.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0405", 21, 1,
     R"({"stage":"stage_0405","seed":1,"won":false,"battle_seconds":166.55,"frames":9993,"player_spawned":22,"enemy_spawned":21,"player_circle_hp":0.0,"enemy_circle_hp":97.0,"ended":true})"},
    Recorded{"stage_0405", 21, 2,
     R"({"stage":"stage_0405","seed":2,"won":true,"battle_seconds":96.2,"frames":5772,"player_spawned":19,"enemy_spawned":14,"player_circle_hp":4376.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0405", 21, 3,
     R"({"stage":"stage_0405","seed":3,"won":true,"battle_seconds":119.05,"frames":7143,"player_spawned":19,"enemy_spawned":17,"player_circle_hp":4073.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0505", 27, 1,
     R"({"stage":"stage_0505","seed":1,"won":true,"battle_seconds":83.183,"frames":4991,"player_spawned":18,"enemy_spawned":13,"player_circle_hp":4692.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0505", 27, 2,
     R"({"stage":"stage_0505","seed":2,"won":false,"battle_seconds":176.65,"frames":10599,"player_spawned":26,"enemy_spawned":22,"player_circle_hp":0.0,"enemy_circle_hp":974.0,"ended":true})"},
    Recorded{"stage_0505", 27, 3,
     R"({"stage":"stage_0505","seed":3,"won":true,"battle_seconds":73.217,"frames":4393,"player_spawned":15,"enemy_spawned":12,"player_circle_hp":4268.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0705", 37, 1,
     R"({"stage":"stage_0705","seed":1,"won":true,"battle_seconds":125.917,"frames":7555,"player_spawned":28,"enemy_spawned":17,"player_circle_hp":1590.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0705", 37, 2,
     R"({"stage":"stage_0705","seed":2,"won":true,"battle_seconds":96.083,"frames":5765,"player_spawned":27,"enemy_spawned":14,"player_circle_hp":3990.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_0705", 37, 3,
     R"({"stage":"stage_0705","seed":3,"won":true,"battle_seconds":84.383,"frames":5063,"player_spawned":22,"enemy_spawned":13,"player_circle_hp":5435.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_1005", 51, 1,
     R"({"stage":"stage_1005","seed":1,"won":true,"battle_seconds":113.1,"frames":6786,"player_spawned":23,"enemy_spawned":16,"player_circle_hp":2933.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_1005", 51, 2,
     R"({"stage":"stage_1005","seed":2,"won":true,"battle_seconds":91.217,"frames":5473,"player_spawned":22,"enemy_spawned":13,"player_circle_hp":2963.0,"enemy_circle_hp":0.0,"ended":true})"},
    Recorded{"stage_1005", 51, 3,
     R"({"stage":"stage_1005","seed":3,"won":true,"battle_seconds":95.883,"frames":5753,"player_spawned":19,"enemy_spawned":14,"player_circle_hp":5130.0,"enemy_circle_hp":0.0,"ended":true})"}
        ),
    [](const ::testing::TestParamInfo<Recorded>& info) {
      // Names such as stage_0101_seed1 must be unique and hold only letters, digits and
      // underscores. The level isn't part of them, so a second row with the same stage and seed
      // would clash even at another level.
      return std::string(info.param.stage) + "_seed" + std::to_string(info.param.seed);
    });

}  // namespace
