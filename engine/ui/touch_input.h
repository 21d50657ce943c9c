#pragma once
// The frame's touches: the platform's touch list, one entry per finger that is down (or lifted
// this frame), in the order the fingers went down. The mouse's left button is finger 0.
//
// Positions are screen pixels with the origin at the screen's LOWER left, y up. Every phase lasts
// at least one frame: a finger that goes down and up between two frames is Began in one frame and
// Ended in the next.
#include <SDL_events.h>

#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

class TouchInput {
 public:
  // The touches of the current world frame (brought up to date on the first call of a frame).
  static const std::vector<Touch>& touches();
  // Queues a raw touch event: Began, Moved, Ended or Canceled of a finger.
  static void Inject(int fingerId, TouchPhase phase, Vec2 position);
  // Turns SDL mouse events into finger 0; `scale` maps window to renderer pixels.
  static void Feed(const SDL_Event& event, Vec2 scale = {1, 1});
};

}  // namespace engine::ui
