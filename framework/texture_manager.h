#pragma once
// Reference-counted card-art atlases and the texture table.
#include "engine/core/routine.h"
#include "framework/singleton_behaviour.h"

class RVTextureManager final : public RVSingletonBehaviour<RVTextureManager> {
 public:
  // Makes the manager from "Templates/TextureManager" once.
  static void Load();
  void OnCreate() override;

  static inline bool _isLoaded = false;
};
