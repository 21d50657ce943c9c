// The battle scene: its objects, its life cycle and mode machine, its buttons and events, and the
// battle the tutorial layer drives. The rewards, the saves and the ad are in main_game_rewards.cpp.
#include "battle/main_game_scene.h"

#include <any>

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "battle/field/actor_manager.h"
#include "battle/hand/card_manager.h"
#include "battle/hud/game_field.h"
#include "battle/hud/hud.h"
#include "battle/layout.h"
#include "battle/pause_window.h"
#include "battle/result/game_clear.h"
#include "battle/result/game_over.h"
#include "data/game_data.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "framework/animation_manager.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"
#include "framework/message_manager.h"
#include "framework/resource_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "menu/guide/guide_api.h"

namespace {

using L = RVMainGameSceneLayout;

// Runs during static initialisation and ties the scene's name to its builder, so the builder needs
// no direct call here.
engine::SceneRegistration s_scene(L::kScene, RVBuildMainGameScene);

// A key finds a result in _objects, a template name loads and unloads it. Keep the pairs together:
// DestroyResult erases by key and unloads by template, so a mixed pair would destroy one result
// and unload the other's template.
constexpr const char* kGameClearKey = "gameClear";
constexpr const char* kGameOverKey = "gameOver";
constexpr const char* kGameClearTemplate = "GameClear";
constexpr const char* kGameOverTemplate = "GameOver";


// The network manager owns the clock's rate: 0 stops it, 1 is normal, and the boosts pass their
// own constants. Without a manager the call does nothing.
void SetTimeScale(float scale) {
  if (RVNetworkManager* clock = RVNetworkManager::instance()) clock->SetTimeScale(scale);
}

void EnableButton(engine::ui::Button* b, bool enabled) {
  if (b) b->SetIsEnabled(enabled);
}

// A missing fade manager counts as no fade, so ModeIn, ModeAgain and ModeOut go on at once instead
// of waiting for a fade that cannot end.
bool IsFading() {
  const RVFadeManager* fade = RVFadeManager::instance();
  return fade && fade->isFading();
}

}  // namespace

// ---- the scene's objects ----------------------------------------------------------------------------

