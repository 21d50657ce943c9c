/*
 * Runs the sequence after a won battle as a state machine with two drivers. Begin starts the logo,
 * and OnFrame carries it through In, Loop and Out by watching the animation and the touch. From
 * the MVP window on, the windows' events arrive in EventCallback, which opens the next window and
 * sets the mode. The experience and reward windows are opened with the same _resultInfo.
 * OnFirstFrame has to run before Begin for the overlay to fade in, as it finds the filter, and it
 * also connects the windows to EventCallback.
 */
#include "battle/result/game_clear.h"

#include <algorithm>

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/hud/hud.h"
#include "battle/result/exp_window.h"
#include "battle/result/mvp_window.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "framework/input_manager.h"
#include "framework/sound_manager.h"

namespace {

using L = RVGameClearLayout;
engine::TemplateRegistration s_template(L::kTemplate, L::Build);


// The search begins with `o` itself, so a panel on that very object is the nearest.
engine::ui::Panel* NearestPanel(engine::Object* o) {
  for (; o; o = o->parent())
    if (auto* p = o->GetComponent<engine::ui::Panel>()) return p;
  return nullptr;
}

}  // namespace

RVFilter* RVFindPanelFilter(engine::Object* parent) {
  engine::ui::Panel* panel = NearestPanel(parent);
  if (!panel || !engine::World::exists()) return nullptr;
  // Inactive pools count too. The comparison starts at the filter's parent, so a panel on the
  // filter's own object is not taken for the one above it.
  for (RVFilter* f : engine::World::current().FindComponents<RVFilter>(/*includeInactive=*/true))
    if (NearestPanel(f->object().parent()) == panel) return f;
  return nullptr;
}

// ---- the template ---------------------------------------------------------------------------------

void RVGameClearLayout::Build(engine::Object& root) {
  root.SetName(kName);
  // The controller is added first because the handles to the logo and the windows, made below, are
  // stored in it.
  auto& clear = root.AddComponent<RVGameClear>();
  engine::Object& logo = RVLayout::Child(root, kLogo, kLogoPosition);
  RVBattleLook::kLogo.Sprite(logo, "GameClearIn_00", {0, 0}, kLogoDepth);
  auto& animation = logo.AddComponent<RVSpriteAnimation>();
  animation.SetNetworkTime(false);
  animation.SetFramesPerSecond(kLogoFramesPerSecond);
  clear._logoAnim = &animation;
  clear._mvpWindow = &RVMVPWindow::Create(root);
  clear._expWindow = &RVExpWindow::Create(root);
  clear._rankUpWindow = &RVRankUpWindow::Create(root);
  clear._resultWindow = &RVResultWindow<RVGameClearEvent>::Create<RVGameClearResultWindow>(root, /*withAd=*/true);
  clear._adWindow = &RVAdOfferWindow<RVGameClearEvent>::Create<RVGameClearAdWindow>(root);
  clear._noticeWindow = &RVNoticeWindow<RVGameClearEvent>::Create<RVGameClearNoticeWindow>(root, 0, /*withCancel=*/false);
  // The MVP, experience and reward windows share one band, as they follow one another. The rank-up
  // window needs a higher one because the experience window stays open beneath it, and the notice
  // lies above them all.
  RVLayout::Raise(clear._mvpWindow->object(), kWindowDepth);
  RVLayout::Raise(clear._expWindow->object(), kWindowDepth);
  RVLayout::Raise(clear._resultWindow->object(), kWindowDepth);
  RVLayout::Raise(clear._rankUpWindow->object(), kOverWindowDepth);
  RVLayout::Raise(clear._adWindow->object(), kOverWindowDepth);
  RVLayout::Raise(clear._noticeWindow->object(), kNoticeDepth);
}

// ---- the controller -------------------------------------------------------------------------------

void RVGameClear::OnCreate() {
  for (engine::Component* w : std::initializer_list<engine::Component*>{_mvpWindow.get(), _expWindow.get(), _rankUpWindow.get(),
                                                                         _resultWindow.get(), _adWindow.get(), _noticeWindow.get()})
    if (w) w->object().SetActive(true);
}

