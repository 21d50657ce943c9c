// The stage event script on the battle clock: due times that add up, labels and jumps, pauses,
// conditional spawns (dropped or deferred to the spawn checker), the unique rule, random heights,
// spawn groups, the escape watchers, and a script whose jumps loop without time passing.
#include "battle/hand/stage_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <map>

#include "support/hand_fixture.h"
#include "support/log_capture.h"

namespace {

using rvtest::BattleData;
using rvtest::EscapeRow;
using rvtest::Fighter;
using rvtest::HandFixture;
using rvtest::HandOptions;
using rvtest::JumpRow;
using rvtest::LabelRow;
using rvtest::Row;
using rvtest::SpawnRow;

// Each test builds a short stage script in memory, plays it through a HandFixture and looks at
// what reached the field. The table cases share one path: WithScript wraps the rows in battle
// data, the parameterised test steps the battle and fires timed acts, and the first sighting of
// each named battler is compared with the expected time. The plain tests after the table use the
// same data builder but question the card manager directly about heights, group draws, endless
// jumps and Clear.
constexpr DATA kEnemy = DATA::zonbi;
constexpr DATA kUnique = DATA::migo;
constexpr DATA kGroup = DATA::group_w01_mob;

// Takes the row by value and returns the changed copy, so calls can wrap one another inside a
// case's list. The value lands in _elapsedTime for a Time flag and in _hpRate for every other
// flag; the other field keeps what the row builder gave it.
RVstageDBDataCommand When(RVstageDBDataCommand row, FLAG_TYPE flag, RELATION_TYPE relation, float value) {
  row._flagType = flag;
  row._relationType = relation;
  if (flag == FLAG_TYPE::Time) row._elapsedTime = value;
  else row._hpRate = value;
  return row;
}

RVstageDBDataCommand Target(RVstageDBDataCommand row, const char* name) {
  row._flagType = FLAG_TYPE::Target;
  row._targetName = name;
  return row;
}

// Something done to the battle once the battle time reaches `at`.
struct Act {
  // In battle seconds. Acts must be listed in ascending order, because the test loop looks at the
  // next one alone: a late act placed first would hold back the earlier ones behind it.
  double at;
  std::function<void(HandFixture&)> act;
};

// Hits the enemy circle (1000 HP) for 100 a hit, by a battler of the player's.
Act HitEnemyCircle(double at, int hits) {
  // The hit count is captured by value since the act runs long after this function has returned.
  // Hits add up across acts: 4 hits leave 600 of 1000, and 2 more leave 400, which crosses a 0.5
  // bound.
  return {at, [hits](HandFixture& f) {
            RVBattler* hitter = f.field.Player(kEnemy, {600, 0, 0});
            bool changed = false;
            for (int i = 0; i < hits; ++i) f.registry().enemyCircle()->Damage(hitter, changed);
          }};
}

// Takes the named battler's life (it stays listed, not alive).
Act Kill(double at, const char* name) {
  // The lambda keeps the bare pointer, so the name must outlive the case; the string literals used
  // in the table do.
  return {at, [name](HandFixture& f) {
            auto* b = dynamic_cast<RVBattler*>(f.registry().GetActor(name));
            // A failed ASSERT returns from this lambda alone, so the test loop carries on. The act
            // must therefore be timed after the row that spawns the battler.
            ASSERT_NE(b, nullptr) << name;
            b->Slip(b->maxHp() * 10);
          }};
}

// Takes the named battler off the field.
Act Gone(double at, const char* name) {
  return {at, [name](HandFixture& f) {
            RVActor* b = f.registry().GetActor(name);
            ASSERT_NE(b, nullptr) << name;
            b->Dead();
          }};
}

struct ScriptCase {
  const char* name;
  std::vector<RVstageDBDataCommand> rows;
  std::vector<Act> acts;
  // Battle seconds to play. It has to lie beyond the moment an unwanted battler would show up: in
  // the first case "d" would come at 12 + 3 = 15 if the pause did not hold, so the case runs to
  // 16.
  double until;
  // When each named battler first appeared (battle seconds), or -1 for never.
  std::map<std::string, double> spawned;
};

BattleData WithScript(std::vector<RVstageDBDataCommand> rows) {
  BattleData d;
  // The order matters: the uniqueness below and the test's _aliveTime settings reach these cards
  // by index, 0 for kEnemy and 1 for kUnique.
  d.cards = {Fighter(kEnemy), Fighter(kUnique)};
  d.cards[1]._uniqueness = 1;
  // One slot of this group can be drawn, so a random draw has a known outcome: kUnique, or nothing
  // while a kUnique battler stands.
  RVspawnGroupDataCommand group;
  group._id = kGroup;
  group._cardId00 = kUnique;
  group._percent00 = 5;
  group._cardId01 = DATA::biyaki;  // weighted 0: never drawn
  group._cardId02 = DATA::none;
  group._percent02 = 7;  // no card: never drawn
  d.spawnGroups = {group};
  d.script = std::move(rows);
  return d;
}

// Carries the case parameter for the table. The plain TESTs below share its name but do not derive
// from it.
class StageScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(StageScript, RunsItsRowsOnTheBattleClock) {
  const ScriptCase& c = GetParam();
  BattleData d = WithScript(c.rows);
  // Far beyond the longest case, which runs 45 s.
  d.cards[0]._aliveTime = d.cards[1]._aliveTime = 1000;
  HandOptions o;
  // The test calls Begin itself, once the recorder below is ready.
  o.begin = false;
  HandFixture f(d, o);
  f.registry().SetEnabledAction(false);
  std::map<std::string, double> first;
  // Notes the clock the first time a name is seen and leaves that entry alone afterwards, so a
  // battler's later death or removal does not alter it. Unnamed battlers are passed over.
  auto look = [&] {
    for (RVActor* a : f.registry().list())
      if (dynamic_cast<RVBattler*>(a) && !a->actorName().empty() && !first.count(a->actorName()))
        first[a->actorName()] = f.cards->timeCounter();
  };
  f.cards->Begin();
  // Looking before any step records battlers spawned by Begin at the starting time instead of one
  // frame late.
  look();
  std::size_t next = 0;
  while (f.cards->timeCounter() < c.until) {
    // Step, look, then act: a battler is on record before an act of the same frame can remove it,
    // and what an act causes is seen from the next frame on.
    f.Step();
    look();
    while (next < c.acts.size() && f.cards->timeCounter() >= c.acts[next].at) c.acts[next++].act(f);
  }
  // Names a case leaves out of its map go unchecked, such as "newcomer" in the target case.
  for (const auto& [name, at] : c.spawned) {
    if (at < 0) {
      // The indexing in the message would insert a missing name, but the message is built only
      // when the check fails, and then the name is present.
      EXPECT_FALSE(first.count(name)) << name << " appeared at " << first[name];
      continue;
    }
    // Must stop here on a missing name: the lookup below would otherwise create it with time 0 and
    // match a battler expected at 0.
    ASSERT_TRUE(first.count(name)) << name << " never appeared";
    // One and a half frames at 60 a second, 0.025 s: room for a spawn landing on the frame after
    // its due time, plus rounding.
    EXPECT_NEAR(first[name], at, 1.5 / 60) << name;
  }
}

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// A row that never comes due: the rows after it run only through a jump.
RVstageDBDataCommand Barrier() { return LabelRow(1e6f, ""); }

std::vector<RVstageDBDataCommand> Rows(std::initializer_list<RVstageDBDataCommand> rows) { return rows; }

INSTANTIATE_TEST_SUITE_P(
    Cases, StageScript,
    testing::Values(
        ScriptCase{"DueTimesAddUpAndAJumpCountsFromNow",
                   Rows({SpawnRow(0, "a", kEnemy), SpawnRow(5, "b", kEnemy), SpawnRow(5, "c", kEnemy), Row(2, EVENT_TYPE::Pause),
                         LabelRow(0, "again"), SpawnRow(3, "d", kEnemy)}),
                   {},
                   16,
                   // The pause at 12 holds the rest: nothing jumps, so d never comes.
                   {{"a", 0}, {"b", 5}, {"c", 10}, {"d", -1}}},
        ScriptCase{"AJumpAt12ToALabelOfTime0ThenARowOf3IsDueAt15",
                   Rows({SpawnRow(0, "a", kEnemy), SpawnRow(5, "b", kEnemy), SpawnRow(5, "c", kEnemy), JumpRow(2, "there"),
                         SpawnRow(0, "skipped", kEnemy), LabelRow(0, "there"), SpawnRow(3, "d", kEnemy)}),
                   {},
                   16,
                   {{"a", 0}, {"b", 5}, {"c", 10}, {"skipped", -1}, {"d", 15}}},
        ScriptCase{"APauseLetsItsDueRowsRunAndHoldsTheNextUntilAJump",
                   Rows({Row(10, EVENT_TYPE::Pause),
                         When(EscapeRow(0, "later", FLAG_TYPE::Time, "go"), FLAG_TYPE::Time, RELATION_TYPE::Less, 4),
                         SpawnRow(0, "same", kEnemy), SpawnRow(1, "held", kEnemy), LabelRow(0, "go"), SpawnRow(0, "after", kEnemy)}),
                   {},
                   20,
                   // The watcher, due with the pause at 10, jumps past the held row 4 s later.
                   {{"same", 10}, {"held", -1}, {"after", 14}}},
        ScriptCase{"ATimeLessRowWaitsForItsTimeAGreaterOneIsDroppedLate",
                   Rows({When(SpawnRow(5, "early", kEnemy), FLAG_TYPE::Time, RELATION_TYPE::Greater, 30),
                         When(SpawnRow(5, "waits", kEnemy), FLAG_TYPE::Time, RELATION_TYPE::Less, 30),
                         When(SpawnRow(30, "late", kEnemy), FLAG_TYPE::Time, RELATION_TYPE::Greater, 30)}),
                   {},
                   45,
                   {{"waits", 30}, {"late", -1}, {"early", 5}}},
        ScriptCase{"AnHpGreaterRowWaitsForTheCircleAnHpLessOneIsDroppedBelow",
                   Rows({When(SpawnRow(1, "waits", kEnemy), FLAG_TYPE::Hp, RELATION_TYPE::Greater, 0.5f),
                         When(SpawnRow(5, "dropped", kEnemy), FLAG_TYPE::Hp, RELATION_TYPE::Less, 0.5f),
                         When(SpawnRow(0, "kept", kEnemy), FLAG_TYPE::Hp, RELATION_TYPE::Less, 0.3f)}),
                   {HitEnemyCircle(3, 4), HitEnemyCircle(4, 2)},  // 0.6 at 3 s, 0.4 at 4 s
                   8,
                   {{"waits", 4}, {"dropped", -1}, {"kept", 6}}},
        ScriptCase{"ATargetRowSpawnsOnlyWhileItsTargetLives",
                   // The boss is alive once its summon countdown (1 s) is over.
                   Rows({SpawnRow(0, "boss", kEnemy), Target(SpawnRow(2, "guard", kEnemy), "boss"),
                         Target(SpawnRow(2, "late guard", kEnemy), "boss"), Target(SpawnRow(0, "nobody's", kEnemy), "ghost"),
                         Target(SpawnRow(0, "unborn", kEnemy), "newcomer"), SpawnRow(1, "newcomer", kEnemy),
                         Target(SpawnRow(0, "too soon", kEnemy), "newcomer")}),
                   {Kill(3, "boss")},
                   6,
                   {{"boss", 0}, {"guard", 2}, {"late guard", -1}, {"nobody's", -1}, {"unborn", -1}, {"too soon", -1}}},
        ScriptCase{"AUniqueEnemyStandingIsSkippedByTheScriptButRetriedWhenDeferred",
                   Rows({SpawnRow(0, "one", kUnique), SpawnRow(1, "two", kUnique),
                         When(SpawnRow(0, "three", kUnique), FLAG_TYPE::Time, RELATION_TYPE::Less, 2)}),
                   {Gone(5, "one")},
                   8,
                   // "three" is deferred to 2 s, then retried every frame until "one" is gone.
                   {{"one", 0}, {"two", -1}, {"three", 5}}},
        ScriptCase{"ATargetWatcherWaitsForItsBattlerToAppearAndThenGo",
                   Rows({[] {
                           auto r = EscapeRow(0, "watch", FLAG_TYPE::Target, "gone");
                           // The watcher starts at 0 while "prey" arrives at 4. If an absent
                           // target counted as gone, the jump would come at once and "after" would
                           // not be seen at 7.
                           r._targetName = "prey";
                           return r;
                         }(),
                         SpawnRow(4, "prey", kEnemy), Barrier(), LabelRow(0, "gone"), SpawnRow(0, "after", kEnemy)}),
                   {Kill(7, "prey")},
                   10,
                   {{"prey", 4}, {"after", 7}}},
        ScriptCase{"AnEscapeRowOfTheSameNameReplacesTheWatcherAndRemoveDeletesIt",
                   Rows({[] {
                           auto r = EscapeRow(0, "w", FLAG_TYPE::Time, "one");
                           // Left alone, this watcher would jump at 2 s and bring "by one".
                           r._elapsedTime = 2;
                           return r;
                         }(),
                         [] {
                           auto r = EscapeRow(1, "w", FLAG_TYPE::Time, "two");
                           // Counted from the replacement: 1 + 3 = 4 s. Keeping the first
                           // watcher's start would give 3 s instead.
                           r._elapsedTime = 3;
                           return r;
                         }(),
                         [] {
                           auto r = EscapeRow(0, "x", FLAG_TYPE::Time, "three");
                           // Would jump at 1 + 1 = 2 s, ahead of "two"; the Remove row that
                           // follows is due in the same moment and prevents it.
                           r._elapsedTime = 1;
                           return r;
                         }(),
                         EscapeRow(0, "x", FLAG_TYPE::Remove, ""), Barrier(), LabelRow(0, "one"), SpawnRow(0, "by one", kEnemy),
                         Barrier(), LabelRow(0, "two"), SpawnRow(0, "by two", kEnemy), Barrier(), LabelRow(0, "three"),
                         SpawnRow(0, "by three", kEnemy)}),
                   {},
                   8,
                   // "w" was replaced at 1 s by a watcher of 3 s; "x" was removed at once.
                   {{"by one", -1}, {"by two", 4}, {"by three", -1}}},
        ScriptCase{"AJumpToALabelNobodyCarriesIsIgnored",
                   Rows({JumpRow(1, "nowhere"), SpawnRow(1, "next", kEnemy)}), {}, 4, {{"next", 2}}},
        ScriptCase{"ASpawnGroupWithNothingEligibleSpawnsNothing",
                   Rows({SpawnRow(0, "one", kUnique), SpawnRow(1, "group", kGroup),
                         When(SpawnRow(0, "deferred group", kGroup), FLAG_TYPE::Time, RELATION_TYPE::Less, 2)}),
                   {Gone(3, "one")},
                   5,
                   {{"group", -1}, {"deferred group", 3}}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

HandOptions NotBegun() {
  HandOptions o;
  o.begin = false;
  return o;
}

TEST(StageScript, ARandomHeightLiesBetweenTheRowsBoundsAtTheEnemyEdge) {
  std::vector<RVstageDBDataCommand> rows;
  // Due times add up, so the last of the 40 rows comes at 4 s, a second before the count is taken
  // at 5 s.
  for (int i = 0; i < 40; ++i) rows.push_back(SpawnRow(0.1f, "", kEnemy, {100, -100, 1}));
  HandOptions o;
  HandFixture f(WithScript(rows), o);
  // Nobody has spawned yet, as the first row is due at 0.1 s. The exact x check below needs
  // battlers that have not moved from the edge.
  f.registry().SetEnabledAction(false);
  f.StepUntil(5);
  // Each starts beyond the opposite bound, so the first battler replaces both; with no battlers
  // the spread checks fail.
  float low = 1000, high = -1000;
  int n = 0;
  for (RVActor* a : f.registry().list())
    if (auto* b = dynamic_cast<RVBattler*>(a); b && !b->isPlayer()) {
      EXPECT_EQ(b->localPosition().x, RVBattleLayout::kEnemyEdgeX);
      low = std::min(low, b->localPosition().y);
      high = std::max(high, b->localPosition().y);
      ++n;
    }
  EXPECT_EQ(n, 40);
  EXPECT_GE(low, -100.0f);
  EXPECT_LE(high, 100.0f);
  // With an even spread, the chance that all 40 heights miss the lowest quarter is 0.75 to the
  // 40th, about 1 in 100,000.
  EXPECT_LT(low, -50.0f) << "the heights spread over the range";
  EXPECT_GT(high, 50.0f);
}

TEST(StageScript, ASpawnGroupDrawsOnlyItsEligibleCards) {
  HandFixture f(WithScript({}), NotBegun());
  // If the cardless slot of weight 7 took part beside the 5, more than half the draws would go
  // wrong. Drawing places nobody, or the unique card would be refused from the second draw on.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(f.cards->RandomSpawn(kGroup), kUnique);
  EXPECT_EQ(f.cards->RandomSpawn(DATA::group_w01_monster), DATA::none) << "a group without a row";
  f.registry().Spawn(0, "", 0, kUnique, {0, 0, 0});
  EXPECT_EQ(f.cards->RandomSpawn(kGroup), DATA::none) << "its one card is unique and standing";
}

TEST(StageScript, JumpsThatLoopWithoutTimeStopForTheFrameAndGoOnInTheNext) {
  // Declared before the fixture so that it is listening during the fixture's construction and
  // outlives it.
  engine::testing::LogCapture log;
  HandFixture f(WithScript({LabelRow(0, "spin"), Row(0, EVENT_TYPE::Label), JumpRow(0, "spin")}), NotBegun());
  f.cards->Begin();  // the first frame's rows: stops at the bound instead of spinning for ever
  EXPECT_TRUE(f.cards->isStarted());
  f.Step(3);
  int warnings = 0;
  // Each matching line adds 1. The text must stay in step with the wording of the logged warning.
  for (const std::string& line : log.lines) warnings += line.find("without battle time passing") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "said once a battle";
  // The battle goes on around it.
  EXPECT_GT(f.cards->timeCounter(), 0.0);
}

TEST(StageScript, ClearStartsTheScriptOverWithEmptyWatchers) {
  // One row for each kind of state Clear must empty: a watcher, a spawn deferred to 50 s and a
  // pause. All are due at 0, so a single step runs them.
  HandFixture f(WithScript({EscapeRow(0, "w", FLAG_TYPE::Hp, "x"),
                            When(SpawnRow(0, "later", kEnemy), FLAG_TYPE::Time, RELATION_TYPE::Less, 50), Row(0, EVENT_TYPE::Pause)}));
  f.Step();
  // These three checks prove there is something to clear; without them the ones after Clear would
  // also pass for a script that had not run.
  EXPECT_EQ(f.cards->escapeChecker().container().size(), 1u);
  EXPECT_EQ(f.cards->spawnChecker().list().size(), 1u);
  EXPECT_TRUE(f.cards->isPaused());
  f.cards->Clear();
  EXPECT_TRUE(f.cards->escapeChecker().container().empty());
  EXPECT_TRUE(f.cards->spawnChecker().list().empty());
  EXPECT_FALSE(f.cards->isPaused());
  EXPECT_FALSE(f.cards->isStarted());
  EXPECT_EQ(f.cards->currentIndex(), 0);
  EXPECT_EQ(f.cards->timeCounter(), 0.0);
}

}  // namespace
