#include "data/network_manager.h"

#include "engine/core/statics.h"
#include "framework/manager_loader.h"

static engine::StaticReset s_reset([] { RVNetworkManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/NetworkManager", [](engine::Object& root) {
  root.AddComponent<RVNetworkManager>();
});

void RVNetworkManager::Load() { RVMakeManager("NetworkManager", _isLoaded); }

void RVNetworkManager::OnCreate() {
  if (!OnAwake(true)) return;
}
