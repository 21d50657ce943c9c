// Every kind of card against every other: one battler each, on a fixture stage with a seeded
// generator, headless. Each battle must end (a circle falls, or everything on the field has left),
// and no battler may stay in a mode longer than that mode can last: Stay and None are never seen
// after a frame, Start lasts one frame, Ready its card's actionReady, an action its animation and
// the flight of its shots, a hop 1 s, the fade 0.3 s, and a whole life its life span and what
// it finishes after. The summoner calls its own card, so its chain has to end too. And a battle of
// every kind fought twice on one seed, and once drawn, gives one trace frame by frame.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "action_fixture.h"
#include "battle/action/action_factory.h"
#include "battle/field/summon_circle.h"
#include "engine/core/random.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;

struct Kind {
  const char* name;
  EFFECT_TYPE effect;
  ACTION_TYPE action;
  PRIORITY_TYPE priority;
  TARGET_TYPE target;
  DATA effectId;
};

using E = EFFECT_TYPE;
using A = ACTION_TYPE;
using P = PRIORITY_TYPE;
using T = TARGET_TYPE;

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"NearAttackNear", E::Attack, A::NearAttack, P::Near, T::Single, DATA::attack_N_normal},
      {"NearAttackSupport", E::Attack, A::NearAttack, P::Support, T::Single, DATA::attack_mob_n_Poison100},
      {"NearAttackStrong", E::Attack, A::NearAttack, P::Strong, T::Multi, DATA::attack_N_normal},
      {"NearAttackCircle", E::Attack, A::NearAttack, P::Circle, T::Single, DATA::attack_N_normal},
      {"NearAttackFar", E::Attack, A::NearAttack, P::Far, T::Single, DATA::attack_mob_n_Freeze100},
      {"NearAttackZako", E::Attack, A::NearAttack, P::Zako, T::Multi, DATA::attack_mob_n_Blind100},
      {"FarAttackNear", E::Attack, A::FarAttack, P::Near, T::Single, DATA::attack_N_normal},
      {"FarAttackSupport", E::Attack, A::FarAttack, P::Support, T::Multi, DATA::attack_mob_n_AttackDown100},
      {"FarAttackStrong", E::Attack, A::FarAttack, P::Strong, T::Single, DATA::attack_N_normal},
      {"FarAttackCircle", E::Attack, A::FarAttack, P::Circle, T::Single, DATA::attack_N_normal},
      {"FarAttackFar", E::Attack, A::FarAttack, P::Far, T::Multi, DATA::attack_mob_n_MoveDown100},
      {"FarAttackZako", E::Attack, A::FarAttack, P::Zako, T::Single, DATA::attack_mob_n_DefenceDown100},
      {"SupportFront", E::Support, A::Support, P::Front, T::Single, DATA::support_DefenceUp_N},
      {"SupportNear", E::Support, A::Support, P::Near, T::Multi, DATA::support_heal_N},
      {"Summon", E::Summon, A::Summon, P::None, T::None, DATA::special_summon_zonbi},
      {"Mana", E::Mana, A::Mana, P::None, T::None, DATA::special_mana_random},
      {"Cthylla", E::Cthylla, A::Support, P::Front, T::Multi, DATA::support_cthylla},
      {"Azathoth", E::Azathoth, A::NearAttack, P::Near, T::Single, DATA::attack_N_normal},
      {"Hastalyk", E::Hastalyk, A::NearAttack, P::Near, T::Single, DATA::attack_mob_n},
  };
  return kinds;
}

DATA CardOf(std::size_t kind) { return static_cast<DATA>(static_cast<int>(DATA::naitogont) + static_cast<int>(kind)); }

constexpr float kLife = 20;

