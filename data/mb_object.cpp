/*
 * Implements a keyed record over a shared hash table, and typed list views that work directly on a
 * list stored in it. A view looks its list up by name on each call, so it follows the record when
 * Load or FromDictionary puts another list there. Its edits end in the record's Set, which raises
 * the change flag; loading writes to the table directly and leaves the flag alone. Store, Equals
 * and Read convert between a view's element type and the stored form.
 */
#include "data/mb_object.h"

#include <algorithm>
#include <limits>

// The flag rises even when the new value equals the old one.
void RVMBObject::Set(std::string_view key, nrbf::Value value) {
  _data->Set(key, std::move(value));
  _isChange = true;
}

// For a list the returned value still refers to the stored list object, so editing its items edits
// the record.
nrbf::Value RVMBObject::Get(std::string_view key) const {
  const nrbf::Value* v = _data->Find(key);
  return v ? *v : nrbf::Value{};
}

void RVMBObject::Save(std::vector<nrbf::Value>& records) {
  // Because the table is shared, a Set made after Save also shows in `records` until they are
  // written out.
  records.push_back(_data);
  _isChange = false;
}

void RVMBObject::Load(const nrbf::Value& object) {
  const nrbf::HashtablePtr* table = nrbf::As<nrbf::HashtablePtr>(object);
  if (!table || !*table) return;
  for (const auto& [key, value] : (*table)->entries) _data->Set(key, value);
}

namespace {

// An element or field as the record keeps it: integers as 64-bit, reals as doubles, texts.
std::optional<nrbf::Value> Scalar(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    // The JSON library counts unsigned numbers as integers too. 9223372036854775807 is kept, while
    // one more would not fit the signed type and is dropped.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return nrbf::Value(v.get<std::int64_t>());
  }
  if (v.is_number_float()) return nrbf::Value(v.get<double>());
  if (v.is_string()) return nrbf::Value(v.get<std::string>());
  return std::nullopt;
}

}  // namespace

void RVMBObject::FromDictionary(const nlohmann::json& fields) {
  // The old table is let go before the type check, so input that is no object leaves the record
  // empty.
  _data = std::make_shared<nrbf::Hashtable>();
  if (!fields.is_object()) return;
  for (const auto& [key, v] : fields.items()) {
    // An element that is no scalar is left out without a placeholder, so [1, true, 3] becomes [1,
    // 3] and later positions move down.
    if (v.is_array() || v.is_object()) {
      auto list = std::make_shared<nrbf::ArrayList>();
      if (v.is_array())
        for (const nlohmann::json& element : v)
          if (auto s = Scalar(element)) list->items.push_back(std::move(*s));
      _data->Set(key, list);
    } else if (auto s = Scalar(v)) {
      _data->Set(key, std::move(*s));
    }
  }
}

// ---- List views --------------------------------------------------------------------------------

namespace {

// How each element kind is kept in the stored list.
nrbf::Value Store(std::int32_t value) { return static_cast<std::int64_t>(value); }
nrbf::Value Store(const std::string& value) { return value; }
// Compares all 64 bits, and a stored value of another kind never matches.
bool Equals(const nrbf::Value& stored, std::int32_t value) {
  const std::int64_t* v = nrbf::As<std::int64_t>(stored);
  return v && *v == static_cast<std::int64_t>(value);
}
bool Equals(const nrbf::Value& stored, const std::string& value) {
  const std::string* v = nrbf::As<std::string>(stored);
  return v && *v == value;
}
void Read(const nrbf::Value& stored, std::int32_t& out) {
  const std::int64_t* v = nrbf::As<std::int64_t>(stored);
  // Keeps the low 32 bits: 4294967301 reads as 5, and a stored -1 reads as -1.
  out = v ? static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*v))) : 0;
}
void Read(const nrbf::Value& stored, std::string& out) {
  const std::string* v = nrbf::As<std::string>(stored);
  out = v ? *v : std::string{};
}

}  // namespace

