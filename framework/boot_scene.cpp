// Until the title scene is built, "Title" is the bare scene every scene starts from: a UI root
// carrying the scene controller, a UI camera and the full-screen "Partition" blocker.
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "framework/scene.h"

namespace {

class RVBootScene final : public RVScene {
 public:
  void OnFirstFrame() override {
    RVScene::OnFirstFrame();
    StartRoutine(CLoad());
  }

 private:
  // What every scene's load does: the common load, a fade-in from black, and the scene's touch
  // hold given back once the screen is clear.
  engine::Routine CLoad() {
    co_await CommonLoad();
    co_await CFadeInAndRelease();
  }
};

void BuildBootScene(engine::World& world) {
  engine::Object& root = world.CreateObject("UI Root");
  root.AddComponent<engine::ui::Root>();
  root.AddComponent<RVBootScene>();
  engine::Object& camera = root.AddChild("Camera");
  camera.AddComponent<engine::ui::Camera>();
  RVScene::AddPartition(root);
}

engine::SceneRegistration s_scene("Title", BuildBootScene);

}  // namespace