BattleData Stage() {
  BattleData d;
  const auto& kinds = Kinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    RVcardDBDataCommand c = Fighter(CardOf(k));
    c._effectType = kinds[k].effect;
    c._actionType = kinds[k].action;
    c._priorityType = kinds[k].priority;
    c._targetType = kinds[k].target;
    c._effectId = kinds[k].effectId;
    c._aliveTime = kLife;
    c._summonTime = 0.5f;
    if (kinds[k].action == A::FarAttack) {
      c._actionRangeCenter = {150, 0, 0};
      c._actionRangeRadius = 180;
      c._viewRange = 400;
    }
    if (kinds[k].effect == E::Summon || kinds[k].effect == E::Mana) c._actionFrequency = 2;
    d.cards.push_back(c);
  }
  d.attacks.push_back(rvtest::Attack(DATA::attack_mob_n, DATA::damage_N_normal));
  const std::pair<DATA, STATE_TYPE> statuses[] = {
      {DATA::attack_mob_n_Poison100, STATE_TYPE::Poison},       {DATA::attack_mob_n_Freeze100, STATE_TYPE::Freeze},
      {DATA::attack_mob_n_Blind100, STATE_TYPE::Blind},         {DATA::attack_mob_n_AttackDown100, STATE_TYPE::AttackDown},
      {DATA::attack_mob_n_MoveDown100, STATE_TYPE::MoveDown},   {DATA::attack_mob_n_DefenceDown100, STATE_TYPE::DefenceDown}};
  for (const auto& [id, status] : statuses)
    d.attacks.push_back(rvtest::Attack(id, DATA::damage_N_normal, status, DATA::percent_50));
  RVsupportDBDataCommand heal, guard, cheer;
  heal._id = DATA::support_heal_N;
  heal._lotteryType = LOTTERY_TYPE::One;
  heal._healingId = DATA::healing_N;
  heal._healingLottery = 100;
  guard._id = DATA::support_DefenceUp_N;
  guard._lotteryType = LOTTERY_TYPE::All;
  guard._stateType1 = STATE_TYPE::DefenceUp;
  guard._stateLottery1 = 100;
  guard._statePercent1Id = DATA::percent_50;
  guard._healingId = DATA::healing_N;
  guard._healingLottery = 50;
  cheer = guard;
  cheer._id = DATA::support_cthylla;
  cheer._stateType1 = STATE_TYPE::AttackUp;
  d.supports = {heal, guard, cheer};
  RVspecialDBDataCommand summon, mana;
  summon._id = DATA::special_summon_zonbi;
  summon._summonId = CardOf(14);  // the summoner calls its own card: a chain that comes round
  mana._id = DATA::special_mana_random;
  mana._manaType = MANA_TYPE::Random;
  d.specials = {summon, mana};
  d.hp = {Flat(DATA::hp_circle, 300), Flat(DATA::hp_N_normal, 600)};
  d.enemyCircleHp = 300;
  return d;
}

// How long each mode may last, in seconds of battle time (the frame step included).
float Limit(RVIAction::MODE mode, const RVcardDBDataCommand& card) {
  constexpr float kFrame = 1.5f / 60;
  switch (mode) {
    case RVIAction::MODE::Start: return kFrame;
    case RVIAction::MODE::Ready: return card.actionReady() + kFrame;
    case RVIAction::MODE::Action: return 0.4f + 5 + kFrame;  // the animation, then shots in the air
    case RVIAction::MODE::Hitback: return 1 + kFrame;
    case RVIAction::MODE::Dead: return RVIAction::kFadeTime + 2 * kFrame;
    case RVIAction::MODE::Move: return 1e9f;  // bounded by the life span below
    default: return -1;                       // Stay, Wait and None are never seen after a frame
  }
}

