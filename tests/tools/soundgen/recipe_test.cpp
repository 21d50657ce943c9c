// The recipe table: levels by kind, each effect's kind, and the line a mistake is on.
#include "tools/soundgen/recipe.h"

#include <gtest/gtest.h>

#include <string>

namespace soundgen {
namespace {

// Each line ends in a newline so that a test can append its own lines directly. The failing tables
// below spell out their own levels instead, which keeps their expected line numbers counted from
// their own first line.
const std::string kLevels =
    "level music loudness=-22 peak=-3\n"
    "level impact loudness=-16 peak=-1\n"
    "level interface loudness=-18 peak=-1\n"
    "level jingle loudness=-16 peak=-1\n";

TEST(Recipes, LevelsAndKindsAreRead) {
  std::string error;
  auto table = ParseRecipes(kLevels +
                                "music BGM_Battle01 key=A mode=minor tempo=132 style=battle seed=101 lead=square\n"
                                "music BGM_Battle02 key=A mode=minor tempo=150 style=boss seed=102 lead=saw form=drop\n"
                                "effect SE_Battle_01_Playknock kind=impact\n"
                                "  noise start=0 length=0.012 from=9000 highpass=1500 gain=0.5\n"
                                "end\n",
                            "sounds.txt", &error);
  // Stops the test when parsing failed, because the checks below dereference the table.
  ASSERT_TRUE(table) << error;
  ASSERT_EQ(table->sounds.size(), 3u);
  // BGM_Battle01 names no form, so this pins the value filled in when the setting is left out.
  EXPECT_EQ(table->sounds[0].musicRecipe.form, "arch");
  EXPECT_EQ(table->sounds[1].musicRecipe.form, "drop");
  // Music and effects share one list in the order of the text, so the effect after two pieces is
  // at index 2.
  EXPECT_EQ(table->sounds[2].effect.kind, "impact");
  EXPECT_FLOAT_EQ(table->sounds[2].effect.layers[0].highpass, 1500);
  EXPECT_FLOAT_EQ(table->levels.at("music").loudness, -22);
  EXPECT_FLOAT_EQ(table->levels.at("impact").peak, -1);
}

struct BadTable {
  std::string text;
  std::string error;
};

class BadRecipes : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadRecipes, FailWithTheLineAndWhy) {
  std::string error;
  // The file name is only a label for the messages; the text comes from the parameter.
  EXPECT_FALSE(ParseRecipes(GetParam().text, "sounds.txt", &error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecipes,
    ::testing::Values(
        BadTable{"effect SE_X\n  tone sine start=0 length=0.1 from=440 gain=0.5\nend\n",
                 "sounds.txt:1: an effect needs kind=impact, interface or jingle"},
        BadTable{"effect SE_X kind=loud\n", "sounds.txt:1: an effect needs kind=impact, interface or jingle"},
        BadTable{"level impact loudness=-16 peak=-1\nlevel impact loudness=-12 peak=-1\n",
                 "sounds.txt:2: a second level for impact"},
        BadTable{"level boss loudness=-16 peak=-1\n",
                 "sounds.txt:1: expected: level <music|impact|interface|jingle> loudness=<LUFS> peak=<dBFS>"},
        BadTable{"level jingle loudness=-16\n", "sounds.txt:1: peak=<-40..0 dBFS> needed"},
        BadTable{"level jingle loudness=6 peak=-1\n", "sounds.txt:1: loudness=<-70..0 LUFS> needed"},
        BadTable{"level impact loudness=-16 peak=-1\n"
                 "effect SE_X kind=jingle\n  tone sine start=0 length=0.1 from=440 gain=0.5\nend\n",
                 "sounds.txt:2: no \"level jingle\" line for SE_X"},
        BadTable{"effect SE_X kind=impact\n  tone sine start=0 length=0.1 from=440 gain=0.5 highpass=300\nend\n",
                 "sounds.txt:2: unknown setting highpass"},
        BadTable{"music BGM_X key=A tempo=120 seed=1 form=sonata\n", "sounds.txt:1: form must be arch, drop or intro"}));

}  // namespace
}  // namespace soundgen
