/*
 * Builds a card tile for a scroll list: a scaled card face, a click area and a set of extras that
 * share the foot of the face. Build makes the widgets once and stores them on the item, Initialize
 * binds the item to a card and fills in face, HP and action, and SetInfo picks which extra is
 * visible. Level, rarity and count are read when SetInfo is called, so a change in the player
 * record appears only after another call.
 */
#include "menu/deck/deck_detail_item.h"

#include "data/card_table.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/hub_common.h"
#include "menu/main_menu_args.h"
#include "menu/stage/road_layout.h"
#include "menu/stage/stage_art.h"

namespace {

engine::TemplateRegistration s_template(RVDeckDetailItem::kTemplate, RVDeckDetailItem::Build);

// The icon sits on the badge object itself and the label on a child. SetInfo relies on this: it
// can disable the icon's sprite while the object stays active for its children.
RVLabelIcon& Badge(engine::Object& parent, const char* name, engine::Vec3 at, const char* sprite, engine::Vec2 size,
                   engine::Vec3 labelAt, engine::Vec2 labelSize) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& badge = o.AddComponent<RVLabelIcon>();
  badge._icon = &RVRoadLayout::Sprite(o, RVStageArt::kAtlas, sprite, size, 0);
  badge._label = &RVRoadLayout::Text(o, "Label", labelAt, labelSize, 18, 1);
  return badge;
}

// Picks the icon beside the action number; effect types not listed here get the healing icon.
bool IsAttack(EFFECT_TYPE t) { return t == EFFECT_TYPE::Attack || t == EFFECT_TYPE::Azathoth || t == EFFECT_TYPE::Hastalyk; }

}  // namespace

void RVDeckDetailItem::Build(engine::Object& root) {
  root.AddComponent<engine::ui::Widget>().size = {92, 120};
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = root.AddComponent<engine::ui::Button>();
  auto& item = root.AddComponent<RVDeckDetailItem>();
  if (engine::Object* face = root.world().Instantiate(RVCardLayout::kTemplate, &root)) {
    face->transform().localScale = {kFaceScale, kFaceScale, 1};
    face->transform().localPosition = {0, 6, 0};
    item._card = face->GetComponent<RVCardBase>();
    // The face gets depth 2 and the extras below get 8, so the extras are drawn over it.
    if (RVCardBase* card = item._card.get()) card->SetDepth(2);
  }
  // The extras sit over the foot of the face.
  const engine::Vec3 foot{0, -40, 0};
  RVLabelIcon& lv = Badge(root, "LvIcon", foot, RVStageArt::kInfoBadge, {80, 26}, {0, 0, 0}, {72, 24});
  lv.icon()->type = engine::ui::Sprite::Type::Sliced;
  item._lvIcon = &lv;
  // A child of the level badge, so it can only be seen while the badge object is active.
  engine::Object& rarity = lv.object().AddChild("Rarity");
  item._rarity = &RVRoadLayout::Sprite(rarity, RVStageArt::kAtlas, RVStageArt::kRarity[0], {60, 24}, 1);
  engine::Object& status = root.AddChild("StatusBase");
  status.transform().localPosition = foot;
  RVRoadLayout::Sprite(status, RVStageArt::kAtlas, RVStageArt::kInfoBadge, {88, 40}, 0, /*sliced=*/true);
  item._statusBase = &status;
  item._hpIcon = &Badge(status, "HpIcon", {-24, 9, 0}, RVStageArt::kHpIcon, {20, 20}, {30, 0, 0}, {44, 20});
  item._actionIcon = &Badge(status, "ActionIcon", {-24, -9, 0}, RVStageArt::kAttackIcon, {20, 20}, {30, 0, 0}, {44, 20});
  for (engine::Object* o : {&lv.object(), &status}) RVUtility::SetDepth(*o, 8);
  // The handler holds a weak handle, so a click after the item is gone does nothing.
  engine::Weak<RVDeckDetailItem> weak(&item);
  button.AddOnClick([weak] {
    if (RVDeckDetailItem* self = weak.get()) self->OnClickButton();
  });
}

