#pragma once
// The read-only master-data store. Initialize reads "Data/data" (a scrambled command stream),
// walks it into sheets and keeps them; afterwards the store answers a row of a table by its DATA
// id (GetData<T>), a whole single-sheet table (GetSubset<T>), a sheet of the stage, world and
// shuffle-lottery tables by its SHEET id (the containers) and the status-duration row. Look-ups
// are linear first-match scans in stream order. Nothing changes after Initialize.
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/card_table.h"
#include "data/command_list.h"
#include "data/data_id.h"
#include "data/master_tables.h"
#include "data/stage_table.h"

// One sheet of one table.
class ISubset {
 public:
  virtual ~ISubset() = default;
  // Consumes the sheet from the list's cursor (its Head); stops on the sheet's Foot, an empty
  // entry or the end of the list, leaving the cursor there.
  virtual void Initialize(RVCommandList& cmdList) = 0;
  // True when id is the sheet's Head id.
  virtual bool Check(SHEET id) const = 0;
  // The first row whose id column is id; null for tables whose rows carry no id.
  virtual const ICommand* Get(DATA id) const = 0;
};

template <class Head, class Row, bool kRowsHaveId>
class RVTableSubset : public ISubset {
 public:
  using HeadType = Head;
  using RowType = Row;
  static constexpr COMMAND kFoot = static_cast<COMMAND>(static_cast<int>(Row::kCommand) + 1);

  RVTableSubset() = default;
  explicit RVTableSubset(RVCommandList& cmdList) { Initialize(cmdList); }

  void Initialize(RVCommandList& cmdList) override {
    for (RVCommandList::Entry e = cmdList.current(); e; e = cmdList.next()) {
      const COMMAND c = e->cmdId();
      if (c == Head::kCommand) {
        if (auto h = std::dynamic_pointer_cast<const Head>(e)) _head = std::move(h);
      } else if (c == Row::kCommand) {
        if (auto r = std::dynamic_pointer_cast<const Row>(e)) _data.push_back(std::move(r));
      } else if (c == kFoot) {
        return;
      }
    }
  }
  bool Check(SHEET id) const override { return _head && _head->id() == id; }
  const ICommand* Get(DATA id) const override {
    if constexpr (kRowsHaveId) {
      for (const auto& r : _data)
        if (r->id() == id) return r.get();
    }
    return nullptr;
  }
  // The typed form of Get.
  const Row* GetRow(DATA id) const { return static_cast<const Row*>(Get(id)); }

  const Head* head() const { return _head.get(); }
  const std::vector<std::shared_ptr<const Row>>& data() const { return _data; }
  int dataNum() const { return static_cast<int>(_data.size()); }

 private:
  std::shared_ptr<const Head> _head;
  std::vector<std::shared_ptr<const Row>> _data;
};

#define RV_SUBSET(Name, Head, Row, hasId)                 \
  class Name final : public RVTableSubset<Head, Row, hasId> { \
   public:                                                \
    using RVTableSubset::RVTableSubset;                   \
  };
RV_SUBSET(RVanimationDBDataSubset, RVanimationDBHeadCommand, RVanimationDBDataCommand, true)
RV_SUBSET(RVattackDBDataSubset, RVattackDBHeadCommand, RVattackDBDataCommand, true)
RV_SUBSET(RVcardDBDataSubset, RVcardDBHeadCommand, RVcardDBDataCommand, true)
RV_SUBSET(RVcollectionDBDataSubset, RVcollectionDBHeadCommand, RVcollectionDBDataCommand, true)
RV_SUBSET(RVdeckDBDataSubset, RVdeckDBHeadCommand, RVdeckDBDataCommand, true)
RV_SUBSET(RVenumDBDataSubset, RVenumDBHeadCommand, RVenumDBDataCommand, true)
RV_SUBSET(RVparameterDBDataSubset, RVparameterDBHeadCommand, RVparameterDBDataCommand, true)
RV_SUBSET(RVpowerUpDBDataSubset, RVpowerUpDBHeadCommand, RVpowerUpDBDataCommand, true)
RV_SUBSET(RVrandomGetLotteryDBDataSubset, RVrandomGetLotteryDBHeadCommand, RVrandomGetLotteryDBDataCommand, true)
RV_SUBSET(RVshuffleLotteryDBDataSubset, RVshuffleLotteryDBHeadCommand, RVshuffleLotteryDBDataCommand, false)
RV_SUBSET(RVspawnGroupDataSubset, RVspawnGroupHeadCommand, RVspawnGroupDataCommand, true)
RV_SUBSET(RVspecialDBDataSubset, RVspecialDBHeadCommand, RVspecialDBDataCommand, true)
RV_SUBSET(RVstageBGMDBDataSubset, RVstageBGMDBHeadCommand, RVstageBGMDBDataCommand, false)
RV_SUBSET(RVstageDBDataSubset, RVstageDBHeadCommand, RVstageDBDataCommand, false)
RV_SUBSET(RVstateTimeDBDataSubset, RVstateTimeDBHeadCommand, RVstateTimeDBDataCommand, false)
RV_SUBSET(RVsupportDBDataSubset, RVsupportDBHeadCommand, RVsupportDBDataCommand, true)
RV_SUBSET(RVworldDBDataSubset, RVworldDBHeadCommand, RVworldDBDataCommand, false)
RV_SUBSET(RVworldListDBDataSubset, RVworldListDBHeadCommand, RVworldListDBDataCommand, false)
#undef RV_SUBSET

