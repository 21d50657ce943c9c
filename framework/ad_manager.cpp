/*
 * Turns the provider's ad events, which may arrive on any thread, into results for the caller's
 * callback on the main thread. A play stores the callback, takes a new request number and asks the
 * provider to load; the prepared event starts the ad, and later events queue results under _lock
 * until OnFrame hands them out. An event whose number is not its channel's current one adds no
 * result.
 */
#include "framework/ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/ad_stand_in.h"
#include "common/manager_loader.h"

using engine::services::AdKind;

static engine::StaticReset s_reset([] { RVAdManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/AdManager", [](engine::Object& root) {
  // On the desktop the sponsor panel plays the ads, unless another provider has been set.
  RVAdStandIn::InstallUnlessSet();
  // The provider is in place before the manager exists, because the manager subscribes to it on
  // its first frame or first play.
  root.AddComponent<RVAdManager>();
});

namespace {
const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "MovieReward" : "Interstitial"; }
void LogEvent(AdKind kind, const char* event, const std::string& appId, const std::string& detail) {
  engine::LogInfo(std::string("ad ") + KindName(kind) + "_" + event + " app=" + appId + (detail.empty() ? "" : " ") + detail);
}
}  // namespace

engine::Routine RVAdManager::Load() { return RVMakeManagerAsync("AdManager", _isLoaded); }

void RVAdManager::OnCreate() {
  if (!OnAwake(true)) return;
}

// May run twice, once early from Start and once as the frame hook; the second run only sets the
// same listener again.
void RVAdManager::OnFirstFrame() {
  engine::services::adProvider().SetListener(this);
  _subscribed = true;
}

void RVAdManager::OnRemove() {
  // A manager that never subscribed leaves the provider's listener alone, since it may belong to
  // another instance.
  if (_subscribed) engine::services::adProvider().SetListener(nullptr);
  _subscribed = false;
}

void RVAdManager::PlayMovie(RVCallback<EAdResult> callback) { Start(AdKind::Rewarded, std::move(callback)); }
void RVAdManager::ShowInterstitial(RVCallback<EAdResult> callback) { Start(AdKind::Interstitial, std::move(callback)); }

void RVAdManager::Start(AdKind kind, RVCallback<EAdResult> callback) {
  if (!_subscribed) OnFirstFrame();  // asked before its first frame: listen now
  Channel& c = channel(kind);
  c.callback = std::move(callback);
  int request;
  {
    std::lock_guard lock(_lock);
    // Clearing and renumbering share one lock: a late event either lands before and is cleared, or
    // comes after and is refused. Numbers start at 1, so a channel at 0 matches no play.
    c.results.clear();
    request = c.request = _nextRequest++;
  }
  engine::services::adProvider().Load(kind, request);
}

bool RVAdManager::Append(AdKind kind, int request, std::initializer_list<EAdResult> results) {
  std::lock_guard lock(_lock);
  Channel& c = channel(kind);
  if (request != c.request) return false;  // a late event of an earlier ad
  for (EAdResult r : results) c.results.push_back(r);
  return true;
}

void RVAdManager::OnFrame() {
  Deliver(_movieReward);
  Deliver(_interstitial);
}

void RVAdManager::Deliver(Channel& c) {
  for (;;) {
    EAdResult result;
    {
      std::lock_guard lock(_lock);
      if (c.results.empty()) return;
      result = c.results.front();
      c.results.pop_front();
    }
    // Copied and called outside the lock, so the callback may itself start a new play, which
    // replaces c.callback and takes _lock.
    RVCallback<EAdResult> cb = c.callback;
    if (result == EAdResult::Closed) {
      // The channel is reset before the callback runs; done afterwards, it would wipe out a play
      // started from inside the callback.
      c.callback = nullptr;
      std::lock_guard lock(_lock);
      c.request = 0;  // nothing more is wanted until the next play
    }
    if (cb) cb(result);
  }
}

void RVAdManager::OnPrepareSuccess(AdKind kind, int request, const std::string& appId, bool manualMode) {
  LogEvent(kind, "PrepareSuccess", appId, manualMode ? "manual" : "auto");
  bool current;
  {
    std::lock_guard lock(_lock);
    current = channel(kind).request == request;
  }
  if (current) engine::services::adProvider().Play(kind, request);
}

void RVAdManager::OnPrepareFailure(AdKind kind, int request, const std::string& appId, int errorCode,
                                   const std::string& errorMessage, const std::vector<std::string>&) {
  LogEvent(kind, "PrepareFailure", appId, "code=" + std::to_string(errorCode) + " " + errorMessage);
  // An ad that never opened has no close event to wait for, so Closed is queued here to end the
  // play for the caller.
  Append(kind, request, {EAdResult::Failed, EAdResult::Closed});
}

void RVAdManager::OnStartPlaying(AdKind kind, int, const std::string& appId, const std::string& network) {
  LogEvent(kind, "StartPlaying", appId, network);
}

void RVAdManager::OnFinishPlaying(AdKind kind, int request, const std::string& appId, const std::string& network) {
  LogEvent(kind, "FinishPlaying", appId, network);
  Append(kind, request, {EAdResult::Finished});
}

void RVAdManager::OnFailedPlaying(AdKind kind, int request, const std::string& appId, const std::string& network,
                                  const std::vector<std::string>&) {
  LogEvent(kind, "FailedPlaying", appId, network);
  Append(kind, request, {EAdResult::Failed});
}

void RVAdManager::OnClose(AdKind kind, int request, const std::string& appId, const std::string& network) {
  LogEvent(kind, "CloseAd", appId, network);
  Append(kind, request, {EAdResult::Closed});
}
