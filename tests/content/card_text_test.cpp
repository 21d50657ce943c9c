// Every card's texts, filled in from its own row at a level, say only what the card does and
// leave out nothing that defines it. Each sentence a description may use is a phrase of the
// table below, with the columns that make it true and the defining effects it tells of.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "data/game_data.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "support/headless.h"
#include "support/shipped_data.h"

namespace {

// Which text a phrase may appear in: the player's card (desc), an enemy (descI), or both.
enum Where { kDesc = 1, kEnemy = 2, kBoth = 3 };

// The defining effects a description must tell of.
enum Claim : unsigned {
  kCircle = 1u << 0,    // attacks only the enemy circle
  kSeveral = 1u << 1,   // hits several or all targets at once
  kStatus = 1u << 2,    // its hits may set a status
  kKill = 1u << 3,      // kills outright
  kAura = 1u << 4,      // strengthens or shields its side while it stands
  kHeal = 1u << 5,      // heals
  kInstead = 1u << 6,   // a healer that now and then sets a status instead
  kSummon = 1u << 7,    // calls another monster
  kMana = 1u << 8,      // drops mana orbs
  kSelfHarm = 1u << 9,  // strikes everything in range, its own side included
  // Problems walks the bits from 1 up to this one, so kLeaves has to stay the highest claim. A
  // claim added above it would be set by the phrases and by RequiredOf but not compared.
  kLeaves = 1u << 10,   // leaves the field after acting
};

// Gives the words that follow "leaves out " in a problem. The cases of
// TheCheckCatchesDescriptionsThatMisstateTheirCard look for parts of these strings, so rewording
// one here means rewording it there.
const char* ClaimName(unsigned c) {
  switch (c) {
    case kCircle: return "that it attacks only the enemy circle";
    case kSeveral: return "that it hits several foes";
    case kStatus: return "the status its hits set";
    case kKill: return "that it kills outright";
    case kAura: return "its aura";
    case kHeal: return "that it heals";
    case kInstead: return "the status it sets instead of healing";
    case kSummon: return "the monster it calls";
    case kMana: return "the mana it drops";
    case kSelfHarm: return "that it hits its own side";
    case kLeaves: return "that it leaves the field";
    default: return "?";
  }
}

// A card row and the rows its effect names.
struct Card {
  // Of sets this to the card's own row and then fills at most one of the three pointers below,
  // chosen by the effect type. The others stay null, which is why the checks test a pointer before
  // reading through it.
  const RVcardDBDataCommand* row = nullptr;
  const RVattackDBDataCommand* attack = nullptr;
  const RVsupportDBDataCommand* support = nullptr;
  const RVspecialDBDataCommand* special = nullptr;

  EFFECT_TYPE effect() const { return row->effectType(); }
  ACTION_TYPE action() const { return row->actionType(); }
  TARGET_TYPE target() const { return row->targetType(); }
  PRIORITY_TYPE priority() const { return row->priorityType(); }
  // True for the Attack effect alone. Azathoth and Hastalyk cards also carry an attack row, so a
  // check on attacks() and a check on the attack pointer accept different cards.
  bool attacks() const { return effect() == EFFECT_TYPE::Attack; }
  // The priority alone does not decide this: an Azathoth card may have the Circle priority too,
  // yet it strikes everything and is described by its own sentence.
  bool circleOnly() const { return attacks() && priority() == PRIORITY_TYPE::Circle; }
  // A healing value whose lottery is zero does not count, because it would never be drawn.
  bool heals() const { return support && support->healingId() != DATA::none && support->healingLottery() > 0; }
  // The judgement rests on the enumerator name of the damage id, not on a number, so renaming
  // those ids changes which cards may use the hard-hitter sentences.
  bool hardHitter() const {
    if (!attack) return false;
    const std::string_view damage = EnumName(attack->damageId());
    return damage.find("strong") != std::string_view::npos || damage.find("siege") != std::string_view::npos;
  }
};

// One of the three status columns of a support row: what it sets, its weight in the draw, and the
// parameter that gives its chance at a level.
struct Slot {
  STATE_TYPE type;
  int lottery;
  DATA percentId;
};
// Gathers the three numbered column groups in column order and drops those without a status. A
// slot whose lottery is zero is kept, so callers test the lottery themselves.
std::vector<Slot> Slots(const RVsupportDBDataCommand& s) {
  std::vector<Slot> out;
  for (const Slot& slot : {Slot{s.stateType1(), s.stateLottery1(), s.statePercent1Id()},
                           Slot{s.stateType2(), s.stateLottery2(), s.statePercent2Id()},
                           Slot{s.stateType3(), s.stateLottery3(), s.statePercent3Id()}})
    if (slot.type != STATE_TYPE::None) out.push_back(slot);
  return out;
}

// The callers pass level 0 for the first level and 99 for the last, the two ends that Frequency
// compares.
int Chance(DATA percentId, int lv) { return RVGameManager::instance().CalculateParameter(percentId, lv); }

// "sometimes" below an even chance, "often" from it, "always" when every hit or action does it,
// at the first level and the last.
std::string Frequency(int first, int last) {
  // The word has to hold over the whole range of levels, which is judged from its two ends. A
  // chance going from 30 to 45 is "sometimes", one from 50 to 80 is "often", and one that starts
  // at 100 is "always".
  if (first >= 100) return "always";
  if (first >= 50 && last < 100) return "often";
  if (last < 50) return "sometimes";
  // No single word is true at both ends, as with 40 rising to 60 or 60 rising to 100. The patterns
  // capture one of the three words, so an empty result fails the comparison and the sentence is
  // reported.
  return "";
}

// A card id without a row gives an empty name. The sentences that name a monster capture at least
// one character, so they cannot match it.
std::string Name(DATA card) {
  const RVcardDBDataCommand* row = RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(card);
  return row ? RVMessageManager::instance().GetMessage(row->name()) : std::string();
}

// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<DATA>& cards) {
  std::string out;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The last name is joined by "and", those before it by a comma. With three cards, i = 1 gives
    // ", " since 2 is not 3, and i = 2 gives " and ".
    if (i > 0) out += i + 1 == cards.size() ? " and " : ", ";
    out += Name(cards[i]);
  }
  return out;
}

