// The card menus in the gallery, each shown in the hub as the scene opens it: the card list row
// in its five info modes, the sort window with the default word and with filters on, the
// collection and power-up menus, the card edit list in its styles, the custom menu's three
// styles with its count input, the enhance and circle menus (with too little powder too), and
// the deck editor with an explanation open and as reached from the collection menu.
#include <functional>

#include "common/const.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/texture_manager.h"
#include "gallery/gallery.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/circle_menu.h"
#include "menu/cards/collection_menu.h"
#include "menu/cards/custom_menu.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/cards/enhance_menu.h"
#include "menu/cards/power_up_menu.h"
#include "menu/cards/sort_window.h"
#include "menu/deck/deck_edit_menu.h"
#include "menu/deck/deck_select_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/main_menu_scene.h"
#include "menu/top_menu.h"
#include "title/tutorial/tutorial_manager.h"

namespace rvgallery {
namespace {

using EVENT = RVMainMenuEvent;
using Setup = std::function<void(RVMainInfo&)>;

DATA Card(int k) { return static_cast<DATA>(721 + k); }

// A player past every tutorial with 40 cards at various levels and spare copies, and a deck.
void Collector(RVMainInfo& info) {
  info.SetPlayerName("Gallery");
  info.SetLv(30);
  info.SetCrumb(2480);
  info.SetPowder(365);
  info.SetCircleLv(4);
  for (int i = 0; i <= static_cast<int>(TUTORIAL_ID::Last); ++i) info.SetTutorialClear(static_cast<TUTORIAL_ID>(i));
  for (int k = 0; k < 40; ++k) {
    info.AddCard(Card(k));
    for (int s = 0; s < k % 4; ++s) info.AddCard(Card(k));
    info.SetCardLevel(Card(k), (k * 7) % 25);
  }
  info.SetDeckName(0, "Gallery");
  for (int i = 0; i < 14; ++i) info.SetDeck(0, i, Card(i * 2));
}

RVMainMenuScene& StartHub(rvtest::ScreenHost& host, const Setup& setup = nullptr) {
  RVGameManager::instance().Initialize();
  RVMainInfo& info = RVNetworkManager::instance()->mainInfo();
  Collector(info);
  if (setup) setup(info);
  host.game.LoadScene(RVMainMenuSceneLayout::kScene);
  RVMainMenuScene& scene = *host.game.world().FindComponent<RVMainMenuScene>();
  for (int i = 0; i < 300 && scene.mode() != RVMainMenuMode::Run; ++i) host.game.Step();
  Settle(host.game);
  return scene;
}

// A list's fill holds the touch lock until it slides in, over as many frames as its slices need on
// this machine; then the screen comes to rest, its cards' art arrived (one file a frame or so,
// after the slide-in).
void Rest(rvtest::ScreenHost& host) {
  for (int i = 0; i < 600 && RVGameManager::instance().partitionCount() > 0; ++i) host.game.Step();
  host.game.Step(3);
  Settle(host.game, 240);
  const RVTextureManager* textures = RVTextureManager::instance();
  for (int i = 0; i < 600 && textures && textures->queueLength() > 0; ++i) host.game.Step();
}

// The top menu gone, then `open` runs on the scene, and the screen comes to rest.
State Open(std::string name, std::function<void(RVMainMenuScene&)> open, const Setup& setup = nullptr,
           std::function<void(RVMainMenuScene&, rvtest::ScreenHost&)> after = nullptr) {
  return {std::move(name), [open, setup, after](rvtest::ScreenHost& host) {
            RVMainMenuScene& scene = StartHub(host, setup);
            scene.mainMenu()->Close(EVENT::None, {});
            Settle(host.game);
            open(scene);
            Rest(host);
            if (after) {
              after(scene, host);
              Settle(host.game);
            }
          }};
}

State Event(std::string name, EVENT ev, RVArgs args, const Setup& setup = nullptr,
            std::function<void(RVMainMenuScene&, rvtest::ScreenHost&)> after = nullptr) {
  return Open(std::move(name), [ev, args](RVMainMenuScene& s) { s.EventCallback(ev, args); }, setup, std::move(after));
}

template <class W>
W* Get(RVMainMenuScene& s, RVMainMenuRoster::SLOT slot) {
  return s.Window<W>(slot);
}
using SLOT = RVMainMenuRoster::SLOT;

std::vector<State> RowStates() {
  std::vector<State> states;
  const char* names[] = {"None", "Lv", "Status", "Rarity", "Num"};
  for (int i = 0; i < 5; ++i)
    states.push_back(Event(names[i], EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Look}, nullptr,
                           [i](RVMainMenuScene& s, rvtest::ScreenHost&) {
                             Get<RVCardEditMenu>(s, SLOT::CardEditMenu)->SetInfo(static_cast<RVDeckEditItem::INFO>(i));
                           }));
  return states;
}

std::vector<State> SortStates() {
  return {Event("", EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::DeckEdit}),
          Event("FiltersOn", EVENT::OpenSortWindow, {RVSortWindowBase::STYLE::CardCrush},
                [](RVMainInfo&) {
                  // Rarities N and HN and costs 1 to 3 off, sorted by HP descending.
                  RVNetworkManager::instance()->systemData().SetCardFilterCrush((RVConst::cardFilterAll & ~0x700003ull) | RVConst::cardSortHP | RVConst::cardOrderDescend);
                })};
}

