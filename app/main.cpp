// rvgame: the game in a window, or headless for tests and checks.
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/gfx/runner.h"
#include "engine/services/cloud.h"
#include "framework/scene.h"
#include "framework/start_scene.h"

namespace {

// Takes the folder of the running program from the /proc/self/exe link. canonical follows symbolic
// links, so /usr/bin/rvgame linked to /opt/rv/rvgame gives /opt/rv/resources. Only when that fails
// is argv[0] used, resolved against the current directory.
std::string DefaultResourceDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return (exe.parent_path() / "resources").string();
}

std::string DefaultDataDir() {
  // SDL hands over a string it allocated, so it is copied before SDL_free releases it. Without a
  // preference folder the data goes to the current directory.
  char* pref = SDL_GetPrefPath("rvstudio", "rvgame");
  if (!pref) return ".";
  std::string out = pref;
  SDL_free(pref);
  return out;
}

// A whole number written in decimal digits only, at most `max`; nullopt for anything else.
std::optional<long> WholeNumber(const std::string& text, long max) {
  // The nine-character cap comes before std::stol, so the conversion cannot overflow or throw:
  // 999999999 fits even a 32-bit long. Leading zeros count towards the nine, and a sign or a space
  // fails the digit test.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const long n = std::stol(text);
  return n <= max ? std::optional<long>(n) : std::nullopt;
}

