/*
 * Runs a headless world frame by frame and compares the exact order of component hooks with what
 * each test expects. Recorder components append to the list g_log points at, which the fixture
 * sets to its own log before a test and clears after it. Tests often empty the log after setting
 * up, so that the comparison covers only the step or change in question. They go through creation,
 * activity, destruction, drawing, scene loads, messages, reparenting and duplicate registration.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless.h"

namespace {

using engine::Object;
using engine::testing::Headless;

// Records every hook it sees as "name:hook".
std::vector<std::string>* g_log = nullptr;

// Entries carry the tag given here, not the object's name: the object "hidden" below logs as
// "h:create".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnRemove() override { Note("remove"); }

 private:
  void Note(const char* hook) {
    // Outside a running test g_log is null and hooks go unrecorded.
    if (g_log) g_log->push_back(tag_ + ":" + hook);
  }
  std::string tag_;
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // TearDown runs before the fixture's members are destroyed, so hooks that run while the world is
  // taken down write nothing.
  void TearDown() override { g_log = nullptr; }
  // Declared before the game and so destroyed after it; the draw hook set below also refers to
  // this list.
  std::vector<std::string> log;
  Headless game;
};

TEST_F(WorldTest, HooksRunInFrameOrder) {
  Object& a = game.world().CreateObject("a");
  a.AddComponent<Recorder>("a");
  Object& b = game.world().CreateObject("b");
  b.AddComponent<Recorder>("b");
  // On an active object, create and enable run inside AddComponent, before any frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  log.clear();
  game.Step(2);
  // Each phase finishes for both objects before the next begins, and the first-frame hook is
  // missing from the second frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:first", "b:first", "a:frame", "b:frame", "a:after", "b:after",
                                           "a:frame", "b:frame", "a:after", "b:after"}));
}

TEST_F(WorldTest, TemplateIsBuiltWholeBeforeItsCreationHooks) {
  // A creation hook must be able to find the children its template gives it.
  struct FindsChild : engine::Component {
    bool sawChild = false;
    void OnCreate() override { sawChild = object().Find("Inner/Leaf") != nullptr; }
  };
  game.world().RegisterTemplate("Templates/Box", [](Object& root) {
    // Added before the children on purpose: if OnCreate ran inside this AddComponent, Find would
    // see no Inner/Leaf and sawChild would stay false.
    root.AddComponent<FindsChild>();
    root.AddChild("Inner").AddChild("Leaf").AddComponent<Recorder>("leaf");
  });
  Object& box = game.Instantiate("Templates/Box");
  // The object is named after the last part of the template's path.
  EXPECT_EQ(box.name(), "Box");
  EXPECT_TRUE(box.GetComponent<FindsChild>()->sawChild);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:create", "leaf:enable"}));
  // An unknown template gives null rather than an object.
  EXPECT_EQ(game.world().Instantiate("Templates/Nothing"), nullptr);
}

TEST_F(WorldTest, InactiveObjectsWaitForTheirCreationAndAreFoundOnlyOnRequest) {
  Object& root = game.world().CreateObject("root");
  Object& hidden = root.AddChild("hidden");
  // Hidden before the component is added, so that its creation hook has to wait.
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>("h");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(game.world().Find("hidden"), nullptr);
  EXPECT_EQ(game.world().FindComponent<Recorder>(), nullptr);
  EXPECT_NE(game.world().FindComponent<Recorder>(/*includeInactive=*/true), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
  game.Step();
  EXPECT_TRUE(log.empty());  // no hooks while inactive
  hidden.SetActive(true);
  // The delayed create and enable run inside SetActive itself; the first-frame hook waits for the
  // next step.
  EXPECT_EQ(log, (std::vector<std::string>{"h:create", "h:enable"}));
  log.clear();
  game.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"h:first", "h:frame", "h:after"}));
  log.clear();
  root.SetActive(false);
  // Hiding the parent disables the child's component although the child's own flag is still set.
  EXPECT_EQ(log, (std::vector<std::string>{"h:disable"}));
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrame) {
  Object& a = game.world().CreateObject("a");
  a.AddComponent<Recorder>("a");
  struct DestroysOther : engine::Component {
    // A weak handle reads as null once its object is gone, so the frames after the destruction do
    // nothing here.
    engine::Weak<Object> target;
    void OnFrame() override {
      if (auto* t = target.get()) world().Destroy(*t);
    }
  };
  Object& killer = game.world().CreateObject("killer");
  killer.AddComponent<DestroysOther>().target = &a;
  engine::Weak<Object> handle(&a);
  game.Step();
  // a still ran its after-frame hook in the frame it was destroyed, then was removed.
  EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "a:first", "a:frame", "a:after", "a:disable",
                                           "a:remove"}));
  // After the step only the weak handle may be asked about the object; the reference a no longer
  // names a live one.
  EXPECT_FALSE(handle);
  EXPECT_EQ(game.world().Find("a"), nullptr);
}

