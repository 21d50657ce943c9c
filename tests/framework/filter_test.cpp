/*
 * Checks how RVFilter dims what lies behind a sender object with an overlay sprite taken from a
 * pool. The tests make senders under the host's panel, ask the filter to fade in, retint or fade
 * out for a sender, and step the game where a tween has to advance. FindFilter links a sender to
 * its overlay while that overlay is in use, and filters() shows the pool with its free entries. A
 * fade of 0.2 seconds takes 12 steps, while a duration of 0 takes effect within the call.
 */
#include "framework/filter.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/sprite.h"
#include "support/screen_host.h"

namespace {

class FilterTest : public ::testing::Test {
 protected:
  engine::Object& Sender(const std::string& name, int depth) {
    engine::Object& o = host.panel->AddChild(name);
    auto& s = o.AddComponent<engine::ui::Sprite>();
    s.depth = depth;
    s.size = {100, 100};
    return o;
  }
  // Gives the overlay's place in the pool, or -1 when the pool does not hold it, so that a test
  // can tell which entry the filter chose.
  int IndexOf(const engine::Object* overlay) const {
    const auto& f = host.filter->filters();
    for (std::size_t i = 0; i < f.size(); ++i)
      if (f[i].filter.get() == overlay) return static_cast<int>(i);
    return -1;
  }
  // FindFilter gives null once the sender's fade out has ended, so call this only while the sender
  // has an overlay.
  float Alpha(engine::Object& sender) { return RVFilter::SpriteOf(*host.filter->FindFilter(sender))->color.a; }