// Puts a fresh list of `num` zero values under the name, replacing what was there and marking the
// record changed. Build views before Load, or the loaded list is lost. The target must not be
// null.
template <class Element>
RVListView<Element>::RVListView(std::string name, std::shared_ptr<RVMBObject> target, int num)
    : _name(std::move(name)), _target(std::move(target)) {
  auto items = std::make_shared<nrbf::ArrayList>();
  _target->Set(_name, items);
  for (int i = 0; i < num; ++i) items->items.push_back(Store(Element{}));
}

template <class Element>
nrbf::ArrayListPtr RVListView<Element>::list() const {
  // The local copy keeps the value alive while `items` points into it.
  const nrbf::Value v = _target->Get(_name);
  const nrbf::ArrayListPtr* items = nrbf::As<nrbf::ArrayListPtr>(v);
  return items ? *items : nullptr;
}

// A key holding something other than a list is overwritten as well, whereas PostLoad leaves such a
// value in place.
template <class Element>
nrbf::ArrayListPtr RVListView<Element>::Items() {
  nrbf::ArrayListPtr items = list();
  if (!items) {
    items = std::make_shared<nrbf::ArrayList>();
    _target->Set(_name, items);
  }
  return items;
}

template <class Element>
void RVListView<Element>::PostLoad() {
  if (nrbf::IsNull(_target->Get(_name))) _target->Set(_name, std::make_shared<nrbf::ArrayList>());
}

template <class Element>
void RVListView<Element>::Add(const Element& value) {
  nrbf::ArrayListPtr items = Items();
  items->items.push_back(Store(value));
  StoreAgain(items);
}

// Takes out the first match only: removing 5 from [5, 7, 5] leaves [7, 5]. Without a match the
// record is not marked changed.
template <class Element>
void RVListView<Element>::Remove(const Element& value) {
  nrbf::ArrayListPtr items = list();
  if (!items) return;
  const int i = IndexOf(value);
  if (i < 0) return;
  items->items.erase(items->items.begin() + i);
  StoreAgain(items);
}

template <class Element>
void RVListView<Element>::RemoveAt(int index) {
  nrbf::ArrayListPtr items = list();
  if (!items || index < 0 || static_cast<std::size_t>(index) >= items->items.size()) return;
  items->items.erase(items->items.begin() + index);
  StoreAgain(items);
}

// Stores a new list instead of emptying the old one, so anyone still holding the old list keeps
// its elements.
template <class Element>
void RVListView<Element>::Clear() {
  _target->Set(_name, std::make_shared<nrbf::ArrayList>());
}

template <class Element>
int RVListView<Element>::IndexOf(const Element& value) const {
  nrbf::ArrayListPtr items = list();
  if (!items) return -1;
  for (std::size_t i = 0; i < items->items.size(); ++i)
    if (Equals(items->items[i], value)) return static_cast<int>(i);
  return -1;
}

// Replaces an existing element and never grows the list; use Add or Fit for that.
template <class Element>
void RVListView<Element>::Set(int index, const Element& value) {
  nrbf::ArrayListPtr items = list();
  if (!items || index < 0 || static_cast<std::size_t>(index) >= items->items.size()) return;
  items->items[static_cast<std::size_t>(index)] = Store(value);
  StoreAgain(items);
}

template <class Element>
Element RVListView<Element>::Get(int index) const {
  nrbf::ArrayListPtr items = list();
  if (!items || index < 0 || static_cast<std::size_t>(index) >= items->items.size()) return Element{};
  Element out{};
  Read(items->items[static_cast<std::size_t>(index)], out);
  return out;
}

template <class Element>
int RVListView<Element>::Count() const {
  nrbf::ArrayListPtr items = list();
  return items ? static_cast<int>(items->items.size()) : 0;
}

// Fit(4) turns [3, 4] into [3, 4, 0, 0] and Fit(1) leaves [3]; a negative count acts as 0. A list
// already of that size is not stored again.
template <class Element>
void RVListView<Element>::Fit(int count) {
  nrbf::ArrayListPtr items = Items();
  const auto n = static_cast<std::size_t>(std::max(0, count));
  if (items->items.size() == n) return;
  items->items.resize(n, Store(Element{}));
  StoreAgain(items);
}

// The member bodies are visible only here and the header declares these instances extern. Another
// element type needs its own line, plus Store, Equals and Read overloads.
template class RVListView<std::int32_t>;
template class RVListView<std::string>;
