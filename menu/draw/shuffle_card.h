#pragma once
// RVShuffleCard: one card of the draw screen's 3 x 3 board. It is dealt face down from the left
// of its slot, turns face up and down about its vertical axis (a 0.1 s half turn to the edge, the
// sides swapped, a 0.1 s half turn back), and during a shuffle plays its planned moves from slot
// to slot. Its board index stays fixed for the draw; its position is the slot it stands in now,
// which is what the pending-draw record stores.
//
//   depths   base 1100 (1100 + the step's offset while a shuffle step moves it), face 1101..1106,
//            selection frame 1107, new-card badge 1108
#include <vector>

#include "common/callback.h"
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/card_base.h"

struct RVShuffleCardLayout {
  static constexpr engine::Vec2 kSize{124, 164};
  static constexpr float kFaceScale = 1.1f;
  static constexpr engine::Vec2 kSelectSize{140, 180};
  // The new-card badge across the top of the face's frame, between its action icon and its cost
  // (drawn as part of the frame), inside the card's outline.
  static constexpr engine::Vec3 kNewPosition{0, 73, 0};
  static constexpr engine::Vec2 kNewSize{46, 21};
  static constexpr int kBaseDepth = 1100;
  static constexpr float kSlotStepX = 134;
  static constexpr float kSlotStepY = 172;
  // A card is dealt from this far left of its slot.
  static constexpr float kDealOffset = 464;

  // Slot s: column s % 3, row s / 3 (row 0 at the top).
  static engine::Vec3 SlotPosition(int slot);
  static engine::Vec3 DealPosition(int slot);
  // The card's objects under `root` (one of the board's nine).
  static void Build(engine::Object& root);
};

class RVShuffleCard final : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 0.1f;

  void OnFirstFrame() override {}
  void OnFrame() override {}

  void Initialize(int index, DATA cardId, RVCallback<int> callback);
  // As Initialize, but face up at its slot, dimmed unless `isSelectable` (a resumed draw).
  void OnResume(int index, DATA cardId, RVCallback<int> callback, bool isSelectable);
  void SetSelectable(bool value);
  void UpdateColor();
  // The picked card: its frame shown and its taps off.
  void SetSelecting();
  void SetSelect(bool value);
  void OnClickButton();

  engine::Routine CToFront(RVCallback<> callback = nullptr);
  engine::Routine CToBack(RVCallback<> callback = nullptr);
  void ToFront(RVCallback<> callback) { StartRoutine(CToFront(std::move(callback))); }
  void ToBack(RVCallback<> callback) { StartRoutine(CToBack(std::move(callback))); }

  void ResetTarget();
  void PushTarget(int index, float speed, int depth);
  engine::Routine CMove(RVCallback<> callback = nullptr);
  void Move(RVCallback<> callback) { StartRoutine(CMove(std::move(callback))); }

  int index() const { return _index; }
  int position() const { return _position; }
  DATA cardId() const { return _cardId; }
  bool isSelectable() const { return _isSelectable; }
  bool isFront() const;
  bool isSelectShown() const;
  bool isNewShown() const;
  const std::vector<int>& indices() const { return _indices; }
  const std::vector<float>& speeds() const { return _speeds; }
  const std::vector<int>& depthes() const { return _depthes; }

  // Set in the template.
  engine::Weak<engine::ui::Sprite> _base;
  engine::Weak<engine::ui::TouchArea> _touchArea;
  engine::Weak<engine::ui::Button> _button;
  engine::Weak<RVCardBase> _cardBase;
  engine::Weak<engine::ui::Sprite> _select, _new;

 private:
  void Setup(int index, DATA cardId, RVCallback<int> callback);
  // The face side: base by rarity, face and badge shown, colours by selectability.
  void ShowFront();
  void ShowBack();
  void SetBaseSprite(const char* name);
  void SetBaseDepth(int depth);
  const RVcardDBDataCommand* row() const;

  int _index = -1;
  int _position = -1;
  DATA _cardId{};
  RVCallback<int> _callback;
  std::vector<int> _indices;
  std::vector<float> _speeds;
  std::vector<int> _depthes;
  bool _isSelectable = true;
};
