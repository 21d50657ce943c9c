// The synthesiser's building blocks: oscillators without DC or audible aliasing, leads of every
// wave at one level, levelling by loudness under a ceiling, and the same samples on every run.
#include "tools/soundgen/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/loudness.h"

namespace soundgen {
namespace {

// The level of one frequency in a signal, in dB (a Goertzel filter over a Hann window).
double LevelAt(const std::vector<float>& x, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  double s1 = 0, s2 = 0;
  const auto n = static_cast<double>(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
    const double s = x[i] * window + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return 10 * std::log10(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2 + 1e-30);
}

EffectRecipe HeldTone(Wave wave, float hz, float duty = 0.5f) {
  Layer l;
  l.wave = wave;
  l.length = 1.0f;
  l.from = l.to = hz;
  l.duty = duty;
  l.flat = true;
  return {"interface", {l}, 0};
}

TEST(Oscillators, ANarrowSquareHasNoDc) {
  for (float duty : {0.125f, 0.25f, 0.5f}) {
    const std::vector<float> x = RenderEffect(HeldTone(Wave::Square, 440, duty));
    double sum = 0, energy = 0;
    for (float v : x) sum += v, energy += static_cast<double>(v) * v;
    const double rms = std::sqrt(energy / static_cast<double>(x.size()));
    EXPECT_LT(std::abs(sum / static_cast<double>(x.size())), 0.002 * rms) << duty;
  }
}

TEST(Oscillators, HarmonicsAboveHalfTheRateDoNotFoldBackLoudly) {
  // At 3 kHz the fifth and seventh harmonics (15 and 21 kHz) fold back to 7045 and 1043 Hz; a
  // naive square or saw has them only 14 and 17 dB under its fundamental.
  const float hz = 3001;
  for (Wave wave : {Wave::Square, Wave::Saw}) {
    const std::vector<float> x = RenderEffect(HeldTone(wave, hz));
    const double fundamental = LevelAt(x, hz);
    EXPECT_LT(LevelAt(x, kRate - 5 * hz) - fundamental, -25) << static_cast<int>(wave);
    EXPECT_LT(LevelAt(x, 7 * hz - kRate) - fundamental, -25) << static_cast<int>(wave);
  }
}

TEST(Music, EveryLeadWaveSitsAtOneLevel) {
  MusicRecipe r;
  r.key = 9;
  r.tempo = 140;
  r.seed = 7;
  double lo = 1e9, hi = -1e9;
  for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine}) {
    r.lead = wave;
    const double l = IntegratedLoudness(RenderMusicStems(r).lead, kRate, true);
    lo = std::min(lo, l);
    hi = std::max(hi, l);
  }
  EXPECT_LT(hi - lo, 1.0);
}

TEST(Music, TheSameRecipeGivesTheSameSamples) {
  MusicRecipe r;
  r.style = "boss";
  r.seed = 42;
  EXPECT_EQ(RenderMusic(r), RenderMusic(r));
  const EffectRecipe e = HeldTone(Wave::Noise, 300);
  EXPECT_EQ(RenderEffect(e), RenderEffect(e));
}

float PeakOf(const std::vector<float>& x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::abs(v));
  return p;
}

TEST(Levels, ASoundIsBroughtToItsLoudnessUnderItsCeiling) {
  const LevelTarget target{-18, -1};
  const float ceiling = std::pow(10.0f, -1 / 20.0f);

  // A held tone: only scaled.
  std::vector<float> tone = RenderEffect(HeldTone(Wave::Triangle, 880));
  const float before = PeakOf(tone);
  const Level l = LevelTo(tone, false, target);
  EXPECT_NEAR(MaxMomentaryLoudness(tone, kRate), -18, 0.05);
  EXPECT_EQ(l.heldBy, 0);
  EXPECT_NEAR(PeakOf(tone) / before, std::pow(10.0, (-18 - l.measured) / 20), 1e-3);

  // A click 20 ms long would need its peak far over the ceiling: its peaks are rounded off.
  Layer click;
  click.kind = Layer::Kind::Noise;
  click.length = 0.02f;
  click.from = click.to = 9000;
  std::vector<float> burst = RenderEffect({"impact", {click}, 0});
  LevelTo(burst, false, target);
  EXPECT_NEAR(MaxMomentaryLoudness(burst, kRate), -18, 0.1);
  EXPECT_LE(PeakOf(burst), ceiling);

  // A single sample cannot be made loud: it stops at the ceiling and says what is missing.
  std::vector<float> spike(kRate, 0.0f);
  spike[100] = 0.5f;
  const Level held = LevelTo(spike, false, target);
  EXPECT_LE(PeakOf(spike), ceiling);
  EXPECT_GT(held.heldBy, 10);
}

}  // namespace
}  // namespace soundgen
