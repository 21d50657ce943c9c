/*
 * Keeps one generator state for the process: InitState fills it, NextUInt steps it, and the other
 * functions draw from that, so a draw in one place shifts the numbers seen everywhere else.
 * Nothing here locks.
 */
#include "engine/core/random.h"

namespace engine::random {
namespace {
struct State {
  std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
} g_state;
}  // namespace

void InitState(std::uint32_t seed) {
  // Spread one seed over the four words (the Knuth multiplier of the classic initialiser).
  g_state.x = seed;
  g_state.y = g_state.x * 1812433253u + 1u;
  g_state.z = g_state.y * 1812433253u + 1u;
  g_state.w = g_state.z * 1812433253u + 1u;
}

std::uint32_t NextUInt() {
  std::uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
  return g_state.w;
}

int Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can exceed an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

// The low 23 bits run from 0 to 8388607, so the quotient can be exactly 1.
float Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine::random
