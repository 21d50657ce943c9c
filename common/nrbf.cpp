/*
 * Converts between Value trees and binary object streams in the .NET serialization format, limited
 * to the classes and shapes handled here. Reader works in two passes: it first parses records into
 * nodes keyed by object id, then resolves ids from the root on, so a record may refer to one that
 * comes later. Writer works from a queue: writing one container reserves ids for its children and
 * their records follow at the top level. Both sides report trouble by throwing, and ReadStream and
 * WriteStream turn that into a plain result. Equal compares two trees by structure.
 */
#include "common/nrbf.h"

#include <bit>
#include <cstring>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace nrbf {

// ---- Value helpers ------------------------------------------------------------------------------

const Value* Hashtable::Find(std::string_view key) const {
  // A linear search in entry order. The pointer points into the entries vector, so a Set that
  // appends can invalidate it.
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

Value* Hashtable::Find(std::string_view key) {
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

// An existing key keeps its position and only its value changes; a new key goes to the end. The
// position matters because Equal compares entries in order and the writer emits them in order.
void Hashtable::Set(std::string_view key, Value value) {
  if (Value* v = Find(key)) {
    *v = std::move(value);
    return;
  }
  entries.emplace_back(std::string(key), std::move(value));
}

const Value* ClassObject::Find(std::string_view member) const {
  for (auto& [k, v] : members)
    if (k == member) return &v;
  return nullptr;
}

// Accepts a plain 32-bit integer or an enum's box, which is a nested object whose single member is
// named value__. A member holding {value__: 3} answers 3; a 64-bit integer, a null or a missing
// member answers nullopt.
std::optional<std::int32_t> ClassObject::Int32(std::string_view member) const {
  const Value* v = Find(member);
  if (!v) return std::nullopt;
  if (auto* i = As<std::int32_t>(*v)) return *i;
  if (auto* o = As<ClassObjectPtr>(*v); o && *o && (*o)->members.size() == 1 &&
                                          (*o)->members[0].first == "value__")
    if (auto* i = As<std::int32_t>((*o)->members[0].second)) return *i;
  return std::nullopt;
}

namespace {

// Structural equality. Containers compared once already are not walked again, so values that
// share one list in many places compare in time linear in their size.
class Comparer {
 public:
  // The kinds must match first, so a 32-bit 1 and a 64-bit 1 differ. Anything nested below 64
  // levels counts as different, even when both sides hold the same data.
  bool Equal(const Value& a, const Value& b, int depth) {
    if (depth > 64) return false;
    if (a.index() != b.index()) return false;
    // Each container branch has the same form: two empty pointers are equal, one empty pointer is
    // not, and otherwise the pair is looked up before its contents are walked.
    if (auto* x = As<ArrayListPtr>(a)) {
      auto& y = std::get<ArrayListPtr>(b);
      if (!*x || !y) return !*x == !y;
      return Seen(x->get(), y.get()) || Items((*x)->items, y->items, depth);
    }
    if (auto* x = As<HashtablePtr>(a)) {
      auto& y = std::get<HashtablePtr>(b);
      if (!*x || !y) return !*x == !y;
      return Seen(x->get(), y.get()) || Pairs((*x)->entries, y->entries, depth);
    }
    if (auto* x = As<ClassObjectPtr>(a)) {
      auto& y = std::get<ClassObjectPtr>(b);
      if (!*x || !y) return !*x == !y;
      return Seen(x->get(), y.get()) || ((*x)->className == y->className && (*x)->library == y->library &&
                                         Pairs((*x)->members, y->members, depth));
    }
    if (auto* x = As<ClassListPtr>(a)) {
      auto& y = std::get<ClassListPtr>(b);
      if (!*x || !y) return !*x == !y;
      return Seen(x->get(), y.get()) ||
             ((*x)->rowClass == y->rowClass && (*x)->library == y->library && Items((*x)->items, y->items, depth));
    }
    // Floating values compare by their bits, so a NaN equals a NaN of the same pattern, while 0.0
    // and -0.0 differ. A plain == would give the opposite answer in both cases.
    if (auto* x = As<float>(a)) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    if (auto* x = As<double>(a))
      return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(std::get<double>(b));
    return a == b;
  }

 private:
  // True when the pair was compared before (a differing pair has already ended the comparison).
  bool Seen(const void* a, const void* b) { return !_seen.insert({a, b}).second; }

  bool Items(const std::vector<Value>& a, const std::vector<Value>& b, int depth) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Equal(a[i], b[i], depth + 1)) return false;
    return true;
  }

  // Names and values must agree position by position, so two tables with the same keys in another
  // order are not equal.
  bool Pairs(const std::vector<std::pair<std::string, Value>>& a, const std::vector<std::pair<std::string, Value>>& b,
             int depth) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].first != b[i].first || !Equal(a[i].second, b[i].second, depth + 1)) return false;
    return true;
  }

  // Holds address pairs, which mean something only while both trees are alive and unchanged.
  std::set<std::pair<const void*, const void*>> _seen;
};

// ---- The format's constants ---------------------------------------------------------------------

enum Record : std::uint8_t {
  // The byte that opens a record. The values belong to the stream format and must not be
  // renumbered; a type that the reading switches don't list ends the read with a failure.
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySingleObject = 16,
};

// How a class record declares a member. The kind decides whether a primitive code, a class name or
// a class name with a library id follows it, as TypeInfo reads and ClassHeader writes.
enum BinaryType : std::uint8_t {
  kTypePrimitive = 0,
  kTypeString = 1,
  kTypeObject = 2,
  kTypeSystemClass = 3,
  kTypeClass = 4,
  kTypeObjectArray = 5,
  kTypeStringArray = 6,
  kTypePrimitiveArray = 7,
};

// The primitive codes supported here. PrimitiveOf, PrimitiveValue, FindPrimitive, kBoxed and
// Writer::Primitive each cover this same set, so a new code has to be added to all of them.
enum Primitive : std::uint8_t {
  kBoolean = 1,
  kDouble = 6,
  kInt32 = 8,
  kInt64 = 9,
  kSingle = 11,
  kUInt64 = 16,
};

constexpr std::string_view kHashtable = "System.Collections.Hashtable";
constexpr std::string_view kArrayList = "System.Collections.ArrayList";
// Ends with the opening brackets, so whatever follows the prefix in a class name starts directly
// with the row class.
constexpr std::string_view kGenericListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kComparer = "System.Collections.IComparer";
constexpr std::string_view kHashCodeProvider = "System.Collections.IHashCodeProvider";
// Limits recursion while parsing, resolving and writing. Level 32 is still accepted and level 33
// fails.
constexpr int kMaxDepth = 32;