TEST_F(WorldTest, AStepWithoutDrawingRunsEveryOtherPhase) {
  // A window runs several logic steps and draws only the last: the others keep every phase,
  // the end of the frame included, and only miss the drawing.
  struct EndOfFrame : engine::Component {
    // The routine runs at once to its first wait, so it is already waiting when frame 1 ends and
    // logs "end1".
    void OnFirstFrame() override { StartRoutine(CEveryEnd()); }
    engine::Routine CEveryEnd() {
      for (;;) {
        co_await engine::WaitEndOfFrame{};
        g_log->push_back("end" + std::to_string(world().frameCount()));
      }
    }
  };
  game.world().SetDrawHook([&] { log.push_back("draw" + std::to_string(game.world().frameCount())); });
  Object& a = game.world().CreateObject("a");
  a.AddComponent<Recorder>("a");
  a.AddComponent<EndOfFrame>();
  // Drops the create and enable entries that AddComponent has just logged.
  log.clear();
  game.world().Step(Headless::kStep, -1, /*draw=*/false);
  game.world().Step(Headless::kStep, -1, /*draw=*/true);
  // Frame 1 has no draw entry but still its end. In frame 2 the drawing comes before the
  // end-of-frame routine.
  EXPECT_EQ(log, (std::vector<std::string>{"a:first", "a:frame", "a:after", "end1", "a:frame", "a:after", "draw2",
                                           "end2"}));
  // What reads the screen at the end of a step draws a skipped frame, once.
  log.clear();
  game.world().DrawIfSkipped();
  EXPECT_TRUE(log.empty()) << "the frame was drawn already";
  game.world().Step(Headless::kStep, -1, /*draw=*/false);
  log.clear();
  game.world().DrawIfSkipped();
  // The first call has drawn frame 3, so this one must add nothing.
  game.world().DrawIfSkipped();
  EXPECT_EQ(log, (std::vector<std::string>{"draw3"}));
}

TEST_F(WorldTest, SceneLoadRemovesTheOldSceneBeforeMakingTheNewOneAndKeepsPersistentObjects) {
  game.world().RegisterScene("One", [](engine::World& w) { w.CreateObject("one").AddComponent<Recorder>("one"); });
  game.world().RegisterScene("Two", [](engine::World& w) {
    w.CreateObject("two").AddComponent<Recorder>("two");
    w.CreateObject("two-b").AddComponent<Recorder>("two-b");
  });
  // Created before scene One's object, so its hooks come first in each phase below.
  Object& keeper = game.world().CreateObject("keeper");
  keeper.AddComponent<Recorder>("keep");
  game.world().MakePersistent(keeper);
  game.LoadScene("One");
  log.clear();
  auto op = game.world().LoadSceneAsync("Two");
  // The request only queues the load; the next step carries it out.
  EXPECT_FALSE(op->isDone);
  game.Step();
  EXPECT_TRUE(op->isDone);
  // The load comes after the frame's after-hooks. Scene One is disabled and removed before
  // anything of scene Two is created, and the new objects get no first-frame or frame hook in this
  // step. The keeper shows no first-frame hook because it had that before the log was cleared.
  EXPECT_EQ(log, (std::vector<std::string>{"one:first", "keep:frame", "one:frame", "keep:after", "one:after",
                                           "one:disable", "one:remove", "two:create", "two:enable",
                                           "two-b:create", "two-b:enable"}));
  EXPECT_EQ(game.world().sceneName(), "Two");
  EXPECT_NE(game.world().Find("keeper"), nullptr);
  EXPECT_EQ(game.world().Find("one"), nullptr);
}

