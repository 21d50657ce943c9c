/*
 * Edits the filter and sort word of one card list. The layout makes a row of buttons for each
 * group, Attach finds them by name and binds them, and Open loads the word of a style and sets
 * each button's look from it. Clicks change only the window's own copy of the word; the close
 * button stores it, asks for a save and reports whether it changed. Button names tie all this
 * together, since a clicked button's name is turned back into its bit or number. A filter button
 * is lit when its bit is on, but the chosen sort and order buttons are the dim ones.
 */
#include "menu/cards/sort_window.h"

#include <cstdio>

#include "common/const.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/button_interaction.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "menu/cards/card_list_word.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"

namespace {

using L = RVSortWindowLayout;
using GROUP = RVSortWindow::GROUP;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::SortWindow, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVSortWindow::Create(layer);
});

// This table and the next two are indexed by the integer value of GROUP, so all three must keep
// the order of the enum.
constexpr GROUP kGroups[] = {GROUP::Mana, GROUP::Rarity, GROUP::Rank, GROUP::Action, GROUP::Priority, GROUP::Sort, GROUP::Order};
constexpr const char* kPrefix[] = {"Mana", "Rarity", "Rank", "Action", "Priority", "Sort", "Order"};
// Each size must equal the number of entries in that group's bit and text tables below, because
// the loops run to this size without checking the tables.
constexpr int kSizes[] = {12, 5, 2, 6, 5, 6, 2};
// In the bit tables and the text tables alike, entry i belongs to button i, so a change of order
// in one needs the same change in the other.
constexpr std::uint64_t kRarityBits[] = {RVConst::cardFilterRarityN, RVConst::cardFilterRarityHN, RVConst::cardFilterRarityR,
                                         RVConst::cardFilterRaritySR, RVConst::cardFilterRarityUR};
constexpr std::uint64_t kRankBits[] = {RVConst::cardFilterRankN, RVConst::cardFilterRankU};
constexpr std::uint64_t kActionBits[] = {RVConst::cardFilterActionNA, RVConst::cardFilterActionFA, RVConst::cardFilterActionSP,
                                         RVConst::cardFilterActionMN, RVConst::cardFilterActionSM, RVConst::cardFilterActionET};
constexpr std::uint64_t kPriorityBits[] = {RVConst::cardFilterPriorityFA, RVConst::cardFilterPrioritySP,
                                           RVConst::cardFilterPriorityST, RVConst::cardFilterPriorityCI,
                                           RVConst::cardFilterPriorityET};
constexpr MSG kRarityTexts[] = {MSG::System_RarityN, MSG::System_RarityHN, MSG::System_RarityR, MSG::System_RaritySR,
                                MSG::System_RarityUR};
constexpr MSG kRankTexts[] = {MSG::MainMenu_FilterRankN, MSG::MainMenu_FilterRankU};
constexpr MSG kActionTexts[] = {MSG::MainMenu_FilterActionNA, MSG::MainMenu_FilterActionFA, MSG::MainMenu_FilterActionSP,
                                MSG::MainMenu_FilterActionMN, MSG::MainMenu_FilterActionSM, MSG::MainMenu_FilterActionET};
constexpr MSG kPriorityTexts[] = {MSG::MainMenu_FilterPriorityFA, MSG::MainMenu_FilterPrioritySP,
                                  MSG::MainMenu_FilterPriorityST, MSG::MainMenu_FilterPriorityCI,
                                  MSG::MainMenu_FilterPriorityET};
constexpr MSG kSortTexts[] = {MSG::MainMenu_FilterSortMana,   MSG::MainMenu_FilterSortLevel, MSG::MainMenu_FilterSortAttack,
                              MSG::MainMenu_FilterSortHealing, MSG::MainMenu_FilterSortHP,    MSG::MainMenu_FilterSortRarity};
constexpr MSG kOrderTexts[] = {MSG::MainMenu_FilterOrderA, MSG::MainMenu_FilterOrderD};
constexpr MSG kAllTexts[] = {MSG::MainMenu_FilterManaTitle, MSG::MainMenu_FilterRarityTitle, MSG::MainMenu_FilterRankTitle,
                             MSG::MainMenu_FilterActionTitle, MSG::MainMenu_FilterPriorityTitle};

int Index(GROUP g) { return static_cast<int>(g); }
// The five filter groups must come before Sort and Order in the enum; the loops that run to 5 also
// rely on this.
bool IsFilter(GROUP g) { return Index(g) < 5; }

