/*
 * Loads animation atlases in batches, one batch per requester key, into a container that counts
 * references by name. RegistLoad must come before the load for its key, since the load works
 * through only the names queued there.
 */
#include "framework/animation_manager.h"

#include <algorithm>

#include "framework/resource_manager.h"

void RVAnimationManager::OnCreate() { OnAwake(false); }

void RVAnimationManager::RegistLoad(Key key, const std::string& atlasName) {
  // A name already held is counted but not queued again, even if another key is still loading it.
  if (!_atlasContainer.Retain(atlasName)) return;
  auto& names = _loadRegists[key];
  // A name can still be in the list when it was released before its load ran and is now registered
  // again.
  if (std::find(names.begin(), names.end(), atlasName) == names.end()) names.push_back(atlasName);
}

void RVAnimationManager::ExecLoad(Key key) {
  auto it = _loadRegists.find(key);
  if (it == _loadRegists.end()) return;
  std::vector<std::string> names = std::move(it->second);
  _loadRegists.erase(it);
  for (const std::string& name : names) {
    RVResource res = RVResourceManager::instance().LoadAnimation(name);
    if (res.asset().atlas) _atlasContainer.Set(name, res.asset().atlas, res.pack());
  }
}

engine::Routine RVAnimationManager::ExecLoadAsync(Key key) {
  auto it = _loadRegists.find(key);
  if (it == _loadRegists.end()) co_return;
  // A copy, because the map may change while the routine is suspended. The entry goes only after
  // the last load, so pending lists the whole batch until then.
  const std::vector<std::string> names = it->second;
  for (const std::string& name : names) {
    auto request = RVResourceManager::instance().LoadAnimationAsync(name);
    while (!request->isDone()) co_await engine::WaitFrame{};
    if (auto atlas = request->asset().atlas) _atlasContainer.Set(name, atlas, request->pack());
  }
  _loadRegists.erase(key);
}

std::vector<std::string> RVAnimationManager::pending(Key key) const {
  auto it = _loadRegists.find(key);
  return it == _loadRegists.end() ? std::vector<std::string>{} : it->second;
}
