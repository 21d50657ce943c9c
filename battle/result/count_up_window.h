#pragma once
// RVResultWindow<T>: what the stage paid, counting up. The stage's number, name and level, the
// three clear bonuses popping in one after another, then the crumbs, the powder and the diamonds
// (a base times the bonuses won, equal to a total) counting up from zero; the game clear opens it
// after a win (T its EVENT), the game over after a lost battle whose ad was watched. After a won
// battle's ad it is opened again in the after-ad style and counts everything but the bonus count
// up to twice its value. The two buttons (ad, next) are the controllers' subclasses' to report.
//
// The count is RVResultCount, a model of its own (frame time in, what the window shows out):
//   Setup style   open (0.2 s) -> Wait 0.5 s -> Bonus 3 x 0.2 s -> Crumb -> Powder -> DiamondBase
//                 -> DiamondBonus -> DiamondTotal -> Complete (both buttons enabled)
//   Keep style    straight to Complete, the buttons as they were
//   AfterAd style open -> Wait 0.5 s -> AfterAd (four counts to twice their targets) -> Complete
//                 (next enabled, the ad button stays disabled)
// Each count steps max(1, target / 120) a frame and lasts until it has reached its target and
// 0.5 s have passed (the crumb count inherits 0.2 s from the bonuses). A touch from Bonus to
// DiamondTotal (or in AfterAd) shows every final value at once; a touch in Wait does nothing.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "battle/rewards.h"
#include "data/stage_table.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "framework/input_manager.h"
#include "framework/label_holder.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/window.h"

class RVResultCount {
 public:
  enum class MODE : std::int32_t {
    None = 0, Wait = 1, Bonus = 2, Crumb = 3, Powder = 4, DiamondBase = 5, DiamondBonus = 6, DiamondTotal = 7,
    AfterAd = 8, Complete = 9
  };
  enum class STYLE : std::int32_t { Setup = 0, Keep = 1, AfterAd = 2 };
  // The five counts, in the order they run.
  enum COUNT : int { Crumb = 0, Powder = 1, DiamondBase = 2, DiamondBonus = 3, DiamondTotal = 4, kCounts = 5 };

  static constexpr float kWait = 0.5f;
  static constexpr float kPop = 0.2f;
  static constexpr float kCountMin = 0.5f;
  static constexpr float kFramesPerCount = 120;

  // The count from zero: the targets from the stage's rewards and the bonuses won.
  void Setup(const std::array<bool, 3>& bonus, std::int32_t crumb, std::int32_t powder, std::int32_t diamond);
  // The after-ad count: the buttons off, the counts and targets as the last count left them.
  void AfterAd();
  // The window has opened in `style`: the count starts (Setup, AfterAd) or shows as it is (Keep).
  void Opened(STYLE style);
  // One frame of `dt` seconds; `touch` is a new touch in this frame (tested before the step).
  void Step(float dt, bool touch);

  MODE mode() const { return _mode; }
  STYLE style() const { return _style; }
  int index() const { return _index; }
  float counter() const { return _counter; }
  float diff() const { return _diff; }
  bool bonus(int i) const { return _bonus[static_cast<std::size_t>(i)]; }
  // A bonus holder's scale (0 to 1).
  float holderScale(int i) const { return _holderScale[static_cast<std::size_t>(i)]; }
  float count(COUNT c) const { return _counts[c]; }
  std::int32_t target(COUNT c) const { return _targets[c]; }
  // What the count's value label shows: empty before the count has started, else the count
  // truncated to a whole number.
  std::string text(COUNT c) const;
  bool adEnabled() const { return _adEnabled; }
  bool nextEnabled() const { return _nextEnabled; }

 private:
  void StepBonus(float dt);
  void StepCount(float dt);
  void StepAfterAd(float dt);
  void Finish();
  void FinishAfterAd();
  static float Diff(std::int32_t target) { return std::max(1.0f, static_cast<float>(target) / kFramesPerCount); }

  MODE _mode = MODE::None;
  STYLE _style = STYLE::Setup;
  int _index = 0;
  float _counter = 0;
  float _diff = 1;
  std::array<bool, 3> _bonus{};
  std::array<float, 3> _holderScale{};
  std::array<float, kCounts> _counts{};
  std::array<std::int32_t, kCounts> _targets{};
  std::array<bool, kCounts> _shown{};
  bool _adEnabled = false;
  bool _nextEnabled = false;
};

