// The 27 built-in scripts as the game holds them: each as long as its table row says, each ending
// on End with every operand of the right kind and none over, the 177 tutorial lines said once each
// in message order, the clear flags each sets, the battle's operations only in battle scripts, and
// only the scene objects of the table below lifted, each in the scripts the table names.
#include "title/tutorial/tutorial_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "title/tutorial/script_parser.h"

namespace {

// What one script must look like. The token count covers opcodes, operands and spoken lines
// together, and `sets` lists the clear flags in the order the script sets them.
struct Row {
  TUTORIAL id;
  RVTutorialScene scene;
  int tokens;
  std::vector<TUTORIAL_ID> sets;
};

using enum RVTutorialScene;
// The row order matters as well as the contents: the test of the spoken lines joins the scripts in
// this order and compares the result with the message table. A row moved elsewhere would still
// pass its own checks but break that one.
const Row kRows[] = {
    {TUTORIAL::GameStartA, Battle, 119, {}},
    {TUTORIAL::GameStartB, Battle, 39, {TUTORIAL_ID::GameStart}},
    {TUTORIAL::MainMenuA, Hub, 30, {}},
    {TUTORIAL::WorldSelect, Hub, 11, {}},
    {TUTORIAL::StageSelect, Hub, 29, {}},
    {TUTORIAL::StageInfoA, Hub, 28, {}},
    {TUTORIAL::DeckSelect, Hub, 33, {TUTORIAL_ID::MainMenu}},
    {TUTORIAL::BattleA, Battle, 94, {TUTORIAL_ID::BattleA}},
    {TUTORIAL::MainMenuB, Hub, 11, {}},
    {TUTORIAL::StageInfoB, Hub, 35, {}},
    {TUTORIAL::DeckSelectB, Hub, 24, {TUTORIAL_ID::DeckSelect}},
    {TUTORIAL::BattleB, Battle, 50, {TUTORIAL_ID::BattleB}},
    {TUTORIAL::MainMenuC, Hub, 24, {}},
    {TUTORIAL::CardGetA, Hub, 51, {}},
    {TUTORIAL::CardGetB, Hub, 63, {TUTORIAL_ID::CardGet}},
    {TUTORIAL::MainMenuD, Hub, 18, {}},
    {TUTORIAL::Collection, Hub, 69, {}},
    {TUTORIAL::DeckSelectC, Hub, 41, {}},
    {TUTORIAL::DeckEdit, Hub, 44, {TUTORIAL_ID::DeckEdit}},
    {TUTORIAL::MainMenuE, Hub, 11, {TUTORIAL_ID::MainMenu2}},
    {TUTORIAL::BattleC, Battle, 38, {TUTORIAL_ID::BattleC}},
    {TUTORIAL::MainMenuF, Hub, 18, {}},
    {TUTORIAL::PowerUp, Hub, 59, {}},
    {TUTORIAL::CardEdit, Hub, 9, {}},
    {TUTORIAL::EnhanceA, Hub, 33, {TUTORIAL_ID::PowerUp}},
    {TUTORIAL::EnhanceB, Hub, 9, {}},
    {TUTORIAL::MainMenuG, Hub, 17, {TUTORIAL_ID::Last}},
};

// The scene objects the scripts lift, with the scripts that lift each.
const std::map<std::string, std::pair<RVTutorialScene, std::set<TUTORIAL>>>& LiftedObjects() {
  using T = TUTORIAL;
  // The table is built on the first call and kept, so the references and iterators taken from it
  // in the tests stay valid.
  static const std::map<std::string, std::pair<RVTutorialScene, std::set<TUTORIAL>>> table = {
      {"Card", {Hub, {T::DeckEdit}}},
      {"CardButton", {Hub, {T::PowerUp}}},
      {"CardGetButton", {Hub, {T::MainMenuC}}},
      {"CardManager", {Battle, {T::GameStartA}}},
      {"ChangeButton", {Battle, {T::BattleA}}},
      {"ChangeManaB", {Battle, {T::BattleA}}},
      {"ChangeManaG", {Battle, {T::BattleA}}},
      {"ChangeManaR", {Battle, {T::BattleA}}},
      {"ChangeManaY", {Battle, {T::BattleA}}},
      {"CircleButton", {Hub, {T::PowerUp}}},
      {"CollectionButton", {Hub, {T::MainMenuD}}},
      {"CrushButton", {Hub, {T::Collection}}},
      {"DeckSelectEditButton", {Hub, {T::DeckSelectC}}},
      {"DeckSelectItem3", {Hub, {T::DeckSelectC}}},
      {"DeckSelectOkButton", {Hub, {T::DeckSelect}}},
      {"DuplicateButton", {Hub, {T::Collection}}},
      {"EditButton", {Hub, {T::Collection}}},
      {"EnhanceCardBase", {Hub, {T::EnhanceA}}},
      {"EnhanceCrumbBase", {Hub, {T::EnhanceA}}},
      {"LookButton", {Hub, {T::Collection}}},
      {"ManaGauges", {Battle, {T::GameStartA}}},
      {"NormalButton", {Hub, {T::CardGetB}}},
      {"Params", {Hub, {T::CardGetB}}},
      {"PlayerCircle", {Battle, {T::GameStartA}}},
      {"PowerUpButton", {Hub, {T::MainMenuF}}},
      {"RandomButton", {Hub, {T::CardGetA}}},
      {"Rank", {Hub, {T::PowerUp}}},
      {"ShuffleButton", {Hub, {T::CardGetA}}},
      {"SpecialButton", {Hub, {T::CardGetB}}},
      {"StageInfoMainBase", {Hub, {T::StageInfoB}}},
      {"StageInfoManaBase", {Hub, {T::StageInfoB}}},
      {"StageInfoOkButton", {Hub, {T::StageInfoA}}},
      {"StageSelectItem0", {Hub, {T::StageSelect}}},
      {"StageSelectItem1", {Hub, {T::StageSelect}}},
      {"WarButton", {Hub, {T::MainMenuA}}},
  };
  return table;
}

// One opcode of a script with its operands.
struct Step {
  const RVTutorialOpcode* op = nullptr;  // null: a line
  MSG line = MSG::Invalid;
  // Holds as many tokens as the opcode's operandCount, because Steps gives up before storing a
  // step that is cut off. It is empty for a line.
  std::vector<RVTutorialToken> operands;
};

// Reads a script the way the interpreter does, failing on any token out of place.
std::vector<Step> Steps(TUTORIAL id) {
  const auto tokens = RVTutorialData::Get(id);
  std::vector<Step> out;
  // The loop header has no increment: the body moves i past the token it reads and then past that
  // opcode's operands. At least one token is used on each pass, so the loop ends. The failure
  // texts say i - 1 because i already stands past the token.
  for (std::size_t i = 0; i < tokens.size();) {
    const RVTutorialToken& t = tokens[i++];
    if (t.kind == RVTokenKind::Message) {
      out.push_back({nullptr, t.as<MSG>(), {}});
      continue;
    }
    // A token outside an opcode is reported and passed over, and reading goes on so that later
    // faults in the same script show as well.
    if (t.kind != RVTokenKind::Event) {
      ADD_FAILURE() << EnumName(id) << " token " << i - 1 << " stands outside an opcode";
      continue;
    }
    Step s{RVFindOpcode(t.value), MSG::Invalid, {}};
    // Reading has to stop here. Without the opcode's entry the number of its operands is unknown,
    // and so is the place of the next opcode.
    if (!s.op) {
      ADD_FAILURE() << EnumName(id) << " token " << i - 1 << " is no opcode";
      return out;
    }
    for (int k = 0; k < s.op->operandCount; ++k) {
      // Tested before tokens[i] is read, as a script cut short would otherwise be read past its
      // end.
      if (i >= tokens.size()) {
        ADD_FAILURE() << EnumName(id) << ": " << s.op->name << " is cut off";
        return out;
      }
      // This is an EXPECT because GoogleTest's fatal assertions can't be used in a function that
      // returns a value. An operand of the wrong kind is still taken below, so the next opcode is
      // looked for in the right place.
      EXPECT_EQ(tokens[i].kind, s.op->operands[static_cast<std::size_t>(k)])
          << EnumName(id) << ": " << s.op->name << " operand " << k + 1;
      s.operands.push_back(tokens[i++]);
    }
    out.push_back(s);
  }
  return out;
}

// The steps that need a running battle. In a hub script there is none to receive them, so the
// length test refuses them there. It is a one-way rule: battle scripts may use the other opcodes
// too.
bool IsBattleOpcode(TUTORIAL_EVENT e) {
  switch (e) {
    case TUTORIAL_EVENT::Spawn:
    case TUTORIAL_EVENT::SpawnWait:
    case TUTORIAL_EVENT::Mana:
    case TUTORIAL_EVENT::CardBegin:
    case TUTORIAL_EVENT::CardEnabled:
    case TUTORIAL_EVENT::CardChange:
    case TUTORIAL_EVENT::SetEnabledAction:
    case TUTORIAL_EVENT::SetEnabledSequence: return true;
    default: return false;
  }
}

class Script : public ::testing::TestWithParam<Row> {};

TEST_P(Script, HasItsLengthEndsOnEndAndSetsItsFlags) {
  const Row row = GetParam();
  const auto scripts = RVTutorialData::Scripts();
  // The size is checked first and fatally, because the next line uses the script's id as an index
  // into the table.
  ASSERT_EQ(scripts.size(), static_cast<std::size_t>(kTutorialCount));
  const RVTutorialScriptInfo& info = scripts[static_cast<std::size_t>(row.id)];
  // Confirms that the entry found at an id's index really carries that id, which each lookup by
  // index depends on.
  EXPECT_EQ(info.id, row.id);
  EXPECT_EQ(info.scene, row.scene);
  EXPECT_EQ(RVTutorialData::Get(row.id).size(), static_cast<std::size_t>(row.tokens));

  const std::vector<Step> steps = Steps(row.id);
  ASSERT_FALSE(steps.empty());
  // A null op would mean that the script ends on a spoken line, and the next check reads through
  // the pointer.
  ASSERT_NE(steps.back().op, nullptr);
  EXPECT_EQ(steps.back().op->event, TUTORIAL_EVENT::End) << "the last step";
  std::vector<TUTORIAL_ID> sets;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (!s.op) {
      // Every line waits for a tap.
      ASSERT_LT(i + 1, steps.size());
      // The op is tested before it is read through, as two lines in a row would leave it null in
      // the second step.
      EXPECT_TRUE(steps[i + 1].op && steps[i + 1].op->event == TUTORIAL_EVENT::Tap) << "after line " << i;
      continue;
    }
    if (s.op->event == TUTORIAL_EVENT::End) {
      // Together with the check of the last step this allows exactly one End, at the very end.
      EXPECT_EQ(i + 1, steps.size()) << "End before the last step";
    }
    if (s.op->event == TUTORIAL_EVENT::SetClear) sets.push_back(s.operands[0].as<TUTORIAL_ID>());
    if (row.scene == Hub) {
      EXPECT_FALSE(IsBattleOpcode(s.op->event)) << s.op->name << " in a hub script";
    }
    // Neither the stops nor a spawn of the stage's own are in the built-in scripts.
    EXPECT_NE(s.op->event, TUTORIAL_EVENT::In);
    EXPECT_NE(s.op->event, TUTORIAL_EVENT::Out);
    EXPECT_NE(s.op->event, TUTORIAL_EVENT::Spawn);
  }
  // Comparing vectors makes order and repetition count. A flag set twice or in another place
  // fails, even when the same flags are set in the end.
  EXPECT_EQ(sets, row.sets);
}

