#pragma once
// The black fade between scenes, the loading animation, the busy indicator and the side bars.
#include "engine/core/routine.h"
#include "framework/singleton_behaviour.h"

class RVFadeManager final : public RVSingletonBehaviour<RVFadeManager> {
 public:
  // Makes the manager from "Templates/FadeManager" once.
  static void Load();
  void OnCreate() override;

  enum class MODE : int { None = 0, In = 1, Out = 2 };

  // At rest and fully black: how every scene starts.
  void SetBlackAtRest();
  bool isFading() const { return _mode != MODE::None; }
  bool isBlackBelt() const { return _isBlackBelt; }
  void SetBlackBelt(bool on) { _isBlackBelt = on; }
  float alpha() const { return _alpha; }

 private:
  MODE _mode = MODE::None;
  float _alpha = 1;
  float _target = 1;
  float _duration = 0;
  float _count = 0;
  bool _isLoading = false;
  int _loadingCount = 0;
  float _angle = 0;
  bool _isBlackBelt = false;

 public:
  static inline bool _isLoaded = false;
};
