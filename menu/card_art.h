#pragma once
// A card's monster art in one sprite, through the texture manager: shown at the card's `adjust`
// times `k`, scaled to its `scale` times `k`, once it has arrived. Showing another card, or none,
// gives back the reference of the art shown before (an art that never arrived holds none), and an
// art asked for before that arrives too late to be shown. `receiver` owns this holder.
#include "common/texture_id.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

class RVcardDBDataCommand;

class RVCardArt {
 public:
  void Show(engine::ui::Sprite& sprite, const RVcardDBDataCommand& row, float k, const engine::Tracked& receiver);
  // No picture: the sprite is hidden.
  void Clear(engine::ui::Sprite& sprite);

 private:
  void GiveBack(engine::ui::Sprite& sprite);

  TEXTURE _shown{};
  bool _holds = false;
  unsigned _request = 0;
};
