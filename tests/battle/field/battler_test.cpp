// The battler: the summon countdown and the atlas load, knock-back, the lifetime drain, auras, the
// collision shapes in each side's mirror, and a card that selects no behaviour.
#include "battle/field/battler.h"

#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;
using rvtest::Flat;
using rvtest::RecordActions;
using rvtest::Recorder;

BattleData Cards(std::vector<RVcardDBDataCommand> cards) {
  BattleData d;
  d.cards = std::move(cards);
  return d;
}

TEST(Battler, WaitsForItsCountdownAndItsAtlasesThenActs) {
  RVcardDBDataCommand slow = Fighter(DATA::zonbi);
  slow._summonTime = 0.5f;
  slow._image = TEXTURE::_29_zonbi_card;
  RVcardDBDataCommand instant = Fighter(DATA::munbi);
  instant._summonTime = 0;
  instant._image = TEXTURE::_29_zonbi_card;
  BattleFixture f(Cards({slow, instant}), {}, /*pictures=*/true);
  f.registry->SetEnabledAction(false);
  // The first battler loads the atlases (the second's are already held, so ready at once).
  RVBattler* b = f.Player(DATA::munbi, {300, 100, 0});
  RVBattler* a = f.Player(DATA::zonbi, {300, 0, 0});
  EXPECT_TRUE(a->loaded());
  EXPECT_EQ(a->mode(), RVBattler::MODE::Wait);
  EXPECT_FLOAT_EQ(a->spawnRestTime(), 0.5f);
  // A summon time of 0 still waits for the atlases: not alive, not a target.
  EXPECT_FALSE(b->loaded());
  f.Step();
  EXPECT_EQ(b->mode(), RVBattler::MODE::Wait);
  EXPECT_FALSE(b->isAlive());
  bool changed = false;
  EXPECT_FALSE(b->Damage(a, changed));
  int frames = 1;
  while (!b->image()->atlas() && frames < 60) f.Step(), ++frames;
  EXPECT_EQ(b->mode(), RVBattler::MODE::Wait);
  EXPECT_EQ(b->image()->spriteName, "_29_zonbi_card");
  EXPECT_EQ(b->image()->alpha(), 0.5f);  // the card picture, half transparent
  while (b->mode() == RVBattler::MODE::Wait && frames < 60) f.Step(), ++frames;
  EXPECT_TRUE(b->loaded());
  EXPECT_TRUE(b->isAlive());
  EXPECT_EQ(b->image()->alpha(), 1.0f);
  EXPECT_LT(frames, 30);
  // The countdown is battle time: it stands still while the clock is stopped.
  f.clock().SetTimeScale(0);
  f.Step(120);
  EXPECT_EQ(a->mode(), RVBattler::MODE::Wait);
  f.clock().SetTimeScale(1);
  f.Step(31);
  EXPECT_EQ(a->mode(), RVBattler::MODE::Action);
  EXPECT_EQ(a->spawnRestTime(), 0.0f);
}

TEST(Battler, TheKnockBackGaugeEmptiesByTheAttackersValueAndRefills) {
  struct Case {
    int resist, value, hits;
    int knockedOnHit;  // 0: never
    int gaugeAfter;
  };
  const Case cases[] = {{30, 10, 3, 3, 30}, {30, 10, 2, 0, 10}, {25, 10, 3, 3, 25}, {30, 40, 1, 1, 30}, {30, 0, 5, 0, 30}};
  for (const Case& c : cases) {
    RecordActions record({ACTION_CLASS::NearAttackNearTarget});
    RVcardDBDataCommand target = Fighter(DATA::munbi), attacker = Fighter(DATA::zonbi);
    target._hitbackResist = c.resist;
    attacker._hitbackValue = c.value;
    attacker._hitbackResist = 999;  // the attacker's own resistance plays no part
    BattleFixture f(Cards({target, attacker}));
    f.host.sound->SetSoundTable({{24, SOUND_TYPE::Se, "SE_Battle_01_Playknock", false},
                                 {25, SOUND_TYPE::Se, "SE_Battle_02_Enemyknock", false}});
    RVBattler* t = f.Enemy(DATA::munbi, {-100, 0, 0});
    RVBattler* a = f.Player(DATA::zonbi, {100, 0, 0});
    f.StartAll();
    bool changed = false;
    for (int i = 1; i <= c.hits; ++i) {
      t->Damage(a, changed);
      EXPECT_EQ(Recorder(t)->knockers.back(), i == c.knockedOnHit ? a : nullptr) << c.resist << "/" << c.value << " hit " << i;
    }
    EXPECT_EQ(t->hitbackHp(), c.gaugeAfter);
    const auto& rec = f.registry->recordContainer();
    const int knocks = rec.count(DATA::zonbi) && rec.at(DATA::zonbi).count(RECORD_TYPE::KnockBack)
                           ? rec.at(DATA::zonbi).at(RECORD_TYPE::KnockBack) : 0;
    EXPECT_EQ(knocks, c.knockedOnHit ? 1 : 0);
    EXPECT_EQ(f.host.oneShots().size(), c.knockedOnHit ? 1u : 0u);
    if (c.knockedOnHit) EXPECT_EQ(f.host.oneShots().back(), "SE_Battle_02_Enemyknock");  // an enemy was knocked
  }
}

