// The whole game as a new player plays it, headless, in one world over the built resources and an
// empty data folder: the title, the policy, a name, the first tutorial battle, the hub and its
// tutorial scripts with the tutorial battles they lead to, until the last tutorial flag is set;
// then a stage of the first world won with auto play. Every scene is the real one and every change
// of scene the game's own. A generic driver plays: a tutorial waiting for a tap gets a tap on its
// catcher, a button it has lifted gets a tap, a summon it waits for gets a hand card dragged onto
// the circle, a battle without a tutorial gets auto play, the result windows get their next
// buttons; where a script has ended and left the way open, the menu in front gets what a player
// would give it (the button the script lifted last, the one enabled top button, the first world,
// the newest stage, OK, the draw and its card, a deck name, the deck filled and saved, a card that
// can be powered up). A frame budget keeps it from hanging; where it stands still it fails naming the scene,
// the script and its token. A second start from the saved folder is a continuing player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "battle/field/mana_orb.h"
#include "battle/field/summon_circle.h"
#include "battle/hand/battle_card.h"
#include "battle/main_game_scene.h"
#include "battle/result/exp_window.h"
#include "battle/result/game_clear.h"
#include "battle/result/mvp_window.h"
#include "common/const.h"
#include "data/main_info.h"
#include "engine/services/preferences.h"
#include "menu/deck/deck_select_window.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/enhance_menu.h"
#include "menu/deck/deck_edit_menu.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/main_menu_scene.h"
#include "menu/name_input_window.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"
#include "menu/stage/stage_info_window.h"
#include "menu/stage/stage_select_item.h"
#include "menu/stage/stage_select_menu.h"
#include "menu/stage/world_select_menu.h"
#include "menu/top_menu.h"
#include "support/battle_scene.h"
#include "title/title_fixture.h"
#include "title/tutorial/tutorial_data.h"
#include "title/tutorial/tutorial_manager.h"

namespace {

using rvtest::Shown;

// Whether a button shows and takes taps.
bool Usable(const engine::ui::Button* b) { return b && Shown(b) && b->isEnabled(); }

class NewPlayer {
 public:
  explicit NewPlayer(rvtest::TitleFixture& t) : t(t) {}

  std::string scene() { return t.game.world().sceneName(); }

  // One frame of play: one action when the screen offers one, else a step.
  void Play() {
    ++frame;
    const std::string name = scene();
    Watch(name);
    bool acted = false;
    if (name == RVTitleSceneLayout::kScene) acted = PlayTitle();
    else if (name == "MainGame") acted = PlayBattle();
    else if (name == "MainMenu") acted = PlayHub();
    if (acted) {
      still = 0;
      ++actions;
    } else {
      t.game.Step();
      ++still;
    }
  }

  // Plays until `done` answers true, at most `budget` frames and never more than `stuck` frames
  // without an action; answers whether it got there.
  bool PlayUntil(const std::function<bool()>& done, int budget, int stuck = 6000) {
    still = 0;
    for (int i = 0; i < budget && !done(); ++i) {
      if (still > stuck) return false;
      Play();
    }
    return done();
  }

  // Where the run stands, for a failure.
  std::string Where() {
    std::ostringstream os;
    os << "scene " << scene() << " after " << frame << " frames and " << actions << " actions";
    if (RVTutorialManager* m = RVTutorialManager::instance()) {
      os << "; script " << EnumName(m->id()) << " at token " << m->index() << (m->isTapWait() ? ", waiting for a tap" : "")
         << (m->isBattleWait() ? ", waiting on the battle" : "") << ", " << m->lifted().size() << " lifted";
    }
    if (auto* hub = t.game.world().FindComponent<RVMainMenuScene>()) {
      os << "; hub mode " << EnumName(hub->mode()) << ", usable:";
      for (engine::ui::Button* b : t.game.world().FindComponents<engine::ui::Button>())
        if (Usable(b)) os << " " << (b->object().parent() ? b->object().parent()->name() + "/" : "") << b->object().name();
      os << "; touch lock " << RVGameManager::instance().partitionCount() << (Calm() ? "" : ", busy");
    }
    if (auto* battle = t.game.world().FindComponent<RVMainGameScene>()) os << "; battle mode " << EnumName(battle->mode());
    return os.str();
  }

  int frame = 0, actions = 0, still = 0;
  std::string playerName = "Nyx";
  std::vector<TUTORIAL> ran;   // the scripts in the order they began
  int hubDiamondsGiven = 0;    // the rises of the record's diamonds in the hub

