/*
 * Builds the title scene and runs it as a state machine on `_mode`. OnFrame steps the timed modes,
 * from the logo through the fade-in to the pulsing tap prompt and finally the fade-out. The other
 * modes wait for a tap or for an EVENT that a window sends to EventCallback. A start leads through
 * CLoad, which retries and reports failures, to Download, whose result begins the fade-out to the
 * next scene. Touches are blocked by paired retain and release calls spread over these steps, so a
 * change to one path has to keep its pairs balanced.
 */
#include "title/title_scene.h"

#include <any>
#include <cmath>
#include <numbers>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/save_retry.h"
#include "framework/input_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "title/download_panel.h"
#include "title/title_art.h"
#include "title/title_look.h"
#include "title/title_windows.h"

namespace {

// Ties the scene's name to the function that builds its objects.
engine::SceneRegistration s_scene(RVTitleSceneLayout::kScene, RVBuildTitleScene);

template <class T>
engine::Object* ObjectOf(const engine::Weak<T>& w) {
  // An expired handle gives null, which SetActive below accepts, so callers can chain the two
  // without a test.
  T* t = w.get();
  return t ? &t->object() : nullptr;
}

void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

RVFadeManager* Fade() { return RVFadeManager::instance(); }
bool Fading() {
  RVFadeManager* fade = Fade();
  // Without a fade manager nothing counts as fading, so the modes that wait for a fade go on
  // instead of waiting forever.
  return fade && fade->isFading();
}


// A full-screen catcher of taps on `o` that hands each to the scene's OnClick.
void TapCatcher(engine::Object& o, engine::Weak<RVTitleScene> scene, int depth) {
  auto& area = o.AddComponent<engine::ui::TouchArea>();
  area.size = RVTitleSceneLayout::kCoverSize;
  area.depthOverride = depth;
  // The callback holds the scene weakly, so a click that comes after the scene is gone does
  // nothing.
  o.AddComponent<RVClickCallbacker>().SetCallback([scene] {
    if (RVTitleScene* s = scene.get()) s->OnClick();
  });
}

}  // namespace

// ---- the scene's objects ----------------------------------------------------------------------------

