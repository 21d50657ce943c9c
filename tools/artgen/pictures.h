#pragma once
// Everything the art generator draws besides the monsters: the overlay textures, the UI atlas,
// the result logos, the battler gauges and status icons, projectiles and hit effects.
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Sprite {
  std::string name;
  Canvas picture;
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
};

// Overlay textures (whole pictures): the fade quad, the loading sheet (512 x 512, seven frames of
// 128 x 156, four a row from the top), the busy indicator's dot and the loading caption.
// The guide's speech balloon (sliced, borders 32).
Canvas GuideBalloon();
Canvas FadePicture();
Canvas LoadingSheet();
Canvas IndicatorDot();
Canvas NowLoadingCaption();

// The UI atlas: card bases, frames, icons and cost gems, notice windows, bonus icons, buttons.
std::vector<Sprite> UiSprites();
// The mean colour of the art window of each card base (red, blue, green, yellow, several): what a
// monster's picture stands on.
std::vector<Col> CardArtWindows();
// The result logos: "GameClearIn_", "GameClearLoop_" and "GameOverIn_" frames.
std::vector<Sprite> ResultLogoSprites();
// The battler gauge bars, the two sides' marks ("BattlerSideP" a round shield of our blue,
// "BattlerSideE" a spiked badge of the foe's red) and the nine status icons, carried by every
// card-art atlas.
std::vector<Sprite> GaugeSprites();

// Frames of a projectile or hit effect by its prefix ("fire_", "hit_", ...); any other prefix
// gets a plain glowing orb.
std::vector<Sprite> ProjectileFrames(const std::string& prefix);
std::vector<Sprite> EffectFrames(const std::string& prefix);

}  // namespace artgen
