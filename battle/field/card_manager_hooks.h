#pragma once
// What the battle field calls of the card manager (the deck, hand, mana and stage script, built on
// the field). The card manager registers itself with RVActorManager::SetCardManager; until one does,
// the field runs without it (tests bring their own).
#include "data/master_types.h"

class RVICardManager {
 public:
  virtual ~RVICardManager() = default;
  // Its step of the battle frame, after the registry's own and before the actors'.
  virtual void OnBattleFrame() = 0;
  // A summon circle fell (called once, when the battle's outcome is decided).
  virtual void Finish() = 0;
  // A mana orb reached its gauge.
  virtual void AddMana(MANA_TYPE type, int value, bool isUpdate) = 0;
};
