#include "engine/gfx/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine::gfx {
namespace {
Renderer* g_current = nullptr;
int g_videoUsers = 0;

bool StartVideo(std::string* error) {
  if (g_videoUsers++ > 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    --g_videoUsers;
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  return true;
}

void StopVideo() {
  if (--g_videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::string* error) {
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = options.width;
  r->height_ = options.height;
  if (options.headless) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  } else {
    Uint32 flags = SDL_WINDOW_SHOWN | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (r->window_) {
      r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
      if (r->renderer_) SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    }
  }
  if (!r->renderer_) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;  // the destructor releases what was made
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  g_current = r.get();
  return r;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  StopVideo();
}

Renderer* Renderer::current() { return g_current; }

void Renderer::Clear(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  SDL_RenderClear(renderer_);
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

SDL_Surface* Renderer::Capture() const {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool Renderer::SavePng(const std::string& path) const {
  SDL_Surface* shot = Capture();
  if (!shot) {
    LogError(std::string("cannot read the screen: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) LogError("cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::gfx
