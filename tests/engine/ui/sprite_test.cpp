// Sprites from the test atlas: simple, sliced, filled, flipped, pixel-perfect, missing.
#include "engine/ui/sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/missing.h"
#include "engine/ui/root.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;
using engine::testing::Near;
using engine::testing::PixelAt;

class SpriteDraw : public ::testing::Test {
 protected:
  SpriteDraw() : game_(Headless::Options{960, 720, true}) {
    atlas_ = engine::testing::TestAtlas();
    Object& root = game_.world().CreateObject("UI Root");
    root.AddComponent<Root>();
    sprite_ = &root.AddChild("Sprite").AddComponent<Sprite>();
    sprite_->SetAtlas(atlas_);
    sprite_->size = {200, 200};
  }
  engine::testing::Rgba At(float x, float y) { return PixelAt(*game_.renderer(), static_cast<int>(480 + x), static_cast<int>(360 - y)); }

  Headless game_;
  std::shared_ptr<gfx::Atlas> atlas_;
  Sprite* sprite_;
};

TEST_F(SpriteDraw, SlicedKeepsItsBordersAtTheirPixelSize) {
  sprite_->spriteName = "Frame";
  sprite_->type = Sprite::Type::Sliced;
  game_.Step();
  EXPECT_TRUE(Near(At(-96, 0), 255, 0, 0));     // inside the 8-unit left border
  EXPECT_TRUE(Near(At(-88, 0), 255, 255, 255));  // already the stretched middle
  EXPECT_TRUE(Near(At(0, 96), 255, 0, 0));
  EXPECT_TRUE(Near(At(0, 0), 255, 255, 255));
}

TEST_F(SpriteDraw, SimpleStretchesTheWholeSprite) {
  sprite_->spriteName = "Frame";
  game_.Step();
  // The 8-pixel border of a 32-pixel sprite is a quarter of the widget.
  EXPECT_TRUE(Near(At(-60, 0), 255, 0, 0));
  EXPECT_TRUE(Near(At(-40, 0), 255, 255, 255));
}

struct FillCase {
  Sprite::FillDirection direction;
  float amount;
  bool invert;
  Vec2 lit, dark;
};

class SpriteFill : public SpriteDraw, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFill, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  sprite_->spriteName = "White";
  sprite_->type = Sprite::Type::Filled;
  sprite_->fillDirection = c.direction;
  sprite_->fillAmount = c.amount;
  sprite_->invert = c.invert;
  game_.Step();
  EXPECT_TRUE(Near(At(c.lit.x, c.lit.y), 255, 255, 255)) << "lit point";
  EXPECT_TRUE(Near(At(c.dark.x, c.dark.y), 0, 0, 0)) << "dark point";
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SpriteFill,
    ::testing::Values(FillCase{Sprite::FillDirection::Horizontal, 0.5f, false, {-50, 0}, {50, 0}},
                      FillCase{Sprite::FillDirection::Horizontal, 0.5f, true, {50, 0}, {-50, 0}},
                      FillCase{Sprite::FillDirection::Vertical, 0.25f, false, {0, -80}, {0, 0}},
                      FillCase{Sprite::FillDirection::Vertical, 0.25f, true, {0, 80}, {0, 0}},
                      // A quarter turn clockwise from the top: the upper right quarter.
                      FillCase{Sprite::FillDirection::Radial360, 0.25f, false, {50, 50}, {-50, 50}},
                      FillCase{Sprite::FillDirection::Radial360, 0.25f, true, {-50, 50}, {50, 50}},
                      FillCase{Sprite::FillDirection::Radial360, 0.75f, false, {-50, -50}, {-50, 50}}));

TEST_F(SpriteDraw, FlipMirrorsThePicture) {
  sprite_->spriteName = "Arrow";
  game_.Step();
  EXPECT_TRUE(Near(At(-50, 0), 255, 0, 0));
  sprite_->flip = Sprite::Flip::Horizontally;
  game_.Step();
  EXPECT_TRUE(Near(At(-50, 0), 0, 0, 255));
  EXPECT_TRUE(Near(At(50, 0), 255, 0, 0));
}

TEST_F(SpriteDraw, PixelPerfectTakesTheSpritesSize) {
  sprite_->spriteName = "Arrow";
  sprite_->MakePixelPerfect();
  EXPECT_EQ(sprite_->size, (Vec2{32, 16}));
}

TEST_F(SpriteDraw, MissingSpriteIsReportedOnceAndDrawsNothing) {
  sprite_->spriteName = "NoSuchSprite";
  game_.Step(3);
  EXPECT_TRUE(Near(At(0, 0), 0, 0, 0));
  ASSERT_EQ(gfx::MissingResources().size(), 1u);
  EXPECT_EQ(gfx::MissingResources()[0], "sprite: Test/Atlas/NoSuchSprite");
}

TEST_F(SpriteDraw, SpriteWithoutANameIsSilentlyEmpty) {
  sprite_->spriteName = "";
  sprite_->SetAtlas(nullptr);
  game_.Step();
  EXPECT_TRUE(gfx::MissingResources().empty());
}

