#include "data/network_manager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "engine/core/application.h"
#include "engine/services/cloud_fake.h"
#include "engine/services/durable_file.h"
#include "engine/services/preferences.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "common/utility.h"
#include "support/headless.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::services::FakeCloud;

class NetworkManager : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& gm = RVGameManager::instance();
    gm._gameData = std::make_unique<RVGameData>();
    ASSERT_TRUE(gm._gameData->Initialize()) << gm._gameData->error();
    RVNetworkManager::Load();
    net = RVNetworkManager::instance();
    ASSERT_NE(net, nullptr);
    auto fake = std::make_unique<FakeCloud>();
    cloud = fake.get();
    engine::services::SetCloudForTesting(std::move(fake));
  }
  // Runs a routine on the manager to its end, one frame at a time.
  void Run(engine::Routine r, int maxFrames = 600) {
    const int id = net->StartRoutine(std::move(r));
    for (int i = 0; i < maxFrames && game.world().isRoutineRunning(id); ++i) game.Step();
    ASSERT_FALSE(game.world().isRoutineRunning(id)) << "the routine did not end";
  }
  NETWORK_RESULT Save() {
    NETWORK_RESULT r = NETWORK_RESULT::RequestTimedOut;
    Run(net->SaveData([&](NETWORK_RESULT x) { r = x; }));
    return r;
  }
  static bool Readable(const std::string& path, std::int32_t* lv = nullptr) {
    std::vector<nrbf::Value> records;
    if (!RVUtility::DecryptDeserialize(path, records) || records.empty()) return false;
    if (lv) {
      RVMainInfo info;
      info.Load(records[0]);
      *lv = info.lv();
    }
    return true;
  }
  engine::services::Preferences& prefs() { return engine::services::preferences(); }
  // Ends the manager and makes a new one, as the next run of the game does; the preference store
  // is read from its files again.
  void Restart() {
    game.world().Destroy(net->object());
    game.Step();
    RVNetworkManager::_isLoaded = false;
    engine::services::SetPreferencesForTesting(nullptr);
    RVNetworkManager::Load();
    net = RVNetworkManager::instance();
    ASSERT_NE(net, nullptr);
  }

  engine::testing::Headless game;
  RVNetworkManager* net = nullptr;
  FakeCloud* cloud = nullptr;
};

TEST_F(NetworkManager, TheFirstStartWritesTheDefaultSettings) {
  EXPECT_TRUE(net->ExistSystemData());
  RVSystemData stored;
  std::vector<nrbf::Value> records;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetSystemDataPath(), records));
  stored.Load(records.at(0));
  EXPECT_EQ(stored.bgmVolume(), 1.0f);
  net->systemData().SetSeVolume(0.25f);
  net->SaveSystemData();
  RVSystemData again;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetSystemDataPath(), records));
  again.Load(records.at(0));
  EXPECT_EQ(again.seVolume(), 0.25f);
  EXPECT_EQ(net->userId(), "xxxxxxxxxxxxxxxx");
  EXPECT_TRUE(net->isHost());
  EXPECT_FALSE(net->isOnline());
}

TEST_F(NetworkManager, ASecondManagerDestroysItselfAndLeavesTheFirstAlone) {
  net->mainInfo().SetLv(9);
  engine::Weak<engine::Object> copy = &game.Instantiate("Templates/NetworkManager");
  game.Step();
  EXPECT_FALSE(copy) << "the copy destroyed itself";
  EXPECT_EQ(RVNetworkManager::instance(), net);
  EXPECT_EQ(net->mainInfo().lv(), 9);
}

TEST_F(NetworkManager, TheClockFollowsTheTimeScale) {
  const float start = net->time();
  net->SetTimeScale(1);
  game.Step(3);
  net->SetTimeScale(0);
  game.Step(2);
  EXPECT_FLOAT_EQ(net->time() - start, 0.05f);
  EXPECT_EQ(net->deltaTime(), 0.0f);
  net->SetTimeScale(4);
  const float before = net->time();
  game.Step();
  EXPECT_FLOAT_EQ(net->deltaTime(), 4.0f / 60.0f);
  EXPECT_FLOAT_EQ(net->time() - before, 4.0f / 60.0f);
  net->SetTimeScale(2);
  game.Step();
  EXPECT_FLOAT_EQ(net->deltaTime(), 2.0f / 60.0f);
}

struct Receiver final : engine::Component, RVITargetting {
  std::vector<std::string> calls;
  void Targetting(float time, std::int32_t id, engine::Vec3 p, const std::vector<std::int32_t>* targets) override {
    calls.push_back(std::to_string(time) + " " + std::to_string(id) + " " + std::to_string(p.x) + " " +
                    (targets ? std::to_string(targets->size()) : "none"));
  }
};

