/*
 * Runs the result count as a state machine and builds the widgets that show it. RVResultWindow
 * drives the model: Setup or AfterAd prepares the values, Opened picks the starting mode once the
 * window is open, and Step then advances one frame at a time until Complete. After each step the
 * window copies scales, texts and button states to the widgets, so the model touches no widget
 * itself. The layout part supplies the named objects that the window's Find looks up.
 */
#include "battle/result/count_up_window.h"

#include <algorithm>

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "engine/core/world.h"

namespace {
engine::TemplateRegistration s_layout(RVResultWindowLayout::kTemplate, RVResultWindowLayout::Build);
}  // namespace

// ---- the model ----------------------------------------------------------------------------------

void RVResultCount::Setup(const std::array<bool, 3>& bonus, std::int32_t crumb, std::int32_t powder, std::int32_t diamond) {
  // The mode is left alone here: until Opened runs it is still None or, on a reused window,
  // normally Complete, and OnFrame steps in neither.
  _index = 0;
  _bonus = bonus;
  _holderScale.fill(0);
  const int won = static_cast<int>(std::count(bonus.begin(), bonus.end(), true));
  _counter = 0;
  _counts.fill(0);
  // The last two targets are derived: with two bonuses won and 5 diamonds they are 2 and 10, and
  // with no bonus won the total is 0.
  _targets = {crumb, powder, diamond, won, won * diamond};
  _shown.fill(false);
  _diff = Diff(crumb);
  _adEnabled = false;
  _nextEnabled = false;
}

// Counts, targets and shown flags stay, since StepAfterAd climbs on from the values the last count
// reached.
void RVResultCount::AfterAd() {
  _adEnabled = false;
  _nextEnabled = false;
}

void RVResultCount::Opened(STYLE style) {
  _style = style;
  _counter = 0;
  // Keep goes to Complete without touching counts or buttons, so a finished result reappears
  // unchanged.
  _mode = style == STYLE::Keep ? MODE::Complete : MODE::Wait;
}

std::string RVResultCount::text(COUNT c) const {
  // The empty string is also a signal: ShowCount disables the label for it, while a started count
  // of zero gives "0" and stays visible.
  if (!_shown[c]) return "";
  return std::to_string(static_cast<std::int64_t>(_counts[c]));
}

void RVResultCount::Step(float dt, bool touch) {
  switch (_mode) {
    case MODE::Wait:
      _counter += dt;
      if (_counter >= kWait) {
        // Time beyond the wait is dropped, so the next phase starts from zero on the following
        // frame.
        _counter = 0;
        _mode = _style == STYLE::AfterAd ? MODE::AfterAd : MODE::Bonus;
      }
      return;
    case MODE::Bonus:
    case MODE::Crumb:
    case MODE::Powder:
    case MODE::DiamondBase:
    case MODE::DiamondBonus:
    case MODE::DiamondTotal:
      if (touch) return Finish();
      if (_mode == MODE::Bonus) StepBonus(dt);
      else StepCount(dt);
      return;
    case MODE::AfterAd:
      if (touch) return FinishAfterAd();
      StepAfterAd(dt);
      return;
    case MODE::None:
    case MODE::Complete:
      return;
  }
}

void RVResultCount::StepBonus(float dt) {
  // Clamping to the pop time makes the scale end at exactly 1 even after a long frame; 0.1 s into
  // a pop it is 0.5.
  _counter = std::min(kPop, _counter + dt);
  _holderScale[static_cast<std::size_t>(_index)] = _counter / kPop;
  if (_counter < kPop) return;
  // The index ends at 3, one past the last holder, so the mode has to leave Bonus in the same
  // call.
  if (++_index < 3) {
    _counter = 0;
    return;
  }
  _mode = MODE::Crumb;  // the crumb count keeps the 0.2 s of the last pop
}

