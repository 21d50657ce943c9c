/*
 * Runs the shared life of a scene controller, from set-up and loading to the move to another
 * scene. Creation prepares the game manager and fits wide screens, the first frame takes a touch
 * hold, and the fade-in routine gives a hold back once the fade has ended. Two static values
 * outlive the controllers: ChangeScene records the target at once, while the previous scene is
 * updated when the load has finished.
 */
#include "framework/scene.h"

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "common/const.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"
#include "framework/resource_manager.h"
#include "framework/share_plugin.h"
#include "framework/sound_manager.h"

static engine::StaticReset s_reset([] {
  RVScene::_currentScene = SCENE::Title;
  RVScene::_preScene = SCENE::Title;
});

const char* SceneName(SCENE scene) {
  switch (scene) {
    case SCENE::Title: return "Title";
    case SCENE::MainMenu: return "MainMenu";
    case SCENE::MainGame: return "MainGame";
  }
  return "";
}

void RVScene::OnCreate() {
  RVGameManager& gm = RVGameManager::instance();
  gm.Initialize();
  gm.OnChangeScene();
  FitWideScreen(object());
}

void RVScene::FitWideScreen(engine::Object& object) {
  // Height over width, in floats because an integer division would give 0 on a landscape screen.
  // 1920 by 1080 gives 0.5625 and is left alone; 2340 by 1080 gives about 0.46 and is fitted.
  const float ratio = static_cast<float>(engine::app::screenHeight()) / static_cast<float>(engine::app::screenWidth());
  if (ratio >= 0.5590062f) return;  // not wider than 966:540
  engine::ui::Root* root = object.GetComponent<engine::ui::Root>();
  if (!root) root = &object.AddComponent<engine::ui::Root>();
  root->scaling = engine::ui::Root::Scaling::Flexible;
  root->minimumHeight = 540;
  root->maximumHeight = 540;
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->SetBlackBelt(true);
}

void RVScene::OnFirstFrame() {
  RVGameManager::instance().retainDisableTouch();
  if (auto* camera = engine::ui::Camera::first()) camera->multiTouch = false;
  RVResourceManager::PostLoadScene();
}

void RVScene::OnRemove() { RVGameManager::instance().releaseDisableTouch(); }

engine::Routine RVScene::CommonLoad() {
  co_await RVInputManager::Load();
  co_await RVSoundManager::Load();
  // An existing plugin ends the load here. Otherwise the template is waited for first, so that
  // Load finds it ready.
  if (RVSharePlugin::instance()) co_return;
  auto request = world().LoadTemplateAsync("Templates/SharePlugin");
  while (!request->isDone) co_await engine::WaitFrame{};
  RVSharePlugin::Load();
}

engine::Routine RVScene::CFadeInAndRelease(float seconds) {
  if (RVFadeManager* fade = RVFadeManager::instance()) {
    fade->FadeIn(seconds);
    co_await RVFadeManager::WaitFade();
  }
  // Also reached without a fade manager, so a missing fade does not keep touch held.
  RVGameManager::instance().releaseDisableTouch();
}

engine::Object& RVScene::AddPartition(engine::Object& root) {
  engine::Object& partition = root.AddChild("Partition");
  // Its own panel above the scene's panels (menus, popups and their lists), below the tutorial's:
  // a touch reaches the top-most area by panel first, so a blocker outside every panel blocked
  // nothing drawn in one.
  partition.AddComponent<engine::ui::Panel>().depth = kPartitionPanelDepth;
  auto& widget = partition.AddComponent<engine::ui::Widget>();
  widget.size = {RVConst::clientWidth, RVConst::clientHeight};
  widget.depth = 10000;  // above every other widget of the scene
  auto& area = partition.AddComponent<engine::ui::TouchArea>();
  area.size = {RVConst::clientWidth, RVConst::clientHeight};
  // Starts off, so the partition blocks nothing until its touch area is enabled.
  area.SetEnabled(false);
  return partition;
}

void RVScene::ChangeScene(SCENE nextScene) {
  // _preScene still names the scene the last finished load brought in, which is the one being
  // left: after a load of MainMenu it is MainMenu, so a change to MainGame unloads MainMenu.
  if (_preScene == SCENE::MainGame) RVResourceManager::UnloadScene("MainGame");
  else if (_preScene == SCENE::MainMenu) RVResourceManager::UnloadScene("MainMenu");
  _currentScene = nextScene;
  const std::string name = SceneName(nextScene);
  if (name.empty()) return;
  // The world keeps this routine: it must see the load finish after this controller is gone.
  world().StartRoutine(_ChangeScene(name));
}

// Static, with the name taken by value: the routine's frame owns its copy, and nothing in it
// depends on the controller while the load is awaited.
engine::Routine RVScene::_ChangeScene(std::string name) {
  if (name == "MainMenu" || name == "MainGame" || name == "Title") {
    auto load = engine::World::current().LoadSceneAsync(name);
    while (!load->isDone) co_await engine::WaitFrame{};
  }
  _preScene = _currentScene;
}
