/*
 * Previews one monster in a hub popup, standing or walking across a small clipped field. Build
 * lays out the template, and Attach finds its parts by the same names and wires the button. Open
 * passes a card id to the model, which looks up the card and loads its walk atlas in a routine,
 * then places and plays the animation. The action button switches the model between walking and
 * standing, and the window refuses to close until it has finished opening and the model has no
 * load running.
 */
#include "menu/monster_preview.h"

#include <cmath>

#include "data/game_data.h"
#include "data/master_tables.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"
#include "menu/cards/item_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/hub_windows_art.h"

namespace {

using L = RVAreaLayout;
namespace Art = RVHubWindowsArt;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
// Puts this window's factory in the roster, where the scene's builder picks it up and passes the
// layer that becomes the window's parent.
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::AreaWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVAreaWindow::Create(layer);
                                      });

// Depth 3 puts an overlay above the ground at 1 and below the monster at 4.
engine::ui::Sprite& Overlay(engine::Object& model, const char* name, const char* sprite, engine::Vec2 size) {
  engine::Object& o = model.AddChild(name);
  auto& s = RVHubLook::kWindows.Sprite(o, sprite, size, 3);
  o.SetActive(false);
  return s;
}

// Cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
float Trunc(float v) { return std::trunc(v); }

}  // namespace

void RVAreaLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  // The small field, cut to its window: a walker leaves at one side and comes back at the other.
  engine::Object& view = root.AddChild(kView);
  view.transform().localPosition = kViewPosition;
  auto& panel = view.AddComponent<engine::ui::Panel>();
  panel.clipping = true;
  panel.clipSize = kViewSize;
  view.AddComponent<RVClipPanelFollower>();
  engine::Object& field = view.AddChild(kGameField);
  field.transform().localPosition = kFieldPosition;
  engine::Object& ground = field.AddChild(kGround);
  ground.transform().localPosition = kGroundPosition;
  RVHubLook::kWindows.Sprite(ground, Art::kAreaField, kGroundSize, 1);

  engine::Object& model = field.AddChild(kModel);
  engine::Object& image = model.AddChild(kImage);
  auto& sprite = image.AddComponent<engine::ui::Sprite>();
  sprite.depth = 4;
  auto& animation = image.AddComponent<RVSpriteAnimation>();
  // The hub's preview walks on the frame time, not on the battle's clock.
  animation.SetNetworkTime(false);
  auto& controller = image.AddComponent<RVAnimationController>();
  controller.SetParts(&sprite, &animation);
  auto& m = model.AddComponent<RVModel>();
  m._image = &sprite;
  m._animationController = &controller;
  m._hitArea = &Overlay(model, kHitArea, Art::kHitArea, {64, 32});
  m._actionRange = &Overlay(model, kActionRange, Art::kActionRange, {64, 32});
  // This height stays in the sprite: PlaceOverlays scales from it and changes only the width.
  m._viewRange = &Overlay(model, kViewRange, Art::kViewRange, {64, kViewRangeHeight});
  m._actionableLine = &Overlay(model, kActionableLine, Art::kActionableLine, {2, 64});

  engine::ui::Button& action = RVHubLook::kWindows.Button(root, kActionButton, kActionPosition, Art::kMovePlay,
                                                          kActionSize, {.caption = false, .sliced = false});
  if (auto* s = action.object().GetComponent<engine::ui::Sprite>()) s->depth = 5;
}

// ---- the model ----------------------------------------------------------------------------------

void RVModel::ShowParts(bool image) {
  // The argument governs the monster alone; the four overlays are switched off whichever value is
  // given.
  if (auto* s = _image.get()) s->object().SetActive(image);
  for (auto* o : {_hitArea.get(), _actionRange.get(), _viewRange.get(), _actionableLine.get()})
    if (o) o->object().SetActive(false);
}

void RVModel::OnFirstFrame() {
  ShowParts(false);
  // True stands for no load running, so the window can close even if no card was ever begun.
  _isLoaded = true;
}

