#pragma once
// Making a file's new name outlive a power cut: a rename is only on the disk once the folder that
// holds the name has been flushed too. The preference store, the save files and the moves of a
// save pair aside all end with these. Each of those writes goes through "NAME.tmp" first.
#include <cstdint>
#include <string>

namespace engine::services {

// Flushes the folder that holds `path` to the disk (its directory entries). False when the folder
// cannot be opened or flushed.
bool SyncFolderOf(const std::string& path);
// Renames `from` to `to` (replacing it) and flushes the folder. False when the rename failed.
bool RenameDurably(const std::string& from, const std::string& to);
// Removes the temporary files ("NAME.tmp") in `folder` that a write cut short left behind: every
// regular file whose name ends in ".tmp" (each logged). Called once at start-up, before anything
// is written.
void RemoveStaleTemporaries(const std::string& folder);
// How many folder flushes SyncFolderOf has made in this process (tests check that a write made
// one after its rename).
std::uint64_t FolderSyncCount();

}  // namespace engine::services
