// The targeting rules as a table: a chooser and the actors around it on a paused field (so nothing
// moves), the decision its own behaviour's Target makes. Each priority and target type, the range
// edges (the ground doubles y), ties (the earlier in the list wins), the dead and the dying, empty
// sides, the look-out of the view circle and band, the actionable line and the circles.
//
// Geometry of the chooser at its usual place, a player battler at (200, 0) with the test cards'
// shapes (hit radius 40, action range 80 around a point 60 ahead, view 200): candidates of radius 40
// are in range on the x axis from x 20 to 260 (the action centre is x 140), in the view circle from
// -180 to 60, in the view band for x from -60 to 140 and field y from -60 to 60; with an actionable
// range of 20 only those from x 80 on are actionable.
#include "battle/action/targeting.h"

#include <gtest/gtest.h>

#include <sstream>

#include "battle/field/summon_circle.h"
#include "support/battle_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::BattleFixture;
using rvtest::Fighter;

// The values double as indexes into kKindCard and are compared with the loop counter in Data(), so
// the order here, the order of the cards and the traits given in Data() have to change together.
enum class Kind { Plain, Far, Unique, Supporter, Azathoth };
// One separate card for each Kind, because the traits that the preference rules look at are set on
// the card and not on the battler. Kind::Supporter is 3, so it plays kuroikoyagi.
constexpr DATA kKindCard[] = {DATA::sotonarujusyaA, DATA::sotonarujusyaB, DATA::sotonarujusyaC, DATA::kuroikoyagi,
                              DATA::kuraumono};

// One candidate around the chooser. Its index in the row is also its label in the expected
// strings, and the index follows the order of creation, which is what the tie rows rest on.
struct Other {
  bool player;
  Kind kind;
  float x, y;
  // Left out by most rows. When set, the battler is put on the field like the others and gets its
  // fatal damage just before the decision is asked for.
  bool dying = false;
};

// One row of the table, filled by position. The last four fields have defaults, so a row that
// changes only a late one must spell out those before it: an actionable range of 20 is written as
// {200, 0, 0}, true, 20.
struct Case {
  const char* what;
  EFFECT_TYPE effect;
  ACTION_TYPE action;
  TARGET_TYPE target;
  PRIORITY_TYPE priority;
  std::vector<Other> others;
  // Compared as a whole string, so the order of the targets is checked as well as their number.
  // "none" means that there is no target list at all, which differs from an empty one, printed as
  // "[]".
  const char* targets;  // "none" or "[c0 c1 EC self]"
  // Together with targets this tells three outcomes apart: a list with aim "none" acts, no list
  // with an aim walks ("self" is walking on with nobody picked), and "none" twice stands still.
  const char* aim;      // "none", "self", "c0", "EC", ...
  // Rows move the chooser when a circle matters: at x -200 the enemy circle comes into reach, at x
  // 500 the player's own does.
  engine::Vec3 at{200, 0, 0};
  bool player = true;
  // Measured forward from the action centre. At the usual place 140 - 80 = 60, and a candidate of
  // radius 40 touches that line from x 20, which is also where the action range begins. So the
  // default never holds back a candidate ahead that is in range; with 20 the line is at 120 and
  // the limit moves to x 80.
  float actionableRange = 80;
  // Sets how far ahead the look-out reaches. From the action centre at x 140, a view of 200 puts
  // the centre of the view circle at x -60. The front rows use 400 with the chooser at x 400, so
  // the circle is again centred on -60 while the band stretches from there to 340.
  float viewRange = 200;
};

using E = EFFECT_TYPE;
using A = ACTION_TYPE;
using T = TARGET_TYPE;
using P = PRIORITY_TYPE;
// Shorthand for the player flag of Other, so that a row reads as side, kind, x, y.
constexpr bool kP = true, kE = false;

