/*
 * Handles one card of the hand, from sliding into its slot to being selected, dragged and dropped
 * to summon. Touch handlers mostly set flags and amounts, and OnFrame turns these into a position:
 * _tweening eases the card to its slot, _dragging keeps it at the finger. The card manager holds
 * the one current card, the mana and the drop test, while the actor registry supplies the battler
 * count and the check for unique cards. A drop either passes the card to the manager's Spawn or
 * restores the face and lets it slide home.
 */
#include "battle/hand/battle_card.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/field/actor_manager.h"
#include "battle/hand/card_manager.h"
#include "battle/layout.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/tween.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"
#include "framework/message_manager.h"
#include "framework/resource_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "framework/utility.h"

// ResetDragging is called without a card: it concerns the drag state that the cards share, which
// would otherwise outlive them.
static engine::StaticReset s_reset([] { RVBattleCard::ResetDragging(); });

namespace {

engine::Vec3 Uniform(float s) { return {s, s, s}; }

// Accepts null, so callers can pass the result of a weak reference straight in.
void Show(engine::ui::Widget* w, bool shown) {
  if (w) w->object().SetActive(shown);
}

// What of the face shrinks away during a drag: all but the art (its base and frame, and the
// action icon and the costs that stand on them).
std::vector<engine::Object*> FaceParts(const RVCardBase& face) {
  // The costs object is added separately because it is not one of the widgets in the list. Missing
  // pieces are skipped, so a partly built face works too.
  std::vector<engine::Object*> parts;
  for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(face.baseSprite()), static_cast<engine::ui::Widget*>(face.frame()),
                                static_cast<engine::ui::Widget*>(face.icon()), static_cast<engine::ui::Widget*>(face.cost())})
    if (w) parts.push_back(&w->object());
  if (RVCardCost* costs = face.costs()) parts.push_back(&costs->object());
  return parts;
}

}  // namespace

void RVBattleCard::SetParts(const Parts& parts) {
  _cardBase = parts.cardBase;
  _shadow = parts.shadow;
  _select = parts.select;
  _hitArea = parts.hitArea;
  _actionRange = parts.actionRange;
  _viewRange = parts.viewRange;
  _actionableLine = parts.actionableLine;
  _over = parts.over;
  // The marker's built position is remembered here because Begin offsets it by the art's height;
  // starting from the current position would add up if the card were set up again.
  if (engine::ui::Label* over = _over.get()) _overHome = over->transform().localPosition;
}

// Null when the face is missing or has no row, so callers check the result before using it.
const RVcardDBDataCommand* RVBattleCard::data() const {
  const RVCardBase* face = _cardBase.get();
  return face ? face->data() : nullptr;
}

engine::ui::Sprite* RVBattleCard::actor() const {
  const RVCardBase* face = _cardBase.get();
  return face ? face->image() : nullptr;
}

void RVBattleCard::OnFirstFrame() {
  // The card may already have been picked up or selected by its first frame, so its depth follows
  // its state instead of being forced to the base.
  if (RVCardBase* face = _cardBase.get()) face->SetDepth(_dragging || isCurrent() ? cDepthActive : cDepthBase);
  if (engine::ui::Sprite* s = _shadow.get()) s->depth = kShadowDepth;
  for (engine::ui::Sprite* guide : {_hitArea.get(), _actionRange.get(), _viewRange.get(), _actionableLine.get()})
    if (guide) {
      guide->depth = kGuideDepth;
      Show(guide, false);
    }
  if (engine::ui::Label* over = _over.get()) {
    over->depth = kOverDepth;
    RVMessageManager::instance().SetMessage(*over, MSG::MainGame_SummonOver);
  }
  // The current card keeps its selection mark, for the same reason.
  if (!isCurrent()) Show(_select.get(), false);
}

bool RVBattleCard::isCurrent() const {
  const RVCardManager* cards = RVCardManager::instance();
  return cards && cards->current() == this;
}

