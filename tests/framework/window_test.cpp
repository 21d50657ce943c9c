/*
 * Follows a window through opening and closing and checks what happens around the tween: the touch
 * lock, the dimming overlay, the sound, the hooks and the owner's callback. The hooks and the
 * callback write into one shared log along with the lock count they see, so a single comparison
 * shows their order and whether the lock was already released. Steps are 1/60 s, so the usual 0.2
 * s takes 12 of them. A set of parameterised paths then interrupts or skips the tween, and the
 * last tests save data through the window under the same lock.
 */
#include "framework/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_host.h"

namespace {

// The callback logs these as numbers, so Back appears as "callback 2".
enum class EV : std::int32_t { None = 0, Ok = 1, Back = 2 };

constexpr const char* kWindowSe = "SE_Common_04_ShuffleAndSabWindow";

// Records its hooks, with the touch-lock count each saw, into a shared log.
class RecordingWindow : public RVWindow<EV> {
 public:
  // While this is null the hooks record nothing, so a window under test can be used without a log.
  std::vector<std::string>* log = nullptr;
  // Has to be set before the window's first frame, which puts the window at from(): as a scale for
  // a popup, as a position for a slide.
  TYPE windowType = TYPE::Popup;
  bool filtered = true;
  void OnOpened() override { Note("opened"); }
  void OnClosed() override { Note("closed"); }
  TYPE type() const override { return windowType; }
  bool isFilter() const override { return filtered; }
  engine::Vec3 from() const override { return windowType == TYPE::Slide ? engine::Vec3{-900, 0, 0} : engine::Vec3{}; }
  engine::Vec3 to() const override { return windowType == TYPE::Slide ? engine::Vec3{0, 0, 0} : engine::Vec3::one(); }
  void Note(const std::string& what) {
    if (log) log->push_back(what + " lock " + std::to_string(RVGameManager::instance().partitionCount()));
  }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    window = &host.MakeWindow<RecordingWindow>("Window", 20);
    window->log = &log;
    window->SetCallback([this](EV ev, const RVArgs& args) {
      log.push_back("callback " + std::to_string(static_cast<int>(ev)) + " args " + std::to_string(args.size()) +
                    " lock " + std::to_string(host.lock()) + (window->object().activeSelf() ? " active" : " inactive"));
    });
    // That frame also finds the overlay pool and deactivates the window, the state each test
    // starts from.
    host.game.Step();  // the window's first frame
  }
  engine::Object* overlay() { return host.filter->FindFilter(window->object()); }
  float overlayAlpha() {
    engine::Object* o = overlay();
    // -1 marks a missing overlay, which differs from one that is present but still fully
    // transparent at 0.
    return o ? RVFilter::SpriteOf(*o)->color.a : -1;
  }
  int windowSounds() const {
    int n = 0;
    // The channel records other one-shots too, so only the window's own sound is counted.
    for (const auto& s : host.oneShots()) n += s == kWindowSe;
    return n;
  }

  rvtest::ScreenHost host;
  RecordingWindow* window = nullptr;
  std::vector<std::string> log;
};

TEST_F(WindowTest, EndsItsFirstFrameClosedAtFromWithItsPanelsPool) {
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(window->object().transform().localScale, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(window->filter(), host.filter);
}

TEST_F(WindowTest, OpenHoldsTheLockForTheTweenThenRunsOpenedAfterTheRelease) {
  window->OnOpen(0.2f);
  EXPECT_TRUE(window->object().activeSelf());
  EXPECT_EQ(host.lock(), 1);
  EXPECT_TRUE(host.blockerOn());
  EXPECT_EQ(windowSounds(), 1);
  ASSERT_NE(overlay(), nullptr);
  // One below the window's depth of 20, so the overlay dims what lies behind but not the window.
  EXPECT_EQ(RVFilter::SpriteOf(*overlay())->depth, 19);
  EXPECT_FLOAT_EQ(overlayAlpha(), 0);
  host.game.Step(6);
  EXPECT_EQ(host.lock(), 1);
  // Halfway through the 12 steps the scale is 0.5 and the overlay has half of its final alpha of
  // 0.5.
  EXPECT_NEAR(window->object().transform().localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(overlayAlpha(), 0.25f, 1e-4);
  host.game.Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"opened lock 0"}));
  EXPECT_EQ(window->object().transform().localScale, engine::Vec3::one());
  EXPECT_FLOAT_EQ(overlayAlpha(), 0.5f);
  EXPECT_FALSE(host.blockerOn());
}

