/*
 * Fills the world list once, on the first frame, and turns a tap into a close that carries the
 * chosen world on to the stage list. OpenWorlds picks the rows, Open only shows the list built
 * earlier, and Callback remembers the choice. BuildList and RVIsStageOpen serve the stage menu as
 * well, so a change to either affects both lists.
 */
#include "menu/stage/world_select_menu.h"

#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "framework/list_view.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/stage/stage_art.h"
#include "menu/stage/stage_select_item.h"
#include "title/tutorial/tutorial_api.h"

namespace {

engine::TemplateRegistration s_layout(RVWorldSelectLayout::kTemplate, RVWorldSelectLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::WorldSelectMenu,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVWorldSelectMenu::Create(layer);
                                      });

}  // namespace

bool RVIsStageOpen(const RVMainInfo& info, SHEET openFlag) {
  return openFlag == SHEET::none || info.IsStageClear(openFlag);
}

void RVWorldSelectLayout::BuildList(engine::Object& root, const char* rowTemplate) {
  // The root is placed where from() starts the slide, so the menu waits at its closed position
  // until it is opened.
  root.transform().localPosition = kFrom;
  RVHubLook::ColumnPlate(root);
  engine::Object& view =
      RVLayout::ScrollView(RVLayout::Child(root, RVHubLook::kList, kListPosition), RVLayout::kScrollView, {},
                           {.size = kListView, .panelDepth = kListPanelDepth});
  RVLayout::List(root, view,
                 {.rowTemplate = rowTemplate, .itemSize = RVStageRowLayout::kSize, .itemSpacing = kItemSpacing});
}

void RVWorldSelectLayout::Build(engine::Object& root) { BuildList(root, RVStageRowLayout::kWorldTemplate); }

RVWorldSelectMenu& RVWorldSelectMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVWorldSelectLayout::kTemplate, &parent));
}

RVWorldSelectMenu& RVWorldSelectMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVWorldSelectMenu>();
  menu._listViewController = root.GetComponent<RVListViewController>();
  return menu;
}

// Walks the world list from its last row and skips ids that have no world sheet. A world with no
// rows is left out, because nothing sets open; one open row among many is enough to list it.
// Without a world list the result is empty.
std::vector<const RVworldDBDataSubset*> RVWorldSelectMenu::OpenWorlds(const RVGameData& data, const RVMainInfo& info) {
  std::vector<const RVworldDBDataSubset*> out;
  const auto* list = data.GetSubset<RVworldListDBDataSubset>();
  if (!list) return out;
  const auto& rows = list->data();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const RVworldDBDataSubset* world = data.worldDBContainer().Get((*it)->worldId());
    if (!world) continue;
    bool open = false;
    for (const auto& row : world->data()) open = open || RVIsStageOpen(info, row->openFlag());
    if (open) out.push_back(world);
  }
  return out;
}

void RVWorldSelectMenu::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVListViewController* list = _listViewController.get();
  if (!list) return;
  RVLayout::OnRow(list, *this, &RVWorldSelectMenu::Callback);
  // Once a hub visit: the worlds a clear opens show at the next visit.
  list->PreUpdate();
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVMainInfo* info = RVHubRecord();
  if (data && info) {
    int count = 0;
    for (const RVworldDBDataSubset* world : OpenWorlds(*data, *info)) list->Add({world, count++});
  }
  // Runs even when the game data or the record is absent, so the PreUpdate above is matched on
  // that path too and the list simply gets no rows.
  list->PostUpdate(true);
}

void RVWorldSelectMenu::Open() {
  // Forgets the choice of the previous visit, so current() stays null until a row is tapped.
  _current = nullptr;
  if (RVListViewController* list = _listViewController.get()) list->OnOpen();
  if (RVHubTutorialClear(TUTORIAL_ID::MainMenu)) Send(RVMainMenuEvent::OpenGuideMessage, {MSG::Nyarlathotep_WorldSelect});
  OnOpen(RVWindowStyle::kDuration);
}

void RVWorldSelectMenu::OnOpened() { Opened(MSG::MainMenu_WorldSelect, TUTORIAL::WorldSelect); }

void RVWorldSelectMenu::Callback(const RVArgs& args) {
  const RVworldDBDataSubset* world = RVMainMenuArgs::Pointer<RVworldDBDataSubset>(args, 0);
  _current = world;
  // Close is the shared list menu's override, which takes down the guide line and the back button
  // before closing. If the argument yields no world, the menu stays open and current() is null.
  if (world) Close(RVMainMenuEvent::OpenStageSelect, {world});
}
