#include "tools/soundgen/fight_mix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/limiter.h"

namespace soundgen {

FightMix BusyFight(const std::vector<float>& music, const std::vector<const std::vector<float>*>& effects, int rate,
                   std::uint32_t seed) {
  FightMix out;
  const std::size_t frames = static_cast<std::size_t>(kFightSeconds * rate);
  if (music.empty() || effects.size() != std::size(kFightEffects)) return out;
  std::vector<float> mix(frames);
  for (std::size_t i = 0; i < frames; ++i) mix[i] = music[i % music.size()];
  // Four effects a second: one in each quarter second, at a random moment of it, each one of the
  // fight's by its weight.
  double total = 0;
  for (const FightEffect& e : kFightEffects) total += e.weight;
  std::uint32_t state = seed * 2654435761u + 1;
  auto unit = [&] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state & 0xFFFFFF) / 16777216.0;
  };
  const double slot = 1 / kFightEffectsPerSecond;
  for (double from = 0; from < kFightSeconds; from += slot) {
    const double t = from + unit() * slot;
    double pick = unit() * total;
    std::size_t k = 0;
    while (k + 1 < std::size(kFightEffects) && pick >= kFightEffects[k].weight) pick -= kFightEffects[k++].weight;
    const std::vector<float>& clip = *effects[k];
    const std::size_t at = static_cast<std::size_t>(t * rate);
    for (std::size_t i = 0; i < clip.size() && at + i < frames; ++i) mix[at + i] += clip[i];
  }
  // Through the limiter in device-sized buffers, as the mixer renders, in its 16-bit units; the
  // gain of a frame is what came out over what went in.
  engine::audio::Limiter limiter;
  constexpr std::size_t kBuffer = 512;
  std::vector<float> buffer;
  std::size_t limited = 0;
  float least = 1;
  for (std::size_t start = 0; start < frames; start += kBuffer) {
    const std::size_t n = std::min(kBuffer, frames - start);
    buffer.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) buffer[2 * i] = buffer[2 * i + 1] = mix[start + i] * 32767.0f;
    limiter.Apply(buffer, rate);
    for (std::size_t i = 0; i < n; ++i) {
      const float in = mix[start + i] * 32767.0f;
      // Where the mix is near silence the ratio says nothing; the gain is held there anyway.
      if (std::abs(in) < 64) continue;
      const float gain = buffer[2 * i] / in;
      if (gain < 0.999f) ++limited;
      least = std::min(least, gain);
    }
  }
  out.limitedShare = static_cast<double>(limited) / static_cast<double>(frames);
  out.deepestDb = std::max(0.0, -20 * std::log10(static_cast<double>(std::max(1e-6f, least))));
  return out;
}

}  // namespace soundgen