TEST_F(WorldTest, NamedMessagesReachEveryHandlerOnTheObject) {
  struct Listener : engine::Component {
    std::vector<int> got;
    void OnCreate() override {
      // The argument must hold exactly an int, since any_cast throws for any other type; the
      // literals 7 and 8 below are ints.
      OnMessage("OnTutorialEvent", [this](const engine::Args& a) { got.push_back(std::any_cast<int>(a.at(0))); });
    }
  };
  Object& o = game.world().CreateObject("scene");
  auto& l1 = o.AddComponent<Listener>();
  auto& l2 = o.AddComponent<Listener>();
  EXPECT_TRUE(game.world().SendMessage(o, "OnTutorialEvent", {7}));
  // SendMessage tells whether a handler took the message, so a name nobody listens for gives
  // false.
  EXPECT_FALSE(game.world().SendMessage(o, "OnTutorialEnd"));
  EXPECT_EQ(l1.got, std::vector<int>{7});
  EXPECT_EQ(l2.got, std::vector<int>{7});
  o.SetActive(false);
  // An inactive object takes no messages, though its handlers are still registered.
  EXPECT_FALSE(game.world().SendMessage(o, "OnTutorialEvent", {8}));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  Object& a = game.world().CreateObject("a");
  a.transform().localPosition = {100, 50, 0};
  a.transform().localScale = {2, 2, 1};
  Object& b = game.world().CreateObject("b");
  b.transform().localPosition = {10, 10, 0};
  // The local position is worked out again through the parent's offset and scale: x becomes (10 -
  // 100) / 2 = -45, while the world position stays at 10.
  b.SetParent(&a, /*keepWorldPosition=*/true);
  const auto m = b.WorldMatrix();
  EXPECT_FLOAT_EQ(m.tx, 10);
  EXPECT_FLOAT_EQ(m.ty, 10);
  EXPECT_FLOAT_EQ(b.transform().localPosition.x, -45);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(game.world().Find("b"), &b);
}

