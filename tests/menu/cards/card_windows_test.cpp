// The card menus' windows one by one in the live hub, headless, on the built master data: the
// sort window's buttons and its close, the card list row's tap, long press and drag, the deck
// editor's info mode and explanation, the card edit list's sliced fill, and the count rules of
// the custom, enhance and circle menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/const.h"
#include "data/game_data.h"
#include "framework/fade_manager.h"
#include "framework/message_manager.h"
#include "framework/texture_manager.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/card_list_word.h"
#include "menu/cards/circle_menu.h"
#include "menu/cards/custom_menu.h"
#include "menu/cards/enhance_menu.h"
#include "menu/cards/fill_slicer.h"
#include "menu/cards/sort_window.h"
#include "menu/deck/deck_edit_menu.h"
#include "menu/hub_look.h"
#include "menu/cards/card_costs.h"
#include "menu/cards/card_hub_fixture.h"
#include "menu/main_menu_args.h"

namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;
using GROUP = RVSortWindow::GROUP;
// The word these tests start from. Its low 32 bits are filter bits: 0xFFF3FFFF has 30 of them set,
// one for each filter button of the sort window, and leaves bits 18 and 19 clear. Above them, bits
// 32 to 35 hold the sort key and bits 36 to 39 the order, both 1 here.
constexpr std::uint64_t kDefault = 0x11FFF3FFFFull;
DATA Card(int k) { return rvtest::CollectedCard(k); }
using rvtest::Collector;

class CardWindows : public rvtest::CardHub {};

// ---- the sort window ---------------------------------------------------------------------------

TEST_F(CardWindows, TheSortWindowOpensLitByTheWordAndEachButtonEditsItsOwnPart) {
  Start();
  hub.scene->EventCallback(EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::CardLook});
  hub.Settle();
  auto& sort = Window<RVSortWindow>(SLOT::SortWindow);
  // The default word has no button's filter bit cleared, so the buttons of all five filter groups
  // must start lit.
  for (GROUP g : {GROUP::Mana, GROUP::Rarity, GROUP::Rank, GROUP::Action, GROUP::Priority})
    for (int i = 0; i < RVSortWindow::GroupSize(g); ++i) EXPECT_TRUE(RVSortWindow::IsLit(*sort.button(g, i)));
  // A chosen key is shown dim, the reverse of a filter that is on. The word holds key 1, which
  // belongs to button 0, so buttons 1 to 5 are the lit ones.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(RVSortWindow::IsLit(*sort.button(GROUP::Sort, i)), i != 0) << i;
  EXPECT_FALSE(RVSortWindow::IsLit(*sort.button(GROUP::Order, 0)));
  EXPECT_TRUE(RVSortWindow::IsLit(*sort.button(GROUP::Order, 1)));
  // Every filter button toggles exactly its own bit: off and dim, then on and lit again.
  int buttons = 0;
  for (GROUP g : {GROUP::Mana, GROUP::Rarity, GROUP::Rank, GROUP::Action, GROUP::Priority})
    for (int i = 0; i < RVSortWindow::GroupSize(g); ++i) {
      engine::ui::Button& b = *sort.button(g, i);
      // The bit is looked up by group and object name, not by index. A name the group doesn't know
      // gives 0, so renaming a button's object stops the test at the next line.
      const std::uint64_t bit = RVSortWindow::BitOf(g, b.object().name());
      ASSERT_NE(bit, 0u) << b.object().name();
      EXPECT_EQ(bit & RVSortWindow::GroupMask(g), bit);
      b.OnClick();
      // Comparing the whole word, not just the one bit, also catches a click that disturbs another
      // group, the key or the order.
      EXPECT_EQ(sort.cardFilter(), kDefault & ~bit) << b.object().name();
      EXPECT_FALSE(RVSortWindow::IsLit(b));
      b.OnClick();
      EXPECT_EQ(sort.cardFilter(), kDefault);
      EXPECT_TRUE(RVSortWindow::IsLit(b));
      ++buttons;
    }
  // The keys and orders replace their nibbles; the chosen button dims, the others light.
  for (int i = 0; i < 6; ++i) {
    sort.button(GROUP::Sort, i)->OnClick();
    // Button i stores i + 1, and the old nibble has to be cleared first: going from button 2 to
    // button 3 must turn 3 into 4, where merely setting bits would leave 7.
    EXPECT_EQ((sort.cardFilter() >> 32) & 0xF, static_cast<std::uint64_t>(i + 1));
    for (int j = 0; j < 6; ++j) EXPECT_EQ(RVSortWindow::IsLit(*sort.button(GROUP::Sort, j)), j != i);
    ++buttons;
  }
  // Counts down because order 1 is already chosen: the first click really changes the nibble to 2,
  // and the second brings it back to 1.
  for (int i = 1; i >= 0; --i) {
    sort.button(GROUP::Order, i)->OnClick();
    EXPECT_EQ((sort.cardFilter() >> 36) & 0xF, static_cast<std::uint64_t>(i + 1));
    ++buttons;
  }
  // Here the group buttons are just found and counted; what a click on them does is checked in the
  // next test.
  for (GROUP g : {GROUP::Mana, GROUP::Rarity, GROUP::Rank, GROUP::Action, GROUP::Priority}) {
    ASSERT_NE(sort.allButton(g), nullptr);
    ++buttons;
  }
  // The sum is 30 filter buttons, 6 keys, 2 orders and 5 group buttons. A button added to a group
  // changes it, and the constants for filter bits must then follow.
  EXPECT_EQ(buttons, 43) << "the window's named buttons: 38 of the groups, keys and orders, and the 5 group buttons";
  // Object names count from 0 and costs from 1, so the button ending in 11 stands for the cost 12
  // bit.
  EXPECT_EQ(RVSortWindow::BitOf(GROUP::Mana, "ManaButton11"), RVConst::cardFilterMana12);
  // A name from another group must give no bit, even though its number would fit this group as
  // well.
  EXPECT_EQ(RVSortWindow::BitOf(GROUP::Rarity, "ManaButton00"), 0u);
}

