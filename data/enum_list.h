#pragma once
// Lists of game ids kept in a save record as the enumerators' names ("stage_0001"), with the
// typed values beside them. RVEnumList<T> changes both together; RVEnum<T> is the same for one
// value.
//
// An enum takes part by specialising RVEnumNames (next to the enum, generated from its
// definition):
//   template <> struct RVEnumNames<SHEET> {
//     static std::string_view Name(SHEET v);                   // "" when the value has no name
//     static std::optional<SHEET> FromName(std::string_view);  // exact letters and case
//   };
// A value without a name is stored as its decimal number, and a decimal text reads as that value.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/mb_object.h"
#include "engine/core/log.h"

template <class T>
struct RVEnumNames;

template <class T>
std::string RVEnumName(T value) {
  std::string_view name = RVEnumNames<T>::Name(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::int64_t>(value));
}

// An enumerator name, or a decimal integer taken as the value itself.
template <class T>
std::optional<T> RVEnumParse(std::string_view text) {
  static_assert(sizeof(T) == 4, "enum lists hold 32-bit enums");
  if (auto v = RVEnumNames<T>::FromName(text)) return v;
  std::int32_t n = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!text.empty() && *first == '+') ++first;  // a decimal integer may carry its sign
  auto [end, ec] = std::from_chars(first, last, n);
  if (first == last || ec != std::errc() || end != last) return std::nullopt;
  return static_cast<T>(n);
}

template <class T>
class RVEnumList {
 public:
  // Stores a new empty list under the name (replacing what the key held).
  RVEnumList(std::string name, std::shared_ptr<RVMBObject> target) : _name(std::move(name)), _target(std::move(target)) {
    _target->Set(_name, std::make_shared<nrbf::ArrayList>());
  }
  virtual ~RVEnumList() = default;

  // The stored list of names (null when the key holds none or no list).
  nrbf::ArrayListPtr list() const {
    const nrbf::Value v = _target->Get(_name);
    const nrbf::ArrayListPtr* items = nrbf::As<nrbf::ArrayListPtr>(v);
    return items ? *items : nullptr;
  }

  // Rebuilds the values from the stored names. Elements that are not texts, or texts that name
  // no value, are skipped with a developer log line and stay in the stored list; each value
  // remembers its stored position, so the lists kept beside this one by position (a card's level
  // and copies) and every write stay with the right element.
  void PostLoad() {
    _enumList.clear();
    _positions.clear();
    if (nrbf::IsNull(_target->Get(_name))) {
      _target->Set(_name, std::make_shared<nrbf::ArrayList>());
      return;
    }
    nrbf::ArrayListPtr items = list();
    if (!items) {
      engine::LogWarning("enum list \"" + _name + "\" holds no list; read as empty");
      return;
    }
    for (std::size_t i = 0; i < items->items.size(); ++i) {
      const std::string* text = nrbf::As<std::string>(items->items[i]);
      std::optional<T> v = text ? RVEnumParse<T>(*text) : std::nullopt;
      if (v) {
        _enumList.push_back(*v);
        _positions.push_back(static_cast<int>(i));
      } else {
        engine::LogWarning("enum list \"" + _name + "\": element " + std::to_string(i) +
                           (text ? " \"" + *text + "\" names no value; skipped" : " is not a text; skipped"));
      }
    }
  }

  void Add(T value) {
    nrbf::ArrayListPtr items = Items();
    items->items.push_back(RVEnumName(value));
    _target->Set(_name, items);
    _enumList.push_back(value);
    _positions.push_back(static_cast<int>(items->items.size()) - 1);
  }
  void AddUnique(T value) {
    if (!Contains(value)) Add(value);
  }
  void Remove(T value) {
    const int i = IndexOf(value);
    if (i < 0) return;
    RemoveAt(i);
  }
  // An index at or past Count (or negative) does nothing.
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    nrbf::ArrayListPtr items = Items();
    const int at = _positions[static_cast<std::size_t>(index)];
    if (static_cast<std::size_t>(at) < items->items.size()) items->items.erase(items->items.begin() + at);
    _target->Set(_name, items);
    _enumList.erase(_enumList.begin() + index);
    _positions.erase(_positions.begin() + index);
    for (int& p : _positions)
      if (p > at) --p;
  }
  void Clear() {
    _target->Set(_name, std::make_shared<nrbf::ArrayList>());
    _enumList.clear();
    _positions.clear();
  }
  bool Contains(T value) const { return IndexOf(value) >= 0; }
  int IndexOf(T value) const {
    for (std::size_t i = 0; i < _enumList.size(); ++i)
      if (_enumList[i] == value) return static_cast<int>(i);
    return -1;
  }
  // Item set; an index outside the list does nothing.
  virtual void Set(int index, T value) {
    if (index < 0 || index >= Count()) return;
    nrbf::ArrayListPtr items = Items();
    const auto at = static_cast<std::size_t>(_positions[static_cast<std::size_t>(index)]);
    if (at < items->items.size()) items->items[at] = RVEnumName(value);
    _target->Set(_name, items);
    _enumList[index] = value;
  }
  // Item get; an index outside the list answers the zero value.
  virtual T Get(int index) const {
    if (index < 0 || index >= Count()) return T{};
    return _enumList[index];
  }
  int Count() const { return static_cast<int>(_enumList.size()); }
  const std::vector<T>& values() const { return _enumList; }
  // Where value `index` stands in the stored list (later than `index` when names before it were
  // skipped), or -1 outside the list.
  int StoredIndex(int index) const {
    return index >= 0 && index < Count() ? _positions[static_cast<std::size_t>(index)] : -1;
  }

 private:
  nrbf::ArrayListPtr Items() {
    nrbf::ArrayListPtr items = list();
    if (!items) {
      items = std::make_shared<nrbf::ArrayList>();
      _target->Set(_name, items);
    }
    return items;
  }

  std::string _name;
  std::shared_ptr<RVMBObject> _target;
  std::vector<T> _enumList;
  std::vector<int> _positions;  // of each value in the stored list
};

template <class T>
class RVEnum {
 public:
  RVEnum(std::string name, std::shared_ptr<RVMBObject> target, T init)
      : _name(std::move(name)), _target(std::move(target)), _value(init) {
    _target->Set(_name, RVEnumName(init));
  }

  // Reads the stored name; without one, stores the current value. A name that does not parse is
  // logged and changes nothing.
  void PostLoad() {
    const nrbf::Value v = _target->Get(_name);
    if (nrbf::IsNull(v)) {
      _target->Set(_name, RVEnumName(_value));
      return;
    }
    const std::string* text = nrbf::As<std::string>(v);
    if (auto parsed = text ? RVEnumParse<T>(*text) : std::nullopt) _value = *parsed;
    else engine::LogWarning("enum \"" + _name + "\" holds no name of a value; kept as it was");
  }

  T value() const { return _value; }
  void setValue(T v) {
    _target->Set(_name, RVEnumName(v));
    _value = v;
  }

 private:
  std::string _name;
  std::shared_ptr<RVMBObject> _target;
  T _value;
};
