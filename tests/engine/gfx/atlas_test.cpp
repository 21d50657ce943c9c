/*
 * Checks how sprite tables are parsed from text and how atlases and tables are loaded from files,
 * cached and reported when missing. The file tests write pictures and tables into the headless
 * game's data directory, then make it the resource root before loading. A table can be loaded
 * without its picture, while an atlas needs both.
 */
#include "engine/gfx/atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/gfx/missing.h"
#include "support/headless.h"

namespace engine::gfx {
namespace {

using engine::testing::Headless;

TEST(AtlasTable, ReadsNamesRectanglesAndBorders) {
  std::string error;
  // The comment and the empty line give no sprite, and the \r\n ending is accepted. A line holds a
  // name, four numbers for the rectangle and, if wanted, four more for the borders.
  auto sprites = Atlas::ParseTable("# comment\n\nButton 0 0 64 32 8 8 4 4\r\nIcon 64 0 16 16\n", &error);
  ASSERT_TRUE(sprites) << error;
  ASSERT_EQ(sprites->size(), 2u);
  EXPECT_EQ((*sprites)[0].name, "Button");
  EXPECT_EQ((*sprites)[0].borderTop, 4);
  EXPECT_FALSE((*sprites)[1].hasBorder());
  // What FormatTable writes must parse again to the same number of sprites.
  EXPECT_EQ(Atlas::ParseTable(Atlas::FormatTable(*sprites), &error)->size(), 2u);
}

TEST(AtlasTable, RejectsDamagedLinesWithTheirNumber) {
  // In order: a missing number, a word for a number, a negative width, a zero width, borders of 6
  // + 6 in a 10-pixel sprite, and three borders instead of four.
  const char* bad[] = {"A 0 0 10\n", "A 0 0 10 x\n", "A 0 0 -1 4\n", "A 0 0 0 4\n", "\nA 0 0 10 10 6 6 0 0\n", "A 0 0 10 10 1 2 3\n"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(Atlas::ParseTable(text, &error)) << text;
    EXPECT_TRUE(error.starts_with("line ")) << error;
  }
  std::string error;
  EXPECT_FALSE(Atlas::ParseTable("\nA 0 0 10 10 6 6 0 0\n", &error));
  EXPECT_EQ(error.substr(0, 7), "line 2:");
}

TEST(AtlasFiles, LoadFromTheResourceRootAndAMissingOneIsReportedOnce) {
  Headless game;
  const std::filesystem::path root = game.dataDir();
  std::filesystem::create_directories(root / "Textures");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(s, (root / "Textures/Ui.png").c_str()), 0);
  SDL_FreeSurface(s);
  // The temporary stream closes at the end of this statement, so the table is complete on disk
  // before it is loaded.
  std::ofstream((root / "Textures/Ui.atlas").string()) << "Left 0 0 16 16\nRight 16 0 16 16 2 2 2 2\n";
  app::SetResourcePath(root.string());
  auto atlas = Atlas::Load("Textures/Ui");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->texture().width(), 32);
  ASSERT_NE(atlas->Find("Right"), nullptr);
  EXPECT_EQ(atlas->Find("Right")->borderLeft, 2);
  EXPECT_EQ(atlas->Find("Nope"), nullptr);
  // The same pointer comes back, not a second atlas with equal contents.
  EXPECT_EQ(Atlas::Load("Textures/Ui"), atlas);  // cached

  int lines = 0;
  SetLogSink([](LogLevel, std::string_view, void* n) { ++*static_cast<int*>(n); }, &lines);
  EXPECT_EQ(Atlas::Load("Textures/Missing"), nullptr);
  EXPECT_EQ(Atlas::Load("Textures/Missing"), nullptr);
  // The sink writes to the local counter, so it must be removed before the test returns.
  SetLogSink(nullptr, nullptr);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(MissingResources(), (std::vector<std::string>{"atlas: Textures/Missing"}));

  // The sprite would end at x = 20 + 16 = 36 in a picture 32 wide. The picture is copied
  // alongside, so that only the rectangle can make the load fail.
  std::ofstream((root / "Textures/Bad.atlas").string()) << "Out 20 0 16 16\n";  // outside the picture
  std::filesystem::copy_file(root / "Textures/Ui.png", root / "Textures/Bad.png");
  EXPECT_EQ(Atlas::Load("Textures/Bad"), nullptr);
}

TEST(AtlasFiles, ASpriteTableReadsWithoutItsPicture) {
  Headless game;
  const std::filesystem::path root = game.dataDir();
  std::filesystem::create_directories(root / "Animations");
  std::ofstream((root / "Animations/Walk.atlas").string()) << "walk_02 0 0 8 8\nidle 8 0 8 8\nwalk_00 16 0 8 8\nwalk_01 24 0 8 8\n";
  std::ofstream((root / "Animations/Bad.atlas").string()) << "walk_00 0 0 8\n";
  app::SetResourcePath(root.string());

  auto table = Atlas::LoadTable("Animations/Walk");  // there is no Walk.png
  ASSERT_TRUE(table);
  // The table lists walk_02 first, but the names come back sorted.
  EXPECT_EQ(FrameNames(*table, "walk_"), (std::vector<std::string>{"walk_00", "walk_01", "walk_02"}));
  EXPECT_EQ(FrameNames(*table, "").size(), 4u);  // no prefix: every sprite
  EXPECT_TRUE(FrameNames(*table, "run_").empty());
  EXPECT_EQ(Atlas::LoadTable("Animations/Walk"), table);  // cached
  EXPECT_EQ(Atlas::Load("Animations/Walk"), nullptr) << "the atlas itself needs its picture";

  // The table of an atlas at hand is the atlas's own.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  auto atlas = Atlas::Create("Run", Texture::FromSurface(s, "Run"), {{"run_00", 0, 0, 8, 8}});
  Atlas::Register("Animations/Run", atlas);
  ASSERT_TRUE(Atlas::LoadTable("Animations/Run"));
  // The same address, so the table is shared with the atlas and not copied.
  EXPECT_EQ(Atlas::LoadTable("Animations/Run").get(), &atlas->sprites());

  // Emptied so that the failed load of Walk above cannot add to the exact list compared below.
  ClearMissingResources();
  EXPECT_EQ(Atlas::LoadTable("Animations/Bad"), nullptr);
  EXPECT_EQ(Atlas::LoadTable("Animations/None"), nullptr);
  // A damaged table and an absent one are reported alike.
  EXPECT_EQ(MissingResources(),
            (std::vector<std::string>{"sprite table: Animations/Bad", "sprite table: Animations/None"}));
}

}  // namespace
}  // namespace engine::gfx
