// The battle field in the gallery: the field with both circles, battlers of several body plans in
// each state, mana orbs, projectiles and hit effects, on the game's own cards and art.
#include "battle/action/action_factory.h"
#include "gallery/gallery.h"
#include "support/battle_fixture.h"
#include "support/hand_fixture.h"

namespace rvgallery {
namespace {

using rvtest::BattleFixture;
using rvtest::BuiltData;

// One monster of each body plan a side: humanoid, blob, flyer, quadruped, tentacled; insect,
// fishman, orb, tree, wisp.
constexpr DATA kPlayerCards[] = {DATA::zonbi, DATA::syogosu, DATA::syaggai, DATA::gasuto, DATA::kutonian};
constexpr DATA kEnemyCards[] = {DATA::migo, DATA::dagon, DATA::uchuukaranoiro, DATA::kuroikoyagi, DATA::honoonosei};

// Both sides in two rows across the field, standing still (actions held) or walking.
void Line(BattleFixture& f, float playerY, float enemyY, bool start, bool walk = false) {
  f.registry->SetEnabledAction(walk);
  for (int i = 0; i < 5; ++i) {
    const float x = -640 + 320 * static_cast<float>(i);
    f.Player(kPlayerCards[i], {x + 60, playerY, 0}, 20);
    f.Enemy(kEnemyCards[i], {x - 60, enemyY, 0}, 20);
  }
  if (start) f.StartAll();
}

// Every battler plays the animation `pick` chooses, `frames` frames in.
void PlayAll(BattleFixture& f, DATA (*pick)(const RVcardDBDataCommand&), bool loop, int frames) {
  for (RVActor* a : f.registry->list())
    if (auto* b = dynamic_cast<RVBattler*>(a)) b->animationController()->Play(pick(*b->data()), loop);
  f.Step(frames);
}

Add field({"battle", RVBattleLayout::kFieldTemplate,
           {{"Empty", [](rvtest::ScreenHost& host) {
               BattleFixture f(host, BuiltData{});
               Settle(host.game);
             }},
            {"Battle", [](rvtest::ScreenHost& host) {
               BattleFixture f(host, BuiltData{});
               Line(f, 160, -140, true, true);
               f.Step(60);  // both sides walk toward the middle
               // Far shots in the air, orbs falling, a hit flashing, the enemy circle hurt.
               static const RVcardDBDataCommand archer = [] {
                 RVcardDBDataCommand c = *RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(DATA::sotonarujusyaB);
                 c._projectileSpeed = 18;
                 c._projectileType = PROJECTILE_TYPE::ParabolaAngle;
                 c._projectileAngle = 1;
                 return c;
               }();
               RVBattler* shooter = f.registry->Spawn(20, &archer, {560, 20, 0}, true);
               f.StartAll();
               f.registry->Projectile(DATA::projectile_fire, shooter->projectilePosition(), shooter, f.registry->enemyCircle());
               f.registry->Projectile(DATA::projectile_ice, shooter->projectilePosition() + engine::Vec3{0, -60, 0}, shooter,
                                      f.registry->list()[3]);
               for (MANA_TYPE m : {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow}) f.registry->Mana(m);
               f.registry->PlayEffect(DATA::effect_explosion, f.registry->list()[2]);
               bool changed = false;
               for (int i = 0; i < 2; ++i) f.registry->enemyCircle()->Damage(shooter, changed);
               f.Step(20);
             }}}});

Add battler({"battle", RVBattleLayout::kBattlerTemplate,
             {{"Summoning", [](rvtest::ScreenHost& host) {
                 // Half transparent card pictures and shadows while the countdown runs.
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, false);
                 f.Step(30);
               }},
              {"Walking", [](rvtest::ScreenHost& host) {
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, true);
                 PlayAll(f, [](const RVcardDBDataCommand& c) { return c.walkAnim(); }, true, 7);
               }},
              {"Acting", [](rvtest::ScreenHost& host) {
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, true);
                 PlayAll(f, [](const RVcardDBDataCommand& c) { return c.actionAnim(); }, false, 12);
               }},
              {"Hit", [](rvtest::ScreenHost& host) {
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, true);
                 PlayAll(f, [](const RVcardDBDataCommand& c) { return c.damageAnim(); }, true, 5);
               }},
              {"StatusIcons", [](rvtest::ScreenHost& host) {
                 // The nine status icons each card's atlas carries, hung where the battler's gauge
                 // shows them.
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, true);
                 const char* icons[] = {"AttackUpIcon", "DefenceUpIcon", "MoveUpIcon", "AttackDownIcon", "DefenceDownIcon",
                                        "MoveDownIcon", "BlindIcon", "PoisonIcon", "FreezeIcon", "AttackUpIcon"};
                 int i = 0;
                 for (RVActor* a : f.registry->list()) {
                   auto* b = dynamic_cast<RVBattler*>(a);
                   if (!b) continue;
                   const RVTextureData* art = RVResourceManager::instance().GetTextureData(b->data()->image());
                   auto& icon = b->gauge()->AddChild("Icon").AddComponent<engine::ui::Sprite>();
                   icon.SetAtlas(engine::gfx::Atlas::Load("Textures/" + art->fileName()));
                   icon.spriteName = icons[i++ % 10];
                   icon.MakePixelPerfect();
                   icon.depth = 2;
                   b->gauge()->transform().localPosition = {0, 110, 0};
                 }
                 f.Step(2);
               }},
              {"Ranges", [](rvtest::ScreenHost& host) {
                 // The range aids a developer turns on: the action ellipse, the view band and the
                 // actionable line.
                 BattleFixture f(host, BuiltData{});
                 Line(f, 120, -120, true);
                 for (RVActor* a : f.registry->list())
                   if (auto* b = dynamic_cast<RVBattler*>(a))
                     for (const char* part : {"ActionRange", "ViewRange", "ActionableLine"}) b->object().Find(part)->SetActive(true);
                 PlayAll(f, [](const RVcardDBDataCommand& c) { return c.waitAnim(); }, true, 3);
               }}}});

