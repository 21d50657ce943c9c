#include "battle/auto_battle.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/field/actor_manager.h"
#include "battle/field/summon_circle.h"
#include "battle/hand/card_manager.h"
#include "battle/hud/game_field.h"
#include "battle/hud/hud.h"
#include "battle/layout.h"
#include "data/enum_names.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"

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

RVAutoBattle::RVAutoBattle(engine::World& world, engine::Object& uiRoot, const Options& options)
    : _world(world), _options(options) {
  RVGameManager& game = RVGameManager::instance();
  const RVGameData* data = game.gameData();
  if (!data || !Check(options).empty()) return;
  MakePlayer(options.deck.empty() ? StarterDeck() : options.deck, options.level);
  game.SetStageData(data->stageDBContainer().Get(options.stage));
  // Pictures and animation atlases are not loaded: the rules read only the atlas tables.
  game.SetLoadType(0);
  if (RVNetworkManager* clock = RVNetworkManager::instance()) clock->SetTimeScale(1);
  engine::random::InitState(options.seed);

  // The touch slots the field view reads, as every scene has them (no finger ever comes).
  if (!RVInputManager::instance()) world.Instantiate("Templates/InputManager");
  // The battle's objects, in the order the battle scene makes them: the field, then the HUD.
  engine::Object* field = world.Instantiate(RVBattleLayout::kFieldTemplate, &uiRoot);
  engine::Object* hud = world.Instantiate(RVHudLayout::kTemplate, &uiRoot);
  if (!field || !hud) return;
  _field = field;
  _hud = hud;
  world.Step(kStep);  // first frames: the registry clears the field, the card manager chooses the deck
  RVCardManager* manager = cards();
  if (!manager || !registry()) return;
  const int load = manager->StartRoutine(manager->Load());
  for (int i = 0; i < kMaxLoadFrames && manager->mode() != RVCardManager::MODE::Ready; ++i) world.Step(kStep);
  if (manager->mode() != RVCardManager::MODE::Ready) {
    manager->StopRoutine(load);
    return;
  }
  // The battle starts as the scene starts a stage that is no tutorial.
  registry()->Begin();
  manager->Begin();
  if (RVGameField* view = this->field()) view->Begin();
  manager->SetAutoMode(true);
  _ok = true;
}

RVActorManager* RVAutoBattle::registry() const {
  engine::Object* field = _field.get();
  return field ? field->GetComponentInChildren<RVActorManager>() : nullptr;
}

RVCardManager* RVAutoBattle::cards() const {
  engine::Object* hud = _hud.get();
  return hud ? hud->GetComponentInChildren<RVCardManager>() : nullptr;
}

RVGameField* RVAutoBattle::field() const {
  engine::Object* field = _field.get();
  return field ? field->GetComponent<RVGameField>() : nullptr;
}

bool RVAutoBattle::Step() {
  const RVActorManager* r = registry();
  const RVCardManager* c = cards();
  if (!_ok || !r || !c || r->isFinished() || c->timeCounter() >= _options.maxSeconds) return false;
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
