// An account taken over through the title's windows from the test PostgreSQL server, seeded the
// way an operator does it (rvtool cloud schema / put / credential), on a device that already
// keeps a player of its own. Skipped without RV_TEST_CLOUD_URL (scripts/cloud-test-server).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/utility.h"
#include "data/main_info.h"
#include "engine/services/cloud.h"
#include "engine/services/cloud_test_db.h"
#include "engine/services/preferences.h"
#include "title/title_fixture.h"
#include "title/title_windows.h"

namespace {

using rvtest::Shown;
using MODE = RVTitleScene::MODE;

// Runs a takeover end to end against a real database: rvtool writes the account through the admin
// URL, while the game reads it through the reader URL. SetUp installs the cloud and seeds the far
// player before the device's own player is initialized and the title starts. Both tests then begin
// with a stored id, kept in ownId, and handoff at 1. Those two preferences and the set-aside save
// tell a completed takeover from one that changed nothing.
constexpr const char* kUserId = "farSummoner0042x";
constexpr const char* kPassword = "Meow8meow";

class TitleTakeoverCloud : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // The skip returns from SetUp and the test body does not run, so nothing below needs to allow
    // for a closed database.
    if (!db.Open(&why)) GTEST_SKIP() << why;
    rvtool = std::string(RV_BINARY_DIR) + "/rvtool";
    ASSERT_TRUE(std::filesystem::exists(rvtool)) << "rvtool is built with the tests";
    ASSERT_EQ(Tool("cloud schema '" + db.adminDbUrl() + "'"), 0);
    t.game.world().RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("Battle stand-in"); });
    engine::services::SetCloudForTesting(engine::services::MakePostgresCloud(db.readerUrl()));
    PutFarPlayer();
    // This device's own player, saved and loaded from its save from now on.
    RVGameManager::instance().Initialize();
    RVNetworkManager* net = RVNetworkManager::instance();
    ASSERT_TRUE(t.game.RunRoutine(net->Initialize("Near", nullptr), 120));
    ownId = prefs().GetString(RVNetworkManager::kPrefId);
    ASSERT_EQ(prefs().GetInt(RVNetworkManager::kPrefHandoff), 1);
    t.Start();
  }
  int Tool(const std::string& args, const std::string& input = {}) {
    // Input reaches rvtool on stdin, so a password is not among its arguments. Both strings are
    // pasted into a shell command, so input must hold no single quote. In the piped form the
    // shell's status is that of rvtool, the last command, which the callers compare with 0.
    const std::string cmd = (input.empty() ? "" : "printf '%s\\n' '" + input + "' | ") + "'" + rvtool + "' " + args +
                            " >/dev/null";
    return std::system(cmd.c_str());
  }
  // The account on the server: rank 30, past the first battle, with its takeover password.
  void PutFarPlayer() {
    RVMainInfo info;
    info.OnInit();
    // Levels count from zero: 29 here is shown as rank 30 in the confirmation.
    info.SetLv(29);
    info.SetPlayerName("Far");
    info.AddCard(DATA::zonbi);
    info.SetTutorialClear(TUTORIAL_ID::GameStart);
    std::vector<nrbf::Value> records;
    info.Save(records);
    const std::string file = t.game.dataDir() + "/seed.dat";
    ASSERT_TRUE(RVUtility::EncryptSerialize(file, records));
    ASSERT_EQ(Tool("cloud put '" + db.adminDbUrl() + "' --id p-far --user-id " + kUserId + " '" + file + "'"), 0);
    ASSERT_EQ(Tool("cloud credential '" + db.adminDbUrl() + "' --id p-far", kPassword), 0);
    // The seed was written into the device's own data directory, so it is removed before the
    // device's player is set up there.
    std::filesystem::remove(file);
  }
  // Frames, with the server's threads given time to answer, until `done` (at most 3000).
  bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      t.game.Step();
      // The answer takes real time, not frames. With 1 ms per step the loop allows at least three
      // seconds before it gives up.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    t.Settle();
    // Asked again after settling, so a condition that held only in passing counts as a failure.
    return done();
  }
  void Search(const std::string& password) {
    t.Tap(t.scene->takeoverButton());
    t.Settle();
    RVTakeoverWindow& w = *t.scene->takeoverWindow();
    w.userIdInput()->SetValue(kUserId);
    w.passwordInput()->SetValue(password);
    // The id has 16 characters and the password 9, so both reach the bounds of 16 and 8 that OK
    // needs.
    ASSERT_TRUE(w.okButton()->isEnabled());
    t.Tap(w.okButton());
  }
  engine::services::Preferences& prefs() { return engine::services::preferences(); }

  rvtest::TitleFixture t;
  rvtest::CloudTestDb db;
  std::string rvtool, ownId;
};

TEST_F(TitleTakeoverCloud, TheRightPasswordBringsTheAccountOverAndKeepsTheOldSaveAside) {
  Search(kPassword);
  ASSERT_TRUE(WaitFor([&] { return t.scene->mode() == MODE::Confirm && Shown(t.scene->confirmWindow()); }));
  EXPECT_NE(t.scene->confirmWindow()->textLabel()->text().find("Far"), std::string::npos);
  EXPECT_NE(t.scene->confirmWindow()->textLabel()->text().find("30"), std::string::npos);
  t.Tap(t.scene->confirmWindow()->okButton());
  ASSERT_TRUE(WaitFor([&] { return t.NoticeShows(MSG::Title_TakeoverFinishedText); }));
  EXPECT_EQ(prefs().GetString(RVNetworkManager::kPrefId), "p-far");
  EXPECT_FALSE(prefs().HasKey(RVNetworkManager::kPrefHandoff)) << "the next load brings the cloud's record";
  EXPECT_TRUE(std::filesystem::exists(RVNetworkManager::GetReplacedSaveDataPath())) << "the old save is kept";
  t.Tap(t.scene->noticeWindow()->okButton());
  ASSERT_TRUE(WaitFor([&] { return t.game.world().sceneName() != "Title"; }));
  EXPECT_EQ(t.game.world().sceneName(), "MainMenu");
  RVMainInfo& record = RVNetworkManager::instance()->mainInfo();
  EXPECT_EQ(record.playerName(), "Far");
  EXPECT_EQ(record.lv(), 29);
  // The takeover removed this key; the load that brought the far record set it again.
  EXPECT_EQ(prefs().GetInt(RVNetworkManager::kPrefHandoff), 1);
}

TEST_F(TitleTakeoverCloud, AWrongPasswordFindsNothingAndChangesNothing) {
  // Nine characters, like the right password, so OK is enabled and the refusal has to come from
  // the look-up.
  Search("Woof8woof");
  ASSERT_TRUE(WaitFor([&] { return t.NoticeShows(MSG::Title_TakeoverNotFoundText); }));
  EXPECT_FALSE(Shown(t.scene->takeoverWindow()));
  t.Tap(t.scene->noticeWindow()->okButton());
  t.Settle();
  EXPECT_EQ(t.scene->mode(), MODE::Run);
  EXPECT_EQ(prefs().GetString(RVNetworkManager::kPrefId), ownId);
  EXPECT_EQ(prefs().GetInt(RVNetworkManager::kPrefHandoff), 1);
  EXPECT_FALSE(std::filesystem::exists(RVNetworkManager::GetReplacedSaveDataPath()));
}

}  // namespace
