#pragma once
// A loudness meter after ITU-R BS.1770: the signal through the K-weighting filter (a high shelf
// of +4 dB above about 1.7 kHz and a high-pass at about 38 Hz), its mean square in LUFS. One
// channel; the generator levels its clips with it and the tests measure them with it.
#include <span>
#include <vector>

namespace soundgen {

// The K-weighted signal at `rate` samples a second.
std::vector<float> KWeight(std::span<const float> samples, int rate);

// A mean square (of K-weighted samples) as LUFS; -infinity for silence.
double MeanSquareToLufs(double meanSquare);

// The loudness of every window of `window` seconds, `hop` seconds apart. With `loop` the windows
// run on past the end into the start; without, the clip is padded with silence, so a clip shorter
// than a window measures as one window.
std::vector<double> WindowLoudness(std::span<const float> samples, int rate, double window, double hop, bool loop);

// Integrated loudness: 400 ms blocks, 75% overlap, gated at -70 LUFS and 10 LU under the ungated
// mean.
double IntegratedLoudness(std::span<const float> samples, int rate, bool loop = false);

// The loudest momentary (400 ms) window, stepped every 10 ms: the loudness of a short effect.
double MaxMomentaryLoudness(std::span<const float> samples, int rate);

}  // namespace soundgen
