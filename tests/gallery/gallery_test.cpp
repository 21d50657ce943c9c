// The screen gallery: every registered scene and object template opened at 960 x 720 and two
// other screen sizes with the software renderer, drawn, and written to build/screens/ for people
// to look at. A screen fails on any missing sprite, atlas, texture or font, and on a shown label
// without a text (a message that did not resolve). A registered template or scene without an
// entry in the table below fails the gallery: add its entry with the template.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/missing.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/card_base.h"
#include "framework/debug_field.h"
#include "framework/debug_manager.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "gallery/fixture_art.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kSizes[] = {{960, 720}, {2048, 1536}, {2400, 1080}};

bool IsWide(const ScreenSize& s) { return static_cast<float>(s.height) / static_cast<float>(s.width) < 0.5590062f; }

// The screen a template is shown on: a UI root with a camera, a striped backdrop (so that dimming
// shows), the touch lock's blocker and a panel with a dimming-overlay pool.
struct Host {
  engine::Object* root = nullptr;
  engine::Object* panel = nullptr;
  RVFilter* filter = nullptr;
};

Host BuildHost(Headless& game, bool wide) {
  Host h;
  h.root = &game.world().CreateObject("UI Root");
  auto& r = h.root->AddComponent<engine::ui::Root>();
  if (wide) {
    r.scaling = engine::ui::Root::Scaling::Flexible;
    r.minimumHeight = r.maximumHeight = 540;
  }
  h.root->AddChild("Camera").AddComponent<engine::ui::Camera>();
  engine::Object& backdrop = h.root->AddChild("Backdrop");
  for (int i = 0; i < 12; ++i) {
    auto& stripe = backdrop.AddChild("Stripe").AddComponent<engine::ui::Sprite>();
    stripe.SetAtlas(RVFilter::PlainAtlas());
    stripe.spriteName = "Filter";
    stripe.size = {1400.0f / 12, 1600};
    stripe.transform().localPosition = {-700 + 1400.0f / 12 * (static_cast<float>(i) + 0.5f), 0, 0};
    const float k = 0.25f + 0.05f * static_cast<float>(i % 4);
    stripe.color = {k, k + 0.15f, 0.55f, 1};
  }
  auto& caption = backdrop.AddChild("Caption").AddComponent<engine::ui::Label>();
  caption.fontSize = 40;
  caption.depth = 1;
  caption.transform().localPosition = {0, 300, 0};
  RVMessageManager::instance().SetMessage(caption, std::string("Gallery"));
  engine::Object& partition = h.root->AddChild("Partition");
  partition.AddComponent<engine::ui::Widget>().size = {960, 720};
  auto& area = partition.AddComponent<engine::ui::TouchArea>();
  area.size = {960, 720};
  area.SetEnabled(false);
  h.panel = &h.root->AddChild("Panel");
  h.panel->AddComponent<engine::ui::Panel>().depth = 5;
  h.filter = &h.panel->AddChild("Filter").AddComponent<RVFilter>();
  RVGameManager::instance().OnChangeScene();
  return h;
}

enum class GalleryEvent : std::int32_t { None = 0, Ok = 1, Cancel = 2 };
class GalleryNotice final : public RVNoticeWindow<GalleryEvent> {};

RVcardDBDataCommand GalleryCard(int r, int b, int g, int y, int unique, ACTION_TYPE action) {
  RVcardDBDataCommand c;
  c._charCostR = r;
  c._charCostB = b;
  c._charCostG = g;
  c._charCostY = y;
  c._uniqueness = unique;
  c._actionType = action;
  return c;
}

struct Entry {
  // Null: a manager template with nothing to draw.
  std::function<void(Headless&, const ScreenSize&)> show;
  bool scene = false;
};

void ShowNotice(Headless& game, const ScreenSize& s, bool two) {
  Host h = BuildHost(game, IsWide(s));
  engine::Object& o = h.panel->AddChild("Notice");
  auto& notice = RVNoticeWindow<GalleryEvent>::Build<GalleryNotice>(o, 20);
  game.Step();
  if (two) notice.Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorBack, GalleryEvent::Ok, GalleryEvent::Cancel);
  else notice.Open(MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, GalleryEvent::Ok);
  game.Step(15);
}

