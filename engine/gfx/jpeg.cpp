/*
 * Scales surfaces through SDL and compresses them in memory through libjpeg. Both functions work
 * on a converted copy and leave the caller's surface to the caller. libjpeg reports fatal errors
 * through a callback that must not return, so OnError jumps back into EncodeJpeg, which then
 * answers with no bytes.
 */
#include "engine/gfx/jpeg.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/core/log.h"

namespace engine::gfx {

SDL_Surface* ResizeBilinear(SDL_Surface* source, int w, int h) {
  if (!source || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* src = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
  if (!src) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (out && SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(src);
  return out;
}

namespace {
// base must stay the first member: libjpeg hands OnError a pointer to it, which is cast back to
// the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};
void OnError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  LogError(std::string("JPEG encoding failed: ") + message);
  // The temporary message string is already destroyed here; longjmp would not run its destructor.
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
}  // namespace

std::vector<std::uint8_t> EncodeJpeg(SDL_Surface* surface, int quality) {
  std::vector<std::uint8_t> result;
  if (!surface) return result;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return result;

  jpeg_compress_struct info{};
  ErrorManager err{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    SDL_FreeSurface(rgb);
    return {};
  }
  jpeg_create_compress(&info);
  // Given a null buffer, libjpeg allocates its own and leaves freeing it to the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb->w);
  info.image_height = static_cast<JDIMENSION>(rgb->h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space and reset the quality, so this call goes between the
  // two.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = static_cast<JSAMPROW>(rgb->pixels) + info.next_scanline * rgb->pitch;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  result.assign(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  SDL_FreeSurface(rgb);
  return result;
}

}  // namespace engine::gfx
