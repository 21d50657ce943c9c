// rvgame: the game in a window, or headless for tests and checks.
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/gfx/runner.h"
#include "engine/services/cloud.h"
#include "framework/scene.h"
#include "framework/start_scene.h"

namespace {

std::string DefaultResourceDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return (exe.parent_path() / "resources").string();
}

std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath("rvstudio", "rvgame");
  if (!pref) return ".";
  std::string out = pref;
  SDL_free(pref);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"rvgame: a card battle game"};
  std::string size = "1280x720";
  bool fullscreen = false, headless = false;
  int frames = 0;
  std::string screenshot, dataDir, resources, cloudUrl;
  cli.add_option("--size", size, "window or screen size WxH")->default_val("1280x720");
  cli.add_flag("--fullscreen", fullscreen, "full screen window");
  cli.add_flag("--headless", headless, "no window: fixed 1/60 s frames, software renderer");
  cli.add_option("--frames", frames, "with --headless: how many frames to run")->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", screenshot, "after the last frame, write the screen to this PNG file");
  cli.add_option("--data-dir", dataDir, "folder of saves and preferences");
  cli.add_option("--resources", resources, "resource root (default: resources beside the program)");
  cli.add_option("--cloud", cloudUrl,
                 "cloud document database, a PostgreSQL URL (default: $RV_CLOUD_URL; none: the cloud is off)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }

  std::smatch m;
  static const std::regex kSize(R"((\d{2,5})x(\d{2,5}))");
  if (!std::regex_match(size, m, kSize)) {
    std::fprintf(stderr, "rvgame: --size wants WIDTHxHEIGHT, such as 1280x720, not '%s'\n", size.c_str());
    return 2;
  }
  const int width = std::stoi(m[1]), height = std::stoi(m[2]);
  if (width < 16 || height < 16 || width > 8192 || height > 8192) {
    std::fprintf(stderr, "rvgame: --size %s is out of range (16 to 8192 each way)\n", size.c_str());
    return 2;
  }
  if (headless && frames <= 0) {
    std::fprintf(stderr, "rvgame: --headless needs --frames N\n");
    return 2;
  }
  if (!headless && frames > 0) {
    std::fprintf(stderr, "rvgame: --frames goes with --headless\n");
    return 2;
  }

  if (headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "rvgame: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  engine::app::SetResourcePath(resources.empty() ? DefaultResourceDir(argv[0]) : resources);
  if (dataDir.empty()) dataDir = DefaultDataDir();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "rvgame: cannot make the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  engine::app::SetPersistentDataPath(dataDir);
  if (!cloudUrl.empty()) engine::services::SetCloudUrl(cloudUrl);

  int status = 0;
  {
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
    RVStartFirstScene(runner.world());
    if (headless) {
      runner.RunHeadless(frames);
    } else {
      runner.RunWindowed();
    }
    if (!screenshot.empty() && !runner.renderer()->SavePng(screenshot)) status = 1;
  }
  IMG_Quit();
  SDL_Quit();
  return status;
}
