/*
 * Exercises the layout helpers that connect widgets to handler methods and find widgets by name.
 * Screen builds a UI root with a camera and a window holding a Recorder, whose handlers note their
 * calls; the binding tests connect widgets to it, fire them by taps or directly, and compare the
 * notes. Once the Recorder is destroyed its list can no longer be read, so the static count
 * handled is checked instead.
 */
#include "framework/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/toggle.h"
#include "support/headless.h"

namespace {

// A window that records which of its handlers ran, with what.
class Recorder : public engine::Component {
 public:
  void OnClickOk() { Record("ok"); }
  void OnClickTab(int tab) { Record("tab " + std::to_string(tab)); }
  void OnRow(const RVArgs& args) { Record("row " + std::to_string(args.size())); }
  void OnChange() { Record("change"); }
  std::vector<std::string> calls;
  static inline int handled = 0;  // outlives the recorder

 private:
  void Record(std::string call) {
    ++handled;
    calls.push_back(std::move(call));
  }
};

constexpr RVLayout kLook{.atlas = "Textures/UI", .caption = {.fontSize = 20, .raise = 2, .inset = {24, 12}}};

// game is declared first and so is destroyed last; the raw pointers point into its world and own
// nothing.
struct Screen {
  Screen() {
    root = &game.world().CreateObject("UI Root");
    root->AddComponent<engine::ui::Root>();
    root->AddChild("Camera").AddComponent<engine::ui::Camera>();
    window = &root->AddChild("Window");
    recorder = &window->AddComponent<Recorder>();
  }
  engine::testing::Headless game;
  engine::Object* root = nullptr;
  engine::Object* window = nullptr;
  Recorder* recorder = nullptr;
};

TEST(LayoutBind, ATappedButtonReachesItsHandlerWithTheBoundArguments) {
  Screen s;
  engine::ui::Button& ok = kLook.Button(*s.window, RVLayout::kOkButton, {-150, 0, 0}, "Button", {120, 60});
  engine::ui::Button& tab = kLook.Button(*s.window, "Tab2", {150, 0, 0}, "Button", {120, 60}, {.caption = false});
  EXPECT_EQ(RVLayout::OnClick(&ok, *s.recorder, &Recorder::OnClickOk), &ok);
  // The 2 is stored with the binding and handed to OnClickTab when the tap comes, giving "tab 2".
  RVLayout::OnClick(&tab, *s.recorder, &Recorder::OnClickTab, 2);
  s.game.Step();
  s.game.Tap({-150, 0});
  s.game.Tap({150, 0});
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"ok", "tab 2"}));
}

TEST(LayoutBind, CallbacksDoNothingOnceTheirOwnerIsGone) {
  Screen s;
  engine::Object& list = s.window->AddChild("List");
  auto& rows = list.AddComponent<RVListViewController>();
  auto& toggle = s.window->AddChild("Check").AddComponent<engine::ui::Toggle>();
  RVLayout::OnRow(&rows, *s.recorder, &Recorder::OnRow);
  RVLayout::OnChange(&toggle, *s.recorder, &Recorder::OnChange);
  auto click = RVLayout::Bind(*s.recorder, &Recorder::OnClickOk);
  // The count is static and may hold calls from another test, so it starts from zero here.
  Recorder::handled = 0;
  rows.Callback({1, 2});
  // Flipping the current value makes each SetValue a real change, whatever the toggle started
  // with.
  toggle.SetValue(!toggle.value());
  click();
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"row 2", "change", "ok"}));

  // The window's component goes while its widgets stay: nothing may reach the freed handler.
  s.game.world().Destroy(*s.recorder);
  s.game.Step();
  rows.Callback({1});
  toggle.SetValue(!toggle.value());
  click();
  ASSERT_EQ(s.window->GetComponent<Recorder>(), nullptr);
  // Three calls came before the destruction; the three after it must add nothing.
  EXPECT_EQ(Recorder::handled, 3);
}

// A null widget comes back as null, so the result of a failed search can be passed straight in.
TEST(LayoutBind, AMissingWidgetIsPassedOver) {
  Screen s;
  EXPECT_EQ(RVLayout::OnClick(RVLayout::FindButton(*s.window, "NoSuchButton"), *s.recorder, &Recorder::OnClickOk),
            nullptr);
  EXPECT_EQ(RVLayout::OnRow(nullptr, *s.recorder, &Recorder::OnRow), nullptr);
}

TEST(LayoutFind, ReachesHiddenPartsAndTheFirstComponentBelowTheName) {
  Screen s;
  engine::Object& page = s.window->AddChild("Page");
  kLook.Button(page, "Next", {0, 0, 0}, "Button", {100, 40});
  page.SetActive(false);
  engine::ui::Button* next = RVLayout::FindButton(*s.window, "Next");
  ASSERT_NE(next, nullptr);
  // A button's caption is the label below its name.
  EXPECT_EQ(RVLayout::FindLabel(*s.window, "Next"), RVLayout::FindLabel(next->object(), RVLayout::kCaption));
  EXPECT_EQ(RVLayout::FindLabel(*s.window, "Missing"), nullptr);
  // The name exists, but nothing from it downwards has a Slider, so the result is null.
  EXPECT_EQ(RVLayout::Find<engine::ui::Slider>(*s.window, "Next"), nullptr);
}

}  // namespace
