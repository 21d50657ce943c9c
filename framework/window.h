#pragma once
// RVWindow<T>: the animated window every dialog, menu and result screen of the game stands on. A
// popup opens and closes by a scale tween between `from` and `to` over a dimming overlay of its
// panel's RVFilter; a slide menu by a position tween. Each tween runs under one hold of the touch
// lock and plays the window effect; the close reports its event to the owner's one callback
// (T is the owner's EVENT enum).
//
// The order at the close end is fixed: the lock hold is released, then OnClosed, then the owner's
// callback, and the window is deactivated last, so an owner may open the next window (taking its
// own hold) or change the closing window's widgets inside the callback.
//
// A window holds at most one hold of its own tweens: a close started while the open tween still
// runs (or an open during a close) gives back the hold of the tween it interrupts, so the touch
// lock always comes back to where it was.
#include <functional>
#include <memory>
#include <utility>

#include "data/network_manager.h"
#include "data/network_result.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "common/callbacker.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"

// Window timing and look shared by every window of the game.
struct RVWindowStyle {
  static constexpr float kDuration = 0.2f;
  static constexpr engine::Color kFilterColor{0, 0, 0, 0.5f};
  // Where a popup that keeps a scroll view waits while it is closed.
  static constexpr engine::Vec3 kParkedPosition{-960, 0, 0};
};

template <class T>
class RVWindow : public RVICallbacker<T> {
 public:
  enum class TYPE : int { Popup = 0, Slide = 1 };

  void OnFirstFrame() override {
    engine::Object& self = this->object();
    if (type() == TYPE::Popup && hasScrollView()) _position = self.transform().localPosition;
    PutClosed();
    if (isFilter()) SetupFilter();
    self.SetActive(hasScrollView());
  }
  void OnFrame() override {}
  // Runs when the open animation has ended.
  virtual void OnOpened() {}
  // Closes over 0.2 s and reports `ev` with `args` to the owner at the end.
  virtual void Close(T ev, RVArgs args) { OnClose(RVWindowStyle::kDuration, ev, std::move(args)); }
  // Runs when the close animation has ended, before the owner is told.
  virtual void OnClosed() {}
  virtual TYPE type() const { return TYPE::Popup; }
  // The window dims what lies under it.
  virtual bool isFilter() const { return true; }
  virtual engine::Vec3 from() const { return {0, 0, 0}; }
  virtual engine::Vec3 to() const { return {1, 1, 1}; }
  virtual bool hasScrollView() const { return false; }

  RVFilter* filter() const { return _filter.get(); }
  // Whether one of this window's tweens holds the touch lock now.
  bool holdsTouchLock() const { return _tweenHold; }

  void OnOpen(float duration) {
    engine::Object& self = this->object();
    if (!hasScrollView()) self.SetActive(true);
    if (duration <= 0) {
      StopTweens();
      GiveBackHold();
      if (type() == TYPE::Slide) {
        self.transform().localPosition = to();
      } else {
        if (hasScrollView()) self.transform().localPosition = _position;
        self.transform().localScale = to();
      }
      if (isFilter())
        if (RVFilter* f = filter()) f->FadeIn(self, 0, RVWindowStyle::kFilterColor, nullptr);
      OnOpened();
      return;
    }
    GiveBackHold();
    TakeHold();
    engine::ui::Tween* tween = nullptr;
    if (type() == TYPE::Slide) {
      tween = &engine::ui::TweenPosition::Begin(self, duration, to());
    } else if (!hasScrollView()) {
      tween = &engine::ui::TweenScale::Begin(self, duration, to());
    } else {
      this->StartRoutine(OpenDelay(duration));
    }
    if (tween) {
      PlayWindowSound();
      tween->SetOnFinished(OpenEnd());
    }
    if (isFilter())
      if (RVFilter* f = filter()) f->FadeIn(self, duration, RVWindowStyle::kFilterColor, nullptr);
  }

