// BM_HubFrame: one frame of the hub at rest (its top menu, header and guide as a returning player
// sees them), stepped and drawn by the software renderer as a headless run draws it, at 1280 x 720
// and 2048 x 1536. Goal at 2048 x 1536: at most 6 ms.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/gfx/runner.h"
#include "framework/start_scene.h"
#include "menu/main_menu_scene.h"

namespace fs = std::filesystem;

namespace {

void BM_HubFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
  IMG_Init(IMG_INIT_PNG);
  const fs::path data = fs::temp_directory_path() / ("rv-bench-hub-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::app::SetResourcePath(RV_RESOURCE_DIR);
  engine::app::SetPersistentDataPath(data.string());
  engine::ResetStatics();
  {
    engine::gfx::Runner runner;
    engine::gfx::RendererOptions options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    options.headless = true;
    std::string error;
    if (!runner.Start(options, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    RVStartScene(runner.world(), SCENE::MainMenu);
    const RVMainMenuScene* hub = nullptr;
    for (int i = 0; i < 600 && !(hub && hub->mode() == RVMainMenuMode::Run); ++i) {
      runner.Frame();
      hub = runner.world().FindComponent<RVMainMenuScene>();
    }
    if (!hub || hub->mode() != RVMainMenuMode::Run) {
      state.SkipWithError("the hub did not open");
      return;
    }
    for (int i = 0; i < 120; ++i) runner.Frame();  // its tweens and fades come to rest
    for (auto _ : state) runner.Frame();
  }
  engine::ResetStatics();
  fs::remove_all(data);
}
BENCHMARK(BM_HubFrame)->Args({1280, 720})->Args({2048, 1536})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
