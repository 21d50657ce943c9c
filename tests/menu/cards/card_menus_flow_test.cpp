// The card menus over the live hub, headless, on the built master data: a deck edited (a card
// taken out, another put in, saved), a card duplicated and crushed, one enhanced and the circle
// raised, each confirmed through the hub's confirm window, with the save file read back after
// each step; and the hub tutorial scripts of these menus tapped through over them, checking every
// object each lifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/utility.h"
#include "framework/filter.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/circle_menu.h"
#include "menu/cards/collection_menu.h"
#include "menu/cards/custom_menu.h"
#include "menu/cards/enhance_menu.h"
#include "menu/cards/power_up_menu.h"
#include "menu/confirm_window.h"
#include "menu/deck/deck_edit_menu.h"
#include "menu/header.h"
#include "menu/cards/card_hub_fixture.h"
#include "menu/notice_window.h"

namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;
DATA Card(int k) { return rvtest::CollectedCard(k); }
using rvtest::Collector;

// Reads the record back from disk rather than from the live game, so a change that stayed in
// memory fails the test. If nothing could be read, the failure is recorded and a default record is
// returned, because records[0] must not be touched on an empty vector.
RVMainInfo Saved() {
  std::vector<nrbf::Value> records;
  RVMainInfo saved;
  EXPECT_TRUE(RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records));
  if (!records.empty()) saved.Load(records[0]);
  return saved;
}

// A tap is a press followed by a release; both calls are made so the row sees the whole gesture.
void Tap(RVDeckEditItem& row) {
  row.OnPress(true);
  row.OnPress(false);
}



class CardMenus : public rvtest::CardHub {
 protected:
  // Confirms the open confirm window and the notice after it.
  void ConfirmAndAcknowledge() {
    // The window is opened by the exec click made just before, so the hub has to settle before the
    // window can be checked. A failing ASSERT here leaves only this helper, and the calling test
    // goes on.
    hub.Settle();
    ASSERT_TRUE(hub.scene->confirmWindow()->object().activeSelf());
    hub.scene->confirmWindow()->OnClickOkButton();
    hub.Settle(120);
    ASSERT_TRUE(hub.scene->noticeWindow()->object().activeSelf());
    hub.scene->noticeWindow()->OnClickOkButton();
    hub.Settle();
  }
};

