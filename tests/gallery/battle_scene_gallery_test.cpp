// The battle scene in the gallery: the running battle with its header buttons, the first tutorial
// battle at its first line and where it waits for the first summon, the pause window
// (list and detail pages), the two dialogs and the save notices; the game clear's sequence (logo,
// MVP, experience, rank-up, count-up, the ad offer) and the game over's (logo, buttons and the
// guide's line, the ad offer, the count-up after a watched video), on the game's own data and art.
#include "battle/battle_api.h"
#include "battle/field/actor_manager.h"
#include "battle/main_game_scene.h"
#include "battle/pause_window.h"
#include "battle/result/exp_window.h"
#include "battle/result/game_clear.h"
#include "battle/result/game_over.h"
#include "battle/result/mvp_window.h"
#include "engine/services/ads.h"
#include "engine/ui/scroll_view.h"
#include "gallery/gallery.h"
#include "menu/stage/stage_info_item_api.h"
#include "support/battle_scene.h"

namespace rvgallery {
namespace {

using EVENT = RVMainGameEvent;
using MODE = RVMainGameMode;

// The battle of the first world's first stage, run until it stands in Run, then `seconds` of
// battle by auto play so both sides stand on the field.
RVMainGameScene& StartBattle(rvtest::ScreenHost& host, SHEET stage = SHEET::stage_0101, double seconds = 0,
                             const rvtest::BattleSetup& setup = nullptr) {
  RVMainGameScene* scene = rvtest::LoadBattle(host.game, stage, 10, setup);
  rvtest::StepUntil(host.game, [scene] { return scene->mode() == MODE::Run; }, 300);
  if (seconds > 0) {
    RVCardManager::instance()->SetAutoMode(true);
    host.game.Step(static_cast<int>(seconds * 60));
  }
  return *scene;
}

State SceneState(std::string name, std::function<void(rvtest::ScreenHost&, RVMainGameScene&)> then) {
  return {std::move(name), [then](rvtest::ScreenHost& host) {
            RVMainGameScene& scene = StartBattle(host, SHEET::stage_0101, 12);
            if (then) then(host, scene);
            Settle(host.game);
          }};
}

std::vector<State> SceneStates() {
  std::vector<State> states;
  states.push_back(SceneState("", nullptr));
  states.push_back(SceneState("Paused", [](rvtest::ScreenHost&, RVMainGameScene& s) { s.OnClickPauseButton(); }));
  states.push_back(SceneState("Boosted", [](rvtest::ScreenHost&, RVMainGameScene& s) { s.OnClickMoreBoostButton(); }));
  states.push_back(SceneState("PauseWindow", [](rvtest::ScreenHost&, RVMainGameScene& s) { s.OnClickOptionButton(); }));
  states.push_back(SceneState("PauseWindowDetail", [](rvtest::ScreenHost& host, RVMainGameScene& s) {
    s.OnClickOptionButton();
    Settle(host.game);
    RVPauseWindow* w = s.pauseWindow();
    const auto enemies = RVStageEnemies(*RVGameManager::instance().stageData(), *RVGameManager::instance().gameData());
    if (!enemies.empty()) w->Callback({enemies.front().cardId, enemies.front().level});
  }));
  states.push_back(SceneState("PauseWindowScrolled", [](rvtest::ScreenHost& host, RVMainGameScene& s) {
    // The enemy list dragged to its end.
    s.OnClickOptionButton();
    Settle(host.game);
    engine::Object* view = s.pauseWindow()->object().Find(std::string(RVPauseWindowLayout::kEnemyListBase) + "/" +
                                                          RVPauseWindowLayout::kScrollView);
    if (auto* scroll = view ? view->GetComponent<engine::ui::ScrollView>() : nullptr) {
      scroll->MoveRelative({-4000, 0, 0});
      host.game.Step(120);
    }
  }));
  for (auto style : {RVMainGameConfirmWindow::STYLE::Back, RVMainGameConfirmWindow::STYLE::Again})
    states.push_back(SceneState(style == RVMainGameConfirmWindow::STYLE::Back ? "ConfirmBack" : "ConfirmAgain",
                                [style](rvtest::ScreenHost& host, RVMainGameScene& s) {
                                  s.OnClickOptionButton();
                                  Settle(host.game);
                                  s.pauseWindow()->Close(EVENT::OpenConfirm, {style});
                                }));
  for (const auto& e : RVEnumTable<RVMainGameNotice>::entries()) {
    const RVMainGameNotice n = e.value;
    states.push_back(SceneState("Notice" + std::string(e.name), [n](rvtest::ScreenHost&, RVMainGameScene& s) {
      s.EventCallback(EVENT::OpenNotice, {n});
    }));
  }
  states.push_back({"Tutorial", [](rvtest::ScreenHost& host) {
                      // The first tutorial battle at its first line.
                      StartBattle(host, SHEET::stage_0001, 0, [](RVMainInfo& info) { info.ClearTutorial(); });
                      host.game.Step(90);
                      Settle(host.game);
                    }});
  states.push_back({"TutorialHand", [](rvtest::ScreenHost& host) {
                      // The first tutorial battle where it shows the player's hand.
                      StartBattle(host, SHEET::stage_0001, 0, [](RVMainInfo& info) { info.ClearTutorial(); });
                      TutorialTo(host, RVBattleApi::kCardManager, 6000);
                      host.game.Step(60);
                      Settle(host.game);
                    }});
  states.push_back({"TutorialMana", [](rvtest::ScreenHost& host) {
                      // The first tutorial battle where it shows the mana gauges.
                      StartBattle(host, SHEET::stage_0001, 0, [](RVMainInfo& info) { info.ClearTutorial(); });
                      TutorialTo(host, RVBattleApi::kManaGauges, 6000);
                      host.game.Step(60);
                      Settle(host.game);
                    }});
  states.push_back({"TutorialSummon", [](rvtest::ScreenHost& host) {
                      // The first tutorial battle where it waits for the player's first summon.
                      StartBattle(host, SHEET::stage_0001, 0, [](RVMainInfo& info) { info.ClearTutorial(); });
                      TutorialTo(host, RVBattleApi::kPlayerCircle, 6000);
                    }});
  return states;
}

// ---- the game clear -------------------------------------------------------------------------------

// A won battle, its rewards saved, its game clear under way in `until`.
RVGameClear& Win(rvtest::ScreenHost& host, const rvtest::BattleSetup& setup = nullptr) {
  // Fought to its end by auto play at the higher boost, so the MVP window has its places.
  RVMainGameScene& scene = StartBattle(host, SHEET::stage_0101, 1.0 / 60, setup);
  scene.OnClickMoreBoostButton();
  rvtest::StepUntil(host.game, [&scene] { return scene.mode() == MODE::Win; }, 8000);
  return *scene.gameClear();
}

void TapThroughLogo(rvtest::ScreenHost& host, RVGameClear& clear) {
  rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::Loop; }, 300);
  host.game.Tap({0, 0});
  rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::MVP; }, 300);
}

