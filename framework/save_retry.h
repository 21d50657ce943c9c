#pragma once
// Save with retry, the one shape every scene uses when it writes the player record (or asks the
// network manager for something) and a failed result must be told and may be tried again:
//
//   attempt -> None                          success
//           -> a result with a notice        the notice; wait for the player's answer
//                 Error answered OK          retry, then a whole new attempt
//                 Error answered otherwise   cancelled (by default: leave)
//                 any other result           leave(result, told = true)
//           -> a result without a notice     leave(result, told = false)
//
// The wait ends on the scene's answer to the notice (RVGameManager::confirmResult, set with one
// touch-lock hold that the wait gives back). The answer is taken when the wait ends, so an answer
// to an earlier notice never ends a later wait. The loop holds no touch lock of its own: every
// hold is the steps' (an attempt that takes one gives it back; a scene whose retried attempt needs
// one takes it in `retry`).
//
// What crosses a wait in the loop lives at the top of the routine (see engine/core/routine.h).
#include <functional>

#include "common/callback.h"
#include "data/network_result.h"
#include "engine/core/routine.h"
#include "framework/game_manager.h"

struct RVSaveRetry {
  // One attempt: a stepped routine that hands its result to the callback (None until it does).
  std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> attempt;
  // Asks the scene for the notice of a result; false for a result that has none.
  std::function<bool(NETWORK_RESULT)> notice;
  std::function<void()> success;
  // The way out after a result other than None, told or not.
  std::function<void(NETWORK_RESULT result, bool told)> leave;
  // Error answered OK: before the next attempt.
  std::function<void()> retry;
  // Error answered otherwise (by default leave(Error, true)).
  std::function<void()> cancelled;
};

// Waits for the answer to a network notice, gives back the hold the answer took and answers it
// (the game manager's answer is cleared for the next notice).
engine::Routine CWaitNetworkAnswer(NETWORK_CONFIRM& answer);

// Attempts until one succeeds or the player or the result leaves.
engine::Routine CSaveWithRetry(RVSaveRetry steps);
