#include "common/nrbf_json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nrbf {
namespace {

using Json = nlohmann::ordered_json;

struct JsonFailure {
  std::string message;
};

constexpr int kMaxDepth = 64;

// A shared list prints once per place it stands in; the budget bounds what a small stream can
// make the JSON grow to.
constexpr std::size_t kMaxJsonValues = 1u << 24;

Json To(const Value& v, int depth, std::size_t& budget) {
  if (depth > kMaxDepth) throw JsonFailure{"value nested too deep"};
  if (budget-- == 0) throw JsonFailure{"value too large for JSON"};
  if (IsNull(v)) return nullptr;
  if (auto* b = As<bool>(v)) return *b;
  if (auto* i = As<std::int64_t>(v)) return *i;
  if (auto* s = As<std::string>(v)) return *s;
  if (auto* d = As<double>(v)) {
    if (!std::isfinite(*d)) throw JsonFailure{"a double that is not finite has no JSON form"};
    return *d;
  }
  if (auto* i = As<std::int32_t>(v)) return Json{{"int32", *i}};
  if (auto* f = As<float>(v)) {
    if (!std::isfinite(*f)) throw JsonFailure{"a single that is not finite has no JSON form"};
    return Json{{"single", ShortestDouble(*f)}};
  }
  if (auto* u = As<std::uint64_t>(v)) return Json{{"uint64", *u}};
  if (auto* l = As<ArrayListPtr>(v)) {
    Json a = Json::array();
    for (const Value& item : (*l)->items) a.push_back(To(item, depth + 1, budget));
    return a;
  }
  if (auto* t = As<HashtablePtr>(v)) {
    Json o = Json::object();
    for (auto& [k, item] : (*t)->entries) o[k] = To(item, depth + 1, budget);
    return o;
  }
  if (auto* c = As<ClassObjectPtr>(v)) {
    Json members = Json::object();
    for (auto& [k, item] : (*c)->members) members[k] = To(item, depth + 1, budget);
    return Json{{"class", (*c)->className}, {"members", std::move(members)}};
  }
  auto& r = std::get<ClassListPtr>(v);
  Json items = Json::array();
  for (const Value& item : r->items) items.push_back(To(item, depth + 1, budget));
  return Json{{"list", r->rowClass}, {"items", std::move(items)}};
}

bool Is(const Json& j, std::initializer_list<const char*> keys) {
  if (!j.is_object() || j.size() != keys.size()) return false;
  for (const char* k : keys)
    if (!j.contains(k)) return false;
  return true;
}

Value From(const Json& j, int depth) {
  if (depth > kMaxDepth) throw JsonFailure{"value nested too deep"};
  switch (j.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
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
    const auto i = j["uint64"].get<std::int64_t>();
    if (i < 0) throw JsonFailure{"uint64 out of range"};
    return static_cast<std::uint64_t>(i);
  }
  if (Is(j, {"class", "members"}) && j["class"].is_string() && j["members"].is_object()) {
    auto obj = std::make_shared<ClassObject>();
    obj->className = j["class"].get<std::string>();
    for (auto& [k, item] : j["members"].items()) obj->members.emplace_back(k, From(item, depth + 1));
    return obj;
  }
  if (Is(j, {"list", "items"}) && j["list"].is_string() && j["items"].is_array()) {
    auto list = std::make_shared<ClassList>();
    list->rowClass = j["list"].get<std::string>();
    for (const Json& item : j["items"]) list->items.push_back(From(item, depth + 1));
    return list;
  }
  auto table = std::make_shared<Hashtable>();
  for (auto& [k, item] : j.items()) table->entries.emplace_back(k, From(item, depth + 1));
  return table;
}

}  // namespace

std::optional<nlohmann::ordered_json> ToJson(const Value& value, std::string* error) {
  try {
    std::size_t budget = kMaxJsonValues;
    return To(value, 0, budget);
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
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

}  // namespace nrbf
