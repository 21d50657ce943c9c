/*
 * Keeps the program's one ad provider and implements two: one that refuses each load, and one that
 * acts out a chosen outcome. The scripted one records the requests and sends its listener the
 * matching events, either inline or from worker threads. Its mutex_ guards the listener and stays
 * held while an event is handled; since Play takes it and then calls Report, which takes it again,
 * it has to be recursive.
 */
#include "engine/services/ads.h"

#include "engine/core/statics.h"

namespace engine::services {
namespace {
std::unique_ptr<AdProvider>& Slot() {
  static std::unique_ptr<AdProvider> slot;
  return slot;
}
StaticReset s_reset([] { Slot().reset(); });
const std::string kAppId = "rvgame";
const std::string kNetwork = "scripted";
}  // namespace

void NoAdProvider::Load(AdKind kind, int request) {
  // The failure arrives before Load returns, on the caller's own thread.
  if (listener_) listener_->OnPrepareFailure(kind, request, kAppId, 1, "no ads on this machine", {});
}

// The workers use `this`, so they must end before the members go.
ScriptedAdProvider::~ScriptedAdProvider() { Drain(); }

void ScriptedAdProvider::Run(std::function<void()> fn) {
  if (fromWorkerThread)
    threads_.push_back(std::make_unique<std::thread>(std::move(fn)));
  else
    fn();
}

// Must not be called with mutex_ held: the threads being joined need it to report.
void ScriptedAdProvider::Drain() {
  // Joining in order also waits for threads that a running one started.
  for (size_t i = 0; i < threads_.size(); ++i)
    if (threads_[i]->joinable()) threads_[i]->join();
  threads_.clear();
}

void ScriptedAdProvider::SetListener(AdListener* listener) {
  // Waits for an event in progress on another thread, so once this returns no other thread is
  // still inside the old listener.
  std::lock_guard lock(mutex_);
  listener_ = listener;
}

void ScriptedAdProvider::Report(const std::function<void(AdListener&)>& event) {
  std::lock_guard lock(mutex_);
  if (listener_) event(*listener_);
}

void ScriptedAdProvider::Load(AdKind kind, int request) {
  loads.push_back(request);
  // Copied now, so that a change of outcome before the worker runs does not alter this load.
  const Outcome o = outcome;
  Run([this, kind, request, o] {
    Report([&](AdListener& l) {
      if (o == Outcome::PrepareFails)
        l.OnPrepareFailure(kind, request, kAppId, 3, "no fill", {"scripted: no fill"});
      else
        l.OnPrepareSuccess(kind, request, kAppId, false);
    });
  });
}

void ScriptedAdProvider::Play(AdKind kind, int request) {
  // Called from the prepare handler, on the same thread: the play's events follow in order.
  std::lock_guard lock(mutex_);
  plays.push_back(request);
  Report([&](AdListener& l) { l.OnStartPlaying(kind, request, kAppId, kNetwork); });
  // Watched gives start, finish, close; PlayFails gives start, failure, close; other outcomes give
  // start and close.
  switch (outcome) {
    case Outcome::Watched:
      Report([&](AdListener& l) { l.OnFinishPlaying(kind, request, kAppId, kNetwork); });
      break;
    case Outcome::PlayFails:
      Report([&](AdListener& l) { l.OnFailedPlaying(kind, request, kAppId, kNetwork, {"scripted: broken"}); });
      break;
    default: break;
  }
  Report([&](AdListener& l) { l.OnClose(kind, request, kAppId, kNetwork); });
}

void ScriptedAdProvider::ReportLateClose(AdKind kind, int request) {
  Run([this, kind, request] { Report([&](AdListener& l) { l.OnClose(kind, request, kAppId, kNetwork); }); });
}

AdProvider& adProvider() {
  auto& slot = Slot();
  // Filled on first use, so callers always get a provider; FindAdProvider answers null instead of
  // making one.
  if (!slot) slot = std::make_unique<NoAdProvider>();
  return *slot;
}

// Destroys the provider before it, so a reference from adProvider() must not be kept across this
// call.
void SetAdProvider(std::unique_ptr<AdProvider> provider) { Slot() = std::move(provider); }

AdProvider* FindAdProvider() { return Slot().get(); }

}  // namespace engine::services
