#pragma once
// The SDL2 renderer: a window with an accelerated renderer, or (headless) the software renderer
// drawing into a surface of the same size.
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::gfx {

struct RendererOptions {
  int width = 1280;
  int height = 720;
  bool headless = false;
  bool fullscreen = false;
  std::string title = "rvgame";
};

class Renderer {
 public:
  // Null with `error` filled when SDL's video cannot be started.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::string* error);
  ~Renderer();

  // The renderer of the running program, if any.
  static Renderer* current();

  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return surface_ != nullptr; }

  void Clear(Color color);
  void Present();
  // The pixels drawn so far this frame, as a new RGBA surface (null on failure).
  SDL_Surface* Capture() const;
  // Writes what Capture() gives as a PNG; answers false (and logs) on failure.
  bool SavePng(const std::string& path) const;

 private:
  Renderer() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  int width_ = 0, height_ = 0;
};

}  // namespace engine::gfx
