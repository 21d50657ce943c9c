// The shipped master data: it loads, and it keeps the promises the battle and the menus rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/enum_names.h"
#include "data/game_data.h"
#include "engine/core/application.h"
#include "support/headless.h"

namespace {

// The loaded RVGameData is static, so one load serves every test in the suite. The tests only
// query it, so their order does not matter; a test that changed it would affect the ones that run
// after it.
class MasterContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // This has to exist before Initialize() runs, because the load reads from the resource root it
    // sets. It is a local and is gone when this function returns, while data lives on until
    // TearDownTestSuite.
    engine::testing::Headless game;  // points the resource root at the build's resources
    data = new RVGameData;
    ASSERT_TRUE(data->Initialize()) << data->error();
  }
  static void TearDownTestSuite() {
    delete data;
    data = nullptr;
  }
  static RVGameData* data;
  const RVcardDBDataSubset& cards() { return *data->GetSubset<RVcardDBDataSubset>(); }
};
RVGameData* MasterContent::data = nullptr;


TEST_F(MasterContent, EveryCardIdHasOneRowAndTheRarityAndTypeSpreadIsComplete) {
  std::set<int> ids, rarities, colours;
  std::set<ACTION_TYPE> actions;
  std::set<EFFECT_TYPE> effects;
  for (const auto& c : cards().data()) {
    // insert().second is false when the id is already in the set, so a duplicated row fails here
    // with the card's name.
    EXPECT_TRUE(ids.insert(static_cast<int>(c->id())).second) << EnumName(c->id());
    rarities.insert(c->rarity());
    actions.insert(c->actionType());
    effects.insert(c->effectType());
    // The numbers only stand for four distinct colours. A card that costs several colours adds
    // several entries, and the check below needs just the total of four.
    if (c->charCostR()) colours.insert(0);
    if (c->charCostB()) colours.insert(1);
    if (c->charCostG()) colours.insert(2);
    if (c->charCostY()) colours.insert(3);
  }
  // 721 to 905 inclusive is 905 - 721 + 1 = 185 ids. Together with the size check below, this also
  // rules out any id outside the range, so adding a card means changing both lines.
  for (int id = 721; id <= 905; ++id) EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_EQ(ids.size(), 185u);
  EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(colours.size(), 4u);
  EXPECT_EQ(actions.size(), 5u);   // every kind but None
  EXPECT_EQ(effects.size(), 7u);   // every effect but None
  ASSERT_NE(data->GetData<RVcardDBDataCommand>(DATA::zonbi), nullptr);
}