void RVBuildMainGameScene(engine::World& world) {
  engine::Object& root = world.CreateObject(L::kRoot);
  root.AddComponent<engine::ui::Root>();
  auto& scene = root.AddComponent<RVMainGameScene>();
  root.AddComponent<RVAnimationManager>();
  root.AddChild(L::kCamera).AddComponent<engine::ui::Camera>();

  // The field, then the HUD over it (battle/field, battle/hud).
  if (engine::Object* field = world.Instantiate(RVBattleLayout::kFieldTemplate, &root))
    scene._gameField = field->GetComponent<RVGameField>();
  world.Instantiate(RVHudLayout::kTemplate, &root);

  // The header's buttons, left of the mana gauges.
  engine::Object& buttons = RVLayout::Layer(root, L::kButtonPanel, L::kButtonPanelDepth);
  // The three round buttons differ in name, place and sprite alone. The lambda holds the button
  // layer by reference, so it must not outlive this function.
  auto round = [&buttons](const char* name, engine::Vec3 at, const char* sprite) {
    return &RVBattleLook::kUi.Button(buttons, name, at, sprite, L::kRoundButtonSize,
                                     {.caption = false, .sliced = false});
  };
  scene._pauseButton = round(L::kPauseButton, L::kPauseButtonPosition, RVBattleArt::kPauseButton);
  scene._boostButton = round(L::kBoostButton, L::kBoostButtonPosition, RVBattleArt::kBoostButton);
  scene._moreBoostButton = round(L::kMoreBoostButton, L::kMoreBoostButtonPosition, RVBattleArt::kMoreBoostButton);
  scene._optionButton =
      &RVBattleLook::kUi.Button(buttons, L::kOptionButton, L::kOptionButtonPosition, RVBattleArt::kOptionButton,
                                L::kOptionButtonSize, {.captionFontSize = L::kOptionFontSize});
  RVLayout::OnClick(scene._pauseButton.get(), scene, &RVMainGameScene::OnClickPauseButton);
  RVLayout::OnClick(scene._boostButton.get(), scene, &RVMainGameScene::OnClickBoostButton);
  RVLayout::OnClick(scene._moreBoostButton.get(), scene, &RVMainGameScene::OnClickMoreBoostButton);
  RVLayout::OnClick(scene._optionButton.get(), scene, &RVMainGameScene::OnClickOptionButton);

  // The result sequences' panel with its overlay pool, and the guide (the game over's and the
  // tutorial's).
  engine::Object& front = RVLayout::Layer(root, L::kFrontPanel, L::kFrontPanelDepth);
  scene._frontPanel = front.GetComponent<engine::ui::Panel>();
  front.AddChild(L::kFilter).AddComponent<RVFilter>();
  // One guide serves both users: CLoadResult hands this same handle to the game over sequence. Its
  // hidden and shown places are set here, before either can use it.
  scene._nyarlathotep = RVGuide::Create(front);
  if (RVGuide* guide = scene._nyarlathotep.get()) guide->SetFromAndTo(L::kGuideHidden, L::kGuideShown);

  // The battle's own windows over everything else of the scene.
  engine::Object& windows = RVLayout::Layer(root, L::kWindowPanel, L::kWindowPanelDepth);
  windows.AddChild(L::kFilter).AddComponent<RVFilter>();
  scene._pauseWindow = &RVPauseWindow::Create(windows);
  // The confirm window shares the layer of the pause window, so it gets a depth of its own to be
  // drawn in front. The notice takes its depth at creation.
  RVMainGameConfirmWindow& confirm = RVMainGameConfirmWindow::Create(windows);
  RVLayout::Raise(confirm.object(), L::kConfirmDepth);
  scene._confirmWindow = &confirm;
  scene._noticeWindow = &RVNoticeWindow<RVMainGameEvent>::Create<RVMainGameNoticeWindow>(windows, L::kNoticeDepth);
  RVScene::AddPartition(root);
}

// ---- life cycle ---------------------------------------------------------------------------------------

RVMainGameScene::RVMainGameScene() {
  // Both handlers exist from construction on, before any routine of the scene can load or begin a
  // tutorial.
  OnMessage(RVTutorial::kOnTutorialEnd, [this](const engine::Args&) { OnTutorialEnd(); });
  OnMessage(RVTutorial::kOnTutorialEvent, [this](const engine::Args& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type, so a message with a foreign
    // argument is dropped and does not throw.
    if (const auto* arg = std::any_cast<TUTORIAL_EVENT_ARG>(&args[0])) OnTutorialEvent(*arg);
  });
}

// Finds the result by key and checks its type, since _objects holds different components under one
// type. Null means no such result is loaded; callers use that as their test, also after a failed
// CLoadResult.
RVGameClear* RVMainGameScene::gameClear() const {
  auto it = _objects.find(kGameClearKey);
  return it == _objects.end() ? nullptr : dynamic_cast<RVGameClear*>(it->second.get());
}

RVGameOver* RVMainGameScene::gameOver() const {
  auto it = _objects.find(kGameOverKey);
  return it == _objects.end() ? nullptr : dynamic_cast<RVGameOver*>(it->second.get());
}

RVActorManager* RVMainGameScene::actorManager() const { return RVActorManager::instance(); }
RVCardManager* RVMainGameScene::cardManager() const { return RVCardManager::instance(); }

void RVMainGameScene::OnCreate() {
  RVScene::OnCreate();
  for (engine::Component* w : std::initializer_list<engine::Component*>{_pauseWindow.get(), _confirmWindow.get(), _noticeWindow.get()})
    if (w) w->object().SetActive(true);
  const RVGameManager& game = RVGameManager::instance();
  // Each new place is computed from the button's present one, so this must run once per scene: a
  // second pass would anchor places that are already anchored.
  for (engine::ui::Button* b : {_pauseButton.get(), _boostButton.get(), _moreBoostButton.get(), _optionButton.get()})
    if (b) b->object().transform().localPosition = game.AnchorPositionTop(b->object().transform().localPosition);
  // The scene passes itself for both parameters. OnRemove uninstalls it before the base class
  // takes the scene down, so the battle API does not keep a scene that is going away.
  RVBattleApi::Install(*this, *this);
}

