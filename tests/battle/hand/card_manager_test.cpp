// The card manager: which deck a battle deals, the preload list with its summon chains, the draw
// bag's cycles, the orb-colour lottery, mana through orbs, payments and hand changes, the hand
// change, the battle's start on the first tutorial stage, auto play and its limits, the unique
// rule, and the switches the tutorial uses.
#include "battle/hand/card_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/field/mana_orb.h"
#include "support/hand_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::Fighter;
using rvtest::Fighters;
using rvtest::HandFixture;
using rvtest::HandOptions;

constexpr DATA kA = DATA::zonbi, kB = DATA::biyaki, kC = DATA::gagu, kU = DATA::migo;

// Fourteen consecutive ids, i from 0 to 13 giving 721 to 734. The deck cases below expect these
// when no deck slot is chosen and none has a name.
DATA Fallback(int i) { return static_cast<DATA>(721 + i); }

// The card world most tests here share: the fourteen fallback rows, then the four named ones. A
// card id without a row here cannot be dealt, which the test of the empty deck relies on.
BattleData Cards() {
  BattleData d;
  for (int i = 0; i < 14; ++i) d.cards.push_back(Fighter(Fallback(i)));
  // kU has to stay last in this list, because the next line marks whatever row is at the back as
  // unique.
  for (DATA id : {kA, kB, kC, kU}) d.cards.push_back(Fighter(id));
  d.cards.back()._uniqueness = 1;
  return d;
}

// Keeps the order and any duplicates, so comparing the result checks the order of the rows too.
// The rows must not be null.
std::vector<DATA> Ids(const std::vector<const RVcardDBDataCommand*>& rows) {
  std::vector<DATA> ids;
  for (const auto* r : rows) ids.push_back(r->id());
  return ids;
}

// Turns a list into a tally, so two deals can be compared without regard to order while a card
// dealt twice still counts as two.
std::map<DATA, int> Count(const std::vector<DATA>& ids) {
  std::map<DATA, int> n;
  for (DATA id : ids) ++n[id];
  return n;
}

// The registry's list mixes battlers, orbs and other actors. The cast gives null for anything that
// is not an RVMana, so only orbs add one.
int Orbs(RVActorManager& r) {
  int n = 0;
  for (RVActor* a : r.list()) n += dynamic_cast<RVMana*>(a) != nullptr;
  return n;
}

// --- the deck ------------------------------------------------------------------------------------

struct DeckCase {
  const char* name;
  SHEET stage;
  // -1 stands for no choice made; any other value here is the slot the record has chosen.
  int deckIndex;
  std::map<int, std::string> named;            // deck slots given a name
  std::map<int, std::vector<DATA>> slots;      // deck slots given cards
  // Compared as a list, so the order of the cards counts as well.
  std::vector<DATA> dealt;
};

class DeckChoice : public testing::TestWithParam<DeckCase> {};

// Each case sets a stage, a chosen slot and the record's decks, then reads the deck straight after
// the fixture is built. The battle is never begun, so the deck must already be settled by then.
TEST_P(DeckChoice, DealsTheDeckTheStageAndTheRecordCallFor) {
  const DeckCase& c = GetParam();
  BattleData d = Cards();
  d.stage = c.stage;
  // This row is in the world for every case. The cases on other stages therefore also show that
  // the tutorial deck is not taken there.
  RVdeckDBDataCommand tutorial;
  tutorial._id = DATA::deckTutorial0;
  tutorial._cardId0 = kA;
  tutorial._cardId2 = kB;  // an empty slot between them is left out
  d.decks = {tutorial};
  HandOptions o;
  o.begin = false;
  o.record = [&](RVMainInfo& info) {
    // Emptying the record first leaves only the slots the case fills, so no deck set up earlier
    // can be picked by mistake.
    info.ClearDeck();
    // Names and cards are written separately, so a case can have a slot with cards but no name,
    // which is what the choice between slots turns on.
    for (const auto& [slot, name] : c.named) info.SetDeckName(slot, name);
    for (const auto& [slot, ids] : c.slots)
      for (std::size_t i = 0; i < ids.size(); ++i) info.SetDeck(slot, static_cast<int>(i), ids[i]);
    RVGameManager::instance().SetDeckIndex(c.deckIndex);
  };
  HandFixture f(d, o);
  EXPECT_EQ(Ids(f.cards->deck()), c.dealt);
}

