// The stage road's and the card draws' screens in the gallery, each in the hub as the scene opens
// it, on a player some way into the game: the world and stage lists (with the tutorial's locked
// rows), the stage info window with its enemy page and its tutorial, the deck select window in
// both styles, the deck detail window in each of its info kinds, the card get menu and the draw
// screen through a draw's phases.
#include <array>
#include <functional>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "gallery/gallery.h"
#include "menu/deck/deck_detail_window.h"
#include "menu/deck/deck_select_window.h"
#include "menu/draw/card_get_menu.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/main_menu_scene.h"
#include "menu/notice_window.h"
#include "menu/top_menu.h"
#include "menu/stage/stage_info_item_api.h"
#include "menu/stage/stage_info_window.h"
#include "menu/stage/stage_select_item.h"
#include "menu/stage/stage_select_menu.h"
#include "menu/stage/world_select_menu.h"

namespace rvgallery {
namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;
using Setup = std::function<void(RVMainInfo&)>;

// Past every tutorial, through world 1's first five stages, the starter decks and a fourth deck.
void Player(RVMainInfo& info) {
  info.SetPlayerName("Gallery");
  info.SetLv(11);
  info.SetDiamond(120);
  info.SetCrumb(2480);
  info.SetPowder(365);
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
  for (SHEET s : {SHEET::stage_0001, SHEET::stage_0002, SHEET::stage_0003, SHEET::stage_0004, SHEET::stage_0101,
                  SHEET::stage_0102, SHEET::stage_0103, SHEET::stage_0104})
    info.SetStageClear(s);
  std::vector<DATA> cards;
  RVNetworkManager* net = RVNetworkManager::instance();
  const DATA decks[] = {DATA::deckStart0, DATA::deckStart1, DATA::deckStart2, DATA::deckStart3};
  for (int i = 0; i < 4; ++i) net->SetupDeck(i, decks[i], cards);
  for (DATA c : cards) info.AddCard(c);
  for (int k = 0; k < 3; ++k) info.AddCard(cards[0]);
  info.SetCardLevel(cards[0], 6);
}

RVMainMenuScene& StartHub(rvtest::ScreenHost& host, const Setup& setup = nullptr) {
  RVGameManager::instance().Initialize();
  RVMainInfo& info = RVNetworkManager::instance()->mainInfo();
  Player(info);
  if (setup) setup(info);
  host.game.LoadScene(RVMainMenuSceneLayout::kScene);
  RVMainMenuScene& scene = *host.game.world().FindComponent<RVMainMenuScene>();
  for (int i = 0; i < 300 && scene.mode() != RVMainMenuMode::Run; ++i) host.game.Step();
  Settle(host.game);
  return scene;
}

const RVworldDBDataSubset* World(SHEET id) { return RVGameManager::instance().gameData()->worldDBContainer().Get(id); }

// The hub opened through a chain of events, each followed by the screen coming to rest.
void Through(rvtest::ScreenHost& host, RVMainMenuScene& scene, std::vector<std::pair<EVENT, RVArgs>> events) {
  for (auto& [ev, args] : events) {
    scene.EventCallback(ev, args);
    Settle(host.game);
  }
}

void ShowWorlds(rvtest::ScreenHost& host) {
  RVMainMenuScene& scene = StartHub(host);
  scene.mainMenu()->Close(EVENT::OpenWorldSelect, {});
  Settle(host.game);
}

void ShowStages(rvtest::ScreenHost& host, const Setup& setup, SHEET world) {
  RVMainMenuScene& scene = StartHub(host, setup);
  scene.mainMenu()->Close(EVENT::None, {});
  Through(host, scene, {{EVENT::OpenStageSelect, {World(world)}}});
}

// The stage info window over the stage list of a world, for the stage of the named row.
RVMainMenuScene& StartHubAt(rvtest::ScreenHost& host, const Setup& setup, SHEET world, const std::string& row) {
  RVMainMenuScene& scene = StartHub(host, setup);
  scene.mainMenu()->Close(EVENT::None, {});
  Through(host, scene, {{EVENT::OpenStageSelect, {World(world)}}});
  auto* stages = scene.Window<RVStageSelectMenu>(SLOT::StageSelectMenu);
  for (int i = 0; i < stages->list()->itemCount(); ++i)
    if (auto* item = dynamic_cast<RVStageSelectItem*>(stages->list()->GetItemFromIndex(i)); item && item->object().name() == row)
      item->OnClickButton();
  Settle(host.game);
  return scene;
}

// The stage info window over the stage list, for world 1's fifth stage.
RVMainMenuScene& ShowStageInfo(rvtest::ScreenHost& host) { return StartHubAt(host, nullptr, SHEET::world_001, "StageSelectItem4"); }

RVStageInfoWindow& EnemyPage(rvtest::ScreenHost& host) {
  RVMainMenuScene& scene = ShowStageInfo(host);
  auto& info = *scene.Window<RVStageInfoWindow>(SLOT::StageInfoWindow);
  info.list()->GetItemFromIndex(1)->OnClickButton();
  Settle(host.game);
  return info;
}

RVDeckSelectWindow& ShowDecks(rvtest::ScreenHost& host, RVDeckSelectWindowBase::STYLE style) {
  RVMainMenuScene& scene = StartHub(host);
  scene.mainMenu()->Close(EVENT::None, {});
  Through(host, scene, {{EVENT::OpenDeckSelectWindow, {style}}});
  return *scene.Window<RVDeckSelectWindow>(SLOT::DeckSelectWindow);
}

void ShowDetail(rvtest::ScreenHost& host, int presses) {
  RVMainMenuScene& scene = StartHub(host);
  RVGameManager::instance().SetDeckIndex(0);
  scene.mainMenu()->Close(EVENT::None, {});
  Through(host, scene, {{EVENT::OpenDeckDetailWindow, {}}});
  auto& detail = *scene.Window<RVDeckDetailWindow>(SLOT::DeckDetailWindow);
  for (int i = 0; i < presses; ++i) detail.OnClickInfoChangeButton();
  Settle(host.game);
}

// The draw screen of a style, reached as the player does: through the card get menu, whose title
// stays and whose choice brings the screen's guide line.
RVMainMenuScene& OpenDrawScreen(rvtest::ScreenHost& host, RVShuffleMenuBase::STYLE style) {
  RVMainMenuScene& scene = StartHub(host);
  scene.mainMenu()->Close(EVENT::OpenCardGet, {});
  Settle(host.game);
  scene.Window<RVCardGetMenu>(SLOT::CardGetMenu)->Close(EVENT::OpenShuffle, {style});
  Settle(host.game);
  return scene;
}

// The draw screen of a style with a paid draw on it, dealt.
RVShuffleMenu& ShowDraw(rvtest::ScreenHost& host, RVShuffleMenuBase::STYLE style, RVMainMenuPayment payment) {
  RVMainMenuScene& scene = OpenDrawScreen(host, style);
  RVMainMenuScene::ApplyDraw(payment);
  scene.EventCallback(EVENT::BeginShuffle, {});
  auto& draw = *scene.Window<RVShuffleMenu>(SLOT::ShuffleMenu);
  for (int i = 0; i < 400 && draw.mode() != RVShuffleMenu::MODE::Info; ++i) host.game.Step();
  Settle(host.game);
  return draw;
}

// Runs the shuffle to its pick (and with `pick`, taps a card and runs on to the decided draw).
void Shuffle(rvtest::ScreenHost& host, RVShuffleMenu& draw, bool pick) {
  draw.OnClickStartButton();
  for (int i = 0; i < 1200 && draw.mode() != RVShuffleMenu::MODE::Select; ++i) host.game.Step();
  host.game.Step(90);  // a second and a half of the countdown
  if (!pick) return;
  draw.Callback(4);
  for (int i = 0; i < 900 && !(draw.isCompleted() && draw.mode() == RVShuffleMenu::MODE::Info); ++i) host.game.Step();
  Settle(host.game);
}

Add worlds({"menu-stage", RVWorldSelectLayout::kTemplate, {{"", ShowWorlds}}});
Add worldRow({"menu-stage", RVStageRowLayout::kWorldTemplate, {{"", ShowWorlds}}});

std::vector<State> StageStates() {
  return {{"", [](rvtest::ScreenHost& host) { ShowStages(host, nullptr, SHEET::world_001); }},
          {"TutorialGate", [](rvtest::ScreenHost& host) {
             // Before the second deck tutorial only stage_0003 can be chosen: the rest are locked.
             ShowStages(host, [](RVMainInfo& info) { info.ResetTutorialClear(TUTORIAL_ID::DeckSelect); }, SHEET::world_000);
           }}};
}
Add stages({"menu-stage", RVStageSelectLayout::kTemplate, StageStates()});
Add stageRow({"menu-stage", RVStageRowLayout::kStageTemplate,
              {{"", [](rvtest::ScreenHost& host) { ShowStages(host, nullptr, SHEET::world_001); }}}});

std::vector<State> StageInfoStates() {
  return {{"", [](rvtest::ScreenHost& host) { ShowStageInfo(host); }},
          {"Tutorial", [](rvtest::ScreenHost& host) {
             // Before the second deck tutorial: the window's tutorial at the enemies it lifts.
             StartHubAt(host,
                        [](RVMainInfo& info) {
                          info.ResetTutorialClear(TUTORIAL_ID::DeckSelect);
                          info.ResetTutorialClear(TUTORIAL_ID::Last);
                        },
                        SHEET::world_000, "StageSelectItem2");
             TutorialTo(host, RVStageInfoLayout::kMainBase);
           }},
          {"Enemy", [](rvtest::ScreenHost& host) { EnemyPage(host); }},
          {"EnemyBook", [](rvtest::ScreenHost& host) {
             EnemyPage(host).OnClickDescButton();
             Settle(host.game);
           }}};
}
Add stageInfo({"menu-stage", RVStageInfoLayout::kTemplate, StageInfoStates()});
Add stageInfoRow({"menu-stage", RVStageInfoItem::kTemplate, {{"", [](rvtest::ScreenHost& host) { ShowStageInfo(host); }}}});

std::vector<State> DeckStates() {
  using S = RVDeckSelectWindowBase::STYLE;
  return {{"StageSelect", [](rvtest::ScreenHost& host) { ShowDecks(host, S::StageSelect); }},
          {"Collection", [](rvtest::ScreenHost& host) { ShowDecks(host, S::Collection); }},
          {"Paged", [](rvtest::ScreenHost& host) {
             RVDeckSelectWindow& decks = ShowDecks(host, S::Collection);
             for (int i = 0; i < 4; ++i) decks.OnClickRightButton();
             Settle(host.game);
           }}};
}
Add decks({"menu-stage", RVDeckSelectLayout::kTemplate, DeckStates()});
Add deckRow({"menu-stage", RVDeckSelectLayout::kItemTemplate,
             {{"", [](rvtest::ScreenHost& host) { ShowDecks(host, RVDeckSelectWindowBase::STYLE::Collection); }}}});

std::vector<State> DetailStates() {
  std::vector<State> states;
  const char* names[] = {"", "Lv", "Status", "Rarity", "Num"};
  for (int i = 0; i < 5; ++i) states.push_back({names[i], [i](rvtest::ScreenHost& host) { ShowDetail(host, i); }});
  return states;
}
Add detail({"menu-stage", RVDeckDetailLayout::kTemplate, DetailStates()});

Add cardGet({"menu-stage", RVCardGetLayout::kTemplate,
             {{"", [](rvtest::ScreenHost& host) {
                RVMainMenuScene& scene = StartHub(host);
                scene.mainMenu()->Close(EVENT::OpenCardGet, {});
                Settle(host.game);
              }}}});

std::vector<State> DrawStates() {
  using S = RVShuffleMenuBase::STYLE;
  using P = RVMainMenuPayment;
  auto menu = [](S style) {
    return [style](rvtest::ScreenHost& host) { OpenDrawScreen(host, style); };
  };
  return {{"Shuffle", menu(S::Shuffle)},
          {"Random", menu(S::Random)},
          {"Ready", [](rvtest::ScreenHost& host) { ShowDraw(host, S::Shuffle, P::CardGetShuffleNormal); }},
          {"Picking", [](rvtest::ScreenHost& host) {
             Shuffle(host, ShowDraw(host, S::Shuffle, P::CardGetShuffleSpecial), false);
           }},
          {"Decided", [](rvtest::ScreenHost& host) {
             Shuffle(host, ShowDraw(host, S::Shuffle, P::CardGetShuffleNormal), true);
           }},
          {"RandomDecided", [](rvtest::ScreenHost& host) {
             RVShuffleMenu& draw = ShowDraw(host, S::Random, P::CardGetRandomSpecial);
             draw.Callback(2);
             Settle(host.game);
           }},
          {"Resumed", [](rvtest::ScreenHost& host) {
             // A special shuffle draw left pending: the top menu offers it on the run's first visit.
             RVMainMenuScene& scene = StartHub(host, [](RVMainInfo& info) {
               std::array<DATA, 9> cards{};
               for (int i = 0; i < 9; ++i) cards[static_cast<std::size_t>(i)] = info.GetCardIdFromIndex(i * 2);
               info.SetCardGet(DATA::shuffle, DATA::special, false, 5, cards);
             });
             scene.noticeWindow()->OnClickOkButton();
             Settle(host.game);
           }}};
}
Add draw({"menu-stage", RVShuffleLayout::kTemplate, DrawStates()});

}  // namespace

RV_GALLERY_SHOTS(MenuStage, "menu-stage");

}  // namespace rvgallery
