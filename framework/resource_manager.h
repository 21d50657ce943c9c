#pragma once
// Built-in resources: templates, atlases, text resources and the texture table.
#include <string>

class RVResourceManager {
 public:
  // Reads the texture table (start-up).
  static void Initialize();
  // Scene hooks of the (unused) asset packs.
  static void PostLoadScene();
  static void UnloadScene(const std::string& sceneName);
};
