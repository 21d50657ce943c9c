#pragma once
// RVDeckEditMenu: edits the 14 cards of one deck slot (RVGameManager::deckIndex) over a dimmed
// hub: the deck's cards on top, every owned card that passes the deck editor's card list word
// below. A tap on an owned card puts it into the deck or takes it out, a tap on a deck card takes
// it out, a long press on an owned card shows its explanation. The deck stays sorted by total
// colour cost and id, holds each card once and at most 14; it can be saved only with 14 cards
// and when it differs from the deck at opening (compared in that sorted order, so a stored deck
// that was never sorted does not look changed after a toggle that changes nothing).
//
// Not an animated window: it slides its two lists itself and closes itself, reporting the event
// at the end. The save goes through the save-with-retry routine; its success closes with
// CloseDeckEdit, after which the hub returns to the window the editor was opened from.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/filter.h"
#include "framework/label_holder.h"
#include "framework/list_view.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/main_menu_roster.h"

struct RVDeckEditMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuDeckEdit";
  static constexpr const char* kDeckList = "DeckList";
  // The owned-card list: the object the DeckEdit script lifts.
  static constexpr const char* kCardList = "Card";
  static constexpr const char* kDeckTitle = "DeckTitle";
  static constexpr const char* kDeckNum = "DeckNum";
  static constexpr const char* kCardTitle = "CardTitle";
  static constexpr const char* kSaveButton = "SaveButton";
  static constexpr const char* kInfoChangeButton = "InfoChangeButton";
  static constexpr const char* kSortButton = "SortButton";
  static constexpr const char* kManaGauges = "ManaGauges";
  static constexpr const char* kExplain = "Explain";
  static constexpr const char* kExplainLayer = "ExplainLayer";
  static constexpr int kExplainPanelDepth = 15;
  // From the top of the band a 16:9 screen shows between the header (its bottom at y 206) and
  // the home bar (its top at y -208): the deck row, the band, the owned cards' two rows. The
  // views hold whole rows: the deck's 14 cards side by side with a spacing round them, the owned
  // cards 11 columns wide, so that no card stands cut at an edge while the list is at rest.
  static constexpr engine::Vec2 kItemSpacing{6, 6};
  static constexpr float kDeckScale = 0.6f;
  static constexpr engine::Vec2 kDeckView{14 * RVDeckEditItemLayout::kSize.x + 15 * kItemSpacing.x, 172};
  static constexpr engine::Vec3 kDeckOpen{0, 150, 0};
  static constexpr engine::Vec3 kDeckParked{960, kDeckOpen.y, 0};
  static constexpr float kBandY = 72;
  static constexpr float kCardScale = 0.78f;
  static constexpr engine::Vec2 kCardView{11 * RVDeckEditItemLayout::kSize.x + 12 * kItemSpacing.x,
                                               2 * RVDeckEditItemLayout::kSize.y + kItemSpacing.y};
  static constexpr engine::Vec3 kCardOpen{0, -79, 0};
  static constexpr engine::Vec3 kCardParked{-960, kCardOpen.y, 0};
  static constexpr const char* kTray = "Tray";
  // The explanation covers whole columns of the owned-card list beside its card, from the list's
  // top to its bottom, so that it cuts through no card's numbers.
  static constexpr int kExplainColumns = 3;
  static constexpr engine::Vec2 kExplainSize{
      (kExplainColumns * RVDeckEditItemLayout::kSize.x + (kExplainColumns - 1) * kItemSpacing.x) * kCardScale,
      kCardView.y * kCardScale};
  static constexpr float kExplainTitleY = kExplainSize.y / 2 - 32;
  static constexpr engine::Vec2 kExplainTextSize{kExplainSize.x - 24, kExplainSize.y - 88};
  static constexpr float kExplainTextY = -20;
  static constexpr int kDepth = 2000;
  // The hub's dim under the editor: over the menu the editor was opened from, below the band.
  static constexpr int kDimDepth = kDepth - 1;
  static constexpr int kDeckPanelDepth = 12;
  static constexpr int kCardPanelDepth = 13;

  static void Build(engine::Object& root);
};

