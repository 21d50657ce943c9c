#pragma once
// RVCardManager: the player's side of a battle and its pace. It builds the deck from the player
// record, preloads what the battle shows, keeps a hand of five cards refilled from a draw bag,
// counts the four colours of mana the orbs bring, summons a played card through the actor
// registry, offers the hand change and auto play, and runs the stage's event script
// (battle/hand/stage_script.h) on the battle clock.
//
// Its part of the battle frame comes from the actor registry (battle/field/actor_manager.h, step
// 2), in mode Run only, in this order:
//   1. the hand refill (empty slots get a card from the bag)
//   2. while the sequence is enabled: the battle time counter, at most one mana orb, the script's
//      rows that have come due (unless paused), the escape watchers, the deferred spawns
//   3. auto play
//
// Calling order, as the battle drives it: the first frame builds the deck -> Load (a stepped
// routine: preloads, then Clear, mode Ready) -> Begin (the battle starts; on the tutorial stages
// the tutorial calls it) -> the battle frames -> Finish once a circle falls. A restart runs Clear
// and Begin again; Load is not repeated.
//
// A deck without a single card deals nothing: the hand stays empty and the battle goes on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/card_manager_hooks.h"
#include "battle/hand/stage_script.h"
#include "common/singleton_behaviour.h"
#include "data/data_id.h"
#include "data/master_types.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class RVBattleCard;
class RVGameField;
class RVSummonCircle;
class RVcardDBDataCommand;
class RVstageDBDataCommand;
class RVstageDBDataSubset;

class RVCardManager final : public RVSingletonBehaviour<RVCardManager>, public RVICardManager {
 public:
  enum class MODE : std::int32_t { None = 0, Load = 1, Ready = 2, Run = 3 };

  static constexpr int kHandSize = 5;
  // The hand slots, local positions under the hand panel.
  static constexpr std::array<engine::Vec3, kHandSize> kBasePos{
      engine::Vec3{22, -8, 0}, engine::Vec3{116, -8, 0}, engine::Vec3{208, -8, 0}, engine::Vec3{300, -8, 0},
      engine::Vec3{394, -8, 0}};
  // The outline of each colour's mana number below 30: red, blue, green, yellow.
  static constexpr std::array<engine::Color, 4> kBaseColor{
      engine::Color{140 / 255.0f, 2 / 255.0f, 2 / 255.0f, 1}, engine::Color{10 / 255.0f, 62 / 255.0f, 175 / 255.0f, 1},
      engine::Color{35 / 255.0f, 169 / 255.0f, 8 / 255.0f, 1}, engine::Color{169 / 255.0f, 70 / 255.0f, 5 / 255.0f, 1}};
  // A full colour's number.
  static constexpr engine::Color kFullColor{1, 0.92156863f, 0.015686275f, 1};
  static constexpr int kManaMax = 30;
  // The change control's icon of each colour, and of an empty one.
  static constexpr std::array<const char*, 5> kManaIconNames{"MainGameManaIconR", "MainGameManaIconB", "MainGameManaIconG",
                                                             "MainGameManaIconY", "MainGameManaIconV"};
  // Seconds of battle time between auto play's summons, and where it puts them (x; y spread
  // kAutoSpawnSpread either side of 0).
  static constexpr float kAutoWait = 1.0f;
  static constexpr float kAutoSpawnX = 900;
  static constexpr float kAutoSpawnSpread = 200;
  // How many script rows may run in one frame without battle time passing: a script whose jumps
  // would loop in no time stops there and goes on in the next frame.
  static constexpr int kScriptRowsPerFrame = 1000;