void RVMainGameScene::OnFirstFrame() {
  RVScene::OnFirstFrame();
  // The three windows share one callback, so each of their answers arrives in EventCallback, where
  // the mode decides whether some of them still count.
  auto callback = RVLayout::Bind(*this, &RVMainGameScene::EventCallback);
  if (RVPauseWindow* w = _pauseWindow.get()) w->SetCallback(callback);
  if (RVMainGameConfirmWindow* w = _confirmWindow.get()) w->SetCallback(callback);
  if (RVMainGameNoticeWindow* w = _noticeWindow.get()) w->SetCallback(callback);
  if (engine::ui::Button* b = _optionButton.get()) RVMessageManager::instance().SetMessage(*b, MSG::MainGame_Option);
  _mode = MODE::Load;
  StartRoutine(Load());
}

void RVMainGameScene::OnRemove() {
  RVBattleApi::Uninstall(*this);
  RVScene::OnRemove();
}

// Load, Option, Win, Lose and Wait have no step here: a routine, a window or a result sequence
// moves the scene on from them. A routine can therefore work over several frames in Load without a
// mode step running beside it.
void RVMainGameScene::OnFrame() {
  switch (_mode) {
    case MODE::In: ModeIn(); break;
    case MODE::Run: ModeRun(); break;
    case MODE::Again: ModeAgain(); break;
    case MODE::Out: ModeOut(); break;
    default: break;
  }
}

// The default covers stage_0001. ModeIn asks for tutorial stages alone, so another stage does not
// reach it from there.
TUTORIAL RVMainGameScene::TutorialOf(SHEET stage) {
  switch (stage) {
    case SHEET::stage_0002: return TUTORIAL::BattleA;
    case SHEET::stage_0003: return TUTORIAL::BattleB;
    case SHEET::stage_0004: return TUTORIAL::BattleC;
    default: return TUTORIAL::GameStartA;
  }
}

// The first row for the stage wins, so a later duplicate has no effect. A missing table or row
// gives BGM_Battle01.
SOUND RVMainGameScene::StageMusic(SHEET stage) {
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVstageBGMDBDataSubset* music = data ? data->GetSubset<RVstageBGMDBDataSubset>() : nullptr;
  if (music)
    for (const auto& row : music->data())
      if (row->stageData() == stage) return row->soundId();
  return SOUND::BGM_Battle01;
}

// Loads in sequence while _mode stays Load, then starts the fade in and hands over to ModeIn,
// which waits for that fade before play begins.
engine::Routine RVMainGameScene::Load() {
  // The hand's manager builds its deck in its first frame, which this frame's hooks are.
  co_await engine::WaitFrame{};
  co_await CommonLoad();
  co_await RVAdManager::Load();
  if (RVCardManager* cards = cardManager()) co_await cards->Load();
  const SHEET stage = RVBattleStageId();
  // With _runsTutorials off the tutorial layer is not loaded here, and ModeIn then starts a
  // tutorial stage as a normal battle.
  if (RVIsTutorialStage(stage) && _runsTutorials) {
    // The option button stays hidden on the tutorial stages.
    if (engine::ui::Button* option = _optionButton.get()) option->object().SetActive(false);
    // The first stage locks the hand's auto and change controls before its tutorial is loaded, so
    // they are already off when the script begins.
    if (stage == SHEET::stage_0001)
      if (RVCardManager* cards = cardManager()) {
        cards->SetEnabledAutoButton(false);
        cards->SetEnabledChange(false);
      }
    co_await RVTutorial::Load(RVTutorial::kMainGame, object());
  }
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->FadeIn(kFadeIn);
  _mode = MODE::In;
}

