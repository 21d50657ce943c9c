#pragma once
// Touch input: two touch slots with their phases and positions.
#include "engine/core/routine.h"
#include "framework/singleton_behaviour.h"

class RVInputManager final : public RVSingletonBehaviour<RVInputManager> {
 public:
  // Stepped routine: makes the manager from "Templates/InputManager" once.
  static engine::Routine Load();
  void OnCreate() override;

  static inline bool _isLoaded = false;
};
