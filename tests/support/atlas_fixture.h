#pragma once
// Atlases made in memory for the tests of the texture and animation managers: registered under a
// resource path, so that loading that path finds them without a file.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"

namespace rvtest {

// An atlas of `names` sprites, each `w` x `h` pixels, side by side, registered under `path`.
inline std::shared_ptr<engine::gfx::Atlas> RegisterAtlas(const std::string& path, const std::vector<std::string>& names,
                                                         int w = 8, int h = 8) {
  const int count = static_cast<int>(names.empty() ? 1 : names.size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w * count, h, 32, SDL_PIXELFORMAT_RGBA32);
  std::vector<engine::gfx::AtlasSprite> sprites;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    engine::gfx::AtlasSprite s;
    s.name = names[static_cast<std::size_t>(i)];
    s.x = i * w;
    s.width = w;
    s.height = h;
    sprites.push_back(s);
  }
  auto atlas = engine::gfx::Atlas::Create(path, engine::gfx::Texture::FromSurface(surface, path), sprites);
  engine::gfx::Atlas::Register(path, atlas);
  return atlas;
}

}  // namespace rvtest
