#include "framework/texture_manager.h"

#include "engine/core/statics.h"
#include "framework/manager_loader.h"

static engine::StaticReset s_reset([] { RVTextureManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/TextureManager", [](engine::Object& root) {
  root.AddComponent<RVTextureManager>();
});

void RVTextureManager::Load() { RVMakeManager("TextureManager", _isLoaded); }

void RVTextureManager::OnCreate() {
  if (!OnAwake(true)) return;
}
