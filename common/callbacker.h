#pragma once
// The owner's one callback: windows and controllers report an event of their owner's EVENT enum
// with an argument array through it. RVClickCallbacker forwards a tap on its scene object (the
// dimming overlays use it).
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/touch_area.h"
#include "common/base.h"
#include "common/callback.h"

// The argument array that travels with an event (empty when there is nothing to report).
using RVArgs = engine::Args;

template <class T>
class RVICallbacker : public RVBase {
 public:
  using Callback = RVCallback<T, RVArgs>;

  // Replaces any earlier callback; owners set it once, in their first-frame hook.
  void SetCallback(Callback callback) { _callback = std::move(callback); }
  // Reports without closing; an event without a stored callback is dropped.
  void ExecCallback(T v, const RVArgs& args) {
    if (_callback) {
      auto callback = _callback;  // the handler may set a new callback
      callback(v, args);
    }
  }
  bool hasCallback() const { return static_cast<bool>(_callback); }

 protected:
  Callback _callback;
};

class RVClickCallbacker : public engine::Component, public engine::ui::TouchReceiver {
 public:
  // None clears it.
  void SetCallback(RVCallback<> callback) { _callback = std::move(callback); }
  bool hasCallback() const { return static_cast<bool>(_callback); }
  void OnClick() override {
    if (_callback) {
      auto callback = _callback;
      callback();
    }
  }

 private:
  RVCallback<> _callback;
};
