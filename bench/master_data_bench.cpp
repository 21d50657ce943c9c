// Start-up cost of the master data: reading, unscrambling and walking the shipped "Data/data".
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "data/game_data.h"

namespace {

// A file that can't be opened gives an empty vector, which BM_LoadMasterData tests for.
std::vector<std::uint8_t> ShippedData() {
  std::ifstream in(std::string(RV_RESOURCE_DIR) + "/Data/data", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The file is read once, before the loop, so the time covers building, loading and destroying an
// RVGameData but no disk access.
void BM_LoadMasterData(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = ShippedData();
  if (bytes.empty()) {
    state.SkipWithError("no Data/data: build the resources first");
    return;
  }
  for (auto _ : state) {
    RVGameData data;
    if (!data.LoadScrambled(bytes)) state.SkipWithError(data.error().c_str());
    benchmark::DoNotOptimize(data.stateTimeData());
  }
  // Bytes times iterations lets the library report throughput beside the time.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadMasterData)->Unit(benchmark::kMillisecond);

void BM_InitializeFromFile(benchmark::State& state) {
  // The whole start-up step, file read included.
  for (auto _ : state) {
    RVGameData data;
    benchmark::DoNotOptimize(data.LoadScrambled(ShippedData()));
  }
}
BENCHMARK(BM_InitializeFromFile)->Unit(benchmark::kMillisecond);

// The load stays outside the loop, so only the look-ups are timed.
void BM_CardLookUp(benchmark::State& state) {
  RVGameData data;
  if (!data.LoadScrambled(ShippedData())) {
    state.SkipWithError("no Data/data");
    return;
  }
  int id = 721;
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.GetData<RVcardDBDataCommand>(static_cast<DATA>(id)));
    // Walks the 185 ids from 721 to 905 and wraps, so successive look-ups ask for different cards
    // instead of repeating one.
    id = id == 905 ? 721 : id + 1;
  }
}
BENCHMARK(BM_CardLookUp);

}  // namespace

BENCHMARK_MAIN();
