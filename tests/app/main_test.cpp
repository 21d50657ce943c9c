// rvgame's command line: a bad flag is answered with one plain line that names the flag and what
// it accepts, and the game does not start.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A status of -1 means that the command could not be started or did not exit normally. Exit codes
// run from 0 to 255, so it can't be mistaken for one.
struct Outcome {
  int status = -1;
  std::string output;
};

// Makes one shell word of an argument. Inside single quotes only the quote itself is special, so
// each one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An
// empty argument becomes '' and still reaches the game, which the cases with an empty folder name
// rely on.
std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the built rvgame with these arguments (after `prefix`: a folder to change to, variables)
// and answers its exit status and what it printed.
Outcome RunGame(const std::vector<std::string>& args, const std::string& prefix = {}) {
  // The prefix goes to the shell unquoted so that it can hold a command or a variable. The caller
  // quotes the values in it and ends it with a space.
  std::string cmd = prefix + RV_RVGAME;
  for (const auto& a : args) cmd += " " + Quoted(a);
  // popen reads standard output only. Joining the error stream to it lets the tests compare all
  // that was printed, whichever stream it went to.
  cmd += " 2>&1";
  Outcome r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    // A line longer than 511 characters arrives in several pieces, which join up again in the
    // output.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    // pclose answers a wait status and not the exit code itself, so the code is taken out of it,
    // and only after a normal exit.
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
  // Each message is the whole expected output, so one extra printed line fails its case. The sizes
  // 15 and 8193 lie just outside the limits. A number too long for an int, as in 123456789012x720,
  // still counts as out of range, while -5x720 is refused for its form. The ends of the --cloud
  // messages are libpq's own parse errors and depend on its wording.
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
      {{"--headless", "--frames", "1", "--scene", "MainGame"}, "rvgame: --scene wants Title or MainMenu, not 'MainGame'\n"},
      {{"--headless", "--frames", "1", "--scene", "mainmenu"}, "rvgame: --scene wants Title or MainMenu, not 'mainmenu'\n"},
      {{"--headless", "--frames", "1", "--cloud", "garbage"},
       "rvgame: --cloud wants a PostgreSQL URL such as postgresql://rvgame_reader@host/db: missing \"=\" after \"garbage\" "
       "in connection info string\n"},
      {{"--headless", "--frames", "1", "--cloud", "postgresql://host:port/db"},
       "rvgame: --cloud wants a PostgreSQL URL such as postgresql://rvgame_reader@host/db: invalid integer value \"port\" "
       "for connection option \"port\"\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The brackets make an empty argument visible in a failure: [--data-dir] [].
    for (const auto& a : c.args) line += " [" + a + "]";
    const Outcome r = RunGame(c.args);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.output, c.message) << line;
  }
}

// The cloud's setting from the environment is checked at the start the same way.
TEST(Rvgame, ACloudUrlFromTheEnvironmentThatDoesNotParseIsSaidAtTheStart) {
  // The assignment stands before the command on the same shell line, so it holds for this one run
  // and leaves the test's own environment alone. No --cloud flag is given, so the message has to
  // name the variable.
  const Outcome r = RunGame({"--headless", "--frames", "1"}, "RV_CLOUD_URL='not a url' ");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.output,
            "rvgame: RV_CLOUD_URL wants a PostgreSQL URL such as postgresql://rvgame_reader@host/db: missing \"=\" after "
            "\"not\" in connection info string\n");
}

// A resource folder given by a relative path is taken from the working folder the game started
// in: every picture loads.
TEST(Rvgame, ARelativeResourceFolderLoadsEveryPicture) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const auto dir = std::filesystem::temp_directory_path() / ("rvgame-resources-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sub");
  std::filesystem::create_symlink(RV_RESOURCE_DIR, dir / "sub" / "res");
  // The path sub/res leads to the pictures only from `dir`, which the prefix changes to first. If
  // that change fails, && keeps the game from starting and the status check fails.
  const Outcome r = RunGame({"--headless", "--frames", "240", "--resources", "sub/res", "--data-dir", (dir / "data").string()},
                            "cd " + Quoted(dir.string()) + " && ");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("missing"), std::string::npos) << r.output;
  // remove_all deletes the link and does not follow it, so the real resource folder stays whole.
  std::filesystem::remove_all(dir);
}

TEST(Rvgame, GoodFlagsRunTheGameAndWriteTheScreen) {
  const auto dir = std::filesystem::temp_directory_path() / ("rvgame-flags-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The capital extension checks that .PNG is accepted like .png. The size below, 16x8192, sits on
  // both limits, which shows that they are inclusive.
  const std::string shot = (dir / "Shot.PNG").string();
  const Outcome r = RunGame({"--headless", "--frames", "2", "--size", "16x8192", "--screenshot", shot, "--data-dir",
                         (dir / "data").string()});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // The test made only the parent folder, so the data folder has to come from the game.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
  std::filesystem::remove_all(dir);
}

// The mean brightness of a picture, 0 to 255 (-1 when it does not load).
double Brightness(const std::string& png) {
  SDL_Surface* raw = IMG_Load(png.c_str());
  // A picture that does not load gives -1 and a black one 0. Both stay under the 20 the hub test
  // asks for.
  if (!raw) return -1;
  // This format puts the bytes of a pixel in the order R, G, B, A on any machine, which the sum
  // below relies on. The alpha byte is left out of it.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  double sum = 0;
  for (int y = 0; y < s->h; ++y) {
    // Rows are `pitch` bytes apart, which can be more than 4 x width, so each row's start is
    // worked out from it.
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    // A pixel of 30, 60, 90 adds 60.
    for (int x = 0; x < s->w; ++x) sum += (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3.0;
  }
  // Worked out before the surface is freed, since it still reads the width and height.
  const double mean = sum / (static_cast<double>(s->w) * s->h);
  SDL_FreeSurface(s);
  return mean;
}

TEST(Rvgame, SceneMainMenuOpensTheHubOnTheSavedPlayer) {
  const auto dir = std::filesystem::temp_directory_path() / ("rvgame-hub-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Both runs get the same data folder, so their order matters: the second one depends on the save
  // the first leaves behind.
  const std::string data = (dir / "data").string(), shot = (dir / "hub.png").string();
  // The first start on an empty folder makes a player and saves it; the second opens that save.
  const Outcome first = RunGame({"--headless", "--frames", "90", "--scene", "MainMenu", "--data-dir", data});
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("a new one is made"), std::string::npos) << first.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "save.dat"));
  const Outcome second =
      RunGame({"--headless", "--frames", "90", "--scene", "MainMenu", "--data-dir", data, "--screenshot", shot});
  EXPECT_EQ(second.status, 0) << second.output;
  // The message of the first run must not come again: that shows the save was found and opened,
  // not replaced by a new player.
  EXPECT_EQ(second.output.find("a new one is made"), std::string::npos) << second.output;
  // Faded in: the hub shows, not the black of a scene still loading.
  EXPECT_GT(Brightness(shot), 20) << shot;
  std::filesystem::remove_all(dir);
}

}  // namespace
