/*
 * Converts between a byte stream of master-data records and a list of record objects. Each record
 * is the byte 0xFF, a little-endian 32-bit id and the columns; the id picks a codec, whose make
 * builds the record and whose columns passes its columns to a visitor, ColumnReader when loading
 * and ColumnWriter when saving. Records are registered by static objects, so loading has to wait
 * until static initialisation is over. The two visitors must agree on each encoding, or written
 * data would not read back.
 */
#include "data/command_list.h"

#include <bit>
#include <climits>

#include "data/command_records.h"
#include "common/utility.h"

namespace {

// Looked up by the numeric value of COMMAND, so the order must be that of the enum. A missing name
// would not stop the build; it would leave an empty string at the end.
constexpr std::array<std::string_view, kCommandCount> kCommandNames = {
    "Comment", "Empty",
    "animationDBHead", "animationDBData", "animationDBFoot",
    "attackDBHead", "attackDBData", "attackDBFoot",
    "cardDBHead", "cardDBData", "cardDBFoot",
    "collectionDBHead", "collectionDBData", "collectionDBFoot",
    "deckDBHead", "deckDBData", "deckDBFoot",
    "enumDBHead", "enumDBData", "enumDBFoot",
    "parameterDBHead", "parameterDBData", "parameterDBFoot",
    "powerUpDBHead", "powerUpDBData", "powerUpDBFoot",
    "randomGetLotteryDBHead", "randomGetLotteryDBData", "randomGetLotteryDBFoot",
    "shuffleLotteryDBHead", "shuffleLotteryDBData", "shuffleLotteryDBFoot",
    "spawnGroupHead", "spawnGroupData", "spawnGroupFoot",
    "specialDBHead", "specialDBData", "specialDBFoot",
    "stageBGMDBHead", "stageBGMDBData", "stageBGMDBFoot",
    "stageDBHead", "stageDBData", "stageDBFoot",
    "stateTimeDBHead", "stateTimeDBData", "stateTimeDBFoot",
    "supportDBHead", "supportDBData", "supportDBFoot",
    "worldDBHead", "worldDBData", "worldDBFoot",
    "worldListDBHead", "worldListDBData", "worldListDBFoot",
};

std::array<RVCommandCodec, kCommandCount>& Codecs() {
  // A local static is built on the first call, so registrations from static objects in other
  // source files find the table ready in whatever order they run.
  static std::array<RVCommandCodec, kCommandCount> codecs{};
  return codecs;
}

bool Defined(COMMAND id) {
  const auto n = static_cast<std::int32_t>(id);
  return n >= 0 && n < kCommandCount;
}

// Reads each column in its encoding; a column past the end fails `index` (-1) for good.
class ColumnReader final : public RVColumnVisitor {
 public:
  ColumnReader(std::span<const std::uint8_t> bytes, int& index) : _bytes(bytes), _index(index) {}
  void Int(const char*, std::int32_t& v) override { v = RVUtility::BytesToInt(_bytes, _index); }
  void Enum(const char*, std::int32_t& v) override { v = RVUtility::BytesToInt(_bytes, _index); }
  void Float(const char*, float& v) override { v = RVUtility::BytesToFloat(_bytes, _index); }
  void String(const char*, std::string& v) override { v = RVUtility::BytesToString(_bytes, _index); }
  void Vector(const char*, engine::Vec3& v) override { v = RVUtility::BytesToVector(_bytes, _index); }

 private:
  std::span<const std::uint8_t> _bytes;
  int& _index;
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

class ColumnWriter final : public RVColumnVisitor {
 public:
  explicit ColumnWriter(std::vector<std::uint8_t>& out) : _out(out) {}
  void Int(const char*, std::int32_t& v) override { PutU32(_out, static_cast<std::uint32_t>(v)); }
  void Enum(const char*, std::int32_t& v) override { PutU32(_out, static_cast<std::uint32_t>(v)); }
  void Float(const char*, float& v) override { PutU32(_out, std::bit_cast<std::uint32_t>(v)); }
  void String(const char*, std::string& v) override {
    // BytesToString reads the count as a signed 16-bit number, so 32767 is the longest text that
    // can come back. Write checks ok after the last column and drops the record.
    if (v.size() > 32767) {
      ok = false;
      return;
    }
    _out.push_back(static_cast<std::uint8_t>(v.size()));
    _out.push_back(static_cast<std::uint8_t>(v.size() >> 8));
    _out.insert(_out.end(), v.begin(), v.end());
  }
  void Vector(const char* name, engine::Vec3& v) override {
    Float(name, v.x);
    Float(name, v.y);
    Float(name, v.z);
  }
  bool ok = true;

