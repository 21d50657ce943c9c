/*
 * Drives the screen after a lost battle as a small state machine kept in _mode and stepped once
 * per frame. Build wires the object tree and leaves weak handles in the component; OnFirstFrame
 * finds the curtain's filter and binds the windows, so it has to run before Begin starts the
 * sequence. OnFrame then carries the mode from In through Logo to Wait, and the end of the slide
 * sets Run. Window events meet in EventCallback, the buttons mostly answer to the scene through
 * ExecCallback, and a video's outcome comes back in through AfterAd.
 */
#include "battle/result/game_over.h"

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "battle/result/game_clear.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "menu/guide/guide_api.h"

namespace {

using L = RVGameOverLayout;
engine::TemplateRegistration s_template(L::kTemplate, L::Build);

}  // namespace

void RVGameOverLayout::Build(engine::Object& root) {
  root.SetName(kName);
  // The component is added first because the rest of Build fills its handles. The guide's handle
  // is not set here, and the code that uses it copes with an empty one.
  auto& over = root.AddComponent<RVGameOver>();
  engine::Object& logo = RVLayout::Child(root, kLogo, kLogoPosition);
  RVBattleLook::kLogo.Sprite(logo, "GameOverIn_00", {0, 0}, kLogoDepth);
  over._logoAnim = &logo.AddComponent<RVSpriteAnimation>();
  auto button = [&root](const char* name, engine::Vec3 at, const char* sprite) {
    engine::ui::Button& b = RVBattleLook::kUi.Button(root, name, at, sprite, kButtonSize,
                                                     {.captionFontSize = RVBattleLook::kCaptionFontSize + 2});
    RVLayout::Raise(b.object(), kButtonDepth);
    return &b;
  };
  over._returnButton = button(kReturnButton, kReturnHidden, RVBattleArt::kSubButton);
  over._adButton = button(kAdButton, kAdHidden, RVBattleArt::kSubButton);
  over._againButton = button(kAgainButton, kAgainHidden, RVBattleArt::kButton);
  RVLayout::OnClick(over._returnButton.get(), over, &RVGameOver::OnClickReturnButton);
  RVLayout::OnClick(over._adButton.get(), over, &RVGameOver::OnClickAdButton);
  RVLayout::OnClick(over._againButton.get(), over, &RVGameOver::OnClickAgainButton);
  over._resultWindow = &RVResultWindow<RVGameOverEvent>::Create<RVGameOverResultWindow>(root, /*withAd=*/false);
  over._adWindow = &RVAdOfferWindow<RVGameOverEvent>::Create<RVGameOverAdWindow>(root);
  over._noticeWindow = &RVNoticeWindow<RVGameOverEvent>::Create<RVGameOverNoticeWindow>(root, 0, /*withCancel=*/false);
  // Depths rise from 2100 for the result through 2200 for the offer to 2300 for the notice, so the
  // notice lies over the other two, and all three lie over the buttons at 2050.
  RVLayout::Raise(over._resultWindow->object(), kWindowDepth);
  RVLayout::Raise(over._adWindow->object(), kOverWindowDepth);
  RVLayout::Raise(over._noticeWindow->object(), kNoticeDepth);
}

void RVGameOver::OnCreate() {
  // The element type is spelled out because the three windows are different classes, and a plain
  // braced list could not deduce one pointer type from them.
  for (engine::Component* w : std::initializer_list<engine::Component*>{_resultWindow.get(), _adWindow.get(), _noticeWindow.get()})
    if (w) w->object().SetActive(true);
  // Hidden while time slows down; OnFrame turns the logo on once the scale is 0.
  if (RVSpriteAnimation* logo = _logoAnim.get()) logo->object().SetActive(false);
}

void RVGameOver::OnFirstFrame() {
  _filter = RVFindPanelFilter(object().parent());
  auto callback = RVLayout::Bind(*this, &RVGameOver::EventCallback);
  for (RVICallbacker<EVENT>* w : std::initializer_list<RVICallbacker<EVENT>*>{_resultWindow.get(), _adWindow.get(), _noticeWindow.get()})
    if (w) w->SetCallback(callback);
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Button* b = _returnButton.get()) m.SetMessage(*b, MSG::MainGame_GameOverReturn);
  if (engine::ui::Button* b = _adButton.get()) m.SetMessage(*b, MSG::MainGame_GameOverAd);
  if (engine::ui::Button* b = _againButton.get()) m.SetMessage(*b, MSG::MainGame_GameOverAgain);
  // One shared object: resultInfo() hands it out and AdComplete passes the same pointer to the
  // result window, so amounts written into it before then reach that window.
  _resultInfo = std::make_shared<RVResultInfo>();
}