// A group button looks at its whole group: if a bit is missing it sets them all, and it clears
// them just when the group is already full. Rank starts with a gap and Rarity starts full, so both
// branches run.
TEST_F(CardWindows, TheGroupButtonsSetAGroupWithAGapAndClearAFullOne) {
  Start([](RVMainInfo& info) {
    Collector(info);
    // The word is stored during the setup, before the window opens, so that the window starts from
    // a rank group without its N bit.
    RVNetworkManager::instance()->systemData().SetCardFilterCrush(kDefault & ~RVConst::cardFilterRankN);
  });
  hub.scene->EventCallback(EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::CardCrush});
  hub.Settle();
  auto& sort = Window<RVSortWindow>(SLOT::SortWindow);
  sort.allButton(GROUP::Rank)->OnClick();
  EXPECT_EQ(sort.cardFilter() & RVConst::cardFilterRankAll, RVConst::cardFilterRankAll);
  sort.allButton(GROUP::Rarity)->OnClick();
  EXPECT_EQ(sort.cardFilter() & RVConst::cardFilterRarityAll, 0u);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(RVSortWindow::IsLit(*sort.button(GROUP::Rarity, i)));
  // The group is now empty, which counts as having a gap, so the same button fills it again.
  sort.allButton(GROUP::Rarity)->OnClick();
  EXPECT_EQ(sort.cardFilter() & RVConst::cardFilterRarityAll, RVConst::cardFilterRarityAll);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(RVSortWindow::IsLit(*sort.button(GROUP::Rarity, i)));
}

