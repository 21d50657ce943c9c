#pragma once
// The read-only master-data store.
#include <vector>

#include "data/card_table.h"
#include "data/data_id.h"

class RVGameData {
 public:
  // Loads and parses "Data/data".
  void Initialize();

  // A row of table T by id; null when there is none.
  template <class T>
  const T* GetData(DATA id) const;

  // Rows added by hand (tests, tools) before or instead of Initialize.
  void AddCard(const RVcardDBDataCommand& row) { _cards.push_back(row); }

 private:
  std::vector<RVcardDBDataCommand> _cards;
};

template <>
inline const RVcardDBDataCommand* RVGameData::GetData<RVcardDBDataCommand>(DATA id) const {
  for (auto& c : _cards)
    if (c._id == id) return &c;
  return nullptr;
}
