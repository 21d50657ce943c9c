/*
 * Checks a key-value store kept in a JSON file, mostly by saving through one store object and
 * reading through a second one opened on the same path, so that a value counts only once it has
 * reached the disk. The tests go from plain round trips to failed saves, then to damaged files,
 * whose values must come from the ".bak" copy beside them. Tests that touch the disk create a
 * Headless first and keep their files in its data directory; the recording store is tested without
 * a file.
 */
#include "engine/services/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "support/headless.h"
#include "support/log_capture.h"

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
  // Set and then deleted before the only save, so the file has to hold the final state and not
  // every change on the way.
  prefs.DeleteKey("viewed");
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(fs::exists(game.dataDir() + "/prefs.json"));
  // Save writes through this temporary name; after a success nothing may be left under it.
  EXPECT_FALSE(fs::exists(game.dataDir() + "/prefs.json.tmp"));

  // A new store shares no memory with the first one, so what it returns was read from the file.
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
  // The first store still holds "not saved" at this point; a setter changes memory only, and the
  // file waits for Save.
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
  // A directory that is not empty can neither be opened as a file nor be deleted by a plain
  // remove, so the temporary file cannot be made.
  a->SetString("id", "new");
  EXPECT_FALSE(a->Save());
  EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "old");
  fs::remove_all(path + ".tmp");
  // The value is not set again: a failed save keeps the change in memory, and a later Save on the
  // same object writes it.
  EXPECT_TRUE(a->Save());
  EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "new");
}

TEST(Preferences, ADamagedFileReadsAsAnEmptyStore) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  // Text cut off inside a string, valid JSON that is no object, an empty file, and bytes that are
  // not UTF-8. No pass ever stores "id", so its absence holds whatever an earlier pass saved.
  for (const char* damaged : {"{\"id\": \"abc", "[1, 2]", "", "\xff\xfe"}) {
    // The stream is a temporary, closed at the end of this statement, so the damage is on disk
    // before the store opens the file.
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
  // A save made to fail is still written into the list of calls, and the values set before it stay
  // readable.
  p.failSave = true;
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(p.calls, (std::vector<std::string>{"set id=abc", "set handoff=1", "delete handoff", "save"}));
  EXPECT_EQ(p.GetString("id"), "abc");
  EXPECT_FALSE(p.HasKey("handoff"));
}

