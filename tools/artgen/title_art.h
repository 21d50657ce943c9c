#pragma once
// The title's pictures: its atlas (Textures/Title: the backdrop, the title picture and its frame,
// the tap prompt, the takeover button, the five windows' pieces, the download panel with the
// walking guide) and the maker's logo, a whole picture of its own (Textures/TitleLogo). Sprite
// names come from title/title_art.h, which the title's layouts read.
#include <vector>

#include "tools/artgen/pictures.h"

namespace artgen {

std::vector<Sprite> TitleSprites();
Canvas TitleLogo();
// The recipe key of both: a hash of the sources that draw them (the build computes it).
const char* TitleArtRecipe();

}  // namespace artgen
