// rvtool battle STAGE [--deck ID,ID,...] [--level N] [--seed S] [--max-seconds T]
//
// Fights a stage headless by auto play in the battle scene, on the built resources, and prints
// one JSON line:
//   {"stage", "seed", "won", "battle_seconds", "frames", "player_spawned", "enemy_spawned",
//    "player_circle_hp", "enemy_circle_hp", "ended"}
// ("ended" is false when the battle time ran out first). The player has only the deck's cards
// (by default the first starter deck), each and the summon circle at the level; the game runs at
// the fixed 1/60 s step with its generator seeded with S, so the same command prints the same
// line. Saves and settings go to a temporary folder that is removed afterwards: the player's own
// are never touched. Exits 1 with a message on an unknown stage or card.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/auto_battle.h"
#include "data/enum_names.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "tools/rvtool/command.h"

namespace {

namespace fs = std::filesystem;

struct BattleArgs {
  std::string stage;
  std::string deck;
  std::int32_t level = 0;
  std::uint32_t seed = 1;
  double maxSeconds = RVAutoBattle::kDefaultMaxSeconds;
};

// A card by its name (zonbi) or its number (749).
DATA ParseCard(const std::string& text) {
  if (auto id = EnumParse<DATA>(text)) return *id;
  if (!text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos)
    return static_cast<DATA>(std::stoi(text));
  throw rvtool::Error{"--deck", std::nullopt, "no card '" + text + "'"};
}

std::vector<DATA> ParseDeck(const std::string& list) {
  std::vector<DATA> ids;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) ids.push_back(ParseCard(item));
  return ids;
}

std::string ResourceDir() {
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  return ((ec ? fs::current_path() : exe.parent_path()) / "resources").string();
}

// A folder of its own for the run's saves and settings, removed with it.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "rvtool-battle-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw rvtool::Error{"battle", std::nullopt, "cannot make a temporary folder"};
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

struct Sdl {
  Sdl() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
      throw rvtool::Error{"battle", std::nullopt, std::string("cannot start SDL: ") + SDL_GetError()};
    IMG_Init(IMG_INIT_PNG);
  }
  ~Sdl() {
    IMG_Quit();
    SDL_Quit();
  }
};

// The battle counts its frames (60 a second, and the loading ones) in a 64-bit integer: a time
// limit past what that holds, or one that is no finite number, is no limit the battle can keep.
CLI::Validator MaxSecondsInRange() {
  constexpr std::int64_t kMaxFrames = std::numeric_limits<std::int64_t>::max() - RVAutoBattle::kMaxLoadFrames - 4096;
  constexpr double kMaxSeconds = static_cast<double>(kMaxFrames / 60);
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double seconds = 0;
        const char* end = text.data() + text.size();
        const auto [at, ec] = std::from_chars(text.data(), end, seconds);
        if (at != end || ec != std::errc() || !std::isfinite(seconds) || seconds > kMaxSeconds)
          return "wants a number of seconds up to " + std::to_string(static_cast<std::int64_t>(kMaxSeconds)) +
                 " (what the battle's frame counter holds), not '" + text + "'";
        return {};
      },
      "SECONDS");
}

void Fight(const BattleArgs& args) {
  const std::optional<SHEET> stage = EnumParse<SHEET>(args.stage);
  if (!stage || args.stage.rfind("stage_", 0) != 0) throw rvtool::Error{"battle", std::nullopt, "no stage '" + args.stage + "'"};
  RVAutoBattle::Options options;
  options.stage = *stage;
  options.deck = ParseDeck(args.deck);
  options.level = args.level;
  options.seed = args.seed;
  options.maxSeconds = args.maxSeconds;

  Sdl sdl;
  ScratchFolder scratch;
  engine::app::SetHeadless(true);
  engine::app::SetScreenSize(1280, 720);
  engine::app::SetResourcePath(ResourceDir());
  engine::app::SetPersistentDataPath(scratch.path);
  std::string line;
  {
    engine::World world;
    RVGameManager::instance().Initialize();
    if (const std::string why = RVAutoBattle::Check(options); !why.empty())
      throw rvtool::Error{why.rfind("no card", 0) == 0 ? "--deck" : "battle", std::nullopt, why};
    RVAutoBattle battle(world, options);
    if (!battle.ok()) throw rvtool::Error{"battle", std::nullopt, "the battle of " + args.stage + " did not load"};
    line = battle.Run().ToJson();
  }
  rvtool::Print(line);
}

const rvtool::Registration reg("battle", "fight a stage headless by auto play and print its outcome as one JSON line",
                               [](CLI::App& group) {
                                 // The group is the command itself: `rvtool battle STAGE ...`.
                                 group.require_subcommand(0);
                                 auto args = std::make_shared<BattleArgs>();
                                 group.add_option("STAGE", args->stage, "the stage sheet, such as stage_0101")->required();
                                 group.add_option("--deck", args->deck, "the deck's cards by name or number, ID,ID,... (default: the first starter deck)");
                                 group.add_option("--level", args->level, "the level of every deck card and of the circle, 0 to 99")->default_val(0);
                                 group.add_option("--seed", args->seed, "the seed of the battle's generator")->default_val(1);
                                 group.add_option("--max-seconds", args->maxSeconds, "battle seconds to fight at most")
                                     ->default_val(RVAutoBattle::kDefaultMaxSeconds)
                                     ->check(MaxSecondsInRange());
                                 group.callback([args] { Fight(*args); });
                               });

}  // namespace
