/*
 * Feeds hand-made and writer-made byte streams to the command list parser and checks the entries,
 * the cursor and the damage report that come out. A command is the marker byte FF, a four-byte
 * little-endian id and then the columns its registered codec defines. The fixture lends one id to
 * a test row for the length of each test, so the round trip covers the column encodings without
 * relying on a real table. The parameterised suites reuse that fixture for ids that have no record
 * and for streams that break off inside a command.
 */
#include "data/command_list.h"

#include <gtest/gtest.h>

#include "data/command_records.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A row with one column of each encoding. It stands in for a table row under an id that the
// test borrows, and gives the id back afterwards.
class TestRow : public ICommand {
 public:
  static constexpr COMMAND kCommand = COMMAND::stageBGMDBData;
  TestRow() : ICommand(kCommand) {}
  // The order of these calls is the byte order in the stream, so the sizes and the index 17
  // checked in the payload test depend on it.
  template <class V>
  void Columns(V& v) {
    v("id", _id);
    v("count", _count);
    v("rate", _rate);
    v("name", _name);
    v("offset", _offset);
  }
  DATA _id{};
  std::int32_t _count = 0;
  float _rate = 0;
  std::string _name;
  engine::Vec3 _offset;
};

class CommandList : public ::testing::Test {
 protected:
  void SetUp() override {
    // The codec is copied before the registration replaces the entry under the same id. The
    // registry is shared by the whole process, so without the restore in TearDown later tests
    // would read that id as a TestRow.
    if (const RVCommandCodec* c = RVCommandGenerator::Find(TestRow::kCommand)) _saved = *c;
    RVCommandRegistration<TestRow>();
  }
  void TearDown() override { RVCommandGenerator::Register(TestRow::kCommand, _saved); }

  static RVCommandList Parse(const Bytes& b, bool expectOk = true) {
    RVCommandList list;
    EXPECT_EQ(list.Create(b), expectOk);
    return list;
  }
  RVCommandCodec _saved{};
};

TEST_F(CommandList, BuffersWithoutMarkersGiveAnEmptyList) {
  EXPECT_TRUE(Parse({}).list().empty());
  EXPECT_TRUE(Parse({0, 1, 2, 0xFE, 0x7F}).list().empty());
  // An empty list has its cursor at the end from the start.
  EXPECT_EQ(Parse({}).current(), nullptr);
}

TEST_F(CommandList, SkipsFillerAndReadsEmptyAndComment) {
  RVCommandList a = Parse({0x00, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x00});
  ASSERT_EQ(a.list().size(), 1u);
  EXPECT_EQ(a.current()->cmdId(), COMMAND::Empty);
  EXPECT_NE(dynamic_cast<const RVEmptyCommand*>(a.current().get()), nullptr);

  // Id 0 is a comment: a two-byte length, low byte first (03 00 is 3), then the characters with no
  // terminator.
  RVCommandList b = Parse({0xFF, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 'a', 'b', 'c'});
  ASSERT_EQ(b.list().size(), 1u);
  auto* comment = dynamic_cast<const RVCommentCommand*>(b.current().get());
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->text(), "abc");
}

TEST_F(CommandList, HeadTakesNineBytesAndTheNextCommandFollows) {
  RVCommandList list = Parse({0xFF, 0x08, 0, 0, 0, 0x03, 0, 0, 0,  // card Head, sheet 3
                              0xFF, 0x0A, 0, 0, 0});              // card Foot
  ASSERT_EQ(list.list().size(), 2u);
  auto* head = dynamic_cast<const RVcardDBHeadCommand*>(list.current().get());
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(static_cast<int>(head->id()), 3);
  // next() moves the cursor first and returns the entry it lands on, so the first entry is
  // reachable through current() alone.
  EXPECT_EQ(list.next()->cmdId(), COMMAND::cardDBFoot);
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.next(), nullptr);  // the cursor stays at the end
}

