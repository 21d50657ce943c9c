// Pictures of the art generator that the code relies on for their exact pixels or size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

SDL_Surface* LoadRgba(const std::string& name) {
  SDL_Surface* raw = IMG_Load((std::string(RV_RESOURCE_DIR) + "/" + name).c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

TEST(Artgen, TheFadePictureIsOpaqueWhiteSoATintMakesItSolid) {
  SDL_Surface* s = LoadRgba("Textures/Fade.png");
  ASSERT_NE(s, nullptr) << IMG_GetError();
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      ASSERT_EQ(p[0] & p[1] & p[2] & p[3], 255) << "pixel " << x << "," << y;
    }
  SDL_FreeSurface(s);
}

TEST(Artgen, TheLoadingSheetHasTheFrameLayoutTheOverlayCutsFrom) {
  SDL_Surface* s = LoadRgba("Textures/Common.png");
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 512);
  EXPECT_EQ(s->h, 512);
  SDL_FreeSurface(s);
}

}  // namespace
