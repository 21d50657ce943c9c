/*
 * Collects raw finger events in a queue and turns them into one touch list per world frame. Feed
 * translates mouse events and passes them to Inject, which only queues; the first touches() call
 * of a frame runs Update, which applies the queue. All of it works on one static state without
 * locking.
 */
#include "engine/ui/touch_input.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace engine::ui {
namespace {
struct Raw {
  int finger;
  TouchPhase phase;
  Vec2 position;
};
struct State {
  std::deque<Raw> queue;
  std::vector<Touch> touches;
  std::uint64_t frame = 0;
  const World* world = nullptr;
  bool mouseDown = false;
};
State& S() {
  static State s;
  return s;
}
StaticReset s_reset([] { S() = State{}; });

void Update() {
  State& s = S();
  // Lifted fingers leave the list; the others rest until an event moves them.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // Must come after the removal above, which relies on last frame's phases.
  for (Touch& t : s.touches) t.phase = TouchPhase::Stationary;
  std::vector<int> settled;  // fingers whose phase for this frame is fixed (began or ended)
  std::deque<Raw> later;
  for (const Raw& r : s.queue) {
    // Once a finger has begun or ended in this frame, its further events wait in order for the
    // next. A queued Began and Ended thus give Began in one frame, Ended in the next, and removal
    // in the one after.
    if (std::find(settled.begin(), settled.end(), r.finger) != settled.end()) {
      later.push_back(r);
      continue;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == r.finger; });
    switch (r.phase) {
      case TouchPhase::Began:
        if (it == s.touches.end()) {
          s.touches.push_back({r.finger, r.position, TouchPhase::Began});
          settled.push_back(r.finger);
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Several moves in a frame merge into one Moved at the last position.
        if (it != s.touches.end() && it->position != r.position) {
          it->position = r.position;
          it->phase = TouchPhase::Moved;
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // An end for a finger that is not in the list is dropped.
        if (it != s.touches.end()) {
          it->position = r.position;
          it->phase = r.phase;
          settled.push_back(r.finger);
        }
        break;
    }
  }
  s.queue = std::move(later);
}
}  // namespace

const std::vector<Touch>& TouchInput::touches() {
  State& s = S();
  if (World::exists()) {
    const World& w = World::current();
    // The world is compared too, because a new world can have the same frame count as the old one.
    if (&w != s.world || w.frameCount() != s.frame) {
      s.world = &w;
      s.frame = w.frameCount();
      Update();
    }
  }
  // The reference is to the shared list, which the next update changes in place.
  return s.touches;
}

void TouchInput::Inject(int fingerId, TouchPhase phase, Vec2 position) { S().queue.push_back({fingerId, phase, position}); }

void TouchInput::Feed(const SDL_Event& e, Vec2 scale) {
  State& s = S();
  auto at = [&](int x, int y) {
    // Flips y from top-down to bottom-up: at scale 1 and a screen height of 600, window y 100
    // becomes 500.
    return Vec2{x * scale.x, static_cast<float>(app::screenHeight()) - y * scale.y};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !s.mouseDown) {
        s.mouseDown = true;
        Inject(0, TouchPhase::Began, at(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the button is held, so hovering makes no touch.
      if (s.mouseDown) Inject(0, TouchPhase::Moved, at(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && s.mouseDown) {
        s.mouseDown = false;
        Inject(0, TouchPhase::Ended, at(e.button.x, e.button.y));
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && s.mouseDown) {
        // Clearing the flag makes a later button release count for nothing, so the finger ends
        // once.
        s.mouseDown = false;
        Inject(0, TouchPhase::Canceled, s.touches.empty() ? Vec2{} : s.touches.front().position);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine::ui
