#pragma once
// The battle scene's vocabulary: the events its windows and the two result controllers report to
// the scene, the scene's modes and the network notices it shows; and what the windows of the two
// result sequences report to their controllers, with the controllers' modes. RVMainGameScene
// names its own as RVMainGameScene::EVENT, ::MODE, ::NOTICE, RVGameClear and RVGameOver theirs as
// ::EVENT and ::MODE; the windows include this header rather than their owner's.
#include <cstdint>

#include "data/enum_names.h"
#include "framework/window.h"

// X(name, value). Values 5 and 6 are not used.
#define RV_MAIN_GAME_EVENTS(X)                                                                 \
  X(None, 0) X(Back, 1) X(Cancel, 2) X(Again, 3) X(PlayAd, 4) X(OpenConfirm, 7) X(OpenNotice, 8) \
  X(NetworkOk, 9) X(NetworkCancel, 10) X(ToTitle, 11) X(ToMainMenu, 12)
#define RV_MAIN_GAME_MODES(X) \
  X(None, 0) X(Load, 1) X(In, 2) X(Run, 3) X(Option, 4) X(Win, 5) X(Lose, 6) X(Again, 7) X(Out, 8) X(Wait, 9)
#define RV_MAIN_GAME_NOTICES(X) \
  X(NetworkError, 0) X(NetworkVersionDifference, 1) X(NetworkServerMaintenance, 2) X(NetworkSessionTokenError, 3)

#define RV_GAME_CLEAR_EVENTS(X) \
  X(None, 0) X(Back, 1) X(Exp, 2) X(RankUp, 3) X(Result, 4) X(Ad, 5) X(PlayAd, 6) X(AdComplete, 7) X(AdFailed, 8) X(Finish, 9)
#define RV_GAME_CLEAR_MODES(X) X(None, 0) X(In, 1) X(Loop, 2) X(Out, 3) X(MVP, 4) X(Exp, 5) X(RankUp, 6) X(Result, 7) X(Ad, 8)
#define RV_GAME_OVER_EVENTS(X) X(Back, 0) X(PlayAd, 1) X(AdComplete, 2) X(AdFailed, 3) X(Finish, 4)
// Again is never entered.
#define RV_GAME_OVER_MODES(X) X(None, 0) X(In, 1) X(Logo, 2) X(Wait, 3) X(Run, 4) X(Result, 5) X(Again, 6) X(Ad, 7)

#define RV_MAIN_GAME_ENUMERATOR(n, v) n = v,
enum class RVMainGameEvent : std::int32_t { RV_MAIN_GAME_EVENTS(RV_MAIN_GAME_ENUMERATOR) };
enum class RVMainGameMode : std::int32_t { RV_MAIN_GAME_MODES(RV_MAIN_GAME_ENUMERATOR) };
enum class RVMainGameNotice : std::int32_t { RV_MAIN_GAME_NOTICES(RV_MAIN_GAME_ENUMERATOR) };
enum class RVGameClearEvent : std::int32_t { RV_GAME_CLEAR_EVENTS(RV_MAIN_GAME_ENUMERATOR) };
enum class RVGameClearMode : std::int32_t { RV_GAME_CLEAR_MODES(RV_MAIN_GAME_ENUMERATOR) };
enum class RVGameOverEvent : std::int32_t { RV_GAME_OVER_EVENTS(RV_MAIN_GAME_ENUMERATOR) };
enum class RVGameOverMode : std::int32_t { RV_GAME_OVER_MODES(RV_MAIN_GAME_ENUMERATOR) };
#undef RV_MAIN_GAME_ENUMERATOR

#define RV_MAIN_GAME_ENUM_TABLE(E, LIST)                                             \
  template <>                                                                        \
  struct RVEnumTable<E> {                                                            \
    using ENUM_T = E;                                                                \
    static std::span<const RVEnumEntry<E>> entries() {                               \
      static constexpr RVEnumEntry<E> kEntries[] = {LIST(RV_MAIN_GAME_ENUM_ENTRY)};  \
      return kEntries;                                                               \
    }                                                                                \
    static constexpr std::string_view typeName = #E;                                 \
  };
#define RV_MAIN_GAME_ENUM_ENTRY(n, v) {static_cast<ENUM_T>(v), #n},
RV_MAIN_GAME_ENUM_TABLE(RVMainGameEvent, RV_MAIN_GAME_EVENTS)
RV_MAIN_GAME_ENUM_TABLE(RVMainGameMode, RV_MAIN_GAME_MODES)
RV_MAIN_GAME_ENUM_TABLE(RVMainGameNotice, RV_MAIN_GAME_NOTICES)
RV_MAIN_GAME_ENUM_TABLE(RVGameClearEvent, RV_GAME_CLEAR_EVENTS)
RV_MAIN_GAME_ENUM_TABLE(RVGameClearMode, RV_GAME_CLEAR_MODES)
RV_MAIN_GAME_ENUM_TABLE(RVGameOverEvent, RV_GAME_OVER_EVENTS)
RV_MAIN_GAME_ENUM_TABLE(RVGameOverMode, RV_GAME_OVER_MODES)
#undef RV_MAIN_GAME_ENUM_ENTRY
#undef RV_MAIN_GAME_ENUM_TABLE

// Every window of the battle scene reports to the scene with one of these events; so do the two
// result controllers (through RVICallbacker<RVMainGameEvent>).
using RVMainGameWindow = RVWindow<RVMainGameEvent>;
using RVGameClearWindow = RVWindow<RVGameClearEvent>;
using RVGameOverWindow = RVWindow<RVGameOverEvent>;
