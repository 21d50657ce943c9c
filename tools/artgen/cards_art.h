#pragma once
// The card menus' atlas (Textures/Cards): the card list row's rarity marks and badges, the sort
// and info buttons, the lists' trays and the explanation panel, the card screens' plates, value
// frames and count buttons, the sort window's filter buttons and the side menus' buttons. Sprite
// names come from menu/cards/cards_art.h, which the layouts read.
#include <vector>

#include "tools/artgen/pictures.h"

namespace artgen {

std::vector<Sprite> CardsSprites();
// The atlas's recipe key: a hash of the sources that draw it (the build computes it).
const char* CardsArtRecipe();

}  // namespace artgen