// Prefers the size recorded for the row's texture, which does not depend on what the sprite shows
// at the moment. The sprite's own size is the fallback, and zero is returned when there is
// neither.
engine::Vec2 RVBattleCard::ArtSize() const {
  const RVcardDBDataCommand* row = data();
  if (row)
    if (const RVTextureData* art = RVResourceManager::instance().GetTextureData(row->image()))
      return {static_cast<float>(art->width()), static_cast<float>(art->height())};
  const engine::ui::Sprite* image = actor();
  return image ? image->size : engine::Vec2{};
}

float RVBattleCard::DragArtScale() const {
  const RVcardDBDataCommand* row = data();
  // The field shows battlers at half size, drawn larger by the battler's drawing scale; the hand's
  // own scale is undone.
  return row ? row->battleScale() * RVBattleLayout::kFieldScale * RVBattleLayout::kBattlerDrawScale / kHandScale : 0.0f;
}

engine::Vec3 RVBattleCard::DragArtPosition() const {
  const RVcardDBDataCommand* row = data();
  if (!row) return {};
  const float s = DragArtScale();
  const engine::Vec2 size = ArtSize();
  // Shifts the art so that the foot point, given as a fraction from the left and the top, lies on
  // the card's origin. For art 100 by 200 at scale 1 and a foot of (0.6, 0.9), the offset is (-10,
  // 80). A foot in the middle gives no shift.
  return {-s * size.x * (row->foot().x - 0.5f), (row->foot().y - 0.5f) * s * size.y, 0};
}

void RVBattleCard::Begin(engine::Vec3 slot, const RVcardDBDataCommand& row) {
  _basePos = slot;
  RVCardBase* face = _cardBase.get();
  // Must come before the rest: data(), and through it ArtSize, reads the row from the face.
  if (face) face->Setup(row);
  // The summon-over marker stands over the art.
  if (engine::ui::Label* over = _over.get())
    over->transform().localPosition = _overHome + engine::Vec3{0, row.scale() * ArtSize().y * 0.5f, 0};
  if (engine::ui::Sprite* shadow = _shadow.get()) {
    // Starts at zero size and hidden, so that ShrinkFace can grow it when a drag begins.
    shadow->transform().localScale = Uniform(0);
    Show(shadow, false);
    RVTextureManager* textures = RVTextureManager::instance();
    if (row.shadow() != TEXTURE::none && textures) {
      // The callback looks up the shadow and the row again instead of capturing them, and gives up
      // if either is gone or no atlas was delivered.
      textures->Load(row.shadow(), *this, [this](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& sprite) {
        engine::ui::Sprite* s = _shadow.get();
        const RVcardDBDataCommand* card = data();
        if (!s || !atlas || !card) return;
        s->SetAtlas(std::move(atlas));
        s->spriteName = sprite;
        s->MakePixelPerfect();
        // During a drag the shadow belongs under the art's drag position, so a load that finishes
        // then must not move it back.
        if (!_dragging) s->transform().localPosition = card->adjust();
      });
    }
  }
  // The range guides, at the field's half size (kept hidden).
  const float half = 0.5f / kHandScale;
  const engine::Vec3 c = row.actionRangeCenter();
  // The centre's x is mirrored because the hand's guides reach toward negative x, as the two
  // offsets below do.
  const engine::Vec3 centre{-c.x * half, c.y * half, 0};
  auto guide = [&](engine::ui::Sprite* s, engine::Vec3 at, float w, float h) {
    if (!s) return;
    s->transform().localPosition = at;
    s->transform().localScale = Uniform(half);
    s->size = {std::floor(w), std::floor(h)};
  };
  guide(_hitArea.get(), {0, 0, 0}, 2 * row.hitAreaRadius(), row.hitAreaRadius());
  guide(_actionRange.get(), centre, 2 * row.actionRangeRadius(), row.actionRangeRadius());
  // The band is centred half its length to the left, so it runs from the range centre out to the
  // full view range: for 400 it covers 0 to 400, before scaling.
  guide(_viewRange.get(), centre + engine::Vec3{-row.viewRange() * 0.5f * half, 0, 0}, row.viewRange(), 2 * row.actionRangeRadius());
  guide(_actionableLine.get(), centre + engine::Vec3{-row.actionableRange() * half, 0, 0}, 2, 2 * row.actionRangeRadius());
  // The card starts below its slot and OnFrame slides it up. While _tweening is set, OnDragStart
  // refuses it.
  transform().localPosition = slot - engine::Vec3{0, kSlideFrom, 0};
  _tweening = true;
  UpdateEnable();
}

