// The debug panel's controls: its three toggles, its three popup lists and its three amount
// inputs, each taking a tap or typed text and reporting to its own handler.
#include "framework/debug_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/widget.h"
#include "framework/utility.h"
#include "support/headless.h"

namespace {

using L = RVCommonDebugFieldLayout;
using engine::testing::Headless;

// Replaces the nine handlers by ones that note the layout name of their control. A test can then
// compare `calls` with the name it tapped, which also shows that no other control's handler ran.
class RecordingField final : public RVCommonDebugField {
 public:
  std::vector<std::string> calls;
  void OnToggleHitArea() override { calls.push_back(L::kHitArea); }
  void OnToggleSummon() override { calls.push_back(L::kSummon); }
  void OnToggleOpenStage() override { calls.push_back(L::kOpenStage); }
  void OnSelectNetworkResult() override { calls.push_back(L::kNetworkResult); }
  void OnSelectTutorialFlag() override { calls.push_back(L::kTutorialFlag); }
  void OnSelectCardOpen() override { calls.push_back(L::kCardOpen); }
  void OnChangeDiamond() override { calls.push_back(L::kDiamond); }
  void OnChangeCrumb() override { calls.push_back(L::kCrumb); }
  void OnChangePowder() override { calls.push_back(L::kPowder); }
};

// The point to tap for an object: its world position without z, in the units that Tap takes.
engine::Vec2 UiOf(const engine::Object& o) {
  const engine::Vec3 p = RVUtility::GetWorldPosition(o);
  return {p.x, p.y};
}

// The panel on a 16:9 screen (the lowest one: 540 units), shown as the overlay's button shows it.
class DebugPanel : public ::testing::Test {
 protected:
  DebugPanel() : game_(Headless::Options{1920, 1080}) {
    engine::Object& root = game_.world().CreateObject("UI Root");
    auto& ui = root.AddComponent<engine::ui::Root>();
    ui.scaling = engine::ui::Root::Scaling::Flexible;
    // Equal limits pin the UI height to 540 units whatever the screen's pixels. With the origin at
    // the centre, the lower edge lies at y = -270.
    ui.minimumHeight = ui.maximumHeight = 540;
    root.AddChild("Camera").AddComponent<engine::ui::Camera>();
    panel_ = &root.AddChild("CommonDebugField");
    field_ = &panel_->AddComponent<RecordingField>();
    // Layout fills the panel with its controls and ties them to the recording field. The step
    // after it runs the field's first frame, in which the panel hides itself; only then can it be
    // shown, and it gets one more step before a test taps it.
    RVCommonDebugField::Layout(*panel_, *field_);
    game_.Step();
    EXPECT_FALSE(panel_->activeSelf());  // hidden at its first frame
    panel_->SetActive(true);
    game_.Step();
  }
  // Looks a control up by its layout name and returns its component of type T, which has to be the
  // widget type that Layout put there. The name goes into the messages because the tests call this
  // in loops.
  template <class T>
  T& Control(const char* name) {
    engine::Object* o = panel_->Find(name);
    EXPECT_NE(o, nullptr) << name;
    T* t = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << name << " is not the widget it should be";
    return *t;
  }
  Headless game_;
  engine::Object* panel_;
  RecordingField* field_;
};

TEST_F(DebugPanel, TogglesFlipOnATapAndCallTheirHandler) {
  for (const char* name : {L::kHitArea, L::kSummon, L::kOpenStage}) {
    SCOPED_TRACE(name);
    auto& toggle = Control<engine::ui::Toggle>(name);
    EXPECT_FALSE(toggle.value());
    EXPECT_FLOAT_EQ(toggle.checkmark->alpha(), 0);
    // Drops what earlier turns of the loop recorded, so the list compared below holds just the two
    // taps of this toggle: one call for switching on and one for switching off.
    field_->calls.clear();
    game_.Tap(UiOf(toggle.object()));
    EXPECT_TRUE(toggle.value());
    EXPECT_FLOAT_EQ(toggle.checkmark->alpha(), 1);
    game_.Tap(UiOf(toggle.object()));
    EXPECT_FALSE(toggle.value());
    EXPECT_EQ(field_->calls, (std::vector<std::string>{name, name}));
  }
}

TEST_F(DebugPanel, ListsOfferTheirItemsAndReportAChoice) {
  // `pick` is an index into `items`, and `picked` the text expected there. The picks 8, 11 and 5
  // are the last entries of lists with 9, 12 and 6 items, so the row nearest the lower edge is the
  // one that gets tapped.
  struct Case {
    const char* name;
    std::vector<std::string> items;
    int pick;
    const char* picked;
  };
  const Case cases[] = {
      {L::kNetworkResult, L::NetworkResults(), 8, "LogInError"},
      {L::kTutorialFlag, L::TutorialFlags(), 11, "Last"},
      {L::kCardOpen, L::CardOpenings(), 5, "UR"},
  };
  EXPECT_EQ(cases[0].items.size(), 9u);   // Off and the network manager's eight results
  EXPECT_EQ(cases[1].items.size(), 12u);  // Off and the eleven tutorial flags
  EXPECT_EQ(cases[2].items.size(), 6u);   // Off and the five rarities
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& list = Control<engine::ui::PopupList>(c.name);
    EXPECT_EQ(list.items, c.items);
    EXPECT_EQ(list.value(), L::kOff);
    field_->calls.clear();
    game_.Tap(UiOf(list.object()));
    // The rows are looked up from the open list, so the test stops here if the tap did not open
    // it.
    ASSERT_TRUE(list.isOpen());
    // Every row stands on the screen, the last one above its lower edge.
    engine::Object* last = list.itemObject(static_cast<int>(c.items.size()) - 1);
    ASSERT_NE(last, nullptr);
    // The row's lower edge is its centre minus half its height; -270 is the bottom of the 540-unit
    // screen.
    EXPECT_GT(UiOf(*last).y - L::kListItemSize.y * 0.5f, -270);
    game_.Tap(UiOf(*list.itemObject(c.pick)));
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.value(), c.picked);
    EXPECT_EQ(field_->calls, std::vector<std::string>{c.name});
  }
}

TEST_F(DebugPanel, AmountsTakeDigitsOnlyAndCallTheirHandler) {
  for (const char* name : {L::kDiamond, L::kCrumb, L::kPowder}) {
    SCOPED_TRACE(name);
    auto& input = Control<engine::ui::InputField>(name);
    EXPECT_EQ(input.label->text(), "0");
    // Typed text goes to the selected input, so the field has to be tapped first.
    game_.Tap(UiOf(input.object()));
    ASSERT_TRUE(input.isSelected());
    field_->calls.clear();
    // The letter is dropped and the digits around it join to 123; the "0" shown before is not kept
    // in front.
    game_.Type("12a3");
    EXPECT_EQ(input.value(), "123");
    // After 123 there is room for six more digits, so 456789 is taken and the final 0123 is
    // dropped. The handler runs once for a call of Type, not once for a character, hence two calls
    // in total.
    game_.Type("4567890123");
    EXPECT_EQ(input.value(), "123456789");  // nine digits at most
    EXPECT_EQ(field_->calls, (std::vector<std::string>{name, name}));
  }
}

}  // namespace