// Follows the deck through full, one short and full again, since the save button depends on both
// the card count and a real change. The file is read only after the editor has closed.
TEST_F(CardMenus, ADeckEditedAndSavedReachesTheSaveFile) {
  Start();
  RVGameManager::instance().SetDeckIndex(0);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Mine")});
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  Rest();
  ASSERT_EQ(editor.deckListView()->itemCount(), 14);
  ASSERT_EQ(editor.cardListView()->itemCount(), 21) << "the twenty and the starter's card";
  EXPECT_EQ(hub.lock(), 0);
  // Finds the row by card id on each call, so the test does not depend on how the list is sorted.
  // When no row matches, the failure is recorded and the first row is returned, as the reference
  // needs something to refer to.
  auto row = [&](DATA id) -> RVDeckEditItem& {
    for (int i = 0; i < editor.cardListView()->itemCount(); ++i)
      if (auto* r = dynamic_cast<RVDeckEditItem*>(editor.cardListView()->GetItemFromIndex(i)); r && r->id() == id) return *r;
    ADD_FAILURE() << "no row";
    return *dynamic_cast<RVDeckEditItem*>(editor.cardListView()->GetItemFromIndex(0));
  };
  EXPECT_TRUE(row(Card(3)).isSelected());
  EXPECT_FALSE(row(Card(17)).isSelected());
  // A fifteenth card does not go in.
  Tap(row(Card(17)));
  // Card 17 is owned but not in the deck, and the deck already holds its 14 cards, so the tap must
  // change neither the size nor the change flag.
  EXPECT_EQ(editor.deckList().size(), 14u);
  EXPECT_FALSE(editor.isChange());
  Tap(row(Card(3)));
  EXPECT_EQ(editor.deckList().size(), 13u);
  EXPECT_FALSE(row(Card(3)).isSelected());
  EXPECT_FALSE(editor.saveButton()->isEnabled()) << "13 cards cannot be saved";
  // With card 3 gone there is a free place, so the same tap that was refused before now brings the
  // deck back to 14 cards and makes it savable.
  Tap(row(Card(17)));
  EXPECT_TRUE(editor.isChange());
  ASSERT_TRUE(editor.saveButton()->isEnabled());
  editor.OnClickSaveButton();
  hub.Settle(120);
  hub.game.Step(3);
  hub.Settle();
  const RVMainInfo saved = Saved();
  // The saved cards are counted rather than compared by position, so the stored order is left
  // open. No DATA::none among the 14 slots means that no gap was saved where card 3 had been.
  std::vector<DATA> deck;
  for (int i = 0; i < 14; ++i) deck.push_back(saved.GetDeck(0, i));
  EXPECT_EQ(std::count(deck.begin(), deck.end(), Card(3)), 0);
  EXPECT_EQ(std::count(deck.begin(), deck.end(), Card(17)), 1);
  EXPECT_EQ(std::count(deck.begin(), deck.end(), DATA::none), 0);
  EXPECT_FALSE(editor.object().activeSelf()) << "the save closes the editor";
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(CardMenus, AToggleThatChangesNothingLeavesAnUnsortedDeckUnchanged) {
  // Collector stores cards 0 to 13 in order first, and the loop then overwrites all 14 slots, so
  // card 5 ends up at index 8.
  Start([](RVMainInfo& info) {
    Collector(info);
    // Stored in reverse: not the editor's order.
    for (int i = 0; i < 14; ++i) info.SetDeck(0, i, Card(13 - i));
  });
  RVGameManager::instance().SetDeckIndex(0);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Mine")});
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  Rest();
  // The first call takes card 5 out and the second puts it back, possibly at another position. The
  // change check has to compare which cards are in the deck and not their order; otherwise the
  // save button would light up for an identical deck.
  editor.CardCallback({0, Card(5), RVDeckEditItem::STYLE::EditCard});
  editor.CardCallback({0, Card(5), RVDeckEditItem::STYLE::EditCard});
  EXPECT_FALSE(editor.isChange());
  EXPECT_FALSE(editor.saveButton()->isEnabled());
}

// The four spends run in one session on one record, so every expected balance builds on the steps
// before it. The amounts are taken from the menus instead of being written out, which keeps the
// test independent of the prices in the master data.
TEST_F(CardMenus, DuplicateCrushEnhanceAndCircleEachReachTheSaveFile) {
  Start();
  std::vector<DATA> list;
  for (int k = 0; k < 20; ++k) list.push_back(Card(k));
  const DATA card = Card(2);
  // Duplicate two copies.
  hub.scene->EventCallback(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::DuplicateCard, card, list});
  hub.Settle();
  auto& custom = Window<RVCustomMenu>(SLOT::CustomMenu);
  custom.OnClickNumButton();
  hub.Settle();
  EXPECT_TRUE(custom.cardAddButtons()->activeSelf());
  // The count starts at 1, so a single step of 1 makes it 2.
  custom.OnClickAddButton(rvtest::StepButton(*custom.cardAddButtons(), "Plus1Button"));
  EXPECT_EQ(custom.useCardNum(), 2);
  custom.OnClickNumButton();
  hub.Settle();
  // Read before the exec click, because the menu is set up again after the notice and would then
  // show the price of a single copy.
  const int price = custom.useCrumbNum();
  EXPECT_GT(price, 0);
  custom.OnClickExecButton();
  ConfirmAndAcknowledge();
  RVMainInfo saved = Saved();
  // GetCardNum counts the spares: Collector adds the card three times, which leaves 2, and the two
  // duplicates make 4.
  EXPECT_EQ(saved.GetCardNum(card), 4);
  EXPECT_EQ(saved.crumb(), 100000 - price);
  EXPECT_EQ(custom.useCardNum(), 1) << "set up again after the notice";
  // Crush three of the four spare copies.
  hub.scene->EventCallback(EVENT::Back, {});
  hub.Settle();
  hub.scene->EventCallback(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::CrushCard, card, list});
  hub.Settle();
  // Reopening in the crush style starts again from 1, so two steps of 1 give 3. The reference
  // taken earlier still serves, as both styles use the window in the same slot.
  custom.OnClickAddButton(rvtest::StepButton(*custom.cardAddButtons(), "Plus1Button"));
  custom.OnClickAddButton(rvtest::StepButton(*custom.cardAddButtons(), "Plus1Button"));
  EXPECT_EQ(custom.useCardNum(), 3);
  const int crumbs = custom.useCrumbNum(), powder = custom.usePowderNum();
  custom.OnClickExecButton();
  ConfirmAndAcknowledge();
  saved = Saved();
  EXPECT_EQ(saved.GetCardNum(card), 1);
  EXPECT_EQ(saved.crumb(), 100000 - price + crumbs);
  EXPECT_EQ(saved.powder(), 100000 + powder);
  // Enhance by one level.
  hub.scene->EventCallback(EVENT::Back, {});
  hub.Settle();
  // A card the earlier steps did not touch, so it still has its 2 spares and level 0 when the
  // enhance starts.
  const DATA other = Card(9);
  hub.scene->EventCallback(EVENT::OpenEnhance, {other, list});
  hub.Settle();
  auto& enhance = Window<RVEnhanceMenu>(SLOT::EnhanceMenu);
  EXPECT_EQ(enhance.lvUpNum(), 1);
  ASSERT_TRUE(enhance.execButton()->isEnabled());
  const int copies = enhance.useCardNum(), enhancePowder = enhance.usePowderNum();
  enhance.OnClickExecButton();
  ConfirmAndAcknowledge();
  saved = Saved();
  EXPECT_EQ(saved.GetCardLevel(other), 1);
  // The copies used up come out of the spares, so 2 - copies remain, and the card itself stays
  // owned.
  EXPECT_EQ(saved.GetCardNum(other), 2 - copies);
  EXPECT_EQ(saved.powder(), 100000 + powder - enhancePowder);
  // Raise the circle two levels.
  hub.scene->EventCallback(EVENT::Top, {});
  hub.Settle();
  hub.scene->EventCallback(EVENT::OpenCircle, {});
  hub.Settle();
  auto& circle = Window<RVCircleMenu>(SLOT::CircleMenu);
  // lvUpNum is the level to reach: it goes to 2 here, and 2 is also the circle level found in the
  // file afterwards.
  circle.OnClickAddButton(rvtest::StepButton(*circle.nextLvAddButtons(), "Plus1Button"));
  EXPECT_EQ(circle.lvUpNum(), 2);
  const int circlePowder = circle.usePowderNum();
  circle.OnClickExecButton();
  ConfirmAndAcknowledge();
  saved = Saved();
  EXPECT_EQ(saved.circleLv(), 2);
  // Powder is the balance that three steps share: the crush added to it, and the enhance and the
  // circle each took from it. A step saved twice or lost would show up here.
  EXPECT_EQ(saved.powder(), 100000 + powder - enhancePowder - circlePowder);
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(CardMenus, EnhanceWithoutACardStagesNothing) {
  Start();
  // A level no staging would produce, set beforehand as a marker. If it is still there at the end,
  // the menu has not written to the game manager.
  RVGameManager::instance().SetLvUpNum(-7);
  hub.scene->EventCallback(EVENT::OpenEnhance, {Card(150), std::vector<DATA>{Card(150)}});
  hub.Settle();
  auto& enhance = Window<RVEnhanceMenu>(SLOT::EnhanceMenu);
  EXPECT_FALSE(enhance.execButton()->isEnabled());
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse when
  // the card is not owned.
  enhance.OnClickExecButton();
  hub.Settle();
  EXPECT_FALSE(hub.scene->confirmWindow()->object().activeSelf());
  EXPECT_EQ(RVGameManager::instance().lvUpNum(), -7) << "nothing staged";
}

