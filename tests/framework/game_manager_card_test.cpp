// Card level maths and card text on the game manager, in single precision.
#include <gtest/gtest.h>

#include <string>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "support/master_fixture.h"
#include "support/headless.h"

namespace {

using rvtest::MasterStream;

// Parameter rows hold eleven points, standing for levels 0, 9, 19, 29 and so on up to 99. The
// first gap is nine levels wide and the others are ten, so steps of 90 and then 100 make this row
// rise by 10 a level.
constexpr DATA kHp = static_cast<DATA>(5001);       // 100, 190, 290, ... 1090
constexpr DATA kDamage = static_cast<DATA>(5002);   // 10, 20, ... 110
constexpr DATA kHealing = static_cast<DATA>(5003);  // 7 at every point
// Power-up rows hold ten pairs of a start and an end value. The first pair covers levels 0 to 8,
// and each later one covers ten levels, from 9, 19 and so on, up to level 98.
constexpr DATA kPowerUp = static_cast<DATA>(5004);  // (10, 90), (100, 190), ... (900, 990)
// No sheet below gets a row with this id, so it stands for a failed lookup of a parameter, a
// power-up or an attack.
constexpr DATA kMissing = static_cast<DATA>(5099);
constexpr DATA kAttack = static_cast<DATA>(5101);
constexpr DATA kHeals = static_cast<DATA>(5201);
constexpr DATA kNoHeal = static_cast<DATA>(5202);

class CardMaths : public ::testing::Test {
 protected:
  CardMaths() {
    MasterStream s;
    // The nine durations all differ, so a lookup that reads the wrong field cannot give the right
    // number.
    RVstateTimeDBDataCommand durations;
    durations._attackUp = 1, durations._defenceUp = 2, durations._moveUp = 3;
    durations._attackDown = 4, durations._defenceDown = 5, durations._moveDown = 6;
    durations._freeze = 7, durations._blind = 8, durations._poison = 9;
    s.StateTime(durations);
    s.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(
        SHEET::hp, {rvtest::Parameter(kHp, {100, 190, 290, 390, 490, 590, 690, 790, 890, 990, 1090})});
    s.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(
        SHEET::damage, {rvtest::Parameter(kDamage, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}),
                        rvtest::Parameter(kHealing, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7})});
    s.Sheet<RVpowerUpDBHeadCommand, RVpowerUpDBDataCommand>(
        SHEET::powerUpLv, {rvtest::PowerUp(kPowerUp, {10, 90, 100, 190, 200, 290, 300, 390, 400, 490, 500, 590,
                                                      600, 690, 700, 790, 800, 890, 900, 990})});
    RVattackDBDataCommand attack;
    attack._id = kAttack;
    attack._damageId = kDamage;
    s.Sheet<RVattackDBHeadCommand, RVattackDBDataCommand>(SHEET::attack, {attack});
    // noHeal keeps its default healing id, so a card that points to it has no power to show.
    RVsupportDBDataCommand heals, noHeal;
    heals._id = kHeals;
    heals._healingId = kHealing;
    noHeal._id = kNoHeal;
    s.Sheet<RVsupportDBHeadCommand, RVsupportDBDataCommand>(SHEET::support, {heals, noHeal});
    s.Install();
  }

  // Every card shares the HP row and the id DATA::zonbi, so only the effect, the priority and the
  // life time differ. The default life of 300 is graded A.
  static RVcardDBDataCommand Card(EFFECT_TYPE effect, DATA effectId, PRIORITY_TYPE priority, float aliveTime = 300) {
    RVcardDBDataCommand c = rvtest::Card(DATA::zonbi, 0);
    c._hpId = kHp;
    c._effectType = effect;
    c._effectId = effectId;
    c._priorityType = priority;
    c._aliveTime = aliveTime;
    return c;
  }
  static std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

  // Members are set up in this order before the constructor body runs, so the game exists and gm
  // is bound when the body installs the data.
  engine::testing::Headless game;
  RVGameManager& gm = RVGameManager::instance();
};

