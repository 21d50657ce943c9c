/*
 * Builds and drives the small bar attached to a battler, which first counts down its summoning and
 * then shows its hit points and active statuses. Build creates the sprites and hands them over
 * through SetParts; Begin places the gauge and starts the countdown. OnFrame then advances the
 * current mode, but it does not leave the countdown by itself: Run has to be called for the bar to
 * fill up and go on to follow the hit points. The pictures come from the atlas of the battler's
 * card, which may arrive late, so Dress keeps a sprite hidden until the atlas is there.
 */
#include "battle/hud/battler_gauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/battle_look.h"
#include "battle/field/battler.h"
#include "battle/hud/hud.h"
#include "battle/layout.h"
#include "data/network_manager.h"
#include "framework/message_manager.h"
#include "framework/resource_manager.h"
#include "framework/texture_manager.h"
#include "battle/battle_stage.h"

namespace {

using Fill = engine::ui::ProgressBar::FillDirection;

}  // namespace

// Running looks icons up with at(), which throws for a missing key, so every status in
// RVConst::stateKeys needs an entry here.
const std::map<STATE_TYPE, std::string>& RVBattlerGauge::StateIconNames() {
  static const std::map<STATE_TYPE, std::string> names{
      {STATE_TYPE::AttackUp, "AttackUpIcon"},     {STATE_TYPE::DefenceUp, "DefenceUpIcon"},
      {STATE_TYPE::MoveUp, "MoveUpIcon"},         {STATE_TYPE::AttackDown, "AttackDownIcon"},
      {STATE_TYPE::DefenceDown, "DefenceDownIcon"}, {STATE_TYPE::MoveDown, "MoveDownIcon"},
      {STATE_TYPE::Blind, "BlindIcon"},           {STATE_TYPE::Poison, "PoisonIcon"},
      {STATE_TYPE::Freeze, "FreezeIcon"}};
  return names;
}

RVBattlerGauge& RVBattlerGauge::Build(engine::Object& gauge, RVBattler& battler) {
  using L = RVHudLayout;
  auto& view = gauge.AddComponent<RVBattlerGauge>();
  Parts parts;
  parts.background = &gauge.AddChild("Frame").AddComponent<engine::ui::Sprite>();
  parts.background->size = L::kGaugeFrameSize;
  parts.background->type = engine::ui::Sprite::Type::Sliced;
  parts.fill = &gauge.AddChild("Fill").AddComponent<engine::ui::Sprite>();
  parts.fill->size = L::kGaugeFillSize;
  parts.fill->type = engine::ui::Sprite::Type::Filled;
  parts.slider = &gauge.AddComponent<engine::ui::ProgressBar>();
  parts.slider->foreground = parts.fill;
  parts.label = &RVBattleLook::kHud.Text(RVLayout::Child(gauge, "Count", L::kGaugeLabelPosition), {}, L::kGaugeFontSize,
                                         0, engine::ui::Label::Alignment::Automatic);
  engine::Object& icon = gauge.AddChild("State");
  icon.transform().localPosition = L::kGaugeIconPosition;
  parts.state = &icon.AddComponent<engine::ui::Sprite>();
  parts.state->size = L::kGaugeIconSize;
  icon.SetActive(false);
  parts.side = &gauge.AddChild("Side").AddComponent<engine::ui::Sprite>();
  parts.side->size = kSideMarkSize;
  view.SetParts(&battler, parts);
  // This must follow SetParts, because SetDepth reaches the sprites through the stored parts.
  view.SetDepth(2);
  return view;
}

void RVBattlerGauge::SetParts(RVBattler* target, const Parts& parts) {
  _target = target;
  _slider = parts.slider;
  _background = parts.background;
  _fill = parts.fill;
  _label = parts.label;
  _state = parts.state;
  _side = parts.side;
}

// Null stands for every reason there is no picture yet, from a missing battler to an atlas that
// has not arrived; Dress treats them all the same.
std::shared_ptr<engine::gfx::Atlas> RVBattlerGauge::CardAtlas() const {
  // The battler's card picture's atlas (the picture itself soon shows its animations' atlas).
  const RVBattler* b = _target.get();
  const RVTextureManager* textures = RVTextureManager::instance();
  if (!b || !b->data() || !textures) return nullptr;
  const RVTextureData* art = RVResourceManager::instance().GetTextureData(b->data()->image());
  return art ? textures->atlasContainer().Get(art->fileName()) : nullptr;
}

