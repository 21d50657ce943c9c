#pragma once
// RVSystemData: the device's settings (music and effect volumes, the five card list words of the
// card screens, the two choices to skip the explanation before a bonus ad), one key-value table
// saved as the one record of "/system.dat". Made with its defaults; a stored table is loaded over
// them key by key.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/const.h"
#include "common/nrbf.h"

class RVSystemData {
 public:
  // Every filter bit, sorted by total colour cost, ascending, no row display stored yet.
  static constexpr std::uint64_t kDefaultCardFilter =
      RVConst::cardFilterAll + RVConst::cardSortMana + RVConst::cardOrderAscend;

  RVSystemData();

  // Volumes read back within 0 to 1 (a file edited by hand may hold anything).
  float bgmVolume() const { return GetVolume("bgmVolume"); }
  void SetBgmVolume(float v) { _data->Set("bgmVolume", v); }
  float seVolume() const { return GetVolume("seVolume"); }
  void SetSeVolume(float v) { _data->Set("seVolume", v); }
  std::uint64_t cardFilterDuplicate() const { return GetWord("cardFilterDuplicate"); }
  void SetCardFilterDuplicate(std::uint64_t v) { _data->Set("cardFilterDuplicate", v); }
  std::uint64_t cardFilterCrush() const { return GetWord("cardFilterCrush"); }
  void SetCardFilterCrush(std::uint64_t v) { _data->Set("cardFilterCrush", v); }
  std::uint64_t cardFilterLook() const { return GetWord("cardFilterLook"); }
  void SetCardFilterLook(std::uint64_t v) { _data->Set("cardFilterLook", v); }
  std::uint64_t cardFilterPowerUp() const { return GetWord("cardFilterPowerUp"); }
  void SetCardFilterPowerUp(std::uint64_t v) { _data->Set("cardFilterPowerUp", v); }
  std::uint64_t cardFilterDeckEdit() const { return GetWord("cardFilterDeckEdit"); }
  void SetCardFilterDeckEdit(std::uint64_t v) { _data->Set("cardFilterDeckEdit", v); }
  bool isAdSkipOnWin() const { return GetBool("isAdSkipOnWin"); }
  void SetIsAdSkipOnWin(bool v) { _data->Set("isAdSkipOnWin", v); }
  bool isAdSkipOnLose() const { return GetBool("isAdSkipOnLose"); }
  void SetIsAdSkipOnLose(bool v) { _data->Set("isAdSkipOnLose", v); }

  // Appends the table itself (not a copy) to the records that are written to the file.
  void Save(std::vector<nrbf::Value>& records) const { records.emplace_back(_data); }
  // A table: each of its keys is written into this record (keys it lacks keep their values, keys
  // the defaults lack are taken over too). Anything else is ignored.
  void Load(const nrbf::Value& object);

  const nrbf::HashtablePtr& data() const { return _data; }

 private:
  // A value of another kind under a key (a file edited by hand) reads as the default.
  float GetFloat(std::string_view key, float fallback) const;
  // Clamped to [0, 1]; not a number reads as the default 1.
  float GetVolume(std::string_view key) const;
  std::uint64_t GetWord(std::string_view key) const;
  bool GetBool(std::string_view key) const;

  nrbf::HashtablePtr _data;
};
