#pragma once
// What a battle pays and how the record changes: RVResultInfo, the rewards of one battle that the
// result screens show, and the three record changes the battle makes (a win, the ad after a win,
// the ad after a loss). The battle scene runs them and saves (battle/main_game_rewards.cpp); a
// lost battle without an ad changes nothing.
//
// A win, with `need(r)` the experience that raises rank r (the rank table, 0 or less at the top):
//   prevLv, prevExp     the record's rank and experience before the battle
//   experience          exp + stage exp, taken in whole bars while it covers the next need; at the
//                       top rank the experience is 0 (the stage's is dropped)
//   clearBonus          [0] first clear of the stage, [1] the stage's level at least the rank
//                       before the battle, [2] player circle HP rate x 50 above a random integer
//                       in [0, 100) (one draw of the global generator, after [0] and [1])
//   getDiamond          the true bonuses x the stage's diamonds; each rank gained adds 10 more
//                       to the record (not counted here)
//   getCrumb, getPowder the stage's crumbs and powder
#include <array>
#include <cstdint>
#include <functional>

class RVMainInfo;
class RVstageDBHeadCommand;

struct RVResultInfo {
  std::int32_t prevLv = 0;
  std::int32_t prevExp = 0;
  std::int32_t getDiamond = 0;
  std::int32_t getCrumb = 0;
  std::int32_t getPowder = 0;
  // First clear, challenge, the lottery bonus; all false until a win or a loss ad fills them.
  std::array<bool, 3> clearBonus{};

  int bonusCount() const;
};

namespace RVBattleRewards {

// Diamonds each rank gained brings.
inline constexpr std::int32_t kRankUpDiamond = 10;

struct Rank {
  std::int32_t lv = 0;
  std::int32_t exp = 0;
  std::int32_t gained = 0;
};
// The rank and experience after adding `stageExp` at rank `lv` with `exp` in the bar.
Rank AddExperience(std::int32_t lv, std::int32_t exp, std::int32_t stageExp, const std::function<std::int32_t(std::int32_t)>& need);
// The experience that raises a rank, from the rank table of the master data (0 without it).
std::int32_t NeedFor(std::int32_t lv);

// The win's changes to the record, filling `result`; draws one integer from the global generator.
void ApplyWin(RVMainInfo& record, const RVstageDBHeadCommand& stage, float playerHpRate, RVResultInfo& result);
// The won currencies once more (no experience, no rank-up diamonds, no clear).
void ApplyAdOnWin(RVMainInfo& record, const RVResultInfo& result);
// A lost battle's ad: the stage's crumbs and powder, into the record and into `result`.
void ApplyAdOnLose(RVMainInfo& record, const RVstageDBHeadCommand& stage, RVResultInfo& result);

}  // namespace RVBattleRewards
