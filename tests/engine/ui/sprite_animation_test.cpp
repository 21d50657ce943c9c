/*
 * Steps a sprite animation in frames of 1/60 s and reads the sprite's name to see which picture is
 * up, then checks a grid's layout by the positions it gives its children. The animation writes its
 * current frame into the Sprite on the same object and picks its names from that sprite's atlas,
 * so the fixture sets the atlas before the prefix.
 */
#include "engine/ui/sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

class Animations : public ::testing::Test {
 protected:
  Animations() {
    Object& o = game_.world().CreateObject("Monster");
    sprite_ = &o.AddComponent<Sprite>();
    sprite_->SetAtlas(engine::testing::TestAtlas());
    anim_ = &o.AddComponent<SpriteAnimation>();
    anim_->SetNamePrefix("Anim");
    anim_->framesPerSecond = 30;
  }
  Headless game_;
  Sprite* sprite_;
  SpriteAnimation* anim_;
};

TEST_F(Animations, FramesArePickedByPrefixInNameOrder) {
  EXPECT_EQ(anim_->frameNames(), (std::vector<std::string>{"Anim00", "Anim01", "Anim02", "Anim03"}));
}

TEST_F(Animations, WithoutLoopItStopsOnTheLastFrame) {
  anim_->loop = false;
  anim_->ResetToBeginning();
  EXPECT_EQ(sprite_->spriteName, "Anim00");
  EXPECT_EQ(sprite_->size, (Vec2{16, 16}));  // snapped to the frame's pixel size
  game_.Step(6);  // 4 frames at 30 a second: 2 steps of 1/60 s each
  EXPECT_EQ(sprite_->spriteName, "Anim03");
  EXPECT_TRUE(anim_->isPlaying());
  // Six steps only bring up the last frame; it still gets its own two steps, so playing ends at
  // step 8 and the picture stays.
  game_.Step(2);
  EXPECT_FALSE(anim_->isPlaying());
  EXPECT_EQ(sprite_->spriteName, "Anim03");
  anim_->ResetToBeginning();
  EXPECT_TRUE(anim_->isPlaying());
  EXPECT_EQ(sprite_->spriteName, "Anim00");
}

TEST_F(Animations, WithLoopItStartsOver) {
  anim_->ResetToBeginning();
  // Four frames of two steps each make one full round, so step 8 lands on the first frame again.
  game_.Step(8);
  EXPECT_EQ(sprite_->spriteName, "Anim00");
  EXPECT_TRUE(anim_->isPlaying());
  anim_->Pause();
  // Unpaused, four steps would move on two frames, to Anim02.
  game_.Step(4);
  EXPECT_EQ(sprite_->spriteName, "Anim00");
}

TEST(GridLayout, PlacesActiveChildrenRowByRow) {
  Headless game;
  Object& o = game.world().CreateObject("Grid");
  for (int i = 0; i < 5; ++i) o.AddChild("Cell" + std::to_string(i));
  o.children()[1]->SetActive(false);
  auto& g = o.AddComponent<Grid>();
  g.cellWidth = 100;
  g.cellHeight = 50;
  g.maxPerLine = 2;
  // The inactive child takes no cell, so children 0, 2, 3 and 4 fill cells 0 to 3. With two per
  // line, child 3 in cell 2 gets column 2 % 2 = 0 and row 2 / 2 = 1; rows go down, hence y = -50.
  g.Reposition();
  EXPECT_EQ(o.children()[0]->transform().localPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(o.children()[2]->transform().localPosition, (Vec3{100, 0, 0}));
  EXPECT_EQ(o.children()[3]->transform().localPosition, (Vec3{0, -50, 0}));
  EXPECT_EQ(o.children()[4]->transform().localPosition, (Vec3{100, -50, 0}));
  g.arrangement = Grid::Arrangement::Vertical;
  // Now maxPerLine counts down a column, so child 2, in cell 1, moves from beside child 0 to below
  // it.
  g.Reposition();
  EXPECT_EQ(o.children()[2]->transform().localPosition, (Vec3{0, -50, 0}));
}

}  // namespace
}  // namespace engine::ui
