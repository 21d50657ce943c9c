/*
 * Runs the hub's top menu: it lays out five buttons, opens the menu that belongs to each, and
 * drives the tutorial chain from the record's flags. Open prepares the buttons or the guide line
 * and starts the slide, OnOpened then chooses between notices, the review prompt and the next
 * script, and OnTutorialEnd narrows the buttons to suit the script that ended. The first-visit
 * flag on RVGameManager is shared by these steps and decides which notices can still appear.
 */
#include "menu/top_menu.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/services/preferences.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "framework/sound_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/main_menu_roster.h"
#include "menu/save_retry.h"

namespace {

engine::TemplateRegistration s_layout(RVTopMenuLayout::kTemplate, RVTopMenuLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::MainMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVMainMenu::Create(layer);
});

struct ButtonRow {
  const char* name;
  const char* sprite;
  MSG caption;
};
// The order here is a contract: the handlers in Attach, the BUTTON enum, the _buttons array and
// the parameters of SetEnabled all use the same indexes. Moving one row alone would give a button
// another button's handler and caption.
constexpr ButtonRow kButtons[] = {
    {RVTopMenuLayout::kWarButton, RVMainMenuArt::kMenuButtonWar, MSG::MainMenu_MenuWar},
    {RVTopMenuLayout::kCollectionButton, RVMainMenuArt::kMenuButtonCollection, MSG::MainMenu_MenuCollection},
    {RVTopMenuLayout::kPowerUpButton, RVMainMenuArt::kMenuButtonPowerUp, MSG::MainMenu_MenuPowerUp},
    {RVTopMenuLayout::kCardGetButton, RVMainMenuArt::kMenuButtonCardGet, MSG::MainMenu_MenuCardGet},
    {RVTopMenuLayout::kOptionButton, RVMainMenuArt::kMenuButtonOption, MSG::MainMenu_MenuOption},
};


bool Clear(const RVMainInfo& info, TUTORIAL_ID id) { return info.IsTutorialClear(id); }


}  // namespace

void RVTopMenuLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::kMain.Sprite(root, RVMainMenuArt::kMenuPlate, kPlateSize, 0, /*sliced=*/true);
  // The rows step down from 152 by 76, giving 152, 76, 0, -76 and -152, so the five are centred on
  // the plate. At 68 high they leave gaps of 8, and the outer edges at 186 and -186 stay inside
  // the 410 high plate.
  float y = kButtonTop;
  for (const ButtonRow& row : kButtons) {
    engine::ui::Button& button =
        RVHubLook::kMain.Button(root, row.name, {0, y, 0}, row.sprite, kButtonSize, {.sliced = false});
    if (auto* caption = RVButtonCaption(button)) {
      caption->object().transform().localPosition = kCaptionPosition;
      caption->fontSize = 28;
      // The caption box is 260 by 56, narrower than the button and moved 30 to the right.
      caption->size = {kButtonSize.x - 120, kButtonSize.y - 12};
    }
    y -= kButtonSpacing;
  }
}

RVMainMenu& RVMainMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVTopMenuLayout::kTemplate, &parent));
}

RVMainMenu& RVMainMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVMainMenu>();
  using Handler = void (RVMainMenu::*)();
  constexpr Handler kHandlers[] = {&RVMainMenu::OnClickWarButton, &RVMainMenu::OnClickCollectionButton,
                                   &RVMainMenu::OnClickPowerUpButton, &RVMainMenu::OnClickCardGetButton,
                                   &RVMainMenu::OnClickOptionButton};
  for (int i = 0; i < 5; ++i) {
    menu._buttons[static_cast<std::size_t>(i)] =
        RVLayout::OnClick(RVLayout::FindButton(root, kButtons[i].name), menu, kHandlers[i]);
  }
  return menu;
}

void RVMainMenu::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  for (int i = 0; i < 5; ++i)
    if (engine::ui::Button* b = _buttons[static_cast<std::size_t>(i)].get())
      RVMessageManager::instance().SetMessage(*b, kButtons[i].caption);
}

