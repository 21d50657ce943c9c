#pragma once
// The hub's vocabulary: the events every hub window reports to the scene, the scene's modes, the
// dialog kinds the scene fills its four dialogs with, and how a list-filling menu refreshes.
// RVMainMenuScene names them as its own (RVMainMenuScene::EVENT, ::MODE, ...); windows include
// this header rather than the scene's.
#include <cstdint>

#include "data/enum_names.h"
#include "framework/window.h"

// X(name, value). Value 50 is not used by the hub.
#define RV_MAIN_MENU_EVENTS(X)                                                                           \
  X(None, 0) X(Back, 1) X(Top, 2) X(SetTitle, 3) X(ShowBackButton, 4) X(HideBackButton, 5)               \
  X(HomeEnabled, 6) X(ToggleInfoButtons, 7) X(OpenGuideMessage, 8) X(CloseGuideMessage, 9)               \
  X(OpenMain, 10) X(OpenWorldSelect, 11) X(OpenStageSelect, 12) X(OpenCollection, 13) X(OpenPowerUp, 14) \
  X(OpenCardGet, 15) X(ResumeCardGet, 16) X(OpenOption, 17) X(OpenDeckEdit, 18) X(CloseDeckEdit, 19)     \
  X(OpenCardEdit, 20) X(UpdateCardEdit, 21) X(OpenCustom, 22) X(UpdateCustom, 23) X(OpenEnhance, 24)      \
  X(UpdateEnhance, 25) X(JumpEnhance, 26) X(ReturnEnhance, 27) X(OpenCircle, 28) X(UpdateCircle, 29)      \
  X(OpenShuffle, 30) X(BeginShuffle, 31) X(MoreShuffle, 32) X(OpenStageInfoWindow, 33)                    \
  X(OpenDeckSelectWindow, 34) X(UpdateDeckSelectWindow, 35) X(OpenNameInputWindow, 36)                    \
  X(OpenDeckDetailWindow, 37) X(OpenAreaWindow, 38) X(OpenPasswordWindow, 39) X(OpenSortWindow, 40)       \
  X(CloseSortWindow, 41) X(OpenCreditWindow, 42) X(OpenInformation, 43) X(CloseInformation, 44)           \
  X(OpenAd, 45) X(OpenPayment, 46) X(OpenConfirm, 47) X(OpenNotice, 48) X(AdClose, 49) X(PostPresent, 51) \
  X(NetworkOk, 52) X(NetworkCancel, 53) X(ToTitle, 54) X(ToMainGame, 55)

#define RV_MAIN_MENU_MODES(X)                                                                         \
  X(None, 0) X(Load, 1) X(In, 2) X(Run, 3) X(WorldSelect, 4) X(StageSelect, 5) X(Collection, 6)        \
  X(PowerUp, 7) X(CardGet, 8) X(Option, 9) X(DeckEdit, 10) X(CardEdit, 11) X(Custom, 12) X(Enhance, 13) \
  X(Circle, 14) X(Shuffle, 15) X(StageInfo, 16) X(DeckSelect, 17) X(NameInput, 18) X(DeckDetail, 19)    \
  X(Password, 20) X(Credit, 21) X(Out, 22) X(Wait, 23)

// Values 7 to 12 are not used by the hub.
#define RV_MAIN_MENU_NOTICES(X)                                                                           \
  X(DeckRemoveFailed, 0) X(DuplicateCard, 1) X(CrushCard, 2) X(PowerUpCard, 3) X(PowerUpCircle, 4)        \
  X(AdCompleteShuffle, 5) X(AdCompleteRandom, 6) X(NetworkError, 13) X(NetworkVersionDifference, 14)     \
  X(NetworkServerMaintenance, 15) X(NetworkSessionTokenError, 16) X(ResumeCardGet, 17) X(ReceivePresent, 18)

#define RV_MAIN_MENU_CONFIRMS(X) \
  X(DeckRemove, 0) X(DuplicateCard, 1) X(CrushCard, 2) X(PowerUpCard, 3) X(PowerUpCircle, 4) X(Review, 5)

#define RV_MAIN_MENU_PAYMENTS(X) \
  X(CardGetShuffleNormal, 0) X(CardGetShuffleSpecial, 1) X(CardGetRandomNormal, 2) X(CardGetRandomSpecial, 3)

#define RV_MAIN_MENU_ADS(X) X(None, 0) X(ShuffleMore, 1) X(RandomMore, 2) X(ShuffleError, 3) X(RandomError, 4)

#define RV_MAIN_MENU_ENUMERATOR(n, v) n = v,
enum class RVMainMenuEvent : std::int32_t { RV_MAIN_MENU_EVENTS(RV_MAIN_MENU_ENUMERATOR) };
enum class RVMainMenuMode : std::int32_t { RV_MAIN_MENU_MODES(RV_MAIN_MENU_ENUMERATOR) };
enum class RVMainMenuNotice : std::int32_t { RV_MAIN_MENU_NOTICES(RV_MAIN_MENU_ENUMERATOR) };
enum class RVMainMenuConfirm : std::int32_t { RV_MAIN_MENU_CONFIRMS(RV_MAIN_MENU_ENUMERATOR) };
enum class RVMainMenuPayment : std::int32_t { RV_MAIN_MENU_PAYMENTS(RV_MAIN_MENU_ENUMERATOR) };
enum class RVMainMenuAd : std::int32_t { RV_MAIN_MENU_ADS(RV_MAIN_MENU_ENUMERATOR) };
#undef RV_MAIN_MENU_ENUMERATOR

// How a list-filling menu's Open refreshes its rows: None keeps them, OnlyItem fills them again
// and keeps the scroll position, All fills them again and scrolls back to the start.
enum class UPDATE : std::int32_t { None = 0, OnlyItem = 1, All = 2 };

#define RV_MAIN_MENU_ENUM_TABLE(E, LIST)                                  \
  template <>                                                             \
  struct RVEnumTable<E> {                                                 \
    using ENUM_T = E;                                                     \
    static std::span<const RVEnumEntry<E>> entries() {                    \
      static constexpr RVEnumEntry<E> kEntries[] = {LIST(RV_MAIN_MENU_ENUM_ENTRY)}; \
      return kEntries;                                                    \
    }                                                                     \
    static constexpr std::string_view typeName = #E;                      \
  };
#define RV_MAIN_MENU_ENUM_ENTRY(n, v) {static_cast<ENUM_T>(v), #n},
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuEvent, RV_MAIN_MENU_EVENTS)
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuMode, RV_MAIN_MENU_MODES)
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuNotice, RV_MAIN_MENU_NOTICES)
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuConfirm, RV_MAIN_MENU_CONFIRMS)
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuPayment, RV_MAIN_MENU_PAYMENTS)
RV_MAIN_MENU_ENUM_TABLE(RVMainMenuAd, RV_MAIN_MENU_ADS)
#undef RV_MAIN_MENU_ENUM_ENTRY
#undef RV_MAIN_MENU_ENUM_TABLE

// Every window of the hub reports to the scene with one of these events.
using RVMainMenuWindow = RVWindow<RVMainMenuEvent>;
using RVMainMenuCallbacker = RVICallbacker<RVMainMenuEvent>;