class RoundRobinSweep : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RoundRobinSweep, EveryBattleEndsAndNoBattlerStaysInAModeItCannotLeave) {
  BattleFixture f(Stage(), {960, 720, false, 2024u + static_cast<std::uint32_t>(GetParam())});
  const auto& kinds = Kinds();
  const std::size_t player = GetParam();
  int circleFalls = 0, fieldEmptied = 0;
  for (std::size_t enemy = 0; enemy < kinds.size(); ++enemy) {
    const std::string match = std::string(kinds[player].name) + " v " + kinds[enemy].name;
    f.registry->Clear();
    f.Player(CardOf(player), {200, 40, 0});
    f.Enemy(CardOf(enemy), {-200, -40, 0});
    struct Seen {
      RVIAction::MODE mode;
      float since;
      float born;
    };
    std::map<std::int32_t, Seen> seen;
    const float start = f.clock().time();
    bool ended = false;
    while (!ended && f.clock().time() - start < 60) {
      f.Step();
      const float now = f.clock().time();
      bool anyone = false;
      for (RVActor* a : f.registry->list()) {
        if (!a->isCircle()) anyone = true;
        auto* b = dynamic_cast<RVBattler*>(a);
        if (!b || !b->action()) continue;
        const RVIAction::MODE mode = b->action()->mode();
        auto [it, fresh] = seen.try_emplace(b->id(), Seen{mode, now, now});
        if (!fresh && it->second.mode != mode) it->second = {mode, now, it->second.born};
        ASSERT_LE(now - it->second.since, Limit(mode, *b->data()))
            << match << ": battler " << b->id() << " stays in " << rvtest::ModeName(mode);
        ASSERT_LE(now - it->second.born, kLife + 7) << match << ": battler " << b->id() << " outlives its life span";
      }
      if (f.registry->isFinished()) {
        ++circleFalls;
        ended = true;
      } else if (!anyone) {
        ++fieldEmptied;
        ended = true;
      }
    }
    ASSERT_TRUE(ended) << match << " did not end within a minute of battle time";
  }
  // Every row has battles that end with a circle's fall (the other side's attackers reach it);
  // the tallies go to the test's record.
  EXPECT_GT(circleFalls, 0);
  RecordProperty("circleFalls", circleFalls);
  RecordProperty("fieldEmptied", fieldEmptied);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RoundRobinSweep, ::testing::Range<std::size_t>(0, 19),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::string(Kinds()[info.param].name); });

// Every kind in one battle, a battler of each side every 0.5 s in turn, at random heights: the
// trace of every frame (each actor's id, hit points and place; the finish and the winner).
std::vector<std::string> Trace(std::uint32_t seed, bool drawn) {
  std::vector<std::string> frames;
  BattleFixture f(Stage(), {960, 720, drawn, seed}, drawn);
  int frame = 0;
  f.cards->step = [&] {
    if (frame % 30 != 0) return;
    const std::size_t k = static_cast<std::size_t>(frame / 30) % Kinds().size();
    f.Player(CardOf(k), {500, engine::random::Range(-200.0f, 200.0f), 0});
    f.Enemy(CardOf(Kinds().size() - 1 - k), {-500, engine::random::Range(-200.0f, 200.0f), 0});
  };
  for (; frame < 60 * 60 && !f.registry->isFinished(); ++frame) {
    f.host.game.world().Step(engine::testing::Headless::kStep, -1.0f, drawn && frame % 4 == 0);
    std::ostringstream line;
    for (RVActor* a : f.registry->list())
      line << a->id() << ':' << a->nowHp() << '@' << a->localPosition().x << ',' << a->localPosition().y << ' ';
    frames.push_back(line.str());
  }
  frames.push_back(f.registry->isFinished() ? (f.registry->isWin() ? "won" : "lost") : "going on");
  return frames;
}

TEST(RoundRobinTraceSweep, OneSeedGivesOneBattleDrawnOrNot) {
  const std::vector<std::string> first = Trace(99, false);
  ASSERT_NE(first.back(), "going on") << "the battle must end for the trace to cover it";
  EXPECT_GT(first.size(), 30u * Kinds().size()) << "every kind should have joined it";
  const std::vector<std::string> again = Trace(99, false), drawn = Trace(99, true);
  ASSERT_EQ(again.size(), first.size());
  ASSERT_EQ(drawn.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(again[i], first[i]) << "frame " << i;
    ASSERT_EQ(drawn[i], first[i]) << "frame " << i << " drawn";
  }
}

TEST(RoundRobinCards, EachKindSelectsItsOwnBehaviour) {
  // The table above covers every behaviour class once.
  std::vector<bool> covered(static_cast<std::size_t>(ACTION_CLASS::Hastalyk) + 1, false);
  for (const Kind& k : Kinds()) covered[static_cast<std::size_t>(SelectAction(k.effect, k.action, k.priority))] = true;
  for (std::size_t c = 1; c < covered.size(); ++c) EXPECT_TRUE(covered[c]) << ActionClassName(static_cast<ACTION_CLASS>(c));
}

}  // namespace
