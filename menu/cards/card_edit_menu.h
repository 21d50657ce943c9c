#pragma once
// RVCardEditMenu: the hub's full-width list of owned cards for one of four actions (duplicate,
// crush, look, power up). It lists the cards that pass the style's card list word in its order; a
// tap closes it towards the custom menu (or, for PowerUp, the enhance menu) on that card with the
// list itself, so those screens step through the same cards. The info button cycles the extra
// value of the rows (none, level, status, rarity, copies), remembered in the word's display
// nibble when the menu closes; the sort button opens the sort window on the same word. While the
// power-up tutorial is pending the list holds only the tutorial's card, without the two buttons.
//
// Rows are built in slices of 0.032 s of real time, one slice a frame, the loading animation
// showing from the first cut until the menu slides open.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "framework/list_view.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/main_menu_roster.h"

struct RVCardEditMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCardEdit";
  static constexpr const char* kList = "CardList";
  static constexpr const char* kInfoChangeButton = "InfoChangeButton";
  static constexpr const char* kSortButton = "SortButton";
  static constexpr engine::Vec3 kFrom{-960, -10, 0};
  static constexpr engine::Vec3 kTo{0, -10, 0};
  static constexpr engine::Vec2 kSize{940, 420};
  static constexpr engine::Vec3 kListPosition{0, -34, 0};
  static constexpr engine::Vec2 kListView{900, 336};
  static constexpr int kColumns = 8;
  static constexpr engine::Vec2 kItemSpacing{8, 6};
  static constexpr engine::Vec3 kInfoChangePosition{290, 176, 0};
  static constexpr engine::Vec3 kSortPosition{410, 176, 0};
  static constexpr engine::Vec2 kButtonSize{112, 50};
  static constexpr int kDepth = 300;
  static constexpr int kListPanelDepth = 11;

  static void Build(engine::Object& root);
};

class RVCardEditMenu final : public RVCardEditMenuBase {
 public:
  using INFO = RVDeckEditItem::INFO;
  // The tutorial's one card and word.
  static constexpr DATA kTutorialCard = DATA::zonbi;
  static constexpr std::uint64_t kTutorialWord = 0x11FFF3FFFFull;

  static RVCardEditMenu& Create(engine::Object& parent);
  static RVCardEditMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  void OnClosed() override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVCardEditMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVCardEditMenuLayout::kTo; }

  void Open(STYLE style, UPDATE updateFlag) override;
  STYLE style() const override { return _style; }
  void UpdateList() override;
  void OnClickInfoChangeButton();
  void OnClickSortButton();
  void Callback(const RVArgs& args);
  void SetInfo(INFO info);
  engine::Routine OpenDelay(UPDATE updateFlag);

  const std::vector<DATA>& cardList() const { return _cardList; }
  INFO currentInfo() const { return _info.current(); }
  RVListViewController* list() const { return _listViewController.get(); }
  engine::ui::Button* infoChangeButton() const { return _infoChangeButton.get(); }
  engine::ui::Button* sortButton() const { return _sortButton.get(); }
  // Frames the last opening's fill was cut into (the slices beyond the first).
  int fillCuts() const { return _fillCuts; }

 private:
  std::uint64_t Word() const;
  void AddRows();

  engine::Weak<RVListViewController> _listViewController;
  engine::Weak<engine::ui::Button> _infoChangeButton, _sortButton;
  STYLE _style = STYLE::Duplicate;
  std::vector<DATA> _cardList;
  RVRowInfo _info;
  std::uint64_t _word = 0;
  int _fillCuts = 0;
  // The fill's place, kept outside the routine's loop.
  std::size_t _fillIndex = 0;
};
