#pragma once
// The hub's own pictures: one atlas drawn by our art generator (tools/artgen/menu_art.cpp), its
// sprite names here, where the layouts and the generator both read them.
#include <string_view>

namespace RVMainMenuArt {

inline constexpr const char* kAtlas = "Textures/MainMenu";

// The scene: the backdrop, the header bar with its gauge and currency icons, the back/top bar,
// the info and present buttons with the present badge.
inline constexpr const char* kBackground = "MenuBackground";
inline constexpr const char* kHeaderBar = "HeaderBar";
inline constexpr const char* kRankGaugeBase = "RankGaugeBase";
inline constexpr const char* kRankGaugeFill = "RankGaugeFill";
inline constexpr const char* kIconDiamond = "IconDiamond";
inline constexpr const char* kIconCrumb = "IconCrumb";
inline constexpr const char* kIconPowder = "IconPowder";
inline constexpr const char* kHomeBar = "HomeBar";
inline constexpr const char* kBackButton = "HomeBackButton";
inline constexpr const char* kTopButton = "HomeTopButton";
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kPresentButton = "PresentButton";
inline constexpr const char* kPresentBadge = "PresentBadge";

// The top menu: its plate and its five buttons.
inline constexpr const char* kMenuPlate = "MenuPlate";
inline constexpr const char* kMenuButtonWar = "MenuButtonWar";
inline constexpr const char* kMenuButtonCollection = "MenuButtonCollection";
inline constexpr const char* kMenuButtonPowerUp = "MenuButtonPowerUp";
inline constexpr const char* kMenuButtonCardGet = "MenuButtonCardGet";
inline constexpr const char* kMenuButtonOption = "MenuButtonOption";

// The dialogs: frame, title band, buttons, the held-currency plate.
inline constexpr const char* kDialogWindow = "DialogWindow";
inline constexpr const char* kDialogTitle = "DialogTitle";
inline constexpr const char* kDialogOkButton = "DialogOkButton";
inline constexpr const char* kDialogButton = "DialogButton";
inline constexpr const char* kDialogCloseButton = "DialogCloseButton";
inline constexpr const char* kCurrencyPlate = "CurrencyPlate";

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kBackground,    kHeaderBar,          kRankGaugeBase,       kRankGaugeFill,        kIconDiamond,
    kIconCrumb,     kIconPowder,         kHomeBar,             kBackButton,           kTopButton,
    kInfoButton,    kPresentButton,      kPresentBadge,        kMenuPlate,            kMenuButtonWar,
    kMenuButtonCollection, kMenuButtonPowerUp, kMenuButtonCardGet, kMenuButtonOption, kDialogWindow,
    kDialogTitle,   kDialogOkButton,     kDialogButton,        kDialogCloseButton,    kCurrencyPlate,
};

}  // namespace RVMainMenuArt
