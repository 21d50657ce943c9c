/*
 * Turns message files into sorted, tab-separated text lines. RunMessagesDump picks one given file
 * or one per message type, and DumpFile reads, unscrambles, parses, sorts and prints each. Lines
 * go to one stream and failures to the other, so the caller decides what to do with partial
 * output.
 */
#include "tools/rvtool/messages_dump.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "framework/message.h"
#include "common/message_id.h"
#include "framework/message_manager.h"
#include "common/utility.h"

namespace {

// The backslash is doubled so that the escapes stay unambiguous: a line break becomes \n, while a
// text holding a backslash and an n becomes \\n.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

bool DumpFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << path << ": cannot be read\n";
    return false;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  RVUtility::DecodeInPlace(bytes);
  RVMessage message;
  if (!message.Read(bytes)) {
    err << path << ": damaged (a record runs past the end)\n";
    return false;
  }
  std::vector<std::pair<MSG, const std::string*>> records;
  for (const auto& [id, text] : message.entries()) records.emplace_back(id, &text);
  // Ids are compared as unsigned, which matches the order of the hex numbers printed below.
  std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return static_cast<std::uint32_t>(a.first) < static_cast<std::uint32_t>(b.first);
  });
  for (const auto& [id, text] : records) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(id));
    const RVMessageRow* row = FindMessageRow(id);
    out << hex << '\t' << (row ? std::string(row->name) : std::string("-")) << '\t' << Escaped(*text)
        << '\n';
  }
  return true;
}

}  // namespace

int RunMessagesDump(const std::string& file, const std::string& resourceDir, std::ostream& out,
                    std::ostream& err) {
  if (!file.empty()) return DumpFile(file, out, err) ? 0 : 1;
  bool ok = true;
  // DumpFile stands before "&& ok" so that it runs even after an earlier failure; one damaged file
  // does not stop the others from being dumped or reported.
  for (MSG_TYPE type : kMessageTypes)
    ok = DumpFile(resourceDir + "/" + RVMessageManager::ResourcePath(type), out, err) && ok;
  return ok ? 0 : 1;
}
