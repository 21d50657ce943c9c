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

TEST_F(SaveCodec, ZeroRecordsIsOnlyTheCountStream) {
  const std::string path = Path("empty.dat");
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, std::span<const nrbf::Value>{}));
  Bytes plain = RVUtility::DecodeBytes(Load(path));
  std::size_t offset = 0;
  auto count = nrbf::ReadStream(plain, offset);
  ASSERT_TRUE(count);
  EXPECT_EQ(std::get<std::int32_t>(*count), 0);
  EXPECT_EQ(offset, plain.size());
  std::vector<nrbf::Value> back{std::int64_t{1}};
  EXPECT_TRUE(RVUtility::DecryptDeserialize(path, back));
  EXPECT_TRUE(back.empty());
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
