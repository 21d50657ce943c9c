#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/utility.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class SaveCodec : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() /
           ("rv_save_codec_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  std::string Path(const std::string& name) const { return (_dir / name).string(); }

  static Bytes Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }
  static void Store(const std::string& path, const Bytes& b) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }

  static nrbf::HashtablePtr Record() {
    auto t = std::make_shared<nrbf::Hashtable>();
    t->Set("lv", std::int64_t{4});
    t->Set("playerName", std::string("Keeper"));
    t->Set("rate", 0.25);
    auto deck = std::make_shared<nrbf::ArrayList>();
    for (const char* id : {"card_0721", "card_0722", "card_0721", "card_0721"}) deck->items.emplace_back(std::string(id));
    t->Set("deckList0", deck);
    auto ids = std::make_shared<nrbf::ArrayList>();
    ids->items = {std::int64_t{721}, std::int64_t{-1}};
    t->Set("cardList", ids);
    t->Set("none", nrbf::Value{});
    return t;
  }

  fs::path _dir;
};

TEST_F(SaveCodec, OneRecordReadsBackEqualIntoMissingFolders) {
  const std::string path = Path("deep/er/save.dat");
  const std::vector<nrbf::Value> records{Record()};
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, records));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  std::vector<nrbf::Value> back;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(path, back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(nrbf::Equal(back[0], records[0]));
}

// Every stream of unscrambled bytes, in order; fails the test when the bytes do not end with one.
std::vector<nrbf::Value> Streams(const Bytes& plain) {
  std::vector<nrbf::Value> out;
  std::size_t offset = 0;
  while (offset < plain.size()) {
    auto v = nrbf::ReadStream(plain, offset);
    if (!v) {
      ADD_FAILURE() << "no stream at byte " << offset;
      break;
    }
    out.push_back(*v);
  }
  return out;
}

bool IsDigest(const nrbf::Value& v) {
  const std::string* s = nrbf::As<std::string>(v);
  return s && s->size() == 7 + 64 && s->rfind("sha256:", 0) == 0;
}

// The digest is the last stream, after the records, where a reader that stops after its count of
// records (every build before the digest) never looks: such a reader gets the same records. A
// container such a build wrote, without the digest, reads too, and the next write adds one.
TEST_F(SaveCodec, TheDigestFollowsTheRecordsAndAnOlderSaveStillReads) {
  const std::string empty = Path("empty.dat");
  ASSERT_TRUE(RVUtility::EncryptSerialize(empty, std::span<const nrbf::Value>{}));
  const std::vector<nrbf::Value> none = Streams(RVUtility::DecodeBytes(Load(empty)));
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(none[0]), 0);
  EXPECT_TRUE(IsDigest(none[1]));
  std::vector<nrbf::Value> back{std::int64_t{1}};
  EXPECT_TRUE(RVUtility::DecryptDeserialize(empty, back));
  EXPECT_TRUE(back.empty());

  const std::vector<nrbf::Value> records{Record()};
  Bytes plain;
  ASSERT_TRUE(RVUtility::EncodeContainer(records, plain));
  const std::vector<nrbf::Value> one = Streams(plain);
  ASSERT_EQ(one.size(), 3u);
  EXPECT_EQ(std::get<std::int32_t>(one[0]), 1);
  EXPECT_TRUE(nrbf::Equal(one[1], records[0]));
  EXPECT_TRUE(IsDigest(one[2]));

  std::vector<std::uint8_t> older;
  ASSERT_TRUE(nrbf::WriteStream(std::int32_t{1}, older));
  ASSERT_TRUE(nrbf::WriteStream(records[0], older));
  const std::string path = Path("older.dat");
  Store(path, RVUtility::EncodeBytes(older));
  ASSERT_TRUE(RVUtility::DecryptDeserialize(path, back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(nrbf::Equal(back[0], records[0]));
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, back));
  EXPECT_EQ(RVUtility::DecodeBytes(Load(path)), plain) << "written again with its digest";
}

// Any one byte changed, anywhere in the file (its records, its count, the digest itself, or a
// byte added at the end), and the container is refused, naming the integrity check where the
// streams still parse.
TEST_F(SaveCodec, EveryChangedByteIsRefused) {
  const std::vector<nrbf::Value> records{Record()};
  Bytes plain;
  ASSERT_TRUE(RVUtility::EncodeContainer(records, plain));
  int named = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
      Bytes damaged = plain;
      damaged[i] ^= flip;
      std::vector<nrbf::Value> back;
      nrbf::Error error;
      ASSERT_FALSE(RVUtility::DecodeContainer(damaged, back, &error)) << "byte " << i << " xor " << int(flip);
      EXPECT_TRUE(back.empty());
      if (error.message.rfind("integrity check: ", 0) == 0) ++named;
    }
  }
  EXPECT_GT(named, 0);
  Bytes longer = plain;
  longer.push_back(0);
  std::vector<nrbf::Value> back;
  nrbf::Error error;
  EXPECT_FALSE(RVUtility::DecodeContainer(longer, back, &error));
  EXPECT_EQ(error.message, "integrity check: bytes after the save's digest");
}