// These words must equal the alternatives in the "Its attacks ..." pattern, because the captured
// word is compared with them directly. A status not listed gives an empty string, which no
// captured word equals.
const char* StatusVerb(STATE_TYPE t) {
  switch (t) {
    case STATE_TYPE::MoveDown: return "slow";
    case STATE_TYPE::Blind: return "blind";
    case STATE_TYPE::Poison: return "poison";
    case STATE_TYPE::Freeze: return "freeze";
    case STATE_TYPE::AttackDown: return "weaken the attack of";
    case STATE_TYPE::DefenceDown: return "break the defence of";
    default: return "";
  }
}
// The participles for the sentence about unique foes. Lowered attack and defence have no word
// here, just as that pattern offers none for them.
const char* StatusDone(STATE_TYPE t) {
  switch (t) {
    case STATE_TYPE::MoveDown: return "slowed";
    case STATE_TYPE::Blind: return "blinded";
    case STATE_TYPE::Poison: return "poisoned";
    case STATE_TYPE::Freeze: return "frozen";
    default: return "";
  }
}
// Maps a status to the stat word used in the sentences. A status that raises nothing gives an
// empty string; when RequiredOf puts that among the required stats no sentence can tell of it, so
// the card is reported.
const char* Raised(STATE_TYPE t) {
  switch (t) {
    case STATE_TYPE::AttackUp: return "attack";
    case STATE_TYPE::DefenceUp: return "defence";
    case STATE_TYPE::MoveUp: return "speed";
    default: return "";
  }
}
// The result is compared with the colour captured by the mana sentences, so it has to be spelled
// as in their patterns.
const char* Colour(MANA_TYPE m) {
  switch (m) {
    case MANA_TYPE::Red: return "red";
    case MANA_TYPE::Blue: return "blue";
    case MANA_TYPE::Green: return "green";
    case MANA_TYPE::Yellow: return "yellow";
    case MANA_TYPE::Random: return "random-coloured";
    default: return "";
  }
}

// What one sentence says. `holds` answers "" when the card's rows make it true, or what is
// wrong; it adds the defining effects the sentence tells of to `told`.
struct Phrase {
  // Matched against a whole sentence with its full stop, hence the escaped dot that ends each
  // pattern. Text before or after the phrase makes it an unknown sentence.
  std::string pattern;
  Where where;
  // Also receives the match, so that captured words such as a stat, a colour or a monster's name
  // can be held against the rows. Stats the sentence says are raised go into `raised` by name, as
  // one bit could not tell them apart.
  std::function<std::string(const Card&, const std::smatch&, unsigned& told, std::set<std::string>& raised)> holds;
  // Left empty in the table's entries and filled by Phrases before the table is handed out.
  std::regex re{};  // the pattern, compiled once
};

// Turns a condition into the answer `holds` has to give: an empty string for a true sentence,
// otherwise the reason.
std::string Need(bool ok, const char* what) { return ok ? "" : what; }

// Checks several phrases share.
std::string MeleeOnBattlers(const Card& c, const std::smatch&, unsigned&, std::set<std::string>&) {
  // Circle attackers are shut out although they may also fight up close, because they pass the
  // battlers by and have sentences of their own.
  return Need(c.attacks() && c.action() == ACTION_TYPE::NearAttack && !c.circleOnly(),
              "not a melee attacker of battlers");
}
std::string RangedOnBattlers(const Card& c, const std::smatch&, unsigned&, std::set<std::string>&) {
  return Need(c.attacks() && c.action() == ACTION_TYPE::FarAttack && !c.circleOnly(),
              "not a ranged attacker of battlers");
}
std::string OnlyTheCircle(const Card& c, const std::smatch&, unsigned& told, std::set<std::string>&) {
  // The claim is marked as told before the sentence is judged. A false sentence is then reported
  // once, for being false, and not a second time as something left out.
  told |= kCircle;
  return Need(c.circleOnly(), "does not attack the circle only");
}
std::string HardHitter(const Card& c, const std::smatch&, unsigned&, std::set<std::string>&) {
  // Sets no claim: hitting hard may be told but is not demanded by RequiredOf.
  return Need(c.hardHitter(), "its damage is not of the strong kind");
}
std::string Heals(const Card& c, const std::smatch&, unsigned& told, std::set<std::string>&) {
  told |= kHeal;
  return Need(c.heals(), "does not heal");
}
std::string DropsItsColour(const Card& c, const std::smatch& m, unsigned& told, std::set<std::string>&) {
  told |= kMana;
  // The effect and the row are tested first because the colour is read through `special`, which is
  // null for cards of other kinds.
  if (c.effect() != EFFECT_TYPE::Mana || !c.special) return "drops no mana";
  return Need(m[1] == Colour(c.special->manaType()), "drops another colour");
}