void RVMainGameScene::ModeIn() {
  if (IsFading()) return;
  // Gives back the hold under which the scene faded in. After a replay this is the one taken by
  // EVENT::Again, so each entry into In needs exactly one hold outstanding.
  RVGameManager::instance().releaseDisableTouch();
  const SHEET stage = RVBattleStageId();
  // A tutorial stage without its tutorial layer plays as any other.
  if (RVIsTutorialStage(stage) && RVTutorial::isLoaded()) {
    // Here the actors, the hand and the field are not begun: the tutorial starts what it needs
    // through calls such as CardBegin and Spawn. The header's buttons stay off until
    // OnTutorialEnd.
    SetButtonsEnabled(false);
    RVTutorial::Begin(TutorialOf(stage), /*reset=*/true);
  } else {
    if (RVActorManager* registry = actorManager()) registry->Begin();
    if (RVCardManager* cards = cardManager()) cards->Begin();
    if (RVGameField* field = _gameField.get()) field->Begin();
  }
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(StageMusic(stage), kMusicFade);
  _mode = MODE::Run;
}

void RVMainGameScene::ModeRun() {
  RVActorManager* registry = actorManager();
  // The end is tested before the touch below, and this branch returns. Otherwise a touch in the
  // battle's last frame could switch the header's buttons on again under the result.
  if (registry && registry->isFinished()) {
    SetTimeScale(1);
    // Cleared with the time scale, because a flag left set would make the first touch of a
    // replayed battle end a boost that is not running and enable the buttons, even during a
    // tutorial.
    _isBoosted = false;
    SetButtonsEnabled(false);
    ShowBoostState(nullptr);
    EnableButton(_optionButton.get(), false);
    // Leaving Run before the routine starts makes the end count once: the registry stays finished
    // in the next frames, and in Run each of them would start another result.
    _mode = MODE::Load;
    if (registry->isWin()) {
      StartRoutine(LoadWin());
    } else {
      // LoadLose releases this hold when its sequence is up. The win path differs: LoadWin takes
      // its hold itself.
      RVGameManager::instance().retainDisableTouch();
      StartRoutine(LoadLose());
    }
    return;
  }
  const RVInputManager* input = RVInputManager::instance();
  if (_isBoosted && input && input->Down(0)) {
    // Any touch anywhere ends a boost.
    SetTimeScale(1);
    _isBoosted = false;
    SetButtonsEnabled(true);
    ShowBoostState(nullptr);
  }
}

// Resets the battle behind the faded-out screen, then goes through In like a first start, without
// loading again.
void RVMainGameScene::ModeAgain() {
  if (IsFading()) return;
  // A replay chosen in the pause window has no game over loaded; DestroyResult then finds no entry
  // and returns.
  DestroyResult(kGameOverKey, kGameOverTemplate);
  RVGameManager::instance().SetIsPaused(false);
  ShowPauseState(false);
  if (RVActorManager* registry = actorManager()) registry->Clear();
  if (RVCardManager* cards = cardManager()) cards->Clear();
  // Both flags guard against paying twice within one battle. Left set, they would make SaveData
  // and the ad rewards skip the payment for the replayed battle.
  _rewardsPaid = false;
  _adRewardPaid = false;
  SetButtonsEnabled(true);
  EnableButton(_optionButton.get(), true);
  SetTimeScale(1);
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->FadeIn(kFadeIn);
  _mode = MODE::In;
}

void RVMainGameScene::ModeOut() {
  if (IsFading()) return;
  // The pause flag and the clock belong to managers outside this scene, so they are put back
  // before the change. A scene left from the pause window would otherwise hand on a clock at 0.
  RVGameManager::instance().SetIsPaused(false);
  SetTimeScale(1);
  RVTutorial::Unload();
  if (RVAnimationManager* animations = RVAnimationManager::instance()) animations->Clear();
  if (RVTextureManager* textures = RVTextureManager::instance()) textures->Clear();
  if (gameOver()) DestroyResult(kGameOverKey, kGameOverTemplate);
  else DestroyResult(kGameClearKey, kGameClearTemplate);
  ChangeScene(_nextScene);
  // Wait has no step in OnFrame and is refused by Leave, so ChangeScene is called once for this
  // exit.
  _mode = MODE::Wait;
}