// ---- the tutorial scripts ---------------------------------------------------------------------

// Taps through the running script; answers the names it lifted, each checked against `owner`'s
// subtree (or anywhere in the scene for names outside it). The guide, which every script raises
// with its first step, is not counted.
std::set<std::string> TapThroughScript(rvtest::HubFixture& hub, const int& ends, TUTORIAL script, engine::Object* owner,
                                       const std::set<std::string>& outside = {}) {
  std::set<std::string> lifted;
  // `ends` refers to the fixture's live counter, which rises with each tutorial end message. The
  // value is remembered on entry, so the script must already be running and must not have ended
  // before this call.
  const int before = ends;
  EXPECT_EQ(RVTutorial::id(), script);
  RVTutorialManager* manager = RVTutorialManager::instance();
  // The lifted objects change from step to step, so they are collected each time the condition is
  // evaluated. The set keeps one entry per name, however often an object is lifted.
  EXPECT_TRUE(hub.TapThrough([&] {
    for (const auto& l : manager->lifted())
      if (engine::Object* o = l.object.get(); o && o->name() != "Nyarlathotep") {
        lifted.insert(o->name());
        if (!outside.count(o->name()) && owner) {
          bool under = false;
          // Walks up from the parent recorded for the lifted object, not from its present one,
          // because lifting moves the object out of its menu until the script puts it back.
          for (engine::Object* a = l.parent.get(); a; a = a->parent()) under = under || a == owner;
          EXPECT_TRUE(under) << o->name() << " is not the menu's own";
        }
      }
    return ends > before;
  }));
  hub.Settle();
  return lifted;
}