TEST_F(CardMaths, ParameterInterpolatesBetweenTheLevelPoints) {
  // Level 4 lies 4/9 of the way from 100 to 190, giving 140, and level 15 lies 6/10 of the way
  // from 190 to 290, giving 250. Above 99 the last point holds, but below 0 the first slope
  // carries on: level -1 gives 100 - 10 = 90.
  const struct {
    int lv, value;
  } cases[] = {{-1, 90},  {0, 100},  {4, 140},  {8, 180},  {9, 190},  {10, 200},  {15, 250},
               {19, 290}, {20, 300}, {98, 1080}, {99, 1090}, {100, 1090}, {150, 1090}};
  for (const auto& c : cases) EXPECT_EQ(gm.CalculateParameter(kHp, c.lv), c.value) << "level " << c.lv;
  EXPECT_EQ(gm.CalculateParameter(kDamage, 10), 21);  // 0.9 x 20 + 0.1 x 30, truncated
  EXPECT_EQ(gm.CalculateParameter(kMissing, 10), 0);
}

TEST_F(CardMaths, PowerUpStepsInEighthsThenNinths) {
  // Level 4 is 10 + 80 x 4/8 = 50 in the first pair, and level 13 is 100 + 90 x 4/9 = 140 in the
  // second. From level 99 on there is no pair left and the result is 0, unlike a parameter, which
  // holds its last point.
  const struct {
    int lv, value;
  } cases[] = {{0, 10},   {1, 20},   {4, 50},   {8, 90},   {9, 100}, {13, 140},
               {17, 180}, {18, 190}, {19, 200}, {98, 990}, {99, 0},  {120, 0}};
  for (const auto& c : cases) EXPECT_EQ(gm.CalculatePowerUp(kPowerUp, c.lv), c.value) << "level " << c.lv;
  EXPECT_EQ(gm.CalculatePowerUp(kMissing, 3), 0);
}

TEST_F(CardMaths, StatusDurationsAreLookedUpByName) {
  const struct {
    STATE_TYPE type;
    float seconds;
  } cases[] = {{STATE_TYPE::AttackUp, 1}, {STATE_TYPE::DefenceUp, 2},   {STATE_TYPE::MoveUp, 3},
               {STATE_TYPE::AttackDown, 4}, {STATE_TYPE::DefenceDown, 5}, {STATE_TYPE::MoveDown, 6},
               {STATE_TYPE::Blind, 8},    {STATE_TYPE::Poison, 9},      {STATE_TYPE::Freeze, 7},
               {STATE_TYPE::None, 0},     {static_cast<STATE_TYPE>(10), 0}};
  for (const auto& c : cases) EXPECT_EQ(gm.GetStateEffectTime(c.type), c.seconds) << static_cast<int>(c.type);
}