 private:
  std::vector<std::uint8_t>& _out;
};

// The records every table shares.
const RVCommandRegistration<RVCommentCommand> registerComment;
const RVCommandRegistration<RVEmptyCommand> registerEmpty;
template <COMMAND... Ids>
struct RegisterSheetCommands {
  RegisterSheetCommands() {
    (RVCommandRegistration<RVSheetHeadCommand<Ids>>(), ...);
  }
};
template <COMMAND... Ids>
struct RegisterFootCommands {
  RegisterFootCommands() {
    (RVCommandRegistration<RVSheetFootCommand<Ids>>(), ...);
  }
};
// stageDBHead and worldDBHead are not in this list, although the foot list has both their feet, so
// those two do not get an RVSheetHeadCommand here.
const RegisterSheetCommands<
    COMMAND::animationDBHead, COMMAND::attackDBHead, COMMAND::cardDBHead, COMMAND::collectionDBHead,
    COMMAND::deckDBHead, COMMAND::enumDBHead, COMMAND::parameterDBHead, COMMAND::powerUpDBHead,
    COMMAND::randomGetLotteryDBHead, COMMAND::shuffleLotteryDBHead, COMMAND::spawnGroupHead,
    COMMAND::specialDBHead, COMMAND::stageBGMDBHead, COMMAND::stateTimeDBHead, COMMAND::supportDBHead,
    COMMAND::worldListDBHead>
    registerHeads;
const RegisterFootCommands<
    COMMAND::animationDBFoot, COMMAND::attackDBFoot, COMMAND::cardDBFoot, COMMAND::collectionDBFoot,
    COMMAND::deckDBFoot, COMMAND::enumDBFoot, COMMAND::parameterDBFoot, COMMAND::powerUpDBFoot,
    COMMAND::randomGetLotteryDBFoot, COMMAND::shuffleLotteryDBFoot, COMMAND::spawnGroupFoot,
    COMMAND::specialDBFoot, COMMAND::stageBGMDBFoot, COMMAND::stageDBFoot, COMMAND::stateTimeDBFoot,
    COMMAND::supportDBFoot, COMMAND::worldDBFoot, COMMAND::worldListDBFoot>
    registerFeet;

}  // namespace

std::string_view CommandName(COMMAND id) {
  return Defined(id) ? kCommandNames[static_cast<std::size_t>(id)] : std::string_view{};
}

std::optional<COMMAND> CommandFromName(std::string_view name) {
  for (std::size_t i = 0; i < kCommandNames.size(); ++i)
    if (kCommandNames[i] == name) return static_cast<COMMAND>(i);
  return std::nullopt;
}

const RVCommandCodec* RVCommandGenerator::Find(COMMAND cmdId) {
  if (!Defined(cmdId)) return nullptr;
  const RVCommandCodec& c = Codecs()[static_cast<std::size_t>(cmdId)];
  // A slot without make was not registered. The pointer goes into the static table, so a later
  // Register for the same id changes what it shows.
  return c.make ? &c : nullptr;
}

void RVCommandGenerator::Register(COMMAND cmdId, RVCommandCodec codec) {
  if (Defined(cmdId)) Codecs()[static_cast<std::size_t>(cmdId)] = codec;
}

std::unique_ptr<ICommand> RVCommandGenerator::Exec(COMMAND cmdId, std::span<const std::uint8_t> bytes,
                                                   int& index) {
  const RVCommandCodec* codec = Find(cmdId);
  // Null has two causes that index tells apart: without a codec it stays where it was, after a
  // truncated record it is -1.
  if (!codec) return nullptr;
  std::unique_ptr<ICommand> record = codec->make();
  ColumnReader reader(bytes, index);
  codec->columns(*record, reader);
  if (index < 0) return nullptr;
  return record;
}

bool RVCommandList::Create(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxBytes) {
    _damageOffset = 0;
    return false;
  }
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Bytes before a marker are skipped. A 0xFF inside the columns of a known record is not taken
    // for a marker, because the scan resumes after its last column.
    if (bytes[pos] != 0xFF) {
      ++pos;
      continue;
    }
    int index = static_cast<int>(pos) + 1;
    const auto id = static_cast<COMMAND>(RVUtility::BytesToInt(bytes, index));
    if (index < 0) {
      _damageOffset = pos;
      return false;
    }
    // For a marker at 10 the id fills 11 to 14 and payload is 15; a card row of 324 bytes then
    // ends the record at 339, where the scan goes on.
    const int payload = index;
    std::unique_ptr<ICommand> record = RVCommandGenerator::Exec(id, bytes, index);
    if (index < 0) {
      _damageOffset = pos;
      return false;
    }
    // After an id without a record the scan goes on right after the id.
    pos = static_cast<std::size_t>(record ? index : payload);
    // An id without a codec still gets an entry, a null one, so null from current() can mean
    // either that or a position outside the list.
    _list.push_back(std::move(record));
  }
  return true;
}

RVCommandList::Entry RVCommandList::current() const {
  if (_index < 0 || static_cast<std::size_t>(_index) >= _list.size()) return nullptr;
  return _list[static_cast<std::size_t>(_index)];
}

RVCommandList::Entry RVCommandList::next() {
  // The position stops one past the last entry, so further calls keep answering null.
  if (static_cast<std::size_t>(_index) < _list.size()) ++_index;
  return current();
}

bool RVCommandWriter::Write(const ICommand& record) {
  const RVCommandCodec* codec = RVCommandGenerator::Find(record.cmdId());
  if (!codec) return false;
  const std::size_t start = _bytes.size();
  _bytes.push_back(0xFF);
  PutU32(_bytes, static_cast<std::uint32_t>(record.cmdId()));
  ColumnWriter writer(_bytes);
  // The visitor only reads the columns; the record stays as it was.
  codec->columns(const_cast<ICommand&>(record), writer);
  if (!writer.ok) {
    // Takes back the marker and the id too, so a refused record leaves the buffer as it was before
    // the call.
    _bytes.resize(start);
    return false;
  }
  return true;
}

// Writes no columns and accepts any id. On loading, an id without a codec gives a null entry; one
// whose codec has columns would take the bytes that follow as its own.
void RVCommandWriter::WriteBare(std::int32_t cmdId) {
  _bytes.push_back(0xFF);
  PutU32(_bytes, static_cast<std::uint32_t>(cmdId));
}
