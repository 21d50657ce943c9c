// The battle scene's mode machine on the game's own data: the start of a battle, the pause and
// the two boosts, the option button and its windows, Again and the way out, the tutorial stages'
// hooks; and the touch lock back at 0 after every sequence that stays in the battle.
#include "battle/main_game_scene.h"

#include <gtest/gtest.h>

#include <optional>

#include "battle/field/summon_circle.h"
#include "battle/hand/battle_card.h"
#include "battle/hud/game_field.h"
#include "battle/pause_window.h"
#include "data/game_data.h"
#include "data/master_tables.h"
#include "framework/sound_manager.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "support/battle_scene.h"

namespace {

using MODE = RVMainGameMode;

// Each test gets its own battle in f, but nothing runs until the test calls Start, so the scene
// pointers read from f are taken after that call.
class BattleScene : public ::testing::Test {
 protected:
  void Start(SHEET stage = SHEET::stage_0101) { f.Start(stage, 10); }
  // The asserts in here end only this helper, so a null button is reported as a failure and the
  // calling test goes on. Settling after the tap matters because the next tap aims at a window
  // that may still be moving.
  void TapAndSettle(engine::ui::Button* b) {
    ASSERT_NE(b, nullptr);
    f.Tap(*b);
    f.Settle();
  }
  // Being active is not enough: a window parked at x = -900 or further left counts as hidden, and
  // so does a null one.
  bool Shown(const engine::Component* w) const { return w && w->object().activeInHierarchy() && w->object().transform().localPosition.x > -900; }

