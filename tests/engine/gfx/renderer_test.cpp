// Immediate drawing in screen pixels and screen capture, on the software renderer.
#include "engine/gfx/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/texture.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::gfx {
namespace {

using engine::testing::Headless;
using engine::testing::Near;
using engine::testing::PixelAt;

TEST(ImmediateDrawing, TintWholeTextureAndSubRectangle) {
  Headless game(Headless::Options{200, 100, true});
  Renderer& r = *game.renderer();
  auto tex = Texture::FromSurface(engine::testing::MakeTestAtlasPicture(), "art");
  r.Clear(Color::black());
  r.SetTint({0, 1, 0, 1});
  r.FillRect({0, 0, 50, 50});
  r.SetTint(Color::white());
  // Texture coordinates start at the lower left: the second quarter from the bottom of the
  // picture, first 16 pixels, is the red animation frame.
  r.DrawTexture(*tex, {100, 0, 100, 100}, {0, 0.25f, 0.125f, 0.25f});
  r.SetTint({1, 1, 1, 0.5f});
  r.DrawTexture(*tex, {60, 60, 32, 16});
  EXPECT_TRUE(Near(PixelAt(r, 10, 10), 0, 255, 0));
  EXPECT_TRUE(Near(PixelAt(r, 150, 50), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(r, 62, 62), 128, 128, 128, 4));  // the white block at half alpha
}

TEST(ImmediateDrawing, CaptureWritesAPng) {
  Headless game(Headless::Options{64, 32, true});
  Renderer& r = *game.renderer();
  r.Clear({0, 0, 1, 1});
  const std::string file = game.dataDir() + "/shot.png";
  ASSERT_TRUE(r.SavePng(file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 64);
  EXPECT_EQ(back->h, 32);
  SDL_FreeSurface(back);
}

}  // namespace
}  // namespace engine::gfx