// The phrases a description may be built from. Problems takes the first entry that matches and is
// allowed in the text at hand, so two patterns must not match the same sentence unless the earlier
// one is meant to win.
const std::vector<Phrase>& Phrases() {
  using M = std::smatch;
  using S = std::set<std::string>;
  // A function-local static filled by a lambda called on the spot: the table is built at the first
  // call and shared by later ones, while the vector inside the lambda can still be changed to
  // receive the compiled patterns.
  static const std::vector<Phrase> table = [] {
    std::vector<Phrase> t = {
        // How it fights.
        {"Walks up to its foes and strikes them up close\\.", kBoth, MeleeOnBattlers},
        {"Fights hand to hand at the front of the line\\.", kDesc, MeleeOnBattlers},
        {"Closes in and tears at whatever stands in its way\\.", kDesc,
         [](const Card& c, const M&, unsigned&, S&) {
           // Stricter than MeleeOnBattlers: "whatever stands in its way" is true only of a card
           // that prefers the nearest foe, so a melee card with another preference is refused.
           return Need(c.attacks() && c.action() == ACTION_TYPE::NearAttack && c.priority() == PRIORITY_TYPE::Near,
                       "not a melee attacker of the nearest foe");
         }},
        {"Charges your front line\\.", kEnemy, MeleeOnBattlers},
        {"(Keeps back and strikes from afar|Attacks its foes from a distance)\\.", kDesc, RangedOnBattlers},
        {"Attacks your monsters from a distance\\.", kEnemy, RangedOnBattlers},
        {"Hurls its attacks over the heads of the front line\\.", kDesc,
         [](const Card& c, const M&, unsigned&, S&) {
           // Reaching over the front line takes both a ranged action and a preference for Far or
           // Support foes. A ranged card that goes for the nearest foe has to use the plainer
           // sentences.
           return Need(c.attacks() && c.action() == ACTION_TYPE::FarAttack &&
                           (c.priority() == PRIORITY_TYPE::Far || c.priority() == PRIORITY_TYPE::Support),
                       "not a ranged attacker that prefers the foes at the back");
         }},
        {"Strikes with a force few monsters can withstand\\.", kDesc, HardHitter},
        {"A heavy hitter that wears down even the toughest foes\\.", kDesc,
         [](const Card& c, const M&, unsigned&, S&) {
           // "Even the toughest foes" speaks of whom the card picks, so strong damage is not
           // enough and the Strong preference is needed as well.
           return Need(c.hardHitter() && c.priority() == PRIORITY_TYPE::Strong,
                       "not a strong hitter that prefers unique foes");
         }},
        {"A dangerous foe that hits very hard\\.", kEnemy, HardHitter},
        {"(Heads straight for the enemy summon circle|Ignores the battle and marches on the enemy circle)\\.", kDesc,
         OnlyTheCircle},
        {"Ignores the battle and bombards the enemy circle from afar\\.", kDesc,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kCircle;
           // OnlyTheCircle would also accept a melee card; "from afar" adds the ranged action.
           return Need(c.circleOnly() && c.action() == ACTION_TYPE::FarAttack,
                       "not a ranged attacker of the circle only");
         }},
        {"Heads straight for your summon circle\\.", kEnemy, OnlyTheCircle},
        // How many it hits.
        {"Each attack strikes several foes at once\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kSeveral;
           // A circle attacker may have the Multi target and still strike no battlers, so the
           // sentence is false for it.
           return Need(c.attacks() && c.target() == TARGET_TYPE::Multi && !c.circleOnly(),
                       "its targets are not several foes in reach");
         }},
        {"Each attack strikes every foe on the field at once\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kSeveral;
           // Only the nearest rule takes everyone on the field; the preference rules never act with All.
           return Need(c.attacks() && c.target() == TARGET_TYPE::All && c.priority() == PRIORITY_TYPE::Near,
                       "does not hit the whole field");
         }},
        // What its hits do.
        {"Its attacks (sometimes|often|always) (slow|blind|poison|freeze|weaken the attack of|break the defence of) "
         "their target\\.",
         kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           // The checks below run from the general to the particular, so the message names the
           // first reason that applies: no status at all, a kill that comes before it, a target
           // that takes none, another status, and last a wrong frequency.
           told |= kStatus;
           if (!c.attack || c.attack->stateType() == STATE_TYPE::None) return "its hits set no status";
           if (c.attack->death() != 0) return "its hits kill outright before any status";
           // A circle takes no status, and the circle is all a circle attacker ever hits.
           if (c.circleOnly()) return "it hits only the circle, which takes no status";
           // Compares the captured verb with the one for the card's status. For a card that slows,
           // "blind" is answered with "its hits slow instead".
           if (m[2] != StatusVerb(c.attack->stateType()))
             return std::string("its hits ") + StatusVerb(c.attack->stateType()) + " instead";
           // Both ends of the level range go into one word because the description is a single
           // text for all levels.
           const std::string f =
               Frequency(Chance(c.attack->statePercentId(), 0), Chance(c.attack->statePercentId(), 99));
           return Need(m[1] == f, "the chance says otherwise");
         }},
        {"Its attacks kill any foe that is not unique outright\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kKill;
           // A death() value of 1 is treated here as the kill that spares unique foes, and 2,
           // further down, as the one that takes everything in reach. This sentence speaks of "any
           // foe", so it also needs the Single target.
           return Need(c.attack && c.attack->death() == 1 && c.target() == TARGET_TYPE::Single,
                       "does not kill one non-unique foe outright");
         }},
        {"Each attack kills every foe within reach that is not unique outright\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           // One sentence tells two things, so it settles both claims and the card needs no
           // further "several foes" sentence.
           told |= kKill | kSeveral;
           return Need(c.attack && c.attack->death() == 1 && c.target() == TARGET_TYPE::Multi && !c.circleOnly(),
                       "does not kill several non-unique foes outright");
         }},
        {"Unique foes take the damage instead(?:, and are (sometimes|often|always) "
         "(slowed|blinded|poisoned|frozen))?\\.",
         kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           // Goes with the two sentences above on killing foes that are not unique. Since "Its
           // attacks ..." is refused for an attack that kills, a status on such an attack can be
           // told only through the optional tail of this sentence.
           if (!c.attack || c.attack->death() != 1) return "kills no foe outright";
           // Without the tail the sentence claims that unique foes take damage and nothing else,
           // which is true only if the attack has no status. The later captures are read after
           // this test because they exist only with the tail.
           if (!m[1].matched)
             return Need(c.attack->stateType() == STATE_TYPE::None, "leaves out the status of its hits");
           told |= kStatus;
           if (m[2] != StatusDone(c.attack->stateType())) return "its hits set another status";
           const std::string f =
               Frequency(Chance(c.attack->statePercentId(), 0), Chance(c.attack->statePercentId(), 99));
           return Need(m[1] == f, "the chance says otherwise");
         }},
        {"Strikes once, killing every enemy monster within reach outright, then leaves the field\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           // Settles three claims at once, among them kLeaves, which no other phrase sets.
           told |= kKill | kSeveral | kLeaves;
           return Need(c.effect() == EFFECT_TYPE::Hastalyk && c.attack && c.attack->death() == 2 &&
                           c.target() == TARGET_TYPE::Multi,
                       "does not strike once, killing all in reach");
         }},
        {"Marches on the enemy circle, then strikes everything within reach, its own side included\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kSelfHarm;
           // Reads the priority directly, since circleOnly() is false for any effect other than
           // Attack. For the same reason RequiredOf does not ask such a card to say that it
           // attacks only the circle.
           return Need(c.effect() == EFFECT_TYPE::Azathoth && c.priority() == PRIORITY_TYPE::Circle,
                       "not a circle-triggered strike on everything");
         }},
        // Support.
        {"(Heals the wounds of its allies|Keeps its allies standing with its healing|Restores the HP of its allies)\\.",
         kDesc, Heals},
        {"Heals its allies; defeat it first\\.", kEnemy, Heals},
        {"Heals its allies and raises their (attack|defence|speed)(?:; (sometimes|often) their (attack|defence|speed) "
         "too)?\\.",
         kBoth,
         [](const Card& c, const M& m, unsigned& told, S& raised) -> std::string {
           told |= kHeal;
           // The sentence needs the All lottery, where the healing and the statuses come together.
           // A healer that draws One does either the one or the other and uses the "Now and then"
           // sentence.
           if (!c.heals() || c.support->lotteryType() != LOTTERY_TYPE::All) return "does not heal and raise together";
           // Kept in a local because `find` returns pointers into it; they stay valid to the end
           // of the check.
           const std::vector<Slot> slots = Slots(*c.support);
           auto find = [&](const std::string& stat) -> const Slot* {
             // Iterates by reference so that the address returned is that of the element in
             // `slots`, not of a copy that ends with the loop.
             for (const Slot& s : slots)
               if (stat == Raised(s.type) && s.lottery > 0) return &s;
             return nullptr;
           };
           if (!find(m[1])) return "raises no " + m[1].str();
           raised.insert(m[1].str());
           // With one stat named, the sentence ends here. If the card raises a second one, this is
           // not called wrong; Problems finds it missing from `raised` and reports it as left out.
           if (!m[2].matched) return "";
           const Slot* second = find(m[3]);
           if (!second) return "raises no " + m[3].str();
           raised.insert(m[3].str());
           // Two chances in percent have to succeed one after the other, so they are multiplied
           // and divided by 100. A lottery of 50 with a chance of 60 gives 50 * 60 / 100 = 30, and
           // 40 if the chance grows to 80, which together read "sometimes". The division drops
           // fractions.
           const int first = second->lottery * Chance(second->percentId, 0) / 100;
           const int last = second->lottery * Chance(second->percentId, 99) / 100;
           return Need(m[2] == Frequency(first, last), "the chance says otherwise");
         }},
        {"Now and then it raises an ally's (attack|defence|speed) instead\\.", kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           told |= kInstead;
           if (!c.heals() || c.support->lotteryType() != LOTTERY_TYPE::One) return "does not heal or raise by one draw";
           // The first slot that raises the named stat decides. Its weight must lie below the
           // healing weight, because "now and then" would be untrue of something drawn as often as
           // the healing: 30 against 70 passes, 50 against 50 does not.
           for (const Slot& s : Slots(*c.support))
             if (m[1] == Raised(s.type) && s.lottery > 0)
               return Need(s.lottery < c.support->healingLottery(), "raises more often than it heals");
           return "never raises " + m[1].str();
         }},
        {"Raises the (attack|defence|speed) of its allies for a while\\.", kBoth,
         [](const Card& c, const M& m, unsigned&, S& raised) -> std::string {
           // The effect is tested besides the row, because Of also gives a support row to Cthylla
           // cards. "Raises" without any "sometimes" asks for the All lottery.
           if (!c.support || c.effect() != EFFECT_TYPE::Support || c.support->lotteryType() != LOTTERY_TYPE::All)
             return "does not raise by status";
           for (const Slot& s : Slots(*c.support))
             if (m[1] == Raised(s.type) && s.lottery > 0) {
               // Recorded by stat name, so a card that raises two stats needs one such sentence
               // for each.
               raised.insert(m[1].str());
               return "";
             }
           return "never raises " + m[1].str();
         }},
        // Summoners and mana.
        {"Keeps calling (.+) to fight at its side\\.", kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           told |= kSummon;
           if (c.effect() != EFFECT_TYPE::Summon || !c.special) return "calls no monster";
           // The name is built from the summon column through the message table, so a renamed
           // monster makes an old description fail.
           return Need(m[1] == Name(c.special->summonId()), "calls another monster");
         }},
        {"Keeps dropping (red|blue|green|yellow|random-coloured) mana orbs for you\\.", kDesc, DropsItsColour},
        // Every orb flies into the player's gauge, whoever dropped it.
        {"Keeps dropping (red|blue|green|yellow|random-coloured) mana orbs, and their mana still comes to you\\.",
         kEnemy, DropsItsColour},
        // Auras.
        {"While it stands, every (.+) on its side has raised attack, defence and speed\\.", kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           told |= kAura;
           if (c.row->boardType() != BOARD_TYPE::StateUp) return "gives no aura to named monsters";
           // Collects the filled board columns in column order. The description has to list the
           // names in that same order, joined as NameList does it.
           std::vector<DATA> named;
           for (DATA d : {c.row->boardId(), c.row->boardId2(), c.row->boardId3()})
             if (d != DATA::none) named.push_back(d);
           return Need(m[1] == NameList(named), "its aura concerns other monsters");
         }},
        {"While it stands with any (.+), every monster on its side has raised attack, defence and speed\\.", kBoth,
         [](const Card& c, const M& m, unsigned& told, S&) -> std::string {
           told |= kAura;
           // The sentence names one monster the aura waits for. A card whose second board column
           // is filled depends on more than that, so it is refused.
           if (c.row->boardType() != BOARD_TYPE::StateUpAll || c.row->boardId2() != DATA::none)
             return "gives no aura to all for one monster";
           return Need(m[1] == Name(c.row->boardId()), "its aura waits for another monster");
         }},
        {"While it stands, no attack can harm the monsters on its side\\.", kBoth,
         [](const Card& c, const M&, unsigned& told, S&) {
           told |= kAura;
           return Need(c.row->boardType() == BOARD_TYPE::Invincible, "shields nobody");
         }},
    };
    // Done once here because compiling a regex costs far more than matching it, and the test of
    // the shipped cards alone checks 185 * 3 * 2 = 1110 texts against this table.
    for (Phrase& p : t) p.re = std::regex(p.pattern);
    return t;
  }();
  return table;
}