// The boxed primitive classes and their member's type.
struct Boxed {
  std::string_view name;
  std::uint8_t primitive;
};
constexpr Boxed kBoxed[] = {{"System.Int32", kInt32},   {"System.Int64", kInt64},   {"System.UInt64", kUInt64},
                            {"System.Single", kSingle}, {"System.Double", kDouble}, {"System.Boolean", kBoolean}};

const Boxed* FindBoxed(std::string_view name) {
  for (const Boxed& b : kBoxed)
    if (b.name == name) return &b;
  return nullptr;
}

// As answers a pointer, so a stored false or 0 still counts as a primitive. Strings, nulls and
// containers answer nullopt.
std::optional<std::uint8_t> PrimitiveOf(const Value& v) {
  if (As<bool>(v)) return kBoolean;
  if (As<std::int32_t>(v)) return kInt32;
  if (As<std::int64_t>(v)) return kInt64;
  if (As<std::uint64_t>(v)) return kUInt64;
  if (As<float>(v)) return kSingle;
  if (As<double>(v)) return kDouble;
  return std::nullopt;
}

// The values that may stand in an array list: null, the primitives and strings.
bool IsScalar(const Value& v) { return IsNull(v) || PrimitiveOf(v) || As<std::string>(v); }

// ---- Reader -------------------------------------------------------------------------------------

struct Failure {
  // Counted from the start of the whole buffer, not from the start of the stream being read.
  std::size_t offset;
  std::string message;
};

// Which fields count depends on binaryType: primitive goes with kTypePrimitive, className with the
// two class kinds, and libraryId with kTypeClass alone.
struct MemberType {
  std::uint8_t binaryType = 0;
  std::uint8_t primitive = 0;
  std::string className;
  std::int32_t libraryId = 0;
};

// A class layout, shared by all objects that name it through a kClassWithId record. names and
// types run in parallel, and an object's slots follow the same order. A system class keeps
// libraryId 0.
struct Meta {
  std::string name;
  bool system = false;
  std::int32_t libraryId = 0;
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

// One member or element as parsed. A Ref holds only an id, whose record may not have been read
// yet; a default Slot is a null, which the null runs in Elements rely on.
struct Slot {
  enum Kind { Null, Scalar, Ref } kind = Null;
  Value scalar;
  std::int32_t ref = 0;
};

// One record that has an object id. Parsing fills the fields up to arrayClass; resolving moves
// state forward and fills resolved for strings and objects, or elements for arrays.
struct Node {
  enum Kind { String, Object, ObjectArray, ClassArray } kind = String;
  std::size_t offset = 0;
  std::string text;                    // String
  std::shared_ptr<const Meta> meta;    // Object
  std::vector<Slot> slots;             // Object members, array elements
  std::string arrayClass;              // ClassArray: the element class
  enum State { Unvisited, InProgress, Done } state = Unvisited;
  Value resolved;
  std::vector<Value> elements;  // resolved array elements
};

class Reader {
 public:
  // The offset must not lie past the end of the bytes, because the remaining length is computed as
  // size minus position and would wrap around. ReadStream checks this first.
  Reader(std::span<const std::uint8_t> bytes, std::size_t offset) : _b(bytes), _pos(offset) {}

  // The header is the record byte followed by root id, header id, major and minor version. The
  // loop then collects records until the end record, and nothing is resolved before that.
  Value Read() {
    const std::size_t start = _pos;
    if (U8() != kHeader) Fail(start, "not a binary object stream (no header record)");
    const std::int32_t rootId = I32();
    I32();  // header id
    const std::int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0) Fail(start, "unsupported stream version");
    if (rootId == 0) Fail(start, "stream without a root object");
    for (;;) {
      const std::size_t at = _pos;
      const std::uint8_t type = U8();
      if (type == kMessageEnd) break;
      // Class, String and the array readers return their id for use in slots. At the top level it
      // can be dropped, since the node is already stored under it.
      switch (type) {
        case kBinaryLibrary: Library(at); break;
        case kClassWithId:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes: Class(type, at, 0); break;
        case kBinaryObjectString: String(at); break;
        case kArraySingleObject: ObjectArray(at, 0); break;
        case kBinaryArray: ClassArray(at, 0); break;
        default: Fail(at, "unsupported record type " + std::to_string(type));
      }
    }
    // Only what the root reaches is resolved. Other records still had to parse correctly, but
    // their contents are not turned into values.
    return ResolveRef(rootId, 0, start);
  }

  // After Read this is the position just behind the end record, where a following stream could
  // start.
  std::size_t pos() const { return _pos; }

 private:
  [[noreturn]] void Fail(std::size_t at, std::string message) { throw Failure{at, std::move(message)}; }

  // Compares with the bytes left instead of adding n to the position, so a large n cannot overflow
  // the sum.
  void Need(std::size_t n) {
    if (_b.size() - _pos < n) Fail(_pos, "stream cut short");
  }
  std::uint8_t U8() {
    Need(1);
    return _b[_pos++];
  }
  // Builds the number from its lowest byte up, whatever the byte order of the machine: 2C 01 00 00
  // reads as 0x2C + 0x01 * 256 = 300.
  template <class U>
  U Little() {
    Need(sizeof(U));
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(_b[_pos + i]) << (8 * i);
    _pos += sizeof(U);
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(Little<std::uint32_t>()); }

  // A count that needs at least `each` bytes per item still in the buffer.
  std::size_t Count(std::size_t at, std::int32_t n, std::size_t each, const char* what) {
    if (n < 0) Fail(at, std::string("negative ") + what);
    // Dividing avoids an overflowing product. With 19 bytes left and 2 bytes per item at most 9
    // items fit, so a count of 10 fails before any memory is reserved for it.
    if (static_cast<std::size_t>(n) > (_b.size() - _pos) / each) Fail(at, std::string(what) + " larger than the stream");
    return static_cast<std::size_t>(n);
  }

