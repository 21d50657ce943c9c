/*
 * Checks RVMainInfo, the player's saved record, both through its accessors and against the raw
 * values in its stored table. Enum values are stored as names and integers as 64-bit numbers;
 * cards are spread over three lists that belong together by position. A record gets its content
 * from OnInit, from Load with a stored table, or from FromDictionary with a JSON document, and the
 * last two fill in missing defaults. Receiving presents also changes the counts in the
 * RVGameManager singleton, which is state outside the record.
 */
#include "data/main_info.h"

#include <gtest/gtest.h>

#include "framework/game_manager.h"
#include "support/headless.h"
#include "support/log_capture.h"

#include <limits>

namespace {

// The elements of kind T of a stored list, in order.
template <class T>
std::vector<T> Items(RVMainInfo& info, const char* key) {
  std::vector<T> out;
  // Kept in a local because nrbf::As gives a pointer into the value, which must stay alive during
  // the loop. A missing key or a value that is no list leaves the result empty.
  const nrbf::Value v = info.data().Get(key);
  if (const nrbf::ArrayListPtr* l = nrbf::As<nrbf::ArrayListPtr>(v))
    for (auto& item : (*l)->items)
      if (const T* x = nrbf::As<T>(item)) out.push_back(*x);
  return out;
}
// An element of another type is left out silently, so a list holding one comes back shorter than
// it is stored.
std::vector<std::string> Names(RVMainInfo& info, const char* key) { return Items<std::string>(info, key); }
std::vector<std::int64_t> Ints(RVMainInfo& info, const char* key) { return Items<std::int64_t>(info, key); }

// The headless game is declared before the record, so it is constructed first and destroyed last.
class MainInfo : public ::testing::Test {
 protected:
  // Only the fixture's own record is prepared here; a test that makes another RVMainInfo has to
  // call OnInit, Load or FromDictionary on it.
  void SetUp() override { info.OnInit(); }
  engine::testing::Headless game;
  RVMainInfo info;
};

TEST_F(MainInfo, ANewRecordHoldsEveryDefaultKey) {
  EXPECT_EQ(info.lv(), 0);
  EXPECT_EQ(info.playerName(), "");
  EXPECT_EQ(info.lastOS(), "Android");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(info.GetDeckName(i), "");
    EXPECT_EQ(Names(info, ("deckList" + std::to_string(i)).c_str()), std::vector<std::string>(14, "none"));
  }
  for (const char* key : {"stageClears", "cardList", "cardLevels", "cardNums", "tutorialClears", "cgList",
                          "presentBox", "historyList"})
    EXPECT_TRUE(nrbf::As<nrbf::ArrayListPtr>(info.data().Get(key))) << key;
  // 36 keys: the eight lists checked above, a name and a slot list for each of ten decks, and
  // eight single values such as lv and lastOS. A new default key has to be added to this sum.
  EXPECT_EQ(info.data().data()->entries.size(), 8u + 20u + 8u);
}

TEST_F(MainInfo, IntegersAreStoredWideAndReadBackLow) {
  info.SetDiamond(-5);
  EXPECT_EQ(nrbf::As<std::int64_t>(info.data().Get("diamond")) ? *nrbf::As<std::int64_t>(info.data().Get("diamond")) : 0,
            -5);
  // The getter keeps the low 32 bits: 2^32 + 7 is stored in full but reads as 7.
  info.data().Set("crumb", std::int64_t{(1LL << 32) + 7});
  EXPECT_EQ(info.crumb(), 7);
  info.data().Set("powder", 12.9);  // a real from a cloud document
  EXPECT_EQ(info.powder(), 12);
  // A number under a text key reads as empty text instead of failing.
  info.data().Set("playerName", std::int64_t{3});
  EXPECT_EQ(info.playerName(), "");
}