// Puts the buttons back at their hidden spots, so the slide starts above the view, and sets In
// last. Until then the mode is None and OnFrame does nothing.
void RVGameOver::Begin() {
  const RVGameManager& game = RVGameManager::instance();
  if (engine::ui::Button* b = _returnButton.get()) b->object().transform().localPosition = game.AnchorPositionTop(L::kReturnHidden);
  if (engine::ui::Button* b = _adButton.get()) b->object().transform().localPosition = game.AnchorPositionTop(L::kAdHidden);
  if (engine::ui::Button* b = _againButton.get()) b->object().transform().localPosition = game.AnchorPositionTop(L::kAgainHidden);
  // The fade lasts 2 s, the time a scale of 1 needs to reach 0 at 0.5 a second, so both end
  // together. With no filter found the sequence runs without a curtain.
  if (RVFilter* f = _filter.get()) f->FadeIn(object(), L::kCurtainDepth, L::kCurtainSeconds, {0, 0, 0, 1}, nullptr);
  if (RVSpriteAnimation* logo = _logoAnim.get()) {
    logo->SetNamePrefix(L::kLogoIn);
    logo->SetNetworkTime(false);
    logo->SetFramesPerSecond(L::kLogoFramesPerSecond);
    logo->SetLoop(false);
  }
  const SHEET stage = RVBattleStageId();
  if (RVIsTutorialStage(stage)) {
    if (engine::ui::Button* b = _returnButton.get())
      b->object().SetActive(stage == SHEET::stage_0003 || stage == SHEET::stage_0004);
    if (engine::ui::Button* b = _adButton.get()) b->object().SetActive(false);
  }
  _mode = MODE::In;
}

void RVGameOver::OnFrame() {
  if (_mode == MODE::In) {
    RVNetworkManager* clock = RVNetworkManager::instance();
    if (!clock) return;
    // Each step starts from the clock's current scale: at 60 frames a second it loses about 0.0083
    // a frame, so 1 takes some 120 frames.
    const float scale = clock->timeScale() - L::kSlowDown * world().deltaTime();
    if (scale > 0) {
      clock->SetTimeScale(scale);
      return;
    }
    // The last step usually overshoots, for example 0.005 - 0.0083, so the clock is set to exactly
    // 0 and never gets a negative scale.
    clock->SetTimeScale(0);
    if (RVSpriteAnimation* logo = _logoAnim.get()) {
      logo->object().SetActive(true);
      logo->RebuildSpriteList();
      logo->ResetToBeginning();
    }
    if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlaySe(0, SOUND::SE_Battle_14_GAMEOVER, false, 0);
    _mode = MODE::Logo;
    return;
  }
  if (_mode != MODE::Logo) return;
  // A missing logo does not hold up the buttons, and neither does one with a single frame: the
  // wait needs at least two frames and a running animation.
  const RVSpriteAnimation* logo = _logoAnim.get();
  // A logo without frames (its atlas missing) counts as played.
  if (logo && logo->isPlaying() && logo->frames() >= 2) return;
  const RVGameManager& game = RVGameManager::instance();
  struct Slide {
    engine::ui::Button* button;
    engine::Vec3 to;
  };
  for (const Slide& s : {Slide{_returnButton.get(), L::kReturnShown}, Slide{_adButton.get(), L::kAdShown}})
    if (s.button) engine::ui::TweenPosition::Begin(s.button->object(), L::kSlideSeconds, game.AnchorPositionTop(s.to));
  // Set before the slide starts, because without an Again button OnSlideEnd runs at once and its
  // Run would otherwise be overwritten by Wait.
  _mode = MODE::Wait;
  // The handler holds a weak handle, so a tween that finishes after this component is gone does
  // nothing.
  engine::Weak<RVGameOver> weak(this);
  if (engine::ui::Button* again = _againButton.get()) {
    engine::ui::TweenPosition::Begin(again->object(), L::kSlideSeconds, game.AnchorPositionTop(L::kAgainShown))
        .SetOnFinished([weak] {
          if (RVGameOver* o = weak.get()) o->OnSlideEnd();
        });
  } else {
    OnSlideEnd();
  }
}

