#include "framework/save_retry.h"

#include <memory>

#include "framework/game_manager.h"

engine::Routine CWaitNetworkAnswer(NETWORK_CONFIRM& answer) {
  RVGameManager& gm = RVGameManager::instance();
  co_await engine::WaitUntil{[&gm] { return gm.confirmResult() != NETWORK_CONFIRM::None; }};
  answer = gm.confirmResult();
  gm.SetConfirmResult(NETWORK_CONFIRM::None);
  gm.releaseDisableTouch();  // the hold the scene took with the answer
}

engine::Routine CSaveWithRetry(RVSaveRetry steps) {
  RVGameManager& gm = RVGameManager::instance();
  std::shared_ptr<NETWORK_RESULT> result;
  RVCallback<NETWORK_RESULT> report;
  engine::Routine attempt;
  NETWORK_RESULT r = NETWORK_RESULT::None;
  NETWORK_CONFIRM answer = NETWORK_CONFIRM::None;
  bool told = false;
  while (true) {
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
    gm.SetConfirmResult(NETWORK_CONFIRM::None);
    told = steps.notice && steps.notice(r);
    if (!told) break;
    answer = NETWORK_CONFIRM::None;
    co_await CWaitNetworkAnswer(answer);
    if (r != NETWORK_RESULT::Error) break;
    if (answer != NETWORK_CONFIRM::Ok) {
      if (steps.cancelled) {
        steps.cancelled();
        co_return;
      }
      break;
    }
    if (steps.retry) steps.retry();
  }
  if (steps.leave) steps.leave(r, told);
}
