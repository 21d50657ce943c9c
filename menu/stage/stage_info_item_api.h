#pragma once
// What the battle's pause window uses of the hub's stage info: a stage's enemy list and the list
// row that shows one enemy. The pause window fills an RVListViewController whose ItemTemplate is
// RVStageInfoItem::kTemplate with one row [card id, level] per RVStageEnemies entry; a tapped row
// hands its arguments to the list's callback.
#include <vector>

#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/list_item.h"
#include "framework/list_view.h"
#include "menu/card_art.h"

class RVGameData;
class RVstageDBDataSubset;

// One enemy of a stage: a card its script can spawn, at the highest level it spawns it (0-based).
struct RVStageEnemy {
  DATA cardId;
  int level;
  bool operator==(const RVStageEnemy&) const = default;
};

// The stage's enemies in the order their first Spawn row names them: a card id spawns that card;
// any other id is a spawn group, whose members with an id and a chance of at least 1 are named in
// column order (a group without a row names nothing); a card named again keeps the higher level.
std::vector<RVStageEnemy> RVStageEnemies(const RVstageDBDataSubset& stage, const RVGameData& data);

// The row: the card's art in a frame and "Lv." with the level + 1. Arguments [card id, level].
class RVStageInfoItem final : public RVIListItem {
 public:
  static constexpr const char* kTemplate = "Templates/StageInfoItem";
  static constexpr engine::Vec2 kSize{96, 96};
  static constexpr float kArtScale = 1.15f;

  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;

  DATA cardId() const { return _cardId; }
  int level() const { return _level; }
  engine::ui::Sprite* image() const { return _image.get(); }
  engine::ui::Label* lvLabel() const { return _lvLabel.get(); }

  // Set in the template.
  engine::Weak<engine::ui::Sprite> _image;
  engine::Weak<engine::ui::Label> _lvLabel;

  static void Build(engine::Object& root);

 private:
  DATA _cardId{};
  int _level = 0;
  RVCardArt _art;
};
