#pragma once
// The desktop's rewarded-ad provider: in place of a video, a full-screen sponsor panel with a
// countdown. Closed once the countdown has run out, the ad counts as watched (finish, then
// close); closed before, it only closes. Like an ad network's SDK, it reports its events from a
// worker thread of its own; the panel lives on the main thread in the world.
//
// Threads: Load is called on the main thread, Play on any (the ad manager calls it from the
// prepare-success handler, on the worker). The panel takes the plays and reports what the player
// does; the worker passes each report to the listener, in order.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/ads.h"

namespace engine::ui {
class Button;
class Label;
class Picture;
}  // namespace engine::ui

class RVAdStandIn final : public engine::services::AdProvider {
 public:
  // Seconds of frame time the panel counts down before closing it earns the reward.
  static constexpr float kCountdownSeconds = 5.0f;

  struct Pending {
    engine::services::AdKind kind;
    int request;
  };

  RVAdStandIn();
  // Reports what is still queued, then stops the worker.
  ~RVAdStandIn() override;

  // Once it returns, no event is being reported to the old listener.
  void SetListener(engine::services::AdListener* listener) override;
  // Main thread: makes the panel's scene object when the world has none; the worker then reports
  // the ad prepared.
  void Load(engine::services::AdKind kind, int request) override;
  // Any thread: the panel shows the ad from its next frame (after any ad it is showing).
  void Play(engine::services::AdKind kind, int request) override;

  // Main thread (the panel): the next ad to show, in the order they were asked for.
  bool TakePlay(Pending& play);
  // Main thread (the panel): an event for the worker to report.
  void Report(std::function<void(engine::services::AdListener&)> event);
  // Waits until every event so far has been reported (tests).
  void Drain();

  // The stand-in when it is the provider the game uses, else null.
  static RVAdStandIn* current();
  // Makes the stand-in the game's provider unless one has been set (tests set their own).
  static void InstallUnlessSet();

 private:
  void Work();

  std::mutex _mutex;  // guards the queues and the worker's state
  std::condition_variable _changed;
  std::deque<std::function<void(engine::services::AdListener&)>> _events;
  std::deque<Pending> _plays;
  bool _busy = false;
  bool _stop = false;
  std::mutex _listenerMutex;  // held while an event is reported
  engine::services::AdListener* _listener = nullptr;
  engine::Weak<engine::Object> _panel;  // main thread
  std::thread _worker;
};

// The sponsor panel: hidden until an ad plays; then full screen above every other widget, with
// the seconds left, a bar that fills as they run out, and a close button that lights up when
// closing earns the reward.
class RVAdStandInPanel final : public engine::Component {
 public:
  // Names of the panel's objects.
  static constexpr const char* kObjectName = "AdStandIn";
  static constexpr const char* kScreenName = "Screen";
  static constexpr const char* kCloseName = "Close";
  static constexpr int kPanelDepth = 100000;

  void OnCreate() override;
  void OnFrame() override;

  bool isShowing() const { return _showing; }
  // Seconds left of the countdown (0 once it has run out).
  float remaining() const { return _remaining; }
  // Where the close button sits, in UI units.
  static engine::Vec2 closePosition();
  // What a tap on the close button does (tests may call it directly).
  void OnClickClose();

 private:
  void Build();
  void Show(const RVAdStandIn::Pending& play);
  void UpdateCountdown();

  engine::Object* _screen = nullptr;
  engine::ui::Label* _countdown = nullptr;
  engine::ui::Label* _closeMark = nullptr;
  engine::ui::Picture* _progress = nullptr;
  engine::ui::Button* _close = nullptr;
  RVAdStandIn::Pending _play{};
  bool _showing = false;
  double _shownAt = 0;  // world time when the ad appeared
  float _remaining = 0;
  int _shownSeconds = -1;
};