TEST_F(CardWindows, ClosingStoresTheWordSavesTheSettingsAndTellsWhetherItChanged) {
  Start();
  const std::string settings = RVNetworkManager::GetSystemDataPath();
  // The old file has to go first, otherwise its existence after the close would not prove that a
  // save took place.
  std::filesystem::remove(settings);
  auto& sort = Window<RVSortWindow>(SLOT::SortWindow);
  hub.scene->SetMode(RVMainMenuMode::CardEdit);
  hub.scene->EventCallback(EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::CardPowerUp});
  hub.Settle();
  // Two clicks on one filter cancel out. The word ends as it began, so the close has to report no
  // change although buttons were used.
  sort.button(GROUP::Action, 2)->OnClick();
  sort.button(GROUP::Action, 2)->OnClick();
  // Starts without a value, so that a close which never reports fails the comparison with false
  // instead of passing for it.
  std::optional<bool> changed;
  sort.SetCallback([&](EVENT ev, const RVArgs& args) {
    if (ev == EVENT::CloseSortWindow) changed = RVMainMenuArgs::Bool(args, 0);
  });
  sort.OnClickCloseButton();
  hub.Settle();
  EXPECT_EQ(changed, false);
  EXPECT_TRUE(std::filesystem::exists(settings)) << "saved though nothing changed";
  sort.Open(RVSortWindowBase::STYLE::CardPowerUp);
  hub.Settle();
  sort.button(GROUP::Rarity, 0)->OnClick();
  sort.OnClickCloseButton();
  hub.Settle();
  // The value was false from the first close, so true can come only from a report of the second
  // one.
  EXPECT_EQ(changed, true);
  // The power-up style keeps its word at index 3. The first Rarity button is the N bit, so that
  // single bit is missing from the stored word.
  EXPECT_EQ(RVCardListWord::Get(3), kDefault & ~RVConst::cardFilterRarityN);
  EXPECT_EQ(RVCardListWord::Get(4), kDefault) << "the other words stay";
}

// ---- the card list row -------------------------------------------------------------------------