  rvtest::BattleSceneFixture f;
};

TEST_F(BattleScene, ABattleStartsAfterTheFadeInWithTheStagesMusicAndNoHold) {
  Start();
  EXPECT_EQ(f.lock(), 0);
  EXPECT_EQ(f.cards().mode(), RVCardManager::MODE::Run);
  EXPECT_EQ(f.scene->gameField()->mode(), RVGameField::MODE::Run);
  EXPECT_FLOAT_EQ(f.timeScale(), 1);
  EXPECT_TRUE(f.scene->optionButton()->object().activeInHierarchy());
  EXPECT_TRUE(f.scene->pauseButton()->isEnabled());
  // The music is the stage's own row of the stage music table; a stage without a row plays the
  // first battle music.
  const RVstageBGMDBDataSubset* table = RVGameManager::instance().gameData()->GetSubset<RVstageBGMDBDataSubset>();
  ASSERT_NE(table, nullptr);
  // Stays empty when no row matches, which the assert below tells apart from a row holding any
  // real sound value. Should the stage have several rows, the last one is kept.
  std::optional<SOUND> own;
  for (const auto& row : table->data())
    if (row->stageData() == SHEET::stage_0101) own = row->soundId();
  ASSERT_TRUE(own.has_value()) << "the first stage of the first world has a row";
  EXPECT_EQ(RVMainGameScene::StageMusic(SHEET::stage_0101), *own);
  EXPECT_EQ(RVMainGameScene::StageMusic(SHEET::stage_000), SOUND::BGM_Battle01);
  RVSoundManager* sound = RVSoundManager::instance();
  // Looked up before the clip names are compared, since the next line dereferences the result.
  ASSERT_NE(sound->GetSoundData(*own), nullptr);
  EXPECT_EQ(sound->bgmPlayer()->clipName(), sound->GetSoundData(*own)->fileName()) << "and it plays";
}

TEST_F(BattleScene, ThePauseButtonTogglesTheClockAndTheBoosts) {
  Start();
  TapAndSettle(f.scene->pauseButton());
  EXPECT_FLOAT_EQ(f.timeScale(), 0);
  EXPECT_TRUE(RVGameManager::instance().isPaused());
  EXPECT_TRUE(f.registry().isPaused());
  EXPECT_FALSE(f.scene->boostButton()->isEnabled());
  EXPECT_FALSE(f.scene->moreBoostButton()->isEnabled());
  EXPECT_TRUE(f.scene->pauseButton()->isEnabled());
  // Read once the pause has settled. The comparison after 30 frames is exact, with no tolerance,
  // because a held battle may not add even one frame's time.
  const double before = f.cards().timeCounter();
  f.game.Step(30);
  EXPECT_EQ(f.cards().timeCounter(), before) << "the battle stands still";
  TapAndSettle(f.scene->pauseButton());
  EXPECT_FLOAT_EQ(f.timeScale(), 1);
  EXPECT_FALSE(f.registry().isPaused());
  EXPECT_TRUE(f.scene->boostButton()->isEnabled());
  EXPECT_TRUE(f.scene->moreBoostButton()->isEnabled());
  EXPECT_EQ(f.lock(), 0);
}

TEST_F(BattleScene, NothingIsSummonedWhileThePauseButtonHoldsTheBattle) {
  Start();
  f.registry().SetEnabledAction(false);
  // Mana of all four colours goes in before the pause, so that a card refused later is refused for
  // the pause and not for its price. Only the Yellow call, the last one, passes true.
  for (MANA_TYPE c : {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow})
    f.cards().AddMana(c, 20, c == MANA_TYPE::Yellow);
  f.game.Step(30);
  TapAndSettle(f.scene->pauseButton());
  ASSERT_TRUE(f.registry().isPaused());
  // The mana and the battler count are taken after the pause has settled and serve as the
  // reference for both attempts below, the dragged card and auto play.
  const auto manas = f.cards().manas();
  const std::int32_t battlers = f.registry().playerBatllerCount();
  // A card can still be picked up, but over the circle it shows it would be refused, and dropped
  // there it goes back to its slot, unpaid.
  RVBattleCard* card = f.cards().cards()[0];
  // The card must be enabled here, or the refusal further down would prove nothing about the
  // pause.
  ASSERT_TRUE(card && card->enable());
  const engine::Vec2 from = f.At(card->object());
  const engine::Vec2 onCircle = rvtest::UiPoint(f.registry().playerCircle()->object()) - engine::Vec2{0, 100};
  f.game.Press(from);
  f.game.Step();
  // The pointer covers a tenth of the way per frame, 10% at i = 1 and exactly onCircle at i = 10,
  // so the card sees a drag over several frames and not one jump.
  for (int i = 1; i <= 10; ++i) {
    f.game.MoveTo(from + (onCircle - from) * (static_cast<float>(i) / 10));
    f.game.Step();
  }
  // The pointer is still down during these frames. The refused colour has to be read before the
  // release, while the card is being dragged.
  f.game.Step(8);
  ASSERT_TRUE(card->dragging());
  EXPECT_EQ(card->cardBase()->image()->color, RVBattleCard::kDragRefused);
  f.game.Release(onCircle);
  f.game.Step();
  EXPECT_EQ(f.registry().playerBatllerCount(), battlers);
  // Checked one frame after the release, while the card is still on its way. Settling first could
  // let the movement end and lose the evidence.
  EXPECT_TRUE(card->tweening()) << "back to its slot";
  EXPECT_EQ(f.cards().manas(), manas);
  // Auto play waits too.
  f.cards().SetAutoMode(true);
  // The same 120 frames are enough for a summon after the pause is lifted, as the end of the test
  // shows, so a count that stays put here is due to the pause and not to a short wait.
  f.game.Step(120);
  EXPECT_EQ(f.registry().playerBatllerCount(), battlers);
  EXPECT_EQ(f.cards().manas(), manas);
  // Once the battle goes on, auto play summons again.
  TapAndSettle(f.scene->pauseButton());
  f.game.Step(120);
  EXPECT_GT(f.registry().playerBatllerCount(), battlers);
}

TEST_F(BattleScene, ABoostEndsAtAnyTouchAndATouchOnTheOptionButtonThenOpensThePause) {
  Start();
  struct Case {
    engine::ui::Button* button;
    float scale;
  };
  // Reads the colour of the sprite on the button's own object; a button without a sprite there
  // would be a null dereference.
  auto look = [](const engine::ui::Button* b) { return b->object().GetComponent<engine::ui::Sprite>()->color; };
  // Taken before any boost is on. The two boost buttons are asserted to share this colour, so one
  // value can serve as the reference for all three buttons in the loop.
  const engine::Color normal = look(f.scene->boostButton());
  ASSERT_EQ(look(f.scene->moreBoostButton()), normal);
  // The cases run on the same battle, so the second one also relies on the first having been fully
  // undone by the touch on the field: scale 2, back to 1, then 4, back to 1.
  for (const Case& c : {Case{f.scene->boostButton(), 2}, Case{f.scene->moreBoostButton(), 4}}) {
    TapAndSettle(c.button);
    EXPECT_FLOAT_EQ(f.timeScale(), c.scale);
    EXPECT_TRUE(f.scene->isBoosted());
    EXPECT_FALSE(f.scene->pauseButton()->isEnabled());
    EXPECT_FALSE(c.button->isEnabled());
    // The three are held, and the boost that is on looks on.
    EXPECT_EQ(look(c.button), normal) << c.scale;
    // The boost button that was not tapped: with boostButton on it is moreBoostButton, and the
    // other way round. Together with the pause button it must look held.
    engine::ui::Button* other = c.button == f.scene->boostButton() ? f.scene->moreBoostButton() : f.scene->boostButton();
    for (const engine::ui::Button* held : {f.scene->pauseButton(), other})
      EXPECT_EQ(look(held), RVMainGameSceneLayout::kHeldButtonColor) << held->object().name() << " at " << c.scale;
    f.game.Tap({0, -60});  // the bare field
    f.game.Step();
    EXPECT_FLOAT_EQ(f.timeScale(), 1);
    EXPECT_FALSE(f.scene->isBoosted());
    EXPECT_TRUE(f.scene->pauseButton()->isEnabled());
    EXPECT_TRUE(c.button->isEnabled());
    for (const engine::ui::Button* b : {f.scene->pauseButton(), f.scene->boostButton(), f.scene->moreBoostButton()})
      EXPECT_EQ(look(b), normal) << b->object().name();
  }
  // A fresh boost, since the loop left the battle at the normal pace. The single tap on the option
  // button then has to do two things, end the boost and open the pause, which is why the scale
  // ends at 0 and not at 1.
  TapAndSettle(f.scene->boostButton());
  TapAndSettle(f.scene->optionButton());
  EXPECT_FALSE(f.scene->isBoosted());
  EXPECT_EQ(f.scene->mode(), MODE::Option);
  EXPECT_FLOAT_EQ(f.timeScale(), 0);
  EXPECT_TRUE(Shown(f.scene->pauseWindow()));
}

TEST_F(BattleScene, ClosingThePauseWindowResumesAtTheNormalPaceEvenAfterThePauseButton) {
  Start();
  // The battle is held twice here, first by the pause button and then by the option window. One
  // close must lift both holds, or the clock would stay at 0 in Run.
  TapAndSettle(f.scene->pauseButton());
  TapAndSettle(f.scene->optionButton());
  ASSERT_EQ(f.scene->mode(), MODE::Option);
  TapAndSettle(f.scene->pauseWindow()->closeButton());
  EXPECT_EQ(f.scene->mode(), MODE::Run);
  EXPECT_FLOAT_EQ(f.timeScale(), 1);
  EXPECT_FALSE(RVGameManager::instance().isPaused());
  EXPECT_FALSE(f.registry().isPaused());
  EXPECT_TRUE(f.scene->boostButton()->isEnabled());
  EXPECT_EQ(f.lock(), 0);
  // Back outside the pause changes nothing.
  f.scene->EventCallback(RVMainGameEvent::Back, {});
  EXPECT_EQ(f.scene->mode(), MODE::Run);
}

TEST_F(BattleScene, CancelOnTheConfirmReopensThePauseWindow) {
  Start();
  TapAndSettle(f.scene->optionButton());
  // This button restarts nothing by itself; it opens the confirm window, whose style records which
  // of the two questions is being asked.
  TapAndSettle(f.scene->pauseWindow()->againButton());
  ASSERT_TRUE(Shown(f.scene->confirmWindow()));
  EXPECT_EQ(f.scene->confirmWindow()->style(), RVMainGameConfirmWindow::STYLE::Again);
  TapAndSettle(f.scene->confirmWindow()->cancelButton());
  EXPECT_TRUE(Shown(f.scene->pauseWindow()));
  EXPECT_FALSE(f.scene->pauseWindow()->isDetailShown());
  EXPECT_EQ(f.scene->mode(), MODE::Option);
  EXPECT_EQ(f.lock(), 0);
}

TEST_F(BattleScene, AgainRestartsTheStageWithFullCirclesAndAFreshHand) {
  Start();
  f.game.Step(240);
  // The same pointer is read again after the restart, so the test counts on Again refilling the
  // existing circle object and not replacing it.
  RVSummonCircle* player = f.registry().playerCircle();
  bool changed = false;
  // The flag is only there to fill the reference parameter; its value is not read afterwards.
  player->Damage(nullptr, changed);
  // A third entry in the registry beside the two circles, so that a size of 2 after the restart
  // shows that the field was cleared.
  f.registry().Spawn(0, "", 0, DATA::zonbi, {-200, 0, 0});
  // Makes the later check meaningful: the counter must fall from above 3 to below 0.1, where the
  // small margin leaves room for the frames run since the restart.
  ASSERT_GT(f.cards().timeCounter(), 3.0);
  TapAndSettle(f.scene->optionButton());
  TapAndSettle(f.scene->pauseWindow()->againButton());
  TapAndSettle(f.scene->confirmWindow()->okButton());
  ASSERT_TRUE(f.RunUntil([&] { return f.scene->mode() == MODE::Run; }, 120));
  EXPECT_EQ(f.registry().list().size(), 2u) << "only the two circles";
  EXPECT_EQ(player->nowHp(), player->maxHp());
  EXPECT_LT(f.cards().timeCounter(), 0.1);
  EXPECT_FALSE(RVGameManager::instance().isPaused());
  EXPECT_FLOAT_EQ(f.timeScale(), 1);
  EXPECT_TRUE(f.scene->pauseButton()->isEnabled());
  EXPECT_EQ(f.lock(), 0);
  EXPECT_TRUE(f.inBattle());
}

TEST_F(BattleScene, GivingUpLeavesForTheMainMenuAfterAHalfSecondFade) {
  Start();
  TapAndSettle(f.scene->optionButton());
  TapAndSettle(f.scene->pauseWindow()->okButton());
  ASSERT_EQ(f.scene->confirmWindow()->style(), RVMainGameConfirmWindow::STYLE::Back);
  // Tapped without settling, because the Out mode and the running fade have to be caught before
  // the scene is gone.
  f.Tap(*f.scene->confirmWindow()->okButton());
  ASSERT_TRUE(f.RunUntil([&] { return f.scene->mode() == MODE::Out; }, 30));
  EXPECT_TRUE(RVFadeManager::instance()->isLoading());
  ASSERT_TRUE(f.RunUntil([&] { return !f.inBattle(); }, 60));
  // From here on the battle has been left, so the checks go through the world and the managers and
  // no longer through f.scene.
  EXPECT_EQ(f.game.world().sceneName(), "MainMenu");
  EXPECT_EQ(RVScene::currentScene(), SCENE::MainMenu);
  // The pause was set by the option window and is held by a manager reached outside the scene, so
  // it must be lifted on the way out or the hub would start frozen.
  EXPECT_FALSE(RVGameManager::instance().isPaused());
  EXPECT_FLOAT_EQ(f.timeScale(), 1);
}

TEST_F(BattleScene, TheOptionButtonOnlyOpensThePauseWhileTheBattleRuns) {
  Start();
  // The argument names the side whose circle falls, so false ends the battle in the player's
  // favour. No frame has run yet when the handler is called on the next line.
  f.registry().Finish(/*isPlayer=*/false);
  // Calling the handler directly goes round the button's enabled state, so it is the handler's own
  // check of the battle that is tested, first before the mode changes and then again in Load.
  f.scene->OnClickOptionButton();
  EXPECT_NE(f.scene->mode(), MODE::Option);
  f.game.Step();
  EXPECT_EQ(f.scene->mode(), MODE::Load) << "the end watch took over";
  EXPECT_FALSE(f.scene->optionButton()->isEnabled());
  f.scene->OnClickOptionButton();
  EXPECT_EQ(f.scene->mode(), MODE::Load);
}

// ---- the tutorial stages ----------------------------------------------------------------------------

// Each case stands on a battle of its own (one world at a time), not on the suite's.
TEST(BattleSceneOnTutorialStages, TheOptionIsHiddenAndTheButtonsHeldUntilTheScriptEnds) {
  struct Case {
    SHEET stage;
    // Whether the auto button and the change control are on show in this stage: hidden in
    // stage_0001, visible in stage_0003.
    bool autoAndChange;
  };
  for (const Case& c : {Case{SHEET::stage_0001, false}, Case{SHEET::stage_0003, true}}) {
    // Built inside the loop so that one battle is torn down before the next one starts.
    rvtest::BattleSceneFixture g;
    g.Start(c.stage);
    EXPECT_FALSE(g.scene->optionButton()->object().activeInHierarchy());
    EXPECT_FALSE(g.scene->pauseButton()->isEnabled());
    EXPECT_FALSE(g.scene->boostButton()->isEnabled());
    EXPECT_TRUE(RVTutorial::isLoaded());
    EXPECT_EQ(RVTutorial::id(), RVMainGameScene::TutorialOf(c.stage));
    EXPECT_EQ(g.cards().parts().autoButton->object().activeInHierarchy(), c.autoAndChange) << EnumName(c.stage);
    EXPECT_EQ(g.cards().parts().changeBase->activeInHierarchy(), c.autoAndChange) << EnumName(c.stage);
    EXPECT_EQ(g.scene->gameField()->mode(), RVGameField::MODE::None);
    // The end message is sent straight to the scene's object without playing the script. No frame
    // is stepped before the checks, so the buttons must be released within the call itself.
    g.game.world().SendMessage(g.scene->object(), RVTutorial::kOnTutorialEnd);
    EXPECT_TRUE(g.scene->pauseButton()->isEnabled());
    EXPECT_TRUE(g.scene->moreBoostButton()->isEnabled());
    // Unlike the pause and boost buttons, the option button does not come back when the script
    // ends.
    EXPECT_FALSE(g.scene->optionButton()->object().activeInHierarchy());
  }
}

}  // namespace

namespace {

// Every panel of the battle draws under the tutorial's dim, so that a lifted object (its panels
// raised by 500) is the only thing over it.
TEST_F(BattleScene, EveryPanelOfTheBattleStaysUnderTheTutorialsDim) {
  Start();
  TapAndSettle(f.scene->optionButton());
  // Inactive panels are included, so windows that have not been opened are checked as well.
  for (engine::ui::Panel* p : f.game.world().FindComponents<engine::ui::Panel>(/*includeInactive=*/true)) {
    bool tutorial = false;
    // Climbs from the panel's own object to the root. A panel with TutorialManager anywhere on
    // that path belongs to the tutorial and is exempt from the limit.
    for (const engine::Object* o = &p->object(); o; o = o->parent()) tutorial = tutorial || o->name() == "TutorialManager";
    // The limit is strict: a depth of 498 passes and 499 fails. A panel at depth 0 that is lifted
    // by 500 lands above it.
    if (!tutorial) EXPECT_LT(p->depth, 499) << p->object().name();
  }
}

}  // namespace
