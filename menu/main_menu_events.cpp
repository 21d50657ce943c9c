// The hub's one event handler and its back and top navigation.
#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "menu/hub_common.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/guide/guide_api.h"
#include "menu/header.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_scene.h"
#include "menu/top_menu.h"

namespace {

namespace Args = RVMainMenuArgs;
using EVENT = RVMainMenuScene::EVENT;
using MODE = RVMainMenuScene::MODE;
using SLOT = RVMainMenuScene::SLOT;

// The menu in front in a menu mode.
std::optional<SLOT> MenuOf(MODE mode) {
  // Slide menu modes have an answer here; Run and popup modes such as Option or DeckSelect give
  // nullopt. OnBack and OnTop dereference the result without a test, so a mode they pass in must
  // have its case in this switch.
  switch (mode) {
    case MODE::WorldSelect: return SLOT::WorldSelectMenu;
    case MODE::StageSelect: return SLOT::StageSelectMenu;
    case MODE::Collection: return SLOT::CollectionMenu;
    case MODE::PowerUp: return SLOT::PowerUpMenu;
    case MODE::CardGet: return SLOT::CardGetMenu;
    case MODE::DeckEdit: return SLOT::DeckEditMenu;
    case MODE::CardEdit: return SLOT::CardEditMenu;
    case MODE::Custom: return SLOT::CustomMenu;
    case MODE::Enhance: return SLOT::EnhanceMenu;
    case MODE::Circle: return SLOT::CircleMenu;
    case MODE::Shuffle: return SLOT::ShuffleMenu;
    default: return std::nullopt;
  }
}

}  // namespace

// Closes the menu in `slot` and gives it the event that leads to the next screen, so closing one
// menu and opening another is a single chain: StageSelectMenu closed with OpenWorldSelect ends in
// the world menu. If the slot yields no window, the event is dropped and the hub stays where it
// is.
void RVMainMenuScene::CloseMenu(SLOT slot, EVENT ev, RVArgs args) {
  // The deck editor's base is RVMainMenuCallbacker, not RVMainMenuWindow, so it has to be looked
  // up under its own type to reach its Close.
  if (slot == SLOT::DeckEditMenu) {
    if (auto* editor = Window<RVDeckEditMenuBase>(slot)) editor->Close(ev, std::move(args));
    return;
  }
  if (auto* w = Window<RVMainMenuWindow>(slot)) w->Close(ev, std::move(args));
}

