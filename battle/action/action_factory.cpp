/*
 * Turns a card's types into a behaviour class and that class into a component on the battler's
 * object. SelectAction is a pure table without state, while Create depends on two maps of makers.
 * One map is filled by RVActionRegistration objects, the other by tests, and Create asks the test
 * map first. A missing maker gives null, but a second registration of the same class ends the
 * program.
 */
#include "battle/action/action_factory.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "data/card_table.h"
#include "engine/core/object.h"

namespace {

// The map is a local static, built on first use. Registrations run as static objects of other
// source files, whose order of initialisation is not fixed, so a plain global might not exist yet.
std::map<ACTION_CLASS, RVActionMaker>& Registered() {
  static std::map<ACTION_CLASS, RVActionMaker> makers;
  return makers;
}
std::map<ACTION_CLASS, RVActionMaker>& Replaced() {
  static std::map<ACTION_CLASS, RVActionMaker> makers;
  return makers;
}

ACTION_CLASS AttackClass(ACTION_TYPE action, PRIORITY_TYPE priority) {
  const bool near = action == ACTION_TYPE::NearAttack;
  // Anything but a near or far attack selects nothing. NearAttack with Circle gives
  // NearAttackCircleTarget, FarAttack with Front gives None.
  if (!near && action != ACTION_TYPE::FarAttack) return ACTION_CLASS::None;
  switch (priority) {
    case PRIORITY_TYPE::Near: return near ? ACTION_CLASS::NearAttackNearTarget : ACTION_CLASS::FarAttackNearTarget;
    case PRIORITY_TYPE::Support: return near ? ACTION_CLASS::NearAttackSupportTarget : ACTION_CLASS::FarAttackSupportTarget;
    case PRIORITY_TYPE::Strong: return near ? ACTION_CLASS::NearAttackStrongTarget : ACTION_CLASS::FarAttackStrongTarget;
    case PRIORITY_TYPE::Circle: return near ? ACTION_CLASS::NearAttackCircleTarget : ACTION_CLASS::FarAttackCircleTarget;
    case PRIORITY_TYPE::Far: return near ? ACTION_CLASS::NearAttackFarTarget : ACTION_CLASS::FarAttackFarTarget;
    case PRIORITY_TYPE::Zako: return near ? ACTION_CLASS::NearAttackZakoTarget : ACTION_CLASS::FarAttackZakoTarget;
    default: return ACTION_CLASS::None;  // None and Front
  }
}

}  // namespace

ACTION_CLASS SelectAction(EFFECT_TYPE effect, ACTION_TYPE action, PRIORITY_TYPE priority) {
  switch (effect) {
    case EFFECT_TYPE::Attack: return AttackClass(action, priority);
    case EFFECT_TYPE::Support:
      if (priority == PRIORITY_TYPE::Front) return ACTION_CLASS::SupportFrontTarget;
      if (priority == PRIORITY_TYPE::Near) return ACTION_CLASS::SupportNearTarget;
      return ACTION_CLASS::None;
    // From here down the effect alone decides; action and priority types are ignored.
    case EFFECT_TYPE::Summon: return ACTION_CLASS::Summon;
    case EFFECT_TYPE::Mana: return ACTION_CLASS::Mana;
    case EFFECT_TYPE::Cthylla: return ACTION_CLASS::Cthylla;
    case EFFECT_TYPE::Azathoth: return ACTION_CLASS::Azathoth;
    case EFFECT_TYPE::Hastalyk: return ACTION_CLASS::Hastalyk;
    default: return ACTION_CLASS::None;
  }
}

ACTION_CLASS SelectAction(const RVcardDBDataCommand& card) {
  return SelectAction(card.effectType(), card.actionType(), card.priorityType());
}

std::string_view ActionClassName(ACTION_CLASS type) {
  switch (type) {
// One case is generated per entry of the class list, so a new entry gets its name without a change
// here. The view points at a string literal and stays valid.
#define RV_ACTION_CLASS_NAME(name) \
  case ACTION_CLASS::name: return "RV" #name "Action";
    RV_ACTION_CLASSES(RV_ACTION_CLASS_NAME)
#undef RV_ACTION_CLASS_NAME
    default: return "";
  }
}

RVActionRegistration::RVActionRegistration(ACTION_CLASS type, RVActionMaker maker) {
  // try_emplace leaves an existing entry alone and reports it through `added`.
  auto [it, added] = Registered().try_emplace(type, std::move(maker));
  if (added) return;
  std::fprintf(stderr, "battle: the behaviour %s is registered twice\n", std::string(ActionClassName(type)).c_str());
  // _Exit runs no destructors and need not flush streams, so the message is pushed out first.
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

namespace RVActionFactory {

RVIAction* Create(ACTION_CLASS type, engine::Object& battlerObject) {
  if (type == ACTION_CLASS::None) return nullptr;
  // A replacement also works for a class that never registered, though IsRegistered still answers
  // false for it.
  if (auto it = Replaced().find(type); it != Replaced().end()) return &it->second(battlerObject);
  if (auto it = Registered().find(type); it != Registered().end()) return &it->second(battlerObject);
  return nullptr;
}

bool IsRegistered(ACTION_CLASS type) { return Registered().count(type) != 0; }

void ReplaceForTesting(ACTION_CLASS type, RVActionMaker maker) {
  // An empty std::function tests false, so it removes the replacement and uncovers the registered
  // maker, which was never overwritten.
  if (maker) Replaced()[type] = std::move(maker);
  else Replaced().erase(type);
}

}  // namespace RVActionFactory
