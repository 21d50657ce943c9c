/*
 * Holds the single game manager and runs its start-up, screen metrics, touch lock, deck sorting
 * and frame counting. Initialize does its work once and must succeed in loading the master data
 * before the managers are loaded. OnChangeScene then finds each scene's blocker, which
 * retainDisableTouch and releaseDisableTouch switch through a shared count.
 */
#include "framework/game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/game_data.h"
#include "data/network_manager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/ui/camera.h"
#include "engine/ui/widget.h"
#include "framework/fade_manager.h"
#include "framework/message_manager.h"
#include "framework/resource_manager.h"
#include "framework/texture_manager.h"

namespace {
std::unique_ptr<RVGameManager>& Slot() {
  static std::unique_ptr<RVGameManager> slot;
  return slot;
}
engine::StaticReset s_reset([] { RVGameManager::ResetInstance(); });

float StartupClock() { return engine::World::exists() ? engine::World::current().realtimeSinceStartup() : 0.0f; }
}  // namespace

// Defined here, where RVGameData is a complete type, as the unique_ptr member needs that to delete
// it.
RVGameManager::RVGameManager() = default;
RVGameManager::~RVGameManager() = default;

RVGameManager& RVGameManager::instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<RVGameManager>();
  return *slot;
}

void RVGameManager::ResetInstance() { Slot().reset(); }

void RVGameManager::Initialize() {
  if (_initialize) return;
  engine::app::SetTargetFrameRate(60);
  engine::random::InitState(static_cast<std::uint32_t>(static_cast<std::uint64_t>(engine::LocalTicks())));
  if (auto* camera = engine::ui::Camera::first()) camera->multiTouch = false;
  // Every label that names no font gets the game's.
  engine::gfx::Font::SetDefaultPath(RVMessageManager::kFontPath);
  _gameData = std::make_unique<RVGameData>();
  if (!_gameData->Initialize()) {
    // The game cannot run without its master data: end start-up with the reason.
    engine::LogError("rvgame: cannot start: " + _gameData->error());
    std::exit(EXIT_FAILURE);
  }
  _fps = 0;
  _fpsCount = 0;
  _fpsCheckTime = StartupClock();
  ComputeScreenMetrics(engine::app::screenWidth(), engine::app::screenHeight());
  _partitionCount = 0;
  RVResourceManager::Initialize();
  RVTextureManager::Load();
  RVFadeManager::Load();
  RVNetworkManager::Load();
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->SetBlackAtRest();
  _initialize = true;
}

// Screens wider than 16:9 are scaled by height to 540 units, the others by width to 960. At 1920 x
// 1080 the rate is 0.5 and the height 540, so 90 is invisible and 0 is over, the same as in the
// wide branch. At 1024 x 768 the rate is 0.9375 and the height 720, which gives 0 invisible and 90
// over.
void RVGameManager::ComputeScreenMetrics(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  if (fw / fh > 1.7777778f) {
    _screenToClientRate = 540.0f / fh;
    _invisibleWidth = 0;
    _invisibleHeight = 90;
    _gameAreaOverWidth = 0;
    _gameAreaOverHeight = 0;
  } else {
    _screenToClientRate = 960.0f / fw;
    const float product = _screenToClientRate * fh;
    const float r = std::nearbyint(product);  // halves to even
    _invisibleHeight = (720.0f - r) * 0.5f;
    _invisibleWidth = 0;
    _gameAreaOverWidth = 0;
    _gameAreaOverHeight = 90.0f - _invisibleHeight;
  }
}

void RVGameManager::OnChangeScene() {
  // Cleared first, so a scene without a "Partition" object leaves no blocker and the touch lock
  // only counts.
  _partition.reset();
  if (engine::World::exists()) {
    if (engine::Object* partition = engine::World::current().Find("Partition")) {
      if (auto* widget = partition->GetComponent<engine::ui::Widget>()) widget->SetEnabled(true);
      _partition = partition->GetComponent<engine::ui::TouchArea>();
    }
  }
  _partitionCount = 0;
}

// Locks nest: after two retains, one release leaves the blocker on and the second turns it off.
void RVGameManager::retainDisableTouch() {
  ++_partitionCount;
  if (_partitionCount >= 1)
    if (auto* p = _partition.get()) p->SetEnabled(true);
}

void RVGameManager::releaseDisableTouch() {
  --_partitionCount;
  if (_partitionCount <= 0)
    if (auto* p = _partition.get()) p->SetEnabled(false);
}

// A card without a row costs 0 and so sorts to the front. Ids 20, 30 and 10 with costs 3, 1 and 3
// come out as 30, 10, 20.
void RVGameManager::SortDeckList(std::vector<DATA>& cards) const {
  auto cost = [this](DATA id) {
    const RVcardDBDataCommand* row = _gameData ? _gameData->GetData<RVcardDBDataCommand>(id) : nullptr;
    return row ? row->charCostR() + row->charCostB() + row->charCostG() + row->charCostY() : 0;
  };
  std::stable_sort(cards.begin(), cards.end(), [&](DATA a, DATA b) {
    const int ca = cost(a), cb = cost(b);
    if (ca != cb) return ca < cb;
    return static_cast<std::int32_t>(a) < static_cast<std::int32_t>(b);
  });
}

// Call once per frame. The output is written only when the answer is true. The stored figure is
// the plain number of calls since the last check, not divided by the time passed, so a long frame
// that stretches the interval isn't corrected for.
bool RVGameManager::CountFPS(int& fps) {
  ++_fpsCount;
  const float now = StartupClock();
  if (now - _fpsCheckTime < 1.0f) return false;
  _fps = _fpsCount;
  fps = _fps;
  _fpsCount = 0;
  // The next interval starts from now, so time beyond the full second isn't carried over.
  _fpsCheckTime = now;
  return true;
}

// Starts a new interval, so frames and time from before the call don't enter the next count.
void RVGameManager::ResetFPS() {
  _fps = 0;
  _fpsCount = 0;
  _fpsCheckTime = StartupClock();
}