 private:
  void Watch(const std::string& name) {
    if (RVTutorialManager* m = RVTutorialManager::instance(); m && (m->isTapWait() || !m->lifted().empty() || m->index() > 0)) {
      if (ran.empty() || ran.back() != m->id()) ran.push_back(m->id());
      if (!m->lifted().empty()) lastLifted = m->lifted().back().object;
    }
    const int diamonds = t.net ? t.net->mainInfo().diamond() : 0;
    if (name == "MainMenu" && lastScene == name && diamonds > lastDiamonds) hubDiamondsGiven += diamonds - lastDiamonds;
    lastDiamonds = diamonds;
    lastScene = name;
  }
  int lastDiamonds = 0;
  std::string lastScene;
  // What the script lifted last: once the script has put it back, the way it shows.
  engine::Weak<engine::Object> lastLifted;

  // No fade and no touch lock (window tweens have had the frames of `still` to end; some tweens
  // loop for ever).
  bool Calm() const {
    const RVFadeManager* fade = RVFadeManager::instance();
    return !(fade && fade->isFading()) && RVGameManager::instance().partitionCount() == 0;
  }
  // A tap on `b` once it is usable and the screen stands still.
  bool TapWhenStill(const engine::ui::Button* b, int settled = 30) {
    if (!Usable(b) || !Calm() || still < settled) return false;
    t.game.Tap(t.At(*b));
    return true;
  }

  bool PlayTitle() {
    RVTitleScene* s = t.game.world().FindComponent<RVTitleScene>();
    if (!s || !Calm() || still < 20) return false;
    switch (s->mode()) {
      case RVTitleScene::MODE::Logo:
        if (s->logoState() != 1) return false;
        t.game.Tap({0, 0});
        return true;
      case RVTitleScene::MODE::Run: t.game.Tap({0, 0}); return true;
      case RVTitleScene::MODE::Policy: return TapWhenStill(s->policyWindow()->okButton());
      case RVTitleScene::MODE::Initialize:
        if (Shown(s->initializeWindow())) s->initializeWindow()->nameInput()->SetValue(playerName);
        return TapWhenStill(s->initializeWindow()->okButton());
      default: return false;
    }
  }

  // A tutorial in front: a tap for its catcher, or the first usable button it has lifted.
  bool PlayTutorial(engine::Vec2 catcher) {
    RVTutorialManager* m = RVTutorialManager::instance();
    if (!m) return false;
    if (m->isTapWait()) {
      if (still < 2) return false;
      t.game.Tap(catcher);
      return true;
    }
    for (const RVTutorialManager::Lifted& l : m->lifted()) {
      engine::Object* o = l.object.get();
      if (!o) continue;
      std::vector<engine::ui::Button*> buttons = o->GetComponentsInChildren<engine::ui::Button>();
      for (engine::ui::Button* b : buttons)
        if (TapWhenStill(b, 30)) return true;
    }
    return false;
  }

  bool ManaOnTheField() {
    const auto& list = RVActorManager::instance()->list();
    return std::any_of(list.begin(), list.end(), [](RVActor* a) { return dynamic_cast<RVMana*>(a) != nullptr; });
  }
  // A playable card dragged from the hand onto the player's circle.
  bool Summon() {
    if (RVBattleCard::sDragging() || !RVCardManager::instance() || !RVActorManager::instance()) return false;
    for (RVBattleCard* card : RVCardManager::instance()->cards()) {
      if (!card || !card->enable() || card->tweening()) continue;
      const engine::Vec2 circle = rvtest::UiPoint(RVActorManager::instance()->playerCircle()->object());
      // The art stands 100 above the finger.
      t.game.Drag(rvtest::UiPoint(card->object()), circle - engine::Vec2{0, 100}, 12);
      return true;
    }
    return false;
  }

