#pragma once
// The JSON form of object stream values, used by the tools that inspect and repair saves:
//   64-bit integer -> JSON integer; double -> JSON number with a fraction or exponent;
//   string, boolean, null as themselves; array list -> array; hash table -> object (keys in
//   order); boxed 32-bit integer -> {"int32": n}; single float -> {"single": x};
//   unsigned 64-bit integer -> {"uint64": n}; own-class object -> {"class": "Name", "members": {...}};
//   generic list of rows -> {"list": "RowClass", "items": [...]}.
// An object of exactly one of these tagged shapes is read back as the tagged value, so a hash
// table whose only key is "int32" (and the like) has no JSON form.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/nrbf.h"

namespace nrbf {

// Nothing (with `error` filled) for a value JSON cannot hold (a double that is not finite).
std::optional<nlohmann::ordered_json> ToJson(const Value& value, std::string* error = nullptr);
// Nothing (with `error` filled) for JSON that is no value of the form above.
std::optional<Value> FromJson(const nlohmann::ordered_json& json, std::string* error = nullptr);

// A single float as the double of its shortest decimal form (0.1f shows as 0.1), which reads
// back as the same single.
double ShortestDouble(float f);

}  // namespace nrbf
