// The stage info window over the live hub on the real stages: the staged stage's texts, its
// enemy rows, the enemy page and its text toggle, OK and close, and the tutorials' shut close.
#include "menu/stage/stage_info_window.h"

#include <gtest/gtest.h>

#include "data/card_table.h"
#include "data/game_data.h"
#include "menu/hub_fixture.h"
#include "menu/stage/stage_info_item_api.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

// The fixture holds the running hub and a pointer to the window inside its scene. The pointer
// stays null until Open has run, so every test calls Open first.
class StageInfo : public ::testing::Test {
 protected:
  // Open stages the choice by hand instead of tapping through the world and stage lists. The
  // numbers and the sheet go to the game manager before the event is sent, because the event
  // carries no arguments and the window has to find them there. stageNo counts from 0. A failed
  // ASSERT in here leaves only Open, not the test that called it.
  void Open(SHEET stage, int worldNo, int stageNo, const rvtest::HubFixture::Setup& setup = rvtest::AllTutorialsClear) {
    hub.Start(setup, /*recording=*/false);
    window = hub.scene->Window<RVStageInfoWindow>(SLOT::StageInfoWindow);
    ASSERT_NE(window, nullptr);
    RVGameManager& gm = RVGameManager::instance();
    gm.SetWorldNo(worldNo);
    gm.SetStageNo(stageNo);
    gm.SetStageData(gm.gameData()->stageDBContainer().Get(stage));
    hub.scene->EventCallback(RVMainMenuEvent::OpenStageInfoWindow, {});
    hub.Settle();
    hub.log.clear();
  }
  // The lookup is dereferenced unchecked, so the id must have a card row; DATA::none is not for
  // this helper.
  const RVcardDBDataCommand& Card(DATA id) { return *RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(id); }
  rvtest::HubFixture hub;
  RVStageInfoWindow* window = nullptr;
};

TEST_F(StageInfo, ShowsTheStagedStageOneBasedWithItsEnemiesAtTheirHighestLevel) {
  Open(SHEET::stage_0105, 1, 4);
  RVGameManager& gm = RVGameManager::instance();
  const RVstageDBDataSubset& stage = *gm.stageData();
  EXPECT_EQ(window->stageTitle()->titleLabel()->text(), "1-5");
  std::string name = Text(stage.head()->name());
  // Each pass searches from the start again and swaps the three characters of one marker for a
  // newline. The replacement holds no marker, so the loop ends.
  for (std::size_t at; (at = name.find("<N>")) != std::string::npos;) name.replace(at, 3, "\n");
  EXPECT_EQ(window->stageTitle()->valueLabel()->text(), name) << "each marker starts a new line";
  // Ranks and levels are kept from 0 and shown from 1: a stored 0 reads "1" here and "Lv.1" in an
  // enemy row.
  EXPECT_EQ(window->rankTitle()->valueLabel()->text(), std::to_string(stage.head()->lv() + 1));
  EXPECT_EQ(window->manaParam(0)->text(), std::to_string(stage.head()->manaRateR()) + Text(MSG::System_PercentL));
  EXPECT_EQ(window->manaParam(3)->text(), std::to_string(stage.head()->manaRateY()) + Text(MSG::System_PercentL));
  // The expected rows come from the same function the item test checks on small data, so this part
  // covers how the window shows them. The check for an empty list keeps the loop below from
  // passing without comparing anything.
  const auto enemies = RVStageEnemies(stage, *gm.gameData());
  ASSERT_FALSE(enemies.empty());
  ASSERT_EQ(window->list()->itemCount(), static_cast<int>(enemies.size()));
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    auto* row = dynamic_cast<RVStageInfoItem*>(window->list()->GetItemFromIndex(static_cast<int>(i)));
    EXPECT_EQ(row->cardId(), enemies[i].cardId);
    EXPECT_EQ(row->lvLabel()->text(), "Lv." + std::to_string(enemies[i].level + 1));
  }
  EXPECT_TRUE(window->closeButton()->isEnabled());
  EXPECT_TRUE(window->enemyListBase()->activeSelf());
  EXPECT_FALSE(window->enemyInfoBase()->activeSelf());
}

TEST_F(StageInfo, AReusedRowWhoseCardHasNoRowShowsNoPicture) {
  Open(SHEET::stage_0105, 1, 4);
  auto* row = dynamic_cast<RVStageInfoItem*>(window->list()->GetItemFromIndex(0));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->image()->object().activeSelf()) << "the enemy's picture has arrived";
  const DATA enemy = row->cardId();
  // The row is filled again in place, with no card but level 2, so the label must still change, to
  // "Lv.3", while the picture goes.
  row->Initialize(nullptr, {}, {DATA::none, 2});
  hub.Settle();
  EXPECT_FALSE(row->image()->object().activeSelf());
  EXPECT_EQ(row->lvLabel()->text(), "Lv.3");
  // Nor does a picture asked for just before, arriving after the row was given no card.
  row->Initialize(nullptr, {}, {enemy, 0});
  // No Settle stands between this call and the one before it. With one, the first picture would
  // have arrived already and the late arrival would go untested.
  row->Initialize(nullptr, {}, {DATA::none, 0});
  hub.Settle();
  EXPECT_FALSE(row->image()->object().activeSelf());
  // Giving the card back shows that an empty turn does not leave the row without pictures for
  // good.
  row->Initialize(nullptr, {}, {enemy, 0});
  hub.Settle();
  EXPECT_TRUE(row->image()->object().activeSelf());
}

