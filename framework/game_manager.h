#pragma once
// The process-wide game object: start-up, screen metrics, the touch lock and the state that
// crosses screens and scenes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/touch_area.h"
#include "common/callback.h"
#include "common/const.h"

class RVGameData;
class RVstageDBDataSubset;
class RVshuffleLotteryDBDataCommand;
class RVcardDBDataCommand;
class RVrandomGetLotteryDBDataCommand;

// The social network a screenshot is shared to.
enum class SNS : std::int32_t { Twitter = 0, Facebook = 1, Instagram = 2 };

// The answer of a modal notice.
enum class NETWORK_CONFIRM : std::int32_t { None = 0, Ok = 1, Cancel = 2 };

class RVGameManager {
 public:
  RVGameManager();
  ~RVGameManager();
  RVGameManager(const RVGameManager&) = delete;
  RVGameManager& operator=(const RVGameManager&) = delete;

  static RVGameManager& instance();

  // Once per process: frame rate, seeds, master data, screen metrics, texture table, the
  // persistent managers, the fade at rest and black.
  void Initialize();
  // Every scene's creation: the scene's "Partition" blocker and the lock back at 0.
  void OnChangeScene();
  void retainDisableTouch();
  void releaseDisableTouch();

  engine::Vec3 AnchorPositionTop(engine::Vec3 p) const { return {p.x, p.y + _gameAreaOverHeight, p.z}; }
  engine::Vec3 AnchorPositionBottom(engine::Vec3 p) const { return {p.x, p.y - _gameAreaOverHeight, p.z}; }

  RVGameData* gameData() const { return _gameData.get(); }
  float screenToClientRate() const { return _screenToClientRate; }
  float invisibleWidth() const { return _invisibleWidth; }
  float invisibleHeight() const { return _invisibleHeight; }
  float gameAreaOverWidth() const { return _gameAreaOverWidth; }
  float gameAreaOverHeight() const { return _gameAreaOverHeight; }
  int partitionCount() const { return _partitionCount; }
  bool initialized() const { return _initialize; }

  // Screen metrics for a screen of w x h pixels (start-up computes them once).
  void ComputeScreenMetrics(int w, int h);

  // Sorts cards by total colour cost, then id, both ascending.
  void SortDeckList(std::vector<DATA>& cards) const;
  // Counts a frame; once a second of the start-up clock has passed, stores and answers the count.
  bool CountFPS(int& fps);
  void ResetFPS();

  // --- screenshot and sharing ---------------------------------------------------------------
  // Stepped routine: at the end of this frame, captures the screen, scales it to a width of 960
  // and keeps it as a JPEG of quality 90.
  engine::Routine ScreenShot(RVCallback<> cb = nullptr);
  void ClearScreenShot() { _screenShot.clear(); }
  const std::vector<std::uint8_t>& screenShot() const { return _screenShot; }
  // Stepped routine: writes the capture to the data folder as name + ".jpg" and posts it to the
  // network (with `msg` on Twitter); `cb` runs when the post has been answered.
  engine::Routine Share(SNS sns, std::string msg, std::string name, RVCallback<> cb = nullptr);
  // The picture size a capture of a w x h screen is scaled to.
  static void ScreenShotSize(int w, int h, int& outW, int& outH);

  // --- card level maths and card text (game_manager_card.cpp) ---------------------------------
  // A parameter row's value at level lv (from 0), interpolated between its 11 points; 0 without
  // the row.
  int CalculateParameter(DATA id, int lv) const;
  // The cost of the step from level lv to lv + 1 from a power-up row; 0 without the row and from
  // level 99 on.
  int CalculatePowerUp(DATA id, int lv) const;
  // Seconds a status effect lasts; 0 for None and unknown values.
  float GetStateEffectTime(STATE_TYPE type) const;
  // The card whose numbers ReflectCardParam fills in, at level lv; -1 takes the player's own
  // level of the card (-1 again for a card the player does not own). A null card clears it
  // (level 0).
  void SetCurrentCard(const RVcardDBDataCommand* card, int lv);
  // The text with the current card's "<HP>", "<ACT>", "<PRIT>" and "<ALV>" filled in.
  std::string ReflectCardParam(std::string text) const;
  const RVcardDBDataCommand* currentCard() const { return _currentCard; }
  int currentCardLv() const { return _currentCardLv; }

  // --- card lotteries (game_manager_lottery.cpp) ---------------------------------------------
  // Nine cards from a shuffle-lottery sheet: one weighted row, its nine rarities dealt in a
  // random order. Sets currentShuffleLottery (null when no row was picked).
  void LotteryCardShuffle(SHEET type, std::uint64_t seed);
  // Nine cards, each of a rarity drawn from the random-draw row's weights.
  void LotteryCardRandomGet(DATA lotteryId, std::uint64_t seed);
  // A drawable card of that rarity (uniform), or DATA 0 when there is none. Draws one value of
  // the lottery generator in either case.
  DATA LotteryCardFromRarity(int rarity) const;
  // A rarity 0 (N) to 4 (UR) drawn from the row's weights; 0 when none is picked.
  int LotteryRarity(const RVrandomGetLotteryDBDataCommand& row) const;

