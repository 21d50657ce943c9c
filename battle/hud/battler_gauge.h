#pragma once
// RVBattlerGauge: the small gauge over every battler's head. While the summon counts down it shows
// the seconds left and an emptying bar; once the battler acts, its HP bar fills up once and then
// follows the hit points, a tenth of the way a frame, with a pulsing icon that shows each of the
// battler's active status effects in turn (the Up icons too while an aura holds them).
//
//   None -> (Begin, from the battler's Begin) Spawn -> (Run, when the battler starts) In
//        -> (the bar is full) Run, for the battler's life
//
// A view: it reads the battler and changes nothing of the battle. The icon pulses on the battle
// clock (it stops with a pause), the bar eases once a rendered frame. The sprites come from the
// battler's own card atlas, which carries the gauge, the two sides' marks and the nine status
// icons. The side's mark stands at the bar's leading end (the left for ours, who advance left, the
// right for the foe's), so the sides read apart at a glance, by shape and colour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/const.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"

class RVBattler;

class RVBattlerGauge final : public engine::Component {
 public:
  enum class MODE : std::int32_t { None = 0, Spawn = 1, In = 2, Run = 3 };
  static constexpr const char* kFrameSprite = "BattlerGaugeF";
  static constexpr const char* kSummonSprite = "BattlerSummonGauge";
  static constexpr const char* kPlayerHpSprite = "BattlerHpGaugeB";
  static constexpr const char* kEnemyHpSprite = "BattlerHpGaugeR";
  static constexpr const char* kPlayerSideSprite = "BattlerSideP";
  static constexpr const char* kEnemySideSprite = "BattlerSideE";
  static constexpr engine::Vec2 kSideMarkSize{28, 28};
  // From the bar's centre to the mark's, either way.
  static constexpr float kSideMarkOffset = 50;
  static constexpr float kEase = 0.1f;
  // Seconds of battle time one icon pulses.
  static constexpr float kPulse = 0.5f;

  // The template's parts.
  struct Parts {
    engine::ui::ProgressBar* slider = nullptr;
    engine::ui::Sprite* background = nullptr;
    engine::ui::Sprite* fill = nullptr;
    engine::ui::Label* label = nullptr;
    engine::ui::Sprite* state = nullptr;
    engine::ui::Sprite* side = nullptr;
  };
  void SetParts(RVBattler* target, const Parts& parts);
  // Builds the gauge's widgets on the battler template's gauge object (places in
  // battle/hud/hud.h).
  static RVBattlerGauge& Build(engine::Object& gauge, RVBattler& battler);

  void OnFrame() override;

  // The battler was set up: the countdown shows, over its head.
  void Begin();
  // The battler starts acting: the HP bar fills up.
  void Run();
  // Widget depths within the battler's panel.
  void SetDepth(int depth);

  MODE mode() const { return _mode; }
  float hp() const { return _hp; }
  std::int32_t keyIndex() const { return _keyIndex; }
  float counter() const { return _counter; }
  engine::ui::ProgressBar* slider() const { return _slider.get(); }
  engine::ui::Label* label() const { return _label.get(); }
  engine::ui::Sprite* state() const { return _state.get(); }
  engine::ui::Sprite* fill() const { return _fill.get(); }
  engine::ui::Sprite* side() const { return _side.get(); }

  static const std::map<STATE_TYPE, std::string>& StateIconNames();

 private:
  void Spawn();
  void In();
  void Running();
  // The card atlas of the battler's picture, which carries the gauge's sprites (none before it is loaded).
  std::shared_ptr<engine::gfx::Atlas> CardAtlas() const;
  // That atlas on a sprite, with a sprite name; the sprite shows once it has its atlas.
  void Dress(engine::ui::Sprite* sprite, const char* name) const;

  engine::Weak<RVBattler> _target;
  engine::Weak<engine::ui::ProgressBar> _slider;
  engine::Weak<engine::ui::Sprite> _background, _fill;
  engine::Weak<engine::ui::Label> _label;
  engine::Weak<engine::ui::Sprite> _state;
  engine::Weak<engine::ui::Sprite> _side;
  // RVAtlasContainer::arrivals() when the frame last looked for the card atlas in vain.
  std::uint64_t _lookedAt = ~std::uint64_t{0};
  MODE _mode = MODE::None;
  float _hp = 0;
  std::int32_t _keyIndex = -1;
  float _counter = 0;
};
