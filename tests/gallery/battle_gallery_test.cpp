// The battle field in the gallery: the field with both circles, battlers of several body plans in
// each state, mana orbs, projectiles and hit effects, on the game's own cards and art.
#include "battle/action/action_factory.h"
#include "gallery/gallery.h"
#include "support/battle_fixture.h"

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

}  // namespace

RV_GALLERY_SHOTS(Battle, "battle");

}  // namespace rvgallery