void RVBuildTitleScene(engine::World& world) {
  using L = RVTitleSceneLayout;
  engine::Object& root = world.CreateObject(L::kRoot);
  root.AddComponent<engine::ui::Root>();
  auto& scene = root.AddComponent<RVTitleScene>();
  root.AddChild(L::kCamera).AddComponent<engine::ui::Camera>();
  // Made before the children, because both tap catchers need it.
  engine::Weak<RVTitleScene> weak(&scene);

  engine::Object& back = RVLayout::Layer(root, L::kBackPanel, L::kBackPanelDepth);
  // The size here is only a start; OnFirstFrame replaces it with the screen's.
  scene._back = &RVTitleLook::kUi.Sprite(back.AddChild(L::kBack), RVTitleArt::kBack, {960, 720}, 0);
  scene._background =
      &RVTitleLook::kUi.Sprite(back.AddChild(L::kBackground), RVTitleArt::kBackground, L::kPictureSize, 1);
  auto& frame =
      RVTitleLook::kUi.Sprite(back.AddChild(L::kFrame), RVTitleArt::kFrame, L::kPictureSize, 2, /*sliced=*/true);
  // The frame lies over the picture, so its middle is left undrawn to let the picture show.
  frame.fillCenter = false;
  scene._frame = &frame;
  // Under everything else of the screen: what no button or window takes is a tap on the title.
  TapCatcher(back.AddChild(L::kTapArea), weak, -1);
  engine::Object& icon = back.AddChild(L::kIcon);
  icon.transform().localPosition = L::kIconPosition;
  scene._icon = &RVTitleLook::kUi.Sprite(icon, RVTitleArt::kTapIcon, L::kIconSize, 3);
  auto& takeover = RVTitleLook::kUi.Button(back, L::kTakeoverButton, L::kTakeoverPosition, RVTitleArt::kTakeoverButton,
                                           L::kTakeoverSize, {.captionFontSize = L::kTakeoverFontSize});
  RVLayout::OnClick(&takeover, scene, &RVTitleScene::OnClickTakeoverButton);
  scene._takeoverButton = &takeover;
  engine::Object& version = back.AddChild(L::kVersion);
  version.transform().localPosition = L::kVersionPosition;
  auto& versionLabel = version.AddComponent<engine::ui::Label>();
  versionLabel.fontSize = L::kVersionFontSize;
  versionLabel.size = L::kVersionSize;
  // Pivot and alignment are both on the right, so a longer version text grows to the left.
  versionLabel.pivot = engine::ui::Pivot::Right;
  versionLabel.alignment = engine::ui::Label::Alignment::Right;
  versionLabel.depth = 3;
  versionLabel.effectStyle = engine::ui::Label::Effect::Outline;
  versionLabel.effectColor = RVTitleLook::kEdgeColor;
  auto& versionHolder = version.AddComponent<RVLabelIcon>();
  // The scene keeps this holder, and OnFirstFrame reaches the label through it.
  versionHolder._label = &versionLabel;
  scene._version = &versionHolder;

  // The filter, the download panel and the windows share this layer. The scene keeps a handle to
  // the panel and to each window, and opens them through those.
  engine::Object& popups = RVLayout::Layer(root, L::kPopupPanel, L::kPopupPanelDepth);
  popups.AddChild(L::kFilter).AddComponent<RVFilter>();
  scene._download = &RVDownload::Create(popups);
  scene._policyWindow = &RVPolicyWindow::Create(popups);
  scene._initializeWindow = &RVInitializeWindow::Create(popups);
  scene._takeoverWindow = &RVTakeoverWindow::Create(popups);
  scene._confirmWindow = &RVTitleConfirmWindow::Create(popups);
  scene._noticeWindow = &RVTitleNoticeWindow::Create(popups);

  // The logo covers the title until it has faded out; a tap on it is a tap on the title.
  engine::Object& logos = RVLayout::Layer(root, L::kLogoPanel, L::kLogoPanelDepth);
  engine::Object& logo = logos.AddChild(L::kLogo);
  // The backing, the tap catcher and the picture all hang on `logo`, so hiding that one object
  // removes the three together.
  RVTitleLook::kUi.Sprite(logo.AddChild(L::kLogoBack), RVTitleArt::kBack, L::kCoverSize, 0);
  TapCatcher(logo, weak, 1);
  auto& picture = logo.AddChild(L::kLogoPicture).AddComponent<engine::ui::Picture>();
  picture.SetTexture(RVTitleArt::kLogoTexture);
  picture.size = L::kLogoSize;
  picture.depth = 1;
  scene._logo = &picture;
  // Hidden as built; ModeSplash shows it.
  logo.SetActive(false);

  RVScene::AddPartition(RVLayout::Layer(root, L::kPartitionPanel, L::kPartitionPanelDepth));
}

// ---- life cycle -------------------------------------------------------------------------------------

void RVTitleScene::OnCreate() {
  RVScene::OnCreate();
  // Each runs its own first frame, which hides it again.
  SetActive(ObjectOf(_download), true);
  SetActive(ObjectOf(_takeoverWindow), true);
  SetActive(ObjectOf(_initializeWindow), true);
  SetActive(ObjectOf(_confirmWindow), true);
  SetActive(ObjectOf(_noticeWindow), true);
  SetActive(ObjectOf(_policyWindow), true);
}

