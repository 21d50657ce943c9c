/*
 * Turns resource paths into assets, either at once or through operations that a caller polls frame
 * by frame. Both ways for built-in resources end in LoadBuiltIn, which picks the form from the
 * wanted kind and the files present. A polled operation notes the frame of its creation and does
 * its work inside the first isDone call of a later frame. A pack request chains two such
 * operations, opening the pack and then reading one asset from it. The manager behind instance()
 * also holds the texture rows by id.
 */
#include "framework/resource_manager.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "framework/resource_tables.h"

namespace fs = std::filesystem;

namespace {

RVResourceManager* g_instance = nullptr;
// The reset leaves a null pointer, so the next instance() makes a manager with an empty texture
// table. References and row pointers taken before it are then dangling.
engine::StaticReset s_reset([] {
  delete g_instance;
  g_instance = nullptr;
});

std::uint64_t FrameNow() { return engine::World::exists() ? engine::World::current().frameCount() : 0; }

// Null means the file did not open. An empty file gives a non-null, empty vector, so its asset
// does not count as empty().
std::shared_ptr<const std::vector<std::uint8_t>> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  return std::make_shared<const std::vector<std::uint8_t>>((std::istreambuf_iterator<char>(in)),
                                                           std::istreambuf_iterator<char>());
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  // The error_code form does not throw on a file system error; such a path simply counts as
  // absent.
  return fs::is_regular_file(p, ec);
}

// Kind::Any tries template, atlas, texture and plain file in that order. The other kinds stop at
// their own form and return an empty asset if it is not there.
RVAsset LoadBuiltIn(const std::string& path, RVResourceManager::Kind kind) {
  using Kind = RVResourceManager::Kind;
  RVAsset asset;
  if (path.empty()) return asset;
  const fs::path root = engine::app::resourcePath();
  if ((kind == Kind::Any || kind == Kind::Template) && engine::World::exists() && engine::World::current().HasTemplate(path)) {
    asset.templatePath = path;
    return asset;
  }
  if (kind == Kind::Template) return asset;
  if (kind == Kind::Atlas) {
    asset.atlas = engine::gfx::Atlas::Load(path);  // files, or an atlas registered under the path
    return asset;
  }
  // This comes before the .png test because an atlas has a .png too, which would otherwise be
  // delivered as a plain texture. An atlas that fails to load falls through to that test.
  if (kind == Kind::Any && Exists(root / (path + ".atlas"))) {
    asset.atlas = engine::gfx::Atlas::Load(path);
    if (asset.atlas) return asset;
  }
  if ((kind == Kind::Any || kind == Kind::Texture) && Exists(root / (path + ".png"))) {
    asset.texture = engine::gfx::Texture::Load(path);
    return asset;
  }
  if (kind == Kind::Texture) return asset;
  // No extension is added here: "Data/texture" names the file itself.
  if (Exists(root / path)) asset.bytes = ReadFile(root / path);
  return asset;
}

// A built-in load: done in the frame after it was asked for, when it reads its resource.
class BuiltInLoad final : public RVLoadOperation {
 public:
  BuiltInLoad(std::string path, RVResourceManager::Kind kind) : path_(std::move(path)), kind_(kind), frame_(FrameNow()) {}
  bool isDone() override {
    // The comparison is strict: a request made in frame 10 is still pending when polled in frame
    // 10 and loads at the first poll from frame 11 on. Without a world no frames pass, so it loads
    // at once.
    if (!done_ && (!engine::World::exists() || FrameNow() > frame_)) {
      done_ = true;
      asset_ = LoadBuiltIn(path_, kind_);
    }
    return done_;
  }
  RVAsset asset() override {
    // Asking for the asset also polls, so it can trigger the load; within the frame of the request
    // it still returns an empty asset.
    isDone();
    return asset_;
  }

 private:
  std::string path_;
  RVResourceManager::Kind kind_;
  std::uint64_t frame_;
  bool done_ = false;
  RVAsset asset_;
};

// Opening a pack file (a folder under "DL"): done in the next frame; no pack when it is missing.
class PackOpen final : public RVLoadOperation {
 public:
  explicit PackOpen(std::string path) : path_(std::move(path)), frame_(FrameNow()) {}
  bool isDone() override {
    if (!done_ && (!engine::World::exists() || FrameNow() > frame_)) {
      done_ = true;
      std::error_code ec;
      // A missing folder still ends as done, with pack_ null. That null is how RVResourceRequest
      // recognises a failed open.
      if (!path_.empty() && fs::is_directory(path_, ec)) pack_ = std::make_shared<RVAssetPack>(path_);
    }
    return done_;
  }
  // Does not poll, unlike the asset() of the load operations: it stays null until isDone has
  // returned true.
  std::shared_ptr<RVAssetPack> pack() override { return pack_; }

 private:
  std::string path_;
  std::uint64_t frame_;
  bool done_ = false;
  std::shared_ptr<RVAssetPack> pack_;
};

class PackAssetLoad final : public RVLoadOperation {
 public:
  PackAssetLoad(std::shared_ptr<RVAssetPack> pack, std::string name) : pack_(std::move(pack)), name_(std::move(name)), frame_(FrameNow()) {}
  bool isDone() override {
    if (!done_ && (!engine::World::exists() || FrameNow() > frame_)) {
      done_ = true;
      // pack_ is used unchecked, so it must not be null; RVResourceRequest makes this operation
      // only once a pack has opened.
      asset_ = pack_->LoadAsset(name_);
    }
    return done_;
  }
  RVAsset asset() override {
    isDone();
    return asset_;
  }

