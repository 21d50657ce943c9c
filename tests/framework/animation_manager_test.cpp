/*
 * Checks how the animation manager shares atlases between keys: registering a name raises its
 * count, and the key that asks first gets the name on its pending list. ExecLoad or ExecLoadAsync
 * then loads a key's list and empties it, while Unload lowers the count and lets the atlas go at
 * zero.
 */
#include "framework/animation_manager.h"

#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

class AnimationManagerTest : public ::testing::Test {
 protected:
  AnimationManagerTest() {
    // Atlases are registered under the "Animations/" path, while the tests give the manager only
    // the short name.
    for (const char* name : {"AmX", "AmY", "AmZ"}) rvtest::RegisterAtlas(std::string("Animations/") + name, {"walk_00"});
    manager = &game.world().CreateObject("AnimationManager").AddComponent<RVAnimationManager>();
  }
  engine::testing::Headless game;
  RVAnimationManager* manager;
  // Only the addresses serve as keys; the equal values play no part.
  int keyA = 0, keyB = 0;
};

TEST_F(AnimationManagerTest, AKeyListsOnlyTheNamesItWasFirstToAskFor) {
  manager->RegistLoad(&keyA, "AmX");
  manager->RegistLoad(&keyA, "AmY");
  manager->RegistLoad(&keyB, "AmY");
  manager->RegistLoad(&keyB, "AmZ");
  EXPECT_EQ(manager->pending(&keyA), (std::vector<std::string>{"AmX", "AmY"}));
  EXPECT_EQ(manager->pending(&keyB), (std::vector<std::string>{"AmZ"}));
  EXPECT_EQ(manager->atlasContainer().count("AmY"), 2);
  // AmY is on keyA's list, so loading keyB brings in AmZ alone. Although keyB also counts on AmY,
  // it has no atlas until keyA is loaded.
  manager->ExecLoad(&keyB);
  EXPECT_NE(manager->GetAtlas("AmZ"), nullptr);
  EXPECT_EQ(manager->GetAtlas("AmY"), nullptr);
  manager->ExecLoad(&keyA);
  EXPECT_NE(manager->GetAtlas("AmY"), nullptr);
  EXPECT_TRUE(manager->pending(&keyA).empty());
}

TEST_F(AnimationManagerTest, TheSameNameTwiceUnderOneKeyIsListedOnceAndCountedTwice) {
  manager->RegistLoad(&keyA, "AmX");
  manager->RegistLoad(&keyA, "AmX");
  EXPECT_EQ(manager->pending(&keyA), (std::vector<std::string>{"AmX"}));
  EXPECT_EQ(manager->atlasContainer().count("AmX"), 2);
  // Two registrations need two unloads: the count goes from 2 to 1, still held, and then to 0.
  manager->Unload("AmX");
  EXPECT_TRUE(manager->atlasContainer().isHeld("AmX"));
  manager->Unload("AmX");
  EXPECT_FALSE(manager->atlasContainer().isHeld("AmX"));
  manager->ExecLoad(&keyB);  // nothing registered: nothing happens
}

TEST_F(AnimationManagerTest, AnAsynchronousLoadGoesOneNameAFrame) {
  manager->RegistLoad(&keyA, "AmX");
  manager->RegistLoad(&keyA, "AmY");
  int id = manager->StartRoutine(manager->ExecLoadAsync(&keyA));
  game.Step();
  EXPECT_NE(manager->GetAtlas("AmX"), nullptr);
  EXPECT_EQ(manager->GetAtlas("AmY"), nullptr);
  // The pending list does not protect a name: with its count at 0, the atlas is dropped when its
  // turn comes, and the routine still ends normally.
  manager->Unload("AmY");  // to 0 while it loads: the load completes, nothing is stored
  game.Step();
  EXPECT_FALSE(game.world().isRoutineRunning(id));
  EXPECT_FALSE(manager->atlasContainer().isHeld("AmY"));
  EXPECT_TRUE(manager->pending(&keyA).empty());
}

TEST_F(AnimationManagerTest, AMissingAtlasStaysHeldWithoutAnAtlasUntilCleared) {
  manager->RegistLoad(&keyA, "AmNoSuchMonster");
  manager->ExecLoad(&keyA);
  EXPECT_TRUE(manager->atlasContainer().isHeld("AmNoSuchMonster"));
  EXPECT_EQ(manager->GetAtlas("AmNoSuchMonster"), nullptr);
  // The failed name still has its count, so a second key does not list it and its ExecLoad would
  // not try again; Clear removes the entry.
  manager->RegistLoad(&keyB, "AmNoSuchMonster");
  EXPECT_TRUE(manager->pending(&keyB).empty());
  manager->Clear();
  EXPECT_EQ(manager->atlasContainer().size(), 0u);
}

}  // namespace
