// The network manager against the test PostgreSQL server, seeded the way an operator does it
// (rvtool cloud schema / put / credential). Skipped without RV_TEST_CLOUD_URL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/services/cloud.h"
#include "engine/services/cloud_test_db.h"
#include "engine/services/preferences.h"
#include "framework/game_manager.h"
#include "common/utility.h"
#include "support/headless.h"

namespace {

// Runs the network manager's load and takeover paths against a real PostgreSQL server instead of a
// fake cloud. Documents and credentials go in through the rvtool program over the admin URL, while
// the game reads them through a cloud built on the reader URL. SetUp prepares the schema, the game
// data, the manager and that cloud, in this order. Each test then seeds players and steps the
// manager's routines frame by frame until their callbacks have delivered a result.
class NetworkCloud : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // The skip returns from SetUp, and gtest then leaves the test body out as well.
    if (!db.Open(&why)) GTEST_SKIP() << why;
    rvtool = std::string(RV_BINARY_DIR) + "/rvtool";
    ASSERT_TRUE(std::filesystem::exists(rvtool)) << "rvtool is built with the tests";
    ASSERT_EQ(Tool("cloud schema '" + db.adminDbUrl() + "'"), 0);
    auto& gm = RVGameManager::instance();
    gm._gameData = std::make_unique<RVGameData>();
    ASSERT_TRUE(gm._gameData->Initialize());
    RVNetworkManager::Load();
    net = RVNetworkManager::instance();
    engine::services::SetCloudForTesting(engine::services::MakePostgresCloud(db.readerUrl()));
  }
  int Tool(const std::string& args, const std::string& input = {}) {
    // A non-empty input reaches rvtool on standard input, so a password is not among its
    // arguments: "meow meow" becomes printf '%s\n' 'meow meow' | '<rvtool>' followed by args. The
    // single quotes keep the space intact, so no value may itself contain a single quote. The
    // pipeline's exit status is that of rvtool, its last command.
    const std::string cmd = (input.empty() ? "" : "printf '%s\\n' '" + input + "' | ") + "'" + rvtool + "' " + args +
                            " >/dev/null";
    return std::system(cmd.c_str());
  }
  // A player document made from a real save file, optionally with a takeover password.
  void PutPlayer(const std::string& id, const std::string& userId, int lv, const std::string& password = {}) {
    RVMainInfo info;
    info.OnInit();
    info.SetLv(lv);
    info.SetPlayerName("P" + std::to_string(lv));
    info.AddCard(DATA::zonbi);
    std::vector<nrbf::Value> records;
    info.Save(records);
    const std::string file = game.dataDir() + "/seed-" + id + ".dat";
    ASSERT_TRUE(RVUtility::EncryptSerialize(file, records));
    ASSERT_EQ(Tool("cloud put '" + db.adminDbUrl() + "' --id " + id + " --user-id " + userId + " '" + file + "'"), 0);
    if (!password.empty()) ASSERT_EQ(Tool("cloud credential '" + db.adminDbUrl() + "' --id " + id, password), 0);
  }
  void Run(engine::Routine r) {
    const int id = net->StartRoutine(std::move(r));
    // The database answers in real time, not frame time, so each unfinished frame sleeps a
    // millisecond. Without the sleep, 3000 frames could pass before a reply arrives.
    for (int i = 0; i < 3000 && game.world().isRoutineRunning(id); ++i) {
      game.Step();
      if (game.world().isRoutineRunning(id)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(game.world().isRoutineRunning(id));
  }
  std::pair<NETWORK_RESULT, std::shared_ptr<RVMainInfo>> TakeOver(const std::string& user, const std::string& pw) {
    // No test expects LogInError, so a callback that never ran cannot pass for a result.
    std::pair<NETWORK_RESULT, std::shared_ptr<RVMainInfo>> out{NETWORK_RESULT::LogInError, nullptr};
    Run(net->LoadAccount(user, pw, [&](std::shared_ptr<RVMainInfo> info, NETWORK_RESULT r) { out = {r, info}; }));
    return out;
  }
  engine::services::Preferences& prefs() { return engine::services::preferences(); }

  engine::testing::Headless game;
  rvtest::CloudTestDb db;
  std::string rvtool;
  RVNetworkManager* net = nullptr;
};

TEST_F(NetworkCloud, TheFirstLoadImportsTheDocumentOrStartsANewPlayer) {
  PutPlayer("p-ann", "ann", 5);
  prefs().SetString("id", "p-ann");
  NETWORK_RESULT r = NETWORK_RESULT::Error;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  ASSERT_EQ(r, NETWORK_RESULT::None);
  EXPECT_EQ(net->mainInfo().lv(), 5);
  EXPECT_EQ(net->mainInfo().playerName(), "P5");
  EXPECT_TRUE(net->mainInfo().ContainsCard(DATA::zonbi));
  EXPECT_TRUE(net->mainInfo().data().ContainsKey("userId"));
  EXPECT_EQ(prefs().GetInt("handoff"), 1);

  prefs().SetString("id", "p-nobody");
  // With "handoff" set, LoadData would read the local save the first load left and never ask for
  // p-nobody.
  prefs().DeleteKey("handoff");
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::None);
  // Level 0 rather than 5 shows that nothing of the record loaded before carries over.
  EXPECT_EQ(net->mainInfo().lv(), 0);
  EXPECT_GT(net->mainInfo().cardListNum(), 1) << "the starter cards";
}

TEST_F(NetworkCloud, AnUnreachableCloudIsAnErrorAndNothingChanges) {
  engine::services::SetCloudForTesting(
      engine::services::MakePostgresCloud("postgresql://rvgame_reader@127.0.0.1:1/none"));
  prefs().SetString("id", "p-ann");
  NETWORK_RESULT r = NETWORK_RESULT::None;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::Error);
  // The flag stays absent after a failure, so the next load asks the cloud again.
  EXPECT_FALSE(prefs().HasKey("handoff"));
  EXPECT_EQ(TakeOver("ann", "pw").first, NETWORK_RESULT::Error);
}

TEST_F(NetworkCloud, TheTakeoverIsCheckedByTheServer) {
  PutPlayer("p-cat", "cat", 8, "meow meow");
  PutPlayer("p-bob", "bob", 3);  // no credential
  PutPlayer("p-t1", "twin", 1, "same");
  PutPlayer("p-t2", "twin", 2, "same");
  EXPECT_EQ(TakeOver("cat", "woof").first, NETWORK_RESULT::NotFound);
  EXPECT_EQ(TakeOver("bob", "").first, NETWORK_RESULT::NotFound);
  EXPECT_EQ(TakeOver("bob", "anything").first, NETWORK_RESULT::NotFound);
  // The password is right for both twins, but a user id shared by two documents names no single
  // account.
  EXPECT_EQ(TakeOver("twin", "same").first, NETWORK_RESULT::NotFound);
  auto [r, found] = TakeOver("cat", "meow meow");
  ASSERT_EQ(r, NETWORK_RESULT::None);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->lv(), 8);
  // The user name becomes the document's id, not the user id "cat" that was typed in.
  EXPECT_EQ(net->userName(), "p-cat");
  // Only this confirmation stores the found id as the player id; the LoadData below then fetches
  // that player's document.
  net->FinishedLoadAccount();
  EXPECT_EQ(prefs().GetString("id"), "p-cat");
  Run(net->LoadData(nullptr));
  EXPECT_EQ(net->mainInfo().lv(), 8);
}

}  // namespace
