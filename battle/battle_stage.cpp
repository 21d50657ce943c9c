/*
 * Free functions that read the current stage and the battle clock afresh on each call, keeping no
 * state of their own. The stage lookups form a chain: the sheet gives the head and the head gives
 * the id, so a missing sheet becomes null and then stage_000. RVShowStageTitle takes its name and
 * rank from that chain, but its number from the game manager's selection.
 */
#include "battle/battle_stage.h"

#include "data/network_manager.h"

#include "battle/hand/card_manager.h"
#include "data/stage_table.h"
#include "data/game_data.h"
#include "framework/game_manager.h"
#include "framework/label_holder.h"
#include "framework/message_manager.h"

const RVstageDBDataSubset* RVBattleStage() {
  // A card manager that exists but holds no sheet yet falls through to the selection below.
  if (const RVCardManager* cards = RVCardManager::instance())
    if (cards->stageDB()) return cards->stageDB();
  return RVGameManager::instance().stageData();
}

const RVstageDBHeadCommand* RVBattleStageHead() {
  const RVstageDBDataSubset* stage = RVBattleStage();
  return stage ? stage->head() : nullptr;
}

SHEET RVBattleStageId() {
  const RVstageDBHeadCommand* head = RVBattleStageHead();
  return head ? head->id() : SHEET::stage_000;
}

bool RVIsTutorialStage(SHEET stage) {
  return stage == SHEET::stage_0001 || stage == SHEET::stage_0002 || stage == SHEET::stage_0003 || stage == SHEET::stage_0004;
}

float RVBattleDelta() {
  const RVNetworkManager* clock = RVNetworkManager::instance();
  // Without a network manager the delta is 0, so whatever adds it up stands still.
  return clock ? clock->deltaTime() : 0.0f;
}

float RVBattleTime() {
  const RVNetworkManager* clock = RVNetworkManager::instance();
  return clock ? clock->time() : 0.0f;
}

std::string RVStageNumberText() {
  const RVGameManager& game = RVGameManager::instance();
  return std::to_string(game.worldNo()) + "-" + std::to_string(game.stageNo() + 1);
}

std::string RVStageNameText(MSG name) {
  std::string text = RVMessageManager::instance().GetMessage(name);
  // The search resumes just after the inserted line break: "A<N><N>B" is cut at 1, searched again
  // from 2, and ends as two breaks in a row.
  for (std::size_t at = text.find("<N>"); at != std::string::npos; at = text.find("<N>", at + 1)) text.replace(at, 3, "\n");
  return text;
}

void RVShowStageTitle(RVLabelPair* stageTitle, RVLabelPair* rankTitle) {
  const RVstageDBHeadCommand* head = RVBattleStageHead();
  if (!head) return;
  RVMessageManager& messages = RVMessageManager::instance();
  if (stageTitle) {
    if (engine::ui::Label* l = stageTitle->titleLabel()) messages.SetMessage(*l, RVStageNumberText());
    if (engine::ui::Label* l = stageTitle->valueLabel()) messages.SetMessage(*l, RVStageNameText(head->name()));
  }
  if (rankTitle) {
    if (engine::ui::Label* l = rankTitle->titleLabel()) messages.SetMessage(*l, MSG::System_StageRank);
    if (engine::ui::Label* l = rankTitle->valueLabel()) messages.SetMessage(*l, std::to_string(head->lv() + 1));
  }
}
