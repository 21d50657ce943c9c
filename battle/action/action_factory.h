#pragma once
// Which behaviour a battler gets, and who makes it. The selection table maps a card's effect,
// action and priority types to one behaviour class (or none); each behaviour class registers the
// maker of its component here from its own source file:
//
//   const RVActionRegistration s_reg = RegisterAction<RVNearAttackNearTargetAction>(ACTION_CLASS::NearAttackNearTarget);
//
// The classes: battle/action/execution.h (the attacks and supports), special_action.h (the five
// specials).
#include <cstdint>
#include <functional>
#include <string_view>

#include "data/master_types.h"
#include "engine/core/object.h"

class RVcardDBDataCommand;
class RVIAction;

#define RV_ACTION_CLASSES(X)                                                                        \
  X(NearAttackNearTarget) X(NearAttackSupportTarget) X(NearAttackStrongTarget)                     \
  X(NearAttackCircleTarget) X(NearAttackFarTarget) X(NearAttackZakoTarget) X(FarAttackNearTarget)  \
  X(FarAttackSupportTarget) X(FarAttackStrongTarget) X(FarAttackCircleTarget) X(FarAttackFarTarget) \
  X(FarAttackZakoTarget) X(SupportFrontTarget) X(SupportNearTarget) X(Summon) X(Mana) X(Cthylla)   \
  X(Azathoth) X(Hastalyk)

#define RV_ACTION_CLASS_ENUMERATOR(name) name,
enum class ACTION_CLASS : std::int32_t { None = 0, RV_ACTION_CLASSES(RV_ACTION_CLASS_ENUMERATOR) };
#undef RV_ACTION_CLASS_ENUMERATOR

// The behaviour class of a card (None: the card selects no behaviour).
ACTION_CLASS SelectAction(EFFECT_TYPE effect, ACTION_TYPE action, PRIORITY_TYPE priority);
ACTION_CLASS SelectAction(const RVcardDBDataCommand& card);
// The class's name as the design names it ("RVNearAttackNearTargetAction"); "" for None.
std::string_view ActionClassName(ACTION_CLASS type);

using RVActionMaker = std::function<RVIAction&(engine::Object& battlerObject)>;

struct RVActionRegistration {
  // A class registered twice ends the program at start-up, naming the class.
  RVActionRegistration(ACTION_CLASS type, RVActionMaker maker);
};

// The registration of class T as the maker of `type`.
template <class T>
RVActionRegistration RegisterAction(ACTION_CLASS type) {
  return RVActionRegistration(type, [](engine::Object& o) -> RVIAction& { return o.AddComponent<T>(); });
}

namespace RVActionFactory {
// Adds the behaviour of `type` to the battler's object (null for None, or a class nobody
// registered).
RVIAction* Create(ACTION_CLASS type, engine::Object& battlerObject);
// Whether a class has registered its maker.
bool IsRegistered(ACTION_CLASS type);
// Tests: puts `maker` in place of the registered one (an empty maker restores the registered one).
void ReplaceForTesting(ACTION_CLASS type, RVActionMaker maker);
}  // namespace RVActionFactory