TEST_F(NetworkManager, TheRelayHandsTargetingOnAtOnce) {
  auto& receiver = game.world().CreateObject("ActorManager").AddComponent<Receiver>();
  net->SetTargetting(&receiver);
  net->RPC("Targetting", {1.5f, std::int32_t{7}, engine::Vec3{2, 0, 0}, std::any{}});
  net->RPC("Targetting", {1.5f, std::int32_t{7}, engine::Vec3{2, 0, 0}, std::vector<std::int32_t>{-1, -2}});
  net->RPC("Other", {1.5f, std::int32_t{7}, engine::Vec3{}, std::any{}});
  net->RPC("Targetting", {std::int32_t{7}});  // malformed: ignored
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"1.500000 7 2.000000 none", "1.500000 7 2.000000 2"}));
  game.world().Destroy(receiver.object());
  game.Step();
  net->RPC("Targetting", {1.5f, std::int32_t{7}, engine::Vec3{}, std::any{}});  // no receiver: nothing
}

TEST_F(NetworkManager, ANewPlayerGetsAnIdTheStarterDecksAndSaves) {
  NETWORK_RESULT result = NETWORK_RESULT::Error;
  Run(net->Initialize("Ann", [&](NETWORK_RESULT r) { result = r; }));
  EXPECT_EQ(result, NETWORK_RESULT::None);
  const std::string id = prefs().GetString("id");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(prefs().GetInt("handoff"), 1);
  EXPECT_EQ(net->userName(), id);
  EXPECT_TRUE(net->ExistSaveData());
  RVMainInfo& info = net->mainInfo();
  EXPECT_EQ(info.playerName(), "Ann");

  const RVGameData& data = *RVGameManager::instance().gameData();
  std::vector<DATA> all;
  const DATA starts[] = {DATA::deckStart0, DATA::deckStart1, DATA::deckStart2, DATA::deckStart3};
  for (int d = 0; d < 4; ++d) {
    const auto* row = data.GetData<RVdeckDBDataCommand>(starts[d]);
    ASSERT_NE(row, nullptr);
    std::vector<DATA> cards;
    for (int k = 0; k < 14; ++k)
      if (row->cardId(k) != DATA::none) cards.push_back(row->cardId(k));
    RVGameManager::instance().SortDeckList(cards);
    for (DATA c : cards)
      if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    if (d == 3) break;
    EXPECT_EQ(info.GetDeckName(d), row->name());
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) EXPECT_EQ(info.GetDeck(d, k), cards[k]) << d << "/" << k;
  }
  for (int d = 3; d < 10; ++d) {
    EXPECT_EQ(info.GetDeckName(d), "");
    for (int k = 0; k < 14; ++k) EXPECT_EQ(info.GetDeck(d, k), DATA::none);
  }
  ASSERT_EQ(info.cardListNum(), static_cast<int>(all.size()));
  for (int i = 1; i < info.cardListNum(); ++i)
    EXPECT_LT(data.GetData<RVcardDBDataCommand>(info.GetCardIdFromIndex(i - 1))->no(),
              data.GetData<RVcardDBDataCommand>(info.GetCardIdFromIndex(i))->no());
  for (DATA c : all) {
    EXPECT_EQ(info.GetCardLevel(c), 0);
    EXPECT_EQ(info.GetCardNum(c), 0);
  }
  EXPECT_TRUE(Readable(RVNetworkManager::GetSaveDataPath()));
  EXPECT_TRUE(Readable(RVNetworkManager::GetBackupDataPath()));
  EXPECT_EQ(net->informations().size(), 1u);  // "viewed" absent: the notices were loaded

  // Two new players never share an id.
  Run(net->Initialize("Bob", nullptr));
  EXPECT_NE(prefs().GetString("id"), id);
}

TEST_F(NetworkManager, SavesRoundTripThroughBothFiles) {
  net->mainInfo().SetLv(4);
  net->mainInfo().AddCard(DATA::zonbi);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  std::vector<std::uint8_t> a, b;
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), a));
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetBackupDataPath(), b));
  EXPECT_EQ(a, b);
  prefs().SetString("id", "someone");
  prefs().SetInt("handoff", 1);
  prefs().SetInt("viewed", 1);
  net->mainInfo().OnInit();
  Run(net->LoadData(nullptr));
  EXPECT_EQ(net->mainInfo().lv(), 4);
  EXPECT_TRUE(net->mainInfo().ContainsCard(DATA::zonbi));
  EXPECT_TRUE(cloud->calls.empty()) << "with handoff the local save is read";
  EXPECT_TRUE(net->informations().empty()) << "with viewed set no notice is loaded";
}

