#pragma once
// RVCardBase: one monster card's face from its card row: a base and a frame whose colour follows
// the card's colour costs, the monster art loaded on demand, an icon for the card's action kind,
// and either a single cost number or, for a card of several colours, the cost badge RVCardCost.
// The battle hand, the deck and card lists and the draw board show their cards through it.
//
// A face holds one texture reference for the art it asked for last: each Setup takes one and,
// when a previous art is shown, gives back the previous card's.
#include <string>

#include "data/card_table.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/card_cost.h"

// The card face's look: its atlas and sprite names.
struct RVCardLayout {
  static constexpr const char* kAtlas = "Textures/UI";
  static constexpr const char* kTemplate = "Templates/Card";
  static constexpr engine::Vec2 kSize{100, 134};
  // Where the monster art shows, in the face's units (x, y the lower-left corner): the dark panel
  // of the card base, above the text band and inside the frame. A card row's `adjust` and `scale`
  // place the art's picture in it.
  static constexpr engine::Rect kArtWindow{-43, -23, 86, 83};
  // The badge's colour icons, red, blue, green, yellow.
  static constexpr const char* kCostIcons[4] = {"CostIconR", "CostIconB", "CostIconG", "CostIconY"};
};

class RVCardBase : public engine::Component {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}

  // Shows the card of `row`.
  void Setup(const RVcardDBDataCommand& row);
  // Depths: base d, art d + 1, frame d + 2, icon d + 3, badge d + 4 (its numbers d + 5), cost d + 5.
  void SetDepth(int d);
  void SetColor(engine::Color color);

  engine::ui::Sprite* baseSprite() const { return _base.get(); }
  engine::ui::Sprite* image() const { return _image.get(); }
  engine::ui::Sprite* frame() const { return _frame.get(); }
  engine::ui::Sprite* icon() const { return _icon.get(); }
  engine::ui::Label* cost() const { return _cost.get(); }
  RVCardCost* costs() const { return _costs.get(); }
  const RVcardDBDataCommand* data() const { return _data; }

  // The names the face takes for a row.
  static const char* IconSpriteName(ACTION_TYPE type);
  struct Look {
    std::string base, frame;
    int singleCost = -1;  // the cost shown in the label; -1: the badge shows the costs
  };
  static Look LookOf(const RVcardDBDataCommand& row);

  // Set in the card template.
  engine::Weak<engine::ui::Sprite> _base, _image, _frame, _icon;
  engine::Weak<engine::ui::Label> _cost;
  engine::Weak<RVCardCost> _costs;

  // Builds the card template's widgets on `root`.
  static RVCardBase& Build(engine::Object& root);

 private:
  const RVcardDBDataCommand* _data = nullptr;
};