namespace {

using Callbacker = RVMainMenuCallbacker;

// What an event calls on its window: `F` on the window as its roster base `W`.
template <class W, auto F>
void Call(Callbacker& w, const RVArgs& args) {
  // `F` is a lambda without captures passed as a template argument, which makes each instance a
  // plain function that fits the `open` pointer of a route. A window that is not a `W` is left
  // untouched.
  if (auto* t = dynamic_cast<W*>(&w)) F(*t, args);
}

// The events that open or refresh one window of the roster: its slot, what is called on it, and
// the mode the hub is in after (none: the mode stays). An event whose slot holds no window does
// nothing.
struct WindowRoute {
  EVENT event;
  SLOT slot;
  // A window that lies over different screens leaves this empty, so that `_mode` goes on naming
  // the screen beneath it.
  std::optional<MODE> mode;
  void (*open)(Callbacker&, const RVArgs&);
};

using CardEditStyle = RVCardEditMenuBase::STYLE;
using CustomStyle = RVCustomMenuBase::STYLE;
using ShuffleStyle = RVShuffleMenuBase::STYLE;
using DeckSelectStyle = RVDeckSelectWindowBase::STYLE;
using NameInputStyle = RVNameInputWindowBase::STYLE;
using SortStyle = RVSortWindowBase::STYLE;

// Searched by event from the top, and the first match ends the search, so an event belongs in one
// row only. Arguments are read by position, and an enum argument that yields no value falls back
// to the default in its row.
const WindowRoute kWindowRoutes[] = {
    {EVENT::OpenMain, SLOT::MainMenu, MODE::Run, Call<RVMainMenu, [](RVMainMenu& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenWorldSelect, SLOT::WorldSelectMenu, MODE::WorldSelect,
     Call<RVWorldSelectMenuBase, [](RVWorldSelectMenuBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenStageSelect, SLOT::StageSelectMenu, MODE::StageSelect,
     Call<RVStageSelectMenuBase, [](RVStageSelectMenuBase& w, const RVArgs& a) {
       w.Open(Args::Pointer<RVworldDBDataSubset>(a, 0), UPDATE::All);
     }>},
    {EVENT::OpenCollection, SLOT::CollectionMenu, MODE::Collection,
     Call<RVCollectionMenuBase, [](RVCollectionMenuBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenPowerUp, SLOT::PowerUpMenu, MODE::PowerUp,
     Call<RVPowerUpMenuBase, [](RVPowerUpMenuBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenCardGet, SLOT::CardGetMenu, MODE::CardGet,
     Call<RVCardGetMenuBase, [](RVCardGetMenuBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenOption, SLOT::OptionWindow, MODE::Option,
     Call<RVOptionWindowBase, [](RVOptionWindowBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenDeckEdit, SLOT::DeckEditMenu, MODE::DeckEdit,
     Call<RVDeckEditMenuBase, [](RVDeckEditMenuBase& w, const RVArgs& a) { w.Open(Args::Bool(a, 0), Args::String(a, 1)); }>},
    {EVENT::OpenCardEdit, SLOT::CardEditMenu, MODE::CardEdit,
     Call<RVCardEditMenuBase, [](RVCardEditMenuBase& w, const RVArgs& a) {
       // Without a style the list opens as Duplicate. UpdateCardEdit below hands the window its
       // own style instead, so a list in Crush stays in Crush when it is refreshed.
       w.Open(Args::Enum<CardEditStyle>(a, 0).value_or(CardEditStyle::Duplicate), UPDATE::All);
     }>},
    {EVENT::UpdateCardEdit, SLOT::CardEditMenu, MODE::CardEdit,
     Call<RVCardEditMenuBase, [](RVCardEditMenuBase& w, const RVArgs&) { w.Open(w.style(), UPDATE::OnlyItem); }>},
    {EVENT::OpenCustom, SLOT::CustomMenu, MODE::Custom,
     Call<RVCustomMenuBase, [](RVCustomMenuBase& w, const RVArgs& a) {
       // The order is style, card, card list. A sender that leaves out the first two gets LookCard
       // and DATA::none.
       w.Open(Args::Enum<CustomStyle>(a, 0).value_or(CustomStyle::LookCard), Args::Enum<DATA>(a, 1).value_or(DATA::none),
              Args::Cards(a, 2));
     }>},
    {EVENT::UpdateCustom, SLOT::CustomMenu, MODE::Custom,
     Call<RVCustomMenuBase, [](RVCustomMenuBase& w, const RVArgs&) { w.Setup(); }>},
    {EVENT::OpenEnhance, SLOT::EnhanceMenu, MODE::Enhance,
     Call<RVEnhanceMenuBase, [](RVEnhanceMenuBase& w, const RVArgs& a) {
       // JumpEnhance forwards its own arguments with this event, so its sender has to keep the
       // same order: the card first, then the list.
       w.Open(Args::Enum<DATA>(a, 0).value_or(DATA::none), Args::Cards(a, 1));
     }>},
    {EVENT::UpdateEnhance, SLOT::EnhanceMenu, std::nullopt,
     Call<RVEnhanceMenuBase, [](RVEnhanceMenuBase& w, const RVArgs&) { w.Setup(); }>},
    {EVENT::OpenCircle, SLOT::CircleMenu, MODE::Circle,
     Call<RVCircleMenuBase, [](RVCircleMenuBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::UpdateCircle, SLOT::CircleMenu, MODE::Circle,
     Call<RVCircleMenuBase, [](RVCircleMenuBase& w, const RVArgs&) { w.Setup(); }>},
    {EVENT::OpenShuffle, SLOT::ShuffleMenu, MODE::Shuffle,
     Call<RVShuffleMenuBase, [](RVShuffleMenuBase& w, const RVArgs& a) {
       w.Open(Args::Enum<ShuffleStyle>(a, 0).value_or(ShuffleStyle::Shuffle));
     }>},
    {EVENT::BeginShuffle, SLOT::ShuffleMenu, std::nullopt,
     Call<RVShuffleMenuBase, [](RVShuffleMenuBase& w, const RVArgs&) { w.ShuffleBegin(); }>},
    {EVENT::MoreShuffle, SLOT::ShuffleMenu, std::nullopt,
     Call<RVShuffleMenuBase, [](RVShuffleMenuBase& w, const RVArgs&) { w.ShuffleMore(); }>},
    {EVENT::OpenStageInfoWindow, SLOT::StageInfoWindow, MODE::StageInfo,
     Call<RVStageInfoWindowBase, [](RVStageInfoWindowBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenDeckSelectWindow, SLOT::DeckSelectWindow, MODE::DeckSelect,
     Call<RVDeckSelectWindowBase, [](RVDeckSelectWindowBase& w, const RVArgs& a) {
       // The window's style later tells OnBack, OnTop, JumpEnhance and ReturnEnhance which menu
       // lies beneath the deck list, so it must match the menu the list is opened over.
       w.Open(Args::Enum<DeckSelectStyle>(a, 0).value_or(DeckSelectStyle::StageSelect), UPDATE::All);
     }>},
    {EVENT::UpdateDeckSelectWindow, SLOT::DeckSelectWindow, MODE::DeckSelect,
     Call<RVDeckSelectWindowBase, [](RVDeckSelectWindowBase& w, const RVArgs&) { w.Open(w.style(), UPDATE::OnlyItem); }>},
    {EVENT::OpenNameInputWindow, SLOT::NameInputWindow, MODE::NameInput,
     Call<RVNameInputWindowBase, [](RVNameInputWindowBase& w, const RVArgs& a) {
       w.Open(Args::Enum<NameInputStyle>(a, 0).value_or(NameInputStyle::NewDeck));
     }>},
    {EVENT::OpenDeckDetailWindow, SLOT::DeckDetailWindow, MODE::DeckDetail,
     Call<RVDeckDetailWindowBase, [](RVDeckDetailWindowBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenAreaWindow, SLOT::AreaWindow, std::nullopt,
     Call<RVAreaWindowBase, [](RVAreaWindowBase& w, const RVArgs& a) { w.Open(Args::Enum<DATA>(a, 0).value_or(DATA::none)); }>},
    {EVENT::OpenPasswordWindow, SLOT::PasswordWindow, MODE::Password,
     Call<RVPasswordWindowBase, [](RVPasswordWindowBase& w, const RVArgs&) { w.Open(); }>},
    {EVENT::OpenSortWindow, SLOT::SortWindow, std::nullopt,
     Call<RVSortWindowBase, [](RVSortWindowBase& w, const RVArgs& a) {
       w.Open(Args::Enum<SortStyle>(a, 0).value_or(SortStyle::DeckEdit));
     }>},
    {EVENT::OpenCreditWindow, SLOT::CreditWindow, MODE::Credit,
     Call<RVCreditWindowBase, [](RVCreditWindowBase& w, const RVArgs& a) { w.Open(Args::Bool(a, 0)); }>},
    {EVENT::OpenInformation, SLOT::InformationWindow, std::nullopt,
     Call<RVInformationWindowBase, [](RVInformationWindowBase& w, const RVArgs&) { w.Open(); }>},
};

}  // namespace

// Looks in the route table first and in EventHandlers() second. A routed event returns before the
// handlers are searched, so a handler added for it would not run. An event found in neither, such
// as None, does nothing. Handlers may call this again with another event, as CloseDeckEdit does.
void RVMainMenuScene::EventCallback(EVENT ev, const RVArgs& args) {
  for (const WindowRoute& route : kWindowRoutes) {
    if (route.event != ev) continue;
    if (Callbacker* w = window(route.slot)) {
      // The window opens before the mode changes, so during its Open the hub is still in the mode
      // it is leaving.
      route.open(*w, args);
      if (route.mode) SetMode(*route.mode);
    }
    return;
  }
  for (const EventHandler& h : EventHandlers())
    if (h.event == ev) return h.handle(*this, args);
}

// Holds the events that need more than opening one window. The lambdas capture nothing and get the
// scene as a parameter, so one static table serves every scene and the returned span stays valid.
// Written inside a member function, they can also reach the scene's non-public members.
std::span<const RVMainMenuScene::EventHandler> RVMainMenuScene::EventHandlers() {
  using S = RVMainMenuScene;
  static const EventHandler kHandlers[] = {
      {EVENT::Back, [](S& s, const RVArgs& a) { s.OnBack(a); }},
      {EVENT::Top, [](S& s, const RVArgs&) { s.OnTop(); }},
      {EVENT::SetTitle,
       [](S& s, const RVArgs& a) {
         if (RVMainMenuHeader* h = s.header()) h->SetTitle(Args::Enum<MSG>(a, 0).value_or(MSG::Invalid));
       }},
      {EVENT::ShowBackButton, [](S& s, const RVArgs&) { s.ShowHomeBase(true); }},
      {EVENT::HideBackButton, [](S& s, const RVArgs&) { s.ShowHomeBase(false); }},
      {EVENT::HomeEnabled,
       [](S& s, const RVArgs& a) {
         // Argument 0 is for the back button and argument 1 for the top button: (true, false) lets
         // the player go back one step but not jump to the top.
         RVLabelPair* bar = s.homeBase();
         if (!bar) return;
         const bool back = Args::Bool(a, 0), top = Args::Bool(a, 1);
         // Inactive children are searched too, so a button that is hidden now has the right state
         // when it is shown again.
         for (engine::ui::Button* b : bar->object().GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true)) {
           if (b->object().name() == RVMainMenuSceneLayout::kBackButton) b->SetIsEnabled(back);
           if (b->object().name() == RVMainMenuSceneLayout::kTopButton) b->SetIsEnabled(top);
         }
       }},
      {EVENT::ToggleInfoButtons, [](S& s, const RVArgs& a) { s.ToggleInfoButtons(Args::Bool(a, 0)); }},
      {EVENT::OpenGuideMessage,
       [](S& s, const RVArgs& a) {
         if (RVGuide* guide = s.nyarlathotep()) guide->OpenMessage(Args::Enum<MSG>(a, 0).value_or(MSG::Invalid));
       }},
      {EVENT::CloseGuideMessage,
       [](S& s, const RVArgs&) {
         if (RVGuide* guide = s.nyarlathotep()) guide->CloseMessage();
       }},
      {EVENT::ResumeCardGet,
       [](S& s, const RVArgs&) {
         // The shuffle menu is looked up before anything closes; otherwise an empty slot would
         // leave the player without a main menu and with nothing in its place. The main menu
         // closes with None because Resume and SetMode below do the work an open event would do.
         auto* shuffle = s.Window<RVShuffleMenuBase>(SLOT::ShuffleMenu);
         if (!shuffle) return;
         if (RVMainMenu* menu = s.mainMenu()) menu->Close(EVENT::None, {});
         shuffle->Resume();
         s.SetMode(MODE::Shuffle);
       }},
      {EVENT::CloseDeckEdit,
       [](S& s, const RVArgs&) {
         // With the tutorial cleared, the editor returns to the window it was opened from. That
         // rests on `_prevMode`: DeckDetail reopens the detail window, any other value refreshes
         // the deck list.
         if (RVHubTutorialClear(TUTORIAL_ID::MainMenu2))
           s.EventCallback(s._prevMode == MODE::DeckDetail ? EVENT::OpenDeckDetailWindow : EVENT::UpdateDeckSelectWindow, {});
         else
           s.CloseMenu(SLOT::CollectionMenu, EVENT::OpenMain);  // the deck edit tutorial goes back to the top menu
       }},
      {EVENT::JumpEnhance,
       [](S& s, const RVArgs& a) {
         // Leaving for the enhance menu takes away two layers, the deck list and the menu beneath
         // it. The menu beneath closes with None and the deck list alone carries OpenEnhance, so
         // the enhance menu opens once.
         auto* deckSelect = s.Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
         if (!deckSelect) return;
         if (deckSelect->style() == DeckSelectStyle::Collection) s.CloseMenu(SLOT::CollectionMenu, EVENT::None);
         else if (deckSelect->style() == DeckSelectStyle::StageSelect) s.CloseMenu(SLOT::StageSelectMenu, EVENT::None);
         deckSelect->Close(EVENT::OpenEnhance, a);
       }},
      {EVENT::ReturnEnhance,
       [](S& s, const RVArgs&) {
         // The way back from JumpEnhance, sent by OnBack when the enhance menu was entered from
         // the deck list. It rebuilds both layers, first the menu the style names and then the
         // list over it.
         auto* deckSelect = s.Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
         if (!deckSelect) return;
         const auto style = deckSelect->style();
         if (style == DeckSelectStyle::Collection) {
           if (auto* collection = s.Window<RVCollectionMenuBase>(SLOT::CollectionMenu)) collection->Open();
         } else if (style == DeckSelectStyle::StageSelect) {
           // The null world brings back the world the player left.
           if (auto* stage = s.Window<RVStageSelectMenuBase>(SLOT::StageSelectMenu)) stage->Open(nullptr, UPDATE::None);
         }
         deckSelect->Open(style, UPDATE::None);
         // The windows were opened by direct calls, not through routes, so the mode has to be set
         // by hand.
         s.SetMode(MODE::DeckSelect);
       }},
      {EVENT::CloseSortWindow,
       [](S& s, const RVArgs& a) {
         // A false first argument leaves the lists as they are. Otherwise `_mode` tells whose list
         // to refresh, which works because OpenSortWindow sets no mode: over the card list it is
         // still CardEdit, and in any other mode the deck editor is updated.
         if (!Args::Bool(a, 0)) return;
         if (s._mode == MODE::CardEdit) {
           if (auto* cardEdit = s.Window<RVCardEditMenuBase>(SLOT::CardEditMenu)) cardEdit->UpdateList();
         } else if (auto* deckEdit = s.Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu)) {
           deckEdit->UpdateList();
         }
       }},
      {EVENT::CloseInformation,
       [](S& s, const RVArgs&) {
         // The offer to resume a card get waits until the information window has closed, and
         // appears only if the record holds such data.
         if (const RVMainInfo* info = RVHubRecord(); info && info->IsExistCardGetData()) s.OnOpenNotice(NOTICE::ResumeCardGet);
       }},
      {EVENT::OpenAd,
       [](S& s, const RVArgs& a) {
         // There is no default here or in the next four handlers: an argument that yields no value
         // does nothing, where a fallback would act on a choice nobody made.
         if (auto ad = Args::Enum<AD>(a, 0)) s.OnOpenAd(*ad);
       }},
      {EVENT::OpenPayment,
       [](S& s, const RVArgs& a) {
         if (auto payment = Args::Enum<PAYMENT>(a, 0)) s.OnOpenPayment(*payment);
       }},
      {EVENT::OpenConfirm,
       [](S& s, const RVArgs& a) {
         if (auto confirm = Args::Enum<CONFIRM>(a, 0)) s.OnOpenConfirm(*confirm);
       }},
      {EVENT::OpenNotice,
       [](S& s, const RVArgs& a) {
         if (auto notice = Args::Enum<NOTICE>(a, 0)) s.OnOpenNotice(*notice);
       }},
      {EVENT::AdClose,
       [](S& s, const RVArgs& a) {
         if (auto result = Args::Enum<RVMainMenuAdWindow::RESULT>(a, 0)) s.OnAdClose(static_cast<int>(*result));
       }},
      {EVENT::PostPresent,
       [](S& s, const RVArgs&) {
         // The badge is brought up to date before the window opens: 3 presents show it, 0 hide it.
         // Without a record it stays as it was, and the window is opened all the same.
         if (const RVMainInfo* info = RVHubRecord())
           if (engine::ui::Sprite* badge = s.presentIcon()) badge->object().SetActive(info->GetPresentNum() > 0);
         s.OpenIn<RVPresentWindowBase>(SLOT::PresentWindow, [](auto& w) { w.Open(); });
       }},
      {EVENT::NetworkOk,
       [](S&, const RVArgs&) {
         // Touch is disabled before the answer is set, so input is already blocked when the result
         // can be read. NetworkCancel keeps the same order.
         RVGameManager::instance().retainDisableTouch();
         RVGameManager::instance().SetConfirmResult(NETWORK_CONFIRM::Ok);
       }},
      {EVENT::NetworkCancel,
       [](S&, const RVArgs&) {
         RVGameManager::instance().retainDisableTouch();
         RVGameManager::instance().SetConfirmResult(NETWORK_CONFIRM::Cancel);
       }},
      {EVENT::ToTitle, [](S& s, const RVArgs&) { s.Exit(SCENE::Title); }},
      {EVENT::ToMainGame,
       [](S& s, const RVArgs&) {
         // In Out or Wait the request is dropped before the load type is touched.
         if (s._mode == MODE::Out || s._mode == MODE::Wait) return;
         RVGameManager::instance().SetLoadType(1);
         s.Exit(SCENE::MainGame);
       }},
  };
  return kHandlers;
}

// Goes one step up from the current mode. From StageInfo, three steps lead home: the mode returns
// to StageSelect, then that menu closes with OpenWorldSelect, then the world menu closes with
// OpenMain. In Run there is nothing above, and the default case ignores the event.
void RVMainMenuScene::OnBack(const RVArgs&) {
  switch (_mode) {
    case MODE::WorldSelect:
    case MODE::Collection:
    case MODE::PowerUp:
    case MODE::CardGet: CloseMenu(*MenuOf(_mode), EVENT::OpenMain); return;
    case MODE::StageSelect: CloseMenu(SLOT::StageSelectMenu, EVENT::OpenWorldSelect); return;
    case MODE::Option: SetMode(MODE::Run); return;
    case MODE::DeckEdit: {
      auto* editor = Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu);
      if (!editor) return;
      // An edited deck is not closed yet: the confirm window clears the change flag and sends Back
      // again, and that second pass takes the else branch.
      if (editor->isChange()) OpenDiscardConfirm(EVENT::Back);
      else editor->Close(EVENT::CloseDeckEdit, {});
      return;
    }
    case MODE::CardEdit: {
      auto* cardEdit = Window<RVCardEditMenuBase>(SLOT::CardEditMenu);
      if (!cardEdit) return;
      // The card list is reached from two menus, and its style tells which one to return to.
      // Leaving out a default lets the compiler warn when a style is added without a way back.
      switch (cardEdit->style()) {
        case RVCardEditMenuBase::STYLE::Duplicate:
        case RVCardEditMenuBase::STYLE::Crush:
        case RVCardEditMenuBase::STYLE::Look: cardEdit->Close(EVENT::OpenCollection, {}); return;
        case RVCardEditMenuBase::STYLE::PowerUp: cardEdit->Close(EVENT::OpenPowerUp, {}); return;
      }
      return;
    }
    // UpdateCardEdit, not OpenCardEdit: opening without arguments would turn a Crush or Look list
    // into Duplicate.
    case MODE::Custom: CloseMenu(SLOT::CustomMenu, EVENT::UpdateCardEdit); return;
    case MODE::Enhance:
      // Two screens lead to the enhance menu, and `_prevMode` tells them apart. The UpdateEnhance
      // route sets no mode, so refreshing the menu does not disturb this value.
      CloseMenu(SLOT::EnhanceMenu, _prevMode == MODE::DeckSelect ? EVENT::ReturnEnhance : EVENT::UpdateCardEdit);
      return;
    case MODE::Circle: CloseMenu(SLOT::CircleMenu, EVENT::OpenPowerUp); return;
    case MODE::Shuffle: CloseMenu(SLOT::ShuffleMenu, EVENT::OpenCardGet); return;
    case MODE::StageInfo: SetMode(MODE::StageSelect); return;
    case MODE::DeckSelect: {
      auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
      if (!deckSelect) return;
      // The menu beneath is still open, so going back only needs the mode.
      if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::Collection) SetMode(MODE::Collection);
      else if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::StageSelect) SetMode(MODE::StageSelect);
      return;
    }
    case MODE::NameInput:
    case MODE::DeckDetail:
      // Both windows go back to the deck list in its Collection style. The mode follows only if
      // OpenIn reports success, so the hub does not enter DeckSelect without its window.
      if (OpenIn<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow, [](auto& w) {
            w.Open(RVDeckSelectWindowBase::STYLE::Collection, UPDATE::None);
          }))
        SetMode(MODE::DeckSelect);
      return;
    case MODE::Password:
    case MODE::Credit:
      if (OpenIn<RVOptionWindowBase>(SLOT::OptionWindow, [](auto& w) { w.Open(); })) SetMode(MODE::Option);
      return;
    default: return;
  }
}

// Leaves for the main menu in one step, where OnBack would pass through each parent: Custom closes
// with OpenMain instead of UpdateCardEdit. Popup modes such as StageInfo or DeckSelect have no
// case, so the event does nothing there.
void RVMainMenuScene::OnTop() {
  switch (_mode) {
    case MODE::WorldSelect:
    case MODE::StageSelect:
    case MODE::Collection:
    case MODE::PowerUp:
    case MODE::CardGet:
    case MODE::CardEdit:
    case MODE::Custom:
    case MODE::Enhance:
    case MODE::Circle:
    case MODE::Shuffle: CloseMenu(*MenuOf(_mode), EVENT::OpenMain); return;
    case MODE::DeckEdit: {
      auto* editor = Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu);
      if (!editor) return;
      if (editor->isChange()) {
        // Passing Top makes the confirmed exit end at the main menu and not one step up.
        OpenDiscardConfirm(EVENT::Top);
        return;
      }
      // The menu the deck list was opened over stays open under the editor: close it too.
      if (auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) {
        if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::Collection) CloseMenu(SLOT::CollectionMenu, EVENT::None);
        else if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::StageSelect)
          CloseMenu(SLOT::StageSelectMenu, EVENT::None);
      }
      // Only the editor carries OpenMain; the menu beneath closed with None, so the main menu is
      // opened once.
      editor->Close(EVENT::OpenMain, {});
      return;
    }
    default: return;
  }
}

