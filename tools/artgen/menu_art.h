#pragma once
// The hub's atlas (Textures/MainMenu): the backdrop, the header and its gauge and currency icons,
// the back/top bar, the top menu's plate and five buttons, the info and present buttons with the
// badge, and the dialogs' frame, title band, buttons and currency plate. Sprite names come from
// menu/main_menu_art.h, which the hub's layouts read.
#include <vector>

#include "tools/artgen/pictures.h"

namespace artgen {

std::vector<Sprite> HubSprites();
// The atlas's recipe key: a hash of the sources that draw it (the build computes it), so that an
// edit of the drawing code draws the atlas again and an unchanged one keeps the cached copy.
const char* HubArtRecipe();

}  // namespace artgen
