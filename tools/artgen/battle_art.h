#pragma once
// The battle's pictures: the field background (a plain texture) and the field atlas: the two
// summon circles, the circles' HP bar, the mana orbs of the four colours, a battler's ground
// shadow, the range aids of the battler template, and the HUD's sprites (battle/hud/hud.h), names
// as the game's battle layout asks for them (battle/layout.h); and the battle scene's atlas: its
// header buttons, the windows, the MVP plates and share buttons, the rank bar and its burst, the
// reward icons (battle/battle_art.h).
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/pictures.h"

namespace artgen {

// The recipe key of the battle's pictures: the hash of the code that draws them (set by the build),
// so an edit draws their cached files again.
const char* BattleArtRecipe();

// Textures/BattleField: the ground of the whole field, 1280 x 960 (stretched over 1920 x 1440 field
// units), the lanes across its middle and a circle's bed at either end.
Canvas BattleFieldPicture();
// Textures/MainGame: the field atlas, with the HUD's sprites.
std::vector<Sprite> BattleFieldSprites();
// The HUD's part of it: the mana gems of the gauges and the change control (the four colours and
// the empty stone), the plates and buttons, the change button and the selected card's edge.
std::vector<Sprite> HudSprites();
// Textures/MainGameUI: the battle scene's atlas, every name of RVBattleArt with the burst's frames.
std::vector<Sprite> BattleSceneSprites();

}  // namespace artgen