TEST_P(Script, LiftsOnlyTheObjectsOfItsSceneAndPutsBackOnlyWhatItLifted) {
  const Row row = GetParam();
  // Counts what is lifted at this point of the script. It is a multiset because a name may be
  // lifted more than once. What is left in it after the loop is no failure, since End puts back
  // objects still lifted.
  std::multiset<std::string> up;
  for (const Step& s : Steps(row.id)) {
    if (!s.op || (s.op->event != TUTORIAL_EVENT::Active && s.op->event != TUTORIAL_EVENT::Deactive)) continue;
    const std::string name(s.operands[0].text);
    const auto it = LiftedObjects().find(name);
    // Fatal, because the iterator is read just below.
    ASSERT_NE(it, LiftedObjects().end()) << EnumName(row.id) << " lifts \"" << name << "\", which no scene has";
    EXPECT_EQ(it->second.first, row.scene) << name;
    EXPECT_TRUE(it->second.second.count(row.id)) << EnumName(row.id) << " is not listed as lifting " << name;
    if (s.op->event == TUTORIAL_EVENT::Active) {
      up.insert(name);
    } else {
      ASSERT_TRUE(up.count(name)) << EnumName(row.id) << " puts back \"" << name << "\" without lifting it";
      // Erasing through the iterator removes one entry. Erasing by name would remove them all, and
      // a second Deactive for a name lifted twice would then fail wrongly.
      up.erase(up.find(name));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Script, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(EnumName(info.param.id)); });

TEST(Scripts, EveryListedObjectIsLiftedByTheScriptsThatListIt) {
  std::map<std::string, std::set<TUTORIAL>> lifted;
  for (const Row& row : kRows)
    for (const Step& s : Steps(row.id))
      if (s.op && s.op->event == TUTORIAL_EVENT::Active) lifted[std::string(s.operands[0].text)].insert(row.id);
  // The reverse of the check above: there each lift has to be in the table, here each table entry
  // has to be lifted. For a name no script lifts, lifted[name] makes an empty set, which differs
  // from the listed one and fails.
  for (const auto& [name, where] : LiftedObjects()) EXPECT_EQ(lifted[name], where.second) << name;
}

TEST(Scripts, SayEveryTutorialLineOnceInMessageOrder) {
  std::vector<MSG> said;
  for (const Row& row : kRows)
    for (const Step& s : Steps(row.id))
      if (!s.op) said.push_back(s.line);
  std::vector<MSG> lines;
  for (const RVMessageRow& r : RVMessageRows(MSG_TYPE::Tutorial)) lines.push_back(r.id);
  EXPECT_EQ(lines.size(), 177u);
  // One comparison covers a line that is missing, said twice or said out of order. The fixed count
  // above it guards against both sides shrinking together.
  EXPECT_EQ(said, lines);
}

TEST(Scripts, TheBuiltTableIsTheCompiledSource) {
  // The source text is read when the test runs, so a change to it that has not reached the built
  // table shows up here.
  const std::filesystem::path source = std::filesystem::path(RV_SOURCE_DIR) / "title/tutorial/scripts.txt";
  std::ifstream in(source);
  ASSERT_TRUE(in) << source;
  std::stringstream text;
  text << in.rdbuf();
  const RVParsedTutorialScripts parsed = RVParseTutorialScripts(text.str(), "scripts.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
  ASSERT_EQ(parsed.scripts.size(), static_cast<std::size_t>(kTutorialCount));
  for (const RVParsedTutorialScript& s : parsed.scripts) {
    const auto built = RVTutorialData::Get(s.id);
    // The four-iterator form of std::equal also compares the lengths. The three-iterator form
    // would read past the end of the parsed tokens if the built script were longer.
    EXPECT_TRUE(std::equal(built.begin(), built.end(), s.tokens.begin(), s.tokens.end())) << EnumName(s.id);
  }
}

TEST(Scripts, GameStartAWaitsForThePlayersFirstSummonToStartGameStartB) {
  const std::vector<Step> steps = Steps(TUTORIAL::GameStartA);
  int waits = 0;
  for (const Step& s : steps)
    if (s.op && s.op->event == TUTORIAL_EVENT::SpawnWait) {
      ++waits;
      EXPECT_EQ(s.operands[0].text, "");
      EXPECT_EQ(s.operands[1].as<TUTORIAL>(), TUTORIAL::GameStartB);
    }
  // The checks in the loop are skipped when there is no SpawnWait at all, so the count is what
  // makes them binding.
  EXPECT_EQ(waits, 1);
  // It ends without "OnTutorialEnd", so the battle's buttons stay off until GameStartB has run.
  EXPECT_FALSE(steps.back().operands[1].asBool());
}

TEST(Scripts, ANumberThatIsNoScriptHasNoTokens) {
  // The scripts are numbered 0 to 26, so 27 is the first number past the end and -1 the first
  // before the start. Both must give an empty range instead of indexing outside the table.
  EXPECT_TRUE(RVTutorialData::Get(static_cast<TUTORIAL>(27)).empty());
  EXPECT_TRUE(RVTutorialData::Get(static_cast<TUTORIAL>(-1)).empty());
}

}  // namespace
