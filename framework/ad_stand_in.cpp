/*
 * Shows a countdown panel in place of a video ad and reports it the way an ad provider would. Load
 * makes the panel when needed and queues a prepared event; the worker passes it to the listener,
 * which may answer with Play. The panel polls for plays in OnFrame, shows one at a time, and its
 * close button queues the closing events for the worker. _mutex guards the queues and worker
 * flags, _listenerMutex the listener while an event runs; _mutex may be taken while _listenerMutex
 * is held, not the other way round.
 */
#include "framework/ad_stand_in.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_area.h"
#include "common/const.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"

using engine::services::AdKind;
using engine::services::AdListener;

namespace {
const std::string kAppId = "rvgame";
const std::string kNetwork = "sponsor";

// The panel's layout, in UI units. The screen layer is larger than any screen shows, so it covers
// wide and tall screens alike.
constexpr engine::Vec2 kScreenSize{RVConst::clientWidth * 3, RVConst::clientHeight * 3};
constexpr engine::Vec2 kSponsorSize{640, 360};
// Leaves a border of 20 units on each side: (640 - 600) / 2 and (360 - 320) / 2.
constexpr engine::Vec2 kSponsorInnerSize{600, 320};
constexpr engine::Vec2 kCloseSize{72, 72};
constexpr engine::Vec2 kCloseOffset{430, 220};  // from the centre, before anchoring to the top
constexpr engine::Vec2 kProgressSize{560, 12};
constexpr float kProgressY = -130;
constexpr int kCountdownFontSize = 120;
constexpr int kCloseFontSize = 48;
constexpr engine::Color kScreenColor{0.02f, 0.02f, 0.05f, 0.92f};
constexpr engine::Color kSponsorColor{0.36f, 0.18f, 0.52f, 1};
constexpr engine::Color kSponsorInnerColor{0.12f, 0.06f, 0.2f, 1};
constexpr engine::Color kCloseColor{0.85f, 0.85f, 0.9f, 1};
constexpr engine::Color kCloseWaitingColor{0.4f, 0.4f, 0.45f, 1};  // closing now forfeits the reward
constexpr engine::Color kProgressBackColor{0.2f, 0.1f, 0.3f, 1};
constexpr engine::Color kProgressColor{1, 0.86f, 0.4f, 1};
constexpr engine::Color kCountdownColor{1, 0.86f, 0.4f, 1};

// One white pixel, tinted by each picture's colour.
std::shared_ptr<engine::gfx::Texture> WhitePixel() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return engine::gfx::Texture::FromSurface(s, "AdStandIn/White");
}

// Depth alone orders the boxes and labels within the panel: 0 for the backdrop, 1 and 2 for the
// sponsor frame, 3 to 5 for what lies on top.
engine::ui::Picture& AddBox(engine::Object& o, const std::shared_ptr<engine::gfx::Texture>& white, engine::Vec2 size,
                            engine::Color color, int depth) {
  auto& p = o.AddComponent<engine::ui::Picture>();
  p.texture = white;
  p.size = size;
  p.color = color;
  p.depth = depth;
  return p;
}

engine::ui::Label& AddLabel(engine::Object& o, int fontSize, engine::Color color, int depth) {
  auto& l = o.AddComponent<engine::ui::Label>();
  l.fontSize = fontSize;
  l.color = color;
  l.depth = depth;
  l.alignment = engine::ui::Label::Alignment::Center;
  l.supportEncoding = false;
  RVMessageManager::instance().ApplyFont(l);
  return l;
}
}  // namespace

// ---- The provider ------------------------------------------------------------------------------

RVAdStandIn::RVAdStandIn() : _worker([this] { Work(); }) {}

RVAdStandIn::~RVAdStandIn() {
  {
    std::lock_guard lock(_mutex);
    // The listener may be gone with its world: what has not been reported is dropped.
    _events.clear();
    // Set under the mutex, so the worker cannot miss it between testing its wait condition and
    // falling asleep.
    _stop = true;
  }
  _changed.notify_all();
  // Waits for an event still being reported, so the destructor must not run on the worker thread
  // itself.
  if (_worker.joinable()) _worker.join();
}

