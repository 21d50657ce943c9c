// rvgame's command line: a bad flag is answered with one plain line that names the flag and what
// it accepts, and the game does not start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the built rvgame with these arguments and answers its exit status and what it printed.
Outcome RunGame(const std::vector<std::string>& args) {
  std::string cmd = RV_RVGAME;
  for (const auto& a : args) cmd += " " + Quoted(a);
  cmd += " 2>&1";
  Outcome r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return r;
}

TEST(Rvgame, ABadFlagIsNamedWithWhatItAccepts) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "0"}, "rvgame: --frames wants a whole number of frames from 1 up, not '0'\n"},
      {{"--headless", "--frames", "-1"}, "rvgame: --frames wants a whole number of frames from 1 up, not '-1'\n"},
      {{"--headless", "--frames=-1"}, "rvgame: --frames wants a whole number of frames from 1 up, not '-1'\n"},
      {{"--headless", "--frames", "ten"}, "rvgame: --frames wants a whole number of frames from 1 up, not 'ten'\n"},
      {{"--headless", "--frames", "2.5"}, "rvgame: --frames wants a whole number of frames from 1 up, not '2.5'\n"},
      {{"--headless", "--frames", "99999999999999999999"},
       "rvgame: --frames wants a whole number of frames from 1 up, not '99999999999999999999'\n"},
      {{"--headless"}, "rvgame: --headless needs --frames N\n"},
      {{"--frames", "3"}, "rvgame: --frames goes with --headless\n"},
      {{"--headless", "--frames", "1", "--size", "0x0"}, "rvgame: --size 0x0 is out of range (16 to 8192 each way)\n"},
      {{"--headless", "--frames", "1", "--size", "15x720"}, "rvgame: --size 15x720 is out of range (16 to 8192 each way)\n"},
      {{"--headless", "--frames", "1", "--size", "1280x8193"},
       "rvgame: --size 1280x8193 is out of range (16 to 8192 each way)\n"},
      {{"--headless", "--frames", "1", "--size", "123456789012x720"},
       "rvgame: --size 123456789012x720 is out of range (16 to 8192 each way)\n"},
      {{"--headless", "--frames", "1", "--size", "1280*720"},
       "rvgame: --size wants WIDTHxHEIGHT, such as 1280x720, not '1280*720'\n"},
      {{"--headless", "--frames", "1", "--size", "-5x720"},
       "rvgame: --size wants WIDTHxHEIGHT, such as 1280x720, not '-5x720'\n"},
      {{"--headless", "--frames", "1", "--screenshot", "out.jpg"},
       "rvgame: --screenshot writes PNG: give a .png file name, not 'out.jpg'\n"},
      {{"--headless", "--frames", "1", "--screenshot", ".png"},
       "rvgame: --screenshot writes PNG: give a .png file name, not '.png'\n"},
      {{"--headless", "--frames", "1", "--screenshot", ""},
       "rvgame: --screenshot writes PNG: give a .png file name, not ''\n"},
      {{"--headless", "--frames", "1", "--data-dir", ""}, "rvgame: --data-dir wants a folder, not an empty name\n"},
      {{"--headless", "--frames", "1", "--resources", ""}, "rvgame: --resources wants a folder, not an empty name\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += " [" + a + "]";
    const Outcome r = RunGame(c.args);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.output, c.message) << line;
  }
}

TEST(Rvgame, GoodFlagsRunTheGameAndWriteTheScreen) {
  const auto dir = std::filesystem::temp_directory_path() / ("rvgame-flags-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / "Shot.PNG").string();
  const Outcome r = RunGame({"--headless", "--frames", "2", "--size", "16x8192", "--screenshot", shot, "--data-dir",
                         (dir / "data").string()});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
  std::filesystem::remove_all(dir);
}

}  // namespace
