/*
 * Plays ads through RVAdManager against a scripted provider and compares the list of results each
 * callback receives. The provider can report from its own threads; the manager keeps those events
 * until its next frame and calls back from there, so a test drains the provider first and then
 * steps the game. Closed ends a play, and the manager then drops its callback.
 */
#include "framework/ad_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/headless.h"

namespace {

using engine::services::ScriptedAdProvider;
using engine::testing::Headless;

class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<ScriptedAdProvider>();
    // Ownership goes to the service in the move below, so the raw pointer is taken first. The
    // provider is installed before Load() so that the manager starts with it in place.
    provider = p.get();
    engine::services::SetAdProvider(std::move(p));
    ASSERT_TRUE(game.RunRoutine(RVAdManager::Load(), 5));
    ads = RVAdManager::instance();
    ASSERT_NE(ads, nullptr);
  }
  void TearDown() override { provider->Drain(); }

  // A callback that records each result with whether it ran on the test's (main) thread.
  RVCallback<EAdResult> Record(std::vector<EAdResult>& into) {
    // The thread id is taken when Record is called, on the test's thread, and compared when a
    // result arrives. The vector is held by reference, so it must outlive the play.
    return [&into, main = std::this_thread::get_id(), this](EAdResult r) {
      if (std::this_thread::get_id() != main) offMainThread = true;
      into.push_back(r);
    };
  }
  // Lets the provider's threads finish, then runs one frame to deliver.
  void Settle() {
    provider->Drain();
    game.Step();
  }

  Headless game;
  ScriptedAdProvider* provider = nullptr;
  RVAdManager* ads = nullptr;
  bool offMainThread = false;
};

using R = EAdResult;

TEST_F(AdManagerTest, AWatchedVideoReportsFinishedThenClosedOnTheMainThread) {
  std::vector<R> got;
  ads->PlayMovie(Record(got));
  EXPECT_TRUE(got.empty());  // nothing is delivered outside the frame hook
  Settle();
  EXPECT_EQ(got, (std::vector<R>{R::Finished, R::Closed}));
  EXPECT_FALSE(offMainThread);
  // One play was made, and with the same request number that was loaded.
  EXPECT_EQ(provider->plays, std::vector<int>{provider->loads.at(0)});
}

TEST_F(AdManagerTest, OutcomesOfAPlay) {
  struct Case {
    ScriptedAdProvider::Outcome outcome;
    std::vector<R> results;
  };
  const Case cases[] = {
      {ScriptedAdProvider::Outcome::PrepareFails, {R::Failed, R::Closed}},
      {ScriptedAdProvider::Outcome::ClosedEarly, {R::Closed}},
      {ScriptedAdProvider::Outcome::PlayFails, {R::Failed, R::Closed}},
  };
  for (const Case& c : cases) {
    provider->outcome = c.outcome;
    std::vector<R> got;
    ads->PlayMovie(Record(got));
    Settle();
    EXPECT_EQ(got, c.results) << static_cast<int>(c.outcome);
    // After Closed the callback is forgotten: a stray event reaches nobody.
    provider->ReportLateClose(engine::services::AdKind::Rewarded, provider->loads.back());
    Settle();
    EXPECT_EQ(got, c.results);
  }
}

TEST_F(AdManagerTest, ANewPlayGetsOnlyItsOwnResults) {
  // Reporting on the calling thread puts the first play's results in the queue before the second
  // play begins, so the order is the same on every run.
  provider->fromWorkerThread = false;
  provider->outcome = ScriptedAdProvider::Outcome::ClosedEarly;
  std::vector<R> first, second;
  ads->PlayMovie(Record(first));  // its results are queued, not yet delivered
  provider->outcome = ScriptedAdProvider::Outcome::Watched;
  ads->PlayMovie(Record(second));
  // This event has the same ad kind as the second play but the first play's request number, so the
  // kind alone is not enough to route it.
  provider->ReportLateClose(engine::services::AdKind::Rewarded, provider->loads.at(0));
  game.Step();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<R>{R::Finished, R::Closed}));
}

TEST_F(AdManagerTest, APlayWithoutACallbackStillPlaysAndItsResultsAreConsumed) {
  ads->PlayMovie(nullptr);
  Settle();
  EXPECT_EQ(provider->plays.size(), 1u);
  // Results left over from the play without a callback would show up in this list.
  std::vector<R> got;
  ads->ShowInterstitial(Record(got));
  Settle();
  EXPECT_EQ(got, (std::vector<R>{R::Finished, R::Closed}));
}

TEST(AdManager, WithoutAnAdProviderAPlayFailsAndCloses) {
  Headless game;
  engine::Object& o = game.world().CreateObject("AdManager");
  auto& ads = o.AddComponent<RVAdManager>();
  std::vector<R> got;
  ads.PlayMovie([&](R r) { got.push_back(r); });
  game.Step();
  EXPECT_EQ(got, (std::vector<R>{R::Failed, R::Closed}));
}

}  // namespace
