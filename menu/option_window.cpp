/*
 * Builds the settings popup and moves the volumes between the stored settings, the sliders and the
 * sound manager. Open fills the sliders and the player's name from the network manager's data,
 * dragging a slider reaches the sound manager only, and OnClosed copies the final slider values
 * back and saves them. The button handlers store nothing themselves: they play a sound and close
 * with the event that leads on. Either manager may be null, in which case its step is skipped and
 * the window still opens and closes.
 */
#include "menu/option_window.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_art.h"

namespace {

using L = RVOptionLayout;
using Align = engine::ui::Label::Alignment;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
// Checked at compile time, so a new kSize or kClosePosition that leaves the band stops the build.
// The close button's top counts as well as the frame, because the button sits close to the upper
// edge: its y is 158, and half the height of 376 is 188.
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::OptionWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVOptionWindow::Create(layer);
                                      });

// Lays out icon, caption and slider at the same y. The icon's object takes its name from the
// caption, for example BgmCaptionIcon, so each row needs its own caption name. The caption and
// slider names are the ones Attach searches for.
void VolumeRow(engine::Object& root, float y, const char* icon, const char* caption, const char* slider) {
  engine::Object& i = root.AddChild(std::string(caption) + "Icon");
  i.transform().localPosition = {L::kIconX, y, 0};
  RVHubLook::kWindows.Sprite(i, icon, L::kIconSize, 2);
  RVHubLook::kCaptions.Text(root, caption, {L::kCaptionX, y, 0}, L::kCaptionSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, engine::ui::Label::Alignment::Left);
  RVHubLook::kWindows.Slider(root, slider, {L::kSliderX, y, 0}, L::kSliderLength, RVHubWindowsArt::kSliderTrack,
                             RVHubWindowsArt::kSliderFill, RVHubWindowsArt::kSliderThumb);
}

// Fetched at each use instead of being kept, and null when there is no manager; Open and OnClosed
// both test for that.
RVNetworkManager* Network() { return RVNetworkManager::instance(); }

}  // namespace

void RVOptionLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  VolumeRow(root, kBgmRow, RVHubWindowsArt::kIconMusic, kBgmCaption, kBgmSlider);
  VolumeRow(root, kSeRow, RVHubWindowsArt::kIconEffect, kSeCaption, kSeSlider);
  // This row has no icon, so its caption sits 56 units left of the volume captions: -150 - 56
  // gives x -206.
  RVHubLook::kCaptions.Text(root, kNameCaption, {kCaptionX - 56, kNameRow, 0}, kCaptionSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, engine::ui::Label::Alignment::Left);
  RVHubLook::kWindows.Literal(root, kName, kNamePosition, kNameSize, RVHubLook::kTextFontSize, RVHubLook::kTextDepth,
                              Align::Left);
  RVHubLook::kMain.Button(root, kNameButton, kNameButtonPosition, RVMainMenuArt::kDialogButton, kNameButtonSize);
  RVHubLook::kMain.Button(root, kCreditButton, kCreditPosition, RVMainMenuArt::kDialogButton, kWideButtonSize);
  RVHubLook::kMain.Button(root, kCommentButton, kCommentPosition, RVMainMenuArt::kDialogButton, kWideButtonSize);
  // Built and wired like the others, then hidden in OnFirstFrame, which leaves the row at y -150
  // empty.
  RVHubLook::kMain.Button(root, kPasswordButton, kPasswordPosition, RVMainMenuArt::kDialogButton, kWideButtonSize);
}

RVOptionWindow& RVOptionWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVOptionWindow& RVOptionWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVOptionWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._bgmTitleLabel = RVLayout::FindLabel(root, L::kBgmCaption);
  w._seTitleLabel = RVLayout::FindLabel(root, L::kSeCaption);
  w._accountTitleLabel = RVLayout::FindLabel(root, L::kNameCaption);
  w._accountNameLabel = RVLayout::FindLabel(root, L::kName);
  w._bgmSlider = RVLayout::Find<engine::ui::Slider>(root, L::kBgmSlider);
  w._seSlider = RVLayout::Find<engine::ui::Slider>(root, L::kSeSlider);
  w._accountNameButton = RVLayout::FindButton(root, L::kNameButton);
  w._passwordButton = RVLayout::FindButton(root, L::kPasswordButton);
  w._creditButton = RVLayout::FindButton(root, L::kCreditButton);
  w._commentButton = RVLayout::FindButton(root, L::kCommentButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  // The callbacks receive no value and read it through the slider handles, so the handles are
  // filled in before the wiring.
  RVLayout::OnChange(w._bgmSlider.get(), w, &RVOptionWindow::OnValueChangeBGMVolume);
  RVLayout::OnChange(w._seSlider.get(), w, &RVOptionWindow::OnValueChangeSEVolume);
  RVLayout::OnClick(w._accountNameButton.get(), w, &RVOptionWindow::OnClickNameButton);
  RVLayout::OnClick(w._passwordButton.get(), w, &RVOptionWindow::OnClickPasswordButton);
  RVLayout::OnClick(w._creditButton.get(), w, &RVOptionWindow::OnClickCreditButton);
  RVLayout::OnClick(w._commentButton.get(), w, &RVOptionWindow::OnClickCommentButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVOptionWindow::OnClickCloseButton);
  return w;
}

