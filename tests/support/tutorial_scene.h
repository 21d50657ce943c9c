#pragma once
// A scene for the tutorial layer to run over, on a screen host: the host's UI root as the scene
// controller's object (recording the named messages the layer sends it), the guide under the host's panel, and
// the tutorial manager loaded from its template under the root. Objects for the scripts to lift
// are added with AddLiftable.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "menu/guide/nyarlathotep.h"
#include "support/screen_host.h"
#include "title/tutorial/tutorial_manager.h"

namespace rvtest {

// Records "OnTutorialEvent" and "OnTutorialEnd" as "Event <arg>" and "End".
class TutorialMessageRecorder : public engine::Component {
 public:
  TutorialMessageRecorder() {
    OnMessage(RVTutorial::kOnTutorialEvent, [this](const engine::Args& args) {
      const auto* arg = args.empty() ? nullptr : std::any_cast<TUTORIAL_EVENT_ARG>(&args[0]);
      log.push_back("Event " + (arg ? std::string(EnumName(*arg)) : std::string("?")));
    });
    OnMessage(RVTutorial::kOnTutorialEnd, [this](const engine::Args&) { log.push_back("End"); });
  }
  std::vector<std::string> log;
};

struct TutorialScene {
  explicit TutorialScene(ScreenHost& host, bool withGuide = true, const std::string& sceneName = RVTutorial::kMainMenu)
      : host(host) {
    recorder = &host.root->AddComponent<TutorialMessageRecorder>();
    if (withGuide) guide = static_cast<RVNyarlathotep*>(RVGuide::Create(*host.panel));
    host.game.RunRoutine(RVTutorial::Load(sceneName, *host.root));
    host.game.Step();  // first frames: the manager finds the guide and its parent
    manager = RVTutorialManager::instance();
  }

  // An object under `parent` with a panel of its own (unless `panelDepth` is negative) and one
  // plain sprite at `widgetDepth`.
  engine::Object& AddLiftable(const std::string& name, engine::Object& parent, int panelDepth, int widgetDepth = 0,
                              engine::Vec3 position = {}, engine::Color color = {0.9f, 0.7f, 0.2f, 1}) {
    engine::Object& o = parent.AddChild(name);
    o.transform().localPosition = position;
    if (panelDepth >= 0) o.AddComponent<engine::ui::Panel>().depth = panelDepth;
    auto& sprite = o.AddComponent<engine::ui::Sprite>();
    sprite.SetAtlas(RVFilter::PlainAtlas());
    sprite.spriteName = "Filter";
    sprite.size = {180, 80};
    sprite.depth = widgetDepth;
    sprite.color = color;
    return o;
  }

  ScreenHost& host;
  TutorialMessageRecorder* recorder = nullptr;
  RVNyarlathotep* guide = nullptr;
  RVTutorialManager* manager = nullptr;
};

}  // namespace rvtest
