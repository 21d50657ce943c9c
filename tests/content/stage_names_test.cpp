// Stage and world names that name a monster keep their promise: the stage (or some stage of the
// world) sends it, and a finale that names its boss ends with that boss.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "data/game_data.h"
#include "framework/message_manager.h"
#include "support/headless.h"

namespace {

// The names that name monsters, and whom they name.
struct Named {
  MSG name;
  std::vector<DATA> cards;
  bool boss = false;  // the stage's last enemy is the one named
};
const std::vector<Named> kNamed = {
    {MSG::StageName_3_7, {DATA::mubawa}},            // The Witch's Grove
    {MSG::StageName_3_10, {DATA::migo}, true},       // Harvest of the Mi-Go
    {MSG::StageName_4_9, {DATA::syantakuchou}},      // Peaks of the Shantaks
    {MSG::StageName_5_4, {DATA::igu}},               // Yig's Ravine
    {MSG::StageName_6_10, {DATA::igoronaku}, true},  // The Name of Y'golonac
    {MSG::StageName_7_8, {DATA::gadamon}},           // Black Pool of Ooze
    {MSG::StageName_8_9, {DATA::rigiku}},            // The Eye in the Waves
    {MSG::StageName_8_10, {DATA::kutolugua}, true},  // Cthugha Boils the Sea
    {MSG::StageName_9_5, {DATA::rigiku}},            // The Thousand Eyes
    {MSG::StageName_10_10, {DATA::azatosu}, true},   // The Blind Throne Awakens
    {MSG::WorldName_World10, {DATA::azatosu}},       // The Blind Throne
};

// Words that name a kind of monster without being a card's whole name.
const std::map<std::string, std::vector<DATA>> kKinds = {
    {"Spider", {DATA::renkumo}},    {"Gaunt", {DATA::naitogont}},  {"Ghoul", {}},
    {"Young", {DATA::kuroikoyagi}}, {"Black Goat", {DATA::syubu}}, {"Black Herd", {DATA::syubu}},
    {"Witch", {DATA::mubawa}},      {"Cat", {DATA::basuto}},       {"Hound", {DATA::thindarosuryouken}},
    {"Serpent", {DATA::hebi}},
};

class StageNameContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = new engine::testing::Headless;  // the build's resources
    data = new RVGameData;
    ASSERT_TRUE(data->Initialize()) << data->error();
  }
  static void TearDownTestSuite() {
    delete data;
    delete game;
    data = nullptr;
    game = nullptr;
  }

  // Every card a stage's script may send: its cards and the cards of its spawn groups.
  static std::set<DATA> Roster(const RVstageDBDataSubset& stage) {
    std::set<DATA> cards;
    for (const auto& row : stage.data()) {
      if (row->eventType() != EVENT_TYPE::Spawn) continue;
      if (IsCard(row->cardId())) {
        cards.insert(row->cardId());
      } else if (const auto* group = data->GetData<RVspawnGroupDataCommand>(row->cardId())) {
        for (int i = 0; i < RVspawnGroupDataCommand::kSlots; ++i)
          if (group->cardId(i) != DATA::none) cards.insert(group->cardId(i));
      }
    }
    return cards;
  }
  // The last card the script sends by name: the stage's boss (none when it only draws).
  static DATA Boss(const RVstageDBDataSubset& stage) {
    DATA boss = DATA::none;
    for (const auto& row : stage.data())
      if (row->eventType() == EVENT_TYPE::Spawn && IsCard(row->cardId())) boss = row->cardId();
    return boss;
  }
  static std::string Text(MSG id) {
    std::string t = RVMessageManager::instance().GetMessage(id);
    for (std::size_t at = t.find("<N>"); at != std::string::npos; at = t.find("<N>")) t.erase(at, 3);
    return t;
  }
  // The stages a name belongs to: its stage, or every stage of its world.
  static std::vector<const RVstageDBDataSubset*> StagesNamed(MSG name) {
    std::vector<const RVstageDBDataSubset*> out;
    for (const auto& stage : data->stageDBContainer().list())
      if (stage->head()->name() == name) out.push_back(stage.get());
    for (const auto& world : data->worldDBContainer().list())
      if (world->head()->name() == name)
        for (const auto& row : world->data())
          if (const auto* stage = data->stageDBContainer().Get(row->stageData())) out.push_back(stage);
    return out;
  }
  static bool IsWorld(MSG name) { return (static_cast<int>(name) >> 16) == static_cast<int>(MSG_TYPE::WorldName); }

  static engine::testing::Headless* game;
  static RVGameData* data;
};
engine::testing::Headless* StageNameContent::game = nullptr;
RVGameData* StageNameContent::data = nullptr;

TEST_F(StageNameContent, ANamedMonsterIsSentAndANamedBossEndsTheStage) {
  for (const Named& n : kNamed) {
    SCOPED_TRACE(Text(n.name));
    const auto stages = StagesNamed(n.name);
    ASSERT_FALSE(stages.empty()) << "no stage or world has this name";
    for (DATA card : n.cards) {
      int sending = 0;
      for (const RVstageDBDataSubset* stage : stages) sending += Roster(*stage).count(card) ? 1 : 0;
      // A stage sends what it names; a world sends it in one of its stages at least.
      if (IsWorld(n.name)) {
        EXPECT_GT(sending, 0) << EnumName(card) << " is sent by no stage of the world";
      } else {
        EXPECT_EQ(sending, static_cast<int>(stages.size())) << EnumName(card) << " is never sent";
      }
      if (n.boss)
        for (const RVstageDBDataSubset* stage : stages)
          EXPECT_EQ(Boss(*stage), card) << EnumName(stage->head()->id()) << " ends with " << EnumName(Boss(*stage));
    }
  }
}

// A name that holds a card's name, or a word for a kind of monster, is in the table above with
// those monsters, so that the first test holds it to them.
TEST_F(StageNameContent, EveryNameThatNamesAMonsterIsInTheTable) {
  std::map<std::string, std::vector<DATA>> words = kKinds;
  for (const auto& card : data->GetSubset<RVcardDBDataSubset>()->data())
    words[RVMessageManager::instance().GetMessage(card->name())].push_back(card->id());
  // Each word as a whole word, also as a plural or a possessive.
  std::vector<std::regex> wholes;
  for (const auto& entry : words)
    wholes.emplace_back("(^|[^\\w-])" + std::regex_replace(entry.first, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&") +
                        "(s|'s)?($|[^\\w-])");
  std::set<MSG> names;
  for (const auto& stage : data->stageDBContainer().list()) names.insert(stage->head()->name());
  for (const auto& world : data->worldDBContainer().list()) names.insert(world->head()->name());
  for (MSG name : names) {
    const std::string text = Text(name);
    auto whole = wholes.begin();
    for (const auto& [word, cards] : words) {
      if (!std::regex_search(text, *whole++)) continue;
      const Named* entry = nullptr;
      for (const Named& n : kNamed)
        if (n.name == name) entry = &n;
      if (!entry) {
        ADD_FAILURE() << "\"" << text << "\" names " << word << " but is not in the table";
        continue;
      }
      for (DATA card : cards) {
        bool listed = false;
        for (DATA d : entry->cards) listed = listed || d == card;
        EXPECT_TRUE(listed) << "\"" << text << "\" names " << EnumName(card) << ", which its entry leaves out";
      }
      EXPECT_FALSE(cards.empty()) << "\"" << text << "\" names " << word << ", a monster no card is";
    }
  }
}

}  // namespace
