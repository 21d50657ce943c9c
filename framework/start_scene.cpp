/*
 * Starts the game in one of two ways: Title is loaded directly, while any other scene goes through
 * a routine that settles the player record before the scene load begins.
 */
#include "framework/start_scene.h"

#include "data/network_manager.h"
#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"

namespace {

engine::Routine CStartOnSavedRecord(SCENE scene) {
  RVGameManager::instance().Initialize();
  // With no network manager the record step is skipped and the scene still loads.
  if (RVNetworkManager* net = RVNetworkManager::instance()) {
    if (net->ExistSaveData()) {
      co_await net->LoadData(nullptr);
    } else {
      engine::LogInfo("start: no saved player on this machine; a new one is made");
      co_await net->Initialize(RVMessageManager::instance().GetMessage(MSG::Title_DefaultName), nullptr);
    }
  }
  // Set before the load begins, whereas _preScene follows only once it is done, so the two can
  // differ while the scene is loading.
  RVScene::_currentScene = scene;
  auto load = engine::World::current().LoadSceneAsync(SceneName(scene));
  while (!load->isDone) co_await engine::WaitFrame{};
  RVScene::_preScene = scene;
}

}  // namespace

void RVStartFirstScene(engine::World& world) {
  RVScene::_currentScene = SCENE::Title;
  // Built before the first frame: the logo fades in on it.
  world.LoadScene(SceneName(SCENE::Title));
}

void RVStartScene(engine::World& world, SCENE scene) {
  if (scene == SCENE::Title) {
    RVStartFirstScene(world);
    return;
  }
  world.StartRoutine(CStartOnSavedRecord(scene));
}
