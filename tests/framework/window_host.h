#pragma once
// A bare scene for the window, filter, notice and list tests: a UI root with a camera, the
// "Partition" blocker of the touch lock, a panel holding a dimming-overlay pool, and the sound
// manager, whose common effect channel records every one-shot.
#include <string>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "gallery/fixture_art.h"
#include "support/headless.h"

namespace rvtest {

struct WindowHost {
  explicit WindowHost(engine::testing::Headless::Options options = {})
      : game(options), art(game.dataDir()) {
    root = &game.world().CreateObject("UI Root");
    root->AddComponent<engine::ui::Root>();
    root->AddChild("Camera").AddComponent<engine::ui::Camera>();
    engine::Object& partition = root->AddChild("Partition");
    auto& blocker = partition.AddComponent<engine::ui::Widget>();
    blocker.size = {960, 720};
    blocker.depth = 10000;
    auto& area = partition.AddComponent<engine::ui::TouchArea>();
    area.size = {960, 720};
    area.SetEnabled(false);
    panel = &root->AddChild("Panel");
    panel->AddComponent<engine::ui::Panel>().depth = 1;
    filter = &panel->AddChild("Filter").AddComponent<RVFilter>();
    RVGameManager::instance().OnChangeScene();
    sound = game.Instantiate("Templates/SoundManager").GetComponent<RVSoundManager>();
    sound->SetSoundTable({
        {static_cast<int>(SOUND::SE_Common_01_Enter), SOUND_TYPE::Se, "SE_Common_01_Enter", false},
        {static_cast<int>(SOUND::SE_Common_02_Cancel), SOUND_TYPE::Se, "SE_Common_02_Cancel", false},
        {static_cast<int>(SOUND::SE_Common_04_ShuffleAndSabWindow), SOUND_TYPE::Se,
         "SE_Common_04_ShuffleAndSabWindow", false},
    });
    game.Step();  // first frames: the pool makes its first overlay
  }

  // A window object under the panel with one plain sprite of `depth`, holding component W.
  template <class W>
  W& MakeWindow(const std::string& name, int depth = 20) {
    engine::Object& o = panel->AddChild(name);
    auto& s = o.AddComponent<engine::ui::Sprite>();
    s.SetAtlas(RVFilter::PlainAtlas());
    s.spriteName = "Filter";
    s.size = {300, 200};
    s.depth = depth;
    o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
    return o.AddComponent<W>();
  }

  const std::vector<std::string>& oneShots() const { return sound->commonSePlayer()->source()->oneShotLog(); }
  int lock() const { return RVGameManager::instance().partitionCount(); }
  bool blockerOn() const {
    auto* area = root->Find("Partition")->GetComponent<engine::ui::TouchArea>();
    return area->enabled();
  }

  engine::testing::Headless game;
  FixtureResources art;
  engine::Object* root = nullptr;
  engine::Object* panel = nullptr;
  RVFilter* filter = nullptr;
  RVSoundManager* sound = nullptr;
};

}  // namespace rvtest
