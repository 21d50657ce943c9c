#pragma once
// The road to a battle's pictures: one atlas drawn by our art generator (tools/artgen/stage_art.cpp)
// for the world and stage lists, the stage info window, the deck select and deck detail windows.
// Sprite names here, where the layouts and the generator both read them.
#include <string_view>

namespace RVStageArt {

inline constexpr const char* kAtlas = "Textures/MenuStage";

// The list plates behind the world and stage rows.
inline constexpr const char* kListPlate = "StageListPlate";
// A world or stage row by n % 4, with its pressed look ("A"); a row the tutorial holds shut shows
// the locked look, a cleared stage the clear mark.
inline constexpr const char* kStageButtonB = "StageButtonB";
inline constexpr const char* kStageButtonBA = "StageButtonBA";
inline constexpr const char* kStageButtonO = "StageButtonO";
inline constexpr const char* kStageButtonOA = "StageButtonOA";
inline constexpr const char* kStageButtonY = "StageButtonY";
inline constexpr const char* kStageButtonYA = "StageButtonYA";
inline constexpr const char* kStageButtonG = "StageButtonG";
inline constexpr const char* kStageButtonGA = "StageButtonGA";
inline constexpr const char* kStageButtonLocked = "StageButtonLocked";
inline constexpr const char* kStageClearMark = "StageClearMark";

// The stage info window: its blocks, an enemy's frame and socket, the text toggle.
inline constexpr const char* kInfoBlock = "StageInfoBlock";
inline constexpr const char* kEnemyFrame = "StageEnemyFrame";
inline constexpr const char* kDescButton = "StageDescButton";

// The deck select window: a slot's two looks with their pressed ones, the paging arrows, the band
// of the battle style, an empty card slot.
inline constexpr const char* kDeckOn = "DeckSelectOnButton";
inline constexpr const char* kDeckOnA = "DeckSelectOnButtonA";
inline constexpr const char* kDeckOff = "DeckSelectOffButton";
inline constexpr const char* kDeckOffA = "DeckSelectOffButtonA";
inline constexpr const char* kArrowLeft = "DeckArrowLeft";
inline constexpr const char* kArrowRight = "DeckArrowRight";
inline constexpr const char* kDeckFilter = "DeckSelectFilter";
inline constexpr const char* kDeckCardSlot = "DeckCardSlot";

// The deck detail window: the info badge, the status icons, the rarity marks, the share buttons.
inline constexpr const char* kInfoBadge = "DetailInfoBadge";
inline constexpr const char* kHpIcon = "DetailHpIcon";
inline constexpr const char* kAttackIcon = "DetailAttackIcon";
inline constexpr const char* kHealingIcon = "DetailHealingIcon";
inline constexpr const char* kRarity[5] = {"RarityMarkN", "RarityMarkHN", "RarityMarkR", "RarityMarkSR", "RarityMarkUR"};
inline constexpr const char* kShare[3] = {"ShareButtonPost", "ShareButtonFriends", "ShareButtonPhoto"};

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kListPlate,  kStageButtonB, kStageButtonBA, kStageButtonO, kStageButtonOA, kStageButtonY, kStageButtonYA,
    kStageButtonG, kStageButtonGA, kStageButtonLocked, kStageClearMark, kInfoBlock, kEnemyFrame, kDescButton,
    kDeckOn,     kDeckOnA,      kDeckOff,       kDeckOffA,     kArrowLeft,     kArrowRight,   kDeckFilter,
    kDeckCardSlot, kInfoBadge,  kHpIcon,        kAttackIcon,   kHealingIcon,   kRarity[0],    kRarity[1],
    kRarity[2],  kRarity[3],    kRarity[4],     kShare[0],     kShare[1],      kShare[2],
};

}  // namespace RVStageArt
