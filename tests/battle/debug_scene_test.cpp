// The developer's preview scene: the battle's own field, circles, battler, projectile and effect
// templates shown without a battle running, and its 18 inputs, each taking typed text and
// reporting to the one handler.
#include "battle/debug_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/effect_pool.h"
#include "battle/field/projectile.h"
#include "battle/field/summon_circle.h"
#include "battle/hud/game_field.h"
#include "data/game_data.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "support/battle_scene.h"

namespace {

using L = RVDebugSceneLayout;
using INPUT = RVDebugScene::INPUT;
using engine::testing::Headless;

class RecordingDebugScene final : public RVDebugScene {
 public:
  std::vector<INPUT> changes;
  void OnChangeInput(INPUT input) override { changes.push_back(input); }
};

// Loads the preview (the registered scene, or its layout on a controller that records the
// handler's calls) and waits until it is shown and its fade-in has released the touches.
template <class Scene>
Scene* LoadPreview(Headless& game, bool recording) {
  if (recording)
    game.world().RegisterScene(L::kScene, [](engine::World& w) {
      engine::Object& root = w.CreateObject(L::kRoot);
      root.AddComponent<engine::ui::Root>();
      RVDebugScene::Build(root, root.AddComponent<RecordingDebugScene>());
    });
  game.LoadScene(L::kScene);
  auto* scene = game.world().FindComponent<Scene>();
  if (!scene) return nullptr;
  const bool ready = rvtest::StepUntil(
      game, [scene] { return scene->isShown() && !RVFadeManager::instance()->isFading(); }, 300);
  EXPECT_TRUE(ready) << "the preview never came up";
  return scene;
}

bool Near(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

TEST(DebugScene, HoldsTheFieldItsCirclesAndTheThreeTemplatesWithoutRunningABattle) {
  Headless game;
  RVDebugScene* scene = LoadPreview<RVDebugScene>(game, false);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(game.world().sceneName(), "Debug");

  // The battle's field template with its registry and both circles; the registry is off.
  ASSERT_NE(scene->gameField(), nullptr);
  RVActorManager* registry = scene->actorManager();
  ASSERT_NE(registry, nullptr);
  EXPECT_FALSE(registry->enabled());
  ASSERT_NE(registry->playerCircle(), nullptr);
  ASSERT_NE(registry->enemyCircle(), nullptr);
  EXPECT_TRUE(registry->enemyCircle()->object().activeInHierarchy());

  // The battler of the preview card on the player's side, its picture full and its wait
  // animation playing, its range aids shown.
  RVBattler* battler = scene->battler();
  ASSERT_NE(battler, nullptr);
  const RVcardDBDataCommand* card = battler->data();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->id(), L::kCard);
  EXPECT_TRUE(battler->isPlayer());
  EXPECT_EQ(battler->object().parent()->GetComponent<RVActorManager>(), registry);
  ASSERT_NE(battler->image()->atlas(), nullptr);
  EXPECT_FLOAT_EQ(battler->image()->alpha(), 1);
  ASSERT_NE(battler->animationController()->data(), nullptr);
  EXPECT_EQ(battler->animationController()->data()->id(), card->waitAnim());
  for (const char* aid : L::kRangeAids) EXPECT_TRUE(battler->object().Find(aid)->activeSelf()) << aid;

  // Its shot on the way to the enemy circle, and its hit effect on that circle.
  RVProjectile* projectile = scene->projectile();
  ASSERT_NE(projectile, nullptr);
  EXPECT_TRUE(projectile->object().activeInHierarchy());
  EXPECT_EQ(projectile->shooter(), battler);
  EXPECT_EQ(projectile->target(), registry->enemyCircle());
  EXPECT_EQ(projectile->animationController()->data()->id(), card->projectileAnim());
  RVEffect* effect = scene->effect();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->object().activeInHierarchy());
  EXPECT_EQ(effect->target(), registry->enemyCircle());
  EXPECT_EQ(effect->animationController()->data()->id(), card->actionEffect());
  EXPECT_TRUE(Near(effect->object().transform().localPosition, registry->enemyCircle()->impactPosition()));

  // Seconds later nothing of a battle has happened: the battler never started acting (its
  // summon time is long over), the shot hangs where it was begun, the effect is still shown,
  // nothing was listed and no circle was begun.
  ASSERT_LT(card->summonTime(), 3);
  game.Step(180);
  EXPECT_EQ(battler->mode(), RVBattler::MODE::Wait);
  EXPECT_FALSE(battler->isAlive());
  EXPECT_EQ(battler->action(), nullptr);
  EXPECT_TRUE(Near(battler->object().transform().localPosition, L::kBattlerPosition));
  EXPECT_TRUE(Near(projectile->object().transform().localPosition, L::kProjectilePosition));
  EXPECT_FALSE(projectile->isImpacted());
  EXPECT_TRUE(effect->object().activeInHierarchy());
  EXPECT_TRUE(registry->list().empty());
  EXPECT_EQ(registry->enemyCircle()->maxHp(), 0);
  EXPECT_FALSE(registry->isFinished());
  // The pictures still animate.
  EXPECT_TRUE(battler->animationController()->spriteAnimation()->isPlaying());
}

TEST(DebugScene, EveryInputTakesTypedTextAndCallsTheHandler) {
  Headless game;
  RecordingDebugScene* scene = LoadPreview<RecordingDebugScene>(game, true);
  ASSERT_NE(scene, nullptr);
  const float bottom = RVGameManager::instance().AnchorPositionBottom({0, L::kBottom, 0}).y;
  // Each input gets a text of its own, so that one typed into the wrong input shows.
  auto text = [](const RVDebugScene::InputEntry& e) { return std::to_string(static_cast<int>(e.id)) + ".5, -3"; };
  for (const RVDebugScene::InputEntry& entry : RVDebugScene::kInputs) {
    SCOPED_TRACE(entry.name);
    engine::ui::InputField* input = scene->input(entry.id);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->object().name(), entry.name);
    // Empty, it shows the form of its value.
    EXPECT_EQ(input->label->text(), entry.hint);
    // On the screen, above its lower edge.
    const engine::Vec2 at = rvtest::UiPoint(input->object());
    EXPECT_GT(at.y - L::kInputSize.y * 0.5f, bottom);
    EXPECT_LT(std::abs(at.x) + L::kInputSize.x * 0.5f, 480);
    // A tap on its centre selects this input and no other; typing reaches the handler once.
    game.Tap(at);
    ASSERT_TRUE(input->isSelected());
    scene->changes.clear();
    game.Type(text(entry));
    EXPECT_EQ(input->value(), text(entry));
    EXPECT_EQ(scene->changes, std::vector<INPUT>{entry.id});
    game.Step();
    EXPECT_EQ(input->label->text(), text(entry));
  }
  // Typing went only where it was meant to.
  for (const RVDebugScene::InputEntry& entry : RVDebugScene::kInputs)
    EXPECT_EQ(scene->input(entry.id)->value(), text(entry)) << entry.name;
}

}  // namespace
