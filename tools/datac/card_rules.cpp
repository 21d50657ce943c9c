/*
 * Checks one card row together with its HP row and returns a fault for each broken rule, tied to
 * the column the compiler reports it at.
 */
#include "tools/datac/card_rules.h"

namespace {
// The levels a card reaches: 0 to 99 (and the last point beyond).
constexpr int kLevels = 100;
}  // namespace

std::vector<RVCardFault> CheckCardRules(const RVcardDBDataCommand& card, const RVparameterDBDataCommand* hp) {
  std::vector<RVCardFault> faults;
  if (card.hpId() == DATA::none) {
    faults.push_back({"hpId", "a card needs an HP row (a battler of 0 HP cannot live)"});
  } else if (hp) {
    for (int lv = 0; lv < kLevels; ++lv)
      if (hp->ValueAt(lv) <= 0) {
        faults.push_back({"hpId", "the HP row gives " + std::to_string(hp->ValueAt(lv)) + " at level " + std::to_string(lv) +
                                      " (a battler needs HP above 0 at every level)"});
        // Only the lowest failing level is reported: an HP row of zeros gives one fault, not 100.
        break;
      }
  }
  // Written as a negation so that not a number, which fails the comparison, is refused too.
  if (!(card.aliveTime() > 0)) faults.push_back({"aliveTime", "must be above 0 seconds (the drain divides the HP by it)"});
  if (card.actionType() == ACTION_TYPE::FarAttack && !(card.projectileSpeed() > 0))
    faults.push_back({"projectileSpeed", "a far attacker's shots need a speed above 0"});
  if (!(card.damageTiming() >= 0 && card.damageTiming() <= 1))
    faults.push_back({"damageTiming", "must lie within 0 to 1 (a share of the action animation)"});
  return faults;
}
