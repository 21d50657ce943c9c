// The battle's simulation: a whole battle of a mid-game stage fought by auto play, headless at the
// fixed 1/60 s step, as `rvtool battle` fights it (the starter deck at the levels a player has
// there). Reported as battle seconds simulated per wall second ("battle_s_per_s"; goal: 200 and
// more). The start-up and the loading are not timed, only the battle.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/auto_battle.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/root.h"
#include "framework/game_manager.h"

namespace fs = std::filesystem;

namespace {

void BM_WholeBattleByAutoPlay(benchmark::State& state) {
  engine::app::SetResourcePath(RV_RESOURCE_DIR);
  engine::app::SetHeadless(true);
  engine::app::SetScreenSize(1280, 720);
  const fs::path data = fs::temp_directory_path() / "rv-bench-battle";
  fs::create_directories(data);
  engine::app::SetPersistentDataPath(data.string());
  double seconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::ResetStatics();
    {
      engine::World world;
      RVGameManager::instance().Initialize();
      engine::Object& root = world.CreateObject("UI Root");
      root.AddComponent<engine::ui::Root>();
      RVAutoBattle::Options options;
      options.stage = SHEET::stage_0505;
      options.level = static_cast<std::int32_t>(state.range(0));
      options.seed = 7;
      RVAutoBattle battle(world, root, options);
      if (!battle.ok()) {
        state.SkipWithError("the battle did not load");
        break;
      }
      state.ResumeTiming();
      const RVAutoBattle::Result result = battle.Run();
      state.PauseTiming();
      seconds += result.battleSeconds;
      frames += result.frames;
    }
    state.ResumeTiming();
  }
  state.counters["battle_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::ResetStatics();
  fs::remove_all(data);
}
// The card level (counted from 0) of a player at the middle of world 5 (content/data/README.md).
BENCHMARK(BM_WholeBattleByAutoPlay)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
