#include "menu/save_retry.h"

#include <memory>

std::optional<RVMainMenuNotice> RVNetworkNotice(NETWORK_RESULT result) {
  switch (result) {
    case NETWORK_RESULT::Error: return RVMainMenuNotice::NetworkError;
    case NETWORK_RESULT::SessionTokenError: return RVMainMenuNotice::NetworkSessionTokenError;
    case NETWORK_RESULT::VersionDifference: return RVMainMenuNotice::NetworkVersionDifference;
    case NETWORK_RESULT::ServerMaintenance: return RVMainMenuNotice::NetworkServerMaintenance;
    default: return std::nullopt;
  }
}

engine::Routine CWaitNetworkAnswer(NETWORK_CONFIRM& answer) {
  RVGameManager& gm = RVGameManager::instance();
  co_await engine::WaitUntil{[&gm] { return gm.confirmResult() != NETWORK_CONFIRM::None; }};
  answer = gm.confirmResult();
  gm.SetConfirmResult(NETWORK_CONFIRM::None);
  gm.releaseDisableTouch();  // the hold the scene took with the answer
}

engine::Routine CSaveWithRetry(RVSaveRetry steps) {
  RVGameManager& gm = RVGameManager::instance();
  for (;;) {
    // A fresh holder for each attempt, None until the attempt reports: nothing of an earlier
    // attempt is read.
    auto result = std::make_shared<NETWORK_RESULT>(NETWORK_RESULT::None);
    co_await steps.attempt([result](NETWORK_RESULT r) { *result = r; });
    const NETWORK_RESULT r = *result;
    if (r == NETWORK_RESULT::None) {
      if (steps.success) steps.success();
      co_return;
    }
    const std::optional<RVMainMenuNotice> notice = RVNetworkNotice(r);
    if (!notice) {
      if (steps.toTitle) steps.toTitle();
      co_return;
    }
    gm.SetConfirmResult(NETWORK_CONFIRM::None);
    if (r == NETWORK_RESULT::Error && steps.errorNotice) steps.errorNotice();
    else if (steps.notice) steps.notice(*notice);
    NETWORK_CONFIRM answer = NETWORK_CONFIRM::None;
    co_await CWaitNetworkAnswer(answer);
    if (r == NETWORK_RESULT::Error && answer == NETWORK_CONFIRM::Ok) continue;  // Retry: write again
    if (r == NETWORK_RESULT::Error && steps.cancelled) steps.cancelled();
    else if (steps.toTitle) steps.toTitle();
    co_return;
  }
}
