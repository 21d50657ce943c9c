// Sprites from the test atlas: simple, sliced, filled, flipped, pixel-perfect, missing.
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::ui