bool EndsWithPng(const std::string& name) {
  // A bare ".png" has four characters and is refused for want of a name, while "a.PNG" passes. The
  // cast to unsigned char below matters because std::tolower is undefined for negative values.
  if (name.size() <= 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

// Says what is wrong with the command line, and answers the exit status of a bad one.
int BadFlag(const std::string& what) {
  std::fprintf(stderr, "rvgame: %s\n", what.c_str());
  return 2;
}

}  // namespace

// The command line and the cloud setting are checked completely before SDL starts, so the early
// returns for them have nothing to shut down. Later failures answer 1, a bad flag 2.
int main(int argc, char** argv) {
  CLI::App cli{"rvgame: a card battle game"};
  std::string size = "1280x720";
  bool fullscreen = false, headless = false;
  std::string framesText, screenshot, dataDir, resources, cloudUrl, sceneName = "Title";
  cli.add_option("--size", size, "window or screen size WxH, 16 to 8192 each way")->default_val("1280x720");
  cli.add_flag("--fullscreen", fullscreen, "full screen window");
  cli.add_flag("--headless", headless, "no window: fixed 1/60 s frames, software renderer");
  // Taken as text, so that a bad number is answered in our words.
  auto* framesFlag = cli.add_option("--frames", framesText, "with --headless: how many frames to run (1 or more)");
  // The option pointers are kept because count() tells a flag given with an empty value from one
  // that was left out, which the string alone cannot.
  auto* screenshotFlag =
      cli.add_option("--screenshot", screenshot, "after the last frame, write the screen to this .png file");
  auto* dataDirFlag = cli.add_option("--data-dir", dataDir, "folder of saves and preferences");
  auto* resourcesFlag = cli.add_option("--resources", resources, "resource root (default: resources beside the program)");
  cli.add_option("--cloud", cloudUrl,
                 "cloud document database, a PostgreSQL URL (default: $RV_CLOUD_URL; none: the cloud is off)");
  cli.add_option("--scene", sceneName,
                 "developers: start in this scene on the saved player (Title, the default, or MainMenu)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError. exit prints the fitting text and gives the
    // status, 0 for help.
    return cli.exit(e);
  }

  std::smatch m;
  static const std::regex kSize(R"((\d+)x(\d+))");
  if (!std::regex_match(size, m, kSize)) return BadFlag("--size wants WIDTHxHEIGHT, such as 1280x720, not '" + size + "'");
  // The match points into `size`, so that string must stay unchanged while m is read. The pattern
  // accepts a digit run of any length: 99999999999x720 matches, then fails in WholeNumber and is
  // reported as out of range.
  const auto w = WholeNumber(m[1], 8192), h = WholeNumber(m[2], 8192);
  if (!w || !h || *w < 16 || *h < 16) return BadFlag("--size " + size + " is out of range (16 to 8192 each way)");
  const int width = static_cast<int>(*w), height = static_cast<int>(*h);
  int frames = 0;
  if (framesFlag->count() > 0) {
    const auto n = WholeNumber(framesText, 1'000'000'000);
    if (!n || *n < 1) return BadFlag("--frames wants a whole number of frames from 1 up, not '" + framesText + "'");
    frames = static_cast<int>(*n);
  }
  // Zero can only mean that --frames was left out, since a given 0 was refused above. This check
  // and the next make the two flags come together or not at all.
  if (headless && frames == 0) return BadFlag("--headless needs --frames N");
  if (!headless && frames > 0) return BadFlag("--frames goes with --headless");
  if (screenshotFlag->count() > 0 && !EndsWithPng(screenshot))
    return BadFlag("--screenshot writes PNG: give a .png file name, not '" + screenshot + "'");
  if (dataDirFlag->count() > 0 && dataDir.empty()) return BadFlag("--data-dir wants a folder, not an empty name");
  if (resourcesFlag->count() > 0 && resources.empty()) return BadFlag("--resources wants a folder, not an empty name");

  // A cloud setting that does not parse is said now, not at the first look-up.
  const char* cloudEnv = std::getenv("RV_CLOUD_URL");
  // A non-empty --cloud wins over the environment. An empty one counts as not given, both here and
  // where the message names the source of a bad setting.
  const std::string cloudSetting = !cloudUrl.empty() ? cloudUrl : cloudEnv ? cloudEnv : "";
  if (std::string why; !cloudSetting.empty() && !engine::services::CheckCloudUrl(cloudSetting, &why))
    return BadFlag(std::string(cloudUrl.empty() ? "RV_CLOUD_URL" : "--cloud") +
                   " wants a PostgreSQL URL such as postgresql://rvgame_reader@host/db: " + why);

  std::optional<SCENE> startScene;
  // The comparison is exact, so "mainmenu" is refused, as is the name of any scene outside this
  // short list.
  for (SCENE s : {SCENE::Title, SCENE::MainMenu})
    if (sceneName == SceneName(s)) startScene = s;
  if (!startScene) return BadFlag("--scene wants Title or MainMenu, not '" + sceneName + "'");

  if (headless) {
    // The drivers must be chosen before SDL opens video or audio. The last argument overwrites
    // values already set in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "rvgame: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  // The game asks for resources by their full path: a relative folder is taken from where the game
  // was started.
  engine::app::SetResourcePath(resources.empty() ? DefaultResourceDir(argv[0])
                                                 : std::filesystem::absolute(resources).lexically_normal().string());
  if (dataDir.empty()) dataDir = DefaultDataDir();
  std::error_code ec;
  // A folder that already exists is no error, though the call then returns false. That is why ec
  // is tested and not the result.
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "rvgame: cannot make the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  engine::app::SetPersistentDataPath(dataDir);
  if (!cloudUrl.empty()) engine::services::SetCloudUrl(cloudUrl);

  int status = 0;
  {
    // The runner lives in its own block so that it is destroyed before QuitLibraries runs below.
    engine::gfx::Runner runner;
    engine::gfx::RendererOptions options;
    options.width = width;
    options.height = height;
    options.headless = headless;
    options.fullscreen = fullscreen;
    std::string error;
    if (!runner.Start(options, &error)) {
      std::fprintf(stderr, "rvgame: %s\n", error.c_str());
      IMG_Quit();
      SDL_Quit();
      return 1;
    }
    RVStartScene(runner.world(), *startScene);
    if (headless) {
      runner.RunHeadless(frames);
    } else {
      runner.RunWindowed();
    }
    // The picture is taken while the runner still holds its renderer. A failed write changes only
    // the exit status, and the normal shutdown still follows.
    if (!screenshot.empty() && !runner.renderer()->SavePng(screenshot)) status = 1;
  }
  engine::gfx::QuitLibraries();
  return status;
}
