/*
 * Follows up to two fingers across frames. Once a frame OnFrame matches the engine's touch list
 * against two slots by finger id, and UpdateSlot converts the matched touch into UI units and a
 * TOUCH_STATE. The queries only read what that pass left in _touches, so their answers hold until
 * the next OnFrame.
 */
#include "framework/input_manager.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/ui/touch_input.h"
#include "common/const.h"
#include "framework/game_manager.h"
#include "common/manager_loader.h"

static engine::StaticReset s_reset([] { RVInputManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/InputManager", [](engine::Object& root) {
  root.AddComponent<RVInputManager>();
});

namespace {
constexpr std::int32_t kFree = -1;

TOUCH_STATE StateOf(engine::ui::TouchPhase phase) {
  switch (phase) {
    case engine::ui::TouchPhase::Began: return TOUCH_STATE::Began;
    case engine::ui::TouchPhase::Moved: return TOUCH_STATE::Moved;
    case engine::ui::TouchPhase::Stationary: return TOUCH_STATE::Stationary;
    case engine::ui::TouchPhase::Ended: return TOUCH_STATE::Ended;
    case engine::ui::TouchPhase::Canceled: return TOUCH_STATE::Canceled;
  }
  // A phase not listed above becomes None, which matches none of the phase queries, though In
  // still holds for the slot.
  return TOUCH_STATE::None;
}

// Static, so that touch() can return a reference for a slot out of range; its id reads as free.
const RVTouch kNoTouch{kFree, {}, {}, TOUCH_STATE::None};
}  // namespace

engine::Routine RVInputManager::Load() { return RVMakeManagerAsync("InputManager", _isLoaded); }

void RVInputManager::OnCreate() {
  if (!OnAwake(true)) return;
}

void RVInputManager::OnFrame() {
  const std::vector<engine::ui::Touch>& list = engine::ui::TouchInput::touches();
  RVTouch& first = _touches[0];
  RVTouch& second = _touches[1];
  if (list.empty()) {
    first.id = kFree;
    second.id = kFree;
    return;
  }
  // Slot 0 keeps its finger (a free slot takes the first touch); when its finger has gone, the
  // second finger becomes the first.
  const engine::ui::Touch* forFirst = nullptr;
  for (const auto& t : list)
    if (first.id == kFree || t.fingerId == first.id) {
      forFirst = &t;
      break;
    }
  if (!forFirst)
    for (const auto& t : list)
      if (t.fingerId == second.id) {
        forFirst = &t;
        break;
      }
  // This must come before the second slot is matched, as that loop skips the finger now in
  // first.id. With fingers 4 and 7 down and 4 lifted, slot 0 takes 7 here; slot 1 then finds only
  // its own old finger, is freed below, and can take another finger from the next frame on.
  if (forFirst) UpdateSlot(first, *forFirst);
  bool secondUpdated = false;
  if (list.size() >= 2) {
    for (const auto& t : list) {
      if (t.fingerId == first.id) continue;
      if (second.id == kFree || t.fingerId == second.id) {
        UpdateSlot(second, t);
        secondUpdated = true;
        break;
      }
    }
  }
  if (!forFirst) first.id = kFree;
  // Only the id is reset. The old state stays in the slot, which is why Is() asks In() first: a
  // leftover Ended would otherwise read as Up on later frames.
  if (!secondUpdated) second.id = kFree;
}

void RVInputManager::UpdateSlot(RVTouch& slot, const engine::ui::Touch& touch) const {
  const RVGameManager& gm = RVGameManager::instance();
  const float r = gm.screenToClientRate();
  const float x = touch.position.x * r;
  const float y = touch.position.y * r;
  // On a screen wider than 16:9 the client area is centred with more than 960 units beside it;
  // the touch's x is measured from the same centre as the UI's.
  const float w = static_cast<float>(engine::app::screenWidth()), h = static_cast<float>(engine::app::screenHeight());
  // With a rate of 0.5 and a clientWidth of 960, a 2400x1080 screen gives (1200 - 960) / 2 = 120
  // units on each side. The h > 0 test keeps the division from running on a zero height.
  const float beside = h > 0 && w / h > 1.7777778f ? (w * r - RVConst::clientWidth) * 0.5f : 0.0f;
  slot.id = touch.fingerId;
  slot.uiPosition = {x + gm.invisibleWidth() - 480.0f - beside, y + gm.invisibleHeight() - 360.0f};
  slot.screenPosition = {x, y};
  slot.state = StateOf(touch.phase);
}

bool RVInputManager::In(int slot) const { return slot >= 0 && slot < kSlots && _touches[slot].id != kFree; }

bool RVInputManager::Down(int slot) const {
  // Only the touch-down asks for the lock, so a drag already under way goes on reporting Moved
  // while it is held.
  return Is(slot, TOUCH_STATE::Began) && RVGameManager::instance().partitionCount() == 0;
}

const RVTouch& RVInputManager::touch(int slot) const { return slot >= 0 && slot < kSlots ? _touches[slot] : kNoTouch; }
engine::Vec2 RVInputManager::UIPosition(int slot) const { return slot >= 0 && slot < kSlots ? _touches[slot].uiPosition : engine::Vec2{}; }
engine::Vec2 RVInputManager::ScreenPosition(int slot) const {
  return slot >= 0 && slot < kSlots ? _touches[slot].screenPosition : engine::Vec2{};
}