  // The length comes first, 7 bits per byte with the lowest group first; a set top bit means
  // another byte follows. AC 02 gives 0x2C + (2 << 7) = 300. The length counts bytes, not
  // characters.
  std::string Text() {
    const std::size_t at = _pos;
    std::uint32_t n = 0;
    for (int i = 0;; ++i) {
      // A 32-bit length needs at most five groups of 7 bits, so a sixth byte means a malformed
      // prefix.
      if (i == 5) Fail(at, "bad string length");
      const std::uint8_t b = U8();
      n |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (n > 0x7FFFFFFF) Fail(at, "bad string length");
    if (_b.size() - _pos < n) Fail(at, "string longer than the stream");
    std::string s(reinterpret_cast<const char*>(_b.data() + _pos), n);
    _pos += n;
    return s;
  }

  Value PrimitiveValue(std::uint8_t type) {
    switch (type) {
      // Any byte other than 0 reads as true.
      case kBoolean: return U8() != 0;
      case kInt32: return I32();
      case kInt64: return static_cast<std::int64_t>(Little<std::uint64_t>());
      case kUInt64: return Little<std::uint64_t>();
      case kSingle: return std::bit_cast<float>(Little<std::uint32_t>());
      case kDouble: return std::bit_cast<double>(Little<std::uint64_t>());
      default: Fail(_pos, "unsupported primitive type " + std::to_string(type));
    }
  }

  // Called once a record's contents are complete, so nested records enter the map before the one
  // that holds them. Negative ids are accepted, as Writer uses them for nested objects; only 0 and
  // repeated ids fail.
  void AddNode(std::int32_t id, Node node, std::size_t at) {
    if (id == 0) Fail(at, "object id 0");
    if (!_nodes.emplace(id, std::move(node)).second) Fail(at, "duplicate object id " + std::to_string(id));
  }

  // The sum runs over all arrays of the stream. Bytes alone don't bound it, since a null run of
  // five bytes can stand for a very large number of slots.
  void AddSlots(std::size_t at, std::size_t n) {
    _slotCount += n;
    if (_slotCount > kMaxStreamSlots) Fail(at, "too many array elements in one stream");
  }

  // Libraries have their own map, so their ids are not checked against object ids. The record has
  // to come before any class that names it, because TypeInfo and Class look the id up at once.
  void Library(std::size_t at) {
    const std::int32_t id = I32();
    std::string name = Text();
    if (id == 0) Fail(at, "library id 0");
    if (!_libraries.emplace(id, std::move(name)).second) Fail(at, "duplicate library id " + std::to_string(id));
  }

  std::int32_t String(std::size_t at) {
    const std::int32_t id = I32();
    Node n;
    n.kind = Node::String;
    n.offset = at;
    n.text = Text();
    AddNode(id, std::move(n), at);
    return id;
  }

  // Reads what follows a member's type byte. String, object and object array members have nothing
  // more to read; anything outside the listed kinds fails here.
  MemberType TypeInfo(std::uint8_t binaryType, std::size_t at) {
    MemberType t;
    t.binaryType = binaryType;
    switch (binaryType) {
      case kTypePrimitive:
        t.primitive = U8();
        if (!FindPrimitive(t.primitive)) Fail(at, "unsupported primitive member type " + std::to_string(t.primitive));
        break;
      case kTypeString:
      case kTypeObject:
      case kTypeObjectArray: break;
      case kTypeSystemClass: t.className = Text(); break;
      case kTypeClass:
        t.className = Text();
        t.libraryId = I32();
        if (!_libraries.count(t.libraryId)) Fail(at, "class member type in an unknown library");
        break;
      default: Fail(at, "unsupported member type " + std::to_string(binaryType));
    }
    return t;
  }
  // Has to accept exactly the codes PrimitiveValue can read, so that an unsupported member is
  // reported at its declaration.
  static bool FindPrimitive(std::uint8_t p) {
    return p == kBoolean || p == kInt32 || p == kInt64 || p == kUInt64 || p == kSingle || p == kDouble;
  }

  // Reads a class record and its member values. Either the layout is in the record, or a
  // kClassWithId record names the id of an earlier object whose record carried it.
  std::int32_t Class(std::uint8_t type, std::size_t at, int depth) {
    if (depth > kMaxDepth) Fail(at, "objects nested too deep");
    const std::int32_t id = I32();
    std::shared_ptr<const Meta> meta;
    if (type == kClassWithId) {
      const std::int32_t metaId = I32();
      auto it = _metas.find(metaId);
      if (it == _metas.end()) Fail(at, "class record refers to an unknown class");
      meta = it->second;
    } else {
      auto m = std::make_shared<Meta>();
      m->system = type == kSystemClassWithMembersAndTypes;
      m->name = Text();
      // Each member takes at least two bytes, one for the length of its name and one for its type,
      // which bounds the count before the reserve.
      const std::size_t count = Count(at, I32(), 2, "member count");
      m->names.reserve(count);
      for (std::size_t i = 0; i < count; ++i) m->names.push_back(Text());
      // All type bytes come first and all extra type information after them, so one loop over the
      // members could not read both.
      std::vector<std::uint8_t> binaryTypes(count);
      for (auto& b : binaryTypes) b = U8();
      for (std::uint8_t b : binaryTypes) m->types.push_back(TypeInfo(b, at));
      if (!m->system) {
        m->libraryId = I32();
        if (!_libraries.count(m->libraryId)) Fail(at, "class in an unknown library");
      }
      meta = m;
      // The layout is registered before the member values are read, because an object nested in
      // those values may already refer to it by this id. An object from a kClassWithId record does
      // not register one, so its id cannot serve as a class.
      if (!_metas.emplace(id, meta).second) Fail(at, "duplicate object id " + std::to_string(id));
    }
    Node n;
    n.kind = Node::Object;
    n.offset = at;
    n.meta = meta;
    n.slots.reserve(meta->types.size());
    for (const MemberType& t : meta->types) {
      // A primitive member is stored as bare bytes, since its type is known from the layout. Every
      // other member is a full record with its own type byte.
      if (t.binaryType == kTypePrimitive) {
        Slot s;
        s.kind = Slot::Scalar;
        s.scalar = PrimitiveValue(t.primitive);
        n.slots.push_back(std::move(s));
      } else {
        // Stays 0 here, because ReadSlot refuses null runs outside an array.
        std::size_t nulls = 0;
        Slot s = ReadSlot(depth, nulls, false);
        n.slots.push_back(std::move(s));
      }
    }
    AddNode(id, std::move(n), at);
    return id;
  }

  // One member value or array element given as a record. `nulls` answers a run of nulls (arrays).
  Slot ReadSlot(int depth, std::size_t& nulls, bool inArray) {
    // Loops only because library records may stand in front of the value: they are stored and
    // reading goes on with the next record.
    for (;;) {
      const std::size_t at = _pos;
      const std::uint8_t type = U8();
      Slot s;
      switch (type) {
        case kBinaryLibrary: Library(at); continue;
        // A single null leaves nulls at 0, so the caller adds this one default slot.
        case kObjectNull: return s;
        case kObjectNullMultiple256:
        case kObjectNullMultiple: {
          if (!inArray) Fail(at, "null run outside an array");
          const std::int32_t n = type == kObjectNullMultiple256 ? U8() : I32();
          // A run of 0 must fail, as the caller takes 0 to mean that one slot was answered and
          // would add a null that isn't in the stream.
          if (n <= 0) Fail(at, "bad null run");
          nulls = static_cast<std::size_t>(n);
          return s;
        }
        case kMemberReference:
          s.kind = Slot::Ref;
          s.ref = I32();
          if (s.ref == 0) Fail(at, "reference to object id 0");
          return s;
        case kMemberPrimitiveTyped: s.kind = Slot::Scalar; s.scalar = PrimitiveValue(U8()); return s;
        // A record found in place becomes a node of its own and the slot keeps just its id, the
        // same as for a reference. Resolving therefore needn't know which form the stream used.
        case kBinaryObjectString: s.kind = Slot::Ref; s.ref = String(at); return s;
        case kClassWithId:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes: s.kind = Slot::Ref; s.ref = Class(type, at, depth + 1); return s;
        case kArraySingleObject: s.kind = Slot::Ref; s.ref = ObjectArray(at, depth + 1); return s;
        case kBinaryArray: s.kind = Slot::Ref; s.ref = ClassArray(at, depth + 1); return s;
        default: Fail(at, "unsupported record type " + std::to_string(type));
      }
    }
  }

  // Fills the slots from single records and null runs until the length is reached. Length 5 may
  // come as a string, a run of 3 nulls and another string.
  void Elements(Node& n, std::size_t length, std::size_t at, int depth) {
    if (depth > kMaxDepth) Fail(at, "objects nested too deep");
    if (length > kMaxArrayLength) Fail(at, "array too long");
    // The length is charged against the stream's total before any slots are created.
    AddSlots(at, length);
    // The declared length alone doesn't justify a reserve, so it is capped by the bytes left. Null
    // runs can still grow the vector past that.
    n.slots.reserve(std::min<std::size_t>(length, _b.size() - _pos));
    while (n.slots.size() < length) {
      std::size_t nulls = 0;
      Slot s = ReadSlot(depth, nulls, true);
      if (nulls) {
        // The loop condition keeps the slot count below length, so the subtraction cannot wrap.
        // With 3 of 5 slots filled, a run of 2 fits and a run of 3 fails.
        if (nulls > length - n.slots.size()) Fail(at, "null run longer than its array");
        n.slots.resize(n.slots.size() + nulls);
      } else {
        n.slots.push_back(std::move(s));
      }
    }
  }

  std::int32_t ObjectArray(std::size_t at, int depth) {
    const std::int32_t id = I32();
    const std::int32_t length = I32();
    // Checked before the cast, which would turn a negative length into a huge unsigned one.
    if (length < 0) Fail(at, "negative array length");
    Node n;
    n.kind = Node::ObjectArray;
    n.offset = at;
    Elements(n, static_cast<std::size_t>(length), at, depth);
    AddNode(id, std::move(n), at);
    return id;
  }

  // Only the form the generic list's items take: one dimension, elements of one own class.
  std::int32_t ClassArray(std::size_t at, int depth) {
    const std::int32_t id = I32();
    const std::uint8_t arrayType = U8();
    const std::int32_t rank = I32();
    if (arrayType != 0 || rank != 1) Fail(at, "unsupported array shape");
    const std::int32_t length = I32();
    if (length < 0) Fail(at, "negative array length");
    const std::uint8_t elementType = U8();
    if (elementType != kTypeClass) Fail(at, "unsupported array element type");
    // Reads the element class name and its library id, which must already be known. RowList later
    // compares the name with the list's own row class.
    MemberType t = TypeInfo(elementType, at);
    Node n;
    n.kind = Node::ClassArray;
    n.offset = at;
    n.arrayClass = t.className;
    Elements(n, static_cast<std::size_t>(length), at, depth);
    AddNode(id, std::move(n), at);
    return id;
  }

  // ---- Resolving references into values ----

  Node& Find(std::int32_t id, std::size_t at) {
    auto it = _nodes.find(id);
    if (it == _nodes.end()) Fail(at, "reference to a missing object " + std::to_string(id));
    return it->second;
  }

  Value ResolveSlot(const Slot& s, int depth, std::size_t at) {
    if (s.kind == Slot::Null) return {};
    if (s.kind == Slot::Scalar) return s.scalar;
    return ResolveRef(s.ref, depth, at);
  }

  // Each node is resolved once and its result kept, so two references to one list give two
  // pointers to the same list. Meeting a node that is still in progress means a cycle, which fails
  // instead of recursing forever.
  Value ResolveRef(std::int32_t id, int depth, std::size_t at) {
    Node& n = Find(id, at);
    if (n.state == Node::Done) return n.resolved;
    if (n.state == Node::InProgress) Fail(n.offset, "object refers to itself");
    if (depth > kMaxDepth) Fail(n.offset, "objects nested too deep");
    // Arrays have no Value form of their own; they can be reached only through ResolveArray, from
    // the object that owns them.
    if (n.kind == Node::ObjectArray || n.kind == Node::ClassArray) Fail(n.offset, "array where an object belongs");
    n.state = Node::InProgress;
    n.resolved = n.kind == Node::String ? Value(n.text) : ResolveObject(n, depth);
    n.state = Node::Done;
    return n.resolved;
  }

  // The result lives in the node, so the reference stays good as long as the Reader does. The
  // array must be of the kind the caller expects, and a null in its place fails.
  const std::vector<Value>& ResolveArray(const Slot& s, Node::Kind kind, int depth, std::size_t at) {
    if (s.kind != Slot::Ref) Fail(at, "missing array");
    Node& n = Find(s.ref, at);
    if (n.kind != kind) Fail(n.offset, "wrong kind of array");
    if (n.state == Node::InProgress) Fail(n.offset, "object refers to itself");
    if (n.state == Node::Unvisited) {
      n.state = Node::InProgress;
      // Nodes stay where they are while references resolve (nothing is added to the map).
      std::vector<Value> out;
      out.reserve(n.slots.size());
      for (const Slot& e : n.slots) out.push_back(ResolveSlot(e, depth + 1, n.offset));
      n.elements = std::move(out);
      n.state = Node::Done;
    }
    return n.elements;
  }

  // Finds a member by name, so the order of members in the stream doesn't matter here. The
  // declared type is checked as well, which lets callers read the slot without further tests.
  const Slot& Member(const Node& n, std::string_view name, std::uint8_t binaryType, std::uint8_t primitive = 0) {
    const Meta& m = *n.meta;
    for (std::size_t i = 0; i < m.names.size(); ++i) {
      if (m.names[i] != name) continue;
      if (m.types[i].binaryType != binaryType || (binaryType == kTypePrimitive && m.types[i].primitive != primitive))
        Fail(n.offset, "member " + std::string(name) + " of " + m.name + " has the wrong type");
      return n.slots[i];
    }
    Fail(n.offset, m.name + " without its member " + std::string(name));
  }

  // A list's item array may be longer than the list, because the platform keeps spare capacity. An
  // array of 4 with _size 3 is valid, while _size 5 fails. _version only has to exist with the
  // right type.
  std::int32_t Size(const Node& n, std::size_t length) {
    const auto* size = As<std::int32_t>(Member(n, "_size", kTypePrimitive, kInt32).scalar);
    Member(n, "_version", kTypePrimitive, kInt32);
    if (!size || *size < 0 || static_cast<std::size_t>(*size) > length) Fail(n.offset, "list size outside its items");
    return *size;
  }

  Value ResolveObject(const Node& n, int depth) {
    const Meta& m = *n.meta;
    if (!m.system) return OwnClass(n, depth);
    // A boxed primitive becomes the bare value: a System.Int32 object whose m_value is 7 resolves
    // to the 32-bit integer 7.
    if (const Boxed* b = FindBoxed(m.name)) {
      if (m.names.size() != 1) Fail(n.offset, "boxed value with extra members");
      return Member(n, "m_value", kTypePrimitive, b->primitive).scalar;
    }
    if (m.name == kHashtable) return Table(n, depth);
    if (m.name == kArrayList) return List(n, depth);
    if (m.name.starts_with(kGenericListPrefix)) return RowList(n, depth);
    Fail(n.offset, "unsupported class " + m.name);
  }

  Value Table(const Node& n, int depth) {
    // With exactly seven members and seven different names looked up below, no unknown member can
    // go unnoticed.
    if (n.meta->names.size() != 7) Fail(n.offset, "hash table with unexpected members");
    Member(n, "LoadFactor", kTypePrimitive, kSingle);
    Member(n, "Version", kTypePrimitive, kInt32);
    Member(n, "HashSize", kTypePrimitive, kInt32);
    // A table with its own comparer could treat keys as equal by other rules than plain string
    // comparison, so both slots must be null.
    if (Member(n, "Comparer", kTypeSystemClass).kind != Slot::Null ||
        Member(n, "HashCodeProvider", kTypeSystemClass).kind != Slot::Null)
      Fail(n.offset, "hash table with its own comparer");
    const Slot keysSlot = Member(n, "Keys", kTypeObjectArray);
    const Slot valuesSlot = Member(n, "Values", kTypeObjectArray);
    const std::vector<Value>& keys = ResolveArray(keysSlot, Node::ObjectArray, depth, n.offset);
    const std::vector<Value>& values = ResolveArray(valuesSlot, Node::ObjectArray, depth, n.offset);
    if (keys.size() != values.size()) Fail(n.offset, "hash table with unequal keys and values");
    auto table = std::make_shared<Hashtable>();
    table->entries.reserve(keys.size());
    // The views point at the key strings held by the keys node, which outlives this loop.
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string* key = As<std::string>(keys[i]);
      if (!key) Fail(n.offset, "hash table key that is not a string");
      if (!seen.insert(*key).second) Fail(n.offset, "duplicate hash table key \"" + *key + "\"");
      // Besides scalars only array lists may be table values; a table inside a table or a row list
      // fails.
      if (!IsScalar(values[i]) && !As<ArrayListPtr>(values[i]))
        Fail(n.offset, "hash table value of an unsupported kind under \"" + *key + "\"");
      table->entries.emplace_back(*key, values[i]);
    }
    return table;
  }

