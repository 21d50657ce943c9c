/*
 * Repairs or checks a record against defaults that a fresh instance of the same class builds
 * through newObject and OnInit. Load and FromDictionary both reset the record, read the values
 * over the defaults and end in the virtual PostLoad, which replaces what does not fit. Unfit
 * applies the same kind test to a stored table without changing anything and reports the first
 * mismatch. Where newObject returns null, PostLoad changes nothing and Unfit asks only for a
 * table.
 */
#include "data/info.h"

#include "engine/core/log.h"

namespace {

// Whether a stored value is of the kind of the default under its key.
bool SameKind(const nrbf::Value& defaultValue, const nrbf::Value& value) {
  // An integer default also accepts a real: 3.0 under "lv" stays as it is, and RVMainInfo::GetInt
  // truncates it on reading.
  if (nrbf::As<std::int64_t>(defaultValue)) return nrbf::As<std::int64_t>(value) || nrbf::As<double>(value);
  if (nrbf::As<nrbf::ArrayListPtr>(defaultValue)) {
    const nrbf::ArrayListPtr* stored = nrbf::As<nrbf::ArrayListPtr>(value);
    return stored && *stored;
  }
  return defaultValue.index() == value.index();
}

const char* KindName(const nrbf::Value& v) {
  if (nrbf::IsNull(v)) return "none";
  if (nrbf::As<std::int64_t>(v) || nrbf::As<std::int32_t>(v) || nrbf::As<double>(v) || nrbf::As<float>(v) ||
      nrbf::As<std::uint64_t>(v))
    return "a number";
  if (nrbf::As<std::string>(v)) return "a text";
  if (nrbf::As<nrbf::ArrayListPtr>(v)) return "a list";
  if (nrbf::As<bool>(v)) return "a boolean";
  return "an object";
}

}  // namespace

void RVInfo::PostLoad() {
  std::unique_ptr<RVInfo> fresh = newObject();
  if (!fresh) return;
  fresh->OnInit();
  // The default values themselves (list objects included) move into this record.
  for (const auto& [key, value] : fresh->_object->data()->entries) {
    if (!_object->ContainsKey(key)) {
      _object->Set(key, value);
    } else if (const nrbf::Value stored = _object->Get(key); !nrbf::IsNull(stored) && !SameKind(value, stored)) {
      // (A key held as none is the views' to fill: they make an empty list.)
      engine::LogWarning("record: \"" + key + "\" holds " + KindName(stored) + " where the game keeps " +
                         KindName(value) + "; it gets its default");
      _object->Set(key, value);
    }
  }
}

std::string RVInfo::Unfit(const nrbf::Value& stored) const {
  const nrbf::HashtablePtr* table = nrbf::As<nrbf::HashtablePtr>(stored);
  if (!table || !*table) return "the record is no table";
  std::unique_ptr<RVInfo> fresh = newObject();
  if (!fresh) return {};
  fresh->OnInit();
  for (const auto& [key, value] : fresh->_object->data()->entries) {
    const nrbf::Value* v = (*table)->Find(key);
    if (!v) return "the record has no \"" + key + "\"";
    // A none under a list, text or integer default fails here, whereas PostLoad leaves it in
    // place.
    if (!SameKind(value, *v))
      return "the record's \"" + key + "\" holds " + KindName(*v) + ", not " + KindName(value);
  }
  return {};
}

void RVInfo::Load(const nrbf::Value& object) {
  OnInit();
  _object->Load(object);
  PostLoad();
}

void RVInfo::FromDictionary(const nlohmann::json& fields) {
  OnInit();
  _object->FromDictionary(fields);
  PostLoad();
}
