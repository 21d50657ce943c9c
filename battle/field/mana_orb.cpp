/*
 * Moves a mana orb through its phases as a small state machine: Begin picks the colour and the
 * landing point, then OnBattleFrame advances one phase at a time and hands on to the next. The
 * phases share a single counter, which is therefore set back to zero at each change before the
 * last. Positions are worked out afresh from the stored start and landing points, so rounding does
 * not build up over the flight. The final phase credits the mana and removes the orb.
 */
#include "battle/field/mana_orb.h"

#include <cmath>

#include "battle/field/actor_manager.h"
#include "battle/layout.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "battle/battle_stage.h"

namespace {

// The counter holds seconds while falling, waiting and moving, but degrees during the two bounces,
// so the times here and the bounce speeds must not be mixed.
constexpr float kFallTime = 0.25f;
constexpr float kBound1Speed = 540;  // degrees a second: half a turn in 1/3 s
constexpr float kBound1Height = 30;
constexpr float kBound2Speed = 720;
constexpr float kBound2Height = 10;
constexpr float kWaitTime = 0.2f;
constexpr float kMoveTime = 0.25f;

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a * (1 - t) + b * t; }

}  // namespace

// A type without a gauge gives the origin. Begin has already replaced None and Random, so an orb
// in flight asks only for a real colour.
engine::Vec3 RVMana::MovePos(MANA_TYPE type) {
  switch (type) {
    case MANA_TYPE::Red: return RVBattleLayout::kManaGaugeRed;
    case MANA_TYPE::Blue: return RVBattleLayout::kManaGaugeBlue;
    case MANA_TYPE::Green: return RVBattleLayout::kManaGaugeGreen;
    case MANA_TYPE::Yellow: return RVBattleLayout::kManaGaugeYellow;
    default: return {};
  }
}

void RVMana::Begin(MANA_TYPE type) {
  // The upper bound is exclusive: the draw gives 1 to 4, which are the four colours, and the
  // sprite index below is that value minus one.
  if (type == MANA_TYPE::None || type == MANA_TYPE::Random) type = static_cast<MANA_TYPE>(engine::random::Range(1, 5));
  _type = type;
  if (engine::ui::Sprite* image = _image.get()) {
    image->spriteName = RVBattleLayout::kManaSprites[static_cast<int>(type) - 1];
    image->MakePixelPerfect();
  }
  const float r = RVBattleLayout::kManaLandRadius * engine::random::Value();
  // The distance is drawn evenly along the radius, not over the area, so landings crowd toward the
  // centre.
  const float theta = 2 * engine::kPi * engine::random::Value();
  const float x = r * std::cos(theta);
  _basePos = {x, RVBattleLayout::kManaDropHeight, 0};
  // Start and landing share x, so the orb drops straight down. Dividing the vertical part squeezes
  // the landing circle into an ellipse.
  _targetPos = {x, r * std::sin(theta) / RVBattleLayout::kManaLandFlatten + RVBattleLayout::kManaLandCenterY, 0};
  object().transform().localPosition = _basePos;
  object().transform().localScale = {1, 1, 1};
  if (engine::ui::Panel* panel = _panel.get()) panel->depth = RVBattleLayout::kManaFallDepth;
  _counter = 0;
  _mode = MODE::Fall;
}

void RVMana::OnBattleFrame() {
  RVActor::OnBattleFrame();
  const float dt = RVBattleDelta();
  engine::Transform& t = object().transform();
  // One bounce is half a sine wave, with the counter as its angle. At 540 degrees a second and a
  // frame of 1/60 s it gains 9 degrees, so it peaks at 90 after 10 frames and ends at 180 after
  // 20. Zeroing the counter at the end also puts the orb exactly on its landing point in that
  // frame.
  auto bound = [&](float speed, float height, MODE next) {
    _counter += dt * speed;
    if (_counter >= 180) {
      _counter = 0;
      _mode = next;
    }
    t.localPosition = _targetPos + engine::Vec3{0, std::fabs(std::sin(_counter * engine::kPi / 180)) * height, 0};
  };
  switch (_mode) {
    case MODE::Fall:
      // Clamping keeps the ratio at 1 or below, so a long frame cannot carry the orb past its
      // landing point.
      _counter = std::min(_counter + dt, kFallTime);
      t.localPosition = Lerp(_basePos, _targetPos, _counter / kFallTime);
      if (_counter >= kFallTime) {
        _counter = 0;
        _mode = MODE::Bound1;
      }
      break;
    case MODE::Bound1:
      bound(kBound1Speed, kBound1Height, MODE::Bound2);
      break;
    case MODE::Bound2:
      bound(kBound2Speed, kBound2Height, MODE::Wait);
      break;
    case MODE::Wait:
      _counter += dt;
      if (_counter >= kWaitTime) {
        if (engine::ui::Panel* panel = _panel.get()) panel->depth = RVBattleLayout::kManaMoveDepth;
        _counter = 0;
        _mode = MODE::Move;
      }
      break;
    case MODE::Move: {
      const RVGameManager& game = RVGameManager::instance();
      // Worked out again each frame, so the orb follows the screen's shift if that changes during
      // the flight.
      const engine::Vec3 goal = MovePos(_type) + engine::Vec3{0, game.gameAreaOverHeight() - game.invisibleHeight() / 3, 0};
      _counter = std::min(_counter + dt, kMoveTime);
      const float k = _counter / kMoveTime;
      t.localPosition = Lerp(_targetPos, goal, k);
      const float s = 1 + 0.5f * k;
      t.localScale = {s, s, s};
      if (engine::ui::Sprite* image = _image.get()) image->SetAlpha(0.5f + 0.25f * k);
      if (_counter >= kMoveTime) {
        // Leaving Move before the mana is given means that another frame call finds None and
        // cannot credit it twice.
        _mode = MODE::None;
        RVActorManager* registry = RVActorManager::instance();
        if (RVICardManager* cards = registry ? registry->cardManager() : nullptr)
          cards->AddMana(_type, 1, true);
        // The orb goes even when no card manager is registered; its mana is then simply not
        // counted.
        Dead();
      }
      break;
    }
    case MODE::None:
      break;
  }
}
