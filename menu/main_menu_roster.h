#pragma once
// The hub's window roster: the 27 menus and windows the hub scene holds, in the order the scene
// activates them and binds their callbacks, and what the scene calls on each.
//
// A window joins the roster by registering a factory for its slot in its own source file:
//
//   static RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::WorldSelectMenu,
//       [](engine::Object& layer) -> RVMainMenuCallbacker* { return &RVWorldSelectMenu::Create(layer); });
//
// The factory instantiates the window's registered layout under the scene's layer for the slot
// (slide menus or popups) and attaches its component, which derives from the slot's base below.
// Every slot has its window (a test checks each one).
//
// Popups share one panel and are told apart by widget depth: the scene adds the slot's depth
// band (kSlots) to every widget of a popup, so a window's layout keeps its own depths within 0
// to kBandSize - 1, and a later popup of the roster draws above an earlier one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/data_id.h"
#include "engine/core/object.h"
#include "menu/main_menu_types.h"
#include "title/tutorial/tutorial_api.h"

class RVworldDBDataSubset;

class RVMainMenuRoster {
 public:
  enum class SLOT : int {
    MainMenu, WorldSelectMenu, StageSelectMenu, CollectionMenu, PowerUpMenu, CardGetMenu, DeckEditMenu,
    CardEditMenu, CustomMenu, EnhanceMenu, CircleMenu, ShuffleMenu, StageInfoWindow, DeckSelectWindow,
    NameInputWindow, DeckDetailWindow, AreaWindow, OptionWindow, PasswordWindow, SortWindow, CreditWindow,
    AdWindow, PaymentWindow, ConfirmWindow, NoticeWindow, InformationWindow, PresentWindow,
  };
  static constexpr int kSlotCount = 27;
  enum class LAYER { Menus, Popups };
  static constexpr int kBandSize = 20;

  struct Slot {
    SLOT slot;
    const char* name;  // for the log and the tests
    LAYER layer;
    int depthBand;  // added to the widget depths of a popup
  };
  // In roster order. The network notice draws above every window that saves; the confirm,
  // payment and ad windows above the windows that ask for them.
  static constexpr std::array<Slot, kSlotCount> kSlots{{
      {SLOT::MainMenu, "MainMenu", LAYER::Menus, 0},
      {SLOT::WorldSelectMenu, "WorldSelectMenu", LAYER::Menus, 0},
      {SLOT::StageSelectMenu, "StageSelectMenu", LAYER::Menus, 0},
      {SLOT::CollectionMenu, "CollectionMenu", LAYER::Menus, 0},
      {SLOT::PowerUpMenu, "PowerUpMenu", LAYER::Menus, 0},
      {SLOT::CardGetMenu, "CardGetMenu", LAYER::Menus, 0},
      {SLOT::DeckEditMenu, "DeckEditMenu", LAYER::Menus, 0},
      {SLOT::CardEditMenu, "CardEditMenu", LAYER::Menus, 0},
      {SLOT::CustomMenu, "CustomMenu", LAYER::Menus, 0},
      {SLOT::EnhanceMenu, "EnhanceMenu", LAYER::Menus, 0},
      {SLOT::CircleMenu, "CircleMenu", LAYER::Menus, 0},
      {SLOT::ShuffleMenu, "ShuffleMenu", LAYER::Menus, 0},
      {SLOT::StageInfoWindow, "StageInfoWindow", LAYER::Popups, 0 * kBandSize},
      {SLOT::DeckSelectWindow, "DeckSelectWindow", LAYER::Popups, 1 * kBandSize},
      {SLOT::NameInputWindow, "NameInputWindow", LAYER::Popups, 2 * kBandSize},
      {SLOT::DeckDetailWindow, "DeckDetailWindow", LAYER::Popups, 3 * kBandSize},
      {SLOT::AreaWindow, "AreaWindow", LAYER::Popups, 4 * kBandSize},
      {SLOT::OptionWindow, "OptionWindow", LAYER::Popups, 5 * kBandSize},
      {SLOT::PasswordWindow, "PasswordWindow", LAYER::Popups, 6 * kBandSize},
      {SLOT::SortWindow, "SortWindow", LAYER::Popups, 7 * kBandSize},
      {SLOT::CreditWindow, "CreditWindow", LAYER::Popups, 8 * kBandSize},
      {SLOT::AdWindow, "AdWindow", LAYER::Popups, 11 * kBandSize},
      {SLOT::PaymentWindow, "PaymentWindow", LAYER::Popups, 12 * kBandSize},
      {SLOT::ConfirmWindow, "ConfirmWindow", LAYER::Popups, 13 * kBandSize},
      {SLOT::NoticeWindow, "NoticeWindow", LAYER::Popups, 14 * kBandSize},
      {SLOT::InformationWindow, "InformationWindow", LAYER::Popups, 9 * kBandSize},
      {SLOT::PresentWindow, "PresentWindow", LAYER::Popups, 10 * kBandSize},
  }};
  static const Slot& slot(SLOT s) { return kSlots[static_cast<int>(s)]; }

