#pragma once
// The targeting rules: from the registry's actor list a battler decides either the actors its next
// action will affect (targets) or an actor worth walking for (aim), or neither. The card's
// priorityType picks the rule (by the behaviour class), its targetType single, multi or all, and its
// actionType who counts as a target at all.
//
// The rules are pure functions of the battler and the list, so they are tested as tables; the
// targeting bases below only store what their rule answers. Candidates are visited in list order
// and every comparison of distances or front lines is strict, so of two equal candidates the
// earlier in the list wins. Only living actors pass the tests, so orbs, projectiles and effects
// (never alive) and the dying (no longer alive) are never candidates.
//
// Geometry is the ground's (x, 2y, z), r a candidate's hit radius, c its hit centre:
//   in range          |c - actionRangeCenter|^2 <= (r + actionRangeRadius)^2
//   in the view circle |c - viewRangeCenter|^2 <= (r + actionRangeRadius)^2
//   in the view band   xMin <= c.x < xMin + width and yMin - r <= c.y < yMin + height + r
//                      (the front rule's single target: below yMin + height - r / 2 instead)
//   actionable        the candidate's near edge has not passed the line actionableRange ahead of
//                     the action centre
// "Walk on" is aim = the battler itself: it walks without a goal; neither set, it stands still.
#include <vector>

#include "battle/action/action.h"

class RVActor;
class RVBattler;

struct RVTargetChoice {
  RVTargets targets;
  RVActor* aim = nullptr;
};

namespace RVTargeting {

bool InRange(const RVBattler& self, const RVActor& t);
bool InViewCircle(const RVBattler& self, const RVActor& t);
// `frontSingle`: the front rule's single-target bound (half a hit radius below the band's top).
bool InViewBand(const RVBattler& self, const RVActor& t, bool frontSingle = false);
bool IsActionable(const RVBattler& self, const RVActor& t);
// Whom the card's action can affect: not itself, alive, and by the actionType the other side
// (attacks), its own side but no circle (supports), or anyone.
bool IsTarget(const RVBattler& self, const RVActor& t);
// Whom the card prefers: the targets of its priorityType (attacks), its own side but no circle
// (supports), or anyone.
bool IsPriorityTarget(const RVBattler& self, const RVActor& t);
// Squared ground distance of a candidate's hit centre to the action centre.
float Distance2(const RVBattler& self, const RVActor& t);

// The property a preference rule looks for first.
enum class PREFERENCE { Far, Strong, Support, Zako };
bool Has(PREFERENCE p, const RVActor& t);

// The rules. Each answers the whole decision.
RVTargetChoice CircleRule(RVBattler& self, const std::vector<RVActor*>& list);
RVTargetChoice PreferenceRule(RVBattler& self, const std::vector<RVActor*>& list, PREFERENCE p);
RVTargetChoice NearestRule(RVBattler& self, const std::vector<RVActor*>& list);
RVTargetChoice FrontRule(RVBattler& self, const std::vector<RVActor*>& list);
// Triggered by the first priority target in range and actionable: every living actor in range,
// of either side, the circles and the battler itself included; else walks toward the last
// priority target visited.
RVTargetChoice AzathothRule(RVBattler& self, const std::vector<RVActor*>& list);
// The battler itself, always (mana and summon cards).
RVTargetChoice SelfRule(RVBattler& self);

}  // namespace RVTargeting

// The targeting bases: each behaviour class stands on one of them and so decides by its rule.
class RVCircleTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVFarTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVStrongTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVSupportTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVZakoTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVNearTargetAction : public RVIAction {
 public:
  void Target() override;
};
class RVFrontTargetAction : public RVIAction {
 public:
  void Target() override;
};