TEST_F(MasterContent, EveryCardRowsReferencesResolveAndItsNumbersAreSound) {
  for (const auto& c : cards().data()) {
    SCOPED_TRACE(std::string(EnumName(c->id())));
    EXPECT_NE(data->GetData<RVparameterDBDataCommand>(c->hpId()), nullptr);
    EXPECT_NE(data->GetData<RVpowerUpDBDataCommand>(c->powerUpCardId()), nullptr);
    EXPECT_NE(data->GetData<RVpowerUpDBDataCommand>(c->powerUpCrumbId()), nullptr);
    // These five animations are required for every card. The projectile and action effect below
    // are optional, with DATA::none meaning there is nothing to resolve.
    for (DATA a : {c->waitAnim(), c->walkAnim(), c->readyAnim(), c->actionAnim(), c->damageAnim()})
      EXPECT_NE(data->GetData<RVanimationDBDataCommand>(a), nullptr);
    for (DATA a : {c->projectileAnim(), c->actionEffect()})
      if (a != DATA::none) EXPECT_NE(data->GetData<RVanimationDBDataCommand>(a), nullptr);
    for (DATA b : {c->boardId(), c->boardId2(), c->boardId3()})
      if (b != DATA::none) EXPECT_NE(data->GetData<RVcardDBDataCommand>(b), nullptr);
    EXPECT_NE(EnumName(c->image()), "");
    EXPECT_NE(c->image(), TEXTURE::none);
    // The effect type decides which table effectId is looked up in, so the same field is checked
    // against the attack, support or special rows.
    switch (c->effectType()) {
      case EFFECT_TYPE::Attack: case EFFECT_TYPE::Azathoth: case EFFECT_TYPE::Hastalyk: {
        const auto* a = data->GetData<RVattackDBDataCommand>(c->effectId());
        // The assertion stops the whole test, because the next line dereferences the row. Cards
        // after this one are then not checked until the failure is cured.
        ASSERT_NE(a, nullptr);
        EXPECT_NE(data->GetData<RVparameterDBDataCommand>(a->damageId()), nullptr);
        // The damage parameter is required for every attack, but the percentage matters only when
        // the attack also inflicts a state.
        if (a->stateType() != STATE_TYPE::None) EXPECT_NE(data->GetData<RVparameterDBDataCommand>(a->statePercentId()), nullptr);
        break;
      }
      case EFFECT_TYPE::Support: case EFFECT_TYPE::Cthylla: {
        const auto* s = data->GetData<RVsupportDBDataCommand>(c->effectId());
        ASSERT_NE(s, nullptr);
        if (s->healingId() != DATA::none) EXPECT_NE(data->GetData<RVparameterDBDataCommand>(s->healingId()), nullptr);
        break;
      }
      case EFFECT_TYPE::Summon: case EFFECT_TYPE::Mana:
        EXPECT_NE(data->GetData<RVspecialDBDataCommand>(c->effectId()), nullptr);
        break;
      default: ADD_FAILURE() << "a card without an effect gets no behaviour";
    }
    // The behaviour table gives every card one (Attack needs a preferred kind, Support Front or Near).
    if (c->effectType() == EFFECT_TYPE::Attack) {
      EXPECT_TRUE(c->actionType() == ACTION_TYPE::NearAttack || c->actionType() == ACTION_TYPE::FarAttack);
      EXPECT_TRUE(c->priorityType() != PRIORITY_TYPE::None && c->priorityType() != PRIORITY_TYPE::Front);
    }
    if (c->effectType() == EFFECT_TYPE::Support)
      EXPECT_TRUE(c->priorityType() == PRIORITY_TYPE::Front || c->priorityType() == PRIORITY_TYPE::Near);
    EXPECT_GT(c->aliveTime(), 0.0f);
    EXPECT_GE(c->damageTiming(), 0.0f);
    EXPECT_LE(c->damageTiming(), 1.0f);
    if (c->actionType() == ACTION_TYPE::FarAttack) EXPECT_GT(c->projectileSpeed(), 0.0f);
    EXPECT_GT(c->actionFrequency(), 0.0f);
    EXPECT_GE(c->summonTime(), 0.0f);
  }
}

TEST_F(MasterContent, EveryFarAttackersShotTakesAVisibleTimeToCrossItsRange) {
  // A shot covers speed^2 field units a second; across the far edge of its action range (its
  // centre's offset ahead plus its radius) it must fly long enough to be seen, not land the frame
  // after it leaves.
  int far = 0;
  for (const auto& c : cards().data()) {
    if (c->actionType() != ACTION_TYPE::FarAttack) continue;
    ++far;
    // With a centre 1 unit ahead and a radius of 2, reach is 3. A projectileSpeed of 4 gives 16
    // units a second and 3 / 16 = 0.1875 s, which passes; a speed of 5 gives 25 and 0.12 s, which
    // fails.
    const float reach = c->actionRangeCenter().x + c->actionRangeRadius();
    const float speed = c->projectileSpeed() * c->projectileSpeed();
    // This guards the division below. Squaring hides a negative projectileSpeed, which the
    // previous test catches by checking the raw value.
    ASSERT_GT(speed, 0.0f) << EnumName(c->id());
    EXPECT_GE(reach / speed, 0.15f) << EnumName(c->id()) << ": a shot crosses " << reach << " units at " << speed
                                    << " a second";
  }
  // Without this the test would pass with nothing checked if no card were a far attacker.
  EXPECT_GT(far, 0);
}

