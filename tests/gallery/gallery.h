#pragma once
// The screen gallery's registry. Each subsystem's gallery file adds an entry for every scene and
// object template it registers, with one or more states to show; gallery_test.cpp checks that
// every registered name has an entry, and draws every state at each screen size (one CTest test a
// picture; scripts/test runs them instead in one shard a core, each process keeping the pictures
// it has decoded for its next shots) into build/screens/.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/screen_host.h"

namespace rvgallery {

struct ScreenSize {
  int width, height;
};
inline constexpr ScreenSize kSizes[] = {{960, 720}, {2048, 1536}, {2400, 1080}};

struct State {
  std::string name;  // empty for an entry's only state
  std::function<void(rvtest::ScreenHost&)> show;
};

struct Entry {
  std::string subsystem;  // "framework", "battle", ...
  std::string key;        // a template path, or "Scene/" + a scene name
  std::vector<State> states;  // none: a manager with nothing to draw
};

// Adds an entry at start-up: `static rvgallery::Add a({"framework", "Templates/X", {{"", Show}}});`
struct Add {
  explicit Add(Entry entry);
};
const std::vector<Entry>& Entries();

struct Shot {
  std::string key;
  std::string state;
  ScreenSize size;
};
inline void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.key << (s.state.empty() ? "" : " " + s.state) << " at " << s.size.width << "x" << s.size.height;
}
// Every state of the subsystem's entries at every size.
std::vector<Shot> Shots(const std::string& subsystem);
std::string ShotName(const ::testing::TestParamInfo<Shot>& info);

// The state a shot shows (null when the registry has none).
const State* StateOf(const Shot& shot);

class GalleryShot : public ::testing::TestWithParam<Shot> {};
// Whether a player can use the shot's screen (gallery_reachable_test.cpp).
class GalleryReachable : public ::testing::TestWithParam<Shot> {};

// Steps frames until no tween plays and no fade runs (at most `maxFrames`): a shot waits only as
// long as its screen needs to come to rest.
void Settle(engine::testing::Headless& game, int maxFrames = 120);
// Loads a registered scene and lets it come to rest.
void ShowScene(rvtest::ScreenHost& host, const std::string& scene);
// Taps through the running tutorial's lines (each tap wait, on its tap catcher) until the
// script's layer has lifted the named object and waits there, then lets the screen come to rest.
// Fails the test when it never comes to that.
void TutorialTo(rvtest::ScreenHost& host, const std::string& lifted, int maxFrames = 3000);

}  // namespace rvgallery

// Draws every shot of one subsystem's gallery as the tests "<Suite>/GalleryShot.Draws/...", and
// checks each as "<Suite>/GalleryReachable.Reaches/...".
#define RV_GALLERY_SHOTS(Suite, subsystem)                                                                \
  INSTANTIATE_TEST_SUITE_P(Suite, GalleryShot, ::testing::ValuesIn(::rvgallery::Shots(subsystem)),       \
                           ::rvgallery::ShotName);                                                       \
  INSTANTIATE_TEST_SUITE_P(Suite, GalleryReachable, ::testing::ValuesIn(::rvgallery::Shots(subsystem)), \
                           ::rvgallery::ShotName)
