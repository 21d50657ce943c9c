#pragma once
// RVInformation: one notice of the information window (title and text). The notices are not
// stored anywhere: Load fills the network manager's list with the one built-in notice.
#include <cstdint>
#include <string>
#include <vector>

#include "common/nrbf.h"

class RVInformation {
 public:
  explicit RVInformation(nrbf::HashtablePtr data) : _data(std::move(data)) {}

  // Empties the list, then adds the built-in notice with its texts as they read now.
  static void Load(std::vector<RVInformation>& list);

  std::int32_t id() const;
  bool enabled() const;
  std::string title() const { return Text("title"); }
  std::string text() const { return Text("text"); }

 private:
  std::int64_t Integer(const char* key) const;
  std::string Text(const char* key) const;
  nrbf::HashtablePtr _data;
};
