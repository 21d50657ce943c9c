#pragma once
// Binary object streams in the published [MS-NRBF] format, for exactly the objects the game's
// saves and resource tables carry:
//
//   - boxed primitives: 32- and 64-bit integers, unsigned 64-bit integers, single and double
//     floats, booleans;
//   - strings (written once, referred to afterwards);
//   - the platform's non-generic hash table with string keys (members "LoadFactor", "Version",
//     "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values");
//   - the non-generic array list (`_items`, `_size`, `_version`) of boxed primitives and strings;
//   - objects of the game's own classes (primitive, string and nested own-class members, such as
//     an enum field, which the platform writes as an object with one member "value__");
//   - the generic list of one of the game's own row classes.
//
// Anything else in a stream (other classes, primitive arrays, method calls, cycles, duplicate ids,
// counts that do not fit the buffer) makes the reader fail with the offset of the damage.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nrbf {

struct ArrayList;
struct Hashtable;
struct ClassObject;
struct ClassList;
using ArrayListPtr = std::shared_ptr<ArrayList>;
using HashtablePtr = std::shared_ptr<Hashtable>;
using ClassObjectPtr = std::shared_ptr<ClassObject>;
using ClassListPtr = std::shared_ptr<ClassList>;

// The library the game's own classes are recorded in.
inline constexpr std::string_view kGameLibrary = "RVGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// One value of a stream. Containers are shared, not copied: two references to one list in a
// stream read as one list, and a list stored twice is written once.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                           std::string, ArrayListPtr, HashtablePtr, ClassObjectPtr, ClassListPtr>;

inline bool IsNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }
template <class T>
const T* As(const Value& v) { return std::get_if<T>(&v); }

struct ArrayList {
  std::vector<Value> items;
};

// Keys keep the order they were read or added in.
struct Hashtable {
  std::vector<std::pair<std::string, Value>> entries;

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Replaces the value of `key`, or adds the key at the end.
  void Set(std::string_view key, Value value);
};

struct ClassObject {
  std::string className;
  std::string library{kGameLibrary};
  std::vector<std::pair<std::string, Value>> members;

  const Value* Find(std::string_view member) const;
  // An integer member: a 32-bit integer, or an enum object (its "value__").
  std::optional<std::int32_t> Int32(std::string_view member) const;
};

struct ClassList {
  std::string rowClass;
  std::string library{kGameLibrary};
  std::vector<Value> items;  // ClassObjectPtr of rowClass, or null
};

struct Error {
  std::size_t offset = 0;
  std::string message;
};

// Largest array a stream may declare, and the most array slots one stream may hold in all.
inline constexpr std::size_t kMaxArrayLength = 1u << 18;
inline constexpr std::size_t kMaxStreamSlots = 1u << 20;

// Reads one stream from its header record to its message-end record, starting at `offset`, and
// moves `offset` past it. Nothing on failure (with `error` filled when given).
std::optional<Value> ReadStream(std::span<const std::uint8_t> bytes, std::size_t& offset, Error* error = nullptr);

// Appends one stream with `root` as its root object. False (nothing appended) when the value
// holds something the format above cannot carry: a null root, a list item of another kind.
bool WriteStream(const Value& root, std::vector<std::uint8_t>& out, std::string* error = nullptr);

// Deep equality (containers by content).
bool Equal(const Value& a, const Value& b);

}  // namespace nrbf