  bool PlayBattle() {
    RVMainGameScene* s = t.game.world().FindComponent<RVMainGameScene>();
    if (!s) return false;
    switch (s->mode()) {
      case RVMainGameMode::Run: {
        if (PlayTutorial({0, 120})) return true;
        // The script done (or none): the battle's buttons are the player's again.
        if (RVCardManager::instance()->isAutoMode()) return false;
        if (Usable(s->pauseButton()) && still > 60) {
          RVCardManager::instance()->SetAutoMode(true);
          s->OnClickMoreBoostButton();
          return true;
        }
        // A script standing still with no orb on its way waits for a summon.
        if (still > 120 && !ManaOnTheField()) return Summon();
        return false;
      }
      case RVMainGameMode::Win: {
        RVGameClear* clear = s->gameClear();
        if (!clear) return false;
        switch (clear->mode()) {
          case RVGameClearMode::Loop:
            if (!Calm() || still < 30) return false;
            t.game.Tap({0, -100});
            return true;
          case RVGameClearMode::MVP: return TapWhenStill(clear->mvpWindow()->nextButton());
          case RVGameClearMode::RankUp: return TapWhenStill(clear->rankUpWindow()->backButton());
          case RVGameClearMode::Exp:
            return clear->expWindow()->mode() == RVExpWindow::MODE::Input && TapWhenStill(clear->expWindow()->nextButton());
          case RVGameClearMode::Result: return TapWhenStill(clear->resultWindow()->nextButton());
          default: return false;
        }
      }
      default: return false;
    }
  }

  bool PlayHub() {
    RVMainMenuScene* s = t.game.world().FindComponent<RVMainMenuScene>();
    if (!s) return false;
    if (PlayTutorial({0, 0})) return true;
    if (road) return PlayRoad(*s);
    if (still < 60 || !Calm()) return false;
    if (RVTutorialManager* m = RVTutorialManager::instance(); m && m->lifted().empty())
      if (engine::Object* o = lastLifted.get())
        for (engine::ui::Button* b : o->GetComponentsInChildren<engine::ui::Button>())
          if (TapWhenStill(b)) {
            lastLifted = {};
            return true;
          }
    // A script that ended leaves one top menu button enabled: the way it leads.
    RVMainMenu* top = s->mainMenu();
    if (s->mode() == RVMainMenuMode::Run && top && Shown(top) && still > 60) {
      engine::ui::Button* only = nullptr;
      int enabled = 0;
      for (int i = 0; i < 5; ++i)
        if (engine::ui::Button* b = top->button(static_cast<RVMainMenu::BUTTON>(i)); Usable(b)) ++enabled, only = b;
      if (enabled == 1) return TapWhenStill(only);
    }
    // Elsewhere what the screen offers: the first world, the newest stage, OK.
    if (s->mode() != RVMainMenuMode::Run) return PlayRoad(*s);
    return false;
  }

