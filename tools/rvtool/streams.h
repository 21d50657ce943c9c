#pragma once
// Shared by the nrbf and save commands: binary object streams back to back <-> JSON lines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rvtool {

// One JSON line per stream's root object; throws Error naming `file` and the byte offset.
std::vector<std::string> DumpStreams(const std::string& file, std::span<const std::uint8_t> plain);
// One stream per non-empty JSON line of `text`; throws Error naming `file` and the byte offset.
std::vector<std::uint8_t> EncodeStreams(const std::string& file, std::span<const std::uint8_t> text);

}  // namespace rvtool
