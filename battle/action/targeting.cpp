#include "battle/action/targeting.h"

#include <algorithm>
#include <limits>

#include "battle/field/actor_manager.h"
#include "battle/field/battler.h"
#include "data/card_table.h"

namespace {

using Actors = std::vector<RVActor*>;

float Square(float v) { return v * v; }

float Distance2(engine::Vec3 a, engine::Vec3 b) { return Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z); }

bool Contains(const Actors& list, const RVActor* a) { return std::find(list.begin(), list.end(), a) != list.end(); }

RVTargets One(RVActor* t) { return RVTargets(std::in_place, 1, t); }

// The first priority target not yet examined in the view circle, else in the view band (null:
// none).
RVActor* LookOut(const RVBattler& self, const Actors& list, const Actors& checked) {
  for (RVActor* t : list)
    if (RVTargeting::IsPriorityTarget(self, *t) && !Contains(checked, t) && RVTargeting::InViewCircle(self, *t)) return t;
  for (RVActor* t : list)
    if (RVTargeting::IsPriorityTarget(self, *t) && !Contains(checked, t) && RVTargeting::InViewBand(self, *t)) return t;
  return nullptr;
}

// The targets in range in list order; `actionable` whether any of them is.
Actors InRangeTargets(const RVBattler& self, const Actors& list, bool& actionable) {
  Actors inRange;
  actionable = false;
  for (RVActor* t : list) {
    if (!RVTargeting::IsTarget(self, *t) || !RVTargeting::InRange(self, *t)) continue;
    inRange.push_back(t);
    actionable = actionable || RVTargeting::IsActionable(self, *t);
  }
  return inRange;
}

// Every target on the field in list order (the All rule); none when there is nobody.
RVTargetChoice Everyone(const RVBattler& self, const Actors& list) {
  Actors all;
  for (RVActor* t : list)
    if (RVTargeting::IsTarget(self, *t)) all.push_back(t);
  if (all.empty()) return {};
  return {std::move(all), nullptr};
}

// The front rule's look-out over the targets not yet examined, in the view circle or the band: the
// first that stands further forward than `line` (any, without `line`); the others are examined.
RVActor* FrontLookOut(const RVBattler& self, const Actors& list, Actors& checked, const float* line, bool circle,
                      bool frontSingle) {
  for (RVActor* t : list) {
    if (!RVTargeting::IsTarget(self, *t) || Contains(checked, t)) continue;
    if (circle ? !RVTargeting::InViewCircle(self, *t) : !RVTargeting::InViewBand(self, *t, frontSingle)) continue;
    if (!line || t->FrontCheck(*line)) return t;
    checked.push_back(t);
  }
  return nullptr;
}

}  // namespace

