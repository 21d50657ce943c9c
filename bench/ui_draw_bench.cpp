// Frame times of UI screens in the software renderer (the path of headless runs, tests and the
// gallery), at 960 x 720, 1280 x 720 and 2048 x 1536:
//   BM_UiFrame       a busy screen: 500 sprites of a generated atlas, a third of them sliced, and
//                    60 labels, half of which change their text every frame;
//   BM_DimmedWindow  a window over the dimming overlay (a full-screen plain sprite at half alpha),
//                    standing still (arg 0) or while the overlay fades in (arg 1);
//   BM_FadeOverlay   the game's fade overlay over a few sprites: while fades run (arg 0), black
//                    with the loading animation and the busy indicator (arg 1), after the fade (2).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
#include "framework/fade_manager.h"
#include "framework/game_manager.h"

namespace {

std::shared_ptr<engine::gfx::Atlas> MakeAtlas() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 264, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  std::vector<engine::gfx::AtlasSprite> sprites;
  // Sixteen 64 x 64 sprites shaded as drawn art is: a border shading from top to bottom around a
  // translucent middle with a diagonal weave, sliced at 8 pixels.
  for (int i = 0; i < 16; ++i) {
    const int x0 = (i % 4) * 64, y0 = (i / 4) * 64;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool middle = x >= 8 && x < 56 && y >= 8 && y < 56;
        const Uint8 shade = static_cast<Uint8>(y * 3);
        const Uint32 p = middle ? SDL_MapRGBA(s->format, 240, static_cast<Uint8>(200 + (x + y) % 7 * 8), 240, 200)
                                : SDL_MapRGBA(s->format, static_cast<Uint8>(40 + i * 13), static_cast<Uint8>(200 - i * 9 - shade / 4), 120, 255);
        SDL_Rect px{x0 + x, y0 + y, 1, 1};
        SDL_FillRect(s, &px, p);
      }
    sprites.push_back({"S" + std::to_string(i), x0, y0, 64, 64, 8, 8, 8, 8});
  }
  // A plain white sprite, as the dimming overlay uses.
  SDL_Rect plain{0, 256, 4, 4};
  SDL_FillRect(s, &plain, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  sprites.push_back({"Plain", plain.x, plain.y, plain.w, plain.h});
  return engine::gfx::Atlas::Create("Bench", engine::gfx::Texture::FromSurface(s, "Bench"), sprites);
}

// A software renderer of the benchmark's screen size and a world that draws into it, built for
// one benchmark; `build` makes the screen and answers what changes each frame.
void RunScreen(benchmark::State& state, const std::function<std::function<void(int)>(engine::Object& root)>& build) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::ResetStatics();
  engine::app::SetScreenSize(w, h);
  engine::app::SetHeadless(true);
  engine::app::SetResourcePath(RV_RESOURCE_DIR);
  std::string error;
  engine::gfx::RendererOptions options;
  options.width = w;
  options.height = h;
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
      world.DrawOverlays();
    });
    engine::Object& root = world.CreateObject("UI Root");
    root.AddComponent<engine::ui::Root>();
    root.AddComponent<engine::ui::Panel>();
    const auto change = build(root);
    int frame = 0;
    world.Step(1.0f / 60);
    for (auto _ : state) {
      change(++frame);
      world.Step(1.0f / 60);
    }
  }
  renderer.reset();
  engine::ResetStatics();
}

void BM_UiFrame(benchmark::State& state) {
  std::shared_ptr<engine::gfx::Atlas> atlas = MakeAtlas();
  std::vector<engine::ui::Label*> labels;
  RunScreen(state, [&](engine::Object& root) {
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
    return [&](int frame) {
      for (size_t i = 0; i < labels.size(); i += 2) labels[i]->SetText("Score " + std::to_string(frame * 7 + static_cast<int>(i)));
    };
  });
  state.counters["sprites"] = 500;
  state.counters["labels"] = 60;
}

void BM_DimmedWindow(benchmark::State& state) {
  std::shared_ptr<engine::gfx::Atlas> atlas = MakeAtlas();
  const bool fading = state.range(2) != 0;
  engine::ui::Sprite* dim = nullptr;
  RunScreen(state, [&](engine::Object& root) {
    for (int i = 0; i < 40; ++i) {
      auto& sp = root.AddChild("Item" + std::to_string(i)).AddComponent<engine::ui::Sprite>();
      sp.transform().localPosition = {-400.0f + (i % 8) * 110.0f, 250.0f - (i / 8) * 120.0f, 0};
      sp.SetAtlas(atlas);
      sp.spriteName = "S" + std::to_string(i % 16);
      sp.type = engine::ui::Sprite::Type::Sliced;
      sp.size = {100, 110};
    }
    dim = &root.AddChild("Dim").AddComponent<engine::ui::Sprite>();
    dim->SetAtlas(atlas);
    dim->spriteName = "Plain";
    dim->size = {1400, 1600};
    dim->color = {0, 0, 0, 0.5f};
    dim->depth = 20;
    auto& window = root.AddChild("Window").AddComponent<engine::ui::Sprite>();
    window.SetAtlas(atlas);
    window.spriteName = "S3";
    window.type = engine::ui::Sprite::Type::Sliced;
    window.size = {600, 400};
    window.depth = 21;
    return [&, fading](int frame) {
      if (fading) dim->color.a = 0.02f * static_cast<float>(frame % 25);
    };
  });
}

void BM_FadeOverlay(benchmark::State& state) {
  std::shared_ptr<engine::gfx::Atlas> atlas = MakeAtlas();
  const int mode = static_cast<int>(state.range(2));
  RunScreen(state, [&](engine::Object& root) {
    for (int i = 0; i < 12; ++i) {
      auto& sp = root.AddChild("Item" + std::to_string(i)).AddComponent<engine::ui::Sprite>();
      sp.transform().localPosition = {-330.0f + (i % 4) * 220.0f, 200.0f - (i / 4) * 200.0f, 0};
      sp.SetAtlas(atlas);
      sp.spriteName = "S" + std::to_string(i);
      sp.size = {64, 64};
    }
    RVGameManager::instance().ComputeScreenMetrics(engine::app::screenWidth(), engine::app::screenHeight());
    RVFadeManager::Load();
    RVFadeManager* fade = RVFadeManager::instance();
    if (mode == 1) {
      fade->FadeOut(0, /*isLoading=*/true);
      fade->ShowIndicator();
    } else if (mode == 2) {
      fade->FadeIn(0);
    }
    return [fade, mode](int) {
      if (mode == 0 && !fade->isFading()) fade->FadeOut(0.5f);
    };
  });
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{2048, 1536}}) b->Args({w, h});
}
// The sizes, each with the states 0 .. states - 1 as the third argument.
template <int states>
void SizesAndStates(benchmark::internal::Benchmark* b) {
  for (int state = 0; state < states; ++state)
    for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{2048, 1536}}) b->Args({w, h, state});
}

BENCHMARK(BM_UiFrame)->Apply(Sizes)->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimmedWindow)->Apply(SizesAndStates<2>)->ArgNames({"w", "h", "fading"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeOverlay)->Apply(SizesAndStates<3>)->ArgNames({"w", "h", "state"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
