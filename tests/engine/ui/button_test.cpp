/*
 * Drives a button with simulated touches and checks its state, the colour or sprite name it gives
 * its target, and its click callbacks. The fixture builds a small UI tree with one button at the
 * origin, where all touches land. A press or release takes effect in the frame that follows it,
 * while enabling and recolouring act at once.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"
#include "support/test_art.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

class ButtonTouch : public ::testing::Test {
 protected:
  ButtonTouch() {
    Object& root = game_.world().CreateObject("UI Root");
    root.AddComponent<Root>();
    root.AddChild("Camera").AddComponent<Camera>();
    Object& o = root.AddChild("OkButton");
    sprite_ = &o.AddComponent<Sprite>();
    sprite_->SetAtlas(engine::testing::TestAtlas());
    sprite_->spriteName = "White";
    // Half transparent, so that the sprite's own colour can be told from plain white when the
    // button returns to normal.
    sprite_->color = {1, 1, 1, 0.5f};
    o.AddComponent<TouchArea>().size = {100, 100};
    button_ = &o.AddComponent<Button>();
    button_->AddOnClick([this] {
      ++clicks_;
      // Kept from inside the callback, because Button::current() is null again once the click has
      // been handled.
      current_ = Button::current();
    });
    game_.Step();
  }
  Headless game_;
  Sprite* sprite_;
  Button* button_;
  int clicks_ = 0;
  Button* current_ = nullptr;
};

TEST_F(ButtonTouch, StatesColourTheTargetAndAClickRunsTheCallbacks) {
  game_.Press({0, 0});
  game_.Step();
  EXPECT_EQ(button_->state(), Button::State::Pressed);
  EXPECT_EQ(sprite_->color, button_->pressed);
  game_.Release({0, 0});
  game_.Step();
  EXPECT_EQ(button_->state(), Button::State::Normal);
  EXPECT_EQ(sprite_->color, (Color{1, 1, 1, 0.5f}));  // the widget's own colour is the normal one
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(current_, button_);
  EXPECT_EQ(Button::current(), nullptr);
}

TEST_F(ButtonTouch, ADisabledButtonShowsItAndIgnoresTaps) {
  button_->SetIsEnabled(false);
  // No frame is run in between: SetIsEnabled itself changes the state and the colour.
  EXPECT_EQ(button_->state(), Button::State::Disabled);
  EXPECT_EQ(sprite_->color, button_->disabledColor);
  game_.Tap({0, 0});
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(button_->state(), Button::State::Disabled);
  button_->SetIsEnabled(true);
  game_.Tap({0, 0});
  // One and not two: the tap made while disabled was dropped, not saved up.
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTouch, StateSpritesReplaceTheSpriteName) {
  button_->normalSprite = "White";
  button_->pressedSprite = "Red";
  button_->disabledSprite = "Blue";
  game_.Press({0, 0});
  game_.Step();
  EXPECT_EQ(sprite_->spriteName, "Red");
  game_.Release({0, 0});
  game_.Step();
  EXPECT_EQ(sprite_->spriteName, "White");
  button_->SetIsEnabled(false);
  EXPECT_EQ(sprite_->spriteName, "Blue");
}

TEST_F(ButtonTouch, SetDefaultColorChangesTheNormalTint) {
  // The button is in its normal state, so the new tint shows immediately.
  button_->SetDefaultColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(sprite_->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace engine::ui
