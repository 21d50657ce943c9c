// The hub's option, name, password, present, notice, credit and monster preview windows in the
// gallery, each opened in the hub the way the scene opens it, in each of its states.
#include <functional>
#include <memory>

#include "data/information.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "gallery/gallery.h"
#include "menu/credit.h"
#include "menu/information.h"
#include "menu/main_menu_scene.h"
#include "menu/monster_preview.h"
#include "menu/name_input_window.h"
#include "menu/option_window.h"
#include "menu/password_window.h"
#include "menu/present_box.h"

namespace rvgallery {
namespace {

using EVENT = RVMainMenuEvent;
using SLOT = RVMainMenuRoster::SLOT;

// A player past every tutorial with a named deck and three gifts waiting, one of them with a
// message of codes that shows as typed.
void Player(RVMainInfo& info) {
  info.SetPlayerName("Ivory Warden");
  info.SetLv(7);
  info.SetDiamond(40);
  info.SetCrumb(1200);
  info.SetPowder(90);
  info.AddCard(DATA::zonbi);
  info.SetDeckName(1, "Night Tide");
  // The loop runs up to and including Last and casts each index to an id, so it relies on the ids
  // running from 0 without gaps. A state that needs a tutorial open resets that one id in its own
  // prepare.
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
  // The first gift carries a message id, the other two strings of their own. PresentState receives
  // the gift at index 0 before the hub loads, so a change to this list or its order also changes
  // the present shots.
  info.AddPresent(PRESENT_TYPE::Diamond, 10, MSG::MainMenu_PresentReceive);
  info.AddPresent(PRESENT_TYPE::Crumb, 500, std::string("For the first week"));
  info.AddPresent(PRESENT_TYPE::Powder, 30, std::string("[FF0000]Thanks[-] <ARG0>"));
}

std::shared_ptr<nrbf::Hashtable> Notice(const std::string& title, const std::string& text) {
  auto t = std::make_shared<nrbf::Hashtable>();
  t->Set("title", title);
  t->Set("text", text);
  return t;
}

using Prepare = std::function<void(RVMainInfo&)>;
using Act = std::function<void(RVMainMenuScene&, rvtest::ScreenHost&)>;

// The hub at rest on the player, then `act`, then frames until it comes to rest again.
State InHub(std::string name, Act act, Prepare prepare = nullptr) {
  // Both functions are captured by value because the state runs long after InHub has returned. The
  // player's data is filled in, then altered by prepare, and only then is the scene loaded, so the
  // hub starts on the finished data.
  return {std::move(name), [act, prepare](rvtest::ScreenHost& host) {
            RVGameManager::instance().Initialize();
            RVMainInfo& info = RVNetworkManager::instance()->mainInfo();
            Player(info);
            // An empty std::function throws when called, so the default nullptr has to be tested
            // for. There is no such test for act, which every caller must supply.
            if (prepare) prepare(info);
            host.game.LoadScene(RVMainMenuSceneLayout::kScene);
            RVMainMenuScene& scene = *host.game.world().FindComponent<RVMainMenuScene>();
            // The count bounds the wait: the loop ends as soon as the mode is Run, or after 300
            // steps whatever the mode.
            for (int i = 0; i < 300 && scene.mode() != RVMainMenuMode::Run; ++i) host.game.Step();
            Settle(host.game);
            act(scene, host);
            // This plays out whatever act set going. An act that needs its window at rest halfway
            // through must call Settle itself.
            Settle(host.game);
          }};
}

// The event and its arguments are copied into the closure, since the entries below are built at
// static initialisation and the event is raised only when a shot runs.
Act Event(EVENT ev, RVArgs args = {}) {
  return [ev, args](RVMainMenuScene& scene, rvtest::ScreenHost&) { scene.EventCallback(ev, args); };
}

template <class W>
W& Window(RVMainMenuScene& scene, SLOT slot) {
  // The result is dereferenced at once, so the window must have been opened first, and W must be
  // the type that the slot holds.
  return *scene.Window<W>(slot);
}

// ---- option and name input ------------------------------------------------------------------------

Add option({"menu-windows", RVOptionLayout::kTemplate,
            {InHub("", Event(EVENT::OpenOption)),
             InHub("Quiet", Event(EVENT::OpenOption), [](RVMainInfo&) {
               // The volumes live in the system data and not in the main info handed to prepare,
               // which is why that parameter goes unnamed.
               RVSystemData& settings = RVNetworkManager::instance()->systemData();
               settings.SetBgmVolume(0.25f);
               settings.SetSeVolume(0);
             })}});

// Building the list touches no manager or scene. It only makes closures, which matters because it
// is called from a namespace-scope initialiser.
std::vector<State> NameInputStates() {
  using STYLE = RVNameInputWindow::STYLE;
  auto open = [](STYLE style, int deck) -> Act {
    return [style, deck](RVMainMenuScene& scene, rvtest::ScreenHost&) {
      // The event carries only the style, so the deck is chosen beforehand through the game
      // manager. Deck 1 is the one Player names Night Tide, 2 and 3 get no name there, and -1 goes
      // with the player's name, where no deck is meant.
      RVGameManager::instance().SetDeckIndex(deck);
      scene.EventCallback(EVENT::OpenNameInputWindow, {style});
    };
  };
  std::vector<State> states{InHub("PlayerName", open(STYLE::PlayerName, -1)), InHub("EditDeck", open(STYLE::EditDeck, 1)),
                            InHub("NewDeck", open(STYLE::NewDeck, 2))};
  states.push_back(InHub("Empty", [open](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
    // The first call makes the act and the second runs it on the spot. The lambda holds its own
    // copy of open, as the local is gone by the time the state runs.
    open(STYLE::EditDeck, 1)(scene, host);
    Window<RVNameInputWindow>(scene, SLOT::NameInputWindow).nameInput()->SetValue("");
  }));
  // A name typed with a colour code in it shows the code as typed.
  states.push_back(InHub(
      "Typing",
      [open](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
        open(STYLE::PlayerName, -1)(scene, host);
        Settle(host.game);
        engine::ui::InputField& field = *Window<RVNameInputWindow>(scene, SLOT::NameInputWindow).nameInput();
        field.Select();
        // By now this state's prepare has cut the player's name from the 12 characters of Ivory
        // Warden to the 3 of Ivy; 9 more are typed here.
        field.Insert("[FF0000]W");
      },
      [](RVMainInfo& info) { info.SetPlayerName("Ivy"); }));
  // Prepare runs after Player, so the reset holds: DeckEdit is open again while the other
  // tutorials stay cleared.
  states.push_back(InHub("InTheDeckEditTutorial", open(STYLE::NewDeck, 3),
                         [](RVMainInfo& info) { info.ResetTutorialClear(TUTORIAL_ID::DeckEdit); }));
  return states;
}

Add nameInput({"menu-windows", RVNameInputLayout::kTemplate, NameInputStates()});

// ---- password ---------------------------------------------------------------------------------------

Add password({"menu-windows", RVPasswordLayout::kTemplate,
              {InHub("", Event(EVENT::OpenPasswordWindow)),
               InHub("Typed",
                     [](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
                       scene.EventCallback(EVENT::OpenPasswordWindow, {});
                       Settle(host.game);
                       engine::ui::InputField& field = *Window<RVPasswordWindow>(scene, SLOT::PasswordWindow).input();
                       field.Select();
                       field.Insert("Tentacle9");
                     }),
               InHub("Confirm", [](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
                 scene.EventCallback(EVENT::OpenPasswordWindow, {});
                 Settle(host.game);
                 auto& w = Window<RVPasswordWindow>(scene, SLOT::PasswordWindow);
                 w.input()->Insert("Tentacle9");
                 w.OnClickOkButton();
                 // The fixed 60 frames give what the OK click starts time to appear before the
                 // closing Settle looks for rest.
                 host.game.Step(60);
               })}});

// ---- present box ------------------------------------------------------------------------------------

State PresentState(std::string name, bool history, Prepare prepare = nullptr) {
  return InHub(
      std::move(name),
      [history](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
        scene.OnClickPresentButton();
        if (!history) return;
        Settle(host.game);
        Window<RVPresentWindow>(scene, SLOT::PresentWindow).OnClickSwitchButton();
      },
      [prepare](RVMainInfo& info) {
        // One of Player's three gifts is received before the hub loads, leaving two waiting and
        // one for the history. The state's own prepare comes after, so Empty receives the
        // remaining two.
        info.ReceivePresent(0);
        if (prepare) prepare(info);
      });
}

Add present({"menu-windows", RVPresentLayout::kTemplate,
             {PresentState("", false), PresentState("History", true),
              PresentState("Empty", false, [](RVMainInfo& info) { info.ReceivePresentAll(); }),
              PresentState("Long", false, [](RVMainInfo& info) {
                // Six gifts of 5, 10 and so on up to 30 join the two still waiting, which makes
                // eight.
                for (int i = 0; i < 6; ++i) info.AddPresent(PRESENT_TYPE::Diamond, 5 * (i + 1), std::string("Daily gift"));
              })}});

// These are the same two setups as the window's first two states, registered under the item's
// template instead of the window's.
Add presentItem({"menu-windows", RVPresentLayout::kItemTemplate,
                 {PresentState("Waiting", false), PresentState("Received", true)}});

// ---- notices and credits ----------------------------------------------------------------------------

State NoticeState(std::string name, std::vector<std::shared_ptr<nrbf::Hashtable>> notices, int pages = 0) {
  return InHub(std::move(name), [notices, pages](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
    auto& list = RVNetworkManager::instance()->informations();
    // The list belongs to the network manager and outlives the state, so it is emptied before this
    // state's notices go in. It must be filled before the event opens the window on it.
    list.clear();
    for (const auto& n : notices) list.emplace_back(n);
    scene.EventCallback(EVENT::OpenInformation, {});
    Settle(host.game);
    // Each click moves one notice to the right, so pages is the index of the notice shown, counted
    // from 0.
    for (int i = 0; i < pages; ++i) Window<RVInformationWindow>(scene, SLOT::InformationWindow).OnClickRightButton();
  });
}

std::vector<State> InformationStates() {
  const auto first = Notice("The gate stirs", "New stages open beyond the drowned city.\nThe crumbs of every win are doubled this week.");
  std::string wide;
  // Two copies make 94 characters without a line break, so any wrapping is left to the window.
  for (int i = 0; i < 2; ++i) wide += "An endless line of whispers from below the sea ";
  std::string tall;
  for (int i = 0; i < 20; ++i) tall += "Line " + std::to_string(i + 1) + " of the long notice\n";
  // Wide and Tall click once to reach index 1. In Wide that is the last notice, while in Tall it
  // has a neighbour on both sides, the same shared table standing at either end.
  return {NoticeState("None", {}), NoticeState("", {first}), NoticeState("Wide", {first, Notice("[FF0000]Wide[-]", wide)}, 1),
          NoticeState("Tall", {first, Notice("Tall", tall), first}, 1)};
}

Add information({"menu-windows", RVInformationLayout::kTemplate, InformationStates()});

Act Credits(int tab) {
  return [tab](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
    scene.EventCallback(EVENT::OpenCreditWindow, {true});
    Settle(host.game);
    auto& w = Window<RVCreditWindow>(scene, SLOT::CreditWindow);
    // Tab 0 needs no click, as it stands for the page the window opens on. For the others the
    // tab's own object is passed to the handler, as a click would do.
    if (tab > 0) w.OnClickButton(w.tab(tab));
  };
}

Add credit({"menu-windows", RVCreditLayout::kTemplate,
            {InHub("Staff1", Credits(0)), InHub("Staff2", Credits(1)), InHub("Coop", Credits(2)),
             InHub("Link", Event(EVENT::OpenCreditWindow, {false}))}});

// ---- monster preview --------------------------------------------------------------------------------

Add area({"menu-windows", RVAreaLayout::kTemplate,
          {InHub("", Event(EVENT::OpenAreaWindow, {DATA::zonbi})),
           InHub("Walking", [](RVMainMenuScene& scene, rvtest::ScreenHost& host) {
             scene.EventCallback(EVENT::OpenAreaWindow, {DATA::zonbi});
             Settle(host.game);
             Window<RVAreaWindow>(scene, SLOT::AreaWindow).OnClickActionButton();
             // The action gets 90 frames to run before the closing Settle, so the shot differs
             // from the resting preview of the unnamed state.
             host.game.Step(90);
           })}});

}  // namespace

// The same group name stands first in every Add above; keep them alike when renaming.
RV_GALLERY_SHOTS(MenuWindows, "menu-windows");

}  // namespace rvgallery
