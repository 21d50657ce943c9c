#pragma once
// RVStageInfoItem: the hub's stage info window's enemy row: the card's art in a frame and "Lv."
// with the level + 1. Arguments [card id, level]; a tap hands them to the list's callback.
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/list_item.h"
#include "menu/stage/road_layout.h"
#include "menu/stage/stage_info_item_api.h"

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
