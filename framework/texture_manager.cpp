/*
 * Answers picture requests from the common atlases, the counted container or a load still under
 * way, and queues a new load only when none of these applies. Request makes that choice, and
 * CLoadLoop works the queue from the front, storing each atlas before it calls the waiters.
 * Preload loads beside the queue and keeps its own list of waiters in _preloading, while
 * CommonLoad fills the set that Request looks at first.
 */
#include "framework/texture_manager.h"

#include "engine/core/statics.h"
#include "common/manager_loader.h"
#include "framework/resource_manager.h"

using engine::gfx::Atlas;

static engine::StaticReset s_reset([] { RVTextureManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/TextureManager", [](engine::Object& root) {
  root.AddComponent<RVTextureManager>();
});

void RVTextureManager::Waiter::operator()(const std::shared_ptr<Atlas>& atlas, const std::string& sprite) const {
  if (!callback) return;
  // The flag is needed because an empty weak_ptr also counts as expired: without it, a callback
  // given no receiver would never run.
  if (bound && receiver.expired()) return;
  callback(atlas, sprite);
}

RVTextureManager::LoadRegist::LoadRegist(const RVTextureData* data, Waiter waiter) : _data(data) {
  AddCallback(data, std::move(waiter));
}

// Waiters are grouped by row because rows sharing a file can name different sprites. Requests for
// rows A, B, A give the groups A (two waiters) and B (one), so both A waiters are called before
// B's.
void RVTextureManager::LoadRegist::AddCallback(const RVTextureData* row, Waiter waiter) {
  for (auto& [r, list] : _callbacks)
    if (r == row) {
      list.push_back(std::move(waiter));
      return;
    }
  _callbacks.push_back({row, {std::move(waiter)}});
}

void RVTextureManager::LoadRegist::ExecCallback(const std::shared_ptr<Atlas>& atlas) const {
  // A copy: a callback may ask for more pictures while this runs.
  auto callbacks = _callbacks;
  for (const auto& [row, list] : callbacks)
    for (const Waiter& w : list) w(atlas, row->_spriteName);
}

void RVTextureManager::Load() { RVMakeManager("TextureManager", _isLoaded); }

void RVTextureManager::OnCreate() {
  if (!OnAwake(true)) return;
}

void RVTextureManager::Load(TEXTURE id, Callback callback) { Request(id, Waiter{std::move(callback), {}, false}); }

void RVTextureManager::Load(TEXTURE id, const engine::Tracked& receiver, Callback callback) {
  Request(id, Waiter{std::move(callback), receiver.lifeToken(), true});
}

void RVTextureManager::Request(TEXTURE id, Waiter waiter) {
  const RVTextureData* row = RVResourceManager::instance().GetTextureData(id);
  if (!row) {
    waiter(nullptr, "");
    return;
  }
  // Common files are answered before Retain, so these requests add no reference to the container.
  if (auto it = _commonAtlas.find(row->_fileName); it != _commonAtlas.end()) {
    waiter(it->second, row->_spriteName);
    return;
  }
  // A true result makes this request the one that starts the load. On false the file is already
  // held, and the checks below find out whether it is loaded, queued or being preloaded.
  if (_atlasContainer.Retain(row->_fileName)) {
    _loadRegists.emplace_back(row, std::move(waiter));
    // One loop serves the whole queue; a request made while it runs, even from a callback, only
    // appends its entry.
    if (!_loadLooping) {
      _loadLooping = true;
      StartRoutine(CLoadLoop());
    }
    return;
  }
  if (auto atlas = _atlasContainer.Get(row->_fileName)) {
    waiter(atlas, row->_spriteName);
    return;
  }
  // The file being loaded stays at the front of the queue until its load ends, so late requests
  // for it can still join here.
  for (auto& entry : _loadRegists)
    if (entry.data()->_fileName == row->_fileName) {
      entry.AddCallback(row, std::move(waiter));
      return;
    }
  if (auto it = _preloading.find(row->_fileName); it != _preloading.end()) {
    it->second.emplace_back(row, std::move(waiter));
    return;
  }
  // Held, not loading and without an atlas: its load failed. The reference stays counted.
  waiter(nullptr, row->_spriteName);
}

engine::Routine RVTextureManager::CLoadLoop() {
  while (!_loadRegists.empty()) {
    const RVTextureData* row = _loadRegists.front().data();
    auto request = RVResourceManager::instance().LoadAsync(row);
    while (request && !request->isDone()) co_await engine::WaitFrame{};
    std::shared_ptr<Atlas> atlas = request ? request->asset().atlas : nullptr;
    // Stored before the waiters run, so a callback that asks for the same file again gets it from
    // the container.
    if (atlas) _atlasContainer.Set(row->_fileName, atlas, request->pack());
    // Taken off the queue before the callbacks run, so that a request they make starts afresh.
    LoadRegist entry = std::move(_loadRegists.front());
    _loadRegists.pop_front();
    entry.ExecCallback(atlas);
  }
  _loadLooping = false;
}

engine::Routine RVTextureManager::Preload(TEXTURE id) {
  const RVTextureData* row = RVResourceManager::instance().GetTextureData(id);
  if (!row || _commonAtlas.count(row->_fileName)) co_return;
  // A file already held is not loaded twice, and the routine ends here without waiting for a load
  // that may still be running.
  if (!_atlasContainer.Retain(row->_fileName)) co_return;
  const std::string file = row->_fileName;
  // The empty entry marks the file as loading; without it, Request would take a held file with no
  // atlas for a failed load.
  _preloading[file];
  auto request = RVResourceManager::instance().LoadAsync(row);
  while (request && !request->isDone()) co_await engine::WaitFrame{};
  std::shared_ptr<Atlas> atlas = request ? request->asset().atlas : nullptr;
  if (atlas) _atlasContainer.Set(file, atlas, request->pack());
  // The list is moved out and its entry erased before any waiter runs, so callbacks cannot change
  // the list being walked.
  auto waiting = std::move(_preloading[file]);
  _preloading.erase(file);
  for (auto& [r, w] : waiting) w(atlas, r->_spriteName);
}

engine::Routine RVTextureManager::CommonLoad(TEXTURE id) {
  const RVTextureData* row = RVResourceManager::instance().GetTextureData(id);
  if (!row || _commonAtlas.count(row->_fileName)) co_return;
  const std::string file = row->_fileName;
  auto request = RVResourceManager::instance().LoadAsync(row);
  while (request && !request->isDone()) co_await engine::WaitFrame{};
  // A failed load leaves no entry in the common set, so later requests for the file take the
  // counted path.
  if (!request) co_return;
  if (std::shared_ptr<Atlas> atlas = request->asset().atlas) {
    _commonAtlas[file] = atlas;
    if (auto pack = request->pack()) pack->Unload(false);
  }
}

void RVTextureManager::Unload(TEXTURE id) {
  if (const RVTextureData* row = RVResourceManager::instance().GetTextureData(id)) _atlasContainer.Release(row->_fileName);
}

void RVTextureManager::Clear() { _atlasContainer.Clear(); }
