/*
 * Pins how the settings record reads a table of named, typed values and how the notice list is
 * filled. Most settings tests build a table by hand, pass it to Load and check what the getters
 * answer for missing, mistyped or out-of-range entries. One test sends a record through Save, an
 * encrypted file and Load into a second record, which shows that the values really come from the
 * file.
 */
#include "data/system_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/information.h"
#include "framework/message_manager.h"
#include "common/utility.h"
#include "support/headless.h"

namespace {

TEST(SystemData, ANewRecordHoldsTheDefaults) {
  RVSystemData s;
  EXPECT_EQ(s.bgmVolume(), 1.0f);
  EXPECT_EQ(s.seVolume(), 1.0f);
  for (std::uint64_t w : {s.cardFilterDuplicate(), s.cardFilterCrush(), s.cardFilterLook(), s.cardFilterPowerUp(),
                          s.cardFilterDeckEdit()})
    EXPECT_EQ(w, 0x11FFF3FFFFull);
  EXPECT_FALSE(s.isAdSkipOnWin());
  EXPECT_FALSE(s.isAdSkipOnLose());
  // Stored with the kinds the save file carries, in the order of the table.
  ASSERT_EQ(s.data()->entries.size(), 9u);
  // Two volumes, five card filters and two skip flags make the nine entries, so index 2 is a
  // filter and index 8 a flag. Reordering the defaults breaks these positional checks.
  EXPECT_EQ(s.data()->entries[0].first, "bgmVolume");
  EXPECT_TRUE(nrbf::As<float>(s.data()->entries[0].second));
  EXPECT_TRUE(nrbf::As<std::uint64_t>(s.data()->entries[2].second));
  EXPECT_TRUE(nrbf::As<bool>(s.data()->entries[8].second));
}

TEST(SystemData, LoadingAPartialTableKeepsTheOtherDefaults) {
  auto stored = std::make_shared<nrbf::Hashtable>();
  stored->Set("seVolume", 0.25f);
  // A key outside the nine defaults has to stay in the table after Load.
  stored->Set("olderKey", std::int64_t{3});
  RVSystemData s;
  s.Load(stored);
  EXPECT_EQ(s.seVolume(), 0.25f);
  EXPECT_EQ(s.bgmVolume(), 1.0f);
  EXPECT_EQ(s.cardFilterLook(), RVSystemData::kDefaultCardFilter);
  EXPECT_TRUE(s.data()->Contains("olderKey"));
  // Anything but a table is ignored.
  s.Load(nrbf::Value{std::string("not a table")});
  s.Load(nrbf::Value{});
  EXPECT_EQ(s.seVolume(), 0.25f);
}

TEST(SystemData, AValueOfAnotherKindReadsAsTheDefault) {
  auto stored = std::make_shared<nrbf::Hashtable>();
  stored->Set("bgmVolume", 0.5);  // a double, not a float
  // The stored type must match exactly, with no numeric conversion: a signed 7 is no filter, and
  // an integer 1 is not true.
  stored->Set("cardFilterCrush", std::int64_t{7});
  stored->Set("isAdSkipOnWin", std::int64_t{1});
  RVSystemData s;
  s.Load(stored);
  EXPECT_EQ(s.bgmVolume(), 1.0f);
  EXPECT_EQ(s.cardFilterCrush(), RVSystemData::kDefaultCardFilter);
  EXPECT_FALSE(s.isAdSkipOnWin());
}

TEST(SystemData, LoadedVolumesStayWithinZeroAndOne) {
  struct Case {
    float stored, read;
  };
  // NaN compares false with everything, so a plain clamp can let it through; here it must read as
  // 1, the default.
  for (const Case c : {Case{-0.5f, 0.0f}, Case{7.0f, 1.0f}, Case{0.25f, 0.25f},
                       Case{std::numeric_limits<float>::infinity(), 1.0f},
                       Case{-std::numeric_limits<float>::infinity(), 0.0f},
                       Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
    auto stored = std::make_shared<nrbf::Hashtable>();
    stored->Set("bgmVolume", c.stored);
    stored->Set("seVolume", c.stored);
    RVSystemData s;
    s.Load(stored);
    EXPECT_EQ(s.bgmVolume(), c.read) << c.stored;
    EXPECT_EQ(s.seVolume(), c.read) << c.stored;
  }
}

TEST(SystemData, SetValuesRoundTripThroughASaveFile) {
  engine::testing::Headless game;
  RVSystemData s;
  s.SetBgmVolume(0.5f);
  // The value needs 33 bits, so cutting it to 32 anywhere on the way would bring back 0x23456789.
  s.SetCardFilterDeckEdit(0x123456789ull);
  s.SetIsAdSkipOnLose(true);
  std::vector<nrbf::Value> records;
  s.Save(records);
  ASSERT_EQ(records.size(), 1u);
  const std::string path = game.dataDir() + "/system.dat";
  ASSERT_TRUE(RVUtility::EncryptSerialize(path, records));
  std::vector<nrbf::Value> back;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(path, back));
  RVSystemData r;
  r.Load(back.at(0));
  EXPECT_EQ(r.bgmVolume(), 0.5f);
  EXPECT_EQ(r.cardFilterDeckEdit(), 0x123456789ull);
  EXPECT_TRUE(r.isAdSkipOnLose());
  EXPECT_FALSE(r.isAdSkipOnWin());
}

TEST(Information, LoadLeavesExactlyTheOneBuiltInNotice) {
  engine::testing::Headless game;
  std::vector<RVInformation> list;
  RVInformation::Load(list);
  // The second call gets a list that already holds the notice, so a size of 1 rules out appending
  // a duplicate.
  RVInformation::Load(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id(), 1);
  EXPECT_TRUE(list[0].enabled());
  EXPECT_EQ(list[0].title(), RVMessageManager::instance().GetMessage(MSG::Network_InfoTitle));
  EXPECT_EQ(list[0].text(), RVMessageManager::instance().GetMessage(MSG::Network_InfoText));
  EXPECT_FALSE(list[0].title().empty());
}

}  // namespace