void RVBattleCard::OnFrame() {
  engine::Transform& t = transform();
  if (_tweening) {
    // Moves a fixed share of the remaining way each frame, so the card slows as it nears the slot.
    // The end test looks at the step, not the distance, and Reset then sets the exact position.
    const engine::Vec3 step = (_basePos - t.localPosition) * kSettleRate;
    if (engine::Length(step) < kSettleEnd) {
      _tweening = false;
      // After a refused drop the shared flag stays set until the card is home, which keeps another
      // drag from starting in between.
      _sDragging = false;
      Reset();
    } else {
      t.localPosition = t.localPosition + step;
    }
  }
  if (_adjusting) {
    _adjustCount += world().deltaTime();
    if (_adjustCount >= kAdjustTime) {
      // Capped so that the share used below ends at exactly 1 and the offset stops growing.
      _adjustCount = kAdjustTime;
      _adjusting = false;
    }
  }
  if (!_dragging) return;
  // Built from the start point each frame, not added to the last position, so the easing offset is
  // counted once.
  t.localPosition = _startPosition + _dragAmount + _adjustPosition * (_adjustCount / kAdjustTime);
  RVCardManager* cards = RVCardManager::instance();
  const RVActorManager* registry = RVActorManager::instance();
  const bool inside = cards && cards->OnDrag(this);
  const bool full = registry && registry->playerBatllerCount() >= RVConst::summonLimitNum;
  Show(_over.get(), inside && full);
  RVCardBase* face = _cardBase.get();
  // The accepted colour needs the same two conditions that OnDragEnd checks: over the drop area
  // and room for another battler. The marker above shows only when room is what is lacking.
  if (face) face->SetColor(inside && !full ? kDragAccepted : kDragRefused);
  if (engine::ui::Sprite* shadow = _shadow.get(); shadow && actor() && data() && data()->shadow() != TEXTURE::none)
    shadow->color = actor()->color;
}

void RVBattleCard::UpdateEnable() {
  // A card in the hand's grip or on its way to the field keeps its state; recolouring it now would
  // overwrite the drag colours.
  if (_dragging || _spawning) return;
  const RVcardDBDataCommand* row = data();
  const RVCardManager* cards = RVCardManager::instance();
  bool playable = row && cards;
  if (playable) {
    // The order red, blue, green, yellow must match the indexes of the manager's manas(). Mana
    // equal to the cost is enough: a cost of 2 is met by 2 but not by 1.
    const std::int32_t costs[4] = {row->charCostR(), row->charCostB(), row->charCostG(), row->charCostY()};
    for (int c = 0; c < 4; ++c)
      if (cards->manas()[static_cast<std::size_t>(c)] < costs[c]) playable = false;
    const RVActorManager* registry = RVActorManager::instance();
    // A unique card is barred while the registry reports a battler with its id.
    if (row->uniqueness() != 0 && registry && registry->Exist(row->id(), true)) playable = false;
  }
  SetEnabled(playable);
  _enable = playable;
}

void RVBattleCard::SetEnabled(bool enabled) {
  RVCardBase* face = _cardBase.get();
  if (!face) return;
  face->SetColor(enabled ? kPlayable : kUnplayable);
  // Follows SetColor so that the art ends up with its own unplayable colour instead of the face's.
  if (engine::ui::Sprite* art = face->image(); art && !enabled) art->color = kUnplayableArt;
}

void RVBattleCard::Active() {
  RVCardManager* cards = RVCardManager::instance();
  if (!cards) return;
  // The earlier card is put back first, because its Reset clears the manager's current card; this
  // one is then set in its place.
  if (RVBattleCard* current = cards->current(); current && current != this) current->Reset();
  cards->SetCurrent(this);
  if (RVCardBase* face = _cardBase.get()) face->SetDepth(cDepthActive);
}