void RVTitleScene::OnFirstFrame() {
  RVScene::OnFirstFrame();
  // One callback serves the five windows: each sends an EVENT with its arguments, and
  // EventCallback decides what happens next.
  auto callback = RVLayout::Bind(*this, &RVTitleScene::EventCallback);
  for (RVTitleCallbacker* w : std::initializer_list<RVTitleCallbacker*>{
           _takeoverWindow.get(), _initializeWindow.get(), _confirmWindow.get(), _noticeWindow.get(), _policyWindow.get()})
    if (w) w->SetCallback(callback);

  using L = RVTitleSceneLayout;
  const float w = static_cast<float>(engine::app::screenWidth());
  const float h = static_cast<float>(engine::app::screenHeight());
  if (auto* b = _back.get()) b->size = {w, h};
  // The picture is drawn for a height of 720: at the screen's height in client units it fills it.
  // The frame keeps to the width the screen shows (at 4:3 the picture's sides are cut, not the
  // frame's).
  RVGameManager& gm = RVGameManager::instance();
  // The height is rounded to whole units before the division, so a product like 719.9999 still
  // gives a scale of exactly 1. A 1024 by 768 screen at a rate of 0.9375 gives 720, and so s = 1.
  const float s = std::nearbyint(gm.screenToClientRate() * h) / 720.0f;
  for (engine::Object* o : {ObjectOf(_background), ObjectOf(_frame)})
    if (o) o->transform().localScale = {s, s, s};
  // Divided by s because the object's scale multiplies the size again. In the 1024 by 768 case the
  // visible width is 960, and the frame takes that or the picture's width, whichever is smaller.
  if (auto* f = _frame.get()) f->size = {std::min(L::kPictureSize.x, gm.screenToClientRate() * w / s), L::kPictureSize.y};

  RVMessageManager& messages = RVMessageManager::instance();
  if (auto* button = _takeoverButton.get()) {
    messages.SetMessage(*button, MSG::Title_Takeover);
    // A reference, so the addition moves the button itself. It goes up by the same amount as the
    // version text below goes down. The offset is added to the built position, so this must run
    // only once per scene.
    engine::Vec3& p = button->object().transform().localPosition;
    p.y += gm.gameAreaOverHeight();
  }
  if (RVLabelIcon* version = _version.get()) {
    engine::Vec3& p = version->object().transform().localPosition;
    p.y -= gm.gameAreaOverHeight();
    if (auto* label = version->label()) messages.SetMessage(*label, std::string(RVTitleSceneLayout::kVersionPrefix) + engine::app::version());
  }
  // The logo fades in from the scene's first frame; the managers load behind it, and the title
  // waits for them once the logo has gone.
  StartRoutine(Load());
  // Called directly, so the logo is up without waiting for the next OnFrame. It leaves the mode at
  // Logo, where OnFrame then carries on.
  ModeSplash();
}

void RVTitleScene::OnFrame() {
  switch (_mode) {
    case MODE::Splash: ModeSplash(); break;
    case MODE::Logo: ModeLogo(); break;
    case MODE::In: ModeIn(); break;
    case MODE::Run: ModeRun(); break;
    case MODE::Out: ModeOut(); break;
    // The modes not listed have no work per frame; taps, window events or download results move
    // them on, and Wait just lasts until the scene changes.
    default: break;
  }
}

engine::Routine RVTitleScene::Load() {
  co_await CommonLoad();
  // Fetched after CommonLoad has finished, since the managers load during it.
  RVNetworkManager* network = RVNetworkManager::instance();
  if (RVSoundManager* sound = RVSoundManager::instance(); sound && network) {
    sound->SetSEVolume(network->systemData().seVolume());
    sound->SetBGMVolume(network->systemData().bgmVolume());
  }
  if (network) co_await network->SetupCloud();
  // Set last, because ModeLogo takes it to mean that volumes and cloud are done. It is set without
  // a network manager too, so the title doesn't hang on the logo.
  _isLoaded = true;
}

void RVTitleScene::ModeSplash() {
  // The desktop has no start-up splash of the platform's: the logo follows at once.
  if (RVFadeManager* fade = Fade()) fade->FadeIn(kFadeSeconds);
  // Counter and state are cleared with it, so the logo's steps start from the first one.
  ShowLogo(true);
  _counter = 0;
  _logoState = 0;
  _mode = MODE::Logo;
}

void RVTitleScene::ModeLogo() {
  RVGameManager& gm = RVGameManager::instance();
  // Three steps: 0 waits for the fade-in and then lets touches through, 1 shows the logo until its
  // time is up or a tap comes, and 2 waits behind the fade-out.
  switch (_logoState) {
    case 0:
      if (Fading()) return;
      gm.releaseDisableTouch();
      _logoState = 1;
      return;
    case 1: {
      _counter += world().deltaTime();
      RVInputManager* input = RVInputManager::instance();
      // Read from the input manager, not from the click callback, so a press ends the logo at
      // once.
      const bool tapped = input && input->Down(0);
      if (_counter >= kLogoSeconds || tapped) {
        // The hold taken here blocks the tap's own click, so the skip plays its enter effect.
        if (tapped) RVPlaySe(SOUND::SE_Common_01_Enter);
        gm.retainDisableTouch();
        if (RVFadeManager* fade = Fade()) fade->FadeOut(kFadeSeconds, false);
        _logoState = 2;
      }
      return;
    }
    default:
      // Both have to be done: if loading outlasts the fade-out, the screen stays covered until
      // Load finishes.
      if (Fading() || !_isLoaded) return;
      _logoState = 0;
      _counter = 0;
      // The prompt starts invisible, and the counter at 0 matches it, so the pulse in ModeRun
      // begins without a jump.
      if (auto* i = _icon.get()) i->SetAlpha(0);
      ShowLogo(false);
      if (RVFadeManager* fade = Fade()) fade->FadeIn(kFadeSeconds);
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_Tiltle, kFadeSeconds);
      _mode = MODE::In;
      return;
  }
}