void Upto(RVMainInfo& info, std::initializer_list<TUTORIAL_ID> flags) {
  // Collector marks every tutorial as done, so the flags have to be cleared after it. The battle
  // tutorials and the flags passed in are then set again, which leaves the first tutorial missing
  // from the list as the one to start.
  Collector(info);
  info.ClearTutorial();
  for (TUTORIAL_ID id : {TUTORIAL_ID::GameStart, TUTORIAL_ID::BattleA, TUTORIAL_ID::BattleB, TUTORIAL_ID::BattleC})
    info.SetTutorialClear(id);
  for (TUTORIAL_ID id : flags) info.SetTutorialClear(id);
}

TEST_F(CardMenus, TheCollectionAndDeckEditScriptsRunOverTheirMenus) {
  using T = TUTORIAL_ID;
  Start([](RVMainInfo& info) { Upto(info, {T::MainMenu, T::DeckSelect, T::CardGet}); });
  // The top menu's script ran first; the collection's own starts when the menu has slid in.
  hub.scene->EventCallback(EVENT::OpenCollection, {});
  hub.Settle();
  auto& collection = Window<RVCollectionMenu>(SLOT::CollectionMenu);
  EXPECT_EQ(TapThroughScript(hub, ends, TUTORIAL::Collection, &collection.object()),
            (std::set<std::string>{"EditButton", "DuplicateButton", "CrushButton", "LookButton"}));
  // Edit is the only one of these three left enabled, which leads the player on to the deck editor
  // whose script comes next.
  EXPECT_TRUE(collection.button(RVCollectionMenu::BUTTON::Edit)->isEnabled());
  EXPECT_FALSE(collection.button(RVCollectionMenu::BUTTON::Duplicate)->isEnabled());
  EXPECT_FALSE(collection.button(RVCollectionMenu::BUTTON::Look)->isEnabled());
  // The deck editor on a new deck in slot 3.
  RVGameManager::instance().SetDeckIndex(3);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {true, std::string("New")});
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  Rest();
  EXPECT_FALSE(editor.sortButton()->object().activeSelf()) << "hidden during the tutorial";
  EXPECT_EQ(TapThroughScript(hub, ends, TUTORIAL::DeckEdit, &editor.object()), (std::set<std::string>{"Card"}));
  EXPECT_TRUE(hub.record().IsTutorialClear(T::DeckEdit));
  // The script lifts an object out of the editor, so the list must be back under the editor when
  // the script ends, or it would no longer move and close with its menu.
  EXPECT_EQ(editor.cardListView()->object().parent(), &editor.object()) << "put back";
}

