// Frame time of a busy UI screen in the software renderer: 500 sprites of a generated atlas and
// 60 labels, half of which change their text every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/sprite.h"

namespace {

std::shared_ptr<engine::gfx::Atlas> MakeAtlas() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  std::vector<engine::gfx::AtlasSprite> sprites;
  for (int i = 0; i < 16; ++i) {
    SDL_Rect r{(i % 4) * 64, (i / 4) * 64, 64, 64};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(40 + i * 13), static_cast<Uint8>(200 - i * 9), 120, 255));
    SDL_Rect inner{r.x + 8, r.y + 8, 48, 48};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 240, 240, 240, 200));
    sprites.push_back({"S" + std::to_string(i), r.x, r.y, 64, 64, 8, 8, 8, 8});
  }
  return engine::gfx::Atlas::Create("Bench", engine::gfx::Texture::FromSurface(s, "Bench"), sprites);
}

void BM_UiFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::ResetStatics();
  engine::app::SetScreenSize(960, 720);
  engine::app::SetHeadless(true);
  std::string error;
  engine::gfx::RendererOptions options;
  options.width = 960;
  options.height = 720;
  options.headless = true;
  auto renderer = engine::gfx::Renderer::Create(options, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    engine::World world;
    world.SetDrawHook([&] {
      renderer->Clear(engine::Color::black());
      engine::ui::DrawScene(*renderer);
    });
    auto atlas = MakeAtlas();
    engine::Object& root = world.CreateObject("UI Root");
    root.AddComponent<engine::ui::Root>();
    root.AddComponent<engine::ui::Panel>();
    for (int i = 0; i < 500; ++i) {
      engine::Object& o = root.AddChild("Sprite" + std::to_string(i));
      o.transform().localPosition = {-450.0f + (i % 25) * 37.0f, 330.0f - (i / 25) * 33.0f, 0};
      auto& sp = o.AddComponent<engine::ui::Sprite>();
      sp.SetAtlas(atlas);
      sp.spriteName = "S" + std::to_string(i % 16);
      sp.type = i % 3 == 0 ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
      sp.size = {48, 40};
      sp.depth = i % 7;
    }
    std::vector<engine::ui::Label*> labels;
    for (int i = 0; i < 60; ++i) {
      engine::Object& o = root.AddChild("Label" + std::to_string(i));
      o.transform().localPosition = {-380.0f + (i % 6) * 150.0f, 300.0f - (i / 6) * 64.0f, 0};
      auto& l = o.AddComponent<engine::ui::Label>();
      l.fontSize = 20;
      l.depth = 10;
      l.SetText("Label " + std::to_string(i));
      if (i % 4 == 0) l.effectStyle = engine::ui::Label::Effect::Outline;
      labels.push_back(&l);
    }
    int frame = 0;
    world.Step(1.0f / 60);
    for (auto _ : state) {
      ++frame;
      for (size_t i = 0; i < labels.size(); i += 2) labels[i]->SetText("Score " + std::to_string(frame * 7 + static_cast<int>(i)));
      world.Step(1.0f / 60);
    }
    state.counters["sprites"] = 500;
    state.counters["labels"] = 60;
  }
  renderer.reset();
  engine::ResetStatics();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
