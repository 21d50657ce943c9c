#pragma once
// What the single-card screens share (custom, enhance and circle menus):
//   RVCardPreview   the walking monster: the card set up last is loaded and played; cards set up
//                   while a load runs are not played one by one. Loaded atlases go through the
//                   hub's atlas queue (RVItemManager::PushAtlas), which releases the oldest.
//   RVCountInput    the count input: a dim over the screen at depth 820, the count area lifted
//                   above it, the four step buttons shown; the count button again or a tap on the
//                   dim closes it.
#include <vector>

#include "data/card_table.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "framework/sprite_animation.h"

class RVFilter;

class RVCardPreview {
 public:
  engine::Weak<RVLabelIcon> imageLv;
  engine::Weak<engine::Object> imageFoot;
  engine::Weak<RVAnimationController> controller;

  // Sets a card up to show; answers whether the caller must start LoadLoop (none runs).
  bool Regist(const RVcardDBDataCommand& row);
  // The stepped routine, run by the screen with itself as the load key.
  engine::Routine LoadLoop(const void* key);
  const RVcardDBDataCommand* registData() const { return _registData; }
  const RVcardDBDataCommand* currentData() const { return _currentData; }

 private:
  const RVcardDBDataCommand* _registData = nullptr;
  const RVcardDBDataCommand* _currentData = nullptr;
};

class RVCountInput {
 public:
  static constexpr int kDimDepth = 820;
  static constexpr engine::Color kDim{0, 0, 0, 0.5f};

  // `fade` the dim's fade time; the lifted object goes to `liftDepth` while open and back to
  // `restDepth` once closed.
  RVCountInput(float fade, int liftDepth, int restDepth) : _fade(fade), _liftDepth(liftDepth), _restDepth(restDepth) {}
  // Opens or closes the input of `sender` (the screen) over its filter.
  void Toggle(engine::Object& sender, RVFilter* filter, engine::Object* lifted, engine::Object* steps);
  bool isOpen() const { return _isOpen; }

 private:
  void Close(engine::Object& sender, RVFilter* filter, engine::Object* lifted, engine::Object* steps);

  float _fade;
  int _liftDepth, _restDepth;
  bool _isOpen = false;
};

// The card shown by the custom and enhance screens: its name, spare copies ("n spare"), level
// ("Lv." n), rarity mark and walking monster.
struct RVCardDisplay {
  static constexpr const char* kName = "Name";
  static constexpr const char* kNum = "Num";
  static constexpr const char* kImageLv = "ImageLv";
  static constexpr const char* kFoot = "Foot";
  static constexpr const char* kMonster = "Monster";
  static constexpr const char* kRarity = "Rarity";

  engine::Weak<engine::ui::Label> name, num;
  engine::Weak<engine::ui::Sprite> rarity;
  RVCardPreview preview;

  // Builds the display's widgets under `root` at depth `depth` and up: the name across the top,
  // the monster on its stage at `monster` with its level below it, the rarity mark and the copies.
  static void Build(engine::Object& root, engine::Vec3 namePosition, float nameWidth, engine::Vec3 monster,
                    engine::Vec3 rarity, engine::Vec3 num, int depth);
  void Attach(engine::Object& root);
  // Writes the card's texts; answers whether the loop must be started (Regist).
  bool Show(const RVcardDBDataCommand& row, int spare, int level);
};

// The card before (`step` -1) or after (+1) `current` in `list`, wrapping around; none when the
// card is not in the list.
DATA RVStepCard(const std::vector<DATA>& list, DATA current, int step);