// What a description has to tell, worked out from the rows alone. Problems compares it with what
// the sentences actually told.
struct Required {
  unsigned claims = 0;
  std::set<std::string> raised;  // every status its support draws for itself
};
// The mirror of the `holds` checks: those stop a text from saying too much, this stops it from
// saying too little. A new effect needs an entry in both, or its cards pass without mentioning it
// or cannot mention it.
Required RequiredOf(const Card& c) {
  Required r;
  if (c.circleOnly()) r.claims |= kCircle;
  // Multi and All both count as several. Circle attackers are exempt because the matching
  // sentences are refused for them, and demanding the claim would leave them with no valid text.
  if (c.attacks() && c.target() != TARGET_TYPE::Single && !c.circleOnly()) r.claims |= kSeveral;
  // A circle attacker's status is not demanded, since no sentence may tell of it.
  // NoCardCarriesAStatusItsTargetsCannotTake makes sure that no card falls into this gap.
  if (c.attack && c.attack->stateType() != STATE_TYPE::None && !c.circleOnly()) r.claims |= kStatus;
  if (c.attack && c.attack->death() != 0) r.claims |= kKill;
  if (c.row->boardType() != BOARD_TYPE::None) r.claims |= kAura;
  if (c.heals()) r.claims |= kHeal;
  if (c.support) {
    for (const Slot& s : Slots(*c.support)) {
      // A slot with no weight is never drawn, so the text need not mention it.
      if (s.lottery <= 0) continue;
      // With All, the slots act together and each stat has to be named. With One, a healer sets a
      // status in place of healing, and a single "instead" claim covers that whatever the number
      // of slots.
      if (c.support->lotteryType() == LOTTERY_TYPE::All)
        r.raised.insert(Raised(s.type));
      else if (c.heals())
        r.claims |= kInstead;
    }
  }
  if (c.effect() == EFFECT_TYPE::Summon) r.claims |= kSummon;
  if (c.effect() == EFFECT_TYPE::Mana) r.claims |= kMana;
  if (c.effect() == EFFECT_TYPE::Azathoth) r.claims |= kSelfHarm;
  if (c.effect() == EFFECT_TYPE::Hastalyk) r.claims |= kLeaves | kKill;
  return r;
}

