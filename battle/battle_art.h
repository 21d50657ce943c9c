#pragma once
// The battle scene's own pictures: one atlas drawn by our art generator (tools/artgen/battle_art.cpp)
// beside the field's, its sprite names here, where the layouts and the generator both read them.
// The result logos are an atlas of their own ("Textures/ResultLogo"), the bonus stars are the UI
// atlas's.
#include <string_view>

namespace RVBattleArt {

inline constexpr const char* kAtlas = "Textures/MainGameUI";
inline constexpr const char* kLogoAtlas = "Textures/ResultLogo";
inline constexpr const char* kUiAtlas = "Textures/UI";

// The scene's buttons in the header: pause (and, while paused, resume), the two boosts, the menu.
inline constexpr const char* kPauseButton = "PauseButton";
inline constexpr const char* kResumeButton = "ResumeButton";
inline constexpr const char* kBoostButton = "BoostButton";
inline constexpr const char* kMoreBoostButton = "MoreBoostButton";
inline constexpr const char* kOptionButton = "OptionButton";

// The windows: frame, title band, inner plate, buttons, the close button, the check box.
inline constexpr const char* kWindow = "BattleWindow";
inline constexpr const char* kTitleBand = "BattleTitle";
inline constexpr const char* kPlate = "BattlePlate";
inline constexpr const char* kButton = "BattleButton";
inline constexpr const char* kSubButton = "BattleSubButton";
inline constexpr const char* kCloseButton = "BattleCloseButton";
inline constexpr const char* kCheckBox = "CheckBox";
inline constexpr const char* kCheckMark = "CheckMark";

// The pause window's enemy row, the detail page's picture frame and its book button.
inline constexpr const char* kEnemyRow = "EnemyRow";
inline constexpr const char* kPictureFrame = "PictureFrame";
inline constexpr const char* kDescButton = "DescButton";

// The MVP window: a base plate per category, the card's place, the three share buttons.
inline constexpr const char* kMvpBases[10] = {"MVPDamageBase",   "MVPBeatBase",     "MVPSupportBase", "MVPHealingBase",
                                              "MVPBlindBase",    "MVPPoisonBase",   "MVPFreezeBase",  "MVPBlockBase",
                                              "MVPKnockBackBase", "MVPCancelBase"};
inline constexpr const char* kMvpCardPlace = "MVPCardPlace";
inline constexpr const char* kShareButtons[3] = {"ShareButtonPost", "ShareButtonAlbum", "ShareButtonCamera"};

// The experience window: the rank bar and the rank-up burst (frames "RankUpEffect_00" on).
inline constexpr const char* kExpGaugeBase = "ExpGaugeBase";
inline constexpr const char* kExpGaugeFill = "ExpGaugeFill";
inline constexpr const char* kRankUpEffectPrefix = "RankUpEffect_";
inline constexpr int kRankUpEffectFrames = 8;

// The reward count-up: the three currencies.
inline constexpr const char* kIconCrumb = "ResultIconCrumb";
inline constexpr const char* kIconPowder = "ResultIconPowder";
inline constexpr const char* kIconDiamond = "ResultIconDiamond";

// Every sprite of the atlas but the effect's frames.
inline constexpr std::string_view kSprites[] = {
    kPauseButton, kResumeButton, kBoostButton, kMoreBoostButton, kOptionButton, kWindow, kTitleBand, kPlate,
    kButton, kSubButton, kCloseButton, kCheckBox, kCheckMark, kEnemyRow, kPictureFrame, kDescButton, kMvpBases[0], kMvpBases[1],
    kMvpBases[2], kMvpBases[3], kMvpBases[4], kMvpBases[5], kMvpBases[6], kMvpBases[7], kMvpBases[8], kMvpBases[9],
    kMvpCardPlace, kShareButtons[0], kShareButtons[1], kShareButtons[2], kExpGaugeBase, kExpGaugeFill, kIconCrumb,
    kIconPowder, kIconDiamond,
};

}  // namespace RVBattleArt