// The thread starts in the constructor; _worker is the last member declared, so the mutexes,
// queues and flags it uses already exist by then.
void RVAdStandIn::Work() {
  for (;;) {
    std::function<void(AdListener&)> event;
    {
      std::unique_lock lock(_mutex);
      _changed.wait(lock, [this] { return _stop || !_events.empty(); });
      if (_events.empty()) return;  // stopping
      event = std::move(_events.front());
      _events.pop_front();
      // Set in the same locked step as the pop; otherwise Drain could see an empty queue and
      // return while the event is still running.
      _busy = true;
    }
    {
      // _mutex is free here, so a handler may call Play or Report. It must not call SetListener,
      // which would wait for this very lock.
      std::lock_guard lock(_listenerMutex);
      if (_listener) event(*_listener);
    }
    {
      std::lock_guard lock(_mutex);
      _busy = false;
    }
    _changed.notify_all();
  }
}

void RVAdStandIn::SetListener(AdListener* listener) {
  std::lock_guard lock(_listenerMutex);
  _listener = listener;
}

void RVAdStandIn::Report(std::function<void(AdListener&)> event) {
  {
    std::lock_guard lock(_mutex);
    if (_stop) return;
    _events.push_back(std::move(event));
  }
  // Wakes all waiters because the worker and Drain share one condition; waking a single one could
  // pick Drain and leave the worker asleep.
  _changed.notify_all();
}

// Must not be called from a listener's handler: _busy stays true until that handler returns, so
// the wait would not end.
void RVAdStandIn::Drain() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _events.empty() && !_busy; });
}

void RVAdStandIn::Load(AdKind kind, int request) {
  // _panel is a weak handle, so a panel lost with its world is made again here. Without a world
  // the ad is still reported as prepared, and its play waits in the queue until a panel takes it.
  if (!_panel && engine::World::exists()) {
    engine::World& world = engine::World::current();
    engine::Object& o = world.CreateObject(RVAdStandInPanel::kObjectName);
    world.MakePersistent(o);
    o.AddComponent<engine::ui::Panel>().depth = RVAdStandInPanel::kPanelDepth;
    o.AddComponent<RVAdStandInPanel>();
    _panel = &o;
  }
  Report([kind, request](AdListener& l) { l.OnPrepareSuccess(kind, request, kAppId, false); });
}

// Needs no notify: the panel polls this queue each frame, and the worker does not wait on it.
void RVAdStandIn::Play(AdKind kind, int request) {
  std::lock_guard lock(_mutex);
  _plays.push_back({kind, request});
}

bool RVAdStandIn::TakePlay(Pending& play) {
  std::lock_guard lock(_mutex);
  if (_plays.empty()) return false;
  play = _plays.front();
  _plays.pop_front();
  return true;
}

// Null as well when no provider is set or another kind is in use; the panel then finds no plays
// and reports nothing.
RVAdStandIn* RVAdStandIn::current() { return dynamic_cast<RVAdStandIn*>(engine::services::FindAdProvider()); }

void RVAdStandIn::InstallUnlessSet() {
  if (engine::services::FindAdProvider()) return;
  engine::services::SetAdProvider(std::make_unique<RVAdStandIn>());
  engine::LogInfo("ads: the sponsor panel stands in for rewarded videos");
}

// ---- The panel ---------------------------------------------------------------------------------

engine::Vec2 RVAdStandInPanel::closePosition() {
  const engine::Vec3 p = RVGameManager::instance().AnchorPositionTop({kCloseOffset.x, kCloseOffset.y, 0});
  return {p.x, p.y};
}

void RVAdStandInPanel::OnCreate() { Build(); }