// The window's layout: its registered template (widgets only; the controllers attach their
// subclass), object names and fixed places.
struct RVResultWindowLayout {
  static constexpr const char* kTemplate = "Layout/BattleResultWindow";
  static constexpr engine::Vec2 kSize{800, 500};
  static constexpr float kTitleWidth = 420;
  static constexpr const char* kStageTitle = "StageTitle";
  static constexpr const char* kRankTitle = "RankTitle";
  static constexpr const char* kBonusTitle = "BonusTitle";
  static constexpr const char* kBonusNames[3] = {"BonusFirst", "BonusChallenge", "BonusNoDamage"};
  static constexpr const char* kGetTitle = "GetTitle";
  static constexpr const char* kCrumb = "Crumb";
  static constexpr const char* kPowder = "Powder";
  static constexpr const char* kDiamond = "Diamond";
  static constexpr const char* kDiamondBase = "DiamondBase";
  static constexpr const char* kDiamondBonus = "DiamondBonus";
  static constexpr const char* kDiamondSign = "DiamondSign";
  static constexpr const char* kAdButton = "AdButton";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr engine::Vec3 kStageTitlePosition{-110, 198, 0};
  static constexpr engine::Vec3 kRankTitlePosition{250, 198, 0};
  static constexpr engine::Vec3 kBonusTitlePosition{0, 142, 0};
  static constexpr std::array<engine::Vec3, 3> kBonusPositions{engine::Vec3{-250, 100, 0}, engine::Vec3{0, 100, 0},
                                                               engine::Vec3{250, 100, 0}};
  static constexpr engine::Vec3 kGetTitlePosition{0, 50, 0};
  static constexpr engine::Vec3 kCrumbPosition{0, 8, 0};
  static constexpr engine::Vec3 kPowderPosition{0, -36, 0};
  // The diamond line, left to right: base, the times sign, bonus, the equals sign, the total.
  static constexpr engine::Vec3 kDiamondBasePosition{-304, -82, 0};
  static constexpr engine::Vec3 kDiamondBonusPosition{-130, -82, 0};
  static constexpr engine::Vec3 kDiamondSignPosition{0, -82, 0};
  static constexpr float kCrossX = -240;
  static constexpr float kEqualX = -72;
  static constexpr engine::Vec3 kDiamondPosition{170, -82, 0};
  static constexpr engine::Vec3 kAdPosition{-140, -178, 0};
  static constexpr engine::Vec3 kNextPosition{140, -178, 0};
  // The next button alone (a window without an ad button).
  static constexpr engine::Vec3 kNextAlonePosition{0, -178, 0};
  static constexpr int kFontSize = 24;

  static void Build(engine::Object& root);
};

template <class T>
class RVResultWindow : public RVWindow<T> {
 public:
  using MODE = RVResultCount::MODE;
  using STYLE = RVResultCount::STYLE;

  void OnFirstFrame() override {
    RVWindow<T>::OnFirstFrame();
    RVMessageManager& m = RVMessageManager::instance();
    auto set = [&m](engine::ui::Label* label, MSG id) {
      if (label) m.SetMessage(*label, id);
    };
    set(_bonusTitleLabel.get(), MSG::MainGame_ResultBonusTitle);
    const MSG bonus[3] = {MSG::MainGame_ResultBonusFirst, MSG::MainGame_ResultBonusChallenge, MSG::MainGame_ResultBonusNoDamage};
    for (int i = 0; i < 3; ++i)
      if (RVLabelIcon* b = _bonusParams[static_cast<std::size_t>(i)].get()) set(b->label(), bonus[i]);
    set(_getTitleLabel.get(), MSG::MainGame_ResultGetTitle);
    auto trio = [&set](RVLabelTrio* t, MSG caption, MSG unit) {
      if (!t) return;
      set(t->titleLabel(), caption);
      set(t->unitLabel(), unit);
    };
    trio(_getCrumbParam.get(), MSG::System_Crumb, MSG::System_Num);
    trio(_getPowderParam.get(), MSG::System_Powder, MSG::System_Gram);
    trio(_getDiamondParam.get(), MSG::System_Diamond, MSG::System_Num);
    if (RVLabelPair* p = _getDiamondBase.get()) set(p->titleLabel(), MSG::MainGame_ResultGetBase);
    if (RVLabelPair* p = _getDiamondBonus.get()) set(p->titleLabel(), MSG::MainGame_ResultGetBonus);
    if (RVLabelPair* p = _getDiamondSign.get()) {
      set(p->titleLabel(), MSG::MainGame_ResultGetCross);
      set(p->valueLabel(), MSG::MainGame_ResultGetEqual);
    }
    if (engine::ui::Button* b = _adButton.get()) m.SetMessage(*b, MSG::MainGame_ResultGetAd);
    if (engine::ui::Button* b = _nextButton.get()) m.SetMessage(*b, MSG::MainGame_ResultNext);
  }