// The fallback rows in the order Cards() adds them, which is also the order they are expected to
// be dealt in.
std::vector<DATA> FallbackDeck() {
  std::vector<DATA> ids;
  for (int i = 0; i < 14; ++i) ids.push_back(Fallback(i));
  return ids;
}

// With no choice, a name decides: slot 0 holds kC but is unnamed, so slot 2 is the first named one
// and its kB, kA are dealt. With slot 3 chosen, its kC, kU are dealt although it has no name and
// slot 0 has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckChoice,
    testing::Values(
        DeckCase{"FirstTutorialTakesTheTutorialDeck", SHEET::stage_0001, 0, {{0, "Mine"}}, {{0, {kC, kC}}}, {kA, kB}},
        DeckCase{"NoChoiceTakesTheFirstNamedSlot", SHEET::stage_000, -1, {{2, "Two"}, {4, "Four"}},
                 {{0, {kC}}, {2, {kB, kA}}, {4, {kC}}}, {kB, kA}},
        DeckCase{"NoChoiceAndNoNameTakesTheFallbackCards", SHEET::stage_000, -1, {}, {{0, {kC}}}, FallbackDeck()},
        DeckCase{"AChosenSlotIsDealtNamedOrNot", SHEET::stage_000, 3, {{0, "Zero"}}, {{0, {kA}}, {3, {kC, kU}}}, {kC, kU}}),
    [](const testing::TestParamInfo<DeckCase>& info) { return std::string(info.param.name); });

struct ChainCase {
  const char* name;
  std::vector<std::pair<DATA, DATA>> summons;  // card -> the card its special summons (none: a missing special)
  // The expected preload list in order: the deck's card first, then what each summon leads to.
  std::vector<DATA> loaded;
};

class SummonChain : public testing::TestWithParam<ChainCase> {};

// The deck is kA alone, so any other card in the preload list can only have come through a summon.
// In AChain, kA leads to kB and kB to kC: three cards are loaded, yet the deck still holds only
// kA.
TEST_P(SummonChain, PreloadsEachSummonedCardOnceAndDealsOnlyTheDeck) {
  const ChainCase& c = GetParam();
  BattleData d = Cards();
  // Gives each link its own special row, with ids counting up from special_summon_zonbi. Two links
  // sharing an id could not lead to different cards.
  int special = 0;
  for (auto& card : d.cards)
    for (const auto& [from, to] : c.summons)
      if (card._id == from) {
        card._effectType = EFFECT_TYPE::Summon;
        // The card keeps the Summon effect type but points at no special, so the preload must stop
        // at this card instead of following a missing row.
        if (to == DATA::none) {
          card._effectId = DATA::none;
          continue;
        }
        RVspecialDBDataCommand s;
        s._id = static_cast<DATA>(static_cast<int>(DATA::special_summon_zonbi) + special++);
        s._summonId = to;
        card._effectId = s._id;
        d.specials.push_back(s);
      }
  HandOptions o;
  o.deck = {kA};
  o.begin = false;
  HandFixture f(d, o);
  EXPECT_EQ(Ids(f.cards->loadCards()), c.loaded);
  EXPECT_EQ(Ids(f.cards->deck()), std::vector<DATA>{kA});
}