// A write that fails reports Error and leaves the record in memory as it is; the copy keeps the
// last good save. It is written only after the main file reads back whole, so when the main file
// cannot be written the copy is not given a record the main file never got.
TEST_F(NetworkManager, AFailedWriteReportsErrorAndKeepsTheLastGoodSave) {
  for (const std::string& blocked : {RVNetworkManager::GetBackupDataPath(), RVNetworkManager::GetSaveDataPath()}) {
    SCOPED_TRACE(blocked);
    net->mainInfo().SetLv(1);
    ASSERT_EQ(Save(), NETWORK_RESULT::None);
    fs::create_directories(blocked + ".tmp/in-the-way");
    net->mainInfo().SetLv(2);
    EXPECT_EQ(Save(), NETWORK_RESULT::Error);
    std::int32_t lv = -1;
    ASSERT_TRUE(Readable(RVNetworkManager::GetSaveDataPath(), &lv));
    EXPECT_EQ(lv, blocked == RVNetworkManager::GetSaveDataPath() ? 1 : 2);
    ASSERT_TRUE(Readable(RVNetworkManager::GetBackupDataPath(), &lv));
    EXPECT_EQ(lv, 1);
    EXPECT_EQ(net->mainInfo().lv(), 2) << "the record in memory is unchanged";
    fs::remove_all(blocked + ".tmp");
    EXPECT_EQ(Save(), NETWORK_RESULT::None);
    ASSERT_TRUE(Readable(RVNetworkManager::GetBackupDataPath(), &lv));
    EXPECT_EQ(lv, 2);
  }
}

TEST_F(NetworkManager, ADamagedSaveFallsBackToItsCopy) {
  net->mainInfo().SetLv(6);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  prefs().SetInt("handoff", 1);
  prefs().SetInt("viewed", 1);
  for (const char* damage : {"truncate", "remove"}) {
    if (std::string(damage) == "truncate") fs::resize_file(RVNetworkManager::GetSaveDataPath(), 10);
    else fs::remove(RVNetworkManager::GetSaveDataPath());
    net->mainInfo().OnInit();
    NETWORK_RESULT r = NETWORK_RESULT::Error;
    Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
    EXPECT_EQ(r, NETWORK_RESULT::None);
    EXPECT_EQ(net->mainInfo().lv(), 6) << damage;
  }
}

// A record the save file holds whole (its digest matches) but that is no player record is as
// damaged as a file that does not read: the copy is read, and the log says what was wrong.
TEST_F(NetworkManager, ASaveWhoseRecordIsNotAPlayerRecordFallsBackToItsCopy) {
  net->mainInfo().SetLv(6);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  prefs().SetInt("handoff", 1);
  prefs().SetInt("viewed", 1);
  // A whole record of another player, changed as each case says.
  auto changed = [](std::function<void(nrbf::Hashtable&)> change) {
    RVMainInfo other;
    other.OnInit();
    other.SetLv(99);
    std::vector<nrbf::Value> records;
    other.Save(records);
    change(**nrbf::As<nrbf::HashtablePtr>(records[0]));
    return records[0];
  };
  auto without = [](const char* key) { return [key](nrbf::Hashtable& t) { std::erase_if(t.entries, [&](auto& e) { return e.first == key; }); }; };
  auto set = [](const char* key, nrbf::Value v) { return [key, v](nrbf::Hashtable& t) { t.Set(key, v); }; };
  struct Case {
    const char* name;
    nrbf::Value record;
    const char* logged;
  };
  const Case cases[] = {
      {"no table", nrbf::Value(std::int32_t{5}), "no table"},
      {"a text", nrbf::Value(std::string("lv")), "no table"},
      {"an empty table", nrbf::Value(std::make_shared<nrbf::Hashtable>()), "has no \"lv\""},
      {"no powder", changed(without("powder")), "has no \"powder\""},
      {"no card levels", changed(without("cardLevels")), "has no \"cardLevels\""},
      {"no deck 7", changed(without("deckList7")), "has no \"deckList7\""},
      {"diamonds as a text", changed(set("diamond", std::string("4242"))), "\"diamond\" holds a text, not a number"},
      {"levels as a number", changed(set("cardLevels", std::int64_t{0})), "\"cardLevels\" holds a number, not a list"},
      {"a name as a number", changed(set("playerName", std::int64_t{7})), "\"playerName\" holds a number, not a text"},
      {"a deck as none", changed(set("deckList0", nrbf::Value{})), "\"deckList0\" holds none, not a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RVUtility::EncryptSerialize(RVNetworkManager::GetSaveDataPath(), std::vector<nrbf::Value>{c.record}));
    net->mainInfo().OnInit();
    engine::testing::LogCapture log;
    Run(net->LoadData(nullptr));
    EXPECT_EQ(net->mainInfo().lv(), 6);
    EXPECT_FALSE(net->isSaveUnreadable());
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    EXPECT_TRUE(log.Contains("read from"));
  }
  // A real in place of an integer is what a cloud import leaves: that record is whole.
  ASSERT_TRUE(RVUtility::EncryptSerialize(RVNetworkManager::GetSaveDataPath(),
                                          std::vector<nrbf::Value>{changed(set("diamond", 12.0))}));
  Run(net->LoadData(nullptr));
  EXPECT_EQ(net->mainInfo().lv(), 99);
  EXPECT_EQ(net->mainInfo().diamond(), 12);
}

// A save the codec wrote before the digest existed reads as it is, and the next save writes it
// with its digest.
TEST_F(NetworkManager, ASaveWithoutItsDigestStillLoadsAndGetsOneWhenSaved) {
  net->mainInfo().SetLv(8);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  std::vector<std::uint8_t> plain;
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), plain));
  RVUtility::DecodeInPlace(plain);
  std::size_t end = 0;
  ASSERT_TRUE(nrbf::ReadStream(plain, end));
  ASSERT_TRUE(nrbf::ReadStream(plain, end));
  ASSERT_LT(end, plain.size());
  std::vector<std::uint8_t> older(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(end));
  RVUtility::EncodeInPlace(older);
  for (const std::string& path : {RVNetworkManager::GetSaveDataPath(), RVNetworkManager::GetBackupDataPath()})
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(older.data()), static_cast<std::streamsize>(older.size()));
  prefs().SetInt("handoff", 1);
  prefs().SetInt("viewed", 1);
  net->mainInfo().OnInit();
  engine::testing::LogCapture log;
  Run(net->LoadData(nullptr));
  EXPECT_EQ(net->mainInfo().lv(), 8);
  EXPECT_FALSE(log.Contains("damaged"));
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), again));
  RVUtility::DecodeInPlace(again);
  EXPECT_EQ(again, plain);
}

