#pragma once
// Waits of the draw screen's stepped routines: awaiters made by plain functions, so that what they
// hold lives in the awaiter and not in a coroutine frame.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"

// Waits until every one of the tweens has ended (a null one, or one gone with its object, has).
inline engine::WaitUntil RVWaitTweens(std::vector<engine::ui::Tween*> tweens) {
  std::vector<engine::Weak<engine::ui::Tween>> ts(tweens.begin(), tweens.end());
  return engine::WaitUntil{[ts] {
    for (const auto& t : ts)
      if (const engine::ui::Tween* p = t.get(); p && p->isPlaying()) return false;
    return true;
  }};
}

inline engine::WaitUntil RVWaitTween(engine::ui::Tween& tween) { return RVWaitTweens({&tween}); }

// Slides an object to `to` (null when there is no object).
inline engine::ui::Tween* RVSlide(engine::Object* o, engine::Vec3 to, float seconds) {
  return o ? &engine::ui::TweenPosition::Begin(*o, seconds, to) : nullptr;
}

// The tweens as a list (built outside the coroutine frame: braced lists in a coroutine trip the
// compiler).
template <class... T>
std::vector<engine::ui::Tween*> RVTweensOf(T*... tweens) {
  std::vector<engine::ui::Tween*> out;
  (out.push_back(tweens), ...);
  return out;
}
