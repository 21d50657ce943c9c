#pragma once
// What a player does in a tutorial battle where a script waits on the battle: a playable hand
// card dragged onto the player's circle, once no mana orb is on its way.
#include <algorithm>

#include "battle/field/mana_orb.h"
#include "battle/field/summon_circle.h"
#include "battle/hand/battle_card.h"
#include "support/battle_scene.h"

namespace rvtest {

inline bool ManaOnTheField(BattleSceneFixture& f) {
  const auto& list = f.registry().list();
  return std::any_of(list.begin(), list.end(), [](RVActor* a) { return dynamic_cast<RVMana*>(a) != nullptr; });
}

// A playable card dragged from the hand onto the player's circle; false when none is playable.
inline bool SummonFromTheHand(BattleSceneFixture& f) {
  if (RVBattleCard::sDragging()) return false;
  for (RVBattleCard* card : f.cards().cards()) {
    if (!card || !card->enable() || card->tweening()) continue;
    const engine::Vec2 circle = UiPoint(f.registry().playerCircle()->object());
    // The art stands 100 above the finger.
    f.game.Drag(UiPoint(card->object()), circle - engine::Vec2{0, 100}, 12);
    return true;
  }
  return false;
}

}  // namespace rvtest
