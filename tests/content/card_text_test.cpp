// The cards' texts against what the cards do: every marker of a card's battle text and enemy text
// is filled in at any level, a text shows a power (<ACT>) exactly when the card's effect has a
// number to show, and the guide's line on a card speaks of the role the card plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enum_names.h"
#include "data/game_data.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "support/shipped_data.h"

namespace {

class CardText : public rvtest::ShippedData {};

// Whether the card's effect gives <ACT> a number (its attack's damage, or its support's healing).
bool HasPower(const RVcardDBDataCommand& card) {
  RVGameManager& game = RVGameManager::instance();
  game.SetCurrentCard(&card, 0);
  const bool power = game.ReflectCardParam("<ACT>") != "<ACT>";
  game.SetCurrentCard(nullptr, 0);
  return power;
}

TEST_F(CardText, EveryMarkerIsFilledAndAPowerShowsExactlyWhenTheEffectHasOne) {
  RVGameManager& game = RVGameManager::instance();
  RVMessageManager& messages = RVMessageManager::instance();
  int checked = 0;
  for (const auto& card : data().GetSubset<RVcardDBDataSubset>()->data()) {
    SCOPED_TRACE(std::string(EnumName(card->id())));
    const bool power = HasPower(*card);
    for (MSG text : {card->desc(), card->descI()}) {
      const std::string raw = messages.GetMessage(text);
      if (raw.empty()) continue;
      ++checked;
      EXPECT_EQ(raw.find("<ACT>") != std::string::npos, power) << raw;
      for (int lv : {0, 49, 99}) {
        game.SetCurrentCard(card.get(), lv);
        const std::string filled = game.ReflectCardParam(raw);
        EXPECT_EQ(filled.find('<'), std::string::npos) << filled;
      }
      game.SetCurrentCard(nullptr, 0);
    }
  }
  EXPECT_GT(checked, 150);
}

// What the guide's line on a card must speak of, by the card's role: one of these words.
std::vector<std::string> RoleWords(const RVcardDBDataCommand& card) {
  const bool attacks = card.effectType() == EFFECT_TYPE::Attack || card.effectType() == EFFECT_TYPE::Azathoth ||
                       card.effectType() == EFFECT_TYPE::Hastalyk;
  if (attacks && card.priorityType() == PRIORITY_TYPE::Circle) return {"enemy circle"};
  if (attacks && card.actionType() == ACTION_TYPE::FarAttack) return {"behind the front", "from the back"};
  if (attacks) return {"front", "Up close", "heavy ones", "arrives"};
  switch (card.effectType()) {
    case EFFECT_TYPE::Summon: return {"friends"};
    case EFFECT_TYPE::Mana: return {"mana"};
    case EFFECT_TYPE::Support:
    case EFFECT_TYPE::Cthylla: return HasPower(card) ? std::vector<std::string>{"healer", "alive"} : std::vector<std::string>{"stronger"};
    default: return {};
  }
}

TEST_F(CardText, TheGuidesLineOnACardSpeaksOfItsRole) {
  RVMessageManager& messages = RVMessageManager::instance();
  int checked = 0;
  for (const auto& card : data().GetSubset<RVcardDBDataSubset>()->data()) {
    const std::string line = messages.GetMessage(card->descN());
    const std::vector<std::string> words = RoleWords(*card);
    if (line.empty() || words.empty()) continue;
    ++checked;
    bool said = false;
    for (const std::string& w : words) said = said || line.find(w) != std::string::npos;
    EXPECT_TRUE(said) << EnumName(card->id()) << ": " << line;
  }
  EXPECT_GT(checked, 150);
}

}  // namespace
