/*
 * Steps a headless world at 60 frames a second and checks which sprite an animation shows, how far
 * its rate has come and when it stops. The fixture registers an atlas without loading a picture,
 * picks frames by name prefix and resets the animation; each test then sets speed, loop or
 * direction and counts steps. Later tests put the same animation under other drivers: the network
 * manager's clock, a controller that places the picture by its foot point, and an attack whose
 * timing hangs on the animation. The last one runs that attack with and without a picture and
 * expects the same frame numbers.
 */
#include "framework/sprite_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/master_tables.h"
#include "data/network_manager.h"
#include "engine/core/application.h"
#include "engine/gfx/missing.h"
#include "framework/animation_manager.h"
#include "framework/resource_manager.h"
#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

// Gives n names from the highest number down to 0, so a test passes only if the animation sorts
// them itself. The zero before single digits makes text order equal number order, which holds up
// to n = 100; without it "walk_10" would sort before "walk_2".
std::vector<std::string> Frames(const std::string& prefix, int n) {
  std::vector<std::string> names;
  for (int i = n - 1; i >= 0; --i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));  // table order is not play order
  return names;
}

class SpriteAnimationTest : public ::testing::Test {
 protected:
  SpriteAnimationTest() {
    auto names = Frames("walk_", 10);
    // A sprite outside the prefix: frames() must still be 10, not 11.
    names.push_back("zzz_other");
    atlas = rvtest::RegisterAtlas("Animations/SaMonster", names, 20, 10);
    engine::Object& o = game.world().CreateObject("Picture");
    sprite = &o.AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas(atlas);
    anim = &o.AddComponent<RVSpriteAnimation>();
    // Takes the animation off the network manager's clock, which this fixture does not load, so
    // that only the world's steps move it.
    anim->SetNetworkTime(false);
    anim->SetNamePrefix("walk_");
    anim->ResetToBeginning();
  }
  engine::testing::Headless game;
  std::shared_ptr<engine::gfx::Atlas> atlas;
  // Both pointers lead into the world of game, so they are good only while their object lives
  // there.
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
  // Ten frames at 30 a second last 1/3 s, or 20 steps. After 19 steps 9.5 frame times have passed:
  // the index is 9 and the rate 9.5 / 10 = 0.95. The last frame is therefore on screen for its
  // full time before play stops.
  anim->SetFramesPerSecond(30);
  anim->SetLoop(false);
  game.Step(19);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "walk_09");
  EXPECT_NEAR(anim->rate(), 0.95f, 1e-5);
  game.Step(1);  // 1/3 s: the run's time is complete
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "walk_09");
  EXPECT_EQ(anim->frameIndex(), 9);
  EXPECT_FLOAT_EQ(anim->rate(), 1.0f);
}

TEST_F(SpriteAnimationTest, ALoopStartsOverAndItsRateFallsBack) {
  anim->SetFramesPerSecond(10);  // a run of 1 s
  game.Step(30);
  EXPECT_NEAR(anim->rate(), 0.5f, 1e-3);
  // 63 steps are 1.05 s, so 0.05 s of the new run has passed: a rate near 0.05, still on the first
  // frame, which lasts 0.1 s.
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
  // The reset comes after SetInvert so that the run begins at the inverted end; the constructor's
  // reset had put it on walk_00.
  anim->ResetToBeginning();
  EXPECT_EQ(sprite->spriteName, "walk_09");
  game.Step(20);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName, "walk_00");
}

TEST_F(SpriteAnimationTest, NothingToPlayNeverDividesByZero) {
  struct Case {
    int fps;
    const char* prefix;
  };
  // The four ways to have no frame change: zero speed, negative speed, a prefix no name has, and a
  // prefix only one name has.
  for (Case c : {Case{0, "walk_"}, Case{-5, "walk_"}, Case{30, "none_"}, Case{30, "zzz_"}}) {
    anim->SetFramesPerSecond(c.fps);
    anim->SetNamePrefix(c.prefix);
    anim->ResetToBeginning();
    // Read after the reset, since the reset may itself choose a first sprite, as "zzz_" does with
    // its single name. Only changes made by the steps count.
    const std::string shown = sprite->spriteName;
    game.Step(30);
    EXPECT_EQ(sprite->spriteName, shown) << c.fps << " " << c.prefix;
    EXPECT_GE(anim->rate(), 0.0f);
    EXPECT_LE(anim->rate(), 1.0f);
  }
}

