#pragma once
// RVMana: a mana orb. It falls onto the field, bounces twice, waits, then flies into its colour's
// gauge and gives the card manager one mana of that colour. An orb is never alive, so never a
// target. Every phase runs on the battle clock:
//   Fall 0.25 s, Bound1 1/3 s (30 high), Bound2 0.25 s (10 high), Wait 0.2 s, Move 0.25 s
// so its mana arrives about 1.28 s of battle time after it appeared.
#include "battle/field/actor.h"
#include "engine/ui/panel.h"

class RVMana final : public RVActor {
 public:
  enum class MODE : std::int32_t { None = 0, Fall = 1, Bound1 = 2, Bound2 = 3, Wait = 4, Move = 5 };

  void SetPanel(engine::ui::Panel* panel) { _panel = panel; }

  // None or Random become one of the four colours with equal chance.
  void Begin(MANA_TYPE type);
  void OnBattleFrame() override;
  void SetDepth(int depth) override {}  // the orb's phases set its panel depth
  float sortDepth() const override { return _targetPos.y; }

  MODE mode() const { return _mode; }
  MANA_TYPE type() const { return _type; }
  engine::Vec3 basePos() const { return _basePos; }
  engine::Vec3 targetPos() const { return _targetPos; }
  engine::ui::Panel* panel() const { return _panel.get(); }
  // The gauge point an orb of that colour flies to, before the screen's shift.
  static engine::Vec3 MovePos(MANA_TYPE type);

 private:
  engine::Weak<engine::ui::Panel> _panel;
  MODE _mode = MODE::None;
  MANA_TYPE _type = MANA_TYPE::None;
  engine::Vec3 _basePos;
  engine::Vec3 _targetPos;
  float _counter = 0;
};
