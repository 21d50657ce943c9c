// Pictures from PNG files: the size comes from the file's header and the pixels are decoded only
// when something asks for them; kept decoded files are read again only once they change.
#include "engine/gfx/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/statics.h"
#include "engine/gfx/missing.h"
#include "support/headless.h"

namespace engine::gfx {
namespace {

namespace fs = std::filesystem;
using engine::testing::Headless;

// A 6 x 4 picture whose pixels all differ with `shade`.
void WritePng(const fs::path& file, int shade) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
  for (int i = 0; i < 6 * 4 * 4; ++i) static_cast<Uint8*>(s->pixels)[i] = static_cast<Uint8>(i * 3 + shade);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

Uint8 FirstByte(const Texture& t) { return static_cast<const Uint8*>(t.surface()->pixels)[0]; }

TEST(TextureFile, KnowsItsSizeAndDecodesOnlyWhenItsPixelsAreAskedFor) {
  Headless game;
  const fs::path file = fs::path(game.dataDir()) / "Six.png";
  WritePng(file, 5);
  auto t = Texture::Load(file.string());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 6);
  EXPECT_EQ(t->height(), 4);
  EXPECT_FALSE(t->decoded());
  EXPECT_EQ(t->UniformPixel(0, 0, 6, 4), std::nullopt);  // sampling reads the pixels
  EXPECT_TRUE(t->decoded());
  ASSERT_NE(t->surface(), nullptr);
  EXPECT_EQ(FirstByte(*t), 5);
  EXPECT_TRUE(MissingResources().empty());
}

TEST(TextureFile, PixelsThatCannotBeReadAreReportedWhenAskedForAndDrawNothing) {
  Headless game(Headless::Options{64, 64, true});
  const fs::path file = fs::path(game.dataDir()) / "Broken.png";
  WritePng(file, 0);
  // The header stays whole; the image data after it is cut short.
  fs::resize_file(file, 40);
  auto t = Texture::Load(file.string());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 6);
  EXPECT_TRUE(MissingResources().empty());
  EXPECT_EQ(t->Bind(*game.renderer()), nullptr);
  EXPECT_EQ(t->surface(), nullptr);
  ASSERT_EQ(MissingResources().size(), 1u);
  EXPECT_EQ(MissingResources()[0], "texture: " + file.string());
}

TEST(TextureFile, KeptFilesAreDecodedOnceUntilTheyChange) {
  Headless game;
  const fs::path file = fs::path(game.dataDir()) / "Kept.png";
  WritePng(file, 1);
  Texture::KeepDecodedFiles(true);
  const SDL_Surface* first = Texture::Load(file.string())->surface();
  ResetStatics();  // a new test case: the texture cache is empty again
  auto again = Texture::Load(file.string());
  EXPECT_EQ(again->surface(), first);
  EXPECT_EQ(FirstByte(*again), 1);
  ResetStatics();
  WritePng(file, 9);
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
  auto changed = Texture::Load(file.string());
  EXPECT_EQ(FirstByte(*changed), 9);
  Texture::KeepDecodedFiles(false);
  EXPECT_EQ(FirstByte(*changed), 9);  // a texture keeps its own pixels
}

}  // namespace
}  // namespace engine::gfx
