#include "menu/hub_windows_art.h"

#include <gtest/gtest.h>

#include "engine/gfx/atlas.h"
#include "support/headless.h"

namespace {

// The windows ask for some pictures only in a state (a pressed or disabled button, the history's
// switch): every name they use is drawn into the atlas.
TEST(HubWindowsArt, TheAtlasHoldsEverySpriteTheWindowsNameAtItsOwnSize) {
  engine::testing::Headless game;
  auto atlas = engine::gfx::Atlas::Load(RVHubWindowsArt::kAtlas);
  ASSERT_TRUE(atlas);
  for (std::string_view name : RVHubWindowsArt::kSprites) EXPECT_TRUE(atlas->Find(name)) << name;
  // A button's states are pictures of one size, so a press does not make it jump.
  for (auto [a, b] : {std::pair{RVHubWindowsArt::kMovePlay, RVHubWindowsArt::kMoveWaitA},
                      std::pair{RVHubWindowsArt::kBoxButton, RVHubWindowsArt::kHistoryButtonI},
                      std::pair{RVHubWindowsArt::kPresentGetButton, RVHubWindowsArt::kPresentAlreadyIcon}}) {
    ASSERT_TRUE(atlas->Find(a) && atlas->Find(b));
    EXPECT_EQ(atlas->Find(a)->width, atlas->Find(b)->width) << a << " " << b;
    EXPECT_EQ(atlas->Find(a)->height, atlas->Find(b)->height) << a << " " << b;
  }
}

}  // namespace
