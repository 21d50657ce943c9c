/*
 * Checks the option window: its volume sliders, the ways out of it and the player's name it shows.
 * Moving a slider changes the mixer at once, while the settings and their file are written only
 * when the window is left. Each opening reads the stored values again, so whatever a slider was
 * set to while the window was closed is lost. The fixture enters through the top menu's button, so
 * the scene is really in Option mode and the next mode can be checked after each exit.
 */
#include "menu/option_window.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "menu/window_fixture.h"

namespace {

using EVENT = RVMainMenuEvent;
using MODE = RVMainMenuMode;
using SLOT = RVMainMenuRoster::SLOT;

// Reads a mixer parameter in decibels. An unknown name is reported with EXPECT because the fatal
// ASSERT forms cannot be used in a function that returns a value.
float Mixer(const char* parameter) {
  float db = 0;
  EXPECT_TRUE(engine::audio::Mixer::instance().GetFloat(parameter, db)) << parameter;
  return db;
}

class Option : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests can rely on the scene
  // being in Option mode and on the window pointer.
  void SetUp() override {
    hub.Begin();
    hub.topMenu().OnClickOptionButton();
    hub.Settle();
    ASSERT_EQ(hub.scene->mode(), MODE::Option);
    option = &hub.Window<RVOptionWindow>(SLOT::OptionWindow);
  }
  rvtest::WindowHub hub;
  RVOptionWindow* option = nullptr;
};

// Each way out of the window, and where it leads.
struct Exit {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the table capture nothing and convert to
  // it.
  void (*click)(RVOptionWindow&);
  MODE next;
};

class OptionExits : public Option, public ::testing::WithParamInterface<Exit> {};

TEST_P(OptionExits, TheSlidersSetTheMixerAtOnceAndTheCloseStoresThem) {
  RVSystemData& settings = hub.net->systemData();
  option->bgmSlider()->SetValue(0.5f);
  option->seSlider()->SetValue(0.1f);
  // The decibel curve: 1 - (1 - v)^2 of the 80 dB range.
  EXPECT_FLOAT_EQ(Mixer("BgmVolume"), -20.0f);
  // For 0.1 the curve gives 1 - 0.9 * 0.9 = 0.19, which is 15.2 dB above the floor of -80, so
  // -64.8. For 0.5 it gives 0.75, or 60 dB above the floor, so -20.
  EXPECT_NEAR(Mixer("SeVolume"), -64.8f, 1e-4f);
  EXPECT_FLOAT_EQ(settings.bgmVolume(), 1.0f) << "the settings wait for the close";
  GetParam().click(*option);
  hub.Settle();
  EXPECT_FLOAT_EQ(settings.bgmVolume(), 0.5f);
  EXPECT_FLOAT_EQ(settings.seVolume(), 0.1f);
  // Only Close returns to the top menu in Run; the other buttons go on to a window of their own,
  // and the volumes must be stored on those ways too.
  EXPECT_EQ(hub.scene->mode(), GetParam().next);
  // The file holds them: read back over other values, as the next start of the game reads it.
  settings.SetBgmVolume(1);
  settings.SetSeVolume(1);
  hub.net->LoadSystemData();
  EXPECT_FLOAT_EQ(settings.bgmVolume(), 0.5f);
  EXPECT_FLOAT_EQ(settings.seVolume(), 0.1f);
  EXPECT_EQ(hub.lock(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OptionExits,
                         ::testing::Values(Exit{"Close", [](RVOptionWindow& w) { w.OnClickCloseButton(); }, MODE::Run},
                                           Exit{"Name", [](RVOptionWindow& w) { w.OnClickNameButton(); }, MODE::NameInput},
                                           Exit{"Credit", [](RVOptionWindow& w) { w.OnClickCreditButton(); }, MODE::Credit},
                                           Exit{"Comment", [](RVOptionWindow& w) { w.OnClickCommentButton(); }, MODE::Credit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Option, DraggingTheMusicThumbToTheLeftEndSilencesTheMusicBeforeTheClose) {
  engine::ui::Slider& slider = *option->bgmSlider();
  const engine::Vec3 thumb = RVUtility::GetWorldPosition(*slider.thumb.get());
  const engine::Vec3 track = RVUtility::GetWorldPosition(slider.object());
  // The drag ends a whole slider length to the left of the slider's own position, and the value
  // stops at 0 there.
  hub.game.Drag({thumb.x, thumb.y}, {track.x - RVOptionLayout::kSliderLength, track.y});
  EXPECT_FLOAT_EQ(slider.value(), 0.0f);
  // At 0 the curve gives 0, which leaves the floor of the range.
  EXPECT_FLOAT_EQ(Mixer("BgmVolume"), -80.0f);
  EXPECT_TRUE(hub.Shown(option));
  // The settings still hold 1 because the window has not been left.
  EXPECT_FLOAT_EQ(hub.net->systemData().bgmVolume(), 1.0f);
}

TEST_F(Option, ReopeningShowsTheStoredVolumesAndThePasswordButtonNeverShows) {
  option->bgmSlider()->SetValue(0.3f);
  option->OnClickCloseButton();
  hub.Settle();
  option->bgmSlider()->SetValue(0.9f);  // moved while closed: the next open reads the record
  hub.topMenu().OnClickOptionButton();
  hub.Settle();
  EXPECT_FLOAT_EQ(option->bgmSlider()->value(), 0.3f);
  // The effects slider was never moved, so storing the music volume must leave it at its starting
  // value.
  EXPECT_FLOAT_EQ(option->seSlider()->value(), 1.0f);
  ASSERT_NE(option->passwordButton(), nullptr);
  // The button exists but is not shown; activeInHierarchy also counts a hidden parent, not just
  // the button's own switch.
  EXPECT_FALSE(option->passwordButton()->object().activeInHierarchy());
}

TEST_F(Option, ThePlayersNameIsShownAsItWasTyped) {
  option->OnClickCloseButton();
  hub.Settle();
  // The name is changed while the window is closed, so the label can only be right if opening
  // reads the record again.
  hub.record().SetPlayerName("[FF0000]Red[-]<ARG0>");
  hub.topMenu().OnClickOptionButton();
  hub.Settle();
  engine::ui::Label& name = *option->accountNameLabel();
  EXPECT_EQ(name.text(), "[FF0000]Red[-]<ARG0>");
  EXPECT_FALSE(name.supportEncoding) << "codes in a typed name are not read";
}

}  // namespace