void RVGameClear::OnFirstFrame() {
  // The sequence stands between the HUD's header and the hand, scaled as one to fit its tallest
  // window.
  const float tallest = std::max({RVMVPWindowLayout::kSize.y, RVExpWindowLayout::kSize.y, RVResultWindowLayout::kSize.y});
  const RVGameHUD::WindowFit fit = RVGameHUD::FitWindow(tallest);
  object().transform().localPosition = fit.position;
  object().transform().localScale = {fit.scale, fit.scale, 1};
  _filter = RVFindPanelFilter(object().parent());
  // One callback serves all six windows, so EventCallback tells senders apart by the event and,
  // for Back, by the mode.
  auto callback = RVLayout::Bind(*this, &RVGameClear::EventCallback);
  for (RVICallbacker<EVENT>* w : std::initializer_list<RVICallbacker<EVENT>*>{
           _mvpWindow.get(), _expWindow.get(), _rankUpWindow.get(), _resultWindow.get(), _adWindow.get(), _noticeWindow.get()})
    if (w) w->SetCallback(callback);
}

// A missing logo and one with a single frame also count as played, so In and Out cannot get stuck
// on them.
bool RVGameClear::LogoPlaying() const {
  const RVSpriteAnimation* logo = _logoAnim.get();
  // A logo without frames (its atlas missing) counts as played.
  return logo && logo->isPlaying() && logo->frames() >= 2;
}

// The prefix and direction are set before the reset, so the restart already uses them. Out plays
// the intro's frames inverted.
void RVGameClear::RestartLogo(const char* prefix, bool loop, bool invert) {
  RVSpriteAnimation* logo = _logoAnim.get();
  if (!logo) return;
  logo->SetNamePrefix(prefix);
  logo->SetLoop(loop);
  logo->SetInvert(invert);
  logo->ResetToBeginning();
}

void RVGameClear::Begin(std::shared_ptr<RVResultInfo> result) {
  _resultInfo = std::move(result);
  // A null result becomes a default one, so the windows opened later receive an object in either
  // case.
  if (!_resultInfo) _resultInfo = std::make_shared<RVResultInfo>();
  // The shield's alpha is 1/256, so the battle behind it is hardly darkened.
  if (RVFilter* f = _filter.get()) f->FadeIn(object(), 0, kShield, nullptr);
  // The network clock is stopped for the sequence. The logo is kept off network time below, since
  // In and Out end only when its animation does.
  if (RVNetworkManager* clock = RVNetworkManager::instance()) clock->SetTimeScale(0);
  if (RVSpriteAnimation* logo = _logoAnim.get()) {
    logo->object().SetActive(true);
    logo->SetNetworkTime(false);
    logo->SetFramesPerSecond(L::kLogoFramesPerSecond);
    logo->RebuildSpriteList();
  }
  RestartLogo(L::kLogoIn, false, false);
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlaySe(0, SOUND::SE_Battle_13_GAMECLEAR, false, 0);
  _mode = MODE::In;
}

void RVGameClear::OnFrame() {
  switch (_mode) {
    case MODE::In:
      if (LogoPlaying()) return;
      RestartLogo(L::kLogoLoop, true, false);
      _mode = MODE::Loop;
      return;
    case MODE::Loop: {
      const RVInputManager* input = RVInputManager::instance();
      // Without an input manager the logo keeps looping, as a touch is the one way out of Loop.
      if (!input || !input->Down(0)) return;
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopSe(0, 0);
      RestartLogo(L::kLogoIn, false, true);
      _mode = MODE::Out;
      return;
    }
    case MODE::Out:
      if (LogoPlaying()) return;
      if (RVSpriteAnimation* logo = _logoAnim.get()) logo->object().SetActive(false);
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_GAMECLEAR, 0.5f);
      if (RVMVPWindow* mvp = _mvpWindow.get()) mvp->Open();
      _mode = MODE::MVP;
      return;
    // In None nothing has begun, and from MVP on progress comes from events and not from frames.
    default:
      return;
  }
}

