/*
 * Turns object stream values into JSON and back with two recursive walks that mirror each other,
 * ToJsonWalk::To and From. Either walk throws JsonFailure from whatever depth it has reached, and
 * ToJson and FromJson catch it there and return nothing plus a message. The shape tests are the
 * contract between the two directions: From uses them to choose a tagged value over a hash table,
 * and To uses them to refuse a table that would come back as something else. A new tag therefore
 * has to go into To, From and TaggedShape together.
 */
#include "common/nrbf_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/utility.h"

namespace nrbf {
namespace {

using Json = nlohmann::ordered_json;

// The only type ToJson and FromJson catch; an exception of another type passes through them to the
// caller.
struct JsonFailure {
  std::string message;
};

// The root is depth 0, so a value at depth 64 passes and one at 65 fails. Both walks count alike,
// so nesting that To accepts is not too deep for From.
constexpr int kMaxDepth = 64;

// A shared list prints once per place it stands in; the budget bounds what a small stream can
// make the JSON grow to.
constexpr std::size_t kMaxJsonValues = 1u << 24;

// Whether the bytes are UTF-8 that JSON text can carry: no stray continuation byte, no overlong
// form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int n = 0;
    // `min` is the smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    char32_t cp = c, min = 0;
    if (c < 0x80) n = 0;
    else if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07, min = 0x10000;
    else return false;
    // A sequence needs n + 1 bytes, so this keeps the loop below inside the view: E2 82 at the end
    // leaves 2 bytes with n = 2 and fails.
    if (s.size() - i <= static_cast<std::size_t>(n)) return false;
    for (int k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = cp << 6 | (b & 0x3F);
    }
    // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC, which is at least 0x800 and so passes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

std::string Hex(std::string_view s) {
  return RVUtility::ToHex(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

std::string Unhex(const std::string& hex) {
  if (hex.size() % 2 != 0) throw JsonFailure{"bytes: an odd number of hex digits"};
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw JsonFailure{"bytes: not lower-case hex digits"};
  };
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(digit(hex[i]) << 4 | digit(hex[i + 1]));
  return out;
}


// True when the keys of `j` are exactly `keys`, in any order. The equal size rules out extra keys,
// provided `keys` has no repeats.
bool Is(const Json& j, std::initializer_list<const char*> keys) {
  if (!j.is_object() || j.size() != keys.size()) return false;
  for (const char* k : keys)
    if (!j.contains(k)) return false;
  return true;
}

// An own-class object or a generic list, with its library when that is not the game's.
bool WithLibrary(const Json& j, const char* name, const char* body, Json::value_t bodyType) {
  // Is must run first: operator[] on a const object requires the key to exist.
  if (!(Is(j, {name, body}) || (Is(j, {name, "library", body}) && j["library"].is_string()))) return false;
  return j[name].is_string() && j[body].type() == bodyType;
}
bool IsClass(const Json& j) { return WithLibrary(j, "class", "members", Json::value_t::object); }
bool IsList(const Json& j) { return WithLibrary(j, "list", "items", Json::value_t::array); }

// Whether an object reads back as a tagged value (below) rather than a hash table.
bool TaggedShape(const Json& j) {
  // Looks at types, not ranges: {"uint64": -1} counts as tagged, so From reports it as out of
  // range instead of reading a hash table.
  return (Is(j, {"int32"}) && j["int32"].is_number_integer()) || (Is(j, {"single"}) && j["single"].is_number()) ||
         (Is(j, {"uint64"}) && j["uint64"].is_number_integer()) || (Is(j, {"bytes"}) && j["bytes"].is_string()) ||
         IsClass(j) || IsList(j);
}

class ToJsonWalk {
 public:
  explicit ToJsonWalk(TextForm form) : lossless_(form == TextForm::Lossless) {}
  Json To(const Value& v, int depth);

 private:
  // A key or name: JSON can only carry it as text.
  const std::string& Name(const std::string& name) const {
    if (lossless_ && !IsUtf8(name))
      throw JsonFailure{"a key or name that is not UTF-8 (hex " + Hex(name) + ") has no JSON form"};
    return name;
  }

  bool lossless_;
  // Spent across the whole walk, so each conversion needs a fresh object. Depth alone is no bound:
  // lists that each hold the next one twice, 30 levels down, would print 2^30 leaves.
  std::size_t budget_ = kMaxJsonValues;
};

Json ToJsonWalk::To(const Value& v, int depth) {
  if (depth > kMaxDepth) throw JsonFailure{"value nested too deep"};
  if (budget_-- == 0) throw JsonFailure{"value too large for JSON"};
  if (IsNull(v)) return nullptr;
  if (auto* b = As<bool>(v)) return *b;
  if (auto* i = As<std::int64_t>(v)) return *i;
  if (auto* s = As<std::string>(v)) {
    // The replaced form leaves the bad bytes in the Json string, so the caller's dump needs the
    // replacing error handler; the default one throws.
    if (!lossless_ || IsUtf8(*s)) return *s;
    return Json{{"bytes", Hex(*s)}};
  }
  if (auto* d = As<double>(v)) {
    if (!std::isfinite(*d)) throw JsonFailure{"a double that is not finite has no JSON form"};
    return *d;
  }
  // Tagged because a bare JSON integer reads back as a 64-bit one.
  if (auto* i = As<std::int32_t>(v)) return Json{{"int32", *i}};
  if (auto* f = As<float>(v)) {
    if (!std::isfinite(*f)) throw JsonFailure{"a single that is not finite has no JSON form"};
    return Json{{"single", ShortestDouble(*f)}};
  }
  if (auto* u = As<std::uint64_t>(v)) return Json{{"uint64", *u}};
  if (auto* l = As<ArrayListPtr>(v)) {
    Json a = Json::array();
    for (const Value& item : (*l)->items) a.push_back(To(item, depth + 1));
    return a;
  }
  if (auto* t = As<HashtablePtr>(v)) {
    Json o = Json::object();
    for (auto& [k, item] : (*t)->entries) o[Name(k)] = To(item, depth + 1);
    // Tested on the finished object, since the value matters as well as the key. Key "int32" with
    // a 64-bit 5 gives {"int32": 5} and is refused; with a 32-bit 5 it gives {"int32": {"int32":
    // 5}}, which still reads back as a table.
    if (lossless_ && TaggedShape(o)) throw JsonFailure{"a hash table shaped like a tagged value (" + o.dump() + ") has no JSON form"};
    return o;
  }
  if (auto* c = As<ClassObjectPtr>(v)) {
    Json members = Json::object();
    for (auto& [k, item] : (*c)->members) members[Name(k)] = To(item, depth + 1);
    Json o{{"class", Name((*c)->className)}};
    // Left out for the game's library, which From restores through the default of the new object's
    // `library`. Insertion order is kept, so it prints between the name and the body.
    if ((*c)->library != kGameLibrary) o["library"] = Name((*c)->library);
    o["members"] = std::move(members);
    return o;
  }
  // Every other alternative of Value has returned by now. One added without its own branch would
  // throw std::bad_variant_access here.
  auto& r = std::get<ClassListPtr>(v);
  Json items = Json::array();
  for (const Value& item : r->items) items.push_back(To(item, depth + 1));
  Json o{{"list", Name(r->rowClass)}};
  if (r->library != kGameLibrary) o["library"] = Name(r->library);
  o["items"] = std::move(items);
  return o;
}

Value From(const Json& j, int depth) {
  if (depth > kMaxDepth) throw JsonFailure{"value nested too deep"};
  switch (j.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    // The JSON parser stores integers without a minus sign as unsigned: 5 arrives here, -5 in the
    // case above, and both become 64-bit signed values. 9223372036854775808 is the first to fail.
    case Json::value_t::number_unsigned: {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw JsonFailure{"integer " + std::to_string(u) + " is too large for a 64-bit integer (use {\"uint64\": n})"};
      return static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    case Json::value_t::array: {
      auto list = std::make_shared<ArrayList>();
      for (const Json& item : j) list->items.push_back(From(item, depth + 1));
      return list;
    }
    case Json::value_t::object: break;
    default: throw JsonFailure{"unsupported JSON value"};
  }
  if (Is(j, {"int32"}) && j["int32"].is_number_integer()) {
    const auto i = j["int32"].get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
      throw JsonFailure{"int32 out of range"};
    return static_cast<std::int32_t>(i);
  }
  if (Is(j, {"single"}) && j["single"].is_number()) return static_cast<float>(j["single"].get<double>());
  if (Is(j, {"uint64"}) && j["uint64"].is_number_integer()) {
    if (j["uint64"].is_number_unsigned()) return j["uint64"].get<std::uint64_t>();
    // A signed node is either negative or was built in code from a signed number, so zero and
    // above are still accepted.
    const auto i = j["uint64"].get<std::int64_t>();
    if (i < 0) throw JsonFailure{"uint64 out of range"};
    return static_cast<std::uint64_t>(i);
  }
  if (Is(j, {"bytes"}) && j["bytes"].is_string()) return Unhex(j["bytes"].get<std::string>());
  if (IsClass(j)) {
    auto obj = std::make_shared<ClassObject>();
    obj->className = j["class"].get<std::string>();
    if (j.contains("library")) obj->library = j["library"].get<std::string>();
    for (auto& [k, item] : j["members"].items()) obj->members.emplace_back(k, From(item, depth + 1));
    return obj;
  }
  if (IsList(j)) {
    auto list = std::make_shared<ClassList>();
    list->rowClass = j["list"].get<std::string>();
    if (j.contains("library")) list->library = j["library"].get<std::string>();
    for (const Json& item : j["items"]) list->items.push_back(From(item, depth + 1));
    return list;
  }
  // Whatever matched no tag is a table, near misses included: {"int32": "7"} becomes one entry
  // holding a string, not an error.
  auto table = std::make_shared<Hashtable>();
  for (auto& [k, item] : j.items()) table->entries.emplace_back(k, From(item, depth + 1));
  return table;
}

}  // namespace

std::optional<nlohmann::ordered_json> ToJson(const Value& value, std::string* error, TextForm form) {
  try {
    return ToJsonWalk(form).To(value, 0);
  } catch (const JsonFailure& f) {
    if (error) *error = f.message;
    return std::nullopt;
  }
}

std::optional<Value> FromJson(const nlohmann::ordered_json& json, std::string* error) {
  try {
    return From(json, 0);
  } catch (const JsonFailure& f) {
    if (error) *error = f.message;
    return std::nullopt;
  }
}

double ShortestDouble(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  // The plain widening stays as the result if either conversion fails. Normally 0.1f is printed as
  // "0.1" and parsed as the double 0.1, where widening would show 0.10000000149011612.
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

}  // namespace nrbf
