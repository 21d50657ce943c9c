#include "engine/gfx/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/gfx/missing.h"
#include "engine/gfx/renderer.h"

namespace engine::gfx {
namespace {
std::unordered_map<std::string, std::shared_ptr<Texture>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
  return cache;
}
StaticReset s_reset([] { Cache().clear(); });
std::uint64_t g_nextStamp = 1;

SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

std::string Texture::ResolvePath(const std::string& path, const char* extension) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (p.is_absolute()) {
    if (fs::is_regular_file(p, ec)) return p.string();
    if (extension && fs::is_regular_file(p.string() + extension, ec)) return p.string() + extension;
    return "";
  }
  fs::path full = fs::path(app::resourcePath()) / p;
  if (extension && fs::is_regular_file(full.string() + extension, ec)) return full.string() + extension;
  if (fs::is_regular_file(full, ec)) return full.string();
  return "";
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  surface = ToRgba(surface);
  if (!surface) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->surface_ = surface;
  t->width_ = surface->w;
  t->height_ = surface->h;
  t->stamp_ = g_nextStamp++;
  return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<Texture> t;
  const std::string file = ResolvePath(path, ".png");
  if (!file.empty()) t = FromSurface(IMG_Load(file.c_str()), path);
  if (!t) ReportMissing("texture", path);
  cache[path] = t;  // a missing picture is asked for once
  return t;
}

Texture::~Texture() {
  // A texture of a renderer that has gone was freed with it.
  if (texture_ && Renderer::IsLive(rendererSerial_)) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::Replace(SDL_Surface* surface) {
  surface = ToRgba(surface);
  if (!surface) return;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  width_ = surface->w;
  height_ = surface->h;
  dirty_ = true;
  stamp_ = g_nextStamp++;
  uniform_.clear();
}

std::optional<std::uint32_t> Texture::UniformPixel(int x, int y, int w, int h) const {
  if (!surface_ || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return std::nullopt;
  if (x > 0xFFFF || y > 0xFFFF || w > 0xFFFF || h > 0xFFFF) return std::nullopt;
  const std::uint64_t key = (static_cast<std::uint64_t>(x) << 48) | (static_cast<std::uint64_t>(y) << 32) |
                            (static_cast<std::uint64_t>(w) << 16) | static_cast<std::uint64_t>(h);
  if (auto it = uniform_.find(key); it != uniform_.end()) return it->second;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * 4;
  std::uint32_t first = 0;
  std::memcpy(&first, row, 4);
  std::optional<std::uint32_t> result = first;
  for (int j = 0; j < h && result; ++j, row += surface_->pitch)
    for (int i = 0; i < w; ++i) {
      std::uint32_t p = 0;
      std::memcpy(&p, row + i * 4, 4);
      if (p != first) {
        result.reset();
        break;
      }
    }
  uniform_[key] = result;
  return result;
}

SDL_Texture* Texture::Bind(Renderer& renderer) {
  if (texture_ && rendererSerial_ != renderer.serial()) {
    if (Renderer::IsLive(rendererSerial_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (texture_ && dirty_ && (textureWidth_ != width_ || textureHeight_ != height_)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    rendererSerial_ = renderer.serial();
    textureWidth_ = width_;
    textureHeight_ = height_;
    dirty_ = true;
  }
  if (dirty_) {
    SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
    dirty_ = false;
  }
  return texture_;
}

}  // namespace engine::gfx
