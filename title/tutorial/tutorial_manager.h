#pragma once
// RVTutorialManager: runs the tutorial scripts over the live hub and battle scenes, one script at
// a time, on a layer of its own above the scene:
//
//   scene panels (depth < 499)
//   the dim overlay                         panel 499   (_filter)
//   lifted objects                          their panels + 500; without a panel, the layer's 500
//   the guide, moved under the front panel  panel 1000, or above the highest lifted panel
//   the tap catcher (alpha 1/256)           one above the front panel   (_subFilter)
//
// A run reads the script's tokens until an opcode waits: for a tap (Tap), for one of the
// manager's stepped routines (Start, Wait, End), or for the battle (Mana, SpawnWait). Each wait
// leaves exactly one thing that runs the script on. A run that meets a faulty token (an opcode
// no table has, an operand of the wrong kind, the end of the tokens inside an opcode) stops there
// with an error in the log; the layer stays up until the next Begin.
//
// A second Begin while a layer is up ends the earlier script's routines and waits, keeps the one
// dim overlay and the one tap catcher, and runs the new script on them.
//
// The tap catcher takes every touch while a script runs, so a tap that lands on a lifted object
// ("Tap Battle" over the lifted Battle button) goes on with the script. When the script then ends
// without another line and without waiting for the player or the battle, that tap also reaches
// the object once the layer is gone (after "OnTutorialEnd"), if the object is still the top-most
// thing at that point: one tap does what the line says, not two.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/singleton_behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/panel.h"
#include "framework/filter.h"
#include "menu/guide/guide_api.h"
#include "title/tutorial/tutorial_api.h"
#include "title/tutorial/tutorial_token.h"

class RVBattleApi;

// The tutorial layer's template: the manager on its root, the overlay pools and the front panel.
struct RVTutorialLayout {
  static constexpr const char* kMainGameTemplate = "Templates/MainGameTutorialManager";
  static constexpr const char* kMainMenuTemplate = "Templates/MainMenuTutorialManager";
  static constexpr const char* kObjectName = "TutorialManager";
  static constexpr const char* kFilter = "Filter";
  static constexpr const char* kFrontPanel = "FrontPanel";
  static constexpr const char* kSubFilter = "SubFilter";
  static constexpr int kDimPanelDepth = 499;
  static constexpr int kLiftPanelDepth = 500;
  static constexpr int kFrontPanelDepth = 1000;
  static constexpr int kBasePanelDepth = 500;

  static void Build(engine::Object& root);
};

class RVTutorialManager final : public RVSingletonBehaviour<RVTutorialManager> {
 public:
  static constexpr engine::Color kDim{0, 0, 0, 0.5f};
  static constexpr engine::Color kClear{0, 0, 0, 0};
  static constexpr engine::Color kCatcher{0, 0, 0, 1.0f / 256};
  static constexpr int kCatcherDepth = 3000;
  static constexpr int kGuideDepth = 3000;
  static constexpr float kFadeSeconds = 0.2f;
  // Scripts that start scripts at once (a SpawnWait continuation) nest at most this deep.
  static constexpr int kMaxNestedBegins = 8;

  // One object the layer has moved, with what it had before.
  struct Lifted {
    engine::Weak<engine::Object> object;
    engine::Weak<engine::Object> parent;
    bool hadParent = false;
    engine::Vec3 scale;        // its local scale before the lift
    engine::Vec3 liftedScale;  // the local scale the lift gave it, to keep its size on the screen
    int raisedBy = 0;          // added to each panel of raisedPanels
    std::vector<engine::Weak<engine::ui::Panel>> raisedPanels;
  };

  static engine::Routine Load(std::string sceneName, engine::Object& parent);
  static void Unload();
  static bool isLoaded();

  void OnCreate() override;
  void OnFirstFrame() override;

  // Starts script `id`; with `reset` the guide is back at its base pose after the first stretch.
  void Begin(TUTORIAL id, bool reset);
  // The same over tokens of one's own (tests and the gallery show made-up scripts).
  void Begin(TUTORIAL id, std::span<const RVTutorialToken> script, bool reset);
  TUTORIAL id() const { return _id; }
  // The tap catcher's click.
  void OnTap();

  // What a test looks at.
  bool isTapWait() const { return _tapWait; }
  std::size_t index() const { return _index; }
  bool isBattleWait() const { return _battleWait; }
  const std::vector<Lifted>& lifted() const { return _revertParents; }
  RVFilter* filter() const { return _filter.get(); }
  RVFilter* subFilter() const { return _subFilter.get(); }
  engine::ui::Panel* frontPanel() const { return _frontPanel.get(); }
  RVGuide* guide() const { return _nyarlathotep.get(); }

  // Set by the layout.
  engine::Weak<RVFilter> _filter;
  engine::Weak<RVFilter> _subFilter;
  engine::Weak<engine::ui::Panel> _frontPanel;
  int _basePanelDepth = RVTutorialLayout::kBasePanelDepth;

 private:
  static engine::Routine CLoad(std::string sceneName, engine::Weak<engine::Object> parent);
  void FindScene();
  // The battle for a battle opcode (an error in the log when the scene has none).
  RVBattleApi* Battle(std::string_view opcode);
  void Interpret();
  // Carries out one opcode whose operands are read; answers false when the run stops or waits.
  bool Execute(const RVTutorialOpcode& op, const RVTutorialToken* const* a);
  void Stop(const std::string& why);
  engine::Routine CStart(bool isImmediately);
  engine::Routine CWait(float time);
  engine::Routine CEnd(bool isImmediately, bool isCallback);

  // Moves `target` under `under`, keeping its place and its size on the screen; `raise` lifts its
  // panels.
  void Lift(engine::Object& target, engine::Object& under, bool raise);
  void PutBack(std::size_t index);
  void PutBackAll();
  void Active(const std::string& name);
  void Deactive(const std::string& name);
  // Keeps the guide's panel and the tap catcher above every lifted panel.
  void OrderLayer();
  // The tap being handed to OnTap, when it landed on a lifted object: kept for the end of the
  // script. Delivered by CEnd; dropped by the next line, wait for the player or the battle, Begin.
  void KeepTapThrough();
  void DeliverTapThrough();

  engine::Weak<RVGuide> _nyarlathotep;
  std::vector<Lifted> _revertParents;  // in lift order
  TUTORIAL _id = TUTORIAL::GameStartA;
  std::span<const RVTutorialToken> _current;
  std::size_t _index = 0;
  bool _tapWait = false;
  bool _battleWait = false;  // Mana, or SpawnWait of the running script
  engine::Weak<engine::Object> _parent;
  std::uint64_t _run = 0;  // counts Begins: waits of an earlier script are dropped
  engine::Weak<engine::Object> _tapThrough;  // the lifted object the last tap landed on
  engine::Vec2 _tapThroughAt;                // where (screen pixels, origin lower left)
  int _beginDepth = 0;

  static inline engine::Weak<engine::Object> _loaded;
};