void RVTitleScene::ModeIn() {
  if (Fading()) return;
  // Gives back the hold that ModeLogo took when the logo ended, so taps count only once the title
  // is fully visible.
  RVGameManager::instance().releaseDisableTouch();
  _mode = MODE::Run;
}

void RVTitleScene::ModeRun() {
  // On the engine's frame time, which the game never scales.
  _counter += world().deltaTime() * kPulseRate;
  // Keeps the remainder: 1.03 becomes 0.03. The wrap can't be seen, because the sine is 0 at both
  // ends; the prompt is brightest at 0.5.
  if (_counter >= 1) _counter -= 1;
  if (auto* i = _icon.get()) i->SetAlpha(std::sin(_counter * std::numbers::pi_v<float>));
}

void RVTitleScene::ModeOut() {
  if (Fading()) return;
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PostDownload();
  RVNetworkManager* network = RVNetworkManager::instance();
  // With no network manager the player counts as new and goes to the first battle.
  const bool first = !network || !network->mainInfo().IsTutorialClear(TUTORIAL_ID::GameStart);
  if (first) {
    // The first tutorial battle: only its stage is staged; deck, world and the rest stay as they are.
    RVGameManager& gm = RVGameManager::instance();
    const RVstageDBDataSubset* stage = gm.gameData() ? gm.gameData()->stageDBContainer().Get(SHEET::stage_0001) : nullptr;
    if (!stage) engine::LogError("title: the master data has no stage_0001 for the first battle");
    gm.SetStageData(stage);
    _nextScene = SCENE::MainGame;
  } else {
    _nextScene = SCENE::MainMenu;
  }
  ChangeScene(_nextScene);
  // Without this the next frame would come back here and ask for the scene change again.
  _mode = MODE::Wait;
}

// ---- taps -------------------------------------------------------------------------------------------

void RVTitleScene::OnClick() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The tap only closes the failed download and brings the title back; another tap is needed to
  // start again.
  if (_mode == MODE::Error) {
    ShowIcon(true);
    ShowTakeoverButton(true);
    if (RVDownload* d = _download.get()) d->End();
    _mode = MODE::Run;
    return;
  }
  // In the other modes, the logo's included, a tap does no more than play the sound.
  if (_mode != MODE::Run) return;
  // Reset while the prompt is being hidden, so that it fades up from nothing when it is shown
  // again.
  _counter = 0;
  if (auto* i = _icon.get()) i->SetAlpha(0);
  ShowIcon(false);
  RVNetworkManager* network = RVNetworkManager::instance();
  // Three ways on: saved data loads at once, a policy already accepted leads to the name input,
  // and otherwise the policy is shown first.
  if (network && network->ExistSaveData()) {
    EventCallback(EVENT::Start, {});
  } else if (_isPolicyOk) {
    if (RVInitializeWindow* w = _initializeWindow.get()) w->Open();
    _mode = MODE::Initialize;
  } else {
    if (RVPolicyWindow* w = _policyWindow.get()) w->Open();
    _mode = MODE::Policy;
  }
}

void RVTitleScene::OnClickTakeoverButton() {
  _counter = 0;
  if (auto* i = _icon.get()) i->SetAlpha(0);
  ShowIcon(false);
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (RVTakeoverWindow* w = _takeoverWindow.get()) w->Open();
  // One of the modes from which EventCallback accepts Back.
  _mode = MODE::Takeover;
}

// ---- events -----------------------------------------------------------------------------------------

