// The action machine on the battle clock: its order of modes across a knock-back and a death with
// the frame counts of a fixture atlas, the "Targetting" message, the drain, Freeze, disabled
// actions, the walk, and an action animation that cannot run.
#include "battle/action/action.h"

#include <gtest/gtest.h>

#include "action_fixture.h"
#include "data/targetting.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;
using rvtest::ModeRuns;

// The test monster: 6 action frames at 10 a second (0.6 s), the others 2 to 4.
void FixtureMonster() {
  rvtest::MonsterFrames({{"wait_", 2}, {"walk_", 4}, {"ready_", 2}, {"action_", 6}, {"damage_", 2}});
}

// An enemy fighter (zonbi) against player battlers that have no behaviour of their own (a card of
// priority None selects none): a target that stands (munbi, knocks back at every hit) and a heavy
// hitter (doll, 1000 a hit).
BattleData Duel() {
  RVcardDBDataCommand fighter = Fighter(DATA::zonbi), dummy = Fighter(DATA::munbi), heavy = Fighter(DATA::doll);
  dummy._priorityType = PRIORITY_TYPE::None;
  dummy._hitbackValue = 100;
  heavy._priorityType = PRIORITY_TYPE::None;
  heavy._effectId = DATA::attack_N_strong;
  BattleData d;
  d.cards = {fighter, dummy, heavy};
  for (auto& c : d.cards) c._summonTime = 0;
  d.attacks.push_back(rvtest::Attack(DATA::attack_N_strong, DATA::damage_N_strong));
  d.damage.push_back(Flat(DATA::damage_N_strong, 1000));
  return d;
}

int Record(RVActorManager& r, DATA card, RECORD_TYPE type) {
  auto it = r.recordContainer().find(card);
  if (it == r.recordContainer().end()) return 0;
  auto e = it->second.find(type);
  return e == it->second.end() ? 0 : e->second;
}

TEST(ActionMachine, ModesInOrderAcrossAKnockBackAndADeath) {
  BattleFixture f(Duel());
  rvtest::NameBattleSounds(f);
  FixtureMonster();
  RVBattler* dummy = f.Player(DATA::munbi, {0, 0, 0});
  RVBattler* heavy = f.Player(DATA::doll, {400, 200, 0});
  f.StartAll();
  engine::Weak<RVBattler> a(f.Enemy(DATA::zonbi, {-100, 0, 0}));
  f.StartAll();
  // Recorded from half a second of battle time on, whenever the atlases were in.
  while (f.clock().time() < 0.5f) f.Step();
  ModeRuns runs;
  int readies = 0, actions = 0;
  float hopFrom = 0;
  for (int frame = 0; frame < 600 && a; ++frame) {
    f.Step();
    runs.Note(a.get());
    if (!a || !a->action()) continue;
    const RVIAction::MODE mode = a->action()->mode();
    if (mode == RVIAction::MODE::Ready && ++readies == 10) {
      // Ten frames into its first Ready the target hits back and knocks it over.
      bool changed = false;
      a->Damage(dummy, changed);
      hopFrom = a->localPosition().x;
    }
    if (mode == RVIAction::MODE::Action && ++actions == 36 + 5) {
      // Five frames into its second action a killing hit: it is thrown back and dies after the hop.
      bool changed = false;
      a->Damage(heavy, changed);
      EXPECT_FALSE(a->isAlive());
    }
  }
  EXPECT_FALSE(a) << "the fighter should have faded out and left";
  // It stands still until its first decision (its target is in range from the start), which needs
  // actionFrequency (1 s) of battle time. Ready lasts actionReady (0.5 s), an action its animation
  // (6 frames at 10 a second: 36 frames), a hop 1 s (it walks back into range, 2 x 60 units),
  // the fade 0.3 s; a finished action waits actionFrequency before the next decision, while the
  // knock-back left the counter as it was, so the first decision after the hop comes at once.
  EXPECT_EQ(runs.str(),
            "Move 29, Ready 10, Hitback 60, Move 40, Ready 30, Action 36, Move 60, Ready 30, Action 5, Hitback 60, "
            "Dead 18, gone 1");
  EXPECT_FLOAT_EQ(hopFrom, -100);
  // The knock-back while Ready cancelled that action (recorded for the knocker, a player card);
  // the second came in Action and cancelled nothing.
  EXPECT_EQ(Record(*f.registry, DATA::munbi, RECORD_TYPE::Cancel), 1);
  EXPECT_EQ(Record(*f.registry, DATA::doll, RECORD_TYPE::Cancel), 0);
  // Its one finished action hit the target; the knock-back, its hit and its death, in order.
  EXPECT_EQ(dummy->nowHp(), 500);
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "SE_Battle_02_Enemyknock SE_Battle_12_EnemyAttackHit SE_Battle_06_EnemyDeath");
}

