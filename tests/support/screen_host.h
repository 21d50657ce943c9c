#pragma once
// The one screen the window, list and gallery tests stand on, built as a scene builds its own: a
// UI root (fixed at a height of 540 on a wide screen), a UI camera, the scene's "Partition"
// blocker of the touch lock, and a panel holding a dimming-overlay pool; with the sound manager,
// whose common effect channel records every one-shot, and the fixture resources.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/texture.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/scene.h"
#include "framework/sound_manager.h"
#include "support/fixture_art.h"
#include "support/headless.h"

namespace rvtest {

struct ScreenHost {
  static constexpr int kPanelDepth = 1;

  explicit ScreenHost(engine::testing::Headless::Options options = {}) : game(options), art(game.dataDir()) {
    RVGameManager::instance().ComputeScreenMetrics(options.width, options.height);
    root = &game.world().CreateObject("UI Root");
    root->AddComponent<engine::ui::Root>();
    RVScene::FitWideScreen(*root);
    root->AddChild("Camera").AddComponent<engine::ui::Camera>();
    RVScene::AddPartition(*root);
    panel = &root->AddChild("Panel");
    panel->AddComponent<engine::ui::Panel>().depth = kPanelDepth;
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

  // A striped backdrop with a caption below the panel, so that dimming and transparency show in
  // pictures: one picture in a panel of its own, the caption drawn on it.
  void AddBackdrop(const std::string& caption = "Gallery") {
    engine::Object& back = root->AddChild("Backdrop");
    back.AddComponent<engine::ui::Panel>().depth = -1;  // under everything, as a scene's back panel
    auto& backdrop = back.AddComponent<engine::ui::Sprite>();
    backdrop.SetAtlas(StripesAtlas());
    backdrop.spriteName = "Stripes";
    backdrop.size = {1400, 1600};
    auto& label = backdrop.object().AddChild("Caption").AddComponent<engine::ui::Label>();
    label.fontSize = 40;
    label.depth = 1;
    label.transform().localPosition = {0, 300, 0};
    RVMessageManager::instance().SetMessage(label, caption);
  }

  // Twelve stripes of four shades of blue, one pixel each (drawn without smoothing).
  static std::shared_ptr<engine::gfx::Atlas> StripesAtlas() {
    static std::shared_ptr<engine::gfx::Atlas> atlas = [] {
      constexpr int kStripes = 12;
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kStripes, 1, 32, SDL_PIXELFORMAT_RGBA32);
      for (int i = 0; surface && i < kStripes; ++i) {
        const float k = 0.25f + 0.05f * static_cast<float>(i % 4);
        auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
        const SDL_Rect cell{i, 0, 1, 1};
        SDL_FillRect(surface, &cell, SDL_MapRGBA(surface->format, byte(k), byte(k + 0.15f), byte(0.55f), 255));
      }
      engine::gfx::AtlasSprite sprite;
      sprite.name = "Stripes";
      sprite.width = kStripes;
      sprite.height = 1;
      return engine::gfx::Atlas::Create("Stripes", engine::gfx::Texture::FromSurface(surface, "Stripes"), {sprite});
    }();
    return atlas;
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