TEST_F(StageInfo, AnEnemysPageTurnsBetweenItsBattleTextAndItsLore) {
  Open(SHEET::stage_0105, 1, 4);
  auto* row = dynamic_cast<RVStageInfoItem*>(window->list()->GetItemFromIndex(0));
  hub.Tap(*row->object().GetComponent<engine::ui::Button>());
  hub.Settle();
  ASSERT_FALSE(window->enemyListBase()->activeSelf());
  ASSERT_TRUE(window->enemyInfoBase()->activeSelf());
  const RVcardDBDataCommand& card = Card(row->cardId());
  // Compared by address: the window must hold the game data's own row, not a copy.
  EXPECT_EQ(window->current(), &card);
  EXPECT_EQ(window->enemyNameLabel()->text(), Text(card.name()));
  EXPECT_EQ(window->enemyLvLabel()->text(), row->lvLabel()->text());
  RVGameManager& gm = RVGameManager::instance();
  // ReflectCardParam takes only the text, so the card and level it fills in have to be set on the
  // game manager first. They are cleared right after, so that the expected text is the only thing
  // this step leaves behind.
  gm.SetCurrentCard(&card, row->level());
  const std::string ability = gm.ReflectCardParam(Text(card.descI()));
  gm.SetCurrentCard(nullptr, -1);
  EXPECT_EQ(window->enemyDescLabel()->text(), ability) << "the numbers at the enemy's level";
  EXPECT_EQ(gm.currentCard(), nullptr) << "the current card is cleared again";
  // The first click turns from the ability text to the book text, the second turns back.
  window->OnClickDescButton();
  EXPECT_EQ(window->enemyDescLabel()->text(), Text(card.book()));
  window->OnClickDescButton();
  EXPECT_EQ(window->enemyDescLabel()->text(), ability);
  window->OnClickBackButton();
  EXPECT_TRUE(window->enemyListBase()->activeSelf());
  // A reopening starts on the list.
  window->Callback({row->cardId(), 3});
  EXPECT_EQ(window->enemyLvLabel()->text(), "Lv.4");
  // The level is taken over even when the card has no row: currentLv becomes 1, while the enemy
  // page opened by the call before stays up.
  window->Callback({DATA::none, 1});
  EXPECT_EQ(window->currentLv(), 1);
  EXPECT_TRUE(window->enemyInfoBase()->activeSelf()) << "a card without a row changes nothing shown";
  hub.scene->EventCallback(RVMainMenuEvent::OpenStageInfoWindow, {});
  hub.Settle();
  EXPECT_TRUE(window->enemyListBase()->activeSelf());
}

TEST_F(StageInfo, OkAsksForTheDeckListInItsBattleStyleAndCloseGoesBackToTheStages) {
  Open(SHEET::stage_0105, 1, 4);
  // The mode is set by hand because Open skips the stage list, whose tap ends in this mode. The
  // DeckSelect check below then starts from a known state.
  hub.scene->SetMode(RVMainMenuMode::StageInfo);
  hub.Tap(*window->okButton());
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::DeckSelect);
  auto* decks = hub.scene->Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
  EXPECT_EQ(decks->style(), RVDeckSelectWindowBase::STYLE::StageSelect);
  // Closing with None asks for no next menu, so the info window can be opened again for the second
  // half, its close button.
  decks->Close(RVMainMenuEvent::None, {});
  hub.Settle();
  hub.scene->EventCallback(RVMainMenuEvent::OpenStageInfoWindow, {});
  hub.Settle();
  hub.log.clear();
  hub.Tap(*window->closeButton());
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::StageSelect);
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(hub.lock(), 0);
}

// Before the third battle the way on is OK only.
TEST_F(StageInfo, TheTutorialsShutTheCloseButton) {
  Open(SHEET::stage_0004, 0, 3, [](RVMainInfo& info) {
    rvtest::AllTutorialsClear(info);
    // The order matters: AllTutorialsClear runs first, then this one flag is taken back. The other
    // way round the flag would be set again and the button would be open.
    info.ResetTutorialClear(TUTORIAL_ID::BattleC);
  });
  EXPECT_FALSE(window->closeButton()->isEnabled());
  // The tap goes to the disabled button on purpose: besides looking shut, it must leave the window
  // open.
  hub.Tap(*window->closeButton());
  hub.Settle();
  EXPECT_TRUE(window->object().activeSelf());
}

}  // namespace
