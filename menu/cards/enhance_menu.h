#pragma once
// RVEnhanceMenu: raises the level of one owned card. Each added level costs spare copies and
// powder, read from the card's two power-up curves and summed level by level; the level never
// passes the player's rank nor the last level. The screen shows the card, the level to reach,
// both costs (red when the record holds too little) and the HP and attack or healing before and
// after; execute stages the change and asks the hub for the confirm, which applies it, saves and
// refreshes this screen. Opened from the card edit menu's PowerUp list or from a deck's card in
// the deck select window; previous and next step through that list. A card that cannot be set up
// (no row, not owned) leaves execute disabled and stages nothing.
//
// The power-up tutorial: EnhanceA runs on the first opening (its end sets the PowerUp flag and
// leaves the screen's own back and home disabled); any later set-up runs EnhanceB, whose end
// closes the screen towards the top menu.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/label_holder.h"
#include "menu/cards/card_screen.h"
#include "menu/cards/power_up_frame.h"
#include "menu/main_menu_roster.h"

struct RVEnhanceMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuEnhance";
  // The names the EnhanceA script lifts: the copies area and the powder area.
  static constexpr const char* kCardBase = "EnhanceCardBase";
  static constexpr const char* kCrumbBase = "EnhanceCrumbBase";
  static constexpr const char* kNextLvButton = "NextLvButton";
  static constexpr const char* kNextLvAddButtons = "NextLvAddButtons";
  static constexpr const char* kExecButton = "ExecButton";
  static constexpr const char* kHpFrame = "HpFrame";
  static constexpr const char* kActionFrame = "ActionFrame";
  static constexpr const char* kDesc = "Desc";
  static constexpr const char* kPrevButton = "PrevButton";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr const char* kAreaButton = "AreaButton";
  static constexpr const char* kHomeBase = "EnhanceHomeBase";
  static constexpr const char* kBackButton = "BackButton";
  static constexpr const char* kTopButton = "TopButton";
  static constexpr engine::Vec3 kFrom{-960, -58, 0};
  static constexpr engine::Vec3 kTo{0, -58, 0};
  static constexpr engine::Vec2 kSize{940, 420};
  // The before-and-after frames (RVPowerUpFrameLayout::kSize) on the right, HP above attack.
  static constexpr engine::Vec3 kHpFramePosition{300, 158, 0};
  static constexpr engine::Vec3 kActionFramePosition{300, 56, 0};
  // The card's text under the Attack frame, right of the next arrow and clear of the step buttons.
  static constexpr engine::Vec3 kDescPosition{320, -40, 0};
  static constexpr engine::Vec2 kDescSize{260, 80};
  static constexpr int kDepth = 300;
  static constexpr int kNextLvDepth = 310;
  static constexpr int kNextLvLifted = 826;
  static constexpr int kStepDepth = 830;

  static void Build(engine::Object& root);
};

class RVEnhanceMenu final : public RVEnhanceMenuBase {
 public:
  static constexpr engine::Color kShort{1, 0, 0, 1};
  static constexpr float kCountFade = 0.2f;

  static RVEnhanceMenu& Create(engine::Object& parent);
  static RVEnhanceMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  void OnClosed() override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVEnhanceMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVEnhanceMenuLayout::kTo; }

  void Open(DATA cardId, const std::vector<DATA>& cardList) override;
  void Setup() override;
  void OnTutorialEnd() override;
  void OnClickNumButton();
  void OnClickAddButton(engine::ui::Button& sender);
  void OnClickPrevButton();
  void OnClickNextButton();
  void OnClickExecButton();
  void OnClickAreaButton();

  DATA cardId() const { return _cardId; }
  int lvUpNum() const { return _lvUpNum; }
  int useCardNum() const { return _useCardNum; }
  int usePowderNum() const { return _usePowderNum; }
  bool isNumInput() const { return _count.isOpen(); }
  const RVCardPreview& preview() const { return _display.preview; }
  engine::ui::Button* execButton() const { return _execButton.get(); }
  engine::ui::Button* nextLvButton() const { return _nextLvButton.get(); }
  engine::Object* nextLvAddButtons() const { return _nextLvAddButtons.get(); }
  RVLabelTrio* cardNumParam() const { return _cardNumParam.get(); }
  RVLabelTrio* crumbNumParam() const { return _crumbNumParam.get(); }
  RVPowerUpFrame* hpFrame() const { return _hpFrame.get(); }
  RVPowerUpFrame* actionFrame() const { return _actionFrame.get(); }
  engine::ui::Label* descLabel() const { return _descLabel.get(); }
  RVLabelPair* homeBase() const { return _homeBase.get(); }

 private:
  // Costs, colours, buttons and frames for the count now (the card's row and record at hand).
  void Refresh(const RVcardDBDataCommand& row, bool setEnabled);
  void Step(int delta);
  void SetHomeEnabled(bool enabled);

  RVCardDisplay _display;
  engine::Weak<engine::ui::Button> _nextLvButton, _execButton, _prevButton, _nextButton, _areaButton;
  engine::Weak<engine::Object> _nextLvAddButtons;
  engine::Weak<RVLabelTrio> _cardNumParam, _crumbNumParam;
  engine::Weak<RVPowerUpFrame> _hpFrame, _actionFrame;
  engine::Weak<engine::ui::Label> _descLabel;
  engine::Weak<RVLabelPair> _homeBase;
  RVCountInput _count{kCountFade, RVEnhanceMenuLayout::kNextLvLifted, RVEnhanceMenuLayout::kNextLvDepth};
  DATA _cardId = DATA::none;
  std::vector<DATA> _refCardList;
  int _useCardNum = 0, _usePowderNum = 0, _lvUpNum = 0;
  // The shown card was set up: execute may stage it.
  bool _isSetup = false;
};