  // Makes the slot's window under `layer` and answers its component (null: nothing made).
  using Factory = std::function<RVMainMenuCallbacker*(engine::Object& layer)>;
  struct Registration {
    Registration(SLOT slot, Factory factory, const char* file = __builtin_FILE(), int line = __builtin_LINE());
  };
  // The registered factory of a slot, or an empty function.
  static const Factory& factory(SLOT slot);
  // Tests stand a window of their own in a slot for the scenes built while the returned guard
  // lives.
  class Override {
   public:
    Override(SLOT slot, Factory factory);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    SLOT _slot;
    Factory _saved;
  };
};

// ---- what the scene calls on each window of the later roster slots ------------------------------
// Each window derives its component from its slot's base. The events each sends are in its own
// header; the scene's answer to each is in main_menu_scene.h.

class RVWorldSelectMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVStageSelectMenuBase : public RVMainMenuWindow {
 public:
  // A null world keeps the world shown last.
  virtual void Open(const RVworldDBDataSubset* world, UPDATE updateFlag) = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVCollectionMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVPowerUpMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVCardGetMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
  virtual void OnTutorialEnd() = 0;
};

// The deck editor has tweens of its own: it closes itself and reports the event at the end.
class RVDeckEditMenuBase : public RVMainMenuCallbacker {
 public:
  virtual void Open(bool isNewDeck, const std::string& deckName) = 0;
  virtual void Close(RVMainMenuEvent ev, RVArgs args) = 0;
  virtual void UpdateList() = 0;
  // The deck differs from the one the editor opened with.
  virtual bool isChange() const = 0;
  virtual void SetIsChange(bool value) = 0;
};

class RVCardEditMenuBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { Duplicate = 0, Crush = 1, Look = 2, PowerUp = 3 };
  virtual void Open(STYLE style, UPDATE updateFlag) = 0;
  virtual STYLE style() const = 0;
  virtual void UpdateList() = 0;
};

class RVCustomMenuBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { DuplicateCard = 0, CrushCard = 1, LookCard = 2 };
  virtual void Open(STYLE style, DATA cardId, const std::vector<DATA>& cardList) = 0;
  virtual void Setup() = 0;
};

class RVEnhanceMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open(DATA cardId, const std::vector<DATA>& cardList) = 0;
  virtual void Setup() = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVCircleMenuBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
  virtual void Setup() = 0;
};

class RVShuffleMenuBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { Shuffle = 0, Random = 1 };
  virtual void Open(STYLE style) = 0;
  virtual void Resume() = 0;
  virtual void ShuffleBegin() = 0;
  virtual void ShuffleMore() = 0;
  virtual void ShuffleEnd() = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVStageInfoWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVDeckSelectWindowBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { StageSelect = 0, Collection = 1 };
  virtual void Open(STYLE style, UPDATE updateFlag) = 0;
  virtual STYLE style() const = 0;
  virtual void OnTutorialEvent(TUTORIAL_EVENT_ARG arg) = 0;
  virtual void OnTutorialEnd() = 0;
};

class RVNameInputWindowBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { NewDeck = 0, EditDeck = 1, PlayerName = 2 };
  virtual void Open(STYLE style) = 0;
};

class RVDeckDetailWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVAreaWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open(DATA cardId) = 0;
};

class RVOptionWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVPasswordWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVSortWindowBase : public RVMainMenuWindow {
 public:
  enum class STYLE : std::int32_t { CardDuplicate = 0, CardCrush = 1, CardLook = 2, CardPowerUp = 3, DeckEdit = 4 };
  virtual void Open(STYLE style) = 0;
};

class RVCreditWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open(bool isCredit) = 0;
};

class RVInformationWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};

class RVPresentWindowBase : public RVMainMenuWindow {
 public:
  virtual void Open() = 0;
};