// A sliced sprite stretched to a size and place that put its slices' edges between screen pixels
// (any screen but the 960-pixel-wide ones) shows its picture everywhere inside its outline: no
// line of the screen below shows through between two slices. Drawn directly and from the software
// renderer's shortcuts (a plain picture as fills, a shaded one as a finished copy), whole and
// without its middle.
struct SeamCase {
  int screenWidth, screenHeight;
  Vec2 size, position;
  const char* sprite;
  bool fillCenter, shortcuts;
};

class SlicedSeams : public ::testing::TestWithParam<SeamCase> {};

// 24 x 24 opaque pixels, each a shade of its own (no two neighbours alike, none black): sliced
// with borders of 6, no slice of it is one colour.
std::shared_ptr<gfx::Atlas> ShadedAtlas() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(60 + x * 8), p[1] = static_cast<Uint8>(60 + y * 8), p[2] = static_cast<Uint8>(80 + (x + y) % 5 * 30), p[3] = 255;
    }
  return gfx::Atlas::Create("Test/Shaded", gfx::Texture::FromSurface(s, "Test/Shaded"), {{"Shaded", 0, 0, 24, 24, 6, 6, 6, 6}});
}

TEST_P(SlicedSeams, ShowNoLineBetweenTheSlices) {
  const SeamCase& c = GetParam();
  Headless game(Headless::Options{c.screenWidth, c.screenHeight, true});
  game.renderer()->SetShortcuts(c.shortcuts);
  Object& root = game.world().CreateObject("UI Root");
  root.AddComponent<Root>();
  auto& sprite = root.AddChild("Panel").AddComponent<Sprite>();
  const bool shaded = std::string(c.sprite) == "Shaded";
  sprite.SetAtlas(shaded ? ShadedAtlas() : engine::testing::TestAtlas());
  sprite.spriteName = c.sprite;
  sprite.type = Sprite::Type::Sliced;
  sprite.fillCenter = c.fillCenter;
  sprite.size = c.size;
  sprite.transform().localPosition = {c.position.x, c.position.y, 0};
  const float border = shaded ? 6.0f : 8.0f;
  // The first frame draws directly; with the shortcuts the later ones from a finished copy.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    game.Step();
    const float ppu = root.GetComponent<Root>()->pixelsPerUnit();
    const auto corners = sprite.ScreenCorners();
    const float x0 = corners[0].x, x1 = corners[2].x, y0 = corners[1].y, y1 = corners[0].y;
    const float b = border * ppu;
    SDL_Surface* shot = game.renderer()->Capture();
    ASSERT_NE(shot, nullptr);
    int holes = 0;
    std::string first;
    // Every pixel whose middle lies more than a pixel inside the outline (and, without the
    // middle, outside the middle by as much)
    // on the screen.
    const int fromX = std::max(0, static_cast<int>(std::ceil(x0 + 0.5f))), toX = std::min(shot->w, static_cast<int>(std::ceil(x1 - 1.5f)));
    const int fromY = std::max(0, static_cast<int>(std::ceil(y0 + 0.5f))), toY = std::min(shot->h, static_cast<int>(std::ceil(y1 - 1.5f)));
    for (int y = fromY; y < toY; ++y)
      for (int x = fromX; x < toX; ++x) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        if (!c.fillCenter && cx > x0 + b - 1 && cx < x1 - b + 1 && cy > y0 + b - 1 && cy < y1 - b + 1) continue;
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        if (p[0] + p[1] + p[2] == 0 && holes++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    SDL_FreeSurface(shot);
    EXPECT_EQ(holes, 0) << "pixels of the screen below show through, the first at " << first;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SlicedSeams,
    ::testing::Values(SeamCase{2048, 1536, {430.3f, 540}, {-252.2f, 0.4f}, "Frame", true, true},
                      SeamCase{2048, 1536, {430.3f, 540}, {-252.2f, 0.4f}, "Frame", true, false},
                      SeamCase{2048, 1536, {173.6f, 95.3f}, {33.7f, -120.1f}, "Shaded", true, true},
                      SeamCase{2048, 1536, {173.6f, 95.3f}, {33.7f, -120.1f}, "Shaded", true, false},
                      SeamCase{2048, 1536, {1280, 720}, {0, 0}, "Shaded", false, true},
                      SeamCase{1366, 768, {301.2f, 211.7f}, {-101.3f, 57.9f}, "Shaded", false, true},
                      SeamCase{1366, 768, {301.2f, 211.7f}, {-101.3f, 57.9f}, "Shaded", false, false},
                      SeamCase{2400, 1080, {255.5f, 177.7f}, {120.25f, -33.3f}, "Frame", false, true}),
    [](const ::testing::TestParamInfo<SeamCase>& info) {
      const SeamCase& c = info.param;
      return std::to_string(info.index) + "_" + std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + "_" +
             c.sprite + (c.fillCenter ? "" : "Hollow") + (c.shortcuts ? "" : "_Direct");
    });

}  // namespace
}  // namespace engine::ui
