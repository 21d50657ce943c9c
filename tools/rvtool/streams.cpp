/*
 * Converts between binary object streams and JSON lines in both directions. Both encoders go
 * through ReadJsonLines, which parses and test-writes each line first. The save variants look at
 * the first value: an int32 there marks a possible save container, and otherwise the data is
 * handled as plain streams back to back. Failures are thrown as Error, so callers never receive a
 * partial result.
 */
#include "tools/rvtool/streams.h"

#include <algorithm>

#include "common/nrbf.h"
#include "common/nrbf_json.h"
#include "common/utility.h"
#include "data/main_info.h"
#include "tools/rvtool/command.h"

namespace rvtool {
namespace {

// The game's check of the player record it reads from "/save.dat", for every record that holds a
// key of the player record: every key there, each of its kind.
void CheckPlayerRecord(const std::string& file, const nrbf::Value& record) {
  const nrbf::HashtablePtr* table = nrbf::As<nrbf::HashtablePtr>(record);
  // A record that is not a hashtable, or is a null one, has no keys to check and passes.
  if (!table || !*table) return;
  RVMainInfo player;
  player.OnInit();
  const auto& keys = player.data().data()->entries;
  // A freshly initialised player record supplies the known keys. A table with none of them is some
  // other record and is skipped; a single match is enough to apply the full check.
  if (std::none_of(keys.begin(), keys.end(), [&](const auto& k) { return (*table)->Contains(k.first); })) return;
  if (const std::string why = player.Unfit(record); !why.empty())
    throw Error{file, std::nullopt, "player record check: " + why};
}

}  // namespace

std::vector<std::string> DumpStreams(const std::string& file, std::span<const std::uint8_t> plain) {
  std::vector<std::string> lines;
  std::size_t offset = 0;
  if (plain.empty()) throw Error{file, 0, "empty file"};
  while (offset < plain.size()) {
    // ReadStream moves offset past the stream, so the start is kept for reporting a root that has
    // no JSON form.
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
  // No count in front, so DumpStreams starts over from byte 0 and prints the first stream too.
  if (!count) return DumpStreams(file, plain);
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecodeContainer(plain, records, &e))
    throw Error{file, e.offset,
                e.message.starts_with("integrity check")
                    ? e.message
                    : "a save of " + std::to_string(*count) + " records: " + e.message};
  // The count is printed first because EncodeSaveFile needs it there to recognise a save.
  std::vector<std::string> lines = {JsonLine(*nrbf::ToJson(*first))};
  for (const nrbf::Value& record : records) {
    CheckPlayerRecord(file, record);
    std::string why;
    auto json = nrbf::ToJson(record, &why);
    if (!json) throw Error{file, std::nullopt, why};
    lines.push_back(JsonLine(*json));
  }
  return lines;
}

std::vector<std::uint8_t> EncodeStreams(const std::string& file, std::span<const std::uint8_t> text) {
  std::vector<std::uint8_t> out;
  for (const nrbf::Value& value : ReadJsonLines(file, text))
    if (std::string why; !nrbf::WriteStream(value, out, &why)) throw Error{file, std::nullopt, why};
  return out;
}

std::vector<std::uint8_t> EncodeSaveFile(const std::string& file, std::span<const std::uint8_t> text) {
  const std::vector<nrbf::Value> values = ReadJsonLines(file, text);
  const std::int32_t* count = nrbf::As<std::int32_t>(values.front());
  // The count must equal the number of values after it: {"int32": 2} with two more lines makes a
  // container, with three more it is written as an ordinary stream. A negative count becomes a
  // huge unsigned number and does not match.
  if (!count || static_cast<std::size_t>(*count) != values.size() - 1) {
    std::vector<std::uint8_t> out;
    for (const nrbf::Value& value : values)
      if (std::string why; !nrbf::WriteStream(value, out, &why)) throw Error{file, std::nullopt, why};
    return out;
  }
  std::vector<std::uint8_t> out;
  std::string why;
  // The count line is left out; it equals the number of records handed over.
  if (!RVUtility::EncodeContainer(std::span(values).subspan(1), out, &why)) throw Error{file, std::nullopt, why};
  return out;
}

std::vector<nrbf::Value> ReadJsonLines(const std::string& file, std::span<const std::uint8_t> text) {
  std::vector<nrbf::Value> values;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t end = lineStart;
    while (end < text.size() && text[end] != '\n') ++end;
    std::string_view line(reinterpret_cast<const char*>(text.data()) + lineStart, end - lineStart);
    const std::size_t at = lineStart;
    // Steps over the line break. For a last line without one this lands past the end, which also
    // stops the loop.
    lineStart = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
      // The parser counts bytes from 1, hence the minus one: byte 5 of a line starting at 100 is
      // reported as 104.
      throw Error{file, at + (e.byte > 0 ? e.byte - 1 : 0), "not JSON: " + std::string(e.what())};
    }
    std::string why;
    auto value = nrbf::FromJson(json, &why);
    if (!value) throw Error{file, at, why};
    // A trial write into a throwaway buffer, so that a value no stream can carry is reported with
    // the offset of its line.
    std::vector<std::uint8_t> probe;
    if (!nrbf::WriteStream(*value, probe, &why)) throw Error{file, at, why};
    values.push_back(std::move(*value));
  }
  // Guarantees at least one value, which EncodeSaveFile relies on when it calls front().
  if (values.empty()) throw Error{file, 0, "no JSON line to encode"};
  return values;
}

}  // namespace rvtool
