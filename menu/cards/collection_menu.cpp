/*
 * Builds the four-button side menu from a registered template, wires each button to its handler
 * and answers clicks with events for the hub. Names, captions and handlers are parallel lists in
 * the order of the BUTTON enum, so one index addresses the same button in all of them. Open and
 * OnOpened post the guide line, back button and title, and Close withdraws the first two before
 * passing its event on to the base class.
 */
#include "menu/cards/collection_menu.h"

#include "data/main_info.h"
#include "engine/core/world.h"
#include "framework/layout.h"
#include "framework/message_manager.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/hub_common.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVCollectionMenuLayout;
using EVENT = RVMainMenuEvent;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CollectionMenu,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVCollectionMenu::Create(layer);
                                      });

// The order is shared with kCaptions, the handler list in Attach and the BUTTON enum:
// button(BUTTON::Crush) reads slot 2, which is the third entry here. A reordering has to be made
// in all four.
constexpr const char* kNames[] = {L::kEditButton, L::kDuplicateButton, L::kCrushButton, L::kLookButton};
constexpr MSG kCaptions[] = {MSG::MainMenu_CollectionEdit, MSG::MainMenu_CollectionDuplicate,
                             MSG::MainMenu_CollectionCrush, MSG::MainMenu_CollectionLook};

}  // namespace

void RVCollectionMenuLayout::Build(engine::Object& root) { RVCardMenuLayout::SideMenu(root, kFrom, kNames, 4); }

RVCollectionMenu& RVCollectionMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVCollectionMenu& RVCollectionMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVCollectionMenu>();
  using Handler = void (RVCollectionMenu::*)();
  constexpr Handler kHandlers[] = {&RVCollectionMenu::OnClickEditButton, &RVCollectionMenu::OnClickDuplicateButton,
                                   &RVCollectionMenu::OnClickCrushButton, &RVCollectionMenu::OnClickLookButton};
  for (int i = 0; i < 4; ++i) {
    menu._buttons[static_cast<std::size_t>(i)] =
        RVLayout::OnClick(RVLayout::FindButton(root, kNames[i]), menu, kHandlers[i]);
  }
  return menu;
}

void RVCollectionMenu::OnFirstFrame() {
  RVCollectionMenuBase::OnFirstFrame();
  // A slot is empty if its button was not found or no longer exists, so each is tested before its
  // caption is set.
  for (int i = 0; i < 4; ++i)
    if (engine::ui::Button* b = _buttons[static_cast<std::size_t>(i)].get()) RVMessageManager::instance().SetMessage(*b, kCaptions[i]);
}

void RVCollectionMenu::Open() {
  if (RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) ExecCallback(EVENT::OpenGuideMessage, {MSG::Nyarlathotep_Collection});
  OnOpen(RVWindowStyle::kDuration);
}

void RVCollectionMenu::OnOpened() {
  if (RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) ExecCallback(EVENT::ShowBackButton, {});
  else RVTutorial::Begin(TUTORIAL::Collection, false);
  ExecCallback(EVENT::SetTitle, {MSG::MainMenu_MenuCollection});
}

void RVCollectionMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  // Takes down what Open and OnOpened put up. Both events are sent even when the tutorial kept the
  // guide line and button from being shown.
  ExecCallback(EVENT::CloseGuideMessage, {});
  ExecCallback(EVENT::HideBackButton, {});
  RVCollectionMenuBase::Close(ev, std::move(args));
}

void RVCollectionMenu::OnTutorialEnd() {
  // Other scripts can end while this menu exists, so the call does nothing unless the running id
  // is still Collection. Edit is left out of the loop and keeps the state it had.
  if (RVTutorial::id() != TUTORIAL::Collection) return;
  for (BUTTON b : {BUTTON::Duplicate, BUTTON::Crush, BUTTON::Look})
    if (engine::ui::Button* button = this->button(b)) button->SetIsEnabled(false);
}

// Edit does not go through Close, so the guide line and back button stay as they are. The other
// three handlers call Close, which removes both first.
void RVCollectionMenu::OnClickEditButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ExecCallback(EVENT::OpenDeckSelectWindow, {RVDeckSelectWindowBase::STYLE::Collection});
}
void RVCollectionMenu::OnClickDuplicateButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Duplicate});
}
void RVCollectionMenu::OnClickCrushButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Crush});
}
void RVCollectionMenu::OnClickLookButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Look});
}
