#pragma once
// The title's vocabulary: the events its five windows report to the scene, the scene's modes and
// the notices it shows. RVTitleScene names them as its own (RVTitleScene::EVENT, ::MODE,
// ::NOTICE); the windows include this header rather than the scene's.
#include <cstdint>

#include "framework/window.h"

#define RV_TITLE_EVENTS(X)                                                                          \
  X(None, 0) X(Back, 1) X(Confirm, 2) X(Finish, 3) X(Cancel, 4) X(Initialize, 5) X(Start, 6)         \
  X(OpenNotice, 7) X(PolicyOk, 8) X(PolicyCancel, 9) X(NetworkOk, 10) X(NetworkCancel, 11)

#define RV_TITLE_MODES(X)                                                                           \
  X(None, 0) X(Load, 1) X(Splash, 2) X(Logo, 3) X(In, 4) X(Run, 5) X(Policy, 6) X(Initialize, 7)     \
  X(Takeover, 8) X(Confirm, 9) X(Download, 10) X(Error, 11) X(Out, 12) X(Wait, 13)

// SaveUnreadable tells the player that the save pair could not be read and was put aside;
// NetworkLogInError answers a failed sign-in on the continuing and the takeover roads.
#define RV_TITLE_NOTICES(X)                                                                         \
  X(TakeoverFinished, 0) X(TakeoverCancelled, 1) X(TakeoverNotFound, 2) X(NetworkError, 3)           \
  X(NetworkVersionDifference, 4) X(NetworkServerMaintenance, 5) X(SaveUnreadable, 6)                 \
  X(NetworkLogInError, 7)

#define RV_TITLE_ENUMERATOR(n, v) n = v,
enum class RVTitleEvent : std::int32_t { RV_TITLE_EVENTS(RV_TITLE_ENUMERATOR) };
enum class RVTitleMode : std::int32_t { RV_TITLE_MODES(RV_TITLE_ENUMERATOR) };
enum class RVTitleNotice : std::int32_t { RV_TITLE_NOTICES(RV_TITLE_ENUMERATOR) };
#undef RV_TITLE_ENUMERATOR

// Every window of the title reports to the scene with one of these events.
using RVTitleWindow = RVWindow<RVTitleEvent>;
using RVTitleCallbacker = RVICallbacker<RVTitleEvent>;
