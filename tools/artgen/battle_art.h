#pragma once
// The battle field's pictures: the field background (a plain texture) and the field atlas: the two
// summon circles, the circles' HP bar, the mana orbs of the four colours, a battler's ground
// shadow, the range aids of the battler template, and the HUD's sprites (battle/hud/hud.h). Names as the game's battle layout asks for
// them (battle/layout.h).
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/pictures.h"

namespace artgen {

// Bump when the battle pictures' drawing changes, so their cached files are drawn again.
inline constexpr const char* kBattleArtVersion = "battle-2";

// Textures/BattleField: the ground of the whole field, 1280 x 960 (stretched over 1920 x 1440 field
// units), the lanes across its middle and a circle's bed at either end.
Canvas BattleFieldPicture();
// Textures/MainGame: the field atlas, with the HUD's sprites.
std::vector<Sprite> BattleFieldSprites();
// The HUD's part of it: the mana gems of the gauges and the change control (the four colours and
// the empty stone), the plates and buttons, the change button and the selected card's edge.
std::vector<Sprite> HudSprites();

}  // namespace artgen