TEST_F(MasterContent, EverySummonChainEnds) {
  for (const auto& c : cards().data()) {
    const RVcardDBDataCommand* card = c.get();
    // The set is fresh for each starting card, so two cards may share the same summoned card. Only
    // a repeat within one chain is a loop: if A summons B and B summons A, the third insert, A
    // again, fails.
    std::set<DATA> seen;
    while (card && card->effectType() == EFFECT_TYPE::Summon) {
      ASSERT_TRUE(seen.insert(card->id()).second) << "summon loop through " << EnumName(card->id());
      const auto* sp = data->GetData<RVspecialDBDataCommand>(card->effectId());
      ASSERT_NE(sp, nullptr);
      card = data->GetData<RVcardDBDataCommand>(sp->summonId());
      // A null card would also end the while loop, so a broken chain would look like a finished
      // one without this check.
      ASSERT_NE(card, nullptr) << "a summon calls a card without a row";
    }
  }
}

TEST_F(MasterContent, LotteryWeightsSumAboveZero) {
  for (SHEET s : {SHEET::shuffleLotteryNormal, SHEET::shuffleLotterySpecial}) {
    const auto* sheet = data->shuffleLotteryDBContainer().Get(s);
    ASSERT_NE(sheet, nullptr);
    // A single row may weigh zero; only the total of the sheet has to be positive.
    int sum = 0;
    for (const auto& r : sheet->data()) {
      sum += r->percent();
      for (int i = 0; i < 9; ++i) EXPECT_TRUE(r->rarity(i) >= 0 && r->rarity(i) <= 4);
    }
    EXPECT_GT(sum, 0);
  }
  for (DATA id : {DATA::normalRandomGet, DATA::specialRandomGet}) {
    const auto* r = data->GetData<RVrandomGetLotteryDBDataCommand>(id);
    ASSERT_NE(r, nullptr);
    EXPECT_GT(r->percentN() + r->percentHN() + r->percentR() + r->percentSR() + r->percentUR(), 0);
  }
  // Every rarity a draw can ask for has a drawable card.
  std::set<int> drawable;
  for (const auto& c : cards().data())
    if (c->no() >= 0) drawable.insert(c->rarity());
  EXPECT_EQ(drawable, (std::set<int>{0, 1, 2, 3, 4}));
}

// The graph of rows reached without time passing: a cycle in it would spin within one frame.
bool HasZeroTimeLoop(const RVstageDBDataSubset& st) {
  const auto& rows = st.data();
  const int n = static_cast<int>(rows.size());
  // Returns the index of the first label with this name, or -1 when there is none. The range check
  // on next then ends the walk there.
  auto label = [&](const std::string& name) {
    for (int i = 0; i < n; ++i)
      if (rows[i]->eventType() == EVENT_TYPE::Label && rows[i]->labelName() == name) return i;
    return -1;
  };
  std::vector<int> state(n, 0);  // 0 new, 1 on the path, 2 done
  // Depth-first walk where each row has a single successor: the row after it, or the label for a
  // Jump. Reaching a row still marked 1 means the walk has come back onto its own path.
  std::function<bool(int)> visit = [&](int i) {
    if (state[i] == 1) return true;
    if (state[i] == 2) return false;
    state[i] = 1;
    int next = i + 1;
    if (rows[i]->eventType() == EVENT_TYPE::Jump) next = label(rows[i]->jumpLabel());
    // The time tested is that of the row being entered, so one row with a positive time breaks a
    // loop. Label, Spawn, Jump all at time 0 goes 0, 1, 2, 0 and is reported; give the Spawn a
    // time of 2 and no walk can enter it, so the result is false.
    if (next >= 0 && next < n && rows[next]->time() <= 0 && visit(next)) return true;
    // Nothing reachable from this row loops, so later walks that arrive here stop at once and each
    // row is expanded only one time.
    state[i] = 2;
    return false;
  };
  // Every row is a starting point, since a loop may sit behind a row with a positive time that a
  // walk from row 0 would not pass.
  for (int i = 0; i < n; ++i)
    if (visit(i)) return true;
  return false;
}