  Value List(const Node& n, int depth) {
    if (n.meta->names.size() != 3) Fail(n.offset, "array list with unexpected members");
    const Slot itemsSlot = Member(n, "_items", kTypeObjectArray);
    const std::vector<Value>& items = ResolveArray(itemsSlot, Node::ObjectArray, depth, n.offset);
    const std::int32_t size = Size(n, items.size());
    auto list = std::make_shared<ArrayList>();
    // Drops the spare capacity behind _size. The kind check below covers just the items that are
    // kept.
    list->items.assign(items.begin(), items.begin() + size);
    for (const Value& v : list->items)
      if (!IsScalar(v)) Fail(n.offset, "array list item of an unsupported kind");
    return list;
  }

  Value RowList(const Node& n, int depth) {
    const Meta& m = *n.meta;
    if (m.names.size() != 3) Fail(n.offset, "generic list with unexpected members");
    // "System.Collections.Generic.List`1[[Row, Library...]]"
    const std::string_view args = std::string_view(m.name).substr(kGenericListPrefix.size());
    const std::size_t comma = args.find(',');
    if (comma == std::string_view::npos || !m.name.ends_with("]]")) Fail(n.offset, "bad generic list type " + m.name);
    auto list = std::make_shared<ClassList>();
    list->rowClass = std::string(args.substr(0, comma));
    // Cuts out the part between the comma and the closing brackets. For "Row, Lib]]" the size is
    // 10 and the comma is at 3, so 10 - 3 - 3 = 4 characters from position 4 give " Lib", and the
    // loop removes the space.
    std::string_view lib = args.substr(comma + 1, args.size() - comma - 3);
    while (lib.starts_with(' ')) lib.remove_prefix(1);
    list->library = std::string(lib);
    const Slot itemsSlot = Member(n, "_items", kTypeClass);
    const std::vector<Value>& items = ResolveArray(itemsSlot, Node::ClassArray, depth, n.offset);
    // Compares the array's declared element class too, so a mismatch is found even when the list
    // is empty or holds only nulls.
    if (Find(itemsSlot.ref, n.offset).arrayClass != list->rowClass) Fail(n.offset, "generic list items of another class");
    const std::int32_t size = Size(n, items.size());
    list->items.assign(items.begin(), items.begin() + size);
    for (const Value& v : list->items) {
      // A row may be null; it keeps its position in the list.
      if (IsNull(v)) continue;
      const ClassObjectPtr* row = As<ClassObjectPtr>(v);
      if (!row || (*row)->className != list->rowClass) Fail(n.offset, "generic list item of another class");
    }
    return list;
  }

