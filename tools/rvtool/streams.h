#pragma once
// Shared by the nrbf and save commands: binary object streams back to back <-> JSON lines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/nrbf.h"

namespace rvtool {

// One line of JSON. The streams' values carry text that is not valid UTF-8 in their own lossless
// form (common/nrbf_json.h); elsewhere (the master data's columns) each bad byte is replaced by
// U+FFFD instead of failing the dump.
template <class Json>
std::string JsonLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One JSON line per stream's root object; throws Error naming `file` and the byte offset.
std::vector<std::string> DumpStreams(const std::string& file, std::span<const std::uint8_t> plain);
// A save container as the game reads it: the record count, exactly that many records, and the
// integrity digest (or nothing, in a save of a build before the digest), which is checked and not
// printed; a record holding player-record keys gets the game's check of the player record. Throws
// Error naming the check that failed, or where the count does not fit or a record is damaged.
// Anything whose first stream is not a count (a resource table) is dumped as DumpStreams does.
std::vector<std::string> DumpSaveFile(const std::string& file, std::span<const std::uint8_t> plain);
// One value per non-empty JSON line of `text`, each one a stream can carry; throws Error naming
// `file` and the byte offset of the line.
std::vector<nrbf::Value> ReadJsonLines(const std::string& file, std::span<const std::uint8_t> text);
// One stream per non-empty JSON line of `text`.
std::vector<std::uint8_t> EncodeStreams(const std::string& file, std::span<const std::uint8_t> text);
// The same, but lines that are a count {"int32": n} and then n records are written as a save
// container, with its integrity digest (what save dump prints encodes back to the same file).
std::vector<std::uint8_t> EncodeSaveFile(const std::string& file, std::span<const std::uint8_t> text);

}  // namespace rvtool
