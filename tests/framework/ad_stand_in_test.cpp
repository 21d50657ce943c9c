#include "framework/ad_stand_in.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "framework/ad_manager.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace {

using engine::services::AdKind;
using engine::testing::Headless;
using R = EAdResult;

constexpr int kCountdownFrames = 300;  // 5 s of 1/60 s frames

class AdStandInTest : public ::testing::Test {
 protected:
  explicit AdStandInTest(bool renderer = false) : game(Options(renderer)) {}
  // Static because it runs while game, the first member, is still being constructed.
  static Headless::Options Options(bool renderer) {
    Headless::Options o;
    o.renderer = renderer;
    return o;
  }
  void SetUp() override {
    RVGameManager::instance().ComputeScreenMetrics(960, 720);
    engine::Object& ui = game.world().CreateObject("UI Root");
    ui.AddComponent<engine::ui::Root>();
    ui.AddChild("Camera").AddComponent<engine::ui::Camera>();
    ASSERT_TRUE(game.RunRoutine(RVAdManager::Load(), 5));
    game.Step();  // the manager's first frame: it listens to the provider
    ads = RVAdManager::instance();
    ASSERT_NE(ads, nullptr);
    provider = RVAdStandIn::current();
    ASSERT_NE(provider, nullptr) << "the ad manager's template installs the stand-in";
  }
  void TearDown() override {
    if (RVAdStandIn* p = RVAdStandIn::current()) p->Drain();
  }

  RVCallback<EAdResult> Record(std::vector<R>& into) {
    return [&into, main = std::this_thread::get_id(), this](R r) {
      if (std::this_thread::get_id() != main) offMainThread = true;
      into.push_back(r);
    };
  }
  // Lets the worker report what it has, then runs a frame (the manager delivers, the panel acts).
  void Settle(int frames = 1) {
    provider->Drain();
    game.Step(frames);
  }
  RVAdStandInPanel* panel() {
    auto* p = game.world().FindComponent<RVAdStandInPanel>();
    EXPECT_NE(p, nullptr);
    return p;
  }
  std::string countdownText() {
    engine::Object* o = panel()->object().Find("Screen/Sponsor/Countdown");
    // An inactive parent counts as well, so an empty string means that no count is visible,
    // whichever level was switched off.
    if (!o || !o->activeInHierarchy()) return "";
    return o->GetComponent<engine::ui::Label>()->text();
  }
  void TapClose() {
    game.Tap(RVAdStandInPanel::closePosition());
    // The tap makes the provider report from its worker; only after waiting for that can the next
    // frame be sure to deliver the results.
    provider->Drain();
    game.Step();
  }

  Headless game;
  RVAdManager* ads = nullptr;
  RVAdStandIn* provider = nullptr;
  bool offMainThread = false;
};

TEST_F(AdStandInTest, ClosingAfterTheCountdownEarnsTheReward) {
  std::vector<R> got;
  ads->PlayMovie(Record(got));
  Settle();
  ASSERT_TRUE(panel()->isShowing());
  EXPECT_EQ(countdownText(), "5");
  // 150 frames are 2.5 s, leaving 2.5 s, and the text rounds up to 3. After 149 more, 1/60 s is
  // left and it still reads 1.
  game.Step(kCountdownFrames / 2);
  EXPECT_EQ(countdownText(), "3");
  game.Step(kCountdownFrames / 2 - 1);
  EXPECT_GT(panel()->remaining(), 0.0f);
  EXPECT_EQ(countdownText(), "1");
  game.Step();
  // The comparison is exact: the count must end at 0 and not run below it.
  EXPECT_EQ(panel()->remaining(), 0.0f);
  EXPECT_EQ(countdownText(), "");  // the count has gone: the ad may be closed
  EXPECT_TRUE(got.empty());

  TapClose();
  EXPECT_FALSE(panel()->isShowing());
  EXPECT_EQ(got, (std::vector<R>{R::Finished, R::Closed}));
  EXPECT_FALSE(offMainThread);
}

TEST_F(AdStandInTest, ClosingEarlyOnlyCloses) {
  std::vector<R> got;
  ads->PlayMovie(Record(got));
  // Two seconds of frames leave about three of the five on the count, so this close comes too
  // early for a reward.
  Settle(120);
  ASSERT_TRUE(panel()->isShowing());
  TapClose();
  EXPECT_FALSE(panel()->isShowing());
  EXPECT_EQ(got, (std::vector<R>{R::Closed}));
  EXPECT_FALSE(offMainThread);
  // The manager has forgotten the callback; nothing more arrives.
  Settle(kCountdownFrames);
  EXPECT_EQ(got, (std::vector<R>{R::Closed}));
}

TEST_F(AdStandInTest, ThePanelTakesEveryTouchWhileItShows) {
  EXPECT_EQ(engine::ui::Camera::HitTest(game.ScreenFromUi({0, 0})), nullptr);
  ads->PlayMovie(nullptr);  // no receiver: the ad still plays
  Settle();
  ASSERT_TRUE(panel()->isShowing());
  engine::Object* hit = engine::ui::Camera::HitTest(game.ScreenFromUi({0, 0}));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), RVAdStandInPanel::kScreenName);
  hit = engine::ui::Camera::HitTest(game.ScreenFromUi(RVAdStandInPanel::closePosition()));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), RVAdStandInPanel::kCloseName);
  game.Tap({0, 0});  // a tap beside the close button does nothing
  EXPECT_TRUE(panel()->isShowing());
  TapClose();
  EXPECT_EQ(engine::ui::Camera::HitTest(game.ScreenFromUi({0, 0})), nullptr);
}

