// Whole processes, as a maintainer or a content check runs them:
//   BM_RvtoolBattles  `rvtool battle` on six stages across the worlds (each at the card level a
//                     player has on arriving there) and three seeds: 18 processes, each timed from
//                     its start to its end. Counters: battle seconds per wall second, the median
//                     of the 18 ("battle_s_per_s", goal: 1,000 and more), the slowest and the
//                     fastest; the time is the mean wall time of one process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Clock = std::chrono::steady_clock;

struct Fight {
  const char* stage;
  int level;
};
constexpr Fight kFights[] = {{"stage_0101", 0}, {"stage_0205", 6},  {"stage_0405", 21},
                             {"stage_0505", 27}, {"stage_0705", 37}, {"stage_1005", 51}};
constexpr int kSeeds = 3;

// Runs the command and answers its standard output (empty when it failed).
std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  return pclose(pipe) == 0 ? out : std::string();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_RvtoolBattles(benchmark::State& state) {
  std::vector<double> rates;
  double wall = 0;
  for (auto _ : state) {
    rates.clear();
    wall = 0;
    for (const Fight& f : kFights)
      for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string command = std::string("'") + RV_RVTOOL + "' battle " + f.stage + " --level " +
                                    std::to_string(f.level) + " --seed " + std::to_string(seed);
        const auto t0 = Clock::now();
        const std::string line = Run(command);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.contains("battle_seconds")) {
          state.SkipWithError(("no outcome from " + command).c_str());
          return;
        }
        rates.push_back(json["battle_seconds"].get<double>() / seconds);
        wall += seconds;
      }
    state.SetIterationTime(wall / static_cast<double>(rates.size()));
  }
  state.counters["battle_s_per_s"] = Median(rates);
  state.counters["slowest"] = *std::min_element(rates.begin(), rates.end());
  state.counters["fastest"] = *std::max_element(rates.begin(), rates.end());
}
BENCHMARK(BM_RvtoolBattles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