// Asks before changes to a deck are lost, with `again` as the event to repeat on agreement. For
// Top on an edited deck, the callback sets the change flag to false, Top runs once more, and OnTop
// now closes the editor. If the flag were still set at that point, the same question would open
// again.
void RVMainMenuScene::OpenDiscardConfirm(EVENT again) {
  RVMainMenuConfirmWindow* confirm = confirmWindow();
  if (!confirm) return;
  // The confirm window holds the callback, so it gets a weak handle and does nothing if the scene
  // is gone by then.
  engine::Weak<RVMainMenuScene> weak(this);
  confirm->Open(MSG::MainMenu_DeckEditBackTitle, MSG::MainMenu_DeckEditBackText, MSG::MainMenu_DeckEditBackOk, again,
                EVENT::None, SOUND::SE_Common_01_Enter, [weak] {
                  if (RVMainMenuScene* s = weak.get())
                    if (auto* editor = s->Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu)) editor->SetIsChange(false);
                  return false;
                });
}

// Goes through EventCallback like an event sent by a window, so a tap and the repeat after the
// discard question take the same path.
void RVMainMenuScene::OnClickBackButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  EventCallback(EVENT::Back, {});
}

void RVMainMenuScene::OnClickTopButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  EventCallback(EVENT::Top, {});
}