// The two loops check that a card already loaded is not followed again: with kA to kB and back to
// kA, the list ends at kA, kB.
INSTANTIATE_TEST_SUITE_P(Cases, SummonChain,
                         testing::Values(ChainCase{"AChain", {{kA, kB}, {kB, kC}}, {kA, kB, kC}},
                                         ChainCase{"ACardSummoningItself", {{kA, kA}}, {kA}},
                                         ChainCase{"ALoopThroughAnother", {{kA, kB}, {kB, kA}}, {kA, kB}},
                                         ChainCase{"AMissingSpecial", {{kA, DATA::none}}, {kA}}),
                         [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// Draws whole cycles from the bag and compares each with the deck as a tally. A card may come
// anywhere within its cycle, but none may be missing or come too often before the bag starts over.
TEST(CardManager, EachCycleOfTheBagDealsTheDecksCardsOnce) {
  HandOptions o;
  o.deck = {kA, kB, kC, kU};  // the record holds each card once
  o.begin = false;
  HandFixture f(Cards(), o);
  // A deck that names a card twice is dealt twice a cycle.
  f.cards->RegistLoadCard(kA, true);
  // The bag has to be filled again after the deck has grown, so that the first cycle counted below
  // holds all five entries, kA twice.
  f.cards->ResetLottery();
  const std::vector<DATA> deck = Ids(f.cards->deck());
  ASSERT_EQ(deck.size(), 5u);
  std::vector<DATA> order;
  for (int cycle = 0; cycle < 4; ++cycle) {
    std::vector<DATA> dealt;
    for (std::size_t i = 0; i < deck.size(); ++i) dealt.push_back(f.cards->GetLottery()->id());
    EXPECT_EQ(Count(dealt), Count(deck)) << "cycle " << cycle;
    order.insert(order.end(), dealt.begin(), dealt.end());
  }
  // The order is drawn, not dealt as listed.
  std::vector<DATA> listed;
  // Five entries with kA twice can stand in 60 different orders. If each is equally likely, four
  // cycles in a row match the listed order about once in 13 million runs, so the check below does
  // not fail by chance in practice.
  for (int cycle = 0; cycle < 4; ++cycle) listed.insert(listed.end(), deck.begin(), deck.end());
  EXPECT_NE(order, listed);
}

TEST(CardManager, ADeckWithoutCardsDealsNothingAndTheBattleGoesOn) {
  HandOptions o;
  o.deck = {DATA::dagon};  // owned, but no card row in this world
  HandFixture f(Cards(), o);
  EXPECT_TRUE(f.cards->deck().empty());
  EXPECT_EQ(f.cards->GetLottery(), nullptr);
  f.cards->SetAutoMode(true);
  f.StepUntil(10);
  // With nothing to draw, all five slots of the hand stay null, and auto play has to cope with
  // that for the whole ten seconds.
  EXPECT_EQ(f.cards->cards(), (std::array<RVBattleCard*, 5>{}));
  EXPECT_GE(f.cards->timeCounter(), 10.0);
  // The orbs still come and their mana still counts.
  EXPECT_GT(f.cards->manas()[0] + f.cards->manas()[1] + f.cards->manas()[2] + f.cards->manas()[3], 4);
}

// --- mana ---------------------------------------------------------------------------------------------

struct LotteryCase {
  const char* name;
  // Orbs of each colour per round, red first, then blue, with yellow last: the index is the
  // MANA_TYPE value minus one.
  std::array<std::int32_t, 4> rates;
};

class OrbLottery : public testing::TestWithParam<LotteryCase> {};

// A round is as many draws as the counts add up to. With {3, 1, 0, 0} that is four draws, which
// must give three red and one blue in some order, and the next four must do so again.
TEST_P(OrbLottery, EachRoundDealsTheStagesCountsInRandomOrder) {
  BattleData d = Cards();
  d.manaRates = GetParam().rates;
  HandOptions o;
  o.begin = false;
  HandFixture f(d, o);
  int round = 0;
  for (std::int32_t r : d.manaRates) round += r;
  // Counts that add up to zero leave no round to deal, so red is the answer for every draw and the
  // checks by round are skipped.
  if (round == 0) {
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.cards->LotteryMana(), MANA_TYPE::Red);
    return;
  }
  for (int k = 0; k < 5; ++k) {
    std::array<std::int32_t, 4> dealt{};
    for (int i = 0; i < round; ++i) ++dealt[static_cast<std::size_t>(static_cast<int>(f.cards->LotteryMana()) - 1)];
    EXPECT_EQ(dealt, d.manaRates) << "round " << k;
    // Read right after the round's last draw: the refill happens as the round ends, not when the
    // next draw is asked for.
    EXPECT_EQ(f.cards->manaPercents(), d.manaRates) << "the counts refill after a round";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrbLottery,
                         testing::Values(LotteryCase{"ThreeRedOneBlue", {3, 1, 0, 0}}, LotteryCase{"AllZeroIsRed", {0, 0, 0, 0}},
                                         LotteryCase{"OnlyYellow", {0, 0, 0, 2}}, LotteryCase{"Mixed", {2, 1, 1, 2}}),
                         [](const testing::TestParamInfo<LotteryCase>& info) { return std::string(info.param.name); });

TEST(CardManager, AGaugeTurnsGoldAtThirtyAndBackBelowIt) {
  HandFixture f(Cards());
  engine::ui::Label& red = *f.cards->parts().manaGauges[0];
  engine::ui::Sprite& icon = *f.cards->parts().changeManas[0];
  // One below the top, with the other colours at 1, so that red alone decides below whether the
  // change button is on.
  f.SetMana(29, 1, 1, 1);
  EXPECT_EQ(red.text(), "29");
  // 29 and 2 would make 31; the gauge stops at 30 and the extra one is lost.
  f.cards->AddMana(MANA_TYPE::Red, 2, true);
  EXPECT_EQ(f.cards->mana(MANA_TYPE::Red), 30);
  EXPECT_EQ(red.text(), "30");
  EXPECT_EQ(red.color, RVCardManager::kFullColor);
  EXPECT_EQ(red.effectColor, engine::Color::black());
  f.cards->AddMana(MANA_TYPE::Red, -1, true);
  EXPECT_EQ(red.text(), "29");
  EXPECT_EQ(red.color, engine::Color::white());
  EXPECT_EQ(red.effectColor, RVCardManager::kBaseColor[0]);
  // The change control's icons: the colour's own, or the empty stone at 0; the button only while
  // every colour holds one.
  EXPECT_EQ(icon.spriteName, "MainGameManaIconR");
  EXPECT_TRUE(f.cards->parts().changeButton->isEnabled());
  // Takes red from 29 to exactly 0, the value at which both the icon and the button switch.
  f.cards->AddMana(MANA_TYPE::Red, -29, true);
  EXPECT_EQ(icon.spriteName, "MainGameManaIconV");
  EXPECT_FALSE(f.cards->parts().changeButton->isEnabled());
  // An update without isUpdate leaves the button and the hand as they were.
  f.cards->AddMana(MANA_TYPE::Red, 3, false);
  // The icon follows the mana even without isUpdate. The button stays off although each colour now
  // holds at least one, because only an update with isUpdate looks at it again.
  EXPECT_EQ(icon.spriteName, "MainGameManaIconR");
  EXPECT_FALSE(f.cards->parts().changeButton->isEnabled());
}

TEST(CardManager, OneOrbAFrameAtMostAndEachDueTimeCountsFromTheLast) {
  HandFixture f(Cards());
  f.registry().SetEnabledAction(false);
  // A frame of 3 s of battle time: one orb, the next due at 4 s (2 + 2), not at 5 s.
  f.field.clock().SetTimeScale(180);
  // A frame is 1/60 s, so a time scale of 180 makes this one step 3 s long and a scale of 30 makes
  // a step half a second. The first orb was due at 2 s and comes in this frame.
  f.Step();
  EXPECT_NEAR(f.cards->timeCounter(), 3.0, 1e-4);
  EXPECT_EQ(Orbs(f.registry()), 1);
  f.field.clock().SetTimeScale(30);  // half a second a frame
  f.Step();                          // 3.5 s
  EXPECT_EQ(Orbs(f.registry()), 1);
  f.Step();  // 4.0 s
  // Counting from the frame the first orb came in, 3 s, would put the second at 5 s, and this
  // check would still find one orb.
  EXPECT_EQ(Orbs(f.registry()), 2);
}

// Runs 30 s of battle with auto play paying, orbs adding and the hand change taking one of each
// colour, and checks the limits after every frame, so a value out of range for a single frame is
// caught too.
TEST(CardManager, ManaStaysWithinZeroAndThirtyThroughOrbsPaymentsAndHandChanges) {
  HandOptions o;
  o.deck = {kA, kB, kC, kU};
  HandFixture f(Cards(), o);
  // The battlers stand still, so the battle does not end before the gauges have been tried.
  f.registry().SetEnabledAction(false);
  f.cards->SetManaInterval(0.1f);  // plenty of mana, so the gauges reach the top
  f.cards->SetAutoMode(true);
  bool reachedTop = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    // Pressed at frame 0 and every 200 frames after that, whatever the mana holds; a press while a
    // colour is at 0 must not take it below zero.
    if (frame % 200 == 0) f.cards->OnClickChangeButton();
    f.Step();
    for (std::int32_t m : f.cards->manas()) {
      ASSERT_GE(m, 0) << "frame " << frame;
      ASSERT_LE(m, 30) << "frame " << frame;
      reachedTop = reachedTop || m == 30;
    }
  }
  // Without this the upper limit could pass untested, simply because no gauge ever came near it.
  EXPECT_TRUE(reachedTop);
  EXPECT_GT(static_cast<int>(f.registry().playerIdCount()), 10) << "auto play summoned";
}

// --- the hand change -----------------------------------------------------------------------------------

TEST(CardManager, TheHandChangePaysOneOfEachAndDealsFiveNewCards) {
  HandOptions o;
  o.deck = {kA, kB, kC, kU};
  HandFixture f(Cards(), o);
  f.Step();
  // A copy of the five pointers. After the change they serve only for comparing addresses and must
  // not be followed, since the old cards have left the hand.
  const auto before = f.cards->cards();
  ASSERT_TRUE(std::all_of(before.begin(), before.end(), [](RVBattleCard* c) { return c != nullptr; }));
  f.SetMana(2, 2, 2, 2);
  f.cards->OnClickChangeButton();
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{1, 1, 1, 1}));
  // The slots are empty straight after the click; the new cards are dealt in the next frame, hence
  // the step before they are looked at.
  EXPECT_EQ(f.cards->cards(), (std::array<RVBattleCard*, 5>{}));
  EXPECT_EQ(f.host().oneShots().back(), "SE_Common_01_Enter");
  f.Step();
  for (RVBattleCard* c : f.cards->cards()) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::find(before.begin(), before.end(), c), before.end());
    EXPECT_TRUE(c->tweening()) << "a new card slides in";
  }
  // With a colour at 0 the button is off, and a change does not happen.
  f.SetMana(1, 0, 1, 1);
  EXPECT_FALSE(f.cards->parts().changeButton->isEnabled());
  const auto hand = f.cards->cards();
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse: the
  // same five cards stay and the three colours that hold one keep it.
  f.cards->OnClickChangeButton();
  EXPECT_EQ(f.cards->cards(), hand);
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{1, 0, 1, 1}));
}

