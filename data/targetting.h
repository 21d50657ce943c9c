#pragma once
// The receiver of the battlers' targeting choices, which the network manager's relay hands on
// (RVNetworkManager::RPC "Targetting"). The battle's actor registry implements it and registers
// itself with RVNetworkManager::SetTargetting for as long as it lives.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

class RVITargetting {
 public:
  virtual ~RVITargetting() = default;
  // `targetIds` is null when the action chose no target list.
  virtual void Targetting(float time, std::int32_t battlerId, engine::Vec3 position,
                          const std::vector<std::int32_t>* targetIds) = 0;
};