// Data() makes one chooser card per row and the test finds it again by the row's index, so both
// must walk this same list in the same order. The static is built on the first call and shared
// afterwards, which keeps the returned reference valid for the whole run.
const std::vector<Case>& Cases() {
  // Nearness counts from the action centre, not from the battler: enemies at x 180 and 100 are
  // both 40 from x 140, hence a tie. Places are picked so that one test alone decides. A candidate
  // at (70, 50) is 70 and, with y doubled, 100 away from the centre, about 122 and just past the
  // reach of 80 + 40; it is also 130 from the view circle's centre at x -60, so only the band sees
  // it.
  static const std::vector<Case> cases = {
      // --- the nearest rule, attackers ---
      {"nearest single: the nearer of two", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 60, 0}, {kE, Kind::Plain, 100, 0}}, "[c1]", "none"},
      {"nearest single: a tie goes to the earlier", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 180, 0}, {kE, Kind::Plain, 100, 0}}, "[c0]", "none"},
      {"nearest single: on the range's edge", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 20, 0}}, "[c0]", "none"},
      {"nearest single: just past the edge walks on", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 19.5f, 0}}, "none", "self"},
      {"nearest single: y counts twice (edge)", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 60}}, "[c0]", "none"},
      {"nearest single: y counts twice (past)", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 60.5f}}, "none", "self"},
      {"nearest single: an empty side walks on", E::Attack, A::NearAttack, T::Single, P::Near, {}, "none", "self"},
      {"nearest single: the dying are no targets", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 0, true}, {kE, Kind::Plain, 60, 0}}, "[c1]", "none"},
      {"nearest single: only the dying walks on", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 0, true}}, "none", "self"},
      {"nearest single: an ally is no target", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kP, Kind::Plain, 140, 0}}, "none", "self"},
      {"nearest multi: all in range, in list order", E::Attack, A::NearAttack, T::Multi, P::Near,
       {{kE, Kind::Plain, 100, 0}, {kE, Kind::Plain, 400, 0}, {kE, Kind::Plain, 60, 0}}, "[c0 c2]", "none"},
      {"nearest multi: none actionable walks on", E::Attack, A::NearAttack, T::Multi, P::Near,
       {{kE, Kind::Plain, 40, 0}}, "none", "self", {200, 0, 0}, true, 20},
      {"nearest multi: one actionable takes them all", E::Attack, A::NearAttack, T::Multi, P::Near,
       {{kE, Kind::Plain, 40, 0}, {kE, Kind::Plain, 90, 0}}, "[c0 c1]", "none", {200, 0, 0}, true, 20},
      {"nearest single: the actionable line plays no part", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 40, 0}}, "[c0]", "none", {200, 0, 0}, true, 20},
      {"nearest all: the whole other side, its circle first", E::Attack, A::FarAttack, T::All, P::Near,
       {{kE, Kind::Plain, 60, 0}, {kP, Kind::Plain, 100, 0}, {kE, Kind::Plain, -400, 0}}, "[EC c0 c2]", "none"},
      {"nearest: target type None stands still", E::Attack, A::NearAttack, T::None, P::Near,
       {{kE, Kind::Plain, 100, 0}}, "none", "none"},
      {"nearest single from the enemy's side", E::Attack, A::NearAttack, T::Single, P::Near,
       {{kP, Kind::Plain, -250, 0}, {kP, Kind::Plain, -120, 0}, {kE, Kind::Plain, -140, 0}}, "[c1]", "none",
       {-200, 0, 0}, false},
      {"nearest single: the enemy circle is a target", E::Attack, A::NearAttack, T::Single, P::Near, {}, "[EC]", "none",
       {-200, 0, 0}},

      // --- the nearest rule, supporters ---
      {"support nearest: an ally in range, never an enemy", E::Support, A::Support, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 0}, {kP, Kind::Plain, 100, 0}}, "[c1]", "none"},
      {"support nearest: an ally in the view circle is worth walking for", E::Support, A::Support, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 0}, {kP, Kind::Plain, 0, 0}}, "none", "c1"},
      {"support nearest: an ally in the view band", E::Support, A::Support, T::Single, P::Near,
       {{kP, Kind::Plain, 70, 50}}, "none", "c0"},
      {"support nearest: nobody in sight stands still", E::Support, A::Support, T::Single, P::Near,
       {{kE, Kind::Plain, 140, 0}, {kP, Kind::Plain, 0, 0, true}}, "none", "none"},
      {"support nearest: never its own circle", E::Support, A::Support, T::Single, P::Near, {}, "none", "none",
       {500, 0, 0}},
      {"support nearest multi: every ally in range", E::Support, A::Support, T::Multi, P::Near,
       {{kP, Kind::Plain, 100, 0}, {kP, Kind::Far, 60, 0}, {kE, Kind::Plain, 120, 0}}, "[c0 c1]", "none"},
      {"support nearest all: every ally, no circle", E::Support, A::Support, T::All, P::Near,
       {{kP, Kind::Plain, -300, 0}, {kE, Kind::Plain, 120, 0}}, "[c0]", "none"},
      {"support nearest all: no ally stands still", E::Support, A::Support, T::All, P::Near,
       {{kE, Kind::Plain, 120, 0}}, "none", "none"},

      // --- the preference rules ---
      {"far single: a far attacker before a nearer other", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Plain, 130, 0}, {kE, Kind::Far, 60, 0}}, "[c1]", "none"},
      {"far single: the nearer of two far", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Far, 60, 0}, {kE, Kind::Far, 100, 0}}, "[c1]", "none"},
      {"far single: a tie of two far goes to the earlier", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Far, 180, 0}, {kE, Kind::Far, 100, 0}}, "[c0]", "none"},
      {"far single: an other in range, a far one in the band: walks for it", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Far, 70, 50}}, "none", "c1"},
      {"far single: an other in range, a far one in the view circle", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Far, 0, 0}}, "none", "c1"},
      {"far single: an other in range and no far one seen", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Far, -400, 0}}, "[c0]", "none"},
      {"far single: the nearer of two others", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Plain, 60, 0}, {kE, Kind::Plain, 120, 0}}, "[c1]", "none"},
      {"far single: nothing in range walks on", E::Attack, A::NearAttack, T::Single, P::Far,
       {{kE, Kind::Far, 0, 0}}, "none", "self"},
      {"far multi: every target once a far one is among them", E::Attack, A::NearAttack, T::Multi, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Far, 60, 0}, {kE, Kind::Far, 0, 0}}, "[c0 c1]", "none"},
      {"far multi: others only and a far one seen", E::Attack, A::NearAttack, T::Multi, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Far, 0, 0}}, "none", "c1"},
      {"far multi: others only and none seen", E::Attack, A::NearAttack, T::Multi, P::Far,
       {{kE, Kind::Plain, 120, 0}, {kE, Kind::Plain, 0, 0}}, "[c0]", "none"},
      {"far multi: none actionable walks on", E::Attack, A::NearAttack, T::Multi, P::Far,
       {{kE, Kind::Far, 40, 0}}, "none", "self", {200, 0, 0}, true, 20},
      {"far all stands still", E::Attack, A::NearAttack, T::All, P::Far, {{kE, Kind::Far, 100, 0}}, "none", "none"},
      {"strong single: a unique card first", E::Attack, A::FarAttack, T::Single, P::Strong,
       {{kE, Kind::Plain, 130, 0}, {kE, Kind::Unique, 40, 0}}, "[c1]", "none"},
      {"strong single: the circle counts as strong", E::Attack, A::FarAttack, T::Single, P::Strong,
       {{kE, Kind::Plain, -250, 0}}, "[EC]", "none", {-200, 0, 0}},
      {"strong single: an other in range, the circle in sight", E::Attack, A::FarAttack, T::Single, P::Strong,
       {{kE, Kind::Plain, -40, 0}}, "none", "EC", {0, 0, 0}},
      {"support priority single: a supporter first", E::Attack, A::NearAttack, T::Single, P::Support,
       {{kE, Kind::Plain, 130, 0}, {kE, Kind::Supporter, 40, 0}}, "[c1]", "none"},
      {"zako single: an ordinary card before a unique", E::Attack, A::NearAttack, T::Single, P::Zako,
       {{kE, Kind::Unique, 130, 0}, {kE, Kind::Plain, 40, 0}}, "[c1]", "none"},
      {"zako single: a unique in range, an ordinary one seen", E::Attack, A::NearAttack, T::Single, P::Zako,
       {{kE, Kind::Unique, 130, 0}, {kE, Kind::Plain, 0, 0}}, "none", "c1"},

      // --- the circle rule ---
      {"circle: out of reach it walks toward the circle", E::Attack, A::NearAttack, T::Single, P::Circle,
       {{kE, Kind::Plain, 140, 0}}, "none", "EC"},
      {"circle: in reach the circle alone", E::Attack, A::NearAttack, T::Multi, P::Circle,
       {{kE, Kind::Plain, -250, 0}}, "[EC]", "none", {-200, 0, 0}},

      // --- the front rule (supporters and Cthylla) ---
      {"front single: the ally furthest forward", E::Support, A::Support, T::Single, P::Front,
       {{kP, Kind::Plain, 100, 0}, {kP, Kind::Plain, 60, 0}, {kP, Kind::Plain, 250, 0}}, "[c1]", "none"},
      {"front single: a tie goes to the earlier", E::Support, A::Support, T::Single, P::Front,
       {{kP, Kind::Plain, 60, 20}, {kP, Kind::Plain, 60, -20}}, "[c0]", "none"},
      {"front single: an ally further forward in the view circle", E::Support, A::Support, T::Single, P::Front,
       {{kP, Kind::Plain, 100, 0}, {kP, Kind::Plain, 0, 0}}, "none", "c1"},
      {"front single: the band's bound half a radius below its top (in)", E::Support, A::Support, T::Single, P::Front,
       {{kP, Kind::Plain, 100, 25}}, "none", "c0", {400, 0, 0}, true, 80, 400},
      {"front single: the band's bound half a radius below its top (out)", E::Support, A::Support, T::Single, P::Front,
       {{kP, Kind::Plain, 100, 35}}, "none", "none", {400, 0, 0}, true, 80, 400},
      {"front multi: the full band", E::Support, A::Support, T::Multi, P::Front,
       {{kP, Kind::Plain, 100, 35}}, "none", "c0", {400, 0, 0}, true, 80, 400},
      {"front single: nobody stands still", E::Support, A::Support, T::Single, P::Front, {}, "none", "none"},
      {"front multi: every ally in range", E::Support, A::Support, T::Multi, P::Front,
       {{kP, Kind::Plain, 100, 0}, {kP, Kind::Plain, 60, 0}}, "[c0 c1]", "none"},
      {"front multi: none actionable walks to the front-most", E::Support, A::Support, T::Multi, P::Front,
       {{kP, Kind::Plain, 70, 0}, {kP, Kind::Plain, 40, 0}}, "none", "c1", {200, 0, 0}, true, 20},
      {"front multi: one further forward seen", E::Support, A::Support, T::Multi, P::Front,
       {{kP, Kind::Plain, 100, 0}, {kP, Kind::Plain, -100, 0}}, "none", "c1"},
      {"front all: every ally", E::Support, A::Support, T::All, P::Front,
       {{kP, Kind::Plain, -500, 0}, {kP, Kind::Plain, 100, 0}}, "[c0 c1]", "none"},
      {"front: target type None stands still", E::Support, A::Support, T::None, P::Front,
       {{kP, Kind::Plain, 100, 0}}, "none", "none"},
      {"cthylla attacking: the enemy furthest forward", E::Cthylla, A::NearAttack, T::Single, P::Front,
       {{kE, Kind::Plain, 60, 0}, {kE, Kind::Plain, 100, 0}}, "[c1]", "none"},

      // --- Azathoth ---
      {"azathoth: a trigger in range hits everyone there, itself too", E::Azathoth, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 100, 0}, {kP, Kind::Plain, 120, 0}, {kE, Kind::Plain, -300, 0}}, "[c0 c1 self]", "none"},
      {"azathoth: one not actionable walks toward the last seen", E::Azathoth, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 40, 0}, {kE, Kind::Plain, -300, 0}}, "none", "c1", {200, 0, 0}, true, 20},
      {"azathoth circle: an ordinary enemy is no trigger", E::Azathoth, A::NearAttack, T::Single, P::Circle,
       {{kE, Kind::Plain, 100, 0}}, "none", "EC"},
      {"azathoth circle: another azathoth is", E::Azathoth, A::NearAttack, T::Single, P::Circle,
       {{kE, Kind::Azathoth, 100, 0}, {kE, Kind::Plain, 60, 0}}, "[c0 c1 self]", "none"},
      {"azathoth: its own circle when in range", E::Azathoth, A::NearAttack, T::Single, P::Near,
       {{kE, Kind::Plain, 400, 0}}, "[PC c0 self]", "none", {500, 0, 0}},

      // --- mana and summon ---
      {"mana: itself", E::Mana, A::Mana, T::Single, P::None, {{kE, Kind::Plain, 100, 0}}, "[self]", "none"},
      {"summon: itself", E::Summon, A::Summon, T::None, P::Near, {}, "[self]", "none"},
  };
  return cases;
}

