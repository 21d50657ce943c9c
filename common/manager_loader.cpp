/*
 * Makes a manager at most once per `loaded` flag; a failed Instantiate leaves the flag clear, so a
 * later call tries again.
 */
#include "common/manager_loader.h"

void RVMakeManager(const std::string& name, bool& loaded) {
  if (loaded) return;
  if (engine::Object* o = engine::World::current().Instantiate("Templates/" + name)) {
    o->SetName(name);
    loaded = true;
  }
}

// `loaded` is a reference used across frames, so it must outlive the routine.
engine::Routine RVMakeManagerAsync(std::string name, bool& loaded) {
  if (loaded) co_return;
  auto request = engine::World::current().LoadTemplateAsync("Templates/" + name);
  while (!request->isDone) co_await engine::WaitFrame{};
  if (loaded) co_return;  // another routine made it meanwhile
  RVMakeManager(name, loaded);
}
