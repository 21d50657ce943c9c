#pragma once
// RVResourceManager: the one access layer through which the game loads its built-in resources by
// path (object templates, animation and card-art atlases, textures, text resources), at once or
// through a request that a stepped routine polls; it also owns the texture table, read once at
// start-up.
//
// An atlas resource at path P is the atlas files P.png and P.atlas (engine/gfx/atlas.h): the
// loaded asset carries the atlas. A texture is P.png, a template a registered object template, a
// text resource the file itself.
//
// The dormant asset packs: files under the persistent data folder's "DL" folder that a request
// could open and take an asset out of. Nothing in the game makes such a request; the machinery is
// carried, and every path it builds from a name is kept inside that folder.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/texture.h"
#include "common/callback.h"
#include "framework/texture_data.h"

// What a load delivered (at most one of the kinds is set).
struct RVAsset {
  std::shared_ptr<engine::gfx::Atlas> atlas;      // an atlas resource
  std::shared_ptr<engine::gfx::Texture> texture;  // a plain texture
  std::string templatePath;                        // a registered object template
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // a text resource
  bool empty() const { return !atlas && !texture && templatePath.empty() && !bytes; }
  bool isAtlas() const { return atlas != nullptr; }
};

// An opened asset pack: a folder under "DL" whose files are its assets.
class RVAssetPack {
 public:
  explicit RVAssetPack(std::string folder) : _folder(std::move(folder)) {}
  // An asset by name inside the pack; empty for a name that would leave the pack.
  RVAsset LoadAsset(const std::string& name) const;
  // Closes the pack; with `unloadAll` the assets already taken from it are dropped too.
  void Unload(bool unloadAll) { _closed = true; }
  bool closed() const { return _closed; }
  const std::string& folder() const { return _folder; }

 private:
  std::string _folder;
  bool _closed = false;
};

// A reference-counted holder of one opened pack (carried; nothing in the game uses it).
class RVPackTemplate {
 public:
  explicit RVPackTemplate(std::shared_ptr<RVAssetPack> pack) : _pack(std::move(pack)) {}
  void Retain() { ++_refCount; }
  // Closes the pack (keeping what was taken from it) when the count falls to 0 or below.
  bool Release();
  const std::shared_ptr<RVAssetPack>& pack() const { return _pack; }
  std::int32_t refCount() const { return _refCount; }

 private:
  std::shared_ptr<RVAssetPack> _pack;
  std::int32_t _refCount = 0;
};

// The result of a synchronous load.
class RVResource {
 public:
  RVResource() = default;
  RVResource(std::shared_ptr<RVAssetPack> pack, RVAsset asset) : _pack(std::move(pack)), _asset(std::move(asset)) {}
  const std::shared_ptr<RVAssetPack>& pack() const { return _pack; }
  const RVAsset& asset() const { return _asset; }

 private:
  std::shared_ptr<RVAssetPack> _pack;
  RVAsset _asset;
};

// A load that completes in a later frame; polled through isDone.
class RVLoadOperation {
 public:
  virtual ~RVLoadOperation() = default;
  virtual bool isDone() = 0;
  virtual RVAsset asset() { return {}; }
  virtual std::shared_ptr<RVAssetPack> pack() { return nullptr; }
};

// A running asynchronous load that the caller polls.
class RVResourceRequest {
 public:
  // Built-in form.
  explicit RVResourceRequest(std::shared_ptr<RVLoadOperation> builtIn) : _resReqL(std::move(builtIn)) {}
  // Pack form: an opening pack, the asset to take from it and the pack file's path.
  RVResourceRequest(std::shared_ptr<RVLoadOperation> packOpen, std::string assetName, std::string packName)
      : _abcResReq(std::move(packOpen)), _assetName(std::move(assetName)), _packName(std::move(packName)), _reloadCount(3) {}

  RVAsset asset() const;
  std::shared_ptr<RVAssetPack> pack() const;
  bool isDone();

 private:
  std::shared_ptr<RVLoadOperation> _abcResReq;
  std::shared_ptr<RVLoadOperation> _resReq;
  std::string _assetName;
  std::string _packName;
  std::int32_t _reloadCount = 0;
  std::shared_ptr<RVLoadOperation> _resReqL;
};

// What the download step reports to the title: nothing to download, a download needed (it goes on
// and reports again), finished, or failed.
enum class DOWNLOAD_RESULT : std::int32_t { None = 0, Need = 1, Finished = 2, Error = 3 };

class RVResourceManager {
 public:
  // What a typed asynchronous load expects.
  enum class Kind { Any, Atlas, Texture, Template, Text };

  static RVResourceManager& instance();

  // Reads the texture table from "Data/texture" (once, at start-up).
  static void Initialize() { instance().InitializeTable(); }
  void InitializeTable();
  // Puts rows in the table as Initialize does (a later row replaces an earlier one).
  void SetTextureTable(const std::vector<RVTextureData>& rows);
  const RVTextureData* GetTextureData(TEXTURE id) const;

  RVResource Load(const std::string& path, Kind kind = Kind::Any) const;
  RVResource LoadAnimation(const std::string& atlasName) const { return Load(AnimationPath(atlasName), Kind::Atlas); }
  // Only the sprite table of an animation atlas, without its picture.
  static std::shared_ptr<const std::vector<engine::gfx::AtlasSprite>> LoadAnimationTable(const std::string& atlasName) {
    return engine::gfx::Atlas::LoadTable(AnimationPath(atlasName));
  }
  static std::string AnimationPath(const std::string& atlasName) { return "Animations/" + atlasName; }
  RVResource LoadTemplate(const std::string& name) const { return Load("Templates/" + name, Kind::Template); }
  std::shared_ptr<RVResourceRequest> LoadAsync(const std::string& path, Kind kind = Kind::Any) const;
  std::shared_ptr<RVResourceRequest> LoadAnimationAsync(const std::string& atlasName) const {
    return LoadAsync(AnimationPath(atlasName), Kind::Atlas);
  }
  std::shared_ptr<RVResourceRequest> LoadAsync(TEXTURE id) const { return LoadAsync(GetTextureData(id)); }
  std::shared_ptr<RVResourceRequest> LoadAsync(const RVTextureData* row) const;
  // Stepped routine: the template at "Templates/" + name, handed to the callback (or none).
  engine::Routine LoadTemplateAsync(std::string name, RVCallback<const std::string*> callback);

  void UnloadTemplate(const std::string&) {}
  static void UnloadScene(const std::string&) {}
  static void PostLoadScene() {}
  void Unload(const RVAsset&) {}
  void UnloadDependencies(const std::string&) {}
  engine::Routine LoadSceneAsync(std::string sceneName);
  engine::Routine LoadDependencies(std::string fileName);
  bool LoadManifest() { return false; }

  // Where a pack file of that name would lie: the persistent data folder + "/DL/" + name; "" for
  // a name that would lead out of that folder.
  static std::string Path(const std::string& fileName);
  // A pack-form request over the pack file at Path(packName) (the dormant way of loading).
  std::shared_ptr<RVResourceRequest> LoadFromPackAsync(const std::string& packName, const std::string& assetName) const;

  // Stepped routine: one frame, then the result callback with None (nothing to download).
  engine::Routine DownloadData(RVCallback<DOWNLOAD_RESULT> result, RVCallback<float> progress);

 private:
  std::map<TEXTURE, RVTextureData> _textureData;
};
