// The battle scene's record changes and saves: the win's rewards, the ad after a win and after a
// loss, each saved under the battle's retry; and the rewarded video's play.
//
// Touch-lock holds: the starter of a save holds one; the save step gives it back once the save
// has reported; a successful save takes one (PosProcess) that the starter gives back; a notice's
// answer takes one that PosProcess gives back, and Retry takes one for the repeated save. A way
// to the title leaves its holds to the scene change, which resets the count.
#include <memory>

#include "battle/battle_stage.h"
#include "battle/field/actor_manager.h"
#include "battle/main_game_scene.h"
#include "battle/result/game_clear.h"
#include "battle/result/game_over.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/game_manager.h"
#include "framework/save_retry.h"
#include "framework/sound_manager.h"
#include "framework/layout.h"

namespace {

RVMainInfo* Record() {
  RVNetworkManager* network = RVNetworkManager::instance();
  return network ? &network->mainInfo() : nullptr;
}

}  // namespace

engine::Routine RVMainGameScene::SaveData(std::shared_ptr<RVResultInfo> result) {
  RVMainInfo* record = Record();
  const RVstageDBHeadCommand* stage = RVBattleStageHead();
  const RVActorManager* registry = actorManager();
  // A battle's win pays once: a second save of it (a retry) writes what the first changed.
  if (!_rewardsPaid && record && stage && result) {
    RVBattleRewards::ApplyWin(*record, *stage, registry ? registry->playerHpRate() : 0.0f, *result);
    _rewardsPaid = true;
  }
  co_await PosProcess();
}

engine::Routine RVMainGameScene::SaveAdRewardOnWin(std::shared_ptr<RVResultInfo> result) {
  RVMainInfo* record = Record();
  if (!_adRewardPaid && record && result) {
    RVBattleRewards::ApplyAdOnWin(*record, *result);
    _adRewardPaid = true;
  }
  co_await PosProcess();
  if (!_isNetworkOk) co_return;
  RVGameManager::instance().releaseDisableTouch();
  if (RVGameClear* clear = gameClear()) clear->AfterAd(true);
}

engine::Routine RVMainGameScene::SaveAdRewardOnLose(std::shared_ptr<RVResultInfo> result) {
  RVMainInfo* record = Record();
  const RVstageDBHeadCommand* stage = RVBattleStageHead();
  if (!_adRewardPaid && record && stage && result) {
    RVBattleRewards::ApplyAdOnLose(*record, *stage, *result);
    _adRewardPaid = true;
  }
  co_await PosProcess();
  if (!_isNetworkOk) co_return;
  RVGameManager::instance().releaseDisableTouch();
  if (RVGameOver* over = gameOver()) over->AfterAd(true);
}

namespace {

// One save of the record; `answer` gets its result (Error for a save that ends without a word).
// The awaited callback captures only plain pointers (see engine/core/routine.h).
engine::Routine CSaveOnce(NETWORK_RESULT* answer) {
  *answer = NETWORK_RESULT::Error;
  RVNetworkManager* network = RVNetworkManager::instance();
  if (!network) co_return;
  bool reported = false;
  bool* once = &reported;
  co_await network->SaveData([answer, once](NETWORK_RESULT r) {
    if (*once) return;
    *once = true;
    *answer = r;
  });
}

}  // namespace

engine::Routine RVMainGameScene::PosProcess() {
  _isNetworkOk = false;
  _isNetworkRetry = false;
  RVSaveRetry steps;
  steps.attempt = [](RVCallback<NETWORK_RESULT> done) -> engine::Routine {
    NETWORK_RESULT answer = NETWORK_RESULT::Error;
    co_await CSaveOnce(&answer);
    RVGameManager::instance().releaseDisableTouch();
    done(answer);
  };
  steps.notice = [this](NETWORK_RESULT r) {
    NOTICE notice = NOTICE::NetworkError;
    switch (r) {
      case NETWORK_RESULT::Error: notice = NOTICE::NetworkError; break;
      case NETWORK_RESULT::SessionTokenError: notice = NOTICE::NetworkSessionTokenError; break;
      case NETWORK_RESULT::VersionDifference: notice = NOTICE::NetworkVersionDifference; break;
      case NETWORK_RESULT::ServerMaintenance: notice = NOTICE::NetworkServerMaintenance; break;
      default: return false;
    }
    EventCallback(EVENT::OpenNotice, RVArgs{notice});
    return true;
  };
  steps.success = [this] {
    RVGameManager::instance().retainDisableTouch();
    _isNetworkOk = true;
  };
  steps.retry = [this] {
    RVGameManager::instance().retainDisableTouch();
    _isNetworkRetry = true;
  };
  steps.leave = [this](NETWORK_RESULT, bool) { EventCallback(EVENT::ToTitle, {}); };
  co_await CSaveWithRetry(std::move(steps));
}

void RVMainGameScene::PlayAd() {
  RVGameManager::instance().retainDisableTouch();
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PauseBgm();
  // Only this play's own Finished pays.
  _adResult = false;
  RVAdManager* ads = RVAdManager::instance();
  if (!ads) return MovieRewardCallback(EAdResult::Closed);
  ads->PlayMovie(RVLayout::Bind(*this, &RVMainGameScene::MovieRewardCallback));
}

void RVMainGameScene::MovieRewardCallback(EAdResult state) {
  switch (state) {
    case EAdResult::Finished: _adResult = true; return;
    case EAdResult::Failed: _adResult = false; return;
    case EAdResult::None: return;
    case EAdResult::Closed: break;
  }
  RVGameManager& game = RVGameManager::instance();
  game.releaseDisableTouch();
  if (_adResult) {
    game.retainDisableTouch();
    IntersCallback();
    return;
  }
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->ResumeBgm();
  const RVActorManager* registry = actorManager();
  if (registry && registry->isWin()) {
    if (RVGameClear* clear = gameClear()) clear->AfterAd(false);
  } else if (RVGameOver* over = gameOver()) {
    over->AfterAd(false);
  }
}

void RVMainGameScene::IntersCallback() {
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->ResumeBgm();
  const RVActorManager* registry = actorManager();
  if (registry && registry->isWin()) {
    RVGameClear* clear = gameClear();
    StartRoutine(SaveAdRewardOnWin(clear ? clear->resultInfo() : nullptr));
  } else {
    RVGameOver* over = gameOver();
    StartRoutine(SaveAdRewardOnLose(over ? over->resultInfo() : nullptr));
  }
}
