// The hub's first tutorial scripts over the live hub, headless: a player whose battle tutorials are
// done comes to the top menu, the script of the chain runs over it and is tapped through; what it
// lifts is the top menu's own button, the script's end leaves that button the only one enabled,
// and a tap on it goes where the script says (as far as the landed menus reach: the recording
// windows stand in for the menus later work brings).
#include <gtest/gtest.h>

#include "menu/hub_fixture.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/guide/hub_guide_places.h"
#include "menu/guide/nyarlathotep.h"
#include "title/tutorial/tutorial_data.h"
#include "title/tutorial/tutorial_manager.h"

namespace {

using T = TUTORIAL_ID;
using B = RVMainMenu::BUTTON;

struct ScriptCase {
  const char* name;
  std::vector<TUTORIAL_ID> hubFlags;  // beyond the battle tutorials
  TUTORIAL script;
  const char* lifted;  // the script's lift, or null
  B next;
  rvtest::Log after;
  RVMainMenuMode mode;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The hub on a player whose battle tutorials and the case's hub flags are done, at its script.
void StartAt(const ScriptCase& c, rvtest::HubFixture& hub, RVTutorialManager*& manager) {
  hub.Start([&](RVMainInfo& info) {
    info.ClearTutorial();
    for (TUTORIAL_ID id : {T::GameStart, T::BattleA, T::BattleB, T::BattleC}) info.SetTutorialClear(id);
    for (TUTORIAL_ID id : c.hubFlags) info.SetTutorialClear(id);
  });
  ASSERT_EQ(RVTutorial::id(), c.script);
  manager = RVTutorialManager::instance();
  ASSERT_NE(manager, nullptr);
}

class HubTutorial : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HubTutorial, RunsOverTheTopMenuAndLeavesTheWayOnOpen) {
  const ScriptCase& c = GetParam();
  rvtest::HubFixture hub;
  RVTutorialManager* manager = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartAt(c, hub, manager));
  bool sawLift = false, ended = false;
  engine::Object* button = &hub.topMenu().button(c.next)->object();
  engine::Object* home = button->parent();
  hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ended = true; });
  int taps = 0;
  ASSERT_TRUE(hub.TapThrough([&] {
    for (const auto& l : manager->lifted())
      if (l.object.get() && c.lifted && l.object->name() == c.lifted) {
        sawLift = true;
        EXPECT_EQ(l.object.get(), button) << "the script lifts the top menu's own button";
        EXPECT_NE(button->parent(), home);
      }
    if (manager->isTapWait()) ++taps;
    return ended;
  }));
  EXPECT_EQ(sawLift, c.lifted != nullptr);
  EXPECT_GT(taps, 0);
  hub.Settle();
  EXPECT_EQ(button->parent(), home) << "put back at the end";
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(hub.topMenu().button(static_cast<B>(i))->isEnabled(), static_cast<B>(i) == c.next) << i;
  hub.log.clear();
  hub.Tap(*hub.topMenu().button(c.next));
  hub.Settle();
  EXPECT_EQ(hub.log, c.after);
  EXPECT_EQ(hub.scene->mode(), c.mode);
  EXPECT_EQ(hub.lock(), 0);
}

// At the script's last line the lifted button is what the line asks the player to tap: that one
// tap ends the script and, once the layer is gone, goes where the button goes.
class HubTutorialLastTap : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HubTutorialLastTap, OneTapOnTheLiftedButtonAtTheLastLineGoesWhereItLeads) {
  const ScriptCase& c = GetParam();
  rvtest::HubFixture hub;
  RVTutorialManager* manager = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartAt(c, hub, manager));
  MSG last = MSG::Invalid;
  for (const RVTutorialToken& t : RVTutorialData::Get(c.script))
    if (t.kind == RVTokenKind::Message) last = static_cast<MSG>(t.value);
  auto* guide = dynamic_cast<RVNyarlathotep*>(manager->guide());
  ASSERT_NE(guide, nullptr);
  bool ended = false;
  hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ended = true; });
  for (int i = 0; i < 3000; ++i) {
    if (manager->isTapWait() && guide->currentId() == last && guide->nextId() == MSG::Invalid) break;
    if (manager->isTapWait() && guide->nextId() == MSG::Invalid) hub.game.Tap({0, 0});
    else hub.game.Step();
  }
  ASSERT_EQ(guide->currentId(), last);
  hub.log.clear();
  hub.Tap(*hub.topMenu().button(c.next));
  for (int i = 0; i < 120 && !ended; ++i) hub.game.Step();
  ASSERT_TRUE(ended);
  hub.Settle();
  // After the script's end has reached the menus, the tap.
  ASSERT_GE(hub.log.size(), c.after.size());
  EXPECT_EQ(rvtest::Log(hub.log.end() - static_cast<std::ptrdiff_t>(c.after.size()), hub.log.end()), c.after)
      << ::testing::PrintToString(hub.log);
  EXPECT_EQ(hub.scene->mode(), c.mode);
  EXPECT_EQ(hub.lock(), 0);
}

