/*
 * Runs the hub scene frame by frame and checks how it comes up, hands events on and leaves. The
 * fixture builds the scene over a player record shaped by a setup function, and tests read back
 * the scene's mode, the count of touch holds and the fade. Entering goes None, Load, In, Run, and
 * the touch block stays in place until the fade is over. Windows report through one shared
 * handler, which the tests also call directly. An exit sets mode Out and starts a fade, and the
 * scene changes only after that fade.
 */
#include "menu/main_menu_scene.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "framework/input_manager.h"
#include "framework/texture_manager.h"
#include "menu/confirm_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/notice_window.h"
#include "menu/header.h"
#include "menu/hub_fixture.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using MODE = RVMainMenuMode;
using EVENT = RVMainMenuEvent;

class HubScene : public ::testing::Test {
 protected:
  rvtest::HubFixture hub;
};

TEST_F(HubScene, LoadsFadesInAndOpensTheTopMenuInTheFirstFrameTheFadeIsOver) {
  // With untilRun false, Start returns before the scene has had a frame, so None and each later
  // mode can be seen. The other tests leave it at its default and begin with the hub already up.
  hub.Start(rvtest::AllTutorialsClear, /*recording=*/true, /*untilRun=*/false);
  RVMainMenuScene& scene = *hub.scene;
  EXPECT_EQ(scene.mode(), MODE::None) << "the scene is built; its first frame comes next";
  hub.game.Step();
  EXPECT_EQ(scene.mode(), MODE::Load);
  RVFadeManager* fade = RVFadeManager::instance();
  ASSERT_NE(fade, nullptr);
  // The cap of 240 frames turns a load that never ends into a failure at the ASSERT after the loop
  // instead of a test that hangs.
  int frames = 0;
  while (scene.mode() != MODE::Run && frames < 240) {
    // Mode and fade are sampled before the step so that the frame which enters Run can be compared
    // with the one before it.
    const bool wasIn = scene.mode() == MODE::In;
    const bool fading = fade->isFading();
    hub.game.Step();
    ++frames;
    if (scene.mode() != MODE::Run) {
      // Nothing is open and touches are blocked while the scene loads and fades in.
      EXPECT_FALSE(hub.topMenu().object().activeSelf());
      EXPECT_EQ(hub.lock(), 1);
    } else {
      EXPECT_TRUE(wasIn);
      // This fails only if the fade was running both before and after the step that entered Run. A
      // fade that ends within that very step is allowed.
      EXPECT_FALSE(fading && fade->isFading());
    }
  }
  ASSERT_EQ(scene.mode(), MODE::Run);
  EXPECT_EQ(scene.prevMode(), MODE::In);
  EXPECT_TRUE(hub.topMenu().object().activeSelf());
  auto* guide = static_cast<RVNyarlathotep*>(scene.nyarlathotep());
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->mode(), RVNyarlathotep::MODE::In);
  hub.Settle();
  EXPECT_EQ(hub.lock(), 0) << "the first frame's hold and the top menu's slide both gave theirs back";
  EXPECT_EQ(hub.topMenu().object().transform().localPosition, RVTopMenuLayout::kTo);
  // The two card atlases the hub loads are common: a request for either answers at once.
  RVTextureManager* textures = RVTextureManager::instance();
  ASSERT_NE(textures, nullptr);
  for (TEXTURE id : {TEXTURE::_1_sotonarujusyaA_card, TEXTURE::_108_sinozogurisu_card}) {
    bool answered = false;
    // No frame is stepped between the request and the check, so only a callback made inside Load
    // itself, with a real atlas, sets the flag.
    textures->Load(id, [&](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string&) { answered = atlas != nullptr; });
    EXPECT_TRUE(answered) << static_cast<int>(id);
  }
  EXPECT_FALSE(RVTutorial::isLoaded()) << "with the last tutorial clear no tutorial layer is made";
  // The guide was still in its In mode when the menu opened; these frames let it reach Run with
  // its line set.
  hub.game.Step(30);
  EXPECT_EQ(guide->currentId(), MSG::Nyarlathotep_MainMenu00) << "the top menu gives the guide its line";
  EXPECT_EQ(guide->mode(), RVNyarlathotep::MODE::Run);
  EXPECT_TRUE(hub.scene->infoButton()->object().activeSelf());
}

TEST_F(HubScene, BeforeTheLastTutorialTheLayerIsLoadedAndTheInfoAndPresentButtonsHide) {
  // Only GameStart is marked clear, so the hub still has a tutorial to show, and MainMenuA is the
  // one expected.
  hub.Start([](RVMainInfo& info) { info.SetTutorialClear(TUTORIAL_ID::GameStart); }, true, false);
  hub.RunUntilRun();
  EXPECT_TRUE(RVTutorial::isLoaded());
  EXPECT_FALSE(hub.scene->infoButton()->object().activeSelf());
  EXPECT_FALSE(hub.scene->presentButton()->object().activeSelf());
  EXPECT_EQ(RVTutorial::id(), TUTORIAL::MainMenuA);
}

