// The tutorial script compiler: what it makes of each notation, and a fault of each kind reported
// at its file and line.
#include "title/tutorial/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = RVTutorialToken;

// The 27 scripts, each only "End true, true", as lines; lines[0] is line 1.
std::vector<std::string> MinimalLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < kTutorialCount; ++i) {
    lines.push_back("script " + std::string(EnumName(static_cast<TUTORIAL>(i))) + " hub");
    lines.push_back("  End true, true");
  }
  return lines;
}
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}
// The minimal scripts with `steps` placed before the End of the first script (GameStartA).
std::string WithSteps(const std::vector<std::string>& steps) {
  std::vector<std::string> lines = MinimalLines();
  lines.insert(lines.begin() + 1, steps.begin(), steps.end());
  return Join(lines);
}

TEST(ScriptParser, ReadsEveryNotation) {
  const std::string text = "# a comment\n\n" + WithSteps({
                               "  SetFromAndTo (-334, -450, 0), (-334, -150, 0)\r",
                               "  # a comment inside a script",
                               "  Wait 0.2",
                               "  Wait 1",
                               "  SpawnWait \"\", GameStartB",
                               "  Active \"CardManager\"",
                               "  say Tutorial_GameStartA000",
                               "  say Tutorial_GameStartA010 to Tutorial_GameStartA011",
                               "  Mana Yellow",
                               "  Event DeckSelectB",
                               "  SetClear MainMenu2",
                               "  GetDiamond 10",
                               "  Spawn \"Boss\", zonbi, (1.5, -2, 0)",
                           });
  const RVParsedTutorialScripts parsed = RVParseTutorialScripts(text, "test.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
  ASSERT_EQ(parsed.scripts.size(), static_cast<std::size_t>(kTutorialCount));
  const RVParsedTutorialScript& s = parsed.scripts[0];
  EXPECT_EQ(s.id, TUTORIAL::GameStartA);
  EXPECT_EQ(s.scene, RVTutorialScene::Hub);
  EXPECT_EQ(s.line, 3);
  using E = TUTORIAL_EVENT;
  // The operand's kind comes from the opcode, not from how the number is written: "Wait 1" gives a
  // Float just as "Wait 0.2" does. A say becomes a Message and a Tap, and a run repeats that pair
  // for each line in it, so A010 to A011 gives four tokens.
  const std::vector<RVTutorialToken> want = {
      T::Op(E::SetFromAndTo), T::Vector({-334, -450, 0}), T::Vector({-334, -150, 0}),
      T::Op(E::Wait), T::Float(0.2f),
      T::Op(E::Wait), T::Float(1.0f),
      T::Op(E::SpawnWait), T::String(""), T::Tutorial(TUTORIAL::GameStartB),
      T::Op(E::Active), T::String("CardManager"),
      T::Message(MSG::Tutorial_GameStartA000), T::Op(E::Tap),
      T::Message(MSG::Tutorial_GameStartA010), T::Op(E::Tap), T::Message(MSG::Tutorial_GameStartA011), T::Op(E::Tap),
      T::Op(E::Mana), T::Mana(MANA_TYPE::Yellow),
      T::Op(E::Event), T::EventArg(TUTORIAL_EVENT_ARG::DeckSelectB),
      T::Op(E::SetClear), T::TutorialId(TUTORIAL_ID::MainMenu2),
      T::Op(E::GetDiamond), T::Int(10),
      T::Op(E::Spawn), T::String("Boss"), T::Data(DATA::zonbi), T::Vector({1.5f, -2, 0}),
      T::Op(E::End), T::Bool(true), T::Bool(true)};
  EXPECT_EQ(s.tokens, want);
  // The two vectors run in parallel, one source line for each token. The lengths must match before
  // an index into tokenLines means anything.
  ASSERT_EQ(s.tokenLines.size(), s.tokens.size());
  EXPECT_EQ(s.tokenLines.front(), 4);
  EXPECT_EQ(s.tokenLines[14], 11) << "a run of lines keeps the line of its say";
}

// One faulty text with the line, counted from 1, at which the fault must be reported. The message
// is a part of the expected error text, not the whole of it.
struct Fault {
  const char* name;
  std::string text;
  int line;
  const char* message;
};

// GoogleTest finds this overload by the argument's type and prints the case's name. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ScriptFault : public ::testing::TestWithParam<Fault> {};

TEST_P(ScriptFault, IsReportedAtItsLine) {
  const Fault f = GetParam();
  const RVParsedTutorialScripts parsed = RVParseTutorialScripts(f.text, "test.txt");
  ASSERT_FALSE(parsed.ok());
  const std::string where = "test.txt:" + std::to_string(f.line) + ": ";
  // One error has to meet both conditions: it begins with the file and line, and it holds the
  // message. Further errors are tolerated here, because one mistake may upset what follows it.
  bool found = false;
  for (const std::string& e : parsed.errors)
    found = found || (e.rfind(where, 0) == 0 && e.find(f.message) != std::string::npos);
  // The errors are joined into one text so that a failure shows what the parser reported instead.
  std::string all;
  for (const std::string& e : parsed.errors) all += "\n  " + e;
  EXPECT_TRUE(found) << "want " << where << "..." << f.message << "...; got" << all;
}

std::string Swapped() {
  std::vector<std::string> lines = MinimalLines();
  std::swap(lines[0], lines[2]);
  return Join(lines);
}
std::string Without(std::size_t line) {
  std::vector<std::string> lines = MinimalLines();
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
  return Join(lines);
}
// `text` inserted as line `at` + 1.
std::string Inserted(std::size_t at, const std::string& text) {
  std::vector<std::string> lines = MinimalLines();
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), text);
  return Join(lines);
}
std::string WithLine(std::size_t line, const std::string& text) {
  std::vector<std::string> lines = MinimalLines();
  lines[line - 1] = text;
  return Join(lines);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits. In GapInARun both ends of the run are written in the script, but the error has to name
// the first number missing between them, A012.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScriptFault,
    ::testing::Values(
        Fault{"UnknownOpcode", WithSteps({"  Wiat 0.5"}), 2, "unknown opcode \"Wiat\""},
        Fault{"WrongKind", WithSteps({"  Wait true"}), 2, "Wait: operand 1 should be seconds"},
        Fault{"NumberForABool", WithSteps({"  SetFlip 1"}), 2, "SetFlip: operand 1 should be a bool"},
        Fault{"NameForANumber", WithSteps({"  GetDiamond ten"}), 2, "should be an integer"},
        Fault{"UnknownFlag", WithSteps({"  SetClear Everything"}), 2, "should be a TUTORIAL_ID name"},
        Fault{"UnknownScript", WithSteps({"  SpawnWait \"\", GameStartZ"}), 2, "operand 2 should be a TUTORIAL name"},
        Fault{"UnquotedName", WithSteps({"  Active WarButton"}), 2, "should be a name in double quotes"},
        Fault{"OpenQuote", WithSteps({"  Active \"WarButton"}), 2, "left open"},
        Fault{"ShortVector", WithSteps({"  SetPosition (1, 2)"}), 2, "should be a vector"},
        Fault{"NegativeSeconds", WithSteps({"  Wait -1"}), 2, "seconds cannot be negative"},
        Fault{"TooFewOperands", WithSteps({"  SetFromAndTo (1, 2, 3)"}), 2, "SetFromAndTo takes 2 operands"},
        Fault{"TooManyOperands", WithSteps({"  Open true"}), 2, "Open takes 0 operands, found 1"},
        Fault{"UnknownLine", WithSteps({"  say Tutorial_Nothing000"}), 2, "there is no line Tutorial_Nothing000"},
        Fault{"GapInARun", WithSteps({"  say Tutorial_GameStartA011 to Tutorial_GameStartA100"}), 2,
              "there is no line Tutorial_GameStartA012"},
        Fault{"RunCountingDown", WithSteps({"  say Tutorial_GameStartA005 to Tutorial_GameStartA001"}), 2, "counts down"},
        Fault{"RunOfTwoNames", WithSteps({"  say Tutorial_GameStartA000 to Tutorial_GameStartB002"}), 2,
              "differ only in their last three digits"},
        Fault{"MissingEnd", Without(8), 7, "script WorldSelect does not end with End"},
        Fault{"StepAfterEnd", Inserted(2, "  Open"), 3, "a step after End"},
        Fault{"OutOfOrder", Swapped(), 1, "script GameStartB is out of order"},
        Fault{"MissingScript", Join([] {
                // Dropping the last header and its End leaves 52 of the 54 lines. A script that is
                // absent has no line, so the fault is expected at the last line of the text.
                auto l = MinimalLines();
                l.resize(l.size() - 2);
                return l;
              }()),
              52, "the scripts end before MainMenuG"},
        Fault{"UnknownScene", WithLine(1, "script GameStartA menu"), 1, "the scene is battle or hub"},
        Fault{"UnknownScriptName", WithLine(1, "script Prologue hub"), 1, "unknown script \"Prologue\""},
        Fault{"StepOutsideAScript", "  Open\n" + Join(MinimalLines()), 1, "stands outside a script"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptParser, ReportsEveryFaultNotOnlyTheFirst) {
  const RVParsedTutorialScripts parsed = RVParseTutorialScripts(WithSteps({"  Wiat 1", "  Tap 1", "  Wait x"}), "t");
  // Each of the three steps has one fault, so three errors show two things: the parser goes on
  // after a bad step, and it doesn't report the same step twice.
  EXPECT_EQ(parsed.errors.size(), 3u);
}

}  // namespace