TEST_F(CardMaths, CardTextFillsEveryPlaceholderFromTheCurrentCard) {
  // <HP> stands here twice to show that every occurrence is replaced, not just the first.
  const std::string text = "HP <HP> / Power <ACT> / Target: <PRIT> / Life: <ALV> / again <HP>";
  // Were this message empty, a filled target could not be told from the cases that leave it blank.
  ASSERT_FALSE(Text(MSG::System_NearAttack).empty());
  // The life letter changes every 60: below 60 is F, 60 is E, 120 D, 180 C, 240 B, 300 A and 360
  // S. Nothing is rounded up, so 299.9 is still B and 59.9 still F. The power comes from the
  // attack or healing row at the card's level, such as 21 for damage at level 10 and 7 for healing
  // at level 0.
  const struct {
    RVcardDBDataCommand card;
    int lv;
    std::string expected;
  } cases[] = {
      {Card(EFFECT_TYPE::Attack, kAttack, PRIORITY_TYPE::Near), 10,
       "HP 200 / Power 21 / Target: " + Text(MSG::System_NearAttack) + " / Life: A / again 200"},
      {Card(EFFECT_TYPE::Attack, kAttack, PRIORITY_TYPE::Front, 59.9f), 0,
       "HP 100 / Power 10 / Target:  / Life: F / again 100"},
      {Card(EFFECT_TYPE::Hastalyk, kAttack, PRIORITY_TYPE::None, 360), 99,
       "HP 1090 / Power 110 / Target: " + Text(MSG::System_NearAttack) + " / Life: S / again 1090"},
      {Card(EFFECT_TYPE::Support, kHeals, PRIORITY_TYPE::Front, 299.9f), 0,
       "HP 100 / Power 7 / Target: " + Text(MSG::System_Front) + " / Life: B / again 100"},
      // No healing and no attack row: the power stays as it is.
      {Card(EFFECT_TYPE::Support, kNoHeal, PRIORITY_TYPE::Zako, 120), 0,
       "HP 100 / Power <ACT> / Target:  / Life: D / again 100"},
      {Card(EFFECT_TYPE::Attack, kMissing, PRIORITY_TYPE::Circle, 60), 0,
       "HP 100 / Power <ACT> / Target: " + Text(MSG::System_Circle) + " / Life: E / again 100"},
      {Card(EFFECT_TYPE::Mana, kAttack, PRIORITY_TYPE::Near, 180), 0,
       "HP 100 / Power <ACT> / Target:  / Life: C / again 100"},
      {Card(EFFECT_TYPE::Cthylla, kHeals, PRIORITY_TYPE::Zako, 240), 0,
       "HP 100 / Power 7 / Target: " + Text(MSG::System_Front) + " / Life: B / again 100"},
  };
  for (const auto& c : cases) {
    // SetCurrentCard keeps the address and not a copy, so the card must outlive the call to
    // ReflectCardParam.
    gm.SetCurrentCard(&c.card, c.lv);
    EXPECT_EQ(gm.ReflectCardParam(text), c.expected);
  }
}

TEST_F(CardMaths, PreferredTargetFollowsEffectAndPriority) {
  // For Attack and Support the priority chooses the message, and a pair without one gives an empty
  // target. For Cthylla, Azathoth and Hastalyk the effect decides: Hastalyk shows the near-attack
  // text with Far here and with None in the card text test.
  const struct {
    EFFECT_TYPE effect;
    PRIORITY_TYPE priority;
    MSG message;
  } cases[] = {
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Near, MSG::System_NearAttack},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Support, MSG::System_Support},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Strong, MSG::System_Strong},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Circle, MSG::System_Circle},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Far, MSG::System_FarAttack},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Zako, MSG::System_Zako},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::None, MSG::Invalid},
      {EFFECT_TYPE::Attack, PRIORITY_TYPE::Front, MSG::Invalid},
      {EFFECT_TYPE::Support, PRIORITY_TYPE::Near, MSG::System_NearSupport},
      {EFFECT_TYPE::Support, PRIORITY_TYPE::Front, MSG::System_Front},
      {EFFECT_TYPE::Support, PRIORITY_TYPE::Strong, MSG::Invalid},
      {EFFECT_TYPE::Cthylla, PRIORITY_TYPE::Near, MSG::System_Front},
      {EFFECT_TYPE::Azathoth, PRIORITY_TYPE::Near, MSG::System_Circle},
      {EFFECT_TYPE::Hastalyk, PRIORITY_TYPE::Far, MSG::System_NearAttack},
      {EFFECT_TYPE::Summon, PRIORITY_TYPE::Near, MSG::Invalid},
      {EFFECT_TYPE::None, PRIORITY_TYPE::Near, MSG::Invalid},
  };
  for (const auto& c : cases) {
    const RVcardDBDataCommand card = Card(c.effect, kAttack, c.priority);
    gm.SetCurrentCard(&card, 0);
    EXPECT_EQ(gm.ReflectCardParam("<PRIT>"), Text(c.message))
        << static_cast<int>(c.effect) << "/" << static_cast<int>(c.priority);
  }
}

