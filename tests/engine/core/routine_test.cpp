#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/headless.h"

namespace {

using engine::Routine;
using engine::testing::Headless;

struct Host : engine::Component {
  std::vector<std::string> log;
  bool flag = false;
  std::uint64_t frame() const { return world().frameCount(); }
  void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(frame())); }

  Routine Waits() {
    Note("start");
    co_await engine::WaitFrame{};
    Note("frame");
    co_await engine::WaitSeconds{0.5f};
    Note("half");
    co_await engine::WaitUntil{[this] { return flag; }};
    Note("flag");
    co_await engine::WaitEndOfFrame{};
    Note("end");
  }
  Routine Child() {
    Note("child");
    co_await engine::WaitFrame{};
    Note("child-done");
  }
  Routine Instant() {
    Note("instant");
    co_return;
  }
  Routine Parent() {
    co_await Instant();
    Note("after-instant");
    co_await Child();
    Note("parent-done");
  }
  Routine Forever() {
    for (;;) {
      Note("tick");
      co_await engine::WaitFrame{};
    }
  }
};

TEST(Routine, WaitsForFramesSecondsConditionsAndTheEndOfTheFrame) {
  Headless game;
  auto& host = game.world().CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Waits());
  EXPECT_EQ(host.log, std::vector<std::string>{"start@0"});  // runs at once to its first wait
  game.Step();                                              // frame 1
  EXPECT_EQ(host.log.back(), "frame@1");
  game.Step(29);  // frames 2..30: 0.5 s after frame 1 is frame 31
  EXPECT_EQ(host.log.back(), "frame@1");
  game.Step();
  EXPECT_EQ(host.log.back(), "half@31");
  game.Step(3);
  host.flag = true;
  game.Step();
  // The condition holds in frame 35; the end-of-frame wait is met in the same frame.
  EXPECT_EQ(host.log, (std::vector<std::string>{"start@0", "frame@1", "half@31", "flag@35", "end@35"}));
}

TEST(Routine, AwaitingAnotherRoutineRunsItToItsEnd) {
  Headless game;
  auto& host = game.world().CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Parent());
  EXPECT_EQ(host.log, (std::vector<std::string>{"instant@0", "after-instant@0", "child@0"}));
  game.Step();
  EXPECT_EQ(host.log, (std::vector<std::string>{"instant@0", "after-instant@0", "child@0", "child-done@1",
                                                "parent-done@1"}));
}

TEST(Routine, EndsWithItsComponentAndWhenStopped) {
  Headless game;
  engine::Object& o = game.world().CreateObject("host");
  auto& host = o.AddComponent<Host>();
  const int id = host.StartRoutine(host.Forever());
  game.Step(2);
  EXPECT_EQ(host.log.size(), 3u);
  host.StopRoutine(id);
  EXPECT_FALSE(game.world().isRoutineRunning(id));
  game.Step(2);
  EXPECT_EQ(host.log.size(), 3u);

  host.StartRoutine(host.Forever());
  game.world().Destroy(o);
  game.Step(3);  // the object is gone at the end of the first of these frames
  SUCCEED();     // (the sanitizer build catches a routine touching its freed component)
}

TEST(Routine, WorldRoutinesSurviveSceneLoadsAndComponentRoutinesDoNot) {
  Headless game;
  game.world().RegisterScene("Next", [](engine::World& w) { w.CreateObject("next"); });
  int worldSteps = 0, hostSteps = 0;
  auto counter = [](int& steps) -> Routine {
    for (;;) {
      ++steps;
      co_await engine::WaitFrame{};
    }
  };
  auto& host = game.world().CreateObject("host").AddComponent<Host>();
  host.StartRoutine(counter(hostSteps));
  game.world().StartRoutine(counter(worldSteps));
  game.LoadScene("Next");
  game.Step(3);
  EXPECT_EQ(worldSteps, 1 + 1 + 3);  // started, the frame of the load, three more
  EXPECT_EQ(hostSteps, 1 + 1);       // ended with the scene that held its component
}

}  // namespace