  // The scene objects the manager works with (set by the hand's layout, battle/hud/hud.h).
  struct Parts {
    engine::ui::Label* nameLabel = nullptr;
    engine::ui::Label* descLabel = nullptr;
    engine::Object* changeBase = nullptr;
    engine::ui::Button* changeButton = nullptr;
    std::array<engine::ui::Sprite*, 4> changeManas{};
    std::array<engine::ui::Label*, 4> manaGauges{};
    engine::ui::Button* autoButton = nullptr;
    engine::ui::Panel* cardDeck = nullptr;
  };
  void SetParts(const Parts& parts);
  // The field's view and the player's circle (the battle's field, battle/field).
  void SetField(RVGameField* gameField, RVSummonCircle* summonCircle);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnBattleFrame() override;

  // --- the battle's course ----------------------------------------------------------------------
  engine::Routine Load();
  void Clear();
  void Begin();
  void Finish() override;

  // --- the deck and the hand --------------------------------------------------------------------
  // The deck of the stage and the player record: the tutorial deck on the first tutorial stage,
  // else the chosen deck slot, else the first named one, else the cards 721 to 734.
  std::vector<DATA> ChooseDeck() const;
  // A card the battle preloads, dealt when `isDeck`; a Summon card brings its summoned monster
  // (preloaded only), and that one its own, each card of a chain once.
  void RegistLoadCard(DATA cardId, bool isDeck);
  // The next card of the bag (refilled from the deck when empty); none when the deck is empty.
  const RVcardDBDataCommand* GetLottery();
  void ResetLottery();
  void Reload();
  void Remove(RVBattleCard* card);
  void UpdateEnable();
  // The hand's cards, by slot (empty slots null).
  std::array<RVBattleCard*, kHandSize> cards() const;

  // --- summoning --------------------------------------------------------------------------------
  // The card was dropped inside the circle: summons it and pays.
  void Spawn(RVBattleCard* card);
  // Whether the card stands over the player's summon circle, and may be summoned there.
  bool OnDrag(const RVBattleCard* card) const;
  // Nothing is summoned while the battle is paused (its pause, the pause window, or a circle has
  // fallen): a card dropped on the circle goes back to the hand, and auto play waits.
  static bool isSummonStopped();
  // Where the card stands on the field (field units, the field at rate 1).
  engine::Vec3 FieldPosition(const RVBattleCard* card) const;

  // --- mana -------------------------------------------------------------------------------------
  void AddMana(MANA_TYPE type, int value, bool isUpdate) override;
  MANA_TYPE LotteryMana();
  // Pays a card's four costs, the hand re-evaluated once.
  void Pay(const RVcardDBDataCommand& card);

  // --- the controls -----------------------------------------------------------------------------
  void CameraReset();
  void SetAutoMode(bool enabled);
  void OnClickAutoButton();
  void OnClickChangeButton();
  // Tint only: the cards stay playable.
  void SetEnabledCard(bool enabled);
  void SetEnabledSequence(bool enabled);
  void SetEnabledChange(bool enabled);
  void SetEnabledAutoButton(bool enabled);
  // Has no effect: the change control is shown or hidden by SetEnabledChange.
  void SetEnabledChangeButton(bool enabled) {}
  void StartAuto() {}

  // --- the stage script (battle/hand/stage_script.cpp) ------------------------------------------
  // Runs every row that has come due.
  void Event();
  // Continues the script at the label's row, now (a label no Label row carries: nothing).
  void Jump(const std::string& label);
  // Tries a Spawn row: true when a battler was asked for. A row whose condition defers it goes to
  // the spawn checker, unless it comes from there (`mayDefer` false).
  bool Spawn(const RVstageDBDataCommand& row, bool mayDefer = true);
  // A card drawn from a spawn group by its weights; 0 for none.
  DATA RandomSpawn(DATA group) const;

