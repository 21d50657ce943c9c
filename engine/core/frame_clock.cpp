#include "engine/core/frame_clock.h"

#include <algorithm>

namespace engine {
namespace {
// How near a frame's time counts as complete (float sums of 1/60 s are not exact).
constexpr float kSlack = 1e-6f;
}  // namespace

void FrameClock::Reset() {
  playing_ = true;
  index_ = invert ? std::max(frames - 1, 0) : 0;
  gathered_ = 0;
  total_ = 0;
}

bool FrameClock::Advance(float seconds) {
  if (!playing_ || frames < 2 || framesPerSecond <= 0) return false;
  const float dt = std::min(seconds, 1.0f);
  gathered_ += dt;
  total_ += dt;
  const float frameTime = 1.0f / static_cast<float>(framesPerSecond);
  const int first = invert ? frames - 1 : 0;
  bool changed = false;
  for (int n = 0; gathered_ >= frameTime - kSlack; ++n) {
    if (n == kMaxChanges) {
      gathered_ = 0;  // what is left of an absurd frame rate's step is dropped
      break;
    }
    gathered_ -= frameTime;
    const int next = index_ + (invert ? -1 : 1);
    if (next >= 0 && next < frames) {
      index_ = next;
    } else if (loop) {
      index_ = first;
      total_ = 0;
    } else {
      playing_ = false;  // the run's last frame stays
      break;
    }
    changed = true;
  }
  return changed;
}

float FrameClock::progress() const {
  if (frames <= 0 || framesPerSecond <= 0) return 0;
  return std::min(total_ / (static_cast<float>(frames) / static_cast<float>(framesPerSecond)), 1.0f);
}

}  // namespace engine