struct StartCase {
  const char* name;
  SHEET stage;
  std::int32_t mana;
  bool change;
};

class BattleStart : public testing::TestWithParam<StartCase> {};

// The change button follows from the mana: a change costs one of each colour, so a start with 0
// leaves it off and a start with 1 turns it on.
TEST_P(BattleStart, TheFirstTutorialStartsWithoutManaOrAHandChange) {
  BattleData d = Cards();
  d.stage = GetParam().stage;
  HandFixture f(d);
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{GetParam().mana, GetParam().mana, GetParam().mana, GetParam().mana}));
  EXPECT_EQ(f.cards->parts().changeButton->isEnabled(), GetParam().change);
  EXPECT_EQ(f.cards->parts().manaGauges[3]->text(), std::to_string(GetParam().mana));
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleStart,
                         testing::Values(StartCase{"FirstTutorial", SHEET::stage_0001, 0, false},
                                         StartCase{"AnyOtherStage", SHEET::stage_000, 1, true}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// --- summoning ------------------------------------------------------------------------------------------

TEST(CardManager, AutoPlaySummonsAtThePlayersEdgeASecondApartAndPays) {
  HandOptions o;
  o.deck = {kA, kB, kC};
  o.begin = false;
  BattleData d = Cards();
  // Only red is charged, so 30 red pay for exactly fifteen summons and the other gauges show
  // whether anything else was taken.
  for (auto& c : d.cards) c._charCostR = 2;
  HandFixture f(d, o);
  f.registry().SetEnabledAction(false);
  // Set before Begin, and far longer than the 20 s the loop below runs.
  f.cards->SetManaInterval(1000);  // no orbs: only the payments move the mana
  f.cards->Clear();
  f.cards->Begin();
  f.SetMana(30, 30, 30, 30);
  f.cards->SetAutoMode(true);
  std::vector<double> times;
  std::size_t seen = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    f.Step();
    const auto battlers = f.PlayerBattlers();
    // Battlers from index seen onwards are taken as this frame's arrivals. That holds as long as
    // new ones join at the end of the list and none leaves it.
    for (std::size_t i = seen; i < battlers.size(); ++i) {
      const engine::Vec3 p = battlers[i]->localPosition();
      EXPECT_EQ(p.x, RVCardManager::kAutoSpawnX);
      EXPECT_GE(p.y, -200.0f);
      EXPECT_LE(p.y, 200.0f);
      times.push_back(f.cards->timeCounter());
    }
    seen = battlers.size();
  }
  // Fifteen summons of two red each: the red is spent, the rest untouched.
  ASSERT_EQ(times.size(), 15u);
  // Fifteen summons a second apart need at least 14 s, which fits in the 20 s loop. The small
  // tolerance absorbs rounding in the summed frame times.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 1.0 - 1e-6);
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{0, 30, 30, 30}));
}

