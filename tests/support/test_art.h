#pragma once
// Small pictures made by the tests themselves: a test atlas of plain-coloured sprites, and pixel
// reading from the software renderer.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gfx/atlas.h"
#include "engine/gfx/renderer.h"

namespace engine::testing {

struct Rgba {
  int r, g, b, a;
};

inline void FillBox(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, a));
}

// 128 x 64 pixels:
//   White 0,0 16x16; Red 16,0; Green 32,0; Blue 48,0 (16x16 each)
//   Frame 64,0 32x32: a red border 8 pixels wide around a white middle (sliced, borders 8)
//   Arrow 96,0 32x16: left half red, right half blue
//   Anim00..Anim03 at 0..48,32 (16x16): red, green, blue, white; Other 64,32 16x16 grey
inline SDL_Surface* MakeTestAtlasPicture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  FillBox(s, 0, 0, 16, 16, 255, 255, 255);
  FillBox(s, 16, 0, 16, 16, 255, 0, 0);
  FillBox(s, 32, 0, 16, 16, 0, 255, 0);
  FillBox(s, 48, 0, 16, 16, 0, 0, 255);
  FillBox(s, 64, 0, 32, 32, 255, 0, 0);
  FillBox(s, 72, 8, 16, 16, 255, 255, 255);
  FillBox(s, 96, 0, 16, 16, 255, 0, 0);
  FillBox(s, 112, 0, 16, 16, 0, 0, 255);
  FillBox(s, 0, 32, 16, 16, 255, 0, 0);
  FillBox(s, 16, 32, 16, 16, 0, 255, 0);
  FillBox(s, 32, 32, 16, 16, 0, 0, 255);
  FillBox(s, 48, 32, 16, 16, 255, 255, 255);
  FillBox(s, 64, 32, 16, 16, 128, 128, 128);
  return s;
}

inline const char* kTestAtlasTable =
    "# the test atlas\n"
    "White 0 0 16 16\nRed 16 0 16 16\nGreen 32 0 16 16\nBlue 48 0 16 16\n"
    "Frame 64 0 32 32 8 8 8 8\nArrow 96 0 32 16\n"
    "Anim02 32 32 16 16\nAnim00 0 32 16 16\nAnim03 48 32 16 16\nAnim01 16 32 16 16\nOther 64 32 16 16\n";

// The test atlas, registered under the resource path "Test/Atlas".
inline std::shared_ptr<gfx::Atlas> TestAtlas() {
  std::string error;
  auto sprites = gfx::Atlas::ParseTable(kTestAtlasTable, &error);
  auto atlas = gfx::Atlas::Create("Test/Atlas", gfx::Texture::FromSurface(MakeTestAtlasPicture(), "Test/Atlas"), *sprites, &error);
  gfx::Atlas::Register("Test/Atlas", atlas);
  return atlas;
}

// The pixel at (x, y) of the last drawn frame (origin top left).
inline Rgba PixelAt(gfx::Renderer& r, int x, int y) {
  SDL_Surface* shot = r.Capture();
  if (!shot) return {-1, -1, -1, -1};
  const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
  Rgba out{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(shot);
  return out;
}

inline bool Near(Rgba c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace engine::testing