engine::ui::Button& FilterButton(engine::Object& root, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                 const char* sprite) {
  engine::ui::Button& b = RVHubLook::kCards.Button(root, name, at, sprite, size);
  // A button without a caption gets no adjust component, and SetupButton then takes black as its
  // outline colour.
  if (auto* caption = RVLayout::FindLabel(b.object(), RVLayout::kCaption)) {
    caption->fontSize = L::kCaptionFontSize;
    // The press tint and the dim look start from the caption's outline colour.
    auto& adjust = caption->object().AddComponent<RVButtonLabelAdjust>();
    adjust._target = &b;
    adjust._adjust = {0, -2, 0};
  }
  return b;
}

}  // namespace

std::string RVSortWindow::ButtonName(GROUP group, int i) {
  char buf[32];
  // Numbers start at 0 and have two digits: the button for cost 1 is "ManaButton00" and the one
  // for cost 12 "ManaButton11". The longest name takes 16 characters, well within the buffer.
  std::snprintf(buf, sizeof buf, "%sButton%02d", kPrefix[Index(group)], i);
  return buf;
}

std::string RVSortWindow::AllButtonName(GROUP group) {
  return IsFilter(group) ? std::string(kPrefix[Index(group)]) + "AllButton" : std::string();
}

int RVSortWindow::GroupSize(GROUP group) { return kSizes[Index(group)]; }

// For a filter group the answer is the bit at its place in the word. For Sort and Order it is a
// number from 1 up, not yet shifted: "SortButton02" gives 3, the attack key, which the click
// handler moves to bit 32. A name that belongs to no button of the group gives 0.
std::uint64_t RVSortWindow::BitOf(GROUP group, const std::string& name) {
  for (int i = 0; i < GroupSize(group); ++i) {
    if (name != ButtonName(group, i)) continue;
    switch (group) {
      // "ManaButton04" gives the first cost bit shifted by 4, the same bit that
      // RVItemManager::CostBit gives a card with a total cost of 5.
      case GROUP::Mana: return RVConst::cardFilterMana01 << i;
      case GROUP::Rarity: return kRarityBits[i];
      case GROUP::Rank: return kRankBits[i];
      case GROUP::Action: return kActionBits[i];
      case GROUP::Priority: return kPriorityBits[i];
      case GROUP::Sort:
      case GROUP::Order: return static_cast<std::uint64_t>(i + 1);
    }
  }
  return 0;
}

// For the filter groups this is the set of all their bits; for Sort and Order it is the field that
// holds their number.
std::uint64_t RVSortWindow::GroupMask(GROUP group) {
  switch (group) {
    case GROUP::Mana: return RVConst::cardFilterManaAll;
    case GROUP::Rarity: return RVConst::cardFilterRarityAll;
    case GROUP::Rank: return RVConst::cardFilterRankAll;
    case GROUP::Action: return RVConst::cardFilterActionAll;
    case GROUP::Priority: return RVConst::cardFilterPriorityAll;
    case GROUP::Sort: return RVConst::cardSortFilter;
    case GROUP::Order: return RVConst::cardOrderFilter;
  }
  return 0;
}

void RVSortWindowLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  for (GROUP g : kGroups) {
    const float y = kRowY[Index(g)];
    if (IsFilter(g)) {
      FilterButton(root, RVSortWindow::AllButtonName(g), {kAllX, y, 0}, kAllSize, RVCardsArt::kFilterAllButton);
    } else if (g == GROUP::Sort) {
      // The Sort row has a title where the filter rows have their All button; the Order row leaves
      // that place empty.
      RVHubLook::kCards.Text(root, "SortTitle", {kAllX, y, 0}, kAllSize, 20, 3);
    }
    const bool narrow = g == GROUP::Mana, order = g == GROUP::Order;
    const engine::Vec2 size = narrow ? kManaSize : order ? kOrderSize : kWideSize;
    const float step = narrow ? kManaStep : order ? kOrderSize.x + 6 : kWideStep;
    // Button positions are centres, so half a width is added to kFirstX to give all rows the same
    // left edge despite their different button widths.
    for (int i = 0; i < kSizes[Index(g)]; ++i)
      FilterButton(root, RVSortWindow::ButtonName(g, i), {kFirstX + size.x / 2 + step * static_cast<float>(i), y, 0}, size,
                   RVCardsArt::kFilterButton);
  }
}

RVSortWindow& RVSortWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVSortWindowLayout::kTemplate, &parent));
}

