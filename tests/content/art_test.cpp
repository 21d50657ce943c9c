// The generated art, checked and drawn: every sprite that the master data or the game's code asks
// for is in its atlas, and every sprite of every generated atlas is drawn on review sheets under
// build/screens/art/.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "data/game_data.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/texture.h"
#include "framework/atlas_sheet.h"
#include "framework/resource_tables.h"
#include "menu/main_menu_art.h"
#include "support/headless.h"

namespace {

using engine::gfx::Atlas;

bool HasPrefix(const Atlas& atlas, const std::string& prefix) {
  for (const auto& s : atlas.sprites())
    if (s.name.starts_with(prefix)) return true;
  return false;
}

class ArtContent : public ::testing::Test {
 protected:
  ArtContent() {
    table = RVReadTextureTable();
    data.Initialize();
  }
  std::shared_ptr<Atlas> LoadAtlas(const std::string& path) {
    auto it = atlases.find(path);
    if (it != atlases.end()) return it->second;
    return atlases[path] = Atlas::Load(path);
  }

  engine::testing::Headless game;
  std::optional<std::vector<RVTextureData>> table;
  RVGameData data;
  std::map<std::string, std::shared_ptr<Atlas>> atlases;
};

TEST_F(ArtContent, EveryPictureTheDataAsksForIsInItsAtlas) {
  ASSERT_TRUE(table) << "Data/texture";
  ASSERT_EQ(data.status(), RVGameData::STATUS::Ok) << data.error();
  std::map<TEXTURE, const RVTextureData*> rows;
  for (const auto& r : *table) rows[static_cast<TEXTURE>(r._id)] = &r;
  EXPECT_EQ(rows.size(), 165u);
  // Every picture of the texture table, with the gauge sprites beside it.
  for (const auto& [id, row] : rows) {
    auto atlas = LoadAtlas("Textures/" + row->_fileName);
    ASSERT_TRUE(atlas) << row->_fileName;
    EXPECT_TRUE(atlas->Find(row->_spriteName)) << row->_fileName << " lacks " << row->_spriteName;
    for (const char* name : {"BattlerGaugeF", "BattlerSummonGauge", "BattlerHpGaugeB", "BattlerHpGaugeR", "AttackUpIcon",
                             "DefenceUpIcon", "MoveUpIcon", "AttackDownIcon", "DefenceDownIcon", "MoveDownIcon", "BlindIcon",
                             "PoisonIcon", "FreezeIcon"})
      EXPECT_TRUE(atlas->Find(name)) << row->_fileName << " lacks " << name;
  }
  // Every card's pictures and animations.
  const auto* cards = data.GetSubset<RVcardDBDataSubset>();
  ASSERT_NE(cards, nullptr);
  for (const auto& card : cards->data()) {
    for (TEXTURE t : {card->image(), card->shadow()})
      if (t != TEXTURE::none) EXPECT_TRUE(rows.count(t)) << "card " << static_cast<int>(card->id()) << " picture " << static_cast<int>(t);
    for (DATA a : {card->waitAnim(), card->walkAnim(), card->readyAnim(), card->actionAnim(), card->damageAnim(),
                   card->projectileAnim(), card->actionEffect()}) {
      if (a == DATA::none) continue;
      const auto* row = data.GetData<RVanimationDBDataCommand>(a);
      ASSERT_NE(row, nullptr) << "card " << static_cast<int>(card->id()) << " animation " << static_cast<int>(a);
    }
  }
  // Every animation row: its atlas and at least one frame of its prefix.
  const auto* anims = data.GetSubset<RVanimationDBDataSubset>();
  ASSERT_NE(anims, nullptr);
  for (const auto& row : anims->data()) {
    auto atlas = LoadAtlas("Animations/" + row->atlasName());
    ASSERT_TRUE(atlas) << row->atlasName();
    EXPECT_TRUE(HasPrefix(*atlas, row->prefixName())) << row->atlasName() << " has no " << row->prefixName();
    EXPECT_GT(row->framerate(), 0) << row->atlasName() << " " << row->prefixName();
  }
}

TEST_F(ArtContent, EverySpriteTheCodeAsksForIsThere) {
  auto ui = LoadAtlas("Textures/UI");
  ASSERT_TRUE(ui);
  for (std::string colour : {"R", "B", "G", "Y", "M"})
    for (const std::string& name : {"CardBase" + colour, "CardFrame" + colour, "CardFrame" + colour + "U"})
      EXPECT_TRUE(ui->Find(name)) << name;
  for (const char* name : {"CardIconAttack", "CardIconFar", "CardIconSupport", "CostIconR", "CostIconB", "CostIconG", "CostIconY",
                           "NoticeWindow", "NoticeWindowEx", "BonusIconO", "BonusIconN"})
    EXPECT_TRUE(ui->Find(name)) << name;
  auto hub = LoadAtlas(RVMainMenuArt::kAtlas);
  ASSERT_TRUE(hub);
  for (std::string_view name : RVMainMenuArt::kSprites) EXPECT_TRUE(hub->Find(name)) << name;
  // The backdrop covers the whole client area, whatever the screen's shape.
  EXPECT_EQ(hub->Find(RVMainMenuArt::kBackground)->width, 960);
  EXPECT_EQ(hub->Find(RVMainMenuArt::kBackground)->height, 720);
  auto logo = LoadAtlas("Textures/ResultLogo");
  ASSERT_TRUE(logo);
  for (const char* prefix : {"GameClearIn_", "GameClearLoop_", "GameOverIn_"}) EXPECT_TRUE(HasPrefix(*logo, prefix)) << prefix;
  // The fade overlay's pictures, the loading sheet at the size its frames are cut from.
  for (const char* path : {"Textures/Fade", "Textures/Indicator", "Textures/NowLoading"}) EXPECT_TRUE(engine::gfx::Texture::Load(path)) << path;
  auto sheet = engine::gfx::Texture::Load("Textures/Common");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->width(), 512);
  EXPECT_EQ(sheet->height(), 512);
}