class RVDeckEditMenu final : public RVDeckEditMenuBase {
 public:
  using INFO = RVDeckEditItem::INFO;
  static constexpr float kSlide = 0.2f;
  static constexpr engine::Color kDim{0, 0, 0, 0.8f};
  static constexpr engine::Color kExplainDim{0, 0, 0, 0.5f};
  static constexpr int kExplainFilterDepth = 3000;
  static constexpr int kHomeBaseRaised = 2001;
  static constexpr int kHomeBaseRest = 801;

  static RVDeckEditMenu& Create(engine::Object& parent);
  static RVDeckEditMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void Open(bool isNewDeck, const std::string& deckName) override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  void UpdateList() override;
  bool isChange() const override { return _isChange; }
  void SetIsChange(bool value) override { _isChange = value; }

  void OnClickSaveButton();
  void OnClickInfoChangeButton();
  void OnClickSortButton();
  void CardCallback(const RVArgs& args);
  void DeckCallback(const RVArgs& args);
  void ExplainCallback(RVDeckEditItem* row);
  void EndExplain();
  // Where the explanation of an owned card at `card` (UI-root units) stands: over the columns on
  // the card's right, or on its left where those run past the list's view, level with the list.
  static engine::Vec3 ExplainPosition(engine::Vec3 card);
  void SetInfo(INFO info);

  const std::vector<DATA>& deckList() const { return _deckList; }
  const std::vector<DATA>& startDeckList() const { return _startDeckList; }
  const std::vector<DATA>& cardList() const { return _cardList; }
  INFO currentInfo() const { return _info.current(); }
  RVListViewController* deckListView() const { return _deckListViewController.get(); }
  RVListViewController* cardListView() const { return _cardListViewController.get(); }
  engine::ui::Button* saveButton() const { return _saveButton.get(); }
  engine::ui::Button* infoChangeButton() const { return _infoChangeButton.get(); }
  engine::ui::Button* sortButton() const { return _sortButton.get(); }
  engine::ui::Label* deckNumLabel() const { return _deckNumLabel.get(); }
  engine::ui::Label* manaGauge(int i) const { return _manaGauges[static_cast<std::size_t>(i)].get(); }
  RVLabelPair* explain() const { return _explain.get(); }
  RVDeckEditItem* explainItem() const { return _explainItem.get(); }
  RVFilter* explainFilter() const { return _explainFilter.get(); }
  // Frames the last opening's fill was cut into.
  int fillCuts() const { return _fillCuts; }

 private:
  engine::Routine OpenDelay();
  engine::Routine CSaveData();
  void UpdateMana();
  void RebuildDeck(int focus);
  void CommonTail();
  bool Contains(DATA id) const;
  void AddCardRow(std::size_t i, bool withInfo);
  void Slide(bool open, std::function<void()> done);
  RVFilter* Filter() const;
  engine::Object* HomeBase() const;

  engine::Weak<engine::ui::Label> _deckTitleLabel, _deckNumLabel, _cardTitleLabel;
  engine::Weak<RVListViewController> _deckListViewController, _cardListViewController;
  engine::Weak<engine::ui::Button> _saveButton, _infoChangeButton, _sortButton;
  std::array<engine::Weak<engine::ui::Label>, 4> _manaGauges;
  engine::Weak<RVLabelPair> _explain;
  engine::Weak<RVFilter> _explainFilter;
  engine::Weak<RVDeckEditItem> _explainItem;
  bool _isNewDeck = false;
  std::string _deckName;
  std::vector<DATA> _deckList, _startDeckList, _cardList;
  bool _isChange = false;
  bool _hidButtons = false;
  RVRowInfo _info;
  int _fillCuts = 0;
  std::size_t _fillIndex = 0;
  int _slides = 0;
};
