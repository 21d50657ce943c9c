// RVGameManager: the screenshot of the MVP screen and its sharing.
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/jpeg.h"
#include "engine/gfx/renderer.h"
#include "engine/services/share.h"
#include "framework/game_manager.h"

void RVGameManager::ScreenShotSize(int w, int h, int& outW, int& outH) {
  outW = 960;
  outH = static_cast<int>(static_cast<float>(h) / static_cast<float>(w) * 960.0f);
}

engine::Routine RVGameManager::ScreenShot(RVCallback<> cb) {
  co_await engine::WaitEndOfFrame{};
  engine::World::current().DrawIfSkipped();
  engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
  SDL_Surface* screen = renderer ? renderer->Capture() : nullptr;
  if (!screen) {
    engine::LogOnce("screenshot", engine::LogLevel::Warning, "no screen to capture");
  } else {
    int w = 0, h = 0;
    ScreenShotSize(screen->w, screen->h, w, h);
    SDL_Surface* scaled = engine::gfx::ResizeBilinear(screen, w, h);
    SDL_FreeSurface(screen);
    if (scaled) {
      _screenShot = engine::gfx::EncodeJpeg(scaled, 90);
      SDL_FreeSurface(scaled);
    }
  }
  if (cb) cb();
}

engine::Routine RVGameManager::Share(SNS sns, std::string msg, std::string name, RVCallback<> cb) {
  std::string picture;
  if (!_screenShot.empty()) {
    picture = engine::app::persistentDataPath() + "/" + name + ".jpg";
    {
      // A failed write is not fatal: the post then goes out without a picture.
      std::ofstream out(picture, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(_screenShot.data()), static_cast<std::streamsize>(_screenShot.size()));
      out.close();
      if (!out) {
        engine::LogWarning("cannot write the shared picture " + picture);
        std::error_code ec;
        std::filesystem::remove(picture, ec);  // no half-written picture is posted
      }
    }
    co_await engine::WaitFrame{};
    std::error_code ec;
    if (!std::filesystem::exists(picture, ec)) picture.clear();
  }
  // Shared: a late answer must not write into a routine that has ended.
  auto answered = std::make_shared<bool>(false);
  auto done = [answered](engine::services::ShareResult) { *answered = true; };
  auto& service = engine::services::shareService();
  switch (sns) {
    case SNS::Twitter: service.PostText(msg, "", picture, done); break;
    case SNS::Facebook: service.PostPicture(1, picture, done); break;
    case SNS::Instagram: service.PostPicture(2, picture, done); break;
    default:
      if (cb) cb();
      co_return;
  }
  // The service may answer later (on the main thread): wait for it.
  while (!*answered) co_await engine::WaitFrame{};
  if (cb) cb();
}
