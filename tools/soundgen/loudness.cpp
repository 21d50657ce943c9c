/*
 * Measures the loudness of one channel in LUFS. KWeight filters the signal, WindowLoudness keeps a
 * running sum of its squares and reads one figure per window from it, and the last two functions
 * reduce those windows to a single number. Both give -infinity for empty or silent input.
 */
#include "tools/soundgen/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace soundgen {
namespace {

// A second-order filter in transposed direct form II. z1 and z2 carry the past, so each signal
// needs its own instance, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Step(double x) {
    const double y = b0 * x + z1;
    // Uses the old z2, so it must run before the next line replaces it.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting at any rate, from their analogue prototypes.
Biquad HighShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  // The tangent undoes the frequency warping of the bilinear transform, which keeps f0 in place at
  // any rate.
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

std::vector<float> KWeight(std::span<const float> samples, int rate) {
  Biquad shelf = HighShelf(rate), highPass = HighPass(rate);
  std::vector<float> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(highPass.Step(shelf.Step(samples[i])));
  return out;
}

double MeanSquareToLufs(double meanSquare) {
  if (!(meanSquare > 0)) return -std::numeric_limits<double>::infinity();
  return -0.691 + 10.0 * std::log10(meanSquare);
}

std::vector<double> WindowLoudness(std::span<const float> samples, int rate, double window, double hop, bool loop) {
  const std::vector<float> k = KWeight(samples, rate);
  const std::size_t n = k.size();
  const std::size_t w = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(window * rate)));
  // At least one sample, or the loop over the windows would never advance.
  const std::size_t h = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(hop * rate)));
  std::vector<double> out;
  if (n == 0) return out;
  // A running sum of squares over the signal, twice over for a loop (the windows wrap).
  std::vector<double> prefix(2 * n + 1, 0.0);
  for (std::size_t i = 0; i < 2 * n; ++i) {
    const double v = i < n ? k[i] : (loop ? k[i - n] : 0.0);
    prefix[i + 1] = prefix[i] + v * v;
  }
  auto sum = [&](std::size_t a, std::size_t b) {  // [a, b), b may pass 2n when not looping
    return prefix[std::min(b, 2 * n)] - prefix[std::min(a, 2 * n)];
  };
  const std::size_t last = loop ? n : (n > w ? n - w : 0);
  for (std::size_t start = 0; start <= last; start += h) {
    // A window starting at n would repeat the one at 0.
    if (loop && start == n) break;
    double energy = 0;
    // With n = 3 and w = 8 this is two whole loops plus the two samples from start.
    if (loop && w > n) {
      // A window longer than the loop holds it whole more than once.
      energy = prefix[n] * static_cast<double>(w / n) + sum(start, start + w % n);
    } else {
      energy = sum(start, start + w);
    }
    // Divides by the full window even when the clip is shorter: a clip filling half of it reads
    // about 3 dB lower.
    out.push_back(MeanSquareToLufs(energy / static_cast<double>(w)));
  }
  return out;
}

double IntegratedLoudness(std::span<const float> samples, int rate, bool loop) {
  const std::vector<double> blocks = WindowLoudness(samples, rate, 0.4, 0.1, loop);
  auto gatedMean = [&](double gate) {
    double power = 0;
    int count = 0;
    for (double l : blocks)
      if (l > gate) {
        // Undoes MeanSquareToLufs, because the mean is taken over power and not over decibels.
        power += std::pow(10.0, (l + 0.691) / 10.0);
        ++count;
      }
    return count ? MeanSquareToLufs(power / count) : -std::numeric_limits<double>::infinity();
  };
  const double ungated = gatedMean(-70.0);
  // An ungated -20 puts the gate at -30; an ungated -65, or -infinity, leaves it at -70.
  return gatedMean(std::max(-70.0, ungated - 10.0));
}

double MaxMomentaryLoudness(std::span<const float> samples, int rate) {
  const std::vector<double> windows = WindowLoudness(samples, rate, 0.4, 0.01, false);
  double best = -std::numeric_limits<double>::infinity();
  for (double l : windows) best = std::max(best, l);
  return best;
}

}  // namespace soundgen
