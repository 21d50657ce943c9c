/*
 * Builds an offer window with three answers from a template and turns a tap on a button into one
 * close event carrying the answer. Static registrations tie the builder to its template name and
 * the window to its roster slot. Create instantiates the template under a parent layer, and Attach
 * then finds the widgets by name and wires the buttons to Answer. Open fills in the texts for one
 * offer before it starts the opening.
 */
#include "menu/ad_window.h"

#include "engine/core/world.h"
#include "framework/notice_window.h"
#include "framework/sound_manager.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/main_menu_roster.h"

namespace {

engine::TemplateRegistration s_layout(RVAdLayout::kTemplate, RVAdLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::AdWindow, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVMainMenuAdWindow::Create(layer);
});

// Does nothing for a missing button or one without a caption label, so an incomplete layout loses
// only that text.
void SetCaption(engine::ui::Button* button, const RVMessageArg& text) {
  if (!button) return;
  if (auto* caption = RVButtonCaption(*button)) RVSetLabelText(*caption, text);
}

}  // namespace

void RVAdLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  // The three buttons share the row at y -112, their centres 212 apart: x -212, 0 and 212 in a
  // window 680 wide.
  RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
                          RVHubLook::kButtonSize);
  RVHubLook::kMain.Button(root, kGetButton, kGetPosition, RVMainMenuArt::kDialogButton, RVHubLook::kButtonSize);
  RVHubLook::kMain.Button(root, kLookButton, kLookPosition, RVMainMenuArt::kDialogButton, RVHubLook::kButtonSize);
}

RVMainMenuAdWindow& RVMainMenuAdWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVAdLayout::kTemplate, &parent));
}

RVMainMenuAdWindow& RVMainMenuAdWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVMainMenuAdWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
  using W = RVMainMenuAdWindow;
  w._okButton = RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kOkButton), w, &W::Answer, RESULT::Ok);
  w._getButton = RVLayout::OnClick(RVLayout::FindButton(root, RVAdLayout::kGetButton), w, &W::Answer, RESULT::Get);
  w._lookButton = RVLayout::OnClick(RVLayout::FindButton(root, RVAdLayout::kLookButton), w, &W::Answer, RESULT::Look);
  return w;
}

void RVMainMenuAdWindow::Open(const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText,
                              const RVMessageArg& getText, const RVMessageArg& lookText) {
  if (auto* l = _titleLabel.get()) RVSetLabelText(*l, title);
  if (auto* l = _textLabel.get()) RVSetLabelText(*l, text);
  SetCaption(_okButton.get(), okText);
  SetCaption(_getButton.get(), getText);
  SetCaption(_lookButton.get(), lookText);
  OnOpen(RVWindowStyle::kDuration);
}

void RVMainMenuAdWindow::Answer(RESULT result) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // All three answers close with the same event, so a receiver can tell them apart only by this
  // argument.
  Close(RVMainMenuEvent::AdClose, RVArgs{result});
}
