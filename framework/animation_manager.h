#pragma once
// RVAnimationManager: the scene's cache of animation atlases ("Animations/" + atlas name). A
// requester registers the names it needs under a key of its own, runs the load for that key (at
// once or as a stepped routine), and releases the names it no longer shows; the scene's exit
// clears the cache. Names are counted in an RVAtlasContainer.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/atlas_container.h"
#include "common/singleton_behaviour.h"

class RVAnimationManager final : public RVSingletonBehaviour<RVAnimationManager> {
 public:
  // A requester, compared by identity.
  using Key = const void*;

  void OnCreate() override;

  void RegistLoad(Key key, const std::string& atlasName);
  void ExecLoad(Key key);
  engine::Routine ExecLoadAsync(Key key);
  void Unload(const std::string& atlasName) { _atlasContainer.Release(atlasName); }
  std::shared_ptr<engine::gfx::Atlas> GetAtlas(const std::string& atlasName) const { return _atlasContainer.Get(atlasName); }
  void Clear() { _atlasContainer.Clear(); }

  const RVAtlasContainer& atlasContainer() const { return _atlasContainer; }
  // The names of a key still waiting for its load (empty when it has none).
  std::vector<std::string> pending(Key key) const;

 private:
  RVAtlasContainer _atlasContainer;
  std::map<Key, std::vector<std::string>> _loadRegists;
};
