#pragma once
// Making a file's new name outlive a power cut: a rename is only on the disk once the folder that
// holds the name has been flushed too. The preference store, the save files and the moves of a
// save pair aside all end with these.
#include <cstdint>
#include <string>

namespace engine::services {

// Flushes the folder that holds `path` to the disk (its directory entries). False when the folder
// cannot be opened or flushed.
bool SyncFolderOf(const std::string& path);
// Renames `from` to `to` (replacing it) and flushes the folder. False when the rename failed.
bool RenameDurably(const std::string& from, const std::string& to);
// How many folder flushes SyncFolderOf has made in this process (tests check that a write made
// one after its rename).
std::uint64_t FolderSyncCount();

}  // namespace engine::services