TEST_F(MainInfo, OnlyCardIdsAreAddedAndCopiesCount) {
  // AddCard drops a DATA value that is no card without reporting it, and the card count stays 0.
  for (DATA notACard : {DATA::cardHead, DATA::cardFoot, DATA::none}) info.AddCard(notACard);
  EXPECT_EQ(info.cardListNum(), 0);
  const DATA first = static_cast<DATA>(721);
  info.AddCard(first);
  EXPECT_EQ(Names(info, "cardList").size(), 1u);
  EXPECT_EQ(Ints(info, "cardLevels"), (std::vector<std::int64_t>{0}));
  // The copy count holds the extra copies: the first add stores 0 and the second makes it 1.
  EXPECT_EQ(Ints(info, "cardNums"), (std::vector<std::int64_t>{0}));
  info.AddCard(first);
  EXPECT_EQ(Ints(info, "cardNums"), (std::vector<std::int64_t>{1}));
  // The first removal takes the count from 1 to 0 and the second leaves it there. The card stays
  // in the list, so removing copies does not make it unowned.
  info.RemoveCard(first);
  info.RemoveCard(first);
  EXPECT_EQ(info.GetCardNum(first), 0);
  EXPECT_TRUE(info.ContainsCard(first));
  info.SetCardLevel(first, 4);
  EXPECT_EQ(info.GetCardLevel(first), 4);
  EXPECT_EQ(info.GetCardIdFromIndex(0), first);
  // Positions past the end and below zero give none, so a caller can probe an index without
  // checking the size.
  EXPECT_EQ(info.GetCardIdFromIndex(1), DATA::none);
  EXPECT_EQ(info.GetCardIdFromIndex(-1), DATA::none);

  const DATA other = DATA::zonbi;
  // For a card not in the list both getters give -1, which keeps it apart from a held card at
  // level 0 with no extra copies.
  EXPECT_EQ(info.GetCardNum(other), -1);
  EXPECT_EQ(info.GetCardLevel(other), -1);
  // Setting a level or removing a copy must not add the card as a side effect.
  info.SetCardLevel(other, 3);
  info.RemoveCard(other);
  EXPECT_FALSE(info.ContainsCard(other));
  // Clearing the cards has to empty the levels too, or the next card added would pair up with an
  // old level.
  info.ClearCard();
  EXPECT_EQ(info.cardListNum(), 0);
  EXPECT_TRUE(Ints(info, "cardLevels").empty());
}

TEST_F(MainInfo, DeckSlotsOutsideTheBoundsAreNone) {
  // Slot 13 is the last of 14, so this checks the upper edge from the inside.
  info.SetDeck(0, 13, DATA::zonbi);
  EXPECT_EQ(info.GetDeck(0, 13), DATA::zonbi);
  EXPECT_EQ(Names(info, "deckList0")[13], "zonbi");
  // One step outside on each side: deck 10 of 0 to 9, slot 14 of 0 to 13, and -1 for both. Writes
  // there are ignored and reads give none.
  for (auto [d, c] : {std::pair{10, 0}, {0, 14}, {-1, 0}, {0, -1}}) {
    info.SetDeck(d, c, DATA::zonbi);
    EXPECT_EQ(info.GetDeck(d, c), DATA::none) << d << "," << c;
  }
  EXPECT_EQ(info.GetDeckName(12), "");
  info.SetDeckName(2, "Mine");
  // ResetDeck empties the slots of one deck, and the index 10 is ignored. The name of deck 2
  // survives both calls and goes only with ClearDeck, which covers names as well.
  info.ResetDeck(0);
  info.ResetDeck(10);
  EXPECT_EQ(info.GetDeck(0, 13), DATA::none);
  EXPECT_EQ(info.GetDeckName(2), "Mine");
  info.ClearDeck();
  EXPECT_EQ(info.GetDeckName(2), "");
}

