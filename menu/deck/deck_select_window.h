#pragma once
// RVDeckSelectWindow: the popup in which the player picks one of the ten deck slots.
//
//   style        opened by            rows                 buttons
//   StageSelect  stage info OK        the named slots      Edit, OK (starts the battle)
//   Collection   collection Edit      all ten slots        Remove, Rename, Detail, Edit;
//                                                          an empty slot starts a new deck
//
// The rows run left to right, four in view at a time, paged by the arrows; under them the chosen
// deck's 14 cards, whose tap jumps to the enhance menu for that card. Opening goes through the
// stepped routine OpenDelay, which fills the rows and icons, in slices of 0.032 s of the clock
// when the fill is slow, and then opens the window.
//
// The chosen slot is RVGameManager::deckIndex. On opening it moves to the lowest named slot when
// it is -1 or names an empty slot; with no named slot at all it stays, and OK starts no battle.
// The tutorials narrow the window (see OpenDelay and the tutorial hooks), and the scripts lift
// "DeckSelectOkButton", "DeckSelectEditButton" and the rows "DeckSelectItem" + slot.
#include <array>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/list_item.h"
#include "menu/card_art.h"
#include "menu/main_menu_roster.h"

class RVListViewController;

struct RVDeckSelectLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuDeckSelect";
  static constexpr const char* kItemTemplate = "Layout/DeckSelectItem";
  static constexpr const char* kItemName = "DeckSelectItem";
  // The names the tutorial scripts lift.
  static constexpr const char* kOkButton = "DeckSelectOkButton";
  static constexpr const char* kEditButton = "DeckSelectEditButton";
  static constexpr const char* kRemoveButton = "RemoveButton";
  static constexpr const char* kNameChangeButton = "NameChangeButton";
  static constexpr const char* kDetailButton = "DetailButton";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kLeftButton = "LeftButton";
  static constexpr const char* kRightButton = "RightButton";
  static constexpr const char* kFilter = "DeckSelectFilter";
  static constexpr const char* kNote = "Note";
  static constexpr const char* kCards = "Cards";

  // The whole band between the header and the home bar (RVHubLook::FitsBand).
  static constexpr engine::Vec2 kSize{900, 412};
  static constexpr engine::Vec3 kTitlePosition{0, 172, 0};
  static constexpr engine::Vec3 kClosePosition{422, 178, 0};
  static constexpr engine::Vec3 kListPosition{0, 110, 0};
  static constexpr engine::Vec2 kItemSize{176, 60};
  static constexpr engine::Vec2 kItemSpacing{8, 0};
  static constexpr int kVisibleRows = 4;
  static constexpr engine::Vec2 kListView{kItemSize.x * kVisibleRows + kItemSpacing.x * (kVisibleRows + 1), 70};
  static constexpr int kListPanelDepth = 41;
  static constexpr engine::Vec3 kLeftPosition{-404, kListPosition.y, 0};
  static constexpr engine::Vec3 kRightPosition{404, kListPosition.y, 0};
  static constexpr engine::Vec2 kArrowSize{44, 68};
  // The 14 cards in two lines of seven; an icon is a card face shown at kCardScale.
  static constexpr engine::Vec3 kFilterPosition{0, -20, 0};
  static constexpr engine::Vec2 kFilterSize{790, 184};
  static constexpr float kCardLeft = -300;
  static constexpr float kCardStep = 100;
  static constexpr float kCardTop = 22;
  static constexpr float kCardLineStep = 84;
  static constexpr float kCardScale = 0.6f;
  static constexpr engine::Vec3 kNotePosition{0, -126, 0};
  static constexpr engine::Vec2 kNoteSize{600, 24};
  static constexpr float kButtonY = -170;
  static constexpr engine::Vec2 kButtonSize{190, 56};

  static engine::Vec3 CardPosition(int i);
  static void Build(engine::Object& root);
  static void BuildItem(engine::Object& root);
};

// A deck slot's row: its button with the deck's name. The row's object is named "DeckSelectItem"
// + slot. Arguments [slot].
class RVDeckSelectItem final : public RVIListItem {
 public:
  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;
  void SetSelected(bool value);
  void SetEnabled(bool value);

  int index() const;
  bool isSelected() const { return _isSelected; }
  engine::ui::Button* button() const { return _target.get(); }
  engine::ui::Label* label() const { return _label.get(); }

  // Set in the template.
  engine::Weak<engine::ui::Button> _target;
  engine::Weak<engine::ui::Label> _label;

 private:
  bool _isSelected = false;
};

