/*
 * Runs the components that make a label follow its button's state inside a headless game. A
 * templated host builds the same small UI for each component type, and the tests press, release
 * and disable the button, step the game so that the state change reaches the label, then compare
 * the label's colours or position. The last test builds its own UI, with a tappable label whose
 * links go to a recording opener.
 */
#include "framework/button_interaction.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "engine/services/url_opener.h"
#include "framework/url_interaction.h"
#include "support/headless.h"

namespace {

// Grey factors for the pressed (about 0.502) and disabled (about 0.251) states. They multiply red,
// green and blue of the start colour and leave alpha alone, so {1, 0, 0, 0.5} pressed becomes {kP,
// 0, 0, 0.5}.
constexpr float kP = 128 / 255.0f, kD = 64 / 255.0f;

// Builds a 200 by 60 button at the centre of the UI, where the tests press at {0, 0}, with a label
// as its child. The component under test sits on the label and points to the button. Start values
// are chosen to be told apart: half-transparent red text, blue outline, position {5, 5, 0}.
template <class I>
struct ButtonHost {
  ButtonHost() {
    engine::Object& root = game.world().CreateObject("UI Root");
    root.AddComponent<engine::ui::Root>();
    root.AddChild("Camera").AddComponent<engine::ui::Camera>();
    engine::Object& b = root.AddChild("Button");
    b.AddComponent<engine::ui::Widget>().size = {200, 60};
    b.AddComponent<engine::ui::TouchArea>().fitWidget = true;
    button = &b.AddComponent<engine::ui::Button>();
    engine::Object& caption = b.AddChild("Label");
    caption.transform().localPosition = {5, 5, 0};
    label = &caption.AddComponent<engine::ui::Label>();
    label->color = {1, 0, 0, 0.5f};
    label->effectStyle = engine::ui::Label::Effect::Outline;
    label->effectColor = {0, 0, 1, 1};
    interaction = &caption.AddComponent<I>();
    // The target is set before the first step, so the component already has its button when its
    // first frame runs.
    interaction->_target = button;
    game.Step();
  }
  engine::testing::Headless game;
  // These three point into objects that belong to the world of `game`, so they are valid just as
  // long as the host is.
  engine::ui::Button* button;
  engine::ui::Label* label;
  I* interaction;
};

TEST(ButtonInteraction, PressedAndDisabledDarkenTheWidgetAndNormalRestoresIt) {
  ButtonHost<RVButtonInteraction> h;
  h.game.Press({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->color, (engine::Color{kP, 0, 0, 0.5f}));
  h.game.Release({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->color, (engine::Color{1, 0, 0, 0.5f}));
  h.button->SetIsEnabled(false);
  h.game.Step();
  EXPECT_EQ(h.label->color, (engine::Color{kD, 0, 0, 0.5f}));
  EXPECT_EQ(h.label->effectColor, (engine::Color{0, 0, 1, 1}));  // the plain form leaves effects alone
}

// Setting a colour stores it without touching the label: three steps with no state change leave it
// red. UpdateColor applies the stored colour at once, and the result has alpha 1, so the new
// normal colour replaces the start colour instead of tinting it.
TEST(ButtonInteraction, NewColoursTakeEffectOnlyAtTheNextChange) {
  ButtonHost<RVButtonInteraction> h;
  h.interaction->SetPressedColor({0, 0, 0, 1});
  h.game.Step(3);
  EXPECT_EQ(h.label->color, (engine::Color{1, 0, 0, 0.5f}));
  h.interaction->SetNormalColor({0, 1, 0, 1});
  h.interaction->UpdateColor();
  EXPECT_EQ(h.label->color, (engine::Color{0, 1, 0, 1}));
}

TEST(ButtonLabel, EffectAndGradientDarkenWithTheLabel) {
  ButtonHost<RVButtonLabel> h;
  h.label->applyGradient = true;
  h.label->gradientTop = {1, 1, 1, 1};
  h.label->gradientBottom = {0.5f, 0.5f, 0.5f, 1};
  // The host has already run a frame by now, so the gradient's start colours are handed over
  // through the setters. Pressed, the bottom becomes 0.5 * kP, about 0.251, and release brings
  // back 0.5.
  h.interaction->SetGradientTop({1, 1, 1, 1});
  h.interaction->SetGradientBottom({0.5f, 0.5f, 0.5f, 1});
  h.game.Press({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->effectColor, (engine::Color{0, 0, kP, 1}));
  EXPECT_EQ(h.label->gradientBottom, (engine::Color{0.5f * kP, 0.5f * kP, 0.5f * kP, 1}));
  h.game.Release({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->effectColor, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(h.label->gradientBottom, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(ButtonLabel, ALabelWithoutEffectKeepsItsEffectColour) {
  ButtonHost<RVButtonLabel> h;
  h.label->effectStyle = engine::ui::Label::Effect::None;
  h.label->effectColor = {0.3f, 0.3f, 0.3f, 1};
  h.button->SetIsEnabled(false);
  h.game.Step();
  EXPECT_EQ(h.label->effectColor, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
}

// The offset is added to the start position: y goes from 5 to 5 - 3 = 2. The button is disabled
// while the press is still held and the label stays at 2; enabling it again puts y back to 5, so
// offsets do not add up.
TEST(ButtonLabelAdjust, PressedNudgesTheLabelAndDisabledKeepsTheOffset) {
  ButtonHost<RVButtonLabelAdjust> h;
  h.interaction->_adjust = {0, -3, 0};
  h.game.Press({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->object().transform().localPosition, (engine::Vec3{5, 2, 0}));
  h.button->SetIsEnabled(false);
  h.game.Step();
  EXPECT_EQ(h.label->object().transform().localPosition, (engine::Vec3{5, 2, 0}));
  h.button->SetIsEnabled(true);
  h.game.Step();
  EXPECT_EQ(h.label->object().transform().localPosition, (engine::Vec3{5, 5, 0}));
  EXPECT_EQ(h.interaction->startEffectColor(), (engine::Color{0, 0, 1, 1}));
}

TEST(ButtonLabelFixEffectColor, FixedEffectColoursReplaceTheDarkenedOnes) {
  ButtonHost<RVButtonLabelFixEffectColor> h;
  h.interaction->_pressedFixEnabled = true;
  h.interaction->_pressedFixEffectColor = {1, 1, 0, 1};
  h.game.Press({0, 0});
  h.game.Step(2);
  EXPECT_EQ(h.label->effectColor, (engine::Color{1, 1, 0, 1}));
  h.game.Release({0, 0});
  h.game.Step(2);
  // With no fixed colour switched on for the disabled state, the outline falls back to the
  // darkened start colour, blue times kD.
  h.button->SetIsEnabled(false);
  h.game.Step();
  EXPECT_EQ(h.label->effectColor, (engine::Color{0, 0, kD, 1}));  // the disabled fix is off
}

TEST(URLInteraction, OpensOnlyTheHttpLinkUnderTheTap) {
  engine::testing::Headless game;
  auto opener = std::make_unique<engine::services::RecordingUrlOpener>();
  // The raw pointer is taken before the move; the move hands over ownership of the same object, so
  // the test can still read the recorded links.
  auto* record = opener.get();
  engine::services::SetUrlOpener(std::move(opener));
  engine::Object& root = game.world().CreateObject("UI Root");
  root.AddComponent<engine::ui::Root>();
  root.AddChild("Camera").AddComponent<engine::ui::Camera>();
  engine::Object& o = root.AddChild("Links");
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = 30;
  label.SetText("[url=https://example.org/terms]terms[/url] and [url=file:///etc/passwd]file[/url]");
  label.Refresh();
  auto& area = o.AddComponent<engine::ui::TouchArea>();
  area.fitWidget = true;
  auto& link = o.AddComponent<RVURLInteraction>();
  link._targetLabel = &label;
  game.Step();
  const engine::Vec2 size = label.printedSize();
  // The label is centred on the origin, so its text runs from -size.x / 2 to size.x / 2; the taps
  // land ten units inside either end.
  const float left = -size.x / 2;
  game.Tap({left + 10, 0});  // on "terms"
  EXPECT_EQ(record->links, (std::vector<std::string>{"https://example.org/terms"}));
  game.Tap({0, 0});  // on " and "
  game.Tap({size.x / 2 - 10, 0});  // on the file link: not an http link, never opened
  EXPECT_EQ(record->links.size(), 1u);
  // The opener is shared beyond this test, so the recorder is taken out again; `record` is not
  // used after this.
  engine::services::SetUrlOpener(nullptr);
}

}  // namespace