// The sheets of one multi-sheet table, in the order they were read.
template <class T>
class RVDataContainer {
 public:
  void Add(RVCommandList& cmdList) {
    auto sheet = std::make_unique<T>();
    sheet->Initialize(cmdList);
    _list.push_back(std::move(sheet));
  }
  // The first sheet whose Head id is id, or null.
  const T* Get(SHEET id) const {
    for (const auto& s : _list)
      if (s->Check(id)) return s.get();
    return nullptr;
  }
  const std::vector<std::unique_ptr<T>>& list() const { return _list; }

 private:
  std::vector<std::unique_ptr<T>> _list;
};

class RVGameData {
 public:
  // Why a load failed.
  enum class STATUS { Ok, NotLoaded, Missing, Damaged, NoStateTime };

  RVGameData() = default;
  RVGameData(const RVGameData&) = delete;
  RVGameData& operator=(const RVGameData&) = delete;

  // Loads "Data/data" from the resource root, unscrambles and reads it. False (with status()
  // and error() saying why) when the file is missing or unreadable, the stream is damaged, or it
  // holds no status-duration row; the game cannot run on such data.
  bool Initialize();
  // The same from bytes in memory: scrambled as shipped, or already plain (tests, tools).
  bool LoadScrambled(std::span<const std::uint8_t> bytes);
  bool LoadPlain(std::span<const std::uint8_t> bytes);

  STATUS status() const { return _status; }
  const std::string& error() const { return _error; }

  // A row of table T by id, or null. Parameter and power-up rows are searched in every sheet of
  // their table, in stream order; stage, world, shuffle-lottery, status-duration and enum rows
  // are never found this way.
  template <class T>
  const T* GetData(DATA id) const;

  // The single-sheet table T (its last sheet in the stream), or null; null for the container
  // tables, the status-duration table and the enum table.
  template <class T>
  const T* GetSubset() const {
    for (const auto& [type, subset] : _dbList)
      if (auto* s = dynamic_cast<const T*>(subset.get())) return s;
    return nullptr;
  }

  const RVDataContainer<RVstageDBDataSubset>& stageDBContainer() const { return _stageDBContainer; }
  const RVDataContainer<RVworldDBDataSubset>& worldDBContainer() const { return _worldDBContainer; }
  const RVDataContainer<RVshuffleLotteryDBDataSubset>& shuffleLotteryDBContainer() const {
    return _shuffleLotteryDBContainer;
  }
  // The status durations; null only before a successful load.
  const RVstateTimeDBDataCommand* stateTimeData() const { return _stateTimeData.get(); }

  // The parsed stream the rows belong to (tools: the dump).
  const RVCommandList& commandList() const { return _commandList; }

 private:
  template <class Row, class Subset>
  void Store(RVCommandList& list);
  void Walk();
  const ISubset* FindSubset(std::type_index type) const {
    for (const auto& [t, subset] : _dbList)
      if (t == type) return subset.get();
    return nullptr;
  }
  bool Fail(STATUS status, std::string error);

  std::vector<std::pair<std::type_index, std::unique_ptr<ISubset>>> _dbList;
  RVDataContainer<RVparameterDBDataSubset> _parameterDBContainer;
  RVDataContainer<RVpowerUpDBDataSubset> _powerUpDBContainer;
  RVDataContainer<RVstageDBDataSubset> _stageDBContainer;
  RVDataContainer<RVworldDBDataSubset> _worldDBContainer;
  RVDataContainer<RVshuffleLotteryDBDataSubset> _shuffleLotteryDBContainer;
  std::shared_ptr<const RVstateTimeDBDataCommand> _stateTimeData;
  RVCommandList _commandList;
  STATUS _status = STATUS::NotLoaded;
  std::string _error;
};

template <class T>
const T* RVGameData::GetData(DATA id) const {
  if constexpr (std::is_same_v<T, RVparameterDBDataCommand>) {
    for (const auto& sheet : _parameterDBContainer.list())
      if (const T* row = sheet->GetRow(id)) return row;
    return nullptr;
  } else if constexpr (std::is_same_v<T, RVpowerUpDBDataCommand>) {
    for (const auto& sheet : _powerUpDBContainer.list())
      if (const T* row = sheet->GetRow(id)) return row;
    return nullptr;
  } else {
    const ISubset* subset = FindSubset(std::type_index(typeid(T)));
    return subset ? dynamic_cast<const T*>(subset->Get(id)) : nullptr;
  }
}