TEST_F(SpriteAnimationTest, OneLongFrameCountsAsOneSecond) {
  anim->SetFramesPerSecond(2);
  // Steps the world directly to hand it 3 s in a single frame, which game.Step with its short
  // fixed frames cannot do.
  game.world().Step(3.0f);
  EXPECT_EQ(sprite->spriteName, "walk_02");  // 1 s at 2 fps: two changes, not six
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
  // No prefix is set here, so the list takes in the atlas's 60 names, enough that the 30 changes
  // below do not wrap.
  anim.RebuildSpriteList();
  anim.ResetToBeginning();

  clock->SetTimeScale(0);
  game.Step(10);
  EXPECT_EQ(anim.frameIndex(), 0);
  // At double speed 10 steps count as 20 frame times at 60 a second. The tolerance of 1 allows for
  // rounding at a frame boundary.
  clock->SetTimeScale(2);
  game.Step(10);
  EXPECT_NEAR(anim.frameIndex(), 20, 1);
  // Following the clock was the default until here. Now the zero scale no longer holds the
  // animation, and 10 steps add 10 frames to the 20.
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
  // Play follows with no step between, so the atlas has to be usable as soon as this call returns.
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
  // The picture is 200 by 100. A foot at 0.25 of the width lies 50 left of the centre, (0.5 -
  // 0.25) * 200, so the root moves 50 right; flipped, the same foot gives -50. A foot height of 0
  // gives -50, half the picture's height.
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

// A battler's action as the battle's rules will run it: the non-looping action animation starts,
// the effect lands once its progress reaches the card's damage timing, and the action finishes
// when the animation stops playing.
class Attack : public engine::Component {
 public:
  Attack(RVAnimationController* controller, const RVanimationDBDataCommand* row) : controller_(controller), row_(row) {}
  void OnFirstFrame() override { controller_->Play(row_, false); }
  void OnFrame() override {
    const int frame = static_cast<int>(world().frameCount());
    // Each result is written once: -1 means not yet, and the first frame that meets the condition
    // keeps its number.
    if (landed < 0 && controller_->rate() >= 0.4f) landed = frame;
    if (finished < 0 && !controller_->isPlaying()) finished = frame;
  }
  int landed = -1, finished = -1;

 private:
  RVAnimationController* controller_;
  const RVanimationDBDataCommand* row_;
};

// Plain copies of a run's results, because the world and its components end with RunAttack.
struct AttackRun {
  int landed, finished;
  bool pictureShown;
  std::vector<std::string> missing;
};

// One attack on the game clock, its animation of 12 frames at 24 a second from an atlas whose
// picture is loaded, or, without pictures, from nothing but the atlas's sprite table on disk.
AttackRun RunAttack(bool pictures) {
  engine::testing::Headless game;
  RVNetworkManager::Load();
  std::vector<std::string> names = Frames("act_", 12);
  names.push_back("zz_idle");
  RVanimationDBDataCommand row;
  row._framerate = 24;
  row._prefixName = "act_";
  auto& manager = game.world().CreateObject("AnimationManager").AddComponent<RVAnimationManager>();
  if (pictures) {
    row._atlasName = "SaPicture";
    rvtest::RegisterAtlas(RVResourceManager::AnimationPath(row._atlasName), names);
    int key = 0;
    manager.RegistLoad(&key, row._atlasName);
    manager.ExecLoad(&key);
  } else {
    // A resource root holding the sprite table alone: no picture to load.
    row._atlasName = "SaTableOnly";
    const auto root = std::filesystem::path(game.dataDir()) / "resources";
    std::filesystem::create_directories(root / "Animations");
    std::vector<engine::gfx::AtlasSprite> table;
    for (const auto& n : names) table.push_back({n, 0, 0, 8, 8});
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the resource path points to it.
    std::ofstream(root / "Animations" / (row._atlasName + ".atlas")) << engine::gfx::Atlas::FormatTable(table);
    engine::app::SetResourcePath(root.string());
  }
  engine::Object& battler = game.world().CreateObject("Battler");
  auto& controller = battler.AddComponent<RVAnimationController>();
  engine::Object& picture = battler.AddChild("Picture");
  auto& sprite = picture.AddComponent<engine::ui::Sprite>();
  controller.SetParts(&sprite, &picture.AddComponent<RVSpriteAnimation>());
  // Attack keeps these two pointers and plays the row in its first frame, so the row and
  // controller must live through the steps below.
  auto& attack = battler.AddComponent<Attack>(&controller, &row);
  // One second, twice the animation's length, leaves room to see a late finish.
  game.Step(60);
  // The run does not loop, so a shown picture has to end on the last name, act_11.
  return {attack.landed, attack.finished, sprite.atlas() != nullptr && sprite.spriteName == "act_11",
          engine::gfx::MissingResources()};
}

TEST(SpriteAnimationWithoutPictures, ARuleThatWaitsOnTheAnimationRunsTheSame) {
  const AttackRun shown = RunAttack(true);
  const AttackRun unseen = RunAttack(false);
  EXPECT_TRUE(shown.pictureShown);
  EXPECT_FALSE(unseen.pictureShown);
  // The streamed front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(unseen.missing.empty()) << unseen.missing.front();
  // 12 frames at 24 a second: a run of 0.5 s (30 steps), 0.4 of it after 12 steps; the
  // animation starts in the first step and is stepped in it.
  EXPECT_EQ(shown.landed, 12);
  EXPECT_EQ(shown.finished, 30);
  EXPECT_EQ(unseen.landed, shown.landed);
  EXPECT_EQ(unseen.finished, shown.finished);
}

}  // namespace
