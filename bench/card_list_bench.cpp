// Filling the card edit menu's list with every card of the game (185 rows, each a card face with
// its badges), as the hub builds it: in slices of RVFillSlicer::kSliceSeconds of real time, one
// slice a frame. Goal: no frame of a fill above 12 ms.
//   BM_CardListFill       the whole fill, from Open to the rows built (manual time), the rows
//                         taken from the list's pool as at every opening after the first, with
//                         the frames it took and its longest frame
//   BM_CardListFirstFill  the same at the hub's first opening, every row made from its template
//   BM_CardListSlice      the longest frame of a fill (manual time): what one slice costs a frame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/item_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCards = 185;

struct Hub {
  std::unique_ptr<engine::gfx::Renderer> renderer;
  std::unique_ptr<engine::World> world;
  RVCardEditMenu* menu = nullptr;

  bool Start(benchmark::State& state) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ResetStatics();
    engine::app::SetScreenSize(960, 720);
    engine::app::SetHeadless(true);
    engine::app::SetResourcePath(RV_RESOURCE_DIR);
    std::string error;
    engine::gfx::RendererOptions options;
    options.width = 960;
    options.height = 720;
    options.headless = true;
    renderer = engine::gfx::Renderer::Create(options, &error);
    if (!renderer) {
      state.SkipWithError(error.c_str());
      return false;
    }
    world = std::make_unique<engine::World>();
    RVGameManager::instance().Initialize();
    RVNetworkManager* net = RVNetworkManager::instance();
    if (!net) {
      state.SkipWithError("no network manager");
      return false;
    }
    RVMainInfo& info = net->mainInfo();
    for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
    for (int k = 0; k < kCards; ++k) info.AddCard(static_cast<DATA>(721 + k));
    engine::Object& root = world->CreateObject("UI Root");
    root.AddComponent<engine::ui::Root>();
    root.AddComponent<RVItemManager>();
    engine::Object& menus = root.AddChild("MenuPanel");
    menus.AddComponent<engine::ui::Panel>().depth = 10;
    menus.AddChild("Filter").AddComponent<RVFilter>();
    menu = &RVCardEditMenu::Create(menus);
    world->Step(1.0f / 60);
    return true;
  }
  void Open() { menu->Open(RVCardEditMenuBase::STYLE::Look, UPDATE::All); }
  // Steps until the rows are built and the slide has begun; answers the frames and the longest.
  // The fill's routine starts inside Open, so its first slice runs in the frame of the tap: the
  // first frame is counted from `openedAt`.
  std::pair<int, double> Fill(Clock::time_point openedAt) {
    int frames = 0;
    double longest = 0;
    while (frames < 600) {
      const auto t0 = frames == 0 ? openedAt : Clock::now();
      world->Step(1.0f / 60);
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
      ++frames;
      if (menu->list()->itemCount() == kCards && menu->holdsTouchLock()) break;
    }
    return {frames, longest};
  }
  void Close() {
    menu->OnClose(0, RVMainMenuEvent::None, {});
    world->Step(1.0f / 60);
  }
  ~Hub() {
    world.reset();
    renderer.reset();
    engine::ResetStatics();
  }
};

void BM_CardListFill(benchmark::State& state) {
  Hub hub;
  if (!hub.Start(state)) return;
  // The pool holds its rows from the first opening on.
  hub.Open();
  hub.Fill(Clock::now());
  hub.Close();
  int frames = 0;
  double longest = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    hub.Open();
    const auto [f, l] = hub.Fill(t0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    frames = f;
    longest = std::max(longest, l);
    state.PauseTiming();
    hub.Close();
    state.ResumeTiming();
  }
  state.counters["rows"] = kCards;
  state.counters["frames"] = frames;
  state.counters["longestFrameMs"] = longest * 1000;
}

void BM_CardListFirstFill(benchmark::State& state) {
  int frames = 0;
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto hub = std::make_unique<Hub>();
    if (!hub->Start(state)) return;
    state.ResumeTiming();
    const auto t0 = Clock::now();
    hub->Open();
    const auto [f, l] = hub->Fill(t0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    frames = f;
    longest = std::max(longest, l);
    state.PauseTiming();
    hub.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = kCards;
  state.counters["frames"] = frames;
  state.counters["longestFrameMs"] = longest * 1000;
}

void BM_CardListSlice(benchmark::State& state) {
  Hub hub;
  if (!hub.Start(state)) return;
  hub.Open();
  hub.Fill(Clock::now());
  hub.Close();
  int frames = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    hub.Open();
    const auto [f, longest] = hub.Fill(t0);
    state.SetIterationTime(longest);
    frames = f;
    hub.Close();
  }
  state.counters["frames"] = frames;
}

}  // namespace

BENCHMARK(BM_CardListFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CardListFirstFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardListSlice)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
