#pragma once
// RVMainGameScene: the controller of the battle ("MainGame"). It loads what the battle needs,
// starts the battle (or, on the four tutorial stages, the tutorial script that drives it), runs
// the pause, the two boosts and the option button, watches for the battle's end, pays and saves
// the rewards of a win, opens the result sequence (RVGameClear or RVGameOver under its front
// panel), restarts the stage and leaves for the main menu or the title. It owns every window of
// the battle: the pause window, the confirm dialog and the notice, and the two result controllers
// report to EventCallback. It is also the battle the tutorial layer drives (RVBattleApi).
//
//   mode     how it is left
//   None     the first frame: Load
//   Load     the load routine (common load, ad manager, the hand's preloads, the tutorial layer
//            on stages 1 to 4) started the fade-in: In; or, after the battle's end, LoadWin
//            (rewards saved, the game clear shown): Win, LoadLose (the game over shown): Lose
//   In       the fade-in has ended: the first hold given back, the battle or the tutorial
//            started, the stage's music: Run
//   Run      the battle runs; a circle fell: Load; the option button: Option
//   Option   paused under the pause window: Back resumes (Run), Again restarts, ToMainMenu leaves
//   Win      the game clear's sequence: ToMainMenu
//   Lose     the game over's buttons: Again, ToMainMenu
//   Again    the fade-out has ended: the stage reset: In
//   Out      the fade-out has ended: the scene changes: Wait
//   Wait     the next scene is loading
//
// Rulings kept here: the rewards of a battle are paid and saved once, whatever the player taps
// afterwards (the option button works only while the battle runs, and a battle's win pays once
// until Again starts a new one); an ad pays only for its own Finished result (each play starts
// without one), once a battle. The rewards and the ad's play are in main_game_rewards.cpp.
#include <map>
#include <memory>
#include <string>

#include "battle/battle_api.h"
#include "battle/main_game_types.h"
#include "battle/rewards.h"
#include "data/network_result.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "framework/ad_manager.h"
#include "framework/scene.h"
#include "title/tutorial/tutorial_api.h"

class RVActorManager;
class RVCardManager;
class RVGameClear;
class RVGameField;
class RVGameOver;
class RVGuide;
class RVMainGameConfirmWindow;
class RVMainGameNoticeWindow;
class RVPauseWindow;

// The scene's own layout: its panels (all below the tutorial layer's 499), the four header
// buttons, the windows, the front panel of the result sequences and the guide. Button places are
// from the top edge's centre line of the 960 x 540 play area, like the HUD's header.
struct RVMainGameSceneLayout {
  static constexpr const char* kScene = "MainGame";
  static constexpr const char* kRoot = "UI Root";
  static constexpr const char* kCamera = "Camera";
  static constexpr const char* kButtonPanel = "ButtonPanel";
  static constexpr const char* kFrontPanel = "FrontPanel";
  static constexpr const char* kWindowPanel = "WindowPanel";
  static constexpr const char* kFilter = "Filter";
  // Over the HUD (420 to 440), under the tutorial's dim (499).
  static constexpr int kButtonPanelDepth = 445;
  static constexpr int kFrontPanelDepth = 450;
  static constexpr int kWindowPanelDepth = 470;

  static constexpr const char* kPauseButton = "PauseButton";
  static constexpr const char* kBoostButton = "BoostButton";
  static constexpr const char* kMoreBoostButton = "MoreBoostButton";
  static constexpr const char* kOptionButton = "OptionButton";
  static constexpr engine::Vec3 kPauseButtonPosition{-424, 244, 0};
  static constexpr engine::Vec3 kBoostButtonPosition{-352, 244, 0};
  static constexpr engine::Vec3 kMoreBoostButtonPosition{-280, 244, 0};
  static constexpr engine::Vec3 kOptionButtonPosition{-178, 244, 0};
  static constexpr engine::Vec2 kRoundButtonSize{64, 56};
  static constexpr engine::Vec2 kOptionButtonSize{116, 46};
  static constexpr int kOptionFontSize = 22;
  // A held header button's grey (the toolkit's own look of a disabled button).
  static constexpr engine::Color kHeldButtonColor{0.5f, 0.5f, 0.5f, 1};
  // The guide's hidden and shown places: hidden wholly below the screen even on a 4:3 one, shown
  // standing in the lower right corner.
  static constexpr engine::Vec3 kGuideHidden{334, -720, 0};
  static constexpr engine::Vec3 kGuideShown{334, -150, 0};
  // Window depth bands inside the window panel: the notice over the confirm over the pause window.
  static constexpr int kConfirmDepth = 100;
  static constexpr int kNoticeDepth = 200;
};

class RVMainGameScene final : public RVScene, public RVBattleApi {
 public:
  using EVENT = RVMainGameEvent;
  using MODE = RVMainGameMode;
  using NOTICE = RVMainGameNotice;

  static constexpr float kFadeIn = 0.5f;
  static constexpr float kFadeToMenu = 0.5f;
  static constexpr float kFadeToTitle = 0.2f;
  static constexpr float kMusicFade = 0.5f;
  static constexpr float kBoost = 2;
  static constexpr float kMoreBoost = 4;

  RVMainGameScene();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnRemove() override;