// What is wrong with a filled description of the card at level lv; empty when nothing is.
std::vector<std::string> Problems(const Card& c, Where where, const std::string& text, int lv) {
  // Problems are collected rather than returned at the first, so one run shows what has to be
  // mended in a text.
  std::vector<std::string> problems;
  // Markers such as <HP> are replaced before this point, so any "<" still here belongs to one that
  // was not filled.
  if (text.find('<') != std::string::npos) problems.push_back("a placeholder stays unfilled");
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t nl = text.find('\n', at);
    // At the last line `nl` is npos, and npos - at is larger than the text that remains, so substr
    // takes the rest. An empty text gives one empty line, and a trailing newline gives an extra
    // one, which the count below rejects.
    lines.push_back(text.substr(at, nl - at));
    if (nl == std::string::npos) break;
    at = nl + 1;
  }
  // The player's card has statements, numbers, and target with life grade; the enemy text lacks
  // the last of these.
  const std::size_t expected = where == kDesc ? 3 : 2;
  if (lines.size() != expected) {
    problems.push_back("has " + std::to_string(lines.size()) + " lines");
    // Leaves early because the checks below index the lines by position, and with another count
    // they would read the wrong line or past the end.
    return problems;
  }

  // The statements, sentence by sentence.
  unsigned told = 0;
  std::set<std::string> raised;
  // Splits at ". " and keeps the full stop with its sentence, as the patterns expect it. For "Ab.
  // Cd." the search finds 2, so end is 3, the sentence is "Ab." and the next begins at 4; there
  // nothing more is found, end becomes 7 and "Cd." is the last.
  for (std::size_t at = 0; at < lines[0].size();) {
    std::size_t end = lines[0].find(". ", at);
    end = end == std::string::npos ? lines[0].size() : end + 1;
    const std::string sentence = lines[0].substr(at, end - at);
    at = end + 1;
    bool known = false;
    for (const Phrase& p : Phrases()) {
      std::smatch m;
      // `where` is a mask, so kBoth passes for either text. A phrase meant for the other text is
      // skipped, and its sentence then counts as unknown, which keeps the player's wording out of
      // the enemy text and the reverse.
      if (!(p.where & where) || !std::regex_match(sentence, m, p.re)) continue;
      known = true;
      // Besides judging the sentence, this call adds to `told` and `raised`, so it has to run for
      // the known sentences before the comparison with RequiredOf.
      const std::string wrong = p.holds(c, m, told, raised);
      if (!wrong.empty()) problems.push_back("\"" + sentence + "\": " + wrong);
      break;
    }
    if (!known) problems.push_back("\"" + sentence + "\" is no phrase of the table");
  }
  const Required need = RequiredOf(c);
  // Looks for claims that are needed but not told. The opposite case needs no check here, because
  // a sentence claiming something untrue has already been refused by its own `holds`.
  for (unsigned bit = 1; bit <= kLeaves; bit <<= 1)
    if ((need.claims & bit) && !(told & bit)) problems.push_back(std::string("leaves out ") + ClaimName(bit));
  for (const std::string& stat : need.raised)
    if (!raised.count(stat)) problems.push_back("leaves out that it raises " + stat);

  // The numbers: HP always, Power when the card has an attack or a healing value.
  RVGameManager& gm = RVGameManager::instance();
  // Rebuilds the whole line from the rows at this level and compares it as text, so a wrong
  // number, a missing Power and a Power that should not be there are caught alike.
  std::string hp = "HP " + std::to_string(gm.CalculateParameter(c.row->hpId(), lv));
  if (c.attack)
    hp += " / Power " + std::to_string(gm.CalculateParameter(c.attack->damageId(), lv));
  else if (c.support && c.support->healingId() != DATA::none)
    hp += " / Power " + std::to_string(gm.CalculateParameter(c.support->healingId(), lv));
  if (lines[1] != hp) problems.push_back("reads \"" + lines[1] + "\" for \"" + hp + "\"");

  // The preferred target and the life grade; summoners and mana cards prefer no target.
  if (where == kDesc) {
    // Decides which form the third line must have: "Target: ... / Life: ..." or the life grade
    // alone.
    const bool targets = c.effect() != EFFECT_TYPE::Summon && c.effect() != EFFECT_TYPE::Mana;
    static const std::regex withTarget("Target: (.*) / Life: [SABCDEF]");
    static const std::regex lifeOnly("Life: [SABCDEF]");
    std::smatch m;
    // The pattern lets the target be empty, so that is tested separately. The capture is read only
    // after a successful match, thanks to the short circuit.
    if (targets && !(std::regex_match(lines[2], m, withTarget) && !m[1].str().empty()))
      problems.push_back("\"" + lines[2] + "\" names no target");
    if (!targets && !std::regex_match(lines[2], lifeOnly)) problems.push_back("\"" + lines[2] + "\" names a target");
  }
  return problems;
}