void RVMainMenuScene::OnClickInfoButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The check runs as a routine, unlike the present button's handler, which opens its window
  // directly.
  StartRoutine(CCheckInformation());
}

void RVMainMenuScene::OnClickPresentButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // The mode stays as it is, so Back and Top still act on the screen beneath.
  OpenIn<RVPresentWindowBase>(SLOT::PresentWindow, [](auto& w) { w.Open(); });
}

void RVMainMenuScene::OnTutorialEnd() {
  // A script ends with the guide at its base place; a screen that wants it off the screen sends
  // it off again.
  StandGuide();
  // Every window with a tutorial hook is told, whatever the mode, so each hook has to cope with a
  // call while its screen is not in front. These calls follow StandGuide so that a window's own
  // placing of the guide is the last word.
  if (RVMainMenu* menu = mainMenu()) menu->OnTutorialEnd();
  if (auto* w = Window<RVStageSelectMenuBase>(SLOT::StageSelectMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVCardGetMenuBase>(SLOT::CardGetMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVShuffleMenuBase>(SLOT::ShuffleMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVCollectionMenuBase>(SLOT::CollectionMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) w->OnTutorialEnd();
  if (auto* w = Window<RVPowerUpMenuBase>(SLOT::PowerUpMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVEnhanceMenuBase>(SLOT::EnhanceMenu)) w->OnTutorialEnd();
}

// Handles the events a tutorial script raises along the way. DeckSelectC needs no action but keeps
// its case: with no default, the compiler can warn about a value nobody has considered.
void RVMainMenuScene::OnTutorialEvent(TUTORIAL_EVENT_ARG arg) {
  switch (arg) {
    case TUTORIAL_EVENT_ARG::DeckSelectA:
    case TUTORIAL_EVENT_ARG::DeckSelectB:
      if (auto* w = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) w->OnTutorialEvent(arg);
      return;
    case TUTORIAL_EVENT_ARG::CardGetD: ShowHomeBase(true); return;
    case TUTORIAL_EVENT_ARG::DeckSelectC: return;
  }
}