TEST(Battler, AKillingHitKnocksBackAnInstantKillDoesNot) {
  RecordActions record({ACTION_CLASS::NearAttackNearTarget});
  RVcardDBDataCommand weak = Fighter(DATA::munbi), killer = Fighter(DATA::doll);
  weak._hpId = DATA::hp_N_light;
  weak._hitbackResist = 1000;
  killer._effectId = DATA::attack_HN_normal;
  BattleData d = Cards({weak, Fighter(DATA::zonbi), killer});
  d.hp.push_back(Flat(DATA::hp_N_light, 100));
  d.attacks.push_back(rvtest::Attack(DATA::attack_HN_normal, DATA::damage_N_normal, STATE_TYPE::None, DATA::none, 2));
  BattleFixture f(d);
  f.registry->SetEnabledAction(false);
  RVBattler* hit = f.Enemy(DATA::munbi, {-100, 0, 0});
  RVBattler* killed = f.Enemy(DATA::munbi, {-100, 50, 0});
  RVBattler* a = f.Player(DATA::zonbi, {100, 0, 0});
  RVBattler* k = f.Player(DATA::doll, {100, 50, 0});
  f.StartAll();
  bool changed = false;
  EXPECT_TRUE(hit->Damage(a, changed));
  EXPECT_FALSE(killed->Damage(k, changed));
  EXPECT_EQ(Recorder(hit)->knockers, (std::vector<RVBattler*>{a}));
  EXPECT_EQ(Recorder(killed)->knockers, (std::vector<RVBattler*>{nullptr}));
  // A fallen battler takes no more hits, and its behaviour hears of none.
  EXPECT_FALSE(hit->Damage(a, changed));
  EXPECT_EQ(Recorder(hit)->knockers.size(), 1u);
}

TEST(Battler, TheLifetimeDrainEndsItsLifeOnTimeAndTwiceAsFastPoisoned) {
  RVcardDBDataCommand c = Fighter(DATA::zonbi);
  c._summonTime = 0;
  c._moveSpeed = 0;
  BattleData d = Cards({c});
  d.stateTime._poison = 100;
  BattleFixture f(d);
  RVBattler* plain = f.Player(DATA::zonbi, {300, 0, 0});
  RVBattler* poisoned = f.Player(DATA::zonbi, {300, 100, 0});
  f.StartAll();
  f.Step();  // the behaviours' first frame
  poisoned->SetState(STATE_TYPE::Poison);
  const float a0 = plain->nowHp(), b0 = poisoned->nowHp();
  f.Step(60);
  EXPECT_NEAR(a0 - plain->nowHp(), 10.0f, 0.01f);  // 600 HP over 60 s
  EXPECT_NEAR(b0 - poisoned->nowHp(), 20.0f, 0.01f);
  // An untouched battler lives its 60 s; its behaviour fades it out (0.3 s) once it falls.
  engine::Weak<RVBattler> watch(poisoned);
  f.Step(60 * 29 + 30);
  EXPECT_FALSE(watch);  // fallen at 30 s, and gone
  EXPECT_TRUE(plain->isAlive());
  f.Step(60 * 30);
  EXPECT_EQ(f.registry->playerBatllerCount(), 0);
}

