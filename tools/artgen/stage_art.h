#pragma once
// The stage road's atlas (Textures/MenuStage: world and stage rows, the stage info blocks, the deck
// slots and card slots, the deck detail's badges and share buttons) and the card draws' atlas
// (Textures/CardGet: the card get menu's buttons, the buy buttons, the board, the card backs and
// faces). Sprite names come from menu/stage/stage_art.h and menu/draw/draw_art.h.
#include <vector>

#include "tools/artgen/pictures.h"

namespace artgen {

std::vector<Sprite> StageSprites();
std::vector<Sprite> DrawSprites();
// The atlases' recipe key: a hash of the sources that draw them (the build computes it).
const char* StageArtRecipe();

}  // namespace artgen