// A file the platform's formatter wrote, scrambled, reads as the same records.
TEST_F(SaveCodec, ReadsTheFormattersContainer) {
  const Bytes plain = Load(std::string(RV_SOURCE_DIR) + "/tests/fixtures/nrbf/save_two.bin");
  Store(Path("system.dat"), RVUtility::EncodeBytes(plain));
  std::vector<nrbf::Value> back;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(Path("system.dat"), back));
  ASSERT_EQ(back.size(), 2u);
  auto& settings = std::get<nrbf::HashtablePtr>(back[0]);
  EXPECT_EQ(std::get<float>(*settings->Find("seVolume")), 0.25f);
  EXPECT_EQ(std::get<std::uint64_t>(*settings->Find("cardFilterLook")), 0x11FFF3FFFFull);
  EXPECT_EQ(std::get<bool>(*settings->Find("isAdSkipOnLose")), true);
}

struct BadFile {
  const char* what;
  Bytes (*make)(const Bytes& good);
};

class DamagedSaves : public SaveCodec, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedSaves, ReadAsFalseWithNoRecords) {
  const std::string path = Path("save.dat");
  const std::vector<nrbf::Value> records{Record()};
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, records));
  Store(path, GetParam().make(Load(path)));
  std::vector<nrbf::Value> back{std::int64_t{1}};
  EXPECT_FALSE(RVUtility::DecryptDeserialize(path, back)) << GetParam().what;
  EXPECT_TRUE(back.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaves,
    ::testing::Values(
        BadFile{"another key", [](const Bytes& good) {
                  // Unscramble with our key, scramble with a different keystream.
                  Bytes plain = RVUtility::DecodeBytes(good);
                  RVUtility::Srand(RVUtility::SaveKey ^ 0x1234);
                  for (auto& b : plain) b = static_cast<std::uint8_t>(b + (RVUtility::Rand() & 0xFF));
                  return plain;
                }},
        BadFile{"cut short", [](const Bytes& good) { return Bytes(good.begin(), good.end() - 7); }},
        BadFile{"count 2 with one record", [](const Bytes& good) {
                  Bytes plain = RVUtility::DecodeBytes(good);
                  // The count is the int32 just before the first stream's end record.
                  std::size_t offset = 0;
                  nrbf::ReadStream(plain, offset);
                  plain[offset - 5] = 2;
                  return RVUtility::EncodeBytes(plain);
                }},
        BadFile{"digest of other bytes", [](const Bytes& good) {
                  // A name changed in the record, the digest left as it was.
                  Bytes plain = RVUtility::DecodeBytes(good);
                  plain[std::string(plain.begin(), plain.end()).find("Keeper")] = 'k';
                  return RVUtility::EncodeBytes(plain);
                }},
        BadFile{"empty file", [](const Bytes&) { return Bytes{}; }}));

TEST_F(SaveCodec, MissingFileReadsAsFalse) {
  std::vector<nrbf::Value> back;
  EXPECT_FALSE(RVUtility::DecryptDeserialize(Path("nothing.dat"), back));
}

TEST_F(SaveCodec, AFailedWriteLeavesTheOldFile) {
  const std::string path = Path("save.dat");
  const std::vector<nrbf::Value> records{Record()};
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, records));
  const Bytes before = Load(path);
  // A record the format cannot carry: nothing is written.
  auto bad = std::make_shared<nrbf::Hashtable>();
  bad->Set("table", std::make_shared<nrbf::Hashtable>());
  EXPECT_FALSE(RVUtility::EncryptSerialize(path, std::vector<nrbf::Value>{bad}));
  EXPECT_EQ(Load(path), before);
  // A temporary file that cannot be made (a folder is in its way): the old file stays.
  fs::create_directories(path + ".tmp");
  EXPECT_FALSE(RVUtility::EncryptSerialize(path, records));
  EXPECT_EQ(Load(path), before);
  // A folder in the place of the file's folder.
  Store(Path("file"), {1});
  EXPECT_FALSE(RVUtility::EncryptSerialize(Path("file/save.dat"), records));
}

TEST_F(SaveCodec, ResourceTablesAnswerTheirListOrNothing) {
  const Bytes plain = Load(std::string(RV_SOURCE_DIR) + "/tests/fixtures/nrbf/texture_table.bin");
  const Bytes scrambled = RVUtility::EncodeBytes(plain);
  auto list = RVUtility::DecryptDeserializeList(scrambled, "RVTextureData");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->items.size(), 3u);
  EXPECT_EQ(RVUtility::DecryptDeserializeList(scrambled, "RVSoundData"), nullptr);
  EXPECT_EQ(RVUtility::DecryptDeserialize<nrbf::Hashtable>(std::span<const std::uint8_t>(scrambled)), nullptr);
  EXPECT_EQ(RVUtility::DecryptDeserializeList(plain, "RVTextureData"), nullptr);  // not scrambled
  EXPECT_EQ(RVUtility::DecryptDeserializeList(Bytes{}, "RVTextureData"), nullptr);

  // The single-object file form.
  ASSERT_TRUE(RVUtility::EncryptSerialize(Path("texture"), nrbf::Value(list)));
  auto again = RVUtility::DecryptDeserialize<nrbf::ClassList>(Path("texture"));
  ASSERT_TRUE(again);
  EXPECT_TRUE(nrbf::Equal(again, list));
}

}  // namespace
