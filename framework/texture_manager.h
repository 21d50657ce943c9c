#pragma once
// RVTextureManager: turns a TEXTURE id into an atlas and a sprite name for a caller. Card art
// lives in atlas files loaded on demand, one file at a time in the order first asked for, and
// counted per file so that a file can go when no one shows it; two common files stay for the run.
//
// Every request is answered exactly once: with the atlas when it arrives, or with no atlas (null)
// when the id is not in the table or the file does not load, so no caller waits forever. A
// callback bound to a receiver is not called once that receiver has been destroyed.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/gfx/atlas.h"
#include "framework/atlas_container.h"
#include "common/singleton_behaviour.h"
#include "framework/texture_data.h"

class RVTextureManager final : public RVSingletonBehaviour<RVTextureManager> {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::gfx::Atlas>, const std::string& spriteName)>;

  // A callback, optionally bound to the lifetime of its receiver.
  struct Waiter {
    Callback callback;
    std::weak_ptr<char> receiver;
    bool bound = false;
    void operator()(const std::shared_ptr<engine::gfx::Atlas>& atlas, const std::string& sprite) const;
  };

  // One queued atlas file and everyone waiting for it, grouped by row in first-arrival order.
  class LoadRegist {
   public:
    LoadRegist(const RVTextureData* data, Waiter waiter);
    const RVTextureData* data() const { return _data; }
    void AddCallback(const RVTextureData* row, Waiter waiter);
    void ExecCallback(const std::shared_ptr<engine::gfx::Atlas>& atlas) const;

   private:
    const RVTextureData* _data;
    std::vector<std::pair<const RVTextureData*, std::vector<Waiter>>> _callbacks;
  };

  // Makes the manager from "Templates/TextureManager" once.
  static void Load();
  void OnCreate() override;

  // Asks for a picture: the callback receives the atlas and the row's sprite name.
  void Load(TEXTURE id, Callback callback = nullptr);
  void Load(TEXTURE id, const engine::Tracked& receiver, Callback callback);
  // Stepped routines: into the common set (kept for the run); into the counted cache.
  engine::Routine CommonLoad(TEXTURE id);
  engine::Routine Preload(TEXTURE id);
  void Unload(TEXTURE id);
  void Clear();

  const RVAtlasContainer& atlasContainer() const { return _atlasContainer; }
  bool isCommon(const std::string& fileName) const { return _commonAtlas.count(fileName) != 0; }
  std::size_t queueLength() const { return _loadRegists.size(); }
  bool loadLooping() const { return _loadLooping; }

  static inline bool _isLoaded = false;

 private:
  void Request(TEXTURE id, Waiter waiter);
  engine::Routine CLoadLoop();

  RVAtlasContainer _atlasContainer;
  std::map<std::string, std::shared_ptr<engine::gfx::Atlas>> _commonAtlas;
  std::list<LoadRegist> _loadRegists;
  bool _loadLooping = false;
  // Files a Preload is loading, with the requests that arrived meanwhile.
  std::map<std::string, std::vector<std::pair<const RVTextureData*, Waiter>>> _preloading;
};
