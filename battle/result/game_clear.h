#pragma once
// RVGameClear: everything the player sees after a won battle, once its rewards are saved: the
// game-clear logo over the standing battle, then the MVP window, the experience window (with a
// rank-up window for each rank gained), the reward count-up with its offer of a rewarded video
// that pays the won currencies once more, and the way back to the main menu. It is the component
// of the template "Templates/GameClear", made by the battle scene under its front panel; it owns
// the six windows of the sequence, hears all their events and reports PlayAd and ToMainMenu to the
// scene through its one callback.
//
//   mode     left when
//   In       the logo's intro has run: Loop
//   Loop     a touch: Out (the intro runs backwards)
//   Out      the outro has run: MVP (the game-clear music, the MVP window)
//   MVP      Next: Exp
//   Exp      a full bar: RankUp; Next: Result
//   RankUp   the rank-up window closed: Exp (the count goes on)
//   Result   Ad: Ad; Next: the scene leaves for the main menu
//   Ad       the ad's outcome (or the offer closed): Result
#include <memory>

#include "battle/main_game_types.h"
#include "battle/result/ad_offer_window.h"
#include "battle/result/count_up_window.h"
#include "battle/rewards.h"
#include "common/callbacker.h"
#include "engine/core/handle.h"
#include "framework/filter.h"
#include "framework/notice_window.h"
#include "framework/sprite_animation.h"

class RVMVPWindow;
class RVExpWindow;
class RVRankUpWindow;

class RVGameClearAdWindow final : public RVAdOfferWindow<RVGameClearEvent> {
 protected:
  MSG titleText() const override { return MSG::MainGame_ResultAdTitle; }
  MSG bodyText() const override { return MSG::MainGame_ResultAdText; }
  MSG checkText() const override { return MSG::MainGame_ResultAdCheck; }
  MSG okText() const override { return MSG::MainGame_ResultGetAd; }
  RVGameClearEvent playAdEvent() const override { return RVGameClearEvent::PlayAd; }
  RVGameClearEvent backEvent() const override { return RVGameClearEvent::Back; }
  void StoreSkip(RVSystemData& settings) const override { settings.SetIsAdSkipOnWin(true); }
};

class RVGameClearNoticeWindow final : public RVNoticeWindow<RVGameClearEvent> {};

class RVGameClearResultWindow final : public RVResultWindow<RVGameClearEvent> {
 public:
  void OnClickAdButton() override;
  void OnClickNextButton() override;
};

// The template: the logo and the six windows, each window's widgets in a depth band of its own
// above the one under it.
struct RVGameClearLayout {
  static constexpr const char* kTemplate = "Templates/GameClear";
  static constexpr const char* kName = "GameClear";
  static constexpr const char* kLogo = "Logo";
  static constexpr engine::Vec3 kLogoPosition{0, 40, 0};
  static constexpr int kLogoDepth = 10;
  static constexpr int kLogoFramesPerSecond = 20;
  static constexpr const char* kLogoIn = "GameClearIn_";
  static constexpr const char* kLogoLoop = "GameClearLoop_";
  static constexpr int kWindowDepth = 100;
  static constexpr int kOverWindowDepth = 200;
  static constexpr int kNoticeDepth = 300;

  static void Build(engine::Object& root);
};

class RVGameClear final : public RVICallbacker<RVMainGameEvent> {
 public:
  using EVENT = RVGameClearEvent;
  using MODE = RVGameClearMode;
  static constexpr engine::Color kShield{0, 0, 0, 1.0f / 256};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Begin(std::shared_ptr<RVResultInfo> result);
  // The scene's answer after a rewarded video.
  void AfterAd(bool success);
  void EventCallback(EVENT ev, const RVArgs& args);

  MODE mode() const { return _mode; }
  std::shared_ptr<RVResultInfo> resultInfo() const { return _resultInfo; }
  RVSpriteAnimation* logo() const { return _logoAnim.get(); }
  RVMVPWindow* mvpWindow() const { return _mvpWindow.get(); }
  RVExpWindow* expWindow() const { return _expWindow.get(); }
  RVRankUpWindow* rankUpWindow() const { return _rankUpWindow.get(); }
  RVGameClearResultWindow* resultWindow() const { return _resultWindow.get(); }
  RVGameClearAdWindow* adWindow() const { return _adWindow.get(); }
  RVGameClearNoticeWindow* noticeWindow() const { return _noticeWindow.get(); }
  RVFilter* filter() const { return _filter.get(); }

  // Set by the template.
  engine::Weak<RVSpriteAnimation> _logoAnim;
  engine::Weak<RVMVPWindow> _mvpWindow;
  engine::Weak<RVExpWindow> _expWindow;
  engine::Weak<RVRankUpWindow> _rankUpWindow;
  engine::Weak<RVGameClearResultWindow> _resultWindow;
  engine::Weak<RVGameClearAdWindow> _adWindow;
  engine::Weak<RVGameClearNoticeWindow> _noticeWindow;

 private:
  bool LogoPlaying() const;
  void RestartLogo(const char* prefix, bool loop, bool invert);

  engine::Weak<RVFilter> _filter;
  MODE _mode = MODE::None;
  std::shared_ptr<RVResultInfo> _resultInfo;
};

// The dimming-overlay pool of the nearest panel above `parent`: the first pool in the scene whose
// own parent has that same nearest panel (null when there is none).
RVFilter* RVFindPanelFilter(engine::Object* parent);