  Value OwnClass(const Node& n, int depth) {
    const Meta& m = *n.meta;
    auto obj = std::make_shared<ClassObject>();
    obj->className = m.name;
    // Class has already checked that this library id exists, so the lookup cannot fail.
    obj->library = _libraries.at(m.libraryId);
    obj->members.reserve(m.names.size());
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < m.names.size(); ++i) {
      // A nested object (an enum's box) belongs to one member: the platform writes it in place.
      // Sharing one between members would let a small stream stand for an exponential tree.
      if (n.slots[i].kind == Slot::Ref) {
        // The state has to be looked at before ResolveSlot, which marks the member as done.
        // Strings may be shared freely, because the check covers object nodes alone.
        const Node& member = Find(n.slots[i].ref, n.offset);
        if (member.kind == Node::Object && member.state != Node::Unvisited)
          Fail(n.offset, "member " + m.names[i] + " shares an object");
      }
      Value v = ResolveSlot(n.slots[i], depth + 1, n.offset);
      // Members are scalars or nested objects of own classes; tables and lists are not accepted
      // here.
      if (!IsScalar(v) && !As<ClassObjectPtr>(v)) Fail(n.offset, "member " + m.names[i] + " of an unsupported kind");
      if (!seen.insert(m.names[i]).second) Fail(n.offset, "duplicate member " + m.names[i]);
      obj->members.emplace_back(m.names[i], std::move(v));
    }
    return obj;
  }

  std::span<const std::uint8_t> _b;
  // Never runs past the end of _b, as each read checks the bytes left before moving it. The
  // remaining-length subtractions depend on that.
  std::size_t _pos;
  std::unordered_map<std::int32_t, Node> _nodes;
  // Keyed by the id of the object whose record carried the layout.
  std::unordered_map<std::int32_t, std::shared_ptr<const Meta>> _metas;
  std::unordered_map<std::int32_t, std::string> _libraries;
  std::size_t _slotCount = 0;
};

