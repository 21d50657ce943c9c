#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// Local wall-clock time as ticks: 100-nanosecond units since 0001-01-01 00:00 local time.
std::int64_t LocalTicks();
// Tests fix the clock; nullopt gives the real one back.
void SetLocalTicksForTesting(std::optional<std::int64_t> ticks);

// Ticks of 1970-01-01 00:00.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace engine
