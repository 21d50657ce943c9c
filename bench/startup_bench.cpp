// The game's start and end as a player meets them, in one process:
//   BM_StartupToLogo  from the start of SDL to the first presented frame that shows the studio
//                     logo fading in: the window and its renderer, the first scene, the game's
//                     managers and the logo's picture, on the window's own frame pacing (as
//                     rvgame runs in a window). Counter "frame": the frame the logo first shows on.
//                     The window is SDL's as the environment chooses it (SDL_VIDEODRIVER; the
//                     dummy driver's window on a machine without a display, which draws with the
//                     software renderer as a window without a GPU does). A first start: no saved
//                     player on the machine.
//   BM_ExitWithAudio  what the game does at its end after the audio device was opened (the
//                     device of SDL_AUDIODRIVER, the dummy one without a sound card); the device
//                     is closed off the clock between runs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/gfx/runner.h"
#include "framework/fade_manager.h"
#include "framework/start_scene.h"
#include "title/title_scene.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

fs::path ScratchFolder(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The logo is shown and the fade over it has begun to clear.
bool LogoShows(engine::World& world) {
  const engine::Object* logo = world.Find(RVTitleSceneLayout::kLogo);
  const RVFadeManager* fade = RVFadeManager::instance();
  return logo && logo->activeInHierarchy() && fade && fade->alpha() < 1.0f;
}

void BM_StartupToLogo(benchmark::State& state) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = ScratchFolder("rv-bench-startup");
    state.ResumeTiming();
    const auto t0 = Clock::now();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    IMG_Init(IMG_INIT_PNG);
    engine::app::SetResourcePath(RV_RESOURCE_DIR);
    engine::app::SetPersistentDataPath(data.string());
    bool shown = false;
    {
      engine::gfx::Runner runner;
      engine::gfx::RendererOptions options;
      std::string error;
      if (!runner.Start(options, &error)) {
        state.SkipWithError(error.c_str());
        break;
      }
      RVStartScene(runner.world(), SCENE::Title);
      // rvgame's window loop, until the logo shows.
      runner.RunWindowed([&] { return (shown = LogoShows(runner.world())) || runner.world().frameCount() >= 600; });
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
      frames = runner.world().frameCount();
      state.PauseTiming();
    }
    engine::ResetStatics();
    engine::audio::Mixer::instance().Close();
    IMG_Quit();
    SDL_Quit();
    fs::remove_all(data);
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("the logo did not show");
      break;
    }
  }
  state.counters["frame"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartupToLogo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExitWithAudio(benchmark::State& state) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    state.PauseTiming();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    IMG_Init(IMG_INIT_PNG);
    engine::audio::Mixer& mixer = engine::audio::Mixer::instance();
    if (!mixer.Open()) {
      state.SkipWithError("no audio device");
      break;
    }
    SDL_Delay(50);  // the device's thread is running
    state.ResumeTiming();
    engine::gfx::QuitLibraries();
    state.PauseTiming();
    mixer.Close();
    SDL_Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExitWithAudio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
