#include "framework/sound_manager.h"

#include "engine/core/statics.h"
#include "framework/manager_loader.h"

static engine::StaticReset s_reset([] { RVSoundManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/SoundManager", [](engine::Object& root) {
  root.AddComponent<RVSoundManager>();
});

engine::Routine RVSoundManager::Load() { return RVMakeManagerAsync("SoundManager", _isLoaded); }

void RVSoundManager::OnCreate() {
  if (!OnAwake(true)) return;
}
