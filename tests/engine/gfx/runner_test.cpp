#include "engine/gfx/runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "support/headless.h"

namespace {

using engine::Object;
using engine::World;
using engine::gfx::Runner;
using engine::testing::Headless;

constexpr float kStep = Runner::kFixedStep;

// --- the window's clock -------------------------------------------------------------------------

TEST(StepClock, MeasuredFramesBecomeWholeStepsAndOneDraw) {
  Headless game;
  int draws = 0;
  game.world().SetDrawHook([&] { ++draws; });
  Runner::StepClock clock;
  const struct {
    double measured;
    int steps;
    double carried;  // after the frame
  } frames[] = {
      {0.007, 0, 0.007},                  // shorter than a step: nothing runs, nothing is drawn
      {0.033, 2, 0.040 - 2 * kStep},      // two steps, the rest carried
      {0.016, 1, 0.056 - 3 * kStep},      // the carried part completes a step
      {0.0, 0, 0.056 - 3 * kStep},        // no time at all
      {0.5, Runner::kMaxStepsPerFrame, 0},  // a stall: four steps, the excess dropped
      {0.010, 0, 0.010},
      {0.007, 1, 0.017 - kStep},
      {kStep, 1, 0.017 - kStep},
  };
  std::uint64_t steps = 0;
  double measured = 0;
  int drawnFrames = 0;
  for (const auto& f : frames) {
    SCOPED_TRACE(f.measured);
    const int before = draws;
    EXPECT_EQ(clock.Advance(game.world(), f.measured), f.steps);
    EXPECT_NEAR(clock.carried(), f.carried, 1e-7);
    EXPECT_EQ(draws - before, f.steps > 0 ? 1 : 0) << "one draw a frame that ran any step";
    steps += static_cast<std::uint64_t>(f.steps);
    measured += f.measured;
    drawnFrames += f.steps > 0;
    EXPECT_EQ(game.world().frameCount(), steps);
    if (steps > 0) {
      EXPECT_FLOAT_EQ(game.world().deltaTime(), kStep);
    }
  }
  EXPECT_EQ(draws, drawnFrames);
  // The game's time is its steps; the start-up clock is the time measured, stall included.
  EXPECT_NEAR(game.world().timeAsDouble(), static_cast<double>(steps) * kStep, 1e-9);
  EXPECT_NEAR(game.world().realtimeSinceStartup(), measured, 1e-5);
}

// --- one scene, headless and in a window --------------------------------------------------------

// A walker drifts on its velocity, which the generator nudges every frame.
class Walker : public engine::Component {
 public:
  void OnFrame() override {
    const float dt = world().deltaTime();
    vx += engine::random::Range(-40.0f, 40.0f) * dt;
    vy += engine::random::Range(-40.0f, 40.0f) * dt;
    auto& p = transform().localPosition;
    p.x += vx * dt;
    p.y += vy * dt;
  }
  float vx = 0, vy = 0;
};

// Spawns a walker at random intervals and sends the oldest away when there are too many; each
// walker pulses on a tween that starts again when it ends.
class Spawner : public engine::Component {
 public:
  void OnFirstFrame() override { StartRoutine(CSpawn()); }
  engine::Routine CSpawn() {
    for (int n = 0;; ++n) {
      co_await engine::WaitSeconds{engine::random::Range(0.05f, 0.4f)};
      Object& w = object().AddChild("Walker" + std::to_string(n));
      w.AddComponent<Walker>();
      Pulse(w);
      walkers.push_back(&w);
      if (walkers.size() > 4) {
        world().Destroy(*walkers.front());
        walkers.erase(walkers.begin());
      }
    }
  }
  static void Pulse(Object& o) {
    const float size = engine::random::Range(0.5f, 2.0f);
    engine::ui::TweenScale::Begin(o, engine::random::Range(0.1f, 0.5f), {size, size, 1})
        .SetOnFinished([&o] { Pulse(o); });
  }
  std::vector<Object*> walkers;
};

// Writes down, after every step, everything the logic has made of it.
class Trace : public engine::Component {
 public:
  explicit Trace(std::vector<std::string>* out) : out_(out) {}
  void OnAfterFrame() override {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%llu t=%a", static_cast<unsigned long long>(world().frameCount()),
                  world().timeAsDouble());
    std::string line = buf;
    for (Object* w : world().Find("Spawner")->GetComponent<Spawner>()->walkers) {
      const auto& p = w->transform().localPosition;
      std::snprintf(buf, sizeof buf, " %s(%a,%a,%a)", w->name().c_str(), p.x, p.y, w->transform().localScale.x);
      line += buf;
    }
    out_->push_back(line);
  }

 private:
  std::vector<std::string>* out_;
};

void BuildScene(World& world, std::vector<std::string>* trace) {
  world.RegisterScene("StepScene", [trace](World& w) {
    w.CreateObject("Spawner").AddComponent<Spawner>();
    w.CreateObject("Trace").AddComponent<Trace>(trace);
  });
  world.LoadSceneAsync("StepScene");
}

TEST(FixedStep, AWindowAndHeadlessGiveTheSameGame) {
  // Measured frame times of an uneven window: fast and slow frames, an empty one and a stall.
  const double measured[] = {0.007, 0.033, 0.016, 0.021, 0.0, 0.045, 0.012, 0.017, 0.25, 0.009, 0.016, 0.030};
  std::vector<std::string> windowed, headless;
  int drawn = 0, frames = 0;
  std::uint64_t steps = 0;
  {
    Headless game;
    game.world().SetDrawHook([&] { ++drawn; });
    BuildScene(game.world(), &windowed);
    Runner::StepClock clock;
    while (windowed.size() < 600) {
      clock.Advance(game.world(), measured[frames % std::size(measured)]);
      ++frames;
    }
    steps = game.world().frameCount();
  }
  ASSERT_GE(windowed.size(), 600u);
  EXPECT_LT(drawn, static_cast<int>(steps)) << "several steps shared a draw";
  EXPECT_LT(drawn, frames) << "frames shorter than a step drew nothing";
  // Walkers came and went.
  EXPECT_NE(windowed.back().find("Walker"), std::string::npos) << windowed.back();
  EXPECT_EQ(windowed.back().find("Walker0("), std::string::npos) << windowed.back();
  {
    Headless game;
    BuildScene(game.world(), &headless);
    game.Step(static_cast<int>(steps));
  }
  ASSERT_EQ(headless.size(), windowed.size());
  for (std::size_t i = 0; i < headless.size(); ++i) ASSERT_EQ(windowed[i], headless[i]) << "step " << i + 1;
}

}  // namespace