  rvtest::ScreenHost host;
};

TEST_F(FilterTest, DepthIsOneBelowTheLowestWidgetOfTheWholeSubtree) {
  // The sprites lie at 30, 20 and 25, so the minimum is 20 and the overlay goes to 19, below the
  // child as well as the sender.
  engine::Object& a = Sender("A", 30);
  a.AddChild("Inner").AddComponent<engine::ui::Sprite>().depth = 20;
  engine::Object& hidden = a.AddChild("Hidden");
  hidden.AddComponent<engine::ui::Sprite>().depth = 25;
  hidden.SetActive(false);
  EXPECT_EQ(RVFilter::GetMinimumDepth(a), 20);
  host.filter->FadeIn(a, 0, {0, 0, 0, 0.5f}, nullptr);
  EXPECT_EQ(RVFilter::SpriteOf(*host.filter->FindFilter(a))->depth, 19);
  engine::Object& empty = host.panel->AddChild("Empty");
  // Without a widget the minimum stays at the largest int, and the overlay goes one below it.
  EXPECT_EQ(RVFilter::GetMinimumDepth(empty), std::numeric_limits<int>::max());
  host.filter->FadeIn(empty, 0, {0, 0, 0, 0.5f}, nullptr);
  EXPECT_EQ(RVFilter::SpriteOf(*host.filter->FindFilter(empty))->depth, 2147483646);
}

TEST_F(FilterTest, OverlaysAreReusedLastFreeFirstAndMadeOnlyWhenAllAreInUse) {
  ASSERT_EQ(host.filter->filters().size(), 1u);
  engine::Object& a = Sender("A", 20);
  engine::Object& b = Sender("B", 40);
  host.filter->FadeIn(a, 0.2f, {0, 0, 0, 0.5f}, nullptr);
  EXPECT_EQ(IndexOf(host.filter->FindFilter(a)), 0);
  host.filter->FadeIn(b, 0.2f, {0, 0, 0, 0.5f}, nullptr);
  EXPECT_EQ(IndexOf(host.filter->FindFilter(b)), 1);
  host.game.Step(12);
  host.filter->FadeOut(b, 0.2f, nullptr);
  host.filter->FadeOut(a, 0.2f, nullptr);
  host.game.Step(12);
  ASSERT_EQ(host.filter->filters().size(), 2u);
  EXPECT_TRUE(host.filter->filters()[0].isFree());
  EXPECT_TRUE(host.filter->filters()[1].isFree());
  engine::Object& c = Sender("C", 60);
  // Both entries are free by now. C gets entry 1 and not entry 0, because the last free one is
  // taken first.
  host.filter->FadeIn(c, 0, {0, 0, 0, 0.5f}, nullptr);
  EXPECT_EQ(IndexOf(host.filter->FindFilter(c)), 1);
}

TEST_F(FilterTest, FadesInFromClearAndOutToClearThenHidesAndFrees) {
  engine::Object& a = Sender("A", 20);
  int calls = 0;
  host.filter->FadeIn(a, 0.2f, {0.2f, 0.3f, 0.4f, 0.5f}, [&] { ++calls; });
  EXPECT_FLOAT_EQ(Alpha(a), 0);
  host.game.Step(11);
  EXPECT_EQ(calls, 0);
  host.game.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Alpha(a), 0.5f);
  // Fetched before the fade out, since FindFilter no longer finds the overlay once it is free.
  engine::Object* overlay = host.filter->FindFilter(a);
  host.filter->FadeOut(a, 0.2f, [&] { ++calls; });
  host.game.Step(6);
  auto* sprite = RVFilter::SpriteOf(*overlay);
  EXPECT_NEAR(sprite->color.a, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(sprite->color.b, 0.4f);  // the colour stays
  host.game.Step(6);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(host.filter->FindFilter(a), nullptr);
}

TEST_F(FilterTest, ASenderWithoutAnOverlayIsIgnored) {
  engine::Object& a = Sender("A", 20);
  int calls = 0;
  host.filter->FadeOut(a, 0.2f, [&] { ++calls; });
  host.filter->FadeOut(a, 0, [&] { ++calls; });
  host.filter->FadeColor(a, 0, {1, 0, 0, 1});
  host.filter->SetClickCallback(a, [&] { ++calls; });
  // 20 frames outlast a 0.2 second fade, so an end action started by mistake would have run by
  // now.
  host.game.Step(20);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(host.filter->filters()[0].filter->activeSelf());
}

TEST_F(FilterTest, ATapOnTheOverlayRunsItsActionAndAReusedOverlayDropsIt) {
  engine::Object& a = Sender("A", 20);
  int taps = 0;
  host.filter->FadeIn(a, 0, {0, 0, 0, 0.5f}, nullptr);
  host.filter->SetClickCallback(a, [&] { ++taps; });
  host.game.Tap({300, 250});  // outside the sender, on the overlay
  EXPECT_EQ(taps, 1);
  host.game.Tap({0, 0});  // on the sender: it has no touch area, so the overlay takes it too
  EXPECT_EQ(taps, 2);
  // The sender forgets to clear its action before fading out; the next sender must not inherit it.
  host.filter->FadeOut(a, 0, nullptr);
  engine::Object& b = Sender("B", 40);
  host.filter->FadeIn(b, 0, {0, 0, 0, 0.5f}, nullptr);
  // B must get the very overlay A used, or the tap below would prove nothing about a leftover
  // action.
  ASSERT_EQ(host.filter->FindFilter(b), host.filter->filters()[0].filter.get());
  host.game.Tap({300, 250});
  EXPECT_EQ(taps, 2);
}

TEST_F(FilterTest, FadeColorRetintsByATweenWhoseEndActionIsEmpty) {
  engine::Object& a = Sender("A", 20);
  host.filter->FadeIn(a, 0, {0, 0, 0, 0.5f}, nullptr);
  host.filter->FadeColor(a, 0.2f, {1, 1, 1, 1});
  host.game.Step(12);
  EXPECT_EQ(RVFilter::SpriteOf(*host.filter->FindFilter(a))->color, engine::Color::white());
  host.filter->FadeColor(a, 0, {0, 0, 1, 0.25f});
  EXPECT_EQ(RVFilter::SpriteOf(*host.filter->FindFilter(a))->color, (engine::Color{0, 0, 1, 0.25f}));
}

TEST_F(FilterTest, ANewDimForASenderStillFadingOutTakesAnotherOverlay) {
  engine::Object& a = Sender("A", 20);
  host.filter->FadeIn(a, 0, {0, 0, 0, 0.5f}, nullptr);
  engine::Object* first = host.filter->FindFilter(a);
  host.filter->FadeOut(a, 0.2f, nullptr);
  host.game.Step(3);
  // Only 3 of the 12 fade-out frames have passed, so the first overlay is still in use and the new
  // fade in has to take a second one.
  host.filter->FadeIn(a, 0.2f, {0, 0, 0, 0.5f}, nullptr);
  engine::Object* second = host.filter->FindFilter(a);
  EXPECT_NE(first, second);
  host.game.Step(12);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(host.filter->filters()[0].isFree());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(a), 0.5f);
}

}  // namespace
