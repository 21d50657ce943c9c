#pragma once
// Key-value save records. RVMBObject is a table of named values (64-bit integers, doubles, texts,
// lists of these) that is written to a save file as one hash table and read back over a record's
// defaults. RVList and RVStringList are typed views on one list-valued key.
//
// Values are shared, not copied: Load places the very list objects of its source into the record
// and Save hands out the table itself, as the save files and cloud import expect.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/nrbf.h"

class RVMBObject {
 public:
  RVMBObject() : _data(std::make_shared<nrbf::Hashtable>()) {}
  virtual ~RVMBObject() = default;

  // Item set: maps the key to the value (added or replaced); the record becomes changed.
  virtual void Set(std::string_view key, nrbf::Value value);
  // Item get: the value, or none when the key is absent.
  virtual nrbf::Value Get(std::string_view key) const;
  // Whether the table has the key (a key mapped to none counts).
  bool ContainsKey(std::string_view key) const { return _data->Contains(key); }

  // Appends the table itself (not a copy) to `records`; the record is no longer changed.
  void Save(std::vector<nrbf::Value>& records);
  // When `object` is a table: writes each of its keys into this table (other keys stay). Anything
  // else is ignored. Does not mark the record changed.
  void Load(const nrbf::Value& object);
  // The cloud import's normalisation: the table is replaced by the document's fields, integers as
  // 64-bit integers, reals as doubles, texts as they are, lists (and maps, as empty lists) as
  // lists of those; other fields are dropped. Does not mark the record changed.
  void FromDictionary(const nlohmann::json& fields);

  const nrbf::HashtablePtr& data() const { return _data; }
  bool isChange() const { return _isChange; }
  void setIsChange(bool value) { _isChange = value; }

 private:
  nrbf::HashtablePtr _data;
  bool _isChange = false;
};

// The list under one key of a record, viewed as elements of one kind. The view keeps no copy:
// every read and write goes to the list stored in the record, and every change stores the list
// again so the record becomes changed. Indexes outside the list are ignored (reads answer the
// zero value).
template <class Element>
class RVListView {
 public:
  RVListView(std::string name, std::shared_ptr<RVMBObject> target, int num);
  virtual ~RVListView() = default;

  // The list stored under the name, or null when the key holds none or no list.
  nrbf::ArrayListPtr list() const;
  // When the key holds none, stores a new empty list under it.
  void PostLoad();
  void Add(const Element& value);
  void Remove(const Element& value);
  void RemoveAt(int index);
  void Clear();
  bool Contains(const Element& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const Element& value) const;
  virtual void Set(int index, const Element& value);
  virtual Element Get(int index) const;
  int Count() const;
  // Makes the list hold exactly `count` elements: zero values appended, or the last ones dropped.
  void Fit(int count);

 protected:
  // The stored list, made (and stored) when the key holds none.
  nrbf::ArrayListPtr Items();
  void StoreAgain(const nrbf::ArrayListPtr& items) { _target->Set(_name, items); }

  std::string _name;
  std::shared_ptr<RVMBObject> _target;
};

// 64-bit integers read and written as 32-bit values (sign-extended on writing, low 32 bits on
// reading).
using RVList = RVListView<std::int32_t>;
using RVStringList = RVListView<std::string>;

extern template class RVListView<std::int32_t>;
extern template class RVListView<std::string>;
