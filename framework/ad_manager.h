#pragma once
// Rewarded video ads (and interstitials, which no screen shows). The provider reports from its own
// thread; the manager queues each result under a lock and hands them to the caller's callback in
// its frame hook, on the main thread, ending with Closed.
#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/core/routine.h"
#include "engine/services/ads.h"
#include "common/callback.h"
#include "common/singleton_behaviour.h"

enum class EAdResult : std::int32_t { None = 0, Finished = 1, Failed = 2, Closed = 3 };

class RVAdManager final : public RVSingletonBehaviour<RVAdManager>, public engine::services::AdListener {
 public:
  // Stepped routine: makes the manager from "Templates/AdManager" once.
  static engine::Routine Load();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnRemove() override;

  // Plays a rewarded video; `callback` gets this play's results, the last being Closed. A new
  // call replaces the callback and drops what the earlier ad reported so far and later.
  void PlayMovie(RVCallback<EAdResult> callback);
  void ShowInterstitial(RVCallback<EAdResult> callback);

  // Provider events (any thread).
  void OnPrepareSuccess(engine::services::AdKind kind, int request, const std::string& appId, bool manualMode) override;
  void OnPrepareFailure(engine::services::AdKind kind, int request, const std::string& appId, int errorCode,
                        const std::string& errorMessage, const std::vector<std::string>& networkErrors) override;
  void OnStartPlaying(engine::services::AdKind kind, int request, const std::string& appId,
                      const std::string& network) override;
  void OnFinishPlaying(engine::services::AdKind kind, int request, const std::string& appId,
                       const std::string& network) override;
  void OnFailedPlaying(engine::services::AdKind kind, int request, const std::string& appId,
                       const std::string& network, const std::vector<std::string>& networkErrors) override;
  void OnClose(engine::services::AdKind kind, int request, const std::string& appId,
               const std::string& network) override;

  static inline bool _isLoaded = false;

 private:
  struct Channel {
    RVCallback<EAdResult> callback;  // main thread only
    std::deque<EAdResult> results;   // under _lock
    int request = 0;                 // under _lock: the play whose results are wanted
  };
  void Start(engine::services::AdKind kind, RVCallback<EAdResult> callback);
  // Appends results of `request` when it is still the wanted one; answers whether it was.
  bool Append(engine::services::AdKind kind, int request, std::initializer_list<EAdResult> results);
  void Deliver(Channel& channel);
  Channel& channel(engine::services::AdKind kind) {
    return kind == engine::services::AdKind::Rewarded ? _movieReward : _interstitial;
  }

  Channel _movieReward, _interstitial;
  std::mutex _lock;
  int _nextRequest = 1;
  bool _subscribed = false;
};
