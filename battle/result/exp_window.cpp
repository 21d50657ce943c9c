/*
 * Builds the experience window and the rank-up window from code and runs the count that moves the
 * stage's experience into the rank bar. Open loads the starting numbers and leaves the mode at
 * None. OnOpened then starts a short wait, after which OnFrame moves points from _getExp to
 * _curExp until the bar is full or no points remain. A full bar hands control to the routine CUp,
 * which raises the rank and reports RankUp with the mode back at None, so the count stands still
 * until Resume is called.
 */
#include "battle/result/exp_window.h"

#include <algorithm>

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "data/stage_table.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "framework/input_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"

namespace {

using EL = RVExpWindowLayout;
using RL = RVRankUpWindowLayout;
// Create passes the same kTemplate names to Instantiate, so a registration and its Create have to
// keep using one constant.
engine::TemplateRegistration s_exp(EL::kTemplate, EL::Build);
engine::TemplateRegistration s_rankUp(RL::kTemplate, RL::Build);


// Scales `o` to `scale` over `seconds` of frame time and waits for the tween's end.
// The awaited predicate captures only a plain pointer to the flag, which the routine's frame and
// the tween's callback keep alive (see engine/core/routine.h).
engine::Routine CScale(engine::Object& o, float scale, float seconds) {
  auto done = std::make_shared<bool>(false);
  engine::ui::TweenScale::Begin(o, seconds, {scale, scale, scale}).SetOnFinished([done] { *done = true; });
  const bool* flag = done.get();
  co_await engine::WaitUntil{[flag] { return *flag; }};
}

}  // namespace

// ---- the experience window --------------------------------------------------------------------------

void RVExpWindowLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  root.SetName(kObjectName);
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Pair(root, kStageTitle, kStageTitlePosition, -150, kFontSize + 2, {90, 40}, {340, 52},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Pair(root, kRankTitle, kRankTitlePosition, 20, kFontSize, {110, 36}, {60, 36},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Band(root, kTitlePosition, kTitleWidth);
  RVBattleLook::kUi.Text(root, kText, kTextPosition, {260, 36}, kFontSize, RVBattleLook::kTextDepth,
                         Label::Alignment::Left);
  RVBattleLook::kUi.Text(root, kValue, kValuePosition, {260, 40}, kFontSize + 4, RVBattleLook::kTextDepth,
                         Label::Alignment::Right);
  RVBattleLook::kUi.Pair(root, kRankParam, kRankParamPosition, 0, kFontSize, {100, 36}, {70, 40},
                         RVBattleLook::kTextDepth);
  engine::Object& gauge = RVLayout::Child(root, kRankGauge, kRankGaugePosition);
  // The fill is 12 units smaller than the base both ways, 428 by 22 in 440 by 34, which leaves the
  // base visible around it.
  RVBattleLook::kUi.Sprite(gauge, RVBattleArt::kExpGaugeBase, kRankGaugeSize, 1, /*sliced=*/true);
  engine::Object& fill = gauge.AddChild("Fill");
  engine::ui::Sprite& bar =
      RVBattleLook::kUi.Sprite(fill, RVBattleArt::kExpGaugeFill, kRankGaugeSize - engine::Vec2{12, 12}, 2);
  bar.type = engine::ui::Sprite::Type::Filled;
  bar.fillDirection = engine::ui::Sprite::FillDirection::Horizontal;
  // The progress bar sits on the gauge object and not on its Fill child, because Create looks it
  // up under the name kRankGauge.
  gauge.AddComponent<engine::ui::ProgressBar>().foreground = &bar;
  // The burst stands over the rank's value.
  engine::Object& effect = RVLayout::Child(root, kRankEffect, kRankParamPosition + engine::Vec3{35, 0, 0});
  RVBattleLook::kUi.Sprite(effect, (std::string(RVBattleArt::kRankUpEffectPrefix) + "00").c_str(), kRankEffectSize, 5);
  auto& animation = effect.AddComponent<RVSpriteAnimation>();
  animation.SetNamePrefix(RVBattleArt::kRankUpEffectPrefix);
  animation.SetNetworkTime(false);
  animation.SetFramesPerSecond(kEffectFramesPerSecond);
  // CUp waits until the burst no longer plays, so a looping animation would hold the window in Up.
  animation.SetLoop(false);
  animation.SetSnap(false);
  RVBattleLook::kUi.Button(root, kNextButton, kNextPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
}

RVExpWindow& RVExpWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(EL::kTemplate, &parent);
  auto& w = root.AddComponent<RVExpWindow>();
  // The lookups go by the names that Build gave the widgets. The title goes by RVLayout::kTitle,
  // since Build passes no name to Band.
  w._stageTitleParam = RVLayout::Find<RVLabelPair>(root, EL::kStageTitle);
  w._rankTitleParam = RVLayout::Find<RVLabelPair>(root, EL::kRankTitle);
  w._mainTitleLabel = RVLayout::Find<engine::ui::Label>(root, RVLayout::kTitle);
  w._textLabel = RVLayout::Find<engine::ui::Label>(root, EL::kText);
  w._valueLabel = RVLayout::Find<engine::ui::Label>(root, EL::kValue);
  w._rankGauge = RVLayout::Find<engine::ui::ProgressBar>(root, EL::kRankGauge);
  w._rankParam = RVLayout::Find<RVLabelPair>(root, EL::kRankParam);
  w._rankEffect = RVLayout::Find<RVSpriteAnimation>(root, EL::kRankEffect);
  w._nextButton = RVLayout::FindButton(root, EL::kNextButton);
  RVLayout::OnClick(w._nextButton.get(), w, &RVExpWindow::OnClickNextButton);
  return w;
}

// Sets the texts that do not depend on the result; the numbers come from ShowValue and ShowRank.
void RVExpWindow::OnFirstFrame() {
  RVGameClearWindow::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _mainTitleLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpText);
  if (engine::ui::Label* l = _textLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpText);
  if (RVLabelPair* p = _rankParam.get(); p && p->titleLabel()) m.SetMessage(*p->titleLabel(), MSG::MainGame_ExpRank);
  if (engine::ui::Button* b = _nextButton.get()) m.SetMessage(*b, MSG::MainGame_MVPNext);
  // The burst stays hidden until CUp activates it.
  if (RVSpriteAnimation* e = _rankEffect.get()) e->object().SetActive(false);
}

