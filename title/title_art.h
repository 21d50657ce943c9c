#pragma once
// The title's own pictures, drawn by our art generator (tools/artgen/title_art.cpp): one atlas
// for the title screen, its windows and the download panel, and the maker's logo as a picture of
// its own. The names live here, where the layouts and the generator both read them.
#include <string_view>

namespace RVTitleArt {

inline constexpr const char* kAtlas = "Textures/Title";
// The logo shown after the start-up splash: one whole picture (a picture widget draws it).
inline constexpr const char* kLogoTexture = "Textures/TitleLogo";
inline constexpr int kLogoWidth = 512;
inline constexpr int kLogoHeight = 256;

// The screen: a plain backdrop stretched over the whole screen, the title picture (drawn for a
// height of 720 and the width of a 16:9 screen at that height), the frame laid over it (sliced,
// an empty middle), the tap prompt and the takeover button.
inline constexpr const char* kBack = "TitleBack";
inline constexpr const char* kBackground = "TitleBackground";
inline constexpr int kBackgroundWidth = 1280;
inline constexpr int kBackgroundHeight = 720;
inline constexpr const char* kFrame = "TitleFrame";
inline constexpr const char* kTapIcon = "TitleTapIcon";
inline constexpr const char* kTakeoverButton = "TitleTakeoverButton";

// The windows: frame, title band, buttons, the input box and the policy's text plate.
inline constexpr const char* kWindow = "TitleWindow";
inline constexpr const char* kWindowBand = "TitleWindowBand";
inline constexpr const char* kOkButton = "TitleOkButton";
inline constexpr const char* kButton = "TitleButton";
inline constexpr const char* kCloseButton = "TitleCloseButton";
inline constexpr const char* kInputBox = "TitleInputBox";
inline constexpr const char* kTextPlate = "TitleTextPlate";

// The download panel: its plate, the bar, and the walking guide's frames (the frame animation
// cycles the sprites named kDownloadCharPrefix + two digits) with its two final looks.
inline constexpr const char* kDownloadPlate = "DownloadPlate";
inline constexpr const char* kDownloadBarBase = "DownloadBarBase";
inline constexpr const char* kDownloadBarFill = "DownloadBarFill";
inline constexpr const char* kDownloadCharPrefix = "DownloadChar";
inline constexpr const char* kDownloadChar00 = "DownloadChar00";
inline constexpr const char* kDownloadChar01 = "DownloadChar01";
inline constexpr const char* kDownloadChar02 = "DownloadChar02";
inline constexpr const char* kDownloadChar03 = "DownloadChar03";
inline constexpr const char* kDownloadComplete = "DownloadComplete";
inline constexpr const char* kDownloadError = "DownloadError";

// Every sprite of the atlas.
inline constexpr std::string_view kSprites[] = {
    kBack,           kBackground,      kFrame,           kTapIcon,          kTakeoverButton,
    kWindow,         kWindowBand,      kOkButton,        kButton,           kCloseButton,
    kInputBox,       kTextPlate,       kDownloadPlate,   kDownloadBarBase,  kDownloadBarFill,
    kDownloadChar00, kDownloadChar01,  kDownloadChar02,  kDownloadChar03,   kDownloadComplete,
    kDownloadError,
};

}  // namespace RVTitleArt
