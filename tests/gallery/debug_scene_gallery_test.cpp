// The developer's preview scene in the gallery: the battler, its shot and its hit effect on the
// battle field, with the inputs' band; and the same with a value being typed.
#include "battle/debug_scene.h"
#include "gallery/gallery.h"
#include "support/battle_scene.h"

namespace rvgallery {
namespace {

using INPUT = RVDebugScene::INPUT;

RVDebugScene& ShowPreview(rvtest::ScreenHost& host) {
  ShowScene(host, RVDebugSceneLayout::kScene);
  auto* scene = host.game.world().FindComponent<RVDebugScene>();
  EXPECT_NE(scene, nullptr);
  rvtest::StepUntil(host.game, [scene] { return scene->isShown(); }, 300);
  EXPECT_TRUE(scene->isShown()) << "the preview never came up";
  host.game.Step(6);  // a few frames into the animations
  return *scene;
}

Add debug({"debug-scene", "Scene/Debug",
           {{"", [](rvtest::ScreenHost& host) { ShowPreview(host); }},
            {"Typing", [](rvtest::ScreenHost& host) {
               RVDebugScene& scene = ShowPreview(host);
               scene.input(INPUT::Scale)->SetValue("1.2");
               scene.input(INPUT::Foot)->Select();
               host.game.Type("0.5, 0.08");
               host.game.Step();
             }}}});

}  // namespace

RV_GALLERY_SHOTS(DebugScene, "debug-scene");

}  // namespace rvgallery