// While the card auto play has chosen costs more than the mana holds, it plays another card that
// leaves enough for it, and goes on saving; once the mana is there, the chosen card is played.
TEST(CardManager, AutoPlaySavesForTheChosenCardAndMeanwhilePlaysWhatLeavesEnoughForIt) {
  HandOptions o;
  o.deck = {kA, kB};
  o.begin = false;
  BattleData d = Cards();
  for (auto& c : d.cards) {
    if (c._id == kA) c._charCostR = 4;
    if (c._id == kB) c._charCostB = 1;
  }
  HandFixture f(d, o);
  f.registry().SetEnabledAction(false);
  f.cards->SetManaInterval(1000);  // no orbs
  f.cards->Clear();
  f.cards->Begin();
  // Red is two short of kA's four, while blue lasts for thirty plays of kB, more than auto play
  // can make in 12 s at one a second.
  f.SetMana(2, 30, 0, 0);
  f.cards->SetAutoMode(true);
  // An index of -1 means auto play is saving for nothing; otherwise it is a slot of the hand, and
  // the card is looked up there.
  auto chosen = [&]() -> DATA {
    const int slot = f.cards->autoPriorityIndex();
    return slot < 0 ? DATA::none : f.Card(slot)->data()->id();
  };
  int playedWhileSaving = 0;
  std::size_t seen = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    // Both are read before the step, because a summon during the step can change what is being
    // saved for.
    const int before = f.cards->autoPriorityIndex();
    const DATA saving = chosen();
    f.Step();
    const auto battlers = f.PlayerBattlers();
    if (battlers.size() == seen) continue;
    seen = battlers.size();
    ASSERT_EQ(battlers.back()->data()->id(), kB) << "the red is never there for the expensive card";
    EXPECT_EQ(f.cards->manas()[0], 2) << "the red is kept";
    // kB can also be the chosen card itself, and then playing it ends the saving. Only plays made
    // while kA was chosen count here, and after those the same slot must still be chosen.
    if (saving == kA) {
      EXPECT_EQ(f.cards->autoPriorityIndex(), before) << "and the saving goes on";
      ++playedWhileSaving;
    }
  }
  // The draw is random, so this makes sure the case under test really came up in the run.
  ASSERT_GT(playedWhileSaving, 0) << "auto play came to save for the expensive card";
  // The card saved for is played once its red is there.
  ASSERT_EQ(chosen(), kA);
  // Gives exactly the four red kA costs and leaves blue as it was. The 90 frames below are 1.5 s,
  // enough for the one second between summons to pass.
  f.SetMana(4, f.cards->manas()[1], 0, 0);
  for (int frame = 0; frame < 90 && f.PlayerBattlers().size() == seen; ++frame) f.Step();
  ASSERT_EQ(f.PlayerBattlers().size(), seen + 1);
  EXPECT_EQ(f.PlayerBattlers().back()->data()->id(), kA);
  EXPECT_EQ(f.cards->manas()[0], 0);
  EXPECT_EQ(f.cards->autoPriorityIndex(), -1) << "nothing is saved for now";
}

