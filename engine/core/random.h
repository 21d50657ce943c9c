#pragma once
// The engine's uniform random generator (one per process): a xorshift128 state seeded from one
// 32-bit value.
#include <cstdint>

namespace engine::random {

void InitState(std::uint32_t seed);
// An integer in [min, max); min when max <= min.
int Range(int min, int max);
// A float in [min, max] (both ends reachable).
float Range(float min, float max);
// A float in [0, 1] (both ends reachable).
float Value();
std::uint32_t NextUInt();

}  // namespace engine::random