TEST_F(CardWindows, ARowTellsATapFromALongPressAndADrag) {
  Start();
  RVGameManager::instance().SetDeckIndex(0);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Deck")});
  Rest();
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  auto* row = dynamic_cast<RVDeckEditItem*>(editor.cardListView()->GetItemFromIndex(16));
  ASSERT_NE(row, nullptr);
  const DATA id = row->id();
  ASSERT_FALSE(row->isSelected());
  // Held 0.3 s: the explanation, and the release is no tap.
  row->OnPress(true);
  // The hold time falls between the 17th and the 19th step, so the test pins it from both sides:
  // nothing is explained yet after 17, and the row is after two more.
  hub.game.Step(17);
  EXPECT_EQ(editor.explainItem(), nullptr);
  hub.game.Step(2);
  EXPECT_EQ(editor.explainItem(), row);
  row->OnPress(false);
  EXPECT_FALSE(row->isSelected());
  editor.EndExplain();
  hub.Settle();
  EXPECT_EQ(editor.explainItem(), nullptr);
  // A drag of the list neither taps nor explains.
  row->OnPress(true);
  row->OnDragStart();
  // Thirty steps are well past the hold time, so the explanation stays away only if the start of
  // the drag has called off the long press.
  hub.game.Step(30);
  row->OnPress(false);
  EXPECT_EQ(editor.explainItem(), nullptr);
  EXPECT_FALSE(row->isSelected());
  // A short press is a tap (here a full deck: nothing changes), the deck row list untouched.
  row->OnPress(true);
  hub.game.Step(3);
  row->OnPress(false);
  // The deck stays at its 14 cards and the tapped one is not among them, so the tap neither added
  // a card nor swapped one out.
  EXPECT_EQ(editor.deckList().size(), 14u);
  EXPECT_EQ(std::count(editor.deckList().begin(), editor.deckList().end(), id), 0);
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(CardWindows, EveryCardOfTheEditorShowsItsPictureOnceTheArtHasArrived) {
  Start();
  RVGameManager::instance().SetDeckIndex(0);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Deck")});
  Rest();
  const RVTextureManager* textures = RVTextureManager::instance();
  ASSERT_NE(textures, nullptr);
  // Waits for the art to load, at most 600 steps. The bound keeps a stuck queue from hanging the
  // run; the assertion after the loop then reports it.
  for (int i = 0; i < 600 && textures->queueLength() > 0; ++i) hub.game.Step();
  ASSERT_EQ(textures->queueLength(), 0u);
  // One more step gives the rows a frame to show art that arrived in the last one.
  hub.game.Step();
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  int rows = 0;
  for (RVListViewController* list : {editor.deckListView(), editor.cardListView()})
    for (int i = 0; i < list->itemCount(); ++i) {
      auto* row = dynamic_cast<RVDeckEditItem*>(list->GetItemFromIndex(i));
      // Entries that are not deck rows, are hidden or carry no card have no picture to show and
      // are passed over.
      if (!row || !row->object().activeInHierarchy() || !row->card()) continue;
      ++rows;
      const engine::ui::Sprite* image = row->card()->image();
      ASSERT_NE(image, nullptr);
      EXPECT_TRUE(image->object().activeInHierarchy() && image->sprite()) << "row " << i << ": card " << static_cast<int>(row->id())
                                                                         << " shows no picture";
    }
  // Without this the test would pass on empty lists, since the loop checks just the rows it finds.
  EXPECT_GE(rows, 14);
}

TEST_F(CardWindows, TheRowsInfoShowsLevelsFromOneAndSpareCopies) {
  Start([](RVMainInfo& info) {
    Collector(info);
    info.AddCard(Card(30));  // held once: no spare copy
    // Levels are stored from 0 and shown from 1: this 4 has to read Lv.5, and the untouched card,
    // at 0, reads Lv.1.
    info.SetCardLevel(Card(1), 4);
  });
  hub.scene->EventCallback(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Look});
  Rest();
  auto& cards = Window<RVCardEditMenu>(SLOT::CardEditMenu);
  // Finds a row by its card, because its place in the list depends on the sort word. The result is
  // null when the card is not listed.
  auto row = [&](DATA id) -> RVDeckEditItem* {
    for (int i = 0; i < cards.list()->itemCount(); ++i)
      if (auto* r = dynamic_cast<RVDeckEditItem*>(cards.list()->GetItemFromIndex(i)); r && r->id() == id) return r;
    return nullptr;
  };
  ASSERT_NE(row(Card(30)), nullptr);
  RVMessageManager& m = RVMessageManager::instance();
  cards.SetInfo(RVDeckEditItem::INFO::Lv);
  EXPECT_EQ(row(Card(30))->lvIcon()->label()->text(), "Lv.1");
  EXPECT_EQ(row(Card(1))->lvIcon()->label()->text(), "Lv.5");
  cards.SetInfo(RVDeckEditItem::INFO::Num);
  // The number shown is the copies held less the one that is kept: a card held once reads 0, and
  // Card(2), which reads 2, is held three times.
  EXPECT_EQ(row(Card(30))->lvIcon()->label()->text(), "0 " + m.GetMessage(MSG::System_Sheet));
  EXPECT_EQ(row(Card(2))->lvIcon()->label()->text(), "2 " + m.GetMessage(MSG::System_Sheet));
  cards.SetInfo(RVDeckEditItem::INFO::Status);
  EXPECT_TRUE(row(Card(2))->statusBase()->activeSelf());
  // The status view takes the place of the level label, so the two must not be visible together.
  EXPECT_FALSE(row(Card(2))->lvIcon()->object().activeSelf());
  cards.SetInfo(RVDeckEditItem::INFO::None);
  EXPECT_FALSE(row(Card(2))->statusBase()->activeSelf());
  // Selecting a row and releasing it again has to bring back the plain white, not leave the tint
  // of the selection as the button's default colour.
  row(Card(2))->SetSelected(true);
  row(Card(2))->SetSelected(false);
  EXPECT_EQ(row(Card(2))->button()->defaultColor(), engine::Color::white());
}

// ---- the deck editor ---------------------------------------------------------------------------