TEST_F(WindowTest, CloseReleasesThenClosedThenTellsTheOwnerThenDeactivates) {
  window->OnOpen(0.2f);
  host.game.Step(12);
  log.clear();
  window->Close(EV::Back, RVArgs{});
  EXPECT_EQ(host.lock(), 1);
  // One step short of the end nothing has been reported yet; the next step releases, reports and
  // deactivates together.
  host.game.Step(11);
  EXPECT_TRUE(log.empty());
  host.game.Step(1);
  // The callback still sees the window active, so an owner can read it there; it is deactivated
  // only after the callback returns.
  EXPECT_EQ(log, (std::vector<std::string>{"closed lock 0", "callback 2 args 0 lock 0 active"}));
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(window->object().transform().localScale, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(windowSounds(), 2);
  EXPECT_EQ(overlay(), nullptr);  // the overlay is freed
  // The pool keeps the overlay object and only switches it off.
  EXPECT_FALSE(host.filter->filters()[0].filter->activeSelf());
}

TEST_F(WindowTest, OpenWithoutDurationIsImmediateSilentAndTakesNoHold) {
  window->OnOpen(0);
  // No step has run since OnOpen, so with a zero duration the whole opening happens inside the
  // call.
  EXPECT_EQ(log, (std::vector<std::string>{"opened lock 0"}));
  EXPECT_EQ(window->object().transform().localScale, engine::Vec3::one());
  EXPECT_FLOAT_EQ(overlayAlpha(), 0.5f);
  EXPECT_EQ(windowSounds(), 0);
  window->OnClose(0, EV::Ok, RVArgs{std::string("x")});
  EXPECT_EQ(log.back(), "callback 1 args 1 lock 0 active");
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(windowSounds(), 0);
}

TEST_F(WindowTest, AnOwnerMayOpenTheNextWindowInsideTheCallback) {
  auto& next = host.MakeWindow<RecordingWindow>("Next", 40);
  next.log = &log;
  host.game.Step();
  // Runs while the first window is still finishing its close. That close must not take away the
  // lock the next window has just gained.
  window->SetCallback([&](EV, const RVArgs&) { next.OnOpen(0.2f); });
  window->OnOpen(0);
  window->Close(EV::Ok, {});
  host.game.Step(12);
  EXPECT_EQ(host.lock(), 1);  // the next window's own hold
  EXPECT_TRUE(next.object().activeSelf());
  host.game.Step(12);
  EXPECT_EQ(host.lock(), 0);
}

TEST_F(WindowTest, ASlideMenuMovesBetweenItsPositionsAndNeverDims) {
  auto& menu = host.MakeWindow<RecordingWindow>("Menu", 30);
  menu.windowType = RVWindow<EV>::TYPE::Slide;
  menu.filtered = false;
  host.game.Step();
  EXPECT_EQ(menu.object().transform().localPosition, (engine::Vec3{-900, 0, 0}));
  menu.OnOpen(0.2f);
  host.game.Step(6);
  EXPECT_NEAR(menu.object().transform().localPosition.x, -450, 1e-2);
  // A slide moves the position only, so the scale has to stay at one.
  EXPECT_EQ(menu.object().transform().localScale, engine::Vec3::one());
  host.game.Step(6);
  EXPECT_EQ(menu.object().transform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(host.filter->FindFilter(menu.object()), nullptr);
  EXPECT_EQ(host.lock(), 0);
}

// Every way through an open and a close brings the touch lock back to where it was.
struct LockPath {
  const char* name;
  float open;
  int framesBeforeClose;
  float close;
  int opened;  // OnOpened runs
};

class WindowLockPaths : public WindowTest, public ::testing::WithParamInterface<LockPath> {};

TEST_P(WindowLockPaths, TheLockComesBackToZeroAndTheOwnerHearsOnce) {
  const LockPath p = GetParam();
  window->OnOpen(p.open);
  host.game.Step(p.framesBeforeClose);
  window->OnClose(p.close, EV::Ok, {});
  // A close that starts during the open must not add a second hold to the first.
  EXPECT_LE(host.lock(), 1);
  host.game.Step(30);
  EXPECT_EQ(host.lock(), 0);
  EXPECT_FALSE(host.blockerOn());
  EXPECT_FALSE(window->holdsTouchLock());
  int callbacks = 0, opened = 0;
  // rfind from position 0 tests whether the line starts with the word; the comma puts both counts
  // into one loop.
  for (const auto& l : log) callbacks += l.rfind("callback", 0) == 0, opened += l.rfind("opened", 0) == 0;
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(opened, p.opened);
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(window->object().transform().localScale, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(overlay(), nullptr);
  // The window opens again normally afterwards.
  window->OnOpen(0.2f);
  host.game.Step(12);
  EXPECT_EQ(host.lock(), 0);
  EXPECT_EQ(window->object().transform().localScale, engine::Vec3::one());
}

// Twelve steps complete a 0.2 s open, while 5 leave it unfinished. In those two rows OnOpened must
// not run, hence the 0 at the end, yet the owner still hears of the close once.
INSTANTIATE_TEST_SUITE_P(Paths, WindowLockPaths,
                         ::testing::Values(LockPath{"TimedOpenAndClose", 0.2f, 12, 0.2f, 1},
                                           LockPath{"ImmediateOpenAndClose", 0, 0, 0, 1},
                                           LockPath{"CloseDuringTheOpen", 0.2f, 5, 0.2f, 0},
                                           LockPath{"ImmediateCloseDuringTheOpen", 0.2f, 5, 0, 0},
                                           LockPath{"TimedCloseAfterImmediateOpen", 0, 1, 0.2f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, SaveDataReportsTheResultBeforeGivingBackItsHold) {
  host.game.Instantiate("Templates/NetworkManager");
  ASSERT_NE(RVNetworkManager::instance(), nullptr);
  std::vector<std::string> seen;
  bool ended = false;
  // The routine uses the lambda's captures each time it resumes, so the lambda is kept in a local
  // variable that outlives the steps; a temporary would be gone after the first suspension.
  auto routine = [&]() -> engine::Routine {
    co_await window->SaveData([&](NETWORK_RESULT r) {
      seen.push_back("result " + std::to_string(static_cast<int>(r)) + " lock " + std::to_string(host.lock()));
    });
    seen.push_back("ended lock " + std::to_string(host.lock()));
    ended = true;
  };
  host.root->AddComponent<engine::Component>().StartRoutine(routine());
  for (int i = 0; i < 10 && !ended; ++i) host.game.Step();
  // The result arrives while the hold is still in place, and the waiting routine goes on only
  // after the release.
  EXPECT_EQ(seen, (std::vector<std::string>{"result 0 lock 1", "ended lock 0"}));
}

TEST_F(WindowTest, SaveDataWithoutANetworkManagerReportsAnErrorAndFreesTheLock) {
  std::vector<NETWORK_RESULT> seen;
  // With no manager to save through, the routine must still report once and end, or the lock would
  // stay held.
  host.root->AddComponent<engine::Component>().StartRoutine(window->SaveData([&](NETWORK_RESULT r) { seen.push_back(r); }));
  host.game.Step(2);
  EXPECT_EQ(seen, (std::vector<NETWORK_RESULT>{NETWORK_RESULT::Error}));
  EXPECT_EQ(host.lock(), 0);
}

}  // namespace