TEST_F(MainInfo, StagesAndTutorialsAreKeptOnce) {
  info.SetStageClear(SHEET::stage_0001);
  info.SetStageClear(SHEET::stage_0001);
  EXPECT_EQ(Names(info, "stageClears"), (std::vector<std::string>{"stage_0001"}));
  EXPECT_TRUE(info.IsStageClear(SHEET::stage_0001));
  info.SetTutorialClear(TUTORIAL_ID::BattleA);
  info.SetTutorialClear(TUTORIAL_ID::BattleA);
  // Resetting a tutorial that was never cleared must leave the others in the list.
  info.ResetTutorialClear(TUTORIAL_ID::Last);
  EXPECT_EQ(Names(info, "tutorialClears"), (std::vector<std::string>{"BattleA"}));
  info.ResetTutorialClear(TUTORIAL_ID::BattleA);
  EXPECT_FALSE(info.IsTutorialClear(TUTORIAL_ID::BattleA));
  info.ClearStage();
  EXPECT_FALSE(info.IsStageClear(SHEET::stage_0001));
}

TEST_F(MainInfo, ThePendingDrawMarksTheChosenCard) {
  std::vector<DATA> cards(9);
  // Nine consecutive ids from 721 to 729, so a result tells which position it came from: index 8
  // must give 729.
  for (int k = 0; k < 9; ++k) cards[k] = static_cast<DATA>(721 + k);
  info.SetCardGet(DATA::shuffle, DATA::special, false, 4, cards);
  const auto names = Names(info, "cgList");
  // Three leading entries for type, grade and the one-more flag, then two for each of nine cards:
  // 3 + 2 * 9 = 21. The mark of card k sits at 3 + 2k, so the chosen card 4 has "get" at index 11.
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names[0], "shuffle");
  EXPECT_EQ(names[1], "special");
  EXPECT_EQ(names[2], "none");
  for (int k = 0; k < 9; ++k) EXPECT_EQ(names[3 + 2 * k], k == 4 ? "get" : "none") << k;
  EXPECT_TRUE(info.IsGetCardGetFromIndex(4));
  EXPECT_FALSE(info.IsGetCardGetFromIndex(9));
  EXPECT_FALSE(info.IsGetCardGetFromIndex(-1));
  EXPECT_EQ(info.GetCardIdCardGetFromIndex(8), static_cast<DATA>(729));
  EXPECT_EQ(info.GetCardIdCardGetFromIndex(9), DATA::none);
  EXPECT_EQ(info.GetCardGetType(), DATA::shuffle);
  EXPECT_EQ(info.GetCardGetGrade(), DATA::special);
  EXPECT_FALSE(info.IsOnemoreCarGet());

  // A chosen index of -1 marks all nine cards as received, and the true flag now makes
  // IsOnemoreCarGet answer yes.
  info.SetCardGet(DATA::random, DATA::normal, true, -1, cards);
  EXPECT_TRUE(info.IsOnemoreCarGet());
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(info.IsGetCardGetFromIndex(k));
  // After clearing, the type and grade getters must cope with an empty list and give none.
  info.ClearCardGet();
  EXPECT_FALSE(info.IsExistCardGetData());
  EXPECT_EQ(info.GetCardGetType(), DATA::none);
  EXPECT_EQ(info.GetCardGetGrade(), DATA::none);
}

