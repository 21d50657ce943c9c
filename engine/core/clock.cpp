/*
 * Returns local time in ticks from the system clock, or the fixed value while a test has set one.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::optional<std::int64_t> g_fixed;
}

std::int64_t LocalTicks() {
  if (g_fixed) return *g_fixed;
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const std::int64_t unix100ns = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  // tm_gmtoff is in seconds east of UTC: at UTC+1, 3600 s add 36,000,000,000 ticks.
  return kUnixEpochTicks + unix100ns + static_cast<std::int64_t>(local.tm_gmtoff) * 10'000'000LL;
}

void SetLocalTicksForTesting(std::optional<std::int64_t> ticks) { g_fixed = ticks; }

}  // namespace engine
