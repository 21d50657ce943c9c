#pragma once
// The card menus' own pictures: one atlas drawn by our art generator (tools/artgen/cards_art.cpp),
// its sprite names here, where the layouts and the generator both read them. The rarity marks,
// the action badges and the sort button's two looks keep the names the card list row and the
// sort button logic set by name.
#include <string_view>

namespace RVCardsArt {

inline constexpr const char* kAtlas = "Textures/Cards";

// The card list row: rarity marks, the info badge, the HP and action badges.
inline constexpr const char* kRarity[5] = {"CardRarityN", "CardRarityHN", "CardRarityR", "CardRaritySR",
                                           "CardRarityUR"};
inline constexpr const char* kInfoBadge = "CardInfoBadge";
inline constexpr const char* kHpIcon = "HpIcon";
inline constexpr const char* kAttackIcon = "AttackIcon";
inline constexpr const char* kHealingIcon = "HealingIcon";
inline constexpr const char* kStatusBadge = "CardStatusBadge";

// The sort button: every filter bit set (Off) or some filter on (On), each with its pressed look.
inline constexpr const char* kSortButtonOff = "CardLvButton";
inline constexpr const char* kSortButtonOffPressed = "CardLvButtonA";
inline constexpr const char* kSortButtonOn = "CardDispButton";
inline constexpr const char* kSortButtonOnPressed = "CardDispButtonA";
// The info change button and the deck editor's save button.
inline constexpr const char* kInfoChangeButton = "CardInfoChangeButton";
inline constexpr const char* kSaveButton = "CardSaveButton";

// Panels: the lists' trays, the explanation, the card screens' plates, the value frames.
inline constexpr const char* kListTray = "CardListTray";
inline constexpr const char* kExplainPanel = "CardExplainPanel";
inline constexpr const char* kScreenPlate = "CardScreenPlate";
inline constexpr const char* kValueFrame = "PowerUpFrame";
inline constexpr const char* kValueArrow = "PowerUpArrow";
inline constexpr const char* kCostPlate = "CardCostPlate";
inline constexpr const char* kMonsterStage = "MonsterStage";
inline constexpr const char* kCircleEmblem = "CircleEmblem";
inline constexpr const char* kManaGauge = "DeckManaGauge";

// The sort window's filter buttons (lit or dimmed by tint) and its group buttons.
inline constexpr const char* kFilterButton = "FilterButton";
inline constexpr const char* kFilterAllButton = "FilterAllButton";

// The side menus' buttons: the collection's four and the power-up menu's two.
inline constexpr const char* kSideButton = "CardSideButton";

// The count input and the card screens' buttons.
inline constexpr const char* kCountButton = "CountButton";
inline constexpr const char* kStepButton = "CountStepButton";
inline constexpr const char* kExecButton = "CardExecButton";
inline constexpr const char* kPrevButton = "CardPrevButton";
inline constexpr const char* kNextButton = "CardNextButton";
inline constexpr const char* kAreaButton = "CardAreaButton";

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kRarity[0],      kRarity[1],      kRarity[2],        kRarity[3],          kRarity[4],
    kInfoBadge,      kHpIcon,         kAttackIcon,       kHealingIcon,        kStatusBadge,
    kSortButtonOff,  kSortButtonOffPressed, kSortButtonOn, kSortButtonOnPressed, kInfoChangeButton,
    kSaveButton,     kListTray,       kExplainPanel,     kScreenPlate,        kValueFrame,
    kValueArrow,     kCostPlate,      kMonsterStage,     kCircleEmblem,       kManaGauge,
    kFilterButton,   kFilterAllButton, kSideButton,      kCountButton,        kStepButton,
    kExecButton,     kPrevButton,     kNextButton,       kAreaButton,
};

}  // namespace RVCardsArt
