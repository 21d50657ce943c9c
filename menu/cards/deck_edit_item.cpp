/*
 * Lays out and runs one card row of a scroll list: the face, its badges, the selection tint and
 * telling a tap from a long press. Initialize fills the row for the card id found in its
 * arguments, and SetInfo picks which badges show. RVRowInfo holds that badge mode for a whole
 * list, applies it to the rows and stores it at the end if it changed. OnPress, OnDragStart and
 * OnFrame share _isDown, so one touch ends as a click or as a long press, not both.
 */
#include "menu/cards/deck_edit_item.h"

#include <any>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "data/master_tables.h"
#include "engine/core/world.h"
#include "framework/button_interaction.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "framework/list_view.h"
#include "menu/cards/card_list_word.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"

namespace {

using L = RVDeckEditItemLayout;

// Attaching is part of the template, so an instantiated row already has its handles. Build has to
// run first, since Attach looks the parts up by name.
engine::TemplateRegistration s_layout(L::kTemplate, [](engine::Object& root) {
  L::Build(root);
  RVDeckEditItem::Attach(root);
});

// The holder is how Attach and Initialize reach the icon and the label later, so both have to be
// assigned here.
RVLabelIcon& Badge(engine::Object& parent, const char* name, engine::Vec3 position, const char* icon) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  RVHubLook::kCards.Sprite(o, RVCardsArt::kStatusBadge, L::kBadgeSize, 0, /*sliced=*/true);
  auto& holder = o.AddComponent<RVLabelIcon>();
  holder._icon = &RVHubLook::kCards.Sprite(o, "Icon", icon, {-14, 0, 0}, L::kBadgeIconSize, 1);
  holder._label = &RVHubLook::kCards.Text(o, "Label", {8, 0, 0}, {34, 20}, 16, 2, engine::ui::Label::Alignment::Right);
  return holder;
}

}  // namespace

void RVDeckEditItemLayout::Build(engine::Object& root) {
  auto& area = root.AddComponent<engine::ui::TouchArea>();
  area.size = {RVCardLayout::kSize.x, RVCardLayout::kSize.y};
  area.center = {kCardPosition.x, kCardPosition.y};
  // Links drags that begin on the row to the scroll view. OnExplainStart cuts this link while the
  // row is out of the list, and OnExplainEnd restores it.
  root.AddComponent<engine::ui::ScrollDragRelay>();
  root.AddComponent<engine::ui::Button>();
  engine::Object* card = root.world().Instantiate(RVCardLayout::kTemplate, &root);
  // The face comes from a template of its own. It is renamed so that Attach can find it, and if it
  // could not be created the row is built without one.
  if (card) {
    card->SetName(kCard);
    card->transform().localPosition = kCardPosition;
  }
  engine::Object& info = root.AddChild(kInfo);
  info.transform().localPosition = kInfoPosition;
  RVHubLook::kCards.Sprite(info, RVCardsArt::kInfoBadge, kInfoSize, 0, /*sliced=*/true);
  auto& lv = info.AddComponent<RVLabelIcon>();
  lv._label = &RVHubLook::kCards.Text(info, "Label", {0, 0, 0}, {kInfoSize.x - 10, kInfoSize.y - 4}, 17, 3);
  // The picture set here is only a starting one, which SetInfo replaces for the card's rarity.
  // Icon and label share the badge, so SetInfo shows one and hides the other.
  lv._icon = &RVHubLook::kCards.Sprite(info, kRarity, RVCardsArt::kRarity[0], {0, 0, 0}, kRaritySize, 1);
  engine::Object& status = root.AddChild(kStatus);
  status.transform().localPosition = kStatusPosition;
  Badge(status, kHp, kHpPosition, RVCardsArt::kHpIcon);
  Badge(status, kAction, kActionPosition, RVCardsArt::kAttackIcon);
}