TEST_F(CommandList, PayloadBytesOfFFAreNotMarkers) {
  TestRow row;
  row._id = static_cast<DATA>(-1);  // FF FF FF FF
  row._count = -1;
  row._rate = -1.0f;
  row._name = "\xC3\xA9";  // one character, two bytes
  row._offset = {1, -2, 0.5f};
  RVCommandWriter w;
  ASSERT_TRUE(w.Write(row));
  // The trailing Empty proves that the reader used up exactly the row's 33 bytes; one too few or
  // too many would lose or distort this entry.
  w.WriteBare(static_cast<std::int32_t>(COMMAND::Empty));
  // 5 + id 4 + count 4 + rate 4 + name 2+2 + vec3 12, then the Empty.
  ASSERT_EQ(w.bytes().size(), 33u + 5u);
  // Marker and id take 5 bytes and the three four-byte columns 12, so the low byte of the text
  // length is at 17. It is 2 because bytes are counted, not characters.
  EXPECT_EQ(w.bytes()[17], 2);  // the text's byte count
  RVCommandList list = Parse(w.bytes());
  ASSERT_EQ(list.list().size(), 2u);
  auto* read = dynamic_cast<const TestRow*>(list.current().get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(static_cast<int>(read->_id), -1);
  EXPECT_EQ(read->_count, -1);
  EXPECT_EQ(read->_rate, -1.0f);
  EXPECT_EQ(read->_name, "\xC3\xA9");
  EXPECT_EQ(read->_offset, (engine::Vec3{1, -2, 0.5f}));
  EXPECT_EQ(list.next()->cmdId(), COMMAND::Empty);
}

// An id without a record gives an empty entry; the bytes after the id are skipped up to the
// next marker.
class UndefinedIds : public CommandList, public ::testing::WithParamInterface<std::int32_t> {};

// With id -1 the id itself is four FF bytes, so the scan has to resume behind all of them or it
// would find false markers there.
TEST_P(UndefinedIds, GiveAnEmptyEntryAndScanOnAfterTheId) {
  RVCommandWriter w;
  w.WriteBare(GetParam());
  Bytes b = w.bytes();
  b.insert(b.end(), {0x10, 0x20, 0x30});
  b.insert(b.end(), {0xFF, 0x01, 0, 0, 0});
  RVCommandList list = Parse(b);
  ASSERT_EQ(list.list().size(), 2u);
  EXPECT_EQ(list.list()[0], nullptr);
  ASSERT_NE(list.list()[1], nullptr);
  EXPECT_EQ(list.list()[1]->cmdId(), COMMAND::Empty);
  // A loop that runs until current() is null would therefore stop here and miss the Empty at index
  // 1; list() shows both entries.
  EXPECT_EQ(list.current(), nullptr);  // an empty entry looks like the end
}

INSTANTIATE_TEST_SUITE_P(Ids, UndefinedIds, ::testing::Values(56, -1, 0x7FFFFFFF));

// Without a record the payload's length is unknown, so the scan can't step over it as it does for
// a known row.
TEST_F(CommandList, AnFFInsideAnUndefinedPayloadIsTakenForAMarker) {
  // id 99, then a "payload" holding FF 01 00 00 00: read as an Empty.
  RVCommandList list = Parse({0xFF, 99, 0, 0, 0, 0x05, 0xFF, 0x01, 0, 0, 0});
  ASSERT_EQ(list.list().size(), 2u);
  EXPECT_EQ(list.list()[0], nullptr);
  EXPECT_EQ(list.list()[1]->cmdId(), COMMAND::Empty);
}

struct Damage {
  const char* what;
  Bytes bytes;
  std::size_t offset;  // of the damaged command's marker
  std::size_t entriesBefore;
};

class DamagedStreams : public CommandList, public ::testing::WithParamInterface<Damage> {};

// Create reports failure but keeps the entries read before the damage. For the id cut short, the
// first Empty fills bytes 0 to 4, the second marker is at 5 with two id bytes left, hence offset 5
// and one entry.
TEST_P(DamagedStreams, StopAtTheDamagedCommand) {
  const Damage& d = GetParam();
  RVCommandList list;
  EXPECT_FALSE(list.Create(d.bytes)) << d.what;
  EXPECT_EQ(list.damageOffset(), d.offset) << d.what;
  EXPECT_EQ(list.list().size(), d.entriesBefore) << d.what;
}

// In the negative length case the filler byte puts the marker at 1, and FE FF read as a signed
// 16-bit number is -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStreams,
    ::testing::Values(
        Damage{"marker at the very end", {0xFF}, 0, 0},
        Damage{"id cut short", {0xFF, 0x01, 0, 0, 0, 0xFF, 0x01, 0}, 5, 1},
        Damage{"head payload cut short", {0xFF, 0x08, 0, 0, 0, 0x03, 0}, 0, 0},
        Damage{"text longer than the rest", {0xFF, 0, 0, 0, 0, 0x09, 0, 'a'}, 0, 0},
        Damage{"negative text length", {0x00, 0xFF, 0, 0, 0, 0, 0xFE, 0xFF, 'a', 'b'}, 1, 0},
        Damage{"row cut short in its vector", {0xFF, 39, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0}, 0, 0}));

// The length field is signed 16-bit, so 32767 is the longest text it can hold. A refused write
// leaves no partial bytes behind, which lets the same writer be used again.
TEST_F(CommandList, WriterRefusesOverlongTextsAndUnknownRecords) {
  RVCommentCommand c;
  c._text.assign(32768, 'x');
  RVCommandWriter w;
  EXPECT_FALSE(w.Write(c));
  EXPECT_TRUE(w.bytes().empty());
  c._text.assign(32767, 'x');
  EXPECT_TRUE(w.Write(c));
  RVCommandList list = Parse(w.bytes());
  ASSERT_EQ(list.list().size(), 1u);
  EXPECT_EQ(static_cast<const RVCommentCommand&>(*list.current()).text().size(), 32767u);
}

// These numbers are what streams store as ids, so renumbering the enum would make existing data
// read as other commands.
TEST(CommandNames, MatchTheIdLayout) {
  EXPECT_EQ(CommandName(COMMAND::cardDBHead), "cardDBHead");
  EXPECT_EQ(static_cast<int>(COMMAND::cardDBHead), 8);
  EXPECT_EQ(static_cast<int>(COMMAND::spawnGroupData), 33);
  EXPECT_EQ(static_cast<int>(COMMAND::stageDBHead), 41);
  EXPECT_EQ(static_cast<int>(COMMAND::worldDBHead), 50);
  EXPECT_EQ(static_cast<int>(COMMAND::worldListDBData), 54);
  EXPECT_EQ(CommandName(static_cast<COMMAND>(56)), "");
  // The round trip also proves the names distinct: if two ids shared one, the lookup would give
  // the same id for both and one comparison would fail.
  for (int i = 0; i < kCommandCount; ++i)
    EXPECT_EQ(CommandFromName(CommandName(static_cast<COMMAND>(i))), static_cast<COMMAND>(i));
  EXPECT_EQ(CommandFromName("nothing"), std::nullopt);
}

}  // namespace
