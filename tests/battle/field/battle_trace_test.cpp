// One seed, one battle: a small battle fought twice with the same seed gives the same trace, frame
// by frame (every actor's id, hit points and position, the finish frame and the win flag), and a
// third time drawn, with the pictures loaded, gives it again. The battle is driven by a test card manager
// (spawns on a schedule, mana orbs) and a test behaviour that walks, strikes at its card's damage
// timing read off the action animation's progress, and shoots for the far attackers.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/random.h"
#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;

class TestFighter final : public RVIAction {
 public:
  void Initialize(RVBattler* b) override {
    RVIAction::Initialize(b);
    b->UpdateCollision();
    b->animationController()->Play(b->data()->walkAnim(), true);
  }

  void OnBattleFrame() override {
    RVBattler* b = battler();
    RVActorManager* r = RVActorManager::instance();
    if (!b || !r || r->isPaused() || !r->isEnabledAction()) return;
    const float dt = RVNetworkManager::instance()->deltaTime();
    const float now = RVNetworkManager::instance()->time();
    b->Slip(b->maxHp() / b->data()->aliveTime() * dt);
    if (!b->isAlive()) {
      b->Dead();
      return;
    }
    RVAnimationController* animation = b->animationController();
    if (_acting) {
      // The strike lands when the action animation's progress reaches the card's damage timing.
      if (!_struck && animation->rate() >= b->data()->damageTiming()) {
        _struck = true;
        if (_target && _target->isAlive()) {
          if (b->isFar()) {
            r->Projectile(b->data()->projectileAnim(), b->projectilePosition(), b, _target);
          } else {
            bool changed = false;
            _target->Damage(b, changed);
            r->PlayEffect(b->data()->actionEffect(), _target);
          }
        }
      }
      if (!animation->isPlaying()) {
        _acting = false;
        _next = now + b->data()->actionFrequency();
        animation->Play(b->data()->walkAnim(), true);
      }
      return;
    }
    RVActor* nearest = nullptr;
    float best = 0;
    for (RVActor* a : r->list()) {
      if (!a->isAlive() || a->isPlayer() == b->isPlayer()) continue;
      const engine::Vec3 d = a->hitAreaCenter() - b->actionRangeCenter();
      const float dist = d.x * d.x + d.y * d.y;
      const float reach = a->hitAreaRadius() + b->actionRangeRadius();
      if (dist <= reach * reach && (!nearest || dist < best)) nearest = a, best = dist;
    }
    if (!nearest) {
      engine::Vec3 p = b->localPosition();
      p.x += (b->isPlayer() ? -1.0f : 1.0f) * dt * static_cast<float>(b->data()->moveSpeed());
      b->object().transform().localPosition = p;
      b->UpdateCollision();
    } else if (now >= _next) {
      _acting = true;
      _struck = false;
      _target = nearest;
      animation->Play(b->data()->actionAnim(), false);
    }
  }

  void OnImpact(RVActor* target) override {
    bool changed = false;
    if (target) target->Damage(battler(), changed);
  }
  void OnDamage(RVBattler* knocker) override {
    if (!knocker || !battler()) return;
    engine::Vec3 p = battler()->localPosition();
    p.x += battler()->isPlayer() ? 30.0f : -30.0f;  // thrown back
    battler()->object().transform().localPosition = p;
    battler()->UpdateCollision();
  }
  void TargetCheck(RVActor* target) override {
    if (_target == target) _target = nullptr;
  }

 private:
  bool _acting = false;
  bool _struck = false;
  float _next = 0;
  RVActor* _target = nullptr;
};

struct Trace {
  std::vector<std::string> frames;
  int finishFrame = -1;
  bool win = false;
};

Trace Fight(std::uint32_t seed, bool drawn) {
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::NearAttackNearTarget,
                                     [](engine::Object& o) -> RVIAction& { return o.AddComponent<TestFighter>(); });
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::FarAttackNearTarget,
                                     [](engine::Object& o) -> RVIAction& { return o.AddComponent<TestFighter>(); });
  RVcardDBDataCommand brute = Fighter(DATA::zonbi), archer = Fighter(DATA::munbi);
  archer._actionType = ACTION_TYPE::FarAttack;
  archer._actionRangeCenter = {150, 0, 0};
  archer._actionRangeRadius = 180;
  archer._hitbackValue = 30;
  archer._moveSpeed = 40;
  BattleData d;
  d.cards = {brute, archer};
  d.hp = {Flat(DATA::hp_circle, 300), Flat(DATA::hp_N_normal, 400)};
  d.enemyCircleHp = 300;
  Trace trace;
  {
    BattleFixture f(d, {960, 720, drawn, seed}, drawn);
    int frame = 0;
    f.cards->step = [&] {
      // Each side gets a battler every 1.5 s at a random height, one orb every 2.5 s.
      if (frame % 90 == 0) {
        const DATA card = (frame / 90) % 3 == 2 ? DATA::munbi : DATA::zonbi;
        f.Player(card, {650, engine::random::Range(-250.0f, 250.0f), 0});
        f.Enemy(card, {-650, engine::random::Range(-250.0f, 250.0f), 0});
      }
      if (frame % 150 == 0) f.registry->Mana(MANA_TYPE::Random);
    };
    for (; frame < 60 * 90 && trace.finishFrame < 0; ++frame) {
      // Drawn as a window draws: one picture for every few steps of the logic.
      f.host.game.world().Step(engine::testing::Headless::kStep, -1.0f, drawn && frame % 5 == 0);
      std::ostringstream line;
      for (RVActor* a : f.registry->list())
        line << a->id() << ':' << a->nowHp() << '@' << a->localPosition().x << ',' << a->localPosition().y << ' ';
      trace.frames.push_back(line.str());
      if (f.registry->isFinished()) {
        trace.finishFrame = frame;
        trace.win = f.registry->isWin();
      }
    }
  }
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::NearAttackNearTarget, {});
  RVActionFactory::ReplaceForTesting(ACTION_CLASS::FarAttackNearTarget, {});
  return trace;
}

void ExpectSame(const Trace& a, const Trace& b) {
  ASSERT_EQ(a.frames.size(), b.frames.size());
  for (std::size_t i = 0; i < a.frames.size(); ++i) ASSERT_EQ(a.frames[i], b.frames[i]) << "frame " << i;
  EXPECT_EQ(a.finishFrame, b.finishFrame);
  EXPECT_EQ(a.win, b.win);
}

TEST(BattleTrace, OneSeedGivesTheSameBattleFrameByFrameDrawnOrNot) {
  const Trace first = Fight(2024, false);
  ASSERT_GT(first.finishFrame, 0) << "the battle must end for the trace to cover it";
  const Trace second = Fight(2024, false);
  ExpectSame(first, second);
  const Trace drawn = Fight(2024, true);
  ExpectSame(first, drawn);
  // And another seed gives another battle.
  const Trace other = Fight(7, false);
  EXPECT_NE(first.frames, other.frames);
}

}  // namespace
