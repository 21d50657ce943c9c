#pragma once
// Writing pictures as PNG files quickly: the screen captures of tests and the gallery are written
// often and read rarely, so they are packed at zlib's fastest.
#include <string>

struct SDL_Surface;

namespace engine::gfx {

// Writes a 32-bit RGBA surface as an RGBA PNG; answers false with `error` filled on failure.
bool WritePng(const SDL_Surface& rgba, const std::string& path, std::string* error);

}  // namespace engine::gfx