// Does nothing for a key that is not loaded, so the template is unloaded only against an entry
// that was there. An entry whose object is already gone is still erased and its template unloaded.
void RVMainGameScene::DestroyResult(const char* key, const char* templateName) {
  auto it = _objects.find(key);
  if (it == _objects.end()) return;
  if (engine::Component* c = it->second.get()) world().Destroy(c->object());
  _objects.erase(it);
  RVResourceManager::instance().UnloadTemplate(templateName);
}

// Loads a result template, puts it under the front panel and files it by the component found on
// it, not by the name passed in. Failure is logged and returns nothing: the caller sees it when
// gameClear() or gameOver() gives null.
engine::Routine RVMainGameScene::CLoadResult(const char* templateName, const char* name) {
  std::string path;
  // The callback writes into a local of this routine, which stays alive because the routine is
  // suspended until the load ends. A null answer leaves the path empty, which counts as failure
  // below.
  co_await RVResourceManager::instance().LoadTemplateAsync(templateName, [&path](const std::string* p) {
    if (p) path = *p;
  });
  engine::ui::Panel* front = _frontPanel.get();
  engine::Object* made = path.empty() || !front ? nullptr : world().Instantiate(path, &front->object());
  if (!made) {
    engine::LogError(std::string("battle: the result template ") + templateName + " did not load");
    co_return;
  }
  made->SetName(name);
  made->transform().localScale = engine::Vec3::one();
  if (auto* clear = made->GetComponent<RVGameClear>()) _objects[kGameClearKey] = clear;
  if (auto* over = made->GetComponent<RVGameOver>()) {
    over->_nyarlathotep = _nyarlathotep;
    _objects[kGameOverKey] = over;
  }
}

engine::Routine RVMainGameScene::LoadWin() {
  // The hold count over a save that succeeds at once: 1 here, 0 when the save has reported, 1
  // again from its success step, 0 at the release below.
  RVGameManager::instance().retainDisableTouch();
  // SaveData passes this object to ApplyWin, and the same one goes to the result sequence, so the
  // save has to come before Begin.
  const auto result = std::make_shared<RVResultInfo>();
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(kMusicFade);
  co_await engine::WaitSeconds{0.5f};
  co_await SaveData(result);
  // A save that did not succeed leaves for the title: no result sequence.
  if (!_isNetworkOk) co_return;
  co_await CLoadResult(kGameClearTemplate, RVGameClearLayout::kName);
  co_await engine::WaitFrame{};
  if (RVGameClear* clear = gameClear()) {
    clear->SetCallback(RVLayout::Bind(*this, &RVMainGameScene::EventCallback));
    clear->Begin(result);
  }
  RVGameManager::instance().releaseDisableTouch();
  _mode = MODE::Win;
}

// A loss saves nothing at this point; the record is changed and saved later if the player watches
// the ad. The caller must already hold the touch lock.
engine::Routine RVMainGameScene::LoadLose() {
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(kMusicFade);
  co_await engine::WaitSeconds{0.5f};
  co_await CLoadResult(kGameOverTemplate, RVGameOverLayout::kName);
  co_await engine::WaitFrame{};
  if (RVGameOver* over = gameOver()) {
    over->SetCallback(RVLayout::Bind(*this, &RVMainGameScene::EventCallback));
    over->Begin();
  }
  RVGameManager::instance().releaseDisableTouch();
  _mode = MODE::Lose;
}

// ---- buttons ------------------------------------------------------------------------------------------

void RVMainGameScene::SetButtonsEnabled(bool enabled) {
  EnableButton(_pauseButton.get(), enabled);
  EnableButton(_boostButton.get(), enabled);
  EnableButton(_moreBoostButton.get(), enabled);
}

void RVMainGameScene::ShowPauseState(bool paused) {
  if (engine::ui::Button* b = _pauseButton.get())
    if (auto* sprite = b->object().GetComponent<engine::ui::Sprite>())
      sprite->spriteName = paused ? RVBattleArt::kResumeButton : RVBattleArt::kPauseButton;
}