MSG RVMainMenu::LotteryMessage() {
  // The lottery of lines between the head and foot markers holds one line.
  const int k = engine::random::Range(0, 1);
  // The id is put together from a message type and a row number, so further lines for the draw
  // have to sit in consecutive rows after Nyarlathotep_MainMenu00.
  return MakeMessageId(MSG_TYPE::Nyarlathotep, MessageRowOf(MSG::Nyarlathotep_MainMenu00) + k);
}

void RVMainMenu::SetEnabled(bool war, bool collection, bool powerUp, bool cardGet, bool option) {
  const bool on[] = {war, collection, powerUp, cardGet, option};
  for (std::size_t i = 0; i < _buttons.size(); ++i)
    if (engine::ui::Button* b = _buttons[i].get()) b->SetIsEnabled(on[i]);
}

void RVMainMenu::Open() {
  const RVMainInfo* info = RVHubRecord();
  // While the chain is still running, all five buttons are enabled again here, which undoes the
  // narrowing left by an earlier script. A missing record takes the same path. Once the last
  // tutorial is clear, the buttons are left as they are.
  if (info && Clear(*info, TUTORIAL_ID::Last)) Send(RVMainMenuEvent::OpenGuideMessage, {LotteryMessage()});
  else SetEnabled(true, true, true, true, true);
  OnOpen(RVWindowStyle::kDuration);
}

// The first flag that is not clear decides, so the order of the tests is the order of the chain:
// with MainMenu and DeckSelect clear but CardGet not, the result is MainMenuC whatever the later
// flags say. None also comes back when there is no record; OnOpened calls this only with a record,
// so there it can only mean the pending draw.
std::optional<TUTORIAL> RVMainMenu::ChainScript(bool isFirstMenu, bool hasPendingDraw) {
  const RVMainInfo* info = RVHubRecord();
  if (!info) return std::nullopt;
  if (!Clear(*info, TUTORIAL_ID::MainMenu)) return TUTORIAL::MainMenuA;
  if (!Clear(*info, TUTORIAL_ID::DeckSelect)) return TUTORIAL::MainMenuB;
  if (!Clear(*info, TUTORIAL_ID::CardGet)) return TUTORIAL::MainMenuC;
  if (Clear(*info, TUTORIAL_ID::DeckEdit)) {
    if (!Clear(*info, TUTORIAL_ID::MainMenu2)) return TUTORIAL::MainMenuE;
    if (!Clear(*info, TUTORIAL_ID::PowerUp)) return TUTORIAL::MainMenuF;
    return TUTORIAL::MainMenuG;
  }
  if (isFirstMenu && hasPendingDraw) return std::nullopt;
  return TUTORIAL::MainMenuD;
}

void RVMainMenu::OnOpened() {
  RVGameManager& gm = RVGameManager::instance();
  RVMainInfo* info = RVHubRecord();
  RVNetworkManager* net = RVNetworkManager::instance();
  if (info && Clear(*info, TUTORIAL_ID::Last)) {
    Send(RVMainMenuEvent::ToggleInfoButtons, {true});
    if (gm.isFirstMenu()) {
      if (net && !net->informations().empty()) OpenInformation();
      else if (info->IsExistCardGetData()) Send(RVMainMenuEvent::OpenNotice, {RVMainMenuNotice::ResumeCardGet});
      // The first visit is used up even if there was nothing to show. As the review prompt sits in
      // the else branch, it has to wait for a later opening of the menu.
      gm.SetIsFirstMenu(false);
    } else if (!gm.reviewCheck() && info->IsStageClear(SHEET::stage_0110)) {
      Send(RVMainMenuEvent::OpenConfirm, {RVMainMenuConfirm::Review});
      gm.SetReviewCheck(true);
    }
  } else if (info) {
    // The chain's last row (the deck edit tutorial still to come, first visit of the run) is
    // taken once a run.
    const bool firstVisitRow = Clear(*info, TUTORIAL_ID::MainMenu) && Clear(*info, TUTORIAL_ID::DeckSelect) &&
                               Clear(*info, TUTORIAL_ID::CardGet) && !Clear(*info, TUTORIAL_ID::DeckEdit) &&
                               gm.isFirstMenu();
    // The notice stands in for a script only on the first visit with a draw pending. On the next
    // opening isFirstMenu is false, so the same flags give MainMenuD.
    if (const std::optional<TUTORIAL> script = ChainScript(gm.isFirstMenu(), info->IsExistCardGetData()))
      RVTutorial::Begin(*script, false);
    else
      Send(RVMainMenuEvent::OpenNotice, {RVMainMenuNotice::ResumeCardGet});
    // The earlier rows of the chain leave the flag set, so a run that begins at MainMenuA can
    // still reach the pending draw's notice when it gets this far.
    if (firstVisitRow) gm.SetIsFirstMenu(false);
  }
  Send(RVMainMenuEvent::SetTitle, {MSG::MainMenu_MenuTitle});
}

