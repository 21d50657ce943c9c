#pragma once
// The UI camera: each frame it takes the frame's touches (TouchInput) and hands each to the
// top-most enabled touch area under it, telling the receivers on that area's object:
//   touch down      OnPress(true)
//   moved beyond dragThreshold pixels from where it went down: OnDragStart, then OnDrag(delta)
//                   for that movement and for every later one (deltas in screen pixels, y up)
//   touch up        OnDragEnd (after a drag), OnPress(false), then OnClick when the finger is
//                   still over the same object and never went clickThreshold pixels away
// Drags go to the object that was pressed, wherever the finger is. Nothing hovers: a mouse
// without its button down touches nothing. Only the first camera of the world dispatches; it
// follows the first finger, and a second one too while multiTouch is on.
#include <array>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::ui {

class Camera : public Component {
 public:
  bool multiTouch = true;
  float dragThreshold = 4;
  float clickThreshold = 10;

  struct TouchState {
    int slot = 0;
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin lower left
    Vec2 startPosition;  // where it went down
    Vec2 delta;          // this frame's movement
    double pressTime = 0;  // frame time when it went down
    bool dragStarted = false;
    float farthest = 0;  // the largest distance from the start so far
    Weak<Object> pressed;
  };

  // The first UI camera of the world, if any.
  static Camera* first();
  // The touch being dispatched, inside a receiver's call (null outside).
  static const TouchState* current();
  // Where the last dispatched touch was (screen pixels, origin lower left).
  static Vec2 lastTouchPosition();
  // The object whose enabled touch area is top-most at a screen point (origin lower left).
  static Object* HitTest(Vec2 screenPoint);

  // The touch in a slot (0 or 1), or null.
  const TouchState* touch(int slot) const;
  // Seconds of frame time the slot's finger has been down; -1 when the slot is free.
  float PressDuration(int slot) const;

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Process(TouchState& t, int phase);
  std::array<std::optional<TouchState>, 2> slots_;
  bool stale_ = false;  // disabled since the last frame: forget the touches held
};

}  // namespace engine::ui
