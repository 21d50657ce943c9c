#pragma once
// Owner of the player record, the settings, the save files and the game clock.
#include "framework/singleton_behaviour.h"

class RVNetworkManager final : public RVSingletonBehaviour<RVNetworkManager> {
 public:
  // Makes the manager from "Templates/NetworkManager" once.
  static void Load();
  void OnCreate() override;

  static inline bool _isLoaded = false;
};