void RVResultCount::StepCount(float dt) {
  // The count index comes from the mode, so MODE from Crumb to DiamondTotal must keep the order of
  // COUNT: Powder is 4 - 3 = 1.
  const int c = static_cast<int>(_mode) - static_cast<int>(MODE::Crumb);
  _shown[c] = true;
  _counter += dt;
  // The step is per frame, not per second: a target of 600 adds 5 and needs 120 frames, a target
  // of 30 adds 1 and needs 30.
  _counts[c] += _diff;
  if (_counts[c] < static_cast<float>(_targets[c])) return;
  // Clamped before the time check, so a short count rests on its target until the minimum time is
  // over. A target of 0 shows "0" throughout.
  _counts[c] = static_cast<float>(_targets[c]);
  if (_counter < kCountMin) return;
  if (_mode == MODE::DiamondTotal) {
    _adEnabled = true;
    _nextEnabled = true;
    _mode = MODE::Complete;
    return;
  }
  _mode = static_cast<MODE>(static_cast<int>(_mode) + 1);
  _counter = 0;
  // DiamondTotal has returned above, so c + 1 is at most 4 and stays inside the targets.
  _diff = Diff(_targets[c + 1]);
}

void RVResultCount::StepAfterAd(float dt) {
  _counter += dt;
  bool done = true;
  // The four counts climb together, and the bonus count is left out to keep the diamond line true:
  // 5 x 2 = 10 becomes 10 x 2 = 20.
  for (COUNT c : {Crumb, Powder, DiamondBase, DiamondTotal}) {
    _shown[c] = true;
    const float twice = 2.0f * static_cast<float>(_targets[c]);
    // The step comes from the single target, as the climb covers only the second half: 600 to 1200
    // takes 120 frames at 5 each.
    _counts[c] = std::min(twice, _counts[c] + Diff(_targets[c]));
    done = done && _counts[c] >= twice;
  }
  _shown[DiamondBonus] = true;
  if (_counter >= kCountMin && done) {
    _nextEnabled = true;
    _mode = MODE::Complete;
  }
}

void RVResultCount::Finish() {
  // A touch may come while the bonuses are still popping in, so the holders need their full scale
  // too.
  _holderScale.fill(1);
  for (int c = 0; c < kCounts; ++c) {
    _counts[c] = static_cast<float>(_targets[c]);
    _shown[c] = true;
  }
  _adEnabled = true;
  _nextEnabled = true;
  _mode = MODE::Complete;
}

void RVResultCount::FinishAfterAd() {
  // Doubled from the targets rather than the current counts, so a touch halfway through the climb
  // still lands on exactly twice.
  for (COUNT c : {Crumb, Powder, DiamondBase, DiamondTotal}) _counts[c] = 2.0f * static_cast<float>(_targets[c]);
  _counts[DiamondBonus] = static_cast<float>(_targets[DiamondBonus]);
  _shown.fill(true);
  _nextEnabled = true;
  _mode = MODE::Complete;
}

// ---- the layout ---------------------------------------------------------------------------------

namespace {

// A caption, its value and its unit along one row: the caption at the left, the value right
// aligned before the unit.
RVLabelTrio& Trio(engine::Object& parent, const char* name, engine::Vec3 position, const char* icon) {
  using L = RVResultWindowLayout;
  using engine::ui::Label;
  engine::Object& row = RVLayout::Child(parent, name, position);
  // The plate sits on the row object itself, where Build fetches it again to resize the diamond
  // total.
  RVBattleLook::kUi.Sprite(row, RVBattleArt::kPlate, {560, 42}, 1, /*sliced=*/true);
  if (icon) RVBattleLook::kUi.Sprite(RVLayout::Child(row, "Icon", {-250, 0, 0}), icon, {34, 34}, 2);
  auto& trio = row.AddComponent<RVLabelTrio>();
  trio._titleLabel = &RVBattleLook::kUi.Text(row, "TitleLabel", {-130, 0, 0}, {200, 34}, L::kFontSize,
                                             RVBattleLook::kTextDepth, Label::Alignment::Left);
  trio._valueLabel = &RVBattleLook::kUi.Text(row, "ValueLabel", {110, 0, 0}, {180, 34}, L::kFontSize + 2,
                                             RVBattleLook::kTextDepth, Label::Alignment::Right);
  trio._unitLabel = &RVBattleLook::kUi.Text(row, "UnitLabel", {240, 0, 0}, {60, 30}, L::kFontSize - 4,
                                            RVBattleLook::kTextDepth, Label::Alignment::Left);
  return trio;
}

}  // namespace

void RVResultWindowLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Pair(root, kStageTitle, kStageTitlePosition, -150, kFontSize + 2, {90, 40}, {360, 52},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Pair(root, kRankTitle, kRankTitlePosition, 20, kFontSize, {110, 36}, {60, 36},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(root, kBonusTitle, kBonusTitlePosition, {400, 34}, kFontSize, RVBattleLook::kTextDepth);
  // The index ties each holder to the same entry of clearBonus and to its caption in the window.
  // Icon and label are children, so scaling the holder pops both in together.
  for (int i = 0; i < 3; ++i) {
    engine::Object& holder = RVLayout::Child(root, kBonusNames[i], kBonusPositions[static_cast<std::size_t>(i)]);
    auto& pair = holder.AddComponent<RVLabelIcon>();
    pair._icon = &RVBattleLook::kShared.Sprite(RVLayout::Child(holder, "Icon", {-88, 0, 0}), "BonusIconN", {40, 40}, 2);
    pair._label = &RVBattleLook::kUi.Text(holder, "Label", {20, 0, 0}, {170, 34}, kFontSize - 2,
                                          RVBattleLook::kTextDepth, Label::Alignment::Left);
  }
  RVBattleLook::kUi.Text(root, kGetTitle, kGetTitlePosition, {400, 34}, kFontSize, RVBattleLook::kTextDepth);
  Trio(root, kCrumb, kCrumbPosition, RVBattleArt::kIconCrumb);
  Trio(root, kPowder, kPowderPosition, RVBattleArt::kIconPowder);
  // The diamond line: base x bonus = total.
  RVBattleLook::kUi.Pair(root, kDiamondBase, kDiamondBasePosition, 0, kFontSize - 2, {96, 34}, {48, 34},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Pair(root, kDiamondBonus, kDiamondBonusPosition, 0, kFontSize - 2, {96, 34}, {40, 34},
                         RVBattleLook::kTextDepth);
  // This row sits at x 0, so the offsets of the two signs equal window positions: -240 falls
  // between base and bonus, -72 between bonus and total.
  engine::Object& sign = RVLayout::Child(root, kDiamondSign, kDiamondSignPosition);
  auto& signs = sign.AddComponent<RVLabelPair>();
  signs._titleLabel =
      &RVBattleLook::kUi.Text(sign, "Cross", {kCrossX, 0, 0}, {30, 34}, kFontSize, RVBattleLook::kTextDepth);
  signs._valueLabel =
      &RVBattleLook::kUi.Text(sign, "Equal", {kEqualX, 0, 0}, {30, 34}, kFontSize, RVBattleLook::kTextDepth);
  // The total's row is narrower than the others: its parts closer together.
  RVLabelTrio& total = Trio(root, kDiamond, kDiamondPosition, RVBattleArt::kIconDiamond);
  total.object().GetComponent<engine::ui::Sprite>()->size = {400, 42};
  // The search starts at the total's row because other rows and the bonus holders also have an
  // "Icon". Trio creates that child only when given an icon, so this row must have one.
  total.object().FindInDescendants("Icon")->transform().localPosition = {-170, 0, 0};
  total.titleLabel()->object().transform().localPosition = {-95, 0, 0};
  total.titleLabel()->size = {110, 34};
  total.valueLabel()->object().transform().localPosition = {60, 0, 0};
  total.valueLabel()->size = {120, 34};
  total.unitLabel()->object().transform().localPosition = {150, 0, 0};
  // Both buttons are built every time; for a window without an ad, Find destroys this one and
  // centres the next button.
  RVBattleLook::kUi.Button(root, kAdButton, kAdPosition, RVBattleArt::kSubButton, RVBattleLook::kButtonSize);
  RVBattleLook::kUi.Button(root, kNextButton, kNextPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
}