 private:
  std::shared_ptr<RVAssetPack> pack_;
  std::string name_;
  std::uint64_t frame_;
  bool done_ = false;
  RVAsset asset_;
};

// A name is kept inside its folder: no absolute path, no "..", no empty part, no backslash.
bool IsConfinedName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
  fs::path p(name);
  if (p.is_absolute() || p.has_root_name()) return false;
  // A trailing slash gives an empty last part, so "a/" is refused while "a/b" passes.
  for (const auto& part : p)
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

}  // namespace

RVAsset RVAssetPack::LoadAsset(const std::string& name) const {
  RVAsset asset;
  if (_closed || !IsConfinedName(name)) return asset;
  fs::path file = fs::path(_folder) / name;
  if (Exists(file)) asset.bytes = ReadFile(file);
  return asset;
}

// After two Retains the first Release goes from 2 to 1 and returns false; the second reaches 0,
// closes the pack and returns true. The count starts at 0, so a Release without a Retain closes it
// as well.
bool RVPackTemplate::Release() {
  --_refCount;
  if (_refCount > 0) return false;
  if (_pack) _pack->Unload(false);
  return true;
}

RVAsset RVResourceRequest::asset() const {
  if (_resReqL) return _resReqL->asset();
  if (_resReq) return _resReq->asset();
  return {};
}

std::shared_ptr<RVAssetPack> RVResourceRequest::pack() const { return _abcResReq ? _abcResReq->pack() : nullptr; }

// For a pack request this drives the work as well as reporting it: nothing moves on unless it is
// called. The asset operation is tested before the opening one, since once it exists the opening
// is over.
bool RVResourceRequest::isDone() {
  if (_resReqL) return _resReqL->isDone();
  if (_resReq) return _resReq->isDone();
  if (!_abcResReq) return true;
  if (!_abcResReq->isDone()) return false;
  std::shared_ptr<RVAssetPack> opened = _abcResReq->pack();
  if (!opened) {
    // The count starts at 3, so the third failed open brings it to 0 and the request ends with
    // neither pack nor asset.
    if (--_reloadCount < 1) return true;
    // A finished operation keeps its result, so a retry needs a new one, which completes in a
    // later frame.
    _abcResReq = std::make_shared<PackOpen>(_packName);
    return false;
  }
  _resReq = std::make_shared<PackAssetLoad>(opened, _assetName);
  return false;
}

RVResourceManager& RVResourceManager::instance() {
  if (!g_instance) g_instance = new RVResourceManager;
  return *g_instance;
}

void RVResourceManager::InitializeTable() {
  if (auto rows = RVReadTextureTable()) SetTextureTable(*rows);
}

void RVResourceManager::SetTextureTable(const std::vector<RVTextureData>& rows) {
  // Rows are merged by id: the table is not cleared first, so ids missing from `rows` keep their
  // old entries.
  for (const auto& row : rows) _textureData[static_cast<TEXTURE>(row._id)] = row;
}

const RVTextureData* RVResourceManager::GetTextureData(TEXTURE id) const {
  auto it = _textureData.find(id);
  // The pointer leads into the map. Adding other ids leaves it valid, while setting the same id
  // again changes the row it points to.
  return it == _textureData.end() ? nullptr : &it->second;
}

RVResource RVResourceManager::Load(const std::string& path, Kind kind) const { return RVResource(nullptr, LoadBuiltIn(path, kind)); }

std::shared_ptr<RVResourceRequest> RVResourceManager::LoadAsync(const std::string& path, Kind kind) const {
  return std::make_shared<RVResourceRequest>(std::make_shared<BuiltInLoad>(path, kind));
}

std::shared_ptr<RVResourceRequest> RVResourceManager::LoadAsync(const RVTextureData* row) const {
  // An unknown texture id arrives here as a null row and gives a null request, not a finished one,
  // so check the result before polling it.
  if (!row) return nullptr;
  return LoadAsync("Textures/" + row->_fileName, row->_textureType == TEXTURE_TYPE::Texture ? Kind::Texture : Kind::Atlas);
}

engine::Routine RVResourceManager::LoadTemplateAsync(std::string name, RVCallback<const std::string*> callback) {
  auto request = LoadAsync("Templates/" + name, Kind::Template);
  while (!request->isDone()) co_await engine::WaitFrame{};
  if (!callback) co_return;
  RVAsset asset = request->asset();
  // The pointer refers to the local asset and is valid only during the callback; copy the string
  // to keep it.
  callback(asset.templatePath.empty() ? nullptr : &asset.templatePath);
}

engine::Routine RVResourceManager::LoadSceneAsync(std::string) { co_return; }
engine::Routine RVResourceManager::LoadDependencies(std::string) { co_return; }

std::string RVResourceManager::Path(const std::string& fileName) {
  if (!IsConfinedName(fileName)) {
    engine::LogOnce("pack:" + fileName, engine::LogLevel::Warning, "asset pack name refused: " + fileName);
    // An empty path makes PackOpen finish without a pack, so a refused name ends like a missing
    // one.
    return "";
  }
  return engine::app::persistentDataPath() + "/DL/" + fileName;
}

std::shared_ptr<RVResourceRequest> RVResourceManager::LoadFromPackAsync(const std::string& packName, const std::string& assetName) const {
  std::string path = Path(packName);
  return std::make_shared<RVResourceRequest>(std::make_shared<PackOpen>(path), assetName, path);
}

engine::Routine RVResourceManager::DownloadData(RVCallback<DOWNLOAD_RESULT> result, RVCallback<float> progress) {
  co_await engine::WaitFrame{};
  if (result) result(DOWNLOAD_RESULT::None);
}
