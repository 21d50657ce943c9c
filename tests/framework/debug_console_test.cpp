/*
 * Tests the two steps of the debug console, first as text functions and then through files.
 * Convert reads user.json and writes user2.json with the passwords replaced by credentials; Format
 * reads that result and writes user2_.json, so the two have to run in this order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/debug_console.h"
#include "framework/debug_manager.h"
#include "support/headless.h"

namespace {

// Reads in binary mode so that line ends compare byte for byte; a file that cannot be opened gives
// an empty string.
std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DebugConsole, ConvertReplacesEveryPasswordByACredentialOfIt) {
  const std::string in =
      R"([{"userName":"alice","password":"s3cret","lv":3},{"userName":"bob","nested":{"password":"hunter2"}},)"
      R"({"userName":"carol","password":null}])";
  const auto out = ConsoleScene::ConvertText(in);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->find("s3cret"), std::string::npos);
  EXPECT_EQ(out->find("hunter2"), std::string::npos);
  const auto doc = nlohmann::json::parse(*out);
  const std::string a = doc[0]["password"], b = doc[1]["nested"]["password"];
  // Finding the prefix at position 0 means the text starts with it; it marks a bcrypt hash of cost
  // 10. Such hashes carry a random salt, so the test checks them with CheckCredential and not
  // against fixed text.
  EXPECT_EQ(a.rfind("$2a$10$", 0), 0u) << a;
  EXPECT_TRUE(ConsoleScene::CheckCredential("s3cret", a));
  EXPECT_FALSE(ConsoleScene::CheckCredential("alice", a));
  EXPECT_TRUE(ConsoleScene::CheckCredential("hunter2", b));
  EXPECT_TRUE(doc[2]["password"].is_null());
  EXPECT_EQ(doc[0]["lv"], 3);
  EXPECT_EQ(doc[0]["userName"], "alice");
  EXPECT_FALSE(ConsoleScene::ConvertText("{not json").has_value());
}

// Braces go on their own line and change the indent, commas break the line at the current indent.
// Square brackets do neither, so "[1,2]" breaks just after its comma.
TEST(DebugConsole, FormatIndentsByBracesAndBreaksAfterCommas) {
  EXPECT_EQ(ConsoleScene::FormatText(R"({"a":1,"b":{"c":2}})"),
            "\n{\n\t\"a\":1,\n\t\"b\":\n\t{\n\t\t\"c\":2\n\t}\n}");
  EXPECT_EQ(ConsoleScene::FormatText("[1,2]"), "[1,\n2]");
}

TEST(DebugConsole, TheTwoStepsReadAndWriteTheirFilesAndFailCleanly) {
  engine::testing::Headless game;
  ConsoleScene console;
  console.folder = game.dataDir();
  EXPECT_FALSE(console.Convert());  // no user.json
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(game.dataDir()) / "user2.json"));
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // Convert reads it.
  std::ofstream(std::filesystem::path(game.dataDir()) / "user.json") << R"({"userName":"ö","password":"pw"})";
  ASSERT_TRUE(console.Convert());
  const std::string converted = Read(std::filesystem::path(game.dataDir()) / "user2.json");
  EXPECT_NE(converted.find("\"userName\":\"ö\""), std::string::npos);
  EXPECT_EQ(converted.find("\"pw\""), std::string::npos);
  ASSERT_TRUE(console.Format());
  EXPECT_EQ(Read(std::filesystem::path(game.dataDir()) / "user2_.json"), ConsoleScene::FormatText(converted));
}

}  // namespace