void RVBattlerGauge::Dress(engine::ui::Sprite* sprite, const char* name) const {
  if (!sprite) return;
  // A null name keeps the sprite's present picture name, so a call can refresh only the atlas and
  // the visibility.
  if (name) sprite->spriteName = name;
  std::shared_ptr<engine::gfx::Atlas> atlas = CardAtlas();
  // Without its atlas a sprite stays hidden: nothing to draw yet.
  sprite->object().SetActive(atlas != nullptr && (sprite != _state.get() || _mode != MODE::Spawn));
  if (atlas) sprite->SetAtlas(std::move(atlas));
}

void RVBattlerGauge::Begin() {
  RVBattler* b = _target.get();
  if (!b || !b->data()) return;
  const RVcardDBDataCommand& card = *b->data();
  if (const RVTextureData* art = RVResourceManager::instance().GetTextureData(card.image())) {
    // Head and foot act as fractions of the picture, and the gauge is moved by the way from foot
    // to head. With a head at (0.5, 0.1), a foot at (0.4, 0.9), a scale of 0.5 and a 400 by 400
    // picture, the offset is (20, 160), or (-20, 160) for an enemy.
    const engine::Vec3 v{card.head().x - card.foot().x, card.foot().y - card.head().y, 0};
    const float s = card.battleScale() * RVBattleLayout::kBattlerDrawScale;
    float x = v.x * s * static_cast<float>(art->width());
    if (!b->isPlayer()) x = -x;
    transform().localPosition = {x, v.y * s * static_cast<float>(art->height()), 0};
  }
  Dress(_background.get(), kFrameSprite);
  Dress(_fill.get(), kSummonSprite);
  if (engine::ui::Sprite* side = _side.get()) {
    side->transform().localPosition = {b->isPlayer() ? -kSideMarkOffset : kSideMarkOffset, 0, 0};
    Dress(side, b->isPlayer() ? kPlayerSideSprite : kEnemySideSprite);
  }
  if (engine::ui::ProgressBar* bar = _slider.get()) bar->fillDirection = Fill::LeftToRight;
  if (engine::ui::Label* label = _label.get()) label->object().SetActive(true);
  if (engine::ui::Sprite* icon = _state.get()) icon->object().SetActive(false);
  _mode = MODE::Spawn;
  // Called here as well as from OnFrame, so bar and number are right before the first frame.
  Spawn();
}

void RVBattlerGauge::Run() {
  RVBattler* b = _target.get();
  if (!b) return;
  // The frame keeps the name Begin gave it, so Begin has to come first.
  Dress(_background.get(), nullptr);
  Dress(_fill.get(), b->isPlayer() ? kPlayerHpSprite : kEnemyHpSprite);
  _hp = 0;
  _keyIndex = -1;
  _counter = 0;
  if (engine::ui::ProgressBar* bar = _slider.get()) {
    bar->fillDirection = Fill::RightToLeft;
    bar->SetValue(0);
  }
  if (engine::ui::Label* label = _label.get()) label->object().SetActive(false);
  // The mode has to change before the icon is dressed, since Dress keeps the icon hidden while the
  // mode is Spawn.
  _mode = MODE::In;
  if (engine::ui::Sprite* icon = _state.get()) {
    icon->SetAlpha(0);
    Dress(icon, nullptr);  // shown (at alpha 0) from now on
  }
}

void RVBattlerGauge::SetDepth(int depth) {
  // The bar's fill over its frame: the frame's picture is a solid bar.
  if (engine::ui::Sprite* s = _background.get()) s->depth = depth;
  // A gauge takes up three depths, for example 2, 3 and 4, so overlapping gauges need depths at
  // least three apart to stay unmixed.
  if (engine::ui::Sprite* s = _fill.get()) s->depth = depth + 1;
  if (engine::ui::Label* l = _label.get()) l->depth = depth + 2;
  if (engine::ui::Sprite* s = _state.get()) s->depth = depth + 2;
  if (engine::ui::Sprite* s = _side.get()) s->depth = depth + 2;
}

