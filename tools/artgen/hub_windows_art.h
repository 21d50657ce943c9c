#pragma once
// The atlas of the hub's option, name, password, present, notice, credit and monster preview
// windows (Textures/MainMenuWindows). Sprite names come from menu/hub_windows_art.h, which the
// windows' layouts read.
#include <vector>

#include "tools/artgen/pictures.h"

namespace artgen {

std::vector<Sprite> HubWindowSprites();
// The atlas's recipe key: a hash of the sources that draw it (the build computes it).
const char* HubWindowArtRecipe();

}  // namespace artgen