  void OnClose(float duration, T ev, RVArgs args) {
    engine::Object& self = this->object();
    if (duration <= 0) {
      StopTweens();
      GiveBackHold();
      PutClosed();
      if (isFilter())
        if (RVFilter* f = filter()) f->FadeOut(self, 0, nullptr);
      OnClosed();
      this->ExecCallback(ev, args);
      if (!hasScrollView()) self.SetActive(false);
      return;
    }
    GiveBackHold();
    TakeHold();
    engine::ui::Tween* tween = nullptr;
    if (type() == TYPE::Slide) {
      tween = &engine::ui::TweenPosition::Begin(self, duration, from());
    } else {
      tween = &engine::ui::TweenScale::Begin(self, duration, from());
    }
    PlayWindowSound();
    engine::Weak<RVWindow> weak(this);
    tween->SetOnFinished([weak, ev, args = std::move(args)] {
      RVWindow* w = weak.get();
      if (!w) return;
      w->GiveBackHold();
      if (w->hasScrollView()) w->PutClosed();
      w->OnClosed();
      w->ExecCallback(ev, args);
      if (!w->hasScrollView()) w->object().SetActive(false);
    });
    if (isFilter())
      if (RVFilter* f = filter()) f->FadeOut(self, duration, nullptr);
  }

  // Finds the dimming-overlay pool under the same panel as this window.
  void SetupFilter() {
    _filter.reset();
    engine::Object* parent = this->object().parent();
    engine::ui::Panel* panel = SearchPanel(parent);
    for (RVFilter* f : this->world().template FindComponents<RVFilter>()) {
      if (SearchPanel(f->object().parent()) == panel) {
        _filter = f;
        return;
      }
    }
  }

  // The panel on `target` or the nearest one above it; null at the root.
  static engine::ui::Panel* SearchPanel(engine::Object* target) {
    for (engine::Object* o = target; o; o = o->parent())
      if (auto* p = o->GetComponent<engine::ui::Panel>()) return p;
    return nullptr;
  }

  // A popup that keeps a scroll view starts its open at the end of the frame.
  engine::Routine OpenDelay(float duration) {
    co_await engine::WaitEndOfFrame{};
    engine::Object& self = this->object();
    self.transform().localScale = from();
    self.transform().localPosition = _position;
    engine::ui::TweenScale::Begin(self, duration, to()).SetOnFinished(OpenEnd());
  }

  // Saves the player record under one hold of the touch lock; `callback` receives the result
  // before the hold is given back. The routine neither retries nor shows anything.
  engine::Routine SaveData(RVCallback<NETWORK_RESULT> callback) {
    RVGameManager::instance().retainDisableTouch();
    auto reported = std::make_shared<bool>(false);
    auto inner = [reported, callback](NETWORK_RESULT r) {
      if (*reported) return;
      *reported = true;
      if (callback) callback(r);
      RVGameManager::instance().releaseDisableTouch();
    };
    if (RVNetworkManager* network = RVNetworkManager::instance()) co_await network->SaveData(inner);
    // Without a network manager (or a save that ended without a word) the save did not happen:
    // say so rather than leave the caller waiting with the lock held.
    if (!*reported) inner(NETWORK_RESULT::Error);
  }

 protected:
  engine::Weak<RVFilter> _filter;
  engine::Vec3 _position;

 private:
  std::function<void()> OpenEnd() {
    engine::Weak<RVWindow> weak(this);
    return [weak] {
      RVWindow* w = weak.get();
      if (!w) return;
      w->GiveBackHold();
      w->OnOpened();
    };
  }
  void TakeHold() {
    RVGameManager::instance().retainDisableTouch();
    _tweenHold = true;
  }
  void GiveBackHold() {
    if (!_tweenHold) return;
    _tweenHold = false;
    RVGameManager::instance().releaseDisableTouch();
  }
  void PutClosed() {
    engine::Object& self = this->object();
    if (type() == TYPE::Slide) {
      self.transform().localPosition = from();
    } else if (!hasScrollView()) {
      self.transform().localScale = from();
    } else {
      self.transform().localScale = to();
      self.transform().localPosition = RVWindowStyle::kParkedPosition;
    }
  }
  void StopTweens() {
    engine::Object& self = this->object();
    auto stop = [](engine::ui::Tween* t) {
      if (!t) return;
      t->SetOnFinished(nullptr);
      t->SetEnabled(false);
    };
    stop(self.GetComponent<engine::ui::TweenPosition>());
    stop(self.GetComponent<engine::ui::TweenScale>());
  }
  static void PlayWindowSound() {
    RVPlaySe(SOUND::SE_Common_04_ShuffleAndSabWindow);
  }

  bool _tweenHold = false;
};
