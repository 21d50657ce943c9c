/*
 * Loads pictures, holds their pixels in memory and gives a renderer its own copy on demand. For a
 * PNG, Load reads just the header and leaves the path in file_; the first call that needs pixels
 * goes through Decode, which empties file_ and fills surface_. Replace swaps the pixels and marks
 * everything derived from them as out of date: the stamp, the renderer's copy and the remembered
 * uniform parts. Textures are shared through a path cache that a statics reset clears, while the
 * optional store of decoded surfaces outlasts it.
 */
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
// Drops just the cache's shares: a texture still held elsewhere lives on, and a later Load of its
// path makes a second one.
StaticReset s_reset([] { Cache().clear(); });
std::uint64_t g_nextStamp = 1;

// Pixels decoded from files, kept across resets while KeepDecodedFiles is on: each surface holds
// one reference of its own, and a texture another.
struct Decoded {
  std::uintmax_t size;
  std::filesystem::file_time_type written;
  SDL_Surface* surface;
};
bool g_keepDecoded = false;
std::unordered_map<std::string, Decoded>& DecodedFiles() {
  // Never deleted, so the map stays usable while other statics are being destroyed.
  static auto* files = new std::unordered_map<std::string, Decoded>;
  return *files;
}

// The width and height in a PNG file's header (its signature and IHDR chunk), or false when the
// file does not start as a PNG does.
bool PngSize(const std::string& file, int& width, int& height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char head[24];
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  const size_t got = SDL_RWread(rw, head, 1, sizeof head);
  SDL_RWclose(rw);
  if (got != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  // PNG numbers are big-endian. After the signature (8 bytes), the chunk length (4) and "IHDR"
  // (4), the width starts at byte 16 and the height at 20; the bytes 00 00 01 00 give 256.
  auto big = [&](int at) {
    return (static_cast<std::uint32_t>(head[at]) << 24) | (static_cast<std::uint32_t>(head[at + 1]) << 16) |
           (static_cast<std::uint32_t>(head[at + 2]) << 8) | head[at + 3];
  };
  const std::uint32_t w = big(16), h = big(20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Takes over `s`: the answer is either the same surface or a converted one with `s` freed, so
// callers go on with the result alone. A failed conversion frees `s` too and gives null. Later
// code counts on four bytes a pixel in the order R, G, B, A.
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
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code ec;
  fs::path p(path);
  if (p.is_absolute()) {
    if (fs::is_regular_file(p, ec)) return p.string();
    if (extension && fs::is_regular_file(p.string() + extension, ec)) return p.string() + extension;
    return "";
  }
  fs::path full = fs::path(app::resourcePath()) / p;
  // Relative paths try the extension first, absolute ones the path as given: "Textures/Fade" finds
  // Fade.png before a file named plain Fade.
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

void Texture::KeepDecodedFiles(bool keep) {
  g_keepDecoded = keep;
  if (keep) return;
  // Gives up the store's reference only; textures that share a surface keep their own.
  for (auto& [file, d] : DecodedFiles()) SDL_FreeSurface(d.surface);
  DecodedFiles().clear();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<Texture> t;
  const std::string file = ResolvePath(path, ".png");
  int w = 0, h = 0;
  if (!file.empty() && PngSize(file, w, h)) {
    t.reset(new Texture());
    t->name_ = path;
    t->file_ = file;
    t->width_ = w;
    t->height_ = h;
    t->stamp_ = g_nextStamp++;
  } else if (!file.empty()) {
    // Without a readable PNG header the size is known only from the pixels, so the file is decoded
    // at once.
    t = FromSurface(IMG_Load(file.c_str()), path);
  }
  if (!t) ReportMissing("texture", path);
  cache[path] = t;  // a missing picture is asked for once
  return t;
}

// Tries a file once: file_ is emptied before the reading, so after a failure surface_ stays null
// and later calls neither read nor report again. The size from the header remains.
void Texture::Decode() const {
  if (file_.empty()) return;
  const std::string file = std::move(file_);
  // A moved-from string has no guaranteed content, and an empty file_ is what marks the decoding
  // as done.
  file_.clear();
  SDL_Surface* pixels = nullptr;
  std::error_code ec;
  // Kept under the file it really is (tests link the built pictures into roots of their own).
  std::string key;
  if (g_keepDecoded) {
    key = std::filesystem::canonical(file, ec).string();
    if (ec) key = file;
    ec.clear();
  }
  const auto size = std::filesystem::file_size(file, ec);
  const auto written = std::filesystem::last_write_time(file, ec);
  auto& kept = DecodedFiles();
  if (auto it = kept.find(key); g_keepDecoded && it != kept.end()) {
    if (!ec && it->second.size == size && it->second.written == written) {
      pixels = it->second.surface;
      // SDL_FreeSurface releases the pixels only when the count falls to zero, so the store and
      // each texture can free their share independently.
      ++pixels->refcount;
    } else {
      SDL_FreeSurface(it->second.surface);
      kept.erase(it);
    }
  }
  if (!pixels) {
    pixels = ToRgba(IMG_Load(file.c_str()));
    // Without a known write time a later change could not be noticed, so such pixels are not kept.
    if (pixels && g_keepDecoded && !ec) {
      ++pixels->refcount;
      kept[key] = {size, written, pixels};
    }
  }
  // The header's size has already been given out, and UniformPixel checks its bounds against it;
  // smaller pixels would be read past their end.
  if (pixels && (pixels->w != width_ || pixels->h != height_)) {
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  if (!pixels) ReportMissing("texture", name_);
  surface_ = pixels;
}

SDL_Surface* Texture::surface() const {
  Decode();
  return surface_;
}

Texture::~Texture() {
  // A texture of a renderer that has gone was freed with it.
  if (texture_ && Renderer::IsLive(rendererSerial_)) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::Replace(SDL_Surface* surface) {
  surface = ToRgba(surface);
  // A null or failed conversion returns before anything is touched, leaving the old picture whole.
  if (!surface) return;
  // Otherwise a pending Decode would later put the file's pixels over the new ones.
  file_.clear();
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  width_ = surface->w;
  height_ = surface->h;
  dirty_ = true;
  stamp_ = g_nextStamp++;
  // The keys hold only positions and sizes, so old answers would be taken for the new pixels.
  uniform_.clear();
}

std::optional<std::uint32_t> Texture::UniformPixel(int x, int y, int w, int h) const {
  Decode();
  if (!surface_ || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return std::nullopt;
  // Each number gets 16 bits of the key, and a larger one would run into its neighbour. The part x
  // 1, y 2, w 3, h 4 has the key 0x0001000200030004.
  if (x > 0xFFFF || y > 0xFFFF || w > 0xFFFF || h > 0xFFFF) return std::nullopt;
  const std::uint64_t key = (static_cast<std::uint64_t>(x) << 48) | (static_cast<std::uint64_t>(y) << 32) |
                            (static_cast<std::uint64_t>(w) << 16) | static_cast<std::uint64_t>(h);
  if (auto it = uniform_.find(key); it != uniform_.end()) return it->second;
  // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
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
  // Mixed parts are remembered as well, as nullopt, which spares scanning them again.
  uniform_[key] = result;
  return result;
}

SDL_Texture* Texture::Bind(Renderer& renderer) {
  Decode();
  if (!surface_) return nullptr;
  // An SDL texture belongs to the renderer that made it, so another renderer needs a new one.
  if (texture_ && rendererSerial_ != renderer.serial()) {
    if (Renderer::IsLive(rendererSerial_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  // The size of an SDL texture is fixed. New pixels of the same size go into the existing one
  // below.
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
    // A new texture has no content yet, so the upload below must run even if the pixels had gone
    // to an earlier copy.
    dirty_ = true;
  }
  if (dirty_) {
    SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
    dirty_ = false;
  }
  return texture_;
}

}  // namespace engine::gfx