// After the opening: the screen's own script at its first line, waiting for a tap (a script
// waits a moment before it speaks).
std::function<void(RVMainMenuScene&, rvtest::ScreenHost&)> AtScriptLine(TUTORIAL id) {
  return [id](RVMainMenuScene&, rvtest::ScreenHost& host) {
    for (int i = 0; i < 600; ++i) {
      const RVTutorialManager* m = RVTutorialManager::instance();
      const auto* guide = dynamic_cast<const RVNyarlathotep*>(RVGuide::Find());
      if (m && guide && RVTutorial::id() == id && m->isTapWait() && guide->mode() == RVNyarlathotep::MODE::Run &&
          guide->nextId() == MSG::Invalid)
        break;
      host.game.Step();
    }
  };
}

std::vector<State> CardEditStates() {
  return {Event("Duplicate", EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Duplicate}),
          Event("Crush", EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Crush}),
          Event("PowerUp", EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::PowerUp}),
          Event("Tutorial", EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::PowerUp},
                [](RVMainInfo& info) {
                  info.ResetTutorialClear(TUTORIAL_ID::PowerUp);
                  info.ResetTutorialClear(TUTORIAL_ID::Last);
                  info.AddCard(DATA::zonbi);
                },
                AtScriptLine(TUTORIAL::CardEdit)),
          Event("Empty", EVENT::OpenCardEdit, {RVCardEditMenuBase::STYLE::Look},
                [](RVMainInfo&) { RVNetworkManager::instance()->systemData().SetCardFilterLook(0x1100000000ull); })};
}

std::vector<DATA> Cards(int n) {
  std::vector<DATA> v;
  for (int k = 0; k < n; ++k) v.push_back(Card(k));
  return v;
}

std::vector<State> CustomStates() {
  using S = RVCustomMenuBase::STYLE;
  return {Event("Duplicate", EVENT::OpenCustom, {S::DuplicateCard, Card(3), Cards(10)}),
          Event("DuplicateShort", EVENT::OpenCustom, {S::DuplicateCard, Card(3), Cards(10)},
                [](RVMainInfo& info) { info.SetCrumb(10); }),
          Event("Crush", EVENT::OpenCustom, {S::CrushCard, Card(3), Cards(10)}),
          Event("CrushNoSpare", EVENT::OpenCustom, {S::CrushCard, Card(4), Cards(10)}),
          Event("Look", EVENT::OpenCustom, {S::LookCard, Card(5), Cards(10)}),
          Event("CountInput", EVENT::OpenCustom, {S::CrushCard, Card(3), Cards(10)}, nullptr,
                [](RVMainMenuScene& s, rvtest::ScreenHost&) { Get<RVCustomMenu>(s, SLOT::CustomMenu)->OnClickNumButton(); })};
}

