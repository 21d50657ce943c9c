#include "framework/sprite_animation.h"

#include <gtest/gtest.h>

#include "data/master_tables.h"
#include "data/network_manager.h"
#include "framework/animation_manager.h"
#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

std::vector<std::string> Frames(const std::string& prefix, int n) {
  std::vector<std::string> names;
  for (int i = n - 1; i >= 0; --i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));  // table order is not play order
  return names;
}

class SpriteAnimationTest : public ::testing::Test {
 protected:
  SpriteAnimationTest() {
    auto names = Frames("walk_", 10);
    names.push_back("zzz_other");
    atlas = rvtest::RegisterAtlas("Animations/SaMonster", names, 20, 10);
    engine::Object& o = game.world().CreateObject("Picture");
    sprite = &o.AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas(atlas);
    anim = &o.AddComponent<RVSpriteAnimation>();
    anim->SetNetworkTime(false);
    anim->SetNamePrefix("walk_");
    anim->ResetToBeginning();
  }
  engine::testing::Headless game;
  std::shared_ptr<engine::gfx::Atlas> atlas;
  engine::ui::Sprite* sprite;
  RVSpriteAnimation* anim;
};

TEST_F(SpriteAnimationTest, NamesWithThePrefixPlayInNameOrder) {
  ASSERT_EQ(anim->frames(), 10);
  EXPECT_EQ(anim->spriteNames().front(), "walk_00");
  EXPECT_EQ(sprite->spriteName, "walk_00");
  anim->SetFramesPerSecond(30);
  game.Step(5);  // 5/60 s: two frame changes
  EXPECT_EQ(sprite->spriteName, "walk_02");
  EXPECT_FLOAT_EQ(sprite->width(), 20.0f);  // pixel-perfect on every change
}

TEST_F(SpriteAnimationTest, ARunWithoutLoopEndsOnItsLastFrame) {
  anim->SetFramesPerSecond(30);
  anim->SetLoop(false);
  game.Step(22);  // a little over 1/3 s
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "walk_09");
  EXPECT_FLOAT_EQ(anim->rate(), 1.0f);
}

TEST_F(SpriteAnimationTest, ALoopStartsOverAndItsRateFallsBack) {
  anim->SetFramesPerSecond(10);  // a run of 1 s
  game.Step(30);
  EXPECT_NEAR(anim->rate(), 0.5f, 1e-3);
  game.Step(33);  // 1.05 s: the tenth change wrapped to the start
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_GT(anim->rate(), 0.0f);  // counted again from the wrap
  EXPECT_LT(anim->rate(), 0.1f);
  EXPECT_EQ(sprite->spriteName, "walk_00");
}

TEST_F(SpriteAnimationTest, InvertedItStartsOnTheLastNameAndEndsOnTheFirst) {
  anim->SetFramesPerSecond(30);
  anim->SetLoop(false);
  anim->SetInvert(true);
  anim->ResetToBeginning();
  EXPECT_EQ(sprite->spriteName, "walk_09");
  game.Step(22);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "walk_00");
}

TEST_F(SpriteAnimationTest, NothingToPlayNeverDividesByZero) {
  struct Case {
    int fps;
    const char* prefix;
  };
  for (Case c : {Case{0, "walk_"}, Case{-5, "walk_"}, Case{30, "none_"}, Case{30, "zzz_"}}) {
    anim->SetFramesPerSecond(c.fps);
    anim->SetNamePrefix(c.prefix);
    anim->ResetToBeginning();
    const std::string shown = sprite->spriteName;
    game.Step(30);
    EXPECT_EQ(sprite->spriteName, shown) << c.fps << " " << c.prefix;
    EXPECT_GE(anim->rate(), 0.0f);
    EXPECT_LE(anim->rate(), 1.0f);
  }
}

TEST_F(SpriteAnimationTest, OneLongFrameCountsAsOneSecond) {
  anim->SetFramesPerSecond(2);
  game.world().Step(3.0f);
  EXPECT_EQ(sprite->spriteName, "walk_01");  // 1 s at 2 fps: one change (the second needs more than 1 s)
}

TEST(SpriteAnimationClock, FollowsTheGameClockThroughPauseAndBoost) {
  engine::testing::Headless game;
  RVNetworkManager::Load();
  RVNetworkManager* clock = RVNetworkManager::instance();
  ASSERT_NE(clock, nullptr);
  rvtest::RegisterAtlas("Animations/SaClock", Frames("a_", 60));
  engine::Object& o = game.world().CreateObject("Picture");
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load("Animations/SaClock"));
  auto& anim = o.AddComponent<RVSpriteAnimation>();
  anim.SetFramesPerSecond(60);
  anim.RebuildSpriteList();
  anim.ResetToBeginning();

  clock->SetTimeScale(0);
  game.Step(10);
  EXPECT_EQ(anim.frameIndex(), 0);
  clock->SetTimeScale(2);
  game.Step(10);
  EXPECT_NEAR(anim.frameIndex(), 20, 1);
  anim.SetNetworkTime(false);
  clock->SetTimeScale(0);
  game.Step(10);
  EXPECT_NEAR(anim.frameIndex(), 30, 1);
}

TEST_F(SpriteAnimationTest, TheControllerPutsTheFootPointAtItsOrigin) {
  rvtest::RegisterAtlas("Animations/SaWide", {"idle_00", "idle_01"}, 200, 100);
  engine::Object& root = game.world().CreateObject("Controller");
  auto& controller = root.AddComponent<RVAnimationController>();
  engine::Object& picture = root.AddChild("Picture");
  auto& s = picture.AddComponent<engine::ui::Sprite>();
  auto& a = picture.AddComponent<RVSpriteAnimation>();
  controller.SetParts(&s, &a);
  auto& manager = game.world().CreateObject("AnimationManager").AddComponent<RVAnimationManager>();
  int key = 0;
  manager.RegistLoad(&key, "SaWide");
  manager.ExecLoad(&key);

  RVanimationDBDataCommand row;
  row._atlasName = "SaWide";
  row._framerate = 8;
  row._prefixName = "idle_";
  struct Case {
    float footX, footY;
    bool flip;
    engine::Vec3 expected;
  };
  for (Case c : {Case{0.5f, 0, false, {0, -50, 0}}, Case{0.25f, 0, false, {50, -50, 0}}, Case{0.25f, 0, true, {-50, -50, 0}}}) {
    row._foot = {c.footX, c.footY, 0};
    controller.SetFlip(c.flip);
    controller.Play(&row, true);
    EXPECT_EQ(s.spriteName, "idle_00");
    EXPECT_FLOAT_EQ(root.transform().localPosition.x, c.expected.x) << c.footX << c.flip;
    EXPECT_FLOAT_EQ(root.transform().localPosition.y, c.expected.y) << c.footX << c.flip;
  }
  controller.Play(DATA::none, true);  // no such row: the sprite stays as it was
  EXPECT_EQ(controller.data(), nullptr);
  EXPECT_EQ(s.spriteName, "idle_00");
}

}  // namespace
