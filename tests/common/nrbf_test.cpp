/*
 * Checks the reader, the writer and the JSON form of serialized object streams against recorded
 * fixtures and against each other. Fixture bytes go through ReadAll, which steps from one
 * concatenated stream to the next by the offset ReadStream advances; the values then go back to
 * bytes through Write, or to JSON and back, and are compared after each conversion. Failure paths
 * are fed by cut or altered fixtures and by small streams assembled by hand. The last tests pin
 * down what the writer and the JSON conversion must refuse instead of changing.
 */
#include "common/nrbf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/nrbf_json.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty buffer and no failure here. ReadAll then returns no
// roots, which shows up in the tests that check the number of roots. Binary mode keeps the bytes
// unconverted on every platform.
Bytes Fixture(const std::string& name) {
  std::ifstream f(std::string(RV_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), {});
}

// Each non-empty line is the expected JSON of one stream, in stream order. Skipping blank lines
// keeps a trailing one from counting as an extra stream.
std::vector<std::string> Lines(const std::string& name) {
  std::ifstream f(std::string(RV_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name);
  std::vector<std::string> out;
  for (std::string line; std::getline(f, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

std::vector<nrbf::Value> ReadAll(const Bytes& b) {
  std::vector<nrbf::Value> out;
  std::size_t offset = 0;
  while (offset < b.size()) {
    nrbf::Error e;
    auto v = nrbf::ReadStream(b, offset, &e);
    // A failed read has to leave the loop, since the offset cannot be relied on to move past a
    // broken stream. The roots read so far are still returned, and the test is already marked as
    // failed.
    if (!v) {
      ADD_FAILURE() << "at " << e.offset << ": " << e.message;
      break;
    }
    out.push_back(std::move(*v));
  }
  return out;
}

// A refused write is recorded without stopping the caller, which goes on with whatever is in the
// buffer.
Bytes Write(const nrbf::Value& v) {
  Bytes out;
  std::string error;
  EXPECT_TRUE(nrbf::WriteStream(v, out, &error)) << error;
  return out;
}

// Streams the platform's own formatter wrote (tests/fixtures/nrbf/make.sh), and what it reads
// from them.
class FormatterFixtures : public ::testing::TestWithParam<const char*> {};

TEST_P(FormatterFixtures, ReadAsTheFormatterReadsThem) {
  const std::string name = GetParam();
  const std::vector<nrbf::Value> roots = ReadAll(Fixture(name + ".bin"));
  const std::vector<std::string> expected = Lines(name + ".json");
  ASSERT_EQ(roots.size(), expected.size());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    auto json = nrbf::ToJson(roots[i]);
    // Plain json sorts its keys, so parsing both sides into it makes the order of the hash table's
    // entries irrelevant.
    ASSERT_TRUE(json);
    // The formatter's reader sorts hash table keys; compare as unordered JSON.
    EXPECT_EQ(nlohmann::json::parse(json->dump()), nlohmann::json::parse(expected[i])) << name << " stream " << i;
  }
}

TEST_P(FormatterFixtures, RoundTripThroughOurWriterAndJson) {
  for (const nrbf::Value& root : ReadAll(Fixture(std::string(GetParam()) + ".bin"))) {
    // The first rewrite is not compared with the fixture's bytes, only by value. Byte equality is
    // asked between our own outputs, so the writer need not copy the formatter's layout.
    const Bytes ours = Write(root);
    std::size_t offset = 0;
    auto again = nrbf::ReadStream(ours, offset);
    ASSERT_TRUE(again);
    EXPECT_EQ(offset, ours.size());
    EXPECT_TRUE(nrbf::Equal(root, *again));
    EXPECT_EQ(Write(*again), ours);  // our files write back byte for byte
    auto json = nrbf::ToJson(*again);
    ASSERT_TRUE(json);
    // ordered_json keeps the keys in document order; plain json would sort them, and the bytes
    // written from the result could then differ.
    auto fromJson = nrbf::FromJson(nlohmann::ordered_json::parse(json->dump()));
    ASSERT_TRUE(fromJson);
    // Shared lists become copies in JSON; every other file encodes back byte for byte.
    const bool shared = std::holds_alternative<nrbf::HashtablePtr>(root) &&
                        std::get<nrbf::HashtablePtr>(root)->Find("x") != nullptr;
    if (!shared) {
      EXPECT_EQ(Write(*fromJson), ours);
    }
  }
}

// Base names: each needs both a .bin and a .json file in the fixture directory.
INSTANTIATE_TEST_SUITE_P(Files, FormatterFixtures,
                         ::testing::Values("save_player", "save_system", "save_empty", "save_two", "shared_list",
                                           "texture_table", "sound_table", "empty_list"));

TEST(Nrbf, RepeatedStringsAndSharedListsResolve) {
  auto roots = ReadAll(Fixture("save_player.bin"));
  ASSERT_EQ(roots.size(), 2u);
  auto& table = std::get<nrbf::HashtablePtr>(roots[1]);
  auto& deck = std::get<nrbf::ArrayListPtr>(*table->Find("deckList0"));
  ASSERT_EQ(deck->items.size(), 4u);
  EXPECT_EQ(std::get<std::string>(deck->items[3]), "card_0721");
  // The fixture has to contain this key with a null value. Find returns a null pointer for an
  // absent key, so this is not a test of absence.
  EXPECT_TRUE(nrbf::IsNull(*table->Find("missing")));
  // Nine billion is beyond the 32-bit range (at most 2147483647), so a value cut down on the way
  // would show here.
  EXPECT_EQ(std::get<std::int64_t>(*table->Find("diamond")), 9000000000ll);

  auto shared = ReadAll(Fixture("shared_list.bin"));
  auto& t = std::get<nrbf::HashtablePtr>(shared[0]);
  // These are shared pointers, so equality means the very same list object, not two lists with
  // equal items.
  EXPECT_EQ(std::get<nrbf::ArrayListPtr>(*t->Find("x")), std::get<nrbf::ArrayListPtr>(*t->Find("y")));
  EXPECT_EQ(std::get<nrbf::ArrayListPtr>(*t->Find("big"))->items.size(), 700u);
  // Written once and still one list when read back.
  const Bytes ours = Write(shared[0]);
  // Had the writer emitted the list twice, x and y would read back as two objects and the pointer
  // comparison would fail.
  std::size_t offset = 0;
  auto back = std::get<nrbf::HashtablePtr>(*nrbf::ReadStream(ours, offset));
  EXPECT_EQ(std::get<nrbf::ArrayListPtr>(*back->Find("x")), std::get<nrbf::ArrayListPtr>(*back->Find("y")));
}

TEST(Nrbf, RowEnumMembersReadAsIntegers) {
  auto roots = ReadAll(Fixture("texture_table.bin"));
  auto& list = std::get<nrbf::ClassListPtr>(roots[0]);
  EXPECT_EQ(list->rowClass, "RVTextureData");
  EXPECT_EQ(list->library, nrbf::kGameLibrary);
  ASSERT_EQ(list->items.size(), 3u);
  auto& row = std::get<nrbf::ClassObjectPtr>(list->items[1]);
  EXPECT_EQ(row->Int32("_id"), 101);
  EXPECT_EQ(row->Int32("_textureType"), 1);
  EXPECT_EQ(std::get<std::string>(*row->Find("_spriteName")), "card_1");
  // A member that cannot be given as an integer yields an empty optional, so callers can tell it
  // from a stored 0.
  EXPECT_EQ(row->Int32("_fileName"), std::nullopt);
}

TEST(Nrbf, ConcatenatedStreamsReadOneAfterAnother) {
  const Bytes b = Fixture("save_two.bin");
  std::size_t offset = 0;
  ASSERT_TRUE(nrbf::ReadStream(b, offset));
  EXPECT_LT(offset, b.size());
  // The fixture holds three streams, whatever its name says. ReadAll starts again from offset 0,
  // so the stream read above is counted too.
  EXPECT_EQ(ReadAll(b).size(), 3u);
}

// Every cut of a real file fails cleanly; every damaged byte either reads or fails cleanly.
TEST(Nrbf, DamagedFilesFailInsideTheBuffer) {
  for (const char* name : {"save_player.bin", "texture_table.bin"}) {
    const Bytes whole = Fixture(name);
    std::size_t streams = 0, offset = 0;
    while (offset < whole.size() && nrbf::ReadStream(whole, offset)) ++streams;
    // Makes sure the count covers the whole file; a reader stopping early would weaken the
    // comparison with the cut files below.
    ASSERT_EQ(offset, whole.size());
    for (std::size_t cut = 0; cut + 1 < whole.size(); ++cut) {
      const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
      std::size_t o = 0, n = 0;
      // The loop below has no end check of its own: it relies on ReadStream failing at the end of
      // the buffer, which also fills in the error.
      nrbf::Error e;
      while (nrbf::ReadStream(part, o, &e)) ++n;
      // A cut that falls between two streams still lets the earlier ones read, so the count must
      // be lower than the full one but need not be 0.
      EXPECT_LT(n, streams) << name << " cut at " << cut;
      EXPECT_LE(e.offset, part.size());
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
      Bytes bad = whole;
      // The mask is not zero, so the byte always changes.
      bad[i] ^= 0xA5;
      std::size_t o = 0;
      // No result is asserted, because a changed byte inside a text can still read well. The test
      // is that reading ends without a crash, which also needs every successful read to advance
      // the offset.
      while (o < bad.size() && nrbf::ReadStream(bad, o)) {
      }
    }
  }
}

// Hand-made streams: an array list (id 1) over an object array (id 2).
struct Stream {
  Bytes b;
  // Every builder method returns the stream itself, so records are chained in the order their
  // bytes appear.
  Stream& u8(std::uint8_t v) { b.push_back(v); return *this; }
  Stream& i32(std::int32_t v) {
    // Lowest byte first, whatever the host's own order: 5 becomes 05 00 00 00 and -1 becomes four
    // FF bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length goes out as a single byte, which matches the format's variable-length prefix only
  // up to 127 bytes. The longest name used here, the array list's, has 28.
  Stream& text(const std::string& s) { b.push_back(static_cast<std::uint8_t>(s.size())); b.insert(b.end(), s.begin(), s.end()); return *this; }
  // Record 0 opens a stream: the root's id, a header id of -1, then version 1.0. Passing another
  // root id makes a header that points at an object the stream does not define.
  Stream& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  // The class record names its three members first; their types and values follow in the same
  // order.
  Stream& arrayList(std::int32_t id, std::int32_t itemsId, std::int32_t size) {
    u8(4).i32(id).text("System.Collections.ArrayList").i32(3).text("_items").text("_size").text("_version");
    // The type bytes say an object array and two primitives, both Int32 (8). Then come the values:
    // a reference (9) to the array's id, the size, and the size again as the version. The array
    // itself must follow as a record of its own.
    return u8(5).u8(0).u8(0).u8(8).u8(8).u8(9).i32(itemsId).i32(size).i32(size);
  }
  // Writes only the array's head. The caller appends the items: 9 with an id for a reference, 10
  // for one null, 13 or 14 with a count for a run of nulls.
  Stream& array(std::int32_t id, std::int32_t length) { return u8(16).i32(id).i32(length); }
  Stream& end() { return u8(11); }
};

struct BadStream {
  const char* what;
  Bytes bytes;
};

class RejectedStreams : public ::testing::TestWithParam<BadStream> {};

// Rejecting is not enough: the reader must also give a message and an offset no greater than the
// buffer's size. An offset equal to the size is allowed, for input that ends too soon.
TEST_P(RejectedStreams, FailWithAnOffsetInsideTheBuffer) {
  const BadStream& c = GetParam();
  std::size_t offset = 0;
  nrbf::Error e;
  EXPECT_FALSE(nrbf::ReadStream(c.bytes, offset, &e)) << c.what;
  EXPECT_LE(e.offset, c.bytes.size());
  EXPECT_FALSE(e.message.empty());
}

// Each case breaks one rule. The null run covers 5 places in an array of 2; the size case claims 5
// items over an array of 2. In the huge array the length and the null run agree at 0x7FFFFFFF, so
// it has to be refused for its size alone. The missing root names id 7 while only 1 and 2 exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedStreams,
    ::testing::Values(
        BadStream{"the list inside itself", Stream().header().arrayList(1, 2, 1).array(2, 1).u8(9).i32(1).end().b},
        BadStream{"the array refers to itself",
                  Stream().header().arrayList(1, 2, 1).array(2, 1).u8(9).i32(2).end().b},
        BadStream{"a duplicate object id", Stream().header().arrayList(1, 1, 0).array(1, 0).end().b},
        BadStream{"a reference to a missing object", Stream().header().arrayList(1, 3, 0).array(2, 0).end().b},
        BadStream{"a null run longer than its array",
                  Stream().header().arrayList(1, 2, 0).array(2, 2).u8(13).u8(5).end().b},
        BadStream{"a huge array", Stream().header().arrayList(1, 2, 0).array(2, 0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end().b},
        BadStream{"a size past the items", Stream().header().arrayList(1, 2, 5).array(2, 2).u8(10).u8(10).end().b},
        BadStream{"a primitive array", Stream().header().arrayList(1, 2, 0).u8(15).i32(2).i32(0).u8(8).end().b},
        BadStream{"no root object", Stream().header(7).arrayList(1, 2, 0).array(2, 0).end().b},
        BadStream{"an unknown system class",
                  Stream().header().u8(4).i32(1).text("System.IO.FileInfo").i32(0).end().b},
        BadStream{"a member count past the end",
                  Stream().header().u8(4).i32(1).text("System.Int32").i32(0x40000000).b},
        BadStream{"no message end", Stream().header().arrayList(1, 2, 0).array(2, 0).b},
        BadStream{"not a stream", Bytes{0x42, 0x42, 0x42}}));

TEST(Nrbf, WriterRefusesWhatTheFormatCannotCarry) {
  Bytes out;
  EXPECT_FALSE(nrbf::WriteStream(nrbf::Value{}, out));
  auto inner = std::make_shared<nrbf::ArrayList>();
  auto outer = std::make_shared<nrbf::ArrayList>();
  outer->items.push_back(inner);  // array lists hold primitives and strings only
  EXPECT_FALSE(nrbf::WriteStream(outer, out));
  auto table = std::make_shared<nrbf::Hashtable>();
  // The entries are assigned directly in order to place the same key twice.
  table->entries = {{"a", std::int64_t{1}}, {"a", std::int64_t{2}}};
  EXPECT_FALSE(nrbf::WriteStream(table, out));
  // All three refused writes shared this buffer, so a writer that left partial output behind would
  // be caught here.
  EXPECT_TRUE(out.empty());
}

// Int64, double, string, bool and null have plain JSON forms. Int32, single and uint64 are wrapped
// in a tag, since as bare numbers they could not be told from the plain ones when read back.
TEST(NrbfJson, TaggedFormsAndNumbers) {
  auto table = std::make_shared<nrbf::Hashtable>();
  table->Set("b", std::int64_t{-3});
  table->Set("a", 2.0);
  table->Set("i", std::int32_t{7});
  table->Set("f", 0.5f);
  table->Set("u", std::uint64_t{18446744073709551615ull});
  table->Set("s", std::string("x"));
  table->Set("n", nrbf::Value{});
  table->Set("t", true);
  auto json = nrbf::ToJson(table);
  ASSERT_TRUE(json);
  // Keys stay in the order they were set, b before a, and 2.0 keeps its decimal part so that it
  // reads back as a double and not as an integer.
  EXPECT_EQ(json->dump(),
            R"({"b":-3,"a":2.0,"i":{"int32":7},"f":{"single":0.5},"u":{"uint64":18446744073709551615},"s":"x","n":null,"t":true})");
  auto back = nrbf::FromJson(*json);
  ASSERT_TRUE(back);
  EXPECT_TRUE(nrbf::Equal(*back, table));
  std::string error;
  // One more than the largest signed 64-bit integer: without the uint64 tag it has no type to go
  // to. The tagged 4294967296 on the next line is 2^32, which would shrink to 0 if it were cut to
  // 32 bits.
  EXPECT_FALSE(nrbf::FromJson(nlohmann::ordered_json::parse("9223372036854775808"), &error));
  EXPECT_FALSE(nrbf::FromJson(nlohmann::ordered_json::parse(R"({"int32": 4294967296})"), &error));
  // JSON has no infinity, and the library would print null for it, so the conversion has to fail
  // instead.
  EXPECT_FALSE(nrbf::ToJson(std::numeric_limits<double>::infinity(), &error));
}

// The JSON form loses nothing: text that is not UTF-8 (stray bytes, a cut sequence, an overlong
// form, a surrogate) travels as its bytes and reads back the same; what the form cannot carry
// without a change (a key that is not UTF-8, a table that would read back as a tagged value) is
// refused, not changed.
TEST(NrbfJson, EveryValueReadsBackAsItWasOrIsRefused) {
  auto table = std::make_shared<nrbf::Hashtable>();
  // The third literal is split because a hex escape takes every hex digit after it, and the b
  // would otherwise join the fe. The last text encodes a code point above U+10FFFF, which is not
  // valid UTF-8 either.
  const std::string texts[] = {"plain", "Zo\xc3\xab \xe2\x98\x86", "A\xff\xfe" "b\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
  auto list = std::make_shared<nrbf::ArrayList>();
  for (const std::string& t : texts) list->items.emplace_back(t);
  table->Set("texts", list);
  table->Set("name", std::string("A\xff"));
  auto row = std::make_shared<nrbf::ClassObject>();
  row->className = "RVRow";
  row->library = "Other, Version=1.0.0.0";
  row->members = {{"value__", std::int32_t{3}}};
  table->Set("row", row);
  auto json = nrbf::ToJson(table);
  ASSERT_TRUE(json);
  // The whole text is given as lower-case hex, including its valid part: A is 41 and the stray
  // byte is ff. Valid UTF-8, as in the next check, stays plain text.
  EXPECT_EQ((*json)["name"], nlohmann::ordered_json({{"bytes", "41ff"}}));
  EXPECT_EQ((*json)["texts"][1], "Zo\xc3\xab \xe2\x98\x86");
  auto back = nrbf::FromJson(nlohmann::ordered_json::parse(json->dump()));
  ASSERT_TRUE(back);
  EXPECT_TRUE(nrbf::Equal(*back, table));

  std::string error;
  auto badKey = std::make_shared<nrbf::Hashtable>();
  // A JSON key must be a string, so the tagged form used for values is no way out here.
  badKey->Set("k\xff", std::int64_t{1});
  EXPECT_FALSE(nrbf::ToJson(badKey, &error));
  EXPECT_NE(error.find("not UTF-8"), std::string::npos) << error;
  // A table whose single key is a tag name would print as {"int32":1}, exactly like a tagged
  // number, and come back as a different type.
  for (const char* tag : {"int32", "single", "uint64", "bytes"}) {
    auto shaped = std::make_shared<nrbf::Hashtable>();
    shaped->Set(tag, std::string(tag) == "bytes" ? nrbf::Value(std::string("00")) : nrbf::Value(std::int64_t{1}));
    EXPECT_FALSE(nrbf::ToJson(shaped, &error)) << tag;
  }
  // The first has an odd number of hex digits, the second characters that are not hex digits.
  for (const char* bad : {R"({"bytes": "abc"})", R"({"bytes": "ZZ"})"})
    EXPECT_FALSE(nrbf::FromJson(nlohmann::ordered_json::parse(bad), &error)) << bad;
  // For a document that is only ever read as JSON text, the bad bytes are replaced instead.
  auto replaced = nrbf::ToJson(table, &error, nrbf::TextForm::Replaced);
  ASSERT_TRUE(replaced);
  // The replace handler is needed because dump throws on invalid UTF-8 by default. Finding no
  // "bytes" shows that this text form writes no tagged values, at the price of not reading back
  // the same.
  EXPECT_EQ(replaced->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).find("bytes"),
            std::string::npos);
}

}  // namespace
