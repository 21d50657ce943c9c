// The shipped message texts, as the build compiled them into the resources.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/gfx/font.h"
#include "framework/message.h"
#include "common/message_id.h"
#include "framework/message_manager.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

bool IsCardDescription(MSG_TYPE t) {
  return t == MSG_TYPE::CardDesc || t == MSG_TYPE::CardDescN || t == MSG_TYPE::CardDescI;
}

TEST(MessageContent, EveryNamedRowHasItsText) {
  Headless game;  // the real resources
  for (const RVMessageRow& r : RVMessageRows()) {
    const std::string text = RVMessageManager::instance().GetMessage(r.id);
    EXPECT_FALSE(text.empty()) << r.name;
    EXPECT_TRUE(RVMessage::ColorCodesBalanced(text)) << r.name << ": " << text;
    // Exactly the placeholders the game passes.
    for (int n = 0; n < r.args + 2; ++n) {
      const bool has = text.find("<ARG" + std::to_string(n) + ">") != std::string::npos;
      EXPECT_EQ(has, n < r.args) << r.name << " and <ARG" << n << ">";
    }
    // Card markers only where the card's numbers are filled in.
    for (const char* marker : {"<HP>", "<ACT>", "<PRIT>", "<ALV>"})
      if (!IsCardDescription(r.type))
        EXPECT_EQ(text.find(marker), std::string::npos) << r.name << " holds " << marker;
  }
}

TEST(MessageContent, CardTextsShowTheCardsNumbers) {
  Headless game;
  for (const RVMessageRow& r : RVMessageRows(MSG_TYPE::CardDesc))
    EXPECT_NE(RVMessageManager::instance().GetMessage(r.id).find("<HP>"), std::string::npos) << r.name;
  for (const RVMessageRow& r : RVMessageRows(MSG_TYPE::CardDescI))
    EXPECT_NE(RVMessageManager::instance().GetMessage(r.id).find("<HP>"), std::string::npos) << r.name;
}

TEST(MessageContent, FilledArgumentsReadAsSentences) {
  Headless game;
  auto& m = RVMessageManager::instance();
  EXPECT_EQ(m.GetMessage(MSG::MainMenu_DeckSelectNameBase, {3}), "Deck 3");
  const std::string text = m.GetMessage(MSG::Title_TakeoverConfirmText, {"Mina", 12});
  EXPECT_NE(text.find("Mina"), std::string::npos);
  EXPECT_NE(text.find("12"), std::string::npos);
  EXPECT_EQ(text.find("<ARG"), std::string::npos);
}

// A count the game fills in reads right at 1 and at many: no "1" before a plural noun.
TEST(MessageContent, CountsReadRightForOneAndForMany) {
  Headless game;
  auto& m = RVMessageManager::instance();
  const std::regex onePlural("(^|[^0-9])1 [A-Za-z ]*(copies|crumbs|diamonds|cards|pcs)\\b");
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    const std::string texts[] = {
        m.GetMessage(MSG::MainMenu_CrushConfirmText, {"Hollow Doll", n, 10 * n, 5 * n}),
        m.GetMessage(MSG::MainMenu_EnhanceConfirmText, {"Hollow Doll", n, 10 * n, 2}),
        m.GetMessage(MSG::MainMenu_DuplicateConfirmText, {50 * n, "Hollow Doll", n}),
        m.GetMessage(MSG::MainMenu_CircleConfirmText, {100 * n, 2}),
        // A row of the card lists: the spare copies, a space, the unit.
        std::to_string(n) + " " + m.GetMessage(MSG::System_Sheet),
        // A reward: caption, count and unit.
        m.GetMessage(MSG::System_Crumb) + " " + std::to_string(n) + m.GetMessage(MSG::System_Num),
    };
    for (const std::string& text : texts) {
      EXPECT_FALSE(std::regex_search(text, onePlural)) << text;
      EXPECT_EQ(text.find("  "), std::string::npos) << "a doubled space in \"" << text << "\"";
    }
  }
}

TEST(MessageContent, TheGameFontIsInTheResourcesWithLatinAndJapaneseGlyphs) {
  Headless game;
  const std::string file = engine::gfx::Font::Resolve(RVMessageManager::kFontPath);
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(std::filesystem::exists(file.substr(0, file.size() - 4) + ".LICENSE")) << file;
  TTF_Font* face = engine::gfx::Font::Get(RVMessageManager::kFontPath, 20);
  ASSERT_NE(face, nullptr);
  for (char32_t c : {U'A', U'z', U'0', U'%', U'\u00D7', U'\u3042', U'\u30A2', U'\u6F22', U'\uFF3B'})
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << static_cast<unsigned>(c);
}


// The README names the hub's menus and the guide as the game shows them: each top menu entry by
// its label, never by the name its text id carries where that differs ("War" for Battle), and the
// guide by the name it gives itself in its first line, never by its character's full name.
TEST(MessageContent, TheReadmeNamesTheMenusAndTheGuideAsTheGameDoes) {
  Headless game;
  auto& m = RVMessageManager::instance();
  std::ifstream in(std::string(RV_SOURCE_DIR) + "/README.md");
  // As it reads: a name may be wrapped over two lines.
  const std::string readme = std::regex_replace(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), std::regex("\\s+"), " ");
  ASSERT_FALSE(readme.empty());
  auto mentions = [&](const std::string& name) {
    return std::regex_search(readme, std::regex("(^|[^A-Za-z])" + name + "([^A-Za-z]|$)"));
  };
  const struct {
    MSG label;
    const char* idName;  // the entry as its text id spells it
  } entries[] = {{MSG::MainMenu_MenuWar, "War"},
                 {MSG::MainMenu_MenuCollection, "Collection"},
                 {MSG::MainMenu_MenuPowerUp, "Power Up"},
                 {MSG::MainMenu_MenuCardGet, "Card Get"}};
  for (const auto& e : entries) {
    const std::string label = m.GetMessage(e.label);
    EXPECT_TRUE(mentions(label)) << "the README names no \"" << label << "\"";
    if (label != e.idName) EXPECT_FALSE(mentions(e.idName)) << "the README says \"" << e.idName << "\" for \"" << label << "\"";
  }
  std::smatch name;
  const std::string first = m.GetMessage(MSG::Tutorial_GameStartA001);
  ASSERT_TRUE(std::regex_search(first, name, std::regex("I am ([A-Z][a-z]+)"))) << first;
  EXPECT_TRUE(mentions(name[1].str())) << "the README does not call the guide " << name[1];
  EXPECT_FALSE(mentions("Nyarlathotep")) << "the README calls the guide by another name than \"" << name[1] << "\"";
}

}  // namespace
