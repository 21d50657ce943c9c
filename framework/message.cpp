/*
 * Converts between message records and the id-to-text table, and checks colour codes; AppendRecord
 * writes the layout that Read takes apart.
 */
#include "framework/message.h"

#include "common/utility.h"

bool RVMessage::Read(std::span<const std::uint8_t> plain) {
  _container.clear();
  // Filled aside and moved in after the last record, so a failed read leaves _container empty and
  // not half full.
  std::unordered_map<MSG, std::string> read;
  const int size = static_cast<int>(plain.size());
  int index = 0;
  while (index >= 0 && index < size) {
    const std::int32_t id = RVUtility::BytesToInt(plain, index);
    std::string text = RVUtility::BytesToString(plain, index);
    if (index == RVUtility::kReadFailed) return false;
    read[static_cast<MSG>(id)] = std::move(text);
  }
  _container = std::move(read);
  return true;
}

const std::string& RVMessage::Get(MSG msgId) const {
  static const std::string empty;
  auto it = _container.find(msgId);
  return it == _container.end() ? empty : it->second;
}

bool RVMessage::AppendRecord(std::vector<std::uint8_t>& out, MSG id, std::string_view text) {
  // 0x7FFF is the largest signed 16-bit length; the check comes before the first push_back, so a
  // refused text leaves out unchanged.
  if (text.size() > 0x7FFF) return false;
  const auto v = static_cast<std::uint32_t>(id);
  // Low byte first: id 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  const auto n = static_cast<std::uint16_t>(text.size());
  out.push_back(static_cast<std::uint8_t>(n & 0xFF));
  out.push_back(static_cast<std::uint8_t>(n >> 8));
  out.insert(out.end(), text.begin(), text.end());
  return true;
}

bool RVMessage::ColorCodesBalanced(std::string_view text) {
  auto hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  // "[FF0000]a[-]" goes to 1 and back to 0; a leading "[-]" reaches -1 and fails at once.
  int open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    if (text.substr(i, 3) == "[-]") {
      if (--open < 0) return false;
      i += 2;
    } else if (i + 7 < text.size() && text[i + 7] == ']') {
      bool code = true;
      for (std::size_t k = 1; k <= 6; ++k) code = code && hex(text[i + k]);
      if (code) {
        ++open;
        i += 7;
      }
    }
  }
  return open == 0;
}