TEST_F(CardWindows, TheEditorsInfoModeIsStoredOnlyWhenItChanged) {
  Start();
  RVGameManager::instance().SetDeckIndex(0);
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Deck")});
  Rest();
  editor.Close(EVENT::None, {});
  Rest();
  EXPECT_EQ(RVCardListWord::Get(4), kDefault) << "closing without a change writes nothing";
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Deck")});
  Rest();
  // Three clicks lead from no info to Rarity. The mode is kept in the editor while it is open and
  // reaches the word when it closes.
  for (int i = 0; i < 3; ++i) editor.OnClickInfoChangeButton();
  EXPECT_EQ(editor.currentInfo(), RVDeckEditItem::INFO::Rarity);
  editor.Close(EVENT::None, {});
  Rest();
  // The mode is a bit of its own in word 4, added beside the filters, key and order, which must
  // come through unchanged.
  EXPECT_EQ(RVCardListWord::Get(4), kDefault | RVConst::cardDispRarity);
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(CardWindows, TheExplanationStandsBesideItsCardInsideTheBand) {
  Start();
  RVGameManager::instance().SetDeckIndex(0);
  auto& editor = Window<RVDeckEditMenu>(SLOT::DeckEditMenu);
  hub.scene->EventCallback(EVENT::OpenDeckEdit, {false, std::string("Deck")});
  Rest();
  using L = RVDeckEditMenuLayout;
  const float cardWidth = RVDeckEditItemLayout::kSize.x * L::kCardScale;
  const engine::Vec2 panel = L::kExplainSize;
  // The first and the last column the list shows at rest, each in its upper and lower line.
  const int shown = std::min(editor.cardListView()->itemCount(), 2 * 11);
  // With at least eight cards the four indices below are distinct, and the first and last columns
  // lie apart.
  ASSERT_GE(shown, 8);
  for (int index : {0, 1, shown - 2, shown - 1}) {
    SCOPED_TRACE(index);
    auto* row = dynamic_cast<RVDeckEditItem*>(editor.cardListView()->GetItemFromIndex(index));
    ASSERT_NE(row, nullptr);
    // Read before the explanation opens, because opening it moves the row to another parent; the
    // checks below need the place the card had in the list.
    const engine::Vec3 at = RVUtility::GetWorldPosition(row->object());
    editor.ExplainCallback(row);
    hub.Settle();
    // The row lies above the explanation's dim, which lies above both lists.
    engine::Object* dim = editor.explainFilter()->FindFilter(editor.object());
    EXPECT_NE(dim, nullptr);
    if (dim) {
      const engine::ui::Sprite* sprite = RVFilter::SpriteOf(*dim);
      EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
      EXPECT_TRUE(sprite->isActiveAndEnabled());
      // Drawing order goes by panel depth: the dim's panel must be deeper than the list's to cover
      // it. The row escapes the dim by sharing the explanation's parent.
      EXPECT_GT(sprite->panel()->depth, editor.cardListView()->scrollView()->panel()->depth);
      EXPECT_EQ(row->object().parent(), editor.explain()->object().parent());
    }
    EXPECT_TRUE(editor.explain()->object().activeSelf());
    const engine::Vec3 p = RVUtility::GetWorldPosition(editor.explain()->object());
    EXPECT_GE(p.x - panel.x / 2, -480);
    EXPECT_LE(p.x + panel.x / 2, 480);
    EXPECT_GE(p.y - panel.y / 2, RVHubLook::kBandBottom) << "above the home bar";
    EXPECT_LE(p.y + panel.y / 2, RVHubLook::kBandTop) << "below the header";
    // Two boxes side by side do not overlap when their centres are at least half the sum of their
    // widths apart. The card's width is its scaled one.
    EXPECT_GE(std::fabs(p.x - at.x), (panel.x + cardWidth) / 2) << "beside the card, not over it";
    editor.EndExplain();
    hub.Settle();
  }
}

// ---- the card edit list ------------------------------------------------------------------------

TEST_F(CardWindows, ALongFillIsCutIntoFramesUnderTheLoadingAnimation) {
  Start();
  // Each look at the clock is 5/16 of a slice on: a slice holds four rows, so 21 rows take six
  // frames.
  double now = 0;
  // The faked clock moves on by 0.3125 of a slice at each look, so the elapsed time reads 0.3125,
  // 0.625, 0.9375 and then 1.25 slices. The fourth row is the one that passes the limit, whatever
  // the real speed of the machine.
  RVFillSlicer::clock() = [&now] { return now += RVFillSlicer::kSliceSeconds * 0.3125; };
  hub.scene->EventCallback(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Crush});
  auto& cards = Window<RVCardEditMenu>(SLOT::CardEditMenu);
  bool sawLoading = false;
  int frames = 0;
  // Runs until the menu holds its own touch lock, which marks the end of fill and slide. The bound
  // of 60 keeps a fill that never ends from hanging the run.
  for (; frames < 60 && !cards.holdsTouchLock(); ++frames) {
    hub.game.Step();
    // The flag gathers over all frames, since the loading animation is already gone by the time
    // the loop ends.
    sawLoading = sawLoading || RVFadeManager::instance()->isLoading();
    if (!cards.holdsTouchLock()) EXPECT_GT(hub.lock(), 0) << "input waits for the slide";
  }
  // The clock is shared by all fills and the lambda refers to the local variable now, so it must
  // be taken out before this test returns.
  RVFillSlicer::clock() = nullptr;
  EXPECT_TRUE(sawLoading);
  // Five full slices of four rows make 20, and the 21st row falls into a sixth, which gives five
  // cuts between them.
  EXPECT_EQ(cards.fillCuts(), 5);
  EXPECT_GT(frames, 5);
  EXPECT_EQ(cards.list()->itemCount(), 21);
  EXPECT_FALSE(RVFadeManager::instance()->isLoading());
  hub.Settle();
  EXPECT_EQ(hub.lock(), 0);
}

