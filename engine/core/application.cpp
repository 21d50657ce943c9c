/*
 * Holds process-wide settings in plain globals with no lock; a new value takes effect when a
 * caller next asks for it.
 */
#include "engine/core/application.h"

namespace engine::app {
namespace {
int g_width = 1280, g_height = 720;
int g_fps = -1;
std::string g_dataPath = ".";
std::string g_resourcePath = "resources";
bool g_headless = false;
}  // namespace

int screenWidth() { return g_width; }
int screenHeight() { return g_height; }
void SetScreenSize(int width, int height) {
  g_width = width;
  g_height = height;
}

void SetTargetFrameRate(int fps) { g_fps = fps; }
int targetFrameRate() { return g_fps; }

// Returns a reference to the global itself, so a caller that keeps it sees later changes.
const std::string& persistentDataPath() { return g_dataPath; }
// Trailing slashes go, but a lone "/" stays: "saves//" becomes "saves".
void SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  g_dataPath = std::move(path);
}
const std::string& resourcePath() { return g_resourcePath; }
void SetResourcePath(std::string path) { g_resourcePath = std::move(path); }

const std::string& version() {
  static const std::string v = "1.0.0";
  return v;
}

bool headless() { return g_headless; }
void SetHeadless(bool headless) { g_headless = headless; }

}  // namespace engine::app