// Without a result the count starts at rank index 0 with 0 points, and without a stage head there
// are no points to add.
void RVExpWindow::Open(std::shared_ptr<const RVResultInfo> result) {
  const RVstageDBHeadCommand* head = RVBattleStageHead();
  _lv = result ? result->prevLv : 0;
  _getExp = static_cast<float>(head ? head->exp() : 0);
  _curExp = static_cast<float>(result ? result->prevExp : 0);
  _nextExp = static_cast<float>(RVBattleRewards::NeedFor(_lv));
  // The step is fixed here for the whole count and not adapted to later bars: a first need of 600
  // gives 5 points a frame, so a following bar of 900 takes 180 frames. A need of 60 would give
  // 0.5 and is raised to 1.
  _diffExp = std::max(_nextExp / kFramesPerBar, 1.0f);
  ShowValue();
  ShowRank();
  ShowGauge();
  RVShowStageTitle(_stageTitleParam.get(), _rankTitleParam.get());
  // Next stays disabled until the count reaches Input, so the window cannot be left by it halfway
  // through.
  if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(false);
  // OnFrame does nothing in None, which keeps the count from starting before OnOpened.
  _mode = MODE::None;
  OnOpen(RVWindowStyle::kDuration);
}

void RVExpWindow::OnOpened() {
  _mode = MODE::Wait;
  _waited = 0;
}

// The cast drops fractions, which arise when the step is not whole: a need of 300 gives steps of
// 2.5, and 12.5 points left show as 12 P.
void RVExpWindow::ShowValue() {
  if (engine::ui::Label* l = _valueLabel.get())
    RVMessageManager::instance().SetMessage(*l, std::to_string(static_cast<std::int64_t>(_getExp)) + " P");
}

// _lv counts from 0 and the display from 1, so index 4 reads as 5.
void RVExpWindow::ShowRank() {
  if (RVLabelPair* p = _rankParam.get(); p && p->valueLabel())
    RVMessageManager::instance().SetMessage(*p->valueLabel(), std::to_string(_lv + 1));
}

// At the top rank there is no need to divide by; the bar is then drawn full.
void RVExpWindow::ShowGauge() {
  if (engine::ui::ProgressBar* g = _rankGauge.get()) g->SetValue(_nextExp <= 0 ? 1.0f : _curExp / _nextExp);
}

void RVExpWindow::OnFrame() {
  if (_mode == MODE::Wait) {
    _waited += world().deltaTime();
    if (_waited >= kWait) _mode = MODE::Count;
    return;
  }
  if (_mode != MODE::Count) return;
  // The top rank moves no points: the remainder stays on display and Next is enabled at once. A
  // rank-up that reaches the top rank also ends here, on the first frame after Resume.
  if (_nextExp <= 0) {
    ShowGauge();
    if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(true);
    _mode = MODE::Input;
    return;
  }
  const RVInputManager* input = RVInputManager::instance();
  const float rest = _nextExp - _curExp;
  if (input && input->Down(0)) {
    // The rest of this bar at once.
    if (_getExp < rest) {
      _curExp += _getExp;
      _getExp = 0;
    } else {
      // With 590 of 600 in the bar and 30 points left, rest is 10: 20 points are kept for the next
      // rank. The bar is assigned its need instead of adding rest, so rounding cannot leave it
      // just short.
      _getExp -= rest;
      _curExp = _nextExp;
    }
  } else {
    // The smallest value wins, so a step neither overfills the bar nor takes _getExp below 0: with
    // a step of 5, a last 3 points move as 3.
    const float step = std::min({_diffExp, rest, _getExp});
    _getExp -= step;
    _curExp += step;
  }
  // A full bar is tested before an empty remainder, so points that fill the bar exactly still
  // raise the rank. The count then finds nothing left after Resume and goes to Input.
  if (_curExp >= _nextExp) {
    _mode = MODE::Up;
    StartRoutine(CUp());
  } else if (_getExp <= 0) {
    if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(true);
    _mode = MODE::Input;
  }
  ShowGauge();
  ShowValue();
}