void RVMainMenu::OpenInformation() {
  engine::services::Preferences& prefs = engine::services::preferences();
  const std::string viewed(RVNetworkManager::kPrefViewed);
  // Only the presence of the key is tested, not its value. Later calls skip the write but still
  // send the event.
  if (!prefs.HasKey(viewed)) {
    prefs.SetInt(viewed, 1);
    prefs.Save();
  }
  Send(RVMainMenuEvent::OpenInformation);
}

void RVMainMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  // Takes down what Open and OnOpened may have put up, before the base class starts closing with
  // the caller's event.
  Send(RVMainMenuEvent::CloseGuideMessage);
  Send(RVMainMenuEvent::ToggleInfoButtons, {false});
  RVMainMenuWindow::Close(ev, std::move(args));
}

void RVMainMenu::OnClickWarButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenWorldSelect, {});
}
void RVMainMenu::OnClickCollectionButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenCollection, {});
}
void RVMainMenu::OnClickPowerUpButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenPowerUp, {});
}
void RVMainMenu::OnClickCardGetButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenCardGet, {});
}
void RVMainMenu::OnClickOptionButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Sends the event without Close, so the guide line and the info buttons stay up behind the
  // option window.
  Send(RVMainMenuEvent::OpenOption);
}

void RVMainMenu::OnTutorialEnd() {
  const std::optional<TUTORIAL> id = RVTutorial::id();
  if (!id) return;
  const RVMainInfo* info = RVHubRecord();
  switch (*id) {
    case TUTORIAL::MainMenuA:
    case TUTORIAL::MainMenuB:
    case TUTORIAL::MainMenuE: SetEnabled(true, false, false, false, false); break;
    case TUTORIAL::MainMenuC: SetEnabled(false, false, false, true, false); break;
    case TUTORIAL::MainMenuD: {
      // A pending draw leaves only CardGet enabled, otherwise only Collection. A missing record
      // counts as nothing pending.
      const bool pending = info && info->IsExistCardGetData();
      SetEnabled(false, !pending, false, pending, false);
      break;
    }
    case TUTORIAL::MainMenuF: SetEnabled(false, false, true, false, false); break;
    case TUTORIAL::MainMenuG: {
      // The last script set its flag in memory: it reaches the file with this save.
      StartRoutine(CSaveData());
      // OnOpened chose its branch while the last tutorial was not yet clear, so the info buttons
      // and the notices are brought up here instead. Clearing the first-visit flag afterwards
      // keeps the next opening from showing the notices a second time.
      Send(RVMainMenuEvent::ToggleInfoButtons, {true});
      RVNetworkManager* net = RVNetworkManager::instance();
      if (net && !net->informations().empty()) OpenInformation();
      RVGameManager::instance().SetIsFirstMenu(false);
      break;
    }
    default: break;
  }
}

engine::Routine RVMainMenu::CSaveData() {
  // The guide line is sent from the callback given to the save routine, not at the moment the save
  // starts. The callback holds a plain pointer to this menu, so the menu must still exist when it
  // is called.
  return CStandardSaveWithRetry(*this, [this] { Send(RVMainMenuEvent::OpenGuideMessage, {LotteryMessage()}); });
}
