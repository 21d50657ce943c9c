#pragma once
// RVGameField: the view of the battle field, on the field's own object (the field template's
// root, battle/field). One finger on the bare field pans it, two fingers pinch-zoom it between rates
// 1 and 2, and pressing a hand card eases it back to rate 1 at its home in 0.1 s of battle time.
// The field is drawn at half size at rate 1 (two field units to one UI unit), so its scale is
// rate x 0.5; its home is raised by a third of the screen's hidden height.
//
// Clamps: at rate r the field moves at most (r - 1) / 2 of the visible area either way from its
// home (scaled with the rate), so the field's edge never comes into view; at rate 1 it cannot
// move at all.
//
// A view: it moves the field's object and reads touches; it never changes the battle's rules.
#include <array>
#include <cstdint>

#include "common/base.h"
#include "engine/core/math.h"

class RVGameField final : public RVBase {
 public:
  enum class MODE : std::int32_t { None = 0, Run = 1, Auto = 2 };
  static constexpr float kMinRate = 1;
  static constexpr float kMaxRate = 2;
  static constexpr float kResetTime = 0.1f;

  void OnFirstFrame() override;
  void OnFrame() override;

  void Begin() { _mode = MODE::Run; }
  void End() { _mode = MODE::None; }
  // Starts the ease back to rate 1 at the home position.
  void Reset();
  // A field position the clamps allow at the current rate.
  engine::Vec3 ClippingPosition(engine::Vec3 p) const;

  MODE mode() const { return _mode; }
  float nowRate() const { return _nowRate; }
  engine::Vec3 adjustSize() const { return _adjustSize; }
  engine::Vec3 gameAreaSize() const { return _gameAreaSize; }
  bool dragging(int finger) const { return _drags[static_cast<std::size_t>(finger)]; }

 private:
  void Scroll();
  void Auto();
  // Puts the field at rate r.
  void SetRate(float r);
  // Whether a touch that went down this frame landed on the bare field (not on a card or button).
  static bool OnBareField();

  MODE _mode = MODE::None;
  engine::Vec3 _panelBeganPos;
  engine::Vec3 _touchBeganPos;
  std::array<bool, 2> _drags{};
  float _length = 0;
  float _nowRate = 1;
  float _preRate = 1;
  engine::Vec3 _gameAreaSize;
  engine::Vec3 _adjustSize;
  float _counter = 0;
};