const std::vector<ScriptCase>& Scripts() {
  static const std::vector<ScriptCase> scripts = {
      ScriptCase{"MainMenuA", {}, TUTORIAL::MainMenuA, "WarButton", B::War, {"WorldSelectMenu.Open"},
                 RVMainMenuMode::WorldSelect},
      ScriptCase{"MainMenuB", {T::MainMenu}, TUTORIAL::MainMenuB, nullptr, B::War, {"WorldSelectMenu.Open"},
                 RVMainMenuMode::WorldSelect},
      ScriptCase{"MainMenuC", {T::MainMenu, T::DeckSelect}, TUTORIAL::MainMenuC, "CardGetButton", B::CardGet,
                 {"CardGetMenu.Open"}, RVMainMenuMode::CardGet},
      ScriptCase{"MainMenuD", {T::MainMenu, T::DeckSelect, T::CardGet}, TUTORIAL::MainMenuD, "CollectionButton",
                 B::Collection, {"CollectionMenu.Open"}, RVMainMenuMode::Collection},
      ScriptCase{"MainMenuE", {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit}, TUTORIAL::MainMenuE, nullptr,
                 B::War, {"WorldSelectMenu.Open"}, RVMainMenuMode::WorldSelect},
      ScriptCase{"MainMenuF", {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit, T::MainMenu2},
                 TUTORIAL::MainMenuF, "PowerUpButton", B::PowerUp, {"PowerUpMenu.Open"}, RVMainMenuMode::PowerUp}};
  return scripts;
}
std::vector<ScriptCase> LiftingScripts() {
  std::vector<ScriptCase> lifting;
  for (const ScriptCase& c : Scripts())
    if (c.lifted) lifting.push_back(c);
  return lifting;
}
std::string CaseName(const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Scripts, HubTutorial, ::testing::ValuesIn(Scripts()), CaseName);
INSTANTIATE_TEST_SUITE_P(Scripts, HubTutorialLastTap, ::testing::ValuesIn(LiftingScripts()), CaseName);

// Over the landed menus the first script runs to its end, and the war button's tap opens the
// world select menu, where the next script begins.
TEST(HubTutorialLanded, TheFirstScriptRunsToTheWarButtonWithTheLandedMenus) {
  rvtest::HubFixture hub;
  hub.Start(
      [](RVMainInfo& info) {
        info.ClearTutorial();
        for (TUTORIAL_ID id : {T::GameStart, T::BattleA, T::BattleB, T::BattleC}) info.SetTutorialClear(id);
      },
      /*recording=*/false);
  ASSERT_EQ(RVTutorial::id(), TUTORIAL::MainMenuA);
  bool ended = false;
  hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ended = true; });
  ASSERT_TRUE(hub.TapThrough([&] { return ended; }));
  hub.Settle();
  ASSERT_TRUE(hub.topMenu().button(B::War)->isEnabled());
  hub.Tap(*hub.topMenu().button(B::War));
  hub.Settle();
  hub.game.Step(3);
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::WorldSelect);
  EXPECT_FALSE(hub.topMenu().object().activeSelf());
  EXPECT_EQ(RVTutorial::id(), TUTORIAL::WorldSelect);
  EXPECT_FALSE(hub.record().IsTutorialClear(T::MainMenu)) << "the hub's first flag comes with the deck select";
}

// A screen the guide steps off for still has its script's lines said: the script brings the guide
// back to speak, and it steps off again at the script's end.
TEST(HubTutorialLanded, TheCardEditScriptSpeaksOverTheWideListAndTheGuideStepsOffAfterIt) {
  rvtest::HubFixture hub;
  hub.Start(
      [](RVMainInfo& info) {
        rvtest::AllTutorialsClear(info);
        info.ResetTutorialClear(T::PowerUp);
        info.ResetTutorialClear(T::Last);
        info.AddCard(DATA::zonbi);
      },
      /*recording=*/false);
  auto* guide = static_cast<RVNyarlathotep*>(hub.scene->nyarlathotep());
  ASSERT_NE(guide, nullptr);
  hub.scene->EventCallback(RVMainMenuEvent::OpenCardEdit, {RVCardEditMenuBase::STYLE::PowerUp});
  RVTutorialManager* manager = nullptr;
  for (int i = 0; i < 600 && !(manager && manager->isTapWait() && guide->mode() == RVNyarlathotep::MODE::Run); ++i) {
    hub.game.Step();
    manager = RVTutorialManager::instance();
  }
  ASSERT_EQ(RVTutorial::id(), TUTORIAL::CardEdit);
  ASSERT_TRUE(manager && manager->isTapWait());
  EXPECT_EQ(guide->currentId(), MSG::Tutorial_CardEdit000);
  EXPECT_EQ(guide->object().transform().localPosition, RVHubGuidePlaces::kAside.to) << "on the screen to speak";
  bool ended = false;
  hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ended = true; });
  // Once it has stepped off at the script's end it stays off: no slide back up first.
  bool off = false, backUp = false;
  const auto watch = [&] {
    const float y = guide->object().transform().localPosition.y;
    if (y <= RVHubGuidePlaces::kAside.from.y) off = true;
    else if (off) backUp = true;
  };
  ASSERT_TRUE(hub.TapThrough([&] {
    watch();
    return ended;
  }));
  for (int i = 0; i < 30; ++i) {
    hub.game.Step();
    watch();
  }
  EXPECT_TRUE(off);
  EXPECT_FALSE(backUp);
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::CardEdit);
  EXPECT_EQ(guide->mode(), RVNyarlathotep::MODE::None);
  EXPECT_EQ(guide->object().transform().localPosition, RVHubGuidePlaces::kAside.from);
  // A screen with a place for it brings it back.
  hub.scene->SetMode(RVMainMenuMode::Collection);
  hub.game.Step(30);
  EXPECT_EQ(guide->object().transform().localPosition, RVHubGuidePlaces::kBeside.to);
}

}  // namespace
