// Until the title scene is built, "Title" is the bare scene every scene starts from: a UI root
// carrying the scene controller, a UI camera and the full-screen "Partition" blocker.
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/const.h"
#include "framework/scene.h"

namespace {

class RVBootScene final : public RVScene {};

void BuildBootScene(engine::World& world) {
  engine::Object& root = world.CreateObject("UI Root");
  root.AddComponent<engine::ui::Root>();
  root.AddComponent<RVBootScene>();
  engine::Object& camera = root.AddChild("Camera");
  camera.AddComponent<engine::ui::Camera>();
  engine::Object& partition = root.AddChild("Partition");
  auto& widget = partition.AddComponent<engine::ui::Widget>();
  widget.size = {RVConst::clientWidth, RVConst::clientHeight};
  widget.depth = 10000;
  auto& area = partition.AddComponent<engine::ui::TouchArea>();
  area.size = {RVConst::clientWidth, RVConst::clientHeight};
  area.SetEnabled(false);
}

engine::SceneRegistration s_scene("Title", BuildBootScene);

}  // namespace
