#pragma once
// Developer panels: RVCommonDebugField, the debug panel of the overlay (toggles for hit areas,
// summoning and opening stages; lists of a forced network result, tutorial flag and card opening;
// amount inputs for diamonds, crumbs and powder), and RVMainGameDebugField, the battle's win and
// lose buttons. Their handlers do nothing; nothing in the game loads them.
//
// The panels' controls are plain dark boxes without atlas art, each with its caption above it,
// made by the RVMakeDebug* helpers below (the preview scene builds its inputs with them too).
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/toggle.h"

class RVCommonDebugField : public engine::Component {
 public:
  void OnFirstFrame() override { object().SetActive(false); }
  virtual void OnToggleHitArea() {}
  virtual void OnToggleSummon() {}
  virtual void OnToggleOpenStage() {}
  virtual void OnSelectNetworkResult() {}
  virtual void OnSelectTutorialFlag() {}
  virtual void OnSelectCardOpen() {}
  virtual void OnChangeDiamond() {}
  virtual void OnChangeCrumb() {}
  virtual void OnChangePowder() {}

  // Builds the panel on `root`.
  static RVCommonDebugField& Build(engine::Object& root);
  // The panel's objects on `root`, their changes going to `field`.
  static void Layout(engine::Object& root, RVCommonDebugField& field);
};

// The debug panel's layout, a caption above each control: the three lists side by side along
// the top of the right-hand columns, each dropping open into the empty column below it, so an
// open list covers no other control; the toggles and the amounts stacked in the left-hand column.
// The panel's back reaches below the longest list's last row.
struct RVCommonDebugFieldLayout {
  RVCommonDebugFieldLayout() = delete;

  static constexpr engine::Vec3 kPosition{0, -20, 0};
  static constexpr engine::Vec2 kSize{600, 500};
  static constexpr int kBackDepth = 8990;
  static constexpr int kDepth = 9000;
  static constexpr float kListColumnX[3] = {-75, 75, 225};
  static constexpr float kListRowY = 130;
  // The toggles, then the amounts, from the top of the left-hand column down.
  static constexpr float kControlColumnX = -225;
  static constexpr float kControlTopY = 130;
  static constexpr float kControlStepY = 70;
  static constexpr engine::Vec2 kBoxSize{130, 32};
  // The longest list, the tutorial flags' twelve rows, ends above the panel's lower edge and the
  // lower edge of the lowest screen (270 units below the middle).
  static constexpr engine::Vec2 kListItemSize{130, 28};
  // Amounts are whole numbers of up to nine digits.
  static constexpr int kAmountDigits = 9;

  static constexpr const char* kHitArea = "HitArea";
  static constexpr const char* kSummon = "Summon";
  static constexpr const char* kOpenStage = "OpenStage";
  static constexpr const char* kNetworkResult = "NetworkResult";
  static constexpr const char* kTutorialFlag = "TutorialFlag";
  static constexpr const char* kCardOpen = "CardOpen";
  static constexpr const char* kDiamond = "Diamond";
  static constexpr const char* kCrumb = "Crumb";
  static constexpr const char* kPowder = "Powder";

  // The first item of each list forces nothing.
  static constexpr const char* kOff = "Off";
  // The lists' items after "Off": the network manager's results (data/network_result.h, in their
  // order), the tutorial flags (data/tutorial_id.h) and the five rarities.
  static std::vector<std::string> NetworkResults();
  static std::vector<std::string> TutorialFlags();
  static std::vector<std::string> CardOpenings();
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
// A check box with its caption above it.
engine::ui::Toggle& RVMakeDebugToggle(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                      int depth);
// A popup list of `items` with its caption above it; the first item is chosen.
engine::ui::PopupList& RVMakeDebugList(engine::Object& parent, const char* name, const char* caption,
                                       std::vector<std::string> items, engine::Vec3 at, engine::Vec2 size,
                                       engine::Vec2 itemSize, int depth);
// A text input with its caption above it.
engine::ui::InputField& RVMakeDebugInput(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                         engine::Vec2 size, int depth);
