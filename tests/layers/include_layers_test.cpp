// The layers of the tree, checked on every #include "..." of the sources: a folder includes only
// itself and the folders below it, and the three scenes reach each other only through the small
// interface headers (*_api.h) that the called scene owns.
//
//   engine  <  common  <  data  <  framework  <  battle, menu, title  <  app
//
// tools/, tests/, bench/ and fuzz/ may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Rank of each layer; scenes share one rank and may not include each other.
const std::map<std::string, int>& Ranks() {
  static const std::map<std::string, int> ranks = {
      {"engine", 0}, {"common", 1}, {"data", 2}, {"framework", 3},
      {"battle", 4}, {"menu", 4},   {"title", 4}, {"app", 5}};
  return ranks;
}

std::string TopFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsSceneApi(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  return name.size() > 6 && name.compare(name.size() - 6, 6, "_api.h") == 0;
}

// Whether the source at `from` (a path from the tree's root) may include `to`.
bool IncludeAllowed(const std::string& from, const std::string& to) {
  const auto& ranks = Ranks();
  const auto f = ranks.find(TopFolder(from));
  if (f == ranks.end()) return true;  // tools, tests, bench, fuzz
  const auto t = ranks.find(TopFolder(to));
  if (t == ranks.end()) return false;  // a game source including a tool or a test
  if (f->first == t->first) return true;
  if (t->second < f->second) return true;
  if (t->second == f->second && f->second == ranks.at("battle")) return IsSceneApi(to);
  return false;
}

struct Case {
  const char* from;
  const char* to;
  bool allowed;
};

class IncludeRule : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeRule, FollowsTheLayers) {
  const Case c = GetParam();
  EXPECT_EQ(IncludeAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRule,
    ::testing::Values(Case{"data/main_info.cpp", "common/nrbf.h", true},
                      Case{"data/main_info.cpp", "framework/game_manager.h", false},
                      Case{"common/utility.cpp", "data/data_id.h", false},
                      Case{"engine/ui/label.cpp", "framework/const.h", false},
                      Case{"framework/card_base.h", "data/card_table.h", true},
                      Case{"battle/field/actor.cpp", "menu/cards/enhance.h", false},
                      Case{"battle/result/game_over.cpp", "menu/guide/guide_api.h", true},
                      Case{"menu/main_menu_scene.cpp", "title/tutorial/tutorial_api.h", true},
                      Case{"title/title_scene.cpp", "battle/battle_api.h", true},
                      Case{"battle/main_game_scene.cpp", "battle/hand/card_manager.h", true},
                      Case{"framework/window.h", "battle/battle_api.h", false},
                      Case{"battle/x.cpp", "app/y.h", false},
                      Case{"battle/x.cpp", "tests/support/headless.h", false},
                      Case{"app/main.cpp", "title/title_scene.h", true},
                      Case{"tools/rvtool/main.cpp", "data/game_data.h", true}));

TEST(IncludeLayers, NoSourceIncludesAboveItsLayer) {
  const fs::path root = RV_SOURCE_DIR;
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  int files = 0;
  for (const auto& [folder, rank] : Ranks()) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      const std::string from = fs::relative(e.path(), root).generic_string();
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string to = m[1];
        if (to.find('/') == std::string::npos) continue;  // a system or generated header
        EXPECT_TRUE(IncludeAllowed(from, to)) << from << ":" << n << " includes " << to
                                              << ", which is above its layer (see the table at the top of this file)";
      }
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