void RVTitleScene::EventCallback(EVENT ev, const RVArgs& args) {
  RVGameManager& gm = RVGameManager::instance();
  RVNetworkManager* network = RVNetworkManager::instance();
  switch (ev) {
    case EVENT::Back:
      // Back counts only while one of these three is open; in other modes it is dropped, so a late
      // one can't pull a running load or download back to the title.
      if (_mode != MODE::Initialize && _mode != MODE::Takeover && _mode != MODE::Confirm) return;
      // The takeover button too: the name input that a failed sign-in reopened had hidden it.
      BackToRun();
      return;
    case EVENT::Confirm: {
      // The pointer form of any_cast gives null for a wrong type instead of throwing. An empty
      // shared pointer is turned away as well, and the mode then stays as it was.
      const auto* record = args.empty() ? nullptr : std::any_cast<std::shared_ptr<RVMainInfo>>(&args[0]);
      if (!record || !*record) return;
      RVTitleConfirmWindow* w = _confirmWindow.get();
      if (!w) return;
      // The record's name is the cloud's text: composed as an argument, it shows literally.
      const std::string text = RVMessageManager::instance().GetMessage(
          MSG::Title_TakeoverConfirmText, {(*record)->playerName(), (*record)->lv() + 1});
      // The two answers return here as Finish and Cancel. The level shown is one above the stored
      // one, so a stored 0 reads as 1.
      w->Open(MSG::Title_TakeoverTitle, text, MSG::Title_TakeoverConfirmOk, EVENT::Finish, EVENT::Cancel);
      _mode = MODE::Confirm;
      return;
    }
    case EVENT::Finish:
      if (network) network->FinishedLoadAccount();
      // The notice's button sends Start, so the account taken over is then loaded like any saved
      // player.
      EventCallback(EVENT::OpenNotice, {NOTICE::TakeoverFinished});
      return;
    case EVENT::Cancel:
      if (network) network->CanceledLoadAccount();
      // This notice's button sends Back, which is accepted because the mode is still Confirm.
      EventCallback(EVENT::OpenNotice, {NOTICE::TakeoverCancelled});
      return;
    case EVENT::Initialize: {
      const auto* name = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
      _mode = MODE::Run;
      // Hidden while the player loads; BackToRun or a tap on a failed download shows it again.
      ShowTakeoverButton(false);
      // The name is copied into the routine, which can outlive `args`.
      StartRoutine(CInitialize(name ? *name : std::string()));
      return;
    }
    case EVENT::Start:
      // Reached from a tap when saved data exists and from the notice that ends a takeover.
      ShowTakeoverButton(false);
      StartRoutine(CLoadData());
      return;
    case EVENT::OpenNotice:
      if (!args.empty())
        if (const auto* notice = std::any_cast<NOTICE>(&args[0])) OnOpenNotice(*notice);
      return;
    case EVENT::PolicyOk:
      // Remembered, so a later tap goes straight to the name input.
      _isPolicyOk = true;
      if (RVInitializeWindow* w = _initializeWindow.get()) w->Open();
      _mode = MODE::Initialize;
      return;
    case EVENT::PolicyCancel:
      // Only the prompt needs to come back: the tap that opened the policy left the takeover
      // button in place.
      ShowIcon(true);
      _mode = MODE::Run;
      return;
    case EVENT::NetworkOk:
      // Touches are held before the answer is stored, so no further tap gets in while the waiting
      // routine picks it up.
      gm.retainDisableTouch();
      gm.SetConfirmResult(NETWORK_CONFIRM::Ok);
      return;
    case EVENT::NetworkCancel:
      gm.retainDisableTouch();
      gm.SetConfirmResult(NETWORK_CONFIRM::Cancel);
      return;
    case EVENT::None: return;
  }
}