TEST_F(CardMenus, ThePowerUpScriptsRunFromTheMenuToTheEnhanceAndBackToTheTop) {
  using T = TUTORIAL_ID;
  Start([](RVMainInfo& info) {
    Upto(info, {T::MainMenu, T::DeckSelect, T::CardGet, T::DeckEdit, T::MainMenu2});
    // Gives the card the script works on enough spare copies, so that the exec button of the
    // enhance menu can be enabled later.
    for (int c = 0; c < 5; ++c) info.AddCard(DATA::zonbi);
  });
  hub.scene->EventCallback(EVENT::OpenPowerUp, {});
  hub.Settle();
  auto& power = Window<RVPowerUpMenu>(SLOT::PowerUpMenu);
  // The rank display belongs to the header and not to this menu, so its name is exempt from the
  // ownership check but still expected among the lifted ones.
  EXPECT_EQ(TapThroughScript(hub, ends, TUTORIAL::PowerUp, &power.object(), {RVHeaderLayout::kRank}),
            (std::set<std::string>{"CardButton", "CircleButton", "Rank"}));
  EXPECT_FALSE(power.circleButton()->isEnabled());
  power.OnClickCardButton();
  Rest();
  auto& cards = Window<RVCardEditMenu>(SLOT::CardEditMenu);
  // The collector owns twenty other cards as well, but during this tutorial the list is narrowed
  // to the one card the script is about.
  EXPECT_EQ(cards.cardList(), std::vector<DATA>{DATA::zonbi});
  // An empty set means that this script lifts nothing but the guide, which TapThroughScript leaves
  // out.
  EXPECT_TRUE(TapThroughScript(hub, ends, TUTORIAL::CardEdit, &cards.object()).empty());
  cards.Callback({0, DATA::zonbi, RVDeckEditItem::STYLE::EditCard});
  hub.Settle();
  hub.game.Step(2);
  hub.Settle();
  auto& enhance = Window<RVEnhanceMenu>(SLOT::EnhanceMenu);
  EXPECT_EQ(TapThroughScript(hub, ends, TUTORIAL::EnhanceA, &enhance.object()),
            (std::set<std::string>{"EnhanceCrumbBase", "EnhanceCardBase"}));
  // The tutorial is already recorded as done when EnhanceA ends, before the enhance itself has
  // been confirmed.
  EXPECT_TRUE(hub.record().IsTutorialClear(T::PowerUp));
  // The home buttons stay disabled after the script, so the player cannot leave through them
  // before carrying out the enhance.
  for (auto* b : enhance.homeBase()->object().GetComponentsInChildren<engine::ui::Button>()) EXPECT_FALSE(b->isEnabled());
  ASSERT_TRUE(enhance.execButton()->isEnabled());
  enhance.OnClickExecButton();
  hub.Settle();
  hub.scene->confirmWindow()->OnClickOkButton();
  hub.Settle(120);
  hub.scene->noticeWindow()->OnClickOkButton();
  hub.Settle();
  // EnhanceB starts once the notice is acknowledged. Its end closes the enhance menu and returns
  // the hub to the top, so the checks below have to come after it.
  EXPECT_TRUE(TapThroughScript(hub, ends, TUTORIAL::EnhanceB, &enhance.object()).empty());
  hub.Settle();
  EXPECT_FALSE(enhance.object().activeSelf());
  EXPECT_EQ(hub.scene->mode(), RVMainMenuMode::Run) << "back at the top menu";
  EXPECT_EQ(Saved().GetCardLevel(DATA::zonbi), 1);
}

}  // namespace
