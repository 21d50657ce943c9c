#pragma once
// A battle field for tests: the field template under a screen's UI root, on small master data of
// a few cards (built with MasterStream), the game clock, the animation atlas cache and a sound
// manager that records its one-shots. Cards are made with Fighter() and changed field by field; the
// animation rows name real monster atlases of the built art, so frame counts come from their tables.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/action/action_factory.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/effect_pool.h"
#include "battle/field/mana_orb.h"
#include "battle/field/projectile.h"
#include "battle/field/summon_circle.h"
#include "battle/layout.h"
#include "data/card_table.h"
#include "data/master_tables.h"
#include "data/network_manager.h"
#include "data/stage_table.h"
#include "engine/core/application.h"
#include "framework/animation_manager.h"
#include "framework/fade_manager.h"
#include "framework/resource_manager.h"
#include "framework/texture_manager.h"
#include "support/master_fixture.h"
#include "support/screen_host.h"

namespace rvtest {

// Level curves that do not grow, so a test reads its numbers straight off the row.
inline RVparameterDBDataCommand Flat(DATA id, int value) {
  return Parameter(id, {value, value, value, value, value, value, value, value, value, value, value});
}

inline RVanimationDBDataCommand Animation(DATA id, const char* atlas, int rate, const char* prefix) {
  RVanimationDBDataCommand a;
  a._id = id;
  a._atlasName = atlas;
  a._framerate = rate;
  a._prefixName = prefix;
  a._foot = {0.5f, 0.95f, 0};
  return a;
}

// A near attacker of the built monster "zonbi": 600 HP, 100 damage a hit, 60 units a second, a
// summon time of 1 s, knock-back resistance 30 and knock-back 10, life 60 s.
inline RVcardDBDataCommand Fighter(DATA id) {
  RVcardDBDataCommand c = Card(id, 0);
  c._hpId = DATA::hp_N_normal;
  c._hitbackResist = 30;
  c._moveSpeed = 60;
  c._actionType = ACTION_TYPE::NearAttack;
  c._targetType = TARGET_TYPE::Single;
  c._priorityType = PRIORITY_TYPE::Near;
  c._effectType = EFFECT_TYPE::Attack;
  c._effectId = DATA::attack_N_normal;
  c._hitbackValue = 10;
  c._aliveTime = 60;
  c._hitAreaRadius = 40;
  c._actionRangeCenter = {60, 0, 0};
  c._actionRangeRadius = 80;
  c._actionableRange = 80;
  c._viewRange = 200;
  c._damageTiming = 0.5f;
  c._projectileSpeed = 30;
  c._impactPosition = {0, 60, 0};
  c._projectilePosition = {-30, 80, 0};
  c._actionReady = 0.5f;
  c._actionFrequency = 1;
  c._summonTime = 1;
  c._battleScale = 1;
  c._foot = {0.5f, 0.95f, 0};
  c._head = {0.5f, 0.05f, 0};
  c._waitAnim = DATA::zonbi_wait;
  c._walkAnim = DATA::zonbi_walk;
  c._readyAnim = DATA::zonbi_ready;
  c._actionAnim = DATA::zonbi_action;
  c._damageAnim = DATA::zonbi_damage;
  c._projectileAnim = DATA::projectile_fire;
  c._projectileType = PROJECTILE_TYPE::Straight;
  c._actionEffect = DATA::effect_hit;
  return c;
}

// The attack row of every Fighter: 100 damage, no status.
inline RVattackDBDataCommand Attack(DATA id, DATA damage, STATE_TYPE state = STATE_TYPE::None, DATA percent = DATA::none,
                                    int death = 0) {
  RVattackDBDataCommand a;
  a._id = id;
  a._damageId = damage;
  a._stateType = state;
  a._statePercentId = percent;
  a._death = death;
  return a;
}

// A behaviour that does nothing but note what the field hands it; RecordActions puts it in place of
// the classes named for as long as it lives.
class RecordingAction final : public RVIAction {
 public:
  struct Decision {
    float time;
    engine::Vec3 position;
    RVTargets targets;
  };
  // Where every battler's frame steps are noted, "f <id>" and "a <id>" (none: not noted).
  static inline std::vector<std::string>* order = nullptr;

  void OnBattleFrame() override { Note("f"); }
  void OnBattleAfterFrame() override { Note("a"); }
  void OnDamage(RVBattler* hitbacker) override { knockers.push_back(hitbacker); }
  void OnImpact(RVActor* target) override { impacts.push_back(target); }
  void Targetting(float time, engine::Vec3 position, RVTargets targets) override {
    decisions.push_back({time, position, std::move(targets)});
  }
  void TargetCheck(RVActor* target) override { checked.push_back(target); }

