#pragma once
// The experience and rank-up windows of the game clear. RVExpWindow fills the player's rank bar
// with the stage's experience from what the record held before the battle (the rewards are saved
// already: the windows only show them). A full bar plays the rank-up burst, raises the shown rank
// and reports RankUp (10 diamonds, the new rank) while staying open; the game clear shows
// RVRankUpWindow and resumes the count when it closes.
//
//   mode    left when
//   None    opened: Wait (and after a rank-up, until Resume)
//   Wait    0.5 s: Count
//   Count   a step a frame of max(need of the first bar / 120, 1) points, or the rest of the bar
//           at a touch; a full bar: Up; nothing left (or the top rank): Input, Next enabled
//   Up      the burst (CUp): None, RankUp reported
//   Input   Next closes (the event Result)
#include <cstdint>
#include <memory>

#include "battle/main_game_types.h"
#include "battle/rewards.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "framework/label_holder.h"
#include "framework/sprite_animation.h"

struct RVExpWindowLayout {
  static constexpr const char* kTemplate = "Layout/ExpWindow";
  static constexpr const char* kObjectName = "ExpWindow";
  static constexpr engine::Vec2 kSize{760, 440};
  static constexpr const char* kStageTitle = "StageTitle";
  static constexpr const char* kRankTitle = "RankTitle";
  static constexpr const char* kText = "Text";
  static constexpr const char* kValue = "Value";
  static constexpr const char* kRankGauge = "RankGauge";
  static constexpr const char* kRankParam = "RankParam";
  static constexpr const char* kRankEffect = "RankEffect";
  static constexpr const char* kNextButton = "NextButton";
  static constexpr engine::Vec3 kStageTitlePosition{-100, 168, 0};
  static constexpr engine::Vec3 kRankTitlePosition{230, 168, 0};
  static constexpr engine::Vec3 kTitlePosition{0, 108, 0};
  static constexpr float kTitleWidth = 340;
  static constexpr engine::Vec3 kTextPosition{-160, 40, 0};
  static constexpr engine::Vec3 kValuePosition{150, 40, 0};
  static constexpr engine::Vec3 kRankParamPosition{-250, -34, 0};
  static constexpr engine::Vec3 kRankGaugePosition{90, -34, 0};
  static constexpr engine::Vec2 kRankGaugeSize{440, 34};
  static constexpr engine::Vec2 kRankEffectSize{220, 220};
  static constexpr engine::Vec3 kNextPosition{0, -150, 0};
  static constexpr int kFontSize = 24;
  static constexpr int kEffectFramesPerSecond = 20;

  static void Build(engine::Object& root);
};

class RVExpWindow final : public RVGameClearWindow {
 public:
  enum class MODE : std::int32_t { None = 0, Wait = 1, Count = 2, Up = 3, Input = 4 };
  static constexpr float kWait = 0.5f;
  // Frames a full first bar takes.
  static constexpr float kFramesPerBar = 120;
  static constexpr float kPopScale = 1.25f;
  static constexpr float kPopSeconds = 0.075f;

  static RVExpWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnOpened() override;

  void Open(std::shared_ptr<const RVResultInfo> result);
  // Counting goes on (after the rank-up window).
  void Resume() { _mode = MODE::Count; }
  void OnClickNextButton();

  MODE mode() const { return _mode; }
  int lv() const { return _lv; }
  float getExp() const { return _getExp; }
  float curExp() const { return _curExp; }
  float nextExp() const { return _nextExp; }
  float diffExp() const { return _diffExp; }
  engine::ui::ProgressBar* gauge() const { return _rankGauge.get(); }
  engine::ui::Label* valueLabel() const { return _valueLabel.get(); }
  RVLabelPair* rankParam() const { return _rankParam.get(); }
  engine::ui::Button* nextButton() const { return _nextButton.get(); }
  RVSpriteAnimation* rankEffect() const { return _rankEffect.get(); }

 private:
  engine::Routine CUp();
  void ShowValue();
  void ShowGauge();
  void ShowRank();

  engine::Weak<RVLabelPair> _stageTitleParam, _rankTitleParam;
  engine::Weak<engine::ui::Label> _mainTitleLabel, _textLabel, _valueLabel;
  engine::Weak<engine::ui::ProgressBar> _rankGauge;
  engine::Weak<RVLabelPair> _rankParam;
  engine::Weak<RVSpriteAnimation> _rankEffect;
  engine::Weak<engine::ui::Button> _nextButton;
  MODE _mode = MODE::None;
  int _lv = 0;
  float _getExp = 0;
  float _curExp = 0;
  float _nextExp = 0;
  float _diffExp = 1;
  float _waited = 0;
};

struct RVRankUpWindowLayout {
  static constexpr const char* kTemplate = "Layout/RankUpWindow";
  static constexpr const char* kObjectName = "RankUpWindow";
  static constexpr engine::Vec2 kSize{620, 380};
  static constexpr const char* kText = "Text";
  static constexpr const char* kSub = "Sub";
  static constexpr const char* kDiamond = "Diamond";
  static constexpr const char* kPowerUp = "PowerUp";
  static constexpr const char* kBackButton = "BackButton";
  static constexpr engine::Vec3 kTitlePosition{0, 140, 0};
  static constexpr float kTitleWidth = 320;
  static constexpr engine::Vec3 kTextPosition{0, 72, 0};
  static constexpr engine::Vec3 kPowerUpPosition{0, 22, 0};
  static constexpr engine::Vec3 kDiamondPosition{0, -22, 0};
  static constexpr engine::Vec3 kSubPosition{0, -70, 0};
  static constexpr engine::Vec3 kBackPosition{0, -132, 0};
  static constexpr int kFontSize = 24;

  static void Build(engine::Object& root);
};

class RVRankUpWindow final : public RVGameClearWindow {
 public:
  static RVRankUpWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void Open(int diamond, int lv);
  void OnClickBackButton();

  engine::ui::Label* diamondLabel() const { return _diamondLabel.get(); }
  engine::ui::Label* powerUpLabel() const { return _powerUpLabel.get(); }
  engine::ui::Button* backButton() const { return _backButton.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _subLabel, _diamondLabel, _powerUpLabel;
  engine::Weak<engine::ui::Button> _backButton;
};
