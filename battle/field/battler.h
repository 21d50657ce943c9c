#pragma once
// RVBattler: a summoned monster, made from one card row at one level. The registry creates it from
// the battler template and calls Begin; it shows itself half transparent while its summon countdown
// runs and its animation atlases load, then becomes alive, takes the one behaviour its card's
// effect, action and priority types select (battle/action/action_factory.h) and hands the rest of
// its play to it. The battler itself keeps the knock-back gauge, the aura counters, the lifetime
// drain, the collision shapes the targeting rules read, its draw depth and its animations.
//
// Card offsets come in two conventions. Range offsets (actionRangeCenter, viewRange,
// actionableRange) count x forward: used as they are on the enemy's side, x negated on the
// player's, whose battlers advance toward smaller x. Picture offsets (foot, projectilePosition,
// impactPosition) are given for the unmirrored picture the player's side shows and get x negated on
// the enemy's side, whose pictures are mirrored.
#include <map>
#include <string>
#include <vector>

#include "battle/action/action.h"
#include "battle/field/actor.h"
#include "data/card_table.h"
#include "engine/core/routine.h"
#include "engine/ui/panel.h"
#include "framework/sprite_animation.h"

class RVBattlerGauge;

class RVBattler final : public RVActor {
 public:
  enum class MODE : std::int32_t { None = 0, Wait = 1, Start = 2, Action = 3 };

  // The template's parts.
  struct Parts {
    engine::ui::Sprite* image = nullptr;
    engine::ui::Sprite* hitArea = nullptr;
    engine::ui::Sprite* shadow = nullptr;
    RVAnimationController* animationController = nullptr;
    engine::ui::Sprite* actionRange = nullptr;
    engine::ui::Sprite* viewRange = nullptr;
    engine::ui::Sprite* actionableLine = nullptr;
    engine::ui::Panel* panel = nullptr;
    engine::Object* gauge = nullptr;  // where the battler's gauge (countdown, HP, status icon) hangs
  };
  void SetParts(const Parts& parts);

  // Set-up, called once by the registry; `startTime` is the battle time of the summon.
  void Begin(std::int32_t id, std::string name, std::int32_t lv, const RVcardDBDataCommand* data, engine::Vec3 position,
             bool isPlayer, float startTime);
  // Chooses, adds and initialises the behaviour (none for a card that selects none).
  RVIAction* Action();
  // The lifetime drain (doubled while poisoned); only while alive.
  void Slip(float damage);

  // --- auras -----------------------------------------------------------------------------------
  // One aura of `type` more (isRetain) or less; under StateUp or StateUpAll the Down statuses end.
  void Board(BOARD_TYPE type, bool isRetain);
  bool IsBoard(BOARD_TYPE type) const;
  // Whether this card's aura concerns `target`'s card.
  bool IsBoardTarget(const RVBattler& target) const;
  std::int32_t boardCount(BOARD_TYPE type) const;

  // The auras go: called once at the end of the battler's life (its hit points reach 0, or a
  // battler that leaves after acting), whoever calls it first; later calls do nothing.
  void WithdrawAuras();

  // The cards of the summoners that led to this battler, the first summoner first (empty for one
  // the hand, the stage script or the tutorial made): summon chains end by it.
  const std::vector<DATA>& summonChain() const { return _summonChain; }
  void SetSummonChain(std::vector<DATA> chain) { _summonChain = std::move(chain); }

  // The registry relays a targeting decision to the behaviour.
  void Targetting(float time, engine::Vec3 position, RVTargets targets);

  // --- the engine of the battle frame -----------------------------------------------------------
  void OnBattleFrame() override;
  void OnBattleAfterFrame() override;

  // --- RVActor ------------------------------------------------------------------------------------
  bool Damage(RVActor* actor, bool& changeState) override;
  void Impact(RVActor* target) override;
  void Dead() override;
  void TargetCheck(RVActor* target) override;
  bool IsState(STATE_TYPE type) const override;
  bool IsCost(MANA_TYPE type) const override;
  void SetDepth(int depth) override;
  void UpdateCollision() override;
  bool isFar() const override;
  bool isSupport() const override;
  bool isInvincible() const override { return IsBoard(BOARD_TYPE::Invincible); }
  bool isUniqueness() const override { return _data && _data->uniqueness() != 0; }
  float hitAreaRadius() const override { return _data ? _data->hitAreaRadius() : 0.0f; }
  engine::Vec3 impactPosition() const override;

  // --- animations --------------------------------------------------------------------------------
  // The atlas of each of the card's seven animations that names a row, repeats included.
  std::vector<std::string> GetLoadAtlasNames() const;
  engine::Routine LoadAsync();
  void Unload();

  // --- properties -------------------------------------------------------------------------------
  MODE mode() const { return _mode; }
  RVIAction* action() const { return _action.get(); }
  bool loaded() const { return _loaded; }
  float startTime() const { return _startTime; }
  std::int32_t hitbackHp() const { return _hitbackHp; }
  const RVcardDBDataCommand* data() const { return _data; }
  RVAnimationController* animationController() const { return _animationController.get(); }
  engine::ui::Sprite* shadow() const { return _shadow.get(); }
  engine::ui::Panel* panel() const { return _panel.get(); }
  engine::Object* gauge() const { return _gauge.get(); }
  // The gauge over its head (countdown, HP, status icon), when the template gives it one.
  RVBattlerGauge* gaugeView() const;
  // Seconds of battle time left of the summon countdown.
  float spawnRestTime() const;
  engine::Vec3 actionRangeCenter() const { return _actionRangeCenter; }
  float actionRangeRadius() const { return _data ? _data->actionRangeRadius() : 0.0f; }
  engine::Vec3 viewRangeCenter() const { return _viewRangeCenter; }
  engine::Rect viewRangeRect() const { return _viewRangeRect; }
  // Where its projectiles start.
  engine::Vec3 projectilePosition() const;
  const std::map<BOARD_TYPE, std::int32_t>& boardCounter() const { return _boardCounter; }

 private:
  // The side's forward sign: -1 on the player's side, +1 on the enemy's.
  float Forward() const { return _isPlayer ? -1.0f : 1.0f; }
  // A picture offset of the card in this side's mirror.
  engine::Vec3 Picture(engine::Vec3 v) const { return {_isPlayer ? v.x : -v.x, v.y, v.z}; }
  void PlacePicture();
  void PlaceRanges();

  engine::Weak<engine::ui::Sprite> _shadow;
  engine::Weak<RVAnimationController> _animationController;
  engine::Weak<engine::ui::Sprite> _actionRange;
  engine::Weak<engine::ui::Sprite> _viewRange;
  engine::Weak<engine::ui::Sprite> _actionableLine;
  engine::Weak<engine::ui::Panel> _panel;
  engine::Weak<engine::Object> _gauge;
  MODE _mode = MODE::None;
  engine::Weak<RVIAction> _action;
  bool _actionStarted = false;  // the behaviour has had its first frame step
  bool _loaded = false;
  float _startTime = 0;
  std::int32_t _hitbackHp = 0;
  engine::Vec3 _actionRangeCenter;
  engine::Vec3 _viewRangeCenter;
  engine::Rect _viewRangeRect;
  // Local positions of the action-range and view-range shapes (their sprites stand there).
  engine::Vec3 _actionRangeOffset;
  engine::Vec3 _viewRangeOffset;
  std::map<BOARD_TYPE, std::int32_t> _boardCounter;
  const RVcardDBDataCommand* _data = nullptr;
  bool _aurasOn = false;
  std::vector<DATA> _summonChain;
};