TEST_F(AdStandInTest, ASecondAdWaitsForTheFirstAndGetsOnlyItsOwnResults) {
  std::vector<R> first, second;
  ads->PlayMovie(Record(first));
  Settle(kCountdownFrames);  // the first ad has counted down
  ads->PlayMovie(Record(second));
  // Besides handing over the second request, this frame ends the first ad's count: of the 300
  // frames before it, one showed the panel and 299 counted.
  Settle();
  TapClose();  // closes the first ad, watched: its late results reach no one
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());
  // The second ad takes one more frame to appear after the first has closed, and its count starts
  // again from 5.
  game.Step();
  ASSERT_TRUE(panel()->isShowing());  // the second ad
  EXPECT_EQ(countdownText(), "5");
  game.Step(kCountdownFrames);
  TapClose();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<R>{R::Finished, R::Closed}));
}

// What the provider itself reports, to a listener of its own.
class Recorder final : public engine::services::AdListener {
 public:
  void OnPrepareSuccess(AdKind, int request, const std::string&, bool) override { Add("prepared", request); }
  void OnPrepareFailure(AdKind, int request, const std::string&, int, const std::string&,
                        const std::vector<std::string>&) override {
    Add("prepare failed", request);
  }
  void OnStartPlaying(AdKind, int request, const std::string&, const std::string&) override { Add("start", request); }
  void OnFinishPlaying(AdKind, int request, const std::string&, const std::string&) override {
    Add("finish", request);
  }
  void OnFailedPlaying(AdKind, int request, const std::string&, const std::string&,
                       const std::vector<std::string>&) override {
    Add("failed", request);
  }
  void OnClose(AdKind, int request, const std::string&, const std::string&) override { Add("close", request); }

  std::vector<std::string> events;
  bool onMainThread = false;
  // Set when the recorder is constructed, so it must be created on the test's thread for the
  // comparison in Add to mean anything.
  std::thread::id main = std::this_thread::get_id();

 private:
  void Add(const char* name, int request) {
    // Events arrive on the provider's worker thread, so the list and the flag are changed under
    // the lock.
    std::lock_guard lock(mutex_);
    if (std::this_thread::get_id() == main) onMainThread = true;
    events.push_back(std::string(name) + " " + std::to_string(request));
  }
  std::mutex mutex_;
};

TEST_F(AdStandInTest, EventsComeInOrderFromTheWorkerThread) {
  Recorder recorder;
  // The recorder takes the manager's place as listener, and the test calls the provider directly
  // with request numbers of its own. Request 41 is loaded but not played, so it yields only its
  // prepared event.
  provider->SetListener(&recorder);
  provider->Load(AdKind::Interstitial, 41);
  provider->Load(AdKind::Rewarded, 42);
  provider->Play(AdKind::Rewarded, 42);
  // One frame to show the panel plus 300 to count down, so the close that follows comes after a
  // fully watched ad.
  Settle(kCountdownFrames + 1);
  TapClose();
  // The recorder is a local object, so it is detached before it goes out of scope. TapClose has
  // already waited for the worker, so the events can be read without the lock.
  provider->SetListener(nullptr);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"prepared 41", "prepared 42", "start 42", "finish 42", "close 42"}));
  EXPECT_FALSE(recorder.onMainThread);
}

TEST(AdStandIn, AProviderSetBeforeTheManagerIsKept) {
  Headless game;
  auto scripted = std::make_unique<engine::services::ScriptedAdProvider>();
  // The address is kept for the comparison below, since the move leaves the unique_ptr empty.
  engine::services::AdProvider* set = scripted.get();
  engine::services::SetAdProvider(std::move(scripted));
  game.Instantiate("Templates/AdManager");
  EXPECT_EQ(engine::services::FindAdProvider(), set);
  EXPECT_EQ(RVAdStandIn::current(), nullptr);
}

class AdStandInPicture : public AdStandInTest {
 protected:
  AdStandInPicture() : AdStandInTest(true) {}
};

TEST_F(AdStandInPicture, ThePanelCoversTheScreen) {
  ads->PlayMovie(nullptr);
  // Half the countdown, so the panel is certainly up when the picture is taken.
  Settle(kCountdownFrames / 2);
  const std::filesystem::path dir = std::filesystem::path(RV_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(game.SaveScreen((dir / "ad_stand_in.png").string()));
  SDL_Surface* shot = game.renderer()->Capture();
  ASSERT_NE(shot, nullptr);
  // A corner shows the dark screen, the middle the sponsor box (both drawn over black).
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch, which may be larger than width times 4. SDL_GetRGBA then reads
    // the channels by the surface's own format, so their byte order does not matter.
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), shot->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  const auto corner = pixel(5, shot->h - 5);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 40);
  // 310 pixels left of the centre lies on the box's frame, not its inside; purple has more blue
  // than green.
  const auto box = pixel(shot->w / 2 - 310, shot->h / 2);
  EXPECT_GT(box[2], box[1]);  // the sponsor's purple frame
  // The captured surface belongs to the caller. The checks since the null test are EXPECTs, which
  // do not return early, so this line is reached even when they fail.
  SDL_FreeSurface(shot);
  TapClose();
}

}  // namespace