namespace RVTargeting {

float Distance2(const RVBattler& self, const RVActor& t) { return ::Distance2(t.hitAreaCenter(), self.actionRangeCenter()); }

bool InRange(const RVBattler& self, const RVActor& t) {
  return Distance2(self, t) <= Square(t.hitAreaRadius() + self.actionRangeRadius());
}

bool InViewCircle(const RVBattler& self, const RVActor& t) {
  return ::Distance2(t.hitAreaCenter(), self.viewRangeCenter()) <= Square(t.hitAreaRadius() + self.actionRangeRadius());
}

bool InViewBand(const RVBattler& self, const RVActor& t, bool frontSingle) {
  const engine::Rect band = self.viewRangeRect();
  const engine::Vec3 c = t.hitAreaCenter();
  const float r = t.hitAreaRadius();
  if (!(band.x <= c.x && c.x < band.x + band.width)) return false;
  const float top = frontSingle ? band.y + band.height - r * 0.5f : band.y + band.height + r;
  return band.y - r <= c.y && c.y < top;
}

bool IsActionable(const RVBattler& self, const RVActor& t) {
  const float line = self.data()->actionableRange();
  const float x = t.hitAreaCenter().x, r = t.hitAreaRadius();
  const float center = self.actionRangeCenter().x;
  return self.isPlayer() ? center - line <= x + r : center + line >= x - r;
}

bool IsTarget(const RVBattler& self, const RVActor& t) {
  if (&t == &self || !t.isAlive()) return false;
  switch (self.data()->actionType()) {
    case ACTION_TYPE::NearAttack:
    case ACTION_TYPE::FarAttack: return t.isPlayer() != self.isPlayer();
    case ACTION_TYPE::Support: return t.isPlayer() == self.isPlayer() && !t.isCircle();
    default: return true;
  }
}

bool IsPriorityTarget(const RVBattler& self, const RVActor& t) {
  if (&t == &self || !t.isAlive()) return false;
  const RVcardDBDataCommand& card = *self.data();
  switch (card.actionType()) {
    case ACTION_TYPE::NearAttack:
    case ACTION_TYPE::FarAttack:
      if (t.isPlayer() == self.isPlayer()) return false;
      switch (card.priorityType()) {
        case PRIORITY_TYPE::Support: return t.isSupport();
        case PRIORITY_TYPE::Strong: return t.isUniqueness();
        case PRIORITY_TYPE::Far: return t.isFar();
        case PRIORITY_TYPE::Zako: return !t.isUniqueness();
        case PRIORITY_TYPE::Circle: {
          if (t.isCircle()) return true;
          // An Azathoth also looks for the other side's Azathoths.
          const auto* other = dynamic_cast<const RVBattler*>(&t);
          return card.effectType() == EFFECT_TYPE::Azathoth && other && other->data() &&
                 other->data()->effectType() == EFFECT_TYPE::Azathoth;
        }
        default: return true;  // Near, Front and None
      }
    case ACTION_TYPE::Support: return t.isPlayer() == self.isPlayer() && !t.isCircle();
    default: return true;
  }
}

bool Has(PREFERENCE p, const RVActor& t) {
  switch (p) {
    case PREFERENCE::Far: return t.isFar();
    case PREFERENCE::Strong: return t.isUniqueness();
    case PREFERENCE::Support: return t.isSupport();
    case PREFERENCE::Zako: return !t.isUniqueness();
  }
  return false;
}

RVTargetChoice CircleRule(RVBattler& self, const Actors& list) {
  RVTargetChoice choice;
  float best = std::numeric_limits<float>::max();
  for (RVActor* t : list) {
    if (!IsPriorityTarget(self, *t)) continue;
    const float d2 = Distance2(self, *t);
    if (d2 < best && InRange(self, *t)) {
      choice.targets = One(t);
      best = d2;
    } else {
      // A priority target out of range (or further) makes the battler walk toward it, even after
      // a nearer one was taken: with the one circle a Circle card looks for, the circle itself.
      choice.targets.reset();
      choice.aim = t;
    }
  }
  return choice;
}

RVTargetChoice PreferenceRule(RVBattler& self, const Actors& list, PREFERENCE p) {
  const TARGET_TYPE type = self.data()->targetType();
  Actors checked;
  if (type == TARGET_TYPE::Single) {
    RVActor* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (RVActor* t : list) {
      if (!IsTarget(self, *t) || !InRange(self, *t)) continue;
      checked.push_back(t);
      const float d2 = Distance2(self, *t);
      const bool take = Has(p, *t) ? !target || !Has(p, *target) || d2 < best : !target || (!Has(p, *target) && d2 < best);
      if (take) target = t, best = d2;
    }
    if (!target) return {std::nullopt, &self};
    if (Has(p, *target)) return {One(target), nullptr};
    // Only others in range: walk toward a preferred one in sight before settling for them.
    if (RVActor* seen = LookOut(self, list, checked)) return {std::nullopt, seen};
    return {One(target), nullptr};
  }
  if (type == TARGET_TYPE::Multi) {
    bool actionable = false;
    Actors inRange = InRangeTargets(self, list, actionable);
    checked = inRange;
    if (inRange.empty() || !actionable) return {std::nullopt, &self};
    if (std::none_of(inRange.begin(), inRange.end(), [p](RVActor* t) { return Has(p, *t); }))
      if (RVActor* seen = LookOut(self, list, checked)) return {std::nullopt, seen};
    return {std::move(inRange), nullptr};
  }
  return {};
}

RVTargetChoice NearestRule(RVBattler& self, const Actors& list) {
  const TARGET_TYPE type = self.data()->targetType();
  Actors checked;
  if (type == TARGET_TYPE::Single) {
    RVActor* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (RVActor* t : list) {
      if (!IsTarget(self, *t)) continue;
      const float d2 = Distance2(self, *t);
      if (d2 < best && InRange(self, *t)) {
        target = t;
        best = d2;
        checked.push_back(t);
      }
    }
    if (target) return {One(target), nullptr};
  } else if (type == TARGET_TYPE::Multi) {
    bool actionable = false;
    Actors inRange = InRangeTargets(self, list, actionable);
    checked = inRange;
    if (!inRange.empty() && actionable) return {std::move(inRange), nullptr};
  } else if (type == TARGET_TYPE::All) {
    return Everyone(self, list);
  } else {
    return {};
  }
  // The look-out: an attacker walks on; a supporter walks toward an ally it sees, or stands.
  if (!self.isSupport()) return {std::nullopt, &self};
  return {std::nullopt, LookOut(self, list, checked)};
}

RVTargetChoice FrontRule(RVBattler& self, const Actors& list) {
  const TARGET_TYPE type = self.data()->targetType();
  if (type == TARGET_TYPE::All) return Everyone(self, list);
  if (type != TARGET_TYPE::Single && type != TARGET_TYPE::Multi) return {};
  const bool single = type == TARGET_TYPE::Single;

  // The targets in range and the front-most of them.
  bool actionable = false;
  Actors inRange = InRangeTargets(self, list, actionable);
  RVActor* front = nullptr;
  float line = 0;
  for (RVActor* t : inRange)
    if (!front || t->FrontCheck(line)) front = t, line = t->frontLine();
  Actors checked = inRange;

  if (single) {
    // Someone further forward in sight is worth walking for.
    RVActor* aim = FrontLookOut(self, list, checked, front ? &line : nullptr, true, false);
    if (!aim) aim = FrontLookOut(self, list, checked, front ? &line : nullptr, false, true);
    if (aim) return {std::nullopt, aim};
    if (front) return {One(front), nullptr};
    return {};
  }

  // Multi: a list none of which is actionable gives way to walking toward its front-most.
  bool kept = !inRange.empty();
  RVActor* aim = nullptr;
  if (!actionable) {
    aim = front;
    kept = false;
  }
  RVActor* seen = FrontLookOut(self, list, checked, kept ? &line : nullptr, true, false);
  if (!seen && !aim) seen = FrontLookOut(self, list, checked, kept ? &line : nullptr, false, false);
  if (seen) {
    aim = seen;
    kept = false;
  }
  if (kept) return {std::move(inRange), nullptr};
  return {std::nullopt, aim};
}

RVTargetChoice AzathothRule(RVBattler& self, const Actors& list) {
  RVTargetChoice choice;
  bool triggered = false;
  for (RVActor* t : list) {
    if (!IsPriorityTarget(self, *t)) continue;
    if (InRange(self, *t) && IsActionable(self, *t)) {
      triggered = true;
      break;
    }
    choice.aim = t;
  }
  if (!triggered) return choice;
  // Everyone alive in range, either side, the circles and the battler itself included.
  Actors all;
  for (RVActor* t : list)
    if (t->isAlive() && InRange(self, *t)) all.push_back(t);
  return {std::move(all), nullptr};
}

RVTargetChoice SelfRule(RVBattler& self) { return {One(&self), nullptr}; }

}  // namespace RVTargeting