std::vector<State> EnhanceStates() {
  return {Event("", EVENT::OpenEnhance, {Card(7), Cards(10)}),
          Event("ShortOfPowder", EVENT::OpenEnhance, {Card(7), Cards(10)}, [](RVMainInfo& info) { info.SetPowder(1); }),
          Event("AtTheRank", EVENT::OpenEnhance, {Card(7), Cards(10)},
                [](RVMainInfo& info) { info.SetCardLevel(Card(7), info.lv()); }),
          Event("Tutorial", EVENT::OpenEnhance, {Card(7), Cards(10)},
                [](RVMainInfo& info) {
                  info.ResetTutorialClear(TUTORIAL_ID::PowerUp);
                  info.ResetTutorialClear(TUTORIAL_ID::Last);
                },
                AtScriptLine(TUTORIAL::EnhanceA)),
          Event("CountInput", EVENT::OpenEnhance, {Card(7), Cards(10)}, nullptr,
                [](RVMainMenuScene& s, rvtest::ScreenHost&) { Get<RVEnhanceMenu>(s, SLOT::EnhanceMenu)->OnClickNumButton(); })};
}

std::vector<State> CircleStates() {
  return {Event("", EVENT::OpenCircle, {}), Event("ShortOfPowder", EVENT::OpenCircle, {}, [](RVMainInfo& info) { info.SetPowder(3); }),
          Event("CountInput", EVENT::OpenCircle, {}, nullptr,
                [](RVMainMenuScene& s, rvtest::ScreenHost&) { Get<RVCircleMenu>(s, SLOT::CircleMenu)->OnClickNumButton(); })};
}

std::vector<State> DeckEditStates() {
  auto deck0 = [](RVMainMenuScene&, rvtest::ScreenHost&) {};
  return {Open("", [](RVMainMenuScene& s) {
            RVGameManager::instance().SetDeckIndex(0);
            s.EventCallback(EVENT::OpenDeckEdit, {false, std::string("Gallery")});
          }, nullptr, deck0),
          Open("NewDeck", [](RVMainMenuScene& s) {
            RVGameManager::instance().SetDeckIndex(5);
            s.EventCallback(EVENT::OpenDeckEdit, {true, std::string("Fresh")});
          }),
          Open("Explain",
               [](RVMainMenuScene& s) {
                 RVGameManager::instance().SetDeckIndex(0);
                 s.EventCallback(EVENT::OpenDeckEdit, {false, std::string("Gallery")});
               },
               nullptr,
               [](RVMainMenuScene& s, rvtest::ScreenHost&) {
                 auto* editor = Get<RVDeckEditMenu>(s, SLOT::DeckEditMenu);
                 editor->ExplainCallback(dynamic_cast<RVDeckEditItem*>(editor->cardListView()->GetItemFromIndex(2)));
               }),
          // As a player comes to it: the collection menu's Edit, then the deck window's Edit.
          Open("FromCollection", [](RVMainMenuScene& s) { s.EventCallback(EVENT::OpenCollection, {}); }, nullptr,
               [](RVMainMenuScene& s, rvtest::ScreenHost& host) {
                 Get<RVCollectionMenu>(s, SLOT::CollectionMenu)->OnClickEditButton();
                 Rest(host);
                 RVGameManager::instance().SetDeckIndex(0);
                 Get<RVDeckSelectWindow>(s, SLOT::DeckSelectWindow)->OnClickEditButton();
                 Rest(host);
               })};
}

Add row({"menu-cards", RVDeckEditItemLayout::kTemplate, RowStates()});
Add sort({"menu-cards", RVSortWindowLayout::kTemplate, SortStates()});
Add collection({"menu-cards", RVCollectionMenuLayout::kTemplate, {Event("", EVENT::OpenCollection, {})}});
Add powerUp({"menu-cards", RVPowerUpMenuLayout::kTemplate, {Event("", EVENT::OpenPowerUp, {})}});
Add cardEdit({"menu-cards", RVCardEditMenuLayout::kTemplate, CardEditStates()});
Add custom({"menu-cards", RVCustomMenuLayout::kTemplate, CustomStates()});
Add enhance({"menu-cards", RVEnhanceMenuLayout::kTemplate, EnhanceStates()});
Add circle({"menu-cards", RVCircleMenuLayout::kTemplate, CircleStates()});
Add deckEdit({"menu-cards", RVDeckEditMenuLayout::kTemplate, DeckEditStates()});

}  // namespace

RV_GALLERY_SHOTS(MenuCards, "menu-cards");

}  // namespace rvgallery