// Searches the layout by name on every call, so it also reaches buttons that have no accessor of
// their own, such as kNameButton.
engine::ui::Button* RVOptionWindow::button(const char* name) const { return RVLayout::FindButton(object(), name); }

// These texts do not depend on the player's data, so setting them once is enough. The name can
// change between two openings and is therefore set in Open.
void RVOptionWindow::OnFirstFrame() {
  RVOptionWindowBase::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, MSG::MainMenu_OptionTitle);
  if (auto* l = _bgmTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_OptionBgm);
  if (auto* l = _seTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_OptionSe);
  if (auto* l = _accountTitleLabel.get()) m.SetMessage(*l, MSG::System_UserName);
  if (auto* b = _accountNameButton.get()) m.SetMessage(*b, MSG::MainMenu_OptionChange);
  if (auto* b = _passwordButton.get()) m.SetMessage(*b, MSG::MainMenu_OptionPassword);
  if (auto* b = _creditButton.get()) m.SetMessage(*b, MSG::MainMenu_OptionCredit);
  if (auto* b = _commentButton.get()) m.SetMessage(*b, MSG::MainMenu_OptionComment);
  // The account password is not set from the game: its button stays hidden for good.
  if (auto* b = _passwordButton.get()) b->object().SetActive(false);
}

// Reads the data again at each opening, so a name changed in the name popup shows when this window
// comes back. Without a network manager the sliders and the name keep what they held.
void RVOptionWindow::Open() {
  if (RVNetworkManager* net = Network()) {
    const RVSystemData& settings = net->systemData();
    // The positions come from the stored settings, not from the sound manager, so both sliders
    // start from what the last close saved.
    if (auto* s = _bgmSlider.get()) s->SetValue(settings.bgmVolume());
    if (auto* s = _seSlider.get()) s->SetValue(settings.seVolume());
    // The name as the player typed it (the label reads no codes).
    if (auto* l = _accountNameLabel.get()) RVMessageManager::instance().SetMessage(*l, net->mainInfo().playerName());
  }
  OnOpen(RVWindowStyle::kDuration);
}

// Leaves the settings alone, so a drag through many values causes one file write at the close and
// not one per step.
void RVOptionWindow::OnValueChangeBGMVolume() {
  if (RVSoundManager* sound = RVSoundManager::instance())
    if (auto* s = _bgmSlider.get()) sound->SetBGMVolume(s->value());
}

void RVOptionWindow::OnValueChangeSEVolume() {
  if (RVSoundManager* sound = RVSoundManager::instance())
    if (auto* s = _seSlider.get()) sound->SetSEVolume(s->value());
}

// The sliders still hold their final values at this point, so no separate copy is kept while they
// are dragged.
void RVOptionWindow::OnClosed() {
  RVOptionWindowBase::OnClosed();
  RVNetworkManager* net = Network();
  // With no manager there is nowhere to store the volumes; what was dragged has reached the sound
  // manager only.
  if (!net) return;
  RVSystemData& settings = net->systemData();
  // A missing slider leaves its stored volume as it was.
  if (auto* s = _bgmSlider.get()) settings.SetBgmVolume(s->value());
  if (auto* s = _seSlider.get()) settings.SetSeVolume(s->value());
  // Runs on every close, even when neither slider moved. It follows both setters so that a single
  // write holds both volumes.
  net->SaveSystemData();
}

void RVOptionWindow::OnClickNameButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The style makes the name popup start from the player's name and close with OpenOption, whether
  // the name is saved or the popup is dismissed.
  Close(RVMainMenuEvent::OpenNameInputWindow, RVArgs{RVNameInputWindowBase::STYLE::PlayerName});
}

void RVOptionWindow::OnClickPasswordButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenPasswordWindow, RVArgs{});
}

void RVOptionWindow::OnClickCreditButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // OnClickCommentButton closes with the same event, so this flag alone tells the two apart: true
  // here, false there.
  Close(RVMainMenuEvent::OpenCreditWindow, RVArgs{true});
}

void RVOptionWindow::OnClickCommentButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenCreditWindow, RVArgs{false});
}

// Despite its cancel sound this does not revert the sliders: volumes changed before the tap are
// stored by OnClosed, as with the other buttons.
void RVOptionWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, RVArgs{});
}