TEST(CardManager, NeitherAutoPlayNorTheHandSummonsBeyondThirty) {
  HandOptions o;
  o.deck = {kA, kB, kC};
  HandFixture f(Cards(), o);
  f.registry().SetEnabledAction(false);
  // The battlers are put on the field directly, without paying, and the mana is set only
  // afterwards.
  for (int i = 0; i < 30; ++i) f.field.Player(kA, {300, -200 + 10.0f * static_cast<float>(i), 0});
  ASSERT_EQ(f.registry().playerBatllerCount(), 30);
  f.SetMana(30, 30, 30, 30);
  f.cards->SetAutoMode(true);
  f.Step(180);
  EXPECT_EQ(f.registry().playerBatllerCount(), 30);
  // Three seconds leave room for several tries by auto play; full gauges show that a refused
  // summon costs nothing.
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{30, 30, 30, 30}));
}

// The deck is kU alone, so each card dealt is another copy of it and auto play has nothing else to
// choose. The long _aliveTime keeps the first battler standing for the 600 frames, so a second one
// would show up in the count.
TEST(CardManager, AUniqueCardIsPlayedOnceWhileItsBattlerStands) {
  HandOptions o;
  o.deck = {kU};
  BattleData d = Cards();
  for (auto& c : d.cards) c._aliveTime = 1000;
  HandFixture f(d, o);
  f.registry().SetEnabledAction(false);
  f.SetMana(30, 30, 30, 30);
  f.cards->SetAutoMode(true);
  f.Step(600);
  EXPECT_EQ(f.PlayerBattlers().size(), 1u);
  // The hand's copy is grey and cannot be played.
  f.cards->UpdateEnable();
  for (RVBattleCard* c : f.cards->cards())
    if (c) {
      EXPECT_FALSE(c->enable());
      EXPECT_EQ(c->cardBase()->baseSprite()->color, RVBattleCard::kUnplayable);
    }
}

