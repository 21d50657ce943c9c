#pragma once
// RVDeckDetailItem: one card of the deck detail window's grid: the card's face and, below it, the
// one extra the window asks for: the level, the HP and action values, the rarity mark or the
// spare copies. It stands in for the hub's card list row until that row serves the deck detail
// window too; it carries the row's info kinds and arguments.
//
//   row arguments   [slot 0..13, card id (none for an empty slot), style]
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/card_base.h"
#include "framework/label_holder.h"
#include "framework/list_item.h"

class RVDeckDetailItem final : public RVIListItem {
 public:
  enum class INFO : std::int32_t { None = 0, Lv = 1, Status = 2, Rarity = 3, Num = 4 };
  static constexpr const char* kTemplate = "Layout/DeckDetailItem";
  static constexpr float kFaceScale = 0.85f;

  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;
  // Shows the extra of that kind; another value changes nothing.
  void SetInfo(INFO info);

  DATA id() const;
  RVCardBase* card() const { return _card.get(); }
  RVLabelIcon* lvIcon() const { return _lvIcon.get(); }
  engine::ui::Sprite* rarity() const { return _rarity.get(); }
  engine::Object* statusBase() const { return _statusBase.get(); }
  RVLabelIcon* hpIcon() const { return _hpIcon.get(); }
  RVLabelIcon* actionIcon() const { return _actionIcon.get(); }

  // Set in the template.
  engine::Weak<RVCardBase> _card;
  engine::Weak<RVLabelIcon> _lvIcon;
  engine::Weak<engine::ui::Sprite> _rarity;
  engine::Weak<engine::Object> _statusBase;
  engine::Weak<RVLabelIcon> _hpIcon, _actionIcon;

  static void Build(engine::Object& root);
};
