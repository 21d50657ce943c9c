/*
 * Flushes folders after renames, counting the flushes that succeed, and clears out leftover
 * temporary files.
 */
#include "engine/services/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::services {
namespace {
std::atomic<std::uint64_t> g_syncs{0};
}  // namespace

bool SyncFolderOf(const std::string& path) {
  const std::filesystem::path p(path);
  // A bare name such as "prefs.json" has no parent path, so the current folder is flushed.
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool ok = ::fsync(dir) == 0;
  ::close(dir);
  if (ok) ++g_syncs;
  return ok;
}

bool RenameDurably(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // The flush's result is not passed on: true means the file has its new name.
  SyncFolderOf(to);
  return true;
}

void RemoveStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    // Kept apart from ec, which ends the loop: one file that cannot be checked or removed does not
    // stop the rest.
    std::error_code kind;
    if (p.extension() != ".tmp" || !it->is_regular_file(kind)) continue;
    if (fs::remove(p, kind)) LogInfo("files: removed " + p.string() + ", left by a write that did not finish");
  }
}

std::uint64_t FolderSyncCount() { return g_syncs; }

}  // namespace engine::services
