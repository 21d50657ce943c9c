// The card get menu in the hub: its events recorded (the guide's line before the slide, the title
// after it, one OpenShuffle per choice once the menu has slid out), and the first visit's script
// over the landed menus shutting the random draw.
#include "menu/draw/card_get_menu.h"

#include <gtest/gtest.h>

#include <set>

#include "data/main_info.h"
#include "menu/hub_fixture.h"
#include "menu/main_menu_args.h"

namespace {

using EVENT = RVMainMenuEvent;
using STYLE = RVShuffleMenuBase::STYLE;

// An event with its message argument, as recorded.
std::string With(const char* ev, MSG msg) { return std::string(ev) + " " + std::to_string(static_cast<int>(msg)); }

class CardGet : public ::testing::Test {
 protected:
  void Start(const rvtest::HubFixture::Setup& setup) {
    hub.Start(setup);
    menu = &RVCardGetMenu::Create(*hub.scene->object().Find("MenuPanel"));
    menu->SetCallback([this](EVENT ev, const RVArgs& args) {
      std::string e = rvtest::Name(ev);
      if (ev == EVENT::OpenShuffle) e += " " + std::to_string(static_cast<int>(*RVMainMenuArgs::Enum<STYLE>(args, 0)));
      if (ev == EVENT::OpenGuideMessage || ev == EVENT::SetTitle)
        e += " " + std::to_string(static_cast<int>(*RVMainMenuArgs::Enum<MSG>(args, 0)));
      events.push_back(e);
    });
    hub.game.Step();
  }
  rvtest::HubFixture hub;
  RVCardGetMenu* menu = nullptr;
  rvtest::Log events;
};

TEST_F(CardGet, EachChoiceIsReportedOnceAfterTheSlideOut) {
  Start(rvtest::AllTutorialsClear);
  EXPECT_EQ(menu->shuffleButton()->object().name(), "ShuffleButton");
  EXPECT_EQ(menu->randomButton()->object().name(), "RandomButton");
  menu->Open();
  EXPECT_EQ(events, (rvtest::Log{With("OpenGuideMessage", MSG::Nyarlathotep_CardGet)})) << "the line before the slide";
  // A tap during the slide-in, on the part of the button already on the screen, is swallowed.
  hub.game.Step(5);
  const engine::Vec2 at = hub.At(*menu->randomButton());
  ASSERT_LT(at.x, -480) << "the button's middle is still off the screen";
  hub.game.Tap({at.x + 120, at.y});
  hub.Settle();
  EXPECT_EQ(events, (rvtest::Log{With("OpenGuideMessage", MSG::Nyarlathotep_CardGet), With("SetTitle", MSG::MainMenu_MenuCardGet), "ShowBackButton"}));
  EXPECT_TRUE(menu->randomButton()->isEnabled());
  events.clear();
  hub.Tap(*menu->shuffleButton());
  hub.Tap(*menu->randomButton());
  EXPECT_EQ(events, (rvtest::Log{"CloseGuideMessage", "HideBackButton"})) << "the second tap falls on the closing menu";
  hub.Settle();
  EXPECT_EQ(events, (rvtest::Log{"CloseGuideMessage", "HideBackButton", "OpenShuffle 0"}));
  EXPECT_FALSE(menu->object().activeSelf());
}

// The guided first draw over the landed menus: the top menu's script leads to the card get menu,
// whose script lifts both buttons by name and, at its end, leaves only the shuffle draw; the draw
// screen's own script follows.
TEST(CardGetFirstVisit, TheScriptLiftsBothButtonsAndLeavesOnlyTheShuffleDraw) {
  using T = TUTORIAL_ID;
  rvtest::HubFixture hub;
  hub.Start(
      [](RVMainInfo& info) {
        info.ClearTutorial();
        for (T id : {T::GameStart, T::BattleA, T::BattleB, T::BattleC, T::MainMenu, T::DeckSelect}) info.SetTutorialClear(id);
      },
      /*recording=*/false);
  ASSERT_EQ(RVTutorial::id(), TUTORIAL::MainMenuC);
  int ends = 0;
  hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ++ends; });
  ASSERT_TRUE(hub.TapThrough([&] { return ends == 1; }));
  hub.Settle();
  hub.Tap(*hub.topMenu().button(RVMainMenu::BUTTON::CardGet));
  hub.Settle();
  auto* menu = hub.scene->Window<RVCardGetMenu>(RVMainMenuRoster::SLOT::CardGetMenu);
  ASSERT_EQ(hub.scene->mode(), RVMainMenuMode::CardGet);
  ASSERT_EQ(RVTutorial::id(), TUTORIAL::CardGetA);
  EXPECT_FALSE(hub.scene->homeBase()->object().activeSelf()) << "no back button on the first visit";
  std::set<std::string> lifted;
  RVTutorialManager* manager = RVTutorialManager::instance();
  ASSERT_TRUE(hub.TapThrough([&] {
    for (const auto& l : manager->lifted())
      if (l.object.get()) lifted.insert(l.object->name());
    return ends == 2;
  }));
  hub.Settle();
  EXPECT_TRUE(lifted.contains("ShuffleButton"));
  EXPECT_TRUE(lifted.contains("RandomButton"));
  EXPECT_FALSE(menu->randomButton()->isEnabled());
  ASSERT_TRUE(menu->shuffleButton()->isEnabled());
  hub.Tap(*menu->shuffleButton());
  hub.Settle();
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Shuffle);
  EXPECT_EQ(RVTutorial::id(), TUTORIAL::CardGetB);
}

}  // namespace