// ---- Writer -------------------------------------------------------------------------------------

struct WriteFailure {
  std::string message;
};

// The bucket count the platform's hash table reaches when its keys are added one by one.
std::int32_t HashSizeFor(std::size_t count) {
  static constexpr std::int32_t primes[] = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
      131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
      1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
      12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
      108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
      968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
  // The smallest listed size that is at least min, or the largest one when min lies beyond the
  // list.
  auto prime = [](std::int64_t min) {
    for (std::int32_t p : primes)
      if (p >= min) return p;
    return primes[std::size(primes) - 1];
  };
  // Starts from the smallest table and replays the growth. Size 3 holds 2 keys (0.72 * 3 = 2.16),
  // so the third key grows it to the first prime from 6 up, 7. That holds 5 keys, and the sixth
  // leads to 17. Counts 0 to 2 thus give 3, 3 to 5 give 7, and 6 gives 17.
  std::int32_t size = 3;
  std::size_t filled = 0;
  while (filled < count) {
    const auto loadsize = static_cast<std::size_t>(0.72f * static_cast<float>(size));
    if (filled >= loadsize) size = prime(2ll * size);
    ++filled;
  }
  return size;
}

class Writer {
 public:
  // Appends to the caller's vector and leaves the bytes already in it alone. After a failure the
  // vector holds a partial stream, which WriteStream cuts off.
  explicit Writer(std::vector<std::uint8_t>& out) : _out(out) {}

  void Write(const Value& root) {
    if (IsNull(root)) Fail("a stream needs a root object");
    U8(kHeader);
    // The root id is written before the root has an id. This works because NewId starts at 1 and
    // the root is the first to take one in all three branches below.
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    if (const std::string* s = As<std::string>(root)) {
      U8(kBinaryObjectString);
      I32(NewId());
      Text(*s);
    } else if (auto p = PrimitiveOf(root)) {
      const std::int32_t id = NewId();
      std::string name;
      for (const Boxed& b : kBoxed)
        if (b.primitive == *p) name = std::string(b.name);
      // A bare primitive cannot be a root record, so it is wrapped in its system class with the
      // single member m_value, which ResolveObject unwraps again.
      ClassHeader(kSystemClassWithMembersAndTypes, id, name, 0, {"m_value"}, {Prim(*p)});
      Primitive(root);
    } else {
      Enqueue(root);
      // Writing an entry can append more entries, so each is taken off the queue before it runs.
      // The loop ends when no container or array is left waiting.
      while (!_queue.empty()) {
        Pending next = std::move(_queue.front());
        _queue.pop_front();
        next.write();
      }
    }
    U8(kMessageEnd);
  }

 private:
  struct Pending {
    std::function<void()> write;
  };

  [[noreturn]] static void Fail(std::string message) { throw WriteFailure{std::move(message)}; }