void RVBattlerGauge::OnFrame() {
  // The card's atlas may arrive after Begin: the sprites take it as soon as it is there (looked
  // for again only when some atlas has arrived since the last look).
  if (RVAtlasContainer::arrivals() != _lookedAt) {
    _lookedAt = RVAtlasContainer::arrivals();
    for (engine::ui::Sprite* s : {_background.get(), _fill.get(), _side.get()})
      if (s && !s->atlas()) Dress(s, nullptr);
    if (engine::ui::Sprite* icon = _state.get(); icon && !icon->atlas() && _mode != MODE::Spawn) Dress(icon, nullptr);
  }
  switch (_mode) {
    case MODE::Spawn: Spawn(); break;
    case MODE::In: In(); break;
    case MODE::Run: Running(); break;
    case MODE::None: break;
  }
}

void RVBattlerGauge::Spawn() {
  const RVBattler* b = _target.get();
  if (!b || !b->data()) return;
  const float rest = b->spawnRestTime();
  const float total = b->data()->summonTime();
  // The bar drains as the wait runs out: 2.1 seconds left of 4 gives 0.525. The number is rounded
  // up and shows 3 there, so it reaches 0 only when no time is left. A card without summon time
  // shows an empty bar instead of dividing by zero.
  if (engine::ui::ProgressBar* bar = _slider.get()) bar->SetValue(total > 0 ? rest / total : 0.0f);
  if (engine::ui::Label* label = _label.get())
    RVMessageManager::instance().SetMessage(*label, static_cast<int>(std::ceil(rest)));
}

void RVBattlerGauge::In() {
  const RVBattler* b = _target.get();
  if (!b) return;
  const float max = b->maxHp();
  // Each step is a share of the remaining gap and would never quite close it, so a step below 0.1
  // jumps to the end. The goal is the full maximum; damage taken meanwhile shows once Running
  // takes over.
  const float step = (max - _hp) * kEase;
  if (std::fabs(step) < 0.1f) {
    _hp = max;
    if (engine::ui::ProgressBar* bar = _slider.get()) bar->fillDirection = Fill::LeftToRight;
    _mode = MODE::Run;
  } else {
    _hp += step;
  }
  if (engine::ui::ProgressBar* bar = _slider.get()) bar->SetValue(max > 0 ? _hp / max : 0.0f);
}

void RVBattlerGauge::Running() {
  const RVBattler* b = _target.get();
  if (!b) return;
  // 1. The bar follows the hit points.
  const float max = b->maxHp();
  const float step = (b->nowHp() - _hp) * kEase;
  // The absolute value lets the same rule settle the bar after both damage and healing.
  _hp = std::fabs(step) < 0.1f ? b->nowHp() : _hp + step;
  if (engine::ui::ProgressBar* bar = _slider.get()) bar->SetValue(max > 0 ? _hp / max : 0.0f);
  // 2. The shown icon rises and falls once.
  engine::ui::Sprite* icon = _state.get();
  if (_keyIndex >= 0) {
    // Stopping at exactly 0 ends the pulse at alpha 0, so the picture below is swapped unseen. A
    // counter of 0.25 gives full alpha, and 0.5 gives 0 again; above 0.5 the sine would be
    // negative.
    _counter = std::max(0.0f, _counter - RVBattleDelta());
    // sin(counter x 360 degrees): 0, up to 1 and back to 0 over the pulse.
    if (icon) icon->SetAlpha(std::sin(_counter * 2 * std::numbers::pi_v<float>));
    if (_counter > 0) return;
  }
  // 3. The next active status after the shown one, once round the nine.
  const auto& keys = RVConst::stateKeys;
  const int n = static_cast<int>(keys.size());
  // The search starts behind the shown status and tests that one last, so a lone status pulses
  // again and again. With nine keys and index 7 shown, the order is 8, 0, 1 and on to 7.
  const int start = _keyIndex < 0 ? 0 : _keyIndex + 1;
  for (int i = 0; i < n; ++i) {
    const int k = (start + i) % n;
    // IsState counts the Up statuses while an aura holds them.
    if (!b->IsState(keys[static_cast<std::size_t>(k)])) continue;
    _keyIndex = k;
    _counter = kPulse;
    if (icon) icon->spriteName = StateIconNames().at(keys[static_cast<std::size_t>(k)]);
    return;
  }
  // With no status active the icon stays at alpha 0, and the next frame searches again from the
  // first key.
  _keyIndex = -1;
}
