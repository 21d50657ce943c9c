#pragma once
// A small card world for the card menus' tests: a handful of card rows of chosen numbers, costs,
// rarities, kinds and priorities, their HP, damage and healing curves, power-up curves and the
// collection prices, installed as the game manager's master data; and a player record owning
// some of them.
#include <gtest/gtest.h>

#include <vector>

#include "data/main_info.h"
#include "support/headless.h"
#include "support/master_fixture.h"

namespace rvtest {

inline DATA CardId(int k) { return static_cast<DATA>(721 + k); }

inline constexpr DATA kCardHp = static_cast<DATA>(5001);       // 100 at level 0, +10 a level to 10
inline constexpr DATA kCardHpHigh = static_cast<DATA>(5002);   // 500 flat
inline constexpr DATA kDamageLow = static_cast<DATA>(5003);    // 10 flat
inline constexpr DATA kDamageHigh = static_cast<DATA>(5004);   // 40 flat
inline constexpr DATA kHealCurve = static_cast<DATA>(5005);    // 25 flat
inline constexpr DATA kAttackLow = static_cast<DATA>(5101);
inline constexpr DATA kAttackHigh = static_cast<DATA>(5102);
inline constexpr DATA kHeals = static_cast<DATA>(5201);
inline constexpr DATA kNoHeal = static_cast<DATA>(5202);
inline constexpr DATA kCopyCurve = static_cast<DATA>(5301);    // 1 copy a level below 9, 2 at 9..18
inline constexpr DATA kPowderCurve = static_cast<DATA>(5302);  // 10 powder at level 0 up to 90 at 8

struct CardSpec {
  int no;
  int cost;  // red only
  int rarity;
  int unique;
  EFFECT_TYPE effect;
  ACTION_TYPE action;
  PRIORITY_TYPE priority;
  DATA effectId = DATA::none;
  DATA hp = kCardHp;
};

inline RVcardDBDataCommand MakeCard(int k, const CardSpec& s) {
  RVcardDBDataCommand c = Card(CardId(k), s.rarity, s.no);
  c._charCostR = s.cost;
  c._uniqueness = s.unique;
  c._effectType = s.effect;
  c._actionType = s.action;
  c._priorityType = s.priority;
  c._effectId = s.effectId;
  c._hpId = s.hp;
  c._powerUpCardId = kCopyCurve;
  c._powerUpCrumbId = kPowderCurve;
  return c;
}

// The default cards: k = 0 .. 5.
inline std::vector<CardSpec> DefaultCards() {
  using E = EFFECT_TYPE;
  using A = ACTION_TYPE;
  using P = PRIORITY_TYPE;
  return {
      {30, 2, 0, 0, E::Attack, A::NearAttack, P::Near, kAttackLow},           // 0: NA, ET
      {10, 5, 2, 1, E::Attack, A::FarAttack, P::Far, kAttackHigh},            // 1: FA, FA, unique R
      {20, 3, 1, 0, E::Support, A::Support, P::Support, kHeals, kCardHpHigh}, // 2: SP, SP
      {50, 15, 4, 1, E::Mana, A::Mana, P::Circle},                            // 3: MN, CI, cost past 12
      {40, 1, 3, 0, E::Summon, A::Summon, P::Strong},                         // 4: SM, ST
      {60, 4, 0, 0, E::Support, A::Support, P::Front, kNoHeal},               // 5: SP without healing
  };
}

inline RVGameData& InstallCards(const std::vector<CardSpec>& cards, std::vector<RVcardDBDataCommand> extra = {}) {
  MasterStream s;
  std::vector<RVcardDBDataCommand> rows;
  for (std::size_t k = 0; k < cards.size(); ++k) rows.push_back(MakeCard(static_cast<int>(k), cards[k]));
  for (auto& r : extra) rows.push_back(r);
  s.Sheet<RVcardDBHeadCommand, RVcardDBDataCommand>(SHEET::card, rows);
  s.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(
      SHEET::hp, {Parameter(kCardHp, {100, 190, 290, 390, 490, 590, 690, 790, 890, 990, 1090}),
                  Parameter(kCardHpHigh, {500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500}),
                  Parameter(DATA::hp_circle, {1000, 1900, 2900, 3900, 4900, 5900, 6900, 7900, 8900, 9900, 10900})});
  s.Sheet<RVparameterDBHeadCommand, RVparameterDBDataCommand>(
      SHEET::damage, {Parameter(kDamageLow, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
                      Parameter(kDamageHigh, {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40}),
                      Parameter(kHealCurve, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25})});
  // Copies: 1 at Lv1 .. Lv9, 2 from Lv10 on. Powder: 10 at level 0 rising to 90 at level 8, then 100 ..
  s.Sheet<RVpowerUpDBHeadCommand, RVpowerUpDBDataCommand>(
      SHEET::powerUpLv, {PowerUp(kCopyCurve, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}),
                         PowerUp(kPowderCurve, {10, 90, 100, 190, 200, 290, 300, 390, 400, 490, 500, 590, 600, 690,
                                                700, 790, 800, 890, 900, 990}),
                         PowerUp(DATA::powerUpCircle, {50, 50, 60, 60, 70, 70, 80, 80, 90, 90, 100, 100, 110, 110,
                                                       120, 120, 130, 130, 140, 140})});
  RVattackDBDataCommand low, high;
  low._id = kAttackLow, low._damageId = kDamageLow;
  high._id = kAttackHigh, high._damageId = kDamageHigh;
  s.Sheet<RVattackDBHeadCommand, RVattackDBDataCommand>(SHEET::attack, {low, high});
  RVsupportDBDataCommand heals, none;
  heals._id = kHeals, heals._healingId = kHealCurve;
  none._id = kNoHeal;
  s.Sheet<RVsupportDBHeadCommand, RVsupportDBDataCommand>(SHEET::support, {heals, none});
  auto price = [](DATA id, int n, int hn, int r, int ru, int sru, int uru) {
    RVcollectionDBDataCommand c;
    c._id = id, c._numN = n, c._numHN = hn, c._numR = r, c._numRU = ru, c._numSRU = sru, c._numURU = uru;
    return c;
  };
  s.Sheet<RVcollectionDBHeadCommand, RVcollectionDBDataCommand>(
      SHEET::collection, {price(DATA::duplicateCrumb, 100, 200, 300, 400, 500, 600), price(DATA::crushCrumb, 10, 20, 30, 40, 50, 60),
                          price(DATA::crushPowder, 1, 2, 3, 4, 5, 6)});
  return s.Install();
}

}  // namespace rvtest
