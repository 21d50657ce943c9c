/*
 * Follows scene controllers through creation, first frame, removal and scene change, and checks
 * the touch lock and the managers that outlive a scene. Each test scene is built from a root with
 * a logging controller and a disabled touch area, and its hooks append the lock count to a log
 * shared through a global pointer. A scene change is requested at once but applied at the end of a
 * frame, so the tests step between request and check. The last suite covers the side bars for
 * different screen sizes.
 */
#include "framework/scene.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/input_manager.h"
#include "framework/share_plugin.h"
#include "framework/sound_manager.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

// Points to the running fixture's log and is null outside SceneTest, in which case the hooks
// record nothing.
std::vector<std::string>* g_log = nullptr;

// A scene controller that logs its hooks and the lock count each one sees.
class TestScene final : public RVScene {
 public:
  explicit TestScene(std::string tag) : tag_(std::move(tag)) {}
  // In each hook the base class runs first, so the noted count already includes the hold that the
  // base hook took or gave back.
  void OnCreate() override {
    RVScene::OnCreate();
    Note("create");
  }
  void OnFirstFrame() override {
    RVScene::OnFirstFrame();
    Note("first");
  }
  void OnRemove() override {
    RVScene::OnRemove();
    Note("remove");
  }
  // Gives a test a public way to start a scene change from the controller itself, as a scene
  // would.
  void Leave(SCENE next) {
    _nextScene = next;
    ChangeScene(_nextScene);
  }

 private:
  void Note(const char* hook) {
    if (g_log) g_log->push_back(tag_ + ":" + hook + ":" + std::to_string(RVGameManager::instance().partitionCount()));
  }
  std::string tag_;
};

void BuildScene(engine::World& w, const std::string& tag) {
  engine::Object& root = w.CreateObject("UI Root");
  root.AddComponent<TestScene>(tag);
  engine::Object& partition = root.AddChild("Partition");
  partition.AddComponent<engine::ui::Widget>();
  // The area starts disabled, so finding it enabled later shows that the first-frame hold switched
  // it on.
  partition.AddComponent<engine::ui::TouchArea>().SetEnabled(false);
}

class SceneTest : public ::testing::Test {
 protected:
  explicit SceneTest(Headless::Options o = {}) : game(o) {
    g_log = &log;
    // The names have to match those that a scene change loads, as "MainMenu" does for
    // SCENE::MainMenu.
    game.world().RegisterScene("Title", [](engine::World& w) { BuildScene(w, "title"); });
    game.world().RegisterScene("MainMenu", [](engine::World& w) { BuildScene(w, "menu"); });
  }
  // The pointer is cleared before the members are destroyed, so hooks that run while game shuts
  // down do not write to the log.
  ~SceneTest() override { g_log = nullptr; }
  // The controller is looked up on each call because a scene change replaces it; a stored
  // reference would dangle.
  TestScene& controller() { return *game.world().FindComponent<TestScene>(); }
  engine::ui::TouchArea& partition() {
    return *game.world().Find("Partition")->GetComponent<engine::ui::TouchArea>();
  }

  std::vector<std::string> log;
  Headless game;
};

TEST_F(SceneTest, ASceneChangeReleasesTheOldHoldBeforeTheNewSceneResetsTheLock) {
  game.LoadScene("Title");
  game.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"title:create:0", "title:first:1"}));
  EXPECT_TRUE(partition().enabled());
  RVFadeManager* fade = RVFadeManager::instance();
  ASSERT_NE(fade, nullptr);

  log.clear();
  controller().Leave(SCENE::MainMenu);
  // The current scene changes with the request, whereas preScene keeps the old value until the
  // routine has seen the load finish.
  EXPECT_EQ(RVScene::currentScene(), SCENE::MainMenu);
  EXPECT_EQ(RVScene::preScene(), SCENE::Title);
  game.Step();  // the load is applied at the end of this frame
  // The old scene's removal brings the count from 1 to 0 before the new scene is created; in the
  // other order its release would hit the count of the new scene.
  EXPECT_EQ(log, (std::vector<std::string>{"title:remove:0", "menu:create:0"}));
  EXPECT_EQ(RVScene::preScene(), SCENE::Title);  // still loading as far as the routine knows
  game.Step();
  EXPECT_EQ(RVScene::preScene(), SCENE::MainMenu);
  EXPECT_EQ(log.back(), "menu:first:1");
  EXPECT_EQ(RVFadeManager::instance(), fade);  // the persistent managers survive
}

