/*
 * Turns a font path and pixel size into an open SDL_ttf face, with paths and faces cached in one
 * shared state. Get fills in the default path, starts the library on first need, resolves the file
 * and opens it. Failures are cached like successes, so a missing font costs one attempt per size
 * until Clear, which also closes the faces callers were given.
 */
#include "engine/gfx/font.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/gfx/missing.h"
#include "engine/gfx/texture.h"

namespace engine::gfx {
namespace {
struct State {
  std::string defaultPath;
  std::map<std::pair<std::string, int>, TTF_Font*> faces;
  std::map<std::string, std::string> resolved;
};
State& S() {
  static State s;
  return s;
}
void Clear() {
  for (auto& [key, face] : S().faces)
    if (face) TTF_CloseFont(face);
  S().faces.clear();
  S().resolved.clear();
  S().defaultPath.clear();
}
StaticReset s_reset(Clear);

bool Started() {
  // Decided once per process: a failed start is not tried again, even after Clear.
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    LogError(std::string("cannot start the font library: ") + TTF_GetError());
    return false;
  }();
  return ok;
}
}  // namespace

void Font::SetDefaultPath(std::string path) { S().defaultPath = std::move(path); }

const std::string& Font::defaultPath() {
  static const std::string fallback = kFallbackFontPath;
  return S().defaultPath.empty() ? fallback : S().defaultPath;
}

std::string Font::Resolve(const std::string& path) {
  auto& cache = S().resolved;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = Texture::ResolvePath(path, ".ttf");
  if (file.empty()) file = Texture::ResolvePath(path, ".otf");
  // An empty result is stored too, so a file added later is found only after Clear.
  cache[path] = file;
  return file;
}

TTF_Font* Font::Get(const std::string& pathIn, int pixelSize) {
  // Filling in the default before the key is built lets an empty path and the default's own name
  // share one face.
  const std::string& path = pathIn.empty() ? defaultPath() : pathIn;
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_pair(path, pixelSize);
  auto& faces = S().faces;
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  TTF_Font* face = nullptr;
  if (Started()) {
    const std::string file = Resolve(path);
    if (!file.empty()) face = TTF_OpenFont(file.c_str(), pixelSize);
  }
  if (!face) ReportMissing("font", path);
  faces[key] = face;
  return face;
}

}  // namespace engine::gfx