  // With the tutorials done: the war button, the first world, its newest open stage, the stage
  // info's OK and the deck list's OK.
  bool PlayRoad(RVMainMenuScene& s) {
    using SLOT = RVMainMenuRoster::SLOT;
    if (!Calm() || still < 20) return false;
    // A dialog in front: its way on.
    if (TapWhenStill(s.paymentWindow()->okButton()) || TapWhenStill(s.adWindow()->getButton()) ||
        TapWhenStill(s.confirmWindow()->okButton()) || TapWhenStill(s.noticeWindow()->okButton()))
      return true;
    // The news the hub opens once the tutorials are done: read and closed.
    for (engine::ui::Button* b : t.game.world().FindComponents<engine::ui::Button>())
      if (b->object().name() == "CloseButton" && b->object().parent() &&
          b->object().parent()->name() == "MainMenuInformationWindow" && TapWhenStill(b))
        return true;
    switch (s.mode()) {
      case RVMainMenuMode::CardEdit: {
        // The first card of the list, to power up.
        auto* cards = s.Window<RVCardEditMenu>(SLOT::CardEditMenu);
        if (!cards || cards->list()->itemCount() == 0 || still < 60) return false;
        auto* row = dynamic_cast<RVDeckEditItem*>(cards->list()->GetItemFromIndex(0));
        if (!row) return false;
        t.game.Tap(rvtest::UiPoint(row->object()));
        return true;
      }
      case RVMainMenuMode::Enhance: {
        auto* enhance = s.Window<RVEnhanceMenu>(SLOT::EnhanceMenu);
        if (!enhance) return false;
        if (TapWhenStill(enhance->execButton())) return true;
        // A card without spare copies: the next card.
        for (engine::ui::Button* b : enhance->object().GetComponentsInChildren<engine::ui::Button>())
          if (b->object().name() == RVEnhanceMenuLayout::kNextButton) return TapWhenStill(b, 60);
        return false;
      }
      case RVMainMenuMode::DeckEdit: {
        // The new deck filled with the first cards not in it yet, then saved.
        auto* editor = s.Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
        if (!editor) return false;
        if (TapWhenStill(editor->saveButton())) return true;
        if (static_cast<int>(editor->deckList().size()) >= RVConst::cardNumPerDeck) return false;
        for (int i = 0; i < editor->cardListView()->itemCount(); ++i)
          if (auto* row = dynamic_cast<RVDeckEditItem*>(editor->cardListView()->GetItemFromIndex(i)); row && !row->isSelected()) {
            // The list scrolls: the row is pressed where it is, on the screen or not.
            row->OnPress(true);
            row->OnPress(false);
            return true;
          }
        return false;
      }
      case RVMainMenuMode::NameInput: {
        auto* w = s.Window<RVNameInputWindow>(SLOT::NameInputWindow);
        if (!w) return false;
        if (w->nameInput()->value().empty()) w->nameInput()->SetValue("First deck");
        return TapWhenStill(w->okButton());
      }
      case RVMainMenuMode::Shuffle: {
        auto* draw = s.Window<RVShuffleMenu>(SLOT::ShuffleMenu);
        if (!draw) return false;
        if (draw->shuffleField() && draw->shuffleField()->activeInHierarchy()) {
          if (draw->mode() == RVShuffleMenu::MODE::Select) {
            if (still < 60) return false;
            t.game.Tap(rvtest::UiPoint(draw->card(7)->object()));
            return true;
          }
          return TapWhenStill(draw->startButton());
        }
        for (RVCardGetButton* b : {draw->specialButton(), draw->normalButton()})
          if (b && TapWhenStill(b->button())) return true;
        return false;
      }
      case RVMainMenuMode::Run:
        return !wonStage && s.mainMenu() && TapWhenStill(s.mainMenu()->button(RVMainMenu::BUTTON::War));
      case RVMainMenuMode::WorldSelect: {
        auto* worlds = s.Window<RVWorldSelectMenu>(SLOT::WorldSelectMenu);
        if (!worlds || worlds->list()->itemCount() == 0) return false;
        return TapWhenStill(dynamic_cast<RVWorldSelectItem*>(worlds->list()->GetItemFromIndex(0))->button());
      }
      case RVMainMenuMode::StageSelect: {
        auto* stages = s.Window<RVStageSelectMenu>(SLOT::StageSelectMenu);
        if (!stages || stages->list()->itemCount() == 0) return false;
        auto* row = dynamic_cast<RVStageSelectItem*>(stages->list()->GetItemFromIndex(0));
        if (!TapWhenStill(row->button())) return false;
        chosenStage = row->stage()->head()->id();
        return true;
      }
      case RVMainMenuMode::StageInfo:
        return TapWhenStill(s.Window<RVStageInfoWindow>(SLOT::StageInfoWindow)->okButton());
      case RVMainMenuMode::DeckSelect:
        return TapWhenStill(s.Window<RVDeckSelectWindow>(SLOT::DeckSelectWindow)->okButton());
      default: return false;
    }
  }

 public:
  bool road = false;           // the tutorials done: the driver goes into a stage
  bool wonStage = false;
  SHEET chosenStage = SHEET::none;

 private:
  rvtest::TitleFixture& t;
};

RVMainInfo Saved() {
  std::vector<nrbf::Value> records;
  RVMainInfo saved;
  if (RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records) && !records.empty()) saved.Load(records[0]);
  return saved;
}