Add mana({"battle", RVBattleLayout::kManaTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                       // The four colours at different moments of
                                                       // their fall and bounce.
                                                       BattleFixture f(host, BuiltData{});
                                                       for (MANA_TYPE m : {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green,
                                                                           MANA_TYPE::Yellow, MANA_TYPE::Random, MANA_TYPE::Random}) {
                                                         f.registry->Mana(m);
                                                         f.Step(8);
                                                       }
                                                     }}}});

Add projectile({"battle", RVBattleLayout::kProjectileTemplate,
                {{"", [](rvtest::ScreenHost& host) {
                   // Every projectile picture on its way from the right to the left.
                   BattleFixture f(host, BuiltData{});
                   static const RVcardDBDataCommand slow = [] {
                     RVcardDBDataCommand c = *RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(DATA::sotonarujusyaB);
                     c._projectileSpeed = 20;
                     c._projectileType = PROJECTILE_TYPE::StraightAngle;
                     return c;
                   }();
                   f.registry->SetEnabledAction(false);
                   RVBattler* shooter = f.registry->Spawn(0, &slow, {600, 0, 0}, true);
                   f.StartAll();
                   const DATA shots[] = {DATA::projectile_fire, DATA::projectile_ice, DATA::projectile_poison, DATA::projectile_dark,
                                         DATA::projectile_light};
                   for (int i = 0; i < 5; ++i)
                     f.registry->Projectile(shots[i], {400, -200 + 100 * static_cast<float>(i), 0}, shooter, f.registry->enemyCircle());
                   f.Step(45);
                 }}}});

Add effect({"battle", RVBattleLayout::kEffectTemplate,
            {{"", [](rvtest::ScreenHost& host) {
               // Hit effects playing on a row of battlers.
               BattleFixture f(host, BuiltData{});
               Line(f, 120, -120, true);
               const DATA effects[] = {DATA::effect_hit, DATA::effect_slash, DATA::effect_bite, DATA::effect_burst,
                                       DATA::effect_explosion, DATA::effect_heal, DATA::effect_buff, DATA::effect_debuff,
                                       DATA::effect_poison, DATA::effect_freeze};
               int i = 0;
               for (RVActor* a : f.registry->list())
                 if (dynamic_cast<RVBattler*>(a) && i < 10) f.registry->PlayEffect(effects[i++], a);
               f.Step(4);
             }}}});

// A battle of the first world under way: the starter deck at level 20 fought by auto play for a
// while, so both sides stand on the field, orbs fall, gauges count down and fill.
rvtest::HandOptions StarterHand(bool begin = true) {
  rvtest::HandOptions o;
  o.begin = begin;
  o.record = [](RVMainInfo&) { RVAutoBattle::MakePlayer(RVAutoBattle::StarterDeck(), 20); };
  return o;
}

