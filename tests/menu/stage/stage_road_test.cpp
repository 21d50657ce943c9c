// The road from the hub into a battle and back, and a card draw after it, all by taps on the live
// hub over the built resources and the real save files: the first world and its first open stage
// after the tutorials, the stage info, a deck, the battle won, the stage cleared in the save; then
// a normal shuffle draw paid with crumbs, a card picked, and that card in the save.
#include <gtest/gtest.h>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "data/game_data.h"
#include "framework/scene.h"
#include "menu/ad_window.h"
#include "menu/deck/deck_select_window.h"
#include "menu/draw/card_get_menu.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/hub_fixture.h"
#include "menu/payment_window.h"
#include "menu/stage/stage_info_window.h"
#include "menu/stage/stage_select_item.h"
#include "menu/stage/stage_select_menu.h"
#include "menu/stage/world_select_menu.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;
using MODE = RVMainMenuMode;

RVMainInfo Saved() {
  std::vector<nrbf::Value> records;
  RVMainInfo saved;
  if (RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records) && !records.empty()) saved.Load(records[0]);
  return saved;
}

// Stands in for the battle scene: it wins the stage the hub staged, as a won battle leaves the
// record (the stage cleared, saved), and goes back to the hub.
class BattleWon final : public RVScene {
 public:
  void OnFirstFrame() override {
    RVScene::OnFirstFrame();
    StartRoutine(CWin());
  }
  engine::Routine CWin() {
    RVGameManager& gm = RVGameManager::instance();
    RVNetworkManager* net = RVNetworkManager::instance();
    deckIndex = gm.deckIndex();
    if (const RVstageDBDataSubset* stage = gm.stageData()) {
      fought = stage->head()->id();
      net->mainInfo().SetStageClear(fought);
    }
    co_await net->SaveData([](NETWORK_RESULT) {});
    ChangeScene(SCENE::MainMenu);
  }
  static inline SHEET fought = SHEET::none;
  static inline int deckIndex = -1;
};

TEST(StageRoad, FromTheHubIntoAStageWithADeckAndBackThenADrawPaidWithCrumbs) {
  rvtest::HubFixture hub;
  hub.game.world().RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("MainGame").AddComponent<BattleWon>(); });
  hub.Start(
      [](RVMainInfo& info) {
        rvtest::AllTutorialsClear(info);
        for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003, SHEET::stage_0004}) info.SetStageClear(s);
        info.SetDeckName(1, "Road deck");
        info.SetDeck(1, 0, DATA::zonbi);
      },
      /*recording=*/false);
  RVGameManager& gm = RVGameManager::instance();
  gm.SetDeckIndex(-1);

  // The first world as listed, and its first open stage.
  hub.Tap(*hub.topMenu().button(RVMainMenu::BUTTON::War));
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), MODE::WorldSelect);
  auto* worlds = hub.scene->Window<RVWorldSelectMenu>(SLOT::WorldSelectMenu);
  ASSERT_GT(worlds->list()->itemCount(), 0);
  hub.Tap(*dynamic_cast<RVWorldSelectItem*>(worlds->list()->GetItemFromIndex(0))->button());
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), MODE::StageSelect);
  auto* stages = hub.scene->Window<RVStageSelectMenu>(SLOT::StageSelectMenu);
  ASSERT_GT(stages->list()->itemCount(), 0);
  auto* row = dynamic_cast<RVStageSelectItem*>(stages->list()->GetItemFromIndex(0));
  const SHEET stage = row->stage()->head()->id();
  EXPECT_FALSE(hub.record().IsStageClear(stage)) << "the newest open stage is not cleared yet";
  hub.Tap(*row->button());
  hub.Settle();

  // The stage info, then the deck list in its battle style: the named deck is chosen.
  ASSERT_EQ(hub.scene->mode(), MODE::StageInfo);
  auto* info = hub.scene->Window<RVStageInfoWindow>(SLOT::StageInfoWindow);
  EXPECT_GT(info->list()->itemCount(), 0) << "the stage's enemies";
  hub.Tap(*info->okButton());
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), MODE::DeckSelect);
  auto* decks = hub.scene->Window<RVDeckSelectWindow>(SLOT::DeckSelectWindow);
  EXPECT_EQ(gm.deckIndex(), 1);
  ASSERT_EQ(decks->list()->itemCount(), 1) << "only named decks";
  hub.Tap(*decks->okButton());

  // The battle, won, and back in the hub.
  for (int i = 0; i < 300 && hub.game.world().sceneName() != "MainGame"; ++i) hub.game.Step();
  ASSERT_EQ(hub.game.world().sceneName(), "MainGame");
  for (int i = 0; i < 300 && hub.game.world().sceneName() != "MainMenu"; ++i) hub.game.Step();
  ASSERT_EQ(hub.game.world().sceneName(), "MainMenu");
  EXPECT_EQ(BattleWon::fought, stage);
  EXPECT_EQ(BattleWon::deckIndex, 1);
  hub.scene = hub.game.world().FindComponent<RVMainMenuScene>();
  ASSERT_NE(hub.scene, nullptr);
  hub.RunUntilRun();
  EXPECT_TRUE(Saved().IsStageClear(stage));

  // A normal shuffle draw paid with crumbs.
  const int crumbs = hub.record().crumb();
  hub.Tap(*hub.topMenu().button(RVMainMenu::BUTTON::CardGet));
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), MODE::CardGet);
  hub.Tap(*hub.scene->Window<RVCardGetMenu>(SLOT::CardGetMenu)->shuffleButton());
  hub.Settle();
  ASSERT_EQ(hub.scene->mode(), MODE::Shuffle);
  auto* draw = hub.scene->Window<RVShuffleMenu>(SLOT::ShuffleMenu);
  hub.Tap(*draw->normalButton()->button());
  hub.Settle();
  hub.Tap(*hub.scene->paymentWindow()->okButton());
  auto until = [&](auto done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) hub.game.Step();
    return done();
  };
  ASSERT_TRUE(until([&] { return draw->mode() == RVShuffleMenu::MODE::Info && hub.lock() == 0; }, 600));
  EXPECT_EQ(hub.record().crumb(), crumbs - RVCardGetButton::Price(RVCardGetButton::STYLE::ShuffleNormal));
  hub.Tap(*draw->startButton());
  ASSERT_TRUE(until([&] { return draw->mode() == RVShuffleMenu::MODE::Select; }, 1200));
  const engine::Vec3 at = RVUtility::GetWorldPosition(draw->card(7)->object());
  hub.game.Tap({at.x, at.y});
  ASSERT_TRUE(until([&] { return draw->isCompleted() && draw->mode() == RVShuffleMenu::MODE::Info && hub.lock() == 0; }, 900));
  const DATA picked = draw->card(7)->cardId();
  const int before = hub.record().GetCardNum(picked);
  hub.Tap(*draw->startButton());
  hub.Settle();
  ASSERT_TRUE(hub.scene->adWindow()->object().activeSelf());
  hub.Tap(*hub.scene->adWindow()->getButton());
  ASSERT_TRUE(until([&] { return !draw->shuffleField()->activeSelf() && hub.lock() == 0; }, 300));
  const RVMainInfo saved = Saved();
  EXPECT_TRUE(saved.ContainsCard(picked));
  EXPECT_EQ(saved.GetCardNum(picked), before + 1);
  EXPECT_EQ(saved.crumb(), crumbs - RVCardGetButton::Price(RVCardGetButton::STYLE::ShuffleNormal));
  EXPECT_FALSE(saved.IsExistCardGetData());
}

}  // namespace
