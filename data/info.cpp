#include "data/info.h"

void RVInfo::PostLoad() {
  std::unique_ptr<RVInfo> fresh = newObject();
  if (!fresh) return;
  fresh->OnInit();
  // The default values themselves (list objects included) move into this record.
  for (const auto& [key, value] : fresh->_object->data()->entries)
    if (!_object->ContainsKey(key)) _object->Set(key, value);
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
