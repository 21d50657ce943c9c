#pragma once
// Rewarded video and interstitial ads. A provider reports its events from a thread of its own, as
// an ad network's SDK does; every event names the request it belongs to, so that a late event of
// an earlier ad can be told apart from the current one's.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace engine::services {

enum class AdKind { Rewarded = 0, Interstitial = 1 };

// What the provider reports. Called on the provider's thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnPrepareSuccess(AdKind kind, int request, const std::string& appId, bool manualMode) = 0;
  virtual void OnPrepareFailure(AdKind kind, int request, const std::string& appId, int errorCode,
                                const std::string& errorMessage, const std::vector<std::string>& networkErrors) = 0;
  virtual void OnStartPlaying(AdKind kind, int request, const std::string& appId, const std::string& network) = 0;
  virtual void OnFinishPlaying(AdKind kind, int request, const std::string& appId, const std::string& network) = 0;
  virtual void OnFailedPlaying(AdKind kind, int request, const std::string& appId, const std::string& network,
                               const std::vector<std::string>& networkErrors) = 0;
  virtual void OnClose(AdKind kind, int request, const std::string& appId, const std::string& network) = 0;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual void SetListener(AdListener* listener) = 0;
  // Starts preparing an ad; the provider answers with prepare success or failure.
  virtual void Load(AdKind kind, int request) = 0;
  // Plays the prepared ad of that request (may be called from the listener's thread).
  virtual void Play(AdKind kind, int request) = 0;
};

// A scripted provider for tests: it does what it is told, from a worker thread when asked.
class ScriptedAdProvider final : public AdProvider {
 public:
  enum class Outcome { Watched, ClosedEarly, PrepareFails, PlayFails };
  ~ScriptedAdProvider() override;
  // Once it returns, no event is being reported to the old listener.
  void SetListener(AdListener* listener) override;
  void Load(AdKind kind, int request) override;
  void Play(AdKind kind, int request) override;

  // What the next Load leads to, and whether the events come from another thread.
  Outcome outcome = Outcome::Watched;
  bool fromWorkerThread = true;
  // Waits until every event so far has been reported.
  void Drain();
  // Requests seen, in order.
  std::vector<int> loads, plays;
  // Reports a close for an old request (an SDK that answers late).
  void ReportLateClose(AdKind kind, int request);

 private:
  void Run(std::function<void()> fn);
  void Report(const std::function<void(AdListener&)>& event);
  std::recursive_mutex mutex_;  // held while an event is reported
  AdListener* listener_ = nullptr;
  std::vector<std::unique_ptr<std::thread>> threads_;
};

// Answers every load with a prepare failure: a machine without ads.
class NoAdProvider final : public AdProvider {
 public:
  void SetListener(AdListener* listener) override { listener_ = listener; }
  void Load(AdKind kind, int request) override;
  void Play(AdKind, int) override {}

 private:
  AdListener* listener_ = nullptr;
};

// The provider the game uses (none set: NoAdProvider).
AdProvider& adProvider();
void SetAdProvider(std::unique_ptr<AdProvider> provider);
// The provider set so far, or null when none has been set or made yet.
AdProvider* FindAdProvider();

}  // namespace engine::services