TEST_F(MasterContent, EveryStageHasACircleASpawnAndNoZeroTimeLoop) {
  ASSERT_EQ(data->stageDBContainer().list().size(), 107u);
  // 20 to 126 inclusive is 107 sheets, matching the size asserted above.
  for (int id = 20; id <= 126; ++id)
    EXPECT_NE(data->stageDBContainer().Get(static_cast<SHEET>(id)), nullptr) << id;
  for (const auto& st : data->stageDBContainer().list()) {
    SCOPED_TRACE(std::string(EnumName(st->head()->id())));
    EXPECT_GT(st->head()->circleHp(), 0);
    int spawns = 0;
    for (const auto& r : st->data()) {
      if (r->eventType() != EVENT_TYPE::Spawn) continue;
      ++spawns;
      // A spawn row's cardId names either a single card or a spawn group, and IsCard picks the
      // table to look in.
      if (IsCard(r->cardId())) {
        EXPECT_NE(data->GetData<RVcardDBDataCommand>(r->cardId()), nullptr);
      } else {
        EXPECT_NE(data->GetData<RVspawnGroupDataCommand>(r->cardId()), nullptr) << EnumName(r->cardId());
      }
    }
    EXPECT_GT(spawns, 0);
    EXPECT_FALSE(HasZeroTimeLoop(*st));
  }
}

TEST_F(MasterContent, TheZeroTimeLoopCheckFindsOne) {
  RVCommandWriter w;
  RVstageDBHeadCommand h;
  h._id = SHEET::stage_sample;
  w.Write(h);
  // The smallest loop: row 0 is the label, row 1 jumps back to it. Neither row sets a time, so the
  // expected result relies on the default being zero or less.
  RVstageDBDataCommand label, jump;
  label._eventType = EVENT_TYPE::Label;
  label._labelName = "loop";
  jump._eventType = EVENT_TYPE::Jump;
  jump._jumpLabel = "loop";
  w.Write(label);
  w.Write(jump);
  RVCommandList list;
  ASSERT_TRUE(list.Create(w.bytes()));
  RVstageDBDataSubset st(list);
  EXPECT_TRUE(HasZeroTimeLoop(st));
}

TEST_F(MasterContent, WorldsListTheirStagesInOrderAndTheFixedRowsExist) {
  const auto* list = data->GetSubset<RVworldListDBDataSubset>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->dataNum(), 11);
  for (const auto& wl : list->data()) {
    const auto* world = data->worldDBContainer().Get(wl->worldId());
    ASSERT_NE(world, nullptr);
    for (const auto& row : world->data()) {
      EXPECT_NE(data->stageDBContainer().Get(row->stageData()), nullptr);
      // openFlag holds either a stage sheet, which must exist, or none.
      if (row->openFlag() != SHEET::none) EXPECT_NE(data->stageDBContainer().Get(row->openFlag()), nullptr);
    }
  }
  EXPECT_EQ(data->worldDBContainer().Get(SHEET::world_000)->data()[0]->openFlag(), SHEET::none);
  for (DATA id : {DATA::duplicateCrumb, DATA::crushCrumb, DATA::crushPowder})
    EXPECT_NE(data->GetData<RVcollectionDBDataCommand>(id), nullptr);
  EXPECT_NE(data->GetData<RVparameterDBDataCommand>(DATA::hp_circle), nullptr);
  EXPECT_NE(data->GetData<RVpowerUpDBDataCommand>(DATA::powerUpCircle), nullptr);
  EXPECT_NE(data->GetData<RVpowerUpDBDataCommand>(DATA::playerLv), nullptr);
  ASSERT_NE(data->stateTimeData(), nullptr);
  for (STATE_TYPE s : RVConst::stateKeys) EXPECT_GT(data->stateTimeData()->Duration(s), 0.0f);
  const auto* bgm = data->GetSubset<RVstageBGMDBDataSubset>();
  ASSERT_NE(bgm, nullptr);
  EXPECT_GT(bgm->dataNum(), 0);
}

