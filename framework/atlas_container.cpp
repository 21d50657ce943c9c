/*
 * Keeps atlases and their packs under a name for as long as references to it remain. The entry
 * appears with the first Retain, before any atlas exists, and Set fills it when the load ends.
 */
#include "framework/atlas_container.h"

bool RVAtlasContainer::Retain(const std::string& name) {
  // A new entry starts at count 0 and is raised to 1 below; a name already held keeps its atlas.
  auto [it, added] = _container.try_emplace(name);
  ++it->second.count;
  return added;
}

void RVAtlasContainer::Release(const std::string& name) {
  auto it = _container.find(name);
  if (it == _container.end()) return;
  if (--it->second.count > 0) return;
  if (it->second.pack) it->second.pack->Unload(true);
  // Dropping the entry frees the atlas once no sprite shows it any more.
  _container.erase(it);
}

void RVAtlasContainer::Set(const std::string& name, std::shared_ptr<engine::gfx::Atlas> atlas, std::shared_ptr<RVAssetPack> pack) {
  auto it = _container.find(name);
  // The name may have been released during its load; the late result is then not stored and does
  // not count as an arrival.
  if (it == _container.end()) return;
  it->second.atlas = std::move(atlas);
  it->second.pack = std::move(pack);
  ++_arrivals;
}

std::shared_ptr<engine::gfx::Atlas> RVAtlasContainer::Get(const std::string& name) const {
  auto it = _container.find(name);
  return it == _container.end() ? nullptr : it->second.atlas;
}

// Ignores the counts; a Release that comes later for a cleared name finds no entry and does
// nothing.
void RVAtlasContainer::Clear() {
  for (auto& [name, info] : _container)
    if (info.pack) info.pack->Unload(true);
  _container.clear();
}

std::int32_t RVAtlasContainer::count(const std::string& name) const {
  auto it = _container.find(name);
  return it == _container.end() ? 0 : it->second.count;
}