void RVModel::OnFrame() {
  if (!_isMoving || !_data) return;
  engine::Vec3& at = transform().localPosition;
  // Walks left at moveSpeed units a second: speed 60 over a frame of 0.05 s gives 3 units. Past
  // the left limit it restarts exactly at the right one, and any overshoot is dropped.
  at.x -= world().deltaTime() * static_cast<float>(_data->moveSpeed());
  if (at.x < kWrapLeft) at = {kWrapRight, 0, 0};
}

void RVModel::Begin(DATA cardId) {
  // A load still running for the card before is dropped: nothing is loading any more.
  if (_load && world().isRoutineRunning(_load)) {
    StopRoutine(_load);
    // The stopped routine never reaches its own end, so the flag is raised here. With an unknown
    // card no new load follows, and the window would otherwise refuse to close.
    _isLoaded = true;
  }
  _load = 0;
  _isMoving = false;
  transform().localPosition = {0, 0, 0};
  RVGameData* gameData = RVGameManager::instance().gameData();
  _data = gameData ? gameData->GetData<RVcardDBDataCommand>(cardId) : nullptr;
  if (!_data) return;
  // Load waits a frame before it can finish, so its closing `_load = 0` cannot come before this
  // assignment and be overwritten.
  _load = StartRoutine(Load());
}

void RVModel::Move() {
  _isMoving = true;
  transform().localPosition = {kWrapRight, 0, 0};
}

// Puts the monster back at the card's own resting offset, the place where Load first sets it.
void RVModel::Wait() {
  _isMoving = false;
  if (_data) transform().localPosition = _data->areaAdjust();
}

engine::Routine RVModel::Load() {
  ShowParts(false);
  _isLoaded = false;
  RVGameData* gameData = RVGameManager::instance().gameData();
  const RVanimationDBDataCommand* walk = gameData ? gameData->GetData<RVanimationDBDataCommand>(_data->walkAnim()) : nullptr;
  RVAnimationManager* animations = RVAnimationManager::instance();
  // The load takes a frame at least, even for an atlas already held.
  co_await engine::WaitFrame{};
  // Without a walk row or an animation manager the atlas step is skipped, but the routine still
  // runs on and raises _isLoaded.
  if (walk && animations) {
    animations->RegistLoad(this, walk->atlasName());
    co_await animations->ExecLoadAsync(this);
    if (atlasCache) {
      // The queue answers with the name of an atlas to let go, or an empty string when there is
      // none. It is asked only after the new atlas has loaded.
      const std::string release = atlasCache(walk->atlasName());
      if (!release.empty()) animations->Unload(release);
    }
  }
  ShowParts(true);
  _isLoaded = true;
  transform().localPosition = _data->areaAdjust();
  PlaceOverlays();
  if (RVAnimationController* controller = _animationController.get()) {
    controller->SetBaseScale(_data->battleScale());
    controller->Play(_data->walkAnim(), /*loop=*/true);
  }
  _load = 0;
}