  std::vector<RVBattler*> knockers;  // one entry per attack on the living battler
  std::vector<RVActor*> impacts;
  std::vector<Decision> decisions;
  std::vector<RVActor*> checked;

 private:
  void Note(const char* step) {
    if (order && battler()) order->push_back(std::string(step) + " " + std::to_string(battler()->id()));
  }
};

struct RecordActions {
  explicit RecordActions(std::vector<ACTION_CLASS> types) : types_(std::move(types)) {
    for (ACTION_CLASS t : types_)
      RVActionFactory::ReplaceForTesting(t, [](engine::Object& o) -> RVIAction& { return o.AddComponent<RecordingAction>(); });
  }
  ~RecordActions() {
    for (ACTION_CLASS t : types_) RVActionFactory::ReplaceForTesting(t, {});
  }
  std::vector<ACTION_CLASS> types_;
};

inline RecordingAction* Recorder(RVBattler* b) { return b ? dynamic_cast<RecordingAction*>(b->action()) : nullptr; }

// A card manager that notes the field's calls to it.
class CardManagerStub final : public engine::Component, public RVICardManager {
 public:
  void OnBattleFrame() override {
    ++frames;
    if (RecordingAction::order) RecordingAction::order->push_back("cards");
    if (step) step();
  }
  void Finish() override { ++finishes; }
  void AddMana(MANA_TYPE type, int value, bool isUpdate) override { mana.push_back(type); }

  int frames = 0;
  int finishes = 0;
  std::vector<MANA_TYPE> mana;
  std::function<void()> step;  // what the stub does in its frame step
};

struct BattleData {
  std::vector<RVcardDBDataCommand> cards;
  std::vector<RVattackDBDataCommand> attacks{Attack(DATA::attack_N_normal, DATA::damage_N_normal)};
  std::vector<RVsupportDBDataCommand> supports;
  std::vector<RVspecialDBDataCommand> specials;
  std::vector<RVparameterDBDataCommand> hp{Flat(DATA::hp_circle, 1000), Flat(DATA::hp_N_normal, 600)};
  std::vector<RVparameterDBDataCommand> damage{Flat(DATA::damage_N_normal, 100)};
  std::vector<RVparameterDBDataCommand> percent{Flat(DATA::percent_100, 100), Flat(DATA::percent_50, 50)};
  std::vector<RVparameterDBDataCommand> healing{Flat(DATA::healing_N, 30)};
  RVstateTimeDBDataCommand stateTime = [] {
    RVstateTimeDBDataCommand t;
    t._attackUp = t._defenceUp = t._moveUp = t._attackDown = t._defenceDown = t._moveDown = 5;
    t._freeze = t._blind = t._poison = 5;
    return t;
  }();
  std::int32_t enemyCircleHp = 1000;
  // The stage: its sheet id (stage_0001 is the first tutorial's), mana counts and script rows; the
  // tables the hand and the script read.
  SHEET stage = SHEET::stage_000;
  std::array<std::int32_t, 4> manaRates{1, 1, 1, 1};
  std::vector<RVstageDBDataCommand> script;
  std::vector<RVspawnGroupDataCommand> spawnGroups;
  std::vector<RVdeckDBDataCommand> decks;
};

// The game's own master data as built, for pictures of real cards.
struct BuiltData {
  SHEET stage = SHEET::stage_000;
};

class BattleFixture {
 public:
  explicit BattleFixture(BattleData data, engine::testing::Headless::Options options = {}, bool pictures = false)
      : own_(std::make_unique<ScreenHost>(options)), host(*own_) {
    Install(data);
    Build(pictures);
  }
  // On a screen the caller holds (the gallery's).
  BattleFixture(ScreenHost& screen, BuiltData built, bool pictures = true) : host(screen) {
    auto data = std::make_unique<RVGameData>();
    EXPECT_TRUE(data->Initialize()) << data->error();
    RVGameManager::instance()._gameData = std::move(data);
    RVGameManager::instance().SetStageData(RVGameManager::instance().gameData()->stageDBContainer().Get(built.stage));
    Build(pictures);
  }

