// The hub subsystem's screens in the gallery: the guide character speaking, as it stands in the
// hub and mirrored as the tutorials show it at the lower left; the hub scene on a player's record
// with each of its notices; and each of the hub's windows in each of its kinds, shown in the hub
// as the scene opens them.
#include <functional>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "gallery/gallery.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/header.h"
#include "menu/main_menu_scene.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"
#include "menu/top_menu.h"

namespace rvgallery {
namespace {

using EVENT = RVMainMenuEvent;

void ShowGuide(rvtest::ScreenHost& host, bool flipped) {
  host.AddBackdrop("Guide");
  RVGuide* guide = RVGuide::Create(*host.panel);
  ASSERT_NE(guide, nullptr);
  if (flipped) guide->SetFromAndTo({-334, -450, 0}, {-334, -150, 0});
  host.game.Step();
  if (flipped) guide->SetFlip(true);
  guide->OpenMessage(MSG::Nyarlathotep_MainMenu);
  guide->Open();
  host.game.Step(30);  // the slide in, then the balloon opening with its line
  Settle(host.game);
}

Add guide({"menu", RVGuide::kTemplate,
           {{"", [](rvtest::ScreenHost& host) { ShowGuide(host, false); }},
            {"Flipped", [](rvtest::ScreenHost& host) { ShowGuide(host, true); }}}});

// ---- the hub ------------------------------------------------------------------------------------

using Setup = std::function<void(RVMainInfo&)>;

// A player some way into the game, past every tutorial, with a present waiting.
void Player(RVMainInfo& info) {
  info.SetPlayerName("Gallery");
  info.SetLv(11);
  info.SetExp(140);
  info.SetDiamond(120);
  info.SetCrumb(2480);
  info.SetPowder(365);
  info.AddCard(DATA::zonbi);
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
  info.AddPresent(PRESENT_TYPE::Diamond, 10, std::string("Gallery"));
}

// Starts the game up on the player, loads the hub and lets it come to rest at the top menu.
RVMainMenuScene& StartHub(rvtest::ScreenHost& host, const Setup& setup = nullptr) {
  RVGameManager::instance().Initialize();
  RVMainInfo& info = RVNetworkManager::instance()->mainInfo();
  Player(info);
  if (setup) setup(info);
  host.game.LoadScene(RVMainMenuSceneLayout::kScene);
  RVMainMenuScene& scene = *host.game.world().FindComponent<RVMainMenuScene>();
  for (int i = 0; i < 300 && scene.mode() != RVMainMenuMode::Run; ++i) host.game.Step();
  host.game.Step(40);  // the top menu slides in, the guide too, and its balloon opens with its line
  Settle(host.game);
  return scene;
}

void Stage(int cardNum, int crumb, int powder, int lvUp) {
  RVGameManager& gm = RVGameManager::instance();
  gm.SetUseCardId(DATA::zonbi);
  gm.SetUseCardNum(cardNum);
  gm.SetUseCrumb(crumb);
  gm.SetUsePowder(powder);
  gm.SetLvUpNum(lvUp);
  gm.SetDeckIndex(0);
}

// One state that opens a window of the hub through the scene's event.
State Event(std::string name, EVENT ev, RVArgs args, std::function<void()> before = nullptr) {
  return {std::move(name), [ev, args, before](rvtest::ScreenHost& host) {
            RVMainMenuScene& scene = StartHub(host);
            if (before) before();
            scene.EventCallback(ev, args);
            Settle(host.game);
          }};
}

std::vector<State> SceneStates() {
  std::vector<State> states;
  states.push_back({"", [](rvtest::ScreenHost& host) { StartHub(host); }});
  states.push_back({"InAMenu", [](rvtest::ScreenHost& host) {
                      RVMainMenuScene& scene = StartHub(host);
                      // The top menu gone and the bar up, as a menu of the hub shows them.
                      scene.mainMenu()->Close(EVENT::None, {});
                      scene.EventCallback(EVENT::ShowBackButton, {});
                      scene.EventCallback(EVENT::SetTitle, {MSG::MainMenu_MenuCollection});
                      Settle(host.game);
                    }});
  states.push_back({"Tutorial", [](rvtest::ScreenHost& host) {
                      StartHub(host, [](RVMainInfo& info) {
                        info.ClearTutorial();
                        info.SetTutorialClear(TUTORIAL_ID::GameStart);
                      });
                      TutorialTo(host, RVTopMenuLayout::kWarButton);
                    }});
  for (const auto& e : RVEnumTable<RVMainMenuNotice>::entries()) {
    const RVMainMenuNotice n = e.value;
    states.push_back(Event("Notice" + std::string(e.name), EVENT::OpenNotice, {n}, [n] {
      if (n == RVMainMenuNotice::ReceivePresent) {
        RVGameManager::instance().SetDiamondCount(10);
        RVGameManager::instance().SetPowderCount(30);
      }
    }));
  }
  return states;
}

Add hub({"menu", "Scene/" + std::string(RVMainMenuSceneLayout::kScene), SceneStates()});

Add topMenu({"menu", RVTopMenuLayout::kTemplate,
             {{"", [](rvtest::ScreenHost& host) { StartHub(host); }},
              {"OneWayOn", [](rvtest::ScreenHost& host) {
                 // As a script of the chain leaves it: only the button of the next step lit.
                 RVMainMenuScene& scene = StartHub(host);
                 for (int i = 0; i < 5; ++i)
                   scene.mainMenu()->button(static_cast<RVMainMenu::BUTTON>(i))->SetIsEnabled(i == 3);
                 Settle(host.game);
               }}}});

Add header({"menu", RVHeaderLayout::kTemplate,
            {{"", [](rvtest::ScreenHost& host) { StartHub(host); }},
             {"Counting", [](rvtest::ScreenHost& host) {
                StartHub(host);
                RVNetworkManager::instance()->mainInfo().SetCrumb(5480);
                RVGameManager::instance().SetIsUpdateGold(true);
                host.game.Step(4);  // half way up
              }}}});

std::vector<State> ConfirmStates() {
  auto stage = [] { Stage(2, 300, 48, 5); };
  std::vector<State> states;
  for (const auto& e : RVEnumTable<RVMainMenuConfirm>::entries())
    states.push_back(Event(std::string(e.name), EVENT::OpenConfirm, {e.value}, stage));
  states.push_back({"DeckEditBack", [](rvtest::ScreenHost& host) {
                      // The deck editor's question before leaving with changes.
                      RVMainMenuScene& scene = StartHub(host);
                      scene.confirmWindow()->Open(MSG::MainMenu_DeckEditBackTitle, MSG::MainMenu_DeckEditBackText,
                                                  MSG::MainMenu_DeckEditBackOk, EVENT::Back, EVENT::None,
                                                  SOUND::SE_Common_01_Enter);
                      Settle(host.game);
                    }});
  return states;
}

Add confirm({"menu", RVConfirmLayout::kTemplate, ConfirmStates()});

std::vector<State> PaymentStates() {
  std::vector<State> states;
  for (const auto& e : RVEnumTable<RVMainMenuPayment>::entries())
    states.push_back(Event(std::string(e.name), EVENT::OpenPayment, {e.value}));
  states.push_back({"ShortOfDiamonds", [](rvtest::ScreenHost& host) {
                      RVMainMenuScene& scene = StartHub(host, [](RVMainInfo& info) { info.SetDiamond(40); });
                      scene.EventCallback(EVENT::OpenPayment, {RVMainMenuPayment::CardGetRandomSpecial});
                      Settle(host.game);
                    }});
  states.push_back({"CountingDown", [](rvtest::ScreenHost& host) {
                      RVMainMenuScene& scene = StartHub(host);
                      scene.EventCallback(EVENT::OpenPayment, {RVMainMenuPayment::CardGetRandomNormal});
                      Settle(host.game);
                      scene.paymentWindow()->OnClickOkButton();
                      host.game.Step(5);
                    }});
  return states;
}

Add payment({"menu", RVPaymentLayout::kTemplate, PaymentStates()});

std::vector<State> AdStates() {
  std::vector<State> states;
  for (const auto& e : RVEnumTable<RVMainMenuAd>::entries())
    if (e.value != RVMainMenuAd::None) states.push_back(Event(std::string(e.name), EVENT::OpenAd, {e.value}));
  return states;
}

Add ad({"menu", RVAdLayout::kTemplate, AdStates()});

}  // namespace

RV_GALLERY_SHOTS(Menu, "menu");

}  // namespace rvgallery