// A finger that picked a card up at `from` and holds it at `to`.
void HoldDragged(engine::testing::Headless& game, engine::Vec2 from, engine::Vec2 to) {
  game.Press(from);
  game.Step();
  for (int i = 1; i <= 12; ++i) {
    game.MoveTo(from + (to - from) * (static_cast<float>(i) / 12));
    game.Step();
  }
  game.Step(8);  // the lift has grown
}

void Fight(rvtest::HandFixture& f, double seconds) {
  f.cards->SetAutoMode(true);
  f.field.clock().SetTimeScale(6);
  f.StepUntil(seconds);
  f.field.clock().SetTimeScale(1);
  f.cards->SetAutoMode(false);
}

Add hud({"battle", RVHudLayout::kTemplate,
         {{"Battle", [](rvtest::ScreenHost& host) {
             rvtest::HandFixture f(host, BuiltData{SHEET::stage_0105}, StarterHand());
             Fight(f, 36);
             f.SetMana(6, 4, 5, 3);
             // A card picked up to read it, one summon still counting down, orbs on their way.
             f.host().game.Tap(rvtest::HandFixture::UiOf(f.Card(2)->object()));
             f.field.Player(f.Card(4)->data()->id(), {560, 120, 0}, 20);
             f.registry().Mana(MANA_TYPE::Random);
             f.Step(24);
           }},
          {"FullMana", [](rvtest::ScreenHost& host) {
             // Every gauge at 30, in gold; the hand all playable.
             rvtest::HandFixture f(host, BuiltData{SHEET::stage_0105}, StarterHand());
             f.Step(40);
             f.SetMana(30, 30, 30, 30);
             f.Step(2);
           }},
          {"FirstTutorial", [](rvtest::ScreenHost& host) {
             // The first battle as the tutorial starts it: no mana, no hand change, no auto button.
             rvtest::HandOptions o = StarterHand(false);
             o.record = nullptr;
             rvtest::HandFixture f(host, BuiltData{SHEET::stage_0001}, o);
             f.cards->SetEnabledChange(false);
             f.cards->SetEnabledAutoButton(false);
             f.cards->Begin();
             f.Step(40);
           }}}});

Add card({"battle", RVHudLayout::kCardTemplate,
          {{"Hand", [](rvtest::ScreenHost& host) {
              // At rest: one card selected; those the mana does not cover are grey.
              rvtest::HandFixture f(host, BuiltData{SHEET::stage_0105}, StarterHand());
              f.registry().SetEnabledAction(false);
              f.Step(40);
              f.SetMana(2, 1, 2, 1);
              f.host().game.Tap(rvtest::HandFixture::UiOf(f.Card(1)->object()));
              f.Step(4);
            }},
           {"Dragged", [](rvtest::ScreenHost& host) {
              // A card on its way to the circle: only its monster's art follows the finger.
              rvtest::HandFixture f(host, BuiltData{SHEET::stage_0105}, StarterHand());
              f.registry().SetEnabledAction(false);
              f.Step(40);
              f.SetMana(30, 30, 30, 30);
              engine::testing::Headless& game = f.host().game;
              const engine::Vec2 from = rvtest::HandFixture::UiOf(f.Card(0)->object());
              const engine::Vec2 to = f.UiOfField({640, -60, 0}) - engine::Vec2{0, 100};
              HoldDragged(game, from, to);
            }},
           {"SummonOver", [](rvtest::ScreenHost& host) {
              // At the limit of 30: the marker over the art says the circle is full.
              rvtest::HandFixture f(host, BuiltData{SHEET::stage_0105}, StarterHand());
              f.registry().SetEnabledAction(false);
              for (int i = 0; i < RVConst::summonLimitNum; ++i)
                f.field.Player(DATA::zonbi, {80 + 60.0f * static_cast<float>(i % 10), -180 + 120.0f * static_cast<float>(i / 10), 0});
              f.Step(150);  // their summons have counted down
              f.SetMana(30, 30, 30, 30);
              engine::testing::Headless& game = f.host().game;
              const engine::Vec2 from = rvtest::HandFixture::UiOf(f.Card(3)->object());
              const engine::Vec2 to = f.UiOfField({700, 0, 0}) - engine::Vec2{0, 100};
              HoldDragged(game, from, to);
            }}}});

}  // namespace

RV_GALLERY_SHOTS(Battle, "battle");

}  // namespace rvgallery
