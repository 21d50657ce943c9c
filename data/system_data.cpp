/*
 * Keeps the settings in one shared hash table: the constructor fills in the defaults, Load
 * overlays stored entries whatever their kind, and the getters therefore check the kind at each
 * read.
 */
#include "data/system_data.h"

#include <algorithm>
#include <cmath>

RVSystemData::RVSystemData() : _data(std::make_shared<nrbf::Hashtable>()) {
  _data->Set("bgmVolume", 1.0f);
  _data->Set("seVolume", 1.0f);
  for (const char* key : {"cardFilterDuplicate", "cardFilterCrush", "cardFilterLook", "cardFilterPowerUp",
                          "cardFilterDeckEdit"})
    _data->Set(key, kDefaultCardFilter);
  _data->Set("isAdSkipOnWin", false);
  _data->Set("isAdSkipOnLose", false);
}

void RVSystemData::Load(const nrbf::Value& object) {
  const nrbf::HashtablePtr* table = nrbf::As<nrbf::HashtablePtr>(object);
  // Save hands out this very table, so it may come back here; returning early avoids writing to
  // the entries while the loop walks them.
  if (!table || !*table || *table == _data) return;
  for (const auto& [key, value] : (*table)->entries) _data->Set(key, value);
}

float RVSystemData::GetFloat(std::string_view key, float fallback) const {
  const nrbf::Value* v = _data->Find(key);
  const float* f = v ? nrbf::As<float>(*v) : nullptr;
  return f ? *f : fallback;
}

float RVSystemData::GetVolume(std::string_view key) const {
  const float v = GetFloat(key, 1.0f);
  // NaN is tested first because clamp's comparisons with it are false and would let it through;
  // 1.7 reads as 1, -0.2 as 0.
  return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

std::uint64_t RVSystemData::GetWord(std::string_view key) const {
  const nrbf::Value* v = _data->Find(key);
  const std::uint64_t* w = v ? nrbf::As<std::uint64_t>(*v) : nullptr;
  return w ? *w : kDefaultCardFilter;
}

bool RVSystemData::GetBool(std::string_view key) const {
  const nrbf::Value* v = _data->Find(key);
  const bool* b = v ? nrbf::As<bool>(*v) : nullptr;
  return b && *b;
}