void RVBattleCard::Reset() {
  RVCardManager* cards = RVCardManager::instance();
  // Only the current card may clear the selection, so resetting another card leaves it alone.
  if (cards && cards->current() == this) cards->SetCurrent(nullptr);
  transform().localPosition = _basePos;
  if (RVCardBase* face = _cardBase.get()) face->SetDepth(cDepthBase);
  Show(_select.get(), false);
}

void RVBattleCard::End() {
  RVCardManager* cards = RVCardManager::instance();
  if (!cards) return;
  // Cleared before Remove, so that the manager does not keep a removed card as its current one.
  if (cards->current() == this) cards->SetCurrent(nullptr);
  cards->Remove(this);
}

// --- touches -------------------------------------------------------------------------------------------

void RVBattleCard::OnPress(bool isDown) {
  if (isDown) {
    RVPlaySe(SOUND::SE_Battle_03_CardSelect);
    // A press only arms the tap. The release completes it, unless OnDragStart has cleared the flag
    // in between, so a drag does not also count as a selection.
    _oneTouch = true;
    if (RVCardManager* cards = RVCardManager::instance()) cards->CameraReset();
    return;
  }
  if (!_oneTouch) return;
  _oneTouch = false;
  Active();
  // Measured from the slot, so tapping a selected card again does not lift it higher.
  transform().localPosition = _basePos + kSelectedLift;
  Show(_select.get(), true);
}

// Turns the card into a preview of the battler: the face shrinks to nothing while the art and its
// shadow move to the foot position at field size. It needs a row when there is a shadow, which
// OnDragStart ensures by requiring _enable, set only for a card with data.
void RVBattleCard::ShrinkFace() {
  RVCardBase* face = _cardBase.get();
  if (!face) return;
  for (engine::Object* part : FaceParts(*face)) engine::ui::TweenScale::Begin(*part, kFaceTween, Uniform(0));
  const engine::Vec3 at = DragArtPosition();
  const engine::Vec3 size = Uniform(DragArtScale());
  if (engine::ui::Sprite* image = face->image()) {
    engine::ui::TweenPosition::Begin(image->object(), kFaceTween, at);
    engine::ui::TweenScale::Begin(image->object(), kFaceTween, size);
  }
  // Starts as refused; OnFrame corrects the colour from the next drag frame on.
  face->SetColor(kDragRefused);
  engine::ui::Sprite* shadow = _shadow.get();
  if (shadow && data()->shadow() != TEXTURE::none) {
    Show(shadow, true);
    shadow->color = kDragRefused;
    engine::ui::TweenPosition::Begin(shadow->object(), kFaceTween, at);
    engine::ui::TweenScale::Begin(shadow->object(), kFaceTween, size);
  }
}

// The reverse of ShrinkFace over the same time, back to the scale and offset given by the row.
void RVBattleCard::RestoreFace() {
  RVCardBase* face = _cardBase.get();
  const RVcardDBDataCommand* row = data();
  if (!face || !row) return;
  for (engine::Object* part : FaceParts(*face)) engine::ui::TweenScale::Begin(*part, kFaceTween, Uniform(1));
  if (engine::ui::Sprite* image = face->image()) {
    engine::ui::TweenPosition::Begin(image->object(), kFaceTween, row->adjust());
    auto& scale = engine::ui::TweenScale::Begin(image->object(), kFaceTween, Uniform(row->scale()));
    if (row->shadow() != TEXTURE::none)
      scale.SetOnFinished([weak = engine::Weak<engine::ui::Sprite>(_shadow.get())] {
        // The shadow is hidden only once the art's tween has finished, so its own shrinking stays
        // visible. The weak reference covers a sprite destroyed before then.
        if (engine::ui::Sprite* s = weak.get()) s->object().SetActive(false);
      });
  }
  if (engine::ui::Sprite* shadow = _shadow.get(); shadow && row->shadow() != TEXTURE::none) {
    engine::ui::TweenPosition::Begin(shadow->object(), kFaceTween, row->adjust());
    engine::ui::TweenScale::Begin(shadow->object(), kFaceTween, Uniform(0));
  }
  // Only a playable card can be dragged, so that is the colour to return to.
  face->SetColor(kPlayable);
}

