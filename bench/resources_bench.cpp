// Resources: generating the whole art and sound set (the build's content step, from nothing),
// reading the resource tables, and start-up to the first frame with every table loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/game_data.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "framework/resource_tables.h"
#include "framework/sound_manager.h"

namespace fs = std::filesystem;

namespace {

// The build folder holds the generators; its cache names the source folder with the recipes.
fs::path BuildDir() { return fs::path(RV_RESOURCE_DIR).parent_path(); }
std::string SourceDir() {
  std::ifstream cache(BuildDir() / "CMakeCache.txt");
  std::string line;
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  while (std::getline(cache, line))
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return ".";
}

void BM_GenerateArtAndSound(benchmark::State& state) {
  const std::string src = SourceDir();
  const fs::path out = fs::temp_directory_path() / "rv-bench-content";
  for (auto _ : state) {
    fs::remove_all(out);
    const std::string art = (BuildDir() / "tools/artgen/rvartgen").string() + " " + src + "/content/art/bestiary.txt " + src +
                            "/content/data/animation.txt " + out.string();
    const std::string sound = (BuildDir() / "tools/soundgen/rvsoundgen").string() + " " + src + "/content/sound/sounds.txt " + out.string();
    if (std::system(art.c_str()) != 0 || std::system(sound.c_str()) != 0) state.SkipWithError("a generator failed");
  }
  fs::remove_all(out);
}
BENCHMARK(BM_GenerateArtAndSound)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadResourceTables(benchmark::State& state) {
  engine::app::SetResourcePath(RV_RESOURCE_DIR);
  for (auto _ : state) {
    auto textures = RVReadTextureTable();
    auto sounds = RVReadSoundTable();
    if (!textures || !sounds) state.SkipWithError("no tables");
    benchmark::DoNotOptimize(textures);
  }
}
BENCHMARK(BM_ReadResourceTables)->Unit(benchmark::kMicrosecond);

// A fresh process state, the start-up (master data, screen metrics, texture table, the persistent
// managers), the sound manager with its table, then the first frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
  engine::app::SetResourcePath(RV_RESOURCE_DIR);
  engine::app::SetScreenSize(960, 720);
  const fs::path data = fs::temp_directory_path() / "rv-bench-startup";
  fs::create_directories(data);
  engine::app::SetPersistentDataPath(data.string());
  for (auto _ : state) {
    engine::ResetStatics();
    engine::World world;
    RVGameManager::instance().Initialize();
    world.Instantiate("Templates/SoundManager");
    world.Step(1.0f / 60.0f);
    if (!RVSoundManager::instance() || !RVSoundManager::instance()->GetSoundData(SOUND::BGM_Tiltle)) state.SkipWithError("no sound table");
  }
  engine::ResetStatics();
  fs::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
