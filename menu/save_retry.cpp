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
  // Everything the loop keeps across its waits lives at the top of the routine: the compiler
  // mishandles objects declared inside a loop body that a co_await crosses.
  std::shared_ptr<NETWORK_RESULT> result;
  RVCallback<NETWORK_RESULT> report;
  engine::Routine attempt;
  NETWORK_RESULT r = NETWORK_RESULT::None;
  NETWORK_CONFIRM answer = NETWORK_CONFIRM::None;
  bool again = true;
  while (again) {
    again = false;
    // A fresh holder for each attempt, None until the attempt reports: a late word from an
    // earlier attempt writes into a holder nobody reads.
    result = std::make_shared<NETWORK_RESULT>(NETWORK_RESULT::None);
    report = [holder = result](NETWORK_RESULT r) { *holder = r; };
    attempt = steps.attempt(report);
    co_await attempt;
    r = *result;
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
    answer = NETWORK_CONFIRM::None;
    co_await CWaitNetworkAnswer(answer);
    // Retry: the whole write again.
    again = r == NETWORK_RESULT::Error && answer == NETWORK_CONFIRM::Ok;
  }
  if (r == NETWORK_RESULT::Error && steps.cancelled) {
    steps.cancelled();
    co_return;
  }
  if (steps.toTitle) steps.toTitle();
}