TEST_F(MainInfo, PresentsReadBackAndOddEntriesMoveWithoutPaying) {
  info.AddPresent(PRESENT_TYPE::Crumb, 50, std::string("thanks"));
  // A message may be free text or a MSG value; the latter is stored by its name and reads back as
  // "Network_InfoTitle".
  info.AddPresent(PRESENT_TYPE::Diamond, 5, MSG::Network_InfoTitle);
  // None and a type number without a meaning are not put in the box, which leaves 2 presents.
  info.AddPresent(PRESENT_TYPE::None, 9, std::string("ignored"));
  info.AddPresent(static_cast<PRESENT_TYPE>(7), 9, std::string("ignored"));
  ASSERT_EQ(info.GetPresentNum(), 2);
  PRESENT_TYPE item;
  std::int32_t num;
  std::string msg;
  info.GetPresent(false, 0, item, num, msg);
  EXPECT_EQ(item, PRESENT_TYPE::Crumb);
  EXPECT_EQ(num, 50);
  EXPECT_EQ(msg, "thanks");
  info.GetPresent(false, 1, item, num, msg);
  EXPECT_EQ(msg, "Network_InfoTitle");
  // Index 2 is one past the end; the outputs are still written, with None as the type, so the
  // caller does not see the previous present again.
  info.GetPresent(false, 2, item, num, msg);
  EXPECT_EQ(item, PRESENT_TYPE::None);

  // Entries that must not pay: a ":" in the message, no amount, an unknown type.
  RVMainInfo odd;
  odd.OnInit();
  odd.AddPresent(PRESENT_TYPE::Powder, 10, std::string("a:b"));
  odd.AddPresent(PRESENT_TYPE::Powder, 0, std::string("zero"));
  odd.AddPresent(PRESENT_TYPE::Powder, -3, std::string("negative"));
  // Puts raw "type:amount:message" entries in place of the box: one field too many, an amount of
  // 0, an unknown type and an amount that is no number.
  odd.data().Set("presentBox", [] {
    auto l = std::make_shared<nrbf::ArrayList>();
    l->items = {std::string("powder:10:a:b"), std::string("powder:0:zero"), std::string("gold:5:x"),
                std::string("powder:abc:x")};
    return l;
  }());
  // The list was swapped under the key, so PostLoad has to run for the record to take it up.
  odd.PostLoad();
  odd.GetPresent(false, 0, item, num, msg);
  EXPECT_EQ(item, PRESENT_TYPE::None);
  EXPECT_EQ(num, 0);
  EXPECT_EQ(msg, "");
  // The odd entries still move: all 4 land in the history and the box is empty, while the powder
  // stays at 0. They cannot block the box or pay later.
  odd.ReceivePresentAll();
  EXPECT_EQ(odd.powder(), 0);
  EXPECT_EQ(odd.GetHistoryNum(), 4);
  EXPECT_EQ(odd.GetPresentNum(), 0);
}

TEST_F(MainInfo, ReceivingAllPaysEveryAmountInOrder) {
  // The manager is a singleton that lives outside the fixture, so its crumb count is brought to a
  // known start.
  RVGameManager::instance().SetCrumbCount(0);
  const PRESENT_TYPE types[] = {PRESENT_TYPE::Crumb, PRESENT_TYPE::Diamond, PRESENT_TYPE::Powder, PRESENT_TYPE::Crumb,
                                PRESENT_TYPE::Diamond};
  // Amounts run from 10 to 50. Crumbs come from entries 0 and 3 (10 + 40), diamonds from 1 and 4
  // (20 + 50), and powder from entry 2 (30).
  for (int i = 0; i < 5; ++i) info.AddPresent(types[i], 10 * (i + 1), std::string("p") + std::to_string(i));
  // With five presents, 5 is one past the end. Neither this call nor -1 may pay or move anything,
  // or the sums below would be off.
  info.ReceivePresent(5);  // outside the box
  info.ReceivePresent(-1);
  info.ReceivePresentAll();
  EXPECT_EQ(info.crumb(), 10 + 40);
  EXPECT_EQ(info.diamond(), 20 + 50);
  EXPECT_EQ(info.powder(), 30);
  EXPECT_EQ(RVGameManager::instance().crumbCount(), 50);
  EXPECT_EQ(RVGameManager::instance().diamondCount(), 70);
  EXPECT_EQ(RVGameManager::instance().powderCount(), 30);
  const auto history = Names(info, "historyList");
  ASSERT_EQ(history.size(), 5u);
  // The history keeps the box order, oldest first, and the same text form as the box.
  EXPECT_EQ(history[0], "crumb:10:p0");
  EXPECT_EQ(history[4], "diamond:50:p4");
}

