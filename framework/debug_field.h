#pragma once
// Developer panels: RVCommonDebugField, the debug panel of the overlay (toggles for hit areas,
// summoning and opening stages, a forced network result, tutorial flag and card opening, amounts
// of diamonds, crumbs and powder), and RVMainGameDebugField, the battle's win and lose buttons.
// Their handlers do nothing; nothing in the game loads them.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

class RVCommonDebugField : public engine::Component {
 public:
  void OnFirstFrame() override { object().SetActive(false); }
  void OnToggleHitArea() {}
  void OnToggleSummon() {}
  void OnToggleOpenStage() {}
  void OnSelectNetworkResult() {}
  void OnSelectTutorialFlag() {}
  void OnSelectCardOpen() {}
  void OnSubmitDiamond() {}
  void OnSubmitCrumb() {}
  void OnSubmitPowder() {}

  // Builds the panel on `root`.
  static RVCommonDebugField& Build(engine::Object& root);
};

class RVMainGameDebugField : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Templates/MainGameDebugField";
  // Instantiates the field at once under `parent` (scale 1) when one is given.
  static void Load(engine::Object* parent);
  void OnClickWin() {}
  void OnClickLose() {}
  std::vector<engine::ui::Button*> buttons() const;
};

// A plain button for the developer panels: a dark block with a caption, no atlas art.
engine::ui::Button& RVMakeDebugButton(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                      int depth);
