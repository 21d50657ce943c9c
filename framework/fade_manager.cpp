#include "framework/fade_manager.h"

#include "engine/core/statics.h"
#include "framework/manager_loader.h"

static engine::StaticReset s_reset([] { RVFadeManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/FadeManager", [](engine::Object& root) {
  root.AddComponent<RVFadeManager>();
});

void RVFadeManager::Load() { RVMakeManager("FadeManager", _isLoaded); }

void RVFadeManager::OnCreate() {
  if (!OnAwake(true)) return;
}

void RVFadeManager::SetBlackAtRest() {
  _isLoading = false;
  _angle = 0;
  _loadingCount = 0;
  _mode = MODE::None;
  _alpha = 1;
  _target = 1;
  _duration = 0;
  _count = 0;
}
