/*
 * Registers the template that carries the sharing component and makes the manager from it, with a
 * static flag recording the load.
 */
#include "framework/share_plugin.h"

#include "engine/core/statics.h"
#include "common/manager_loader.h"

static engine::StaticReset s_reset([] { RVSharePlugin::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/SharePlugin", [](engine::Object& root) {
  root.AddComponent<RVSharePlugin>();
});

void RVSharePlugin::Load() { RVMakeManager("SharePlugin", _isLoaded); }

void RVSharePlugin::OnCreate() {
  if (!OnAwake(true)) return;
}
