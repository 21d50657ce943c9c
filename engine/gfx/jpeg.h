#pragma once
// Pictures for sharing: a bilinear resize and JPEG encoding.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::gfx {

// A new RGBA surface of w x h, scaled bilinearly from `source`; null on failure.
SDL_Surface* ResizeBilinear(SDL_Surface* source, int w, int h);
// The surface as a JPEG file's bytes (empty on failure). Quality 1 to 100.
std::vector<std::uint8_t> EncodeJpeg(SDL_Surface* surface, int quality);

}  // namespace engine::gfx