void RVAdStandInPanel::Build() {
  const auto white = WhitePixel();
  // The visible parts hang under a child object, so hiding them leaves the panel's own object
  // active to poll for the next play.
  engine::Object& screen = object().AddChild(kScreenName);
  _screen = &screen;
  AddBox(screen, white, kScreenSize, kScreenColor, 0);
  // The screen takes every touch, so nothing below the ad reacts while it shows.
  screen.AddComponent<engine::ui::TouchArea>().size = kScreenSize;

  engine::Object& sponsor = screen.AddChild("Sponsor");
  AddBox(sponsor, white, kSponsorSize, kSponsorColor, 1);
  AddBox(sponsor.AddChild("Inner"), white, kSponsorInnerSize, kSponsorInnerColor, 2);
  _countdown = &AddLabel(sponsor.AddChild("Countdown"), kCountdownFontSize, kCountdownColor, 3);
  engine::Object& back = sponsor.AddChild("ProgressBack");
  back.transform().localPosition = {0, kProgressY, 0};
  AddBox(back, white, kProgressSize, kProgressBackColor, 3);
  engine::Object& progress = back.AddChild("Progress");
  // The bar starts at the left end of its back, at -560 / 2 = -280, and with its left pivot grows
  // to the right from zero width.
  progress.transform().localPosition = {-kProgressSize.x * 0.5f, 0, 0};
  _progress = &AddBox(progress, white, {0, kProgressSize.y}, kProgressColor, 4);
  _progress->pivot = engine::ui::Pivot::Left;

  engine::Object& close = screen.AddChild(kCloseName);
  // Read once while building; the button keeps this place afterwards.
  const engine::Vec2 at = closePosition();
  close.transform().localPosition = {at.x, at.y, 0};
  AddBox(close, white, kCloseSize, kCloseColor, 4);
  close.AddComponent<engine::ui::TouchArea>().size = kCloseSize;
  _close = &close.AddComponent<engine::ui::Button>();
  _close->AddOnClick([this] { OnClickClose(); });
  _closeMark = &AddLabel(close.AddChild("Mark"), kCloseFontSize, kScreenColor, 5);
  RVMessageManager::instance().SetMessage(*_closeMark, std::string("\xC3\x97"));  // the multiplication sign

  screen.SetActive(false);
}

void RVAdStandInPanel::OnFrame() {
  // Plays that arrive while an ad shows stay queued; the next is taken in a frame after this one
  // has been closed.
  if (_showing) {
    UpdateCountdown();
    return;
  }
  RVAdStandIn* provider = RVAdStandIn::current();
  RVAdStandIn::Pending play;
  if (provider && provider->TakePlay(play)) Show(play);
}

void RVAdStandInPanel::Show(const RVAdStandIn::Pending& play) {
  _play = play;
  _showing = true;
  _shownAt = world().timeAsDouble();
  // No countdown value equals -1, so the first update always sets the text and the button colour,
  // even when the last ad ended on the same second.
  _shownSeconds = -1;
  _screen->SetActive(true);
  UpdateCountdown();
  if (RVAdStandIn* provider = RVAdStandIn::current())
    provider->Report([play](AdListener& l) { l.OnStartPlaying(play.kind, play.request, kAppId, kNetwork); });
}

void RVAdStandInPanel::UpdateCountdown() {
  // For an ad shown at 10.0 and a time of 12.3, 2.7 seconds are left: the bar is 560 * (1 - 2.7 /
  // 5) = 257.6 wide and the count reads 3.
  const double left = RVAdStandIn::kCountdownSeconds - (world().timeAsDouble() - _shownAt);
  _remaining = static_cast<float>(std::max(0.0, left));
  _progress->size.x = kProgressSize.x * (1.0f - _remaining / RVAdStandIn::kCountdownSeconds);
  // Rounding up keeps the count at 1 until the time is fully gone, so the button lights up exactly
  // when OnClickClose would count the ad as watched.
  const int seconds = static_cast<int>(std::ceil(_remaining));
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  // The seconds left; once they have run out the count goes and the ad may be closed for its
  // reward.
  _countdown->object().SetActive(seconds > 0);
  _close->SetDefaultColor(seconds > 0 ? kCloseWaitingColor : kCloseColor);
  if (seconds > 0) RVMessageManager::instance().SetMessage(*_countdown, seconds);
}

void RVAdStandInPanel::OnClickClose() {
  // A repeated click on an ad already closed does nothing, so one play is closed only once.
  if (!_showing) return;
  UpdateCountdown();  // the touch may be handled before this frame's countdown step
  _showing = false;
  _screen->SetActive(false);
  const bool watched = _remaining <= 0;
  const RVAdStandIn::Pending play = _play;
  if (RVAdStandIn* provider = RVAdStandIn::current()) {
    // Finish must go ahead of close: the ad manager drops the callback on Closed, so a Finished
    // behind it would never reach the caller.
    if (watched)
      provider->Report([play](AdListener& l) { l.OnFinishPlaying(play.kind, play.request, kAppId, kNetwork); });
    provider->Report([play](AdListener& l) { l.OnClose(play.kind, play.request, kAppId, kNetwork); });
  }
}