  // --- state that crosses screens ------------------------------------------------------------
  bool isPaused() const { return _isPaused; }
  void SetIsPaused(bool v) { _isPaused = v; }
  int deckIndex() const { return _deckIndex; }
  void SetDeckIndex(int v) { _deckIndex = v; }
  int worldNo() const { return _worldNo; }
  void SetWorldNo(int v) { _worldNo = v; }
  int stageNo() const { return _stageNo; }
  void SetStageNo(int v) { _stageNo = v; }
  const RVstageDBDataSubset* stageData() const { return _stageData; }
  void SetStageData(const RVstageDBDataSubset* v) { _stageData = v; }
  int useCrumb() const { return _useCrumb; }
  void SetUseCrumb(int v) { _useCrumb = v; }
  int usePowder() const { return _usePowder; }
  void SetUsePowder(int v) { _usePowder = v; }
  DATA useCardId() const { return _useCardId; }
  void SetUseCardId(DATA v) { _useCardId = v; }
  int useCardNum() const { return _useCardNum; }
  void SetUseCardNum(int v) { _useCardNum = v; }
  int lvUpNum() const { return _lvUpNum; }
  void SetLvUpNum(int v) { _lvUpNum = v; }
  std::array<DATA, RVConst::shuffleCardNum>& shuffleCards() { return _shuffleCards; }
  const RVshuffleLotteryDBDataCommand* currentShuffleLottery() const { return _currentShuffleLottery; }
  void SetCurrentShuffleLottery(const RVshuffleLotteryDBDataCommand* v) { _currentShuffleLottery = v; }
  bool isUpdateGold() const { return _isUpdateGold; }
  void SetIsUpdateGold(bool v) { _isUpdateGold = v; }
  bool isFirstMenu() const { return _isFirstMenu; }
  void SetIsFirstMenu(bool v) { _isFirstMenu = v; }
  bool reviewCheck() const { return _reviewCheck; }
  void SetReviewCheck(bool v) { _reviewCheck = v; }
  NETWORK_CONFIRM confirmResult() const { return _confirmResult; }
  void SetConfirmResult(NETWORK_CONFIRM v) { _confirmResult = v; }
  int diamondCount() const { return _diamondCount; }
  void SetDiamondCount(int v) { _diamondCount = v; }
  int crumbCount() const { return _crumbCount; }
  void SetCrumbCount(int v) { _crumbCount = v; }
  int powderCount() const { return _powderCount; }
  void SetPowderCount(int v) { _powderCount = v; }
  int loadType() const { return _loadType; }
  void SetLoadType(int v) { _loadType = v; }

  // Starts the next process's state over (tests).
  static void ResetInstance();

  // Fields in declaration order. Those without setters are written by the game manager's own
  // operations (start-up, card text, screenshots).
  bool _initialize = false;
  std::unique_ptr<RVGameData> _gameData;
  std::int32_t _fps = 0;
  std::int32_t _fpsCount = 0;
  float _fpsCheckTime = 0;
  float _screenToClientRate = 0;
  float _invisibleWidth = 0;
  float _invisibleHeight = 0;
  float _gameAreaOverWidth = 0;
  float _gameAreaOverHeight = 0;
  engine::Weak<engine::ui::TouchArea> _partition;
  std::int32_t _partitionCount = 0;
  bool _isPaused = false;
  std::int32_t _deckIndex = -1;
  std::int32_t _worldNo = 0;
  std::int32_t _stageNo = 0;
  const RVstageDBDataSubset* _stageData = nullptr;
  std::int32_t _useCrumb = 0;
  std::int32_t _usePowder = 0;
  DATA _useCardId{};
  std::int32_t _useCardNum = 0;
  std::int32_t _lvUpNum = 0;
  std::array<DATA, RVConst::shuffleCardNum> _shuffleCards{};
  const RVshuffleLotteryDBDataCommand* _currentShuffleLottery = nullptr;
  const RVcardDBDataCommand* _currentCard = nullptr;
  std::int32_t _currentCardLv = 0;
  bool _isUpdateGold = false;
  bool _isFirstMenu = true;
  bool _reviewCheck = true;
  std::vector<std::uint8_t> _screenShot;
  NETWORK_CONFIRM _confirmResult = NETWORK_CONFIRM::None;
  std::int32_t _diamondCount = 0;
  std::int32_t _crumbCount = 0;
  std::int32_t _powderCount = 0;
  std::int32_t _loadType = 0;
};