void RVBattleCard::OnDragStart() {
  // Refuses a card still sliding, a second drag while one is under way, and a card that cannot be
  // played.
  if (_tweening || _sDragging || !_enable) return;
  RVCardManager* cards = RVCardManager::instance();
  // Taking a card by hand ends automatic play.
  if (cards && cards->isAutoMode()) cards->SetAutoMode(false);
  _oneTouch = false;
  _dragging = true;
  _sDragging = true;
  ShrinkFace();
  // The card comes to the finger. The drag's first movement, which follows at once, is the whole
  // way from the press point (the camera counts a drag from there); the card is at the finger
  // already, so the drag counts from the press point too and that movement lands it where it is.
  const DragStart start = FingerAtDragStart();
  transform().localPosition = start.finger;
  const float rate = RVGameManager::instance().screenToClientRate();
  // With a press at x 100, the finger at 130 and a rate of 1, the start is 100. The first OnDrag
  // then adds 30 and the card stays at 130; starting from 130 would make it jump to 160.
  _startPosition = start.finger - engine::Vec3{start.moved.x * rate, start.moved.y * rate, 0};
  _adjusting = true;
  _adjustPosition = kAdjustPosition;
  _adjustCount = 0;
  _dragAmount = {};
  Active();
}

// Returns the finger in the parent's coordinates, and its movement since the press in screen
// units, which the caller converts.
RVBattleCard::DragStart RVBattleCard::FingerAtDragStart() const {
  const engine::Object* parent = object().parent();
  // The touch the camera is dispatching: the input manager may not have read this frame's touches
  // yet (its frame hook can come after the camera's).
  if (const engine::ui::Camera::TouchState* touch = engine::ui::Camera::current()) {
    const engine::Affine toScreen = parent ? engine::ui::ScreenMatrix(*parent) : engine::ui::Root::ScreenMatrixFor(nullptr);
    engine::Affine toLocal;
    // A matrix that cannot be inverted, such as one with zero scale, falls through to the input
    // manager. That path reports no movement, so the drag then counts from the finger.
    if (toScreen.Invert(toLocal)) {
      const engine::Vec2 p = toLocal.Apply(engine::ui::FlipScreenY(touch->position));
      return {{p.x, p.y, 0}, touch->position - touch->startPosition};
    }
  }
  const RVInputManager* input = RVInputManager::instance();
  const engine::Vec2 finger = input ? input->UIPosition(0) : engine::Vec2{};
  const engine::Vec3 ui{finger.x, finger.y, 0};
  return {parent ? RVUtility::GetLocalPosition(*parent, ui) : ui, {}};
}

void RVBattleCard::OnDrag(engine::Vec2 delta) {
  if (!_dragging) return;
  const float rate = RVGameManager::instance().screenToClientRate();
  // Only the sum is kept here; OnFrame applies it, so several movements in one frame are all
  // counted.
  _dragAmount = _dragAmount + engine::Vec3{delta.x * rate, delta.y * rate, 0};
}

void RVBattleCard::OnDragEnd() {
  if (!_dragging) return;
  Show(_over.get(), false);
  _dragging = false;
  RVCardManager* cards = RVCardManager::instance();
  const RVActorManager* registry = RVActorManager::instance();
  // Without a registry there is no room, so the drop is refused.
  const bool room = registry && registry->playerBatllerCount() < RVConst::summonLimitNum;
  if (cards && cards->OnDrag(this) && room) {
    // Set before Spawn, so that any UpdateEnable from then on leaves the card alone.
    _spawning = true;
    cards->Spawn(this);
    return;
  }
  RestoreFace();
  // The slide home starts from wherever the card was let go, and Reset at its end also drops the
  // selection.
  _tweening = true;
}
