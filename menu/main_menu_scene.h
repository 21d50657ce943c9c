#pragma once
// RVMainMenuScene: the controller of the hub ("MainMenu"), the place between battles. It holds
// the header, the back/top bar, the guide and the 27 windows of the roster (main_menu_roster.h),
// binds every window's one callback to EventCallback, runs the mode machine that records which
// menu or window is in front, and leaves for the title or a battle. Menus never call each other:
// a menu closes (or reports without closing) with an EVENT, and the scene opens the next one.
//
//   mode     how it is left
//   None     the first frame: Load
//   Load     the load routine: common load, ad manager, common atlases, the tutorial layer while
//            the last tutorial is not clear, fade-in and music: In
//   In       the fade-in ends: the touch hold of the first frame is given back, the top menu and
//            the guide open: Run
//   Run ..   the menu modes, set by the events (main_menu_events.cpp)
//   Out      ToTitle or ToMainGame took a hold and started the fade-out; once it ends the
//            tutorial layer is unloaded, the atlas caches cleared and the scene changes: Wait
//   Wait     the next scene is loading (its creation resets the touch lock)
//
// The handler (main_menu_events.cpp) and the dialog flows (main_menu_dialogs.cpp) are parts of
// this class in files of their own.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "framework/ad_manager.h"
#include "framework/label_holder.h"
#include "framework/scene.h"
#include "menu/main_menu_roster.h"
#include "menu/main_menu_types.h"

class RVGuide;
class RVMainMenu;
class RVMainMenuHeader;
class RVMainMenuAdWindow;
class RVMainMenuPaymentWindow;
class RVMainMenuConfirmWindow;
class RVMainMenuNoticeWindow;

// The scene's own layout: its panels (all below the tutorial layer's 499), the backdrop, the
// back/top bar, and the info and present buttons. Positions are on the 960 x 540 play area; the
// header and the buttons above keep to the top edge and the bar to the bottom edge of the screen.
struct RVMainMenuSceneLayout {
  static constexpr const char* kScene = "MainMenu";
  static constexpr const char* kRoot = "UI Root";
  static constexpr const char* kCamera = "Camera";
  static constexpr const char* kBackPanel = "BackPanel";
  static constexpr const char* kMenuPanel = "MenuPanel";
  static constexpr const char* kHeaderPanel = "HeaderPanel";
  static constexpr const char* kGuidePanel = "GuidePanel";
  static constexpr const char* kPopupPanel = "PopupPanel";
  static constexpr const char* kFilter = "Filter";
  static constexpr int kBackPanelDepth = 0;
  static constexpr int kMenuPanelDepth = 10;
  static constexpr int kHeaderPanelDepth = 20;
  static constexpr int kGuidePanelDepth = 30;
  static constexpr int kPopupPanelDepth = 40;

  static constexpr const char* kBackground = "Background";
  static constexpr engine::Vec2 kBackgroundSize{960, 720};

  static constexpr const char* kHomeBase = "HomeBase";
  static constexpr const char* kBackButton = "BackButton";
  static constexpr const char* kTopButton = "TopButton";
  static constexpr engine::Vec3 kHomeBasePosition{-300, -238, 0};
  static constexpr engine::Vec2 kHomeBaseSize{380, 60};
  static constexpr engine::Vec3 kBackButtonPosition{-90, 0, 0};
  static constexpr engine::Vec3 kTopButtonPosition{90, 0, 0};
  static constexpr engine::Vec2 kHomeButtonSize{168, 50};

  static constexpr const char* kInfoButton = "InfoButton";
  static constexpr const char* kPresentButton = "PresentButton";
  static constexpr const char* kPresentIcon = "PresentIcon";
  static constexpr engine::Vec3 kInfoButtonPosition{432, 166, 0};
  static constexpr engine::Vec3 kPresentButtonPosition{352, 166, 0};
  static constexpr engine::Vec2 kRoundButtonSize{68, 68};
  static constexpr engine::Vec3 kPresentIconPosition{24, 24, 0};
  static constexpr engine::Vec2 kPresentIconSize{28, 28};
};

class RVMainMenuScene final : public RVScene {
 public:
  using EVENT = RVMainMenuEvent;
  using MODE = RVMainMenuMode;
  using NOTICE = RVMainMenuNotice;
  using CONFIRM = RVMainMenuConfirm;
  using PAYMENT = RVMainMenuPayment;
  using AD = RVMainMenuAd;
  using SLOT = RVMainMenuRoster::SLOT;

  // The app's page in the store, opened by the review prompt.
  static constexpr const char* kStoreUrl = "https://rvstudio.example/rvgame/store";
  // The draw prices: shuffle normal and special, random normal and special.
  static constexpr int kPriceShuffleNormal = 100;
  static constexpr int kPriceShuffleSpecial = 10;
  static constexpr int kPriceRandomNormal = 900;
  static constexpr int kPriceRandomSpecial = 90;

