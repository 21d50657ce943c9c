#pragma once
// RVDebugManager: a developer overlay with a frame counter, a short console and the debug panel.
// Nothing in the game loads it.
#include <deque>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/debug_field.h"
#include "common/singleton_behaviour.h"

class RVDebugManager final : public RVSingletonBehaviour<RVDebugManager> {
 public:
  static constexpr const char* kTemplate = "Templates/DebugManager";
  static constexpr std::size_t kConsoleLines = 10;

  // Instantiates the overlay at once, under `parent` (scale 1) when one is given.
  static void Load(engine::Object* parent);
  static void Unload() { _isLoaded = false; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnClickDebugButton();
  void OnClickDebugToggle();
  // Appends a console line; the oldest goes when more than ten are held.
  void DebugLog(const std::string& text);

  RVCommonDebugField* common() const { return _commonDebugField.get(); }
  const std::deque<std::string>& consoleList() const { return _consoleList; }

  static inline bool _isLoaded = false;
  static inline bool _isShow = true;

  engine::Weak<engine::Object> _debugBase;
  engine::Weak<engine::ui::Button> _debugButton;
  engine::Weak<engine::ui::Label> _fpsLabel;
  engine::Weak<RVCommonDebugField> _commonDebugField;
  engine::Weak<engine::ui::Label> _debugConsole;
  engine::Weak<engine::ui::Button> _debugToggle;

 private:
  std::deque<std::string> _consoleList;
};
