/*
 * Checks the screenshot and share routines of the game manager. ScreenShot keeps the rendered
 * screen in memory as a JPEG 960 wide, and Share writes that picture to the data folder and hands
 * its path to the share service. A recording service takes the place of the real one, so the tests
 * can read back what was posted. Each routine is run to its end before its results are read, and
 * the callback runs even when there is no picture or no post.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/services/share.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

struct Size {
  int w, h, outH;
};
class ScreenShotSize : public ::testing::TestWithParam<Size> {};

TEST_P(ScreenShotSize, IsNineSixtyWideWithTheScreensShape) {
  int w = 0, h = 0;
  RVGameManager::ScreenShotSize(GetParam().w, GetParam().h, w, h);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, GetParam().outH);
}
// The height keeps the screen's proportions: 960 x 1080 / 2400 = 432 for the first size.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShotSize,
                         ::testing::Values(Size{2400, 1080, 432}, Size{1920, 1200, 600}, Size{1440, 1080, 720},
                                           Size{1280, 720, 540}));

class Sharing : public ::testing::Test {
 protected:
  Sharing() : game({.width = 2400, .height = 1080, .renderer = true}) {
    auto fake = std::make_unique<engine::services::RecordingShareService>();
    // The pointer is taken before the move, because ownership then passes to the share module and
    // the tests only look at the service.
    share = fake.get();
    engine::services::SetShareService(std::move(fake));
  }
  Headless game;
  RVGameManager& gm = RVGameManager::instance();
  engine::services::RecordingShareService* share = nullptr;
  int calls = 0;
};

TEST_F(Sharing, ACaptureIsANineSixtyWideJpeg) {
  ASSERT_TRUE(game.RunRoutine(gm.ScreenShot([this] { ++calls; })));
  EXPECT_EQ(calls, 1);
  const auto& jpeg = gm.screenShot();
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  SDL_RWops* rw = SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size()));
  // The 1 makes SDL_image close rw as well, even when loading fails, so only the surface has to be
  // freed here.
  SDL_Surface* pic = IMG_Load_RW(rw, 1);
  ASSERT_NE(pic, nullptr) << IMG_GetError();
  EXPECT_EQ(pic->w, 960);
  EXPECT_EQ(pic->h, 432);
  SDL_FreeSurface(pic);
}

TEST_F(Sharing, AShareWritesThePictureAndPostsItsPath) {
  ASSERT_TRUE(game.RunRoutine(gm.ScreenShot()));
  ASSERT_TRUE(game.RunRoutine(gm.Share(SNS::Twitter, "my deck", "ss", [this] { ++calls; })));
  EXPECT_EQ(calls, 1);
  const std::string path = game.dataDir() + "/ss.jpg";
  EXPECT_EQ(std::filesystem::file_size(path), gm.screenShot().size());
  ASSERT_EQ(share->posts.size(), 1u);
  EXPECT_EQ(share->posts[0].network, 0);
  EXPECT_EQ(share->posts[0].text, "my deck");
  EXPECT_EQ(share->posts[0].picture, path);

  ASSERT_TRUE(game.RunRoutine(gm.Share(SNS::Instagram, "", "ss", [this] { ++calls; })));
  ASSERT_EQ(share->posts.size(), 2u);
  EXPECT_EQ(share->posts[1].network, 2);
  EXPECT_EQ(share->posts[1].picture, path);
}

TEST_F(Sharing, WithoutACaptureOrWithAFailedWriteThePostHasNoPicture) {
  ASSERT_TRUE(game.RunRoutine(gm.Share(SNS::Facebook, "", "ss", [this] { ++calls; })));
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(share->posts.size(), 1u);
  EXPECT_EQ(share->posts[0].picture, "");

  ASSERT_TRUE(game.RunRoutine(gm.ScreenShot()));
  // The capture is held in memory, so pointing the data folder at a path that does not exist makes
  // only the write fail.
  engine::app::SetPersistentDataPath(game.dataDir() + "/no/such/folder");
  ASSERT_TRUE(game.RunRoutine(gm.Share(SNS::Twitter, "t", "ss", [this] { ++calls; })));
  ASSERT_EQ(share->posts.size(), 2u);
  EXPECT_EQ(share->posts[1].picture, "");
  EXPECT_EQ(calls, 2);
}

TEST_F(Sharing, AnUnknownNetworkCallsBackWithoutPosting) {
  ASSERT_TRUE(game.RunRoutine(gm.Share(static_cast<SNS>(3), "", "ss", [this] { ++calls; })));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(share->posts.empty());
}

}  // namespace