// Needs _data, which Begin has checked before it starts the load.
void RVModel::PlaceOverlays() {
  const RVcardDBDataCommand& d = *_data;
  // In the model's space, facing left as the player's monsters do: the card's x is mirrored.
  const engine::Vec3 rc = d.actionRangeCenter();
  // A centre of (10, 5, 0) becomes (-10, 5, 0).
  const engine::Vec3 c{-rc.x, rc.y, rc.z};
  const float r = d.actionRangeRadius();
  if (auto* s = _hitArea.get()) {
    s->object().transform().localPosition = {0, 0, 0};
    // Ellipses are drawn twice as wide as high: a radius of 30.5 gives 61 by 30.
    s->size = {Trunc(2 * d.hitAreaRadius()), Trunc(d.hitAreaRadius())};
  }
  if (auto* s = _actionRange.get()) {
    s->object().transform().localPosition = c;
    s->size = {Trunc(2 * r), Trunc(r)};
  }
  if (auto* s = _viewRange.get()) {
    const float h0 = s->size.y;
    // The scale makes the drawn height equal to the action radius. With a height of 100, r = 50
    // and a view range of 200, k is 0.5 and the width 200 / 0.5 + 256 = 656, drawn as 328. A
    // height of 0 gives k = 0, which hides the sprite and avoids both divisions.
    const float k = h0 > 0 ? r / h0 : 0;
    s->object().transform().localPosition = c + engine::Vec3{-d.viewRange() * 0.5f, 0, 0};
    s->object().transform().localScale = {k, k, k};
    if (k > 0) s->size.x = Trunc(d.viewRange() / k + 256);
  }
  if (auto* s = _actionableLine.get()) {
    const float a = d.actionableRange();
    s->object().transform().localPosition = c + engine::Vec3{-a, 0, 0};
    s->size.x = 2;
    // At the rim the chord has no length, so the line is scaled away.
    if (r == a) {
      s->object().transform().localScale = {0, 0, 0};
      s->size.y = 2;
    } else {
      // The half chord of the action ellipse at the actionable range (none beyond the radius).
      s->object().transform().localScale = {1, 1, 1};
      // For r = 50 and a = 30 this is sqrt(2500 - 900) = 40, the full chord of the drawn 100 by 50
      // ellipse at 30 from its centre. The max keeps the root from a negative number when a
      // exceeds r.
      s->size.y = Trunc(std::sqrt(std::max(0.0f, r * r - a * a)));
    }
  }
}

// ---- the window ---------------------------------------------------------------------------------

RVAreaWindow& RVAreaWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVAreaWindow& RVAreaWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVAreaWindow>();
  w._gameField = root.FindInDescendants(L::kGameField);
  w._model = RVLayout::Find<RVModel>(root, L::kModel);
  // The walking monster's atlas joins the hub's queue, which releases the oldest one.
  if (RVModel* m = w._model.get()) {
    // Captures nothing, so it does not depend on the window's lifetime. Without an item manager
    // the empty string means nothing is released.
    m->atlasCache = [](const std::string& atlasName) {
      RVItemManager* items = RVItemManager::instance();
      return items ? items->PushAtlas(atlasName) : std::string();
    };
  }
  w._actionButton = RVLayout::FindButton(root, L::kActionButton);
  RVLayout::OnClick(w._actionButton.get(), w, &RVAreaWindow::OnClickActionButton);
  return w;
}

void RVAreaWindow::OnFirstFrame() {
  RVAreaWindowBase::OnFirstFrame();
  // Stays false until OnOpened, so clicks during the opening do not close the window.
  _isRunning = false;
  if (engine::Object* field = _gameField.get()) field->transform().localScale = {kFieldScale, kFieldScale, kFieldScale};
}

void RVAreaWindow::OnOpened() { _isRunning = true; }

// The button shows what a press will do next: the wait sprites while walking, the play sprites
// while standing.
void RVAreaWindow::ShowLook(bool walking) {
  engine::ui::Button* b = _actionButton.get();
  if (!b) return;
  b->normalSprite = b->hoverSprite = b->disabledSprite = walking ? Art::kMoveWait : Art::kMovePlay;
  b->pressedSprite = walking ? Art::kMoveWaitA : Art::kMovePlayA;
  b->UpdateColor();
}

// Each opening starts standing: the window's flag and the button are reset here, and Begin resets
// the model's own flag.
void RVAreaWindow::Open(DATA cardId) {
  OnOpen(RVWindowStyle::kDuration);
  _isMoving = false;
  ShowLook(false);
  if (RVModel* m = _model.get()) m->Begin(cardId);
}

void RVAreaWindow::OnClick() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  const RVModel* m = _model.get();
  // The sound has already played, even when the click is refused during the opening or a load.
  if (!_isRunning || (m && !m->isLoaded())) return;
  // Cleared before Close, so a second click during the closing does not close again.
  _isRunning = false;
  Close(RVMainMenuEvent::None, RVArgs{});
}

void RVAreaWindow::OnClickActionButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  RVModel* m = _model.get();
  // The window and the model each keep a moving flag; Move and Wait below bring the model's in
  // line with this one.
  _isMoving = !_isMoving;
  ShowLook(_isMoving);
  if (!m) return;
  if (_isMoving) m->Move();
  else m->Wait();
}
