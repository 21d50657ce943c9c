#pragma once
// The sharing service of the MVP screen (posts a picture to a network).
#include "engine/core/routine.h"
#include "common/singleton_behaviour.h"

class RVSharePlugin final : public RVSingletonBehaviour<RVSharePlugin> {
 public:
  // Makes the manager from "Templates/SharePlugin" once.
  static void Load();
  void OnCreate() override;

  static inline bool _isLoaded = false;
};
