#pragma once
// Touch input the game reads itself (dragging hand cards, panning the field, the tap that moves a
// result screen on): two slots that follow up to two fingers, each with this frame's phase and
// its position in UI units. A new touch-down is not reported while the touch lock is held.
//
// The slots change only in the manager's frame hook, from the frame's touch list; a component
// whose frame hook runs before the manager's sees the previous frame.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "common/singleton_behaviour.h"

namespace engine::ui {
struct Touch;
}

enum class TOUCH_STATE : std::int32_t { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

struct RVTouch {
  std::int32_t id = 0;  // the finger followed; -1 when the slot is free
  engine::Vec2 uiPosition;      // UI units: origin at the client area's centre, y up
  engine::Vec2 screenPosition;  // screen pixels (origin lower left) times screenToClientRate
  TOUCH_STATE state = TOUCH_STATE::None;
};

class RVInputManager final : public RVSingletonBehaviour<RVInputManager> {
 public:
  static constexpr int kSlots = 2;

  // Stepped routine: makes the manager from "Templates/InputManager" once.
  static engine::Routine Load();
  void OnCreate() override;
  void OnFrame() override;

  // Queries about the current frame, by slot (0 or 1; any other slot answers false).
  bool In(int slot) const;
  // Went down this frame, and the touch lock is not held.
  bool Down(int slot) const;
  bool Move(int slot) const { return Is(slot, TOUCH_STATE::Moved); }
  bool Stationary(int slot) const { return Is(slot, TOUCH_STATE::Stationary); }
  bool Up(int slot) const { return Is(slot, TOUCH_STATE::Ended); }
  bool Cancel(int slot) const { return Is(slot, TOUCH_STATE::Canceled); }
  // Down, moving or resting: a finger that went down under the lock counts from its next frame.
  bool Press(int slot) const { return Down(slot) || Move(slot) || Stationary(slot); }
  // The slot's last positions (kept when the slot is freed); zero for any other slot.
  engine::Vec2 UIPosition(int slot) const;
  engine::Vec2 ScreenPosition(int slot) const;
  const RVTouch& touch(int slot) const;

  static inline bool _isLoaded = false;

 private:
  bool Is(int slot, TOUCH_STATE state) const { return In(slot) && _touches[slot].state == state; }
  void UpdateSlot(RVTouch& slot, const engine::ui::Touch& touch) const;

  std::array<RVTouch, kSlots> _touches{};
};
