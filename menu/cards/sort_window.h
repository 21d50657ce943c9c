#pragma once
// RVSortWindow: the hub popup in which the player edits one card list word: which total costs,
// rarities, ranks, action groups and priority groups a list shows, its sort key and direction.
// The style chooses the word (card_list_word.h); every group shows for every style. Clicks edit
// only the window's copy; the close button stores it in the settings record, saves the settings
// (also when nothing changed) and closes with CloseSortWindow [changed].
//
// The handlers tell the buttons apart by their objects' names, so the names are fixed:
// "ManaButton00".."ManaButton11", "RarityButton00".."04", "RankButton00", "01",
// "ActionButton00".."05", "PriorityButton00".."04", the group buttons "ManaAllButton",
// "RarityAllButton", "RankAllButton", "ActionAllButton", "PriorityAllButton", and
// "SortButton00".."05", "OrderButton00", "01". A lit button is white, a dim one a quarter.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/main_menu_roster.h"

struct RVSortWindowLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuSortWindow";
  static constexpr engine::Vec2 kSize{920, 520};
  static constexpr engine::Vec3 kTitlePosition{0, 236, 0};
  static constexpr engine::Vec3 kClosePosition{428, 236, 0};
  static constexpr float kAllX = -362;
  static constexpr engine::Vec2 kAllSize{164, 50};
  static constexpr float kFirstX = -230;
  static constexpr engine::Vec2 kManaSize{52, 50};
  static constexpr float kManaStep = 56;
  static constexpr engine::Vec2 kWideSize{100, 50};
  static constexpr float kWideStep = 106;
  static constexpr engine::Vec2 kOrderSize{160, 50};
  // The rows from the top: mana, rarity, rank, action, priority, sort, order.
  static constexpr float kRowY[7] = {172, 110, 48, -14, -76, -144, -206};
  static constexpr int kCaptionFontSize = 17;

  static void Build(engine::Object& root);
};

class RVSortWindow final : public RVSortWindowBase {
 public:
  enum class GROUP { Mana, Rarity, Rank, Action, Priority, Sort, Order };
  static constexpr engine::Color kDim{0.25f, 0.25f, 0.25f, 1};

  static RVSortWindow& Create(engine::Object& parent);
  static RVSortWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void Open(STYLE style) override;

  void OnClickManaButton(engine::ui::Button& sender) { OnClickFilter(GROUP::Mana, sender); }
  void OnClickRarityButton(engine::ui::Button& sender) { OnClickFilter(GROUP::Rarity, sender); }
  void OnClickRankButton(engine::ui::Button& sender) { OnClickFilter(GROUP::Rank, sender); }
  void OnClickActionButton(engine::ui::Button& sender) { OnClickFilter(GROUP::Action, sender); }
  void OnClickPriorityButton(engine::ui::Button& sender) { OnClickFilter(GROUP::Priority, sender); }
  void OnClickSortButton(engine::ui::Button& sender);
  void OnClickOrderButton(engine::ui::Button& sender);
  void OnClickCloseButton();
  // The lit (true) or dim look.
  static void SetupButton(engine::ui::Button& target, bool enable);
  static bool IsLit(const engine::ui::Button& target);

  // The name of a group's button i, of a group's all-button ("" for sort and order), and the bit
  // (filter groups) or nibble value (sort, order) a name edits; 0 for a name not in the table.
  static std::string ButtonName(GROUP group, int i);
  static std::string AllButtonName(GROUP group);
  static std::uint64_t BitOf(GROUP group, const std::string& name);
  static std::uint64_t GroupMask(GROUP group);
  static int GroupSize(GROUP group);

  STYLE style() const { return _style; }
  std::uint64_t cardFilter() const { return _cardFilter; }
  std::uint64_t preCardFilter() const { return _preCardFilter; }
  engine::ui::Button* button(GROUP group, int i) const;
  engine::ui::Button* allButton(GROUP group) const;
  engine::ui::Button* closeButton() const { return _closeButton.get(); }

 private:
  void OnClickFilter(GROUP group, engine::ui::Button& sender);
  void LightGroup(GROUP group, bool lit);

  engine::Weak<engine::ui::Label> _titleLabel, _sortLabel;
  std::array<std::vector<engine::Weak<engine::ui::Button>>, 7> _buttons;
  std::array<engine::Weak<engine::ui::Button>, 5> _allButtons;
  engine::Weak<engine::ui::Button> _closeButton;
  STYLE _style = STYLE::DeckEdit;
  std::uint64_t _cardFilter = 0;
  std::uint64_t _preCardFilter = 0;
};
