// Two measures of the battle's simulation.
//
// BM_BattleFrame: the battle's rules at full strength, without drawing: one battle frame (the registry, every
// actor's step, the behaviours' decisions, the depth sort, the animation clocks, the sounds they
// ask for) with 60 battlers of the shipped cards, half of them far attackers, fighting on the
// field with 100 projectiles in flight; without a texture manager (textures:0) and with the one
// the game makes (textures:1). Goal: at most 0.1 ms a frame on one core.
//
// The field is kept at strength between frames, off the clock: fallen battlers are replaced,
// projectiles topped up to 100, and the circles hold out (their hit points are out of reach), so
// every timed frame is a frame of the same battle in full swing.
//
// BM_WholeBattleByAutoPlay: a whole battle of a mid-game stage fought by auto play in the battle
// scene, headless at the fixed 1/60 s step, as `rvtool battle` fights it (the starter deck at the levels a player has
// there). Reported as battle seconds simulated per wall second ("battle_s_per_s"; goal: 1,000 and
// more). The start-up and the loading are not timed, only the battle.
//
// BM_BattleWorstFrame: the same battle, each frame timed on its own (manual time: the longest
// frame of the battle, where a battler is summoned and its pictures are made ready). Goal: at
// most 4 ms. Counters: the frame it was, and the mean frame in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/auto_battle.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/summon_circle.h"
#include "battle/layout.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/root.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"
#include "framework/texture_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBattlers = 60;
constexpr int kProjectiles = 100;
constexpr float kStep = 1.0f / 60.0f;

class Battle {
 public:
  bool Build(bool textures, std::string& error) {
    engine::ResetStatics();
    engine::app::SetHeadless(true);
    engine::app::SetResourcePath(RV_RESOURCE_DIR);
    dir_ = std::filesystem::temp_directory_path() / ("rvbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::app::SetPersistentDataPath(dir_.string());
    engine::random::InitState(2024);
    RVGameManager& game = RVGameManager::instance();
    game._gameData = std::make_unique<RVGameData>();
    if (!game._gameData->Initialize()) {
      error = "no master data: build the resources first (" + game._gameData->error() + ")";
      return false;
    }
    game.SetStageData(game._gameData->stageDBContainer().Get(SHEET::stage_000));
    for (const auto& c : game._gameData->GetSubset<RVcardDBDataSubset>()->data()) {
      if (c->effectType() != EFFECT_TYPE::Attack) continue;
      (c->actionType() == ACTION_TYPE::FarAttack ? far_ : near_).push_back(c.get());
    }
    if (far_.empty() || near_.empty()) {
      error = "the shipped cards hold no near or no far attackers";
      return false;
    }
    world_ = std::make_unique<engine::World>();
    // The managers a battle has: the clock, the sounds (silent without a device) and the
    // animation atlases, whose sprite tables give the animation clocks their frame counts.
    RVNetworkManager::Load();
    world_->Instantiate("Templates/SoundManager");
    if (textures) RVTextureManager::Load();
    world_->CreateObject("AnimationManager").AddComponent<RVAnimationManager>();
    engine::Object& root = world_->CreateObject("Field");
    world_->Instantiate(RVBattleLayout::kFieldTemplate, &root);
    registry_ = root.GetComponentInChildren<RVActorManager>();
    if (!registry_) {
      error = "no battle field template";
      return false;
    }
    world_->Step(kStep);  // the registry's first frame clears the field
    Hold();
    return true;
  }

  ~Battle() {
    world_.reset();
    engine::ResetStatics();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Off the clock: a finished battle starts again; the field back to 60 battlers and 100 shots.
  void TopUp() {
    if (registry_->isFinished()) {
      registry_->Clear();
      Hold();
    }
    // Each side: 15 far attackers and 15 near attackers.
    int count[2][2] = {};  // [side][far]
    for (RVActor* a : registry_->list())
      if (auto* b = dynamic_cast<RVBattler*>(a)) ++count[b->isPlayer() ? 0 : 1][b->isFar() ? 1 : 0];
    for (int side = 0; side < 2; ++side)
      for (int far = 0; far < 2; ++far)
        for (int n = count[side][far]; n < kBattlers / 4; ++n) Spawn(side == 0, far == 1);
    // Far attackers of either side (on the field, summoned or still counting down) shoot at
    // someone of the other.
    std::vector<RVBattler*> alive[2], archers[2];  // [0] the player's side, [1] the enemy's
    for (RVActor* a : registry_->list())
      if (auto* b = dynamic_cast<RVBattler*>(a)) {
        alive[b->isPlayer() ? 0 : 1].push_back(b);
        if (b->isFar()) archers[b->isPlayer() ? 0 : 1].push_back(b);
      }
    for (int n = registry_->countProjectile(), side = 0; n < kProjectiles; ++n, side ^= 1) {
      if (archers[side].empty() || alive[side ^ 1].empty()) side ^= 1;
      if (archers[side].empty() || alive[side ^ 1].empty()) break;
      RVBattler* shooter = Pick(archers[side]);
      registry_->Projectile(shooter->data()->projectileAnim(), shooter->projectilePosition(), shooter, Pick(alive[side ^ 1]));
    }
  }

  // Frames until the first battlers act (off the clock).
  void WarmUp() {
    for (int i = 0; i < 240; ++i) {
      TopUp();
      world_->Step(kStep);
    }
  }

  void Step() { world_->Step(kStep); }
  int battlers() const {
    int n = 0;
    for (RVActor* a : registry_->list()) n += dynamic_cast<RVBattler*>(a) ? 1 : 0;
    return n;
  }
  int projectiles() const { return registry_->countProjectile(); }

 private:
  // The circles hold out, so the battle goes on at full strength.
  void Hold() {
    if (RVSummonCircle* c = registry_->playerCircle()) c->Begin(+1, true, 100000000);
    if (RVSummonCircle* c = registry_->enemyCircle()) c->Begin(-1, false, 100000000);
  }
  // Far attackers stand back, near attackers in front, over the lanes.
  void Spawn(bool isPlayer, bool far) {
    const std::vector<const RVcardDBDataCommand*>& cards = far ? far_ : near_;
    const RVcardDBDataCommand* card = cards[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(cards.size())))];
    const float x = (far ? 450.0f : 250.0f) + engine::random::Range(-60.0f, 60.0f);
    const float y = engine::random::Range(RVBattleLayout::kLaneBottom, RVBattleLayout::kLaneTop);
    registry_->Spawn(engine::random::Range(0, 40), card, {isPlayer ? x : -x, y, 0}, isPlayer);
  }
  static RVBattler* Pick(const std::vector<RVBattler*>& from) {
    return from[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(from.size())))];
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::World> world_;
  RVActorManager* registry_ = nullptr;
  std::vector<const RVcardDBDataCommand*> far_, near_;
};

