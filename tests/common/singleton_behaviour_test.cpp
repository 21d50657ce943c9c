// The managers' one instance: none while no component of the type exists (and no search for it),
// found once one exists (active), kept until destroyed; a second copy removes itself.
#include "common/singleton_behaviour.h"

#include <gtest/gtest.h>

#include "support/headless.h"

namespace {

class Keeper final : public RVSingletonBehaviour<Keeper> {
 public:
  void OnCreate() override { OnAwake(false); }
};

TEST(SingletonBehaviour, AnswersNullUntilOneExistsAndFollowsItsLife) {
  engine::testing::Headless game;
  EXPECT_EQ(Keeper::instance(), nullptr);
  engine::Object& hidden = game.world().CreateObject("hidden");
  hidden.SetActive(false);
  Keeper& first = hidden.AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance(), nullptr) << "an inactive one is not found";
  hidden.SetActive(true);
  EXPECT_EQ(Keeper::instance(), &first);
  engine::Object& other = game.world().CreateObject("other");
  engine::Weak<engine::Object> second(&other);
  other.AddComponent<Keeper>();
  game.Step();
  EXPECT_FALSE(second) << "the second copy went";
  EXPECT_EQ(Keeper::instance(), &first);
  game.world().Destroy(hidden);
  game.Step();
  EXPECT_EQ(Keeper::instance(), nullptr);
  Keeper& again = game.world().CreateObject("again").AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance(), &again);
}

}  // namespace