TEST_F(CardWindows, CyclingTheInfoModeRoundWritesNothing) {
  Start();
  const std::string settings = RVNetworkManager::GetSystemDataPath();
  hub.scene->EventCallback(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Duplicate});
  Rest();
  auto& cards = Window<RVCardEditMenu>(SLOT::CardEditMenu);
  // Removed after the menu has opened, so a file found later can come only from what follows.
  std::filesystem::remove(settings);
  // Five clicks go once round the modes and end at the first, so there is no difference to save on
  // closing.
  for (int i = 0; i < 5; ++i) cards.OnClickInfoChangeButton();
  cards.Close(EVENT::None, {});
  Rest();
  EXPECT_FALSE(std::filesystem::exists(settings));
  hub.scene->EventCallback(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Duplicate});
  Rest();
  cards.OnClickInfoChangeButton();
  cards.Close(EVENT::None, {});
  Rest();
  // A single click stops at the level display, and the close now stores it in word 0, the one the
  // duplicate style uses.
  EXPECT_EQ(RVCardListWord::Get(0), kDefault | RVConst::cardDispLv);
}

// ---- the count rules ---------------------------------------------------------------------------

TEST_F(CardWindows, CrushAndDuplicateCountsFollowTheCopiesAndTheCrumbs) {
  Start();
  std::vector<DATA> list{Card(0), Card(1), Card(2)};
  hub.scene->EventCallback(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::CrushCard, Card(1), list});
  Rest();
  auto& custom = Window<RVCustomMenu>(SLOT::CustomMenu);
  engine::Object& steps = *custom.cardAddButtons();
  custom.OnClickAddButton(StepButton(steps, "Plus10Button"));
  // Ten more are asked for, but the count stops at the spare copies. The other end is 1, not 0, as
  // the next step shows.
  EXPECT_EQ(custom.useCardNum(), 2) << "two spare copies";
  custom.OnClickAddButton(StepButton(steps, "Minus10Button"));
  EXPECT_EQ(custom.useCardNum(), 1);
  // Previous and next walk the list round.
  custom.OnClickPrevButton();
  custom.OnClickPrevButton();
  // From Card(1) the first step back reaches Card(0) and the second wraps to the end of the list.
  // The step forward then wraps back to the start.
  EXPECT_EQ(custom.cardId(), Card(2));
  custom.OnClickNextButton();
  EXPECT_EQ(custom.cardId(), Card(0));
  // A duplicate the crumbs cover three times.
  hub.record().SetCrumb(0);
  hub.scene->EventCallback(EVENT::Back, {});
  Rest();
  hub.scene->EventCallback(EVENT::OpenCustom, {RVCustomMenuBase::STYLE::DuplicateCard, Card(1), list});
  Rest();
  // The count stands at 1 here, so this is the price of a single copy, and the multiples below
  // build on it.
  const int price = custom.useCrumbNum();
  ASSERT_GT(price, 0);
  EXPECT_FALSE(custom.execButton()->isEnabled());
  EXPECT_EQ(custom.duplicateCrumbNumParam()->valueLabel()->color, RVCustomMenu::kShort);
  custom.OnClickAddButton(StepButton(steps, "Minus1Button"));
  EXPECT_EQ(custom.useCardNum(), 1);
  hub.record().SetCrumb(price * 3);
  // The crumbs were changed in the record behind the menu's back; Setup makes the menu read them
  // again.
  custom.Setup();
  EXPECT_TRUE(custom.execButton()->isEnabled());
  custom.OnClickAddButton(StepButton(steps, "Plus10Button"));
  // Crumbs for three copies cap the count at 3, where crushing was capped by the copies held.
  EXPECT_EQ(custom.useCardNum(), 3);
  EXPECT_EQ(custom.useCrumbNum(), price * 3);
  EXPECT_EQ(custom.duplicateCrumbNumParam()->valueLabel()->color, engine::Color::white());
}