  // Keeps both; Setup counts from zero, AfterAd to twice the targets, Keep shows it as it was.
  void Open(std::shared_ptr<const RVResultInfo> resultInfo, STYLE style) {
    _resultInfo = std::move(resultInfo);
    _style = style;
    if (style == STYLE::Setup) Setup();
    else if (style == STYLE::AfterAd) _count.AfterAd();
    ShowCount();
    this->OnOpen(RVWindowStyle::kDuration);
  }
  void OnOpened() override { _count.Opened(_style); }
  void OnFrame() override {
    const MODE before = _count.mode();
    if (before == MODE::None || before == MODE::Complete) return;
    const RVInputManager* input = RVInputManager::instance();
    _count.Step(this->world().deltaTime(), input && input->Down(0));
    ShowCount();
  }
  virtual void OnClickAdButton() {}
  virtual void OnClickNextButton() {}

  const RVResultCount& count() const { return _count; }
  const RVResultInfo* resultInfo() const { return _resultInfo.get(); }
  engine::ui::Button* adButton() const { return _adButton.get(); }
  engine::ui::Button* nextButton() const { return _nextButton.get(); }
  RVLabelIcon* bonusParam(int i) const { return _bonusParams[static_cast<std::size_t>(i)].get(); }
  RVLabelTrio* crumbParam() const { return _getCrumbParam.get(); }
  RVLabelTrio* powderParam() const { return _getPowderParam.get(); }
  RVLabelTrio* diamondParam() const { return _getDiamondParam.get(); }
  RVLabelPair* diamondBase() const { return _getDiamondBase.get(); }
  RVLabelPair* diamondBonus() const { return _getDiamondBonus.get(); }
  RVLabelPair* stageTitle() const { return _stageTitleParam.get(); }

  // A copy of the layout under `parent` with the window W attached and its widgets found;
  // `withAd` false takes the ad button away (the lost battle's window).
  template <class W>
  static W& Create(engine::Object& parent, bool withAd) {
    engine::Object& root = *parent.world().Instantiate(RVResultWindowLayout::kTemplate, &parent);
    W& w = root.template AddComponent<W>();
    w.Find(root, withAd);
    return w;
  }

 protected:
  void Find(engine::Object& root, bool withAd) {
    using L = RVResultWindowLayout;
    _stageTitleParam = RVLayout::Find<RVLabelPair>(root, L::kStageTitle);
    _rankTitleParam = RVLayout::Find<RVLabelPair>(root, L::kRankTitle);
    _bonusTitleLabel = RVLayout::Find<engine::ui::Label>(root, L::kBonusTitle);
    for (int i = 0; i < 3; ++i)
      _bonusParams[static_cast<std::size_t>(i)] = RVLayout::Find<RVLabelIcon>(root, L::kBonusNames[i]);
    _getTitleLabel = RVLayout::Find<engine::ui::Label>(root, L::kGetTitle);
    _getCrumbParam = RVLayout::Find<RVLabelTrio>(root, L::kCrumb);
    _getPowderParam = RVLayout::Find<RVLabelTrio>(root, L::kPowder);
    _getDiamondParam = RVLayout::Find<RVLabelTrio>(root, L::kDiamond);
    _getDiamondBase = RVLayout::Find<RVLabelPair>(root, L::kDiamondBase);
    _getDiamondBonus = RVLayout::Find<RVLabelPair>(root, L::kDiamondBonus);
    _getDiamondSign = RVLayout::Find<RVLabelPair>(root, L::kDiamondSign);
    if (engine::ui::Button* next = RVLayout::Find<engine::ui::Button>(root, L::kNextButton)) {
      _nextButton = next;
      RVLayout::OnClick(next, *this, &RVResultWindow::OnClickNextButton);
      if (!withAd) next->object().transform().localPosition = L::kNextAlonePosition;
    }
    if (engine::Object* ad = root.FindInDescendants(L::kAdButton)) {
      if (withAd) {
        _adButton = ad->template GetComponent<engine::ui::Button>();
        RVLayout::OnClick(_adButton.get(), *this, &RVResultWindow::OnClickAdButton);
      } else {
        ad->SetActive(false);
        root.world().Destroy(*ad);
      }
    }
  }

