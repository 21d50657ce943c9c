// The pause window over a live battle: its enemy list is the stage's (as the hub shows it), each
// at the highest level the script gives it, and an enemy's page turns between its ability at that
// level and its lore, starting on the ability for every enemy tapped.
#include "battle/pause_window.h"

#include <gtest/gtest.h>

#include "battle/main_game_scene.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "framework/list_view.h"
#include "menu/stage/stage_info_item_api.h"
#include "support/battle_scene.h"

namespace {

class PauseWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Start(SHEET::stage_0105, 10);
    f.Tap(*f.scene->optionButton());
    f.Settle();
    window = f.scene->pauseWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->object().activeInHierarchy());
  }
  RVStageInfoItem* Row(int i) const { return dynamic_cast<RVStageInfoItem*>(window->list()->GetItemFromIndex(i)); }
  std::string Ability(const RVcardDBDataCommand& card, int level) const {
    RVGameManager& gm = RVGameManager::instance();
    gm.SetCurrentCard(&card, level);
    std::string text = gm.ReflectCardParam(RVMessageManager::instance().GetMessage(card.descI()));
    gm.SetCurrentCard(nullptr, -1);
    return text;
  }
  void TapRow(int i) {
    f.Tap(*Row(i)->object().GetComponent<engine::ui::Button>());
    f.Settle();
  }

  rvtest::BattleSceneFixture f;
  RVPauseWindow* window = nullptr;
};

TEST_F(PauseWindow, ListsTheStagesEnemiesEachAtItsHighestLevel) {
  RVGameManager& gm = RVGameManager::instance();
  const auto enemies = RVStageEnemies(*gm.stageData(), *gm.gameData());
  ASSERT_GE(enemies.size(), 2u);
  ASSERT_EQ(window->list()->itemCount(), static_cast<int>(enemies.size()));
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    RVStageInfoItem* row = Row(static_cast<int>(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->cardId(), enemies[i].cardId) << i;
    EXPECT_EQ(row->level(), enemies[i].level) << i;
    EXPECT_EQ(row->lvLabel()->text(), "Lv." + std::to_string(enemies[i].level + 1)) << i;
  }
}

TEST_F(PauseWindow, AnEnemysPageTurnsBetweenItsAbilityAndItsLore) {
  TapRow(0);
  ASSERT_TRUE(window->isDetailShown());
  const RVcardDBDataCommand& first = *window->current();
  EXPECT_EQ(first.id(), Row(0)->cardId());
  const std::string ability = Ability(first, Row(0)->level());
  const std::string lore = RVMessageManager::instance().GetMessage(first.book());
  ASSERT_NE(ability, lore);
  EXPECT_EQ(window->descLabel()->text(), ability) << "the numbers at the enemy's level";
  EXPECT_EQ(RVGameManager::instance().currentCard(), nullptr) << "the current card is cleared again";
  for (const std::string& expected : {lore, ability, lore}) {
    f.Tap(*window->descButton());
    f.Settle();
    EXPECT_EQ(window->descLabel()->text(), expected);
  }
  // Back to the list, another enemy: its page starts on its ability.
  window->OnClickEnemyBackButton();
  EXPECT_FALSE(window->isDetailShown());
  TapRow(1);
  EXPECT_EQ(window->descLabel()->text(), Ability(*window->current(), Row(1)->level()));
  f.Tap(*window->descButton());
  f.Settle();
  EXPECT_EQ(window->descLabel()->text(), RVMessageManager::instance().GetMessage(window->current()->book()));
}

}  // namespace