  void U8(std::uint8_t v) { _out.push_back(v); }
  void I32(std::int32_t v) {
    // The shift works on the unsigned form, so a negative number comes out as its two's complement
    // bytes: -1 becomes FF FF FF FF.
    for (int i = 0; i < 4; ++i) _out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) _out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Text(std::string_view s) {
    if (s.size() > 0x7FFFFFFF) Fail("string too long");
    auto n = static_cast<std::uint32_t>(s.size());
    // The counterpart of Reader::Text: length 300 is written as AC 02. The body runs at least
    // once, so an empty string still gets its length byte 0.
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      _out.push_back(b);
    } while (n);
    _out.insert(_out.end(), s.begin(), s.end());
  }

  // Objects, strings, arrays and libraries draw from this one counter, so none of their ids can
  // collide.
  std::int32_t NewId() { return _nextId++; }

  // Writes only the value's bytes, with no type code. For a value that is not a primitive it
  // writes nothing, so callers test PrimitiveOf first.
  void Primitive(const Value& v) {
    if (auto* b = As<bool>(v)) U8(*b ? 1 : 0);
    else if (auto* i = As<std::int32_t>(v)) I32(*i);
    else if (auto* l = As<std::int64_t>(v)) U64(static_cast<std::uint64_t>(*l));
    else if (auto* u = As<std::uint64_t>(v)) U64(*u);
    else if (auto* f = As<float>(v)) I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(*f)));
    else if (auto* d = As<double>(v)) U64(std::bit_cast<std::uint64_t>(*d));
  }

  static MemberType Prim(std::uint8_t p) {
    MemberType t;
    t.binaryType = kTypePrimitive;
    t.primitive = p;
    return t;
  }
  static MemberType Typed(std::uint8_t binaryType, std::string className = {}, std::int32_t lib = 0) {
    MemberType t;
    t.binaryType = binaryType;
    t.className = std::move(className);
    t.libraryId = lib;
    return t;
  }

  // The first use of a name writes a library record on the spot. Callers must therefore get the id
  // before they start the record that uses it, or the library record would land in its middle.
  std::int32_t LibraryId(const std::string& name) {
    auto it = _libraries.find(name);
    if (it != _libraries.end()) return it->second;
    const std::int32_t id = NewId();
    U8(kBinaryLibrary);
    I32(id);
    Text(name);
    _libraries.emplace(name, id);
    return id;
  }

  // Writes the class record, or a ClassWithId when a class of the same shape was written.
  void ClassHeader(std::uint8_t recordType, std::int32_t id, const std::string& name, std::int32_t lib,
                   const std::vector<std::string>& names, const std::vector<MemberType>& types) {
    // The key covers the record type, class name, library and each member with its type. Two
    // objects of one class whose members hold different types thus get separate definitions, which
    // kClassWithId could not express.
    std::string key = std::to_string(recordType) + '|' + name + '|' + std::to_string(lib);
    for (std::size_t i = 0; i < names.size(); ++i)
      key += '|' + names[i] + ':' + std::to_string(types[i].binaryType) + ':' + std::to_string(types[i].primitive) +
             ':' + types[i].className + ':' + std::to_string(types[i].libraryId);
    if (auto it = _metas.find(key); it != _metas.end()) {
      U8(kClassWithId);
      I32(id);
      I32(it->second);
      return;
    }
    _metas.emplace(key, id);
    U8(recordType);
    I32(id);
    Text(name);
    I32(static_cast<std::int32_t>(names.size()));
    for (auto& n : names) Text(n);
    // The order is fixed by the format: all names, then all type bytes, then the extra information
    // of those types that need any. Reader::Class reads it the same way.
    for (auto& t : types) U8(t.binaryType);
    for (auto& t : types) {
      if (t.binaryType == kTypePrimitive) U8(t.primitive);
      if (t.binaryType == kTypeSystemClass || t.binaryType == kTypeClass) Text(t.className);
      if (t.binaryType == kTypeClass) I32(t.libraryId);
    }
    if (recordType == kClassWithMembersAndTypes) I32(lib);
  }

  // A string in a member or element position: written the first time, referred to afterwards.
  void StringSlot(const std::string& s) {
    // Strings are matched by their text, so equal strings from different places share one record.
    if (auto it = _strings.find(s); it != _strings.end()) {
      U8(kMemberReference);
      I32(it->second);
      return;
    }
    const std::int32_t id = NewId();
    _strings.emplace(s, id);
    U8(kBinaryObjectString);
    I32(id);
    Text(s);
  }

  // The address of the shared container, so one list used in several places is written once and is
  // shared again after reading. A scalar or an empty pointer answers null.
  static const void* Identity(const Value& v) {
    if (auto* p = As<ArrayListPtr>(v)) return p->get();
    if (auto* p = As<HashtablePtr>(v)) return p->get();
    if (auto* p = As<ClassObjectPtr>(v)) return p->get();
    if (auto* p = As<ClassListPtr>(v)) return p->get();
    return nullptr;
  }

  // The id of a container, queued to be written at the top level the first time it is met.
  std::int32_t Enqueue(const Value& v) {
    const void* key = Identity(v);
    if (!key) Fail("empty container");
    if (auto it = _objects.find(key); it != _objects.end()) return it->second;
    const std::int32_t id = NewId();
    _objects.emplace(key, id);
    // The lambda holds its own copy of the value. This keeps the container alive until it is
    // written, so its address in _objects cannot pass to another object in the meantime. Enqueue
    // itself writes no bytes, so it can be called in the middle of a record.
    _queue.push_back({[this, v, id] { WriteObject(v, id); }});
    return id;
  }

  // Hands out the id at once, so the caller can write its reference now while the array's record
  // follows later. Arrays are not looked up by identity: each call makes a new one.
  std::int32_t EnqueueArray(std::function<void(std::int32_t)> write) {
    const std::int32_t id = NewId();
    _queue.push_back({[write = std::move(write), id] { write(id); }});
    return id;
  }

  // Array elements: boxed primitives inline, strings once, containers by reference, null runs.
  void Elements(const std::vector<Value>& items, bool classItems) {
    // Nulls are counted instead of written, and the run goes out in front of the next real
    // element. One null takes a plain null record, 2 to 255 a record with a one-byte count, and
    // 256 or more one with a four-byte count.
    std::size_t nulls = 0;
    auto flush = [&] {
      if (nulls == 1) U8(kObjectNull);
      else if (nulls > 1 && nulls < 256) {
        U8(kObjectNullMultiple256);
        U8(static_cast<std::uint8_t>(nulls));
      } else if (nulls >= 256) {
        U8(kObjectNullMultiple);
        I32(static_cast<std::int32_t>(nulls));
      }
      nulls = 0;
    };
    for (const Value& v : items) {
      if (IsNull(v)) {
        ++nulls;
        continue;
      }
      flush();
      if (classItems) {
        if (!As<ClassObjectPtr>(v)) Fail("generic list item that is not a row");
        U8(kMemberReference);
        I32(Enqueue(v));
      } else if (auto p = PrimitiveOf(v)) {
        U8(kMemberPrimitiveTyped);
        U8(*p);
        Primitive(v);
      } else if (auto* s = As<std::string>(v)) {
        StringSlot(*s);
      } else {
        U8(kMemberReference);
        I32(Enqueue(v));
      }
    }
    // Without this last call the nulls at the end of the list would be missing and the array would
    // be shorter than its declared length.
    flush();
  }

  void ObjectArray(std::int32_t id, const std::vector<Value>& items) {
    U8(kArraySingleObject);
    I32(id);
    I32(static_cast<std::int32_t>(items.size()));
    Elements(items, false);
  }

  void WriteObject(const Value& v, std::int32_t id) {
    if (auto* t = As<HashtablePtr>(v)) return WriteTable(**t, id);
    if (auto* l = As<ArrayListPtr>(v)) return WriteList(**l, id);
    if (auto* c = As<ClassObjectPtr>(v)) return WriteOwnClass(**c, id, 0);
    if (auto* r = As<ClassListPtr>(v)) return WriteRowList(**r, id);
  }

  // The same limit as in Reader::Elements, so a list too long to be read back is refused while
  // writing.
  static void CheckLength(std::size_t n) {
    if (n > kMaxArrayLength) Fail("list too long for the stream");
  }

  void WriteTable(const Hashtable& t, std::int32_t id) {
    CheckLength(t.entries.size());
    // The arrays are written after this method has returned, so the queued lambdas share ownership
    // of these copies.
    auto keys = std::make_shared<std::vector<Value>>();
    auto values = std::make_shared<std::vector<Value>>();
    std::unordered_set<std::string_view> seen;
    for (auto& [k, v] : t.entries) {
      if (!seen.insert(k).second) Fail("duplicate hash table key \"" + k + "\"");
      if (!IsScalar(v) && !As<ArrayListPtr>(v)) Fail("hash table value of an unsupported kind under \"" + k + "\"");
      keys->push_back(k);
      values->push_back(v);
    }
    ClassHeader(kSystemClassWithMembersAndTypes, id, std::string(kHashtable), 0,
                {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"},
                {Prim(kSingle), Prim(kInt32), Typed(kTypeSystemClass, std::string(kComparer)),
                 Typed(kTypeSystemClass, std::string(kHashCodeProvider)), Prim(kInt32), Typed(kTypeObjectArray),
                 Typed(kTypeObjectArray)});
    // The values must follow the order of the names given to ClassHeader. A table of 3 entries
    // writes 0.72, 3, two nulls, 7 and the references to its key and value arrays.
    Primitive(0.72f);
    I32(static_cast<std::int32_t>(t.entries.size()));
    U8(kObjectNull);
    U8(kObjectNull);
    I32(HashSizeFor(t.entries.size()));
    U8(kMemberReference);
    I32(EnqueueArray([this, keys](std::int32_t a) { ObjectArray(a, *keys); }));
    U8(kMemberReference);
    I32(EnqueueArray([this, values](std::int32_t a) { ObjectArray(a, *values); }));
  }

  void WriteList(const ArrayList& l, std::int32_t id) {
    CheckLength(l.items.size());
    for (const Value& v : l.items)
      if (!IsScalar(v)) Fail("array list item of an unsupported kind");
    ClassHeader(kSystemClassWithMembersAndTypes, id, std::string(kArrayList), 0, {"_items", "_size", "_version"},
                {Typed(kTypeObjectArray), Prim(kInt32), Prim(kInt32)});
    auto items = std::make_shared<std::vector<Value>>(l.items);
    U8(kMemberReference);
    I32(EnqueueArray([this, items](std::int32_t a) { ObjectArray(a, *items); }));
    // _size and _version both carry the item count. The array is written without spare capacity,
    // so _size equals its length.
    I32(static_cast<std::int32_t>(l.items.size()));
    I32(static_cast<std::int32_t>(l.items.size()));
  }

  void WriteRowList(const ClassList& r, std::int32_t id) {
    CheckLength(r.items.size());
    // The row class becomes part of the list's type name, where a comma or bracket would make
    // RowList split the name in the wrong place.
    if (r.rowClass.empty() || r.rowClass.find_first_of(",[]") != std::string::npos) Fail("bad row class name");
    // Taken before ClassHeader, since it may have to write the library record first.
    const std::int32_t lib = LibraryId(r.library);
    const std::string name = std::string(kGenericListPrefix) + r.rowClass + ", " + r.library + "]]";
    ClassHeader(kSystemClassWithMembersAndTypes, id, name, 0, {"_items", "_size", "_version"},
                {Typed(kTypeClass, r.rowClass + "[]", lib), Prim(kInt32), Prim(kInt32)});
    auto items = std::make_shared<std::vector<Value>>(r.items);
    // Checks all rows before the array is queued. Null rows pass and are written as null records.
    for (const Value& v : *items) {
      if (IsNull(v)) continue;
      const ClassObjectPtr* row = As<ClassObjectPtr>(v);
      if (!row || !*row || (*row)->className != r.rowClass) Fail("generic list item of another class");
    }
    const std::string rowClass = r.rowClass;
    U8(kMemberReference);
    // Runs later from the queue, so it uses copies of the items, the class name and the library
    // id. The fields follow the order in which Reader::ClassArray reads them.
    I32(EnqueueArray([this, items, rowClass, lib](std::int32_t a) {
      U8(kBinaryArray);
      I32(a);
      U8(0);  // one dimension
      I32(1);
      I32(static_cast<std::int32_t>(items->size()));
      U8(kTypeClass);
      Text(rowClass);
      I32(lib);
      Elements(*items, true);
    }));
    I32(static_cast<std::int32_t>(r.items.size()));
    I32(static_cast<std::int32_t>(r.items.size()));
  }

  // An object of the game's own class; nested own-class members are written in place, as the
  // platform writes its value types (enums), with negative ids.
  void WriteOwnClass(const ClassObject& c, std::int32_t id, int depth) {
    // This also ends the recursion for an object that contains itself, which would otherwise never
    // stop.
    if (depth > kMaxDepth) Fail("objects nested too deep");
    if (c.className.empty()) Fail("class without a name");
    const std::int32_t lib = LibraryId(c.library);
    std::vector<std::string> names;
    std::vector<MemberType> types;
    std::unordered_set<std::string_view> seen;
    for (auto& [name, v] : c.members) {
      if (!seen.insert(name).second) Fail("duplicate member " + name);
      names.push_back(name);
      // Member types are derived from the current values. A null has no type of its own and is
      // declared as a string, so an object with a null there shares its layout with one that holds
      // text.
      if (auto p = PrimitiveOf(v)) types.push_back(Prim(*p));
      else if (As<std::string>(v) || IsNull(v)) types.push_back(Typed(kTypeString));
      else if (auto* o = As<ClassObjectPtr>(v); o && *o) {
        // The nested object's library has to be in the stream before this class record names it,
        // which is why types are collected in a pass of their own.
        const std::int32_t nestedLib = LibraryId((*o)->library);
        types.push_back(Typed(kTypeClass, (*o)->className, nestedLib));
      } else Fail("member " + name + " of an unsupported kind");
    }
    ClassHeader(kClassWithMembersAndTypes, id, c.className, lib, names, types);
    // Goes through the members in the same order as the first pass. Nested objects don't pass
    // through Enqueue, so one held by two members is written twice; OwnClass would refuse a shared
    // one.
    for (auto& [name, v] : c.members) {
      if (PrimitiveOf(v)) Primitive(v);
      else if (auto* s = As<std::string>(v)) StringSlot(*s);
      else if (IsNull(v)) U8(kObjectNull);
      else WriteOwnClass(*std::get<ClassObjectPtr>(v), _nextInlineId--, depth + 1);
    }
  }

  std::vector<std::uint8_t>& _out;
  std::int32_t _nextId = 1;
  // Counts down from -1 while _nextId counts up from 1, so the two ranges of ids never meet.
  std::int32_t _nextInlineId = -1;
  std::map<std::string, std::int32_t> _strings;
  std::map<const void*, std::int32_t> _objects;
  // Maps a layout's key to the id of the first object written with it, which later kClassWithId
  // records name.
  std::map<std::string, std::int32_t> _metas;
  std::map<std::string, std::int32_t> _libraries;
  std::deque<Pending> _queue;
};

}  // namespace