namespace {

template <class Rule>
void Decide(RVIAction& action, Rule rule) {
  RVBattler* self = action.battler();
  RVActorManager* registry = RVActorManager::instance();
  if (!self || !registry) return;
  RVTargetChoice choice = rule(*self, registry->list());
  action.SetTargets(std::move(choice.targets), choice.aim);
}

}  // namespace

void RVCircleTargetAction::Target() { Decide(*this, RVTargeting::CircleRule); }
void RVFarTargetAction::Target() {
  Decide(*this, [](RVBattler& b, const Actors& l) { return RVTargeting::PreferenceRule(b, l, RVTargeting::PREFERENCE::Far); });
}
void RVStrongTargetAction::Target() {
  Decide(*this, [](RVBattler& b, const Actors& l) { return RVTargeting::PreferenceRule(b, l, RVTargeting::PREFERENCE::Strong); });
}
void RVSupportTargetAction::Target() {
  Decide(*this, [](RVBattler& b, const Actors& l) { return RVTargeting::PreferenceRule(b, l, RVTargeting::PREFERENCE::Support); });
}
void RVZakoTargetAction::Target() {
  Decide(*this, [](RVBattler& b, const Actors& l) { return RVTargeting::PreferenceRule(b, l, RVTargeting::PREFERENCE::Zako); });
}
void RVNearTargetAction::Target() { Decide(*this, RVTargeting::NearestRule); }
void RVFrontTargetAction::Target() { Decide(*this, RVTargeting::FrontRule); }
