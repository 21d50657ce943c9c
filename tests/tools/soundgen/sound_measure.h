#pragma once
// Measurements over the generated clips, as a listener would judge them: the longest stretch of a
// piece that comes back unchanged, its DC offset and peak, and the spectrum of an effect in octave
// bands. Loudness comes from the generator's own meter (tools/soundgen/loudness.h), which its own
// test checks against the figures of the standard.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip.h"

namespace soundtest {

struct Pcm {
  int rate = 0;
  std::vector<float> samples;  // mono, full scale at 1
};

// A generated clip ("Sound/BGM/BGM_Battle01.wav") under the resource root; empty when missing.
inline Pcm ReadClip(const std::string& root, const std::string& path) {
  std::ifstream in(root + "/" + path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Pcm pcm;
  engine::audio::ClipRef clip = engine::audio::DecodeWav(path, bytes.data(), bytes.size());
  if (!clip) return pcm;
  pcm.rate = clip->sampleRate();
  const int ch = clip->channels();
  for (std::int64_t f = 0; f < clip->frames(); ++f) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += clip->samples()[static_cast<std::size_t>(f * ch + c)];
    pcm.samples.push_back(sum / static_cast<float>(ch) / 32768.0f);
  }
  return pcm;
}

inline double Mean(std::span<const float> x) {
  double sum = 0;
  for (float v : x) sum += v;
  return x.empty() ? 0 : sum / static_cast<double>(x.size());
}

inline float Peak(std::span<const float> x) {
  float peak = 0;
  for (float v : x) peak = std::max(peak, std::abs(v));
  return peak;
}

// A second-order section of the usual cookbook shapes.
struct Filter {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  enum class Shape { LowPass, HighPass, BandPass };
  Filter(Shape shape, double hz, double q, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    switch (shape) {
      case Shape::LowPass: b0 = b2 = (1 - c) / 2 / a0, b1 = (1 - c) / a0; break;
      case Shape::HighPass: b0 = b2 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0; break;
      case Shape::BandPass: b0 = alpha / a0, b1 = 0, b2 = -alpha / a0; break;
    }
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
  }
  double Step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// `x` through the filters in turn; a loop runs through twice so its start hears its end.
inline std::vector<float> Filtered(std::span<const float> x, std::vector<Filter> filters, bool loop = false) {
  std::vector<float> out(x.size());
  for (int pass = loop ? 0 : 1; pass < 2; ++pass)
    for (std::size_t i = 0; i < x.size(); ++i) {
      double v = x[i];
      for (Filter& f : filters) v = f.Step(v);
      out[i] = static_cast<float>(v);
    }
  return out;
}

inline double Energy(std::span<const float> x) {
  double e = 0;
  for (float v : x) e += static_cast<double>(v) * v;
  return e;
}

// The longest run of consecutive bars of a loop that comes back unchanged a whole number of bars
// later. "Unchanged" is what a listener cannot tell apart: below 2.5 kHz (where the drums' noise
// differs from hit to hit but the notes do not) the two bars correlate at 0.98 or more and are
// within 1 dB of each other. A loop that is a shorter loop played twice answers all its bars.
struct Repeat {
  int bars = 0;  // length of the run
  int from = 0;  // its first bar
  int lag = 0;   // bars between the run and its copy
};
inline Repeat LongestRepeat(std::span<const float> loop, int rate, double barSeconds) {
  const double barSamples = barSeconds * rate;
  const int bars = static_cast<int>(std::lround(static_cast<double>(loop.size()) / barSamples));
  const auto lp = Filter(Filter::Shape::LowPass, 2500, 0.7071, rate);
  const std::vector<float> low = Filtered(loop, {lp, lp}, true);
  const std::size_t length = static_cast<std::size_t>(barSamples);
  auto bar = [&](int b) { return low.data() + std::llround(b * barSamples); };
  std::vector<double> energy(static_cast<std::size_t>(bars));
  for (int b = 0; b < bars; ++b) energy[static_cast<std::size_t>(b)] = Energy({bar(b), length});
  auto same = [&](int i, int j) {
    const double ei = energy[static_cast<std::size_t>(i)], ej = energy[static_cast<std::size_t>(j)];
    if (ei <= 0 || ej <= 0) return ei == ej;
    if (std::abs(10 * std::log10(ei / ej)) > 1) return false;
    const float* a = bar(i);
    const float* b = bar(j);
    double dot = 0;
    for (std::size_t k = 0; k < length; ++k) dot += static_cast<double>(a[k]) * b[k];
    return dot / std::sqrt(ei * ej) >= 0.98;
  };
  Repeat best;
  for (int lag = 1; lag < bars; ++lag) {
    std::vector<bool> match(static_cast<std::size_t>(bars));
    int matches = 0;
    for (int b = 0; b < bars; ++b) matches += (match[static_cast<std::size_t>(b)] = same(b, (b + lag) % bars));
    if (matches == bars) return {bars, 0, lag};
    for (int b = 0; b < bars; ++b) {
      if (!match[static_cast<std::size_t>(b)] || match[static_cast<std::size_t>((b + bars - 1) % bars)]) continue;
      int run = 0;
      while (match[static_cast<std::size_t>((b + run) % bars)]) ++run;
      if (run > best.bars) best = {run, b, lag};
    }
  }
  return best;
}

// Levels in octave bands from 125 Hz to 8 kHz, in dB relative to the whole clip's energy.
inline std::vector<double> OctaveSpectrum(std::span<const float> x, int rate) {
  std::vector<double> out;
  const double total = Energy(x);
  for (double hz = 125; hz <= 8000; hz *= 2) {
    const auto band = Filter(Filter::Shape::BandPass, hz, std::numbers::sqrt2, rate);
    out.push_back(10 * std::log10(std::max(1e-12, Energy(Filtered(x, {band, band})) / total)));
  }
  return out;
}

// Mean difference between two spectra, in dB per band.
inline double SpectralDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// Share of a clip's energy above `hz` (fourth-order high-pass).
inline double ShareAbove(std::span<const float> x, double hz, int rate) {
  const auto hp = Filter(Filter::Shape::HighPass, hz, 0.7071, rate);
  return Energy(Filtered(x, {hp, hp})) / std::max(1e-12, Energy(x));
}

}  // namespace soundtest