// The guide's line about a card: one template, true of the card.
struct GuideLine {
  // The text keeps its <HP> marker, because it is compared with the message as stored, before any
  // number is filled in.
  const char* text;  // {name} is the card's name
  std::function<bool(const Card&)> holds;
};
int Hp(const Card& c, int lv) { return RVGameManager::instance().CalculateParameter(c.row->hpId(), lv); }
// The median HP of every card at the first level: what "fragile" is measured against.
int MedianHp() {
  // Worked out at the first call and kept, so the game data has to be loaded by then; the suite's
  // set-up does that before any test runs.
  static const int median = [] {
    std::vector<int> hp;
    for (const auto& row : RVGameManager::instance().gameData()->GetSubset<RVcardDBDataSubset>()->data())
      hp.push_back(RVGameManager::instance().CalculateParameter(row->hpId(), 0));
    std::sort(hp.begin(), hp.end());
    // After sorting, the element at size / 2 is the middle one: of 185 cards index 92, with 92
    // before it and 92 after it. The guard keeps an empty table from being indexed.
    return hp.empty() ? 0 : hp[hp.size() / 2];
  }();
  return median;
}
// A light build whose HP is also no more than most cards' ("fragile": a light card of a high
// rarity still stands longer than most).
bool Light(const Card& c) {
  // Both conditions are needed. A name with "_light" tells of the build but not of the rarity, so
  // a card with 840 HP fails against a median of at most 420.
  return EnumName(c.row->hpId()).find("_light") != std::string_view::npos && Hp(c, 0) <= MedianHp();
}
// A support that raises its allies' attack or defence (what "stronger" means), on several at once
// ("everyone near it") or on one.
bool Strengthens(const Card& c) {
  // Healers are left out because the guide has lines of its own for them, and "weak alone" is not
  // said of them.
  if (c.effect() != EFFECT_TYPE::Support || c.heals() || !c.support) return false;
  for (const Slot& s : Slots(*c.support))
    if (s.lottery > 0 && (s.type == STATE_TYPE::AttackUp || s.type == STATE_TYPE::DefenceUp)) return true;
  return false;
}
// The counterpart of Strengthens for speed. It is kept apart because "stronger" does not cover a
// faster ally, so a card that raises speed alone has to use the "hurries" lines.
bool Speeds(const Card& c) {
  if (c.effect() != EFFECT_TYPE::Support || c.heals() || !c.support) return false;
  for (const Slot& s : Slots(*c.support))
    if (s.lottery > 0 && s.type == STATE_TYPE::MoveUp) return true;
  return false;
}
bool OnSeveral(const Card& c) { return c.target() == TARGET_TYPE::Multi || c.target() == TARGET_TYPE::All; }
// Goes by the build in the name of the HP id and not by the amount, so a low-rarity card of a
// heavy kind still counts.
bool Heavy(const Card& c) {
  const std::string_view hp = EnumName(c.row->hpId());
  for (const char* kind : {"_heavy", "_boss", "_wall"})
    if (hp.find(kind) != std::string_view::npos) return true;
  return false;
}
// Wider than MeleeOnBattlers: circle attackers and the two special strikers may also be said to
// fight up close.
bool Melee(const Card& c) {
  return c.action() == ACTION_TYPE::NearAttack &&
         (c.attacks() || c.effect() == EFFECT_TYPE::Hastalyk || c.effect() == EFFECT_TYPE::Azathoth);
}
// The cards that deal blows of some kind, near or far. Supporters, summoners and mana cards are no
// threat in this sense.
bool Striker(const Card& c) {
  return c.attacks() || c.effect() == EFFECT_TYPE::Hastalyk || c.effect() == EFFECT_TYPE::Azathoth;
}
// Several lines can fit one card, for example Melee and Striker. The test asks only that the line
// a card uses is in this table and true of it, not that it is the best one.
const std::vector<GuideLine>& GuideLines() {
  static const std::vector<GuideLine> lines = {
      {"Up close, {name} is a real menace. At this level it can take <HP> damage before it falls.", Melee},
      {"{name} wants to be at the front. Put something sturdy with it and it will do fine. It has <HP> HP at this "
       "level.",
       Melee},
      {"{name} is fragile, so keep it behind the front line. It has <HP> HP right now.", Light},
      {"Let others take the blows while {name} strikes from the back. <HP> HP is all it has.",
       [](const Card& c) { return c.attacks() && c.action() == ACTION_TYPE::FarAttack && Light(c); }},
      {"{name} is one of the heavy ones. With <HP> HP it can take quite a beating.", Heavy},
      {"When {name} arrives, the enemy should worry. It stands with <HP> HP at this level.", Striker},
      {"{name} only cares about the enemy circle. Clear the way for it! It has <HP> HP.",
       [](const Card& c) { return c.circleOnly() || c.effect() == EFFECT_TYPE::Azathoth; }},
      {"A healer like {name} turns a losing fight around. It has <HP> HP.", [](const Card& c) { return c.heals(); }},
      {"{name} keeps the others alive. Protect it and it will return the favour. <HP> HP at this level.",
       [](const Card& c) { return c.heals(); }},
      {"{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP.",
       [](const Card& c) { return Strengthens(c) && OnSeveral(c); }},
      {"{name} is weak alone, but it makes an ally stronger, one at a time. It has <HP> HP.",
       [](const Card& c) { return Strengthens(c) && !OnSeveral(c); }},
      {"{name} is weak alone, but it hurries an ally along, one at a time. It has <HP> HP.",
       [](const Card& c) { return Speeds(c) && !OnSeveral(c); }},
      {"{name} is weak alone, but it hurries everyone near it along. It has <HP> HP.",
       [](const Card& c) { return Speeds(c) && OnSeveral(c); }},
      {"{name} brings friends. Lots of friends. It has <HP> HP at this level.",
       [](const Card& c) { return c.effect() == EFFECT_TYPE::Summon; }},
      {"With {name} on the field, mana comes faster. It has <HP> HP, so keep it safe.",
       [](const Card& c) { return c.effect() == EFFECT_TYPE::Mana; }},
  };
  return lines;
}

// Gives the tests the game data and the helpers that turn a row into a Card and a stored text into
// the one a player reads.
class CardTextContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once before the first test of the suite, so the data is loaded a single time and the
    // tests share it.
    game = new engine::testing::Headless;  // the build's resources: master data and messages
    RVGameManager::instance().Initialize();
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }

  // The Card keeps the address of the row it is given, so the row has to outlive it. The rows used
  // here belong to the game data and not to the caller.
  static Card Of(const RVcardDBDataCommand& row) {
    const RVGameData& data = *RVGameManager::instance().gameData();
    Card c;
    c.row = &row;
    // The effect type decides which table effectId points into, so the id must not be looked up in
    // another one. For an effect not listed the three pointers stay null and the card makes no
    // claims through them.
    switch (row.effectType()) {
      case EFFECT_TYPE::Attack:
      case EFFECT_TYPE::Azathoth:
      case EFFECT_TYPE::Hastalyk: c.attack = data.GetData<RVattackDBDataCommand>(row.effectId()); break;
      case EFFECT_TYPE::Support:
      case EFFECT_TYPE::Cthylla: c.support = data.GetData<RVsupportDBDataCommand>(row.effectId()); break;
      case EFFECT_TYPE::Summon:
      case EFFECT_TYPE::Mana: c.special = data.GetData<RVspecialDBDataCommand>(row.effectId()); break;
      default: break;
    }
    return c;
  }
  static const RVcardDBDataCommand& Row(DATA id) {
    const auto* row = RVGameManager::instance().gameData()->GetData<RVcardDBDataCommand>(id);
    EXPECT_NE(row, nullptr) << EnumName(id);
    return *row;
  }
  // Fills the markers through the same game manager calls that HasPower uses. The numbers come
  // from the current card, so it has to be set before the text is reflected.
  static std::string Filled(const RVcardDBDataCommand& row, const std::string& text, int lv) {
    RVGameManager& gm = RVGameManager::instance();
    gm.SetCurrentCard(&row, lv);
    std::string out = gm.ReflectCardParam(text);
    // Cleared again so that a card set here does not leak into a later text or test.
    gm.SetCurrentCard(nullptr, 0);
    return out;
  }
  static std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }
  static const auto& Cards() { return RVGameManager::instance().gameData()->GetSubset<RVcardDBDataSubset>()->data(); }

  static engine::testing::Headless* game;
};
engine::testing::Headless* CardTextContent::game = nullptr;

