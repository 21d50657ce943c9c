#pragma once
// RVCircleMenu: raises the player's summon circle, paying powder read from one power-up curve
// (powerUpCircle) summed level by level; the circle never passes the player's rank nor the last
// level. Its HP at a level is the parameter row hp_circle. Execute stages the change and asks the
// hub for the confirm, which applies it, saves and refreshes this menu.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/cards/card_menu_layout.h"
#include "framework/label_holder.h"
#include "menu/cards/card_screen.h"
#include "menu/cards/power_up_frame.h"
#include "menu/main_menu_roster.h"

struct RVCircleMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCircle";
  static constexpr const char* kImageLv = "ImageLv";
  static constexpr const char* kNextLvButton = "NextLvButton";
  static constexpr const char* kNextLvAddButtons = "NextLvAddButtons";
  static constexpr const char* kCrumbNum = "CrumbNum";
  static constexpr const char* kExecButton = "ExecButton";
  static constexpr const char* kHpFrame = "HpFrame";
  static constexpr engine::Vec3 kFrom = RVCardMenuLayout::kMenuFrom;
  static constexpr engine::Vec3 kTo = RVCardMenuLayout::kMenuTo;
  static constexpr engine::Vec2 kSize = RVCardMenuLayout::kScreenPlateSize;
  // Top to bottom: the circle with its level beside the level to reach and its powder cost; the
  // row of step buttons (the count input, over nothing else); the HP frame; strengthen.
  static constexpr engine::Vec3 kImageLvPosition{-100, 128, 0};
  static constexpr engine::Vec2 kEmblemSize{120, 120};
  static constexpr engine::Vec3 kLvLabelOffset{0, -80, 0};
  static constexpr engine::Vec2 kLvLabelSize{140, 28};
  static constexpr engine::Vec3 kNextLvPosition{100, 150, 0};
  static constexpr engine::Vec2 kNextLvSize{180, 54};
  static constexpr engine::Vec3 kCrumbNumPosition{100, 90, 0};
  static constexpr float kCrumbNumWidth = 200;
  static constexpr engine::Vec3 kStepsPosition{0, 0, 0};
  static constexpr engine::Vec3 kHpFramePosition{0, -82, 0};
  static constexpr engine::Vec3 kExecPosition{0, -164, 0};
  static constexpr engine::Vec2 kExecSize{240, 56};
  static constexpr int kDepth = 300;
  static constexpr int kNextLvDepth = 310;
  static constexpr int kNextLvLifted = 826;
  static constexpr int kStepDepth = 830;

  static void Build(engine::Object& root);
};

class RVCircleMenu final : public RVCircleMenuBase {
 public:
  static constexpr engine::Color kShort{1, 0, 0, 1};

  static RVCircleMenu& Create(engine::Object& parent);
  static RVCircleMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVCircleMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVCircleMenuLayout::kTo; }

  void Open() override;
  void Setup() override;
  void OnClickNumButton();
  void OnClickAddButton(engine::ui::Button& sender);
  void OnClickExecButton();

  int lvUpNum() const { return _lvUpNum; }
  int usePowderNum() const { return _usePowderNum; }
  bool isNumInput() const { return _count.isOpen(); }
  engine::ui::Button* execButton() const { return _execButton.get(); }
  engine::ui::Button* nextLvButton() const { return _nextLvButton.get(); }
  RVLabelIcon* imageLv() const { return _imageLv.get(); }
  RVLabelTrio* crumbNumParam() const { return _crumbNumParam.get(); }
  RVPowerUpFrame* hpFrame() const { return _hpFrame.get(); }
  engine::Object* nextLvAddButtons() const { return _nextLvAddButtons.get(); }

 private:
  void Refresh(bool setEnabled);

  engine::Weak<RVLabelIcon> _imageLv;
  engine::Weak<engine::ui::Button> _nextLvButton, _execButton;
  engine::Weak<engine::Object> _nextLvAddButtons;
  engine::Weak<RVLabelTrio> _crumbNumParam;
  engine::Weak<RVPowerUpFrame> _hpFrame;
  RVCountInput _count{0.2f, RVCircleMenuLayout::kNextLvLifted, RVCircleMenuLayout::kNextLvDepth};
  int _usePowderNum = 0, _lvUpNum = 0;
};