TEST_F(SceneTest, AnUnknownSceneValueIsOnlyRecorded) {
  game.LoadScene("Title");
  game.Step();
  // No scene belongs to the value 7: it becomes the current scene, but the world stays in "Title"
  // and preScene does not move.
  controller().Leave(static_cast<SCENE>(7));
  game.Step(3);
  EXPECT_EQ(RVScene::currentScene(), static_cast<SCENE>(7));
  EXPECT_EQ(RVScene::preScene(), SCENE::Title);
  EXPECT_EQ(game.world().sceneName(), "Title");
}

TEST_F(SceneTest, ASecondCopyOfAKeptManagerDestroysItself) {
  game.LoadScene("Title");
  RVFadeManager* first = RVFadeManager::instance();
  engine::Object& copy = game.Instantiate("Templates/FadeManager");
  // A weak handle can be tested after the object is gone, which a plain reference could not.
  engine::Weak<engine::Object> copyHandle(&copy);
  game.Step();
  EXPECT_FALSE(copyHandle);
  EXPECT_EQ(RVFadeManager::instance(), first);
  EXPECT_EQ(game.world().FindComponents<RVFadeManager>().size(), 1u);
}

TEST_F(SceneTest, CommonLoadMakesInputSoundAndSharingOnce) {
  game.LoadScene("Title");
  bool done = false;
  // The routine takes the scene and the flag as parameters and captures nothing, so it does not
  // depend on the closure; both referenced objects have to outlive it.
  auto run = [](RVScene& s, bool& flag) -> engine::Routine {
    co_await s.CommonLoad();
    flag = true;
  };
  controller().StartRoutine(run(controller(), done));
  for (int i = 0; i < 10 && !done; ++i) game.Step();
  ASSERT_TRUE(done);
  EXPECT_NE(RVInputManager::instance(), nullptr);
  EXPECT_NE(RVSoundManager::instance(), nullptr);
  EXPECT_NE(RVSharePlugin::instance(), nullptr);
  EXPECT_NE(game.world().Find("SharePlugin"), nullptr);
  // The second run finds the managers in place, so it ends within one frame and adds no second
  // sound manager.
  done = false;
  controller().StartRoutine(run(controller(), done));
  game.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(game.world().FindComponents<RVSoundManager>().size(), 1u);
}

struct Belt {
  int w, h;
  bool bars;
};
class SideBars : public ::testing::TestWithParam<Belt> {};

TEST_P(SideBars, OnlyScreensWiderThan966By540) {
  const Belt b = GetParam();
  // The screen size is fixed at construction, so each case makes its own Headless instead of using
  // SceneTest.
  Headless game({.width = b.w, .height = b.h});
  game.world().RegisterScene("Title", [](engine::World& w) { BuildScene(w, "title"); });
  game.LoadScene("Title");
  auto* root = game.world().Find("UI Root")->GetComponent<engine::ui::Root>();
  EXPECT_EQ(RVFadeManager::instance()->isBlackBelt(), b.bars);
  if (b.bars) {
    // BuildScene adds no Root, so the component found here was added while the scene came up.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->scaling, engine::ui::Root::Scaling::Flexible);
    // Equal limits leave the flexible scaling a single height, 540.
    EXPECT_EQ(root->minimumHeight, 540);
    EXPECT_EQ(root->maximumHeight, 540);
  }
}

// The limit is exclusive: 966/540 equals 1932/1080, so a width of 1932 gets no bars and one more
// pixel does.
INSTANTIATE_TEST_SUITE_P(Sizes, SideBars,
                         ::testing::Values(Belt{1920, 1080, false}, Belt{2400, 1080, true}, Belt{1932, 1080, false},
                                           Belt{1933, 1080, true}, Belt{2048, 1536, false}));

}  // namespace