DATA RVDeckDetailItem::id() const { return RVMainMenuArgs::Enum<DATA>(_args, 1).value_or(DATA::none); }

void RVDeckDetailItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  // The arguments are moved away here, so the code below asks id() for the card instead of reading
  // args.
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(id()) : nullptr;
  if (row) {
    if (RVCardBase* card = _card.get()) card->Setup(*row);
    // The numbers at the player's level of the card, as the card text shows them.
    gm.SetCurrentCard(row, -1);
    const std::string hp = gm.ReflectCardParam("<HP>"), act = gm.ReflectCardParam("<ACT>");
    gm.SetCurrentCard(nullptr, -1);
    RVMessageManager& messages = RVMessageManager::instance();
    if (RVLabelIcon* h = _hpIcon.get())
      if (h->label()) messages.SetMessage(*h->label(), hp);
    if (RVLabelIcon* a = _actionIcon.get()) {
      // A placeholder that comes back unchanged means the card has no action value, so icon and
      // number are hidden together.
      const bool shown = act != "<ACT>";
      a->object().SetActive(shown);
      if (shown && a->label()) messages.SetMessage(*a->label(), act);
      if (a->icon()) a->icon()->spriteName = IsAttack(row->effectType()) ? RVStageArt::kAttackIcon : RVStageArt::kHealingIcon;
    }
  }
  // Each bind starts with the extras hidden; the HP and action numbers written above wait on their
  // labels until Status is asked for.
  SetInfo(INFO::None);
}

void RVDeckDetailItem::SetInfo(INFO info) {
  RVLabelIcon* badge = _lvIcon.get();
  engine::ui::Sprite* rarity = _rarity.get();
  engine::Object* status = _statusBase.get();
  if (!badge || !rarity || !status) return;
  const RVMainInfo* record = RVHubRecord();
  const DATA card = id();
  auto show = [&](bool badgeShown, bool labelShown, bool rarityShown, bool statusShown) {
    badge->object().SetActive(badgeShown);
    // For Rarity the badge object is active but its plate is disabled along with the label, which
    // leaves only the rarity sprite.
    if (badge->icon()) badge->icon()->SetEnabled(labelShown);
    if (badge->label()) badge->label()->object().SetActive(labelShown);
    rarity->object().SetActive(rarityShown);
    status->SetActive(statusShown);
  };
  RVMessageManager& messages = RVMessageManager::instance();
  switch (info) {
    case INFO::None: show(false, false, false, false); return;
    case INFO::Lv: {
      show(true, true, false, false);
      const int lv = record ? record->GetCardLevel(card) : -1;
      // Levels are stored from zero, so 0 reads "Lv.1" and 4 reads "Lv.5". Without a record lv is
      // -1 and the label keeps its earlier text.
      if (lv >= 0 && badge->label()) messages.SetMessage(*badge->label(), "Lv." + std::to_string(lv + 1));
      return;
    }
    case INFO::Status: show(false, false, false, true); return;
    case INFO::Rarity: {
      show(true, false, true, false);
      const RVGameData* data = RVGameManager::instance().gameData();
      const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(card) : nullptr;
      // The range check guards the index into kRarity; a value outside 0 to 4 keeps the sprite set
      // before.
      if (row && row->rarity() >= 0 && row->rarity() <= 4) rarity->spriteName = RVStageArt::kRarity[row->rarity()];
      return;
    }
    case INFO::Num: {
      show(true, true, false, false);
      const int num = record ? record->GetCardNum(card) : -1;
      // A count of 0 is still written; only a negative one, such as the -1 used without a record,
      // leaves the label alone.
      if (num >= 0 && badge->label())
        messages.SetMessage(*badge->label(), std::to_string(num) + " " + messages.GetMessage(MSG::System_Sheet));
      return;
    }
  }
}