  RVMainMenuScene();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // The old mode goes to _prevMode.
  void SetMode(MODE mode);
  engine::Routine Load();
  void ModeIn();
  void ModeOut();

  // ---- events and navigation (main_menu_events.cpp) ----------------------------------------------
  // The hub's one event handler: the events that open or refresh a window of the roster are a
  // table of routes (main_menu_events.cpp), the others a table of handlers; an event in neither
  // does nothing.
  void EventCallback(EVENT ev, const RVArgs& args);
  void OnBack(const RVArgs& args);
  void OnTop();
  void OnClickBackButton();
  void OnClickTopButton();
  void OnClickInfoButton();
  void OnClickPresentButton();
  void OnTutorialEnd();
  void OnTutorialEvent(TUTORIAL_EVENT_ARG arg);

  // ---- dialogs (main_menu_dialogs.cpp) ----------------------------------------------------------
  void OnOpenNotice(NOTICE notice);
  void OnOpenConfirm(CONFIRM confirm);
  void OnOpenPayment(PAYMENT payment);
  void OnOpenAd(AD ad);
  void MovieRewardCallback(EAdResult state);
  void IntersCallback(EAdResult state);
  engine::Routine CCheckInformation();
  // The same over another operation in place of the network manager's check (tests).
  engine::Routine CCheckInformationWith(std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> operation);
  // The record change of a confirm's OK; answers whether the record must be saved.
  static bool ApplyConfirm(CONFIRM confirm);
  // A payment's draw, run after the price is taken and before the save.
  static void ApplyDraw(PAYMENT payment);
  // The text of the notice ReceivePresent from the received totals.
  static std::string ReceivePresentText();

  // ---- what the handler and the tests read ------------------------------------------------------
  MODE mode() const { return _mode; }
  MODE prevMode() const { return _prevMode; }
  AD ad() const { return _ad; }
  bool adResult() const { return _adResult; }
  RVMainMenuHeader* header() const { return _header.get(); }
  RVLabelPair* homeBase() const { return _homeBase.get(); }
  RVGuide* nyarlathotep() const { return _nyarlathotep.get(); }
  engine::ui::Button* presentButton() const { return _presentButton.get(); }
  engine::ui::Sprite* presentIcon() const { return _presentIcon.get(); }
  engine::ui::Button* infoButton() const { return _infoButton.get(); }
  // The window of a roster slot as its slot's type (null when the slot is empty).
  template <class T>
  T* Window(SLOT slot) const {
    return dynamic_cast<T*>(_roster[static_cast<int>(slot)].get());
  }
  RVMainMenuCallbacker* window(SLOT slot) const { return _roster[static_cast<int>(slot)].get(); }
  RVMainMenu* mainMenu() const;
  RVMainMenuAdWindow* adWindow() const;
  RVMainMenuPaymentWindow* paymentWindow() const;
  RVMainMenuConfirmWindow* confirmWindow() const;
  RVMainMenuNoticeWindow* noticeWindow() const;

  // Set by the scene's builder.
  engine::Weak<RVMainMenuHeader> _header;
  engine::Weak<RVLabelPair> _homeBase;
  engine::Weak<RVGuide> _nyarlathotep;
  std::array<engine::Weak<RVMainMenuCallbacker>, RVMainMenuRoster::kSlotCount> _roster;
  engine::Weak<engine::ui::Button> _presentButton;
  engine::Weak<engine::ui::Sprite> _presentIcon;
  engine::Weak<engine::ui::Button> _infoButton;

 private:
  void Exit(SCENE next);
  void ShowHomeBase(bool shown);
  // The guide to its place for the mode in front (menu/guide/hub_guide_places.h).
  void StandGuide();
  struct EventHandler {
    EVENT event;
    void (*handle)(RVMainMenuScene&, const RVArgs&);
  };
  static std::span<const EventHandler> EventHandlers();
  void ToggleInfoButtons(bool show);
  // The deck editor's question before leaving with unsaved changes; its OK runs `again`.
  void OpenDiscardConfirm(EVENT again);
  void OnAdClose(int result);
  // Runs `open` on the slot's window and answers true (every slot of the roster holds one).
  template <class T, class F>
  bool OpenIn(SLOT slot, F&& open) {
    T* w = Window<T>(slot);
    if (!w) return false;
    open(*w);
    return true;
  }
  // Closes the menu of a slot with `ev` (nothing when the slot is empty).
  void CloseMenu(SLOT slot, EVENT ev, RVArgs args = {});

  MODE _mode = MODE::None;
  MODE _prevMode = MODE::None;
  AD _ad = AD::None;
  bool _adResult = false;
};

// Builds the hub's scene objects into `world` (the "MainMenu" scene's builder).
void RVBuildMainMenuScene(engine::World& world);