// One damaged write of the store forgets nothing: the copy beside it is read.
TEST(Preferences, ADamagedStoreIsReadFromItsCopy) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  struct Damage {
    const char* name;
    std::function<void()> apply;
  };
  // The actions only run when called, after each pass has saved a good store; nothing is damaged
  // while the table is built.
  const Damage damages[] = {
      {"cut short", [&] { fs::resize_file(path, 9); }},
      {"not an object", [&] { std::ofstream(path, std::ios::trunc) << "[1, 2]"; }},
      {"binary", [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xff\xfe\x00"; }},
      {"past 1 MiB", [&] {
         // The padding alone is 1048576 bytes, so the whole file is just over 1 MiB yet still
         // valid JSON. Its id "other" would show up below if the oversized file were read after
         // all.
         std::ofstream(path, std::ios::trunc) << "{\"id\": \"other\", \"pad\": \"" << std::string(1 << 20, 'x') << "\"}";
       }},
      {"missing", [&] { fs::remove(path); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    {
      auto p = MakeFilePreferences(path);
      p->SetString("id", "0123456789abcdef0123456789abcdef");
      p->SetInt("handoff", 1);
      p->SetInt("viewed", 1);
      ASSERT_TRUE(p->Save());
    }
    // On the first pass only one save has happened, so the copy is made by that save and is not
    // merely the version before it.
    EXPECT_TRUE(fs::exists(path + ".bak"));
    d.apply();
    // Capturing starts before the store is opened, since opening it is what may log the message.
    engine::testing::LogCapture log;
    auto again = MakeFilePreferences(path);
    EXPECT_EQ(again->GetString("id"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(again->GetInt("handoff"), 1);
    EXPECT_EQ(again->GetInt("viewed"), 1);
    EXPECT_TRUE(log.Contains("read its copy"));
    ASSERT_TRUE(again->Save());  // the store is whole again
    EXPECT_EQ(MakeFilePreferences(path)->GetString("id"), "0123456789abcdef0123456789abcdef");
  }
}

// A value of a key nobody registered that the store cannot read is said in the log and kept as it
// is, never cut to 32 bits.
TEST(Preferences, AValueOfTheWrongKindIsLoggedNotDroppedOrCut) {
  engine::testing::Headless game;
  engine::ResetLogOnce();
  const std::string path = game.dataDir() + "/prefs.json";
  // 4294967297 is 2^32 + 1 and would read as 1 if cut to 32 bits; -2147483649 is one below the
  // smallest int and would wrap to 2147483647. Both must give the fallback instead.
  std::ofstream(path, std::ios::trunc) << R"({"name": 12345, "ratio": 1.5, "count": 4294967297, "big": -2147483649})";
  engine::testing::LogCapture log;
  auto p = MakeFilePreferences(path);
  EXPECT_TRUE(p->HasKey("count"));
  EXPECT_EQ(p->GetString("name", "none"), "none");
  EXPECT_EQ(p->GetInt("ratio", -1), -1);
  EXPECT_EQ(p->GetInt("count", -1), -1) << "not cut to its low 32 bits";
  EXPECT_EQ(p->GetInt("big", -1), -1);
  for (const char* key : {"\"name\" is not a text", "\"ratio\" holds 1.5", "\"count\" holds 4294967297", "\"big\""})
    EXPECT_TRUE(log.Contains(key)) << key;
  // Changing an unrelated key and saving rewrites the whole file, which is where an unreadable
  // value could get lost.
  p->SetInt("other", 2);
  ASSERT_TRUE(p->Save());
  std::ifstream in(path);
  const nlohmann::json kept = nlohmann::json::parse(in);
  EXPECT_EQ(kept["count"], 4294967297LL);
  EXPECT_EQ(kept["name"], 12345);
}

// Keys whose kind is registered: a file holding one of another kind (or an empty text where a
// text is needed) is a damaged store, and its copy is read; the next save writes the copy's values
// over both files.
const engine::services::PreferenceKeys s_testKeys({{"testId", engine::services::PreferenceKind::NonEmptyText},
                                                   {"testName", engine::services::PreferenceKind::Text},
                                                   {"testFlag", engine::services::PreferenceKind::Int}});

TEST(Preferences, ACheckedKeyOfAnotherKindMakesTheFileDamaged) {
  engine::testing::Headless game;
  const std::string path = game.dataDir() + "/prefs.json";
  // Each text is a well-formed JSON object, so only the check of kinds can reject it. One bad key
  // condemns the whole file: in the fourth, testId "x" is acceptable, but testName is a number,
  // and "mine" from the copy is expected.
  for (const char* damaged : {R"({"testFlag": "yes", "testId": 12345})", R"({"testId": ""})", R"({"testFlag": 1.5})",
                              R"({"testId": "x", "testName": 3})", R"({"testId": null})"}) {
    SCOPED_TRACE(damaged);
    {
      auto p = MakeFilePreferences(path);
      p->SetString("testId", "mine");
      // An empty text is allowed for the kind Text, unlike NonEmptyText; otherwise the good store
      // and its copy would count as damaged too.
      p->SetString("testName", "");
      p->SetInt("testFlag", 1);
      ASSERT_TRUE(p->Save());
    }
    std::ofstream(path, std::ios::trunc) << damaged;
    engine::testing::LogCapture log;
    auto again = MakeFilePreferences(path);
    EXPECT_EQ(again->GetString("testId"), "mine");
    EXPECT_EQ(again->GetInt("testFlag"), 1);
    EXPECT_TRUE(log.Contains("read its copy"));
    ASSERT_TRUE(again->Save());
    // Opens the copy as a store in its own right, to show that the save put good values there and
    // did not move the damaged file over it.
    EXPECT_EQ(MakeFilePreferences(path + ".bak")->GetString("testId"), "mine") << "the copy was not written over";
    EXPECT_EQ(MakeFilePreferences(path)->GetString("testId"), "mine");
  }
}

}  // namespace