TEST_F(ArtContent, DrawsEverySpriteOfEveryAtlasOnSheets) {
  namespace fs = std::filesystem;
  const fs::path out = fs::path(RV_BINARY_DIR) / "screens" / "art";
  std::vector<std::string> paths = {"Textures/UI", "Textures/ResultLogo"};
  for (const char* dir : {"Animations", "Textures"})
    for (const auto& f : fs::directory_iterator(fs::path(RV_RESOURCE_DIR) / dir))
      if (f.path().extension() == ".atlas") {
        std::string path = std::string(dir) + "/" + f.path().stem().string();
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
      }
  ASSERT_GT(paths.size(), 120u);
  // One page per monster and per shared atlas; the card atlases share pages, twelve to a page.
  std::vector<RVSheetEntry> cardPage;
  int cardPages = 0, pages = 0;
  std::string error;
  for (const std::string& path : paths) {
    auto atlas = LoadAtlas(path);
    ASSERT_TRUE(atlas) << path;
    ASSERT_FALSE(atlas->sprites().empty()) << path;
    const bool card = path.starts_with("Textures/Card_");
    std::vector<RVSheetEntry> entries;
    for (const auto& s : atlas->sprites())
      if (!card || s.name.starts_with("_")) entries.push_back({atlas, s.name, ""});
    if (card) {
      cardPage.insert(cardPage.end(), entries.begin(), entries.end());
      if (cardPage.size() >= 24) {
        ASSERT_TRUE(RVWriteSheet((out / ("cards_" + std::to_string(cardPages++) + ".png")).string(), cardPage, 8, 140, &error)) << error;
        cardPage.clear();
      }
      continue;
    }
    std::string name = path;
    std::replace(name.begin(), name.end(), '/', '_');
    ASSERT_TRUE(RVWriteSheet((out / (name + ".png")).string(), entries, 8, path.starts_with("Animations/") ? 110 : 200, &error)) << error;
    ++pages;
  }
  if (!cardPage.empty()) {
    ASSERT_TRUE(RVWriteSheet((out / ("cards_" + std::to_string(cardPages++) + ".png")).string(), cardPage, 8, 140, &error)) << error;
  }
  EXPECT_GT(pages, 100);
  EXPECT_GT(cardPages, 4);
}

}  // namespace
