/*
 * Runs a side menu of two buttons, each of which closes the menu with an event naming the menu to
 * open next. The template and the roster slot are registered at static initialization; the slot's
 * creator instantiates the template and binds the buttons by name. The PowerUp tutorial flag is
 * read afresh at each stage, opening, opened and closed, and chooses between the normal guide and
 * back button and the tutorial script.
 */
#include "menu/cards/power_up_menu.h"

#include "engine/core/world.h"
#include "framework/layout.h"
#include "framework/message_manager.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/hub_common.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVPowerUpMenuLayout;
using EVENT = RVMainMenuEvent;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::PowerUpMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVPowerUpMenu::Create(layer);
});

constexpr const char* kNames[] = {L::kCardButton, L::kCircleButton};

}  // namespace

// The 2 is the length of kNames and has to change with it.
void RVPowerUpMenuLayout::Build(engine::Object& root) { RVCardMenuLayout::SideMenu(root, kFrom, kNames, 2); }

RVPowerUpMenu& RVPowerUpMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVPowerUpMenu& RVPowerUpMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVPowerUpMenu>();
  menu._cardButton =
      RVLayout::OnClick(RVLayout::FindButton(root, L::kCardButton), menu, &RVPowerUpMenu::OnClickCardButton);
  menu._circleButton =
      RVLayout::OnClick(RVLayout::FindButton(root, L::kCircleButton), menu, &RVPowerUpMenu::OnClickCircleButton);
  return menu;
}

void RVPowerUpMenu::OnFirstFrame() {
  RVPowerUpMenuBase::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* b = _cardButton.get()) m.SetMessage(*b, MSG::MainMenu_PowerUpCard);
  if (auto* b = _circleButton.get()) m.SetMessage(*b, MSG::MainMenu_PowerUpCircle);
}

void RVPowerUpMenu::Open() {
  if (RVHubTutorialClear(TUTORIAL_ID::PowerUp)) ExecCallback(EVENT::OpenGuideMessage, {MSG::Nyarlathotep_PowerUp});
  OnOpen(RVWindowStyle::kDuration);
}

void RVPowerUpMenu::OnOpened() {
  if (RVHubTutorialClear(TUTORIAL_ID::PowerUp)) ExecCallback(EVENT::ShowBackButton, {});
  else RVTutorial::Begin(TUTORIAL::PowerUp, false);
  ExecCallback(EVENT::SetTitle, {MSG::MainMenu_MenuPowerUp});
}

void RVPowerUpMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  // Both are taken down before the base class closes the menu, and without looking at the flag, so
  // this also runs when neither was shown.
  ExecCallback(EVENT::CloseGuideMessage, {});
  ExecCallback(EVENT::HideBackButton, {});
  RVPowerUpMenuBase::Close(ev, std::move(args));
}

void RVPowerUpMenu::OnClosed() {
  // Undoes what OnTutorialEnd did, so that Circle can be used again at the next opening.
  if (!RVHubTutorialClear(TUTORIAL_ID::PowerUp))
    if (auto* b = _circleButton.get()) b->SetIsEnabled(true);
}

void RVPowerUpMenu::OnTutorialEnd() {
  // The end of another tutorial must not disable Circle.
  if (RVTutorial::id() != TUTORIAL::PowerUp) return;
  if (auto* b = _circleButton.get()) b->SetIsEnabled(false);
}

void RVPowerUpMenu::OnClickCardButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The next menu isn't opened from here: the event and its arguments go along with Close.
  Close(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::PowerUp});
}

void RVPowerUpMenu::OnClickCircleButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(EVENT::OpenCircle, {});
}