void RVGameClear::EventCallback(EVENT ev, const RVArgs& args) {
  switch (ev) {
    case EVENT::Exp:
      if (RVExpWindow* exp = _expWindow.get()) exp->Open(_resultInfo);
      _mode = MODE::Exp;
      return;
    case EVENT::RankUp:
      // The arguments are the diamonds and the new rank counted from 0, in the order CUp sends
      // them. Fewer than two leave the window closed.
      if (RVRankUpWindow* up = _rankUpWindow.get(); up && args.size() >= 2)
        up->Open(std::any_cast<int>(args[0]), std::any_cast<int>(args[1]));
      _mode = MODE::RankUp;
      return;
    case EVENT::Back:
      // Both the rank-up window and the ad offer send Back, so the mode decides: the first resumes
      // the count, the second is treated as a failed ad and brings the reward window back. In
      // other modes Back is ignored.
      if (_mode == MODE::RankUp) {
        if (RVExpWindow* exp = _expWindow.get()) exp->Resume();
        _mode = MODE::Exp;
      } else if (_mode == MODE::Ad) {
        EventCallback(EVENT::AdFailed, {});
      }
      return;
    case EVENT::Result:
      if (RVGameClearResultWindow* r = _resultWindow.get()) r->Open(_resultInfo, RVResultCount::STYLE::Setup);
      _mode = MODE::Result;
      return;
    case EVENT::Ad: {
      RVNetworkManager* network = RVNetworkManager::instance();
      // The mode is set before the offer or the video starts, because a Back from the offer is
      // recognised by it.
      _mode = MODE::Ad;
      // With the skip setting stored by the offer window, the video is requested directly and the
      // offer is not shown.
      if (network && network->systemData().isAdSkipOnWin()) EventCallback(EVENT::PlayAd, {});
      else if (RVGameClearAdWindow* ad = _adWindow.get()) ad->Open();
      return;
    }
    case EVENT::PlayAd:
      // The mode stays Ad while the scene plays the video; its answer comes through AfterAd.
      ExecCallback(RVMainGameEvent::PlayAd, {});
      return;
    case EVENT::AdComplete:
      // The styles tell the outcomes apart: Setup for the first opening, AfterAd once the video is
      // complete, Keep when it failed or was declined.
      if (RVGameClearResultWindow* r = _resultWindow.get()) r->Open(_resultInfo, RVResultCount::STYLE::AfterAd);
      _mode = MODE::Result;
      return;
    case EVENT::AdFailed:
      if (RVGameClearResultWindow* r = _resultWindow.get()) r->Open(_resultInfo, RVResultCount::STYLE::Keep);
      _mode = MODE::Result;
      return;
    case EVENT::Finish:
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(0.5f);
      ExecCallback(RVMainGameEvent::ToMainMenu, {});
      return;
    case EVENT::None:
      return;
  }
}

// Does not open the reward window itself. The notice is given the event to report, and AdComplete
// or AdFailed then reaches EventCallback, which leaves the mode Ad.
void RVGameClear::AfterAd(bool success) {
  RVGameClearNoticeWindow* notice = _noticeWindow.get();
  if (!notice) return;
  if (success) notice->Open(MSG::MainGame_ResultAdComplete, MSG::MainGame_ResultAdOk, EVENT::AdComplete);
  else notice->Open(MSG::MainGame_ResultAdFailedText, MSG::MainGame_ResultAdOk, EVENT::AdFailed);
}

// Closing with Ad leads to the offer, or straight to the video when the offer is skipped.
void RVGameClearResultWindow::OnClickAdButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVGameClearEvent::Ad, RVArgs{});
}

// Finish fades the music out and has the scene return to the main menu.
void RVGameClearResultWindow::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVGameClearEvent::Finish, RVArgs{});
}
