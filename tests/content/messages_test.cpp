// The shipped message texts, as the build compiled them into the resources.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