// The files in the data folder whose names start with `prefix`, sorted.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Neither file reads: the pair is kept aside before anything is written, the player is told (the
// title shows the notice), and the record comes over as on a first start instead of an empty one.
TEST_F(NetworkManager, BothSaveFilesUnreadableAreKeptAsideAndTheTitleIsTold) {
  struct Damage {
    const char* name;
    std::function<void(const std::string&)> apply;
  };
  const Damage damages[] = {
      {"cut short", [](const std::string& p) { fs::resize_file(p, 10); }},
      {"scrambled", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a save"; }},
      {"record is no table",
       [](const std::string& p) { RVUtility::EncryptSerialize(p, std::vector<nrbf::Value>{nrbf::Value(std::int32_t{5})}); }},
      {"record is empty",
       [](const std::string& p) {
         RVUtility::EncryptSerialize(p, std::vector<nrbf::Value>{nrbf::Value(std::make_shared<nrbf::Hashtable>())});
       }},
      {"missing", [](const std::string& p) { fs::remove(p); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    for (const std::string& f : FilesStartingWith(game.dataDir(), "save.dat")) fs::remove(game.dataDir() + "/" + f);
    net->ClearSaveUnreadable();
    net->mainInfo().OnInit();
    net->mainInfo().SetLv(6);
    ASSERT_EQ(Save(), NETWORK_RESULT::None);
    prefs().SetString("id", "p-lost");
    prefs().SetInt("handoff", 1);
    prefs().SetInt("viewed", 1);
    d.apply(RVNetworkManager::GetSaveDataPath());
    d.apply(RVNetworkManager::GetBackupDataPath());
    std::vector<std::uint8_t> damaged;
    const bool present = RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), damaged);
    NETWORK_RESULT r = NETWORK_RESULT::Error;
    Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
    EXPECT_EQ(r, NETWORK_RESULT::None);
    EXPECT_TRUE(net->isSaveUnreadable());
    if (present) {
      EXPECT_EQ(FilesStartingWith(game.dataDir(), "save.dat."),
                (std::vector<std::string>{"save.dat.bak", "save.dat.bak.unreadable1", "save.dat.unreadable1"}));
      std::vector<std::uint8_t> kept;
      ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath() + ".unreadable1", kept));
      EXPECT_EQ(kept, damaged) << "the unreadable bytes are kept as they were";
    }
    // Not an empty record: the cloud does not know the id, so a new player with the starter cards.
    EXPECT_GT(net->mainInfo().cardListNum(), 0);
    EXPECT_EQ(cloud->calls.back(), "FindById p-lost");
    EXPECT_EQ(prefs().GetInt("handoff"), 1);
    EXPECT_TRUE(Readable(RVNetworkManager::GetSaveDataPath()));
  }
}

TEST_F(NetworkManager, AnUnreadablePairBringsTheCloudDocumentOverWhenThereIsOne) {
  cloud->Put("p1", {{"lv", 5}, {"userId", "ann"}});
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  prefs().SetString("id", "p1");
  prefs().SetInt("handoff", 1);
  fs::resize_file(RVNetworkManager::GetSaveDataPath(), 3);
  fs::resize_file(RVNetworkManager::GetBackupDataPath(), 3);
  cloud->failAll = true;
  NETWORK_RESULT r = NETWORK_RESULT::None;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::Error) << "the title offers a retry";
  EXPECT_TRUE(net->isSaveUnreadable());
  EXPECT_FALSE(prefs().HasKey("handoff")) << "the retry asks the cloud again";
  cloud->failAll = false;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::None);
  EXPECT_EQ(net->mainInfo().lv(), 5);
  EXPECT_TRUE(net->isSaveUnreadable()) << "until the title has shown the notice";
  EXPECT_TRUE(fs::exists(RVNetworkManager::GetSaveDataPath() + ".unreadable1"));
}