TEST(ActionMachine, TheHopThrowsItBackAndBouncesThePicture) {
  BattleFixture f(Duel());
  FixtureMonster();
  RVBattler* dummy = f.Player(DATA::munbi, {300, 0, 0});
  RVBattler* a = f.Enemy(DATA::zonbi, {-300, 100, 0});
  f.StartAll();
  f.Step();  // Start -> Move; no target in range yet: it walks
  bool changed = false;
  a->Damage(dummy, changed);
  f.Step();  // the after-frame step starts the hop from where the picture stands
  ASSERT_EQ(a->action()->mode(), RVIAction::MODE::Hitback);
  const engine::Vec3 center = a->action()->center();
  EXPECT_EQ(a->image()->transform().localPosition, center);
  const float x0 = a->localPosition().x;
  float high = 0, low = 0;
  int frames = 0;
  while (a->action()->mode() == RVIAction::MODE::Hitback && frames < 120) {
    f.Step();
    ++frames;
    if (a->action()->mode() != RVIAction::MODE::Hitback) break;
    const float lift = a->image()->transform().localPosition.y - center.y;
    EXPECT_GE(lift, 0);
    (a->action()->hitback() < 180 ? high : low) = std::max(a->action()->hitback() < 180 ? high : low, lift);
  }
  EXPECT_EQ(frames, 60);  // 1 s of battle time
  EXPECT_NEAR(high, 20, 0.1f);
  EXPECT_NEAR(low, 10, 0.1f);
  // Thrown back 2 x 60 units toward its own side (the enemy's, smaller x); the frame that ends the
  // hop walks one step again.
  EXPECT_NEAR(a->localPosition().x, x0 - 120 + 1, 0.01f);
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Move);
}

// Receives the "Targetting" messages on the relay's side and hands them on to the registry.
class MessageTap final : public engine::Component, public RVITargetting {
 public:
  struct Message {
    float time;
    std::int32_t id;
    engine::Vec3 position;
    std::vector<std::int32_t> targets;
  };
  void Targetting(float time, std::int32_t id, engine::Vec3 position, const std::vector<std::int32_t>* targets) override {
    messages.push_back({time, id, position, targets ? *targets : std::vector<std::int32_t>{}});
    registry->Targetting(time, id, position, targets);
  }
  RVActorManager* registry = nullptr;
  std::vector<Message> messages;
};