  // --- state ------------------------------------------------------------------------------------
  MODE mode() const { return _mode; }
  RVBattleCard* current() const { return _current.get(); }
  // Shows the card's name and description (none: empty texts).
  void SetCurrent(RVBattleCard* card);
  double timeCounter() const { return _timeCounter; }
  double timeTarget() const { return _timeTarget; }
  const RVstageDBDataSubset* stageDB() const { return _stageDB; }
  const std::array<std::int32_t, 4>& manas() const { return _manas; }
  std::int32_t mana(MANA_TYPE type) const;
  bool isAutoMode() const { return _autoMode; }
  bool isEnabledSequence() const { return _isEnabledSequence; }
  bool isStarted() const { return _isStarted; }
  bool isPaused() const { return _isPaused; }
  std::int32_t currentIndex() const { return _currentIndex; }
  const std::vector<const RVcardDBDataCommand*>& loadCards() const { return _loadCards; }
  const std::vector<const RVcardDBDataCommand*>& deck() const { return _deck; }
  const std::vector<const RVcardDBDataCommand*>& lottery() const { return _lottery; }
  const std::array<std::int32_t, 4>& manaPercents() const { return _manaPercents; }
  std::int32_t autoPriorityIndex() const { return _autoPriorityIndex; }
  const std::array<std::int32_t, kHandSize>& autoStayCount() const { return _autoStayCount; }
  float autoCounter() const { return _autoCounter; }
  float manaInterval() const { return _manaInterval; }
  void SetManaInterval(float seconds) { _manaInterval = seconds; }
  const RVEscapeChecker& escapeChecker() const { return _escapeChecker; }
  const RVSpawnChecker& spawnChecker() const { return _spawnChecker; }
  RVSummonCircle* summonCircle() const { return _summonCircle.get(); }
  RVGameField* gameField() const { return _gameField.get(); }
  const Parts& parts() const { return _parts; }
  // The player's level of a card (0 for a card the player does not own).
  static std::int32_t CardLevel(DATA cardId);
  // Whether the stage is the first tutorial stage (no mana at the start, no hand change).
  bool isFirstTutorial() const;

 private:
  void Auto();
  // Whether auto play may play the slot's card (a unique card whose battler stands may not).
  bool AutoAvailable(int slot) const;
  void EndHand();
  void ShowMana(int colour);
  // The script's jump without running the rows: false when no Label row carries the label.
  bool JumpTo(const std::string& label);

  Parts _parts;
  engine::Weak<RVGameField> _gameField;
  engine::Weak<RVSummonCircle> _summonCircle;
  engine::Weak<engine::ui::Label> _nameLabel, _descLabel;
  engine::Weak<engine::Object> _changeBase;
  engine::Weak<engine::ui::Button> _changeButton;
  std::array<engine::Weak<engine::ui::Sprite>, 4> _changeManas;
  std::array<engine::Weak<engine::ui::Label>, 4> _manaGauges;
  engine::Weak<engine::ui::Button> _autoButton;
  engine::Weak<engine::ui::Panel> _cardDeck;
  float _manaInterval = 2.0f;

  MODE _mode = MODE::None;
  std::array<engine::Weak<RVBattleCard>, kHandSize> _cards;
  engine::Weak<RVBattleCard> _current;
  std::vector<const RVcardDBDataCommand*> _loadCards;
  std::vector<const RVcardDBDataCommand*> _deck;
  std::vector<const RVcardDBDataCommand*> _lottery;
  std::array<std::int32_t, 4> _manas{};
  const RVstageDBDataSubset* _stageDB = nullptr;
  double _timeCounter = 0;
  double _timeTarget = 0;
  double _manaTarget = 0;
  std::int32_t _currentIndex = -1;
  bool _isStarted = false;
  bool _isPaused = false;
  RVEscapeChecker _escapeChecker;
  RVSpawnChecker _spawnChecker;
  std::array<std::int32_t, 4> _manaPercents{};
  bool _isEnabledSequence = true;
  bool _autoMode = false;
  std::int32_t _autoPriorityIndex = -1;
  std::array<std::int32_t, kHandSize> _autoStayCount{};
  float _autoCounter = 0;
  // Script rows run in this frame, against kScriptRowsPerFrame; the bound is reported once a battle.
  int _rowsThisFrame = 0;
  bool _rowBoundLogged = false;
};
