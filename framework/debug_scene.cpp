// RVDebugScene: the developer's preview of battlers, projectiles and effects, reached by no scene
// change of the game. Its inputs (a battler's frame rate, foot and head points, hit-area radius,
// action ranges, speeds, scale, card id, projectile and impact points, damage timing, the MVP
// picture's place) change nothing: every handler does nothing.
#include "engine/ui/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "common/const.h"
#include "framework/filter.h"
#include "framework/message_manager.h"
#include "framework/scene.h"

namespace {

class RVDebugScene final : public RVScene {
 public:
  void OnFirstFrame() override {
    RVScene::OnFirstFrame();
    StartRoutine(CFadeInAndRelease());
  }
  void OnInputChanged() {}
};

constexpr const char* kInputs[] = {
    "Frame rate",       "Foot",           "Head",           "Hit radius",     "Action centre",
    "Action radius",    "Actionable",     "View range",     "Move speed",     "Scale",
    "Card id",          "Projectile pos", "Projectile speed", "Projectile angle", "Damage timing",
    "Impact pos",       "MVP position",   "MVP scale",
};

void BuildDebugScene(engine::World& world) {
  engine::Object& root = world.CreateObject("UI Root");
  root.AddComponent<engine::ui::Root>();
  root.AddComponent<RVDebugScene>();
  root.AddChild("Camera").AddComponent<engine::ui::Camera>();
  engine::Object& field = root.AddChild("GameField");
  auto& ground = field.AddComponent<engine::ui::Sprite>();
  ground.SetAtlas(RVFilter::PlainAtlas());
  ground.spriteName = "Filter";
  ground.color = {0.16f, 0.2f, 0.18f, 1};
  ground.size = {RVConst::gameAreaWidth, RVConst::gameAreaHeight};
  int i = 0;
  for (const char* name : kInputs) {
    engine::Object& row = root.AddChild(name);
    row.transform().localPosition = {-330.0f + 330.0f * static_cast<float>(i / 6), 200.0f - 60.0f * static_cast<float>(i % 6), 0};
    auto& caption = row.AddChild("Caption").AddComponent<engine::ui::Label>();
    caption.depth = 2;
    caption.fontSize = 18;
    caption.transform().localPosition = {-60, 0, 0};
    RVMessageManager::instance().SetMessage(caption, std::string(name));
    engine::Object& input = row.AddChild("Input");
    input.transform().localPosition = {80, 0, 0};
    auto& box = input.AddComponent<engine::ui::Sprite>();
    box.SetAtlas(RVFilter::PlainAtlas());
    box.spriteName = "Filter";
    box.color = {0.05f, 0.05f, 0.08f, 1};
    box.size = {120, 34};
    box.depth = 1;
    input.AddComponent<engine::ui::TouchArea>().fitWidget = true;
    ++i;
  }
  RVScene::AddPartition(root);
}

engine::SceneRegistration s_scene("Debug", BuildDebugScene);

}  // namespace
