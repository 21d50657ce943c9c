#pragma once
// The master limiter keeps every mix of music and effects under full scale. Below its ceiling
// (-1 dBFS) the mix passes untouched; a louder frame pulls the gain down at once, so no sample
// passes the ceiling, and the gain holds for a moment and then comes back over about a tenth of
// a second: a loud moment ducks the mix for a breath instead of clipping.
//
// On its own so that what mixes sound (the mixer) and what makes it (the sound generator's checks
// of a busy fight) run the same limiter. Samples are 16-bit units as floats.
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::audio {

class Limiter {
 public:
  static constexpr float kCeiling = 0.891f * 32768.0f;
  static constexpr double kHoldSeconds = 0.02;
  static constexpr double kReleaseSeconds = 0.1;

  // One buffer of interleaved stereo frames at `rate`, in place.
  void Apply(std::vector<float>& frames, int rate) {
    const int holdFrames = static_cast<int>(kHoldSeconds * rate);
    const float release = static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * rate)));
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
      if (hold_ > 0) {
        --hold_;
      } else if (gain_ < 1) {
        gain_ += (1 - gain_) * release;
        if (gain_ > 0.999f) gain_ = 1;  // back to untouched, not a hair under it
      }
      const float peak = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
      if (peak * gain_ > kCeiling) {
        gain_ = kCeiling / peak;
        hold_ = holdFrames;
      }
      frames[i] *= gain_;
      frames[i + 1] *= gain_;
    }
  }
  // The gain on the last frame: 1 while the mix passes untouched.
  float gain() const { return gain_; }

 private:
  float gain_ = 1;
  int hold_ = 0;
};

}  // namespace engine::audio
