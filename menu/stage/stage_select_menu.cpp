/*
 * Shows the stages of one world as a list and passes the tapped stage on to the info window. Open
 * refills the rows from the world's sheet through OpenStages, applies TutorialGate to each row and
 * then starts the slide; OnOpened and OnTutorialEnd follow later, and the latter narrows the
 * enabled rows again. Callback reads the row arguments back by position, so their order in Open
 * and the indexes there must change together.
 */
#include "menu/stage/stage_select_menu.h"

#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "framework/list_view.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/stage/stage_select_item.h"
#include "menu/stage/world_select_menu.h"
#include "title/tutorial/tutorial_api.h"

namespace {

engine::TemplateRegistration s_layout(RVStageSelectLayout::kTemplate, RVStageSelectLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::StageSelectMenu,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVStageSelectMenu::Create(layer);
                                      });

namespace Args = RVMainMenuArgs;

}  // namespace

void RVStageSelectLayout::Build(engine::Object& root) { RVWorldSelectLayout::BuildList(root, RVStageRowLayout::kStageTemplate); }

RVStageSelectMenu& RVStageSelectMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVStageSelectLayout::kTemplate, &parent));
}

RVStageSelectMenu& RVStageSelectMenu::Attach(engine::Object& root) {
  auto& menu = root.AddComponent<RVStageSelectMenu>();
  menu._listViewController = root.GetComponent<RVListViewController>();
  return menu;
}

// Walks the sheet backwards, so rows 1, 2, 3 with only the flag stage of 3 uncleared come out as
// 2, 1. A world without a head still lists its stages, under world number 0. The entries hold
// plain pointers into the game data and own nothing.
std::vector<RVStageSelectMenu::Entry> RVStageSelectMenu::OpenStages(const RVworldDBDataSubset& world,
                                                                    const RVGameData& data, const RVMainInfo& info) {
  std::vector<Entry> out;
  const int worldNo = world.head() ? world.head()->worldNo() : 0;
  const auto& rows = world.data();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (!RVIsStageOpen(info, (*it)->openFlag())) continue;
    const RVstageDBDataSubset* stage = data.stageDBContainer().Get((*it)->stageData());
    if (!stage) continue;
    out.push_back({worldNo, (*it)->stageNo(), stage});
  }
  return out;
}

// None is not the same as false: Open calls SetEnabled only when there is a value. The order of
// the checks makes the gates follow one another: with DeckSelect not clear, stage_0004 gets false,
// and once it is clear but BattleC is not, the same stage gets true.
std::optional<bool> RVStageSelectMenu::TutorialGate(const RVMainInfo& info, SHEET stage) {
  if (!info.IsTutorialClear(TUTORIAL_ID::MainMenu)) return std::nullopt;
  if (!info.IsTutorialClear(TUTORIAL_ID::DeckSelect)) return stage == SHEET::stage_0003;
  if (!info.IsTutorialClear(TUTORIAL_ID::BattleC)) return stage == SHEET::stage_0004;
  return std::nullopt;
}

void RVStageSelectMenu::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVStageSelectMenu::Callback);
}

void RVStageSelectMenu::Open(const RVworldDBDataSubset* world, UPDATE updateFlag) {
  // A null world keeps the one shown last, so the menu can be reopened without naming it again.
  if (world) _subset = world;
  RVListViewController* list = _listViewController.get();
  if (_subset && list) {
    const RVGameData* data = RVGameManager::instance().gameData();
    const RVMainInfo* info = RVHubRecord();
    // With UPDATE::None the rows are not rebuilt or gated again; the list is still told that it
    // opens.
    if (updateFlag != UPDATE::None && data && info) {
      list->PreUpdate();
      int count = 0;
      for (const Entry& e : OpenStages(*_subset, *data, *info)) {
        auto* row = dynamic_cast<RVStageSelectItem*>(list->Add({e.worldNo, e.stageNo, e.stage, count++}));
        if (!row || !e.stage->head()) continue;
        if (const std::optional<bool> gate = TutorialGate(*info, e.stage->head()->id())) row->SetEnabled(*gate);
      }
      list->PostUpdate(updateFlag == UPDATE::All);
    }
    list->OnOpen();
  }
  if (RVHubTutorialClear(TUTORIAL_ID::MainMenu)) Send(RVMainMenuEvent::OpenGuideMessage, {MSG::Nyarlathotep_StageSelect});
  OnOpen(RVWindowStyle::kDuration);
}

void RVStageSelectMenu::OnOpened() { Opened(MSG::MainMenu_StageSelect, TUTORIAL::StageSelect); }

void RVStageSelectMenu::OnTutorialEnd() {
  if (RVTutorial::id() != TUTORIAL::StageSelect) return;
  RVListViewController* list = _listViewController.get();
  if (!list) return;
  // The row is picked by its stage number, not its position: with the highest stage on top, stage
  // 1 is normally the last row.
  const std::string keep = std::string(RVStageRowLayout::kStageRowName) + "1";
  for (int i = 0; i < list->itemCount(); ++i)
    if (auto* row = dynamic_cast<RVStageSelectItem*>(list->GetItemFromIndex(i))) row->SetEnabled(row->object().name() == keep);
}

void RVStageSelectMenu::Callback(const RVArgs& args) {
  RVGameManager& gm = RVGameManager::instance();
  // The whole choice is stored before the event goes out, so its receiver can read it from the
  // game manager. An argument that yields no number is stored as 0.
  gm.SetWorldNo(Args::Enum<int>(args, 0).value_or(0));
  gm.SetStageNo(Args::Enum<int>(args, 1).value_or(0));
  gm.SetStageData(Args::Pointer<RVstageDBDataSubset>(args, 2));
  Send(RVMainMenuEvent::OpenStageInfoWindow);
}