void RVMainGameScene::ShowBoostState(const engine::ui::Button* on) {
  for (engine::ui::Button* b : {_boostButton.get(), _moreBoostButton.get()}) {
    if (!b) continue;
    // Works through the disabled colour, since both boost buttons are disabled while a boost runs.
    // The running one keeps its normal colour and the other looks held; null makes both look held.
    b->disabledColor = b == on ? b->defaultColor() : L::kHeldButtonColor;
    b->UpdateColor();
  }
}

void RVMainGameScene::OnClickPauseButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVGameManager& game = RVGameManager::instance();
  const bool paused = !game.isPaused();
  game.SetIsPaused(paused);
  // Resuming at 1 loses no boost: this button is disabled while one runs, and the boost buttons
  // are disabled while the battle is paused.
  SetTimeScale(paused ? 0.0f : 1.0f);
  if (RVActorManager* registry = actorManager()) registry->SetIsPaused(paused);
  EnableButton(_boostButton.get(), !paused);
  EnableButton(_moreBoostButton.get(), !paused);
  ShowPauseState(paused);
}

void RVMainGameScene::OnClickBoostButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetTimeScale(kBoost);
  _isBoosted = true;
  // Disables the clicked button too. The way out of the boost is the touch test in ModeRun, which
  // restores the speed and the buttons together.
  SetButtonsEnabled(false);
  ShowBoostState(_boostButton.get());
}

void RVMainGameScene::OnClickMoreBoostButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetTimeScale(kMoreBoost);
  _isBoosted = true;
  SetButtonsEnabled(false);
  ShowBoostState(_moreBoostButton.get());
}

void RVMainGameScene::OnClickOptionButton() {
  // Only a running battle opens the pause window: after its end the result sequence has the
  // screen (and a way back to Run would pay the win again).
  const RVActorManager* registry = actorManager();
  if (_mode != MODE::Run || (registry && registry->isFinished())) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVGameManager::instance().SetIsPaused(true);
  SetTimeScale(0);
  if (RVActorManager* r = actorManager()) r->SetIsPaused(true);
  if (RVPauseWindow* w = _pauseWindow.get()) w->Open();
  _mode = MODE::Option;
}

// Ends the lock set in ModeIn. The option button is not touched, so it stays hidden as Load left
// it.
void RVMainGameScene::OnTutorialEnd() { SetButtonsEnabled(true); }

// ---- events -------------------------------------------------------------------------------------------

void RVMainGameScene::Leave(SCENE next, float fade) {
  // A second exit while the first fades out would take a second hold for nothing.
  if (_mode == MODE::Out || _mode == MODE::Wait) return;
  RVGameManager::instance().retainDisableTouch();
  if (RVFadeManager* f = RVFadeManager::instance()) f->FadeOut(fade, /*isLoading=*/true);
  _nextScene = next;
  _mode = MODE::Out;
}

void RVMainGameScene::OpenNotice(NOTICE notice) {
  RVMainGameNoticeWindow* w = _noticeWindow.get();
  // Clears the last answer before the window opens, so that an earlier Ok or Cancel cannot be
  // taken for the answer to this notice.
  RVGameManager::instance().SetConfirmResult(NETWORK_CONFIRM::None);
  if (!w) return;
  switch (notice) {
    case NOTICE::NetworkError:
      // The network error alone offers a choice, retry or back. The other notices have one button,
      // which answers NetworkOk.
      w->Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorBack, EVENT::NetworkOk, EVENT::NetworkCancel);
      return;
    case NOTICE::NetworkVersionDifference:
      w->Open(MSG::Network_VersionDifference, MSG::Network_VersionDifferenceOk, EVENT::NetworkOk);
      return;
    case NOTICE::NetworkServerMaintenance:
      w->Open(MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, EVENT::NetworkOk);
      return;
    case NOTICE::NetworkSessionTokenError:
      w->Open(MSG::Network_SessionTokenError, MSG::Network_SessionTokenErrorOK, EVENT::NetworkOk);
      return;
  }
}

