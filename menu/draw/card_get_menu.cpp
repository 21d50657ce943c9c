/*
 * Builds the menu's template and runs one visit to it. Two static registrations tie the template
 * name to Build and the hub's slot to Create, which instantiates the template and lets Attach add
 * the component and wire the buttons. Open starts the slide, OnOpened sets the title and branches
 * on the tutorial, and both clicks leave through Close, which tidies the hub's message and back
 * button first.
 */
#include "menu/draw/card_get_menu.h"

#include <tuple>

#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "menu/draw/draw_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/stage/stage_art.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVCardGetLayout;
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CardGetMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVCardGetMenu::Create(layer);
});

}  // namespace

// The root starts at kFrom, 464 units left of kTo at the same height, so the slide is purely
// horizontal.
void RVCardGetLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::ColumnPlate(root);
  for (const auto& [name, at, sprite] : {std::tuple{kShuffleButton, kShufflePosition, RVDrawArt::kMenuShuffle},
                                          std::tuple{kRandomButton, kRandomPosition, RVDrawArt::kMenuRandom}}) {
    engine::ui::Button& button =
        RVHubLook::kDraw.Button(root, name, at, sprite, kButtonSize, {.sliced = false, .captionSize = kCaptionSize});
    // The caption moves right to leave the glyph free: centred at x 58 and 164 wide it spans -24
    // to 140, inside the button's right edge at 150.
    if (engine::ui::Label* caption = RVButtonCaption(button)) {
      caption->object().transform().localPosition = kCaptionPosition;
      caption->fontSize = 30;
    }
  }
}

RVCardGetMenu& RVCardGetMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// The buttons are found by the names Build gave them and held weakly, so later uses test the
// handle before touching the button.
RVCardGetMenu& RVCardGetMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVCardGetMenu>();
  menu._shuffleButton = RVLayout::FindButton(root, L::kShuffleButton);
  menu._randomButton = RVLayout::FindButton(root, L::kRandomButton);
  RVLayout::OnClick(menu._shuffleButton.get(), menu, &RVCardGetMenu::OnClickShuffleButton);
  RVLayout::OnClick(menu._randomButton.get(), menu, &RVCardGetMenu::OnClickRandomButton);
  return menu;
}

void RVCardGetMenu::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVMessageManager& messages = RVMessageManager::instance();
  if (auto* b = _shuffleButton.get()) messages.SetMessage(*b, MSG::MainMenu_CardGetShuffle);
  if (auto* b = _randomButton.get()) messages.SetMessage(*b, MSG::MainMenu_CardGetRandom);
}

// While CardGet is not clear the guide message stays away, as OnOpened then starts the script
// instead.
void RVCardGetMenu::Open() {
  if (RVHubTutorialClear(TUTORIAL_ID::CardGet)) Send(RVMainMenuEvent::OpenGuideMessage, {MSG::Nyarlathotep_CardGet});
  OnOpen(RVWindowStyle::kDuration);
}

// On the tutorial visit the back button is not shown, so the script begins without that way out.
void RVCardGetMenu::OnOpened() {
  Send(RVMainMenuEvent::SetTitle, {MSG::MainMenu_MenuCardGet});
  if (RVHubTutorialClear(TUTORIAL_ID::CardGet)) Send(RVMainMenuEvent::ShowBackButton);
  else RVTutorial::Begin(TUTORIAL::CardGetA, false);
}

// Sends both hide events whether or not Open and OnOpened showed anything, so one path serves
// normal and tutorial visits.
void RVCardGetMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  Send(RVMainMenuEvent::CloseGuideMessage);
  Send(RVMainMenuEvent::HideBackButton);
  RVMainMenuWindow::Close(ev, std::move(args));
}

void RVCardGetMenu::OnClickShuffleButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenShuffle, {RVShuffleMenuBase::STYLE::Shuffle});
}

void RVCardGetMenu::OnClickRandomButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenShuffle, {RVShuffleMenuBase::STYLE::Random});
}

// Acts only when the script that ended is CardGetA; the end of another tutorial leaves the button
// as it is.
void RVCardGetMenu::OnTutorialEnd() {
  if (RVTutorial::id() == TUTORIAL::CardGetA)
    if (auto* b = _randomButton.get()) b->SetIsEnabled(false);
}
