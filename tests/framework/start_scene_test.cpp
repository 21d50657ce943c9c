#include "framework/start_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/services/preferences.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace {

// The developers' start in another scene: the saved player, or a new one, then that scene.
TEST(StartScene, AnotherSceneOpensOnTheSavedPlayerOrANewOne) {
  engine::testing::Headless game;
  int built = 0;
  game.world().RegisterScene("MainMenu", [&](engine::World& w) {
    ++built;
    w.CreateObject("Hub stand-in");
  });
  RVStartScene(game.world(), SCENE::MainMenu);
  for (int i = 0; i < 60 && game.world().sceneName() != "MainMenu"; ++i) game.Step();
  ASSERT_EQ(game.world().sceneName(), "MainMenu");
  EXPECT_EQ(built, 1);
  EXPECT_EQ(RVScene::currentScene(), SCENE::MainMenu);
  // An empty data folder: a new player, with its id and its save.
  EXPECT_TRUE(RVNetworkManager::instance()->ExistSaveData());
  EXPECT_TRUE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath()));
  RVMainInfo& info = RVNetworkManager::instance()->mainInfo();
  EXPECT_GT(info.cardListNum(), 0) << "the starter cards";

  // With a save the record comes from it.
  info.SetLv(7);
  bool saved = false;
  ASSERT_TRUE(game.RunRoutine(RVNetworkManager::instance()->SaveData([&](NETWORK_RESULT r) { saved = r == NETWORK_RESULT::None; })));
  ASSERT_TRUE(saved);
  info.SetLv(0);
  RVStartScene(game.world(), SCENE::MainMenu);
  for (int i = 0; i < 60 && built < 2; ++i) game.Step();
  EXPECT_EQ(built, 2);
  EXPECT_EQ(RVNetworkManager::instance()->mainInfo().lv(), 7);
}

TEST(StartScene, TheTitleStartsAsTheGameDoes) {
  engine::testing::Headless game;
  RVStartScene(game.world(), SCENE::Title);
  game.Step();
  EXPECT_EQ(game.world().sceneName(), "Title");
  EXPECT_FALSE(RVNetworkManager::instance() && RVNetworkManager::instance()->ExistSaveData());
}

}  // namespace