TEST_F(CardMaths, TheCurrentCardAndItsLevel) {
  const std::string text = "<HP> <ACT> <PRIT> <ALV>";
  EXPECT_EQ(gm.ReflectCardParam(text), text);  // no current card: unchanged

  const RVcardDBDataCommand card = Card(EFFECT_TYPE::Attack, kAttack, PRIORITY_TYPE::Near);
  gm.SetCurrentCard(&card, -1);  // no player record yet: owned by nobody
  EXPECT_EQ(gm.currentCardLv(), -1);

  // The player's cards are kept in the network manager's main info, so the manager has to exist
  // before a card can be added and given a level.
  RVNetworkManager::Load();
  ASSERT_NE(RVNetworkManager::instance(), nullptr);
  RVMainInfo& player = RVNetworkManager::instance()->mainInfo();
  player.AddCard(card.id());
  player.SetCardLevel(card.id(), 9);
  gm.SetCurrentCard(&card, -1);  // the player's own level
  EXPECT_EQ(gm.currentCard(), &card);
  EXPECT_EQ(gm.currentCardLv(), 9);
  EXPECT_EQ(gm.ReflectCardParam("<HP>"), "190");
  gm.SetCurrentCard(&card, 3);  // a level given
  EXPECT_EQ(gm.currentCardLv(), 3);

  // A card the player does not own has level -1, where the maths runs on below the first
  // point: 100 - 90 / 9 for the HP, 10 - 10 / 9 truncated for the power.
  player.ClearCard();
  gm.SetCurrentCard(&card, -1);
  EXPECT_EQ(gm.currentCardLv(), -1);
  EXPECT_EQ(gm.ReflectCardParam("<HP> <ACT>"), "90 8");

  // Clearing the card also drops the level passed with it: the 5 becomes 0.
  gm.SetCurrentCard(nullptr, 5);
  EXPECT_EQ(gm.currentCard(), nullptr);
  EXPECT_EQ(gm.currentCardLv(), 0);
  EXPECT_EQ(gm.ReflectCardParam(text), text);
}

// The shipped cards: their descriptions are filled completely, except the power of a card that
// names none.
TEST(CardMathsContent, EveryCardDescriptionIsFilled) {
  engine::testing::Headless game;
  RVGameManager& gm = RVGameManager::instance();
  gm._gameData = std::make_unique<RVGameData>();
  ASSERT_TRUE(gm._gameData->Initialize()) << gm._gameData->error();
  const auto* cards = gm.gameData()->GetSubset<RVcardDBDataSubset>();
  ASSERT_NE(cards, nullptr);
  for (const auto& c : cards->data()) {
    for (int lv : {-1, 0, 49, 99}) {  // -1: a card the player does not own
      gm.SetCurrentCard(c.get(), lv);
      const std::string text = gm.ReflectCardParam(RVMessageManager::instance().GetMessage(c->desc()));
      SCOPED_TRACE(std::to_string(static_cast<int>(c->id())) + " at " + std::to_string(lv) + ": " + text);
      // A digit must appear, which also catches an empty description that would pass the three
      // checks after it.
      EXPECT_NE(text.find_first_of("0123456789"), std::string::npos);
      EXPECT_EQ(text.find("<HP>"), std::string::npos);
      EXPECT_EQ(text.find("<PRIT>"), std::string::npos);
      EXPECT_EQ(text.find("<ALV>"), std::string::npos);
      // Only these three effects are held to a filled power; a card of another effect may keep
      // <ACT>.
      const EFFECT_TYPE e = c->effectType();
      if (e == EFFECT_TYPE::Attack || e == EFFECT_TYPE::Azathoth || e == EFFECT_TYPE::Hastalyk)
        EXPECT_EQ(text.find("<ACT>"), std::string::npos);
    }
  }
}

}  // namespace
