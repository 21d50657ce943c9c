#pragma once
// RVCustomMenu: one owned card behind the card edit menu's Duplicate, Crush and Look lists. By
// style it buys further copies with crumbs (duplicate), turns spare copies into crumbs and powder
// (crush) or shows the card's book text (look). It changes nothing itself: execute stages the
// amounts on the game manager and asks the hub for the confirm, whose OK applies them, saves and
// refreshes this screen. Previous and next step through the list the card edit menu handed over,
// wrapping around; the area button opens the monster preview.
//
// Prices: the collection table's rows duplicateCrumb (one copy's price), crushCrumb and
// crushPowder (one crushed copy's yield), in the column of the card's rarity (card_costs.h).
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/cards/card_menu_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "menu/cards/card_screen.h"
#include "menu/main_menu_roster.h"

struct RVCustomMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCustom";
  static constexpr engine::Vec3 kFrom = RVCardMenuLayout::kMenuFrom;
  static constexpr engine::Vec3 kTo = RVCardMenuLayout::kMenuTo;
  static constexpr engine::Vec2 kSize = RVCardMenuLayout::kScreenPlateSize;
  // Top to bottom: the name between the previous and next arrows; the monster on its stage at the
  // left, the rarity and spare copies, the preview button and the step buttons (two rows, shown
  // with the count input) at the right; the copies to use with their count button; the prices at
  // the left of execute (the book text in their place for Look).
  static constexpr engine::Vec3 kNamePosition{0, 166, 0};
  static constexpr float kNameWidth = 280;
  static constexpr engine::Vec3 kPrevPosition{-180, 166, 0};
  static constexpr engine::Vec3 kNextPosition{180, 166, 0};
  static constexpr engine::Vec2 kArrowSize{56, 56};
  static constexpr engine::Vec3 kMonsterPosition{-110, 0, 0};
  static constexpr engine::Vec3 kRarityPosition{30, 118, 0};
  static constexpr engine::Vec3 kNumPosition{125, 118, 0};
  static constexpr engine::Vec3 kAreaPosition{40, 80, 0};
  static constexpr engine::Vec2 kAreaSize{44, 44};
  static constexpr engine::Vec3 kStepsPosition{100, -4, 0};
  static constexpr engine::Vec3 kCardBasePosition{0, -85, 0};
  static constexpr engine::Vec3 kCardNumOffset{-70, 0, 0};
  static constexpr float kCardNumWidth = 260;
  static constexpr engine::Vec3 kCardNumButtonOffset{140, 0, 0};
  static constexpr engine::Vec2 kCardNumButtonSize{110, 44};
  static constexpr engine::Vec3 kPricePosition{-80, -128, 0};
  static constexpr engine::Vec3 kPowderPosition{-80, -160, 0};
  static constexpr float kPriceWidth = 240;
  static constexpr engine::Vec3 kExecPosition{125, -144, 0};
  static constexpr engine::Vec2 kExecSize{150, 56};
  static constexpr engine::Vec3 kDescPosition{0, -125, 0};
  static constexpr engine::Vec2 kDescSize{400, 120};
  static constexpr int kDepth = 300;
  static constexpr int kCardBaseDepth = 304;
  static constexpr int kCardBaseLifted = 822;
  static constexpr int kStepDepth = 830;
  static constexpr const char* kCardBase = "CardBase";
  static constexpr const char* kCardNum = "CardNum";
  static constexpr const char* kCardNumButton = "CardNumButton";
  static constexpr const char* kCardAddButtons = "CardAddButtons";
  static constexpr const char* kDuplicateBase = "DuplicateBase";
  static constexpr const char* kCrushBase = "CrushBase";
  static constexpr const char* kLookBase = "LookBase";
  static constexpr const char* kCrumb = "Crumb";
  static constexpr const char* kPowder = "Powder";
  static constexpr const char* kExecButton = "ExecButton";
  static constexpr const char* kDesc = "Desc";
  static constexpr const char* kPrevButton = "PrevButton";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr const char* kAreaButton = "AreaButton";

  static void Build(engine::Object& root);
};

class RVCustomMenu final : public RVCustomMenuBase {
 public:
  static constexpr engine::Color kShort{1, 0, 0, 1};
  static constexpr float kCountFade = 0.1f;

  static RVCustomMenu& Create(engine::Object& parent);
  static RVCustomMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVCustomMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVCustomMenuLayout::kTo; }

  void Open(STYLE style, DATA cardId, const std::vector<DATA>& cardList) override;
  void Setup() override;
  void OnClickNumButton();
  void OnClickAddButton(engine::ui::Button& sender);
  void OnClickPrevButton();
  void OnClickNextButton();
  void OnClickExecButton();
  void OnClickAreaButton();

  STYLE style() const { return _style; }
  DATA cardId() const { return _cardId; }
  int useCardNum() const { return _useCardNum; }
  int useCrumbNum() const { return _useCrumbNum; }
  int usePowderNum() const { return _usePowderNum; }
  bool isNumInput() const { return _count.isOpen(); }
  const RVCardPreview& preview() const { return _display.preview; }
  engine::ui::Button* execButton() const;
  engine::ui::Label* numLabel() const { return _display.num.get(); }
  RVLabelTrio* cardNumParam() const { return _cardNumParam.get(); }
  RVLabelTrio* duplicateCrumbNumParam() const { return _duplicateCrumbNumParam.get(); }
  RVLabelTrio* crushCrumbNumParam() const { return _crushCrumbNumParam.get(); }
  RVLabelTrio* crushPowderNumParam() const { return _crushPowderNumParam.get(); }
  engine::ui::Label* lookDescLabel() const { return _lookDescLabel.get(); }
  engine::Object* cardAddButtons() const { return _cardAddButtons.get(); }
  engine::Object* cardBase() const { return _cardBase.get(); }

 private:
  void WriteCounts(bool colourPrice);

  RVCardDisplay _display;
  engine::Weak<engine::ui::Label> _lookDescLabel;
  engine::Weak<engine::Object> _cardBase, _cardAddButtons, _duplicateBase, _crushBase, _lookBase;
  engine::Weak<RVLabelTrio> _cardNumParam, _duplicateCrumbNumParam, _crushCrumbNumParam, _crushPowderNumParam;
  engine::Weak<engine::ui::Button> _cardNumButton, _duplicateExecButton, _crushExecButton, _prevButton, _nextButton,
      _areaButton;
  RVCountInput _count{kCountFade, RVCustomMenuLayout::kCardBaseLifted, RVCustomMenuLayout::kCardBaseDepth};
  STYLE _style = STYLE::LookCard;
  DATA _cardId = DATA::none;
  std::vector<DATA> _refCardList;
  int _useCardNum = 0, _useCrumbNum = 0, _usePowderNum = 0;
  int _crumbBaseNum = 0, _powderBaseNum = 0;
};
