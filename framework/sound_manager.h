#pragma once
// Music and sound effects by SOUND id.
#include "engine/core/routine.h"
#include "framework/singleton_behaviour.h"

class RVSoundManager final : public RVSingletonBehaviour<RVSoundManager> {
 public:
  // Stepped routine: makes the manager from "Templates/SoundManager" once.
  static engine::Routine Load();
  void OnCreate() override;

  static inline bool _isLoaded = false;
};
