#pragma once
// RVCardCost: the four-colour cost badge of a card that costs more than one colour: one holder
// (icon and number) per colour, red, blue, green, yellow, the shown ones 21 units apart and
// centred under the card.
#include "data/card_table.h"
#include "engine/core/handle.h"
#include "common/base.h"
#include "framework/label_holder.h"

class RVCardCost : public RVBase {
 public:
  static constexpr float kSpacing = 21;
  static constexpr float kY = -46;

  void Setup(const RVcardDBDataCommand& row);
  // Every colour icon at d, every number at d + 1.
  void SetDepth(int d);
  void SetColor(engine::Color color);

  // Set in the card template, in the order red, blue, green, yellow.
  engine::Weak<RVLabelIcon> _costR, _costB, _costG, _costY;
};