// --- the switches -----------------------------------------------------------------------------------------

TEST(CardManager, TheSequenceSwitchHoldsTheClockOrbsAndScriptAndStartsTheScriptOnce) {
  BattleData d = Cards();
  d.script = {rvtest::SpawnRow(0, "first", kA)};
  HandOptions o;
  o.begin = false;
  HandFixture f(d, o);
  f.registry().SetEnabledAction(false);
  f.cards->SetEnabledSequence(false);
  f.cards->Begin();  // the tutorial's CardBegin with the sequence held
  EXPECT_EQ(f.registry().GetActor("first"), nullptr);
  // Five seconds of frames, long enough for two orbs at the usual two seconds each, yet the battle
  // clock does not move at all.
  f.Step(300);
  EXPECT_EQ(f.cards->timeCounter(), 0.0);
  EXPECT_EQ(Orbs(f.registry()), 0);
  EXPECT_FALSE(f.cards->isStarted());
  f.cards->SetEnabledSequence(true);  // in mode Run, before the script ever ran: it runs now
  EXPECT_NE(f.registry().GetActor("first"), nullptr);
  EXPECT_TRUE(f.cards->isStarted());
  // 2.5 s, just past the 2 s at which the first orb is due now that the clock has started from
  // zero.
  f.Step(150);
  EXPECT_GT(f.cards->timeCounter(), 2.0);
  EXPECT_GE(Orbs(f.registry()), 1);
}

