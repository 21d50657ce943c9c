#pragma once
// What the running program knows about itself and its screen.
#include <string>

namespace engine::app {

// The screen (window or headless target) in pixels.
int screenWidth();
int screenHeight();
void SetScreenSize(int width, int height);

void SetTargetFrameRate(int fps);
int targetFrameRate();

// The folder of saves and preferences (ends without a slash) and the resource root.
const std::string& persistentDataPath();
void SetPersistentDataPath(std::string path);
const std::string& resourcePath();
void SetResourcePath(std::string path);

const std::string& version();

bool headless();
void SetHeadless(bool headless);

}  // namespace engine::app
