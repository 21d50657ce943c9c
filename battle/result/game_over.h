#pragma once
// RVGameOver: what the player sees after a lost battle. The battle slows to a standstill (the time
// scale falls by 0.5 a second of frame time, from 1 to 0 in 2 s) under a black curtain, the
// game-over logo plays once, three buttons slide down into view (back to the main menu, a rewarded
// video for the stage's crumbs and powder, the stage again) and the guide says its line. It is the
// component of the template "Templates/GameOver", made by the battle scene under its front panel;
// it owns its three windows (the ad offer, the ad's outcome, the reward count-up) and reports
// ToMainMenu, Again and PlayAd to the scene. Nothing is saved unless a video is watched to its end.
//
//   mode     left when
//   In       the time scale has reached 0: Logo (the logo plays)
//   Logo     the logo has run: Wait (the buttons slide in)
//   Wait     the slide has ended: Run (the guide's line)
//   Run      the buttons: Return and Again leave, Ad: Ad
//   Ad       the offer closed or the video failed: Wait; the video watched: Result
//   Result   Next: the scene leaves for the main menu
// On the tutorial stages no video is offered, and Return shows only on the third and fourth.
#include <memory>

#include "battle/main_game_types.h"
#include "battle/result/ad_offer_window.h"
#include "battle/result/count_up_window.h"
#include "battle/rewards.h"
#include "common/callbacker.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "framework/filter.h"
#include "framework/notice_window.h"
#include "framework/sprite_animation.h"

class RVGuide;

class RVGameOverAdWindow final : public RVAdOfferWindow<RVGameOverEvent> {
 protected:
  MSG titleText() const override { return MSG::MainGame_GameOverAdTitle; }
  MSG bodyText() const override { return MSG::MainGame_GameOverAdText; }
  MSG checkText() const override { return MSG::MainGame_GameOverAdCheck; }
  MSG okText() const override { return MSG::MainGame_GameOverAd; }
  RVGameOverEvent playAdEvent() const override { return RVGameOverEvent::PlayAd; }
  RVGameOverEvent backEvent() const override { return RVGameOverEvent::Back; }
  void StoreSkip(RVSystemData& settings) const override { settings.SetIsAdSkipOnLose(true); }
};

class RVGameOverNoticeWindow final : public RVNoticeWindow<RVGameOverEvent> {};

class RVGameOverResultWindow final : public RVResultWindow<RVGameOverEvent> {
 public:
  void OnClickNextButton() override;
};

struct RVGameOverLayout {
  static constexpr const char* kTemplate = "Templates/GameOver";
  static constexpr const char* kName = "GameOver";
  static constexpr const char* kLogo = "Logo";
  static constexpr const char* kReturnButton = "ReturnButton";
  static constexpr const char* kAdButton = "AdButton";
  static constexpr const char* kAgainButton = "AgainButton";
  static constexpr engine::Vec3 kLogoPosition{0, 112, 0};
  // The guide's balloon during the game over, from the guide: below the logo.
  static constexpr engine::Vec3 kGuideBaloonPosition{-250, 90, 0};
  static constexpr int kLogoFramesPerSecond = 8;
  static constexpr const char* kLogoIn = "GameOverIn_";
  // The buttons wait above the visible area, then slide down into it (before the screen's shift).
  static constexpr engine::Vec3 kReturnHidden{-314, 338, 0};
  static constexpr engine::Vec3 kAdHidden{0, 338, 0};
  static constexpr engine::Vec3 kAgainHidden{314, 338, 0};
  static constexpr engine::Vec3 kReturnShown{-314, 202, 0};
  static constexpr engine::Vec3 kAdShown{0, 202, 0};
  static constexpr engine::Vec3 kAgainShown{314, 202, 0};
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr engine::Vec2 kButtonSize{270, 76};
  // The black curtain's widget depth and what stands on it.
  static constexpr int kCurtainDepth = 2000;
  static constexpr int kGuideDepth = 2010;
  static constexpr int kLogoDepth = 2040;
  static constexpr int kButtonDepth = 2050;
  static constexpr int kWindowDepth = 2100;
  static constexpr int kOverWindowDepth = 2200;
  static constexpr int kNoticeDepth = 2300;
  static constexpr float kCurtainSeconds = 2.0f;
  // The time scale falls by this much a second.
  static constexpr float kSlowDown = 0.5f;

  static void Build(engine::Object& root);
};

class RVGameOver final : public RVICallbacker<RVMainGameEvent> {
 public:
  using EVENT = RVGameOverEvent;
  using MODE = RVGameOverMode;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnRemove() override;

  void Begin();
  void AfterAd(bool success);
  void EventCallback(EVENT ev, const RVArgs& args);
  void OnClickReturnButton();
  void OnClickAdButton();
  void OnClickAgainButton();

  MODE mode() const { return _mode; }
  std::shared_ptr<RVResultInfo> resultInfo() const { return _resultInfo; }
  RVSpriteAnimation* logo() const { return _logoAnim.get(); }
  engine::ui::Button* returnButton() const { return _returnButton.get(); }
  engine::ui::Button* adButton() const { return _adButton.get(); }
  engine::ui::Button* againButton() const { return _againButton.get(); }
  RVGameOverResultWindow* resultWindow() const { return _resultWindow.get(); }
  RVGameOverAdWindow* adWindow() const { return _adWindow.get(); }
  RVGameOverNoticeWindow* noticeWindow() const { return _noticeWindow.get(); }
  RVFilter* filter() const { return _filter.get(); }

  // Set by the template; the guide by the scene (its one guide, which the tutorial also speaks
  // through).
  engine::Weak<RVSpriteAnimation> _logoAnim;
  engine::Weak<engine::ui::Button> _returnButton, _adButton, _againButton;
  engine::Weak<RVGuide> _nyarlathotep;
  engine::Weak<RVGameOverResultWindow> _resultWindow;
  engine::Weak<RVGameOverAdWindow> _adWindow;
  engine::Weak<RVGameOverNoticeWindow> _noticeWindow;

 private:
  void OnSlideEnd();

  engine::Weak<RVFilter> _filter;
  MODE _mode = MODE::None;
  std::shared_ptr<RVResultInfo> _resultInfo;
};
