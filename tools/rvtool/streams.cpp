#include "tools/rvtool/streams.h"

#include "common/nrbf.h"
#include "common/nrbf_json.h"
#include "common/utility.h"
#include "tools/rvtool/command.h"

namespace rvtool {

std::vector<std::string> DumpStreams(const std::string& file, std::span<const std::uint8_t> plain) {
  std::vector<std::string> lines;
  std::size_t offset = 0;
  if (plain.empty()) throw Error{file, 0, "empty file"};
  while (offset < plain.size()) {
    const std::size_t start = offset;
    nrbf::Error e;
    auto root = nrbf::ReadStream(plain, offset, &e);
    if (!root) throw Error{file, e.offset, e.message};
    std::string why;
    auto json = nrbf::ToJson(*root, &why);
    if (!json) throw Error{file, start, why};
    lines.push_back(JsonLine(*json));
  }
  return lines;
}

std::vector<std::string> DumpSaveFile(const std::string& file, std::span<const std::uint8_t> plain) {
  if (plain.empty()) throw Error{file, 0, "empty file"};
  std::size_t offset = 0;
  nrbf::Error e;
  auto first = nrbf::ReadStream(plain, offset, &e);
  if (!first) throw Error{file, e.offset, e.message};
  const std::int32_t* count = nrbf::As<std::int32_t>(*first);
  if (!count) return DumpStreams(file, plain);
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecodeContainer(plain, records, &e))
    throw Error{file, e.offset, "a save of " + std::to_string(*count) + " records: " + e.message};
  std::vector<std::string> lines = {JsonLine(*nrbf::ToJson(*first))};
  for (const nrbf::Value& record : records) {
    std::string why;
    auto json = nrbf::ToJson(record, &why);
    if (!json) throw Error{file, std::nullopt, why};
    lines.push_back(JsonLine(*json));
  }
  return lines;
}

std::vector<std::uint8_t> EncodeStreams(const std::string& file, std::span<const std::uint8_t> text) {
  std::vector<std::uint8_t> out;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t end = lineStart;
    while (end < text.size() && text[end] != '\n') ++end;
    std::string_view line(reinterpret_cast<const char*>(text.data()) + lineStart, end - lineStart);
    const std::size_t at = lineStart;
    lineStart = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
      throw Error{file, at + (e.byte > 0 ? e.byte - 1 : 0), "not JSON: " + std::string(e.what())};
    }
    std::string why;
    auto value = nrbf::FromJson(json, &why);
    if (!value) throw Error{file, at, why};
    if (!nrbf::WriteStream(*value, out, &why)) throw Error{file, at, why};
  }
  if (out.empty()) throw Error{file, 0, "no JSON line to encode"};
  return out;
}

}  // namespace rvtool