engine::Routine RVExpWindow::CUp() {
  RVSpriteAnimation* effect = _rankEffect.get();
  if (effect) {
    effect->object().SetActive(true);
    effect->ResetToBeginning();
  }
  RVPlaySe(SOUND::SE_Battle_16_RunkUp);
  engine::Object* value = _rankParam && _rankParam->valueLabel() ? &_rankParam->valueLabel()->object() : nullptr;
  if (value) co_await CScale(*value, kPopScale, kPopSeconds);
  ++_lv;
  ShowRank();
  if (value) co_await CScale(*value, 1, kPopSeconds);
  // The points beyond the old bar are still in _getExp, so the new bar starts empty. The gauge is
  // not redrawn here; the next Count frame does that.
  _curExp = 0;
  _nextExp = static_cast<float>(RVBattleRewards::NeedFor(_lv));
  co_await engine::WaitUntil{[this] {
    // The handle is read afresh at each check, and a burst that has gone ends the wait instead of
    // blocking the rank-up.
    const RVSpriteAnimation* e = _rankEffect.get();
    return !e || !e->isPlaying();
  }};
  if (RVSpriteAnimation* e = _rankEffect.get()) e->object().SetActive(false);
  // Set before the report, so that a Resume made from within the callback is not overwritten.
  _mode = MODE::None;
  // RVGameClear::EventCallback reads both arguments with any_cast<int>, which throws on another
  // type, so they have to stay ints. _lv is the new rank, still counted from 0.
  ExecCallback(RVGameClearEvent::RankUp, RVArgs{RVBattleRewards::kRankUpDiamond, _lv});
}

// The game clear answers the event Result by opening the reward window.
void RVExpWindow::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVGameClearEvent::Result, RVArgs{});
}

// ---- the rank-up window -----------------------------------------------------------------------------

void RVRankUpWindowLayout::Build(engine::Object& root) {
  root.SetName(kObjectName);
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Band(root, kTitlePosition, kTitleWidth);
  RVBattleLook::kUi.Text(root, kText, kTextPosition, {540, 40}, kFontSize + 2, RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(root, kPowerUp, kPowerUpPosition, {540, 36}, kFontSize, RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(root, kDiamond, kDiamondPosition, {540, 36}, kFontSize, RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(root, kSub, kSubPosition, {540, 34}, kFontSize - 4, RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Button(root, kBackButton, kBackPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
}

RVRankUpWindow& RVRankUpWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(RL::kTemplate, &parent);
  auto& w = root.AddComponent<RVRankUpWindow>();
  w._titleLabel = RVLayout::Find<engine::ui::Label>(root, RVLayout::kTitle);
  w._textLabel = RVLayout::Find<engine::ui::Label>(root, RL::kText);
  w._subLabel = RVLayout::Find<engine::ui::Label>(root, RL::kSub);
  w._diamondLabel = RVLayout::Find<engine::ui::Label>(root, RL::kDiamond);
  w._powerUpLabel = RVLayout::Find<engine::ui::Label>(root, RL::kPowerUp);
  w._backButton = RVLayout::FindButton(root, RL::kBackButton);
  RVLayout::OnClick(w._backButton.get(), w, &RVRankUpWindow::OnClickBackButton);
  return w;
}

// The diamond and power-up labels are left out here because their texts carry numbers, which Open
// fills in.
void RVRankUpWindow::OnFirstFrame() {
  RVGameClearWindow::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _titleLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpRankUpTitle);
  if (engine::ui::Label* l = _textLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpRankUpText);
  if (engine::ui::Label* l = _subLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpRankUpSub);
  if (engine::ui::Button* b = _backButton.get()) m.SetMessage(*b, MSG::MainGame_ExpRankUpReturn);
}

// lv arrives counted from 0, as CUp reports it, and is shown from 1: 4 appears as 5.
void RVRankUpWindow::Open(int diamond, int lv) {
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _diamondLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpRankUpDiamond, {diamond});
  if (engine::ui::Label* l = _powerUpLabel.get()) m.SetMessage(*l, MSG::MainGame_ExpRankUpPowerUp, {lv + 1});
  OnOpen(RVWindowStyle::kDuration);
}

// On Back the game clear calls Resume on the experience window, which stayed open meanwhile.
void RVRankUpWindow::OnClickBackButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVGameClearEvent::Back, RVArgs{});
}