TEST_F(MasterContent, DecksFitTheTutorialAndTheStarters) {
  const auto* tutorial = data->GetData<RVdeckDBDataCommand>(DATA::deckTutorial0);
  ASSERT_NE(tutorial, nullptr);
  for (int i = 0; i < 14; ++i) {
    const auto* c = data->GetData<RVcardDBDataCommand>(tutorial->cardId(i));
    ASSERT_NE(c, nullptr);
    // The first battle gives only yellow mana, one orb at first.
    EXPECT_EQ(c->charCostR() + c->charCostB() + c->charCostG(), 0);
    EXPECT_EQ(c->charCostY(), 1);
  }
  const auto* stage = data->stageDBContainer().Get(SHEET::stage_0001);
  // The stage's mana rates match the deck above: no red, blue or green is given, so a card costing
  // any of them could not be played.
  EXPECT_EQ(stage->head()->manaRateR() + stage->head()->manaRateB() + stage->head()->manaRateG(), 0);
  bool zonbi = false;
  for (DATA d : {DATA::deckStart0, DATA::deckStart1, DATA::deckStart2}) {
    const auto* deck = data->GetData<RVdeckDBDataCommand>(d);
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(deck->name().empty());
    for (int i = 0; i < 14; ++i) {
      const auto* c = data->GetData<RVcardDBDataCommand>(deck->cardId(i));
      ASSERT_NE(c, nullptr);
      EXPECT_GE(c->no(), 0);
      EXPECT_LE(c->rarity(), 1);  // starters are the cheap, weak cards
      // Accumulates over all three decks, so one copy in any of them is enough.
      zonbi = zonbi || c->id() == DATA::zonbi;
    }
  }
  EXPECT_TRUE(zonbi);
  EXPECT_NE(data->GetData<RVdeckDBDataCommand>(DATA::deckStart3), nullptr);
}

// A deck holds each card at most once, and the player owns one copy of each starter card: every
// authored deck names a card once, and the starter decks are full. The first battle's deck is
// the one exception: it is dealt in that battle only, and only four cards cost one yellow.
TEST_F(MasterContent, EveryAuthoredDeckHoldsEachCardOnce) {
  int decks = 0;
  for (const auto& deck : data->GetSubset<RVdeckDBDataSubset>()->data()) {
    SCOPED_TRACE(std::string(EnumName(deck->id())));
    ++decks;
    std::set<DATA> cards;
    int slots = 0;
    for (int i = 0; i < RVdeckDBDataCommand::kSlots; ++i) {
      if (deck->cardId(i) == DATA::none) continue;
      ++slots;
      const bool first = cards.insert(deck->cardId(i)).second;
      if (deck->id() != DATA::deckTutorial0) EXPECT_TRUE(first) << EnumName(deck->cardId(i)) << " twice";
    }
    // The set counts distinct cards, so 14 here means 14 different ones.
    if (deck->id() == DATA::deckStart0 || deck->id() == DATA::deckStart1 || deck->id() == DATA::deckStart2)
      EXPECT_EQ(cards.size(), 14u);
    // Slots are counted here instead of distinct cards, because this deck may repeat a card.
    if (deck->id() == DATA::deckTutorial0) EXPECT_EQ(slots, 14);
  }
  EXPECT_EQ(decks, 5);
}

}  // namespace