void RVMainGameScene::EventCallback(EVENT ev, const RVArgs& args) {
  RVGameManager& game = RVGameManager::instance();
  switch (ev) {
    case EVENT::Back:
      // A Back that arrives late, after Again or an exit was chosen, must not set Run: that would
      // drop the pending mode and leave the faded-out screen without its next step.
      if (_mode != MODE::Option) return;
      game.SetIsPaused(false);
      SetTimeScale(1);
      if (RVActorManager* registry = actorManager()) registry->SetIsPaused(false);
      // The boosts come back with the battle, also when the pause button had paused it first.
      SetButtonsEnabled(true);
      ShowPauseState(false);
      _mode = MODE::Run;
      return;
    case EVENT::Cancel:
      // Returns from the confirm window to the pause window. The mode is still Option, so the
      // battle stays paused.
      if (RVPauseWindow* w = _pauseWindow.get()) w->Open();
      return;
    case EVENT::Again:
      // A second press finds the mode already at Again and is refused. So one hold is taken,
      // matching the one release in ModeIn.
      if (_mode != MODE::Option && _mode != MODE::Lose) return;
      game.retainDisableTouch();
      if (RVFadeManager* fade = RVFadeManager::instance()) fade->FadeOut(kFadeIn, /*isLoading=*/false);
      _mode = MODE::Again;
      return;
    case EVENT::PlayAd:
      PlayAd();
      return;
    case EVENT::OpenConfirm:
      if (RVMainGameConfirmWindow* w = _confirmWindow.get(); w && !args.empty())
        if (const auto* style = std::any_cast<RVMainGameConfirmWindow::STYLE>(&args[0])) w->Open(*style);
      return;
    case EVENT::OpenNotice:
      if (!args.empty())
        if (const auto* notice = std::any_cast<NOTICE>(&args[0])) OpenNotice(*notice);
      return;
    case EVENT::NetworkOk:
      // Taken before the answer is set, so touches are locked by the time the waiting save routine
      // reads it.
      game.retainDisableTouch();
      game.SetConfirmResult(NETWORK_CONFIRM::Ok);
      return;
    case EVENT::NetworkCancel:
      game.retainDisableTouch();
      game.SetConfirmResult(NETWORK_CONFIRM::Cancel);
      return;
    case EVENT::ToTitle:
      Leave(SCENE::Title, kFadeToTitle);
      return;
    case EVENT::ToMainMenu:
      Leave(SCENE::MainMenu, kFadeToMenu);
      return;
    case EVENT::None:
      return;
  }
}

// ---- the tutorial's battle ----------------------------------------------------------------------------

void RVMainGameScene::Spawn(int id, const std::string& name, int level, DATA card, engine::Vec3 position) {
  if (RVActorManager* registry = actorManager()) registry->Spawn(id, name, level, card, position);
}

void RVMainGameScene::SpawnWait(const std::string& name, RVCallback<> callback) {
  // Without a registry the callback is dropped uncalled; the same holds for Mana.
  if (RVActorManager* registry = actorManager()) registry->SpawnWait(name, std::move(callback));
}

void RVMainGameScene::Mana(MANA_TYPE color, RVCallback<> callback) {
  if (RVActorManager* registry = actorManager()) registry->Mana(color, std::move(callback));
}

void RVMainGameScene::SetEnabledAction(bool value) {
  if (RVActorManager* registry = actorManager()) registry->SetEnabledAction(value);
}

// Starts the hand on a tutorial stage, where ModeIn leaves it unstarted.
void RVMainGameScene::CardBegin() {
  if (RVCardManager* cards = cardManager()) cards->Begin();
}

void RVMainGameScene::SetEnabledCard(bool value) {
  if (RVCardManager* cards = cardManager()) cards->SetEnabledCard(value);
}

void RVMainGameScene::SetEnabledSequence(bool value) {
  if (RVCardManager* cards = cardManager()) cards->SetEnabledSequence(value);
}

void RVMainGameScene::SetEnabledChangeButton(bool value) {
  if (RVCardManager* cards = cardManager()) cards->SetEnabledChangeButton(value);
}