 private:
  // The count from zero: the bonus icons, the targets from the stage, the labels emptied.
  void Setup() {
    const std::array<bool, 3> bonus = _resultInfo ? _resultInfo->clearBonus : std::array<bool, 3>{};
    const RVstageDBHeadCommand* head = RVBattleStageHead();
    _count.Setup(bonus, head ? head->crumb() : 0, head ? head->powder() : 0, head ? head->diamond() : 0);
    for (int i = 0; i < 3; ++i) {
      RVLabelIcon* holder = _bonusParams[static_cast<std::size_t>(i)].get();
      if (!holder) continue;
      if (engine::ui::Sprite* icon = holder->icon()) icon->spriteName = bonus[static_cast<std::size_t>(i)] ? kOnIcon : kOffIcon;
      if (engine::ui::Label* label = holder->label()) {
        label->color = bonus[static_cast<std::size_t>(i)] ? kOnColor : kOffColor;
        label->effectColor = bonus[static_cast<std::size_t>(i)] ? kOnEdge : kOffEdge;
      }
    }
    RVShowStageTitle(_stageTitleParam.get(), _rankTitleParam.get());
  }

  // Puts the model's state on the widgets.
  void ShowCount() {
    for (int i = 0; i < 3; ++i)
      if (RVLabelIcon* holder = _bonusParams[static_cast<std::size_t>(i)].get()) {
        const float s = _count.holderScale(i);
        holder->object().transform().localScale = {s, s, s};
      }
    RVMessageManager& m = RVMessageManager::instance();
    // A count that has not started shows nothing: its label stays off until then.
    auto show = [&](engine::ui::Label* label, RVResultCount::COUNT c) {
      if (!label) return;
      const std::string text = _count.text(c);
      m.SetMessage(*label, text);
      label->SetEnabled(!text.empty());
    };
    show(_getCrumbParam ? _getCrumbParam->valueLabel() : nullptr, RVResultCount::Crumb);
    show(_getPowderParam ? _getPowderParam->valueLabel() : nullptr, RVResultCount::Powder);
    show(_getDiamondBase ? _getDiamondBase->valueLabel() : nullptr, RVResultCount::DiamondBase);
    show(_getDiamondBonus ? _getDiamondBonus->valueLabel() : nullptr, RVResultCount::DiamondBonus);
    show(_getDiamondParam ? _getDiamondParam->valueLabel() : nullptr, RVResultCount::DiamondTotal);
    if (engine::ui::Button* b = _adButton.get()) b->SetIsEnabled(_count.adEnabled());
    if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(_count.nextEnabled());
  }

  static constexpr const char* kOnIcon = "BonusIconO";
  static constexpr const char* kOffIcon = "BonusIconN";
  static constexpr engine::Color kOnColor{1, 1, 1, 1};
  static constexpr engine::Color kOnEdge{0.19607843f, 0.1882353f, 0, 1};
  static constexpr engine::Color kOffColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kOffEdge{0.1254902f, 0.1254902f, 0.1254902f, 1};

  engine::Weak<RVLabelPair> _stageTitleParam, _rankTitleParam;
  engine::Weak<engine::ui::Label> _bonusTitleLabel, _getTitleLabel;
  std::array<engine::Weak<RVLabelIcon>, 3> _bonusParams;
  engine::Weak<RVLabelTrio> _getCrumbParam, _getPowderParam, _getDiamondParam;
  engine::Weak<RVLabelPair> _getDiamondBase, _getDiamondBonus, _getDiamondSign;
  engine::Weak<engine::ui::Button> _adButton, _nextButton;
  STYLE _style = STYLE::Setup;
  RVResultCount _count;
  std::shared_ptr<const RVResultInfo> _resultInfo;
};
