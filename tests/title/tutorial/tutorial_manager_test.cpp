// The tutorial interpreter over a stand-in scene: its waits and what resumes them, the layer it
// keeps (one dim overlay, one tap catcher above every lifted panel), lifting and putting back, a
// faulty token stream, the player record, the guide's part, loading, and every built-in script
// played to its end over a stand-in of its scene against a fake battle.
#include "title/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <set>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/utility.h"
#include "support/tutorial_scene.h"
#include "title/tutorial/fake_battle.h"
#include "title/tutorial/tutorial_data.h"

namespace {

using T = RVTutorialToken;
using E = TUTORIAL_EVENT;
using Tokens = std::vector<RVTutorialToken>;

// The two Event arguments serve as markers. A test places them behind a step, and the recorder's
// "Event DeckSelectA" or "Event DeckSelectB" then shows how far the run has come.
constexpr auto kA = TUTORIAL_EVENT_ARG::DeckSelectA;
constexpr auto kB = TUTORIAL_EVENT_ARG::DeckSelectB;

// Joins a screen, a scene with a manager and a guide, and a fake battle. Begin runs a script up to
// its first wait before it returns, so many tests check the result without stepping a frame.
class Tutorial : public ::testing::Test {
 public:
  void SetUp() override {
    // The sink keeps errors and drops lower levels, so a test can claim that a run caused no
    // error, or exactly one. It gets the list through its user pointer.
    engine::SetLogSink(
        [](engine::LogLevel level, std::string_view text, void* user) {
          if (level == engine::LogLevel::Error) static_cast<std::vector<std::string>*>(user)->emplace_back(text);
        },
        &errors);
    ASSERT_NE(scene.manager, nullptr);
    menu = &host.panel->AddChild("Menu");
    // Liftable objects mostly stand under this menu, whose own panel has depth 10. After a lift
    // they must come back to it.
    menu->AddComponent<engine::ui::Panel>().depth = 10;
    RVNetworkManager::Load();
    // The recorder goes along as the battle's owner: a battle counts as current for as long as its
    // owner lives.
    RVBattleApi::Install(battle, *scene.recorder);
  }
  void TearDown() override {
    // Done here because the fake battle and the error list are members, destroyed after TearDown.
    // The battle API and the log must not be left pointing at them.
    RVBattleApi::Uninstall(battle);
    engine::SetLogSink(nullptr, nullptr);
  }

  RVTutorialManager& manager() { return *scene.manager; }
  // Starts made-up tokens (kept alive for the run, which reads them in place).
  void Run(Tokens tokens, TUTORIAL id = TUTORIAL::GameStartA, bool reset = false) {
    // A std::list doesn't move its elements when it grows, so a script begun earlier keeps its
    // tokens in place when a second Run adds another.
    scripts.push_back(std::move(tokens));
    manager().Begin(id, scripts.back(), reset);
  }
  void TapScreen() { host.game.Tap({0, 0}); }
  const std::vector<std::string>& log() const { return scene.recorder->log; }
  // Counts the pool's active entries that were asked for by this manager, leaving out other users
  // of the pool. One dim and one catcher mean that the layer is up, zero of both that it is gone.
  int InUse(const RVFilter* pool) {
    int n = 0;
    for (const auto& c : pool->filters())
      if (c.sender.get() == &manager().object() && c.filter && c.filter->activeSelf()) ++n;
    return n;
  }
  int dims() { return InUse(manager().filter()); }
  int catchers() { return InUse(manager().subFilter()); }
  engine::Object* catcher() { return manager().subFilter()->FindFilter(manager().object()); }
  int catcherPanelDepth() { return manager().subFilter()->object().GetComponent<engine::ui::Panel>()->depth; }
  // Frames until `done` answers true (at most `frames`); -1 when it never does.
  int FramesUntil(const std::function<bool()>& done, int frames = 300) {
    // The frame is stepped before the question is asked, so the answer counts from 1. A condition
    // that holds before the call still gives 1.
    for (int i = 1; i <= frames; ++i) {
      host.game.Step();
      if (done()) return i;
    }
    return -1;
  }
  int PanelDepth(engine::Object& o) { return o.GetComponent<engine::ui::Panel>()->depth; }
  RVMainInfo& record() { return RVNetworkManager::instance()->mainInfo(); }

  // The order of these members matters: the scene is built from the host, so the host has to come
  // first, and it is then also destroyed after the scene.
  rvtest::ScreenHost host;
  rvtest::TutorialScene scene{host};
  rvtest::FakeBattle battle;
  engine::Object* menu = nullptr;
  std::vector<std::string> errors;
  std::list<Tokens> scripts;
};

// ---- waits ------------------------------------------------------------------------------------

TEST_F(Tutorial, ATapOnTheCatcherRunsOnFromTap) {
  Run({T::Op(E::Tap), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap), T::Op(E::Event), T::EventArg(kB),
       T::Op(E::End), T::Bool(true), T::Bool(true)});
  // No frame has passed yet: Begin itself ran as far as the first Tap and stopped there.
  EXPECT_TRUE(manager().isTapWait());
  EXPECT_TRUE(log().empty());
  TapScreen();
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  // An accepted tap plays one sound. The sound count therefore tells later tests whether a tap was
  // taken or swallowed.
  EXPECT_EQ(host.oneShots(), (std::vector<std::string>{"SE_Common_01_Enter"}));
  TapScreen();
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA", "Event DeckSelectB"}));
  // End works over several frames and sends its message last, so the log is read only after some
  // frames have gone by.
  host.game.Step(20);
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA", "Event DeckSelectB", "End"}));
  EXPECT_EQ(host.oneShots().size(), 2u);
}

TEST_F(Tutorial, ATapWithNoTapPendingIsSwallowed) {
  Run({T::Op(E::Wait), T::Float(0.5f), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap), T::Op(E::End), T::Bool(true),
       T::Bool(true)});
  // The index is the reading position in the tokens. It is saved to show that the swallowed tap
  // doesn't move it.
  const std::size_t index = manager().index();
  TapScreen();
  EXPECT_TRUE(host.oneShots().empty()) << "no sound";
  EXPECT_EQ(manager().index(), index) << "no step";
  // A frame lasts 1/60 second here, so the wait of 0.5 seconds is over after 30 frames.
  host.game.Step(30);
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  TapScreen();
  EXPECT_EQ(host.oneShots().size(), 1u);
  host.game.Step(20);
  EXPECT_EQ(catchers(), 0);
  TapScreen();  // the layer is gone: nothing hears it
  EXPECT_EQ(host.oneShots().size(), 1u);
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA", "End"}));
}