// Gives row i a card of its own by counting up from syaggai, so row 3 gets the third value after
// it. These values must stay clear of the ones in kKindCard, since both groups go into one card
// list.
DATA ChooserCard(std::size_t i) { return static_cast<DATA>(static_cast<int>(DATA::syaggai) + static_cast<int>(i)); }

// Builds the cards for both tests: first the five candidates, then a chooser for each row. One
// data set holds them all, so a single fixture can serve the whole table.
BattleData Data() {
  BattleData d;
  // The bound is the number of entries in Kind and kKindCard; a new kind needs it raised, or its
  // card is missing from the battle.
  for (int k = 0; k < 5; ++k) {
    RVcardDBDataCommand c = Fighter(kKindCard[k]);
    // The only difference from a plain candidate. It is enough for the Far rule to take this card
    // at x 60, 80 from the action centre, before a plain one at x 130, only 10 away.
    if (k == static_cast<int>(Kind::Far)) c._actionType = ACTION_TYPE::FarAttack;
    // Read from two sides by the table: the Strong rule prefers this card, the Zako rule passes it
    // over for an ordinary one.
    if (k == static_cast<int>(Kind::Unique)) c._uniqueness = 1;
    if (k == static_cast<int>(Kind::Supporter)) {
      c._actionType = ACTION_TYPE::Support;
      c._effectType = EFFECT_TYPE::Support;
    }
    // The action type stays that of an ordinary fighter, so the effect alone makes this candidate
    // a trigger for an Azathoth that goes for the circle.
    if (k == static_cast<int>(Kind::Azathoth)) c._effectType = EFFECT_TYPE::Azathoth;
    d.cards.push_back(c);
  }
  const auto& cases = Cases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& cs = cases[i];
    // The index ties the card to its row; the test calls ChooserCard with the same i to place it.
    RVcardDBDataCommand c = Fighter(ChooserCard(i));
    c._effectType = cs.effect;
    c._actionType = cs.action;
    c._targetType = cs.target;
    c._priorityType = cs.priority;
    c._actionableRange = cs.actionableRange;
    c._viewRange = cs.viewRange;
    d.cards.push_back(c);
  }
  // Covers candidates and choosers alike. The test runs no frame between starting the battlers and
  // asking for the decision, so there is no time in which a summoning could pass.
  for (auto& c : d.cards) c._summonTime = 0;
  return d;
}