RVDeckEditItem& RVDeckEditItem::Attach(engine::Object& root) {
  auto& row = root.AddComponent<RVDeckEditItem>();
  using L = RVDeckEditItemLayout;
  if (engine::Object* card = root.FindInDescendants(L::kCard)) row._card = card->GetComponent<RVCardBase>();
  if (engine::Object* info = root.FindInDescendants(L::kInfo)) {
    row._lvIcon = info->GetComponent<RVLabelIcon>();
    if (engine::Object* r = info->FindInDescendants(L::kRarity)) row._rarity = r->GetComponent<engine::ui::Sprite>();
  }
  if (engine::Object* status = root.FindInDescendants(L::kStatus)) {
    row._statusBase = status;
    if (engine::Object* hp = status->FindInDescendants(L::kHp)) row._hpIcon = hp->GetComponent<RVLabelIcon>();
    if (engine::Object* act = status->FindInDescendants(L::kAction)) row._actionIcon = act->GetComponent<RVLabelIcon>();
  }
  row._button = root.GetComponent<engine::ui::Button>();
  row._touchArea = root.GetComponent<engine::ui::TouchArea>();
  // The face's art and frame darken with the row's button (the selection tint, the press).
  if (RVCardBase* face = row._card.get())
    for (engine::ui::Sprite* s : {face->image(), face->frame()})
      if (s) s->object().AddComponent<RVButtonInteraction>()._target = row._button.get();
  // The face's base sprite is tinted by the button itself, while the image and frame follow
  // through the components added above. SetSelected therefore has to recolour both.
  if (engine::ui::Button* b = row._button.get())
    if (RVCardBase* face = row._card.get())
      if (engine::ui::Sprite* base = face->baseSprite()) b->tweenTarget = &base->object();
  // Both calls work through the handles filled above, so they have to come after the lookups.
  row.SetDepth(L::kBaseDepth);
  row.SetInfo(INFO::None);
  return row;
}

// Gives the caption for the mode that comes next, not the current one: None offers the level, Lv
// the status, Status the rarity, Rarity the number held, and Num the plain card again.
MSG RVInfoChangeText(RVDeckEditItem::INFO current) {
  using INFO = RVDeckEditItem::INFO;
  switch (current) {
    case INFO::None: return MSG::System_LvDisp;
    case INFO::Lv: return MSG::System_StatusDisp;
    case INFO::Status: return MSG::System_RarityDisp;
    case INFO::Rarity: return MSG::System_HaveDisp;
    case INFO::Num: return MSG::System_CardDisp;
  }
  // Reached for a value outside the enum, which is possible because RVRowInfo::Init casts a stored
  // number. It gets the same caption as None.
  return MSG::System_LvDisp;
}

// _pre keeps the mode the list started with, for the comparison in Term. With nothing stored,
// _current keeps its value and both are still equal, so an untouched mode is not saved.
void RVRowInfo::Init(std::uint64_t word) {
  if (std::optional<int> stored = RVCardListWord::StoredInfo(word)) _current = static_cast<INFO>(*stored);
  _pre = _current;
}

void RVRowInfo::Show(INFO info, RVListViewController* list, engine::ui::Button* button) {
  _current = info;
  if (button) RVMessageManager::instance().SetMessage(*button, RVInfoChangeText(info));
  if (!list) return;
  // Reaches only the items the list has now. A null item or one of another type fails the cast and
  // is skipped.
  for (int i = 0; i < list->itemCount(); ++i)
    if (auto* row = dynamic_cast<RVDeckEditItem*>(list->GetItemFromIndex(i))) row->SetInfo(info);
}

// An unchanged mode causes no write. Otherwise the stored word is read again and only its mode is
// replaced through WithInfo, so a word changed since Init is not overwritten with old contents.
// Without a network manager the word is set but no save is requested here.
void RVRowInfo::Term(int style) {
  if (_current == _pre) return;
  const std::optional<std::uint64_t> word = RVCardListWord::Get(style);
  if (!word) return;
  RVCardListWord::Set(style, RVCardListWord::WithInfo(*word, static_cast<int>(_current)));
  if (RVNetworkManager* net = RVNetworkManager::instance()) net->SaveSystemData();
}

// Both readings of the press timer go through here, so OnPress and OnFrame compare times from the
// same clock.
float RVDeckEditItem::Now() const { return world().realtimeSinceStartup(); }

// The card id is the argument at index 1. If it cannot be read as a DATA value, the result is none
// rather than a failure.
DATA RVDeckEditItem::id() const { return RVMainMenuArgs::Enum<DATA>(_args, 1).value_or(DATA::none); }

void RVDeckEditItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  // Comes first because id(), used below, reads _args. The callback and args are moved away here
  // and cannot be used later in this method.
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  _scrollView = scrollView;
  // A row can be initialised again for another card, so the explain callback and a press in
  // progress are dropped. Whoever wants the explain callback has to set it after this call.
  _explainCallback = nullptr;
  _isDown = false;
  const RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(id()) : nullptr;
  if (row) {
    if (RVCardBase* face = _card.get()) {
      face->Setup(*row);
      // The four button states all get the base sprite's name, so a change of state alters the
      // colour but not the picture. It is read after face->Setup, so that it is the name in place
      // for this card.
      if (engine::ui::Button* b = _button.get())
        if (engine::ui::Sprite* base = face->baseSprite())
          b->normalSprite = b->hoverSprite = b->pressedSprite = b->disabledSprite = base->spriteName;
    }
    const RVMainInfo* info = RVHubRecord();
    const int level = info ? info->GetCardLevel(row->id()) : -1;
    RVMessageManager& messages = RVMessageManager::instance();
    if (RVLabelIcon* hp = _hpIcon.get(); hp && hp->label()) messages.SetMessage(*hp->label(), gm.CalculateParameter(row->hpId(), level));
    if (RVLabelIcon* act = _actionIcon.get()) {
      const char* icon = nullptr;
      int value = 0;
      // Chooses the second badge's content: damage with the attack icon, healing with the healing
      // icon, or nothing. A Support card whose healing id is none, for example, leaves icon null.
      switch (row->effectType()) {
        case EFFECT_TYPE::Attack:
        case EFFECT_TYPE::Azathoth:
        case EFFECT_TYPE::Hastalyk:
          if (const auto* attack = data->GetData<RVattackDBDataCommand>(row->effectId())) {
            icon = RVCardsArt::kAttackIcon;
            value = gm.CalculateParameter(attack->damageId(), level);
          }
          break;
        case EFFECT_TYPE::Support:
        case EFFECT_TYPE::Cthylla:
          if (const auto* support = data->GetData<RVsupportDBDataCommand>(row->effectId());
              support && support->healingId() != DATA::none) {
            icon = RVCardsArt::kHealingIcon;
            value = gm.CalculateParameter(support->healingId(), level);
          }
          break;
        default: break;
      }
      // A non-null icon also means that a value was found. The active state is set either way, so
      // a row whose last card had no such value gets its badge back.
      act->object().SetActive(icon != nullptr);
      if (icon) {
        if (act->icon()) act->icon()->spriteName = icon;
        if (act->label()) messages.SetMessage(*act->label(), value);
      }
    }
  }
  // Leaves the row with no badges, whether or not the card was found. A list in another mode has
  // to apply it again through RVRowInfo::Show.
  SetInfo(INFO::None);
}

// Each case sets the badge, the rarity icon and the status group, so modes can follow one another
// in any order. Where the badge is shown, its label is switched as well, because Rarity hides it.
void RVDeckEditItem::SetInfo(INFO info) {
  engine::Object* badge = _lvIcon ? &_lvIcon->object() : nullptr;
  engine::ui::Label* label = _lvIcon ? _lvIcon->label() : nullptr;
  engine::Object* rarity = _rarity ? &_rarity->object() : nullptr;
  engine::Object* status = _statusBase.get();
  auto show = [](engine::Object* o, bool on) {
    if (o) o->SetActive(on);
  };
  const RVMainInfo* record = RVHubRecord();
  RVMessageManager& messages = RVMessageManager::instance();
  switch (info) {
    case INFO::None:
      show(badge, false), show(rarity, false), show(status, false);
      break;
    case INFO::Lv: {
      show(badge, true), show(label ? &label->object() : nullptr, true), show(rarity, false), show(status, false);
      const int level = record ? record->GetCardLevel(id()) : -1;
      // The record counts levels from 0, so 0 is shown as Lv.1 and 9 as Lv.10. A negative level
      // leaves the text as it was.
      if (label && level >= 0) messages.SetMessage(*label, "Lv." + std::to_string(level + 1));
      break;
    }
    case INFO::Status:
      show(badge, false), show(rarity, false), show(status, true);
      break;
    case INFO::Rarity: {
      show(badge, true), show(label ? &label->object() : nullptr, false), show(rarity, true);
      show(status, false);
      const RVGameData* data = RVGameManager::instance().gameData();
      const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(id()) : nullptr;
      // Only 0 to 4 may index the sprite table. For another value or a missing row the icon keeps
      // its last picture.
      if (row && row->rarity() >= 0 && row->rarity() <= 4 && _rarity) _rarity->spriteName = RVCardsArt::kRarity[row->rarity()];
      break;
    }
    case INFO::Num: {
      show(badge, true), show(label ? &label->object() : nullptr, true), show(rarity, false), show(status, false);
      const int num = record ? record->GetCardNum(id()) : -1;
      if (label && num >= 0) messages.SetMessage(*label, std::to_string(num) + " " + messages.GetMessage(MSG::System_Sheet));
      break;
    }
    // An unknown mode leaves before _info is written, so _info stays at the last mode that was
    // really shown.
    default: return;
  }
  _info = info;
}

