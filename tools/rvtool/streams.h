#pragma once
// Shared by the nrbf and save commands: binary object streams back to back <-> JSON lines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rvtool {

// One line of JSON; text that is not valid UTF-8 (a damaged file's) is written with each bad byte
// replaced by U+FFFD instead of failing the dump.
template <class Json>
std::string JsonLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One JSON line per stream's root object; throws Error naming `file` and the byte offset.
std::vector<std::string> DumpStreams(const std::string& file, std::span<const std::uint8_t> plain);
// A save container as the game reads it: the record count, then exactly that many records (bytes
// after them are not looked at); throws Error when the count does not fit or a record is damaged.
// Anything whose first stream is not a count (a resource table) is dumped as DumpStreams does.
std::vector<std::string> DumpSaveFile(const std::string& file, std::span<const std::uint8_t> plain);
// One stream per non-empty JSON line of `text`; throws Error naming `file` and the byte offset.
std::vector<std::uint8_t> EncodeStreams(const std::string& file, std::span<const std::uint8_t> text);

}  // namespace rvtool