RVSortWindow& RVSortWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVSortWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._sortLabel = RVLayout::FindLabel(root, "SortTitle");
  using Handler = void (RVSortWindow::*)(engine::ui::Button&);
  // Indexed by the group's integer value, so the handlers must stand in the order of the enum.
  constexpr Handler kHandlers[] = {&RVSortWindow::OnClickManaButton,   &RVSortWindow::OnClickRarityButton,
                                   &RVSortWindow::OnClickRankButton,   &RVSortWindow::OnClickActionButton,
                                   &RVSortWindow::OnClickPriorityButton, &RVSortWindow::OnClickSortButton,
                                   &RVSortWindow::OnClickOrderButton};
  // Each button hands itself to its group's handler.
  auto bind = [&w](engine::ui::Button& b, Handler h) { RVLayout::OnClick(&b, w, h, std::ref(b)); };
  for (GROUP g : kGroups) {
    for (int i = 0; i < kSizes[Index(g)]; ++i) {
      engine::ui::Button* b = RVLayout::FindButton(root, ButtonName(g, i).c_str());
      // The entry is added even when the button wasn't found, so that the index in the list stays
      // equal to the button's number.
      w._buttons[static_cast<std::size_t>(Index(g))].emplace_back(b);
      if (b) bind(*b, kHandlers[Index(g)]);
    }
    if (IsFilter(g))
      if (engine::ui::Button* all = RVLayout::FindButton(root, AllButtonName(g).c_str())) {
        w._allButtons[static_cast<std::size_t>(Index(g))] = all;
        // The All button shares the handler of its group's single buttons; OnClickFilter tells
        // them apart by the sender's name.
        bind(*all, kHandlers[Index(g)]);
      }
  }
  w._closeButton =
      RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kCloseButton), w, &RVSortWindow::OnClickCloseButton);
  return w;
}

// Answers null for an index out of range as well as for a button that is missing or gone, so
// callers need just one check.
engine::ui::Button* RVSortWindow::button(GROUP group, int i) const {
  const auto& list = _buttons[static_cast<std::size_t>(Index(group))];
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

engine::ui::Button* RVSortWindow::allButton(GROUP group) const {
  return IsFilter(group) ? _allButtons[static_cast<std::size_t>(Index(group))].get() : nullptr;
}

void RVSortWindow::OnFirstFrame() {
  RVSortWindowBase::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, MSG::MainMenu_FilterTitle);
  if (auto* l = _sortLabel.get()) m.SetMessage(*l, MSG::MainMenu_FilterSortTitle);
  for (int i = 0; i < 5; ++i)
    if (engine::ui::Button* b = allButton(kGroups[i])) m.SetMessage(*b, kAllTexts[i]);
  // The last button reads "12+" because CostBit puts all totals of 12 and above on the same bit.
  for (int i = 0; i < 12; ++i)
    if (engine::ui::Button* b = button(GROUP::Mana, i)) m.SetMessage(*b, std::to_string(i + 1) + (i == 11 ? "+" : ""));
  // The table's length isn't passed, so it must have at least GroupSize entries.
  auto texts = [&](GROUP g, const MSG* ids) {
    for (int i = 0; i < GroupSize(g); ++i)
      if (engine::ui::Button* b = button(g, i)) m.SetMessage(*b, ids[i]);
  };
  texts(GROUP::Rarity, kRarityTexts);
  texts(GROUP::Rank, kRankTexts);
  texts(GROUP::Action, kActionTexts);
  texts(GROUP::Priority, kPriorityTexts);
  texts(GROUP::Sort, kSortTexts);
  texts(GROUP::Order, kOrderTexts);
}

void RVSortWindow::Open(STYLE style) {
  _style = style;
  // If no word is stored for the style, the window goes on with the one it already holds.
  if (std::optional<std::uint64_t> word = RVCardListWord::Get(static_cast<int>(style))) _cardFilter = *word;
  // Kept to tell at closing whether the word has changed.
  _preCardFilter = _cardFilter;
  for (int g = 0; g < 5; ++g)
    for (int i = 0; i < GroupSize(kGroups[g]); ++i)
      if (engine::ui::Button* b = button(kGroups[g], i))
        SetupButton(*b, (_cardFilter & BitOf(kGroups[g], b->object().name())) != 0);
  const int key = static_cast<int>((_cardFilter >> 32) & 0xF), order = static_cast<int>((_cardFilter >> 36) & 0xF);
  // Only the button of the current key is dimmed: key 3 dims "SortButton02". A key outside 1 to 6
  // leaves all six lit, so none appears chosen.
  for (int i = 0; i < 6; ++i)
    if (engine::ui::Button* b = button(GROUP::Sort, i)) SetupButton(*b, !(key >= 1 && key <= 6 && i == key - 1));
  for (int i = 0; i < 2; ++i)
    if (engine::ui::Button* b = button(GROUP::Order, i)) SetupButton(*b, !((order == 1 || order == 2) && i == order - 1));
  OnOpen(RVWindowStyle::kDuration);
}

