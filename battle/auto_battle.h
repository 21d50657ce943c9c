#pragma once
// RVAutoBattle: one stage fought by auto play, with no one at the controls: the tool of the
// headless runner (`rvtool battle`), the benchmarks and the content checks. It puts a player with
// one deck at one card level into the network manager's record, chooses the stage, seeds the one
// generator and loads the battle scene ("MainGame", battle/main_game_scene.h) as the hub does;
// once the scene has faded in and started the battle it turns auto play on, and Run steps the
// world at the fixed 1/60 s until a summon circle falls or the battle time runs out. The four
// tutorial stages are fought as plain battles (no tutorial layer is loaded while it runs).
//
// The world, the game manager's master data and the persistent managers (network, and optionally
// texture and sound) are the caller's: a tool initialises the game as the game does, a test brings
// its own. The same options on the same data give the same result.
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_id.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

class RVActorManager;
class RVCardManager;
class RVGameField;
class RVMainGameScene;

class RVAutoBattle {
 public:
  static constexpr double kDefaultMaxSeconds = 900;
  static constexpr float kStep = 1.0f / 60.0f;
  // Frames the loading may take before the battle is given up as not loading.
  static constexpr int kMaxLoadFrames = 600;

  struct Options {
    SHEET stage = SHEET::stage_0101;
    std::vector<DATA> deck;  // empty: the first starter deck
    std::int32_t level = 0;  // every deck card's level and the circle's
    std::uint32_t seed = 1;
    double maxSeconds = kDefaultMaxSeconds;  // of battle time
  };

  struct Result {
    SHEET stage = SHEET::stage_000;
    std::uint32_t seed = 0;
    bool won = false;
    bool ended = false;  // a circle fell before the time ran out
    double battleSeconds = 0;
    std::int64_t frames = 0;
    std::int32_t playerSpawned = 0;
    std::int32_t enemySpawned = 0;
    float playerCircleHp = 0;
    float enemyCircleHp = 0;
    // The runner's line: {"stage", "seed", "won", "battle_seconds", "frames", "player_spawned",
    // "enemy_spawned", "player_circle_hp", "enemy_circle_hp", "ended"}.
    std::string ToJson() const;
  };

  // Why the options cannot be fought ("" when they can): an unknown stage, a deck card that is no card.
  static std::string Check(const Options& options);
  // The cards of the first starter deck.
  static std::vector<DATA> StarterDeck();
  // The player record the battle reads: only these cards, at `level`, in the chosen deck slot 0,
  // the circle at `level` (as far as its table goes).
  static void MakePlayer(const std::vector<DATA>& deck, std::int32_t level);

  // Loads the battle scene and starts the battle; `ok()` says whether it did.
  RVAutoBattle(engine::World& world, const Options& options);
  ~RVAutoBattle();
  RVAutoBattle(const RVAutoBattle&) = delete;
  RVAutoBattle& operator=(const RVAutoBattle&) = delete;
  // Fights until a circle falls or the time runs out.
  Result Run();
  // One frame of the battle; false once it is over.
  bool Step();

  bool ok() const { return _ok; }
  RVMainGameScene* scene() const;
  RVActorManager* registry() const;
  RVCardManager* cards() const;
  Result result() const;

 private:
  engine::World& _world;
  Options _options;
  std::int64_t _frames = 0;
  // Frames the battle may take: its time at the normal pace, and the loading's.
  std::int64_t _maxFrames = 0;
  bool _ok = false;
};