void RVTitleScene::OnOpenNotice(NOTICE notice) {
  RVTitleNoticeWindow* w = _noticeWindow.get();
  if (!w) return;
  RVGameManager& gm = RVGameManager::instance();
  // The takeover notices answer with an event that moves the scene on. The others are answered
  // through the game manager's confirm result, which a routine waits for.
  switch (notice) {
    case NOTICE::TakeoverFinished:
      w->Open(MSG::Title_TakeoverFinishedText, MSG::Title_TakeoverFinishedOk, EVENT::Start);
      return;
    case NOTICE::TakeoverCancelled:
      w->Open(MSG::Title_TakeoverCancelledText, MSG::Title_TakeoverCancelledOk, EVENT::Back);
      return;
    case NOTICE::TakeoverNotFound:
      w->Open(MSG::Title_TakeoverNotFoundText, MSG::Title_TakeoverNotFoundOk, EVENT::Back);
      return;
    case NOTICE::NetworkError:
      // Cleared before the window opens, as in the cases below, or an answer left from an earlier
      // notice could be taken for this one's.
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      // The only notice with two answers, retry or give up; the rest have a single button.
      w->Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorCancel, EVENT::NetworkOk, EVENT::NetworkCancel);
      return;
    case NOTICE::NetworkVersionDifference:
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      w->Open(MSG::Network_VersionDifference, MSG::Network_VersionDifferenceOk, EVENT::NetworkOk);
      return;
    case NOTICE::NetworkServerMaintenance:
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      w->Open(MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, EVENT::NetworkOk);
      return;
    case NOTICE::SaveUnreadable:
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      w->Open(MSG::Network_SaveUnreadable, MSG::Network_SaveUnreadableOk, EVENT::NetworkOk);
      return;
    case NOTICE::NetworkLogInError:
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      w->Open(MSG::Network_LogInError, MSG::Network_LogInErrorOk, EVENT::NetworkOk);
      return;
  }
}

// ---- loading the player -----------------------------------------------------------------------------

engine::Routine RVTitleScene::CInitialize(std::string playerName) { return CLoad(ROAD::NewPlayer, std::move(playerName)); }

// Passes no name, because the SavedPlayer road doesn't read it.
engine::Routine RVTitleScene::CLoadData() { return CLoad(ROAD::SavedPlayer, std::string()); }

engine::Routine RVTitleScene::CLoad(ROAD road, std::string playerName) {
  // Kept in the scene because the notice step below reads it to tell the two roads apart.
  _road = road;
  RVSaveRetry steps;
  // Road and name are captured by value, so each retry starts a new routine with the same input.
  steps.attempt = [this, road, playerName](RVCallback<NETWORK_RESULT> done) { return CLoadOnce(road, playerName, std::move(done)); };
  steps.notice = [this](NETWORK_RESULT r) {
    std::optional<NOTICE> notice;
    switch (r) {
      case NETWORK_RESULT::Error: notice = NOTICE::NetworkError; break;
      case NETWORK_RESULT::VersionDifference: notice = NOTICE::NetworkVersionDifference; break;
      case NETWORK_RESULT::ServerMaintenance: notice = NOTICE::NetworkServerMaintenance; break;
      // A saved player is never offered a new player in its place: that would write a new player
      // id over the one kept. A new player's name input opens again instead (leave).
      case NETWORK_RESULT::LogInError:
        if (_road == ROAD::SavedPlayer) notice = NOTICE::NetworkLogInError;
        break;
      default: break;
    }
    if (notice) EventCallback(EVENT::OpenNotice, {*notice});
    // Tells whether a notice was opened. For a new player's LogInError it is false, as for any
    // result without a case here.
    return notice.has_value();
  };
  steps.success = [this] {
    RVGameManager::instance().retainDisableTouch();  // held until the scene is left (a failed download gives it back)
    Download();
  };
  steps.leave = [this](NETWORK_RESULT r, bool told) {
    // Only a new player gets here, since a saved player's LogInError opens a notice. The name
    // input opens again in place of a return to the title.
    if (r == NETWORK_RESULT::LogInError && !told) {
      if (RVInitializeWindow* w = _initializeWindow.get()) w->Open();
      _mode = MODE::Initialize;
      return;
    }
    BackToRun();
  };
  co_await CSaveWithRetry(std::move(steps));
}

