// The loudness meter against the figures the standard gives for it, at our rate and at 48 kHz.
#include "tools/soundgen/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

std::vector<float> Sine(double hz, double seconds, double amplitude, int rate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return out;
}

class LoudnessAtRate : public ::testing::TestWithParam<int> {};

TEST_P(LoudnessAtRate, AFullScaleSineAtOneKilohertzReadsMinusThree) {
  const int rate = GetParam();
  EXPECT_NEAR(IntegratedLoudness(Sine(997, 5, 1.0, rate), rate), -3.01, 0.05);
  EXPECT_NEAR(IntegratedLoudness(Sine(997, 5, 0.1, rate), rate), -23.01, 0.05);
}

TEST_P(LoudnessAtRate, TheWeightingLiftsTheHighsAndDropsTheDeepLows) {
  const int rate = GetParam();
  const double at1k = IntegratedLoudness(Sine(1000, 3, 0.5, rate), rate);
  // Against 1 kHz (which already has 0.7 dB of the shelf): the shelf gives some 3.5 dB more at
  // 4 kHz; the high-pass, a second-order one at 38 Hz, takes 5.6 dB at 40 Hz and 21 at 12 Hz.
  EXPECT_NEAR(IntegratedLoudness(Sine(4000, 3, 0.5, rate), rate) - at1k, 3.5, 0.5);
  EXPECT_NEAR(IntegratedLoudness(Sine(40, 3, 0.5, rate), rate) - at1k, -6.3, 0.3);
  EXPECT_LT(IntegratedLoudness(Sine(12, 3, 0.5, rate), rate) - at1k, -10);
}

INSTANTIATE_TEST_SUITE_P(Rates, LoudnessAtRate, ::testing::Values(22050, 48000));

TEST(Loudness, SilenceAndPassagesTenUnderDoNotPullTheIntegratedFigureDown) {
  const int rate = 22050;
  std::vector<float> x = Sine(997, 4, 0.1, rate);  // -23 LUFS
  const std::vector<float> quiet = Sine(997, 4, 0.01, rate);  // -43 LUFS: under the relative gate
  x.insert(x.end(), quiet.begin(), quiet.end());
  x.resize(x.size() + 4 * rate, 0.0f);
  EXPECT_NEAR(IntegratedLoudness(x, rate), -23.0, 0.3);
  EXPECT_EQ(IntegratedLoudness(std::vector<float>(rate, 0.0f), rate), -std::numeric_limits<double>::infinity());
}

TEST(Loudness, AShortBurstCountsForItsShareOfTheMomentaryWindow) {
  const int rate = 22050;
  // 100 ms of a steady tone in a 400 ms window: a quarter of the energy, 6 dB under.
  const double steady = MaxMomentaryLoudness(Sine(997, 1, 0.5, rate), rate);
  EXPECT_NEAR(steady, -9.03, 0.05);
  EXPECT_NEAR(MaxMomentaryLoudness(Sine(997, 0.1, 0.5, rate), rate) - steady, -6.02, 0.1);
}

TEST(Loudness, ALoopsWindowsRunOnAcrossItsSeam) {
  const int rate = 22050;
  // A loop loud only in its last and first 200 ms: only a window across the seam holds both.
  std::vector<float> x(2 * rate, 0.0f);
  const std::vector<float> tone = Sine(1000, 0.2, 0.5, rate);
  std::copy(tone.begin(), tone.end(), x.begin());
  std::copy(tone.begin(), tone.end(), x.end() - static_cast<std::ptrdiff_t>(tone.size()));
  const std::vector<double> looped = WindowLoudness(x, rate, 0.4, 0.1, true);
  const std::vector<double> padded = WindowLoudness(x, rate, 0.4, 0.1, false);
  double bestLooped = -1e9, bestPadded = -1e9;
  for (double l : looped) bestLooped = std::max(bestLooped, l);
  for (double l : padded) bestPadded = std::max(bestPadded, l);
  EXPECT_NEAR(bestLooped, -9.03, 0.1);
  EXPECT_NEAR(bestPadded, -12.04, 0.1);
  EXPECT_EQ(looped.size(), 20u);
}

}  // namespace
}  // namespace soundgen