void RVGameOver::OnSlideEnd() {
  // The guide is optional: without one the mode still goes on to Run.
  if (RVGuide* guide = _nyarlathotep.get()) {
    guide->SetDepth(L::kGuideDepth);
    // The line stands below the logo.
    guide->SetBaloonPos(L::kGuideBaloonPosition, /*isImmediately=*/true);
    guide->OpenMessage(MSG::MainGame_GameOverText);
    guide->Open();
  }
  _mode = MODE::Run;
}

void RVGameOver::OnRemove() {
  if (RVFilter* f = _filter.get()) f->FadeOut(object(), 0, nullptr);
  // The guide leaves with the game over: a restarted battle does not show it.
  if (RVGuide* guide = _nyarlathotep.get()) {
    // Takes back the message, balloon position and depth that OnSlideEnd gave the guide.
    guide->CloseMessage();
    guide->ResetBaloonPos();
    guide->ResetPosition();
    guide->SetDepth(RVGuide::kSceneDepth);
  }
}

void RVGameOver::OnClickReturnButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVNetworkManager* network = RVNetworkManager::instance();
  RVMainInfo* info = network ? &network->mainInfo() : nullptr;
  if (info && !info->IsTutorialClear(TUTORIAL_ID::Last)) {
    // Back to the hub from a lost tutorial battle: the tutorials before it run again.
    const SHEET stage = RVBattleStageId();
    if (stage == SHEET::stage_0003) {
      info->ResetTutorialClear(TUTORIAL_ID::DeckSelect);
      info->ResetTutorialClear(TUTORIAL_ID::BattleB);
    } else if (stage == SHEET::stage_0004) {
      info->ResetTutorialClear(TUTORIAL_ID::MainMenu2);
      info->ResetTutorialClear(TUTORIAL_ID::BattleC);
    }
  }
  ExecCallback(RVMainGameEvent::ToMainMenu, {});
}

void RVGameOver::OnClickAdButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVNetworkManager* network = RVNetworkManager::instance();
  // Set before the offer opens, since EventCallback honours Back only in this mode. With the skip
  // setting on, the offer is left out and PlayAd goes out directly.
  _mode = MODE::Ad;
  if (network && network->systemData().isAdSkipOnLose()) EventCallback(EVENT::PlayAd, {});
  else if (RVGameOverAdWindow* ad = _adWindow.get()) ad->Open();
}

void RVGameOver::OnClickAgainButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Stops sound 0, the number OnFrame passed to PlaySe for the game-over sound.
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopSe(0, 0);
  ExecCallback(RVMainGameEvent::Again, {});
}

void RVGameOver::EventCallback(EVENT ev, const RVArgs& args) {
  switch (ev) {
    case EVENT::Back:
      if (_mode == MODE::Ad) _mode = MODE::Wait;
      return;
    case EVENT::AdFailed:
      // Wait rather than Logo, so OnFrame does not slide the buttons in again.
      _mode = MODE::Wait;
      return;
    case EVENT::PlayAd:
      ExecCallback(RVMainGameEvent::PlayAd, {});
      return;
    case EVENT::AdComplete:
      if (RVGameOverResultWindow* r = _resultWindow.get()) r->Open(_resultInfo, RVResultCount::STYLE::Setup);
      _mode = MODE::Result;
      return;
    case EVENT::Finish:
      ExecCallback(RVMainGameEvent::ToMainMenu, {});
      return;
  }
}

// Changes no mode itself: it gives the notice the event to raise, and EventCallback moves on when
// that event arrives.
void RVGameOver::AfterAd(bool success) {
  RVGameOverNoticeWindow* notice = _noticeWindow.get();
  if (!notice) return;
  if (success) notice->Open(MSG::MainGame_GameOverAdComplete, MSG::MainGame_GameOverAdOk, EVENT::AdComplete);
  else notice->Open(MSG::MainGame_GameOverAdFailedText, MSG::MainGame_GameOverAdOk, EVENT::AdFailed);
}

void RVGameOverResultWindow::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Finish reaches EventCallback, which turns it into ToMainMenu for the scene.
  Close(RVGameOverEvent::Finish, RVArgs{});
}