// "Tap X" over a lifted X: the tap goes on with the script and, when the script then ends without
// another line or wait for the player, reaches X once the layer is gone: one tap, not two.
struct TapThroughCase {
  const char* name;
  Tokens afterTheTap;          // between the tap wait and the end
  engine::Vec3 tapFromButton;  // where the tap lands, from the button's centre
  // The number of clicks the button must receive in the whole run, from the single tap aimed at
  // it.
  int clicks;
};
void PrintTo(const TapThroughCase& c, std::ostream* os) { *os << c.name; }
class TutorialTapThrough : public Tutorial, public ::testing::WithParamInterface<TapThroughCase> {};

TEST_P(TutorialTapThrough, ATapOnALiftedObjectReachesItWhenTheScriptEndsAfterIt) {
  const TapThroughCase c = GetParam();
  // The button stands away from the centre of the screen, so that the taps TapScreen makes at (0,
  // 0) are distinct from the one aimed at the button.
  engine::Object& war = scene.AddLiftable("WarButton", *menu, 20, 0, {-200, 120, 0});
  war.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  // The click goes into the same log as the scene's messages, which makes its order relative to
  // "End" testable.
  war.AddComponent<engine::ui::Button>().AddOnClick([this] { scene.recorder->log.push_back("Click"); });
  Tokens tokens = {T::Op(E::Active), T::String("WarButton"), T::Message(MSG::Tutorial_MainMenuA101), T::Op(E::Tap)};
  tokens.insert(tokens.end(), c.afterTheTap.begin(), c.afterTheTap.end());
  for (const T& t : {T::Op(E::End), T::Bool(true), T::Bool(true)}) tokens.push_back(t);
  Run(std::move(tokens));
  host.game.Step(30);
  // The position is taken after the lift. Lifting changes the parent but keeps the place, so the
  // tap lands where the button is drawn.
  const engine::Vec3 at = RVUtility::GetWorldPosition(war) + c.tapFromButton;
  host.game.Tap({at.x, at.y});
  EXPECT_TRUE(log().empty()) << "nothing reaches the button while the layer is up";
  // Plays the rest for at most 120 frames and taps at the centre when the script asks for another
  // tap. Without these taps the cases with a further line or Tap would not reach their end.
  for (int i = 0; i < 120 && dims() + catchers() > 0; ++i) {
    if (manager().isTapWait()) TapScreen();
    host.game.Step();
  }
  // The passed-on click arrives after the layer has gone, so a few more frames are needed before
  // the log is complete.
  host.game.Step(10);
  std::vector<std::string> want = {"End"};
  // "End" is put in first because the button may hear the tap only after the script has finished.
  for (int i = 0; i < c.clicks; ++i) want.push_back("Click");
  EXPECT_EQ(log(), want);
}

