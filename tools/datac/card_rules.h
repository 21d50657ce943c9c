#pragma once
// The card rows a battle could not run: values that would divide by zero or never let something
// finish. A check of its own beside the compiler's value and reference checks, so that what the
// battle needs of a card is read in one place.
//
//   hpId          names an HP row that is above 0 at every level (a battler of 0 HP divides its
//                 HP bar and its drain by zero)
//   aliveTime     above 0 (the drain is maxHp / aliveTime a second)
//   projectileSpeed  above 0 for a far attacker (its shots would never travel)
//   damageTiming  within [0, 1] (a share of the action animation; above 1 it is never reached)
#include <string>
#include <vector>

#include "data/card_table.h"
#include "data/master_tables.h"

struct RVCardFault {
  const char* column;
  std::string message;
};

// `hp` is the row the card's hpId names (null when there is none; a missing reference is the
// compiler's own error).
std::vector<RVCardFault> CheckCardRules(const RVcardDBDataCommand& card, const RVparameterDBDataCommand* hp);