TEST_F(CardWindows, EnhanceAndCircleCountsStopAtTheRank) {
  Start([](RVMainInfo& info) {
    Collector(info);
    info.SetLv(5);
    info.SetCardLevel(Card(4), 2);
    info.SetCardLevel(Card(5), 5);
    info.SetCircleLv(4);
  });
  std::vector<DATA> list{Card(4), Card(5)};
  hub.scene->EventCallback(EVENT::OpenEnhance, {Card(4), list});
  Rest();
  auto& enhance = Window<RVEnhanceMenu>(SLOT::EnhanceMenu);
  engine::Object& steps = *enhance.nextLvAddButtons();
  EXPECT_EQ(enhance.lvUpNum(), 1);
  enhance.OnClickAddButton(StepButton(steps, "Plus10Button"));
  // The card is at level 2 and the rank is 5, so of the ten levels asked for just 3 are left.
  EXPECT_EQ(enhance.lvUpNum(), 3);
  // The card cost is the sum over the levels gained, starting at level 2 and going up by 3, not
  // the price of one level taken three times.
  EXPECT_EQ(enhance.useCardNum(), RVCardCosts::SumPowerUp(
                                      RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(Card(4))->powerUpCardId(), 2, 3));
  enhance.OnClickAddButton(StepButton(steps, "Minus10Button"));
  EXPECT_EQ(enhance.lvUpNum(), 1);
  enhance.OnClickAddButton(StepButton(steps, "Minus1Button"));
  EXPECT_EQ(enhance.lvUpNum(), 1);
  // At the rank: nothing to add.
  enhance.OnClickNextButton();
  // Card(5) is already at level 5, so the usual lower limit of 1 gives way to 0, and the values
  // before and after are the same.
  EXPECT_EQ(enhance.lvUpNum(), 0);
  EXPECT_FALSE(enhance.execButton()->isEnabled());
  EXPECT_FALSE(enhance.nextLvButton()->isEnabled());
  EXPECT_EQ(enhance.hpFrame()->prevValueLabel()->text(), enhance.hpFrame()->nextValueLabel()->text());
  // Too few spare copies for the level: red and disabled though the powder is there.
  enhance.OnClickPrevButton();
  // Plenty of powder leaves the missing copies as the one reason for the disabled button.
  hub.record().SetPowder(100000);
  while (hub.record().GetCardNum(Card(4)) > 0) hub.record().RemoveCard(Card(4));
  enhance.Setup();
  EXPECT_EQ(enhance.cardNumParam()->valueLabel()->color, RVEnhanceMenu::kShort);
  EXPECT_FALSE(enhance.execButton()->isEnabled());
  // The circle: rank 5, level 4.
  hub.record().SetLv(10);
  hub.scene->EventCallback(EVENT::Top, {});
  Rest();
  hub.scene->EventCallback(EVENT::OpenCircle, {});
  Rest();
  auto& circle = Window<RVCircleMenu>(SLOT::CircleMenu);
  engine::Object& circleSteps = *circle.nextLvAddButtons();
  circle.OnClickAddButton(StepButton(circleSteps, "Plus10Button"));
  // The rank was raised to 10 and the circle stands at 4, so ten steps up are cut to 6. Ten steps
  // down stop at 1 again.
  EXPECT_EQ(circle.lvUpNum(), 6);
  circle.OnClickAddButton(StepButton(circleSteps, "Minus10Button"));
  EXPECT_EQ(circle.lvUpNum(), 1);
  hub.record().SetPowder(0);
  circle.Setup();
  EXPECT_FALSE(circle.execButton()->isEnabled());
  // With the powder at 0, the label behind crumbNumParam takes the colour for a shortage.
  EXPECT_EQ(circle.crumbNumParam()->valueLabel()->color, RVCircleMenu::kShort);
}

}  // namespace
