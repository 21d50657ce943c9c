/*
 * Collects the enemies a stage can spawn and supplies the list row that shows one of them.
 * RVStageEnemies folds the stage's Spawn rows into one entry per card. Build lays out the row and
 * binds its button, picture and level label; Initialize later fills these from the arguments [card
 * id, level], so it relies on Build having run.
 */
#include "data/card_table.h"
#include "data/game_data.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/stage/stage_art.h"
#include "menu/stage/stage_info_item_api.h"

namespace {

engine::TemplateRegistration s_template(RVStageInfoItem::kTemplate, RVStageInfoItem::Build);

}  // namespace

std::vector<RVStageEnemy> RVStageEnemies(const RVstageDBDataSubset& stage, const RVGameData& data) {
  std::vector<RVStageEnemy> out;
  // The search updates in place, so the order of first appearance holds: card A at level 2, card
  // B, then A at level 5 gives A at 5, then B.
  auto enter = [&out](DATA card, int level) {
    for (RVStageEnemy& e : out)
      if (e.cardId == card) {
        e.level = std::max(e.level, level);
        return;
      }
    out.push_back({card, level});
  };
  for (const auto& row : stage.data()) {
    if (row->eventType() != EVENT_TYPE::Spawn) continue;
    const DATA id = row->cardId();
    if (IsCard(id)) {
      enter(id, row->level());
      continue;
    }
    const auto* group = data.GetData<RVspawnGroupDataCommand>(id);
    if (!group) continue;
    // Group members take the level of the Spawn row that names the group; a slot with percent 0 is
    // left out.
    for (int i = 0; i < RVspawnGroupDataCommand::kSlots; ++i)
      if (group->cardId(i) != DATA::none && group->percent(i) >= 1) enter(group->cardId(i), row->level());
  }
  return out;
}

void RVStageInfoItem::Build(engine::Object& root) {
  RVHubLook::kStage.Sprite(root, RVStageArt::kEnemyFrame, kSize, 4);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = root.AddComponent<engine::ui::Button>();
  root.AddComponent<engine::ui::ScrollDragRelay>();
  auto& item = root.AddComponent<RVStageInfoItem>();
  engine::Object& image = root.AddChild("Image");
  auto& art = image.AddComponent<engine::ui::Sprite>();
  art.depth = 5;
  image.SetActive(false);
  item._image = &art;
  item._lvLabel = &RVHubLook::kMain.Text(root, "Lv", {0, -34, 0}, {88, 26}, 20, 6);
  RVLayout::OnClick(&button, item, &RVStageInfoItem::OnClickButton);
}

void RVStageInfoItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  _cardId = RVMainMenuArgs::Enum<DATA>(_args, 0).value_or(DATA::none);
  _level = RVMainMenuArgs::Enum<int>(_args, 1).value_or(0);
  const RVGameData* data = RVGameManager::instance().gameData();
  // An id without a card row clears the picture, so filling the item again leaves no earlier card
  // on show.
  if (engine::ui::Sprite* image = _image.get()) {
    if (const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(_cardId) : nullptr)
      _art.Show(*image, *row, kArtScale, *this);
    else
      _art.Clear(*image);
  }
  if (engine::ui::Label* lv = _lvLabel.get()) RVMessageManager::instance().SetMessage(*lv, "Lv." + std::to_string(_level + 1));
}