// One of the chosen deck's 14 card icons: the card's frame by its colour costs and its art.
class RVDeckCard final : public engine::Component {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}

  // Shows the card (a card without a row keeps the icon as it was) and keeps the tap callback.
  void Initialize(DATA cardId, RVCallback<DATA> callback);
  void OnClickButton();
  // Tap handling on or off, the look unchanged.
  void SetEnabled(bool value);
  // The button disabled (greyed) or enabled.
  void SetDisabled(bool value);

  // The frame of a card's colour costs: one colour alone gives its own, anything else the mixed.
  static const char* FrameOf(const RVcardDBDataCommand& row);

  DATA cardId() const { return _cardId; }
  bool isTappable() const;
  engine::ui::Sprite* base() const { return _base.get(); }
  engine::ui::Sprite* image() const { return _image.get(); }

  // Set in the template.
  engine::Weak<engine::ui::Sprite> _base, _image;
  engine::Weak<engine::ui::Button> _button;
  engine::Weak<engine::ui::TouchArea> _touchArea;

 private:
  DATA _cardId{};
  RVCallback<DATA> _callback;
  RVCardArt _art;
};

class RVDeckSelectWindow final : public RVDeckSelectWindowBase {
 public:
  static constexpr int kCardNum = 14;
  // A fill slice: past this much of the clock the fill waits a frame under the loading animation.
  static constexpr double kSliceSeconds = 0.032;

  static RVDeckSelectWindow& Create(engine::Object& parent);
  static RVDeckSelectWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void OnClosed() override;

  void Open(STYLE style, UPDATE updateFlag) override;
  STYLE style() const override { return _style; }
  void OnTutorialEvent(TUTORIAL_EVENT_ARG arg) override;
  void OnTutorialEnd() override;

  engine::Routine OpenDelay(UPDATE updateFlag);
  // Its steps: the style's title and buttons; the rows (paced); the page; the icons (paced); the
  // tutorials' narrowing of the buttons. The pace: a frame under the loading animation at the
  // head of a step past a slice of the clock.
  struct Pace {
    double start;
    bool Due();
  };
  void ShowStyle();
  engine::Routine CFillRows(UPDATE updateFlag, Pace* pace, int* selectedRow);
  void PlacePage(int selectedRow);
  engine::Routine CFillCards(Pace* pace);
  void ApplyTutorialGates();
  void Callback(const RVArgs& args);
  void OnClickCard(DATA cardId);
  void OnClickOkButton();
  void OnClickRemoveButton();
  void OnClickNameChangeButton();
  void OnClickDetailButton();
  void OnClickEditButton();
  void OnClickCloseButton();
  void OnClickLeftButton();
  void OnClickRightButton();

  // The chosen slot after the opening's fix-up: -1 or an empty slot moves to the lowest named
  // slot; with none named it stays.
  static int FixDeckIndex(int deckIndex);

  RVListViewController* list() const { return _listViewController.get(); }
  RVDeckSelectItem* row(int i) const;
  RVDeckCard* card(int i) const { return _deckCards[static_cast<std::size_t>(i)].get(); }
  int rightIndex() const { return _rightIndex; }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* editButton() const { return _editButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  engine::ui::Button* removeButton() const { return _removeButton.get(); }
  engine::ui::Button* nameChangeButton() const { return _nameChangeButton.get(); }
  engine::ui::Button* detailButton() const { return _detailButton.get(); }
  engine::ui::Button* leftButton() const { return _leftButton.get(); }
  engine::ui::Button* rightButton() const { return _rightButton.get(); }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* noteLabel() const { return _noteLabel.get(); }
  engine::ui::Sprite* deckSelectFilter() const { return _deckSelectFilter.get(); }

 private:
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { ExecCallback(ev, args); }
  void ShowButton(engine::ui::Button* button, bool shown);
  void UpdateArrows();
  void FillCards(bool tappable);
  void FillCard(int i, bool tappable);
  // Rows for slots first .. last (selected: the slot of deckIndex) in one pass with a reset.
  void FillTutorialRows(int last);
  // OK starts a battle only with a named deck chosen.
  void UpdateOkButton();

  engine::Weak<RVListViewController> _listViewController;
  engine::Weak<engine::ui::Label> _titleLabel, _noteLabel;
  engine::Weak<engine::ui::Button> _editButton, _okButton, _closeButton, _removeButton, _nameChangeButton, _detailButton;
  std::array<engine::Weak<RVDeckCard>, kCardNum> _deckCards;
  engine::Weak<engine::ui::Button> _leftButton, _rightButton;
  engine::Weak<engine::ui::Sprite> _deckSelectFilter;
  STYLE _style = STYLE::StageSelect;
  int _rightIndex = -1;
  int _openRoutine = 0;
};
