#include "engine/services/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using engine::services::MakeFilePreferences;

TEST(Preferences, ValuesSurviveASaveAndAReload) {
  engine::testing::Headless game;
  auto& prefs = engine::services::preferences();
  EXPECT_FALSE(prefs.HasKey("id"));
  prefs.SetString("id", "0123456789abcdef0123456789abcdef");
  prefs.SetInt("handoff", 1);
  prefs.SetInt("viewed", 1);
  prefs.DeleteKey("viewed");
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(fs::exists(game.dataDir() + "/prefs.json"));
  EXPECT_FALSE(fs::exists(game.dataDir() + "/prefs.json.tmp"));

  auto again = MakeFilePreferences(game.dataDir() + "/prefs.json");
  EXPECT_EQ(again->GetString("id"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(again->GetInt("handoff"), 1);
  EXPECT_FALSE(again->HasKey("viewed"));
  // A value asked for as the other kind gives the fallback.
  EXPECT_EQ(again->GetInt("id", -7), -7);
  EXPECT_EQ(again->GetString("handoff", "none"), "none");
}

TEST(Preferences, ChangesNotSavedAreNotKept) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  auto a = MakeFilePreferences(path);
  a->SetString("id", "kept");
  ASSERT_TRUE(a->Save());
  a->SetString("id", "not saved");
  EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "kept");
}

TEST(Preferences, AFailedSaveLeavesTheOldStoreWhole) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  auto a = MakeFilePreferences(path);
  a->SetString("id", "old");
  ASSERT_TRUE(a->Save());
  // Something in the way of the temporary file makes the write fail (even for root).
  fs::create_directories(path + ".tmp/in-the-way");
  a->SetString("id", "new");
  EXPECT_FALSE(a->Save());
  EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "old");
  fs::remove_all(path + ".tmp");
  EXPECT_TRUE(a->Save());
  EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "new");
}

TEST(Preferences, ADamagedFileReadsAsAnEmptyStore) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  for (const char* damaged : {"{\"id\": \"abc", "[1, 2]", "", "\xff\xfe"}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    auto p = MakeFilePreferences(path);
    EXPECT_FALSE(p->HasKey("id")) << damaged;
    p->SetInt("handoff", 1);
    EXPECT_TRUE(p->Save());
    EXPECT_EQ(MakeFilePreferences(path)->GetInt("handoff"), 1);
  }
}

TEST(Preferences, TheRecordingStoreRecordsChangesAndSaves) {
  engine::services::RecordingPreferences p;
  p.SetString("id", "abc");
  p.SetInt("handoff", 1);
  p.DeleteKey("handoff");
  p.failSave = true;
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(p.calls, (std::vector<std::string>{"set id=abc", "set handoff=1", "delete handoff", "save"}));
  EXPECT_EQ(p.GetString("id"), "abc");
  EXPECT_FALSE(p.HasKey("handoff"));
}

}  // namespace
