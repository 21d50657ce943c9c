#include "framework/start_scene.h"

#include "framework/scene.h"

void RVStartFirstScene(engine::World& world) {
  RVScene::_currentScene = SCENE::Title;
  world.LoadSceneAsync(SceneName(SCENE::Title));
}
