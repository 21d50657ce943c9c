#pragma once
// The battle's stage as the battle's windows show it: the stage sheet's head, its number
// ("2-5": the world number and the stage index + 1), its name (the "<N>" marks of the message
// become line breaks) and the rank line ("Rank" and the stage's level + 1); and the battle clock
// the rules run on.
#include <string>

#include "common/message_id.h"
#include "data/data_id.h"

class RVLabelPair;
class RVstageDBHeadCommand;
class RVstageDBDataSubset;

// The battle's stage sheet: the card manager's, else the game manager's selection (null outside a battle).
const RVstageDBDataSubset* RVBattleStage();
const RVstageDBHeadCommand* RVBattleStageHead();
// The battle's stage sheet id (stage_000 outside a battle).
SHEET RVBattleStageId();
// The four tutorial stages, stage_0001 to stage_0004.
bool RVIsTutorialStage(SHEET stage);
// The battle clock (the network manager's): this frame's delta (0 while paused) and the time.
float RVBattleDelta();
float RVBattleTime();
// "world-stage" from the game manager's selection.
std::string RVStageNumberText();
std::string RVStageNameText(MSG name);
// Fills the stage title pair (number; name) and the rank pair (the caption; level + 1) from the
// selected stage; a missing pair or stage leaves its labels as they are.
void RVShowStageTitle(RVLabelPair* stageTitle, RVLabelPair* rankTitle);
