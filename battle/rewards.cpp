/*
 * Works out what a battle pays and adds it to the player's record. ApplyWin reads rank, experience
 * and clear mark as they stood before the battle and only then overwrites them, so that order must
 * hold. ApplyAdOnWin pays again from the result ApplyWin filled, while ApplyAdOnLose fills the
 * result itself. Each call adds to the record, so a repeated call pays again.
 */
#include "battle/rewards.h"

#include "data/main_info.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"

int RVResultInfo::bonusCount() const {
  int n = 0;
  for (bool b : clearBonus) n += b ? 1 : 0;
  return n;
}

namespace RVBattleRewards {

// With needs of 100 at rank 3 and 120 at rank 4, 80 + 150 experience at rank 3 fills both bars:
// rank 5 with 10 left, if that rank needs more.
Rank AddExperience(std::int32_t lv, std::int32_t exp, std::int32_t stageExp, const std::function<std::int32_t(std::int32_t)>& need) {
  Rank out{lv, exp + stageExp, 0};
  std::int32_t next = need(lv);
  if (next <= 0) {
    out.exp = 0;  // the top rank keeps no experience
    return out;
  }
  while (out.exp >= next) {
    out.exp -= next;
    ++out.gained;
    next = need(lv + out.gained);
    // A need of 0 would keep the loop running forever, so the top rank leaves it here.
    if (next <= 0) {
      out.exp = 0;
      break;
    }
  }
  out.lv = lv + out.gained;
  return out;
}

std::int32_t NeedFor(std::int32_t lv) { return RVGameManager::instance().CalculatePowerUp(DATA::playerLv, lv); }

void ApplyWin(RVMainInfo& record, const RVstageDBHeadCommand& stage, float playerHpRate, RVResultInfo& result) {
  result.prevLv = record.lv();
  result.prevExp = record.exp();
  const Rank rank = AddExperience(record.lv(), record.exp(), stage.exp(), NeedFor);
  result.clearBonus[0] = !record.IsStageClear(stage.id());
  result.clearBonus[1] = stage.lv() >= record.lv();
  const int draw = engine::random::Range(0, 100);
  // Rate 1 wins on draws 0 to 49, rate 0.5 on 0 to 24, rate 0 never.
  result.clearBonus[2] = playerHpRate * 50.0f > static_cast<float>(draw);
  result.getDiamond = result.bonusCount() * stage.diamond();
  result.getCrumb = stage.crumb();
  result.getPowder = stage.powder();
  record.SetLv(rank.lv);
  record.SetExp(rank.exp);
  record.SetDiamond(record.diamond() + kRankUpDiamond * rank.gained + result.getDiamond);
  record.SetCrumb(record.crumb() + result.getCrumb);
  record.SetPowder(record.powder() + result.getPowder);
  record.SetStageClear(stage.id());
}

void ApplyAdOnWin(RVMainInfo& record, const RVResultInfo& result) {
  record.SetDiamond(record.diamond() + result.getDiamond);
  record.SetCrumb(record.crumb() + result.getCrumb);
  record.SetPowder(record.powder() + result.getPowder);
}

void ApplyAdOnLose(RVMainInfo& record, const RVstageDBHeadCommand& stage, RVResultInfo& result) {
  result.clearBonus = {false, false, false};
  result.getDiamond = 0;
  result.getCrumb = stage.crumb();
  result.getPowder = stage.powder();
  record.SetCrumb(record.crumb() + result.getCrumb);
  record.SetPowder(record.powder() + result.getPowder);
}

}  // namespace RVBattleRewards