// A new player is never written over another's save: the old pair is moved aside and logged.
TEST_F(NetworkManager, ANewPlayerKeepsAnExistingSaveAside) {
  net->mainInfo().SetLv(7);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  net->mainInfo().OnInit();  // a start without a player id: the record holds the defaults
  engine::testing::LogCapture log;
  NETWORK_RESULT r = NETWORK_RESULT::Error;
  Run(net->Initialize("New", [&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::None);
  std::int32_t lv = -1;
  ASSERT_TRUE(Readable(RVNetworkManager::GetSaveDataPath() + ".previous1", &lv));
  EXPECT_EQ(lv, 7);
  ASSERT_TRUE(Readable(RVNetworkManager::GetBackupDataPath() + ".previous1", &lv));
  EXPECT_EQ(lv, 7);
  EXPECT_TRUE(log.Contains("save.dat.previous1"));
  EXPECT_TRUE(Readable(RVNetworkManager::GetSaveDataPath(), &lv));
  EXPECT_EQ(lv, 0);
  Run(net->Initialize("Newer", nullptr));
  EXPECT_TRUE(Readable(RVNetworkManager::GetSaveDataPath() + ".previous2"));
  EXPECT_TRUE(Readable(RVNetworkManager::GetSaveDataPath() + ".previous1", &lv));
  EXPECT_EQ(lv, 7) << "an earlier pair kept aside stays";
}

// The preference store survives one damaged write: the player id, "handoff" and "viewed" are read
// from its copy, so the start goes on with the local save instead of a new player. A store that
// reads but holds the player id or a flag as another kind, or an empty id, is damaged the same way.
TEST_F(NetworkManager, ADamagedPreferenceStoreStillKnowsThePlayer) {
  Run(net->Initialize("Ann", nullptr));
  prefs().SetInt("viewed", 1);
  ASSERT_TRUE(prefs().Save());
  const std::string id = prefs().GetString("id");
  net->mainInfo().SetLv(3);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  for (const char* damaged : {"{\"id\": \"01", R"({"handoff":"yes","id":12345})", R"({"id":""})",
                              R"({"id":"x","handoff":1,"viewed":true})"}) {
    SCOPED_TRACE(damaged);
    std::ofstream(engine::app::persistentDataPath() + "/prefs.json", std::ios::trunc) << damaged;
    Restart();
    EXPECT_TRUE(net->ExistSaveData());
    EXPECT_EQ(prefs().GetString("id"), id);
    net->mainInfo().OnInit();
    net->informations().clear();
    cloud->calls.clear();
    Run(net->LoadData(nullptr));
    EXPECT_EQ(net->mainInfo().lv(), 3);
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_TRUE(net->informations().empty()) << "\"viewed\" was kept too";
    EXPECT_FALSE(fs::exists(RVNetworkManager::GetSaveDataPath() + ".previous1"));
    ASSERT_TRUE(prefs().Save());  // the store is whole again, and so is its copy
    EXPECT_EQ(engine::services::MakeFilePreferences(engine::app::persistentDataPath() + "/prefs.json.bak")->GetString("id"),
              id);
  }
}

// Neither file of the preference store reads (or both are gone) while the save holds a player:
// that player goes on with its save, under a new player id, instead of a new empty player.
TEST_F(NetworkManager, APlayerWhoseIdIsLostGoesOnWithTheSave) {
  Run(net->Initialize("Ann", nullptr));
  net->mainInfo().SetLv(5);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  const std::string prefsPath = engine::app::persistentDataPath() + "/prefs.json";
  for (const char* how : {"damaged", "removed"}) {
    SCOPED_TRACE(how);
    const std::string old = prefs().GetString("id");
    for (const std::string& p : {prefsPath, prefsPath + ".bak"}) {
      if (std::string(how) == "damaged") std::ofstream(p, std::ios::trunc) << "{\"id\": 5}";
      else fs::remove(p);
    }
    engine::testing::LogCapture log;
    Restart();
    ASSERT_TRUE(net->ExistSaveData());
    EXPECT_NE(prefs().GetString("id"), old);
    EXPECT_EQ(prefs().GetString("id").size(), 32u);
    EXPECT_EQ(prefs().GetInt("handoff"), 1);
    EXPECT_TRUE(log.Contains("goes on under the new id"));
    net->mainInfo().OnInit();
    cloud->calls.clear();
    Run(net->LoadData(nullptr));
    EXPECT_EQ(net->mainInfo().lv(), 5);
    EXPECT_EQ(net->mainInfo().playerName(), "Ann");
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_TRUE(FilesStartingWith(game.dataDir(), "save.dat.p").empty()) << "nothing was moved aside";
  }
  // Without a save that reads, a start without a player id stays a start without a player.
  fs::remove(prefsPath);
  fs::remove(prefsPath + ".bak");
  fs::resize_file(RVNetworkManager::GetSaveDataPath(), 4);
  fs::resize_file(RVNetworkManager::GetBackupDataPath(), 4);
  Restart();
  EXPECT_FALSE(net->ExistSaveData());
}

// A write that a kill cut short leaves its temporary file; the next start removes every such file
// of the data folder (and nothing else).
TEST_F(NetworkManager, TheStartRemovesTemporaryFilesLeftByAKill) {
  const std::string dir = engine::app::persistentDataPath();
  for (const char* name : {"save.dat.tmp", "save.dat.bak.tmp", "prefs.json.tmp", "system.dat.tmp"})
    std::ofstream(dir + "/" + name) << "half";
  std::ofstream(dir + "/notes.txt") << "kept";
  fs::create_directories(dir + "/folder.tmp");
  Restart();
  EXPECT_EQ(FilesStartingWith(dir, "save.dat.").size(), 0u);
  EXPECT_FALSE(fs::exists(dir + "/prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(dir + "/system.dat.tmp"));
  EXPECT_TRUE(fs::exists(dir + "/notes.txt"));
  EXPECT_TRUE(fs::is_directory(dir + "/folder.tmp"));
}

// A rename is on the disk only once its folder is flushed: each save file's rename is followed by
// a flush of the data folder.
TEST_F(NetworkManager, EverySaveFlushesTheFolderAfterItsRenames) {
  const std::uint64_t before = engine::services::FolderSyncCount();
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  EXPECT_GE(engine::services::FolderSyncCount() - before, 2u);
}

// The write of each file fails at every byte offset in turn (the file size limit stops it there):
// whatever happens, one of the two files still holds a whole record, and the load finds it.
// The two sweeps below take thousands of saves or loads each; they are cut into shards that CTest
// runs side by side (shard k takes every kShards-th step from k).
constexpr int kShards = 8;
class NetworkManagerShards : public NetworkManager, public ::testing::WithParamInterface<int> {
 protected:
  bool Mine(std::size_t step) const { return static_cast<int>(step % kShards) == GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Shards, NetworkManagerShards, ::testing::Range(0, kShards));

TEST_P(NetworkManagerShards, ASaveInterruptedAnywhereLeavesAReadablePair) {
  // Thousands of flushed writes: on a memory file system when there is one.
  std::string shm;
  if (fs::is_directory("/dev/shm")) {
    shm = "/dev/shm/rvtest-save-" + std::to_string(::getpid());
    fs::create_directories(shm);
    engine::app::SetPersistentDataPath(shm);
    engine::services::SetPreferencesForTesting(nullptr);
  }
  struct Cleanup {
    std::string dir;
    ~Cleanup() {
      std::error_code ec;
      if (!dir.empty()) fs::remove_all(dir, ec);
    }
  } cleanup{shm};
  net->mainInfo().SetLv(1);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), bytes));
  const std::size_t size = bytes.size() + 16;  // the new record is about as large
  prefs().SetInt("handoff", 1);
  prefs().SetInt("viewed", 1);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  for (std::size_t limit = 0; limit <= size; ++limit) {
    if (!Mine(limit)) continue;
    net->mainInfo().SetLv(static_cast<std::int32_t>(limit % 2 + 2));
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const NETWORK_RESULT r = Save();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::int32_t a = -1, b = -1;
    const bool readA = Readable(RVNetworkManager::GetSaveDataPath(), &a);
    const bool readB = Readable(RVNetworkManager::GetBackupDataPath(), &b);
    ASSERT_TRUE(readA || readB) << "at byte " << limit;
    ASSERT_TRUE(readA) << "the main save is replaced whole or not at all, at byte " << limit;
    if (r == NETWORK_RESULT::None) EXPECT_EQ(a, net->mainInfo().lv());
    if ((limit / kShards) % 8 == 0 || limit == size) {  // the whole load now and then (it reads the same files)
      net->mainInfo().OnInit();
      Run(net->LoadData(nullptr));
      ASSERT_GE(net->mainInfo().lv(), 1) << "at byte " << limit;
    }
    fs::remove(RVNetworkManager::GetSaveDataPath() + ".tmp");
    fs::remove(RVNetworkManager::GetBackupDataPath() + ".tmp");
  }
}

// Every byte of a real save damaged in turn, two ways (its lowest bit flipped, all its bits
// flipped), while the copy is whole; then the game starts and saves once. The record it goes on
// with is always the one that was saved: the damage is refused and the copy read, or it touched
// nothing the record holds; and after the save the copy still holds that record. The sweep takes
// a few thousand loads and saves, so it runs once, in the normal build.
class SaveDamageSweep : public NetworkManagerShards {};
INSTANTIATE_TEST_SUITE_P(Shards, SaveDamageSweep, ::testing::Range(0, kShards));

TEST_P(SaveDamageSweep, NoDamagedByteOfASaveChangesTheRecord) {
  Run(net->Initialize("Ann", nullptr));
  RVMainInfo& info = net->mainInfo();
  info.SetLv(17);
  info.SetExp(1234);
  info.SetDiamond(4242);
  info.SetPowder(77);
  info.AddCard(DATA::zonbi);
  info.SetCardLevel(DATA::zonbi, 9);
  info.SetStageClear(SHEET::stage_0001);
  info.SetTutorialClear(TUTORIAL_ID::BattleA);
  info.AddPresent(PRESENT_TYPE::Crumb, 30, std::string("thanks"));
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  prefs().SetInt("viewed", 1);
  std::vector<std::uint8_t> whole, backup;
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetSaveDataPath(), whole));
  ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetBackupDataPath(), backup));
  auto encoded = [](RVMainInfo& record) {
    std::vector<nrbf::Value> records;
    record.Save(records);
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(RVUtility::EncodeContainer(records, bytes));
    return bytes;
  };
  const std::vector<std::uint8_t> original = encoded(info);
  auto write = [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  engine::testing::LogCapture log;
  int mine = 0, refused = 0, harmless = 0, changed = 0;
  std::size_t step = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0xFF}}) {
      if (!Mine(step++)) continue;
      ++mine;
      std::vector<std::uint8_t> damaged = whole;
      damaged[i] ^= flip;
      write(RVNetworkManager::GetSaveDataPath(), damaged);
      write(RVNetworkManager::GetBackupDataPath(), backup);
      log.lines.clear();
      net->mainInfo().OnInit();
      NETWORK_RESULT r = NETWORK_RESULT::Error;
      Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
      ASSERT_EQ(r, NETWORK_RESULT::None) << "byte " << i;
      ASSERT_FALSE(net->isSaveUnreadable()) << "byte " << i;
      std::vector<std::uint8_t> copyBytes;
      ASSERT_TRUE(RVUtility::ReadFile(RVNetworkManager::GetBackupDataPath(), copyBytes));
      ASSERT_EQ(copyBytes, backup) << "a load never touches the copy, byte " << i;
      // Whatever was read, the record's readers stay inside it.
      RVMainInfo& loaded = net->mainInfo();
      for (int k = -1; k <= loaded.cardListNum(); ++k) loaded.GetCardLevel(loaded.GetCardIdFromIndex(k));
      for (int d = 0; d < 10; ++d)
        for (int k = 0; k < 14; ++k) loaded.GetDeck(d, k);
      PRESENT_TYPE item;
      std::int32_t num;
      std::string msg;
      for (int k = 0; k < loaded.GetPresentNum(); ++k) loaded.GetPresent(false, k, item, num, msg);
      const bool usedCopy = log.Contains("is missing or damaged");
      const bool same = encoded(loaded) == original;
      ASSERT_EQ(Save(), NETWORK_RESULT::None) << "byte " << i;
      std::vector<nrbf::Value> records;
      ASSERT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetBackupDataPath(), records)) << "byte " << i;
      RVMainInfo copy;
      copy.Load(records.at(0));
      if (!same || encoded(copy) != original) {
        if (++changed <= 5)
          ADD_FAILURE() << "byte " << i << " xor " << int(flip) << " changed the record"
                      << (usedCopy ? " (the copy was read)" : " (accepted as whole)");
      } else if (usedCopy) {
        ++refused;
      } else {
        ++harmless;
      }
    }
  }
  std::cout << "shard " << GetParam() << " of " << kShards << ": " << mine << " damaged saves (" << whole.size()
            << " bytes, two flips each): " << changed << " changed the record, " << refused
            << " were refused and read from the copy, " << harmless << " were read as the same record\n";
  RecordProperty("damagedSaves", mine);
  RecordProperty("changedTheRecord", changed);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(harmless, 0) << "the integrity check sees every damaged byte";
}