// Auras: an aura giver and its allies, arriving and leaving in turn.
class Auras : public ::testing::Test {
 protected:
  static BattleData Data() {
    RVcardDBDataCommand shield = Fighter(DATA::zonbi), cheer = Fighter(DATA::munbi), all = Fighter(DATA::doll);
    shield._boardType = BOARD_TYPE::Invincible;
    cheer._boardType = BOARD_TYPE::StateUp;
    cheer._boardId = DATA::gasuto;
    all._boardType = BOARD_TYPE::StateUpAll;
    all._boardId = DATA::gasuto;
    BattleData d = Cards({shield, cheer, all, Fighter(DATA::gasuto), Fighter(DATA::migo)});
    for (auto& card : d.cards) card._summonTime = 0;
    return d;
  }
  Auras() : f(Data()) { f.registry->SetEnabledAction(false); }
  RVBattler* Arrive(DATA card, bool player = true) {
    RVBattler* b = player ? f.Player(card, {300, y_, 0}) : f.Enemy(card, {-300, y_, 0});
    y_ += 10;
    f.StartAll();
    return b;
  }
  void Kill(RVBattler* b) {
    RVBattler* foe = Arrive(DATA::migo, !b->isPlayer());
    bool changed = false;
    while (b->isAlive()) b->Damage(foe, changed);
  }
  BattleFixture f;
  float y_ = -200;
};

TEST_F(Auras, InvincibleGoesOnAndOffForEveryAlly) {
  RVBattler* before = Arrive(DATA::gasuto);
  RVBattler* shield = Arrive(DATA::zonbi);
  RVBattler* after = Arrive(DATA::migo);
  RVBattler* enemy = Arrive(DATA::gasuto, false);
  for (RVBattler* b : {before, shield, after}) EXPECT_EQ(b->boardCount(BOARD_TYPE::Invincible), 1);
  EXPECT_EQ(enemy->boardCount(BOARD_TYPE::Invincible), 0);  // the other side's is not its ally
  EXPECT_TRUE(after->isInvincible());
  bool changed = false;
  EXPECT_FALSE(after->Damage(enemy, changed));
  EXPECT_EQ(after->nowHp(), 600.0f);
  shield->Board(BOARD_TYPE::Invincible, false);  // the holder loses its own (so it can fall)
  Kill(shield);
  for (RVBattler* b : {before, after}) EXPECT_EQ(b->boardCount(BOARD_TYPE::Invincible), 0);
  EXPECT_TRUE(after->Damage(enemy, changed));
}

TEST_F(Auras, StateUpRaisesOnlyTheCardsItNamesAndEndsTheirDowns) {
  RVBattler* named = Arrive(DATA::gasuto);
  RVBattler* other = Arrive(DATA::migo);
  named->SetState(STATE_TYPE::AttackDown);
  RVBattler* cheer = Arrive(DATA::munbi);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUp), 1);
  EXPECT_EQ(other->boardCount(BOARD_TYPE::StateUp), 0);
  EXPECT_EQ(cheer->boardCount(BOARD_TYPE::StateUp), 0);
  EXPECT_FALSE(named->IsState(STATE_TYPE::AttackDown));  // every aura change clears the Downs
  for (STATE_TYPE up : {STATE_TYPE::AttackUp, STATE_TYPE::DefenceUp, STATE_TYPE::MoveUp}) EXPECT_TRUE(named->IsState(up));
  EXPECT_FALSE(other->IsState(STATE_TYPE::AttackUp));
  // A newcomer the aura names gets it on arrival; all of it goes with the giver.
  RVBattler* late = Arrive(DATA::gasuto);
  EXPECT_EQ(late->boardCount(BOARD_TYPE::StateUp), 1);
  Kill(cheer);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUp), 0);
  EXPECT_EQ(late->boardCount(BOARD_TYPE::StateUp), 0);
  EXPECT_FALSE(named->IsState(STATE_TYPE::AttackUp));
}

TEST_F(Auras, StateUpAllCountsAsTheRulesCountIt) {
  // Kept as the rules give it: a giver counts the allies it names and raises every ally that
  // many times; a newcomer it names raises everyone once; one it does not name is raised once for
  // every named ally; and the withdrawal takes the giver's count off everyone left.
  RVBattler* named = Arrive(DATA::gasuto);
  RVBattler* plain = Arrive(DATA::migo);
  RVBattler* all = Arrive(DATA::doll);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUpAll), 1);
  EXPECT_EQ(plain->boardCount(BOARD_TYPE::StateUpAll), 1);
  EXPECT_EQ(all->boardCount(BOARD_TYPE::StateUpAll), 1);
  RVBattler* named2 = Arrive(DATA::gasuto);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUpAll), 2);
  EXPECT_EQ(plain->boardCount(BOARD_TYPE::StateUpAll), 2);
  EXPECT_EQ(named2->boardCount(BOARD_TYPE::StateUpAll), 1);
  RVBattler* plain2 = Arrive(DATA::migo);
  EXPECT_EQ(plain2->boardCount(BOARD_TYPE::StateUpAll), 2);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUpAll), 2);
  all->Board(BOARD_TYPE::StateUpAll, false);
  Kill(all);
  EXPECT_EQ(named->boardCount(BOARD_TYPE::StateUpAll), 0);
  EXPECT_EQ(plain->boardCount(BOARD_TYPE::StateUpAll), 0);
  EXPECT_EQ(named2->boardCount(BOARD_TYPE::StateUpAll), -1);
  EXPECT_EQ(plain2->boardCount(BOARD_TYPE::StateUpAll), 0);
}

