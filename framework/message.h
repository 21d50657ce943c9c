#pragma once
// RVMessage: one loaded message file, a map from id to text.
//
// The file, once unscrambled, is records back to back until its end, with no header and no count:
// an int32 id (the full MSG id), an int16 byte length n and n bytes of UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/message_id.h"

class RVMessage {
 public:
  // Fills the table from the unscrambled bytes of a file; a later record with the same id wins.
  // Answers false for a damaged file (a record that runs past the end, or a negative length):
  // then the table is left empty, since nothing in a damaged file can be trusted.
  bool Read(std::span<const std::uint8_t> plain);

  // The text, or the empty text when the file holds no such id.
  const std::string& Get(MSG msgId) const;
  std::size_t size() const { return _container.size(); }
  // Every id and text, in no particular order (the developer tools sort them).
  const std::unordered_map<MSG, std::string>& entries() const { return _container; }

  // The record bytes of one text (before scrambling); the message compiler writes these.
  // Answers false when the text is longer than a record can hold.
  static bool AppendRecord(std::vector<std::uint8_t>& out, MSG id, std::string_view text);

  // True when every colour code "[RRGGBB]" of the text is closed by a later "[-]" and no "[-]"
  // closes more than was opened.
  static bool ColorCodesBalanced(std::string_view text);

 private:
  std::unordered_map<MSG, std::string> _container;
};