// ---- the cloud, through the recording fake ------------------------------------------------------

TEST_F(NetworkManager, TheFirstLoadBringsTheRecordOverFromTheCloud) {
  cloud->Put("p1", {{"lv", 5}, {"playerName", "Ann"}, {"userId", "ann"}, {"cardList", {"zonbi", "doll"}},
                    {"cardLevels", {0, 1}}, {"cardNums", {0, 0}}});
  prefs().SetString("id", "p1");
  NETWORK_RESULT r = NETWORK_RESULT::Error;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::None);
  EXPECT_EQ(cloud->calls, (std::vector<std::string>{"FindById p1"}));
  EXPECT_EQ(net->mainInfo().lv(), 5);
  EXPECT_EQ(net->mainInfo().playerName(), "Ann");
  EXPECT_EQ(net->mainInfo().GetCardLevel(DATA::doll), 1);
  EXPECT_EQ(net->mainInfo().diamond(), 0);
  EXPECT_EQ(prefs().GetInt("handoff"), 1);
  std::vector<nrbf::Value> records;
  ASSERT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records));
  EXPECT_TRUE((*nrbf::As<nrbf::HashtablePtr>(records[0]))->Contains("userId"));
}

TEST_F(NetworkManager, AnIdTheCloudDoesNotKnowStartsANewPlayer) {
  prefs().SetString("id", "unknown");
  Run(net->LoadData(nullptr));
  EXPECT_FALSE(net->mainInfo().playerName().empty());
  EXPECT_GT(net->mainInfo().cardListNum(), 0);
  EXPECT_EQ(prefs().GetInt("handoff"), 1);
}