// A player's tap on `button` once it shows, is enabled and its window stands still: one tap, as a
// player gives it (a call on a window that has closed meanwhile would hold the touch lock for
// ever, which no tap can do).
void TapWhenReady(rvtest::ScreenHost& host, const engine::ui::Button& button) {
  rvtest::StepUntil(host.game, [&button] { return button.object().activeInHierarchy() && button.isEnabled(); }, 600);
  Settle(host.game);
  host.game.Tap(rvtest::UiPoint(button.object()));
}

void ToExp(rvtest::ScreenHost& host, RVGameClear& clear) {
  TapThroughLogo(host, clear);
  TapWhenReady(host, *clear.mvpWindow()->nextButton());
  rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::Exp; }, 300);
}

void ToResult(rvtest::ScreenHost& host, RVGameClear& clear) {
  ToExp(host, clear);
  for (int i = 0; i < 2000 && clear.mode() != RVGameClearMode::Result; ++i) {
    if (clear.mode() == RVGameClearMode::RankUp) {
      TapWhenReady(host, *clear.rankUpWindow()->backButton());
      rvtest::StepUntil(host.game, [&clear] { return clear.mode() != RVGameClearMode::RankUp; }, 300);
    } else if (clear.expWindow()->mode() == RVExpWindow::MODE::Input) {
      TapWhenReady(host, *clear.expWindow()->nextButton());
      rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::Result; }, 300);
    }
    host.game.Step();
  }
}

// The count-up hurried to its end by a touch.
void ToCounted(rvtest::ScreenHost& host, RVGameClear& clear) {
  ToResult(host, clear);
  const RVGameClearResultWindow& window = *clear.resultWindow();
  rvtest::StepUntil(host.game, [&window] { return window.count().mode() >= RVResultCount::MODE::Bonus; }, 300);
  host.game.Tap({0, 0});
  rvtest::StepUntil(host.game, [&window] { return window.count().mode() == RVResultCount::MODE::Complete; }, 600);
}

std::vector<State> ClearStates() {
  std::vector<State> states;
  states.push_back({"Logo", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::Loop; }, 300);
                    }});
  states.push_back({"MVP", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      TapThroughLogo(host, clear);
                      // The places have popped in.
                      rvtest::StepUntil(host.game, [&clear] { return clear.mvpWindow()->mode() == RVMVPWindow::MODE::Complete; }, 300);
                      Settle(host.game);
                    }});
  states.push_back({"Exp", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      ToExp(host, clear);
                      host.game.Step(30);
                    }});
  states.push_back({"RankUp", [](rvtest::ScreenHost& host) {
                      // A player one point short of the next rank.
                      RVGameClear& clear = Win(host, [](RVMainInfo& info) {
                        info.SetLv(1);
                        info.SetExp(std::max(0, RVBattleRewards::NeedFor(1) - 1));
                      });
                      ToExp(host, clear);
                      rvtest::StepUntil(host.game, [&clear] { return clear.mode() == RVGameClearMode::RankUp; }, 600);
                      Settle(host.game);
                    }});
  states.push_back({"Result", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      ToResult(host, clear);
                      host.game.Step(60);
                    }});
  states.push_back({"ResultCounted", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      ToCounted(host, clear);
                      Settle(host.game);
                    }});
  states.push_back({"AdOffer", [](rvtest::ScreenHost& host) {
                      RVGameClear& clear = Win(host);
                      ToCounted(host, clear);
                      TapWhenReady(host, *clear.resultWindow()->adButton());
                      Settle(host.game);
                    }});
  return states;
}