TEST(WholeGame, ANewPlayerPlaysEveryTutorialToAStageWonByAutoPlayThenComesBackAsAContinuingPlayer) {
  auto tf = std::make_unique<rvtest::TitleFixture>();
  rvtest::TitleFixture& t = *tf;
  t.Start(/*toRun=*/false);
  ASSERT_FALSE(t.net->ExistSaveData()) << "the data folder starts empty";
  NewPlayer player(t);

  // The title, the policy, a name, and the first battle.
  ASSERT_TRUE(player.PlayUntil([&] { return player.scene() == "MainGame"; }, 3000)) << player.Where();
  RVGameManager& gm = RVGameManager::instance();
  EXPECT_EQ(gm.stageData(), gm.gameData()->stageDBContainer().Get(SHEET::stage_0001));
  EXPECT_EQ(t.net->mainInfo().playerName(), "Nyx");

  // The first tutorial battle, won, and the hub.
  ASSERT_TRUE(player.PlayUntil([&] { return player.scene() == "MainMenu"; }, 60000)) << player.Where();
  EXPECT_TRUE(Saved().IsTutorialClear(TUTORIAL_ID::GameStart));
  EXPECT_TRUE(Saved().IsStageClear(SHEET::stage_0001));

  // The hub's scripts and the tutorial battles they lead to.
  ASSERT_TRUE(player.PlayUntil([&] { return t.net->mainInfo().IsTutorialClear(TUTORIAL_ID::Last); }, 200000)) << player.Where();
  ASSERT_TRUE(player.PlayUntil(
      [&] {
        auto* hub = t.game.world().FindComponent<RVMainMenuScene>();
        return hub && hub->mode() == RVMainMenuMode::Run && RVGameManager::instance().partitionCount() == 0;
      },
      20000))
      << player.Where();

  // A stage of the first world won with auto play, and back in the hub.
  player.road = true;
  ASSERT_TRUE(player.PlayUntil([&] { return player.scene() == "MainGame"; }, 6000)) << player.Where();
  ASSERT_NE(player.chosenStage, SHEET::none);
  ASSERT_TRUE(player.PlayUntil([&] { return player.scene() == "MainMenu"; }, 60000)) << player.Where();
  player.wonStage = true;
  ASSERT_TRUE(player.PlayUntil(
      [&] {
        auto* hub = t.game.world().FindComponent<RVMainMenuScene>();
        return hub && hub->mode() == RVMainMenuMode::Run;
      },
      3000))
      << player.Where();

  // The save, read back from its file.
  const RVMainInfo saved = Saved();
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i)
    EXPECT_TRUE(saved.IsTutorialClear(static_cast<TUTORIAL_ID>(i))) << EnumName(static_cast<TUTORIAL_ID>(i));
  for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003, SHEET::stage_0004, player.chosenStage})
    EXPECT_TRUE(saved.IsStageClear(s)) << EnumName(s);
  // Every script ran, once each, in the game's order.
  std::vector<TUTORIAL> all;
  for (const RVTutorialScriptInfo& script : RVTutorialData::Scripts()) all.push_back(script.id);
  EXPECT_EQ(player.ran, all);
  int given = 0;
  for (const RVTutorialScriptInfo& script : RVTutorialData::Scripts()) {
    if (script.scene != RVTutorialScene::Hub) continue;
    for (std::size_t i = 0; i + 1 < script.tokens.size(); ++i)
      if (script.tokens[i].kind == RVTokenKind::Event &&
          script.tokens[i].value == static_cast<std::int32_t>(TUTORIAL_EVENT::GetDiamond))
        given += script.tokens[i + 1].value;
  }
  EXPECT_EQ(player.hubDiamondsGiven, given) << "the hub's scripts give their diamonds once";
  EXPECT_GE(saved.diamond(), given);
  int namedDecks = 0;
  for (int d = 0; d < RVConst::deckNum; ++d) namedDecks += !saved.GetDeckName(d).empty() && saved.GetDeck(d, 0) != DATA::none;
  EXPECT_GT(namedDecks, 0) << "the tutorial leaves a deck to fight with";
  EXPECT_EQ(saved.playerName(), "Nyx");

  // A second start from the saved folder: a continuing player, straight to the hub.
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : std::filesystem::directory_iterator(t.game.dataDir()))
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      files.emplace_back(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
  const std::string id = engine::services::preferences().GetString(RVNetworkManager::kPrefId);
  tf.reset();
  auto again = std::make_unique<rvtest::TitleFixture>();
  for (const auto& [name, bytes] : files) std::ofstream(std::filesystem::path(again->game.dataDir()) / name, std::ios::binary) << bytes;
  again->Start(/*toRun=*/false);
  ASSERT_TRUE(again->net->ExistSaveData());
  NewPlayer continuing(*again);
  continuing.playerName = "Not asked";
  ASSERT_TRUE(continuing.PlayUntil([&] { return continuing.scene() != RVTitleSceneLayout::kScene; }, 3000)) << continuing.Where();
  EXPECT_EQ(continuing.scene(), "MainMenu");
  ASSERT_TRUE(continuing.PlayUntil(
      [&] {
        auto* hub = again->game.world().FindComponent<RVMainMenuScene>();
        return hub && hub->mode() == RVMainMenuMode::Run;
      },
      3000))
      << continuing.Where();
  EXPECT_EQ(again->net->mainInfo().playerName(), "Nyx");
  EXPECT_EQ(engine::services::preferences().GetString(RVNetworkManager::kPrefId), id);
  EXPECT_TRUE(again->net->mainInfo().IsStageClear(player.chosenStage));
}

}  // namespace
