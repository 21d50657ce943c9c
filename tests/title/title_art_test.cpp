// The title's generated art as the layouts need it: every sprite they name, the title picture at
// the height it is drawn for, borders on every piece that is stretched, the logo picture.
#include "title/title_art.h"

#include <gtest/gtest.h>

#include "engine/gfx/atlas.h"
#include "support/headless.h"

namespace {

TEST(TitleArt, TheAtlasHoldsEverySpriteTheLayoutsName) {
  engine::testing::Headless game;
  auto atlas = engine::gfx::Atlas::Load(RVTitleArt::kAtlas);
  ASSERT_TRUE(atlas);
  for (std::string_view name : RVTitleArt::kSprites) EXPECT_TRUE(atlas->Find(name)) << name;
  const auto* picture = atlas->Find(RVTitleArt::kBackground);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, RVTitleArt::kBackgroundWidth);
  EXPECT_EQ(picture->height, RVTitleArt::kBackgroundHeight);
  // What the layouts stretch is sliced.
  for (const char* sliced : {RVTitleArt::kFrame, RVTitleArt::kWindow, RVTitleArt::kWindowBand, RVTitleArt::kOkButton,
                             RVTitleArt::kButton, RVTitleArt::kInputBox, RVTitleArt::kTextPlate, RVTitleArt::kTakeoverButton,
                             RVTitleArt::kDownloadPlate, RVTitleArt::kDownloadBarBase})
    EXPECT_TRUE(atlas->Find(sliced) && atlas->Find(sliced)->hasBorder()) << sliced;
  // The walk cycles the frames that share the prefix, and nothing else.
  int frames = 0;
  for (const auto& s : atlas->sprites()) frames += s.name.starts_with(RVTitleArt::kDownloadCharPrefix);
  EXPECT_EQ(frames, 4);
}

TEST(TitleArt, TheLogoIsAPictureOfItsOwn) {
  engine::testing::Headless game;
  auto logo = engine::gfx::Texture::Load(RVTitleArt::kLogoTexture);
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->width(), RVTitleArt::kLogoWidth);
  EXPECT_EQ(logo->height(), RVTitleArt::kLogoHeight);
}

}  // namespace
