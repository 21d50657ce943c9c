/*
 * Translates the hub's save callbacks into the steps of the framework's retry loop and hands back
 * that loop's routine, with a single switch deciding which results have a notice.
 */
#include "menu/save_retry.h"


std::optional<RVMainMenuNotice> RVNetworkNotice(NETWORK_RESULT result) {
  switch (result) {
    case NETWORK_RESULT::Error: return RVMainMenuNotice::NetworkError;
    case NETWORK_RESULT::SessionTokenError: return RVMainMenuNotice::NetworkSessionTokenError;
    case NETWORK_RESULT::VersionDifference: return RVMainMenuNotice::NetworkVersionDifference;
    case NETWORK_RESULT::ServerMaintenance: return RVMainMenuNotice::NetworkServerMaintenance;
    default: return std::nullopt;
  }
}

// A plain function, not a coroutine: `hub` is gone once it returns, so each step has to own its
// callbacks by move or copy, never by reference.
engine::Routine CHubSaveWithRetry(RVHubSaveRetry hub) {
  RVSaveRetry steps;
  steps.attempt = std::move(hub.attempt);
  steps.notice = [notice = std::move(hub.notice), errorNotice = std::move(hub.errorNotice)](NETWORK_RESULT r) {
    const std::optional<RVMainMenuNotice> n = RVNetworkNotice(r);
    if (!n) return false;
    // Only Error can take the two-button path; without errorNotice it falls to `notice` like the
    // rest.
    if (r == NETWORK_RESULT::Error && errorNotice) errorNotice();
    else if (notice) notice(*n);
    return true;
  };
  steps.success = std::move(hub.success);
  steps.leave = [toTitle = hub.toTitle](NETWORK_RESULT, bool) {
    if (toTitle) toTitle();
  };
  steps.cancelled = std::move(hub.cancelled);
  steps.retry = std::move(hub.retry);
  return CSaveWithRetry(std::move(steps));
}