TEST_F(CardTextContent, EveryDescriptionSaysOnlyWhatItsCardDoesAndAllThatDefinesIt) {
  // Stops the test if the table is short, since the loop would pass over an empty one without a
  // complaint. Adding or removing a card means changing this number.
  ASSERT_EQ(Cards().size(), 185u);
  for (const auto& row : Cards()) {
    const Card c = Of(*row);
    // The first level, one in the middle and the last. The sentences stay the same, but the
    // numbers line is rebuilt and compared at each of them.
    for (int lv : {0, 49, 99}) {
      // Pairs each text with its kind, because the kind decides which phrases are allowed and how
      // many lines are expected.
      for (const auto& [where, id] : {std::pair{kDesc, row->desc()}, std::pair{kEnemy, row->descI()}}) {
        const std::string text = Filled(*row, Text(id), lv);
        for (const std::string& p : Problems(c, where, text, lv))
          ADD_FAILURE() << EnumName(row->id()) << (where == kDesc ? " desc" : " descI") << " at level " << lv << ": "
                        << p << "\n  " << text;
      }
    }
  }
}

// A status on a card's attack is one its targets can take, so that the description, which tells of
// every status a hit may set, leaves out no chance the card has.
TEST_F(CardTextContent, NoCardCarriesAStatusItsTargetsCannotTake) {
  // Needed beside the description test because RequiredOf does not ask for the status of a circle
  // attacker, so such a card would pass there with the status unmentioned.
  for (const auto& row : Cards()) {
    const Card c = Of(*row);
    if (c.attack && c.attack->stateType() != STATE_TYPE::None)
      EXPECT_FALSE(c.circleOnly()) << EnumName(row->id()) << " (no. " << row->no() << ") hits only the circle, which takes no status, "
                                   << "and its attack " << EnumName(row->effectId()) << " would "
                                   << StatusVerb(c.attack->stateType()) << " its target";
  }
}

// Works backwards: each template gets the card's name and is compared with the stored line, and
// the condition of the one that equals it has to hold for the card.
TEST_F(CardTextContent, EveryGuideLineIsOneThatFitsItsCard) {
  for (const auto& row : Cards()) {
    const Card c = Of(*row);
    const std::string name = Text(row->name());
    const std::string text = Text(row->descN());
    bool found = false;
    for (const GuideLine& g : GuideLines()) {
      std::string t = g.text;
      // The 6 is the length of "{name}". A template without that marker would make find return
      // npos and replace throw, so each line of the table has to contain it, and only its first
      // use is replaced.
      t.replace(t.find("{name}"), 6, name);
      if (t != text) continue;
      found = true;
      EXPECT_TRUE(g.holds(c)) << EnumName(row->id()) << ": " << text;
    }
    EXPECT_TRUE(found) << EnumName(row->id()) << ": \"" << text << "\" is no guide line of the table";
    // A line may be true and still contain a marker the game does not know; the filled text shows
    // that.
    EXPECT_EQ(Filled(*row, text, 0).find('<'), std::string::npos) << EnumName(row->id());
  }
}

// The guide lines the cards had before they were mended: each is caught, being no line that fits.
TEST_F(CardTextContent, TheCheckCatchesGuideLinesThatMisstateTheirCard) {
  // The lines listed here are all in the guide table, so they are rejected by their conditions and
  // not for being unknown. That makes this a test of Light, Strengthens and OnSeveral on real
  // cards.
  const struct {
    DATA card;
    const char* line;  // {name} is the card's name
  } cases[] = {
      // Light builds of a high rarity: 840 and 595 HP, where most cards have 420 or less.
      {DATA::yamanso, "{name} is fragile, so keep it behind the front line. It has <HP> HP right now."},
      {DATA::kutolugua, "{name} is fragile, so keep it behind the front line. It has <HP> HP right now."},
      {DATA::guraki, "Let others take the blows while {name} strikes from the back. <HP> HP is all it has."},
      // Supporters of one ally at a time; the last raises speed.
      {DATA::chochoC, "{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP."},
      {DATA::renkumo, "{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP."},
      {DATA::yadhisu, "{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP."},
      {DATA::guru, "{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP."},
      {DATA::guru, "{name} is weak alone, but it makes an ally stronger, one at a time. It has <HP> HP."},
      {DATA::iodo, "{name} is weak alone, but it makes everyone near it stronger. It has <HP> HP."},
  };
  for (const auto& k : cases) {
    const Card c = Of(Row(k.card));
    bool fits = false;
    // Compares the templates with {name} still in place, so no message is needed. A line passes
    // only where the wording and the condition agree in the same entry.
    for (const GuideLine& g : GuideLines())
      fits = fits || (std::string(g.text) == k.line && g.holds(c));
    EXPECT_FALSE(fits) << EnumName(k.card) << ": \"" << k.line << "\" passes for a line that fits";
  }
}