// Takes a fresh Comparer each time, because addresses remembered from an earlier call could belong
// to other objects by now.
bool Equal(const Value& a, const Value& b) { return Comparer().Equal(a, b, 0); }

// Reads one stream starting at offset. On success offset moves just past its end record, so
// streams stored back to back can be read in a loop; on failure it stays as it was. error may be
// null.
std::optional<Value> ReadStream(std::span<const std::uint8_t> bytes, std::size_t& offset, Error* error) {
  if (offset > bytes.size()) {
    if (error) *error = {offset, "offset past the end"};
    return std::nullopt;
  }
  Reader reader(bytes, offset);
  try {
    Value v = reader.Read();
    offset = reader.pos();
    return v;
  } catch (const Failure& f) {
    if (error) *error = {f.offset, f.message};
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    if (error) *error = {offset, "out of memory"};
    return std::nullopt;
  }
}

bool WriteStream(const Value& root, std::vector<std::uint8_t>& out, std::string* error) {
  // Remembers where the stream begins, so a failure removes the partial output and leaves what the
  // caller already had in the vector.
  const std::size_t start = out.size();
  try {
    Writer(out).Write(root);
    return true;
  } catch (const WriteFailure& f) {
    out.resize(start);
    if (error) *error = f.message;
    return false;
  }
}

}  // namespace nrbf
