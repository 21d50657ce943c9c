#include "framework/input_manager.h"

#include "engine/core/statics.h"
#include "framework/manager_loader.h"

static engine::StaticReset s_reset([] { RVInputManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/InputManager", [](engine::Object& root) {
  root.AddComponent<RVInputManager>();
});

engine::Routine RVInputManager::Load() { return RVMakeManagerAsync("InputManager", _isLoaded); }

void RVInputManager::OnCreate() {
  if (!OnAwake(true)) return;
}
