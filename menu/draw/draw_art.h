#pragma once
// The card draws' pictures: one atlas drawn by our art generator (tools/artgen/stage_art.cpp) for
// the card get menu, the draw screen and its board. Sprite names here, where the layouts and the
// generator both read them.
#include <string_view>

namespace RVDrawArt {

inline constexpr const char* kAtlas = "Textures/CardGet";

// The card get menu's two buttons.
inline constexpr const char* kMenuShuffle = "CardGetMenuShuffle";
inline constexpr const char* kMenuRandom = "CardGetMenuRandom";
// The draw screen's buy buttons by grade, their icons by kind.
inline constexpr const char* kBuyNormal = "CardGetButtonNormal";
inline constexpr const char* kBuySpecial = "CardGetButtonSpecial";
inline constexpr const char* kShuffleIcon = "CardGetShuffleIcon";
inline constexpr const char* kRandomIcon = "CardGetRandomIcon";
// The board, the info field, the start button and the pick's countdown.
inline constexpr const char* kBoard = "ShuffleBoard";
inline constexpr const char* kInfoPlate = "ShuffleInfoPlate";
inline constexpr const char* kStartButton = "ShuffleStartButton";
inline constexpr const char* kRestPlate = "ShuffleRestPlate";
// A board card: its back, its face base by rarity, the selection frame and the new-card badge.
inline constexpr const char* kCardBack = "ShuffleCardBack";
inline constexpr const char* kCardBase[5] = {"ShuffleCardBaseN", "ShuffleCardBaseHN", "ShuffleCardBaseR",
                                             "ShuffleCardBaseSR", "ShuffleCardBaseUR"};
inline constexpr const char* kSelect = "ShuffleSelect";
inline constexpr const char* kNew = "ShuffleNew";

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kMenuShuffle, kMenuRandom, kBuyNormal,  kBuySpecial, kShuffleIcon, kRandomIcon, kBoard,
    kInfoPlate,   kStartButton, kRestPlate, kCardBack,   kCardBase[0], kCardBase[1], kCardBase[2],
    kCardBase[3], kCardBase[4], kSelect,    kNew,
};

}  // namespace RVDrawArt
