#pragma once
// Save with retry: how every hub screen that writes the player record (or asks the network
// manager for something) turns a failed result into one of the hub's network notices, waits for
// the player's answer and then writes again, leaves for the title, or goes on.
//
//   result              notice                       after the answer
//   None                none                         the owner's success step
//   Error               NetworkError (Retry, Back)   Retry: a whole new attempt; Back: the title
//   SessionTokenError,  the notice of that name,     the title, whatever the answer
//   VersionDifference,  one button
//   ServerMaintenance
//   anything else       none                         the title at once
//
// The loop is the framework's CSaveWithRetry (framework/save_retry.h); these are the hub's steps.
//
// The hub's nine members and how each fills the steps:
//   confirm window, payment window, top menu, name input, present box
//       CStandardSaveWithRetry(window, success): RVWindow<T>::SaveData, notices through the
//       window's callback, Close(ToTitle)
//   password window   attempt: a hold, RVNetworkManager::SaveAccount, the hold given back as soon
//                     as the result is in; success only marks it (the panel switch follows the
//                     routine); toTitle: Close(ToTitle)
//   deck editor       attempt: a hold, RVNetworkManager::SaveData, the hold given back; success:
//                     its own close with CloseDeckEdit; toTitle: ExecCallback(ToTitle)
//   draw screen       attempt: a hold, RVWindow<T>::SaveData, the hold given back; success: a
//                     hold and _isNetworkOk for the commit's caller; retry marks _isNetworkRetry
//   information check RVMainMenuScene::CCheckInformation: its own two-button Error notice
//                     (errorNotice) and Cancel staying in the hub (cancelled)
#include <functional>
#include <optional>

#include "data/network_result.h"
#include "engine/core/routine.h"
#include "common/callback.h"
#include "framework/game_manager.h"
#include "framework/save_retry.h"
#include "menu/main_menu_types.h"

struct RVHubSaveRetry {
  // One attempt: a stepped routine that hands its result to the callback. The result is None
  // until it is handed over (RVWindow<T>::SaveData reports Error for a save that ends without a
  // word; the information check never reports).
  std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> attempt;
  // Asks the scene for a network notice.
  std::function<void(RVMainMenuNotice)> notice;
  std::function<void()> success;
  std::function<void()> toTitle;
  // Error: asks for the two-button notice (by default notice(NetworkError)).
  std::function<void()> errorNotice;
  // Error answered with Cancel or Back (by default toTitle).
  std::function<void()> cancelled;
  // Error answered with Retry: before the next attempt.
  std::function<void()> retry;
};

// The notice a result asks for; none for None and for the results that leave at once.
std::optional<RVMainMenuNotice> RVNetworkNotice(NETWORK_RESULT result);

// The pattern with the hub's notices: attempts until one succeeds or the player or the result
// leaves for the title.
engine::Routine CHubSaveWithRetry(RVHubSaveRetry steps);

// The standard member on a hub window: RVWindow<T>::SaveData as the attempt, the notices through
// the window's callback, Close(ToTitle) towards the title.
template <class W>
engine::Routine CStandardSaveWithRetry(W& window, std::function<void()> success) {
  RVHubSaveRetry steps;
  steps.attempt = [&window](RVCallback<NETWORK_RESULT> done) { return window.SaveData(std::move(done)); };
  steps.notice = [&window](RVMainMenuNotice n) { window.ExecCallback(RVMainMenuEvent::OpenNotice, RVArgs{n}); };
  steps.success = std::move(success);
  steps.toTitle = [&window] { window.Close(RVMainMenuEvent::ToTitle, RVArgs{}); };
  return CHubSaveWithRetry(std::move(steps));
}