void RVSortWindow::LightGroup(GROUP group, bool lit) {
  for (int i = 0; i < GroupSize(group); ++i)
    if (engine::ui::Button* b = button(group, i)) SetupButton(*b, lit);
}

void RVSortWindow::OnClickFilter(GROUP group, engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (sender.object().name() == AllButtonName(group)) {
    const std::uint64_t mask = GroupMask(group);
    // All fills the group if at least one bit is missing, and empties it only when it was full.
    // With just rank N set, the first click sets both ranks and the second clears both, after
    // which no card passes the filter.
    const bool anyClear = (_cardFilter & mask) != mask;
    if (anyClear) _cardFilter |= mask;
    else _cardFilter &= ~mask;
    LightGroup(group, anyClear);
    return;
  }
  const std::uint64_t bit = BitOf(group, sender.object().name());
  if (bit != 0 && (_cardFilter & bit) != 0) {
    _cardFilter &= ~bit;
    SetupButton(sender, false);
  } else {
    _cardFilter |= bit;
    SetupButton(sender, true);
  }
}

void RVSortWindow::OnClickSortButton(engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const std::uint64_t key = BitOf(GROUP::Sort, sender.object().name());
  // The old key has to be cleared first, or the two would mix: key 1 joined with key 2 by OR would
  // read as key 3.
  _cardFilter = (_cardFilter & ~RVConst::cardSortFilter) | (key << 32);
  // The whole group is lit before the sender is dimmed, so the earlier choice loses its dim look
  // without having to be remembered.
  LightGroup(GROUP::Sort, true);
  SetupButton(sender, false);
}

void RVSortWindow::OnClickOrderButton(engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const std::uint64_t order = BitOf(GROUP::Order, sender.object().name());
  // The first order button stores 1, which RVItemManager sorts ascending, and the second stores 2,
  // which sorts descending.
  _cardFilter = (_cardFilter & ~RVConst::cardOrderFilter) | (order << 36);
  LightGroup(GROUP::Order, true);
  SetupButton(sender, false);
}

void RVSortWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  // Until this point the clicks have changed nothing outside the window.
  RVCardListWord::Set(static_cast<int>(_style), _cardFilter);
  if (RVNetworkManager* net = RVNetworkManager::instance()) net->SaveSystemData();
  // The flag compares the final word with the one at opening, so a filter switched off and on
  // again counts as no change.
  Close(RVMainMenuEvent::CloseSortWindow, {_cardFilter != _preCardFilter});
}

void RVSortWindow::SetupButton(engine::ui::Button& target, bool enable) {
  RVButtonLabelAdjust* adjust = target.object().GetComponentInChildren<RVButtonLabelAdjust>(/*includeInactive=*/true);
  // The outline is worked out from the start colour each time, not from the present one, so
  // dimming a button twice doesn't darken it further.
  const engine::Color start = adjust ? adjust->startEffectColor() : engine::Color::black();
  const engine::Color color = enable ? engine::Color::white() : kDim;
  const engine::Color effect = enable ? start : start * kDim;
  target.SetDefaultColor(color);
  // Hover and press get the same colour as the resting state, so that the pointer doesn't make a
  // dim button look lit.
  target.hover = color;
  target.pressed = color;
  // The sprite to colour may sit on a separate tween target; without one it is looked for on the
  // button's own object.
  engine::Object& tweenTarget = target.tweenTarget ? *target.tweenTarget.get() : target.object();
  if (auto* sprite = tweenTarget.GetComponent<engine::ui::Sprite>()) sprite->color = color;
  if (auto* label = target.object().GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/true)) {
    label->color = color;
    label->effectColor = effect;
  }
  if (adjust) {
    // The adjust component gets the same two colours as the label, so that the two agree.
    adjust->SetEffectColor(effect);
    adjust->SetNormalColor(color);
  }
}

// Reads the state back from the red of the sprite on the button's own object: white counts as lit,
// so the red of kDim must not exceed 0.5. A button without a sprite counts as lit.
bool RVSortWindow::IsLit(const engine::ui::Button& target) {
  const auto* sprite = target.object().GetComponent<engine::ui::Sprite>();
  return !sprite || sprite->color.r > 0.5f;
}