TEST(ActionMachine, EachDecisionGoesOutAsATargettingMessage) {
  RVcardDBDataCommand multi = Fighter(DATA::zonbi);
  multi._targetType = TARGET_TYPE::Multi;
  BattleData d = Duel();
  d.cards.push_back(multi);
  d.cards.back()._id = DATA::gasuto;
  d.cards.back()._summonTime = 0;
  BattleFixture f(d);
  FixtureMonster();
  auto& tap = f.host.game.world().CreateObject("Tap").AddComponent<MessageTap>();
  tap.registry = f.registry;
  f.clock().SetTargetting(&tap);
  RVBattler* one = f.Player(DATA::munbi, {0, 10, 0});
  RVBattler* two = f.Player(DATA::munbi, {20, -10, 0});
  RVBattler* a = f.Enemy(DATA::gasuto, {-100, 0, 0});
  f.StartAll();
  while (tap.messages.empty() && f.clock().time() < 3) f.Step();
  ASSERT_EQ(tap.messages.size(), 1u);
  const MessageTap::Message& m = tap.messages[0];
  EXPECT_EQ(m.id, a->id());
  EXPECT_EQ(m.position, a->localPosition());
  EXPECT_EQ(m.targets, (std::vector<std::int32_t>{one->id(), two->id()}));
  // The first decision needs actionFrequency (1 s) from 0; it comes back at once as Ready.
  EXPECT_GE(m.time, 1.0f);
  EXPECT_LT(m.time, 1.0f + 1.5f / 60);
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Ready);
  EXPECT_EQ(a->action()->counter(), m.time);
  EXPECT_EQ(a->action()->TargetsToIdArray(), m.targets);
  // One departure empties its slot in place; the next decision leaves it out.
  two->Dead();
  ASSERT_TRUE(a->action()->targets());
  EXPECT_EQ(a->action()->targets()->size(), 2u);
  EXPECT_EQ((*a->action()->targets())[1], nullptr);
  EXPECT_EQ(a->action()->TargetsToIdArray(), (std::vector<std::int32_t>{one->id(), 0}));
  while (tap.messages.size() < 2 && f.clock().time() < 6) f.Step();
  ASSERT_EQ(tap.messages.size(), 2u);
  EXPECT_EQ(tap.messages[1].targets, (std::vector<std::int32_t>{one->id()}));
  f.clock().SetTargetting(f.registry);
}

TEST(ActionMachine, DrainedToNothingWhileWalkingItFadesAtOnceWithoutASound) {
  RVcardDBDataCommand c = Fighter(DATA::zonbi);
  c._aliveTime = 1;
  c._summonTime = 0;
  BattleData d;
  d.cards = {c};
  BattleFixture f(d);
  rvtest::NameBattleSounds(f);
  FixtureMonster();
  engine::Weak<RVBattler> a(f.Player(DATA::zonbi, {300, 0, 0}));
  f.StartAll();
  ModeRuns runs;
  for (int i = 0; i < 200 && a; ++i) {
    f.Step();
    runs.Note(a.get());
  }
  // It walks its 1 s of life (the drain starts with its first frame step, and the 60th empties
  // it), then fades 0.3 s.
  EXPECT_EQ(runs.str(), "Move 59, Dead 18, gone 1");
  EXPECT_EQ(rvtest::SoundsSince(f, 0), "");
}

TEST(ActionMachine, ABattlerDrainedInItsActionFinishesItFirst) {
  BattleData d = Duel();
  d.cards[0]._aliveTime = 1.8f;  // the first decision at 1 s, the action from 1.5 s to 2.1 s
  BattleFixture f(d);
  FixtureMonster();
  RVBattler* dummy = f.Player(DATA::munbi, {0, 0, 0});
  engine::Weak<RVBattler> a(f.Enemy(DATA::zonbi, {-100, 0, 0}));
  ModeRuns runs;
  for (int i = 0; i < 300 && a; ++i) {
    f.Step();
    runs.Note(a.get());
  }
  EXPECT_EQ(runs.Length("Action"), 36);
  EXPECT_EQ(runs.Length("Dead"), 18);
  EXPECT_EQ(dummy->nowHp(), 500);  // the blow still landed
}

// The duel with a second fighter far off that has nothing to do but walk.
struct DuelAndWalker {
  explicit DuelAndWalker(BattleData d) : f(std::move(d)) {
    FixtureMonster();
    dummy = f.Player(DATA::munbi, {0, 0, 0});
    walker = f.Enemy(DATA::zonbi, {-500, 200, 0});
    a = f.Enemy(DATA::zonbi, {-100, 0, 0});
    f.StartAll();
  }
  BattleFixture f;
  RVBattler* dummy = nullptr;
  RVBattler* walker = nullptr;
  RVBattler* a = nullptr;
};

