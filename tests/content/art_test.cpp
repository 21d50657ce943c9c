// The generated art, checked and drawn: every sprite that the master data or the game's code asks
// for is in its atlas; every card's picture follows its row (rarity, action, the build and traits
// its lore line names) and stays recognisable dimmed in the hand; and every sprite of every
// generated atlas is drawn on review sheets under build/screens/art/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "battle/hand/battle_card.h"
#include "battle/layout.h"
#include "data/enum_names.h"
#include "data/game_data.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/texture.h"
#include "framework/atlas_sheet.h"
#include "framework/card_base.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/resource_tables.h"
#include "menu/main_menu_art.h"
#include "support/headless.h"
#include "tools/artgen/bestiary.h"
#include "tools/artgen/check.h"
#include "tools/artgen/pictures.h"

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
    for (const char* name : {"BattlerGaugeF", "BattlerSummonGauge", "BattlerHpGaugeB", "BattlerHpGaugeR", "BattlerSideP", "BattlerSideE", "AttackUpIcon",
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
  // The battle field's: each side's ground ring beside the plain shadow.
  auto field = LoadAtlas(RVBattleLayout::kAtlas);
  ASSERT_TRUE(field);
  for (const char* name : {RVBattleLayout::kGroundShadow, RVBattleLayout::kPlayerGroundRing, RVBattleLayout::kEnemyGroundRing})
    EXPECT_TRUE(field->Find(name)) << name;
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

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(RV_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a card's lore line says its monster is, and what its recipe must then draw: a trait, or one
// of the body plans that are that thing by themselves. The patterns name the monster's own body
// ("kept asleep by thin flutes" is others' music; "instead of fire" is no flame).
struct LoreWord {
  const char* pattern;
  const char* trait;                // or null
  std::vector<std::string> bodies;  // any of these plans will do
};
const std::vector<LoreWord>& LoreWords() {
  static const std::vector<LoreWord> words{
      {R"(\bwing|\bflier\b)", "wings", {"flyer"}},
      {R"(\bhorned\b)", "horns", {}},
      {R"(\bantlers?\b)", "antlers", {}},
      {R"(\btentacles?\b)", "tentacles", {"tentacled"}},
      {R"(\bflame\b|\bfurnace\b|\bburning (star|wheel)\b)", "flame", {}},
      {R"(\bcrystal\b|\bobsidian\b)", "crystal", {}},
      {R"(\beyeless\b|\bfaceless\b)", "eyeless", {}},
      {R"(\bof eyes\b)", "eyes", {}},
      {R"(\ban eye\b|\bgreen eye\b|\bstar-eye\b)", "eye", {}},
      {R"(\bmouths\b)", "mouths", {}},
      {R"(\b(whose|its) thin flutes\b|\bpipers?\b)", "flute", {}},
      {R"(\brobe\b)", "robe", {}},
      {R"(\bmasks?\b|\btwin-faced\b)", "mask", {}},
      {R"(\bspines\b|\bangle)", "spines", {}},
      {R"(\bwebs?\b)", "web", {}},
      {R"(\bseashell\b)", "shell", {}},
      {R"(\bspells from a book\b|\blibrary\b)", "book", {}},
      {R"(\bspider\b)", nullptr, {"spider"}},
      {R"(\btree\b|\broots\b|\bgrowth\b|\bgoat\b)", nullptr, {"tree"}},
      {R"(serpent|\bsnake\b|\bworm|\bburrow)", nullptr, {"serpent"}},
      {R"(\bdeep ones\b|\bfish-eyed\b)", nullptr, {"fishman"}},
      {R"(\bspheres?\b)", nullptr, {"orb"}},
      {R"(\binsects?\b)", nullptr, {"insect"}},
  };
  return words;
}

// Every monster card's recipe against its row: the card's rarity and action (far or near, support,
// summon, mana), the traits and build its lore line names; and the battle scale the generator
// measured its field height at.
TEST_F(ArtContent, EveryCardsRecipeFollowsItsRowAndLore) {
  ASSERT_EQ(data.status(), RVGameData::STATUS::Ok) << data.error();
  RVGameManager::instance().Initialize();
  std::string error;
  const auto bestiary = artgen::ParseBestiary(ReadSource("content/art/bestiary.txt"), &error);
  ASSERT_TRUE(bestiary) << error;
  std::map<std::string, const artgen::Monster*> recipes;
  for (const artgen::Monster& m : *bestiary) recipes[m.name] = &m;
  static const std::map<ACTION_TYPE, std::string> kActions{{ACTION_TYPE::NearAttack, "near"}, {ACTION_TYPE::FarAttack, "far"},
                                                           {ACTION_TYPE::Support, "support"}, {ACTION_TYPE::Summon, "summon"},
                                                           {ACTION_TYPE::Mana, "mana"}};
  std::map<std::string, int> lore;  // how many cards each lore word held to its trait
  int cards = 0;
  for (const auto& card : data.GetSubset<RVcardDBDataSubset>()->data()) {
    if (card->no() <= 0) continue;  // the enemy-only cards draw a monster card's picture
    ++cards;
    const std::string name(EnumName(card->id()));
    ASSERT_TRUE(recipes.count(name)) << name << " has no recipe in the bestiary";
    const artgen::Monster& m = *recipes.at(name);
    EXPECT_EQ(artgen::kRarities[m.rarity], std::string(artgen::kRarities[std::clamp(card->rarity(), 0, 4)])) << name << "'s rarity";
    ASSERT_TRUE(kActions.count(card->actionType())) << name;
    EXPECT_EQ(m.action, kActions.at(card->actionType())) << name << "'s action";
    EXPECT_FLOAT_EQ(card->battleScale(), artgen::kCardBattleScale) << name << " is drawn at another scale than its field height was measured at";
    std::string text = RVMessageManager::instance().GetMessage(card->book());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LoreWord& w : LoreWords()) {
      if (!std::regex_search(text, std::regex(w.pattern))) continue;
      const bool drawn = (w.trait && m.Has(w.trait)) || std::count(w.bodies.begin(), w.bodies.end(), m.body) > 0;
      EXPECT_TRUE(drawn) << name << ": its lore (\"" << text << "\") names what /" << w.pattern << "/ draws, but its recipe is "
                         << m.body << (w.trait ? std::string(" without ") + w.trait : "");
      ++lore[w.pattern];
    }
  }
  EXPECT_EQ(cards, 118);
  EXPECT_EQ(static_cast<std::size_t>(cards), bestiary->size()) << "a recipe without its card";
  for (const LoreWord& w : LoreWords()) EXPECT_GT(lore[w.pattern], 0) << w.pattern << " matches no lore: a word that holds nothing";
}

// A card the player cannot pay for is dimmed in the hand, its monster less than its face: the
// dimmed monster (its card picture as built) keeps 2:1 and more against its dimmed art window.
TEST_F(ArtContent, ADimmedHandCardsMonsterStaysRecognisable) {
  ASSERT_TRUE(table) << "Data/texture";
  const std::vector<artgen::Col> windows = artgen::CardArtWindows();
  const std::map<std::string, std::size_t> windowOf{{"CardBaseR", 0}, {"CardBaseB", 1}, {"CardBaseG", 2}, {"CardBaseY", 3}, {"CardBaseM", 4}};
  auto tint = [](artgen::Col c, engine::Color k) { return artgen::Col{c.r * k.r, c.g * k.g, c.b * k.b, 1}; };
  float least = 1e9f;
  std::string flattest;
  std::map<TEXTURE, const RVTextureData*> rows;
  for (const auto& r : *table) rows[static_cast<TEXTURE>(r._id)] = &r;
  int cards = 0;
  for (const auto& card : data.GetSubset<RVcardDBDataSubset>()->data()) {
    if (card->no() <= 0) continue;
    ASSERT_TRUE(rows.count(card->image())) << EnumName(card->id());
    const RVTextureData* art = rows.at(card->image());
    auto atlas = LoadAtlas("Textures/" + art->fileName());
    ASSERT_TRUE(atlas);
    const auto* sprite = atlas->Find(art->spriteName());
    ASSERT_NE(sprite, nullptr);
    const auto picture = artgen::Canvas::LoadPng(std::string(RV_RESOURCE_DIR) + "/Textures/" + art->fileName() + ".png", sprite->x, sprite->y,
                                                 sprite->width, sprite->height);
    ASSERT_TRUE(picture) << art->fileName();
    const artgen::Col window = windows.at(windowOf.at(RVCardBase::LookOf(*card).base));
    const float c = artgen::Contrast(tint(artgen::MeasureFigure(*picture).mean, RVBattleCard::kUnplayableArt), tint(window, RVBattleCard::kUnplayable));
    if (c < least) least = c, flattest = std::string(EnumName(card->id()));
    EXPECT_GE(c, 2.0f) << EnumName(card->id()) << " dimmed";
    ++cards;
  }
  EXPECT_EQ(cards, 118);
  std::printf("dimmed hand cards: the lowest contrast %.2f:1 (%s)\n", least, flattest.c_str());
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
