/*
 * Checks how resources, templates and asset packs are loaded, with frames stepped by hand so that
 * the frame in which a request finishes can be pinned down. Requests are polled through isDone,
 * while template and download routines run on a host component and answer through optional
 * callbacks. Failure is reported as an empty asset, a null pointer or an empty path. Pack tests
 * use folders below DL in the headless data directory.
 */
#include "framework/resource_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "common/base.h"
#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

namespace fs = std::filesystem;

// Registration happens during static initialisation, so the path is known before a test runs; the
// builder adds nothing because only the lookup matters.
static engine::TemplateRegistration s_template("Templates/RmTestWindow", [](engine::Object&) {});

class ResourceManagerTest : public ::testing::Test {
 protected:
  engine::testing::Headless game;
  // The initialiser uses game, so this member has to stay declared after it.
  RVBase& host = game.world().CreateObject("Host").AddComponent<RVBase>();
  RVResourceManager& rm = RVResourceManager::instance();
};

TEST_F(ResourceManagerTest, AsynchronousLoadsAreDoneInTheNextFrame) {
  rvtest::RegisterAtlas("Animations/RmMonster", {"walk_00", "walk_01"});
  auto request = rm.LoadAnimationAsync("RmMonster");
  EXPECT_FALSE(request->isDone());
  game.Step();
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->asset().isAtlas());
  EXPECT_EQ(request->asset().atlas->sprites().size(), 2u);
  // The asset did not come out of a pack, so the finished request has none to hand over.
  EXPECT_EQ(request->pack(), nullptr);
  EXPECT_TRUE(rm.LoadAnimation("RmMonster").asset().isAtlas());
  EXPECT_TRUE(rm.Load("Nowhere/Nothing").asset().empty());
}

TEST_F(ResourceManagerTest, APlainTextureRowIsNotLoadedAsAnAtlas) {
  rvtest::RegisterAtlas("Textures/RmArt", {"art"});
  // Both rows name the same registered atlas and differ in id and type, so the type decides
  // whether an atlas comes back.
  RVTextureData atlasRow{1, TEXTURE_TYPE::Atlas, "", "RmArt", "art", 8, 8};
  RVTextureData plainRow{2, TEXTURE_TYPE::Texture, "", "RmArt", "art", 8, 8};
  auto atlas = rm.LoadAsync(&atlasRow);
  auto plain = rm.LoadAsync(&plainRow);
  game.Step();
  EXPECT_TRUE(atlas->asset().isAtlas());
  EXPECT_FALSE(plain->asset().isAtlas());
  // A null row yields no request at all, so a caller has to test the pointer before polling it.
  EXPECT_EQ(rm.LoadAsync(static_cast<const RVTextureData*>(nullptr)), nullptr);
}

TEST_F(ResourceManagerTest, TemplatesLoadWithOrWithoutACallback) {
  std::vector<std::string> got;
  // The callback gets a null pointer when the template is missing, recorded here as "none".
  host.StartRoutine(rm.LoadTemplateAsync("RmTestWindow", [&](const std::string* t) { got.push_back(t ? *t : "none"); }));
  host.StartRoutine(rm.LoadTemplateAsync("NoSuchWindow", [&](const std::string* t) { got.push_back(t ? *t : "none"); }));
  int quiet = host.StartRoutine(rm.LoadTemplateAsync("RmTestWindow", nullptr));
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"Templates/RmTestWindow", "none"}));
  EXPECT_FALSE(game.world().isRoutineRunning(quiet));
  EXPECT_EQ(rm.LoadTemplate("RmTestWindow").asset().templatePath, "Templates/RmTestWindow");
}

TEST_F(ResourceManagerTest, DownloadAnswersNothingToDownloadOneFrameLater) {
  std::vector<DOWNLOAD_RESULT> results;
  // The progress callback fails the test if called, since with nothing to download there is no
  // progress to report.
  host.StartRoutine(rm.DownloadData([&](DOWNLOAD_RESULT r) { results.push_back(r); }, [](float) { FAIL(); }));
  int silent = host.StartRoutine(rm.DownloadData(nullptr, nullptr));
  EXPECT_TRUE(results.empty());
  game.Step();
  EXPECT_EQ(results, (std::vector<DOWNLOAD_RESULT>{DOWNLOAD_RESULT::None}));
  EXPECT_FALSE(game.world().isRoutineRunning(silent));
  game.Step(3);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_FALSE(rm.LoadManifest());
}

// Pack paths are built from names: none may lead out of the packs folder.
TEST_F(ResourceManagerTest, PackPathsStayInsideThePacksFolder) {
  EXPECT_EQ(RVResourceManager::Path("cards01"), engine::app::persistentDataPath() + "/DL/cards01");
  EXPECT_EQ(RVResourceManager::Path("sub/pack"), engine::app::persistentDataPath() + "/DL/sub/pack");
  // A parent segment is refused wherever it stands: "a/../../b" enters a, returns to DL, then
  // climbs out of it. Backslashes, absolute paths, a leading "./" and the empty name give an empty
  // path too.
  for (const char* bad : {"", "..", "../save.dat", "a/../../b", "/etc/passwd", "a\\..\\b", "./x"})
    EXPECT_EQ(RVResourceManager::Path(bad), "") << bad;
  RVAssetPack pack(game.dataDir() + "/DL/p");
  // Asset names inside a pack are checked as well: from DL/p, two steps up would reach save.dat in
  // the data directory.
  EXPECT_TRUE(pack.LoadAsset("../../save.dat").empty());
}

TEST_F(ResourceManagerTest, APackThatDoesNotOpenIsTriedThreeTimes) {
  auto request = rm.LoadFromPackAsync("absent", "card");
  int frames = 0;
  // The limit of 20 keeps a request that never finishes from hanging the test. Three tries take
  // three frames, one each.
  while (!request->isDone() && frames < 20) {
    game.Step();
    ++frames;
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(request->asset().empty());
}

TEST_F(ResourceManagerTest, APackThatOpensHandsOutItsAsset) {
  fs::create_directories(fs::path(game.dataDir()) / "DL/present");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the load reads it.
  std::ofstream(fs::path(game.dataDir()) / "DL/present/card") << "pack bytes";
  auto request = rm.LoadFromPackAsync("present", "card");
  for (int i = 0; i < 5 && !request->isDone(); ++i) game.Step();
  ASSERT_TRUE(request->isDone());
  ASSERT_NE(request->pack(), nullptr);
  ASSERT_TRUE(request->asset().bytes);
  EXPECT_EQ(std::string(request->asset().bytes->begin(), request->asset().bytes->end()), "pack bytes");

  // The holder counts its users: after two Retain calls the first Release returns false, and the
  // second returns true and closes the pack.
  RVPackTemplate holder(request->pack());
  holder.Retain();
  holder.Retain();
  EXPECT_FALSE(holder.Release());
  EXPECT_TRUE(holder.Release());
  EXPECT_TRUE(holder.pack()->closed());
}

}  // namespace
