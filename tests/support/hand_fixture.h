#pragma once
// The player's side of a battle for tests: the battle fixture's field on small master data, with
// the real HUD and card manager in place of the fixture's stub, a player record holding one deck,
// and the input manager for touches. The card manager is loaded (mode Ready) and, unless asked
// not to, begun (mode Run).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/auto_battle.h"
#include "battle/hand/battle_card.h"
#include "battle/hand/card_manager.h"
#include "battle/hud/game_field.h"
#include "battle/hud/hud.h"
#include "data/main_info.h"
#include "engine/core/random.h"
#include "framework/input_manager.h"
#include "framework/utility.h"
#include "support/battle_fixture.h"

namespace rvtest {

struct HandOptions {
  std::vector<DATA> deck;  // in deck slot 0, chosen
  int level = 0;
  bool begin = true;
  engine::testing::Headless::Options screen;
  bool pictures = false;  // the texture manager and the fade, for cards with art
  // Changes the player record after the deck was put in (before the card manager reads it).
  std::function<void(RVMainInfo&)> record;
};

class HandFixture {
 public:
  explicit HandFixture(BattleData data, HandOptions options = {}) : field(std::move(data), options.screen, options.pictures) {
    Start(options);
  }
  // On a screen the caller holds, with the game's own master data and pictures (the gallery's).
  HandFixture(ScreenHost& screen, BuiltData built, HandOptions options) : field(screen, built) { Start(options); }

  ScreenHost& host() { return field.host; }
  RVActorManager& registry() { return *field.registry; }
  void Step(int frames = 1) { field.Step(frames); }
  // Steps until the battle time reaches `seconds` (at most `maxFrames`).
  void StepUntil(double seconds, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && cards->timeCounter() < seconds; ++i) Step();
  }
  RVBattleCard* Card(int slot) const { return cards->cards()[static_cast<std::size_t>(slot)]; }
  // A card's place in UI units.
  static engine::Vec2 UiOf(const engine::Object& o) {
    const engine::Vec3 p = RVUtility::GetWorldPosition(o);
    return {p.x, p.y};
  }
  // The UI point over a field point (field units) at rate 1.
  engine::Vec2 UiOfField(engine::Vec3 p) const {
    const engine::Vec3 home = field.field->transform().localPosition;
    return {home.x + p.x * 0.5f, home.y + p.y * 0.5f};
  }
  // Sets every colour's mana (through the card manager's own AddMana).
  void SetMana(int r, int b, int g, int y) {
    const int want[4] = {r, b, g, y};
    const MANA_TYPE colours[4] = {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow};
    for (int c = 0; c < 4; ++c) cards->AddMana(colours[c], want[c] - cards->manas()[static_cast<std::size_t>(c)], c == 3);
  }
  // Battlers of the player's side now on the field.
  std::vector<RVBattler*> PlayerBattlers() {
    std::vector<RVBattler*> out;
    for (RVActor* a : registry().list())
      if (auto* b = dynamic_cast<RVBattler*>(a); b && b->isPlayer()) out.push_back(b);
    return out;
  }

  BattleFixture field;
  engine::Object* hud = nullptr;
  RVCardManager* cards = nullptr;
  RVGameField* view = nullptr;

 private:
  void Start(const HandOptions& options) {
    host().game.Instantiate("Templates/InputManager");
    RVAutoBattle::MakePlayer(options.deck, options.level);
    if (options.record) options.record(RVNetworkManager::instance()->mainInfo());
    hud = &host().game.Instantiate(RVHudLayout::kTemplate, host().root);
    host().game.Step();  // first frames: the card manager takes the registry's frame step and builds the deck
    cards = hud->GetComponentInChildren<RVCardManager>();
    // The field fixture's stand-in card manager has been replaced: it goes, name and all.
    host().game.world().Destroy(field.cards->object());
    field.cards = nullptr;
    EXPECT_TRUE(host().game.RunRoutine(cards->Load(), 600));
    EXPECT_EQ(cards->mode(), RVCardManager::MODE::Ready);
    view = field.field->GetComponent<RVGameField>();
    if (options.begin) cards->Begin();
  }
};

// A deck of the cards `ids`, one Fighter each.
inline std::vector<RVcardDBDataCommand> Fighters(const std::vector<DATA>& ids) {
  std::vector<RVcardDBDataCommand> out;
  for (DATA id : ids) out.push_back(Fighter(id));
  return out;
}

// One row of a stage script.
inline RVstageDBDataCommand Row(float time, EVENT_TYPE type) {
  RVstageDBDataCommand r;
  r._time = time;
  r._eventType = type;
  return r;
}
inline RVstageDBDataCommand LabelRow(float time, const char* label) {
  RVstageDBDataCommand r = Row(time, EVENT_TYPE::Label);
  r._labelName = label;
  return r;
}
inline RVstageDBDataCommand JumpRow(float time, const char* label) {
  RVstageDBDataCommand r = Row(time, EVENT_TYPE::Jump);
  r._jumpLabel = label;
  return r;
}
inline RVstageDBDataCommand SpawnRow(float time, const char* name, DATA card, engine::Vec3 at = {-600, 0, 0}) {
  RVstageDBDataCommand r = Row(time, EVENT_TYPE::Spawn);
  r._labelName = name;
  r._cardId = card;
  r._position = at;
  return r;
}
inline RVstageDBDataCommand EscapeRow(float time, const char* name, FLAG_TYPE flag, const char* jump) {
  RVstageDBDataCommand r = Row(time, EVENT_TYPE::Escape);
  r._labelName = name;
  r._flagType = flag;
  r._jumpLabel = jump;
  return r;
}

}  // namespace rvtest