TEST_F(HubScene, EveryRosterWindowGetsTheHandlerAsItsCallback) {
  hub.Start(rvtest::AllTutorialsClear);
  // Going through the roster table itself means a slot added there is tested without touching this
  // code.
  for (const auto& slot : RVMainMenuRoster::kSlots) {
    RVMainMenuCallbacker* w = hub.scene->window(slot.slot);
    ASSERT_NE(w, nullptr) << slot.name;
    ASSERT_TRUE(w->hasCallback()) << slot.name;
    // What the window reports reaches the scene's handler: here, a title for the header.
    hub.scene->header()->titleLabel()->SetText("");
    // The header was emptied just before, so a title set by the previous window in the loop cannot
    // make this one pass.
    w->ExecCallback(EVENT::SetTitle, {MSG::MainMenu_PasswordTitle});
    EXPECT_EQ(hub.scene->header()->titleLabel()->text(), RVMessageManager::instance().GetMessage(MSG::MainMenu_PasswordTitle))
        << slot.name;
  }
  // The popups keep the roster's depth bands: the notice draws above the confirm window.
  const int confirm = RVFilter::GetMinimumDepth(hub.scene->confirmWindow()->object());
  const int notice = RVFilter::GetMinimumDepth(hub.scene->noticeWindow()->object());
  EXPECT_GT(notice, confirm);
}

TEST_F(HubScene, AnEventWithoutAHandlerOrNoneChangesNothing) {
  hub.Start(rvtest::AllTutorialsClear);
  // Collection is set so that a handler falling back to Run would be noticed, and the log is
  // emptied so that entries from the start do not count.
  hub.scene->SetMode(MODE::Collection);
  hub.log.clear();
  hub.scene->EventCallback(EVENT::None, {});
  hub.scene->EventCallback(static_cast<EVENT>(50), {});
  hub.scene->EventCallback(static_cast<EVENT>(99), {});
  EXPECT_EQ(hub.scene->mode(), MODE::Collection);
  EXPECT_TRUE(hub.log.empty());
}

TEST_F(HubScene, ToTitleFadesOutUnderAHoldAndChangesSceneOnceTheFadeHasEnded) {
  // A tutorial is left pending on purpose: the layer has to exist here for the last check, that
  // the exit unloads it, to mean something.
  hub.Start([](RVMainInfo& info) { info.SetTutorialClear(TUTORIAL_ID::GameStart); });
  ASSERT_TRUE(RVTutorial::isLoaded());
  // The hold is measured against this starting count, so the check does not depend on holds that
  // others already have.
  const int before = hub.lock();
  hub.scene->EventCallback(EVENT::ToTitle, {});
  EXPECT_EQ(hub.scene->mode(), MODE::Out);
  EXPECT_EQ(hub.lock(), before + 1);
  RVFadeManager* fade = RVFadeManager::instance();
  EXPECT_TRUE(fade->isFading());
  // A second exit while fading takes no second hold.
  hub.scene->EventCallback(EVENT::ToMainGame, {});
  EXPECT_EQ(hub.lock(), before + 1);
  // ToMainGame would set the load type to 1, so 0 shows that the second event was dropped as a
  // whole and not merely kept from taking a hold.
  EXPECT_EQ(RVGameManager::instance().loadType(), 0);
  int frames = 0;
  while (fade->isFading() && frames++ < 60) {
    EXPECT_EQ(hub.game.world().sceneName(), "MainMenu");
    hub.game.Step();
  }
  // When the fade has ended the change is under way but not finished; the next few frames complete
  // it.
  EXPECT_TRUE(fade->isLoading());
  hub.game.Step(3);
  EXPECT_EQ(hub.game.world().sceneName(), "Title");
  EXPECT_EQ(RVScene::currentScene(), SCENE::Title);
  EXPECT_FALSE(RVTutorial::isLoaded());
}

TEST_F(HubScene, ToMainGameTellsTheBattleItCameFromTheHub) {
  // The battle scene is registered under its name as a small substitute, so the change of scene
  // has something to load.
  hub.game.world().RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("Battle stand-in"); });
  hub.Start(rvtest::AllTutorialsClear);
  hub.scene->EventCallback(EVENT::ToMainGame, {});
  // The load type is set as the event is handled, before any frame of the fade has run.
  EXPECT_EQ(RVGameManager::instance().loadType(), 1);
  hub.game.Step(40);
  EXPECT_EQ(hub.game.world().sceneName(), "MainGame");
  EXPECT_EQ(RVScene::currentScene(), SCENE::MainGame);
}

TEST_F(HubScene, ASecondVisitFindsTheCommonAtlasesLoaded) {
  hub.Start(rvtest::AllTutorialsClear);
  hub.scene->EventCallback(EVENT::ToTitle, {});
  hub.game.Step(40);
  ASSERT_EQ(hub.game.world().sceneName(), "Title");
  hub.game.LoadScene("MainMenu");
  // The fixture's scene pointer belongs to the first visit, so the component of the new visit has
  // to be looked up in the world.
  auto* again = hub.game.world().FindComponent<RVMainMenuScene>();
  ASSERT_NE(again, nullptr);
  // The load's atlas steps end at once: the hub fades in as soon as its managers are there.
  int frames = 0;
  while (again->mode() != MODE::In && frames++ < 20) hub.game.Step();
  EXPECT_EQ(again->mode(), MODE::In);
  bool answered = false;
  RVTextureManager::instance()->Load(TEXTURE::_1_sotonarujusyaA_card,
                                     [&](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string&) { answered = atlas != nullptr; });
  EXPECT_TRUE(answered) << "the exit's Clear keeps the common atlases";
}

}  // namespace