void RVDeckEditItem::SetSelected(bool value) {
  _isSelected = value;
  const engine::Color normal = value ? kSelected : engine::Color::white();
  // A press goes one shade further than the resting colour: a plain row takes kSelected, and a
  // selected row, already in that colour, takes kSelectedPressed. The press is thus visible in
  // both states.
  const engine::Color pressed = value ? kSelectedPressed : kSelected;
  if (engine::ui::Button* b = _button.get()) {
    b->hover = normal;
    b->SetDefaultColor(normal);
    b->pressed = pressed;
    b->disabledColor = pressed;
    b->UpdateColor();
  }
  for (RVButtonInteraction* i : object().GetComponentsInChildren<RVButtonInteraction>(/*includeInactive=*/true)) {
    i->SetNormalColor(normal);
    i->UpdateColor();
  }
}

// The click comes on release, and only if _isDown is still set. A drag or a completed long press
// has cleared it by then, so their release does nothing.
void RVDeckEditItem::OnPress(bool isDown) {
  if (isDown) {
    _time = Now();
    _isDown = true;
    return;
  }
  if (_isDown) {
    _isDown = false;
    OnClickButton();
  }
}

void RVDeckEditItem::OnDragStart() { _isDown = false; }

void RVDeckEditItem::OnFrame() {
  if (!_isDown || Now() - _time < kLongPress) return;
  // Cleared before the callback and also when there is none, so a long hold never ends in a click.
  _isDown = false;
  if (_explainCallback) {
    // Called through a copy, because the callback may initialise the row again, which would clear
    // _explainCallback while it is still running.
    auto callback = _explainCallback;
    callback(this);
  }
}

// Takes the row out of its list for the explanation. With the relay unhooked and the touch area
// off, the row neither scrolls the list it left nor takes new touches, and the raised depth
// applies to face and badges alike.
void RVDeckEditItem::OnExplainStart(engine::Object& parent) {
  if (auto* relay = object().GetComponent<engine::ui::ScrollDragRelay>()) relay->scrollView.reset();
  object().SetParent(&parent, /*keepWorldPosition=*/true);
  // Back to the Normal look at once, though the finger that pressed it is still down.
  if (engine::ui::Button* b = _button.get(); b && b->isEnabled()) {
    // Runs only for an enabled button, since the second call would otherwise switch on one that
    // was meant to be off.
    b->SetIsEnabled(false);
    b->SetIsEnabled(true);
  }
  if (engine::ui::TouchArea* area = _touchArea.get()) area->SetEnabled(false);
  SetDepth(kExplainDepth);
}

// Reverses OnExplainStart, using the scroll view remembered by Initialize. The caller chooses the
// parent, and as the world position is kept, moving the row back to its place is up to the caller
// too.
void RVDeckEditItem::OnExplainEnd(engine::Object& parent) {
  object().SetParent(&parent, /*keepWorldPosition=*/true);
  if (engine::ui::TouchArea* area = _touchArea.get()) area->SetEnabled(true);
  if (auto* relay = object().GetComponent<engine::ui::ScrollDragRelay>()) relay->scrollView = _scrollView;
  SetDepth(RVDeckEditItemLayout::kBaseDepth);
}

// Badges are placed 6 above the face at any depth, so they move with it: a depth of 900 puts the
// face at 900 and the badges at 906.
void RVDeckEditItem::SetDepth(int depth) {
  if (RVCardBase* face = _card.get()) face->SetDepth(depth);
  if (_lvIcon) RVUtility::SetDepth(_lvIcon->object(), depth + 6);
  if (engine::Object* status = _statusBase.get()) RVUtility::SetDepth(*status, depth + 6);
}
