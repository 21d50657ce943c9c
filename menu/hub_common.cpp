/*
 * Reaches the player record through the network manager, answering null or false while that
 * manager does not exist.
 */
#include "menu/hub_common.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/sound_manager.h"

RVMainInfo* RVHubRecord() {
  RVNetworkManager* net = RVNetworkManager::instance();
  return net ? &net->mainInfo() : nullptr;
}

bool RVHubTutorialClear(TUTORIAL_ID id) {
  const RVMainInfo* info = RVHubRecord();
  return info && info->IsTutorialClear(id);
}