// ---- the game over --------------------------------------------------------------------------------

RVGameOver& Lose(rvtest::ScreenHost& host) {
  RVMainGameScene& scene = StartBattle(host, SHEET::stage_0101, 6);
  RVActorManager::instance()->Finish(/*isPlayer=*/true);
  rvtest::StepUntil(host.game, [&scene] { return scene.mode() == MODE::Lose; }, 600);
  return *scene.gameOver();
}

std::vector<State> OverStates() {
  std::vector<State> states;
  states.push_back({"SlowingDown", [](rvtest::ScreenHost& host) {
                      RVGameOver& over = Lose(host);
                      host.game.Step(60);
                      (void)over;
                    }});
  states.push_back({"Buttons", [](rvtest::ScreenHost& host) {
                      RVGameOver& over = Lose(host);
                      rvtest::StepUntil(host.game, [&over] { return over.mode() == RVGameOverMode::Run; }, 900);
                      host.game.Step(30);
                      Settle(host.game);
                    }});
  states.push_back({"LossAdOffer", [](rvtest::ScreenHost& host) {
                      RVGameOver& over = Lose(host);
                      rvtest::StepUntil(host.game, [&over] { return over.mode() == RVGameOverMode::Run; }, 900);
                      over.OnClickAdButton();
                      Settle(host.game);
                    }});
  states.push_back({"LossResult", [](rvtest::ScreenHost& host) {
                      // A video watched to its end: the stage's crumbs and powder counted up.
                      auto provider = std::make_unique<engine::services::ScriptedAdProvider>();
                      provider->fromWorkerThread = false;
                      engine::services::SetAdProvider(std::move(provider));
                      RVGameOver& over = Lose(host);
                      rvtest::StepUntil(host.game, [&over] { return over.mode() == RVGameOverMode::Run; }, 900);
                      over.OnClickAdButton();
                      Settle(host.game);
                      over.adWindow()->OnClickOkButton();
                      rvtest::StepUntil(host.game, [&over] { return over.mode() == RVGameOverMode::Result; }, 300);
                      host.game.Step(400);
                      Settle(host.game);
                    }});
  return states;
}

// Picks the named states out of a list (each state belongs to the entry of what it shows).
std::vector<State> Pick(const std::vector<State>& all, std::initializer_list<const char*> names) {
  std::vector<State> out;
  for (const char* n : names)
    for (const State& st : all)
      if (st.name == n) out.push_back(st);
  return out;
}

const std::vector<State>& AllScene() {
  static const std::vector<State> all = SceneStates();
  return all;
}
const std::vector<State>& AllClear() {
  static const std::vector<State> all = ClearStates();
  return all;
}
const std::vector<State>& AllOver() {
  static const std::vector<State> all = OverStates();
  return all;
}

std::vector<State> SceneOnly() {
  std::vector<State> out;
  for (const State& st : AllScene())
    if (st.name.rfind("Pause", 0) != 0 && st.name.rfind("Confirm", 0) != 0) out.push_back(st);
  return out;
}

Add scene({"battle-scene", "Scene/" + std::string(RVMainGameSceneLayout::kScene), SceneOnly()});
Add pause({"battle-scene", RVPauseWindowLayout::kTemplate, Pick(AllScene(), {"PauseWindow", "PauseWindowScrolled", "PauseWindowDetail"})});
// The enemy rows in the pause window's list.
Add confirm({"battle-scene", RVMainGameConfirmLayout::kTemplate, Pick(AllScene(), {"ConfirmBack", "ConfirmAgain"})});
Add clear({"battle-scene", RVGameClearLayout::kTemplate, Pick(AllClear(), {"Logo"})});
Add mvp({"battle-scene", RVMVPWindowLayout::kTemplate, Pick(AllClear(), {"MVP"})});
Add exp({"battle-scene", RVExpWindowLayout::kTemplate, Pick(AllClear(), {"Exp"})});
Add rankUp({"battle-scene", RVRankUpWindowLayout::kTemplate, Pick(AllClear(), {"RankUp"})});
Add result({"battle-scene", RVResultWindowLayout::kTemplate,
            {Pick(AllClear(), {"Result"})[0], Pick(AllClear(), {"ResultCounted"})[0], Pick(AllOver(), {"LossResult"})[0]}});
Add adOffer({"battle-scene", RVAdOfferLayout::kTemplate, {Pick(AllClear(), {"AdOffer"})[0], Pick(AllOver(), {"LossAdOffer"})[0]}});
Add over({"battle-scene", RVGameOverLayout::kTemplate, Pick(AllOver(), {"SlowingDown", "Buttons"})});

}  // namespace

RV_GALLERY_SHOTS(BattleScene, "battle-scene");

}  // namespace rvgallery