const std::map<std::string, Entry>& Entries() {
  static const std::map<std::string, Entry> entries = {
      // Managers: components without widgets.
      {"Templates/AdManager", {}},
      {"Templates/AnimationManager", {}},
      {"Templates/InputManager", {}},
      {"Templates/NetworkManager", {}},
      {"Templates/SharePlugin", {}},
      {"Templates/SoundManager", {}},
      {"Templates/TextureManager", {}},
      {"Templates/FadeManager",
       {[](Headless& game, const ScreenSize& s) {
         BuildHost(game, IsWide(s));
         RVFadeManager::Load();
         RVFadeManager* fade = RVFadeManager::instance();
         fade->SetBlackBelt(IsWide(s));
         fade->FadeOut(0, /*isLoading=*/true);
         fade->ShowIndicator();
         game.Step(50);
       }}},
      {"Templates/Filter",
       {[](Headless& game, const ScreenSize& s) {
         Host h = BuildHost(game, IsWide(s));
         engine::Object& sender = h.panel->AddChild("Sender");
         auto& box = sender.AddComponent<engine::ui::Sprite>();
         box.SetAtlas(engine::gfx::Atlas::Load(RVNoticeLayout::kAtlas));
         box.spriteName = RVNoticeLayout::kOneButtonSprite;
         box.type = engine::ui::Sprite::Type::Sliced;
         box.size = {400, 200};
         box.depth = 20;
         game.Step();
         h.filter->FadeIn(sender, 0.2f, {0, 0, 0, 0.5f}, nullptr);
         game.Step(15);
       }}},
      {RVCardLayout::kTemplate,
       {[](Headless& game, const ScreenSize& s) {
         Host h = BuildHost(game, IsWide(s));
         static const RVcardDBDataCommand cards[] = {
             GalleryCard(2, 0, 0, 0, 0, ACTION_TYPE::NearAttack), GalleryCard(0, 3, 0, 0, 1, ACTION_TYPE::FarAttack),
             GalleryCard(0, 0, 4, 0, 0, ACTION_TYPE::Support),    GalleryCard(0, 0, 0, 5, 1, ACTION_TYPE::Mana),
             GalleryCard(1, 1, 0, 0, 0, ACTION_TYPE::Summon),     GalleryCard(1, 2, 3, 4, 1, ACTION_TYPE::NearAttack)};
         int i = 0;
         for (const auto& row : cards) {
           engine::Object* o = game.world().Instantiate(RVCardLayout::kTemplate, h.panel);
           o->transform().localPosition = {-375.0f + 150 * static_cast<float>(i), 0, 0};
           o->transform().localScale = {1.3f, 1.3f, 1.3f};
           o->GetComponent<RVCardBase>()->Setup(row);
           ++i;
         }
         game.Step(2);
       }}},
      {RVDebugManager::kTemplate,
       {[](Headless& game, const ScreenSize& s) {
         Host h = BuildHost(game, IsWide(s));
         RVDebugManager::Load(h.root);
         game.Step();
         RVDebugManager* m = RVDebugManager::instance();
         for (const char* line : {"save: 0", "load: 0", "tutorial: GameStart"}) m->DebugLog(line);
         m->OnClickDebugButton();
         game.Step(65);
       }}},
      {RVMainGameDebugField::kTemplate,
       {[](Headless& game, const ScreenSize& s) {
         Host h = BuildHost(game, IsWide(s));
         RVMainGameDebugField::Load(h.root);
         game.Step(2);
       }}},
      // Window layouts built by their owners' templates.
      {"Layout/NoticeWindow", {[](Headless& game, const ScreenSize& s) { ShowNotice(game, s, false); }}},
      {"Layout/NoticeWindowEx", {[](Headless& game, const ScreenSize& s) { ShowNotice(game, s, true); }}},
      // Scenes.
      {"Scene/Title", {[](Headless& game, const ScreenSize&) { game.LoadScene("Title"); game.Step(45); }, true}},
      {"Scene/Debug", {[](Headless& game, const ScreenSize&) { game.LoadScene("Debug"); game.Step(45); }, true}},
  };
  return entries;
}

TEST(Gallery, EveryRegisteredTemplateAndSceneHasAnEntry) {
  const auto& entries = Entries();
  for (const std::string& t : engine::RegisteredTemplates())
    EXPECT_TRUE(entries.count(t)) << "template " << t << " has no gallery entry (tests/gallery/gallery_test.cpp)";
  for (const std::string& s : engine::RegisteredScenes())
    EXPECT_TRUE(entries.count("Scene/" + s)) << "scene " << s << " has no gallery entry (tests/gallery/gallery_test.cpp)";
}

struct Shot {
  std::string name;
  ScreenSize size;
};

std::vector<Shot> Shots() {
  std::vector<Shot> out;
  for (const auto& [name, entry] : Entries())
    if (entry.show)
      for (const ScreenSize& s : kSizes) out.push_back({name, s});
  return out;
}

class GalleryScreens : public ::testing::TestWithParam<Shot> {};

TEST_P(GalleryScreens, DrawWithNothingMissing) {
  const Shot shot = GetParam();
  const Entry& entry = Entries().at(shot.name);
  if (entry.scene) {
    const std::string scene = shot.name.substr(6);
    const auto scenes = engine::RegisteredScenes();
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) GTEST_SKIP() << "scene " << scene << " is not built";
  } else if (shot.name.rfind("Templates/", 0) == 0) {
    const auto templates = engine::RegisteredTemplates();
    if (std::find(templates.begin(), templates.end(), shot.name) == templates.end())
      GTEST_SKIP() << shot.name << " is not built";
  }
  Headless game(Headless::Options{shot.size.width, shot.size.height, true});
  rvtest::FixtureResources art(game.dataDir());
  RVGameManager::instance().ComputeScreenMetrics(shot.size.width, shot.size.height);
  engine::gfx::ClearMissingResources();
  entry.show(game, shot.size);

  std::string file = shot.name;
  std::replace(file.begin(), file.end(), '/', '_');
  const std::filesystem::path dir = std::filesystem::path(RV_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  const std::string path =
      (dir / (file + "_" + std::to_string(shot.size.width) + "x" + std::to_string(shot.size.height) + ".png")).string();
  ASSERT_TRUE(game.SaveScreen(path));
  for (const auto& m : engine::gfx::MissingResources()) ADD_FAILURE() << "missing " << m;
  for (engine::ui::Label* label : game.world().FindComponents<engine::ui::Label>())
    if (label->isActiveAndEnabled() && label->text().empty())
      ADD_FAILURE() << "a shown label without text: " << label->object().name();
  for (const std::string& s : art.standIns()) std::cout << "[ stand-in ] " << s << " (not generated yet)\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryScreens, ::testing::ValuesIn(Shots()), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n + "_" + std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
});

}  // namespace