  engine::Routine Load();
  void ModeIn();
  void ModeRun();
  void ModeAgain();
  void ModeOut();
  engine::Routine LoadWin();
  engine::Routine LoadLose();

  void EventCallback(EVENT ev, const RVArgs& args);
  void OnClickPauseButton();
  void OnClickBoostButton();
  void OnClickMoreBoostButton();
  void OnClickOptionButton();
  void OnTutorialEvent(TUTORIAL_EVENT_ARG arg) {}
  void OnTutorialEnd();

  // ---- rewards and saving (main_game_rewards.cpp) -------------------------------------------------
  engine::Routine SaveData(std::shared_ptr<RVResultInfo> result);
  engine::Routine SaveAdRewardOnWin(std::shared_ptr<RVResultInfo> result);
  engine::Routine SaveAdRewardOnLose(std::shared_ptr<RVResultInfo> result);
  // The save of a record change under the battle's retry (the framework's CSaveWithRetry with
  // the battle's notices and holds): attempts until one succeeds or the player or the result
  // leaves for the title; _isNetworkOk says which.
  engine::Routine PosProcess();
  // The event PlayAd: a rewarded video under one touch-lock hold, the music paused.
  void PlayAd();
  void MovieRewardCallback(EAdResult state);
  void IntersCallback();

  // ---- the tutorial's battle (RVBattleApi) --------------------------------------------------------
  void Spawn(int id, const std::string& name, int level, DATA card, engine::Vec3 position) override;
  void SpawnWait(const std::string& name, RVCallback<> callback) override;
  void Mana(MANA_TYPE color, RVCallback<> callback) override;
  void SetEnabledAction(bool value) override;
  void CardBegin() override;
  void SetEnabledCard(bool value) override;
  void SetEnabledSequence(bool value) override;
  void SetEnabledChangeButton(bool value) override;

  // ---- what tests read ----------------------------------------------------------------------------
  MODE mode() const { return _mode; }
  bool isBoosted() const { return _isBoosted; }
  bool adResult() const { return _adResult; }
  bool isNetworkOk() const { return _isNetworkOk; }
  bool isNetworkRetry() const { return _isNetworkRetry; }
  SCENE nextScene() const { return _nextScene; }
  RVGameClear* gameClear() const;
  RVGameOver* gameOver() const;
  RVActorManager* actorManager() const;
  RVCardManager* cardManager() const;
  RVGameField* gameField() const { return _gameField.get(); }
  RVPauseWindow* pauseWindow() const { return _pauseWindow.get(); }
  RVMainGameConfirmWindow* confirmWindow() const { return _confirmWindow.get(); }
  RVMainGameNoticeWindow* noticeWindow() const { return _noticeWindow.get(); }
  RVGuide* nyarlathotep() const { return _nyarlathotep.get(); }
  engine::ui::Button* pauseButton() const { return _pauseButton.get(); }
  engine::ui::Button* boostButton() const { return _boostButton.get(); }
  engine::ui::Button* moreBoostButton() const { return _moreBoostButton.get(); }
  engine::ui::Button* optionButton() const { return _optionButton.get(); }
  // The script a tutorial stage starts (GameStartA, BattleA, BattleB, BattleC).
  static TUTORIAL TutorialOf(SHEET stage);
  // The stage's music: the first row of the stage-music sheet for the stage, else BGM_Battle01.
  static SOUND StageMusic(SHEET stage);

  // False while the headless runner fights (battle/auto_battle.h): the tutorial stages then play
  // as plain battles, with no tutorial layer.
  static inline bool _runsTutorials = true;

  // Set by the scene's builder.
  engine::Weak<RVGameField> _gameField;
  engine::Weak<engine::ui::Button> _pauseButton, _boostButton, _moreBoostButton, _optionButton;
  engine::Weak<RVPauseWindow> _pauseWindow;
  engine::Weak<RVMainGameConfirmWindow> _confirmWindow;
  engine::Weak<RVMainGameNoticeWindow> _noticeWindow;
  engine::Weak<engine::ui::Panel> _frontPanel;
  engine::Weak<RVGuide> _nyarlathotep;

 private:
  void SetButtonsEnabled(bool enabled);
  void ShowPauseState(bool paused);
  // While a boost runs the three buttons are held, and the boost's own button keeps its colour
  // (the one that is on looks on); `on` is none when no boost runs.
  void ShowBoostState(const engine::ui::Button* on);
  void Leave(SCENE next, float fade);
  void OpenNotice(NOTICE notice);
  // Instantiates a result template under the front panel, named `name` (null when it fails).
  engine::Routine CLoadResult(const char* templateName, const char* name);
  void DestroyResult(const char* key, const char* templateName);

  // The live result controller: "gameClear" or "gameOver".
  std::map<std::string, engine::Weak<engine::Component>> _objects;
  MODE _mode = MODE::None;
  bool _isBoosted = false;
  bool _adResult = false;
  bool _isNetworkOk = false;
  bool _isNetworkRetry = false;
  // This battle's win rewards and ad reward have been paid (cleared by Again).
  bool _rewardsPaid = false;
  bool _adRewardPaid = false;
};

// Builds the battle's scene objects into `world` (the "MainGame" scene's builder).
void RVBuildMainGameScene(engine::World& world);