// Turns an actor into the label used by the table, by comparing pointers. The second candidate of
// a row becomes "c1", a null entry becomes "empty", which no row expects, so it shows up as a
// mismatch.
std::string Name(const RVActor* a, const std::vector<RVBattler*>& others, const RVBattler* self, RVActorManager& r) {
  if (!a) return "empty";
  if (a == self) return "self";
  if (a == r.playerCircle()) return "PC";
  if (a == r.enemyCircle()) return "EC";
  for (std::size_t i = 0; i < others.size(); ++i)
    if (others[i] == a) return "c" + std::to_string(i);
  // An actor that belongs neither to this row nor to the circles, such as a battler left from an
  // earlier row. No row expects it either, so the comparison fails visibly.
  return "?";
}

// All rows share one fixture. Each puts its actors down, asks once for a decision, compares it and
// clears the field for the next.
TEST(Targeting, TheRulesAsATable) {
  BattleFixture f(Data());
  f.registry->SetIsPaused(true);  // the battlers start, but nobody moves or decides
  const auto& cases = Cases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::vector<RVBattler*> others;
    for (const Other& o : c.others) {
      const DATA card = kKindCard[static_cast<int>(o.kind)];
      // Candidates are created in row order and before the chooser. The tie rows need that order,
      // and so do the Azathoth rows, which expect "self" at the end of the list.
      others.push_back(o.player ? f.Player(card, {o.x, o.y, 0}) : f.Enemy(card, {o.x, o.y, 0}));
    }
    RVBattler* self = c.player ? f.Player(ChooserCard(i), c.at) : f.Enemy(ChooserCard(i), c.at);
    f.StartAll();
    // The damage comes after the start and with no frame before Target, so the decision meets
    // battlers that have just been struck down and not yet cleared by a later frame. 1e6 is far
    // more than a test fighter's HP.
    for (std::size_t k = 0; k < others.size(); ++k)
      if (c.others[k].dying) others[k]->Slip(1e6f);
    // An assert, because the next line goes through the pointer; it ends the whole table. The
    // comparisons further down only record a failure and carry on, so one run lists every broken
    // row by its name.
    ASSERT_NE(self->action(), nullptr) << c.what;
    // Called by hand, since on a paused field no battler decides for itself.
    self->action()->Target();

    std::ostringstream targets;
    const RVTargets& t = self->action()->targets();
    if (!t) {
      targets << "none";
    } else {
      targets << '[';
      for (std::size_t k = 0; k < t->size(); ++k) targets << (k ? " " : "") << Name((*t)[k], others, self, *f.registry);
      targets << ']';
    }
    // A missing aim has to read "none" as in the table, while Name would call a null "empty";
    // hence the check before the call below.
    const RVActor* aim = self->action()->aim();
    EXPECT_EQ(targets.str(), c.targets) << c.what;
    EXPECT_EQ(aim ? Name(aim, others, self, *f.registry) : "none", c.aim) << c.what;

    // The field is shared, so battlers left standing would be candidates in the next row and could
    // change its result. The frame that follows is the only one a row runs, and it comes after
    // everything has been read.
    for (RVBattler* b : others) b->Dead();
    self->Dead();
    f.Step();
  }
}