void BM_BattleFrame(benchmark::State& state) {
  Battle battle;
  std::string error;
  if (!battle.Build(state.range(0) != 0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  battle.WarmUp();
  std::int64_t battlers = 0, projectiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    battlers += battle.battlers();
    projectiles += battle.projectiles();
    state.ResumeTiming();
    battle.Step();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["battlers"] = static_cast<double>(battlers) / n;
  state.counters["projectiles"] = static_cast<double>(projectiles) / n;
}
BENCHMARK(BM_BattleFrame)->ArgName("textures")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3);


// The process as `rvtool battle` sets it up, with a data folder of its own (removed with it).
struct AutoBattleProcess {
  explicit AutoBattleProcess(const char* name) : data(fs::temp_directory_path() / name) {
    engine::app::SetResourcePath(RV_RESOURCE_DIR);
    engine::app::SetHeadless(true);
    engine::app::SetScreenSize(1280, 720);
    fs::create_directories(data);
    engine::app::SetPersistentDataPath(data.string());
  }
  ~AutoBattleProcess() {
    engine::ResetStatics();
    fs::remove_all(data);
  }
  // The benchmarks' battle: the middle of world 5 at a card level of `level`, seed 7.
  static RVAutoBattle::Options Options(std::int64_t level) {
    RVAutoBattle::Options options;
    options.stage = SHEET::stage_0505;
    options.level = static_cast<std::int32_t>(level);
    options.seed = 7;
    return options;
  }
  fs::path data;
};

void BM_WholeBattleByAutoPlay(benchmark::State& state) {
  AutoBattleProcess process("rv-bench-battle");
  double seconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::ResetStatics();
    {
      engine::World world;
      RVGameManager::instance().Initialize();
      RVAutoBattle battle(world, AutoBattleProcess::Options(state.range(0)));
      if (!battle.ok()) {
        state.SkipWithError("the battle did not load");
        break;
      }
      state.ResumeTiming();
      const RVAutoBattle::Result result = battle.Run();
      state.PauseTiming();
      seconds += result.battleSeconds;
      frames += result.frames;
    }
    state.ResumeTiming();
  }
  state.counters["battle_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
// The card level (counted from 0) of a player at the middle of world 5 (content/data/README.md).
BENCHMARK(BM_WholeBattleByAutoPlay)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BattleWorstFrame(benchmark::State& state) {
  AutoBattleProcess process("rv-bench-worst-frame");
  using Clock = std::chrono::steady_clock;
  double worst = 0, total = 0;
  std::int64_t worstAt = 0, frames = 0;
  for (auto _ : state) {
    engine::ResetStatics();
    engine::World world;
    RVGameManager::instance().Initialize();
    RVAutoBattle battle(world, AutoBattleProcess::Options(state.range(0)));
    if (!battle.ok()) {
      state.SkipWithError("the battle did not load");
      break;
    }
    double longest = 0;
    for (std::int64_t frame = 1;; ++frame) {
      const auto t0 = Clock::now();
      const bool more = battle.Step();
      const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
      if (!more) break;
      total += spent;
      ++frames;
      if (spent > longest) {
        longest = spent;
        if (spent > worst) worstAt = frame;
      }
    }
    worst = std::max(worst, longest);
    state.SetIterationTime(longest);
  }
  state.counters["frame"] = static_cast<double>(worstAt);
  state.counters["meanFrameUs"] = frames ? total / static_cast<double>(frames) * 1e6 : 0;
}
BENCHMARK(BM_BattleWorstFrame)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
