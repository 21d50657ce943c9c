/*
 * Shows one battler, one projectile and one effect on the battle's field without a battle running,
 * above a band of debug inputs. Build creates the objects from the field's templates and leaves
 * handles to them in the scene component; the first frame then starts the fade-in and CPreview,
 * which gives them a card's data and plays their animations. The actor registry stays switched off
 * throughout and serves only as the actors' parent and as the way to the enemy circle.
 */
#include "battle/debug_scene.h"

#include <string>

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/effect_pool.h"
#include "battle/field/projectile.h"
#include "battle/field/summon_circle.h"
#include "battle/hud/battler_gauge.h"
#include "battle/hud/game_field.h"
#include "battle/hud/hud.h"
#include "battle/layout.h"
#include "common/const.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "framework/animation_manager.h"
#include "framework/debug_field.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/layout.h"

namespace {

using L = RVDebugSceneLayout;
using F = RVBattleLayout;

void BuildDebugScene(engine::World& world) {
  engine::Object& root = world.CreateObject(L::kRoot);
  root.AddComponent<engine::ui::Root>();
  RVDebugScene::Build(root, root.AddComponent<RVDebugScene>());
}

// Constructed during static initialisation, which ties the scene's name to its builder before any
// scene is loaded.
engine::SceneRegistration s_scene(L::kScene, BuildDebugScene);

// Null when the parent is null, the template yields no object or the component is not on its top
// object; callers store the result as it is and CPreview checks it later.
template <class T>
T* Make(const char* path, engine::Object* parent) {
  engine::Object* o = parent ? engine::World::current().Instantiate(path, parent) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void RVDebugScene::Build(engine::Object& root, RVDebugScene& scene) {
  root.AddComponent<RVAnimationManager>();
  root.AddChild(L::kCamera).AddComponent<engine::ui::Camera>();

  // The battle's field with its two circles. Its registry is the battle's frame driver: switched
  // off, it neither begins the circles nor steps anything on the field.
  if (engine::Object* field = engine::World::current().Instantiate(F::kFieldTemplate, &root)) {
    scene._gameField = field->GetComponent<RVGameField>();
    if (auto* registry = field->GetComponentInChildren<RVActorManager>(true)) {
      // Must stay off: the preview drives its actors by hand, and a running registry would step
      // them as in a battle.
      registry->SetEnabled(false);
      scene._actorManager = registry;
      engine::Object* actors = &registry->object();
      scene._battler = Make<RVBattler>(F::kBattlerTemplate, actors);
      scene._projectile = Make<RVProjectile>(F::kProjectileTemplate, actors);
      // The effect goes under the field's effect panel, not among the actors; if that panel is not
      // found, Make gets a null parent and there is simply no effect.
      scene._effect = Make<RVEffect>(F::kEffectTemplate, field->Find(F::kEffectPanelName));
    }
  }

  // The inputs' band, pinned to the screen's lower edge as the battle pins its footer.
  engine::Object& band = root.AddChild(L::kInputBand);
  band.AddComponent<engine::ui::Panel>().depth = L::kInputBandDepth;
  root.AddComponent<RVGameHUD>().SetParts(nullptr, &band, nullptr);
  engine::Object& back = band.AddChild("Back");
  // The sprite is placed by its centre, so half the band's height above the bottom puts its lower
  // edge exactly on kBottom.
  back.transform().localPosition = {0, L::kBottom + L::kInputBandHeight * 0.5f, 0};
  auto& shade = back.AddComponent<engine::ui::Sprite>();
  shade.SetAtlas(RVFilter::PlainAtlas());
  shade.spriteName = "Filter";
  shade.size = {RVConst::clientWidth, L::kInputBandHeight};
  shade.color = {0, 0, 0, 0.6f};
  for (int i = 0; i < kInputCount; ++i) {
    const InputEntry& entry = kInputs[static_cast<std::size_t>(i)];
    auto& input = RVMakeDebugInput(band, entry.name, entry.caption, L::InputPosition(i), L::kInputSize, L::kInputDepth);
    input.characterLimit = L::kInputCharacterLimit;
    input.defaultText = entry.hint;
    // All inputs share one handler; the bound entry id tells it which of them changed.
    input.AddOnChange(RVLayout::Bind(scene, &RVDebugScene::OnChangeInput, entry.id));
    scene._inputs[static_cast<std::size_t>(i)] = &input;
  }
  RVScene::AddPartition(root);
}

void RVDebugScene::OnFirstFrame() {
  RVScene::OnFirstFrame();
  // The two routines run side by side, so the preview loads while the scene fades in.
  StartRoutine(CFadeInAndRelease());
  StartRoutine(CPreview());
}

engine::Routine RVDebugScene::CPreview() {
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVcardDBDataCommand* card = data ? data->GetData<RVcardDBDataCommand>(L::kCard) : nullptr;
  RVActorManager* registry = _actorManager.get();
  RVSummonCircle* target = registry ? registry->enemyCircle() : nullptr;
  // The battler, its card and the enemy circle are required; the projectile and the effect are
  // optional and checked one by one below. Stopping here leaves _isShown unset.
  if (!card || !_battler || !target) {
    engine::LogError("Debug: the preview needs the field templates and the card " + std::to_string(static_cast<int>(L::kCard)));
    co_return;
  }
  RVBattler& battler = *_battler;
  // Begun as a player's battler with an empty actor name, as the player's own battlers have in a
  // battle.
  battler.Begin(L::kBattlerId, "", L::kLevel, card, L::kBattlerPosition, /*isPlayer=*/true, 0);
  battler.SetDepth(0);
  for (const char* aid : L::kRangeAids)
    if (engine::Object* o = battler.object().Find(aid)) o->SetActive(true);
  // Its animations (which hold the projectile's and the effect's) and its picture arrive later.
  co_await engine::WaitUntil{[this] {
    // Read again from the handle at every poll, because the battler may be destroyed during the
    // wait. A vanished battler ends the wait as well; otherwise the routine would poll for ever.
    const RVBattler* b = _battler.get();
    return !b || (b->loaded() && b->image() && b->image()->atlas());
  }};
  // The reference taken before the wait is valid only while the handle still is, so this check has
  // to come before its next use.
  if (!_battler) co_return;

  // Shown as it stands once summoned, playing its wait animation.
  if (engine::ui::Sprite* image = battler.image()) image->SetAlpha(1);
  if (engine::ui::Sprite* shadow = battler.shadow()) shadow->object().SetActive(false);
  if (RVBattlerGauge* gauge = battler.gaugeView()) gauge->Run();
  battler.animationController()->Play(card->waitAnim(), true);
  if (RVProjectile* projectile = _projectile.get()) {
    // Started only after the wait, since the projectile's animation arrives with the battler's. It
    // gets the battler as its source and the enemy circle as its target, and lies one depth above
    // the battler.
    projectile->Begin(card->projectileAnim(), L::kProjectilePosition, &battler, target);
    projectile->SetDepth(1);
  }
  if (RVEffect* effect = _effect.get()) {
    effect->Begin(card->actionEffect(), target);
    // Looped: in a battle the registry hides an effect that has played, here it keeps playing.
    if (RVAnimationController* animation = effect->animationController()) animation->Play(card->actionEffect(), true);
  }
  // Set last, once everything present has been started; a missing projectile or effect does not
  // hold it back.
  _isShown = true;
}
