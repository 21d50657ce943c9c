// The screen gallery: every registered scene and object template opened at 960 x 720 and two
// other screen sizes with the software renderer, drawn, and written to build/screens/ for people
// to look at. A screen fails on any missing sprite, atlas, texture or font, and on a shown label
// without a text (a message that did not resolve). A registered template or scene without a
// gallery entry fails the gallery: add its entry in its subsystem's *_gallery_test.cpp.
#include "gallery/gallery.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/core/world.h"
#include "engine/gfx/missing.h"
#include "engine/gfx/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/fade_manager.h"
#include "menu/cards/fill_slicer.h"
#include "title/tutorial/tutorial_manager.h"

namespace rvgallery {

namespace {
// A run of shots opens the same pictures shot after shot: each file is decoded once a process.
const bool kKeepDecoded = (engine::gfx::Texture::KeepDecodedFiles(true), true);
// A long list fills in one frame, however busy the machine is: a picture does not depend on how
// many slices of real time the fill took (and so in which frame each row asked for its art).
const bool kWholeFills = (RVFillSlicer::clock() = [] { return 0.0; }, true);

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

Add::Add(Entry entry) { Registry().push_back(std::move(entry)); }
const std::vector<Entry>& Entries() { return Registry(); }

std::vector<Shot> Shots(const std::string& subsystem) {
  std::vector<Shot> out;
  for (const Entry& e : Entries())
    if (e.subsystem == subsystem)
      for (const State& s : e.states)
        for (const ScreenSize& size : kSizes) out.push_back({e.key, s.name, size});
  return out;
}

std::string ShotName(const ::testing::TestParamInfo<Shot>& info) {
  std::string n = info.param.key + (info.param.state.empty() ? "" : "_" + info.param.state);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n + "_" + std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
}

void Settle(engine::testing::Headless& game, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    game.Step();
    bool busy = false;
    for (engine::ui::Tween* t : game.world().FindComponents<engine::ui::Tween>()) busy = busy || t->isPlaying();
    if (RVFadeManager* fade = RVFadeManager::instance()) busy = busy || fade->isFading();
    if (!busy) return;
  }
}

void ShowScene(rvtest::ScreenHost& host, const std::string& scene) {
  host.game.LoadScene(scene);
  Settle(host.game);
}

void TutorialTo(rvtest::ScreenHost& host, const std::string& lifted, int maxFrames) {
  auto there = [&lifted](const RVTutorialManager& m) {
    for (const auto& l : m.lifted())
      if (l.object && l.object->name() == lifted) return true;
    return false;
  };
  for (int i = 0; i < maxFrames; ++i) {
    RVTutorialManager* m = RVTutorialManager::instance();
    if (m && there(*m) && (m->isTapWait() || m->isBattleWait())) {
      Settle(host.game);
      return;
    }
    if (m && m->isTapWait()) host.game.Tap({0, 0});
    else host.game.Step();
  }
  ADD_FAILURE() << "the tutorial never waits with " << lifted << " lifted";
}

const State* StateOf(const Shot& shot) {
  for (const Entry& e : Entries())
    if (e.key == shot.key)
      for (const State& s : e.states)
        if (s.name == shot.state) return &s;
  return nullptr;
}

namespace {

TEST(Gallery, EveryRegisteredTemplateAndSceneHasOneEntry) {
  std::map<std::string, int> count;
  for (const Entry& e : Entries()) ++count[e.key];
  for (const auto& [key, n] : count) EXPECT_EQ(n, 1) << "gallery entry " << key << " is added " << n << " times";
  for (const std::string& t : engine::RegisteredTemplates())
    EXPECT_TRUE(count.count(t)) << "template " << t << " has no gallery entry (tests/gallery/*_gallery_test.cpp)";
  for (const std::string& s : engine::RegisteredScenes())
    EXPECT_TRUE(count.count("Scene/" + s)) << "scene " << s << " has no gallery entry (tests/gallery/*_gallery_test.cpp)";
  // And no entry for something that is not registered (a renamed template leaves its entry behind).
  const auto templates = engine::RegisteredTemplates();
  const auto scenes = engine::RegisteredScenes();
  for (const auto& [key, n] : count) {
    const bool scene = key.rfind("Scene/", 0) == 0;
    const bool known = scene ? std::count(scenes.begin(), scenes.end(), key.substr(6)) > 0
                             : std::count(templates.begin(), templates.end(), key) > 0;
    EXPECT_TRUE(known) << "gallery entry " << key << " names nothing registered";
  }
}

}  // namespace

TEST_P(GalleryShot, Draws) {
  const Shot shot = GetParam();
  const State* state = StateOf(shot);
  ASSERT_NE(state, nullptr);

  engine::testing::Headless::Options options{shot.size.width, shot.size.height, true};
  options.drawEveryFrame = false;  // only the picture's own frame is drawn
  rvtest::ScreenHost host(options);
  engine::gfx::ClearMissingResources();
  state->show(host);

  std::string file = ShotName(::testing::TestParamInfo<Shot>(shot, 0));
  const std::filesystem::path dir = std::filesystem::path(RV_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(host.game.SaveScreen((dir / (file + ".png")).string()));
  for (const auto& m : engine::gfx::MissingResources()) ADD_FAILURE() << "missing " << m;
  for (engine::ui::Label* label : host.game.world().FindComponents<engine::ui::Label>())
    if (label->isActiveAndEnabled() && label->text().empty())
      ADD_FAILURE() << "a shown label without text: " << label->object().name();
  for (const std::string& s : host.art.standIns()) std::cout << "[ stand-in ] " << s << " (not generated yet)\n";
}

}  // namespace rvgallery
