#pragma once
// The tutorial script compiler: reads the scripts' text (title/tutorial/scripts.txt) and makes
// their token arrays. The build runs it once (tools/tutorialc), writes the arrays out as a C++
// source of the game, and stops with the file and line of every fault it finds, so a script with
// an unknown opcode, a wrong operand or no End never reaches the game.
//
// The text, one step a line ('#' starts a comment line):
//   script GameStartA battle          a script, in TUTORIAL order, and its scene (battle or hub)
//     say Tutorial_GameStartA000      the guide says the line, then the run waits for a tap
//     say Tutorial_X000 to Tutorial_X011   the same for every line from the first to the last,
//                                      names that differ only in their last three digits
//     SetFromAndTo (-334, -450, 0), (-334, -150, 0)   an opcode and its operands, comma separated
//     End true, false                  the last step of every script
// Operands: true or false; seconds as decimal numbers; vectors (x, y, z); names in double quotes
// ("" is the empty name); enum operands by their names (TUTORIAL, TUTORIAL_ID,
// TUTORIAL_EVENT_ARG, MANA_TYPE, DATA); integers.
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "title/tutorial/tutorial_data.h"

struct RVParsedTutorialScript {
  TUTORIAL id{};
  RVTutorialScene scene = RVTutorialScene::Hub;
  int line = 0;                        // the "script" line
  std::vector<RVTutorialToken> tokens;
  std::vector<int> tokenLines;         // the line of each token
};

struct RVParsedTutorialScripts {
  RVParsedTutorialScripts() = default;
  RVParsedTutorialScripts(RVParsedTutorialScripts&&) = default;
  RVParsedTutorialScripts& operator=(RVParsedTutorialScripts&&) = default;
  RVParsedTutorialScripts(const RVParsedTutorialScripts&) = delete;  // tokens view `strings`

  std::vector<RVParsedTutorialScript> scripts;  // in TUTORIAL order when there are no errors
  std::vector<std::string> errors;              // "file:line: what is wrong"
  std::list<std::string> strings;               // the names the String tokens view
  bool ok() const { return errors.empty(); }
};

// Compiles the text; `file` names it in the errors. Every one of the 27 scripts must be there,
// once, in TUTORIAL order.
RVParsedTutorialScripts RVParseTutorialScripts(std::string_view text, std::string_view file);

// The C++ source of the game's script table (tutorial_data.h) for compiled scripts.
std::string RVTutorialScriptsToCpp(const RVParsedTutorialScripts& parsed, std::string_view sourceName);

std::string_view RVTutorialSceneName(RVTutorialScene scene);
