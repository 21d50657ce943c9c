#include "framework/resource_manager.h"

void RVResourceManager::Initialize() {}
void RVResourceManager::PostLoadScene() {}
void RVResourceManager::UnloadScene(const std::string&) {}
