#pragma once
// RVAtlasContainer: atlases counted by name. A name is held from its first Retain until its count
// falls to 0 or below (or Clear); while held it may still be loading (no atlas yet).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/gfx/atlas.h"
#include "framework/resource_manager.h"

class RVAtlasContainer {
 public:
  struct AtlasInfo {
    std::shared_ptr<engine::gfx::Atlas> atlas;
    std::shared_ptr<RVAssetPack> pack;
    std::int32_t count = 0;
  };

  // Adds one reference; true exactly when the name was not held before.
  bool Retain(const std::string& name);
  // Takes one reference away; at 0 or below the name is let go (its pack closed with its assets).
  void Release(const std::string& name);
  // Stores a loaded atlas under a held name; nothing for a name that is not held.
  void Set(const std::string& name, std::shared_ptr<engine::gfx::Atlas> atlas, std::shared_ptr<RVAssetPack> pack);
  // The atlas of a held name (null while it loads), null for a name not held.
  std::shared_ptr<engine::gfx::Atlas> Get(const std::string& name) const;
  void Clear();

  bool isHeld(const std::string& name) const { return _container.count(name) != 0; }
  // The reference count of a held name, 0 otherwise.
  std::int32_t count(const std::string& name) const;
  std::size_t size() const { return _container.size(); }
  // How many atlases every container of the process has been given so far: what waits for an
  // atlas looks again only once this has moved.
  static std::uint64_t arrivals() { return _arrivals; }

 private:
  std::map<std::string, AtlasInfo> _container;
  static inline std::uint64_t _arrivals = 0;
};