engine::Routine RVTitleScene::CLoadOnce(ROAD road, std::string playerName, RVCallback<NETWORK_RESULT> done) {
  RVGameManager& gm = RVGameManager::instance();
  gm.retainDisableTouch();
  // Shared with the report callback, so the slot lives as long as either side needs it, even
  // across the waits below. None stands for success.
  auto result = std::make_shared<NETWORK_RESULT>(NETWORK_RESULT::None);
  RVCallback<NETWORK_RESULT> report = [result](NETWORK_RESULT r) { *result = r; };
  engine::Routine operation;
  RVNetworkManager* network = RVNetworkManager::instance();
  if (road == ROAD::NewPlayer) {
    // A routine supplied in `operations` takes the place of the network manager's own, here and on
    // the saved player's road.
    if (operations.initialize) operation = operations.initialize(playerName, report);
    else if (network) operation = network->Initialize(playerName, report);
  } else {
    if (operations.loadData) operation = operations.loadData(report);
    else if (network) operation = network->LoadData(report);
  }
  // With neither a manager nor a supplied routine the result becomes Error, so the attempt ends as
  // a failure instead of passing for a success.
  if (!network && !operation.valid()) {
    engine::LogError("title: no network manager to load the player");
    *result = NETWORK_RESULT::Error;
  }
  co_await operation;
  // Released before the notice below, whose button needs touches.
  gm.releaseDisableTouch();
  // A save pair that could not be read was put aside: the player hears of it before going on.
  network = RVNetworkManager::instance();
  // Read again after the wait, because the earlier pointer may no longer hold. The notice belongs
  // to a successful load only; failures have their own.
  if (*result == NETWORK_RESULT::None && network && network->isSaveUnreadable()) {
    co_await CNotice(NOTICE::SaveUnreadable);
    // Cleared once told, so the next load doesn't repeat the notice.
    if (RVNetworkManager* n = RVNetworkManager::instance()) n->ClearSaveUnreadable();
  }
  // Reported last, so the retry step goes on only after the player has answered the notice.
  done(*result);
}

engine::Routine RVTitleScene::CNotice(NOTICE notice) {
  EventCallback(EVENT::OpenNotice, {notice});
  NETWORK_CONFIRM answer = NETWORK_CONFIRM::None;
  // The answer isn't used: the notice has one button, and only the wait matters.
  co_await CWaitNetworkAnswer(answer);
}

// ---- the download step ------------------------------------------------------------------------------

void RVTitleScene::Download() {
  // Set before the routine starts, because a result that arrives at once sets the mode itself, and
  // a later assignment would overwrite it.
  _mode = MODE::Download;
  engine::Weak<RVTitleScene> weak(this);
  // Both callbacks hold the scene weakly, so a report that comes after the scene is gone is
  // dropped.
  auto onResult = [weak](DOWNLOAD_RESULT r) {
    if (RVTitleScene* s = weak.get()) s->OnDownloadResult(r);
  };
  auto onProgress = [weak](float value) {
    if (RVTitleScene* s = weak.get())
      if (RVDownload* d = s->_download.get()) d->Progress(value);
  };
  if (operations.downloadData) StartRoutine(operations.downloadData(onResult, onProgress));
  else StartRoutine(RVResourceManager::instance().DownloadData(onResult, onProgress));
}

void RVTitleScene::OnDownloadResult(DOWNLOAD_RESULT result) {
  switch (result) {
    case DOWNLOAD_RESULT::Need:
      // Only opens the panel; the mode stays at Download until a later result.
      if (RVDownload* d = _download.get()) d->Begin();
      return;
    case DOWNLOAD_RESULT::Finished:
      if (RVDownload* d = _download.get()) d->Complete();
      // A finished download shows its final look and then leaves exactly as if nothing had been
      // needed.
      [[fallthrough]];
    case DOWNLOAD_RESULT::None:
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(kFadeSeconds);
      if (RVFadeManager* fade = Fade()) fade->FadeOut(kFadeSeconds, /*isLoading=*/true);
      // ModeOut waits for this fade before it changes the scene. The touch hold stays, so no tap
      // can interfere on the way out.
      _mode = MODE::Out;
      return;
    case DOWNLOAD_RESULT::Error:
      // Gives back the hold taken when loading succeeded; without that, the tap that leaves the
      // error would never arrive.
      RVGameManager::instance().releaseDisableTouch();
      if (RVDownload* d = _download.get()) d->Error();
      _mode = MODE::Error;
      return;
  }
}

// ---- what shows -------------------------------------------------------------------------------------

void RVTitleScene::BackToRun() {
  // The common way back to the title for Back and for a load that was given up. Both widgets are
  // shown whichever of them was hidden.
  ShowIcon(true);
  ShowTakeoverButton(true);
  _mode = MODE::Run;
}

void RVTitleScene::ShowIcon(bool shown) { SetActive(ObjectOf(_icon), shown); }
void RVTitleScene::ShowTakeoverButton(bool shown) { SetActive(ObjectOf(_takeoverButton), shown); }
void RVTitleScene::ShowLogo(bool shown) {
  // The handle is to the picture, but its parent is switched, so the backing and the tap catcher
  // go with it and taps reach the title below.
  if (engine::ui::Picture* logo = _logo.get()) SetActive(logo->object().parent(), shown);
}