// Whether an object is active in the hierarchy follows its own flag and every parent's, through
// moves between active and inactive parents, and the hooks follow it.
TEST_F(WorldTest, ActivityFollowsTheFlagsAndTheParentsThroughMoves) {
  Object& shown = game.world().CreateObject("shown");
  Object& hidden = game.world().CreateObject("hidden");
  hidden.SetActive(false);
  Object& box = shown.AddChild("box");
  Object& leaf = box.AddChild("leaf");
  // Only leaf carries a recorder, so the hook lists below speak for leaf alone; box and under are
  // checked through their flags.
  leaf.AddComponent<Recorder>("leaf");
  Object& off = box.AddChild("off");
  off.SetActive(false);
  Object& under = off.AddChild("under");
  log.clear();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool box, leaf, under;
    std::vector<std::string> hooks;
  };
  // The cases build on one another and must stay in this order. Showing "off", for example, makes
  // "under" active only because the case before it has shown the root they hang from.
  const Case cases[] = {
      {"into the hidden root", [&] { box.SetParent(&hidden); }, false, false, false, {"leaf:disable"}},
      {"the hidden root shown", [&] { hidden.SetActive(true); }, true, true, false, {"leaf:enable"}},
      {"its inner child shown", [&] { off.SetActive(true); }, true, true, true, {}},
      {"a root of its own", [&] { box.SetParent(nullptr); }, true, true, true, {}},
      {"itself hidden", [&] { box.SetActive(false); }, false, false, false, {"leaf:disable"}},
      {"back under the shown root", [&] { box.SetParent(&shown); }, false, false, false, {}},
      {"itself shown", [&] { box.SetActive(true); }, true, true, true, {"leaf:enable"}},
      {"the shown root hidden", [&] { shown.SetActive(false); }, false, false, false, {"leaf:disable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.change();
    EXPECT_EQ(box.activeInHierarchy(), c.box);
    EXPECT_EQ(leaf.activeInHierarchy(), c.leaf);
    EXPECT_EQ(under.activeInHierarchy(), c.under);
    // Compared exactly, so a move that leaves leaf as active as before must run no hook at all.
    EXPECT_EQ(log, c.hooks);
    EXPECT_EQ(shown.AddChild("new").activeInHierarchy(), shown.activeInHierarchy()) << "a new child takes its parent's";
  }
}

// A frame walks only the components that have each hook: one without any is never called again
// after its first frame, and what a hook adds waits for the next walk.
TEST_F(WorldTest, EachWalkCallsOnlyTheComponentsWithThatHook) {
  struct Plain : engine::Component {};
  struct Adds : engine::Component {
    void OnFrame() override {
      // Adds one recorder in the first frame only; without the check each frame would add another.
      if (!added) added = &object().AddComponent<Recorder>("added");
      g_log->push_back("adds:frame");
    }
    Recorder* added = nullptr;
  };
  Object& a = game.world().CreateObject("a");
  a.AddComponent<Plain>();
  a.AddComponent<Adds>();
  a.AddComponent<Recorder>("r");
  log.clear();
  game.Step(2);
  // In frame 1 "added" gets create and enable, inside AddComponent, but neither frame nor after.
  // Those come in frame 2, once its first-frame hook has run.
  EXPECT_EQ(log, (std::vector<std::string>{"r:first", "added:create", "added:enable", "adds:frame", "r:frame", "r:after",
                                           "added:first", "adds:frame", "r:frame", "added:frame", "r:after", "added:after"}));
  int overlays = 0;
  struct Draws : engine::Component {
    int* count = nullptr;
    void OnOverlayDraw() override { ++*count; }
  };
  // The counter must be set before overlays are drawn, since the hook writes through the pointer.
  a.AddComponent<Draws>().count = &overlays;
  // Overlays are drawn on request, without a step: two calls, two counts.
  game.world().DrawOverlays();
  game.world().DrawOverlays();
  EXPECT_EQ(overlays, 2);
}

// The program's first scene is built at once, before any frame.
TEST_F(WorldTest, AFirstSceneLoadsAtOnceBetweenFrames) {
  game.world().RegisterScene("First", [](engine::World& w) { w.CreateObject("first").AddComponent<Recorder>("first"); });
  // No step is needed here, unlike the asynchronous load, which waits for one.
  game.world().LoadScene("First");
  EXPECT_EQ(game.world().sceneName(), "First");
  EXPECT_EQ(log, (std::vector<std::string>{"first:create", "first:enable"}));
  log.clear();
  game.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first:first", "first:frame", "first:after"}));
}

}  // namespace

// EXPECT_EXIT runs its block in a child process, so neither the exit nor the registrations reach
// the other tests. The child must end with code 1 and print a message matching the pattern, which
// leaves path and line number open so that edits to this file do not break it.
TEST(WorldDeathTest, ANameRegisteredTwiceStopsTheProgramNamingBothPlaces) {
  const auto build = [](engine::Object&) {};
  EXPECT_EXIT(
      {
        engine::TemplateRegistration first("Templates/Twice", build);
        engine::TemplateRegistration second("Templates/Twice", build);
      },
      ::testing::ExitedWithCode(1),
      R"(template "Templates/Twice" is registered twice: at .*world_test.cpp:[0-9]+ and at .*world_test.cpp:[0-9]+)");
  EXPECT_EXIT(
      {
        engine::SceneRegistration first("TwiceScene", [](engine::World&) {});
        engine::SceneRegistration second("TwiceScene", [](engine::World&) {});
      },
      ::testing::ExitedWithCode(1), R"(scene "TwiceScene" is registered twice)");
}
