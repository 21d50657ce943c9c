#pragma once
// RVBattleCard: one card of the battle hand. It shows the card's face, slides up into its slot,
// turns grey when it cannot be played, shows its name and description when tapped, and is dragged
// onto the player's summon circle to summon its monster. While it is dragged the face shrinks away
// and only the monster's art (and its shadow) follows the finger, at the size the battler will
// have and standing where it will stand, raised a little above the finger. The card manager
// (battle/hand/card_manager.h) deals the cards, decides the drop and pays for the summon.
//
// Slides and drags run on frame time (a paused battle still lets the player pick a card up); the
// field's ease back to rate 1 when a card is pressed runs on the battle clock.
//
//   settling (Begin, or back from a refused drop) -> at rest -> pressed and released: selected
//                                                            -> dragged -> dropped inside: summoned
//                                                                       -> dropped outside: settling
// No drag starts while any card is dragged or has not settled since its own drag, so after a
// summon the next drag waits until the replacement card has slid into its slot.
#include <string>

#include "common/base.h"
#include "data/card_table.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/card_base.h"

class RVBattleCard final : public RVBase, public engine::ui::TouchReceiver {
 public:
  static constexpr int cDepthBase = 1010;    // the face at rest
  static constexpr int cDepthActive = 1020;  // selected or dragged
  static constexpr int kShadowDepth = 1019;
  static constexpr int kGuideDepth = 1018;
  static constexpr int kOverDepth = 1025;
  // Where a card starts, below its slot, and how fast it settles (a fifth of the way a frame).
  static constexpr float kSlideFrom = 130;
  static constexpr float kSettleRate = 0.2f;
  static constexpr float kSettleEnd = 0.5f;
  // The lift of the dragged art above the finger, grown over kAdjustTime seconds.
  static constexpr engine::Vec3 kAdjustPosition{0, 100, 0};
  static constexpr float kAdjustTime = 0.1f;
  // The face shrinking away, and back, at a drag's start and a refused drop.
  static constexpr float kFaceTween = 0.1f;
  // A selected card stands this much above its slot.
  static constexpr engine::Vec3 kSelectedLift{0, 4, 0};
  static constexpr engine::Color kPlayable{1, 1, 1, 1};
  static constexpr engine::Color kUnplayable{0.3f, 0.3f, 0.3f, 1};
  // The monster of a card that cannot be played is dimmed less than its face, so that it stays
  // recognisable against its darkened art window (the content checks hold it to 2:1 there).
  static constexpr engine::Color kUnplayableArt{0.7f, 0.7f, 0.7f, 1};
  static constexpr engine::Color kDragRefused{1, 0.5f, 0.5f, 0.5f};
  static constexpr engine::Color kDragAccepted{1, 1, 1, 0.5f};
  // The hand shows its cards at this size; the dragged art undoes it to show the battler's size.
  static constexpr float kHandScale = 0.9f;

  // The template's parts.
  struct Parts {
    RVCardBase* cardBase = nullptr;
    engine::ui::Sprite* shadow = nullptr;
    engine::ui::Sprite* select = nullptr;
    engine::ui::Sprite* hitArea = nullptr;
    engine::ui::Sprite* actionRange = nullptr;
    engine::ui::Sprite* viewRange = nullptr;
    engine::ui::Sprite* actionableLine = nullptr;
    engine::ui::Label* over = nullptr;
  };
  void SetParts(const Parts& parts);

  void OnFirstFrame() override;
  void OnFrame() override;

  // Sets the card up at its slot and slides it in.
  void Begin(engine::Vec3 slot, const RVcardDBDataCommand& row);
  // Leaves the hand.
  void End();
  // Back to the slot, at rest.
  void Reset();
  // Becomes the selected card.
  void Active();
  // Recomputes whether it can be played, and its tint.
  void UpdateEnable();
  // Tint only: playable or dimmed (kUnplayable, its monster kUnplayableArt); whether it can be
  // played does not change.
  void SetEnabled(bool enabled);

  // --- touches (the card's touch area) ----------------------------------------------------------
  void OnPress(bool isDown) override;
  void OnDragStart() override;
  void OnDrag(engine::Vec2 delta) override;
  void OnDragEnd() override;

  // --- state ------------------------------------------------------------------------------------
  const RVcardDBDataCommand* data() const;
  engine::ui::Sprite* actor() const;
  RVCardBase* cardBase() const { return _cardBase.get(); }
  engine::ui::Sprite* shadow() const { return _shadow.get(); }
  engine::ui::Sprite* select() const { return _select.get(); }
  engine::ui::Label* over() const { return _over.get(); }
  engine::Vec3 basePos() const { return _basePos; }
  bool oneTouch() const { return _oneTouch; }
  bool dragging() const { return _dragging; }
  bool tweening() const { return _tweening; }
  bool spawning() const { return _spawning; }
  bool enable() const { return _enable; }
  bool adjusting() const { return _adjusting; }
  float adjustCount() const { return _adjustCount; }
  engine::Vec3 dragAmount() const { return _dragAmount; }
  // Some card is dragged or has not settled since its drag.
  static bool sDragging() { return _sDragging; }
  static void ResetDragging() { _sDragging = false; }

  // The art's size in the card picture (the texture table's, before the art has arrived).
  engine::Vec2 ArtSize() const;
  // Where the art stands while dragged: at the battler's foot, at the battler's size.
  engine::Vec3 DragArtPosition() const;
  float DragArtScale() const;

 private:
  // Where the finger is at a drag's start (in the card's parent space) and how far it has gone
  // since the press (screen pixels, y up).
  struct DragStart {
    engine::Vec3 finger;
    engine::Vec2 moved;
  };
  DragStart FingerAtDragStart() const;
  // Whether this is the card manager's selected card.
  bool isCurrent() const;
  void ShrinkFace();
  void RestoreFace();

  engine::Weak<RVCardBase> _cardBase;
  engine::Weak<engine::ui::Sprite> _shadow;
  engine::Weak<engine::ui::Sprite> _select;
  engine::Weak<engine::ui::Sprite> _hitArea, _actionRange, _viewRange, _actionableLine;
  engine::Weak<engine::ui::Label> _over;
  engine::Vec3 _basePos;
  bool _oneTouch = false;
  bool _dragging = false;
  bool _tweening = false;
  bool _spawning = false;
  bool _enable = false;
  bool _adjusting = false;
  engine::Vec3 _adjustPosition = kAdjustPosition;
  float _adjustCount = 0;
  engine::Vec3 _startPosition;
  engine::Vec3 _dragAmount;
  engine::Vec3 _overHome;  // the marker's place before Begin raises it
  bool _overPlaced = false;

  static inline bool _sDragging = false;
};
