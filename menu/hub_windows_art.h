#pragma once
// The pictures of the hub's option, name, password, present, notice, credit and monster preview
// windows: one atlas drawn by our art generator (tools/artgen/hub_windows_art.cpp), its sprite
// names here, where the layouts and the generator both read them. The windows' frames, title
// bands and plain buttons come from the hub's own atlas (main_menu_art.h).
#include <string_view>

namespace RVHubWindowsArt {

inline constexpr const char* kAtlas = "Textures/MainMenuWindows";

// The option window: the volume sliders and their icons.
inline constexpr const char* kSliderTrack = "SliderTrack";
inline constexpr const char* kSliderFill = "SliderFill";
inline constexpr const char* kSliderThumb = "SliderThumb";
inline constexpr const char* kIconMusic = "IconMusic";
inline constexpr const char* kIconEffect = "IconEffect";

// Text entry, and the sunken plate behind lists, notice bodies and credit pages.
inline constexpr const char* kFieldBase = "InputFieldBase";
inline constexpr const char* kInset = "InsetPlate";

// The present box: the rows of a waiting and of a received gift, the row's button in its three
// states and the received mark, the switch between the box and the history in its three states.
inline constexpr const char* kPresentBase = "PresentBase";
inline constexpr const char* kPresentGetBase = "PresentGetBase";
inline constexpr const char* kPresentGetButton = "PresentGetButton";
inline constexpr const char* kPresentGetButtonA = "PresentGetButtonA";
inline constexpr const char* kPresentGetButtonI = "PresentGetButtonI";
inline constexpr const char* kPresentAlreadyIcon = "PresentAlresdyIcon";
inline constexpr const char* kBoxButton = "BoxButton";
inline constexpr const char* kBoxButtonA = "BoxButtonA";
inline constexpr const char* kBoxButtonI = "BoxButtonI";
inline constexpr const char* kHistoryButton = "HistoryButton";
inline constexpr const char* kHistoryButtonA = "HistoryButtonA";
inline constexpr const char* kHistoryButtonI = "HistoryButtonI";

// The notice pager's arrows and the credit window's tabs.
inline constexpr const char* kPageLeft = "PageLeftButton";
inline constexpr const char* kPageRight = "PageRightButton";
inline constexpr const char* kTab = "CreditTab";

// The monster preview: the small field's ground, the walk and stand buttons (the "A" pictures
// pressed), and the range overlays the preview keeps hidden.
inline constexpr const char* kAreaField = "AreaField";
inline constexpr const char* kMovePlay = "MovePlayButton";
inline constexpr const char* kMovePlayA = "MovePlayButtonA";
inline constexpr const char* kMoveWait = "MoveWaitButton";
inline constexpr const char* kMoveWaitA = "MoveWaitButtonA";
inline constexpr const char* kHitArea = "AreaHitArea";
inline constexpr const char* kActionRange = "AreaActionRange";
inline constexpr const char* kViewRange = "AreaViewRange";
inline constexpr const char* kActionableLine = "AreaActionableLine";

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kSliderTrack,       kSliderFill,       kSliderThumb,       kIconMusic,        kIconEffect,
    kFieldBase,         kInset,            kPresentBase,       kPresentGetBase,   kPresentGetButton,
    kPresentGetButtonA, kPresentGetButtonI, kPresentAlreadyIcon, kBoxButton,       kBoxButtonA,
    kBoxButtonI,        kHistoryButton,    kHistoryButtonA,    kHistoryButtonI,   kPageLeft,
    kPageRight,         kTab,              kAreaField,         kMovePlay,         kMovePlayA,
    kMoveWait,          kMoveWaitA,        kHitArea,           kActionRange,      kViewRange,
    kActionableLine,
};

}  // namespace RVHubWindowsArt