// A pause or a closed message between the tap and the end doesn't cancel the click, while a
// further line or Tap does. The last case lands 300 units to the side, so it hits no button that
// it could be passed on to.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialTapThrough,
    ::testing::Values(TapThroughCase{"TheLastLine", {}, {}, 1},
                      TapThroughCase{"AfterAWait", {T::Op(E::CloseMessage), T::Op(E::Wait), T::Float(0.3f)}, {}, 1},
                      TapThroughCase{"ALineFollows", {T::Message(MSG::Tutorial_MainMenuA100), T::Op(E::Tap)}, {}, 0},
                      TapThroughCase{"AnotherTapFollows", {T::Op(E::Tap)}, {}, 0},
                      TapThroughCase{"BesideTheButton", {}, {300, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, WaitGoesOnAfterItsSecondsOfFrameTime) {
  Run({T::Op(E::Wait), T::Float(0.5f), T::Op(E::Event), T::EventArg(kA), T::Op(E::Wait), T::Float(1.0f),
       T::Op(E::Event), T::EventArg(kB), T::Op(E::Tap)});
  // 0.5 seconds are 30 frames of 1/60 second. The second wait starts when the first one ends, so
  // it takes 60 frames of its own, not 60 from the start.
  EXPECT_EQ(FramesUntil([&] { return log().size() == 1; }), 30);
  EXPECT_EQ(FramesUntil([&] { return log().size() == 2; }), 60);
  EXPECT_TRUE(manager().isTapWait());
}

TEST_F(Tutorial, SpawnWaitForTheRunningScriptGoesOnAtOnceWhenTheBattlerIsThere) {
  // The battler is there before the script starts, so the fake battle answers the wait while Begin
  // is still running. The interpreter has to cope with being resumed inside its own step.
  battle.alive.insert("Boss");
  // The second operand names the running script, as Run uses GameStartA unless told otherwise.
  // This means "go on here", where another name would mean "start that script".
  Run({T::Op(E::SpawnWait), T::String("Boss"), T::Tutorial(TUTORIAL::GameStartA), T::Op(E::Event), T::EventArg(kA),
       T::Op(E::Tap)});
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"})) << "within the same run";
  EXPECT_TRUE(manager().isTapWait());
}

TEST_F(Tutorial, SpawnWaitForTheRunningScriptWaitsForTheBattler) {
  Run({T::Op(E::SpawnWait), T::String(""), T::Tutorial(TUTORIAL::GameStartA), T::Op(E::Event), T::EventArg(kA),
       T::Op(E::Tap)});
  EXPECT_TRUE(manager().isBattleWait());
  host.game.Step(30);
  EXPECT_TRUE(log().empty());
  TapScreen();
  EXPECT_TRUE(log().empty()) << "a tap does not end a wait for the battle";
  battle.Summon("");
  // No frame is stepped after the summon: the battle's answer resumes the script directly.
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  EXPECT_TRUE(manager().isTapWait());
}

TEST_F(Tutorial, SpawnWaitForAnotherScriptGoesOnAndStartsThatScriptLater) {
  scene.AddLiftable("CardManager", *menu, 20);
  // The last operand of End is false, so the scene gets no "End" and the log keeps its single
  // entry.
  Run({T::Op(E::SpawnWait), T::String(""), T::Tutorial(TUTORIAL::GameStartB), T::Op(E::Event), T::EventArg(kA),
       T::Op(E::End), T::Bool(true), T::Bool(false)});
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  host.game.Step(30);
  EXPECT_EQ(dims() + catchers(), 0) << "GameStartA has ended";
  EXPECT_EQ(manager().id(), TUTORIAL::GameStartA) << "the id outlives its script";
  // The wait stays with the battle after the script that made it has ended, and starts GameStartB
  // from the built-in table when it is answered.
  battle.Summon("");
  EXPECT_EQ(manager().id(), TUTORIAL::GameStartB);
  EXPECT_EQ(dims(), 1);
  EXPECT_EQ(catchers(), 1);
  // The index moves past an opcode and its operands before the wait begins. It reads 2 here
  // because Wait and its seconds are the first two tokens.
  EXPECT_EQ(manager().index(), 2u) << "GameStartB waits in its first Wait";
}

TEST_F(Tutorial, ASecondBeginWhileTheLayerIsUpKeepsOneDimAndOneCatcher) {
  engine::Object& card = scene.AddLiftable("CardManager", *menu, 20);
  card.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  Run({T::Op(E::Active), T::String("CardManager"), T::Op(E::SpawnWait), T::String(""),
       T::Tutorial(TUTORIAL::GameStartB), T::Op(E::End), T::Bool(true), T::Bool(false)});
  // Three frames are too few for the ending to finish. The summon below thus arrives while the dim
  // is fading and the card is still to be put back.
  host.game.Step(3);  // GameStartA's end is fading the dim out
  battle.Summon("");
  EXPECT_EQ(manager().id(), TUTORIAL::GameStartB);
  host.game.Step(30);
  EXPECT_EQ(dims(), 1);
  EXPECT_EQ(catchers(), 1);
  engine::Object* dim = manager().filter()->FindFilter(manager().object());
  ASSERT_NE(dim, nullptr);
  // An alpha of 0.5 is the full dim. A fade-out left running by the ended script would have pulled
  // it towards 0 within these 30 frames.
  EXPECT_FLOAT_EQ(RVFilter::SpriteOf(*dim)->color.a, 0.5f) << "the fade-out gave way to the new script's dim";
  EXPECT_EQ(card.parent(), &manager().object()) << "the ended script's putting back was given up with it";
  // A tap on the lifted object still reaches the catcher.
  const engine::Vec2 at = engine::ui::FlipScreenY(host.game.ScreenFromUi({0, 0}));
  // The card has a touch area of its own at the same spot, so this shows that the catcher lies
  // above it. The hit test wants the y axis the other way round from the position ScreenFromUi
  // gives, hence the flip.
  EXPECT_EQ(engine::ui::Camera::HitTest(at), catcher());
}

TEST_F(Tutorial, SpawnWaitFiringAtOnceStartsTheOtherScriptAndDropsTheRest) {
  // With the battler already there, GameStartB starts from inside GameStartA's SpawnWait. The
  // outer run must notice this and stop, or it would go on reading its own tokens over the new
  // script.
  battle.alive.insert("");
  Run({T::Op(E::SpawnWait), T::String(""), T::Tutorial(TUTORIAL::GameStartB), T::Op(E::Event), T::EventArg(kA),
       T::Op(E::End), T::Bool(true), T::Bool(false)});
  EXPECT_EQ(manager().id(), TUTORIAL::GameStartB);
  host.game.Step(60);
  EXPECT_TRUE(log().empty()) << "GameStartA's last tokens never run";
  EXPECT_EQ(dims(), 1);
  EXPECT_EQ(catchers(), 1);
}

TEST_F(Tutorial, ManaWaitsUntilTheOrbHasLeft) {
  Run({T::Op(E::Mana), T::Mana(MANA_TYPE::Yellow), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  // The call is made at once, but the script stays in its battle wait until the battle reports
  // that the orb has left.
  EXPECT_EQ(battle.calls, (std::vector<std::string>{"Mana Yellow"}));
  EXPECT_TRUE(manager().isBattleWait());
  host.game.Step(30);
  EXPECT_TRUE(log().empty());
  battle.OrbLeaves();
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
}

TEST_F(Tutorial, AWaitOfAnEarlierScriptIsDroppedByTheNextBegin) {
  Run({T::Op(E::Mana), T::Mana(MANA_TYPE::Red), T::Op(E::Event), T::EventArg(kA)});
  Run({T::Op(E::Wait), T::Float(0.5f), T::Op(E::Event), T::EventArg(kB), T::Op(E::Tap)}, TUTORIAL::BattleA);
  // The orb belongs to the first script's wait. Its answer comes after a new Begin and must not
  // resume the new script, which is still in its own Wait.
  battle.OrbLeaves();
  EXPECT_TRUE(log().empty());
  // The wait takes 30 frames, and one more gives it room to end.
  host.game.Step(31);
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectB"}));
  EXPECT_TRUE(manager().isTapWait());
}

// ---- ending -----------------------------------------------------------------------------------

struct EndCase {
  const char* name;
  // In the order of End's two operands. The first, when false, closes the guide and slides it back
  // before the ending is complete. The second decides whether the scene is told.
  bool isImmediately, isCallback;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class TutorialEnd : public Tutorial, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TutorialEnd, TakesTheLayerDownAndSendsOnTutorialEndOnlyWithItsCallback) {
  const EndCase c = GetParam();
  // The guide is opened and given time to arrive first, so that the movement seen later comes from
  // the ending and not from its entrance.
  scene.guide->Open();
  host.game.Step(30);
  engine::Object& button = scene.AddLiftable("WarButton", *menu, 20);
  Run({T::Op(E::Start), T::Bool(true), T::Op(E::Active), T::String("WarButton"), T::Op(E::SetFlip), T::Bool(true),
       T::Op(E::End), T::Bool(c.isImmediately), T::Bool(c.isCallback)});
  // The script has reached its End by now, since none of its earlier steps waits. The guide is
  // still in front because taking the layer down needs further frames.
  EXPECT_EQ(scene.guide->object().parent(), &manager().frontPanel()->object());
  int ended = -1;
  // Stops at the frame in which the message arrives, so that the checks inside look at that very
  // frame. Without a callback nothing arrives, `ended` stays -1 and all 90 frames are played.
  for (int i = 1; i <= 90 && ended < 0; ++i) {
    host.game.Step();
    if (!log().empty()) {
      ended = i;
      // Sent once everything is back and the guide stands still.
      EXPECT_FALSE(scene.guide->isMoving());
      EXPECT_EQ(catchers(), 0);
    }
  }
  host.game.Step(30);
  // The extra frames before this check would reveal a message that is sent twice or too late.
  EXPECT_EQ(log().size(), c.isCallback ? 1u : 0u);
  EXPECT_EQ(dims() + catchers(), 0);
  EXPECT_TRUE(manager().lifted().empty());
  EXPECT_EQ(button.parent(), menu);
  EXPECT_EQ(scene.guide->object().parent(), host.panel);
  EXPECT_EQ(scene.guide->object().GetComponent<engine::ui::Widget>()->depth, RVGuide::kSceneDepth);
  if (c.isImmediately) {
    EXPECT_TRUE(scene.guide->isFlip()) << "the guide stays as the script left it";
  } else {
    // Closed, then back at its base place.
    EXPECT_FALSE(scene.guide->isFlip());
    EXPECT_EQ(scene.guide->object().transform().localPosition, RVNyarlathotepLayout::kTo);
    if (c.isCallback) {
      // Closing, fading and sliding back follow one another, so the message has to come clearly
      // later than in an immediate end.
      EXPECT_GT(ended, 20) << "after the guide's close, the fade and its slide back";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TutorialEnd,
                         ::testing::Values(EndCase{"ImmediatelyWithCallback", true, true},
                                           EndCase{"ImmediatelyWithoutCallback", true, false},
                                           EndCase{"GuideBackWithCallback", false, true},
                                           EndCase{"GuideBackWithoutCallback", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- lifting ----------------------------------------------------------------------------------

// The size an object is drawn at on the screen, along x and y.
engine::Vec2 DrawnScale(const engine::Object& o) {
  // The two lengths are those of the drawn x and y axes. They take in the scale of each ancestor
  // and are not changed by rotation: a local x scale of 1.5 under a parent at 0.5 gives 0.75 when
  // the parents above it are unscaled.
  const engine::Affine m = o.WorldMatrix();
  return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

TEST_F(Tutorial, LiftingRaisesThePanelsKeepsThePlaceAndSizeAndPuttingBackRestoresThem) {
  engine::Object& button = scene.AddLiftable("WarButton", *menu, 12, 3, {100, 50, 0});
  // Drawn at half size, as the battle field is.
  menu->transform().localPosition = {-40, 20, 0};
  menu->transform().localScale = {0.5f, 0.5f, 1};
  button.transform().localScale = {1.5f, 0.75f, 1};
  engine::Object& inner = button.AddChild("Inner");
  inner.AddComponent<engine::ui::Panel>().depth = 14;
  // An inactive panel could become active while it is lifted, so its depth has to be raised along
  // with the others.
  inner.SetActive(false);
  // Place and size are taken before Run, because the lift happens within it.
  const engine::Vec3 before = RVUtility::GetWorldPosition(button);
  const engine::Vec2 size = DrawnScale(button);

  // The script stops at the first Tap with the button lifted. The second Tap holds it after
  // Deactive, so the restored state is the work of Deactive and not of End.
  Run({T::Op(E::Active), T::String("WarButton"), T::Op(E::Tap), T::Op(E::Deactive), T::String("WarButton"),
       T::Op(E::Tap)});
  EXPECT_EQ(button.parent(), &manager().object());
  // Lifting adds 500 to each panel's depth: 12 becomes 512 and 14 becomes 514. The order among the
  // object's own panels is kept that way.
  EXPECT_EQ(PanelDepth(button), 512);
  EXPECT_EQ(PanelDepth(inner), 514) << "inactive panels too";
  EXPECT_EQ(button.GetComponent<engine::ui::Sprite>()->depth, 3) << "widget depths stay";
  const engine::Vec3 lifted = RVUtility::GetWorldPosition(button);
  // Compared with a tolerance, as changing the parent recomputes the position and may leave a
  // small rounding error.
  EXPECT_NEAR(lifted.x, before.x, 1e-4);
  EXPECT_NEAR(lifted.y, before.y, 1e-4);
  EXPECT_NEAR(DrawnScale(button).x, size.x, 1e-5) << "drawn as large as before";
  EXPECT_NEAR(DrawnScale(button).y, size.y, 1e-5);

  TapScreen();
  EXPECT_EQ(button.parent(), menu);
  EXPECT_EQ(PanelDepth(button), 12);
  EXPECT_EQ(PanelDepth(inner), 14);
  EXPECT_NEAR(button.transform().localPosition.x, 100, 1e-4);
  EXPECT_NEAR(button.transform().localPosition.y, 50, 1e-4);
  EXPECT_EQ(button.transform().localScale, (engine::Vec3{1.5f, 0.75f, 1}));
  EXPECT_TRUE(manager().lifted().empty());
}

TEST_F(Tutorial, AnObjectScaledWhileLiftedKeepsItsSizeWhenPutBack) {
  engine::Object& circle = scene.AddLiftable("PlayerCircle", *menu, 12);
  menu->transform().localScale = {0.5f, 0.5f, 1};
  Run({T::Op(E::Active), T::String("PlayerCircle"), T::Op(E::Tap), T::Op(E::Deactive), T::String("PlayerCircle"),
       T::Op(E::Tap)});
  // The object is scaled between lift and put-back, so its scale from before the lift is out of
  // date. Putting it back has to keep the size at which it is drawn now.
  circle.transform().localScale = {0.8f, 0.8f, 1};  // a pulse the circle plays over the layer
  const engine::Vec2 size = DrawnScale(circle);
  // The parent changes from the layer to the half-size menu here. The local scale must change with
  // it, or the circle would be drawn at another size.
  TapScreen();
  EXPECT_EQ(circle.parent(), menu);
  EXPECT_NEAR(DrawnScale(circle).x, size.x, 1e-5);
  EXPECT_NEAR(DrawnScale(circle).y, size.y, 1e-5);
}

TEST_F(Tutorial, DeactivePutsBackTheObjectLiftedFirstUnderThatName) {
  engine::Object& left = host.panel->AddChild("Left");
  engine::Object& right = host.panel->AddChild("Right");
  engine::Object& first = scene.AddLiftable("Twin", left, 20);
  engine::Object& second = scene.AddLiftable("Twin", right, 30);
  // The second Active has to pass over the twin that is already lifted and find the other. Their
  // depths, 20 and 30, tell them apart: lifted, the second stands at 530.
  Run({T::Op(E::Active), T::String("Twin"), T::Op(E::Active), T::String("Twin"), T::Op(E::Tap), T::Op(E::Deactive),
       T::String("Twin"), T::Op(E::Tap), T::Op(E::Deactive), T::String("Twin"), T::Op(E::Tap)});
  EXPECT_EQ(first.parent(), &manager().object());
  EXPECT_EQ(second.parent(), &manager().object());
  TapScreen();
  // One Deactive puts back one object, the one lifted first, and leaves the other in the layer for
  // the next Deactive.
  EXPECT_EQ(first.parent(), &left);
  EXPECT_EQ(PanelDepth(first), 20);
  EXPECT_EQ(second.parent(), &manager().object());
  EXPECT_EQ(PanelDepth(second), 530);
  TapScreen();
  EXPECT_EQ(second.parent(), &right);
  EXPECT_EQ(PanelDepth(second), 30);
}

TEST_F(Tutorial, OnlyActiveObjectsAreLiftedAndAnUnknownNameIsPassedOver) {
  engine::Object& hidden = scene.AddLiftable("Hidden", *menu, 20);
  hidden.SetActive(false);
  // Neither lift finds an object, so neither Deactive has anything to put back. All four steps are
  // passed over without an error and the run reaches the Event.
  Run({T::Op(E::Active), T::String("Hidden"), T::Op(E::Active), T::String("Nowhere"), T::Op(E::Deactive),
       T::String("Hidden"), T::Op(E::Deactive), T::String("Nowhere"), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  EXPECT_EQ(hidden.parent(), menu);
  EXPECT_EQ(PanelDepth(hidden), 20);
  EXPECT_TRUE(manager().lifted().empty());
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Tutorial, AnObjectLiftedTwiceKeepsItsFirstRecord) {
  engine::Object& button = scene.AddLiftable("WarButton", *menu, 12);
  // Handling the second Active as a new lift would record the layer as the parent and 512 as the
  // depth, or raise the panel to 1012. One Deactive still has to bring back the menu and 12.
  Run({T::Op(E::Active), T::String("WarButton"), T::Op(E::Active), T::String("WarButton"), T::Op(E::Deactive),
       T::String("WarButton"), T::Op(E::Tap)});
  EXPECT_EQ(button.parent(), menu);
  EXPECT_EQ(PanelDepth(button), 12);
}

TEST_F(Tutorial, AnObjectWithoutAPanelDrawsInTheLayersPanelAboveTheDim) {
  // A panel depth of -1 makes an object with no panel of its own. There is no depth to raise, so
  // what counts is the panel its sprite ends up in.
  engine::Object& plain = scene.AddLiftable("Plain", *menu, -1);
  Run({T::Op(E::Active), T::String("Plain"), T::Op(E::Tap)});
  const engine::ui::Panel* panel = plain.GetComponent<engine::ui::Sprite>()->panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->depth, RVTutorialLayout::kLiftPanelDepth);
  EXPECT_GT(panel->depth, RVTutorialLayout::kDimPanelDepth);
}

TEST_F(Tutorial, TheGuideAndTheCatcherStayAboveEveryLiftedPanel) {
  engine::Object& high = scene.AddLiftable("High", *menu, 800);
  high.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  Run({T::Op(E::Active), T::String("High"), T::Op(E::Tap), T::Op(E::Deactive), T::String("High"), T::Op(E::Tap)});
  // 800 + 500 = 1300 is above the usual depth of the front panel. The front panel therefore moves
  // to 1301 and the catcher to 1302, which keeps the order of object, guide and catcher.
  EXPECT_EQ(PanelDepth(high), 1300);
  EXPECT_EQ(manager().frontPanel()->depth, 1301);
  EXPECT_EQ(catcherPanelDepth(), 1302);
  const engine::Vec2 at = engine::ui::FlipScreenY(host.game.ScreenFromUi({0, 0}));
  EXPECT_EQ(engine::ui::Camera::HitTest(at), catcher());
  TapScreen();
  EXPECT_EQ(PanelDepth(high), 800);
  // With the object back, both panels return to their usual depths, the catcher again one above
  // the guide.
  EXPECT_EQ(manager().frontPanel()->depth, RVTutorialLayout::kFrontPanelDepth);
  EXPECT_EQ(catcherPanelDepth(), RVTutorialLayout::kFrontPanelDepth + 1);
}

TEST_F(Tutorial, TheLayerCannotLiftTheObjectItLiesIn) {
  // The manager is a child of "UI Root". Lifting the root would make it a child of its own
  // descendant and close a loop in the object tree, so the step is refused.
  Run({T::Op(E::Active), T::String("UI Root"), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  EXPECT_EQ(manager().object().parent(), host.root);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be lifted"), std::string::npos);
  // The refusal costs just this one step: the Event after it still runs.
  EXPECT_EQ(log().size(), 1u);
}

// ---- faulty token streams -----------------------------------------------------------------------

struct BadStream {
  const char* name;
  Tokens tokens;
  // A part of the expected error text, which must also name the script.
  const char* error;  // empty: the run stops without an error
};
void PrintTo(const BadStream& c, std::ostream* os) { *os << c.name; }
class TutorialBadStream : public Tutorial, public ::testing::WithParamInterface<BadStream> {};

TEST_P(TutorialBadStream, StopsTheRunThere) {
  const BadStream c = GetParam();
  Run(c.tokens);
  host.game.Step(40);
  // The streams with a fault or a stop in front carry an Event behind it, so an empty log means
  // that the run ended there and didn't skip ahead to the next opcode.
  EXPECT_TRUE(log().empty()) << "nothing after the fault runs";
  if (*c.error) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("GameStartA"), std::string::npos) << errors[0];
  } else {
    EXPECT_TRUE(errors.empty());
  }
  // The layer stays up until the next Begin, which runs as usual.
  EXPECT_EQ(dims(), 1);
  EXPECT_EQ(catchers(), 1);
  // The new Begin meets a layer that is still up and has to take it over instead of being held
  // back by the stopped run.
  Run({T::Op(E::Event), T::EventArg(kB), T::Op(E::Tap)}, TUTORIAL::BattleA);
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectB"}));
}

// The kind decides, not the value: in OpcodeForAnOperand an opcode token stands where an Event
// argument belongs. In and Out stop the run without an error, and so does running out of tokens,
// as NoEnd does after its 0.1 seconds, or 6 frames.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TutorialBadStream,
    ::testing::Values(
        BadStream{"NoSuchOpcode", {RVTutorialToken{RVTokenKind::Event, 31}, T::Op(E::Event), T::EventArg(kA)},
                  "no opcode has the value 31"},
        BadStream{"OperandOfAnotherKind", {T::Op(E::SetFlip), T::Float(1), T::Op(E::Event), T::EventArg(kA)},
                  "SetFlip: operand 1 should be a bool"},
        BadStream{"OpcodeForAnOperand", {T::Op(E::Event), T::Op(E::Event), T::EventArg(kA)},
                  "Event: operand 1 should be a TUTORIAL_EVENT_ARG name"},
        BadStream{"CutOff", {T::Op(E::SetFromAndTo), T::Vector({1, 2, 3})}, "SetFromAndTo is cut off"},
        BadStream{"In", {T::Op(E::In), T::Op(E::Event), T::EventArg(kA)}, ""},
        BadStream{"Out", {T::Op(E::Out), T::Op(E::Event), T::EventArg(kA)}, ""},
        BadStream{"NoEnd", {T::Op(E::Wait), T::Float(0.1f)}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, EmptySlotsAndStrayOperandsArePassedOver) {
  // Between opcodes the interpreter looks for the next opcode or line and ignores other tokens. It
  // reports an error only once an opcode has begun and its operands don't fit.
  Run({RVTutorialToken{}, T::Bool(true), T::String("x"), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Tutorial, ABattleStepWithoutABattleIsSkippedWithAnError) {
  RVBattleApi::Uninstall(battle);
  // Each battle step gives one error, hence two. Mana's operand has to be read all the same, and
  // its wait must not begin, since no orb would ever leave to end it.
  Run({T::Op(E::CardBegin), T::Op(E::Mana), T::Mana(MANA_TYPE::Red), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  EXPECT_EQ(log(), (std::vector<std::string>{"Event DeckSelectA"})) << "no wait for a battle that is not there";
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(battle.calls.empty());
}

TEST_F(Tutorial, ABattleThatEndedIsNoLongerCalled) {
  {
    rvtest::FakeBattle gone;
    engine::Object& owner = host.root->AddChild("Battle");
    RVBattleApi::Install(gone, owner.AddComponent<rvtest::TutorialMessageRecorder>());
    // The owner goes at the next frame while the fake battle still exists. Uninstall is not called
    // for it: the API has to drop it because its owner is gone, before the block's end destroys
    // the battle itself.
    host.game.world().Destroy(owner);
    host.game.Step();
  }
  EXPECT_EQ(RVBattleApi::current(), nullptr);
}

TEST_F(Tutorial, BattleStepsCallTheBattle) {
  Run({T::Op(E::SetEnabledAction), T::Bool(false), T::Op(E::SetEnabledSequence), T::Bool(false), T::Op(E::CardBegin),
       T::Op(E::CardEnabled), T::Bool(true), T::Op(E::CardChange), T::Bool(true), T::Op(E::Spawn), T::String("Boss"),
       T::Data(DATA::zonbi), T::Vector({100, 0, 0}), T::Op(E::Tap)});
  // None of these steps waits, so all the calls have been made by the time Run returns. Each call
  // carries its operand, which shows that the operands are passed on and not just the opcodes.
  EXPECT_EQ(battle.calls, (std::vector<std::string>{"SetEnabledAction false", "SetEnabledSequence false", "CardBegin",
                                                    "SetEnabledCard true", "SetEnabledChangeButton true",
                                                    "Spawn 0 \"Boss\" 0 zonbi"}));
}

// ---- the player record and the dim ----------------------------------------------------------------

TEST_F(Tutorial, GetDiamondAndSetClearChangeTheRecordInMemoryOnly) {
  record().SetDiamond(5);
  // Cleared first, so that a true value below can come only from this run.
  RVGameManager::instance().SetIsUpdateGold(false);
  // The flag is set twice to show that a second SetClear leaves it set and doesn't toggle it. The
  // diamonds are added to what was there: 5 + 10 = 15.
  Run({T::Op(E::GetDiamond), T::Int(10), T::Op(E::SetClear), T::TutorialId(TUTORIAL_ID::CardGet),
       T::Op(E::SetClear), T::TutorialId(TUTORIAL_ID::CardGet), T::Op(E::Tap)});
  EXPECT_EQ(record().diamond(), 15);
  EXPECT_TRUE(RVGameManager::instance().isUpdateGold());
  EXPECT_TRUE(record().IsTutorialClear(TUTORIAL_ID::CardGet));
  EXPECT_FALSE(std::filesystem::exists(RVNetworkManager::GetSaveDataPath())) << "nothing is saved";
}

TEST_F(Tutorial, FadeInClearsTheDimAndFadeOutBringsItBack) {
  Run({T::Op(E::FadeIn), T::Op(E::Wait), T::Float(0.5f), T::Op(E::FadeOut), T::Op(E::Tap)});
  engine::Object* dim = manager().filter()->FindFilter(manager().object());
  ASSERT_NE(dim, nullptr);
  // Neither fade holds up the script, so the Wait starts together with the FadeIn. At frame 20 the
  // dim is clear and the wait, 30 frames long, is still running.
  host.game.Step(20);
  EXPECT_FLOAT_EQ(RVFilter::SpriteOf(*dim)->color.a, 0) << "cleared, but still there";
  EXPECT_TRUE(dim->activeSelf());
  // Frame 50 is 20 frames after the wait ended and FadeOut began, enough for the dim to be back at
  // 0.5.
  host.game.Step(30);
  EXPECT_FLOAT_EQ(RVFilter::SpriteOf(*dim)->color.a, 0.5f);
  EXPECT_EQ(dims(), 1);
}

// ---- the guide --------------------------------------------------------------------------------

TEST_F(Tutorial, AResetPutsTheGuideBackAfterTheFirstStretch) {
  for (const bool reset : {false, true}) {
    // These steps run within Begin, up to the Wait, and the reset comes after them. With a reset
    // the flip, the start position and the place they set are therefore undone; without one they
    // stay.
    Run({T::Op(E::SetFromAndTo), T::Vector({1, 2, 0}), T::Vector({3, 4, 0}), T::Op(E::SetFlip), T::Bool(true),
         T::Op(E::SetPosition), T::Vector({9, 9, 0}), T::Op(E::Wait), T::Float(0.5f)},
        TUTORIAL::GameStartA, reset);
    RVNyarlathotep& guide = *scene.guide;
    EXPECT_EQ(guide.isFlip(), !reset);
    const engine::Vec3 from = reset ? RVNyarlathotepLayout::kFrom : engine::Vec3{1, 2, 0};
    const engine::Vec3 at = reset ? RVNyarlathotepLayout::kFrom : engine::Vec3{9, 9, 0};
    EXPECT_EQ(guide.from(), from);
    EXPECT_EQ(guide.object().transform().localPosition, at);
  }
}

TEST_F(Tutorial, StartMovesTheGuideInFrontOfTheLayer) {
  scene.guide->Open();
  host.game.Step(30);
  Run({T::Op(E::Start), T::Bool(false), T::Op(E::Event), T::EventArg(kA), T::Op(E::Tap)});
  EXPECT_EQ(scene.guide->mode(), RVNyarlathotep::MODE::Out) << "it steps out first";
  const int frames = FramesUntil([&] { return !log().empty(); });
  // The guide has to leave and come in again before the Event runs. A result of -1, meaning that
  // the script never went on, fails this check too.
  EXPECT_GT(frames, 24) << "out and in again before the script goes on";
  EXPECT_EQ(scene.guide->object().parent(), &manager().frontPanel()->object());
  // Being under the front panel isn't enough: the guide's widget also needs the depth kept for it
  // there.
  EXPECT_EQ(scene.guide->object().GetComponent<engine::ui::Widget>()->depth, RVTutorialManager::kGuideDepth);
  EXPECT_EQ(scene.guide->object().transform().localPosition, RVNyarlathotepLayout::kTo);

  // Immediately: it stays where it stands, and the script goes on in the same step.
  Run({T::Op(E::Start), T::Bool(true), T::Op(E::Event), T::EventArg(kB), T::Op(E::Tap)}, TUTORIAL::MainMenuA);
  // Read without a frame in between, which shows that an immediate Start doesn't wait.
  EXPECT_EQ(log().back(), "Event DeckSelectB");
  EXPECT_FALSE(scene.guide->isMoving());
}

TEST_F(Tutorial, LinesGoToTheGuide) {
  scene.guide->Open();
  host.game.Step(30);
  Run({T::Message(MSG::Tutorial_MainMenuA000), T::Op(E::Tap), T::Message(MSG::Tutorial_MainMenuA001), T::Op(E::Tap)});
  // The guide needs some frames to bring a line up, so the current line is read after that.
  host.game.Step(30);
  EXPECT_EQ(scene.guide->currentId(), MSG::Tutorial_MainMenuA000);
  TapScreen();
  host.game.Step(30);
  EXPECT_EQ(scene.guide->currentId(), MSG::Tutorial_MainMenuA001);
}

TEST(TutorialWithoutGuide, SkipsTheLinesAndTheGuideSteps) {
  rvtest::ScreenHost host;
  // Built by hand because the fixture always comes with a guide.
  rvtest::TutorialScene scene(host, /*withGuide=*/false);
  const Tokens script = {T::Op(E::Start), T::Bool(false), T::Op(E::Open), T::Message(MSG::Tutorial_MainMenuA000),
                         T::Op(E::Tap), T::Op(E::SetFlip), T::Bool(true), T::Op(E::End), T::Bool(false), T::Bool(true)};
  // The reset is asked for as well, so it also has to cope with the missing guide. The tokens are
  // a local that outlives the run, as Begin reads them in place.
  scene.manager->Begin(TUTORIAL::MainMenuA, script, true);
  EXPECT_EQ(scene.manager->guide(), nullptr);
  EXPECT_TRUE(scene.manager->isTapWait()) << "Start waits on no guide";
  host.game.Tap({0, 0});
  host.game.Step(20);
  // End asks for the guide to be taken back first. With no guide there is nothing to wait for, and
  // the message still arrives.
  EXPECT_EQ(scene.recorder->log, (std::vector<std::string>{"End"}));
}

// ---- loading ----------------------------------------------------------------------------------

TEST(TutorialLoad, MakesOneManagerUnderTheSceneObject) {
  rvtest::ScreenHost host;
  EXPECT_FALSE(RVTutorial::isLoaded());
  // Load is a routine that runs over frames, and RunRoutine drives it to its end. The answer says
  // whether it finished, not whether a manager was made.
  ASSERT_TRUE(host.game.RunRoutine(RVTutorial::Load(RVTutorial::kMainGame, *host.root)));
  EXPECT_TRUE(RVTutorial::isLoaded());
  // A second load of a scene that is already loaded has to finish quietly and leave the first
  // manager as the only one.
  ASSERT_TRUE(host.game.RunRoutine(RVTutorial::Load(RVTutorial::kMainGame, *host.root)));
  host.game.Step();
  const auto managers = host.game.world().FindComponents<RVTutorialManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]->object().name(), RVTutorialLayout::kObjectName);
  EXPECT_EQ(managers[0]->object().parent(), host.root);
  // Lifted objects become children of this one, so a scale other than 1 would enter into each of
  // them.
  EXPECT_EQ(managers[0]->object().transform().localScale, engine::Vec3::one());
  RVTutorial::Unload();
  EXPECT_FALSE(RVTutorial::isLoaded());
}

TEST(TutorialLoad, ASceneThatEndsWithoutUnloadLeavesNoFlagForTheNext) {
  rvtest::ScreenHost host;
  ASSERT_TRUE(host.game.RunRoutine(RVTutorial::Load(RVTutorial::kMainGame, *host.root)));
  // The second scene has just a root, which is what Load needs as the parent for a manager.
  host.game.world().RegisterScene("Next", [](engine::World& w) {
    w.CreateObject("UI Root").AddComponent<engine::ui::Root>();
  });
  host.game.LoadScene("Next");
  host.game.Step();
  // The scene was replaced without Unload. Had the loaded state outlived its manager, the next
  // Load would take the tutorial for present and make none.
  EXPECT_FALSE(RVTutorial::isLoaded());
  engine::Object* root = host.game.world().Find("UI Root");
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(host.game.RunRoutine(RVTutorial::Load(RVTutorial::kMainMenu, *root)));
  host.game.Step();
  EXPECT_TRUE(RVTutorial::isLoaded());
  ASSERT_NE(RVTutorialManager::instance(), nullptr);
  // The instance must be the new scene's manager, so its parent is compared with the new root.
  EXPECT_EQ(RVTutorialManager::instance()->object().parent(), root);
}

TEST(TutorialLoad, AnUnknownSceneMakesNoManager) {
  rvtest::ScreenHost host;
  std::vector<std::string> errors;
  engine::SetLogSink([](engine::LogLevel l, std::string_view t, void* u) {
    if (l == engine::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(t);
  }, &errors);
  ASSERT_TRUE(host.game.RunRoutine(RVTutorial::Load("Nowhere", *host.root)));
  // The sink points at a local list, so it is taken out as soon as the load is over.
  engine::SetLogSink(nullptr, nullptr);
  EXPECT_FALSE(RVTutorial::isLoaded());
  EXPECT_EQ(errors.size(), 1u);
}

TEST(TutorialLoad, ABeginInASceneWithoutAManagerIsDropped) {
  rvtest::ScreenHost host;
  // There is no manager to run the script. The call must neither make one nor keep the request for
  // later, so no id is reported after it.
  RVTutorial::Begin(TUTORIAL::MainMenuA, false);
  host.game.Step();
  EXPECT_EQ(RVTutorial::id(), std::nullopt);
  EXPECT_TRUE(host.game.world().FindComponents<RVFilter>().size() == 1u) << "only the host's own pool";
}

// ---- the built-in scripts, played over stand-ins of their scenes ------------------------------------

// Plays the running script as a player would: taps once the guide shows the line, lets mana orbs
// leave, and records the lines shown and the objects lifted, until the tap catcher is gone.
struct Playthrough {
  std::vector<MSG> shown;
  std::set<std::string> lifted;
  // Stays false when the frames run out first, which tells a script that hangs from one that
  // finished.
  bool ended = false;
};

// The limit is 7200 frames, two minutes at 60 frames a second, so a script that hangs fails
// instead of blocking the tests.
Playthrough Play(Tutorial& t, int maxFrames = 60 * 120) {
  Playthrough p;
  int tapWaitFrames = 0;
  for (int i = 0; i < maxFrames; ++i) {
    RVNyarlathotep& guide = *t.scene.guide;
    // A line stays up for many frames and is recorded once, when it differs from the last one
    // recorded.
    if (guide.mode() == RVNyarlathotep::MODE::Run && (p.shown.empty() || p.shown.back() != guide.currentId()))
      p.shown.push_back(guide.currentId());
    for (const auto& r : t.manager().lifted())
      if (const engine::Object* o = r.object.get(); o && o != &guide.object()) p.lifted.insert(o->name());
    // Checked after the recording above, so that what the last frame shows still counts.
    if (t.catchers() == 0) {
      p.ended = true;
      break;
    }
    if (t.manager().isTapWait()) {
      ++tapWaitFrames;
      const bool shownNow = guide.mode() == RVNyarlathotep::MODE::Run;
      // A tap wait of more than 120 frames, two seconds, with no line on show is a failure. The
      // play taps anyway, so that the script goes on and later faults show too.
      if (!shownNow && tapWaitFrames > 120) ADD_FAILURE() << "a tap is awaited while no line shows";
      if (shownNow || tapWaitFrames > 120) {
        t.TapScreen();
        tapWaitFrames = 0;
        // The state is read again right after the tap, without an orb leaving or an extra frame in
        // between.
        continue;
      }
    }
    // An orb leaves on every 20th pass, which ends Mana's wait. Without this a script with a Mana
    // step would wait until the frames ran out.
    if (t.battle.orbs() && i % 20 == 0) t.battle.OrbLeaves();
    t.host.game.Step();
  }
  return p;
}

class BuiltInScript : public Tutorial, public ::testing::WithParamInterface<RVTutorialScriptInfo> {};

TEST_P(BuiltInScript, PlaysToItsEndOverItsScene) {
  const RVTutorialScriptInfo info = GetParam();
  // Every object the script lifts stands in the scene, each under a parent of its own.
  std::map<std::string, engine::Object*> objects;
  std::vector<MSG> lines;
  std::set<std::string> names;
  std::vector<TUTORIAL_ID> flags;
  std::vector<std::string> messages;  // what the scene hears
  // Collects from the tokens themselves what the play has to show, so the expectations follow the
  // script when it changes. The kind is tested before the value, as an operand may hold the same
  // number as an opcode.
  for (std::size_t i = 0; i < info.tokens.size(); ++i) {
    const RVTutorialToken& tok = info.tokens[i];
    if (tok.kind == RVTokenKind::Event && tok.as<E>() == E::Event)
      messages.push_back("Event " + std::string(EnumName(info.tokens[i + 1].as<TUTORIAL_EVENT_ARG>())));
    // The operand two places after End is its callback flag. A script that has it false must send
    // no "End".
    if (tok.kind == RVTokenKind::Event && tok.as<E>() == E::End && info.tokens[i + 2].asBool()) messages.push_back("End");
    if (tok.kind == RVTokenKind::Message) lines.push_back(tok.as<MSG>());
    if (tok.kind == RVTokenKind::Event && tok.as<E>() == E::Active) names.insert(std::string(info.tokens[i + 1].text));
    if (tok.kind == RVTokenKind::Event && tok.as<E>() == E::SetClear) flags.push_back(info.tokens[i + 1].as<TUTORIAL_ID>());
  }
  int depth = 20;
  for (const std::string& name : names) {
    // Each object gets a holder of its own and a depth of its own, from 20 upwards. An object put
    // back under another's parent or with another's depth is thereby found out.
    engine::Object& holder = menu->AddChild(name + "Holder");
    objects[name] = &scene.AddLiftable(name, holder, depth++);
  }
  if (info.scene == RVTutorialScene::Hub) {
    // The hub slides its guide in when it has faded in.
    scene.guide->Open();
    host.game.Step(30);
  }
  RVGameManager::instance().SetIsUpdateGold(false);
  // Battle scripts are begun with a reset and hub scripts without, since in the hub the guide is
  // already in place and has to stay there.
  manager().Begin(info.id, info.scene == RVTutorialScene::Battle);
  const Playthrough p = Play(*this);

  EXPECT_TRUE(p.ended) << "the script did not reach its end";
  EXPECT_EQ(p.shown, lines) << "every line shown, in order";
  EXPECT_EQ(p.lifted, names) << "every object lifted";
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(manager().lifted().empty());
  // The set gives the names in the same order as before, so counting from 20 again yields the
  // depth each object started with.
  depth = 20;
  for (const std::string& name : names) {
    EXPECT_EQ(objects[name]->parent()->name(), name + "Holder");
    EXPECT_EQ(PanelDepth(*objects[name]), depth++);
  }
  for (const TUTORIAL_ID flag : flags) EXPECT_TRUE(record().IsTutorialClear(flag)) << EnumName(flag);
  // The flag goes up when diamonds are given, and among the built-in scripts only CardGetB does
  // that.
  EXPECT_EQ(RVGameManager::instance().isUpdateGold(), info.id == TUTORIAL::CardGetB);
  // The catcher goes before the ending has told the scene, so the messages are compared some
  // frames later.
  host.game.Step(30);
  EXPECT_EQ(log(), messages);
  // Only GameStartA ends without telling the scene.
  EXPECT_EQ(log().empty() || log().back() != "End", info.id == TUTORIAL::GameStartA);
  if (info.scene == RVTutorialScene::Hub) {
    EXPECT_TRUE(battle.calls.empty());
  }
}

// Scripts() is called twice, once for each end of the range, so it has to return the same table
// both times.
INSTANTIATE_TEST_SUITE_P(All, BuiltInScript, ::testing::ValuesIn(RVTutorialData::Scripts().begin(), RVTutorialData::Scripts().end()),
                         [](const auto& info) { return std::string(EnumName(info.param.id)); });

TEST_F(Tutorial, TheFirstBattlesScriptsHandOverAtThePlayersFirstSummon) {
  // These are the three objects GameStartA lifts. They share a depth, as this test is about the
  // hand-over and not about putting them back.
  for (const char* name : {"CardManager", "ManaGauges", "PlayerCircle"}) scene.AddLiftable(name, *menu, 20);
  manager().Begin(TUTORIAL::GameStartA, true);
  Playthrough a = Play(*this);
  ASSERT_TRUE(a.ended);
  // The order is part of the check: the card is switched on and off again before the mana comes,
  // and the wait for the summon is the last thing asked of the battle.
  EXPECT_EQ(battle.calls, (std::vector<std::string>{"SetEnabledAction false", "SetEnabledSequence false", "CardBegin",
                                                    "SetEnabledCard true", "SetEnabledCard false", "Mana Yellow",
                                                    "SpawnWait \"\""}));
  EXPECT_TRUE(log().empty());
  // The layer has gone and the script is over, yet the battle still holds the wait. The summon
  // below needs it to start GameStartB.
  EXPECT_TRUE(battle.waitsFor(""));

  battle.Summon("");
  EXPECT_EQ(manager().id(), TUTORIAL::GameStartB);
  Playthrough b = Play(*this);
  ASSERT_TRUE(b.ended);
  EXPECT_EQ(b.shown.front(), MSG::Tutorial_GameStartB000);
  // GameStartB speaks 12 lines. A smaller number would mean that the hand-over skipped the start
  // of the script or that a tap passed over a line.
  EXPECT_EQ(b.shown.size(), 12u);
  EXPECT_EQ(battle.calls.back(), "SetEnabledSequence true");
  host.game.Step(10);
  // The one "End" in the log is GameStartB's, as GameStartA ends without a callback.
  EXPECT_EQ(log(), (std::vector<std::string>{"End"}));
  EXPECT_TRUE(record().IsTutorialClear(TUTORIAL_ID::GameStart));
}

}  // namespace
