#pragma once
// The hub's count animation: a shown number runs towards its target by a fifth of the gap each
// frame (single precision, truncated toward zero) and lands on the target once the fifth is 1 or
// less. The header's currency counters and the payment window's balance count this way.
#include <cstdint>
#include <cstdlib>

struct RVCountStep {
  std::int32_t value;
  bool settled;
};

inline RVCountStep RVNextCount(std::int32_t shown, std::int32_t target) {
  if (shown == target) return {target, true};
  const float step = static_cast<float>(static_cast<std::int64_t>(target) - shown) * 0.2f;
  if (std::abs(step) <= 1.0f) return {target, true};
  return {static_cast<std::int32_t>(shown + static_cast<std::int64_t>(step)), false};
}