TEST_F(MainInfo, AGiftPastTheTopOfTheRangeIsKeptAtTheTopAndLogged) {
  // Created before the gift is received, so that the message logged during it is caught.
  engine::testing::LogCapture logs;
  // The record has room for 3 more and the manager for 1, so a gift of 10 passes the limit in
  // both. Each stops at the maximum instead of wrapping to a negative number, and the present
  // still moves to the history.
  info.SetDiamond(std::numeric_limits<std::int32_t>::max() - 3);
  RVGameManager::instance().SetDiamondCount(std::numeric_limits<std::int32_t>::max() - 1);
  info.AddPresent(PRESENT_TYPE::Diamond, 10, std::string("big"));
  info.ReceivePresent(0);
  EXPECT_EQ(info.diamond(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(RVGameManager::instance().diamondCount(), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(logs.Contains("present: diamonds"));
  EXPECT_EQ(info.GetHistoryNum(), 1);
}

TEST_F(MainInfo, ASaveWithoutADeckGetsItsDefaultAndKeepsUnknownKeys) {
  info.SetLv(5);
  info.AddCard(DATA::zonbi);
  std::vector<nrbf::Value> records;
  info.Save(records);
  // Copies the shared pointer, not the table, so the edits below change the table held in records.
  auto stored = *nrbf::As<nrbf::HashtablePtr>(records[0]);
  std::erase_if(stored->entries, [](auto& e) { return e.first == "deckList7"; });
  stored->Set("olderKey", std::string("kept"));
  // OnInit is not called here; Load alone must supply the defaults that the stored table lacks.
  RVMainInfo loaded;
  loaded.Load(stored);
  EXPECT_EQ(loaded.lv(), 5);
  EXPECT_TRUE(loaded.ContainsCard(DATA::zonbi));
  EXPECT_EQ(Names(loaded, "deckList7"), std::vector<std::string>(14, "none"));
  // The filled-in deck has to be writable through the accessor as well, not just present in the
  // table.
  loaded.SetDeck(7, 3, DATA::zonbi);
  EXPECT_EQ(loaded.GetDeck(7, 3), DATA::zonbi);
  EXPECT_TRUE(loaded.data().ContainsKey("olderKey"));
}

TEST_F(MainInfo, ACloudDocumentFillsTheRecordOverTheDefaults) {
  // The document names only a few keys; the others, such as diamond and the decks, come from the
  // defaults. userId is no default key and is kept all the same.
  RVMainInfo cloud;
  cloud.FromDictionary(nlohmann::json{{"lv", 5}, {"playerName", "Ann"}, {"userId", "ann"},
                                      {"cardList", {"zonbi", "doll"}}, {"cardLevels", {2, 0}}, {"cardNums", {1, 0}}});
  EXPECT_EQ(cloud.lv(), 5);
  EXPECT_EQ(cloud.playerName(), "Ann");
  EXPECT_EQ(cloud.cardListNum(), 2);
  EXPECT_EQ(cloud.GetCardLevel(DATA::zonbi), 2);
  EXPECT_EQ(cloud.diamond(), 0);
  EXPECT_EQ(cloud.lastOS(), "Android");
  EXPECT_EQ(cloud.GetDeck(3, 0), DATA::none);
  EXPECT_TRUE(cloud.data().ContainsKey("userId"));
}

// A card a later version no longer knows keeps its level and copies with it, and so does every
// card after it: the three lists stay aligned by stored position, and the name is written back.
TEST_F(MainInfo, ACardNameThatNoLongerReadsKeepsEveryLaterCardsLevelAndCopies) {
  auto table = std::make_shared<nrbf::Hashtable>();
  auto list = [](std::vector<nrbf::Value> items) {
    auto l = std::make_shared<nrbf::ArrayList>();
    l->items = std::move(items);
    return l;
  };
  // "retiredCard" is no DATA name, so it is skipped when read but still takes up the first
  // position in the lists: 3 entries stored, 2 cards counted.
  table->Set("cardList", list({std::string("retiredCard"), std::string("zonbi"), std::string("doll")}));
  table->Set("cardLevels", list({std::int64_t{5}, std::int64_t{9}, std::int64_t{3}}));
  table->Set("cardNums", list({std::int64_t{0}, std::int64_t{2}, std::int64_t{4}}));
  table->Set("deckList0", list({std::string("retiredCard"), std::string("zonbi"), std::string("doll")}));
  RVMainInfo loaded;
  loaded.Load(table);
  EXPECT_EQ(loaded.cardListNum(), 2);
  // zonbi is the first card that reads but the second stored. Looking up by the parsed position
  // would give the retired card's 5 instead of 9.
  EXPECT_EQ(loaded.GetCardLevel(DATA::zonbi), 9);
  EXPECT_EQ(loaded.GetCardNum(DATA::zonbi), 2);
  EXPECT_EQ(loaded.GetCardLevel(DATA::doll), 3);
  EXPECT_EQ(loaded.GetCardNum(DATA::doll), 4);
  loaded.SetCardLevel(DATA::doll, 20);
  loaded.AddCard(DATA::zonbi);
  loaded.RemoveCard(DATA::doll);
  loaded.AddCard(DATA::munbi);
  // Position by position: the retired card keeps 5 and 0, zonbi goes from 2 to 3 copies, doll gets
  // level 20 and drops from 4 to 3 copies, and munbi is appended with 0 and 0.
  EXPECT_EQ(Ints(loaded, "cardLevels"), (std::vector<std::int64_t>{5, 9, 20, 0}));
  EXPECT_EQ(Ints(loaded, "cardNums"), (std::vector<std::int64_t>{0, 3, 3, 0}));
  EXPECT_EQ(Names(loaded, "cardList"), (std::vector<std::string>{"retiredCard", "zonbi", "doll", "munbi"}));
  EXPECT_EQ(loaded.GetCardLevel(DATA::munbi), 0);
  // A deck slot written after a skipped name lands on the card it names.
  EXPECT_EQ(loaded.GetDeck(0, 1), DATA::doll);
  loaded.SetDeck(0, 1, DATA::munbi);
  EXPECT_EQ(Names(loaded, "deckList0"), (std::vector<std::string>{"retiredCard", "zonbi", "munbi"}));
}

// A cloud document may carry cards without their levels and copies (or with fewer of them):
// the missing ones are filled in at 0, so later level-ups and copies are kept.
TEST_F(MainInfo, ShortLevelAndCopyListsAreFilledToTheCardList) {
  struct Case {
    const char* name;
    nlohmann::json fields;
  };
  // The "not lists" case puts a text and a number where the lists belong; the "long" case has more
  // entries than the two cards.
  const Case cases[] = {
      {"none", {{"cardList", {"zonbi", "doll"}}}},
      {"short", {{"cardList", {"zonbi", "doll"}}, {"cardLevels", {4}}, {"cardNums", nlohmann::json::array()}}},
      {"not lists", {{"cardList", {"zonbi", "doll"}}, {"cardLevels", "x"}, {"cardNums", 3}}},
      {"long", {{"cardList", {"zonbi", "doll"}}, {"cardLevels", {4, 0, 7}}, {"cardNums", {0, 0, 1, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RVMainInfo cloud;
    cloud.FromDictionary(c.fields);
    // Whatever came in, both lists end up with exactly one entry per card. In the short case {4}
    // becomes {4, 0}; in the long case {4, 0, 7} is cut to {4, 0}.
    EXPECT_EQ(Ints(cloud, "cardLevels").size(), 2u);
    EXPECT_EQ(Ints(cloud, "cardNums").size(), 2u);
    EXPECT_EQ(cloud.GetCardLevel(DATA::doll), 0);
    cloud.SetCardLevel(DATA::doll, 6);
    cloud.AddCard(DATA::doll);
    EXPECT_EQ(cloud.GetCardLevel(DATA::doll), 6);
    EXPECT_EQ(cloud.GetCardNum(DATA::doll), 1);
    // A third card must start at level 0. In the long case a leftover 7 would otherwise become
    // munbi's level.
    cloud.AddCard(DATA::munbi);
    EXPECT_EQ(cloud.GetCardLevel(DATA::munbi), 0);
    EXPECT_EQ(Ints(cloud, "cardLevels").size(), 3u);
  }
}

}  // namespace
