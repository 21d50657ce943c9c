// The battle field's object templates: the field itself (background, the actor registry with the
// two summon circles and their HP bars, the effect panel) and the battler, projectile, mana orb
// and hit effect the registry makes. Every place and name comes from battle/layout.h.
#include "battle/battle_look.h"
#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "battle/field/effect_pool.h"
#include "battle/field/mana_orb.h"
#include "battle/field/projectile.h"
#include "battle/field/summon_circle.h"
#include "battle/hud/battler_gauge.h"
#include "battle/hud/game_field.h"
#include "battle/layout.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "framework/sprite_animation.h"

namespace {

using L = RVBattleLayout;

// A sprite driven by an animation row: the picture, its frame stepper and the row player.
RVAnimationController& AddAnimated(engine::Object& o, engine::ui::Sprite*& sprite, int depth) {
  // The sprite goes out through the reference parameter because the caller needs it too: each
  // builder hands it to its actor with SetImage, while the returned controller is kept separately
  // for playing rows.
  sprite = &o.AddComponent<engine::ui::Sprite>();
  sprite->depth = depth;
  auto& animation = o.AddComponent<RVSpriteAnimation>();
  auto& controller = o.AddComponent<RVAnimationController>();
  // Both parts must already sit on the object, since the controller is given pointers to them
  // rather than creating its own.
  controller.SetParts(sprite, &animation);
  return controller;
}

// Builds one side's circle under `parent`. The two sides share the whole structure and differ only
// in name, position, sprites and the way the bar empties, so a change here reaches both. The
// returned reference lets BuildField pass the circle to the registry.
RVSummonCircle& BuildCircle(engine::Object& parent, bool isPlayer) {
  engine::Object& o = parent.AddChild(isPlayer ? L::kPlayerCircleName : L::kEnemyCircleName);
  o.transform().localPosition = isPlayer ? L::kPlayerCirclePosition : L::kEnemyCirclePosition;
  RVLayout::Panel(o, L::kCircleDepth);
  auto& circle = o.AddComponent<RVSummonCircle>();
  engine::Object& area = o.AddChild("HitArea");
  // Twice as wide as high: a ground circle drawn flattened to half its depth.
  // RVSummonCircle::Begin sets the size again from its own kRadius in the same 2:1 shape, so the
  // two must stay in step.
  circle.SetHitArea(&RVBattleLook::kField.Sprite(area, isPlayer ? L::kPlayerCircleSprite : L::kEnemyCircleSprite,
                                                 {2 * L::kCircleRadius, L::kCircleRadius}, 0));

  engine::Object& gauge = o.AddChild("HpGauge");
  gauge.transform().localPosition = L::kCircleGaugeOffset;
  RVLayout::Panel(gauge, L::kCircleGaugeDepth);
  auto& frame = RVBattleLook::kField.Sprite(gauge.AddChild("Frame"), L::kCircleGaugeFrame, L::kCircleGaugeSize, 0);
  frame.type = engine::ui::Sprite::Type::Sliced;
  // The fill is 8 units smaller than its frame each way, which leaves a 4 unit border when both
  // share a centre. Its depth is 1 against the frame's 0.
  auto& fill = RVBattleLook::kField.Sprite(gauge.AddChild("Fill"),
                                           isPlayer ? L::kPlayerCircleGaugeFill : L::kEnemyCircleGaugeFill,
                                           {L::kCircleGaugeSize.x - 8, L::kCircleGaugeSize.y - 8}, 1);
  fill.type = engine::ui::Sprite::Type::Filled;
  auto& bar = gauge.AddComponent<engine::ui::ProgressBar>();
  bar.foreground = &fill;
  // Each bar empties toward its own side's edge of the screen.
  bar.fillDirection = isPlayer ? engine::ui::ProgressBar::FillDirection::RightToLeft
                               : engine::ui::ProgressBar::FillDirection::LeftToRight;
  // The circle keeps only a weak reference to the bar, which the gauge object owns as its
  // component. From here on the circle alone sets the bar's value, between 0 and 1.
  circle.SetGauge(&bar);
  return circle;
}

// Builds the field from the root down. The scale on the root applies to everything below it, so
// the positions and sizes of the children are in unscaled field units.
void BuildField(engine::Object& root) {
  root.transform().localScale = {L::kFieldScale, L::kFieldScale, 1};
  root.AddComponent<RVGameField>();
  engine::Object& background = root.AddChild("Background");
  RVLayout::Panel(background, L::kBackgroundDepth);
  auto& picture = background.AddComponent<engine::ui::Picture>();
  picture.SetTexture(L::kBackground);
  picture.size = L::kFieldSize;

  engine::Object& actors = root.AddChild(L::kActorManagerName);
  auto& registry = actors.AddComponent<RVActorManager>();
  RVSummonCircle& player = BuildCircle(actors, true);
  RVSummonCircle& enemy = BuildCircle(actors, false);
  // The effect panel hangs beside the actor object, not under it, so effects have a panel and
  // depth of their own, apart from the circles.
  engine::Object& effects = root.AddChild(L::kEffectPanelName);
  RVLayout::Panel(effects, L::kEffectDepth);
  // Comes last because the registry takes pointers to both circles and the effect panel, which
  // must all exist by then.
  registry.SetParts(&player, &enemy, &effects);
}

// Gathers the battler's pieces in a local Parts and hands them over in one go at the end. Until
// SetParts runs, the battler component exists but knows none of its children.
void BuildBattler(engine::Object& root) {
  RVBattler::Parts parts;
  parts.panel = &RVLayout::Panel(root, L::kActorDepth);
  auto& battler = root.AddComponent<RVBattler>();
  parts.hitArea = &RVBattleLook::kField.Sprite(root.AddChild("HitArea"), L::kGroundShadow, {0, 0}, 0);
  // The range aids are hidden; a developer turns them on to see what a battler reaches.
  engine::Object& range = root.AddChild("ActionRange");
  // The sprite is made before its object is switched off, so the battler still receives a valid
  // pointer to a hidden aid. The same holds for the view band and the line below.
  parts.actionRange = &RVBattleLook::kField.Sprite(range, L::kRangeEllipse, {0, 0}, 0);
  range.SetActive(false);
  engine::Object& view = root.AddChild("ViewRange");
  parts.viewRange = &RVBattleLook::kField.Sprite(view, L::kRangeBand, {0, L::kViewBandHeight}, 0);
  view.SetActive(false);
  engine::Object& line = root.AddChild("ActionableLine");
  parts.actionableLine = &RVBattleLook::kField.Sprite(line, L::kRangeLine, {2, 2}, 0);
  line.SetActive(false);
  engine::Object& shadow = root.AddChild("Shadow");
  parts.shadow = &shadow.AddComponent<engine::ui::Sprite>();
  parts.shadow->depth = 1;
  engine::Object& image = root.AddChild("Image");
  // AddAnimated fills parts.image as well as returning the controller, so parts.image may be used
  // only after this statement, as the drawing links below do.
  parts.animationController = &AddAnimated(image, parts.image, 1);
  parts.gauge = &root.AddChild("Gauge");
  RVLayout::Panel(*parts.gauge, L::kBattlerGaugeDepth);
  // The battler stands on its ground ring, and the ring lies inside the range aid around it.
  parts.image->drawnOn = parts.hitArea;
  parts.hitArea->drawnOn = parts.actionRange;
  RVBattlerGauge::Build(*parts.gauge, battler);
  // The image and hit area are passed twice: in Parts for the battler's own use, then through the
  // setters that the other actors here use as well. Leaving out either call would leave one of the
  // two without them.
  battler.SetParts(parts);
  battler.SetImage(parts.image);
  battler.SetHitArea(parts.hitArea);
}

// The art sits on a child while the projectile moves, turns and scales the root, so flight never
// disturbs the sprite's own transform.
void BuildProjectile(engine::Object& root) {
  auto& panel = RVLayout::Panel(root, L::kActorDepth);
  auto& projectile = root.AddComponent<RVProjectile>();
  engine::ui::Sprite* sprite = nullptr;
  RVAnimationController& controller = AddAnimated(root.AddChild("Image"), sprite, 0);
  projectile.SetParts(&controller, &panel);
  projectile.SetImage(sprite);
}

// The panel starts at the falling depth. The orb keeps this pointer so that it can change the
// depth itself when it sets off for the gauge.
void BuildMana(engine::Object& root) {
  auto& panel = RVLayout::Panel(root, L::kManaFallDepth);
  auto& orb = root.AddComponent<RVMana>();
  orb.SetPanel(&panel);
  // The first colour's sprite and the zero size only last until RVMana::Begin, which picks the
  // sprite for the real colour and sizes it to match.
  orb.SetImage(&RVBattleLook::kField.Sprite(root.AddChild("Image"), L::kManaSprites[0], {0, 0}, 0));
}

void BuildEffect(engine::Object& root) {
  auto& effect = root.AddComponent<RVEffect>();
  engine::ui::Sprite* sprite = nullptr;
  effect.SetAnimationController(&AddAnimated(root.AddChild("Image"), sprite, 0));
  effect.SetImage(sprite);
  // An effect is built hidden, the state in which it waits in the pool. RVEffect::Begin switches
  // it on and its battle frame switches it off again.
  root.SetActive(false);
}

// These objects have static storage, so constructing them ties each layout name to its builder
// without any explicit call. A new template needs a line here as well as a builder.
engine::TemplateRegistration s_field(L::kFieldTemplate, BuildField);
engine::TemplateRegistration s_battler(L::kBattlerTemplate, BuildBattler);
engine::TemplateRegistration s_projectile(L::kProjectileTemplate, BuildProjectile);
engine::TemplateRegistration s_mana(L::kManaTemplate, BuildMana);
engine::TemplateRegistration s_effect(L::kEffectTemplate, BuildEffect);

}  // namespace
