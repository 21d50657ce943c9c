// Screens a player can use: every gallery shot, brought to rest as the gallery shows it (without
// drawing it), checked by the reach check (support/reach_check.h): controls a touch cannot reach
// or that lie under something drawn, words off their plates or cut by another window, parts of one
// window over each other.
//
// What the game tells the check: the controls are the enabled buttons, toggles and list rows that
// show; the guide's words must be read wherever they show; a dimming overlay in use takes what lies
// below it out of play while its window is open; the fade manager's side bars are no screen; the
// scene's partition is its touch lock. While a tutorial script runs, what it lifts is judged
// instead (each touch receiver in a lifted object, or the object itself when it has none), and its
// tap catcher may take their touches while the script waits for a tap anywhere.
//
// Each shot writes what it finds to build/screens/reach/<shot>.txt (none: no file), and every
// finding fails the test. A finding is mended in the layout, never by passing over the state.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/list_item.h"
#include "gallery/gallery.h"
#include "menu/guide/nyarlathotep.h"
#include "support/reach_check.h"
#include "title/tutorial/tutorial_manager.h"

namespace rvgallery {
namespace {

using engine::Object;

// For an overlay of a panel's dimming pool in use, the window it dims for. The tutorial's tap
// catcher dims nothing: it lies over what the script lifts for the player.
const Object* DimmedFor(const Object& o) {
  const RVFilter* pool = o.parent() ? o.parent()->GetComponent<RVFilter>() : nullptr;
  if (!pool) return nullptr;
  const RVTutorialManager* m = RVTutorialManager::instance();
  if (m && pool == m->subFilter()) return nullptr;
  for (const auto& f : pool->filters())
    if (f.filter.get() == &o) return f.sender.get();
  return nullptr;
}

// The blocker RVScene::AddPartition puts in a scene for the touch lock.
bool IsLock(const Object& o) { return o.name() == "Partition" && o.GetComponent<engine::ui::TouchArea>(); }

bool Enabled(const engine::ui::TouchArea* area) { return area && area->isActiveAndEnabled(); }

// A touch receiver that stands for a control: anything but a scroll view's own drag area.
bool IsControl(const Object& o) {
  if (!Enabled(o.GetComponent<engine::ui::TouchArea>())) return false;
  if (const auto* b = o.GetComponent<engine::ui::Button>()) return b->isActiveAndEnabled() && b->isEnabled();
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<engine::ui::TouchReceiver*>(c.get()) &&
        !dynamic_cast<engine::ui::ScrollView*>(c.get()) && !dynamic_cast<RVClickCallbacker*>(c.get()))
      return true;
  return false;
}

// The running script's layer, or null.
const RVTutorialManager* RunningTutorial() {
  const RVTutorialManager* m = RVTutorialManager::instance();
  if (!m || !m->object().activeInHierarchy()) return nullptr;
  const RVFilter* catcher = m->subFilter();
  return catcher && catcher->FindFilter(m->object()) ? m : nullptr;
}

rvtest::reach::Rules RulesOf(engine::World& world) {
  rvtest::reach::Rules rules;
  rules.dimmedFor = DimmedFor;
  rules.isLock = IsLock;
  // On a wide screen the fade manager's black side bars leave a 16:9 middle.
  if (const RVFadeManager* fade = RVFadeManager::instance(); fade && fade->isBlackBelt()) {
    const float w = static_cast<float>(engine::app::screenWidth()), h = static_cast<float>(engine::app::screenHeight());
    const float bar = std::max(0.0f, (w - h / 9 * 16) / 2);
    rules.shown = engine::Rect{bar, 0, w - 2 * bar, h};
  }
  if (const RVTutorialManager* m = RunningTutorial()) {
    for (const auto& lifted : m->lifted()) {
      const Object* o = lifted.object.get();
      if (!o || !o->activeInHierarchy()) continue;
      std::size_t before = rules.touchTargets.size();
      o->Walk(false, [&](const Object& x) {
        if (IsControl(x)) rules.touchTargets.push_back(&x);
        return true;
      });
      if (rules.touchTargets.size() == before) rules.sightTargets.push_back(o);
    }
    const bool tapWait = m->isTapWait();
    const Object* catcher = &m->subFilter()->object();
    rules.mayTakeTouch = [tapWait, catcher](const Object& o) { return tapWait && o.parent() == catcher; };
  } else {
    for (engine::ui::Button* b : world.FindComponents<engine::ui::Button>())
      if (IsControl(b->object())) rules.touchTargets.push_back(&b->object());
    for (engine::ui::Toggle* t : world.FindComponents<engine::ui::Toggle>())
      if (IsControl(t->object())) rules.touchTargets.push_back(&t->object());
    for (RVIListItem* row : world.FindComponents<RVIListItem>())
      if (!row->object().GetComponent<engine::ui::Button>() && IsControl(row->object()))
        rules.touchTargets.push_back(&row->object());
  }
  for (RVGuide* guide : world.FindComponents<RVGuide>())
    if (Object* text = guide->object().Find(std::string(RVNyarlathotepLayout::kBaloon) + "/" + RVNyarlathotepLayout::kText))
      rules.sightTargets.push_back(text);
  return rules;
}

}  // namespace

TEST_P(GalleryReachable, Reaches) {
  const Shot shot = GetParam();
  const State* state = StateOf(shot);
  ASSERT_NE(state, nullptr);
  // Nothing is drawn: the check reads the pictures' pixels, which need no renderer.
  rvtest::ScreenHost host(engine::testing::Headless::Options{shot.size.width, shot.size.height, false});
  state->show(host);

  const auto findings = rvtest::reach::Check(RulesOf(host.game.world()));
  const std::string name = ShotName(::testing::TestParamInfo<Shot>(shot, 0));
  const std::filesystem::path dir = std::filesystem::path(RV_BINARY_DIR) / "screens" / "reach";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (name + ".txt");
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (findings.empty()) return;
  std::ofstream out(file);
  const std::string size = std::to_string(shot.size.width) + "x" + std::to_string(shot.size.height);
  const std::string where = shot.key + (shot.state.empty() ? "" : " " + shot.state) + " at " + size;
  out << "#\t" << shot.key << "\t" << shot.state << "\t" << size << "\n";
  for (const auto& f : findings) {
    out << f.kind << "\t" << f.text << "\n";
    ADD_FAILURE() << where << ": " << f.kind << ": " << f.text;
  }
}

}  // namespace rvgallery
