#pragma once
// Small master data for tests of the game manager's card maths and lotteries: a plain command
// stream built sheet by sheet, loaded into a store that the game manager then uses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/game_data.h"
#include "framework/game_manager.h"

namespace rvtest {

class MasterStream {
 public:
  MasterStream() { StateTime(); }

  // Opens a sheet, adds its rows and closes it.
  template <class Head, class Row>
  MasterStream& Sheet(SHEET id, const std::vector<Row>& rows) {
    Head h;
    h._id = id;
    return Sheet(h, rows);
  }
  // The same with a head of its own columns (a stage's circleHp, ...).
  template <class Head, class Row>
  MasterStream& Sheet(const Head& head, const std::vector<Row>& rows) {
    Add(head);
    for (const Row& r : rows) Add(r);
    w_.WriteBare(static_cast<int>(Row::kCommand) + 1);  // the sheet's Foot
    return *this;
  }
  // The status-duration sheet every store needs (all durations 0 unless given).
  MasterStream& StateTime(const RVstateTimeDBDataCommand& row = {}) {
    return Sheet<RVstateTimeDBHeadCommand, RVstateTimeDBDataCommand>(SHEET::stateTime, {row});
  }

  // A store of what was written, made the game manager's.
  RVGameData& Install() {
    auto data = std::make_unique<RVGameData>();
    EXPECT_TRUE(data->LoadPlain(w_.bytes())) << data->error();
    RVGameManager::instance()._gameData = std::move(data);
    return *RVGameManager::instance()._gameData;
  }

 private:
  template <class T>
  void Add(const T& record) {
    EXPECT_TRUE(w_.Write(record));
  }
  RVCommandWriter w_;
};

inline RVcardDBDataCommand Card(DATA id, int rarity, int no = 1) {
  RVcardDBDataCommand c;
  c._id = id;
  c._no = no;
  c._rarity = rarity;
  return c;
}

// Writes the values in order into the fields (as many as there are values).
template <std::size_t N>
void Fill(std::int32_t* const (&fields)[N], std::initializer_list<int> values) {
  std::size_t i = 0;
  for (int v : values)
    if (i < N) *fields[i++] = v;
}

inline RVparameterDBDataCommand Parameter(DATA id, std::initializer_list<int> points) {
  RVparameterDBDataCommand p;
  p._id = id;
  std::int32_t* const fields[] = {&p._parameterLv1,  &p._parameterLv10, &p._parameterLv20, &p._parameterLv30,
                            &p._parameterLv40, &p._parameterLv50, &p._parameterLv60, &p._parameterLv70,
                            &p._parameterLv80, &p._parameterLv90, &p._parameterLv100};
  Fill(fields, points);
  return p;
}

inline RVpowerUpDBDataCommand PowerUp(DATA id, std::initializer_list<int> values) {
  RVpowerUpDBDataCommand p;
  p._id = id;
  std::int32_t* const fields[] = {&p._parameterLv1,  &p._parameterLv9,  &p._parameterLv10, &p._parameterLv19,
                            &p._parameterLv20, &p._parameterLv29, &p._parameterLv30, &p._parameterLv39,
                            &p._parameterLv40, &p._parameterLv49, &p._parameterLv50, &p._parameterLv59,
                            &p._parameterLv60, &p._parameterLv69, &p._parameterLv70, &p._parameterLv79,
                            &p._parameterLv80, &p._parameterLv89, &p._parameterLv90, &p._parameterLv99};
  Fill(fields, values);
  return p;
}

}  // namespace rvtest