TEST(CardManager, SelectingACardShowsItsTextsWithItsNumbers) {
  BattleData d = Cards();
  for (auto& c : d.cards) {
    c._name = MSG::CardName_zonbi;
    c._desc = MSG::CardDesc_zonbi;
  }
  HandOptions o;
  o.deck = {kA};
  HandFixture f(d, o);
  f.Step();
  RVBattleCard* card = f.Card(0);
  ASSERT_NE(card, nullptr);
  f.cards->SetCurrent(card);
  EXPECT_FALSE(f.cards->parts().nameLabel->text().empty());
  const std::string desc = f.cards->parts().descLabel->text();
  // The description text carries a <HP> tag that is replaced by the card's own value. The two
  // checks go together: the number has to be there and the tag has to be gone.
  EXPECT_NE(desc.find("HP 600"), std::string::npos) << desc;
  EXPECT_EQ(desc.find("<HP>"), std::string::npos);
  // The selection is the card manager's own; the game manager's current card is not touched by it.
  EXPECT_EQ(RVGameManager::instance().currentCard(), nullptr);
  f.cards->SetCurrent(nullptr);
  EXPECT_TRUE(f.cards->parts().nameLabel->text().empty());
  EXPECT_TRUE(f.cards->parts().descLabel->text().empty());
}

TEST(CardManager, TheAutoButtonTogglesAutoPlayAndSaysWhatATapWillDo) {
  HandFixture f(Cards());
  engine::ui::Label* label = f.cards->parts().autoButton->object().GetComponentInChildren<engine::ui::Label>(true);
  // Both texts are looked up by message id rather than written out, so the test does not depend on
  // their wording.
  const std::string play = RVMessageManager::instance().GetMessage(MSG::MainGame_AutoPlay);
  const std::string stop = RVMessageManager::instance().GetMessage(MSG::MainGame_AutoStop);
  EXPECT_EQ(label->text(), play);
  f.cards->OnClickAutoButton();
  EXPECT_TRUE(f.cards->isAutoMode());
  EXPECT_EQ(label->text(), stop);
  f.cards->OnClickAutoButton();
  EXPECT_FALSE(f.cards->isAutoMode());
  EXPECT_EQ(label->text(), play);
  // The tutorial's switches: the auto button and the change control hide, the change button stub
  // changes nothing.
  f.cards->SetEnabledChangeButton(false);
  // SetEnabledChangeButton(false) leaves the control on screen; it is SetEnabledChange(false) that
  // hides it.
  EXPECT_TRUE(f.cards->parts().changeButton->object().activeInHierarchy());
  f.cards->SetEnabledChange(false);
  EXPECT_FALSE(f.cards->parts().changeButton->object().activeInHierarchy());
  f.cards->SetEnabledAutoButton(false);
  EXPECT_FALSE(f.cards->parts().autoButton->object().activeInHierarchy());
}

}  // namespace
