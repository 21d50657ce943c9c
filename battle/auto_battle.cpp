#include "battle/auto_battle.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/field/actor_manager.h"
#include "battle/field/summon_circle.h"
#include "battle/hand/card_manager.h"
#include "battle/main_game_scene.h"
#include "data/enum_names.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"

namespace {

constexpr std::int32_t kMaxLevel = 99;

double Milliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

}  // namespace

std::string RVAutoBattle::Result::ToJson() const {
  nlohmann::ordered_json line;
  line["stage"] = std::string(EnumName(stage));
  line["seed"] = seed;
  line["won"] = won;
  line["battle_seconds"] = Milliseconds(battleSeconds);
  line["frames"] = frames;
  line["player_spawned"] = playerSpawned;
  line["enemy_spawned"] = enemySpawned;
  line["player_circle_hp"] = playerCircleHp;
  line["enemy_circle_hp"] = enemyCircleHp;
  line["ended"] = ended;
  return line.dump();
}

std::string RVAutoBattle::Check(const Options& options) {
  const RVGameData* data = RVGameManager::instance().gameData();
  if (!data) return "the master data is not loaded";
  if (!data->stageDBContainer().Get(options.stage)) return "no stage " + std::string(EnumName(options.stage));
  for (DATA id : options.deck)
    if (!IsCard(id) || !data->GetData<RVcardDBDataCommand>(id)) return "no card " + std::string(EnumName(id));
  if (options.level < 0 || options.level > kMaxLevel) return "a level runs from 0 to " + std::to_string(kMaxLevel);
  if (!(options.maxSeconds > 0)) return "the battle needs some time: --max-seconds above 0";
  return "";
}

std::vector<DATA> RVAutoBattle::StarterDeck() {
  std::vector<DATA> ids;
  const RVGameData* data = RVGameManager::instance().gameData();
  if (const auto* row = data ? data->GetData<RVdeckDBDataCommand>(DATA::deckStart0) : nullptr)
    for (int i = 0; i < RVdeckDBDataCommand::kSlots; ++i)
      if (row->cardId(i) != DATA::none) ids.push_back(row->cardId(i));
  return ids;
}

void RVAutoBattle::MakePlayer(const std::vector<DATA>& deck, std::int32_t level) {
  RVNetworkManager* network = RVNetworkManager::instance();
  if (!network) return;
  RVMainInfo& info = network->mainInfo();
  info.ClearCard();
  info.ClearDeck();
  const std::int32_t lv = std::clamp(level, 0, kMaxLevel);
  for (std::size_t i = 0; i < deck.size() && i < static_cast<std::size_t>(RVConst::cardNumPerDeck); ++i) {
    if (!info.ContainsCard(deck[i])) info.AddCard(deck[i]);
    info.SetCardLevel(deck[i], lv);
    info.SetDeck(0, static_cast<int>(i), deck[i]);
  }
  info.SetDeckName(0, "Auto");
  info.SetCircleLv(lv);
  RVGameManager::instance().SetDeckIndex(0);
}

RVAutoBattle::RVAutoBattle(engine::World& world, const Options& options) : _world(world), _options(options) {
  RVGameManager& game = RVGameManager::instance();
  // What the scene's creation would do first (once a process): the stage chosen below must be
  // one of the master data the battle runs on.
  game.Initialize();
  const RVGameData* data = game.gameData();
  if (!data || !Check(options).empty()) return;
  MakePlayer(options.deck.empty() ? StarterDeck() : options.deck, options.level);
  game.SetStageData(data->stageDBContainer().Get(options.stage));
  // Pictures and animation atlases are not loaded: the rules read only the atlas tables.
  game.SetLoadType(0);
  if (RVNetworkManager* clock = RVNetworkManager::instance()) clock->SetTimeScale(1);
  RVMainGameScene::_runsTutorials = false;
  engine::random::InitState(options.seed);
  world.LoadSceneAsync(RVMainGameSceneLayout::kScene);
  // The scene loads, fades in and starts the battle.
  for (int i = 0; i < kMaxLoadFrames; ++i) {
    world.Step(kStep);
    const RVMainGameScene* s = scene();
    if (s && s->mode() == RVMainGameMode::Run) break;
  }
  RVCardManager* manager = cards();
  const RVMainGameScene* s = scene();
  if (!manager || !registry() || !s || s->mode() != RVMainGameMode::Run) return;
  manager->SetAutoMode(true);
  // The frame that started the battle was its first.
  _frames = 1;
  _maxFrames = static_cast<std::int64_t>(std::ceil(options.maxSeconds * 60)) + kMaxLoadFrames;
  _ok = true;
}

RVAutoBattle::~RVAutoBattle() { RVMainGameScene::_runsTutorials = true; }

RVMainGameScene* RVAutoBattle::scene() const { return _world.FindComponent<RVMainGameScene>(); }

RVActorManager* RVAutoBattle::registry() const { return RVActorManager::instance(); }

RVCardManager* RVAutoBattle::cards() const { return RVCardManager::instance(); }

bool RVAutoBattle::Step() {
  const RVActorManager* r = registry();
  const RVCardManager* c = cards();
  if (!_ok || !r || !c || r->isFinished() || c->timeCounter() >= _options.maxSeconds || _frames >= _maxFrames)
    return false;
  _world.Step(kStep);
  ++_frames;
  return true;
}

RVAutoBattle::Result RVAutoBattle::Run() {
  while (Step()) {
  }
  return result();
}

RVAutoBattle::Result RVAutoBattle::result() const {
  Result out;
  out.stage = _options.stage;
  out.seed = _options.seed;
  out.frames = _frames;
  if (const RVCardManager* c = cards()) out.battleSeconds = c->timeCounter();
  if (const RVActorManager* r = registry()) {
    out.ended = r->isFinished();
    out.won = r->isWin();
    out.playerSpawned = r->playerIdCount() - 1;
    out.enemySpawned = -r->enemyIdCount() - 1;
    if (const RVSummonCircle* p = r->playerCircle()) out.playerCircleHp = p->nowHp();
    if (const RVSummonCircle* e = r->enemyCircle()) out.enemyCircleHp = e->nowHp();
  }
  return out;
}