// The descriptions the cards had before they were mended: each is caught for what it got wrong.
TEST_F(CardTextContent, TheCheckCatchesDescriptionsThatMisstateTheirCard) {
  // Each case is one wrong text and a part of the message it must cause. A text may raise other
  // problems too, and the same text can appear twice to ask for two of them. The yellow orbs
  // sentence, for instance, is true of its card but counts as no phrase in the enemy text.
  const struct {
    DATA card;
    Where where;
    const char* text;
    const char* problem;
  } cases[] = {
      {DATA::kuraumono, kDesc, "Makes mana flow to you faster.\nHP <HP>\nTarget: <PRIT> / Life: <ALV>", "is no phrase"},
      {DATA::kuraumono, kDesc, "Keeps dropping yellow mana orbs for you.\nHP <HP>\nTarget: <PRIT> / Life: <ALV>",
       "names a target"},
      {DATA::kuraumono, kDesc, "Keeps dropping red mana orbs for you.\nHP <HP>\nLife: <ALV>", "another colour"},
      {DATA::kuraumono, kEnemy, "Keeps dropping yellow mana orbs for you.\nHP <HP>", "is no phrase"},
      {DATA::thindarosuou, kDesc, "Keeps calling Shoggoth to fight at its side.\nHP <HP>\nLife: <ALV>",
       "calls another monster"},
      {DATA::daorosu, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "not several foes in reach"},
      {DATA::daorosu, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out that it attacks only the enemy circle"},
      {DATA::hasutariku, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out that it kills outright"},
      {DATA::hasutariku, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out that it leaves the field"},
      {DATA::azatosu, kEnemy, "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>",
       "leaves out that it hits its own side"},
      {DATA::guraki, kDesc,
       "Its attacks often blind their target.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "kill outright before any status"},
      {DATA::zasogu, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out that it kills outright"},
      {DATA::nodensu, kDesc,
       "Keeps its allies standing with its healing.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out its aura"},
      {DATA::dagon, kEnemy, "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>", "leaves out its aura"},
      {DATA::yogu, kDesc,
       "Keeps calling Servitor of the Outer Gods to fight at its side. While it stands, every Hydra on its side has "
       "raised attack, defence and speed.\nHP <HP>\nLife: <ALV>",
       "other monsters"},
      {DATA::kthira, kDesc,
       "Keeps its allies standing with its healing.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out that it raises defence"},
      {DATA::kthira, kDesc,
       "Heals its allies and raises their defence; sometimes their attack too.\nHP <HP> / Power <ACT>\nTarget: "
       "<PRIT> / Life: <ALV>",
       "the chance says otherwise"},
      {DATA::aihoto, kDesc, "Heals the wounds of its allies.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "leaves out the status it sets instead"},
      {DATA::kutolugua, kDesc,
       "Each attack strikes several foes at once.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "not several foes in reach"},
      {DATA::sotonarujusyaB, kDesc,
       "Its attacks often slow their target.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "the chance says otherwise"},
      {DATA::doll, kDesc,
       "Its attacks sometimes blind their target.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "slow instead"},
      {DATA::sinozogurisu, kDesc,
       "Ignores the battle and marches on the enemy circle. Its attacks often blind their target.\nHP <HP> / Power "
       "<ACT>\nTarget: <PRIT> / Life: <ALV>",
       "its hits set no status"},
      {DATA::zonbi, kDesc,
       "Closes in and tears at whatever stands in its way.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "nearest foe"},
      {DATA::chochoC, kDesc,
       "Raises the defence of its allies for a while.\nHP <HP> / Power <ACT>\nTarget: <PRIT> / Life: <ALV>",
       "placeholder stays"},
      {DATA::zonbi, kDesc, "Walks up to its foes and strikes them up close.\nHP <HP>\nTarget: <PRIT> / Life: <ALV>",
       "reads \"HP"},
  };
  // Runs the same path as the real descriptions, filling included, so the numbers are right and
  // what remains wrong is what the case is about.
  for (const auto& k : cases) {
    const RVcardDBDataCommand& row = Row(k.card);
    bool caught = false;
    std::string all;
    for (const std::string& p : Problems(Of(row), k.where, Filled(row, k.text, 0), 0)) {
      // One matching problem is enough. All of them are gathered in `all`, so that a failure shows
      // what was found in place of the expected one.
      caught = caught || p.find(k.problem) != std::string::npos;
      all += "\n  " + p;
    }
    EXPECT_TRUE(caught) << EnumName(k.card) << ": \"" << k.text << "\" is not caught for \"" << k.problem
                        << "\"; found:" << all;
  }
}

}  // namespace

// Every marker of a card's battle text and enemy text is filled in at any level, and a text shows
// a power (<ACT>) exactly when the card's effect has a number to show.
namespace {

class CardMarkersContent : public rvtest::ShippedData {};

// Whether the card's effect gives <ACT> a number (its attack's damage, or its support's healing).
bool HasPower(const RVcardDBDataCommand& card) {
  // Asks the filling code itself rather than the tables: a marker that comes back unchanged means
  // the effect has no number for it. The test below therefore holds the texts to what the game
  // really does.
  RVGameManager& game = RVGameManager::instance();
  game.SetCurrentCard(&card, 0);
  const bool power = game.ReflectCardParam("<ACT>") != "<ACT>";
  // The test sets the card anew for each level, so clearing it here does not disturb the caller.
  game.SetCurrentCard(nullptr, 0);
  return power;
}

TEST_F(CardMarkersContent, EveryMarkerIsFilledAndAPowerShowsExactlyWhenTheEffectHasOne) {
  RVGameManager& game = RVGameManager::instance();
  RVMessageManager& messages = RVMessageManager::instance();
  int checked = 0;
  for (const auto& card : data().GetSubset<RVcardDBDataSubset>()->data()) {
    SCOPED_TRACE(std::string(EnumName(card->id())));
    // Found once per card, as it depends on the effect and not on the text or the level.
    const bool power = HasPower(*card);
    for (MSG text : {card->desc(), card->descI()}) {
      const std::string raw = messages.GetMessage(text);
      // A text without a message is passed over, which is why the number of texts checked is
      // counted and tested at the end.
      if (raw.empty()) continue;
      ++checked;
      // Works both ways: a card with a power has to show it, and one without must not carry a
      // marker that would stay unfilled.
      EXPECT_EQ(raw.find("<ACT>") != std::string::npos, power) << raw;
      for (int lv : {0, 49, 99}) {
        game.SetCurrentCard(card.get(), lv);
        const std::string filled = game.ReflectCardParam(raw);
        // Looks for any "<" and not just the known markers, so a misspelled one is caught as well.
        EXPECT_EQ(filled.find('<'), std::string::npos) << filled;
      }
      game.SetCurrentCard(nullptr, 0);
    }
  }
  // Keeps the test from passing when the messages are not loaded and most texts come back empty.
  // The 185 cards have two texts each, 370 at most, so the bound leaves room for cards that lack
  // one.
  EXPECT_GT(checked, 150);
}

}  // namespace