TEST(Battler, RangesAndOffsetsFollowEachSidesMirror) {
  RVcardDBDataCommand c = Fighter(DATA::zonbi);
  c._summonTime = 0;
  c._actionRangeCenter = {60, 10, 0};
  c._actionRangeRadius = 80;
  c._viewRange = 200;
  c._projectilePosition = {-30, 80, 0};
  c._impactPosition = {5, 60, 0};
  BattleFixture f(Cards({c}));
  f.registry->SetEnabledAction(false);
  RVBattler* p = f.Player(DATA::zonbi, {300, 20, 0});
  RVBattler* e = f.Enemy(DATA::zonbi, {-300, 20, 0});
  f.StartAll();
  struct Case {
    RVBattler* b;
    engine::Vec3 action, view, projectile, impact;
    engine::Rect band;
  };
  // Ranges count x forward (toward smaller x for the player); pictures are mirrored on the enemy's.
  const Case cases[] = {
      {p, {240, 60, 0}, {40, 60, 0}, {270, 100, 0}, {305, 80, 0}, {40, -20, 200, 160}},
      {e, {-240, 60, 0}, {-40, 60, 0}, {-270, 100, 0}, {-305, 80, 0}, {-240, -20, 200, 160}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.b->actionRangeCenter(), k.action);
    EXPECT_EQ(k.b->viewRangeCenter(), k.view);
    EXPECT_EQ(k.b->projectilePosition(), k.projectile);
    EXPECT_EQ(k.b->impactPosition(), k.impact);
    EXPECT_EQ(k.b->viewRangeRect(), k.band);
    EXPECT_EQ(k.b->hitAreaCenter(), (engine::Vec3{k.b->localPosition().x, 40, 0}));
  }
  // The player's picture faces the way it walks; the enemy's is mirrored.
  EXPECT_EQ(p->animationController()->sprite()->flip, engine::ui::Sprite::Flip::Nothing);
  EXPECT_EQ(e->animationController()->sprite()->flip, engine::ui::Sprite::Flip::Horizontally);
  EXPECT_EQ(p->hitArea()->size, (engine::Vec2{80, 40}));
  EXPECT_TRUE(p->FrontCheck(301));   // the player's stands ahead of a line behind it
  EXPECT_FALSE(p->FrontCheck(299));
  EXPECT_TRUE(e->FrontCheck(-301));  // the enemy's, mirrored
  EXPECT_FALSE(e->FrontCheck(-299.5f));
}

TEST(Battler, ACardThatSelectsNoBehaviourStandsAndLeavesWhenItFalls) {
  RVcardDBDataCommand none = Fighter(DATA::zonbi);
  none._priorityType = PRIORITY_TYPE::Front;  // an attack with priority Front selects nothing
  none._summonTime = 0;
  BattleFixture f(Cards({none, Fighter(DATA::munbi)}));
  RVBattler* b = f.Player(DATA::zonbi, {300, 0, 0});
  f.StartAll();
  EXPECT_TRUE(b->isAlive());
  EXPECT_EQ(b->action(), nullptr);
  const float hp = b->nowHp();
  f.Step(120);
  EXPECT_EQ(b->localPosition().x, 300.0f);  // never walks
  EXPECT_EQ(b->nowHp(), hp);                 // never drains
  RVBattler* foe = f.Enemy(DATA::munbi, {-300, 0, 0});
  bool changed = false;
  while (b->isAlive()) b->Damage(foe, changed);
  EXPECT_TRUE(f.registry->isListed(b));
  f.Step();
  EXPECT_FALSE(f.registry->isListed(b));
}

}  // namespace