TEST_F(NetworkManager, AFailedFirstLoadReportsErrorAndAsksAgainNextTime) {
  cloud->failAll = true;
  prefs().SetString("id", "p1");
  net->mainInfo().SetLv(3);
  NETWORK_RESULT r = NETWORK_RESULT::None;
  Run(net->LoadData([&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::Error);
  EXPECT_FALSE(prefs().HasKey("handoff"));
  EXPECT_EQ(net->mainInfo().lv(), 3);
  EXPECT_FALSE(fs::exists(RVNetworkManager::GetSaveDataPath()));
}

TEST_F(NetworkManager, TheTakeoverNeedsTheOneAccountAndItsPassword) {
  cloud->Put("theirs", {{"lv", 8}, {"playerName", "Cat"}, {"userId", "cat"}});
  cloud->SetCredential("theirs", "meow");
  cloud->Put("t1", {{"userId", "twin"}});
  cloud->Put("t2", {{"userId", "twin"}});
  cloud->SetCredential("t1", "pw");
  cloud->SetCredential("t2", "pw");
  prefs().SetString("id", "mine");
  auto attempt = [&](const char* user, const char* pw) {
    NETWORK_RESULT r = NETWORK_RESULT::LogInError;
    std::shared_ptr<RVMainInfo> found;
    Run(net->LoadAccount(user, pw, [&](std::shared_ptr<RVMainInfo> info, NETWORK_RESULT x) {
      found = std::move(info);
      r = x;
    }));
    return std::pair{r, found};
  };
  EXPECT_EQ(attempt("cat", "woof").first, NETWORK_RESULT::NotFound);
  EXPECT_EQ(attempt("twin", "pw").first, NETWORK_RESULT::NotFound);
  EXPECT_EQ(attempt("nobody", "x").first, NETWORK_RESULT::NotFound);
  net->FinishedLoadAccount();
  EXPECT_EQ(prefs().GetString("id"), "mine") << "nothing to take over";

  auto [r, found] = attempt("cat", "meow");
  ASSERT_EQ(r, NETWORK_RESULT::None);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->lv(), 8);
  EXPECT_EQ(net->userName(), "theirs");
  EXPECT_EQ(prefs().GetString("id"), "mine") << "only a confirmation changes the player id";
  net->CanceledLoadAccount();
  EXPECT_EQ(prefs().GetString("id"), "mine");
  EXPECT_EQ(net->userName(), "");

  cloud->failAll = true;
  EXPECT_EQ(attempt("cat", "meow").first, NETWORK_RESULT::Error);
}

TEST_F(NetworkManager, AConfirmedTakeoverKeepsTheOldSaveAndLoadsTheNewRecord) {
  cloud->Put("theirs", {{"lv", 8}, {"userId", "cat"}});
  cloud->SetCredential("theirs", "meow");
  Run(net->Initialize("Me", nullptr));
  net->mainInfo().SetLv(2);
  ASSERT_EQ(Save(), NETWORK_RESULT::None);
  fs::resize_file(RVNetworkManager::GetSaveDataPath(), 10);  // the copy is the one to keep
  Run(net->LoadAccount("cat", "meow", nullptr));
  net->FinishedLoadAccount();
  EXPECT_EQ(prefs().GetString("id"), "theirs");
  EXPECT_FALSE(prefs().HasKey("handoff"));
  std::int32_t kept = -1;
  ASSERT_TRUE(Readable(RVNetworkManager::GetReplacedSaveDataPath(), &kept));
  EXPECT_EQ(kept, 2);
  Run(net->LoadData(nullptr));
  EXPECT_EQ(net->mainInfo().lv(), 8);
  EXPECT_EQ(prefs().GetInt("handoff"), 1);
}

TEST_F(NetworkManager, SaveAccountKeepsNothingOfThePassword) {
  NETWORK_RESULT r = NETWORK_RESULT::Error;
  Run(net->SaveAccount("secret-pw", [&](NETWORK_RESULT x) { r = x; }));
  EXPECT_EQ(r, NETWORK_RESULT::None);
  for (auto& entry : fs::recursive_directory_iterator(game.dataDir())) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("secret-pw"), std::string::npos) << entry.path();
  }
}

TEST_F(NetworkManager, TheBusyIndicatorStaysUpWhileAnOperationRuns) {
  RVFadeManager::Load();
  RVFadeManager* fade = RVFadeManager::instance();
  ASSERT_NE(fade, nullptr);
  // A new player: the save and the notice check inside run under the same indicator.
  const int id = net->StartRoutine(net->Initialize("Pat", nullptr));
  int frames = 0;
  for (; frames < 600 && game.world().isRoutineRunning(id); ++frames) {
    EXPECT_GE(fade->indicatorCount(), 1) << "frame " << frames;
    game.Step();
  }
  ASSERT_FALSE(game.world().isRoutineRunning(id));
  EXPECT_GT(frames, 1);
  EXPECT_EQ(fade->indicatorCount(), 0);
}

}  // namespace
