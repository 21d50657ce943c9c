// tutorialc: the tutorial script compiler. Reads the tutorial scripts (title/tutorial/scripts.txt,
// notation in title/tutorial/script_parser.h) and writes their token arrays as a C++ source of the
// game. Every fault is reported as FILE:LINE: message and fails the run, so the build stops
// before a bad script reaches the game.
//
// Usage: tutorialc SCRIPTS OUT.cpp
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "title/tutorial/script_parser.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tutorialc SCRIPTS OUT.cpp\n";
    return 2;
  }
  const fs::path source = argv[1], out = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source.string() << ": cannot read the tutorial scripts\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const RVParsedTutorialScripts parsed = RVParseTutorialScripts(text.str(), source.string());
  for (const std::string& e : parsed.errors) std::cerr << e << "\n";
  if (!parsed.ok()) return 1;

  const std::string cpp = RVTutorialScriptsToCpp(parsed, source.filename().string());
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  std::ofstream o(out, std::ios::binary | std::ios::trunc);
  o << cpp;
  if (!o.flush()) {
    std::cerr << out.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}