TEST(ActionMachine, FreezeStopsWalkingAndDecidingButNotAReadiedActionOrAKnockBack) {
  BattleData d = Duel();
  d.stateTime._freeze = 100;
  DuelAndWalker duel(d);
  auto& [f, dummy, walker, a] = duel;
  while (a->action()->mode() != RVIAction::MODE::Ready) f.Step();
  a->SetState(STATE_TYPE::Freeze);
  walker->SetState(STATE_TYPE::Freeze);
  const float x = walker->localPosition().x;
  f.Step(60);
  EXPECT_EQ(walker->localPosition().x, x);  // frozen walkers stand
  EXPECT_EQ(dummy->nowHp(), 500);           // the readied action went ahead
  f.Step(120);
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Move);
  EXPECT_EQ(dummy->nowHp(), 500);  // no new decision
  bool changed = false;
  a->Damage(dummy, changed);
  f.Step();
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Hitback);
}

TEST(ActionMachine, DisabledActionsStillDecideButNeitherActWalkNorDrain) {
  DuelAndWalker duel(Duel());
  auto& [f, dummy, walker, a] = duel;
  f.Step();
  f.registry->SetEnabledAction(false);
  const float hp = a->nowHp(), x = walker->localPosition().x;
  f.Step(120);
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Ready);
  EXPECT_EQ(a->nowHp(), hp);
  EXPECT_EQ(walker->localPosition().x, x);
  EXPECT_EQ(dummy->nowHp(), 600);
  f.registry->SetEnabledAction(true);
  f.Step();
  EXPECT_EQ(a->action()->mode(), RVIAction::MODE::Action);  // long past its actionReady
  EXPECT_LT(walker->localPosition().x, x + 2);
  EXPECT_GT(walker->localPosition().x, x);
}

TEST(ActionMachine, ItWalksAtItsSpeedTwiceUnderMoveUpHalfUnderMoveDown) {
  RVcardDBDataCommand c = Fighter(DATA::zonbi);
  c._moveSpeed = 61;  // half of it truncates to 30
  c._summonTime = 0;
  BattleData d;
  d.cards = {c};
  d.stateTime._moveUp = d.stateTime._moveDown = 100;
  BattleFixture f(d);
  FixtureMonster();
  RVBattler* plain = f.Player(DATA::zonbi, {300, 200, 0});
  RVBattler* up = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattler* down = f.Enemy(DATA::zonbi, {-300, -200, 0});
  f.StartAll();
  f.Step();
  up->SetState(STATE_TYPE::MoveUp);
  down->SetState(STATE_TYPE::MoveDown);
  const float p0 = plain->localPosition().x, u0 = up->localPosition().x, d0 = down->localPosition().x;
  f.Step(60);
  EXPECT_NEAR(plain->localPosition().x, p0 - 61, 1e-3);
  EXPECT_NEAR(up->localPosition().x, u0 - 122, 1e-3);
  EXPECT_NEAR(down->localPosition().x, d0 + 30, 1e-3);  // toward larger x on the enemy's side
  EXPECT_EQ(plain->hitAreaCenter().x, plain->localPosition().x);
}

TEST(ActionMachine, AnActionAnimationThatCannotRunCountsAsPlayedAtOnce) {
  // One action frame: its clock never moves, so the action lands and ends in the frame it starts.
  for (const auto& frames : std::vector<std::vector<std::pair<std::string, int>>>{
           {{"walk_", 4}, {"ready_", 2}, {"action_", 1}, {"damage_", 2}},
           {{"walk_", 4}, {"ready_", 2}, {"damage_", 2}}}) {
    BattleFixture f(Duel());
    rvtest::MonsterFrames(frames);
    RVBattler* dummy = f.Player(DATA::munbi, {0, 0, 0});
    RVBattler* a = f.Enemy(DATA::zonbi, {-100, 0, 0});
    f.StartAll();
    while (f.clock().time() < 0.5f) f.Step();
    ModeRuns runs;
    for (int i = 0; i < 30 + 30 + 60 + 30 + 30; ++i) {
      f.Step();
      runs.Note(a);
    }
    EXPECT_EQ(runs.str(), "Move 29, Ready 30, Move 60, Ready 30, Move 31");
    EXPECT_EQ(dummy->nowHp(), 400);  // two blows
  }
}

}  // namespace