  RVNetworkManager& clock() { return *RVNetworkManager::instance(); }
  const RVcardDBDataCommand* Row(DATA id) const {
    return RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(id);
  }
  RVBattler* Player(DATA card, engine::Vec3 at, int lv = 0) { return registry->Spawn(lv, Row(card), at, true); }
  RVBattler* Enemy(DATA card, engine::Vec3 at, int lv = 0) { return registry->Spawn(lv, Row(card), at, false); }
  // Steps frames until every listed battler is alive (at most `maxFrames`).
  void StartAll(int maxFrames = 240) {
    for (int i = 0; i < maxFrames; ++i) {
      bool waiting = false;
      for (RVActor* a : registry->list())
        if (auto* b = dynamic_cast<RVBattler*>(a); b && b->mode() == RVBattler::MODE::Wait) waiting = true;
      if (!waiting) return;
      host.game.Step();
    }
    ADD_FAILURE() << "battlers still waiting after " << maxFrames << " frames";
  }
  void Step(int frames = 1) { host.game.Step(frames); }

 private:
  std::unique_ptr<ScreenHost> own_;

 public:
  ScreenHost& host;
  engine::Object* field = nullptr;
  RVActorManager* registry = nullptr;
  CardManagerStub* cards = nullptr;

 private:
  static void Install(const BattleData& data) {
    MasterStream stream;
    stream.StateTime(data.stateTime);
    std::vector<RVanimationDBDataCommand> animations;
    const char* prefixes[] = {"wait_", "walk_", "ready_", "action_", "damage_"};
    const DATA ids[] = {DATA::zonbi_wait, DATA::zonbi_walk, DATA::zonbi_ready, DATA::zonbi_action, DATA::zonbi_damage};
    const int rates[] = {6, 8, 8, 10, 8};
    for (int i = 0; i < 5; ++i) animations.push_back(Animation(ids[i], "zonbi", rates[i], prefixes[i]));
    animations.push_back(Animation(DATA::projectile_fire, "Projectile", 12, "fire_"));
    animations.push_back(Animation(DATA::effect_hit, "Effect", 20, "hit_"));
    stream.Sheet<RVanimationDBHeadCommand, RVanimationDBDataCommand>(SHEET::animation, animations);
    stream.Sheet<RVcardDBHeadCommand, RVcardDBDataCommand>(SHEET::card, data.cards);
    stream.Sheet<RVattackDBHeadCommand, RVattackDBDataCommand>(SHEET::attack, data.attacks);
    stream.Sheet<RVsupportDBHeadCommand, RVsupportDBDataCommand>(SHEET::support, data.supports);
    stream.Sheet<RVspecialDBHeadCommand, RVspecialDBDataCommand>(SHEET::special, data.specials);
    stream.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(SHEET::hp, data.hp);
    stream.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(SHEET::damage, data.damage);
    stream.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(SHEET::percent, data.percent);
    stream.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(SHEET::healing, data.healing);
    stream.Sheet<RVspawnGroupHeadCommand, RVspawnGroupDataCommand>(SHEET::spawnGroup, data.spawnGroups);
    stream.Sheet<RVdeckDBHeadCommand, RVdeckDBDataCommand>(SHEET::deckDB, data.decks);
    RVstageDBHeadCommand head;
    head._id = data.stage;
    head._circleHp = data.enemyCircleHp;
    head._manaRateR = data.manaRates[0];
    head._manaRateB = data.manaRates[1];
    head._manaRateG = data.manaRates[2];
    head._manaRateY = data.manaRates[3];
    stream.Sheet(head, data.script);
    RVGameData& gameData = stream.Install();
    RVGameManager::instance().SetStageData(gameData.stageDBContainer().Get(data.stage));
  }

  void Build(bool pictures) {
    RVNetworkManager::Load();
    if (pictures) {
      RVResourceManager::Initialize();
      RVTextureManager::Load();
    }
    host.game.world().CreateObject("AnimationManager").AddComponent<RVAnimationManager>();
    if (pictures) {
      // A screen wider than 16:9 shows the field between black side bars, as the battle does.
      RVFadeManager::Load();
      const float rate = static_cast<float>(engine::app::screenHeight()) / static_cast<float>(engine::app::screenWidth());
      RVFadeManager::instance()->SetBlackBelt(rate < 0.5590062f);
      RVFadeManager::instance()->FadeIn(0);
    }
    field = &host.game.Instantiate(RVBattleLayout::kFieldTemplate, host.root);
    // The field at its home position, as the battle's field view puts it.
    field->transform().localPosition = {0, RVGameManager::instance().invisibleHeight() / 3, 0};
    registry = field->GetComponentInChildren<RVActorManager>();
    cards = &host.game.world().CreateObject("CardManager").AddComponent<CardManagerStub>();
    registry->SetCardManager(cards);
    host.game.Step();  // the registry's first frame clears the field
  }
};

}  // namespace rvtest
