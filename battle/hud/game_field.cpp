/*
 * Moves and scales the battle field's object, from touches or on a timer. OnFirstFrame stores the
 * home height and the visible area, which the clamp in ClippingPosition works from. The mode then
 * picks one mover a frame: Scroll, which pans or zooms from where the touches began, or Auto, the
 * ease that Reset starts. Both read the same start positions and _preRate, so Reset overwrites a
 * pan or pinch under way.
 */
#include "battle/hud/game_field.h"

#include <algorithm>
#include <cmath>

#include "battle/layout.h"
#include "data/network_manager.h"
#include "engine/core/application.h"
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"

namespace {

engine::Vec3 ToVec3(engine::Vec2 v) { return {v.x, v.y, 0}; }

float Distance(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void RVGameField::OnFirstFrame() {
  const RVGameManager& game = RVGameManager::instance();
  _adjustSize = {0, game.invisibleHeight() / 3, 0};
  _gameAreaSize = {static_cast<float>(RVConst::clientWidth),
                   std::nearbyint(game.screenToClientRate() * static_cast<float>(engine::app::screenHeight())), 0};
  cachedTransform()->localPosition = _adjustSize;
}

void RVGameField::OnFrame() {
  switch (_mode) {
    case MODE::Run: Scroll(); break;
    case MODE::Auto: Auto(); break;
    case MODE::None: break;
  }
}

// The room to move grows with the rate: for an area 960 wide, bx is 480 at rate 2, 240 at 1.5 and
// 0 at 1. The centre in y is the home height times the rate, and z passes through.
engine::Vec3 RVGameField::ClippingPosition(engine::Vec3 p) const {
  const float r = _nowRate;
  const float bx = _gameAreaSize.x * (r - 1) * 0.5f;
  const float by = _gameAreaSize.y * (r - 1) * 0.5f;
  const float cy = r * _adjustSize.y;
  return {std::clamp(p.x, -bx, bx), std::clamp(p.y, cy - by, cy + by), p.z};
}

void RVGameField::SetRate(float r) {
  _nowRate = r;
  cachedTransform()->localScale = {r * RVBattleLayout::kFieldScale, r * RVBattleLayout::kFieldScale, 1};
}

bool RVGameField::OnBareField() {
  const engine::ui::Camera* camera = engine::ui::Camera::first();
  const engine::ui::Camera::TouchState* touch = camera ? camera->touch(0) : nullptr;
  const engine::Object* pressed = touch ? touch->pressed.get() : nullptr;
  return !pressed || pressed->GetComponent<engine::ui::Root>() != nullptr;
}

void RVGameField::Scroll() {
  const RVInputManager* input = RVInputManager::instance();
  if (!input) return;
  engine::Transform& t = *cachedTransform();
  const engine::Vec3 touch0 = ToVec3(input->UIPosition(0));
  // 1. A finger on the bare field starts a pan; lifting it ends the pan.
  if (!_drags[0]) {
    if (!input->Press(0) || !OnBareField()) return;
    _panelBeganPos = t.localPosition;
    _touchBeganPos = touch0 - _panelBeganPos;
    _drags[0] = true;
  } else if (!input->Press(0)) {
    if (_drags[1] && input->Press(1)) {
      // The first finger lifted during a pinch: the second carries the pan on alone.
      _panelBeganPos = t.localPosition;
      _touchBeganPos = ToVec3(input->UIPosition(1)) - _panelBeganPos;
      _drags = {true, false};
      return;
    }
    _drags = {false, false};
    return;
  }
  // 2. A second finger starts a pinch about the fingers' midpoint; 3. lifting it goes back to a pan.
  if (!_drags[1] && input->Press(1)) {
    const engine::Vec2 a = input->UIPosition(0), b = input->UIPosition(1);
    _panelBeganPos = t.localPosition;
    _touchBeganPos = ToVec3((a + b) * 0.5f) - _panelBeganPos;
    _length = Distance(a, b);
    _preRate = _nowRate;
    _drags[1] = true;
  } else if (_drags[1] && !input->Press(1)) {
    _drags[1] = false;
    // The offset still belongs to the fingers' midpoint, so it is taken anew from the first
    // finger; otherwise the field would jump as the pan resumes.
    _panelBeganPos = t.localPosition;
    _touchBeganPos = touch0 - _panelBeganPos;
  }
  // 4. Zoom about the first midpoint, or pan with the finger.
  if (_drags[1] && _length > 0) {
    // The spread adds to the starting rate: from rate 1, fingers 200 apart that move to 300 give 1
    // + (1.5 - 1) = 1.5. The test on _length keeps the division from a zero start distance.
    const float r = std::clamp(_preRate + (Distance(input->UIPosition(0), input->UIPosition(1)) / _length - 1), kMinRate, kMaxRate);
    SetRate(r);
    // With the field at x 0 and the midpoint at 100, going from rate 1 to 1.5 puts the field at
    // -50, so the point under the midpoint stays put unless the clamp cuts in.
    t.localPosition = ClippingPosition(_panelBeganPos - _touchBeganPos * (r / _preRate - 1));
  } else {
    t.localPosition = ClippingPosition(touch0 - _touchBeganPos);
  }
}

void RVGameField::Reset() {
  _counter = 0;
  _preRate = _nowRate;
  const engine::Vec3 p = cachedTransform()->localPosition;
  _panelBeganPos = p;
  _touchBeganPos = _adjustSize * _preRate - p * 2.0f;
  _drags = {false, false};
  _mode = MODE::Auto;
}

void RVGameField::Auto() {
  const RVNetworkManager* clock = RVNetworkManager::instance();
  _counter = std::min(_counter + (clock ? clock->deltaTime() : 0.0f), kResetTime);
  const float k = _counter / kResetTime;
  SetRate(k + _preRate * (1 - k));
  // In the last step the rate is exactly 1 and the clamp leaves no room, so the field lands at its
  // home whatever the offset gives.
  cachedTransform()->localPosition = ClippingPosition(_panelBeganPos - _touchBeganPos * (_nowRate / _preRate - 1));
  if (_counter >= kResetTime) _mode = MODE::Run;
}
