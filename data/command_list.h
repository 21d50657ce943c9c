#pragma once
// The master-data command stream ("Data/data", unscrambled): reader, record base and writer.
//
// A stream is a plain sequence of commands, with no header, count or terminator:
//   0xFF marker | int32 LE command id (a COMMAND) | payload: the record's columns back to back
// Column encodings (little-endian, no padding): i32 and enum 4 bytes, f32 4 bytes,
// str = int16 byte count n (0..32767) + n bytes of UTF-8, vec3 = three f32 x, y, z.
// Where a marker is expected, any other byte is skipped.
//
// How a table's row joins the stream (the tables live in their own files):
//
//   class RVcardDBDataCommand : public ICommand {
//    public:
//     static constexpr COMMAND kCommand = COMMAND::cardDBData;
//     RVcardDBDataCommand() : ICommand(kCommand) {}
//     DATA id() const { return _id; }
//     ...
//     // Every column in stream order, by its plain name. One list serves reading, writing and
//     // the tools' dumps. Column types: std::int32_t, float, std::string, engine::Vec3, and any
//     // enum with a 32-bit underlying type.
//     template <class V> void Columns(V& v) { v("id", _id); v("no", _no); ... }
//     DATA _id{}; std::int32_t _no = 0; ...
//   };
//   // in the table's .cpp:
//   static const RVCommandRegistration<RVcardDBDataCommand> registerCardRow;
//
// A command id with no registered record (outside 0..55, or a table not built into this program)
// reads as an empty entry, and the scan goes on right after the id.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/data_id.h"
#include "engine/core/math.h"

// Command ids: Comment 0, Empty 1, then Head 2 + 3k, Data 3 + 3k, Foot 4 + 3k for the k-th table.
enum class COMMAND : std::int32_t {
  Comment = 0,
  Empty = 1,
  animationDBHead, animationDBData, animationDBFoot,
  attackDBHead, attackDBData, attackDBFoot,
  cardDBHead, cardDBData, cardDBFoot,
  collectionDBHead, collectionDBData, collectionDBFoot,
  deckDBHead, deckDBData, deckDBFoot,
  enumDBHead, enumDBData, enumDBFoot,
  parameterDBHead, parameterDBData, parameterDBFoot,
  powerUpDBHead, powerUpDBData, powerUpDBFoot,
  randomGetLotteryDBHead, randomGetLotteryDBData, randomGetLotteryDBFoot,
  shuffleLotteryDBHead, shuffleLotteryDBData, shuffleLotteryDBFoot,
  spawnGroupHead, spawnGroupData, spawnGroupFoot,
  specialDBHead, specialDBData, specialDBFoot,
  stageBGMDBHead, stageBGMDBData, stageBGMDBFoot,
  stageDBHead, stageDBData, stageDBFoot,
  stateTimeDBHead, stateTimeDBData, stateTimeDBFoot,
  supportDBHead, supportDBData, supportDBFoot,
  worldDBHead, worldDBData, worldDBFoot,
  worldListDBHead, worldListDBData, worldListDBFoot,
};
inline constexpr int kCommandCount = 56;
static_assert(static_cast<int>(COMMAND::worldListDBFoot) == kCommandCount - 1);

// The enumerator's name ("cardDBData"); "" for an id outside 0..55.
std::string_view CommandName(COMMAND id);
std::optional<COMMAND> CommandFromName(std::string_view name);

// The base of every command record. Records are made once while the stream is read and never
// changed afterwards; the list, the store and every caller share them.
class ICommand {
 public:
  virtual ~ICommand() = default;
  COMMAND cmdId() const { return _cmdId; }

 protected:
  explicit ICommand(COMMAND id) : _cmdId(id) {}
  COMMAND _cmdId;
};

// Walks a record's columns by plain name. The reader, the writer and the tools' dumps are
// visitors; a record's Columns(v) calls v(name, field) for each column in stream order.
class RVColumnVisitor {
 public:
  virtual ~RVColumnVisitor() = default;
  virtual void Int(const char* name, std::int32_t& v) = 0;
  virtual void Enum(const char* name, std::int32_t& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Vector(const char* name, engine::Vec3& v) = 0;

  void operator()(const char* name, std::int32_t& v) { Int(name, v); }
  void operator()(const char* name, float& v) { Float(name, v); }
  void operator()(const char* name, std::string& v) { String(name, v); }
  void operator()(const char* name, engine::Vec3& v) { Vector(name, v); }
  template <class E>
    requires std::is_enum_v<E>
  void operator()(const char* name, E& v) {
    static_assert(sizeof(E) == 4, "enum columns are 32-bit");
    auto raw = static_cast<std::int32_t>(v);
    Enum(name, raw);
    v = static_cast<E>(raw);
  }
};

// How one command id is made and walked; filled in by RVCommandRegistration.
struct RVCommandCodec {
  std::unique_ptr<ICommand> (*make)() = nullptr;
  void (*columns)(ICommand& record, RVColumnVisitor& v) = nullptr;
};

class RVCommandGenerator {
 public:
  // Reads the payload of command `cmdId` starting at `index` (the first payload byte) and moves
  // `index` past it. Answers nothing for an id without a record, leaving `index` as it was. When
  // the payload runs past the end of the buffer it answers nothing and sets `index` to -1.
  static std::unique_ptr<ICommand> Exec(COMMAND cmdId, std::span<const std::uint8_t> bytes, int& index);

  // The codec of an id, or null when none is registered.
  static const RVCommandCodec* Find(COMMAND cmdId);
  static void Register(COMMAND cmdId, RVCommandCodec codec);
};

// A static of this type in a table's .cpp makes T's command id readable and writable.
template <class T>
struct RVCommandRegistration {
  RVCommandRegistration() {
    RVCommandGenerator::Register(
        T::kCommand,
        RVCommandCodec{[]() -> std::unique_ptr<ICommand> { return std::make_unique<T>(); },
                       [](ICommand& record, RVColumnVisitor& v) { static_cast<T&>(record).Columns(v); }});
  }
};

// The parsed stream with its cursor.
class RVCommandList {
 public:
  using Entry = std::shared_ptr<const ICommand>;
  // Largest buffer read: the game's master data is far smaller.
  static constexpr std::size_t kMaxBytes = 64u << 20;

  // Scans the whole unscrambled buffer, appending one entry per marker (an empty entry for an id
  // without a record). Answers false when the stream is damaged (a marker with fewer than 4 bytes
  // after it, a payload running past the end, a negative text length) or too large: the entries
  // before the damage stay, and damageOffset() is the offset of the damaged command's marker.
  bool Create(std::span<const std::uint8_t> bytes);

  // The entry at the cursor; nothing at or past the end (an empty entry looks the same).
  Entry current() const;
  // Moves the cursor one entry on, then answers as current() does.
  Entry next();

  const std::vector<Entry>& list() const { return _list; }
  int index() const { return _index; }
  std::size_t damageOffset() const { return _damageOffset; }

 private:
  std::vector<Entry> _list;
  int _index = 0;
  std::size_t _damageOffset = 0;
};

// Builds a stream in the same format (the master-data compiler, tools and tests).
class RVCommandWriter {
 public:
  // Appends one command. False (and nothing appended) when its id has no registered record or a
  // text column is longer than 32767 bytes.
  bool Write(const ICommand& record);
  // Appends a command id with no payload (an Empty, a Foot, or an id no record knows).
  void WriteBare(std::int32_t cmdId);
  const std::vector<std::uint8_t>& bytes() const { return _bytes; }
  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};
