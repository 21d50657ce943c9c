/*
 * Builds the notice as a key-value table and reads it back by key, giving 0 or an empty text when
 * the table, the key or the expected kind is absent.
 */
#include "data/information.h"

#include "data/data_host.h"

void RVInformation::Load(std::vector<RVInformation>& list) {
  list.clear();
  auto table = std::make_shared<nrbf::Hashtable>();
  // The numbers must be 64-bit, because Integer accepts no other kind: a 32-bit 1 would make id()
  // return 0 and enabled() false.
  table->Set("id", std::int64_t{1});
  table->Set("enabled", std::int64_t{1});
  table->Set("title", RVDataHost::instance().GetMessage(MSG::Network_InfoTitle));
  table->Set("text", RVDataHost::instance().GetMessage(MSG::Network_InfoText));
  list.emplace_back(std::move(table));
}

std::int64_t RVInformation::Integer(const char* key) const {
  const nrbf::Value* v = _data ? _data->Find(key) : nullptr;
  const std::int64_t* i = v ? nrbf::As<std::int64_t>(*v) : nullptr;
  return i ? *i : 0;
}

std::string RVInformation::Text(const char* key) const {
  const nrbf::Value* v = _data ? _data->Find(key) : nullptr;
  const std::string* s = v ? nrbf::As<std::string>(*v) : nullptr;
  return s ? *s : std::string();
}

std::int32_t RVInformation::id() const { return static_cast<std::int32_t>(Integer("id")); }

bool RVInformation::enabled() const { return Integer("enabled") == 1; }
