#pragma once
// RVWorldSelectMenu: the first step on the road to a battle, a list of the worlds that hold at
// least one open stage (a stage with no open flag, or whose flag stage the player has cleared),
// the world listed last in the world list at the top. A tap on a world closes the menu with
// OpenStageSelect and that world. The list is built once, when the hub loads: a clear during the
// visit shows at the next visit.
//
// On the first hub visit (MainMenu not clear) the menu starts the WorldSelect script once it has
// slid in and shows no guide line and no back button; the back button shows once DeckSelect and
// BattleC are both clear.
#include <vector>

#include "common/message_id.h"
#include "engine/core/handle.h"
#include "framework/list_view.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_roster.h"
#include "title/tutorial/tutorial_api.h"

class RVGameData;
class RVMainInfo;
class RVworldDBDataSubset;

struct RVWorldSelectLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuWorldSelect";
  static constexpr engine::Vec3 kFrom{-712, -58, 0};
  static constexpr engine::Vec3 kTo{-248, -58, 0};
  static constexpr engine::Vec3 kListPosition = RVHubLook::kColumnCentre;
  static constexpr engine::Vec2 kListView{306, 336};
  static constexpr engine::Vec2 kItemSpacing{0, 8};
  // The list's clipping panel lies just above the menus' panel, below the header's.
  static constexpr int kListPanelDepth = 11;

  // The menu's plate and its list; shared with the stage select menu (its own row template).
  static void BuildList(engine::Object& root, const char* rowTemplate);
  static void Build(engine::Object& root);
};

// What the world and the stage lists share: the slide between the same places without dimming,
// the guide line and the back button closed with the menu, the list hidden once it has closed,
// and what the opened menu does: its title, and its script on the first hub visit or else the
// back button once DeckSelect and BattleC are clear.
template <class Base>
class RVRoadListMenu : public Base {
 public:
  using TYPE = typename Base::TYPE;
  void OnFrame() override {}
  void Close(RVMainMenuEvent ev, RVArgs args) override {
    Send(RVMainMenuEvent::CloseGuideMessage);
    Send(RVMainMenuEvent::HideBackButton);
    Base::Close(ev, std::move(args));
  }
  void OnClosed() override {
    if (RVListViewController* l = _listViewController.get()) l->OnClosed();
  }
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVWorldSelectLayout::kFrom; }
  engine::Vec3 to() const override { return RVWorldSelectLayout::kTo; }

  RVListViewController* list() const { return _listViewController.get(); }

 protected:
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { this->ExecCallback(ev, args); }
  void Opened(MSG title, TUTORIAL script) {
    Send(RVMainMenuEvent::SetTitle, {title});
    if (!RVHubTutorialClear(TUTORIAL_ID::MainMenu)) RVTutorial::Begin(script, false);
    else if (RVHubTutorialClear(TUTORIAL_ID::DeckSelect) && RVHubTutorialClear(TUTORIAL_ID::BattleC))
      Send(RVMainMenuEvent::ShowBackButton);
  }

  engine::Weak<RVListViewController> _listViewController;
};

class RVWorldSelectMenu final : public RVRoadListMenu<RVWorldSelectMenuBase> {
 public:
  static RVWorldSelectMenu& Create(engine::Object& parent);
  static RVWorldSelectMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnOpened() override;

  void Open() override;
  void Callback(const RVArgs& args);

  // The worlds listed, in list order: the world list walked from its last row, each world that
  // exists and holds an open stage.
  static std::vector<const RVworldDBDataSubset*> OpenWorlds(const RVGameData& data, const RVMainInfo& info);

  const RVworldDBDataSubset* current() const { return _current; }

 private:
  const RVworldDBDataSubset* _current = nullptr;
};

// The hub's rule of the road: a world's row is open when it has no open flag or the player has
// cleared its flag stage.
bool RVIsStageOpen(const RVMainInfo& info, SHEET openFlag);
