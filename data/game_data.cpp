/*
 * Turns the scrambled master-data file into tables in stages: Initialize reads the bytes,
 * LoadScrambled decodes them, LoadPlain parses them into the command list, and Walk hands each
 * sheet's Head to the code that builds its table. Walk and the table builders share the list's
 * single cursor, so tables are built in stream order. A failed stage records its status and text
 * through Fail and stops the load.
 */
#include "data/game_data.h"

#include <fstream>
#include <iterator>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "common/utility.h"

// Answers false so that a caller can record the failure and leave in one statement.
bool RVGameData::Fail(STATUS status, std::string error) {
  _status = status;
  _error = std::move(error);
  return false;
}

bool RVGameData::Initialize() {
  const std::string path = engine::app::resourcePath() + "/Data/data";
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(STATUS::Missing, "the master data \"" + path + "\" is missing or cannot be read");
  std::vector<std::uint8_t> bytes;
  char chunk[1 << 16];
  // The last, short read fails but still delivers bytes, so gcount() keeps the loop going for
  // them. A file of 100000 bytes arrives as 65536 and then 34464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    // Checked per chunk, so an oversized file is given up at most one chunk past the limit;
    // exactly kMaxBytes is accepted.
    if (bytes.size() > RVCommandList::kMaxBytes)
      return Fail(STATUS::Damaged, "the master data \"" + path + "\" is larger than any the game reads");
  }
  // Reaching the end of the file sets eofbit and failbit but not badbit, so this catches real read
  // errors alone.
  if (in.bad()) return Fail(STATUS::Missing, "the master data \"" + path + "\" cannot be read");
  if (!LoadScrambled(bytes)) {
    _error = "\"" + path + "\": " + _error;
    return false;
  }
  return true;
}

bool RVGameData::LoadScrambled(std::span<const std::uint8_t> bytes) {
  const std::vector<std::uint8_t> plain = RVUtility::DecodeBytes(bytes);
  return LoadPlain(plain);
}

bool RVGameData::LoadPlain(std::span<const std::uint8_t> bytes) {
  // Create appends and keeps the entries that precede any damage, so once anything was parsed a
  // further load is refused, even after a failed one.
  if (!_commandList.list().empty()) return Fail(STATUS::Damaged, "the master data is loaded already");
  if (!_commandList.Create(bytes))
    return Fail(STATUS::Damaged, "the master data is damaged at byte " + std::to_string(_commandList.damageOffset()));
  Walk();
  // The tables built by Walk stay in place on this failure; the status tells callers that the load
  // did not succeed.
  if (!_stateTimeData) return Fail(STATUS::NoStateTime, "the master data holds no status-duration row");
  _status = STATUS::Ok;
  _error.clear();
  return true;
}

template <class Row, class Subset>
void RVGameData::Store(RVCommandList& list) {
  // The cursor stands on the sheet's Head when the subset is constructed.
  auto subset = std::make_unique<Subset>(list);
  // Tables are keyed by the row's record type, not by the subset type.
  const std::type_index type(typeid(Row));
  for (auto& [t, s] : _dbList) {
    if (t == type) {  // a later sheet replaces the earlier one and keeps its place
      s = std::move(subset);
      return;
    }
  }
  _dbList.emplace_back(type, std::move(subset));
}

void RVGameData::Walk() {
  RVCommandList& list = _commandList;
  // next() moves on before it answers, so whichever entry a builder leaves the cursor on is passed
  // over. A builder must therefore not stop on the following sheet's Head, or that sheet would be
  // skipped.
  for (RVCommandList::Entry e = list.current(); e; e = list.next()) {
    switch (e->cmdId()) {
      case COMMAND::animationDBHead: Store<RVanimationDBDataCommand, RVanimationDBDataSubset>(list); break;
      case COMMAND::attackDBHead: Store<RVattackDBDataCommand, RVattackDBDataSubset>(list); break;
      case COMMAND::cardDBHead: Store<RVcardDBDataCommand, RVcardDBDataSubset>(list); break;
      case COMMAND::collectionDBHead: Store<RVcollectionDBDataCommand, RVcollectionDBDataSubset>(list); break;
      case COMMAND::deckDBHead: Store<RVdeckDBDataCommand, RVdeckDBDataSubset>(list); break;
      case COMMAND::randomGetLotteryDBHead:
        Store<RVrandomGetLotteryDBDataCommand, RVrandomGetLotteryDBDataSubset>(list);
        break;
      case COMMAND::spawnGroupHead: Store<RVspawnGroupDataCommand, RVspawnGroupDataSubset>(list); break;
      case COMMAND::specialDBHead: Store<RVspecialDBDataCommand, RVspecialDBDataSubset>(list); break;
      case COMMAND::stageBGMDBHead: Store<RVstageBGMDBDataCommand, RVstageBGMDBDataSubset>(list); break;
      case COMMAND::supportDBHead: Store<RVsupportDBDataCommand, RVsupportDBDataSubset>(list); break;
      case COMMAND::worldListDBHead: Store<RVworldListDBDataCommand, RVworldListDBDataSubset>(list); break;
      // These tables go to containers of their own, so the replacement rule in Store does not
      // apply to them.
      case COMMAND::parameterDBHead: _parameterDBContainer.Add(list); break;
      case COMMAND::powerUpDBHead: _powerUpDBContainer.Add(list); break;
      case COMMAND::stageDBHead: _stageDBContainer.Add(list); break;
      case COMMAND::worldDBHead: _worldDBContainer.Add(list); break;
      case COMMAND::shuffleLotteryDBHead: _shuffleLotteryDBContainer.Add(list); break;
      // Keeps just the first row of the sheet. If a sheet with two rows is followed by an empty
      // one, no row remains and LoadPlain answers NoStateTime.
      case COMMAND::stateTimeDBHead: {
        RVstateTimeDBDataSubset sheet(list);
        if (!sheet.data().empty()) _stateTimeData = sheet.data().front();
        else _stateTimeData.reset();  // a later empty sheet leaves no row
        break;
      }
      default: break;  // comments, empty commands, the enum table, Feet, rows outside a sheet
    }
  }
}
