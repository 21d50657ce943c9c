#pragma once
// Tweens: a value of an object moved from `from` to `to` over `duration` seconds of frame time
// (which the game never scales), after `delay`, along an easing curve. A tween is playing while
// it is enabled; a tween played once disables itself at its end and then calls its one finished
// action. It starts moving in the frame after it was played.
//
//   auto& t = engine::ui::TweenScale::Begin(window, 0.2f, {1, 1, 1});
//   t.SetOnFinished([this] { OnOpened(); });
#include <functional>

#include "engine/core/object.h"

namespace engine::ui {

class Tween : public Component {
 public:
  enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Curve curve = Curve::Linear;
  Style style = Style::Once;

  // Plays towards `to` (or `from`) from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction (and shows it).
  void ResetToBeginning();
  // Shows the tween at `factor` (0..1 before the curve).
  void Sample(float factor);

  float factor() const { return factor_; }
  bool isPlaying() const { return enabled(); }
  bool playsForward() const { return direction_ > 0; }
  // The one action run when a run ends; a new one replaces it.
  void SetOnFinished(std::function<void()> action) { onFinished_ = std::move(action); }

  void OnFrame() override;

  // Eased value of a curve at t (0..1).
  static float Ease(Curve curve, float t);

 protected:
  // Puts the value at eased position `t` (0 = from, 1 = to).
  virtual void Apply(float t) = 0;
  // Prepares a fresh run of a Begin helper.
  void Restart(float duration);

 private:
  float factor_ = 0;
  float delayLeft_ = 0;
  int direction_ = 1;
  std::uint64_t playedFrame_ = 0;
  std::function<void()> onFinished_;
};

// The tween of type T on `object` (added when missing) set to run from its current value.
template <class T>
T& BeginTween(Object& object, float duration) {
  T* t = object.GetComponent<T>();
  if (!t) t = &object.AddComponent<T>();
  return *t;
}

class TweenPosition : public Tween {
 public:
  Vec3 from, to;
  static TweenPosition& Begin(Object& object, float duration, Vec3 to);
 protected:
  void Apply(float t) override;
};

class TweenScale : public Tween {
 public:
  Vec3 from = Vec3::one(), to = Vec3::one();
  static TweenScale& Begin(Object& object, float duration, Vec3 to);
 protected:
  void Apply(float t) override;
};

// Euler angles in degrees; turns about x or y are drawn as squashes.
class TweenRotation : public Tween {
 public:
  Vec3 from, to;
  static TweenRotation& Begin(Object& object, float duration, Vec3 to);
 protected:
  void Apply(float t) override;
};

// The colour of every widget on the object.
class TweenColor : public Tween {
 public:
  Color from = Color::white(), to = Color::white();
  static TweenColor& Begin(Object& object, float duration, Color to);
 protected:
  void Apply(float t) override;
};

// The alpha of the object's panel, else of its widgets.
class TweenAlpha : public Tween {
 public:
  float from = 1, to = 1;
  static TweenAlpha& Begin(Object& object, float duration, float to);
  static float CurrentAlpha(const Object& object);
 protected:
  void Apply(float t) override;
};

}  // namespace engine::ui
