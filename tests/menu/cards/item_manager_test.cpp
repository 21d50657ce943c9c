// The card list word over a small card fixture: which owned cards each filter keeps, the order of
// each key in both directions with their ties, the sort button's label, and the atlas queue.
#include "menu/cards/item_manager.h"

#include <gtest/gtest.h>

#include "common/const.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/button_interaction.h"
#include "framework/message_manager.h"
#include "menu/cards/card_fixture.h"
#include "menu/cards/cards_art.h"

namespace {

using rvtest::CardId;
// Filters with nothing taken out, key 1 in bits 32 to 35 and order 1 in bits 36 to 39: ascending
// by card number.
constexpr std::uint64_t kDefault = 0x11FFF3FFFFull;

// Packs a filter, key and order into one word. The parts are joined by OR, so the filter must have
// bits 32 to 39 clear and the key must stay below 16, or it would run into the order. Key 2 with
// order 1 puts 0x12 above the low 32 bits.
std::uint64_t Word(std::uint64_t filter, int key, int order) {
  return filter | (static_cast<std::uint64_t>(key) << 32) | (static_cast<std::uint64_t>(order) << 36);
}

// Holds a record that owns the six fixture cards k0 to k5. The headless game is declared before
// the record, so it exists first and is destroyed last.
class CardListWord : public ::testing::Test {
 protected:
  CardListWord() {
    rvtest::InstallCards(rvtest::DefaultCards());
    info.OnInit();
    // Owned in another order than their numbers, at levels that make ties.
    for (int k : {3, 0, 5, 1, 4, 2}) info.AddCard(CardId(k));
    info.SetCardLevel(CardId(0), 2);
    info.SetCardLevel(CardId(1), 2);
    info.SetCardLevel(CardId(2), 5);
  }
  std::vector<int> List(std::uint64_t word) const {
    // CardId(9) is not owned, so a 9 in the result would mean that the sort had added to the old
    // list instead of replacing it.
    std::vector<DATA> ids{CardId(9)};  // emptied first
    RVItemManager::SortCardList(info, ids, word);
    std::vector<int> ks;
    // Turns card ids back into fixture indices, which start at id 721, so that the expected lists
    // can be written as small numbers.
    for (DATA id : ids) ks.push_back(static_cast<int>(id) - 721);
    return ks;
  }
  engine::testing::Headless game;
  RVMainInfo info;
};

TEST_F(CardListWord, TheDefaultWordListsEveryCardByNumber) {
  // Numbers: k1 10, k2 20, k0 30, k4 40, k3 50, k5 60.
  EXPECT_EQ(List(kDefault), (std::vector<int>{1, 2, 0, 4, 3, 5}));
}

// Each case takes bits from one group and leaves the others full. A card must pass all the groups,
// so emptying a single one leaves no card; an empty group does not mean that anything goes.
// Without rarity N, for example, k0 and k5 drop out and the rest stay in number order.
TEST_F(CardListWord, EachFilterGroupKeepsOnlyItsAcceptedValues) {
  struct Case {
    const char* name;
    std::uint64_t cleared;  // bits taken out of the default word
    std::vector<int> left;
  };
  const Case cases[] = {
      {"no rarity N", RVConst::cardFilterRarityN, {1, 2, 4, 3}},
      {"no unique", RVConst::cardFilterRankU, {2, 0, 4, 5}},
      {"no near attack", RVConst::cardFilterActionNA, {1, 2, 4, 3, 5}},
      {"no support", RVConst::cardFilterActionSP, {1, 0, 4, 3}},
      {"no mana", RVConst::cardFilterActionMN, {1, 2, 0, 4, 5}},
      {"no summon", RVConst::cardFilterActionSM, {1, 2, 0, 3, 5}},
      {"no far priority", RVConst::cardFilterPriorityFA, {2, 0, 4, 3, 5}},
      {"no other priority (near, front)", RVConst::cardFilterPriorityET, {1, 2, 4, 3}},
      {"no circle priority", RVConst::cardFilterPriorityCI, {1, 2, 0, 4, 5}},
      {"no cost 1", RVConst::cardFilterMana01, {1, 2, 0, 3, 5}},
      {"no cost 12 or more", RVConst::cardFilterMana12, {1, 2, 0, 4, 5}},
      {"every group emptied: rarity", RVConst::cardFilterRarityAll, {}},
      {"every group emptied: rank", RVConst::cardFilterRankAll, {}},
      {"every group emptied: action", RVConst::cardFilterActionAll, {}},
      {"every group emptied: priority", RVConst::cardFilterPriorityAll, {}},
      {"every group emptied: cost", RVConst::cardFilterManaAll, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(List(kDefault & ~c.cleared), c.left) << c.name;
}

TEST_F(CardListWord, EachKeyInBothDirections) {
  const std::uint64_t all = RVConst::cardFilterAll;
  struct Case {
    const char* name;
    int key, order;
    // The list expected for the row's own order value, so the descending rows hold their
    // descending list here too.
    std::vector<int> ascending;  // with order 1
  };
  // Levels: k0 2, k1 2, k2 5, others 0. Attack: k0 10, k1 40, the rest none. Healing: k2 25.
  // HP: k2 500 flat; the others on the rising curve by level (k0, k1 120 at level 2; 100 at 0).
  const Case cases[] = {
      {"level ascending, equal levels by number", 2, 1, {4, 3, 5, 1, 0, 2}},
      {"level descending, equal levels by number down", 2, 2, {2, 0, 1, 5, 3, 4}},
      {"attack ascending, the rest by number", 3, 1, {0, 1, 2, 4, 3, 5}},
      {"attack descending, the rest after by number down", 3, 2, {1, 0, 5, 3, 4, 2}},
      {"healing ascending", 4, 1, {2, 1, 0, 4, 3, 5}},
      {"healing descending", 4, 2, {2, 5, 3, 4, 0, 1}},
      {"number descending", 1, 2, {5, 3, 4, 0, 2, 1}},
      {"order 0 sorts descending", 1, 0, {5, 3, 4, 0, 2, 1}},
      {"order 3 sorts descending", 1, 3, {5, 3, 4, 0, 2, 1}},
  };
  // Level ascending, traced: k4, k3 and k5 share level 0 and go by number 40, 50, 60; k1 and k0
  // share level 2 with 10 and 30; k2 at level 5 ends it. Descending is the exact reverse. Attack
  // and healing differ: cards without the value come last in both directions, and just their
  // number order turns round.
  for (const Case& c : cases) EXPECT_EQ(List(Word(all, c.key, c.order)), c.ascending) << c.name;
}

TEST_F(CardListWord, HpAndRarityKeysOrderTheirValues) {
  const std::uint64_t all = RVConst::cardFilterAll;
  // Maps the sorted cards to the values they were sorted by. Comparing values instead of cards
  // checks the key's order without fixing how equal values are arranged.
  auto values = [&](int key, int order, auto of) {
    std::vector<int> v;
    for (int k : List(Word(all, key, order))) v.push_back(of(k));
    return v;
  };
  // Both tables are indexed by the fixture's k, so rarity[3] = 4 makes k3 the rarest card.
  const int rarity[] = {0, 2, 1, 4, 3, 0};
  const int hp[] = {120, 120, 500, 100, 100, 100};
  auto byRarity = [&](int k) { return rarity[k]; };
  auto byHp = [&](int k) { return hp[k]; };
  EXPECT_EQ(values(6, 1, byRarity), (std::vector<int>{0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(values(6, 2, byRarity), (std::vector<int>{4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(values(5, 1, byHp), (std::vector<int>{100, 100, 100, 120, 120, 500}));
  EXPECT_EQ(values(5, 2, byHp), (std::vector<int>{500, 120, 120, 100, 100, 100}));
}

// The filters accept all six cards here, so the empty list comes from the key alone. 15 is the
// largest value its four bits can hold.
TEST_F(CardListWord, AKeyOutsideOneToSixListsNothing) {
  for (int key : {0, 7, 15}) EXPECT_TRUE(List(Word(RVConst::cardFilterAll, key, 1)).empty()) << key;
}

TEST(CardListWordRows, AttackCardsOfAnotherActionAndCostlessCardsNeverPass) {
  engine::testing::Headless game;
  using E = EFFECT_TYPE;
  rvtest::CardSpec odd{1, 3, 0, 0, E::Attack, ACTION_TYPE::Support, PRIORITY_TYPE::Near, rvtest::kAttackLow};
  rvtest::CardSpec free{2, 0, 0, 0, E::Mana, ACTION_TYPE::Mana, PRIORITY_TYPE::Near};
  const RVcardDBDataCommand a = rvtest::MakeCard(0, odd), b = rvtest::MakeCard(1, free);
  // With all bits of the word set no filter can refuse a card, so the refusal comes from the card
  // itself: an attack effect under the support action here, a cost of 0 in the next line.
  EXPECT_FALSE(RVItemManager::Passes(a, ~0ull));
  EXPECT_FALSE(RVItemManager::Passes(b, ~0ull));
  rvtest::CardSpec costly{3, 15, 0, 0, E::Mana, ACTION_TYPE::Mana, PRIORITY_TYPE::Near};
  const RVcardDBDataCommand c = rvtest::MakeCard(2, costly);
  // The last cost bit covers 12 and above, so a cost of 15 falls under it.
  EXPECT_EQ(RVItemManager::CostBit(c), RVConst::cardFilterMana12);
}

TEST(SortText, TheButtonTellsTheKeyAndWhetherAFilterIsOn) {
  engine::testing::Headless game;
  engine::Object& o = game.world().CreateObject("SortButton");
  auto& button = o.AddComponent<engine::ui::Button>();
  // The label sits on a child of the button's object. SetSortText is given just the button and has
  // to reach the caption from there.
  engine::Object& caption = o.AddChild("Label");
  auto& label = caption.AddComponent<engine::ui::Label>();
  auto& relabel = caption.AddComponent<RVButtonLabel>();
  RVItemManager& items = game.world().CreateObject("Items").AddComponent<RVItemManager>();
  RVMessageManager& m = RVMessageManager::instance();
  items.SetSortText(button, kDefault);
  EXPECT_EQ(label.text(), m.GetMessage(MSG::MainMenu_FilterSortMana) + "\n" + m.GetMessage(MSG::MainMenu_FilterOff));
  EXPECT_EQ(button.normalSprite, RVCardsArt::kSortButtonOff);
  EXPECT_EQ(button.pressedSprite, RVCardsArt::kSortButtonOffPressed);
  EXPECT_EQ(relabel.effectColor(), RVItemManager::kFilterOffEffect);
  // One missing filter bit is enough to switch the button to its on look. Key 0 has no name, so
  // the first line of the text stays blank.
  items.SetSortText(button, Word(RVConst::cardFilterAll & ~RVConst::cardFilterRarityN, 0, 1));
  EXPECT_EQ(label.text(), "\n" + m.GetMessage(MSG::MainMenu_FilterOn));
  EXPECT_EQ(button.normalSprite, RVCardsArt::kSortButtonOn);
  EXPECT_EQ(label.effectColor, RVItemManager::kFilterOnEffect);
}

// PushAtlas answers with the name that has to make room. The queue holds ten names, and A to J
// fill it without pushing anything out.
TEST(AtlasQueue, TheEleventhNameEvictsTheOldestAndARepeatKeepsItsPlace) {
  engine::testing::Headless game;
  RVItemManager& items = game.world().CreateObject("Items").AddComponent<RVItemManager>();
  for (char c = 'A'; c <= 'J'; ++c) EXPECT_EQ(items.PushAtlas(std::string(1, c)), "") << c;
  EXPECT_EQ(items.PushAtlas("K"), "A");
  EXPECT_EQ(items.PushAtlas("B"), "");
  // After K the queue runs from B to K. Pushing B again leaves it in front, so L pushes out B: the
  // order is that of first arrival, not of last use.
  EXPECT_EQ(items.PushAtlas("L"), "B") << "showing B again did not make it younger";
  EXPECT_EQ(items.cachedAtlasList().size(), 10u);
}

}  // namespace
