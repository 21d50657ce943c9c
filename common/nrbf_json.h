#pragma once
// The JSON form of object stream values, used by the tools that inspect and repair saves:
//   64-bit integer -> JSON integer; double -> JSON number with a fraction or exponent;
//   string, boolean, null as themselves; array list -> array; hash table -> object (keys in
//   order); boxed 32-bit integer -> {"int32": n}; single float -> {"single": x};
//   unsigned 64-bit integer -> {"uint64": n}; own-class object -> {"class": "Name", "members": {...}};
//   generic list of rows -> {"list": "RowClass", "items": [...]} (both with "library": "..." after
//   the name when their library is not the game's);
//   string that is not UTF-8 -> {"bytes": "<its bytes as lower-case hex>"}.
// The form is lossless: what ToJson gives, FromJson reads back as an equal value. An object of
// exactly one of these tagged shapes is read back as the tagged value, so a hash table whose only
// key is "int32" (and the like) has no JSON form, and neither has a key or a class name that is
// not UTF-8: ToJson refuses them.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/nrbf.h"

namespace nrbf {

// How text that is not UTF-8 is given: in the lossless form above, or as JSON text whose bad
// bytes the dump replaces (for JSON that is not read back as a stream: a cloud document).
enum class TextForm { Lossless, Replaced };

// Nothing (with `error` filled) for a value JSON cannot hold (a double that is not finite, and in
// the lossless form what it refuses).
std::optional<nlohmann::ordered_json> ToJson(const Value& value, std::string* error = nullptr,
                                             TextForm form = TextForm::Lossless);
// Nothing (with `error` filled) for JSON that is no value of the form above.
std::optional<Value> FromJson(const nlohmann::ordered_json& json, std::string* error = nullptr);

// A single float as the double of its shortest decimal form (0.1f shows as 0.1), which reads
// back as the same single.
double ShortestDouble(float f);

}  // namespace nrbf