// The tests of one candidate, at the edges where they change.
TEST(Targeting, TheViewBandAndTheActionableLine) {
  // The first row's chooser serves here because it keeps the default ranges, 80 and 200, on which
  // the numbers of the probes rest.
  BattleData d = Data();
  BattleFixture f(d);
  f.registry->SetIsPaused(true);
  RVBattler* self = f.Player(ChooserCard(0), {200, 0, 0});
  // A single plain enemy is moved from probe to probe; its starting place has no effect on the
  // results.
  RVBattler* other = f.Enemy(kKindCard[0], {0, 0, 0});
  f.StartAll();
  // A place for the other battler and the three answers expected there. The probes come mostly in
  // pairs half a unit apart, one on each side of an edge.
  struct Probe {
    float x, y;
    bool band, bandFront, actionable;
  };
  // Band: x from -60 (in) to 140 (out); ground y from -120 to 120 (field -60 to 60), the front
  // rule's single target below ground 60 (field 30). Actionable from x 20 (actionable range 80:
  // the near edge, 40 behind the centre, has not passed x 60).
  const Probe probes[] = {{-60, 0, true, true, false},    {-60.5f, 0, false, false, false}, {139, 0, true, true, true},
                          {140, 0, false, false, true},   {0, -60, true, true, false},      {0, -60.5f, false, false, false},
                          {0, 59.5f, true, false, false}, {0, 60, false, false, false},     {0, 29.5f, true, true, false},
                          {0, 30, true, false, false},    {20, 0, true, true, true},        {19.5f, 0, true, true, false}};
  for (const Probe& p : probes) {
    other->object().transform().localPosition = {p.x, p.y, 0};
    // The place is written straight into the transform and no frame runs, so the collision has to
    // be brought up to date by hand before the checks use it.
    other->UpdateCollision();
    // Each bound belongs to one side only: x -60 and y -60 are still in, x 140 and y 60 are
    // already out.
    EXPECT_EQ(RVTargeting::InViewBand(*self, *other), p.band) << p.x << "," << p.y;
    // The extra flag lowers just the upper y bound: y 29.5 is in and 30 is out, while y -60 stays
    // in as before.
    EXPECT_EQ(RVTargeting::InViewBand(*self, *other, true), p.bandFront) << p.x << "," << p.y;
    // Independent of the band: at x 140 the other is actionable though the band has ended. At x
    // 19.5 its near edge is at 59.5, short of the line at 60, so it is in the band and not
    // actionable.
    EXPECT_EQ(RVTargeting::IsActionable(*self, *other), p.actionable) << p.x << "," << p.y;
  }
}

}  // namespace
